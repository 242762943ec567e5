#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/Woonquote.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kVoorAOW = 255;
constexpr int kBox3 = 257;
constexpr int kNaAOW = 259;
constexpr int kBox3NaAOW = 260;

BlackboxValidatieArrayT quoteRij(double aMin, double aMax, double aPercentage, double aGrensMin, double aGrensMax)
{
    BlackboxValidatieArrayT r;
    r.MinBedrag = aMin;
    r.MaxBedrag = aMax;
    r.Percentage = aPercentage;
    r.GrensMin = aGrensMin;
    r.GrensMax = aGrensMax;
    return r;
}

// Rates up to 3 % have one row; in the band above 3 up to 5 % the rows
// leave a gap from 30000 to 40000.
const std::vector<BlackboxValidatieArrayT> kRandRijen{
    quoteRij(0, 999999999, 10, 0, 3),     quoteRij(10000, 20000, 20, 3, 5), quoteRij(20000, 30000, 25, 3, 5),
    quoteRij(40000, 50000, 30, 3, 5),     quoteRij(0, 999999999, 40, 5, 10),
};

// The surcharge band: the ratio at 30000 (26) caps the raised ratio.
const std::vector<BlackboxValidatieArrayT> kBandRijen{
    quoteRij(0, 25000, 20, 0, 10),
    quoteRij(25000, 29000, 21, 0, 10),
    quoteRij(29000, 30000, 24.5, 0, 10),
    quoteRij(30000, 999999999, 26, 0, 10),
};

class WoonquoteTest : public ::testing::Test
{
protected:
    void SetUp() override { VergeetWoonquoteTabellen(); }
    void TearDown() override { VergeetWoonquoteTabellen(); }

    double vraag(double anInkomen, double aRente, bool aVerhoging = false, bool anUitgesloten = false,
                 double aHoofdinkomen = 0)
    {
        WoonquoteVraagT v;
        v.metVerhoging = aVerhoging;
        v.eenInkomenUitgesloten = anUitgesloten;
        v.hoofdinkomen = aHoofdinkomen;
        v.toetsrente = aRente;
        v.toetsinkomen = anInkomen;
        return BepaalWoonquote(v, &productDb);
    }

    MaximaalProductDbBouwerT bouwer;
    MaximaalProductDbT productDb{bouwer.db()};
    RegelFactoryT factory;
};

} // namespace

