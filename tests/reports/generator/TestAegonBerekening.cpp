// The calculated parts of the AEGON documents: the premium sentence, the
// cost text, funds and value rows, the value tables per year, the deposit
// table of the investment account, the value-development table and the
// application paragraphs at their bookmarks.

#include "GeneratorTestSupport.h"
#include "tests/reports/framework/DocxTestSupport.h"

#include "analysis/factory/PolisVuller.h"
#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "core/base/Dates.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/contract/BlackboxContractRecords.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/advice/AegonAVRVariabelen.h"
#include "reports/generator/advice/AegonPolisTeksten.h"
#include "reports/generator/advice/AegonTabellen.h"
#include "reports/generator/advice/AegonVariabelen.h"
#include "reports/generator/advice/GemVerzekeringVariabelen.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"
#include "reports/variables/DocVarSets.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

const QChar kCR = QLatin1Char('\r');

// ---- The premium sentence

AegonPremieZinInvoerT premieInvoer()
{
    AegonPremieZinInvoerT in;
    in.termijn = 3;
    in.termijnNaam = QStringLiteral("kwartaal");
    in.looptijdPremieMaanden = 240;
    in.start = MakeDate(1, 1, 2026);
    in.premie = 300;
    return in;
}

TEST(AegonPremieZin, AnInitialDepositIsPaidWithTheFirstTerm)
{
    AegonPremieZinInvoerT in = premieInvoer();
    in.hoogLaag = true;
    in.aanvangsstorting = 5000;
    in.aanvangsStortingModule = 5000;
    EXPECT_EQ(AegonPremieZin(in),
              QStringLiteral("De premie bedraagt € 5.100,00 per kwartaal van 01-01-2026 tot 01-04-2026 en vervolgens "
                             "\r€ 300,00 per kwartaal van 01-04-2026 tot 01-01-2046."));
}

TEST(AegonPremieZin, TwoHighYearsNameTheChangedPremium)
{
    AegonPremieZinInvoerT in = premieInvoer();
    in.hoogLaag = true;
    in.aantalHoog = 2;
    in.premieWissel = 700;
    // Other policies add the premium to the changed premium; a savings
    // policy names the changed premium itself.
    EXPECT_TRUE(AegonPremieZin(in).startsWith(
        QStringLiteral("De premie bedraagt € 1.000,00 per kwartaal van 01-01-2026 tot 01-01-2028 en vervolgens")));
    in.spaar = true;
    EXPECT_TRUE(AegonPremieZin(in).startsWith(QStringLiteral("De premie bedraagt € 700,00 per kwartaal")));
    // One high year without an initial deposit: no sentence.
    in.aantalHoog = 1;
    EXPECT_TRUE(AegonPremieZin(in).isEmpty());
}

TEST(AegonPremieZin, WithoutHighLowOnePremiumRunsToTheEnd)
{
    EXPECT_EQ(AegonPremieZin(premieInvoer()),
              QStringLiteral("De premie bedraagt € 300,00 per kwartaal van 01-01-2026 tot 01-01-2046."));
}

// ---- The cost text

AegonKostenInvoerT levenKosten(double a, double b, int l)
{
    AegonKostenInvoerT in;
    in.leven = true;
    in.box1 = true;
    in.doorlopend = QStringLiteral("1");
    in.kapitaalModule = true;
    in.extraAfsluitkosten = a;
    in.afsluitkosten = b;
    in.administratiekosten = 4.5;
    in.looptijdPremie = l;
    return in;
}

TEST(AegonKostenTekst, TheClosingCostsFollowTheFirstFiveYearsAndThePremiumTerm)
{
    const QString kort = AegonKostenTekst(levenKosten(10, 0, 5));
    EXPECT_TRUE(kort.contains(QStringLiteral("afsluiten van de verzekering \r   van € 10,00 tot de einddatum premiebetaling")));
    EXPECT_FALSE(kort.contains(QStringLiteral("de eerste 5 jaar")));

    const QString lang = AegonKostenTekst(levenKosten(10, 20, 10));
    EXPECT_TRUE(lang.contains(QStringLiteral("\r   de eerste 5 jaar is dit € 30,00 en daarna € 20,00 tot de einddatum "
                                             "premiebetaling")));
    EXPECT_FALSE(lang.contains(QStringLiteral("\r   van € 30,00")));
    EXPECT_TRUE(lang.contains(QStringLiteral("-  € 4,50 als vergoeding voor kosten")));
    // A box-1 policy has no withdrawal paragraph; the switching costs are
    // always named.
    EXPECT_FALSE(lang.contains(QStringLiteral("Opname uit uw verzekering")));
    EXPECT_TRUE(lang.contains(QStringLiteral("minimum van € 45 (deze kosten")));
    AegonKostenInvoerT box3 = levenKosten(10, 20, 10);
    box3.box1 = false;
    EXPECT_TRUE(AegonKostenTekst(box3).contains(QStringLiteral("tenminste € 900 bedragen")));
}

