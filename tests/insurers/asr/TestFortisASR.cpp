// The ASR members of "BPLeven.DLL" against an in-process fake of the
// library: the request, the answer mapping and the failures.

#include "core/base/Clock.h"
#include "core/base/ProgramFormat.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/KantoorBron.h"
#include "products/bridge/UitwisselLog.h"
#include "products/productdb/BlackboxSettings.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/asr/AsrTestSupport.h"

#include <QDir>
#include <QFile>

using asrtest::asrAntwoord;
using asrtest::asrModule;
using asrtest::sleutelWaarde;

namespace {

// A couple: he 40 with an annuity-shaped cover of 200,000 at 4.5 % and
// premium waiver (occupation class 7), she 37, smoking, a level cover of
// 100,000 and premium waiver (class 9); twenty years from 1 January 2026.
void zetAsrEchtpaar(VerzekeringBlackboxT &m)
{
    zetClient(m, 0, MakeDate(1, 1, 1986), QStringLiteral("Annuitair dalend"), 200000);
    m.set(&InvoerT::invoerClientBedragDaaltNaar, 0.0);
    m.set(&InvoerT::invoerClientPercentage, 4.5);
    m.set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("7"));
    m.set(&InvoerT::invoerPremievrijstellingAOClient, true);
    zetPartner(m, 1, MakeDate(15, 6, 1988), QStringLiteral("Gelijkblijvend"), 100000);
    m.set(&InvoerT::invoerRookgedragPartner, 4);
    m.set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("9"));
    m.set(&InvoerT::invoerPremievrijstellingAOPartner, true);
    zetLooptijd(m, 240);
}

const char *const kGoudenRisicoVerzoek = R"(Alg.datOfferte=20261215
Alg.IngangsDatVerz=20260101
Alg.EindDatVerz=20460101
Alg.Format.Decimal=,
Alg.sTabDir=%MAP%
Alg.bOutputVerrijkLabels=true
Alg.bOutputAlsLBW=true
Alg.bOutputZonderOutVoorvoegsel=true
Alg.bSpreadStaffel=true
Alg.bInbouwSterBO=false
Alg.dRekenrentePerc=3
Alg.sProduct=BASISPRODUCT
Alg.enSpreadStaffelTabel=GEEN_SPREAD
Alg.enKstenParsIndicator=FLL_RI_PF_LF
Alg.dVoorbeeldOpbrengst=0
Alg.dPremieDoorlProvPerc=50
Alg.dPremieOpbouwProvPerc=0,00
Alg.dPremieAfsluitProvPerc=50
Alg.iUitgangspunt=12
Alg.sRapPremieTabel=RAP_RIS_200804
Alg.enRisicoTabel=ZELFSTRISC_200804_RK
Fondsen.sNaam[1]=VR
Fondsen.bKostenVrij[1]=false
Fondsen.dESFndPerc[1]=100
Fondsen.dPrFndPerc[1]=100
Premie.Bedrag[1]=0,00
Premie.iBetalingstermPerJaar[1]=12
Premie.datStartVervalTerm[1]=20260101
Premie.Startdatum[1]=20260101
Premie.Einddatum[1]=20460101
Referentie.dOptimFac=9,00
Referentie.dUitTeKerenDoorlProvPerc=0
Verzekerde.Geboortedatum[1]=19860101
Verzekerde.cGeslacht[1]=M
Verzekerde.sRisVorm[1]=ANNUITEIT
Verzekerde.dRisKap[1]=200000
Verzekerde.dRisKapEind[1]=0
Verzekerde.EindDatRisKap[1]=20460101
Verzekerde.PrefLife.bHypotheekGebonden[1]=true
Verzekerde.PrefLife.bRokersTarief[1]=false
Verzekerde.PrefLife.dOpslagPerc[1]=10
Verzekerde.PrefLife.dMaxKortingsPerc[1]=10
Verzekerde.PrefLife.dOndergrensAanvangsKapitaal[1]=50000
Verzekerde.PrefLife.dBovengrensAanvangsKapitaal[1]=150000
Verzekerde.dAnnuiteitPerc[1]=4,5
Verzekerde.bVPA[1]=true
Verzekerde.bVPABilled[1]=false
Verzekerde.iVPAEindLeeftijd[1]=65
Verzekerde.cVPAklasse[1]=3
Verzekerde.cVPABeroepsklasse[1]=A
Verzekerde.Geboortedatum[2]=19880615
Verzekerde.cGeslacht[2]=V
Verzekerde.sRisVorm[2]=GELIJK_BLIJVEND
Verzekerde.dRisKap[2]=100000
Verzekerde.dRisKapEind[2]=100000
Verzekerde.EindDatRisKap[2]=20460101
Verzekerde.PrefLife.bHypotheekGebonden[2]=true
Verzekerde.PrefLife.bRokersTarief[2]=true
Verzekerde.PrefLife.dOpslagPerc[2]=10
Verzekerde.PrefLife.dMaxKortingsPerc[2]=10
Verzekerde.PrefLife.dOndergrensAanvangsKapitaal[2]=50000
Verzekerde.PrefLife.dBovengrensAanvangsKapitaal[2]=150000
Verzekerde.bVPA[2]=true
Verzekerde.bVPABilled[2]=false
Verzekerde.iVPAEindLeeftijd[2]=65
Verzekerde.cVPAklasse[2]=3
Verzekerde.cVPABeroepsklasse[2]=B)";

