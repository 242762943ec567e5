// The difference report between a calculation and its snapshots: which
// versions are compared, and the messages when there is nothing to compare.

#include "shell/browse/BrowseDifferences.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

namespace {

using namespace VerschilTeksten;

struct ReporterT : DiffReporterT
{
    QString report(const DataDiffListT &aDifferences) override
    {
        lengte = int(aDifferences.size());
        return QStringLiteral("rapport");
    }
    int lengte = 0;
};

struct ViewerT : DiffViewerT
{
    void show(const QString &aReport, const QString &aCurrent, const QString &anOriginal) override
    {
        getoond << aReport << aCurrent << anOriginal;
    }
    QStringList getoond;
};

class BrowseDifferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDossierModelClasses();
        dossier.initialiseNew(false, QStringLiteral("K1"));
        dossier.Scenarios.addNew();
        naam(dossier.HuidigeSituatie.getHuidigeSituatie()).setValue(QStringLiteral("Jansen"));
    }
    static DataStringFieldT &naam(HuidigeSituatieDataT &aSituatie)
    {
        return aSituatie.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam;
    }
    // A snapshot of the dossier as it is now (aMetGegevens: with its calculation).
    NewDossierHistoryDataT &snapshot(HistoryArrayFieldT &aLijst, bool aMetGegevens = true)
    {
        auto &item = static_cast<NewDossierHistoryDataT &>(aLijst.addNew());
        item.HuidigeSituatie.getObject().assign(dossier.HuidigeSituatie.getObject());
        if (aMetGegevens)
            item.Scenarios.addNew().assign(dossier.Scenarios.getObjects(0));
        return item;
    }

    ScriptedDialogServiceT dialogs;
    NewDossierDataT dossier;
    ReporterT reporter;
    ViewerT viewer;
    BrowseDifferencesT verschillen{&reporter, &viewer};
};

} // namespace

TEST_F(BrowseDifferencesTest, WithoutASnapshotHoldingDataThereIsNothingToCompare)
{
    verschillen.showSnapshotDifferences(dossier, true);
    snapshot(dossier.HistoryHK, false); // a status change without data
    verschillen.showSnapshotDifferences(dossier, true);
    EXPECT_EQ(dialogs.texts(), (QStringList{kGeenSnapshot, kGeenSnapshot}));
    EXPECT_TRUE(viewer.getoond.isEmpty());
}

TEST_F(BrowseDifferencesTest, TheLastSnapshotOfTheChosenHistoryIsComparedWithTheCurrentData)
{
    snapshot(dossier.HistoryTP); // intermediary history: equal
    naam(dossier.HuidigeSituatie.getHuidigeSituatie()).setValue(QStringLiteral("Jansen-de Boer"));
    snapshot(dossier.HistoryHK);
    naam(dossier.HuidigeSituatie.getHuidigeSituatie()).setValue(QStringLiteral("de Boer"));
    verschillen.showSnapshotDifferences(dossier, true);
    EXPECT_EQ(viewer.getoond, (QStringList{"rapport", kHuidigeWaarde, kOorspronkelijkeWaarde}));
    EXPECT_GT(reporter.lengte, 1) << "the name and the caption entry between the two steps";

    naam(dossier.HuidigeSituatie.getHuidigeSituatie()).setValue(QStringLiteral("Jansen-de Boer"));
    viewer.getoond.clear();
    verschillen.showSnapshotDifferences(dossier, true);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().first().text, kGeenVerschillen);
    EXPECT_EQ(dialogs.requests().first().caption, kVerschillenraport);
    EXPECT_TRUE(viewer.getoond.isEmpty());
}

TEST_F(BrowseDifferencesTest, HistoryRowsOneAgainstTheCurrentTwoAgainstEachOtherOtherwiseNothing)
{
    NewDossierHistoryDataT &oud = snapshot(dossier.HistoryHK);
    naam(dossier.HuidigeSituatie.getHuidigeSituatie()).setValue(QStringLiteral("Pietersen"));
    NewDossierHistoryDataT &nieuw = snapshot(dossier.HistoryHK);
    NewDossierHistoryDataT &leeg = snapshot(dossier.HistoryHK, false);

    verschillen.showHistoryDifferences(dossier, {&leeg, &nieuw, &oud}); // three rows
    verschillen.showHistoryDifferences(dossier, {});
    EXPECT_EQ(dialogs.count(), 0);
    EXPECT_TRUE(viewer.getoond.isEmpty());

    verschillen.showHistoryDifferences(dossier, {&nieuw}); // equal to the current data
    EXPECT_EQ(dialogs.texts(), QStringList{kGeenVerschillen});
    verschillen.showHistoryDifferences(dossier, {&nieuw, &oud});
    EXPECT_EQ(viewer.getoond.size(), 3);

    dialogs.clear();
    verschillen.showHistoryDifferences(dossier, {&leeg});
    verschillen.showHistoryDifferences(dossier, {&nieuw, &leeg});
    EXPECT_EQ(dialogs.texts(), (QStringList{kRegelZonderGegevens, kTweedeRegelZonderGegevens}));
}

TEST_F(BrowseDifferencesTest, WithoutTheReportLayerAFoundDifferenceIsOnlyAnnounced)
{
    snapshot(dossier.HistoryHK);
    naam(dossier.HuidigeSituatie.getHuidigeSituatie()).setValue(QStringLiteral("Anders"));
    BrowseDifferencesT zonder;
    zonder.showSnapshotDifferences(dossier, true);
    EXPECT_EQ(dialogs.texts(), QStringList{kRapportNietBeschikbaar});
}
