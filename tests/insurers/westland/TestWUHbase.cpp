// The Westland Utrecht modules against an in-process fake of
// "WU/WURekInt.dll": the request text, the answer reading, the checks and
// the load failure.

#include "insurers/westland/WUHbase.h"
#include "insurers/westland/WURekInt.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/TekstBibliotheekTestSupport.h"

#include <QRegularExpression>

using namespace tekstbibliotheektest;

namespace {

const QString kWUPad = QStringLiteral("WU/WURekInt.dll");

std::unique_ptr<WUHbaseBBT> wuModule(const char *aCode)
{
    auto m = maakModule(aCode);
    auto *w = dynamic_cast<WUHbaseBBT *>(m.get());
    EXPECT_TRUE(w) << aCode;
    if (!w)
        return nullptr;
    m.release();
    return std::unique_ptr<WUHbaseBBT>(w);
}

// Year nodes "Jr0".."Jrn" of the values.
QByteArray jaren(const char *aNaam, const std::vector<double> &aWaarden)
{
    QByteArray t = QByteArray("<") + aNaam + ">";
    for (std::size_t n = 0; n < aWaarden.size(); ++n)
        t += "<Jr" + QByteArray::number(qulonglong(n)) + ">" + QByteArray::number(aWaarden[n], 'f', 2) + "</Jr"
             + QByteArray::number(qulonglong(n)) + ">";
    return t + "</" + aNaam + ">";
}

QByteArray antwoord(const QByteArray &anUitvoer)
{
    return "<?xml version=\"1.0\"?><WUResultaat><Uitvoer>" + anUitvoer + "</Uitvoer></WUResultaat>";
}

// A term life of a man of 40, 100,000 level, 20 years monthly from 2026.
void risicoGeval(WUHbaseBBT &m)
{
    zetClient(m, 0, MakeDate(15, 3, 1986), QStringLiteral("Gelijkblijvend"), 100000.4);
    zetLooptijd(m, 240);
}

// A SpaarXtra of a man of 40: 150,000 over 25 years at 4.5 % interest, 5 %
// return.
void spaarGeval(WUHbaseBBT &m, const QString &aDekking)
{
    zetClient(m, 0, MakeDate(15, 3, 1986), aDekking, 0);
    zetLooptijd(m, 300);
    m.set(&InvoerT::invoerKapitaal, 150000.0);
    m.set(&InvoerT::invoerHypotheekRente, 4.5);
    m.set(&InvoerT::invoerRendement, 5.0);
    m.SetHypotheekBedrag(250000);
}

QString wuElement(const QString &aTekst, const QString &aNaam)
{
    const QRegularExpression re(QLatin1Char('<') + aNaam + QStringLiteral(">([^<]*)</") + aNaam + QLatin1Char('>'));
    const QRegularExpressionMatch m = re.match(aTekst);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
}

} // namespace

TEST(WUHbase, TheMembersAreRowsOfOneBase)
{
    auto risico = wuModule("WUHORV");
    auto spaar = wuModule("WUHSPX");
    ASSERT_TRUE(risico && spaar);
    EXPECT_EQ(risico->ProductId(), QStringLiteral("8"));
    EXPECT_EQ(risico->AntwoordPrefix(), QStringLiteral("Risico"));
    EXPECT_EQ(spaar->ProductId(), QStringLiteral("20"));
    EXPECT_EQ(spaar->AntwoordPrefix(), QStringLiteral("SXH"));
    EXPECT_EQ(risico->info().infoRisicoDekkingen, WUHbaseBBT::RisicoDekkingen());
    ASSERT_EQ(spaar->info().infoRisicoDekkingen.size(), 12);
    EXPECT_EQ(spaar->info().infoRisicoDekkingen.at(1), QStringLiteral("Gelijkblijvend,  0% AO-dekking"));
    EXPECT_EQ(spaar->info().infoRisicoDekkingen.at(11), QStringLiteral("Gelijkblijvend, 70% AO-dekking"));
    EXPECT_EQ(spaar->info().infoDepotTypen, (1u << 2) | (1u << 7) | (1u << 8) | (1u << 10));
    EXPECT_EQ(risico->info().infoDepotTypen, 1u);
    EXPECT_EQ(risico->info().infoTermijnen, std::vector<int>{1});
    EXPECT_EQ(risico->info().infoRookGedrag, (std::vector<int>{4, 5}));
    for (int p = 0; p <= 14; ++p)
        EXPECT_EQ(spaar->UitgangsPositie().mogelijk(p), p == 7 || p == 12) << p;
    EXPECT_TRUE(spaar->UitgangsPositie().mogelijk(21));
    EXPECT_TRUE(risico->VerzekerdeBedragenGelijk(QString()));
    EXPECT_FALSE(spaar->VerzekerdeBedragenGelijk(QString()));
}

