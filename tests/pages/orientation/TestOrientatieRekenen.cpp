// The figures behind the orientation pages: income, defaults, warnings,
// scenarios, the term-life premium and the example mortgages.

#include "pages/orientation/OrientatieRekenen.h"

#include "calculation/engine/CalculationFiscaal.h"
#include "core/base/Dates.h"
#include "model/ModelOrientatie.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace orientatie;
using InvoerT = VerzekeringBlackboxT::InvoerT;

TEST(OrientatieInkomen, YearlyIncomeFromHolidayPayAndThirteenthMonth)
{
    const struct
    {
        bool dertiende, vakantie;
        double factor;
    } gevallen[] = {
        {true, true, 13.96}, {false, true, 12.96}, {true, false, 13}, {false, false, 12}};
    for (const auto &g : gevallen)
        EXPECT_NEAR(OrientatieFaseDataT::getJaarInkomen(g.dertiende, g.vakantie, 3000),
                    g.factor * 3000, 1e-6)
            << g.factor;
}

TEST(OrientatieInkomen, NetEntryFindsTheSmallestGrossAboveTheTarget)
{
    // 2000 a month net: the smallest yearly gross on the 0.1 grid whose
    // indicative net exceeds 24000.
    const NettoBronT netto = IndicatiefNetto(false);
    const double g = BrutoJaarUitNetto(24000, netto);
    EXPECT_GT(netto(g), 24000);
    EXPECT_LE(netto(g - 0.1), 24000);
    // On the grid that starts at the target.
    EXPECT_NEAR(std::fmod(std::round((g - 24000) * 10), 1.0), 0.0, 1e-9);
    EXPECT_EQ(Afgerond(g / 12), std::nearbyint(g / 12));
    EXPECT_GT(g, 24000);

    // A made-up net rule with a known answer: net = gross / 2.
    const double half = BrutoJaarUitNetto(1000, [](double b) { return b / 2; });
    EXPECT_NEAR(half, 2000.1, 1e-9);
    EXPECT_EQ(BrutoJaarUitNetto(0, netto), 0);
    // A rule that never passes the target stops.
    EXPECT_GT(BrutoJaarUitNetto(1000, [](double) { return 0.0; }), 1000);
}

TEST(OrientatieInkomen, HalvesRoundToEven)
{
    EXPECT_EQ(Afgerond(2.5), 2);
    EXPECT_EQ(Afgerond(3.5), 4);
    EXPECT_EQ(Afgerond(1666.67), 1667);
}

TEST(OrientatieVelden, AgeTermAndCostDefaults)
{
    EXPECT_EQ(LeeftijdTekst(100), QStringLiteral("(ouder dan 100)"));
    EXPECT_EQ(LeeftijdTekst(99), QStringLiteral("99 jaar"));
    EXPECT_EQ(LeeftijdTekst(16), QStringLiteral("16 jaar"));
    EXPECT_EQ(LeeftijdTekst(15), QStringLiteral("(jonger dan 16)"));
    EXPECT_EQ(BegrensdeLooptijd(8), 10);
    EXPECT_EQ(BegrensdeLooptijd(35), 30);
    EXPECT_EQ(BegrensdeLooptijd(20), 20);
    EXPECT_EQ(FinancieringskostenStandaard(1, 300000), 18000);
    EXPECT_EQ(FinancieringskostenStandaard(2, 300000), 12000);
    EXPECT_EQ(FinancieringskostenStandaard(3, 300000), 12000);
    EXPECT_EQ(MarktwaardeGrens(300000, 0.05), 315000);
}

TEST(OrientatieWaarschuwing, PlaysOnceUntilTheConditionClears)
{
    WaarschuwingT w;
    EXPECT_FALSE(w.zet(false));
    EXPECT_FALSE(w.zichtbaar());
    EXPECT_TRUE(w.zet(true));
    EXPECT_TRUE(w.zichtbaar());
    EXPECT_FALSE(w.zet(true)) << "stays shown, plays no more";
    EXPECT_TRUE(w.zichtbaar());
    EXPECT_FALSE(w.zet(false));
    EXPECT_FALSE(w.zichtbaar());
    EXPECT_TRUE(w.zet(true)) << "armed again";
}