// The office source of a test: one commission entry, and whether anything
// asked to create one.
class AsrKantoorT : public KantoorBronT
{
public:
    std::optional<KantoorGegevensT> kantoor() override { return KantoorGegevensT{}; }
    std::optional<ProvisieGegevensT> provisie(const QString &aCode) override
    {
        gevraagd << aCode;
        if (!entry || aCode.compare(entry->productCode, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        return entry;
    }
    ProvisieGegevensT provisieAanmaken(const QString &aCode) override
    {
        aangemaakt << aCode;
        return {aCode};
    }
    std::optional<ProvisieGegevensT> entry;
    QStringList gevraagd;
    QStringList aangemaakt;
};

class ScopedKantoorT
{
public:
    explicit ScopedKantoorT(std::shared_ptr<KantoorBronT> aBron) { SetKantoorBron(std::move(aBron)); }
    ~ScopedKantoorT() { SetKantoorBron(nullptr); }
};

} // namespace

TEST(FortisASR, TheGoldenTermLifeRequestOfACoupleWithPremiumWaiver)
{
    const asrtest::NepAsrT nep;
    const ScopedClockOverrideT klok(MakeDate(15, 12, 2026));
    nep.bp().antwoord = asrAntwoord(QStringLiteral("45,67"), 240);
    auto m = asrModule("FORV");
    zetAsrEchtpaar(*m);
    ASSERT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    ASSERT_EQ(nep.bp().verzoeken.size(), 1);
    const QString gouden = QString::fromLatin1(kGoudenRisicoVerzoek).replace(QStringLiteral("%MAP%"), nep.asrMap());
    EXPECT_EQ(nep.bp().verzoeken.first(), gouden.split(QLatin1Char('\n')).join(QStringLiteral("\r\n")));
    EXPECT_EQ(nep.bp().modus, 1);
    EXPECT_EQ(nep.bp().capaciteit, 262145);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 45.67);

    // The net member sends no commission, whatever the comparison asks.
    auto netto = asrModule("FORVN");
    zetAsrEchtpaar(*netto);
    ASSERT_EQ(netto->bereken(22), 0) << netto->foutmelding.toStdString();
    EXPECT_EQ(sleutelWaarde(netto->invoerLijst(), QStringLiteral("Alg.dPremieDoorlProvPerc")), QStringLiteral("0"));
    EXPECT_EQ(sleutelWaarde(netto->invoerLijst(), QStringLiteral("Alg.dPremieAfsluitProvPerc")), QStringLiteral("0"));

    // With a point system the amounts and the term-life decimal mark follow it.
    const ScopedProgramFormatSettingsT punt(ProgramFormatSettingsT::metPunt());
    ASSERT_EQ(m->bereken(22), 0);
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Alg.Format.Decimal")), QStringLiteral("."));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Verzekerde.dAnnuiteitPerc[1]")), QStringLiteral("4.5"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Alg.dPremieOpbouwProvPerc")), QStringLiteral("0,00"));
}