TEST(WUHbase, CoverDescriptionsFollowTheKind)
{
    auto risico = wuModule("WUHORV");
    auto spaar = wuModule("WUHSPX");
    struct Geval
    {
        WUHbaseBBT *module;
        const char *naam;
        bool bestaat;
        bool bedrag;
        int invoerType, type, volgorde;
    };
    for (const Geval &g : {Geval{spaar.get(), "110% van opgebouwde waarde", true, false, 0, 3, 1},
                           Geval{spaar.get(), "Gelijkblijvend, 45% AO-dekking", true, true, 2, 0, 1},
                           Geval{spaar.get(), "iets anders", true, true, 2, 0, 1},
                           Geval{risico.get(), "Gelijkblijvend", true, true, 2, 0, 1},
                           Geval{risico.get(), "8% annuitair dalend tot nul", true, true, 2, 2, 2},
                           Geval{risico.get(), "Lineair dalend tot nul", true, true, 2, 1, 3},
                           Geval{risico.get(), "iets anders", false, false, 0, 0, 0}}) {
        const auto d = g.module->GetRisicoDekking(QString::fromUtf8(g.naam));
        ASSERT_EQ(bool(d), g.bestaat) << g.naam;
        if (!d)
            continue;
        EXPECT_EQ(d->bedrag, g.bedrag) << g.naam;
        EXPECT_FALSE(d->bedragdaaltnaar);
        EXPECT_FALSE(d->percentage);
        EXPECT_EQ(d->dekkinginvoertype, g.invoerType) << g.naam;
        EXPECT_EQ(d->dekkingtype, g.type) << g.naam;
        EXPECT_EQ(d->volgorde, g.volgorde) << g.naam;
        EXPECT_TRUE(d->naam.isEmpty());
    }
}

TEST(WUHbase, RequestsArePaddedWithBlocksOf52BlanksUpTo9000Characters)
{
    EXPECT_EQ(WUHbaseBBT::Aanvullen(QString(8999, QLatin1Char('x'))).size(), 8999 + 52);
    EXPECT_EQ(WUHbaseBBT::Aanvullen(QString(9000, QLatin1Char('x'))).size(), 9000);
    EXPECT_EQ(WUHbaseBBT::Aanvullen(QString(8947, QLatin1Char('x'))).size(), 8947 + 2 * 52);
    EXPECT_EQ(WUHbaseBBT::Aanvullen(QString(8948, QLatin1Char('x'))).size(), 9000);
    const QString kort = WUHbaseBBT::Aanvullen(QStringLiteral("<Berekening></Berekening>"));
    EXPECT_GE(kort.size(), 9000);
    EXPECT_LT(kort.size(), 9052);
    EXPECT_EQ((kort.size() - 25) % 52, 0);
    EXPECT_TRUE(kort.endsWith(QString(52, QLatin1Char(' '))));
}

TEST(WUHbase, TheTermLifeRequestIsTheGoldenText)
{
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                             antwoord("<Lasten>" + jaren("RisicoPolis", std::vector<double>(20, 120.0)) + "</Lasten>"), 1);
    auto m = wuModule("WUHORV");
    risicoGeval(*m);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QString verwacht = QStringLiteral(
        "<Berekening>\r\n<Aanvrager>\r\n<DatGeb>19860315</DatGeb>\r\n<kdGesl>77</kdGesl>\r\n<kdRoken>2</kdRoken>\r\n"
        "</Aanvrager>\r\n<Partner>\r\n<DatGeb>18991230</DatGeb>\r\n<kdGesl>77</kdGesl>\r\n<kdRoken>2</kdRoken>\r\n"
        "</Partner>\r\n<IDBS>2</IDBS>\r\n<BEuro>True</BEuro>\r\n<DatPass>20260101</DatPass>\r\n<Producten>\r\n"
        "<PlsRisico>\r\n<AID>8</AID>\r\n<BdrVrz>100000</BdrVrz>\r\n<kdBetTrm>12</kdBetTrm>\r\n<kdRis>71</kdRis>\r\n"
        "<kdVrz>65</kdVrz>\r\n<nTot>20</nTot>\r\n</PlsRisico>\r\n</Producten>\r\n</Berekening>");
    ASSERT_EQ(lib.nep().verzoeken.size(), 1);
    EXPECT_EQ(lib.laatste().trimmed(), verwacht);
    EXPECT_EQ(lib.laatste(), WUHbaseBBT::Aanvullen(verwacht));
    // The buffer goes with its size.
    EXPECT_EQ(lib.nep().capaciteiten, QList<int>{32768});
}

