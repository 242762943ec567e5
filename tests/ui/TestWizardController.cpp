#include "ui/wizard/Navigator.h"
#include "ui/wizard/WizardController.h"
#include "ui/controls/BaseForm.h"
#include "ui/wizard/ProgrammaLogo.h"
#include "ui/wizard/WizardView.h"

#include "core/base/DatabaseError.h"
#include "core/base/Exceptions.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/SchermRuimte.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/view/ViewFramework.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest/QTest>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QKeySequence>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Everything the test wizard does, in order.
using EventLogT = QStringList;

class LoggedPageT : public WizardPageControllerT
{
public:
    LoggedPageT(QString aName, EventLogT &aLog) : name(std::move(aName)), fLog(aLog) {}
    bool CanLeave() override { return canLeave; }
    bool CheckPage() override { return valid; }
    void Activate() override
    {
        WizardPageControllerT::Activate();
        if (throwOnShow)
            throw ETarvoError(QStringLiteral("Pagina ") + name + QStringLiteral(" kon niet getoond worden."));
        fLog.append(QStringLiteral("show ") + name);
        if (onShow)
            onShow();
        fLog.append(QStringLiteral("shown ") + name);
    }

    QString name;
    bool canLeave = true;
    bool valid = true;
    bool throwOnShow = false;
    std::function<void()> onShow;

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        fLog.append(QStringLiteral("view ") + name);
        return std::make_unique<WizardPageViewT>(std::make_unique<ViewPlaneT>(new QWidget, true, name));
    }

private:
    EventLogT &fLog;
};

class LoggedProcessT : public SerialProcessControllerT
{
public:
    LoggedProcessT(QString aName, EventLogT &aLog) : name(std::move(aName)), fLog(aLog) {}

    LoggedPageT *page(const QString &aName)
    {
        return static_cast<LoggedPageT *>(AddChild(std::make_unique<LoggedPageT>(aName, fLog)));
    }
    LoggedProcessT *process(const QString &aName)
    {
        return static_cast<LoggedProcessT *>(AddChild(std::make_unique<LoggedProcessT>(aName, fLog)));
    }
    void AppendCaption(QString &aCaption) const override { aCaption += QStringLiteral("/") + name; }

    QString name;
    QSet<QString> skipped;
    bool canEnd = true;
    // Asks the adviser before it ends, as the advice wizard's root does.
    bool asks = false;
    bool AsksBeforeItEnds() const override { return asks; }

protected:
    static QString nameOf(const WizardChildT &aChild)
    {
        return aChild.page() ? static_cast<LoggedPageT *>(aChild.page())->name
                             : static_cast<LoggedProcessT *>(aChild.process())->name;
    }
    bool SkipChild(const WizardChildT &aChild) const override { return skipped.contains(nameOf(aChild)); }
    void EnterChild(const WizardChildT &aChild) override { fLog.append(QStringLiteral("load ") + nameOf(aChild)); }
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override
    {
        fLog.append(QStringLiteral("store ") + nameOf(aChild) + (aBackward ? QStringLiteral(" <") : QStringLiteral(" >")));
    }
    bool CanEnd(bool) const override { return asks ? const_cast<LoggedProcessT *>(this)->Confirm(QStringLiteral("Afsluiten?")) : canEnd; }

private:
    EventLogT &fLog;
};

// Root: A, process P (B1, B2, B3), C; without C when P ends the root.
struct TestWizardT
{
    explicit TestWizardT(bool aEindigtMetProces = false)
    {
        a = root.page(QStringLiteral("A"));
        p = root.process(QStringLiteral("P"));
        b1 = p->page(QStringLiteral("B1"));
        b2 = p->page(QStringLiteral("B2"));
        b3 = p->page(QStringLiteral("B3"));
        c = aEindigtMetProces ? nullptr : root.page(QStringLiteral("C"));
    }
    // Runs the queued commands until none is left.
    void run()
    {
        for (int guard = 0; wizard.PendingCommands() > 0 && guard < 1000; ++guard)
            QCoreApplication::processEvents();
        ASSERT_EQ(wizard.PendingCommands(), 0);
    }
    void start()
    {
        wizard.StartProcess(&root);
        run();
        log.clear();
    }
    void step(int anAction)
    {
        wizard.PostAction(anAction);
        run();
    }
    QString shown() const
    {
        auto *page = static_cast<LoggedPageT *>(wizard.CurrentPage());
        return page ? page->name : QString();
    }
    QStringList only(const QString &aPrefix) const { return log.filter(QRegularExpression(QLatin1Char('^') + aPrefix)); }

    ScriptedDialogServiceT dialogs;
    EventLogT log;
    WizardControllerT wizard;
    LoggedProcessT root{QStringLiteral("R"), log};
    LoggedPageT *a, *b1, *b2, *b3, *c;
    LoggedProcessT *p;
};