TEST(FortisASR, AKeySetAgainKeepsItsFirstPlace)
{
    const asrtest::NepAsrT nep;
    auto m = asrModule("FORV");
    m->ZetSleutel(QStringLiteral("Alg.sProduct=BASISPRODUCT"));
    m->ZetSleutel(QStringLiteral("Alg.enSpreadStaffelTabel=DEFAULT_FLL"));
    m->ZetSleutel(QStringLiteral("Alg.enKstenParsIndicator=FLL"));
    m->ZetSleutel(QStringLiteral("alg.ENSPREADSTAFFELTABEL=GEEN_SPREAD"));
    EXPECT_EQ(m->invoerLijst(),
              (QStringList{QStringLiteral("Alg.sProduct=BASISPRODUCT"), QStringLiteral("alg.ENSPREADSTAFFELTABEL=GEEN_SPREAD"),
                           QStringLiteral("Alg.enKstenParsIndicator=FLL")}));

    // The built request holds the key once, right after the product.
    zetAsrEchtpaar(*m);
    ASSERT_TRUE(m->BouwInvoer());
    const QStringList &r = m->invoerLijst();
    const qsizetype product = r.indexOf(QStringLiteral("Alg.sProduct=BASISPRODUCT"));
    ASSERT_GE(product, 0);
    EXPECT_EQ(r.value(product + 1), QStringLiteral("Alg.enSpreadStaffelTabel=GEEN_SPREAD"));
    EXPECT_EQ(r.filter(QStringLiteral("enSpreadStaffelTabel")).size(), 1);
}

TEST(FortisASR, TheRiskFormOfALinearCover)
{
    const asrtest::NepAsrT nep;
    struct Geval
    {
        double daaltNaar;
        const char *vorm;
    };
    for (const Geval &g : {Geval{50000, "LINEAIR_DALEND"}, Geval{100000, "GEEN"}, Geval{150000, "LINEAIR_STIJGEND"}}) {
        auto m = asrModule("FORV");
        zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Lineair dalend"), 100000);
        m->set(&InvoerT::invoerClientBedragDaaltNaar, g.daaltNaar);
        zetLooptijd(*m, 240);
        ASSERT_TRUE(m->BouwInvoer());
        EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Verzekerde.sRisVorm[1]")), QLatin1String(g.vorm));
        EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Verzekerde.dRisKapEind[1]")),
                  ProgramFormatT().algemeen(g.daaltNaar));
    }
}

TEST(FortisASR, OnlyThePartnerInsuredIsPersonOneAndATooLongPremiumTermIsCut)
{
    const asrtest::NepAsrT nep;
    auto m = asrModule("FORV");
    zetPartner(*m, 1, MakeDate(15, 6, 1988), QStringLiteral("Gelijkblijvend"), 100000);
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 300);
    ASSERT_TRUE(m->BouwInvoer());
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Verzekerde.Geboortedatum[1]")), QStringLiteral("19880615"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Verzekerde.cGeslacht[1]")), QStringLiteral("V"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Verzekerde.Geboortedatum[2]")), QStringLiteral("<ontbreekt>"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Premie.Einddatum[1]")), QStringLiteral("20460101"));
    EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, 240);
}

TEST(FortisASR, YearResultsAreReadAtWholeYears)
{
    const asrtest::NepAsrT nep;
    struct Geval
    {
        const char *code;
        int maanden;
        size_t jaren;
        double keuzeJaar1; // the chosen-return capital of year 1
    };
    for (const Geval &g : {Geval{"FOHB", 11, 0, 0}, Geval{"FOHB", 360, 30, 400012}, Geval{"FOSH", 240, 20, 500012},
                           Geval{"FOHH", 120, 10, 200012}, Geval{"FOHG", 120, 10, 400012}}) {
        nep.bp().antwoord = asrAntwoord(QStringLiteral("123.45"), g.maanden);
        auto m = asrModule(g.code);
        zetClient(*m, 0, MakeDate(1, 1, 1986), m->info().infoRisicoDekkingen.value(0), 100000);
        zetLooptijd(*m, g.maanden);
        m->set(&InvoerT::invoerKapitaal, 100000.0);
        ASSERT_EQ(m->bereken(7), 0) << g.code << ": " << m->foutmelding.toStdString();
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 123.45) << g.code;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000) << g.code;
        const auto &rijen = m->uitvoerJaarResultaten();
        ASSERT_EQ(rijen.size(), g.jaren) << g.code;
        if (rijen.empty())
            continue;
        EXPECT_EQ(rijen.front().Jaar, 1);
        EXPECT_DOUBLE_EQ(rijen.front().KapitaalGemiddeld, 100012) << g.code;
        EXPECT_DOUBLE_EQ(rijen.front().KapitaalStandaard, 200012) << g.code;
        EXPECT_DOUBLE_EQ(rijen.front().KapitaalPessimistisch, 300012) << g.code;
        EXPECT_DOUBLE_EQ(rijen.front().KapitaalKeuze, g.keuzeJaar1) << g.code;
        EXPECT_EQ(rijen.back().Jaar, int(g.jaren));
        EXPECT_DOUBLE_EQ(rijen.back().KapitaalGemiddeld, 100000 + 12 * double(g.jaren)) << g.code;
    }
}

