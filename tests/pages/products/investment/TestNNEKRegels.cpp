#include "core/enum/Enumerations.h"
#include "pages/products/investment/NNEKRegels.h"

#include <gtest/gtest.h>

namespace {

// A complete input of situation 18 that passes every check.
NNEKInvoerT nnekGoedeInvoer()
{
    NNEKInvoerT i;
    i.eigenProfiel = 35;
    i.portefeuille = 30;
    i.uitkomst = 35;
    i.situatie = 18;
    i.eenmalig = 3000;
    i.periodiek = 120;
    i.termijn = termijnKwartaal;
    i.looptijd = 20;
    i.rendement = 6;
    i.aankoopkosten = 2;
    i.verkoopkosten = 0.5;
    i.beheerskosten = 0.5;
    return i;
}

// A row of a check table: how the passing input is changed, and the
// message and control expected (an empty text: all pass).
template <class Invoer> struct NNEKGevalT
{
    const char *naam;
    std::function<void(Invoer &)> wijzig;
    const char *tekst;
    NNEKVeldT veld;
};
using NNEKInvoerGevalT = NNEKGevalT<NNEKInvoerT>;
using NNEKLimietGevalT = NNEKGevalT<NNEKLimietInvoerT>;

void nnekVerwacht(const std::optional<NNEKBevindingT> &aFout, const char *aTekst, NNEKVeldT aVeld)
{
    if (*aTekst == 0) {
        EXPECT_FALSE(aFout.has_value()) << aFout->tekst.toStdString();
        return;
    }
    ASSERT_TRUE(aFout.has_value());
    EXPECT_EQ(aFout->tekst.toStdString(), std::string(aTekst));
    EXPECT_EQ(aFout->veld, aVeld);
}

class NNEKInvoerTabel : public testing::TestWithParam<NNEKInvoerGevalT>
{
};

TEST_P(NNEKInvoerTabel, TheFirstFailingCheckNamesItsControl)
{
    NNEKInvoerT i = nnekGoedeInvoer();
    GetParam().wijzig(i);
    nnekVerwacht(NNEKControleerInvoer(i), GetParam().tekst, GetParam().veld);
}

using V = NNEKVeldT;
INSTANTIATE_TEST_SUITE_P(
    Checks, NNEKInvoerTabel,
    testing::Values(
        NNEKInvoerGevalT{"Passes", [](NNEKInvoerT &) {}, "", V::Geen},
        NNEKInvoerGevalT{"NoOwnProfile", [](NNEKInvoerT &i) { i.eigenProfiel.reset(); },
                         "Het veld [Gekozen beleggersprofiel] dient ingevuld te worden.", V::EigenProfiel},
        NNEKInvoerGevalT{"NoPortfolio", [](NNEKInvoerT &i) { i.portefeuille.reset(); },
                         "Het veld [Gekozen beleggersportefeuille] dient ingevuld te worden.", V::Portefeuille},
        NNEKInvoerGevalT{"NoSituation", [](NNEKInvoerT &i) { i.situatie.reset(); },
                         "Het veld [Uitgangspositie] dient ingevuld te worden.", V::Uitgangssituatie},
        NNEKInvoerGevalT{"WelvaartAboveVoorzichtig",
                         [](NNEKInvoerT &i) {
                             i.uitkomst = 34;
                             i.portefeuille = 31;
                         },
                         "De gekozen beleggersportefeuille mag maar 1 niveau hoger zijn dan de uitkomst van het "
                         "berekende beleggersprofiel.",
                         V::Portefeuille},
        NNEKInvoerGevalT{"OneLevelAboveIsAllowed",
                         [](NNEKInvoerT &i) {
                             i.uitkomst = 34;
                             i.portefeuille = 30;
                         },
                         "", V::Geen},
        NNEKInvoerGevalT{"PeriodicBelow50", [](NNEKInvoerT &i) { i.periodiek = 49.99; },
                         "Het bedrag in veld [Periodieke inleg] moet tenminste € 50 zijn.", V::Periodiek},
        NNEKInvoerGevalT{"NoTerm", [](NNEKInvoerT &i) { i.termijn.reset(); }, "Dit veld dient ingevuld te worden.",
                         V::Termijn},
        NNEKInvoerGevalT{"Situation20WithoutTerm",
                         [](NNEKInvoerT &i) {
                             i.situatie = 20;
                             i.doel = 50000;
                             i.termijn.reset();
                         },
                         "Dit veld dient ingevuld te worden.", V::Termijn},
        NNEKInvoerGevalT{"SingleAndCarriedInNegative",
                         [](NNEKInvoerT &i) {
                             i.eenmalig = -10;
                             i.ingebracht = 5;
                         },
                         "Het veld [Eenmalige storting] mag niet kleiner dan nul zijn.", V::Eenmalig},
        NNEKInvoerGevalT{"Situation17WithNothingIn",
                         [](NNEKInvoerT &i) {
                             i.situatie = 17;
                             i.eenmalig = 0;
                         },
                         "Het veld [Eenmalige storting] moet groter dan nul zijn.", V::Eenmalig},
        NNEKInvoerGevalT{"TargetNotAboveZero",
                         [](NNEKInvoerT &i) {
                             i.situatie = 28;
                             i.doel = 0;
                         },
                         "Het veld [Doelvermogen] moet groter dan nul zijn.", V::Doel},
        NNEKInvoerGevalT{"NoDuration", [](NNEKInvoerT &i) { i.looptijd.reset(); },
                         "Het veld [looptijd] dient ingevuld te worden.", V::Looptijd},
        NNEKInvoerGevalT{"Duration100", [](NNEKInvoerT &i) { i.looptijd = 100; }, "De maximale looptijd is 99 jaar",
                         V::Looptijd},
        NNEKInvoerGevalT{"NoOutcome", [](NNEKInvoerT &i) { i.uitkomst.reset(); },
                         "Het veld [Beleggingsprofiel] dient ingevuld te worden.", V::Uitkomst},
        NNEKInvoerGevalT{"PurchaseCostsAbove5", [](NNEKInvoerT &i) { i.aankoopkosten = 5.01; },
                         "De aankoopkosten moeten tussen de 1 en 5% liggen", V::Aankoopkosten},
        NNEKInvoerGevalT{"PurchaseCostsBelow1", [](NNEKInvoerT &i) { i.aankoopkosten = 0.5; },
                         "De aankoopkosten moeten tussen de 1 en 5% liggen", V::Aankoopkosten},
        NNEKInvoerGevalT{"SellingCostsNegative", [](NNEKInvoerT &i) { i.verkoopkosten = -0.1; },
                         "Het veld [Verkoopkosten] mag niet kleiner dan nul zijn.", V::Verkoopkosten},
        NNEKInvoerGevalT{"ManagementCostsNegative", [](NNEKInvoerT &i) { i.beheerskosten = -0.1; },
                         "Het veld [Beheerskosten] mag niet kleiner dan nul zijn.", V::Beheerskosten},
        NNEKInvoerGevalT{"WithdrawalBelowMinimum",
                         [](NNEKInvoerT &i) {
                             i.onttrekking = 20;
                             i.onttrekkingTermijn = termijnMaand;
                             i.minimaleOnttrekking = 100;
                         },
                         "De minimale periodieke onttrekking is € 100", V::Onttrekking},
        NNEKInvoerGevalT{"WithdrawalWithoutTerm", [](NNEKInvoerT &i) { i.onttrekking = 200; },
                         "Het termijn van de periodieke onttrekking moet nog worden gekozen.", V::OnttrekkingTermijn},
        NNEKInvoerGevalT{"NoReturn", [](NNEKInvoerT &i) { i.rendement.reset(); },
                         "Het gewenste rekenrendement moet ingevuld zijn.", V::Rendement},
        NNEKInvoerGevalT{"ReturnAbove8", [](NNEKInvoerT &i) { i.rendement = 8.5; }, "Het maximale rendement is 8%.",
                         V::Rendement}),
    [](const testing::TestParamInfo<NNEKInvoerGevalT> &anInfo) { return std::string(anInfo.param.naam); });

// Situation 18 with 3000 once and 120 a quarter: the amounts after the
// calculation.
NNEKLimietInvoerT nnekLimietenSituatie18()
{
    NNEKLimietInvoerT l;
    l.situatie = 18;
    l.doel = 14000;
    l.eenmalig = 3000;
    l.periodiek = 120;
    l.termijn = termijnKwartaal;
    l.looptijdJaren = 20;
    l.leningMaanden = 360;
    return l;
}

class NNEKLimietTabel : public testing::TestWithParam<NNEKLimietGevalT>
{
};

TEST_P(NNEKLimietTabel, TheFirstBrokenLimitNamesItsControl)
{
    NNEKLimietInvoerT l = nnekLimietenSituatie18();
    GetParam().wijzig(l);
    nnekVerwacht(NNEKControleerLimieten(l), GetParam().tekst, GetParam().veld);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, NNEKLimietTabel,
    testing::Values(
        // 120 a quarter is above 50 (limit 3) but below 50 a month.
        NNEKLimietGevalT{"SingleBelow5000NeedsMorePeriodic", [](NNEKLimietInvoerT &) {},
                         "De minimale periodieke storting, in combinatie met een eenmalige storting, moet € 150 per "
                         "termijn zijn. \r\nVerhoog de periodieke storting of verhoog de eenmalig storting naar "
                         "minimaal € 5.000.",
                         V::Periodiek},
        NNEKLimietGevalT{"150AQuarterPasses", [](NNEKLimietInvoerT &l) { l.periodiek = 150; }, "", V::Geen},
        NNEKLimietGevalT{"CarriedInCountsWithTheSingleDeposit", [](NNEKLimietInvoerT &l) { l.ingebracht = 2000; }, "",
                         V::Geen},
        NNEKLimietGevalT{"NegativeEnd", [](NNEKLimietInvoerT &l) { l.doel = -1234; },
                         "Het beleggingsresultaat wordt negatief (€ -1.234). Leg meer in of onttrek minder.", V::Doel},
        NNEKLimietGevalT{"AboveModuleMaximum", [](NNEKLimietInvoerT &l) { l.maximaalDoel = 10000; },
                         "Het maximale doelvermogen is € 10.000", V::Doel},
        NNEKLimietGevalT{"BelowModuleMinimum", [](NNEKLimietInvoerT &l) { l.minimaalDoel = 20000; },
                         "Het minimale doelvermogen is € 20.000", V::Doel},
        NNEKLimietGevalT{"PeriodicBelow50", [](NNEKLimietInvoerT &l) { l.periodiek = 40; },
                         "De minimale periodieke storting is € 50 per termijn.", V::Periodiek},
        NNEKLimietGevalT{"NoSingleNoPeriodic",
                         [](NNEKLimietInvoerT &l) {
                             l.situatie = 27;
                             l.periodiek = 0;
                         },
                         "De minimale periodieke storting is € 50 per termijn.", V::Periodiek},
        NNEKLimietGevalT{"NoSingleYearlyBelow1200",
                         [](NNEKLimietInvoerT &l) {
                             l.situatie = 16;
                             l.termijn = termijnJaar;
                             l.periodiek = 1000;
                         },
                         "Omdat er geen eenmalige storting is, moet de minimale premie € 1.200 per termijn zijn.",
                         V::Periodiek},
        NNEKLimietGevalT{"SingleOnlyBelow5000",
                         [](NNEKLimietInvoerT &l) {
                             l.situatie = 17;
                             l.eenmalig = 4999;
                         },
                         "Omdat er geen periodiek inleg is, moet de minimale eenmalige storting € 5.000 zijn.",
                         V::Eenmalig},
        NNEKLimietGevalT{"SingleBelow2500WithPeriodic", [](NNEKLimietInvoerT &l) { l.eenmalig = 2000; },
                         "De minimale eenmalige storting, in combinatie met een periodiek storting, moet € 2.500 zijn.",
                         V::Eenmalig},
        NNEKLimietGevalT{"LongerThanTheLoanPart",
                         [](NNEKLimietInvoerT &l) {
                             l.eenmalig = 6000;
                             l.looptijdJaren = 31;
                         },
                         "De maximale looptijd kan niet langer zijn dan de looptijd van de verpande lening (360 "
                         "maanden).",
                         V::Looptijd}),
    [](const testing::TestParamInfo<NNEKLimietGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST(NNEKRegels, Situation18PassesTheInputCheckAndTheSmallestPeriodicLimit)
{
    // The input check passes and the limit named is the combined one, not
    // the 50 per term.
    EXPECT_FALSE(NNEKControleerInvoer(nnekGoedeInvoer()).has_value());
    const auto fout = NNEKControleerLimieten(nnekLimietenSituatie18());
    ASSERT_TRUE(fout.has_value());
    EXPECT_TRUE(fout->tekst.contains(QStringLiteral("€ 150"))) << fout->tekst.toStdString();
    EXPECT_FALSE(fout->tekst.startsWith(QStringLiteral("De minimale periodieke storting is")));
}

TEST(NNEKRegels, TheReturnIsCappedByNHGOrByThePortfolio)
{
    // The product values of the portfolios: 28 -> 168 ... 32 -> 172.
    const auto waarde = [](int anId, double aDefault) { return anId >= 168 && anId <= 172 ? anId - 163.5 : aDefault; };
    struct GevalT
    {
        std::optional<double> rendement;
        bool nhg;
        std::optional<int> portefeuille;
        double verwacht;
        const char *melding;
    } gevallen[] = {
        {9.0, true, 31, 8, "Het maximale rendement dat mogelijk is, is 8%. Een hoger rendement is bij NHG niet "
                           "toegestaan."},
        {std::nullopt, true, 31, 8, ""},
        {7.5, true, 28, 7.5, ""},
        // Welvaart (31): 171 -> 7,5.
        {9.0, false, 31, 7.5, "Het maximale rendement dat hoort bij uw beleggersprofiel is 7,5%. Een hoger rendement is "
                              "niet toegestaan."},
        {std::nullopt, false, 28, 4.5, ""},
        {4.0, false, 28, 4.0, ""},
        // No portfolio: 8.
        {std::nullopt, false, std::nullopt, 8, ""},
    };
    for (const GevalT &g : gevallen) {
        const NNEKRendementT r = NNEKControleerRendement(g.rendement, g.nhg, g.portefeuille, waarde);
        EXPECT_DOUBLE_EQ(r.rendement, g.verwacht) << g.nhg << " " << g.portefeuille.value_or(0);
        EXPECT_EQ(r.melding.toStdString(), std::string(g.melding));
    }
}

TEST(NNEKRegels, AProfileShowsAsProfilePortfolioAndStep)
{
    const int rijen[][4] = {{1, 33, 28, 5}, {2, 34, 29, 4}, {4, 35, 30, 3}, {6, 36, 31, 2}, {7, 37, 32, 1},
                            {3, 0, 0, 0},   {0, 0, 0, 0},   {8, 0, 0, 0}};
    for (const auto &r : rijen) {
        EXPECT_EQ(NNEKProfielTonen(r[0]), r[1]) << r[0];
        EXPECT_EQ(NNEKPortefeuilleTonen(r[0]), r[2]) << r[0];
        EXPECT_EQ(NNEKProfielstap(r[0]), r[3]) << r[0];
        if (r[1] != 0) {
            EXPECT_EQ(NNEKProfielOpslaan(r[1]), r[0]);
            EXPECT_EQ(NNEKProfielOpslaan(r[2]), r[0]);
        }
    }
    EXPECT_EQ(NNEKProfielOpslaan(38), 0);
}

TEST(NNEKRegels, AnswersAreReadUpToTheHashAndLongerNumbersCount)
{
    QStringList vragen;
    for (int k = 1; k <= 13; ++k)
        vragen << QStringLiteral("Q%1").arg(k);
    const auto a = NNEKAntwoorden(vragen, QStringLiteral("Q1=12#Q2=3#Q11=4#Q12=x#Q13=9#"));
    const std::array<int, 12> verwacht{12, 3, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0};
    EXPECT_EQ(a, verwacht);
    // Fewer questions than twelve leave the rest 0.
    const auto kort = NNEKAntwoorden({QStringLiteral("Q1")}, QStringLiteral("Q1=2"));
    EXPECT_EQ(kort[0], 2);
    EXPECT_EQ(kort[1], 0);
}

} // namespace