TEST(AegonKostenTekst, WithoutTheCapitalModuleTheTextEndsAfterTheWithdrawals)
{
    AegonKostenInvoerT in = levenKosten(10, 20, 10);
    in.kapitaalModule = false;
    const QString tekst = AegonKostenTekst(in);
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Iedere premie wordt belegd in een of meerdere fondsen na aftrek van:\r"
                                                "-  1% doorlopende kosten;")));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("Uit de fondsen wordt iedere maand ontrokken:")));
}

TEST(AegonKostenTekst, TheLastApplyingTextWinsAndNoneLeavesTheSetAlone)
{
    AegonKostenInvoerT in;
    in.llh = true;
    in.afsluitkosten = 12.5;
    const QString llh = AegonKostenTekst(in);
    EXPECT_TRUE(llh.contains(QStringLiteral("   de verzekering van € 12,50 tot de einddatum premiebetaling;")));
    EXPECT_TRUE(llh.endsWith(QStringLiteral("\"Wat u moet weten over uw AEGON Hypotheek\".\r")));
    in.spaar = true;
    EXPECT_TRUE(AegonKostenTekst(in).startsWith(QStringLiteral("Deze levensverzekering vormt een onlosmakelijk geheel")));
    EXPECT_TRUE(AegonKostenTekst(AegonKostenInvoerT{}).isNull());
}

// ---- Funds, value rows and the value table per year

TEST(AegonFondsen, TheInterestAccountShowsTheLoanRateAndAStar)
{
    const std::vector<AegonFondsRegelT> fondsen{
        {QStringLiteral("302"), QStringLiteral("Mix"), 60, false, 7.25, 6.1, 1234567},
        {QStringLiteral("310"), QStringLiteral("Rekening"), 40, true, 0, 4.5, 5000}};
    EXPECT_EQ(AegonFondsTekst(fondsen), QStringLiteral("\rMix\t60%\t7,25%\rRekening\t40%\t - *"));
    const QStringList k = AegonFondsKolommen(fondsen, 4.2);
    EXPECT_EQ(k[0], QStringLiteral("Mix\rRekening"));
    EXPECT_EQ(k[1], QStringLiteral("         7,25%\r         4,20%"));
    // Right-aligned in ten, never cut.
    EXPECT_EQ(k[2], QStringLiteral("€ 1.234.567,-\r€     5.000,-"));
    EXPECT_EQ(k[3], QStringLiteral("         6,10%\r         4,50%"));
}

TEST(AegonFondsen, AValueRowSplitsTheCapitalAndMarksAHigherGuarantee)
{
    EXPECT_EQ(AegonWaardeRegel(QStringLiteral("4% rendement\t"), 50000, 80000, 90000, 3.456),
              QStringLiteral("4% rendement\t€ 50.000\t+\t€ 30.000\t=\t€ 80.000\t *\t3,46%"));
    EXPECT_TRUE(AegonWaardeRegel(QString(), 1, 2, 0, 1).contains(QStringLiteral("€ 2\t \t1,00%")));
    EXPECT_TRUE(AegonGarantieNoot(90000, 100000, 80000, 120000).endsWith(QStringLiteral("einddatum € 90.000")));
    EXPECT_TRUE(AegonGarantieNoot(70000, 100000, 80000, 120000).isEmpty());
    EXPECT_TRUE(AegonGarantieNoot(0, 100000, -1, 120000).isEmpty());
}

std::vector<BlackBoxJaarResultaatT> jaren(int aAantal)
{
    std::vector<BlackBoxJaarResultaatT> r(static_cast<std::size_t>(aAantal));
    for (int i = 0; i < aAantal; ++i) {
        r[std::size_t(i)].BasisBedrag = 1000.0 * (i + 1);
        r[std::size_t(i)].KapitaalStandaard = 123456789;
    }
    return r;
}

TEST(AegonJaarKolommen, ThirtyYearsGiveThirtyRows)
{
    const QStringList k = AegonJaarKolommen(jaren(30), 30, 29,
                                            {[](const BlackBoxJaarResultaatT &j) { return j.BasisBedrag; }});
    const QStringList regels = k[0].split(kCR, Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 30);
    EXPECT_EQ(regels.first(), QStringLiteral("Na 1 jaar"));
    EXPECT_EQ(regels.last(), QStringLiteral("Na 30 jaar"));
    EXPECT_EQ(k[1].split(kCR, Qt::SkipEmptyParts).first(), QStringLiteral("   € 1.000"));
}

TEST(AegonJaarKolommen, FiftyYearsShowTheFirstFortyFiveAndTheLast)
{
    const QStringList k = AegonJaarKolommen(jaren(50), 50, 600 / 12 - 1,
                                            {[](const BlackBoxJaarResultaatT &j) { return j.KapitaalStandaard; }});
    const QStringList regels = k[0].split(kCR, Qt::SkipEmptyParts);
    ASSERT_EQ(regels.size(), 46);
    EXPECT_EQ(regels[44], QStringLiteral("Na 45 jaar"));
    EXPECT_EQ(regels[45], QStringLiteral("Na 50 jaar"));
    // An amount wider than the column keeps its leading digits.
    EXPECT_EQ(k[1].split(kCR, Qt::SkipEmptyParts).first(), QStringLiteral("€ 123.456.789"));
    // The policy's own results limit the rows.
    EXPECT_EQ(AegonJaarKolommen(jaren(10), 50, 49, {})[0].count(kCR), 10);
}