TEST(FortisASR, TheGuaranteeProduct)
{
    const asrtest::NepAsrT nep;
    nep.bp().antwoord = asrAntwoord(QStringLiteral("99,5"), 120);
    auto m = asrModule("FOHG");
    EXPECT_TRUE(m->info().infoGarantieKapitaal);
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 50000);
    zetLooptijd(*m, 119);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Looptijd van de garantieverzekering moet minimaal 10 jaar zijn."));
    EXPECT_TRUE(nep.bp().verzoeken.isEmpty());

    zetLooptijd(*m, 120);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerGarantieKapitaal, 81234.5);
    // No fund with exactly 100 %: no second fund name.
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Fondsen.sNaam[2]")), QStringLiteral("<ontbreekt>"));
    auto &fondsen = m->GetFondsController().fondsen();
    ASSERT_EQ(fondsen.size(), 2u);
    fondsen[0].Deelname = 60;
    fondsen[1].Deelname = 40;
    ASSERT_TRUE(m->BouwInvoer());
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Fondsen.sNaam[2]")), QStringLiteral("<ontbreekt>"));
    fondsen[0].Deelname = 0;
    fondsen[1].Deelname = 100;
    ASSERT_TRUE(m->BouwInvoer());
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Fondsen.sNaam[2]")), QStringLiteral("FAOB"));
    // It comes after the guarantee fund's keys and before the spread table.
    const QStringList &r = m->invoerLijst();
    EXPECT_EQ(r.indexOf(QStringLiteral("Fondsen.sNaam[2]=FAOB")), r.indexOf(QStringLiteral("Fondsen.dPerc[2][4]=0")) + 1);
    EXPECT_EQ(r.value(r.indexOf(QStringLiteral("Fondsen.sNaam[2]=FAOB")) + 1), QStringLiteral("AankoopSpreadPrem.dGrens[1]=3000"));
}

TEST(FortisASR, TheHybridSendsItsFundsAndTheOverflowFund)
{
    const asrtest::NepAsrT nep;
    auto m = asrModule("FOHH");
    EXPECT_EQ(m->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Geen"), QStringLiteral("Percentage opgebouwde waarde")}));
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Geen"), 0);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerLeningBedrag, 200000.0);
    m->set(&InvoerT::invoerKapitaal, 150000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.2);
    auto &fondsen = m->GetFondsController().fondsen();
    ASSERT_EQ(fondsen.size(), 3u);
    fondsen[0].Deelname = 70;
    fondsen[1].Deelname = 30;
    ASSERT_TRUE(m->BouwInvoer());
    const QStringList &r = m->invoerLijst();
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.dWTVVoorPerc")), QStringLiteral("0T"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.WTVDatum")), QStringLiteral("<ontbreekt>"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Fondsen.dPerc[1][2]")), QStringLiteral("4,2"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.Format.Decimal")), QStringLiteral(","));
    const qsizetype eerste = r.indexOf(QStringLiteral("Fondsen.bKostenVrij[2]=false"));
    ASSERT_GE(eerste, 0);
    EXPECT_EQ(r.mid(eerste, 13),
              (QStringList{QStringLiteral("Fondsen.bKostenVrij[2]=false"), QStringLiteral("Fondsen.dESFndPerc[2]=70"),
                           QStringLiteral("Fondsen.dPrFndPerc[2]=70"), QStringLiteral("Fondsen.sNaam[2]=FAMF"),
                           QStringLiteral("Fondsen.bKostenVrij[3]=false"), QStringLiteral("Fondsen.dESFndPerc[3]=30"),
                           QStringLiteral("Fondsen.dPrFndPerc[3]=30"), QStringLiteral("Fondsen.sNaam[3]=FAAF"),
                           QStringLiteral("Fondsen.bKostenVrij[4]=false"), QStringLiteral("Fondsen.dESFndPerc[4]=0T"),
                           QStringLiteral("Fondsen.dPrFndPerc[4]=0T"), QStringLiteral("Fondsen.sNaam[4]=FAOF"),
                           QStringLiteral("Premie.Bedrag[1]=Te Berekenen")}));

    // With a cover the funds' shares are "0T" and the overflow fund chosen
    // by the adviser is not sent twice.
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Percentage opgebouwde waarde"));
    fondsen[1].Deelname = 0;
    fondsen[2].Deelname = 30;
    ASSERT_TRUE(m->BouwInvoer());
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Fondsen.dESFndPerc[2]")), QStringLiteral("0T"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Fondsen.sNaam[3]")), QStringLiteral("FAOF"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Fondsen.sNaam[4]")), QStringLiteral("<ontbreekt>"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Verzekerde.sRisVorm[1]")), QStringLiteral("CONTRACT_WAARDE"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Alg.WTVDatum")), QStringLiteral("20460101"));
}

