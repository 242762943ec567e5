// What a new adviser sees in the program's browse window where a part of the
// program is still to come: the dossier tab says so in one line instead of
// showing an empty panel, the intermediary tab shows the list, and every
// greyed-out menu item whose part is not built tells why in its status tip.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/BrowseMenus.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "tests/shell/startup/BrowseVensterTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramBrowseHints : public BrowseVensterTest
{
protected:

    void kiesTab(int anIndex)
    {
        form->pageController()->setCurrentIndex(anIndex);
        QCoreApplication::processEvents();
    }
    // A picture of the window for whoever looks at it (TARVO_BROWSE_SCREENSHOT).
    void foto(const QString &aNaam)
    {
        const QString file = qEnvironmentVariable("TARVO_BROWSE_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(form->grab().save(QString(file).replace(QStringLiteral(".png"), aNaam + QStringLiteral(".png"))));
        }
    }
};

} // namespace

TEST_F(ProgramBrowseHints, TheDossierTabSaysWhatIsToComeUnlessItsManagerFillsIt)
{
    kiesTab(form->dossierTabIndex());
    foto(QStringLiteral("-dossier"));
    QLabel *note = form->dossierNote();
    ASSERT_NE(note, nullptr);
    // Anything else in the panel is the dossier manager itself.
    bool manager = false;
    for (QWidget *child : form->dossierPanel()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        manager = manager || child != note;
    if (manager) {
        EXPECT_FALSE(note->isVisible());
    } else {
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), TbrowseForm::kNogNietBeschikbaarDossier);
        EXPECT_FALSE(note->text().contains(QLatin1Char('\n'))) << "one line";
    }
}

TEST_F(ProgramBrowseHints, TheIntermediaryTabShowsTheList)
{
    kiesTab(form->tussenpersoonTabIndex());
    foto(QStringLiteral("-tussenpersoon"));
    QTableView *grid = form->grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(form->tussenpersoonPanel()->isAncestorOf(grid));
    EXPECT_TRUE(grid->isVisible());
    EXPECT_GT(grid->horizontalHeader()->count(), 0) << "the view's columns";

    kiesTab(form->listTabIndex());
    EXPECT_FALSE(form->tussenpersoonPanel()->isAncestorOf(grid));
    EXPECT_TRUE(grid->isVisible());
}

TEST_F(ProgramBrowseHints, GreyedOutItemsOfPartsNotBuiltSayWhy)
{
    // An item may be listed more than once (the menu and the pop-up); it is
    // built when any of its commands is.
    QHash<QAction *, bool> gebouwd;
    QHash<QAction *, QString> naam;
    for (const QList<BrowseWiringT> *wiring : {&BrowseWiring(), &DossierBrowseWiring()})
        for (const BrowseWiringT &item : *wiring) {
            QAction *action = form->action(item.menu, item.caption);
            if (!action || action->menu())
                continue;
            gebouwd[action] = gebouwd.value(action, false) || browse->hasCommand(item.command);
            naam[action] = item.menu + QStringLiteral(" › ") + item.caption;
        }
    int nietGebouwd = 0;
    for (auto it = gebouwd.cbegin(); it != gebouwd.cend(); ++it) {
        SCOPED_TRACE(naam.value(it.key()).toStdString());
        if (it.value()) {
            EXPECT_NE(it.key()->statusTip(), BaseBrowseControllerT::kNotBuiltTip);
        } else if (!it.key()->isEnabled()) {
            ++nietGebouwd;
            EXPECT_EQ(it.key()->statusTip(), BaseBrowseControllerT::kNotBuiltTip);
        }
    }
    EXPECT_GT(nietGebouwd, 0) << "the program still has parts to come";
}

TEST_F(ProgramBrowseHints, ThePenaltyCalculatorOpensFromTheCalculationsMenu)
{
    QAction *action = form->action(QStringLiteral("H&ulpberekeningen"), QStringLiteral("&Boeteberekening"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    QString sluiten;
    bool okZichtbaar = true;
    ScopedFormRunnerT runner([&](QDialog &aDialoog) {
        if (auto *knop = aDialoog.findChild<QPushButton *>(QStringLiteral("btnClose")))
            sluiten = knop->text();
        if (auto *ok = aDialoog.findChild<QPushButton *>(QStringLiteral("btnOk")))
            okZichtbaar = !ok->isHidden();
        return int(QDialog::Rejected);
    });
    action->trigger();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmBoeteberekening")});
    EXPECT_EQ(sluiten, QStringLiteral("Sluiten")) << "a plain calculator, no picker";
    EXPECT_FALSE(okZichtbaar);
}
