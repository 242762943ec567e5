// The windows a new adviser meets first fit a laptop's screen: the browse
// window asks no width or height beyond 1366 × 768 on any of its tabs (not
// for the long hint in its status line either), and the introduction opens
// wholly on the screen, room kept for its title bar.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/browse/BrowseForm.h"
#include "shell/browse/DossierBrowseController.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/Introductie.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/TarvoShowMessage.h"

#include "tests/shell/startup/PageLayoutCheck.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "tests/shell/startup/BrowseVensterTest.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A laptop screen, less a title bar and borders of the common size.
constexpr int kSchermBreedte = 1366;
constexpr int kSchermHoogte = 768;
const QMargins kKader(4, 30, 4, 8);

// English and internal words the adviser met in the program's own texts.
const QStringList kEngelseWoorden = {"Lock", "Unlock", "View", "view", "Wizard", "Template", "Break Even",
                                     "MS-Word", "Export"};

// The texts of the menu's items and of the menus under it.
void menuTeksten(const QMenu &aMenu, QStringList &someTeksten)
{
    for (const QAction *actie : aMenu.actions()) {
        if (actie->isSeparator())
            continue;
        someTeksten << QString(actie->text()).remove(QLatin1Char('&'));
        if (actie->menu() != nullptr)
            menuTeksten(*actie->menu(), someTeksten);
    }
}

// The texts among them that hold one of the English words as a word.
QStringList engelseTeksten(const QStringList &someTeksten)
{
    QStringList gevonden;
    for (const QString &tekst : someTeksten)
        for (const QString &woord : kEngelseWoorden)
            if (tekst.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(woord)))))
                gevonden << tekst;
    return gevonden;
}

class ProgramSchermMaatLaptop : public BrowseVensterTest
{
protected:
    void TearDown() override
    {
        if (fIntroductie)
            fIntroductie->close();
        BrowseVensterTest::TearDown();
    }
    // A picture of the window for whoever looks at it (TARVO_BROWSE_SCREENSHOT).
    void foto(QWidget &aVenster, const QString &aNaam)
    {
        const QString file = qEnvironmentVariable("TARVO_BROWSE_SCREENSHOT");
        if (!file.isEmpty()) {
            EXPECT_TRUE(aVenster.grab().save(QString(file).replace(QStringLiteral(".png"), aNaam + QStringLiteral(".png"))));
        }
    }

    QPointer<QWidget> fIntroductie;
    page_layout::LaptopVenstersT fLaptop;
};

} // namespace

TEST_F(ProgramSchermMaatLaptop, TheBrowseWindowFitsALaptopOnEveryTab)
{
    // The hint of the dossier tab and the longest of the list's status line.
    for (int i = 0; i < 6; ++i)
        if (QLabel *paneel = form->statusPanel(i))
            paneel->setText(DossierBrowseTeksten::kBerekeningItemsOpLijst);
    for (int i = 0; i < 5; ++i)
        if (QLabel *paneel = form->dossierStatusPanel(i))
            paneel->setText(DossierBrowseTeksten::kBerekeningItemsOpLijst);
    QTabWidget &tabs = *form->pageController();
    for (int tab = 0; tab < tabs.count(); ++tab) {
        tabs.setCurrentIndex(tab);
        QCoreApplication::processEvents();
        const QSize minimum = form->minimumSizeHint().expandedTo(form->minimumSize()).grownBy(kKader);
        EXPECT_LE(minimum.width(), kSchermBreedte) << tabs.tabText(tab).toStdString();
        EXPECT_LE(minimum.height(), kSchermHoogte) << tabs.tabText(tab).toStdString();
    }
    form->resize(QSize(kSchermBreedte, kSchermHoogte).shrunkBy(kKader));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(kSchermBreedte, kSchermHoogte).shrunkBy(kKader));
    // At that size no label, box, group title or column header is cut off.
    for (int tab = 0; tab < tabs.count(); ++tab) {
        tabs.setCurrentIndex(tab);
        QCoreApplication::processEvents();
        page_layout::expectTekstenHeel(*form, tabs.tabText(tab));
    }
    tabs.setCurrentIndex(form->dossierTabIndex());
    QCoreApplication::processEvents();
    foto(*form, QStringLiteral("-1366x768"));
}

TEST_F(ProgramSchermMaatLaptop, TheIntroductionOpensWhollyOnTheScreen)
{
    TfrmIntroductie *venster = ShowIntroductie(form);
    ASSERT_NE(venster, nullptr);
    fIntroductie = venster;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(venster));
    QCoreApplication::processEvents();
    const QRect gebied = form->screen()->availableGeometry();
    EXPECT_EQ(page_layout::buitenScherm(*venster).toStdString(), "");
    // Below the browse window's menu bar, whose menus it explains, and in the
    // middle of that window: not over the menus, not in a far corner.
    const QRect frame = page_layout::frameOpScherm(*venster);
    EXPECT_TRUE(gebied.contains(frame));
    const int menuOnder = form->menuBar()->mapToGlobal(QPoint(0, form->menuBar()->height())).y();
    EXPECT_GE(frame.top(), menuOnder) << "the menu bar stays visible";
    EXPECT_LE(std::abs(frame.center().x() - form->geometry().center().x()), 1);
    EXPECT_LE(frame.bottom(), form->geometry().bottom()) << "within the window it belongs to";
    // Each of its pages shows its texts whole.
    for (int i = 0; i < TfrmIntroductie::kPaginas; ++i) {
        venster->pcIntro()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        page_layout::expectTekstenHeel(*venster, QStringLiteral("Introductie %1").arg(i));
    }
}

TEST_F(ProgramSchermMaatLaptop, TheBrowseWindowSpeaksDutch)
{
    QStringList teksten;
    for (const QAction *actie : form->menuBar()->actions())
        if (actie->menu() != nullptr) {
            teksten << QString(actie->text()).remove(QLatin1Char('&'));
            menuTeksten(*actie->menu(), teksten);
        }
    QTabWidget &tabs = *form->pageController();
    for (int tab = 0; tab < tabs.count(); ++tab) {
        teksten << tabs.tabText(tab);
        tabs.setCurrentIndex(tab);
        QCoreApplication::processEvents();
        for (int i = 0; i < 6; ++i)
            if (const QLabel *paneel = form->statusPanel(i))
                teksten << paneel->text();
    }
    ASSERT_GT(teksten.size(), 50) << "the menus are read";
    EXPECT_EQ(engelseTeksten(teksten).join(QLatin1Char('|')).toStdString(), "");
}