// ---- The set with a calculated module

// A calculated AEGON module: fixed premiums, costs and returns, the funds
// "302" and "310" and a year result per policy year.
class AegonModuleT : public VerzekeringBlackboxT
{
public:
    AegonModuleT(QString aCode, int aVorm, int aJaren, bool aWeigert = false)
        : fCode(std::move(aCode)), fVorm(aVorm), fJaren(aJaren), fWeigert(aWeigert)
    {
        GetFondsController().fondsen().clear();
        BlackBoxFondsT mix;
        mix.Code = QStringLiteral("302");
        mix.Naam = QStringLiteral("AEGON Mixfonds");
        mix.KapitaalGemiddeld = 40000;
        mix.FondsRendement[BlackBoxFondsT::Historisch].SetBrutoRendement(7.5);
        mix.FondsRendement[BlackBoxFondsT::Historisch].SetNettoRendement(6.25);
        GetFondsController().voegToe(mix);
        BlackBoxFondsT rekening;
        rekening.Code = QStringLiteral("310");
        rekening.Naam = QStringLiteral("AEGON Levensloop Hypotheek Rekening");
        rekening.IsSpaarFonds = true;
        rekening.KapitaalGemiddeld = 60000;
        GetFondsController().voegToe(rekening);
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = fCode;
        info.naam = QStringLiteral("AEGON testpolis");
        info.vorm = fVorm;
        return info;
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        if (aNaam == QLatin1String("Gelijkblijvend"))
            return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 0, 0, 0, aNaam);
        if (aNaam == QLatin1String("Belegd"))
            return std::make_unique<BlackBoxRisicoDekkingT>(false, false, true, 0, 3, 0, aNaam);
        return nullptr;
    }
    int bereken(int) override
    {
        if (fWeigert)
            return weiger(QStringLiteral("Niet berekenbaar"));
        UitvoerT &u = uitvoerDirect();
        u.uitvoerPremie = 300;
        u.uitvoerAanvangsStorting = 5000;
        u.uitvoerKostenEKS = 10;
        u.uitvoerKostenPRK = 20;
        u.uitvoerKostenDLA = 4.5;
        u.uitvoerGarantieKapitaal = 90000;
        u.uitvoerProductRendementGemiddeld = 6.5;
        u.uitvoerProductRendementPessimistisch = 2.25;
        u.uitvoerProductRendementStandaard = 3.5;
        std::vector<BlackBoxJaarResultaatT> &r = uitvoerJaarResultaten();
        r.clear();
        for (int i = 0; i < fJaren; ++i) {
            BlackBoxJaarResultaatT j;
            j.BasisBedrag = 1000.0 * (i + 1);
            j.PolisWaarde = 2000.0 * (i + 1);
            j.RestantDepot = 100;
            r.push_back(j);
        }
        BlackBoxJaarResultaatT &eind = uitvoerTotaalResultaat();
        eind.BasisBedrag = 50000;
        eind.KapitaalStandaard = 80000;
        eind.KapitaalPessimistisch = 70000;
        eind.KapitaalGemiddeld = 120000;
        return 0;
    }

private:
    QString fCode;
    int fVorm;
    int fJaren;
    bool fWeigert;
};

class AegonBerekeningTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        fVorigeZoeker = GetPolisProvisieZoeker();
        SetPolisProvisieZoeker([](const QString &) { return PolisProvisieT{QStringLiteral("1.5"), QStringLiteral("0.25"), {}}; });
        item = &dossier->Scenarios.addNew();
        item->Ingangsdatum.setValue(MakeDate(1, 1, 2026));
        deel = &item->HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
        deel->Arrangement.setValue(QStringLiteral("AEGLEV"));
        deel->Looptijd.setValue(30);
        deel->Rente.setValue(4.5);
        polis = &deel->GemengdeVerzekeringen.addNew();
        polis->Product.setValue(QStringLiteral("AEGLLH"));
        polis->Looptijd.setValue(30);
        polis->LooptijdPremie.setValue(30);
        polis->Termijn.setValue(termijnKwartaal);
    }
    void TearDown() override { SetPolisProvisieZoeker(fVorigeZoeker); }

    void fonds(const char *anId, int aVerdeling)
    {
        FondsDataT &f = polis->Fondskeuze.addNew();
        f.FondsId.setValue(QString::fromLatin1(anId));
        f.Verdeling.setValue(aVerdeling);
    }
    ReportGeneratorT &maak(QStringList someBladwijzers)
    {
        opname = std::make_unique<GeneratorOpnameT>(std::move(someBladwijzers));
        opname->diensten.MaakVerzekeringModule = [this](const QString &aCode) {
            return std::make_unique<AegonModuleT>(aCode, aCode == QLatin1String("AEGSPR") ? 2 : 1, jaren, weigert);
        };
        generator = opname->generator(QStringLiteral("Offerte.dotx"), *dossier, item);
        return *generator;
    }
    DocVarAegonT &vul(QStringList someBladwijzers)
    {
        someBladwijzers << QStringLiteral("DocVarAegon");
        ReportGeneratorT &g = maak(someBladwijzers);
        FillAegonVariables(g, *polis, deel);
        return *g.DocVar().PrepareAegon();
    }
    QString bladwijzer(const QString &aNaam) const
    {
        const QStringList regels = opname->callsBeginningWith(QStringLiteral("SetBookmarkText(") + aNaam + QLatin1Char('='));
        return regels.isEmpty() ? QStringLiteral("<niet gezet>")
                                : regels.last().mid(aNaam.size() + 17).chopped(1);
    }
    int gezet(const QString &aNaam) const
    {
        return int(opname->callsBeginningWith(QStringLiteral("SetBookmarkText(") + aNaam + QLatin1Char('=')).size());
    }

    HypotheekBerekeningItemDataT *item = nullptr;
    LeningdeelDataT *deel = nullptr;
    GemengdeVerzekeringDataT *polis = nullptr;
    int jaren = 30;
    bool weigert = false;
    std::unique_ptr<GeneratorOpnameT> opname;
    std::unique_ptr<ReportGeneratorT> generator;
    PolisProvisieZoekerT fVorigeZoeker;
};

