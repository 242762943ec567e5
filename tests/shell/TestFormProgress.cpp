#include "shell/controls/FormProgress.h"
#include "ui/controls/ScreenScaling.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// A clock the test moves by hand.
struct ProgressClockFixture : ::testing::Test
{
    qint64 tick = 1000;
    void SetUp() override
    {
        SetProgressClock([this] { return tick; });
        ResetProgressRepaintTime();
    }
    void TearDown() override
    {
        SetProgressClock({});
        ResetProgressRepaintTime();
    }
};

} // namespace

TEST_F(ProgressClockFixture, ThousandStepsUpdateOncePerWholePercent)
{
    TfrmProgress progress(nullptr, true, false, 1000);
    QSignalSpy moves(progress.mainBar(), &QProgressBar::valueChanged);
    for (int i = 0; i < 1000; ++i) {
        tick += 60; // always past the 50 ms limit
        progress.StepMain();
    }
    EXPECT_EQ(moves.count(), 101);
    EXPECT_EQ(progress.mainPercent()->text(), QStringLiteral("100 %"));
}

TEST_F(ProgressClockFixture, StepsWithin50MillisecondsOnlyCount)
{
    TfrmProgress progress(nullptr, false, false, 10);
    QSignalSpy moves(progress.mainBar(), &QProgressBar::valueChanged);
    tick += 51;
    progress.StepMain(); // 10 %: shown, remembers the time
    for (int i = 0; i < 8; ++i) {
        tick += 5; // 40 ms in all: nothing shown
        progress.StepMain();
    }
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(progress.mainPercent()->text(), QStringLiteral("10 %"));
    tick += 60;
    progress.StepMain(); // the tenth step
    EXPECT_EQ(progress.mainPercent()->text(), QStringLiteral("100 %"));
    EXPECT_EQ(progress.mainBar()->value(), 10);
}

TEST_F(ProgressClockFixture, ExactlyFiftyMillisecondsIsNotEnough)
{
    TfrmProgress progress(nullptr, false, false, 4);
    tick += 51;
    progress.StepMain();
    tick += 50;
    progress.StepMain();
    EXPECT_EQ(progress.mainPercent()->text(), QStringLiteral("25 %"));
}

TEST_F(ProgressClockFixture, ZeroMaximumNeverDividesAndCompleteMainFills)
{
    TfrmProgress progress(nullptr, false, true, 0);
    tick += 100;
    progress.StepMain();
    EXPECT_TRUE(progress.mainPercent()->text().isEmpty());
    progress.StartDetail(0, QStringLiteral("Stap"));
    EXPECT_TRUE(progress.detailPercent()->text().isEmpty());
    progress.StartDetail(3, QStringLiteral("Stap"));
    EXPECT_EQ(progress.detailPercent()->text(), QStringLiteral("0 %"));
    EXPECT_EQ(progress.detailTitle()->text(), QStringLiteral("Stap"));
    progress.StartMain(8);
    progress.CompleteMain();
    EXPECT_EQ(progress.mainBar()->value(), progress.mainBar()->maximum());
}

TEST(FormProgress, ClientHeightFollowsTheStrips)
{
    EXPECT_EQ(TfrmProgress::clientHeightFor(false, false), ScaleToDPI(49));
    EXPECT_EQ(TfrmProgress::clientHeightFor(true, true), 2 * ScaleToDPI(49) + ScaleToDPI(65) + 32);
}

TEST(FormProgress, CancelDisablesTheButtonAndSetsTheFlag)
{
    TfrmProgress progress(nullptr, true, false, 5);
    EXPECT_FALSE(progress.Cancelled());
    progress.cancelButton()->click();
    EXPECT_TRUE(progress.Cancelled());
    EXPECT_EQ(progress.cancelButton()->text(), QStringLiteral("Het proces wordt afgebroken..."));
    EXPECT_FALSE(progress.cancelButton()->isEnabled());

    TfrmSimpleProgressBar simple;
    simple.cxButton1->click();
    EXPECT_TRUE(simple.Cancelled);
}

TEST(FormProgress, BothWindowsAnswerTheCancelQuestionOfARun)
{
    TfrmProgress progress(nullptr, true, false, 5);
    VoortgangT &metBalken = progress;
    EXPECT_FALSE(metBalken.Afgebroken());
    progress.cancelButton()->click();
    EXPECT_TRUE(metBalken.Afgebroken());

    TfrmSimpleProgressBar simple;
    VoortgangT &enkel = simple;
    enkel.StartMain(3);
    enkel.StepMain();
    enkel.StepMain();
    enkel.SetCaption(QStringLiteral("Samenstellen document..."));
    EXPECT_EQ(simple.cxProgressBar->value(), 2);
    EXPECT_EQ(simple.cxProgressBar->maximum(), 3);
    EXPECT_EQ(simple.windowTitle(), QStringLiteral("Samenstellen document..."));
    for (int i = 0; i < 4; ++i)
        enkel.StepMain();
    EXPECT_EQ(simple.cxProgressBar->value(), 3) << "the bar stops at its maximum";
    EXPECT_FALSE(enkel.Afgebroken());
    simple.cxButton1->click();
    EXPECT_TRUE(enkel.Afgebroken());
}