TEST(WUHbase, TermLifeCodesForCoversTermsAndInsuredPersons)
{
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                             antwoord("<Lasten>" + jaren("RisicoPolis", std::vector<double>(20, 120.0)) + "</Lasten>"), 1);
    auto m = wuModule("WUHORV");
    risicoGeval(*m);
    m->set(&InvoerT::invoerRookgedragClient, 4);
    m->set(&InvoerT::invoerGeslachtClient, 1);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("8% annuitair dalend tot nul"));
    m->set(&InvoerT::invoerMaandenLooptijd, 306);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    QString v = lib.laatste();
    EXPECT_EQ(wuElement(v, QStringLiteral("kdRoken")), QStringLiteral("1"));
    EXPECT_EQ(wuElement(v, QStringLiteral("kdGesl")), QStringLiteral("86"));
    EXPECT_EQ(wuElement(v, QStringLiteral("kdRis")), QStringLiteral("65"));
    EXPECT_EQ(wuElement(v, QStringLiteral("PctAnn")), QStringLiteral("8"));
    EXPECT_EQ(wuElement(v, QStringLiteral("nTot")), QStringLiteral("25"));

    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(1, 1, 1990), QStringLiteral("Lineair dalend tot nul"), 50000);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend tot nul"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    v = lib.laatste();
    EXPECT_EQ(wuElement(v, QStringLiteral("kdVrz")), QStringLiteral("80"));
    EXPECT_EQ(wuElement(v, QStringLiteral("kdRis")), QStringLiteral("76"));
    EXPECT_TRUE(v.contains(QStringLiteral("<Aanvrager>"))) << "the client block is always written";
    m->set(&InvoerT::invoerClientVerzekerd, true);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(wuElement(lib.laatste(), QStringLiteral("kdVrz")), QStringLiteral("66"));
}

TEST(WUHbase, AClientInsuredAloneStillSendsThePartnerBlock)
{
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                             antwoord("<Lasten>" + jaren("SXHPolis", std::vector<double>(25, 3000.0)) + "</Lasten>"), 1);
    auto m = wuModule("WUHSPX");
    spaarGeval(*m, QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
    m->set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(2, 2, 1988));
    m->set(&InvoerT::invoerGeslachtPartner, 1);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_TRUE(lib.laatste().contains(QStringLiteral("<Partner>\r\n<DatGeb>19880202</DatGeb>\r\n<kdGesl>86</kdGesl>\r\n</Partner>")))
        << lib.laatste().toStdString();
    EXPECT_EQ(wuElement(lib.laatste(), QStringLiteral("bVrzPart")), QStringLiteral("False"));
    EXPECT_EQ(wuElement(lib.laatste(), QStringLiteral("PctAODekP")), QStringLiteral("<none>"));
}

TEST(WUHbase, TheSpaarXtraRequestIsTheGoldenText)
{
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                             antwoord("<Lasten>" + jaren("SXHPolis", std::vector<double>(25, 3000.0)) + "</Lasten>"), 1);
    auto m = wuModule("WUHSPX");
    spaarGeval(*m, QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QString verwacht = QStringLiteral(
        "<Berekening>\r\n<Aanvrager>\r\n<DatGeb>19860315</DatGeb>\r\n<kdGesl>77</kdGesl>\r\n</Aanvrager>\r\n"
        "<Partner>\r\n<DatGeb>18991230</DatGeb>\r\n<kdGesl>77</kdGesl>\r\n</Partner>\r\n<BdrHyp>250000,00</BdrHyp>\r\n"
        "<DatPass>20260101</DatPass>\r\n<IDBS>2</IDBS>\r\n<Producten>\r\n<Leningdeel>\r\n<AID>20</AID>\r\n"
        "<BdrLen>150000,00</BdrLen>\r\n<iLen>4,50</iLen>\r\n<nLenTot>25</nLenTot>\r\n<Detail>\r\n<BdrPrmHg>0</BdrPrmHg>\r\n"
        "<BdrPrmLg>0</BdrPrmLg>\r\n<BPrmVrh>False</BPrmVrh>\r\n<bVrzAanvr>True</bVrzAanvr>\r\n<bVrzPart>False</bVrzPart>\r\n"
        "<FacPrmVrh>1</FacPrmVrh>\r\n<iPls>5,00</iPls>\r\n<nRntVst>12</nRntVst>\r\n<nHg>0</nHg>\r\n<nPrm>25</nPrm>\r\n"
        "<kdVar>1</kdVar>\r\n<nDep>0</nDep>\r\n<bDepFin>False</bDepFin>\r\n<BdrDep>0</BdrDep>\r\n<BOpt>False</BOpt>\r\n"
        "<iDep>0</iDep>\r\n<PctAODekA>45</PctAODekA>\r\n</Detail>\r\n</Leningdeel>\r\n</Producten>\r\n</Berekening>");
    EXPECT_EQ(lib.laatste().trimmed(), verwacht);
}