TEST_F(AegonBerekeningTest, TheModulesPremiumAndCostsReachTheSet)
{
    polis->HoogLaag.setValue(true);
    polis->Aanvangsstorting.setValue(5000);
    const DocVarAegonT &s = vul({});
    EXPECT_TRUE(s.Premietekst1.startsWith(QStringLiteral("De premie bedraagt € 5.100,00 per kwartaal van 01-01-2026 tot "
                                                         "01-04-2026")));
    // The Leven arrangement's text; without the capital policy's module in
    // the output cache it stops after the withdrawals.
    EXPECT_TRUE(s.KostenTekst.contains(QStringLiteral("-  0.25% doorlopende kosten;")));
    EXPECT_TRUE(s.KostenTekst.endsWith(QStringLiteral("ontrokken:")));
    EXPECT_EQ(s.Productcode, QStringLiteral("15025"));
}

TEST_F(AegonBerekeningTest, NoCommissionGivesZeroCodes)
{
    SetPolisProvisieZoeker([](const QString &) { return PolisProvisieT{QStringLiteral("0.0"), QStringLiteral("0"), {}}; });
    const DocVarAegonT &s = vul({});
    EXPECT_EQ(s.Productcode, QStringLiteral("000"));
    EXPECT_EQ(s.DRLPRoviciePerc, QStringLiteral("0"));
}

TEST_F(AegonBerekeningTest, WithoutTheCapitalModuleTheOddValueColumnsAreEmpty)
{
    QStringList bladwijzers;
    for (int k = 1; k <= 10; ++k)
        bladwijzers << QStringLiteral("AEtabel2kolom%1").arg(k);
    vul(bladwijzers);
    for (int k : {1, 3, 5, 7, 9})
        EXPECT_EQ(bladwijzer(QStringLiteral("AEtabel2kolom%1").arg(k)), QString()) << k;
    for (int k : {2, 4, 6, 8, 10})
        EXPECT_EQ(gezet(QStringLiteral("AEtabel2kolom%1").arg(k)), 0) << k;
}

TEST_F(AegonBerekeningTest, TheCapitalModuleGivesTheRowsAndTheFullCostText)
{
    ReportGeneratorT &g = maak({QStringLiteral("DocVarAegon"), QStringLiteral("AEtabel2kolom1"),
                                QStringLiteral("AEtabel2kolom3")});
    auto kapitaal = std::make_shared<AegonModuleT>(QStringLiteral("AEGLLH"), 1, 30);
    kapitaal->set(&VerzekeringBlackboxT::InvoerT::invoerMaandenLooptijd, 360);
    kapitaal->bereken(0);
    g.Cache().KapitaalModule = kapitaal;
    FillAegonVariables(g, *polis, deel);
    EXPECT_EQ(bladwijzer(QStringLiteral("AEtabel2kolom1")).split(kCR).size(), 30);
    EXPECT_TRUE(bladwijzer(QStringLiteral("AEtabel2kolom3")).endsWith(QStringLiteral("  € 30.000")));
    EXPECT_TRUE(g.DocVar().PrepareAegon()->KostenTekst.contains(QStringLiteral("de eerste 5 jaar is dit € 30,00 en daarna € 20,00")));
}