// ---- scenarios ----------------------------------------------------------------------------

namespace {

// A responsible-mortgage rule that shows its input: burden = the first
// income / 100, mortgage = the second income / 100 + 1 for a state-pension
// flag of the first.
VerantwoordT spiegel(const VerantwoordInvoerT &v)
{
    return {v.inkomenEerste / 100, v.inkomenTweede / 100 + (v.aowEerste ? 1 : 0)};
}

} // namespace

TEST(OrientatieScenarios, IncomesPerScenario)
{
    const double x = 60000, maxDagloon = 70000, minimumloon = 28000;
    const auto inkomens = ScenarioInkomens(x, false, maxDagloon, minimumloon);
    EXPECT_DOUBLE_EQ(inkomens[0], 0.75 * x);
    EXPECT_DOUBLE_EQ(inkomens[1], 0.25 * x + (x - 0.25 * x) * 0.7);
    EXPECT_DOUBLE_EQ(inkomens[2], 0.35 * minimumloon);
    EXPECT_DOUBLE_EQ(inkomens[3], 0.75 * x / 12 * 2 + 0.7 * x / 12 * 10);
    EXPECT_DOUBLE_EQ(inkomens[4], 0);
    // Above the maximum day wage the wage is capped.
    const auto hoog = ScenarioInkomens(100000, false, maxDagloon, minimumloon);
    EXPECT_DOUBLE_EQ(hoog[0], 0.75 * maxDagloon);
    EXPECT_DOUBLE_EQ(hoog[1], 0.25 * maxDagloon +
                                  (maxDagloon - 0.25 * maxDagloon * maxDagloon / 100000) * 0.7);
}

TEST(OrientatieScenarios, StatePensionKeepsTheIncomeButDeath)
{
    const auto inkomens = ScenarioInkomens(30000, true, 70000, 28000);
    EXPECT_EQ(inkomens, (std::array<double, 5>{30000, 30000, 30000, 30000, 0}));
}

TEST(OrientatieScenarios, NoIncomeGivesNothingButThePartnersIncome)
{
    ScenarioInvoerT in;
    in.inkomenP = 0;
    in.maxDagloon = 70000;
    in.minimumloon = 28000;
    const auto alleen = BerekenScenarios(in, spiegel);
    for (int s = scAO80; s <= scOverlijden; ++s)
        EXPECT_EQ(alleen[size_t(s)][0], 0) << s;
    in.heeftPartner = true;
    in.inkomenAnder = 40000;
    const auto samen = BerekenScenarios(in, spiegel);
    for (int s = scAO80; s <= scOverlijden; ++s)
        EXPECT_EQ(samen[size_t(s)][0], 40000) << s;
}

TEST(OrientatieScenarios, CallsOfTheResponsibleMortgage)
{
    ScenarioInvoerT in;
    in.inkomenP = 50000;
    in.aowP = true;
    in.inkomenAnder = 20000;
    in.heeftPartner = true;
    in.verantwoordeMaandlast = 1500;
    in.verantwoordeHypotheek = 300000;
    std::vector<VerantwoordInvoerT> vragen;
    const auto rijen = BerekenScenarios(in, [&](const VerantwoordInvoerT &v) {
        vragen.push_back(v);
        return spiegel(v);
    });
    ASSERT_EQ(vragen.size(), 5u);
    EXPECT_EQ(rijen[scTotaal], (std::array<double, 3>{70000, 1500, 300000}));
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(vragen[size_t(s)].inkomenEerste, 50000) << "the pensioner keeps the income";
        EXPECT_TRUE(vragen[size_t(s)].aowEerste);
        EXPECT_EQ(vragen[size_t(s)].inkomenTweede, 20000);
        EXPECT_TRUE(vragen[size_t(s)].gezamenlijk);
        EXPECT_EQ(rijen[size_t(s + 1)][0], 70000);
    }
    // Death: the survivor alone.
    EXPECT_EQ(vragen[4].inkomenEerste, 20000);
    EXPECT_EQ(vragen[4].inkomenTweede, 0);
    EXPECT_FALSE(vragen[4].aowTweede);
    EXPECT_EQ(rijen[scOverlijden], (std::array<double, 3>{20000, 200, 0}));
}

