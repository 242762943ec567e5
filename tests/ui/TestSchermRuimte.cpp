// Windows on a laptop's screen: a window larger than the free area is made
// to fit it and one that would stand partly off it is moved on; a status
// pane with a long hint asks no width for it; a wide page widens its window.

#include "ui/controls/SchermRuimte.h"
#include "ui/controls/StatusPaneel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// The free area of a laptop screen of 1366 × 768 with a task bar below.
const QRect kLaptop(0, 0, 1366, 728);

struct GevalT
{
    const char *naam;
    QRect frame;
    QRect verwacht;
};

} // namespace

TEST(SchermRuimte, AFrameIsMovedAndShrunkIntoTheArea)
{
    const GevalT gevallen[] = {
        {"fits, stays", QRect(100, 50, 800, 600), QRect(100, 50, 800, 600)},
        {"below the lower edge", QRect(831, 596, 533, 208), QRect(831, 520, 533, 208)},
        {"beyond the right edge", QRect(900, 40, 760, 620), QRect(606, 40, 760, 620)},
        {"above and left of the area", QRect(-30, -12, 400, 300), QRect(0, 0, 400, 300)},
        {"wider than the screen", QRect(2, 187, 1643, 714), QRect(0, 14, 1366, 714)},
        {"taller than the screen", QRect(10, 0, 1040, 1000), QRect(10, 0, 1040, 728)},
    };
    for (const GevalT &geval : gevallen)
        EXPECT_EQ(BinnenGebied(geval.frame, kLaptop), geval.verwacht) << geval.naam;
    // An area that does not start at the origin (a second screen).
    EXPECT_EQ(BinnenGebied(QRect(1300, 700, 300, 200), QRect(1366, 0, 1600, 1000)), QRect(1366, 700, 300, 200));
}

// Before the window manager frames it, the window keeps room for a title bar
// and borders: its title bar is never above the area, its lower edge never
// under it.
TEST(SchermRuimte, AWindowOpensWhollyOnItsScreen)
{
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget venster;
    venster.resize(gebied.width() + 300, gebied.height() + 200);
    venster.move(gebied.right() - 100, gebied.bottom() - 50);
    ToonOpScherm(&venster);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    QCoreApplication::processEvents();
    // The window manager's frame, or the common one where it has none.
    const QRect metKader = venster.frameGeometry() != venster.geometry() ? venster.frameGeometry()
                                                                         : venster.geometry().adjusted(-4, -30, 4, 4);
    EXPECT_TRUE(gebied.contains(metKader)) << metKader.x() << "," << metKader.y() << " " << metKader.width() << "x"
                                           << metKader.height();
}

// A page wider than its scroll box widens the window by what the box lacks,
// as far as the room given; a page that fits, or no room, leaves it as it is.
TEST(SchermRuimte, AWidePageWidensTheWindowAsFarAsThereIsRoom)
{
    QWidget venster;
    auto *laag = new QHBoxLayout(&venster);
    laag->setContentsMargins(0, 0, 0, 0);
    auto *box = new QScrollArea(&venster);
    box->setWidgetResizable(true);
    box->setFrameShape(QFrame::NoFrame);
    auto *pagina = new QWidget;
    pagina->setMinimumSize(1290, 200);
    box->setWidget(pagina);
    laag->addWidget(box);
    venster.resize(1032, 600);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    QCoreApplication::processEvents();
    const int tekort = box->horizontalScrollBar()->maximum();
    ASSERT_GT(tekort, 0);
    EXPECT_EQ(BreedteVoorPaginas(venster, 1592), 1032 + tekort);
    EXPECT_EQ(BreedteVoorPaginas(venster, 1100), 1100);
    // No room beyond its width: the window keeps its size, never narrows.
    EXPECT_EQ(BreedteVoorPaginas(venster, 1000), 1032);
    venster.resize(1032 + tekort, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    pagina->setMinimumSize(600, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(BreedteVoorPaginas(venster, 1592), 1032 + tekort);
}

TEST(SchermRuimte, AStatusPaneWithALongHintAsksNoWidthForIt)
{
    QMainWindow venster;
    auto *paneel = new TStatusPaneel(venster.statusBar());
    venster.statusBar()->addWidget(paneel, 1);
    paneel->setText(QStringLiteral("Uitvaart, premieberekening en archiveren horen bij één berekening: kies die op de "
                                   "tab \"Hypotheekberekeningen\" (of open het dossier en daarin de berekening) en "
                                   "kies dan het menu opnieuw."));
    EXPECT_LT(venster.minimumSizeHint().width(), 400);
    venster.resize(400, 200);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    EXPECT_TRUE(paneel->IsIngekort());
    paneel->setText(QStringLiteral("Admin"));
    EXPECT_FALSE(paneel->IsIngekort());
}