TEST_F(AegonBerekeningTest, TheInterestAccountAtAHundredPercentSetsTheLHRFlagAndNote)
{
    deel->Arrangement.setValue(QStringLiteral("REF"));
    fonds("310", 100);
    fonds("999", 5); // unknown to the product: counted, not shown
    const DocVarAegonT &s = vul({QStringLiteral("AEtabel1kolom1"), QStringLiteral("AEtabel1kolom3"),
                                 QStringLiteral("AEtabel1Perc4"), QStringLiteral("AEtabel1PercHist")});
    EXPECT_TRUE(s.bBelegging);
    EXPECT_TRUE(s.bLHR100);
    EXPECT_TRUE(s.bHeeftHypoRekening);
    EXPECT_TRUE(s.heeftWaardeverlooptekstOfferte);
    EXPECT_TRUE(s.WaardeverlooptekstOfferte.startsWith(QStringLiteral("\rVoor de AEGON Levensloop Hypotheek Rekening")));
    EXPECT_TRUE(s.Premietekst2.endsWith(QStringLiteral("rendement van 4,50% op de Levensloop Hypotheek Rekening.")));
    EXPECT_EQ(s.Fondstekst1, QStringLiteral("\rAEGON Levensloop Hypotheek Rekening\t100%\t - *"));
    EXPECT_DOUBLE_EQ(s.b_TotaalVoorbeeldKapitaal, 60000);
    EXPECT_DOUBLE_EQ(s.b_BrutoRendement4, 80000);
    EXPECT_EQ(bladwijzer(QStringLiteral("AEtabel1kolom1")), QStringLiteral("AEGON Levensloop Hypotheek Rekening"));
    EXPECT_EQ(bladwijzer(QStringLiteral("AEtabel1kolom3")), QStringLiteral("€    60.000,-"));
    EXPECT_EQ(bladwijzer(QStringLiteral("AEtabel1Perc4")),
              QStringLiteral("4% rendement\t€ 50.000\t+\t€ 30.000\t=\t€ 80.000\t *\t3,50%"));
    // The guarantee note first, then the historic row, as one text.
    EXPECT_EQ(gezet(QStringLiteral("AEtabel1PercHist")), 1);
    const QString hist = bladwijzer(QStringLiteral("AEtabel1PercHist"));
    EXPECT_TRUE(hist.startsWith(QStringLiteral("\r* Op grond van uw fondskeuze bedraagt de garantie van het kapitaal bij "
                                               "leven op de einddatum € 90.000Historisch\rrendement\t€ 50.000")));

    // Less than all on the account: no LHR flag for an LLH product.
    polis->Fondskeuze.getItems(0).Verdeling.setValue(60);
    EXPECT_FALSE(vul({}).bLHR100);
}

TEST_F(AegonBerekeningTest, ARefusedCalculationIsShownAndLeavesTheCalculatedTextsAlone)
{
    weigert = true;
    const DocVarAegonT &s = vul({});
    EXPECT_EQ(opname->meldingen->meldingen, QStringList{QStringLiteral("Mededeling|Niet berekenbaar")});
    EXPECT_TRUE(s.Premietekst1.isEmpty());
    EXPECT_TRUE(s.KostenTekst.isEmpty());
    // What needs no calculation is still written.
    EXPECT_EQ(s.Productcode, QStringLiteral("15025"));
    EXPECT_TRUE(s.Filled);
}

// ---- The tables at their bookmarks

std::unique_ptr<CalculationResultsT> resultaten(int aJaren, double aHypotheek, double aRekening)
{
    auto run = std::make_unique<CalculationResultsT>();
    run->setStartYear(2026);
    for (int i = 0; i < aJaren; ++i) {
        auto jaar = std::make_unique<CalculationYearResultsT>(2026 + i);
        jaar->addResultItem(15, QStringLiteral("Hypotheek"), 100, aHypotheek - 1000.0 * i);
        jaar->addResultItem(13, QStringLiteral("Rekening"), 100, aRekening + 100.0 * i);
        run->append(std::move(jaar));
    }
    return run;
}

TEST_F(AegonBerekeningTest, TheDepositTableGoesToItsThreeBookmarks)
{
    BeleggingsrekeningDataT &r = deel->BelegingsRekening.getBeleggingsrekening();
    r.Product.setValue(QStringLiteral("BRAEG"));
    r.Looptijd.setValue(20);
    const auto storting = [&](double aBedrag, TermijnT aTermijn) {
        ExtraStortingDataT &e = r.ExtraStortingen.addNew();
        e.Omschrijving.setValue(QStringLiteral("Extra"));
        e.Bedrag.setValue(aBedrag);
        e.Termijn.setValue(aTermijn);
        e.BeginDatum.setValue(MakeDate(1, 1, 2026));
        e.EindDatum.setValue(MakeDate(1, 1, 2046));
    };
    storting(5000, static_cast<TermijnT>(0));
    storting(100, termijnMaand);
    ReportGeneratorT &g = maak({QStringLiteral("AEAVRtabel2kolom1"), QStringLiteral("AEAVRtabel2kolom3"),
                                QStringLiteral("AEAVRtabel2kolom5")});
    FillAegonAVRTable(g, *resultaten(30, 200000, 7000));
    const QStringList jaarRegels = bladwijzer(QStringLiteral("AEAVRtabel2kolom1")).split(kCR);
    const QStringList stortingen = bladwijzer(QStringLiteral("AEAVRtabel2kolom3")).split(kCR);
    ASSERT_EQ(jaarRegels.size(), 20);
    EXPECT_EQ(jaarRegels.last(), QStringLiteral("Na 20 jaar"));
    EXPECT_EQ(stortingen.first(), QStringLiteral("     6.200,-"));
    EXPECT_EQ(stortingen.last(), QStringLiteral("    29.000,-"));
    EXPECT_EQ(bladwijzer(QStringLiteral("AEAVRtabel2kolom5")).split(kCR).first(), QStringLiteral("     7.100,-"));
}