TEST(WizardController, ForwardWalksIntoAndOutOfChildProcessNeverLoadingSkippedPages)
{
    TestWizardT t;
    t.p->skipped.insert(QStringLiteral("B2"));
    t.wizard.StartProcess(&t.root);
    EXPECT_EQ(t.wizard.CurrentPage(), nullptr) << "a command never runs inside the call that posted it";
    t.run();
    EXPECT_EQ(t.shown(), QStringLiteral("A"));
    EXPECT_EQ(t.wizard.Caption(), QStringLiteral("/R"));

    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        t.step(waForward);
        visited << t.shown();
        if (i == 0) {
            EXPECT_EQ(t.wizard.Caption(), QStringLiteral("/R/P"));
        }
    }
    EXPECT_EQ(visited, (QStringList{"B1", "B3", "C"}));
    EXPECT_EQ(t.wizard.ProcessCount(), 1);
    EXPECT_EQ(t.p->Parent(), nullptr) << "an ended process loses its parent";
    for (const QString &line : t.log)
        EXPECT_FALSE(line.endsWith(QStringLiteral(" B2")) || line.contains(QStringLiteral("B2 "))) << line.toStdString();
    // Each page is loaded after its view exists and stored when left forward.
    EXPECT_EQ(t.only(QStringLiteral("store")),
              (QStringList{"store A >", "store B1 >", "store B3 >", "store P >"}));
    EXPECT_LT(t.log.indexOf(QStringLiteral("view B1")), t.log.indexOf(QStringLiteral("load B1")));
    EXPECT_LT(t.log.indexOf(QStringLiteral("load B1")), t.log.indexOf(QStringLiteral("show B1")));
}

TEST(WizardController, BackIntoChildProcessStartsAtItsLastPage)
{
    TestWizardT t;
    t.p->skipped.insert(QStringLiteral("B3"));
    t.start();
    for (int i = 0; i < 3; ++i)
        t.step(waForward);
    ASSERT_EQ(t.shown(), QStringLiteral("C"));
    t.log.clear();
    t.step(waBack);
    EXPECT_EQ(t.shown(), QStringLiteral("B2")) << "the last page that is not skipped";
    EXPECT_FALSE(t.b2->EnteredForward());
    EXPECT_EQ(t.only(QStringLiteral("store")), (QStringList{"store C <"}));
    t.step(waBack);
    t.step(waBack);
    EXPECT_EQ(t.shown(), QStringLiteral("A"));
    EXPECT_EQ(t.wizard.ProcessCount(), 1);
}

TEST(WizardController, ForwardNeedsMayLeaveAndValidationBackOnlyMayLeave)
{
    struct CaseT
    {
        bool canLeave;
        bool valid;
        int action;
        const char *expected;
    };
    const CaseT cases[] = {
        {true, false, waForward, "B1"}, {true, false, waBack, "A"},  {false, true, waForward, "B1"},
        {false, true, waBack, "B1"},    {true, true, waForward, "B2"},
    };
    for (const CaseT &c : cases) {
        TestWizardT t;
        t.start();
        t.step(waForward);
        ASSERT_EQ(t.shown(), QStringLiteral("B1"));
        t.b1->canLeave = c.canLeave;
        t.b1->valid = c.valid;
        t.log.clear();
        t.step(c.action);
        EXPECT_EQ(t.shown(), QString::fromLatin1(c.expected)) << c.canLeave << c.valid << c.action;
        const bool left = t.shown() != QStringLiteral("B1");
        EXPECT_EQ(t.only(QStringLiteral("store B1")).size(), left ? 1 : 0) << "nothing is stored when leaving fails";
    }
}

TEST(WizardController, ForwardOnLastPageThatCannotEndStoresAndStays)
{
    TestWizardT t;
    t.p->canEnd = false;
    t.start();
    for (int i = 0; i < 5; ++i)
        t.step(waForward);
    EXPECT_EQ(t.shown(), QStringLiteral("B3"));
    EXPECT_EQ(t.only(QStringLiteral("store B3")).size(), 2);
    EXPECT_EQ(t.wizard.ProcessCount(), 2);
}

// Going on past the last child asks the root whether it may end; "Nee"
// keeps the wizard as it was. The child process had ended and was stored
// before the question: it is entered again at its last page, loaded, and the
// buttons go on from there (it stayed ended: blank tabs, a dead forward).
TEST(WizardController, NoToTheRootsEndEntersItsLastChildAgainWhereTheAdviserWas)
{
    for (const bool achteruit : {false, true}) {
        TestWizardT t(true);
        t.start();
        const int stappen = achteruit ? 0 : 3; // to B1, B2, B3
        for (int i = 0; i < stappen; ++i)
            t.step(waForward);
        if (achteruit) {
            // Back from A: the root's first child is a page.
            t.root.canEnd = false;
            t.log.clear();
            t.step(waBack);
            EXPECT_EQ(t.shown(), QStringLiteral("A"));
            EXPECT_EQ(t.wizard.ProcessCount(), 1);
            EXPECT_TRUE(t.only(QStringLiteral("load")).contains(QStringLiteral("load A")));
            t.step(waForward);
            EXPECT_EQ(t.shown(), QStringLiteral("B1"));
            continue;
        }
        ASSERT_EQ(t.shown(), QStringLiteral("B3"));
        t.root.canEnd = false;
        t.log.clear();
        t.step(waForward);
        EXPECT_EQ(t.shown(), QStringLiteral("B3"));
        EXPECT_EQ(t.wizard.ProcessCount(), 2) << "the process runs again";
        EXPECT_EQ(t.only(QStringLiteral("load")), (QStringList{"load P", "load B3"}));
        EXPECT_FALSE(t.wizard.Terminated());
        t.step(waBack);
        EXPECT_EQ(t.shown(), QStringLiteral("B2")) << "the buttons work";
        t.step(waForward);
        t.root.canEnd = true;
        t.dialogs.addAnswer(IDYES);
        t.step(waForward);
        EXPECT_EQ(t.wizard.ProcessCount(), 0) << "asked again and agreed: it ends";
        EXPECT_TRUE(t.wizard.Terminated());
    }
}