TEST(WUHbase, CoverNamesGiveTheProductIdAndTheDisabilityShare)
{
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                             antwoord("<Lasten>" + jaren("SXHPolis", std::vector<double>(25, 3000.0)) + "</Lasten>"), 1);
    struct Geval
    {
        const char *dekking;
        const char *aid;
        const char *pct;
    };
    for (const Geval &g : {Geval{"110% van opgebouwde waarde", "51", "0"}, Geval{"Gelijkblijvend,  0% AO-dekking", "20", "0"},
                           Geval{"Gelijkblijvend, 25% AO-dekking", "20", "25"},
                           Geval{"Gelijkblijvend, 45% AO-dekking", "20", "45"},
                           Geval{"Gelijkblijvend, 70% AO-dekking", "20", "70"}, Geval{"Onbekend", "20", "<none>"}}) {
        auto m = wuModule("WUHSPX");
        spaarGeval(*m, QString::fromUtf8(g.dekking));
        ASSERT_EQ(m->bereken(7), 0) << g.dekking << ": " << m->foutmelding.toStdString();
        EXPECT_EQ(wuElement(lib.laatste(), QStringLiteral("AID")), QLatin1String(g.aid)) << g.dekking;
        EXPECT_EQ(wuElement(lib.laatste(), QStringLiteral("PctAODekA")), QLatin1String(g.pct)) << g.dekking;
    }
}

TEST(WUHbase, PremiumDepositTypesAndHighLowRatio)
{
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                             antwoord("<Lasten>" + jaren("SXHPolis", std::vector<double>(25, 3000.0)) + "</Lasten>"), 1);
    struct Geval
    {
        int soort;
        const char *kdVar, *nDep, *bdrDep;
        int depotMaanden;
    };
    for (const Geval &g : {Geval{2, "4", "20", "0", 60}, Geval{3, "6", "20", "12000,00", 240}, Geval{7, "3", "3", "0", 36},
                           Geval{8, "5", "8", "0", 60}, Geval{10, "6", "<none>", "12000,00", 60},
                           Geval{4, "<none>", "<none>", "0", 60}}) {
        auto m = wuModule("WUHSPX");
        spaarGeval(*m, QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
        m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
        m->set(&InvoerT::invoerPremieDepot, true);
        m->set(&InvoerT::invoerDepotSoort, g.soort);
        m->set(&InvoerT::invoerPremieDepotBedrag, 12000.0);
        m->set(&InvoerT::invoerPremieDepotLooptijdMaanden, 60);
        m->set(&InvoerT::invoerAantalWisselStortingen, 3);
        m->set(&InvoerT::invoerHoogLaagVerhouding, 1.5);
        ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        const QString v = lib.laatste();
        EXPECT_EQ(wuElement(v, QStringLiteral("kdVar")), QLatin1String(g.kdVar)) << g.soort;
        EXPECT_EQ(wuElement(v, QStringLiteral("nDep")), QLatin1String(g.nDep)) << g.soort;
        EXPECT_EQ(wuElement(v, QStringLiteral("BdrDep")), QLatin1String(g.bdrDep)) << g.soort;
        EXPECT_EQ(wuElement(v, QStringLiteral("iDep")), QStringLiteral("2,50")) << g.soort;
        EXPECT_EQ(wuElement(v, QStringLiteral("FacPrmVrh")), QStringLiteral("1,50"));
        EXPECT_EQ(wuElement(v, QStringLiteral("nHg")), QStringLiteral("3"));
        EXPECT_EQ(wuElement(v, QStringLiteral("nPrm")), QStringLiteral("20"));
        EXPECT_EQ(m->invoer().invoerPremieDepotLooptijdMaanden, g.depotMaanden) << g.soort;
    }
}