TEST_F(AegonBerekeningTest, TheAccountNamesItsLoanProduct)
{
    SetAegonLeningProductNaamBron([](const QString &a) { return QStringLiteral("Product ") + a; });
    deel->BelegingsRekening.getBeleggingsrekening().Product.setValue(QStringLiteral("BRAEG"));
    ReportGeneratorT &g = maak({QStringLiteral("DocVarAegonAVR")});
    FillAegonAVRVariables(g, 1, deel, nullptr);
    EXPECT_EQ(g.DocVar().PrepareAegonAVR()->Productnaam, QStringLiteral("Product AEGLEV"));
    SetAegonLeningProductNaamBron(nullptr);
}

QStringList voBladwijzers()
{
    QStringList b;
    for (int k = 1; k <= 6; ++k)
        b << QStringLiteral("DocVarAegonVOtitel%1").arg(k) << QStringLiteral("DocVarAegonVOkolom%1").arg(k);
    return b << QStringLiteral("DocVarAegonBrutoRente");
}

TEST_F(AegonBerekeningTest, TheValueTableOfACapitalPolicyShowsTheRoundYears)
{
    ReportGeneratorT &g = maak(voBladwijzers());
    FillAegonVOTable(g, *resultaten(30, 200000, 0), MakeDate(1, 1, 2026));
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAegonVOtitel3")), QStringLiteral("waarde-\ropbouw\rverzekering(en)"));
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAegonVOkolom1")),
              QStringLiteral("01-01-2027\r01-01-2029\r01-01-2031\r01-01-2036\r01-01-2041\r01-01-2046\r01-01-2051\r"
                             "01-01-2056\r"));
    // The first line: mortgage and policy value of the first year.
    EXPECT_TRUE(bladwijzer(QStringLiteral("DocVarAegonVOkolom2")).startsWith(QStringLiteral("200.000\r198.000\r")));
    EXPECT_TRUE(bladwijzer(QStringLiteral("DocVarAegonVOkolom3")).startsWith(QStringLiteral("2.000\r6.000\r")));
    EXPECT_EQ(gezet(QStringLiteral("DocVarAegonBrutoRente")), 0);
}

TEST_F(AegonBerekeningTest, OnlyAMortgageGivesDateMortgageAndWealth)
{
    deel->GemengdeVerzekeringen.clear();
    BeleggingsrekeningDataT &r = deel->BelegingsRekening.getBeleggingsrekening();
    r.Product.setValue(QStringLiteral("BRAEG"));
    r.Rente.setValue(5);
    ReportGeneratorT &g = maak(voBladwijzers());
    FillAegonVOTable(g, *resultaten(30, 200000, 0), MakeDate(1, 1, 2026));
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAegonVOtitel1")), QStringLiteral("datum"));
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAegonVOtitel2")), QStringLiteral("hypotheek-\rbedrag"));
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAegonVOtitel3")), QStringLiteral("vermogen"));
    EXPECT_EQ(gezet(QStringLiteral("DocVarAegonVOtitel4")), 0);
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAegonVOkolom1")).count(kCR), 30);
    EXPECT_TRUE(bladwijzer(QStringLiteral("DocVarAegonVOkolom3")).startsWith(QStringLiteral("-200.000\r")));
    EXPECT_TRUE(bladwijzer(QStringLiteral("DocVarAegonBrutoRente")).endsWith(QStringLiteral("van 6,20%.")));
}

QStringList par7Bladwijzers()
{
    return {QStringLiteral("DocVarAegonAanvraag"), QStringLiteral("DocVarAEGONAanvraagPar7"),
            QStringLiteral("DocVarAEGONAanvraagPar7a"), QStringLiteral("DocVarAEGONAanvraagPar7b")};
}

TEST_F(AegonBerekeningTest, WithoutALoanPartWithAPolicyParagraphSevenIsNotApplicable)
{
    deel->GemengdeVerzekeringen.clear();
    ReportGeneratorT &g = maak(par7Bladwijzers());
    FillAegonTabellen(g);
    for (const char *b : {"DocVarAEGONAanvraagPar7", "DocVarAEGONAanvraagPar7a", "DocVarAEGONAanvraagPar7b"})
        EXPECT_EQ(bladwijzer(QString::fromLatin1(b)), QStringLiteral("n.v.t.")) << b;
}

TEST_F(AegonBerekeningTest, ParagraphSevenDescribesThePoliciesOfTheLoanPart)
{
    polis->Subproduct.setValue(QStringLiteral("AEGlevovr1"));
    polis->KapitaalBijLeven.setValue(150000);
    polis->BedragClient.setValue(100000);
    polis->Premie.setValue(250);
    polis->LooptijdPremie.setValue(20);
    fonds("302", 100);
    deel->BoxenSplitsingInfo.TotaalDoelvermogen.setValue(150000);
    ReportGeneratorT &g = maak(par7Bladwijzers());
    auto kapitaal = std::make_shared<AegonModuleT>(QStringLiteral("AEGLLH"), 1, 30);
    g.Cache().KapitaalModule = kapitaal;
    FillAegonTabellen(g);
    // One text per bookmark: the product code, the policy, the target.
    EXPECT_EQ(gezet(QStringLiteral("DocVarAEGONAanvraagPar7")), 1);
    const QString par7 = bladwijzer(QStringLiteral("DocVarAEGONAanvraagPar7"));
    EXPECT_TRUE(par7.startsWith(QStringLiteral("Productcode AEGON Levensloop Hypotheek 15025\rPolis 1 - fiscale box 1\r"
                                               "Verzekeringnemer:\taanvrager\r")));
    EXPECT_TRUE(par7.endsWith(QStringLiteral("Doelkapitaal: € 150.000,-\teinddatum/duur verzekering: 01-01-2056 / 360 "
                                             "maanden\r")));
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAEGONAanvraagPar7a")),
              QStringLiteral("Polis 1\rPremie:\t€ 250,00 per kwartaal\rPremiedepot:\tnee\rverhouding hoog/laag:\tn.v.t.\r"
                             "bedrag hoog:\tn.v.t.\rduur hoog in maanden:\tn.v.t.\rduur premiebetaling:\t240 maanden\r"));
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAEGONAanvraagPar7b")), QStringLiteral("Polis 1\rAEGON Mixfonds\t100%\r"));
}

