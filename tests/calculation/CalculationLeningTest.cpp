#include "calculation/engine/CalculationLening.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Annuiteit, HonderdDuizendTegenVijfProcent)
{
    const AnnuiteitCalculationT a(360, 0.05 / 12, 100000.0);
    EXPECT_NEAR(a.getBrutoMaandlast(), 536.82, 0.005);
    EXPECT_NEAR(a.getAflossing(1), 120.15, 0.005);
    EXPECT_NEAR(a.getRente(1), 416.67, 0.005);
    EXPECT_NEAR(a.getAflossing(2), a.getAflossing(1) * (1 + 0.05 / 12), 1e-9);
    EXPECT_NEAR(a.getRestschuld(1), 100000.0 - a.getAflossing(1), 1e-9);
}

TEST(Annuiteit, LooptijdEnRenteWordenBegrensd)
{
    EXPECT_EQ(AnnuiteitCalculationT(0, 0.004, 1000.0).getLooptijd(), 1);
    EXPECT_EQ(AnnuiteitCalculationT(400, 0.004, 1000.0).getLooptijd(), 360);
    EXPECT_EQ(AnnuiteitCalculationT(12, 0.0, 1000.0).getRentePercentage(), 0.00001);

    AnnuiteitCalculationT a(120, 0.004, 1000.0);
    a.setLooptijd(-5);
    EXPECT_EQ(a.getLooptijd(), 1);
    EXPECT_NEAR(a.getAflossing(1), 1000.0, 1e-9); // one payment clears the loan
    a.setLooptijd(361);
    EXPECT_EQ(a.getLooptijd(), 360);
    a.setRente(-0.01);
    EXPECT_EQ(a.getRentePercentage(), 0.00001);
    EXPECT_GT(a.getRente(1), 0.0);
}

TEST(Annuiteit, SettersRekenenOpnieuw)
{
    AnnuiteitCalculationT a(360, 0.05 / 12, 100000.0);
    a.setBedrag(200000.0);
    EXPECT_NEAR(a.getBrutoMaandlast(), 2 * 536.82, 0.01);
    a.setRente(0.06 / 12);
    EXPECT_NEAR(a.getBrutoMaandlast(), 1199.10, 0.005);
    a.setLooptijd(240);
    EXPECT_NEAR(a.getBrutoMaandlast(), 1432.86, 0.005);
}

TEST(Annuiteit, BuitenDeLooptijd)
{
    const AnnuiteitCalculationT a(12, 0.01, 1200.0);
    EXPECT_EQ(a.getRestschuld(0), 1200.0);
    EXPECT_EQ(a.getAfgelost(0), 0.0);
    EXPECT_EQ(a.getRente(13), 0.0);
    EXPECT_EQ(a.getAflossing(13), 0.0);
    EXPECT_DOUBLE_EQ(a.getAfgelost(100), a.getAfgelost(12));
    EXPECT_DOUBLE_EQ(a.getTotaalBetaald(100), a.getTotaalBetaald(12));
}

TEST(Lineair, GelijkeAflossingenRenteOverRestschuld)
{
    const LineairCalculationT l(120, 0.06, 120000.0);
    EXPECT_DOUBLE_EQ(l.getAflossingPerMaand(), 1000.0);
    EXPECT_NEAR(l.getRente(1), 600.0, 1e-9);
    EXPECT_NEAR(l.getMaandlast(1), 1600.0, 1e-9);
    EXPECT_NEAR(l.getRente(2), 595.0, 1e-9);
    EXPECT_NEAR(l.getRentetotaal(2), 1195.0, 1e-9);
    EXPECT_NEAR(l.getTotaalBetaald(2), 3195.0, 1e-9);
    EXPECT_EQ(LineairCalculationT(0, 0.0, 100.0).getLooptijd(), 1);
    EXPECT_EQ(LineairCalculationT(400, 0.0, 100.0).getRentePercentage(), 0.00001);
}

// An independent check of both schedules: the repayments add up to the loan,
// the last remaining debt is 0 to the cent, each month's figures agree with
// the rows before it, and the totals are the sums of the months.
struct Lening
{
    bool annuitair;
    int maanden;
    double jaarRente;
    double bedrag;
};

class SchemaControle : public ::testing::TestWithParam<Lening>
{
};

TEST_P(SchemaControle, AflossingenSluitenOpDeLening)
{
    const Lening &l = GetParam();
    std::unique_ptr<AflossingsSchemaT> schema;
    if (l.annuitair)
        schema = std::make_unique<AnnuiteitCalculationT>(l.maanden, l.jaarRente / 12, l.bedrag);
    else
        schema = std::make_unique<LineairCalculationT>(l.maanden, l.jaarRente, l.bedrag);

    const int n = schema->getLooptijd();
    double somAflossing = 0.0;
    double somRente = 0.0;
    double vorigeRestschuld = l.bedrag;
    const double maandRente = std::max(l.jaarRente / 12, 0.00001 / (l.annuitair ? 1 : 12));
    for (int m = 1; m <= n; ++m) {
        somAflossing += schema->getAflossing(m);
        somRente += schema->getRente(m);
        EXPECT_NEAR(schema->getRente(m), vorigeRestschuld * maandRente, 1e-6) << "maand " << m;
        EXPECT_NEAR(schema->getRestschuld(m), vorigeRestschuld - schema->getAflossing(m), 1e-6) << "maand " << m;
        vorigeRestschuld = schema->getRestschuld(m);
    }
    EXPECT_NEAR(somAflossing, l.bedrag, 0.005);
    EXPECT_NEAR(schema->getRestschuld(n), 0.0, 0.005);
    EXPECT_NEAR(schema->getAfgelost(n), somAflossing, 1e-6);
    EXPECT_NEAR(schema->getRentetotaal(n), somRente, 1e-6);
    EXPECT_NEAR(schema->getTotaalBetaald(n), somAflossing + somRente, 1e-6);
    if (l.annuitair) {
        const auto &a = static_cast<const AnnuiteitCalculationT &>(*schema);
        for (int m = 1; m <= n; ++m)
            EXPECT_NEAR(a.getRente(m) + a.getAflossing(m), a.getBrutoMaandlast(), 1e-6);
        EXPECT_NEAR(a.getTotaalBetaald(n), n * a.getBrutoMaandlast(), 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(Leningen, SchemaControle,
                         ::testing::Values(Lening{true, 360, 0.05, 100000.0}, Lening{true, 240, 0.0389, 287500.0},
                                           Lening{true, 1, 0.05, 1000.0}, Lening{true, 120, 0.0, 50000.0},
                                           Lening{true, 360, 0.12, 1234567.89}, Lening{false, 360, 0.05, 100000.0},
                                           Lening{false, 7, 0.07, 1000.0}, Lening{false, 120, 0.0, 99999.99}));

} // namespace