TEST(WUHbase, TwentyFiveYearsGiveTwentySixYearResults)
{
    std::vector<double> waarden;
    for (int n = 0; n <= 25; ++n)
        waarden.push_back(n * 6000.0);
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                             antwoord("<Lasten>" + jaren("SXHPolis", std::vector<double>(25, 3600.0)) + "</Lasten><Vermogen>"
                                      + jaren("AfkoopwaardenSXH", waarden) + "</Vermogen>"),
                             1);
    auto m = wuModule("WUHSPX");
    spaarGeval(*m, QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(wuElement(lib.laatste(), QStringLiteral("nLenTot")), QStringLiteral("25"));
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 26u);
    EXPECT_EQ(m->uitvoerJaarResultaten().front().Jaar, 0);
    EXPECT_EQ(m->uitvoerJaarResultaten().back().Jaar, 25);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[10].KapitaalKeuze, 60000);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[10].KapitaalGemiddeld, 0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 150000);
    EXPECT_DOUBLE_EQ(m->uitvoerTotaalResultaat().KapitaalKeuze, 150000);
    // The premium of year 24, per month.
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 300);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremieWissel, 0);
}

TEST(WUHbase, AZeroYearEndsTheTermLifePremiumTerm)
{
    std::vector<double> premies(11, 0.0);
    for (int n = 0; n < 11; ++n)
        premies[std::size_t(n)] = 1200.0 + n * 12;
    premies.push_back(0.0); // year 11
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML, antwoord("<Lasten>" + jaren("RisicoPolis", premies) + "</Lasten>"), 1);
    auto m = wuModule("WUHORV");
    risicoGeval(*m);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, 120);
    // The premium of year 10, per month.
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, (1200.0 + 120) / 12);
    EXPECT_TRUE(m->uitvoerJaarResultaten().empty());
}

TEST(WUHbase, DepositWithdrawalsAndDepositYears)
{
    const QByteArray lasten = "<Lasten>" + jaren("SXHPolis", std::vector<double>(20, 2400.0))
                              + jaren("PremieDepots", {10000.2, -1200, -1200, -1200, -600}) + "</Lasten>";
    const QByteArray vermogen =
        "<Vermogen>" + jaren("AfkoopwaardenSXH", std::vector<double>(21, 1000.0)) + jaren("PremieDepots", {10000, 9000, 8000})
        + "</Vermogen>";
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML, antwoord(lasten + vermogen), 1);
    auto m = wuModule("WUHSPX");
    spaarGeval(*m, QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
    m->set(&InvoerT::invoerMaandenLooptijd, 240);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    m->set(&InvoerT::invoerPremieDepot, true);
    m->set(&InvoerT::invoerDepotSoort, 10);
    m->set(&InvoerT::invoerAantalWisselStortingen, 2);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerDepotBedrag, 10001);
    const WUHbaseBBT::OnttrekkingenT &o = m->DepotOnttrekkingen();
    EXPECT_DOUBLE_EQ(o.eerste, 100);
    EXPECT_EQ(o.eersteMaanden, 24);
    EXPECT_DOUBLE_EQ(o.tweede, 50); // year 2 + 2
    EXPECT_EQ(o.tweedeMaanden, 240 - 24);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremieWissel, 200); // the policy's Jr1 per month
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 21u);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[0].DepotOnttrekking, 0);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].DepotOnttrekking, 1200);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[2].RestantDepot, 8000);
}

TEST(WUHbase, RetCodeRefusesOrWarns)
{
    {
        NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML, antwoord("<RetCode>12</RetCode>"), 0);
        auto m = wuModule("WUHORV");
        risicoGeval(*m);
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("WUB foutcode: 12\rBerekening niet mogelijk."));
    }
    {
        NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                                 antwoord("<RetCode>-3</RetCode><Lasten>" + jaren("RisicoPolis", std::vector<double>(20, 240.0))
                                          + "</Lasten>"),
                                 1);
        auto m = wuModule("WUHORV");
        risicoGeval(*m);
        EXPECT_EQ(m->bereken(7), 0);
        EXPECT_EQ(m->foutmelding,
                  QStringLiteral("WUB waarschuwingscode: -3\rBerekening wel uitgevoerd maar mogelijk niet correct !"));
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 20);
    }
    {
        // The library did not calculate and gave no reason.
        NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML, antwoord(""), 0);
        auto m = wuModule("WUHORV");
        risicoGeval(*m);
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_FALSE(m->foutmelding.isEmpty());
    }
    {
        // Calculated, but without the premium node: no success.
        NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML, antwoord(""), 1);
        auto m = wuModule("WUHORV");
        risicoGeval(*m);
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, OntbrekendAntwoordTekst(QStringLiteral("WURekInt.dll"), QStringLiteral("RisicoPolis")));
    }
}

