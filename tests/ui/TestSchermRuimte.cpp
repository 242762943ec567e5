// Windows on a laptop's screen: a window larger than the free area is made
// to fit it and one that would stand partly off it is moved on; a window
// whose least size exceeds the area shows its content in a scroll box; the
// application's rule places every plain window and dialog it shows, its
// frame included; a status pane with a long hint asks no width for it; a
// wide page widens its window.

#include "ui/controls/SchermRuimte.h"
#include "ui/controls/StatusPaneel.h"

#include <QGuiApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

// A dialog that places itself off the screen (its corner given where its
// frame would be above and right of the area) is placed when shown, frame
// and all, at its own size where that fits; a popup is left where it places
// itself. (The application installs the same rule for every window with
// BewaakVensterPlaatsing, which would reach this binary's other tests.)
TEST(SchermRuimte, AWatchedWindowIsPlacedWhenShown)
{
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialoog;
    dialoog.resize(300, 200);
    dialoog.move(gebied.right() - 100, gebied.top() - 10);
    HoudOpSchermBijTonen(&dialoog);
    dialoog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialoog));
    QCoreApplication::processEvents();
    EXPECT_TRUE(gebied.contains(dialoog.geometry() + KaderVan(dialoog)))
        << dialoog.x() << "," << dialoog.y() << " frame " << KaderVan(dialoog).top();
    EXPECT_EQ(dialoog.size(), QSize(300, 200));
    // A popup places itself where it belongs.
    QWidget popup(nullptr, Qt::Popup);
    popup.resize(50, 50);
    popup.move(gebied.right() - 10, gebied.top() + 100);
    HoudOpSchermBijTonen(&popup);
    popup.show();
    QCoreApplication::processEvents();
    // Still past the right edge, as it was put (the test platform itself
    // may shift it by its frame's few pixels).
    EXPECT_GT(popup.geometry().right(), gebied.right());
}

// A window manager that places a window after it was shown (taking the
// window's corner for its frame's, or by a placement policy of its own) may
// put it partly below the area: within the moment of framing the window is
// placed again, wholly on the area at its own size. A move after that moment
// is the adviser's and stays.
TEST(SchermRuimte, AWindowTheWindowManagerPutsOffTheAreaIsPlacedAgain)
{
    struct VerplaatsingT
    {
        const char *naam;
        int naMs;
        bool teruggezet;
    };
    const VerplaatsingT gevallen[] = {
        {"by the window manager as it frames the window", 0, true},
        {"by the adviser, later", 1700, false},
    };
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    for (const VerplaatsingT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        QWidget venster;
        venster.resize(400, gebied.height() / 2);
        HoudOpSchermBijTonen(&venster);
        venster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
        QCoreApplication::processEvents();
        ASSERT_TRUE(gebied.contains(venster.geometry() + KaderVan(venster)));
        if (geval.naMs > 0)
            QTest::qWait(geval.naMs);
        // Its top where its frame's top was asked: 20 px lower than placed,
        // the lower edge past the area's.
        const QRect verschoven(venster.x(), gebied.bottom() - venster.height() + 20, venster.width(),
                               venster.height());
        venster.setGeometry(verschoven);
        QCoreApplication::processEvents();
        EXPECT_EQ(gebied.contains(venster.geometry() + KaderVan(venster)), geval.teruggezet)
            << venster.x() << "," << venster.y() << " " << venster.width() << "x" << venster.height();
        EXPECT_EQ(venster.size(), verschoven.size()) << "at its own size";
    }
}

// A window whose layout needs more height than the area: its content goes
// into a scroll box, the window is as high as the area allows with its
// frame, and the content keeps its least size (it scrolls, nothing is
// squeezed). Once: a second call changes nothing.
TEST(SchermRuimte, AWindowTallerThanTheAreaScrollsInside)
{
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog venster;
    auto *laag = new QVBoxLayout(&venster);
    auto *inhoud = new QLabel(QStringLiteral("Lang"));
    inhoud->setMinimumSize(200, gebied.height() + 300);
    laag->addWidget(inhoud);
    venster.move(gebied.topLeft());
    HoudOpScherm(&venster);
    const QMargins kader = KaderVan(venster);
    EXPECT_TRUE(gebied.contains(venster.geometry() + kader));
    EXPECT_LE(venster.height(), gebied.height() - kader.top() - kader.bottom());
    auto *box = venster.findChild<QScrollArea *>(QStringLiteral("vensterInhoud"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->widget()->isAncestorOf(inhoud));
    EXPECT_GE(inhoud->minimumHeight(), gebied.height() + 300);
    EXPECT_TRUE(LaatInhoudScrollen(&venster));
    EXPECT_EQ(venster.findChildren<QScrollArea *>().size(), 1);
}

// Centred with its frame: as much room above the title bar as below the
// lower border.
TEST(SchermRuimte, AWindowIsCentredWithItsFrame)
{
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget venster;
    venster.resize(200, 100);
    CentreerOpScherm(&venster);
    const QRect frame = venster.geometry() + KaderVan(venster);
    EXPECT_LE(std::abs((frame.top() - gebied.top()) - (gebied.bottom() - frame.bottom())), 1);
    EXPECT_LE(std::abs((frame.left() - gebied.left()) - (gebied.right() - frame.right())), 1);
    // Frameless: no frame is counted.
    QWidget zonder(nullptr, Qt::FramelessWindowHint);
    EXPECT_EQ(KaderVan(zonder), QMargins());
    EXPECT_EQ(KaderVan(venster).top(), std::max(kGewoonKader.top(), venster.geometry().top() - venster.frameGeometry().top()));
}

// Centred over the window it belongs to, frames against frames; where that
// would put it partly off the screen (the anchor at an edge) it is kept on.
TEST(SchermRuimte, AWindowIsCentredOverItsAnchorAndKeptOnTheScreen)
{
    const QRect gebied = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget anker;
    anker.setGeometry(QRect(gebied.topLeft() + QPoint(100, 130), QSize(600, 400)));
    QWidget venster;
    venster.resize(200, 100);
    CentreerOver(&venster, &anker);
    const QRect ankerFrame = anker.geometry() + KaderVan(anker);
    const QRect frame = venster.geometry() + KaderVan(venster);
    EXPECT_LE((frame.center() - ankerFrame.center()).manhattanLength(), 1) << "over the anchor's middle";
    EXPECT_EQ(venster.size(), QSize(200, 100));
    // The anchor in the screen's upper left corner: the window stays on it.
    anker.setGeometry(QRect(gebied.topLeft() + QPoint(4, 30), QSize(100, 40)));
    CentreerOver(&venster, &anker);
    EXPECT_TRUE(gebied.contains(venster.geometry() + KaderVan(venster)));
    // Without an anchor, in the screen's middle.
    CentreerOver(&venster, nullptr);
    const QRect midden = venster.geometry() + KaderVan(venster);
    EXPECT_LE(std::abs((midden.top() - gebied.top()) - (gebied.bottom() - midden.bottom())), 1);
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