TEST(FortisASR, TheSavingsRequestCommissionAndTheObvionMember)
{
    const asrtest::NepAsrT nep;
    const ScopedClockOverrideT klok(MakeDate(15, 12, 2026));
    const auto spaar = [](const char *aCode) {
        auto m = asrModule(aCode);
        zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 100000);
        zetLooptijd(*m, 240);
        m->set(&InvoerT::invoerKapitaal, 100000.0);
        m->set(&InvoerT::invoerRendement, 3.5);
        return m;
    };
    auto kantoor = std::make_shared<AsrKantoorT>();
    const ScopedKantoorT scope(kantoor);
    auto fosh = spaar("FOSH");
    ASSERT_TRUE(fosh->BouwInvoer());
    const QStringList &r = fosh->invoerLijst();
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.sProduct")), QStringLiteral("SPAARHYPOTHEEK"));
    EXPECT_EQ(r.indexOf(QStringLiteral("Alg.sProduct=SPAARHYPOTHEEK")), 11);
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.enKstenParsIndicator")), QStringLiteral("SPAAR_HYPOTHEEK"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.WTVDatum")), QStringLiteral("20360201"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Fondsen.dGarPerc[1]")), QStringLiteral("3,5"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.dPremieInbouwProvPerc")), QStringLiteral("0"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Verzekerde.PrefLife.bHypotheekGebonden[1]")), QStringLiteral("<ontbreekt>"));
    EXPECT_TRUE(fosh->BedragenGelijkHouden(QStringLiteral("Gelijkblijvend")));

    // The office's commission is read, never created.
    kantoor->entry = ProvisieGegevensT{QStringLiteral("FOSH"), QStringLiteral("1,25")};
    ASSERT_TRUE(fosh->BouwInvoer());
    EXPECT_EQ(sleutelWaarde(fosh->invoerLijst(), QStringLiteral("Alg.dPremieInbouwProvPerc")), QStringLiteral("1,25"));
    kantoor->entry->Basis.clear();
    ASSERT_TRUE(fosh->BouwInvoer());
    EXPECT_EQ(sleutelWaarde(fosh->invoerLijst(), QStringLiteral("Alg.dPremieInbouwProvPerc")), QStringLiteral("0"));
    EXPECT_TRUE(kantoor->gevraagd.contains(QStringLiteral("FOSH")));
    EXPECT_TRUE(kantoor->aangemaakt.isEmpty());

    // The Obvion member sends the same request under ASR's id.
    auto obvion = spaar("OBVSP");
    ASSERT_TRUE(obvion->BouwInvoer());
    ASSERT_TRUE(fosh->BouwInvoer());
    EXPECT_EQ(obvion->invoerTekst(), fosh->invoerTekst());
    EXPECT_EQ(obvion->MaatschappijID(), 205);
    EXPECT_EQ(obvion->MaatschappijNaam(), QStringLiteral("ASR"));
}