// ---- term-life premium --------------------------------------------------------------------

namespace {

// The few published cells of the table: row 5 starts 528, 532, 538 and
// ends 6088; row 10 starts 645 and ends 11718; row 75 starts 2372 and ends
// 84908; and row 20 at ages 30 and 40.
OrvPremieTabelT proefTabel()
{
    OrvPremieTabelT t;
    t.zet(5, 18, 528);
    t.zet(5, 19, 532);
    t.zet(5, 20, 538);
    t.zet(5, 65, 6088);
    t.zet(10, 18, 645);
    t.zet(10, 65, 11718);
    t.zet(75, 18, 2372);
    t.zet(75, 65, 84908);
    t.zet(20, 30, 1234);
    t.zet(20, 40, 2345);
    t.zet(20, 66 - 1, 9999);
    return t;
}

// A term-life module that records what it was asked.
class ProefOrvModuleT : public VerzekeringBlackboxT
{
public:
    ProefOrvModuleT(double aPremie, int aResultaat, int *aAantal, InvoerT *anInvoer)
        : fPremie(aPremie), fResultaat(aResultaat), fAantal(aAantal), fInvoer(anInvoer)
    {
    }
    VerzekeringModuleInfoT moduleInfo() const override { return {}; }
    int bereken(int aCode) override
    {
        ++*fAantal;
        EXPECT_EQ(aCode, 22);
        *fInvoer = invoer();
        uitvoerDirect().uitvoerPremie = fPremie;
        return fResultaat;
    }

private:
    double fPremie;
    int fResultaat;
    int *fAantal;
    InvoerT *fInvoer;
};

} // namespace

TEST(OrientatieOrv, TableCellsAndLimits)
{
    const OrvPremieTabelT t = proefTabel();
    EXPECT_DOUBLE_EQ(ORVPremieUitTabel(t, 18, -1, 50000), 5.28);
    EXPECT_DOUBLE_EQ(ORVPremieUitTabel(t, 20, -1, 59999), 5.38);
    EXPECT_DOUBLE_EQ(ORVPremieUitTabel(t, 65, -1, 109999), 117.18);
    EXPECT_DOUBLE_EQ(ORVPremieUitTabel(t, 65, -1, 759999), 849.08);
    // Two applicants of 30 and 40 at 200,000: (T[20][30] + T[20][40]) / 1.1
    // cents, truncated.
    EXPECT_DOUBLE_EQ(ORVPremieUitTabel(t, 30, 40, 200000), std::trunc((1234 + 2345) / 1.1) / 100);
    const struct
    {
        int leeftijd1, leeftijd2;
        double bedrag;
        const char *waarom;
    } buiten[] = {{30, -1, 49999, "amount below 50,000"},   {30, -1, 760000, "amount of row 76"},
                  {66, -1, 200000, "client aged 66"},       {17, -1, 200000, "client aged 17"},
                  {30, 65, 200000, "partner aged 65"},      {30, 17, 200000, "partner aged 17"},
                  {31, -1, 200000, "a cell that is absent"}};
    for (const auto &b : buiten)
        EXPECT_EQ(ORVPremieUitTabel(t, b.leeftijd1, b.leeftijd2, b.bedrag), -1) << b.waarom;
    EXPECT_EQ(ORVPremieUitTabel(OrvPremieTabelT(), 30, -1, 200000), -1) << "no table at all";
}

TEST(OrientatieOrv, TableFromTheInstallationsFile)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("tabel.txt"));
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# monthly premiums in cents\n528; 532;538\n\n# row 6\n600;x;700\n");
    }
    const OrvPremieTabelT t = OrvPremieTabelT::lees(pad);
    EXPECT_EQ(t.cel(5, 18), 528);
    EXPECT_EQ(t.cel(5, 20), 538);
    EXPECT_EQ(t.cel(5, 21), -1);
    EXPECT_EQ(t.cel(6, 18), 600);
    EXPECT_EQ(t.cel(6, 19), -1) << "a cell that is no number is absent";
    EXPECT_EQ(t.cel(7, 18), -1);
    EXPECT_TRUE(OrvPremieTabelT::lees(map.filePath(QStringLiteral("ontbreekt.txt"))).leeg());
}