TEST_F(AegonBerekeningTest, AFormTakesTheLastOfSeveralLoanPartsAndASavingsPolicyHasNoFunds)
{
    polis->Subproduct.setValue(QStringLiteral("AEGlevovr1"));
    LeningdeelDataT &tweede = item->HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
    tweede.Arrangement.setValue(QStringLiteral("AEGSP"));
    GemengdeVerzekeringDataT &spaar = tweede.GemengdeVerzekeringen.addNew();
    spaar.Product.setValue(QStringLiteral("AEGSPR"));
    spaar.Subproduct.setValue(QStringLiteral("AEGovr3"));
    opname = std::make_unique<GeneratorOpnameT>(par7Bladwijzers());
    opname->diensten.MaakVerzekeringModule = [](const QString &aCode) {
        return std::make_unique<AegonModuleT>(aCode, aCode == QLatin1String("AEGSPR") ? 2 : 1, 30);
    };
    // A PDF form asks nobody: the last loan part with a policy.
    generator = opname->generator(QStringLiteral("Aanvraag.pdf"), *dossier, item);
    ASSERT_TRUE(generator->PdfMode());
    FillAegonTabellen(*generator);
    EXPECT_TRUE(bladwijzer(QStringLiteral("DocVarAEGONAanvraagPar7"))
                    .startsWith(QStringLiteral("Productcode AEGON SpaarHypotheek 15025\rPolis 2 - fiscale box 3\r")));
    EXPECT_EQ(bladwijzer(QStringLiteral("DocVarAEGONAanvraagPar7b")), QStringLiteral("n.v.t."));
}

TEST_F(AegonBerekeningTest, ASavingsArrangementFillsTheSavingsTableFromItsModule)
{
    deel->Arrangement.setValue(QStringLiteral("AEGSP"));
    polis->Product.setValue(QStringLiteral("AEGSPR"));
    ReportGeneratorT &g = maak({QStringLiteral("DocVarAegon"), QStringLiteral("AESPtabel1kolom1"),
                                QStringLiteral("AESPtabel1kolom3"), QStringLiteral("AESPtabel1kolom5"),
                                QStringLiteral("AEtabel2kolom1")});
    auto spaarModule = std::make_shared<AegonModuleT>(QStringLiteral("AEGSPR"), 2, 20);
    spaarModule->set(&VerzekeringBlackboxT::InvoerT::invoerMaandenLooptijd, 240);
    spaarModule->bereken(0);
    g.Cache().SpaarModule = spaarModule;
    FillAegonVariables(g, *polis, deel);
    const DocVarAegonT &s = *g.DocVar().PrepareAegon();
    // The savings policy's own module has thirty years; the savings table
    // shows the twenty of the savings policy in the cache.
    EXPECT_EQ(bladwijzer(QStringLiteral("AESPtabel1kolom1")).split(kCR).size(), 20);
    EXPECT_TRUE(bladwijzer(QStringLiteral("AESPtabel1kolom3")).startsWith(QStringLiteral("   € 1.000\r   € 2.000\r")));
    EXPECT_EQ(gezet(QStringLiteral("AEtabel2kolom1")), 0);
    EXPECT_FALSE(s.bBelegging);
    EXPECT_TRUE(s.KostenTekst.startsWith(QStringLiteral("Deze levensverzekering vormt een onlosmakelijk geheel")));
    EXPECT_TRUE(s.Premietekst1.startsWith(QStringLiteral("De premie bedraagt € 300,00 per kwartaal")));
}

