// The disability starting points of a run: defaults of empty lists, the
// checked row's figures, zeros without a checked row, the free cover's
// amount and years, and a list that reads no number.

#include "pages/results/scenario/ScenarioAOInvoer.h"

#include "core/platform/PlatformPaths.h"
#include "pages/results/scenario/ResultaatScenarioBaseView.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ScenarioAOInvoerTest : public ::testing::Test
{
protected:
    void SetUp() override { PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("config"))); }
    void TearDown() override { PlatformPathsT::resetOverrides(); }

    QTemporaryDir fMap;
    ResultaatScenarioBaseViewPlaneT fView;
};

TEST_F(ScenarioAOInvoerTest, NoRowCheckedRunsWithZeros)
{
    for (BooleanControlAdapterT *toon : fView.cbToonAO)
        toon->SetValue(false);
    fView.cmbxVerzekering->SetValue(ScenarioAOInvoer::kVrijInTeVullen);
    fView.edtWGAbedrag[0]->SetValue(500);
    const ScenarioAOInvoerT invoer = ScenarioAOInvoer::lees(fView);
    EXPECT_EQ(invoer.rvPercentage, 0);
    EXPECT_EQ(invoer.aoPercentage, 0);
    EXPECT_EQ(invoer.hiaatBedrag, 0.0);
    EXPECT_EQ(invoer.hiaatDuur, 0);
    // The empty lists got their defaults.
    EXPECT_EQ(fView.cmbxAO->GetText(), QStringLiteral("80"));
    EXPECT_EQ(fView.cmbxWGAAO[0]->GetText(), QStringLiteral("100"));
    EXPECT_EQ(fView.cmbxWGAAO[1]->GetText(), QStringLiteral("50"));
    EXPECT_EQ(fView.cmbxWGARV[0]->GetText(), QStringLiteral("0"));
    EXPECT_EQ(fView.cmbxWGARV[1]->GetText(), QStringLiteral("50"));
    EXPECT_EQ(fView.cmbxBRVC->GetText(), QStringLiteral("0"));
}

TEST_F(ScenarioAOInvoerTest, TheCheckedRowGivesItsFiguresAndAZeroRestCapacityOfRowTwoRunsAsFifty)
{
    const struct {
        int rij;            // 0..3
        const char *rvTwee; // the second row's rest capacity as the page held it
        int rv;
        int ao;
    } gevallen[] = {{1, "", 50, 50}, {1, "0", 50, 50}, {1, "30", 30, 50}, {0, "", 0, 100}, {3, "", 0, 80}};
    for (const auto &g : gevallen) {
        fView.cmbxWGARV[1]->SetText(QLatin1String(g.rvTwee));
        if (!*g.rvTwee)
            fView.cmbxWGARV[1]->SetItemIndex(-1);
        for (int r = 0; r < 4; ++r)
            fView.cbToonAO[size_t(r)]->SetValue(r == g.rij);
        fView.cmbxVerzekering->SetValue(0);
        const ScenarioAOInvoerT invoer = ScenarioAOInvoer::lees(fView);
        EXPECT_EQ(invoer.rvPercentage, g.rv) << g.rij << " " << g.rvTwee;
        EXPECT_EQ(invoer.aoPercentage, g.ao) << g.rij << " " << g.rvTwee;
        // Not entered freely: no insured gap.
        EXPECT_EQ(invoer.hiaatBedrag, 0.0);
    }
}

TEST_F(ScenarioAOInvoerTest, AFreeCoverTakesTheRowsAmountAndYearsAndTheSalaryPair)
{
    for (int r = 0; r < 4; ++r)
        fView.cbToonAO[size_t(r)]->SetValue(r == 2);
    fView.cmbxVerzekering->SetValue(ScenarioAOInvoer::kVrijInTeVullen);
    fView.edtWGAbedrag[2]->SetValue(750);
    fView.cmbxWGAduur[2]->SetText(QStringLiteral("12"));
    fView.cbAOEersteTweedeJaar->SetValue(2);
    fView.chkBtnNietDuurzaam->SetValue(true);
    const ScenarioAOInvoerT invoer = ScenarioAOInvoer::lees(fView);
    EXPECT_EQ(invoer.hiaatBedrag, 750.0);
    EXPECT_EQ(invoer.hiaatDuur, 12);
    EXPECT_EQ(invoer.verzekeringSoort, ScenarioAOInvoer::kVrijInTeVullen);
    EXPECT_EQ(invoer.salaris1eJaar, 90);
    EXPECT_EQ(invoer.salaris2eJaar, 80);
    EXPECT_TRUE(invoer.nietDuurzaam);
}

} // namespace