TEST(WizardController, BackOnFirstPageEndsRootAndAsksTheCloseQuestion)
{
    for (const bool modified : {false, true}) {
        for (const int answer : {IDNO, IDYES}) {
            TestWizardT t;
            t.start();
            t.a->SetModified(modified);
            t.dialogs.addAnswer(answer);
            t.step(waBack);
            ASSERT_EQ(t.dialogs.count(), 1);
            EXPECT_EQ(t.dialogs.requests().at(0).caption, QStringLiteral("Bevestiging"));
            EXPECT_EQ(t.dialogs.requests().at(0).text,
                      modified ? t.wizard.GetCloseQuestionModified() : t.wizard.GetCloseQuestion());
            EXPECT_EQ(t.wizard.Terminated(), answer == IDYES);
            // "Nee" leaves the wizard as it was: the root runs again on its
            // first page, which navigates (it stayed without a process).
            EXPECT_EQ(t.wizard.ProcessCount(), answer == IDYES ? 0 : 1);
            if (answer == IDNO) {
                EXPECT_EQ(t.shown(), QStringLiteral("A"));
                t.step(waForward);
                EXPECT_EQ(t.shown(), QStringLiteral("B1"));
            }
        }
    }
    TestWizardT t;
    EXPECT_EQ(t.wizard.GetCloseQuestion(), QStringLiteral("Weet u zeker dat u deze analyse wilt afsluiten? "));
}

TEST(WizardController, CommandsPostedByOneHandlerRunInOrderAfterItReturns)
{
    TestWizardT t;
    t.start();
    t.a->onShow = [&] {
        t.a->onShow = nullptr;
        t.wizard.SetActivePage(t.c);
        t.wizard.SetActivePage(t.b1);
        t.log.append(QStringLiteral("posted"));
    };
    t.wizard.SetActivePage(t.a);
    t.run();
    EXPECT_EQ(t.only(QStringLiteral("show|shown|posted")),
              (QStringList{"show A", "posted", "shown A", "show C", "shown C", "show B1", "shown B1"}));
    EXPECT_EQ(t.shown(), QStringLiteral("B1"));
    EXPECT_EQ(HourglassDepth(), 0);
}

// A question or a long run keeps the window painted with an event loop of
// its own; a command posted meanwhile (a click, the next page) waits until
// the command that is running has returned.
TEST(WizardController, ACommandNeverRunsInsideTheEventLoopOfTheCommandThatIsRunning)
{
    TestWizardT t;
    t.start();
    t.a->onShow = [&] {
        t.a->onShow = nullptr;
        t.wizard.SetActivePage(t.c);
        t.wizard.AfterCommands([&] { t.log.append(QStringLiteral("after")); });
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(t.wizard.CommandRunning());
        t.log.append(QStringLiteral("loop done"));
    };
    t.wizard.SetActivePage(t.a);
    t.run();
    QCoreApplication::processEvents();
    EXPECT_EQ(t.only(QStringLiteral("show|shown|loop|after")),
              (QStringList{"show A", "loop done", "shown A", "show C", "shown C", "after"}));
    EXPECT_EQ(t.shown(), QStringLiteral("C"));
    EXPECT_FALSE(t.wizard.CommandRunning());
}

// Clicks that pile up while the program is busy: each applies to the page it
// was made on, and a page its process has left, or a process that is ending,
// takes no further click.
TEST(WizardController, AClickForAPageThatHasGoneOrAProcessThatEndsDoesNothing)
{
    struct CaseT
    {
        const char *name;
        int stappen;     // forward steps first
        int klikken;     // forward clicks posted before any runs
        const char *getoond;
        int processen;
        QStringList opgeslagen;
    };
    const CaseT cases[] = {
        {"two clicks on A move one page", 0, 2, "B1", 2, {"store A >"}},
        {"three clicks on B2 move one page", 2, 3, "B3", 2, {"store B2 >"}},
        {"two clicks on the last page of P end it once", 3, 2, "C", 1, {"store B3 >", "store P >"}},
    };
    for (const CaseT &c : cases) {
        TestWizardT t;
        t.start();
        for (int i = 0; i < c.stappen; ++i)
            t.step(waForward);
        t.log.clear();
        for (int i = 0; i < c.klikken; ++i)
            t.wizard.PostClick(waForward);
        t.run();
        EXPECT_EQ(t.shown(), QString::fromLatin1(c.getoond)) << c.name;
        EXPECT_EQ(t.wizard.ProcessCount(), c.processen) << c.name;
        EXPECT_EQ(t.only(QStringLiteral("store")), c.opgeslagen) << c.name;
        EXPECT_FALSE(t.wizard.Terminated()) << c.name;
        // The buttons go on from where the one click led.
        t.step(waBack);
        EXPECT_NE(t.shown(), QString::fromLatin1(c.getoond)) << c.name;
    }
}