TEST_F(AegonBerekeningTest, TheLifePolicyApplicationSplitsTheCoversAndCodesTheCommission)
{
    polis->BedragClient.setValue(200000);
    polis->BedragPartner.setValue(150000);
    polis->DekkingsmethodeClient.setValue(QStringLiteral("Gelijkblijvend"));
    polis->PremievrijstellingAOClient.setValue(true);
    polis->BeroepsklasseClient.setValue(10);
    polis->LooptijdPremie.setValue(20);
    ReportGeneratorT &g = maak({QStringLiteral("DocVarAegonLLW"), QStringLiteral("DocVarAegonLLWdekking"),
                                QStringLiteral("DocVarAegonLLWdekkingAO")});
    // The mixed-policy set calculates the capital policy and then writes
    // the application blocks.
    FillGemVerzekeringVariables(g, 1, *polis);
    EXPECT_EQ(g.DocVar().VerzProvisiecode, QStringLiteral("01525"));
    // The first death pays the smaller amount, the survivor the difference.
    const QString dekking = bladwijzer(QStringLiteral("DocVarAegonLLWdekking"));
    EXPECT_TRUE(dekking.startsWith(QStringLiteral("combinatie van één en twee levens\r")));
    EXPECT_TRUE(dekking.contains(QStringLiteral("\t\teerststervende\t€ 150.000,-\t(gezondheidswaarborgen nodig)\r")));
    EXPECT_TRUE(dekking.contains(QStringLiteral("\t\tverzekerde\t€ 50.000,-\taanvullend op eerst stervende uitkering\r")));
    const QString ao = bladwijzer(QStringLiteral("DocVarAegonLLWdekkingAO"));
    EXPECT_TRUE(ao.startsWith(QStringLiteral("premievrijstelling meeverzekeren\tJa\rdekking voor\t100 % premie \r"
                                             "op leven van\tverzekerde\rdekking tot\t01-01-2046\r")));
    EXPECT_TRUE(ao.contains(QStringLiteral("aantal klassen\t7 (de verzekerde premie (laag)")));
    EXPECT_TRUE(ao.contains(QStringLiteral("beroepsklasse\tB\r")));
    EXPECT_TRUE(ao.endsWith(QStringLiteral("\t\t_______%\r")));

    // A second call with the set filled still writes the blocks.
    FillGemVerzekeringVariables(g, 1, *polis);
    EXPECT_EQ(gezet(QStringLiteral("DocVarAegonLLWdekkingAO")), 2);
}

// ---- The templates the program ships

class AegonSjabloonTest : public AegonBerekeningTest
{
protected:
    // The shipped template filled as the documents page fills it, and the
    // text of the written document.
    QString vulSjabloon(const QString &aSjabloon)
    {
        QTemporaryDir map;
        EXPECT_TRUE(map.isValid());
        EXPECT_TRUE(MeegeleverdeSjablonen().contains(aSjabloon));
        const QString sjabloon = InstalleerSjabloon(map.path(), aSjabloon);
        EXPECT_TRUE(QFileInfo(sjabloon).isFile());
        OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
        GeneratorOpnameT o{QStringList()};
        o.diensten.MaakVerzekeringModule = [](const QString &aCode) {
            return std::make_unique<AegonModuleT>(aCode, 1, 30);
        };
        // The office's AEGON number, which the life-policy application needs.
        o.diensten.Blok(AdviesBlokT::Kantoor) = [](ReportGeneratorT &g) {
            g.DocVar().KantoorTPnummerLeven = QStringLiteral("778899");
        };
        auto g = std::make_unique<ReportGeneratorT>(nullptr, medium, sjabloon, 1, dossier->HuidigeSituatie, item, 0,
                                                    nullptr, QStringLiteral("TP1"), nullptr, aSjabloon, -1, false,
                                                    o.diensten);
        EXPECT_TRUE(g->Fill(67, 0, QString())) << o.meldingen->waarschuwingen.join(QLatin1Char('\n')).toStdString();
        const QString uit = map.filePath(QStringLiteral("uit.docx"));
        g->Report().SetOutputFile(uit);
        g->Report().SaveDescription();
        g->Report().Generate();
        g.reset();
        const QByteArray document = docx_test::deel(uit, QStringLiteral("word/document.xml"));
        EXPECT_TRUE(docx_test::xmlFout(document).isEmpty());
        return docx_test::tekst(document);
    }
    void SetUp() override
    {
        AegonBerekeningTest::SetUp();
        polis->Subproduct.setValue(QStringLiteral("AEGlevovr1"));
        polis->KapitaalBijLeven.setValue(150000);
        polis->BedragClient.setValue(100000);
        polis->Premie.setValue(250);
        polis->PremievrijstellingAOClient.setValue(true);
        fonds("302", 100);
    }
};

TEST_F(AegonSjabloonTest, TheShippedOfferCarriesTheCalculatedTexts)
{
    const QString tekst = vulSjabloon(QStringLiteral("Offerte AEGON Demonstratie.dotx"));
    for (const char *deel : {"Offerte AEGON Hypotheek", "AEGON Mixfonds", "4% rendement", "Na 1 jaar", "Na 30 jaar",
                             "waarde-"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << '\n' << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("[AEtabel"))) << "no placeholder is left";
}

TEST_F(AegonSjabloonTest, TheShippedApplicationCarriesParagraphSevenAndTheCover)
{
    const QString tekst = vulSjabloon(QStringLiteral("Aanvraag AEGON Demonstratie.dotx"));
    for (const char *deel : {"Productcode AEGON Levensloop Hypotheek 15025", "Polis 1 - fiscale box 1",
                             "AEGON Mixfonds", "premievrijstelling meeverzekeren", "beroepsklasse"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << '\n' << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("[DocVar"))) << "no placeholder is left";
}

TEST(AegonProgramma, TheGenerationPlacesTheAegonTables)
{
    EXPECT_TRUE(static_cast<bool>(ProgrammaGeneratorDiensten(nullptr).VerzekeraarTabellen));
}

} // namespace
