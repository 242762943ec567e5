// The wishes-and-goals bullets and the remarks table of the personal
// financial advice.

#include "tests/reports/framework/RecordingDocumentController.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelScenarioInstellingen.h"
#include "reports/tables/DossierTabellen.h"
#include "reports/tables/WensenDoelstellingenTabellen.h"

#include <gtest/gtest.h>

namespace {

using namespace report_test;

class WensenDoelstellingen : public ::testing::Test
{
protected:
    void SetUp() override { dossier.setHuidigeBerekening(&dossier.Scenarios.addNew()); }
    HypotheekBerekeningItemDataT &berekening() { return *dossier.getHypotheekBerekening(); }
    QStringList bullets(const ReportTableT &aTabel)
    {
        QStringList teksten;
        for (int rij = 0; rij < aTabel.getRowCount(); ++rij) {
            EXPECT_EQ(aTabel.getCellTexts(0, rij), QStringLiteral("•"));
            teksten << aTabel.getCellTexts(1, rij);
        }
        return teksten;
    }

    NewDossierDataT dossier;
};

TEST_F(WensenDoelstellingen, AKindWithoutBulletAndNoFlagsGiveNoRows)
{
    berekening().SoortScenario.setValue(10);
    const auto tabel = CreateTabelWensenDoelstellingen(dossier);
    EXPECT_EQ(tabel->getRowCount(), 0);
    EXPECT_EQ(tabel->getColumnCount(), 2);
    EXPECT_EQ(tabel->getColumnWidthInPercentage(0), 3);
    EXPECT_TRUE(tabel->basic);
    EXPECT_FALSE(tabel->frame);
}

TEST_F(WensenDoelstellingen, TheKindThenEachWishInItsOrder)
{
    berekening().SoortScenario.setValue(1);
    dossier.RisicoEnLifeCycleScenario.getObject().HeeftScenarioWW.setValue(true);
    dossier.DoelsparenArrayID.addNew();
    EXPECT_EQ(bullets(*CreateTabelWensenDoelstellingen(dossier)),
              QStringList({QStringLiteral("Aankoop bestaande woning"),
                           QStringLiteral("Inzicht in de financiële situatie bij werkloosheid"),
                           QStringLiteral("Een andere wijze van vermogen opbouwen")}));

    berekening().SoortScenario.setValue(9);
    dossier.TussentijdsAflossenTonen.setValue(true);
    berekening().getScenariosVervolg().Heeftbox3gaten.setValue(true);
    EXPECT_EQ(bullets(*CreateTabelWensenDoelstellingen(dossier)),
              QStringList({QStringLiteral("Aankoop woning"),
                           QStringLiteral("Inzicht in de financiële situatie bij werkloosheid"),
                           QStringLiteral("Tussentijds aflossen"),
                           QStringLiteral("Een voorziening treffen d.m.v. sparen"),
                           QStringLiteral("Een andere wijze van vermogen opbouwen")}));
}

TEST_F(WensenDoelstellingen, WithoutCurrentCalculationOnlyTheDossierWishes)
{
    NewDossierDataT zonder;
    zonder.RisicoEnLifeCycleScenario.getObject().HeeftScenarioLangleven.setValue(true);
    EXPECT_EQ(bullets(*CreateTabelWensenDoelstellingen(zonder)),
              QStringList({QStringLiteral("Inzicht in de financiële situatie op pensioendatum")}));
}

TEST_F(WensenDoelstellingen, TheRemarksTableHasTwoRowsAndIsPlacedOnlyWhenTheAdviceIsTakenIn)
{
    const auto leeg = CreateTabelWensenDoelstellingenToelichting(dossier.HuidigeSituatie, berekening());
    ASSERT_EQ(leeg->getRowCount(), 2);
    EXPECT_EQ(leeg->getColumnCount(), 1);
    EXPECT_TRUE(leeg->getCellTextsBold(0, 0));
    EXPECT_EQ(leeg->getCellTexts(0, 0),
              QStringLiteral("Aanvullingen en/of opmerkingen op bovenstaande wensen en doelstellingen:"));
    EXPECT_EQ(leeg->getCellTexts(0, 1), QString());

    RapportageAdviesDataT &advies = berekening().RapportageAdvies.getRapportageAdvies();
    advies.PFATekstInleiding.setValue(QStringLiteral("Graag eerder aflossen."));
    auto log = std::make_shared<RecordingLogT>();
    ReportT report(std::make_unique<RecordingDocumentControllerT>(
        log, QStringList(QStringLiteral("TabelWensenDoelstellingenToelichting"))));
    const DossierTabelT *rij = ZoekDossierTabel(QStringLiteral("TabelWensenDoelstellingenToelichting"));
    ASSERT_NE(rij, nullptr);
    for (const int keuze : {0, 2, 1}) {
        advies.PFAAdviesInPFAVerwerken.setValue(keuze);
        PlaatsDossierTabel(report, *rij, dossier, &berekening());
    }
    ASSERT_EQ(log->calls.size(), 1);
    EXPECT_TRUE(log->calls.front().startsWith(QStringLiteral("InsertTable(TabelWensenDoelstellingenToelichting,2x1")));
}

} // namespace