TEST(FortisASR, TheWelThuisForm)
{
    const asrtest::NepAsrT nep;
    auto m = asrModule("FOWSH");
    EXPECT_EQ(m->info().infoRisicoDekkingen, (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Annuitair dalend")}));
    EXPECT_EQ(m->MaatschappijID(), 340);
    // A cover the page does not offer is still sent.
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Lineair dalend"), 100000);
    m->set(&InvoerT::invoerClientBedragDaaltNaar, 40000.0);
    m->set(&InvoerT::invoerRookgedragClient, 4);
    zetPartner(*m, 1, MakeDate(1, 1, 1988), QStringLiteral("Gelijkblijvend"), 100000);
    m->set(&InvoerT::invoerRookgedragPartner, 3);
    zetLooptijd(*m, 240);
    ASSERT_TRUE(m->BouwInvoer());
    const QStringList &r = m->invoerLijst();
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.sProduct")), QStringLiteral("SPAARHYPOTHEEK_WEL_THUIS"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.sRapPremieTabel")), QStringLiteral("<ontbreekt>"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.enRisicoTabel")), QStringLiteral("GENERATIE_NBX_2010"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Alg.dPolisOpslagRisicoDeel")), QStringLiteral("19"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Verzekerde.sRisVorm[1]")), QStringLiteral("LINEAIR_DALEND"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Verzekerde.bRoker[1]")), QStringLiteral("true"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Verzekerde.PrefLife.bRokersTarief[1]")), QStringLiteral("true"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Verzekerde.PrefLife.bRokersTarief[2]")), QStringLiteral("True"));
    EXPECT_EQ(sleutelWaarde(r, QStringLiteral("Verzekerde.PrefLife.dOpslagPerc[2]")), QStringLiteral("0"));
}

TEST(FortisASR, AnExtraDepositGoesWithPositionEight)
{
    const asrtest::NepAsrT nep;
    nep.bp().antwoord = asrAntwoord(QStringLiteral("10"), 240);
    auto m = asrModule("FOHB");
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Geen"), 0);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.0);
    m->set(&InvoerT::invoerIngebrachteAfkoopwaarde, 2500.5);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Xtra.dBedrag[1]")), QStringLiteral("<ontbreekt>"));
    ASSERT_EQ(m->bereken(8), 0);
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Xtra.Datum[1]")), QStringLiteral("20260101"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Xtra.dBedrag[1]")), QStringLiteral("7500,5"));
    EXPECT_EQ(sleutelWaarde(m->invoerLijst(), QStringLiteral("Xtra.bNietOptimaliseren[1]")), QStringLiteral("N"));
}

TEST(FortisASR, FailuresEndWithADutchText)
{
    const asrtest::NepAsrT nep;
    const QString bib = QStringLiteral("BPLeven.DLL");
    struct Geval
    {
        const char *naam;
        QString antwoord;
        int resultaat;
        QString fout;
    };
    const Geval gevallen[] = {
        {"the insurer's refusal", asrAntwoord(QStringLiteral("0"), 0, QStringLiteral("Leeftijd buiten tarief")),
         TARVO_ANTWOORD_GEREED, QStringLiteral("Leeftijd buiten tarief")},
        {"an empty answer", QString(), TARVO_ANTWOORD_GEREED,
         OntbrekendAntwoordTekst(bib, QStringLiteral("Premie.dBedrag[1]"))},
        {"no premium", QStringLiteral("error.serror[1]=0\r\n"), TARVO_ANTWOORD_GEREED,
         OntbrekendAntwoordTekst(bib, QStringLiteral("Premie.dBedrag[1]"))},
        {"an unreadable year value", asrAntwoord(QStringLiteral("10"), 24).replace(QStringLiteral("=300024"), QStringLiteral("=x")),
         TARVO_ANTWOORD_GEREED, OnleesbaarAntwoordTekst(bib, QStringLiteral("dVbldKapMndBedrag[3][24] is geen getal"))},
        {"too long", QString(300000, QLatin1Char('x')), TARVO_ANTWOORD_GEREED, AntwoordTeLangTekst(bib, 262144)},
        {"no answer", QString(), TARVO_COMPONENT_FOUT, GeenAntwoordTekst(bib)},
    };
    for (const Geval &g : gevallen) {
        nep.bp().antwoord = g.antwoord;
        nep.bp().resultaat = g.resultaat;
        auto m = asrModule("FOHB");
        zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Geen"), 0);
        zetLooptijd(*m, 24);
        EXPECT_EQ(m->bereken(7), 1) << g.naam;
        EXPECT_EQ(m->foutmelding, g.fout) << g.naam;
        EXPECT_TRUE(m->uitvoerJaarResultaten().empty()) << g.naam;
    }

    // The net member asked gross is skipped without a text and without a call.
    nep.bp().verzoeken.clear();
    auto netto = asrModule("FORVN");
    zetAsrEchtpaar(*netto);
    netto->set(&InvoerT::invoerPremieSoort, 2);
    EXPECT_EQ(netto->bereken(22), 1);
    EXPECT_TRUE(netto->foutmelding.isEmpty());
    EXPECT_TRUE(nep.bp().verzoeken.isEmpty());
}