TEST(WUHbase, AnAnswerLongerThanTheBufferFails)
{
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML, QByteArray(40000, 'x'), 1);
    auto m = wuModule("WUHORV");
    risicoGeval(*m);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, AntwoordTeLangTekst(QStringLiteral("WURekInt.dll"), 32768));
}

TEST(WUHbase, TheChecksRefuseBeforeTheLibraryRuns)
{
    NepTekstBibliotheekT lib(kWUPad, WU_INGANG_BEREKENTOTAALXML,
                             antwoord("<Lasten>" + jaren("RisicoPolis", std::vector<double>(20, 120.0)) + "</Lasten>"), 1);
    auto m = wuModule("WUHORV");
    risicoGeval(*m);
    // 77 at the end date passes, 78 is refused.
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1969));
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(31, 12, 1967));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De maximale eindleeftijd van een verzekerde is 77 jaar."));
    EXPECT_EQ(lib.nep().verzoeken.size(), 1);

    auto s = wuModule("WUHSPX");
    spaarGeval(*s, QStringLiteral("110% van opgebouwde waarde"));
    zetPartner(*s, 1, MakeDate(1, 1, 1988), QStringLiteral("Gelijkblijvend, 25% AO-dekking"), 0);
    EXPECT_EQ(s->bereken(7), 1);
    EXPECT_EQ(s->foutmelding, QStringLiteral("Dekkingsmethode \"110%\" mag niet in combinatie met een gelijkblijvende"));

    // A net premium: no call and no text.
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    m->set(&InvoerT::invoerPremieSoort, 1);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.isEmpty());
    EXPECT_EQ(lib.nep().verzoeken.size(), 1);
}

TEST(WUHbase, AMissingLibraryShowsItsBoxOnceAndLeavesTheModuleUnable)
{
    bridgetest::ProgrammaMapT map;
    MeldingRecorderT meldingen;
    auto m = wuModule("WUHORV");
    risicoGeval(*m);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("WestlandUtrecht rekenmodule niet bestuurbaar."));
    ASSERT_EQ(meldingen.teksten.size(), 1);
    EXPECT_EQ(meldingen.titels.first(), QStringLiteral("Westland Utrecht rekenmodule"));
    EXPECT_TRUE(meldingen.teksten.first().startsWith(
        QStringLiteral("WUB blackbox kan niet worden ingeladen.\rBenodigde bestanden: WUREK.DLL, WUALG.DLL, WUREKINF.DLL, "
                       "WUVAL.DLL, WUDAT.DLL, lblConst.dll, wu.wb en Const.wqf .\rLokatie: ")));
    EXPECT_TRUE(meldingen.teksten.first().endsWith(QDir::toNativeSeparators(map.map() + QStringLiteral("WU/"))));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(meldingen.teksten.size(), 1) << "the load is not tried again";
    EXPECT_FALSE(m->Gereed());
}

TEST(WUHbase, ALibraryWithoutTheEntryIsNotCorrect)
{
    bridgetest::ProgrammaMapT map;
    map.leegBestand(kWUPad);
    bridgetest::NepOpenerT opener;
    opener.voegToe(QStringLiteral("WURekInt.dll"), {{"AndereIngang", nullptr}});
    ScopedBibliotheekOpenerT scope(opener);
    MeldingRecorderT meldingen;
    auto m = wuModule("WUHORV");
    risicoGeval(*m);
    EXPECT_EQ(m->bereken(7), 1);
    ASSERT_EQ(meldingen.teksten.size(), 1);
    EXPECT_TRUE(meldingen.teksten.first().startsWith(QStringLiteral("WUB blackbox is niet correct.\rLokatie: ")));
    // Found by its absolute path; the current folder stays.
    ASSERT_EQ(opener.geopend.size(), 1);
    EXPECT_TRUE(QFileInfo(opener.geopend.first()).isAbsolute());
}