TEST_F(WoonquoteTest, TheEdgesOfRowsAndRateBands)
{
    factory.perMaatschappij[0].tabel(kVoorAOW, kRandRijen);
    const struct
    {
        double inkomen, rente, verwacht;
        const char *waarom;
    } gevallen[] = {
        {20000, 4, 25, "an income equal to MaxBedrag belongs to the next row"},
        {19999.99, 4, 20, "just below MaxBedrag stays in the row"},
        {25000, 3, 10, "a rate equal to GrensMax is inside the row"},
        {25000, 3.0001, 25, "just above GrensMin is inside the band"},
        {25000, 5, 25, "a rate equal to GrensMin of the next band is outside it"},
        {35000, 4, 0, "an income in a gap between rows gives 0"},
        {5000, 4, 20, "below the lowest row: its own percentage"},
        {50000, 4, 30, "an income equal to the highest MaxBedrag takes that row"},
        {75000, 4, 30, "above the highest row: its own percentage"},
        {75000, 11, 0, "no row in the rate band"},
        {75000, 0, 0, "a rate of 0 is above no GrensMin of 0"},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(vraag(g.inkomen, g.rente), g.verwacht) << g.waarom;
}

TEST_F(WoonquoteTest, TheFirstFittingRowWinsAndTheEdgeRowsAreTheFirstOfTheirKind)
{
    const std::vector<BlackboxValidatieArrayT> rijen{
        quoteRij(10000, 20000, 20, 0, 10), quoteRij(10000, 20000, 21, 0, 10), quoteRij(30000, 40000, 35, 0, 10),
        quoteRij(5000, 40000, 36, 0, 10)};
    EXPECT_DOUBLE_EQ(ZoekWoonquote(rijen, 4, 15000), 20);
    // Below every row: the row with the lowest MinBedrag.
    EXPECT_DOUBLE_EQ(ZoekWoonquote(rijen, 4, 1000), 36);
    // Above every row: the first row with the highest MaxBedrag.
    EXPECT_DOUBLE_EQ(ZoekWoonquote(rijen, 4, 50000), 35);
    EXPECT_DOUBLE_EQ(ZoekWoonquote({}, 4, 50000), 0);
}

TEST_F(WoonquoteTest, TheSurchargeBandAddsThreePointsUpToTheRatioAtItsTop)
{
    factory.perMaatschappij[0].tabel(kVoorAOW, kBandRijen);
    const struct
    {
        double inkomen;
        bool uitgesloten;
        double hoofdinkomen;
        double verwacht;
        const char *waarom;
    } gevallen[] = {
        {19500, false, 0, 20, "the lower end of the band gets no surcharge"},
        {30000, false, 0, 26, "the upper end of the band gets no surcharge"},
        {25000, false, 0, 24, "inside the band: 3 points more"},
        {29500, false, 0, 26, "never more than the ratio at 30000"},
        {25000, true, 25000, 21, "a one-income household is left out"},
        {25000, true, 20000, 24, "a second income: the surcharge counts"},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(vraag(g.inkomen, 4, true, g.uitgesloten, g.hoofdinkomen), g.verwacht) << g.waarom;
    // Without the band switched on nothing is added.
    EXPECT_DOUBLE_EQ(vraag(25000, 4), 21);
}

TEST_F(WoonquoteTest, TheBandLimitsAreNumberedValues)
{
    MaximaalProductDbBouwerT eigen(QStringLiteral("INSERT OR REPLACE INTO WaardenAllerlei VALUES (401, 29000, 't');\n"
                                                  "INSERT OR REPLACE INTO WaardenAllerlei VALUES (402, 25000, 't');\n"));
    MaximaalProductDbT db(eigen.db());
    factory.perMaatschappij[0].tabel(kVoorAOW, kBandRijen);
    WoonquoteVraagT v;
    v.metVerhoging = true;
    v.toetsrente = 4;
    v.toetsinkomen = 25000; // now the lower end: no surcharge
    EXPECT_DOUBLE_EQ(BepaalWoonquote(v, &db), 21);
    v.toetsinkomen = 28000; // 21 + 3, capped at the ratio at 29000 (24.5)
    EXPECT_DOUBLE_EQ(BepaalWoonquote(v, &db), 24);
}

TEST_F(WoonquoteTest, TheTablesChosenAndEachSetFetchedOnce)
{
    factory.perMaatschappij[0]
        .tabel(kVoorAOW, {quoteRij(0, 999999999, 20, 0, 10)})
        .tabel(kNaAOW, {quoteRij(0, 999999999, 21, 0, 10)})
        .tabel(kBox3NaAOW, {quoteRij(0, 999999999, 23, 0, 10)});
    factory.perMaatschappij[900]
        .tabel(kVoorAOW, {quoteRij(0, 999999999, 30, 0, 10)})
        .tabel(kBox3, {quoteRij(0, 999999999, 32, 0, 10)});

    EXPECT_DOUBLE_EQ(BlackboxMaximaalT::getWoonquote(false, false, false, false, false, 0, 4, 50000), 20);
    EXPECT_DOUBLE_EQ(BepaalWoonquote(true, false, false, false, false, 0, 4, 50000), 21);
    EXPECT_DOUBLE_EQ(BepaalWoonquote(true, false, false, false, true, 0, 4, 50000), 23);
    // Lender 0 has no box-3 table before pension age: no ratio.
    EXPECT_DOUBLE_EQ(BepaalWoonquote(false, false, false, false, true, 0, 4, 50000), 0);
    EXPECT_DOUBLE_EQ(BepaalWoonquote(false, false, false, true, false, 0, 4, 50000), 30);
    EXPECT_DOUBLE_EQ(BepaalWoonquote(false, false, false, true, true, 0, 4, 50000), 32);
    // Lender 900 has no table after pension age.
    EXPECT_DOUBLE_EQ(BepaalWoonquote(true, false, false, true, false, 0, 4, 50000), 0);
    // One reader per set, whatever the number of lookups.
    EXPECT_EQ(factory.gemaakt.size(), 2u);

    // Kept for the life of the process: a change of the tables is not seen...
    factory.perMaatschappij[0].tabel(kVoorAOW, {quoteRij(0, 999999999, 99, 0, 10)});
    EXPECT_DOUBLE_EQ(BepaalWoonquote(false, false, false, false, false, 0, 4, 50000), 20);
    // ...until the sets are dropped.
    VergeetWoonquoteTabellen();
    EXPECT_DOUBLE_EQ(BepaalWoonquote(false, false, false, false, false, 0, 4, 50000), 99);
}

TEST_F(WoonquoteTest, ASetThatCannotBeReadIsNotKept)
{
    // No tables for lender 0 yet: 0, and the next lookup tries again.
    EXPECT_DOUBLE_EQ(vraag(50000, 4), 0);
    factory.perMaatschappij[0].tabel(kVoorAOW, {quoteRij(0, 999999999, 20, 0, 10)});
    EXPECT_DOUBLE_EQ(vraag(50000, 4), 20);
}