TEST(FortisASR, AMissingLibraryIsNamedAndTriedAgain)
{
    bridgetest::ProgrammaMapT map;
    auto m = asrModule("FORV");
    zetAsrEchtpaar(*m);
    const QString verwacht = QStringLiteral("Het bestand ") + map.map()
                             + QStringLiteral("FortisASR/BPLeven.DLL kan niet worden benaderd.\rHierdoor kunnen "
                                              "berekeningen voor ASR niet worden gemaakt.");
    EXPECT_EQ(m->bereken(22), 1);
    EXPECT_EQ(m->foutmelding, verwacht);

    // Present at the next calculation: it loads then.
    bridgetest::NepOpenerT opener;
    const ScopedBibliotheekOpenerT scope(opener);
    asrtest::NepBPLevenT::huidig() = {};
    asrtest::NepBPLevenT::huidig().antwoord = asrAntwoord(QStringLiteral("12"), 0);
    opener.voegToe(QStringLiteral("BPLeven.DLL"),
                   {{ASR_INGANG_BPLEVEN, reinterpret_cast<void *>(&asrtest::nepBPLeven)}});
    map.leegBestand(QStringLiteral("FortisASR/bpleven.dll"));
    EXPECT_EQ(m->bereken(22), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(m->componentMap(), map.map() + QStringLiteral("FortisASR/"));
}

TEST(FortisASR, TheReferenceComparison)
{
    const QStringList invoer{QStringLiteral("A=1"), QStringLiteral("B=x"), QStringLiteral("C=3")};
    const QStringList referentie{QStringLiteral("b=X"), QStringLiteral("a=2"), QStringLiteral("D=4")};
    EXPECT_EQ(FortisASRbaseBBT::VergelijkMetReferentie(invoer, referentie),
              (QStringList{QStringLiteral("A=1"), QStringLiteral("a=2"), QStringLiteral(" "), QStringLiteral(" "),
                           QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("C=3"), QStringLiteral(" "),
                           QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("D=4")}));

    // It runs only with the debug setting on, on files in the log folder.
    const asrtest::NepAsrT nep;
    nep.bp().antwoord = asrAntwoord(QStringLiteral("12"), 0);
    QTemporaryDir logMap;
    BlackboxLogT::setFolderForTests(logMap.path());
    QFile referentieBestand(UitwisselLogT::pad(FortisASRbaseBBT::ReferentieNaam()));
    ASSERT_TRUE(referentieBestand.open(QIODevice::WriteOnly));
    referentieBestand.write("Alg.sProduct=ANDERS\r\nAlg.Extra=1\r\n");
    referentieBestand.close();
    const QString verschil = UitwisselLogT::pad(FortisASRbaseBBT::VerschilNaam());
    auto m = asrModule("FORV");
    zetAsrEchtpaar(*m);
    const bool debug = BlackboxDebug();
    BlackboxSettingsT::setDebug(false);
    ASSERT_EQ(m->bereken(22), 0);
    EXPECT_FALSE(QFile::exists(verschil));
    BlackboxSettingsT::setDebug(true);
    ASSERT_EQ(m->bereken(22), 0);
    BlackboxSettingsT::setDebug(debug);
    QFile uit(verschil);
    ASSERT_TRUE(uit.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromLatin1(uit.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(regels.mid(0, 3), (QStringList{QStringLiteral("Alg.sProduct=BASISPRODUCT"), QStringLiteral("Alg.sProduct=ANDERS"),
                                             QStringLiteral(" ")}));
    EXPECT_TRUE(regels.contains(QStringLiteral("Alg.Extra=1")));
    BlackboxLogT::setFolderForTests(QString());
}