// The last page's forward clicked twice ends the wizard's processes once: its
// root asks once, and "Nee" keeps the wizard where it was, also when the
// question runs an event loop of its own as the program's message box does.
TEST(WizardController, TwoClicksPastTheEndAskOnceAndNeeKeepsTheWizard)
{
    struct LusVraagT : DialogServiceT
    {
        LusVraagT() : vorige(SetDialogService(this)) {}
        ~LusVraagT() override { SetDialogService(vorige); }
        int execute(const DialogRequestT &aRequest) override
        {
            vragen << aRequest.text;
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            return IDNO;
        }
        QStringList vragen;
        DialogServiceT *vorige;
    };
    TestWizardT t(true);
    LusVraagT vraag;
    t.start();
    for (int i = 0; i < 3; ++i)
        t.step(waForward);
    ASSERT_EQ(t.shown(), QStringLiteral("B3"));
    t.root.asks = true;
    t.wizard.PostClick(waForward);
    t.wizard.PostClick(waForward);
    t.run();
    EXPECT_EQ(vraag.vragen, QStringList{QStringLiteral("Afsluiten?")});
    EXPECT_FALSE(t.wizard.Terminated()) << "no second end ran while the question was open";
    EXPECT_EQ(t.shown(), QStringLiteral("B3"));
    EXPECT_EQ(t.wizard.ProcessCount(), 2);
    t.step(waBack);
    EXPECT_EQ(t.shown(), QStringLiteral("B2"));
}

// Closing every window (the program's stop) while a command of the wizard
// runs leaves it on the screen with a word why; once the work is done it
// closes as always.
TEST(WizardController, CloseNowWhileACommandRunsKeepsTheWindowAndSaysWhy)
{
    TestWizardT t;
    t.start();
    bool gesloten = true;
    t.a->onShow = [&] {
        t.a->onShow = nullptr;
        gesloten = t.wizard.CloseNow();
    };
    t.wizard.SetActivePage(t.a);
    t.run();
    EXPECT_FALSE(gesloten);
    EXPECT_FALSE(t.wizard.Terminated());
    EXPECT_EQ(t.dialogs.texts(), QStringList{WizardControllerT::kNogBezig});
    t.dialogs.clear();
    t.dialogs.addAnswer(IDYES);
    EXPECT_TRUE(t.wizard.CloseNow());
    EXPECT_TRUE(t.wizard.Terminated());
}

TEST(WizardController, PageThatThrowsIsReportedAndTheWizardGoesOn)
{
    TestWizardT t;
    t.start();
    t.b1->throwOnShow = true;
    t.step(waForward);
    EXPECT_EQ(HourglassDepth(), 0) << "the busy cursor is balanced after a failure";
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.requests().at(0).text, QStringLiteral("Pagina B1 kon niet getoond worden."));
    EXPECT_EQ(t.dialogs.requests().at(0).flags & MB_ICONERROR, MB_ICONERROR);
    t.b1->throwOnShow = false;
    t.step(waForward);
    EXPECT_EQ(t.shown(), QStringLiteral("B2")) << "the wizard stays usable";
    EXPECT_EQ(t.dialogs.count(), 1);
}

TEST(WizardController, ADatabaseFailureOfACommandShowsNoStatement)
{
    TestWizardT t;
    t.start();
    t.b1->onShow = [] {
        throw ETarvoDBError(QStringLiteral("Fout in query:\r\nserver closed the connection unexpectedly\r\n"
                                           "SELECT * FROM \"hypotheek\" WHERE id = 7"));
    };
    t.step(waForward);
    ASSERT_EQ(t.dialogs.count(), 1);
    EXPECT_EQ(t.dialogs.requests().at(0).text,
              QStringLiteral("Er is een onverwachte fout opgetreden: ") + SafetyNet::kDatabaseFaultText);
    t.b1->onShow = nullptr;
    t.step(waForward);
    EXPECT_EQ(t.shown(), QStringLiteral("B2")) << "the wizard stays usable";
}

TEST(WizardController, NavigationButtonsAndUnwinding)
{
    TestWizardT t;
    t.start();
    EXPECT_TRUE(t.wizard.BackEnabled());
    EXPECT_TRUE(t.wizard.ForwardEnabled());
    t.step(waForward);
    t.step(waForward);
    ASSERT_EQ(t.shown(), QStringLiteral("B2"));
    // In unwinding mode every step enters child 0 of the process that continues.
    t.wizard.SetUnwinding(true);
    t.log.clear();
    t.wizard.TerminateProcess(true);
    t.run();
    EXPECT_FALSE(t.wizard.Unwinding());
    EXPECT_EQ(t.wizard.ProcessCount(), 1);
    EXPECT_EQ(t.shown(), QStringLiteral("A"));
}

// --- navigator ------------------------------------------------------------------

class TestNavigatorT : public NavigatorT
{
public:
    using NavigatorT::NavigatorT;
    int known = 0;

protected:
    bool InsertSubtree(QTreeWidgetItem *aParent, const void *aNewObject) override
    {
        if (aNewObject != &known)
            return false;
        AddNode(aParent, QStringLiteral("nieuw"), aNewObject);
        AddNode(aParent, QStringLiteral("nieuw 2"), aNewObject);
        return true;
    }
    QString ClassNameOf(const void *) const override { return QStringLiteral("TOnbekendT"); }
};

