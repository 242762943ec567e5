// The difference report between a calculation and its snapshots: which
// versions are compared, and the messages when there is nothing to compare.

#include "shell/browse/BrowseDifferences.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/documents/DiffViewer.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using namespace VerschilTeksten;

// Reads the difference window instead of showing it: the titles of the
// value columns, then the rows' descriptions.
struct ViewerT
{
    ScopedFormRunnerT runner{[this](QDialog &aForm) {
        QTableWidget *grid = static_cast<TDiffForm &>(aForm).DiffStringGrid();
        getoond << grid->item(0, 1)->text() << grid->item(0, 2)->text();
        for (int r = 1; r < grid->rowCount(); ++r)
            rijen << grid->item(r, 0)->text();
        return int(QDialog::Accepted);
    }};
    QStringList getoond;
    QStringList rijen;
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
    ViewerT viewer;
    BrowseDifferencesT verschillen;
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
    EXPECT_EQ(viewer.getoond, (QStringList{kHuidigeWaarde, kOorspronkelijkeWaarde}));
    EXPECT_EQ(viewer.runner.shown(), QStringList{QStringLiteral("TDiffForm")});
    EXPECT_TRUE(viewer.rijen.contains(QStringLiteral("Hypotheekberekening")))
        << "the caption entry between the two steps";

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
    EXPECT_EQ(viewer.getoond.size(), 2);

    dialogs.clear();
    verschillen.showHistoryDifferences(dossier, {&leeg});
    verschillen.showHistoryDifferences(dossier, {&nieuw, &leeg});
    EXPECT_EQ(dialogs.texts(), (QStringList{kRegelZonderGegevens, kTweedeRegelZonderGegevens}));
}

TEST_F(BrowseDifferencesTest, AFoundDifferenceShowsItsRowsInTheComparisonWindow)
{
    snapshot(dossier.HistoryHK);
    naam(dossier.HuidigeSituatie.getHuidigeSituatie()).setValue(QStringLiteral("Anders"));
    verschillen.showSnapshotDifferences(dossier, true);
    EXPECT_TRUE(dialogs.texts().isEmpty());
    const auto achternaam = std::find_if(viewer.rijen.cbegin(), viewer.rijen.cend(), [](const QString &aRij) {
        return aRij.trimmed() == QStringLiteral("Achternaam");
    });
    ASSERT_NE(achternaam, viewer.rijen.cend()) << viewer.rijen.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(achternaam->startsWith(QStringLiteral("     "))) << "a nested field is indented";
}
