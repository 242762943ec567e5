// The cost functions of the situation pages: notary costs per deed, the
// brokerage and valuation costs, and the early-repayment penalty, on the
// program's built-in mortgage cost settings (VAT 21 %).

#include "calculation/costs/Boeteberekening.h"
#include "calculation/costs/Notariskosten.h"
#include "calculation/costs/Taxatiekosten.h"
#include "calculation/engine/HypInstellingen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Kostenberekening : public ::testing::Test
{
protected:
    void SetUp() override { HypInstellingenT::setProductWaardeLookup({}); }
    // The built-in file: registry costs 55, mortgage-deed right 158 up to a
    // million, transfer right 158 (390 for a shared parcel), valuation
    // 0.15 % up to 400,000 with a minimum of 595.
    HypInstellingenT inst{QString(), QString()};
};

TEST_F(Kostenberekening, NotaryBandsHoldTheAmountsBelowTheirLimit)
{
    NotariskostenT onder(NotariskostenT::Leveringsakte, 45377.99, &inst);
    NotariskostenT grens(NotariskostenT::Leveringsakte, 45378, &inst);
    EXPECT_NEAR(onder.getHonorariumHoog() * 1.19, 1166.20, 1e-9);
    EXPECT_NEAR(grens.getHonorariumHoog() * 1.19, 1259.02, 1e-9) << "the limit itself is in the next band";
    // The band and the registry costs were published with 19 % VAT; the
    // total carries 21 %: (1259.02 + 55) / 1.19 × 1.21 + 158 = 1336.10 + 158.
    EXPECT_NEAR(grens.getTotaalHoog(), 1494.1044, 1e-4);
}

TEST_F(Kostenberekening, AMortgageDeedTakesTwoThirdsAndAQuarterLessOnTheSameDay)
{
    NotariskostenT akte(NotariskostenT::Hypotheekakte, 200000, &inst);
    EXPECT_NEAR(akte.getHonorariumHoog() * 1.19, 1413.72 * 2 / 3, 1e-9);
    akte.setVerlaagd(true);
    EXPECT_NEAR(akte.getHonorariumHoog() * 1.19, 706.86, 1e-9);
    EXPECT_NEAR(akte.getKadastraalRecht(), 158, 1e-9);
    akte.setBedrag(-5);
    EXPECT_EQ(akte.getBedrag(), 0) << "a negative amount counts as 0";
}

TEST_F(Kostenberekening, TransferDeedsUseTheFullBandAndTheParcelRight)
{
    // Fee and registry costs back from the bands' 19 % VAT, 21 % on top:
    // (2263.38 + 55) / 1.19 × 1.21 + 158 = 2357.34 + 158 = 2515.34; lower
    // (696.15 + 55) / 1.19 × 1.21 + 158 = 763.77 + 158 = 921.77.
    EXPECT_EQ(BerekenNotariskosten(NotariskostenT::Leveringsakte, false, false, 300000, &inst), 2515);
    EXPECT_EQ(BerekenNotariskosten(NotariskostenT::Leveringsakte, true, false, 300000, &inst), 2515 - 158 + 390);
    // (2515.34 + 921.77) / 2 = 1718.56.
    EXPECT_EQ(BerekenNotariskostenGemiddeld(NotariskostenT::Leveringsakte, false, false, 300000, &inst), 1719);
    // 2263.38 × 2/3 = 1508.92; (1508.92 + 55) / 1.19 × 1.21 + 158 = 1748.20.
    EXPECT_EQ(BerekenNotariskosten(NotariskostenT::Hypotheekakte, false, false, 300000, &inst), 1748);
    // A quarter less: 1131.69; (1131.69 + 55) / 1.19 × 1.21 + 158 = 1364.63.
    EXPECT_EQ(BerekenNotariskosten(NotariskostenT::Hypotheekakte, false, true, 300000, &inst), 1365);
}

TEST_F(Kostenberekening, ValuationCostsFromTheTieredTableWithItsMinimum)
{
    struct
    {
        double waarde;
        double kosten;
    } gevallen[] = {
        {300000, 720},  // 450 under the minimum: 595 × 1.21 = 719.95
        {500000, 877},  // 600 + 125 = 725 × 1.21 = 877.25
        {0, 720},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(berekenTaxatiekosten(g.waarde, &inst), g.kosten) << g.waarde;
    inst.GebruikPercentage = 0;
    inst.TaxatieVastBedrag = 650;
    EXPECT_EQ(berekenTaxatiekosten(500000, &inst), 650) << "the fixed amount when the settings say so";
}

TEST_F(Kostenberekening, ThePlannersFixedValuationFormula)
{
    EXPECT_EQ(TaxatiekostenCalculationT::BerekenTaxatiekostenVast(100000, &inst), 339); // 1.21 × 280.5
    EXPECT_EQ(TaxatiekostenCalculationT::BerekenTaxatiekostenVast(400000, &inst), 488); // 1.21 × 403.5
}

TEST_F(Kostenberekening, BrokerageIsTheTieredSumWithoutVAT)
{
    // 1.5 % of 250,000 + 1.25 % of the next 50,000.
    EXPECT_EQ(CourtageCalculationT::BerekenCourtage(300000, &inst), 3750 + 625);
    CourtageCalculationT courtage(300000, &inst);
    courtage.setBedrag(-100);
    EXPECT_EQ(courtage.getBedrag(), 0);
    EXPECT_EQ(courtage.getUitkomst(0), 0);
    TaxatiekostenCalculationT taxatie(-1, &inst);
    EXPECT_EQ(taxatie.getBedrag(), 0);
    EXPECT_EQ(taxatie.getUitkomst(3), 720);
}

TEST(Boeteberekening, ThePresentValueOfTheInterestDifference)
{
    BoeteberekeningCalculationT boete(60, 150000, 50000, 0.05, 0.03);
    double verwacht = 0;
    for (int jaar = 1; jaar <= 5; ++jaar)
        verwacht += 0.02 * 100000 / std::pow(1.03, jaar);
    EXPECT_NEAR(boete.getBoete(), verwacht, 1e-6);

    boete.Restschuld = 50000;
    EXPECT_EQ(boete.getBoete(), 0) << "a repayment equal to the penalty-free amount";
    boete.Restschuld = 150000;
    boete.ContractRente = 0;
    EXPECT_EQ(boete.getBoete(), 0);
    boete.ContractRente = 0.02;
    EXPECT_LT(boete.getBoete(), 0) << "a contract rate below the market rate";
    boete.setBoetevrijBedrag(-100);
    EXPECT_EQ(boete.getBoetevrijBedrag(), 0);
    boete.setMaanden(-3);
    EXPECT_EQ(boete.getMaanden(), 0);
}

} // namespace