TEST(Navigator, FindRebuildInsertDelete)
{
    WizardControllerT wizard;
    SetActiveWizardController(&wizard);
    QWidget owner;
    TestNavigatorT nav(&wizard, &owner);
    EXPECT_EQ(wizard.GetNavigator(), &nav);
    int x = 0, y = 0, missing = 0;
    QTreeWidgetItem *first = nav.AddNode(nullptr, QStringLiteral("<Specificatie persoon>"), &x);
    QTreeWidgetItem *second = nav.AddNode(nullptr, QStringLiteral("<Specificatie inkomen>"), &y);
    nav.AddNode(second, QStringLiteral("kopie"), &x);
    nav.AddNode(first, QStringLiteral("oud"), nullptr);

    EXPECT_EQ(nav.FindNode(&x), first) << "parents before children, top to bottom";
    EXPECT_FALSE(nav.Rebuild(&missing, false));
    EXPECT_FALSE(nav.Delete(&missing));

    EXPECT_TRUE(nav.Insert(&x, &nav.known));
    EXPECT_EQ(first->childCount(), 3);
    EXPECT_EQ(second->childCount(), 1) << "only the first node of the object";

    EXPECT_TRUE(nav.Rebuild(&x, false));
    EXPECT_EQ(wizard.StatusText(), QStringLiteral("Replace [TOnbekendT] failed: class not found"));
    EXPECT_EQ(first->childCount(), 0);

    EXPECT_FALSE(nav.Insert(&y, &missing));
    EXPECT_EQ(wizard.StatusText(), QStringLiteral("Insert failed: class not found"));

    EXPECT_TRUE(nav.Replace(&y, &nav.known, true));
    EXPECT_EQ(nav.FindNode(&y), nullptr);
    EXPECT_EQ(second->childCount(), 2);

    EXPECT_TRUE(nav.Delete(&nav.known));
    EXPECT_EQ(nav.topLevelItemCount(), 1);

    nav.resize(300, 300);
    nav.PrepareMenuAt(QPoint(150, 290));
    EXPECT_FALSE(nav.ExpandLineAction()->isEnabled()) << "a right click on empty space";
    nav.PrepareMenuAt(nav.visualItemRect(first).center());
    EXPECT_TRUE(nav.ExpandLineAction()->isEnabled());
    SetActiveWizardController(nullptr);
}

} // namespace

namespace {

TEST(WizardController, InstructionButtonOnlyForAFilledSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Instructies.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[P.URL]\nURL=http://voorbeeld/a,b\n[P.HTML]\nURL=\nHTML=<b>uitleg</b>\n[P.LEEG]\nURL=\nHTML=\n");
    file.close();
    WizardControllerT wizard;
    wizard.SetInstructionsFile(path);
    EXPECT_TRUE(wizard.HasInstruction(QStringLiteral("P.URL")));
    EXPECT_TRUE(wizard.HasInstruction(QStringLiteral("P.HTML")));
    EXPECT_FALSE(wizard.HasInstruction(QStringLiteral("P.LEEG")));
    EXPECT_FALSE(wizard.HasInstruction(QStringLiteral("P.GEEN")));
    wizard.SetInstructionsFile(dir.filePath(QStringLiteral("ontbreekt.ini")));
    EXPECT_FALSE(wizard.HasInstruction(QStringLiteral("P.URL")));
}

} // namespace

namespace {

TEST(WizardView, ButtonsPostCommandsAndFollowTheWizard)
{
    TestWizardT t;
    WizardViewT &view = t.wizard.CreateView();
    t.start();
    EXPECT_EQ(view.windowTitle(), QStringLiteral("/R"));
    view.ForwardButton()->click();
    EXPECT_EQ(t.shown(), QStringLiteral("A")) << "the click only posts";
    t.run();
    EXPECT_EQ(t.shown(), QStringLiteral("B1"));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("/R/P"));
    t.wizard.SetStatusText(QStringLiteral("Bezig"));
    EXPECT_EQ(view.StatusText(), QStringLiteral("Bezig"));

    EXPECT_EQ(view.TabIdOf(view.GetContainer()), 0);
    EXPECT_EQ(view.TabIdOf(&view), -1);
    view.SelectTab(17);
    EXPECT_EQ(view.GetSelectedTab(), 17);
    EXPECT_EQ(WizardTabCaption(17), QStringLiteral("Scenario's"));
    EXPECT_EQ(WizardTabName(13), QStringLiteral("tbshtpreResultaten"));
    EXPECT_EQ(WizardTabCount(), 21);
}

TEST(WizardView, NavigationButtonsShowIconsAndKeepTheirAccelerators)
{
    WizardControllerT wizard;
    WizardViewT &view = wizard.CreateView();
    const struct
    {
        const char *name;
        const char *keys;
    } knoppen[] = {{"backButton", "Alt+R"}, {"forwardButton", "Alt+L"}, {"btnHome", "Alt+H"}, {"SluitenButton", ""}};
    for (const auto &k : knoppen) {
        auto *button = view.findChild<QPushButton *>(QString::fromLatin1(k.name));
        ASSERT_NE(button, nullptr) << k.name;
        EXPECT_FALSE(button->icon().isNull()) << k.name;
        EXPECT_TRUE(button->text().isEmpty()) << k.name << " shows its icon, not a letter";
        EXPECT_EQ(button->shortcut(), QKeySequence(QString::fromLatin1(k.keys))) << k.name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << k.name;
    }
}

// A page shown in a tab sheet follows the window's size.
TEST(WizardView, APageFillsItsTabSheetWhenTheWindowGrows)
{
    QWidget sheet;
    sheet.setLayout(new QVBoxLayout);
    ViewPlaneT plane(new QWidget, true, QStringLiteral("Pagina"));
    plane.ShowIn(&sheet);
    sheet.resize(400, 300);
    sheet.show();
    QCoreApplication::processEvents();
    sheet.resize(900, 700);
    QCoreApplication::processEvents();
    EXPECT_GT(plane.BasePanel()->width(), 800);
    EXPECT_GT(plane.BasePanel()->height(), 600);
    plane.TakeBack();
    EXPECT_NE(plane.BasePanel()->parentWidget(), &sheet);
}

