// When a refinancing pays for itself, on the reference household owning its
// home with one interest-only part of 250,000 at 5 %, refinanced into one
// interest-only part of 250,000 at 4 %: the interest falls by 2,500 a year.

#include "analysis/scenarios/BEPcalculator.h"
#include "tests/analysis/scenarios/ScenarioTestSupport.h"

#include "core/platform/Log.h"

#include <QFile>

namespace scenarios_test {
namespace {

class BEPTest : public ReferentieTest
{
protected:
    BEPTest() : fDossier(kopieReferentieDossier()) { maakOversluiting(*fDossier); }

    HypotheekBerekeningItemDataT &advies() { return referentieAdvies(*fDossier); }

    std::unique_ptr<BEPcalculatorT> bereken(TDateTime aStart, int aJaren = 12)
    {
        advies().Ingangsdatum.setValue(aStart);
        auto bep = std::make_unique<BEPcalculatorT>(
            *fDossier, fDossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(),
            fDossier->HuidigeSituatie, advies());
        bep->setExtensies(&fExtensies);
        bep->setBlackboxCache(&fCache);
        EXPECT_TRUE(bep->Bereken(aJaren)) << bep->getFout().toStdString();
        return bep;
    }

    std::unique_ptr<NewDossierDataT> fDossier;
};

TEST_F(BEPTest, StartOnTheFirstOfJanuaryUsesTheWholeYear)
{
    EXPECT_EQ(BEPcalculatorT::jaarFractie(datum(1, 1, 2026)), 1.0);
    EXPECT_NEAR(BEPcalculatorT::jaarFractie(datum(2, 1, 2026)), 2.0 / 365, 1e-12);
    EXPECT_NEAR(BEPcalculatorT::jaarFractie(datum(1, 7, 2026)), 182.0 / 365, 1e-12);

    const auto bep = bereken(datum(1, 1, 2026));
    EXPECT_EQ(bep->getJaarFractie(), 1.0);
    ASSERT_EQ(bep->getCumulatieveBesparing().size(), 13u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(bep->getCumulatieveBesparing()[i], 2500 * (i + 1)) << i;
        EXPECT_EQ(bep->getFinancieringskosten()[i], 5500) << i;
        EXPECT_EQ(bep->getExtraFinanciering()[i], 8500) << i;
    }
    // Short of the costs by 500 after 2027, 2,000 above them after 2028:
    // a fifth into 2028. Short of the extra financing by 1,000 after 2028,
    // 1,500 above it after 2029: two fifths into 2029.
    EXPECT_EQ(bep->getBreakEvenDatumKosten(), datum(1, 1, 2028) + 73);
    EXPECT_EQ(bep->getBreakEvenDatumExtraFinanciering(), datum(1, 1, 2029) + 146);
    // Ten years fixed from 1 January 2026 end on 1 January 2036: ten whole
    // years of saving (the year end of 2035), not the eleven up to 2036.
    EXPECT_EQ(bep->getKortsteRVPMaanden(), 120);
    EXPECT_NEAR(bep->getBesparingEindeRVP(), 2500.0 * 10, 0.01);
    // The incomes of the current situation's first year.
    EXPECT_GE(bep->getInkomenClient(), 60000.0);
    EXPECT_GE(bep->getInkomenPartner(), 30000.0);
}

// Passed within the first year: from the start date by the part of the
// year's remainder the costs took of the year's saving.
TEST_F(BEPTest, BreakEvenWithinTheFirstYear)
{
    OversluitenDataT &o = advies().Oversluiten.getOversluiten();
    o.Boeterente.setValue(0.0);
    o.NotariskostenHypotheek.setValue(1000.0);
    o.Verbouwingsbedrag.setValue(0.0);
    const auto bep = bereken(datum(1, 1, 2026));
    EXPECT_EQ(bep->getFinancieringskosten().front(), 1000);
    EXPECT_EQ(bep->getBreakEvenDatumKosten(), datum(1, 1, 2026) + 146);
}

TEST_F(BEPTest, YearsBeforeTheStartYearStillGiveListEntries)
{
    const auto bep = bereken(datum(1, 1, 2028));
    ASSERT_EQ(bep->getCumulatieveBesparing().size(), 13u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(bep->getCumulatieveBesparing()[i], 0) << i;
        EXPECT_EQ(bep->getFinancieringskosten()[i], 0) << i;
        EXPECT_EQ(bep->getExtraFinanciering()[i], 0) << i;
    }
    // 2028 is the advice's first year.
    EXPECT_EQ(bep->getCumulatieveBesparing()[2], 2500);
    EXPECT_EQ(bep->getCumulatieveBesparing()[12], 2500 * 11);
    EXPECT_EQ(bep->getFinancieringskosten()[2], 5500);
    EXPECT_EQ(bep->getBreakEvenDatumKosten(), datum(1, 1, 2030) + 73);
}

TEST_F(BEPTest, SavingThatNeverPassesTheCostsLeavesBothDatesZero)
{
    advies().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).Rente.setValue(5.0);
    const auto bep = bereken(datum(1, 1, 2026));
    ASSERT_FALSE(bep->getCumulatieveBesparing().empty());
    EXPECT_EQ(bep->getCumulatieveBesparing().back(), 0);
    EXPECT_EQ(bep->getBreakEvenDatumKosten(), 0.0);
    EXPECT_EQ(bep->getBreakEvenDatumExtraFinanciering(), 0.0);
    EXPECT_EQ(bep->getBesparingEindeRVP(), 0.0);
}

// 18 months fixed from 1 July 2026 end on 1 January 2028: 18 months of
// 208.33, taken between the year ends of 2026 and 2027 (not 0, as a period
// that is no whole number of years would otherwise give).
TEST_F(BEPTest, EighteenMonthPeriodGivesTheInterpolatedSaving)
{
    advies()
        .HypotheekConstructie.getHypConstructie()
        .LeningDelen.getItems(0)
        .DuurRVPMaanden.setValue(18);
    const auto bep = bereken(datum(1, 7, 2026));
    EXPECT_EQ(bep->getKortsteRVPMaanden(), 18);
    const double w = 182.0 / 365;
    EXPECT_EQ(bep->getCumulatieveBesparing()[0], 1250);
    EXPECT_EQ(bep->getCumulatieveBesparing()[1], 3750);
    EXPECT_NEAR(bep->getBesparingEindeRVP(), 1250.0 + 2500.0 * (1.5 + w - 1), 0.01);
    EXPECT_NEAR(bep->getBesparingEindeRVP(), 18 * 2500.0 / 12, 10.0);

    // Ten years from 1 July 2026: between the year ends of 2035 and 2036.
    advies()
        .HypotheekConstructie.getHypConstructie()
        .LeningDelen.getItems(0)
        .DuurRVPMaanden.setValue(120);
    const auto tien = bereken(datum(1, 7, 2026));
    EXPECT_NEAR(tien->getBesparingEindeRVP(), 1250.0 + 2500.0 * 9 + 2500.0 * w, 0.01);
}

TEST_F(BEPTest, OnlyARefinancingIsCompared)
{
    advies().SoortScenario.setValue(ssAankoopBestaandeBouw);
    const auto bep = bereken(datum(1, 1, 2026));
    EXPECT_TRUE(bep->getCumulatieveBesparing().empty());
    EXPECT_EQ(bep->getBreakEvenDatumKosten(), 0.0);
    EXPECT_GE(bep->getInkomenClient(), 60000.0);
}

TEST_F(BEPTest, RunThatRaisesGivesNoResultsALogLineAndTheReason)
{
    advies().Ingangsdatum.setValue(datum(1, 1, 2026));
    BEPcalculatorT bep(*fDossier,
                       fDossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario(),
                       fDossier->HuidigeSituatie, advies());
    bep.setBlackboxCache(&fCache);
    EXPECT_EQ(bep.BerekenRun(nullptr, datum(1, 1, 2026), -1), nullptr);
    EXPECT_FALSE(bep.getFout().isEmpty());
    EXPECT_FALSE(bep.Bereken(-1));
    EXPECT_TRUE(bep.getCumulatieveBesparing().empty());
    EXPECT_EQ(bep.getBreakEvenDatumKosten(), 0.0);
    GetLog().flush();
    QFile log(GetLog().getFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(bep.getFout()));
}

} // namespace
} // namespace scenarios_test