// What a run does stands in the window itself, whole, and the window is
// wide enough for its title: the title bar alone cut these off at 241
// pixels ("Samenst... cument..."). A title line replaces the caption's text
// for as long as it says something; no steps give a busy bar; the line
// under the bar says why the other windows wait and can be set by the run.
TEST(FormProgress, TheCancellableWindowShowsWhatItDoesWholeAndWhyTheOthersWait)
{
    for (const QString &titel : {QStringLiteral("Samenstellen document..."), QStringLiteral("Controleren stukken..."),
                                 QStringLiteral("Aanmaken grafieken..."),
                                 QStringLiteral("PDF maken van de documenten")}) {
        TfrmSimpleProgressBar venster;
        VoortgangT &v = venster;
        v.SetCaption(titel);
        venster.show();
        QApplication::processEvents();
        EXPECT_EQ(venster.tekst()->text(), titel);
        EXPECT_TRUE(venster.tekst()->isVisible());
        // The title bar's buttons and icon take some 150 pixels besides.
        EXPECT_GE(venster.width(), venster.fontMetrics().horizontalAdvance(titel) + 150) << titel.toStdString();
        EXPECT_GE(venster.tekst()->width(), venster.tekst()->fontMetrics().horizontalAdvance(titel))
            << titel.toStdString() << ": the text in the window is not cut off either";
    }
    TfrmSimpleProgressBar venster;
    VoortgangT &v = venster;
    v.SetCaption(QStringLiteral("PDF maken van de documenten"));
    v.SetTopTitle(QStringLiteral("PDF maken van Persoonlijk Financieel Advies"));
    EXPECT_EQ(venster.tekst()->text(), QStringLiteral("PDF maken van Persoonlijk Financieel Advies"));
    EXPECT_EQ(venster.windowTitle(), QStringLiteral("PDF maken van de documenten"));
    v.SetTopTitle(QString());
    EXPECT_EQ(venster.tekst()->text(), QStringLiteral("PDF maken van de documenten"));
    v.StartMain(0);
    EXPECT_EQ(venster.cxProgressBar->maximum(), 0) << "a busy bar";
    v.StartMain(4);
    EXPECT_EQ(venster.cxProgressBar->maximum(), 4);
    EXPECT_EQ(venster.wachtRegel()->text(), TfrmSimpleProgressBar::kWachtRegel);
    v.SetWachtRegel(QStringLiteral("De documenten worden gemaakt."));
    EXPECT_EQ(venster.wachtRegel()->text(), QStringLiteral("De documenten worden gemaakt."));
    // Afbreken is seen at once, also while the run waits for another program.
    venster.cxButton1->click();
    EXPECT_EQ(venster.cxButton1->text(), TfrmProgress::kWordtAfgebroken);
    EXPECT_FALSE(venster.cxButton1->isEnabled());
}

TEST(FormProgress, TheShellInstallsTheCancellableWindowForRunsThatMayStop)
{
    const VoortgangDienstenT vorige = InstalleerVoortgangDiensten({});
    EXPECT_EQ(MaakAfbreekbaarVoortgangVenster(), nullptr) << "nothing installed: no window";
    InstalleerVoortgangVensters();
    const std::unique_ptr<VoortgangT> venster = MaakAfbreekbaarVoortgangVenster();
    auto *simple = dynamic_cast<TfrmSimpleProgressBar *>(venster.get());
    ASSERT_NE(simple, nullptr);
    EXPECT_TRUE(simple->cxButton1->isVisibleTo(simple));
    EXPECT_EQ(simple->cxButton1->text(), QStringLiteral("Afbreken"));
    InstalleerVoortgangDiensten(vorige);
}

// A window that was active when a run began may close during the run (a
// test's or a dialog's window going its way): the run's progress window is
// its own and goes on, rather than being deleted with it.
TEST(FormProgress, ARunsWindowOutlivesTheWindowThatWasActiveWhenItBegan)
{
    const VoortgangDienstenT vorige = InstalleerVoortgangDiensten({});
    InstalleerVoortgangVensters();
    auto actief = std::make_unique<QWidget>();
    actief->setGeometry(100, 100, 600, 400);
    actief->show();
    QApplication::setActiveWindow(actief.get());
    const std::unique_ptr<VoortgangT> afbreekbaar = MaakAfbreekbaarVoortgangVenster();
    const std::unique_ptr<VoortgangT> voortgang = MaakVoortgangVenster();
    for (VoortgangT *v : {afbreekbaar.get(), voortgang.get()}) {
        auto *venster = dynamic_cast<QWidget *>(v);
        ASSERT_NE(venster, nullptr);
        EXPECT_EQ(venster->parentWidget(), nullptr) << "not the active window's child";
        EXPECT_TRUE(actief->frameGeometry().contains(venster->geometry().center())) << "opened over it";
    }
    // While a run's window shows, the other windows take no click.
    for (VoortgangT *v : {afbreekbaar.get(), voortgang.get()}) {
        v->ShowAndRepaint();
        EXPECT_EQ(QApplication::activeModalWidget(), dynamic_cast<QWidget *>(v));
        dynamic_cast<QWidget *>(v)->hide();
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    actief.reset();
    voortgang->SetTopTitle(QStringLiteral("Berekenen maximaal van Kustlicht"));
    voortgang->StepMain();
    auto *progress = dynamic_cast<TfrmProgress *>(voortgang.get());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->topTitle()->text(), QStringLiteral("Berekenen maximaal van Kustlicht"));
    InstalleerVoortgangDiensten(vorige);
}