TEST(OrientatieOrv, TheModuleIsAskedWhenTheTableHasNoAnswer)
{
    const OrvPremieTabelT t = proefTabel();
    int aantal = 0;
    InvoerT gevraagd;
    double premie = 42.5;
    int resultaat = 0;
    const OrvModuleBronT modules =
        [&](const QString &aCode) -> std::unique_ptr<VerzekeringBlackboxT> {
        EXPECT_EQ(aCode, QStringLiteral("ASRVBO"));
        return std::make_unique<ProefOrvModuleT>(premie, resultaat, &aantal, &gevraagd);
    };
    OrvInvoerT in;
    in.client = {1, MakeDate(1, 3, 1960), 66};
    in.heeftPartner = true;
    in.partner = {0, MakeDate(1, 3, 1990), 36};
    in.bedrag = 200000;
    in.looptijd = 30;
    in.vandaag = MakeDate(14, 6, 2026);
    EXPECT_EQ(BerekenORVPremie(in, t, modules), 42.5) << "a client of 66 is not in the table";
    EXPECT_EQ(aantal, 1);
    EXPECT_EQ(gevraagd.invoerAanvangstDatum, MakeDate(1, 7, 2026));
    EXPECT_EQ(gevraagd.invoerMaandenLooptijd, 900 - 12 * 66) << "ends when the oldest turns 75";
    EXPECT_EQ(gevraagd.invoerClientBedrag, 200000);
    EXPECT_EQ(gevraagd.invoerPartnerBedrag, 200000);
    EXPECT_TRUE(gevraagd.invoerPartnerVerzekerd);
    EXPECT_EQ(gevraagd.invoerLengteClient, 185);
    EXPECT_EQ(gevraagd.invoerGewichtPartner, 85);
    EXPECT_EQ(gevraagd.invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    EXPECT_EQ(gevraagd.invoerGeslachtClient, 1);

    in.client.leeftijd = 30;
    in.heeftPartner = false;
    in.bedrag = 49999;
    EXPECT_EQ(BerekenORVPremie(in, t, modules), 42.5) << "an amount below the table";
    EXPECT_EQ(aantal, 2);
    EXPECT_EQ(gevraagd.invoerMaandenLooptijd, 360);
    EXPECT_FALSE(gevraagd.invoerPartnerVerzekerd);

    resultaat = 1;
    EXPECT_EQ(BerekenORVPremie(in, t, modules), -1) << "result 1 of the calculation";
    EXPECT_EQ(BerekenORVPremie(in, t, nullptr), -1) << "no module source";
    EXPECT_EQ(BerekenORVPremie(in, t, [](const QString &) { return nullptr; }), -1)
        << "module not registered";
    EXPECT_EQ(BerekenORVPremie(in, t,
                               [](const QString &) -> std::unique_ptr<VerzekeringBlackboxT> {
                                   throw std::runtime_error("kapot");
                               }),
              -1)
        << "a failing module";

    in.bedrag = 200000;
    in.client.leeftijd = 30;
    in.heeftPartner = true;
    in.partner.leeftijd = 40;
    const int voor = aantal;
    EXPECT_DOUBLE_EQ(BerekenORVPremie(in, t, modules), std::trunc((1234 + 2345) / 1.1) / 100);
    EXPECT_EQ(aantal, voor) << "the table answered";
}

// ---- example mortgages --------------------------------------------------------------------

namespace {

LastenInvoerT voorbeeldInvoer(bool anOvergang)
{
    LastenInvoerT in;
    in.marktwaarde = 300000;
    in.toetsrente = 5;
    in.looptijd = 30;
    in.box3deel = 0;
    in.jaarinkomenClient = 60000;
    in.verplichtingen = 100;
    in.orvPremie = 20;
    in.overgangsregeling = anOvergang;
    in.benodigd = 200000;
    return in;
}

} // namespace

TEST(OrientatieVoorbeelden, WithoutTheTransitionalRule)
{
    const LastenInvoerT in = voorbeeldInvoer(false);
    const VoorbeeldenT v = BerekenVoorbeelden(in, nullptr);
    EXPECT_EQ(v.namen, VoorbeeldNamen(false));
    const LeningLastenT a = BerekenAnnuitair(in, 100, 200000);
    // The first-year interest of a full annuity: below the interest-only
    // 833.33 and above the interest after a year's repayment.
    EXPECT_LT(a.bruto, 200000 * 0.05 / 12);
    EXPECT_GT(a.bruto, (200000 - 12 * a.aflossing) * 0.05 / 12);
    EXPECT_NEAR(a.bruto + a.aflossing, 1073.64, 0.01)
        << "the annuity of 200,000 at 5 % over 30 years";
    const LeningLastenT l = BerekenLineair(in, 100, 200000);
    EXPECT_NEAR(l.aflossing, 200000.0 / 360, 1e-6);
    for (int r = 0; r < 4; ++r) {
        const auto &c = v.cellen[size_t(r)];
        EXPECT_EQ(c[kVerplichting], 100);
        EXPECT_EQ(c[kOrvPremie], 20);
        EXPECT_EQ(c[kInleg], 0);
        EXPECT_NEAR(c[kBrutoLast], 20 + c[kBrutoRente] + c[kAflossing] + 100, 1e-9);
        EXPECT_NEAR(c[kNettoLast], 20 + c[kNettoRente] + c[kAflossing] + 100, 1e-9);
        EXPECT_LT(c[kNettoRente], c[kBrutoRente]) << "the interest is deductible";
    }
    EXPECT_NEAR(v.cellen[0][kBrutoRente], a.bruto, 1e-9);
    EXPECT_NEAR(v.cellen[3][kAflossing], l.aflossing, 1e-9);
    EXPECT_EQ(v.cellen[1][kRestschuld], 100000);
    EXPECT_EQ(v.cellen[0][kRestschuld], 0);
    // Half interest-only: half its interest plus the half annuity.
    const MaandlastenT aflosvrij =
        BerekenMaandlasten(false, false, 300000, 5, 0, 0, 200000, 0, 60000);
    const LeningLastenT aHalf = BerekenAnnuitair(in, 100, 100000);
    EXPECT_NEAR(v.cellen[1][kBrutoRente], aflosvrij.bruto / 2 + aHalf.bruto, 1e-9);
}

TEST(OrientatieVoorbeelden, WithTheTransitionalRuleAndNoPremium)
{
    LastenInvoerT in = voorbeeldInvoer(true);
    in.orvPremie = -1;
    std::vector<double> doelen;
    const VoorbeeldenT v = BerekenVoorbeelden(in, [&](double aDoel) {
        doelen.push_back(aDoel);
        return aDoel / 1000;
    });
    EXPECT_EQ(v.namen.first(), QStringLiteral("50% bankspaar + 50% aflosvrij"));
    EXPECT_EQ(doelen, (std::vector<double>{100000, 200000}));
    EXPECT_EQ(v.cellen[0][kInleg], 100);
    EXPECT_EQ(v.cellen[1][kInleg], 200);
    EXPECT_EQ(v.cellen[0][kRestschuld], 100000);
    EXPECT_EQ(v.cellen[2][kRestschuld], 100000);
    EXPECT_EQ(v.cellen[0][kAflossing], 0);
    EXPECT_NEAR(v.cellen[0][kBrutoRente], 200000 * 0.05 / 12, 1e-6);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(v.cellen[size_t(r)][kOrvPremie], -1) << "kept as computed";
        const auto &c = v.cellen[size_t(r)];
        EXPECT_NEAR(c[kBrutoLast], c[kBrutoRente] + c[kAflossing] + c[kInleg] + 100, 1e-9)
            << "no premium counted";
    }
}
