// Florius Eerste Hulp Bij Tegenslagen: the shipped rate tables at their
// known cells, the EA and WW premiums of the worked cases, a rate the tables
// do not hold, and the twelve months of WW benefit.

#include "analysis/incomeprotection/AOVKoopsomController.h"
#include "analysis/incomeprotection/FloriusEHBTHandler.h"
#include "core/base/Numbers.h"
#include "tests/analysis/incomeprotection/AOVTestSupport.h"

namespace {

using aov_test::datum;

class FloriusEHBTHandlerTest : public aov_test::AOVTest
{
protected:
    // A man, non-smoker, 40 on the start date, EA 100,000 for 20 years.
    static void vul(FloriusEHBTaovHandler &h)
    {
        h.Ingangsdatum = datum(1, 3, 2026);
        h.SetGeboortedatum(datum(15, 1, 1986));
        h.Geslacht = 0;
        h.Roker = false;
        h.Dekking = 4;
        h.ContractduurIndex = 19;
        h.VerzekerdKapitaalDerde = 100000.0;
    }
};

TEST_F(FloriusEHBTHandlerTest, TheTablesHoldTheKnownRates)
{
    EXPECT_TRUE(FloriusEHBTaovHandler::tarief().fouten().isEmpty())
        << FloriusEHBTaovHandler::tarief().fouten().toStdString();
    struct RijT
    {
        int geslacht;
        bool roker;
        double waarden[6];
    };
    const std::pair<int, int> cellen[] = {{18, 5}, {18, 30}, {30, 10}, {40, 20}, {50, 10}, {61, 5}};
    const RijT rijen[] = {
        {0, true, {0.09, 0.23, 0.26, 1.21, 2.09, 5.19}},
        {0, false, {0.09, 0.15, 0.17, 0.52, 0.86, 2.22}},
        {1, true, {0.06, 0.25, 0.33, 1.16, 1.76, 2.80}},
        {1, false, {0.04, 0.15, 0.21, 0.64, 0.92, 1.43}},
    };
    FloriusEHBTaovHandler h;
    for (const RijT &r : rijen)
        for (int i = 0; i < 6; ++i) {
            const auto &[leeftijd, jaren] = cellen[i];
            EXPECT_DOUBLE_EQ(h.getPremieFactor(r.geslacht, leeftijd, jaren, r.roker), r.waarden[i])
                << FloriusEHBTaovHandler::tabelNaam(r.geslacht, r.roker).toStdString() << " " << leeftijd << "/"
                << jaren;
        }
    // Beyond age + term 66 and outside the tables: 0; inside: a rate.
    EXPECT_EQ(h.getPremieFactor(0, 61, 6, false), 0.0);
    EXPECT_EQ(h.getPremieFactor(0, 40, 27, false), 0.0);
    EXPECT_GT(h.getPremieFactor(0, 40, 26, false), 0.0);
    EXPECT_EQ(h.getPremieFactor(0, 17, 10, false), 0.0);
    EXPECT_EQ(h.getPremieFactor(0, 30, 31, false), 0.0);
}

TEST_F(FloriusEHBTHandlerTest, PremiumsOfTheWorkedCases)
{
    FloriusEHBTaovHandler netto(22);
    vul(netto);
    double ea = -1.0, ww = -1.0;
    QString fout;
    netto.berekenPremies(22, ea, ww, fout);
    EXPECT_TRUE(fout.isEmpty());
    EXPECT_DOUBLE_EQ(ea, 45.67); // 0.85 x (52 + 1.73) = 45.6705
    EXPECT_EQ(ww, 0.0);

    FloriusEHBTaovHandler bruto(21);
    vul(bruto);
    bruto.Dekking = 8;
    bruto.VerzekerdBedragWW = 400.0 * 12.0;
    double p[3] = {};
    bruto.BerekenPremie(p[0], p[1], p[2], fout);
    EXPECT_TRUE(fout.isEmpty());
    EXPECT_EQ(p[0], 0.0);
    EXPECT_DOUBLE_EQ(p[2], 53.73);
    EXPECT_DOUBLE_EQ(p[1], 14.68); // 0.03671 x 400 = 14.684
    EXPECT_DOUBLE_EQ(p[1] + p[2], 68.41);
}

TEST_F(FloriusEHBTHandlerTest, ARateTheTablesDoNotHoldIsSaid)
{
    FloriusEHBTaovHandler h;
    vul(h);
    h.SetGeboortedatum(datum(1, 1, 1965)); // 61
    h.ContractduurIndex = 5;               // 6 years
    double ea = 7.0, ww = -1.0;
    QString fout;
    h.berekenPremies(22, ea, ww, fout);
    EXPECT_EQ(fout, FloriusEHBTaovHandler::GeenPremieTekst());
    EXPECT_EQ(ea, 7.0) << "left as it was";
    h.ContractduurIndex = 4;
    h.berekenPremies(22, ea, ww, fout);
    EXPECT_TRUE(fout.isEmpty());
    EXPECT_DOUBLE_EQ(ea, RoundHalfEven(0.85 * (2.22 * 100.0 + 1.73) * 100.0) / 100.0);
}

TEST_F(FloriusEHBTHandlerTest, TwelveMonthsOfUnemploymentBenefit)
{
    FloriusEHBTaovHandler h;
    vul(h);
    h.Dekking = 8;
    h.VerzekerdBedragWW = 4800.0;
    const TDateTime start = datum(1, 3, 2030);
    EXPECT_DOUBLE_EQ(h.GetUitkeringWW(0, 0.0, datum(28, 2, 2031), start), 400.0);
    EXPECT_EQ(h.GetUitkeringWW(0, 0.0, datum(1, 3, 2031), start), 0.0);
    EXPECT_EQ(h.GetUitkeringWW(1, 0.0, datum(1, 4, 2030), start), 0.0);
    EXPECT_EQ(h.GetUitkeringAO(0, 100.0, datum(1, 4, 2030), start), 0.0);
    // The 65th birthday (15 January 2051) ends it earlier.
    EXPECT_DOUBLE_EQ(h.GetUitkeringWW(0, 0.0, datum(14, 1, 2051), datum(1, 6, 2050)), 400.0);
    EXPECT_EQ(h.GetUitkeringWW(0, 0.0, datum(15, 1, 2051), datum(1, 6, 2050)), 0.0);
    h.Dekking = 4;
    EXPECT_EQ(h.GetUitkeringWW(0, 0.0, datum(1, 4, 2030), start), 0.0);
}

TEST_F(FloriusEHBTHandlerTest, OffersAndTheRunsSetUp)
{
    FloriusEHBTaovHandler h(21);
    EXPECT_EQ(h.GetProductNaam().toStdString(), "Florius Eerste Hulp Bij Tegenslagen");
    EXPECT_EQ(h.GetKeuzePositie(20), 19);
    EXPECT_EQ(h.DekkingOpties, (1u << 4) | (1u << 8));
    EXPECT_TRUE(h.UitkeringNaContracteinde);
    AOVKoopsomControllerT controller;
    for (int product : {21, 22}) {
        auto gemaakt = controller.maakHandler(product);
        ASSERT_TRUE(dynamic_cast<FloriusEHBTaovHandler *>(gemaakt.get())) << product;
        EXPECT_EQ(gemaakt->getProduct(), product);
    }
}

} // namespace