// A page form's content panel goes back to its form when the page is left,
// so the next page is alone on the sheet.
TEST(WizardView, APageFormsPanelLeavesTheSheetWhenTakenBack)
{
    QWidget sheet;
    sheet.setLayout(new QVBoxLayout);
    auto *form = new TbaseForm;
    ViewPlaneT plane(form, true, QStringLiteral("P.1"));
    QWidget *panel = form->findChild<QWidget *>(QStringLiteral("basePanel"));
    ASSERT_NE(panel, nullptr);
    plane.ShowIn(&sheet);
    EXPECT_EQ(panel->parentWidget(), &sheet);
    EXPECT_EQ(plane.BasePanel(), panel) << "also while it is not the form's";
    plane.TakeBack();
    EXPECT_EQ(panel->parentWidget(), form);
    EXPECT_TRUE(sheet.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty());
    ViewPlaneT next(new TbaseForm, true, QStringLiteral("P.2"));
    next.ShowIn(&sheet);
    EXPECT_EQ(sheet.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST(WizardView, GeometryIsKeptAndAWindowOffScreenIsCentred)
{
    ScriptedDialogServiceT dialogs;
    QRect stored;
    {
        WizardControllerT wizard;
        WizardViewT &view = wizard.CreateView();
        stored = view.geometry();
        EXPECT_GT(stored.width(), 0);
    }
    {
        WizardControllerT wizard;
        WizardViewT &view = wizard.CreateView();
        EXPECT_EQ(view.size(), stored.size()) << "opened and closed unchanged reopens with the same size";
        view.move(-500, -500);
    }
    WizardControllerT wizard;
    WizardViewT &view = wizard.CreateView();
    EXPECT_GE(view.x(), 0);
    EXPECT_GE(view.y(), 0);
}

} // namespace

namespace {

TEST(WizardController, WarningsConfirmationsAndReleasingAWizard)
{
    ScriptedDialogServiceT dialogs;
    WizardControllerT wizard;
    wizard.ShowWarning(QStringLiteral("Let op"));
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(wizard.Confirm(QStringLiteral("Doorgaan?")));
    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(wizard.Confirm(QStringLiteral("Doorgaan?")));
    ASSERT_EQ(dialogs.count(), 3);
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Tarvo"));
    EXPECT_EQ(dialogs.requests().at(0).flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(dialogs.requests().at(1).caption, QStringLiteral("Bevestiging"));
    EXPECT_EQ(dialogs.requests().at(1).flags & MB_YESNO, MB_YESNO);

    QPointer<WizardControllerT> closed = new WizardControllerT;
    SetActiveWizardController(closed);
    wizard.PostTerminateWizard(closed);
    EXPECT_FALSE(closed.isNull()) << "released only when the command runs";
    for (int guard = 0; wizard.PendingCommands() > 0 && guard < 100; ++guard)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(ActiveWizardController(), nullptr) << "a wizard that goes is no longer the active one";
}

} // namespace

namespace {

// A wizard that starts its root itself, as the real wizards do.
class SelfStartingWizardT : public WizardControllerT
{
public:
    explicit SelfStartingWizardT(WizardProcessControllerT &aRoot) : fRoot(aRoot) {}
    bool allowTabChange = true;
    QList<int> selectedTabs;
    bool CanChangeTab() override { return allowTabChange; }
    void SelectTabPage(int aTabId) override { selectedTabs << aTabId; }

protected:
    void Start() override
    {
        if (Modal()) {
            DoStartProcess(&fRoot);
            Show();
        } else {
            StartProcess(&fRoot);
        }
    }

private:
    WizardProcessControllerT &fRoot;
};

// A folder with the window's logo and icon files.
struct LayoutFolderT
{
    void picture(const QString &aName, const char *aFormat)
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(dir.filePath(aName), aFormat));
    }
    void damaged(const QString &aName)
    {
        QFile file(dir.filePath(aName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("geen afbeelding");
    }
    QTemporaryDir dir;
};

// A wizard window on the layout folder opens without a message; with a logo
// (and then its icon) or without.
void expectQuietWindow(const QString &aFolder, bool aLogo)
{
    ScriptedDialogServiceT dialogs;
    WizardControllerT wizard;
    wizard.SetLayoutFolder(aFolder);
    WizardViewT &view = wizard.CreateView();
    EXPECT_EQ(dialogs.count(), 0) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(view.HasLogo(), aLogo);
    if (aLogo) {
        EXPECT_FALSE(view.windowIcon().isNull());
    }
}

TEST(WizardController, ModalWizardRunsItsCommandsInsideShowModalAndEndsWithOk)
{
    EventLogT log;
    ScriptedDialogServiceT dialogs;
    LayoutFolderT layout;
    layout.picture(QStringLiteral("logo.bmp"), "BMP");
    layout.picture(QStringLiteral("logo.ico"), "ICO");
    LoggedProcessT root(QStringLiteral("R"), log);
    LoggedPageT *a = root.page(QStringLiteral("A"));
    root.page(QStringLiteral("B"));
    SelfStartingWizardT wizard(root);
    wizard.SetLayoutFolder(layout.dir.path());
    // Page A steps forward; page B closes the wizard; the question is answered yes.
    a->onShow = [&] {
        a->onShow = nullptr;
        wizard.PostAction(waForward);
    };
    static_cast<LoggedPageT *>(root.getPages(1).page())->onShow = [&] { wizard.Quit(); };
    dialogs.addAnswer(IDYES);
    // A wizard that never closes must not hang the test run.
    QTimer::singleShot(5000, &wizard, [&] {
        if (wizard.View())
            wizard.View()->EndModal(WizardViewT::kModalCancel);
    });
    const int result = wizard.ShowModal();
    EXPECT_EQ(result, WizardViewT::kModalOk);
    EXPECT_TRUE(wizard.Modal());
    EXPECT_FALSE(wizard.Terminated()) << "a modal wizard ends through its modal result";
    EXPECT_EQ(log.filter(QStringLiteral("shown")), (QStringList{"shown A", "shown B"}));
    ASSERT_EQ(dialogs.count(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.requests().at(0).text, wizard.GetCloseQuestion());
    EXPECT_TRUE(wizard.View()->HasLogo());
    EXPECT_FALSE(wizard.View()->isVisible());
}

TEST(WizardView, LogoAndIconFilesAreLoadedOrReportedAsDamaged)
{
    const QString damagedStart = QStringLiteral(
        "Een of meerdere bestanden zijn beschadigd.\r\n\r\nStart de applicatie opnieuw op om deze bestanden opnieuw te "
        "downloaden\r\nBestand: ");
    {
        // A PNG beside the bitmap is preferred; both files fine: no message.
        LayoutFolderT layout;
        layout.damaged(QStringLiteral("logo.bmp"));
        layout.picture(QStringLiteral("logo.png"), "PNG");
        layout.picture(QStringLiteral("logo.ico"), "ICO");
        expectQuietWindow(layout.dir.path(), true);
    }
    {
        // A damaged logo is reported once, and stays as it is; the icon is
        // then not reported too.
        ScriptedDialogServiceT dialogs;
        LayoutFolderT layout;
        layout.damaged(QStringLiteral("logo.bmp"));
        layout.damaged(QStringLiteral("logo.ico"));
        WizardControllerT wizard;
        wizard.SetLayoutFolder(layout.dir.path());
        WizardViewT &view = wizard.CreateView();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Fout bij inladen van logo afbeelding"));
        EXPECT_EQ(dialogs.requests().at(0).text, damagedStart + layout.dir.filePath(QStringLiteral("logo.bmp")));
        EXPECT_EQ(dialogs.requests().at(0).flags & MB_ICONWARNING, MB_ICONWARNING);
        EXPECT_FALSE(view.HasLogo());
        QFile logo(layout.dir.filePath(QStringLiteral("logo.bmp")));
        ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
        EXPECT_EQ(logo.readAll(), QByteArray("geen afbeelding")) << "never replaced";
    }
    {
        ScriptedDialogServiceT dialogs;
        LayoutFolderT layout;
        layout.picture(QStringLiteral("logo.bmp"), "BMP");
        layout.damaged(QStringLiteral("logo.ico"));
        WizardControllerT wizard;
        wizard.SetLayoutFolder(layout.dir.path());
        wizard.CreateView();
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Fout bij inladen van icoon bestand"));
        EXPECT_EQ(dialogs.requests().at(0).text, damagedStart + layout.dir.filePath(QStringLiteral("logo.ico")));
    }
}

TEST(WizardView, AnAbsentLogoOrIconIsNoFault)
{
    // An installation without an office logo: no message, no picture.
    LayoutFolderT layout;
    expectQuietWindow(layout.dir.filePath(QStringLiteral("layout/special")), false);
    EXPECT_TRUE(QDir(layout.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << "a wizard writes nothing there";
}

TEST(WizardView, TheProgramsInstalledLogoAndIconLoadWithoutAMessage)
{
    LayoutFolderT layout;
    ASSERT_EQ(InstalleerProgrammaLogo(layout.dir.path()).size(), 2);
    expectQuietWindow(layout.dir.path(), true);
}

TEST(WizardView, MenusStatusPanelsAndVersion)
{
    ScriptedDialogServiceT dialogs;
    const QString savedVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("5.2.7041.300"));
    WizardControllerT wizard;
    WizardViewT &view = wizard.CreateView();
    QCoreApplication::setApplicationVersion(savedVersion);
    EXPECT_EQ(view.StatusPanel(1), QStringLiteral("V5.2.7041.300"));
    EXPECT_EQ(view.StatusPanel(0), QString());
    QStringList menus;
    for (QAction *action : view.MenuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&Bestand", "Beel&d", "&HDN", "H&ulpberekeningen", "Rentes", "Besparing", "&Info"}));
    ASSERT_NE(view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("&Status naar opnieuw versturen")), nullptr);
    ASSERT_NE(view.MenuItem(QStringLiteral("H&ulpberekeningen"), QStringLiteral("&Annuïteiten lening")), nullptr);
    EXPECT_EQ(view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("&Sluiten")), nullptr);
    QAction *item = view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("Valideer voor geldig HDN bericht"));
    ASSERT_NE(item, nullptr);
    item->setText(QStringLiteral("Aanzetten valideren voor geldig HDN bericht"));
    EXPECT_EQ(view.MenuItem(QStringLiteral("&HDN"), QStringLiteral("Valideer voor geldig HDN bericht")), item)
        << "an item keeps being found by its first caption";
}

TEST(WizardView, ContainerRedrawIsPausedWhileAPageIsSwappedAndResumedAfterAFailure)
{
    TestWizardT t;
    t.wizard.CreateView();
    t.dialogs.clear(); // the test folder has no logo
    QWidget *container = t.wizard.View()->GetContainer();
    bool pausedDuringShow = false;
    t.a->onShow = [&] { pausedDuringShow = !container->updatesEnabled(); };
    t.start();
    EXPECT_TRUE(pausedDuringShow);
    EXPECT_TRUE(container->updatesEnabled());
    t.b1->throwOnShow = true;
    t.step(waForward);
    EXPECT_EQ(t.dialogs.count(), 1);
    EXPECT_TRUE(container->updatesEnabled()) << "resumed also when the page failed";
    EXPECT_EQ(HourglassDepth(), 0);
}

TEST(WizardView, ARefusedTabChangeKeepsTheTabAndAnAllowedOneReachesTheWizard)
{
    ScriptedDialogServiceT dialogs;
    EventLogT log;
    LoggedProcessT root(QStringLiteral("R"), log);
    root.page(QStringLiteral("A"));
    SelfStartingWizardT wizard(root);
    WizardViewT &view = wizard.CreateView();
    wizard.allowTabChange = false;
    view.Tabs()->setCurrentIndex(3);
    EXPECT_EQ(view.Tabs()->currentIndex(), 0);
    EXPECT_EQ(view.GetSelectedTab(), 0);
    EXPECT_TRUE(wizard.selectedTabs.isEmpty());
    wizard.allowTabChange = true;
    view.Tabs()->setCurrentIndex(3);
    EXPECT_EQ(view.GetSelectedTab(), 3);
    EXPECT_EQ(wizard.selectedTabs, (QList<int>{3}));
    view.SelectTab(5);
    EXPECT_EQ(wizard.selectedTabs, (QList<int>{3})) << "selecting from code raises no event";
    view.SetTabVisible(7, false);
    EXPECT_FALSE(view.IsTabVisible(7));

    // Halfway through a command (a run that leaves its page) the tab stays.
    auto *a = static_cast<LoggedPageT *>(root.getPages(0).page());
    a->onShow = [&] {
        a->onShow = nullptr;
        view.Tabs()->setCurrentIndex(4);
        view.HomeButton()->setEnabled(true);
        view.HomeButton()->click();
    };
    wizard.SetActivePage(a);
    for (int guard = 0; wizard.PendingCommands() > 0 && guard < 100; ++guard)
        QCoreApplication::processEvents();
    EXPECT_EQ(wizard.selectedTabs, (QList<int>{3}));
    EXPECT_EQ(dialogs.count(), 0) << "no home question either";
}

// A page whose content needs a given width, in a scroll box as the program's
// page forms have it.
class WidePageT : public LoggedPageT
{
public:
    WidePageT(QString aName, EventLogT &aLog, int aWidth) : LoggedPageT(std::move(aName), aLog), fWidth(aWidth) {}

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override
    {
        auto *panel = new QWidget;
        auto *layout = new QVBoxLayout(panel);
        auto *box = new QScrollArea;
        box->setWidgetResizable(true);
        auto *content = new QWidget;
        content->setMinimumSize(fWidth, 200);
        box->setWidget(content);
        layout->addWidget(box);
        return std::make_unique<WizardPageViewT>(std::make_unique<ViewPlaneT>(panel, true, name));
    }

private:
    int fWidth;
};

// On a laptop the wizard takes its width at its first page and keeps it: a
// wider page that follows does not widen the window, so Next stays under
// the adviser's hand; the window stays wholly on the screen.
TEST(WizardViewLaptop, TheNavigationButtonsKeepTheirPlaceOverPagesOfDifferentWidths)
{
    ScriptedDialogServiceT dialogs;
    EventLogT log;
    LoggedProcessT root(QStringLiteral("R"), log);
    // Narrow, then wider than the window opens at, then wider still.
    for (const auto &[name, width] : {std::pair{"smal", 600}, std::pair{"breed", 1150}, std::pair{"breedst", 1290}})
        root.AddChild(std::make_unique<WidePageT>(QString::fromLatin1(name), log, width));
    WizardControllerT wizard;
    WizardViewT &view = wizard.CreateView();
    const auto settle = [&] {
        for (int guard = 0; wizard.PendingCommands() > 0 && guard < 1000; ++guard)
            QCoreApplication::processEvents();
        QTest::qWait(50);
    };
    wizard.StartProcess(&root);
    settle();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    settle();
    const QRect area = view.screen()->availableGeometry();
    const QSize size = view.size();
    const QPoint forward = view.ForwardButton()->mapToGlobal(QPoint(0, 0));
    const QPoint back = view.BackButton()->mapToGlobal(QPoint(0, 0));
    EXPECT_GE(size.width(), std::min(1290, area.width() - KaderVan(view).left() - KaderVan(view).right()))
        << "the first page already takes the width the wide pages need";
    for (const auto &[action, next] : {std::pair{waForward, "breed"}, std::pair{waForward, "breedst"},
                                        std::pair{waBack, "breed"}}) {
        wizard.PostAction(action);
        settle();
        ASSERT_EQ(static_cast<LoggedPageT *>(wizard.CurrentPage())->name, QString::fromLatin1(next));
        EXPECT_EQ(view.size(), size) << next;
        EXPECT_EQ(view.ForwardButton()->mapToGlobal(QPoint(0, 0)), forward) << next;
        EXPECT_EQ(view.BackButton()->mapToGlobal(QPoint(0, 0)), back) << next;
        EXPECT_TRUE(area.contains(view.frameGeometry())) << next;
    }
}

} // namespace
