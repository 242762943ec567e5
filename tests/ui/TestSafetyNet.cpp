// The safety net between the program's handlers and Qt's event loop: a
// failure is logged with where it happened and shown once in Dutch, and the
// program goes on.

#include "ui/controls/SafetyNet.h"

#include "core/base/DatabaseError.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A button whose handler of one event kind fails the way a real handler
// does: an exception out of its event function.
class FailingButtonT : public QPushButton
{
public:
    using QPushButton::QPushButton;
    std::function<void()> failure;
    int handled = 0;

protected:
    bool event(QEvent *anEvent) override
    {
        if (anEvent->type() == QEvent::User) {
            ++handled;
            if (failure)
                failure();
            return true;
        }
        return QPushButton::event(anEvent);
    }
};

// Sends the event through Qt's own dispatch, guarded as the program's
// application object guards every event.
bool deliver(QObject *aReceiver, QEvent *anEvent)
{
    return SafetyNet::Deliver(aReceiver, anEvent,
                              [&] { return qApp->QApplication::notify(aReceiver, anEvent); });
}

// Lets the queued message come up.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QString logText()
{
    GetLog().flush();
    QFile file(GetLog().getFileName());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

struct FailureCase
{
    const char *name;
    std::function<void()> raise;
    QString shown;
};

void PrintTo(const FailureCase &aCase, std::ostream *aStream) { *aStream << aCase.name; }

std::vector<FailureCase> failureCases()
{
    return {
        {"library exception", [] { throw std::runtime_error("vector::_M_range_check"); },
         QStringLiteral("Er is een onverwachte fout opgetreden: vector::_M_range_check")},
        {"own exception", [] { throw EConvertError(QStringLiteral("'x' is geen geldig geheel getal")); },
         QStringLiteral("Er is een onverwachte fout opgetreden: 'x' is geen geldig geheel getal")},
        // A database failure carries its statement on the next lines: the
        // adviser sees the first line only.
        {"statement on later lines",
         [] { throw ETarvoError(QStringLiteral("ERROR: invalid byte sequence\r\nSELECT COUNT(*) FROM \"hypotheek\"")); },
         QStringLiteral("Er is een onverwachte fout opgetreden: ERROR: invalid byte sequence")},
        // A database failure's text is the server's and the statement's:
        // none of it reaches the adviser.
        {"database failure",
         [] {
             throw ETarvoDBError(
                 QStringLiteral("relation \"Kantoor_A.hypotheek\" does not exist\r\nSELECT COUNT(*) FROM \"hypotheek\""));
         },
         QStringLiteral("Er is een onverwachte fout opgetreden: de database meldt een fout. De details staan in het "
                        "logbestand.")},
        {"not an exception class", [] { throw 42; },
         QStringLiteral("Er is een onverwachte fout opgetreden: Onbekende fout")},
    };
}

class SafetyNetFailures : public ::testing::TestWithParam<FailureCase>
{
};

} // namespace

TEST_P(SafetyNetFailures, AnEventHandlerFailureIsShownOnceAndTheWidgetGoesOn)
{
    ScriptedDialogServiceT dialogs;
    settle();
    dialogs.clear();
    FailingButtonT button(QStringLiteral("Ok"));
    button.setObjectName(QStringLiteral("ok"));
    button.failure = GetParam().raise;
    const int reported = SafetyNet::ReportedCount();

    QEvent event(QEvent::User);
    EXPECT_FALSE(deliver(&button, &event));
    EXPECT_EQ(SafetyNet::ReportedCount(), reported + 1);
    EXPECT_EQ(dialogs.count(), 0) << "shown from the event loop, not from inside the handler";
    settle();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text, GetParam().shown);
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Tarvo"));

    // The widget still handles its events.
    button.failure = nullptr;
    QEvent next(QEvent::User);
    EXPECT_TRUE(deliver(&button, &next));
    EXPECT_EQ(button.handled, 2);
    settle();
    EXPECT_EQ(dialogs.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SafetyNetFailures, ::testing::ValuesIn(failureCases()),
                         [](const ::testing::TestParamInfo<FailureCase> &anInfo) {
                             std::string name = anInfo.param.name;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(SafetyNet, TheLogNamesTheFailureAndWhereItHappened)
{
    ScriptedDialogServiceT dialogs;
    FailingButtonT button(QStringLiteral("Ok"));
    button.setObjectName(QStringLiteral("opslaan"));
    button.failure = [] {
        throw ETarvoError(QStringLiteral("Deze sql-query kan niet worden uitgevoerd: \r\n\"SELECT 1\""));
    };
    QEvent event(QEvent::User);
    deliver(&button, &event);
    settle();
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("Onverwachte fout (QPushButton \"opslaan\", event User): [ETarvoError] "
                                            "Deze sql-query kan niet worden uitgevoerd:")))
        << log.right(600).toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("SELECT 1"))) << "the whole text goes to the log";
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_FALSE(dialogs.requests().at(0).text.contains(QStringLiteral("SELECT")));
}

TEST(SafetyNet, AStormOfFailuresGivesOneMessageUntilItIsClosed)
{
    ScriptedDialogServiceT dialogs;
    settle();
    dialogs.clear();
    FailingButtonT button(QStringLiteral("Ok"));
    button.failure = [] { throw std::runtime_error("verf op"); };
    const int reported = SafetyNet::ReportedCount();
    for (int i = 0; i < 100; ++i) {
        QEvent event(QEvent::User);
        deliver(&button, &event);
    }
    settle();
    EXPECT_EQ(SafetyNet::ReportedCount(), reported + 100) << "every failure is logged";
    EXPECT_EQ(dialogs.count(), 1);

    // Once the message was answered, the next failure is shown again.
    QEvent event(QEvent::User);
    deliver(&button, &event);
    settle();
    EXPECT_EQ(dialogs.count(), 2);
}

TEST(SafetyNet, AGuardedTimerThatFailsKeepsTheLoopRunning)
{
    ScriptedDialogServiceT dialogs;
    settle();
    dialogs.clear();
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &timer, SafetyNet::Guarded(QStringLiteral("test timer"), [&ticks] {
                         if (++ticks == 1)
                             throw std::runtime_error("eerste tik");
                     }));
    timer.start();
    for (int i = 0; i < 200 && ticks < 3; ++i)
        QTest::qWait(2);
    timer.stop();
    EXPECT_GE(ticks, 3) << "the timer went on after its failure";
    settle();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text, QStringLiteral("Er is een onverwachte fout opgetreden: eerste tik"));
}

TEST(SafetyNet, RunReportsAndTellsWhetherTheWorkEnded)
{
    ScriptedDialogServiceT dialogs;
    settle();
    dialogs.clear();
    EXPECT_TRUE(SafetyNet::Run(QStringLiteral("goed"), [] {}));
    EXPECT_FALSE(SafetyNet::Run(QStringLiteral("fout"), [] { throw EListError(3); }));
    settle();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text,
              QStringLiteral("Er is een onverwachte fout opgetreden: List index out of bounds (3)"));
}

TEST(SafetyNet, EventContextNamesReceiverAndEvent)
{
    QPushButton button;
    button.setObjectName(QStringLiteral("ok"));
    QEvent press(QEvent::MouseButtonPress);
    EXPECT_EQ(SafetyNet::EventContext(&button, &press), QStringLiteral("QPushButton \"ok\", event MouseButtonPress"));
    QObject plain;
    QEvent timer(QEvent::Timer);
    EXPECT_EQ(SafetyNet::EventContext(&plain, &timer), QStringLiteral("QObject, event Timer"));
}

TEST(SafetyNet, AdviserTextKeepsADatabaseFailuresWordsInTheLog)
{
    const auto failure = [](auto aRaise) {
        try {
            aRaise();
        } catch (...) {
            return std::current_exception();
        }
        return std::exception_ptr();
    };
    const struct
    {
        const char *name;
        std::exception_ptr failure;
        QString shown;
    } rows[] = {
        {"database",
         failure([] {
             throw ETarvoDBError(QStringLiteral("Deze sql-query kan niet worden uitgevoerd: \r\n\"DELETE FROM Sloten\""
                                                "\r\nSysteemmelding: server closed the connection"));
         }),
         QStringLiteral("de database meldt een fout. De details staan in het logbestand.")},
        {"own", failure([] { throw ETarvoError(QStringLiteral("schijf vol")); }), QStringLiteral("schijf vol")},
        {"library", failure([] { throw std::runtime_error("bad_alloc"); }), QStringLiteral("bad_alloc")},
        {"other", failure([] { throw 7; }), QStringLiteral("onbekend")},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(SafetyNet::AdviserText(row.failure, QStringLiteral("test.adviser"), QStringLiteral("onbekend")),
                  row.shown)
            << row.name;
    }
    EXPECT_TRUE(SafetyNet::IsDatabaseFailure(rows[0].failure));
    EXPECT_FALSE(SafetyNet::IsDatabaseFailure(rows[1].failure));
    EXPECT_FALSE(SafetyNet::IsDatabaseFailure(std::exception_ptr()));
    const QString log = logText();
    EXPECT_TRUE(log.contains(QStringLiteral("DELETE FROM Sloten"))) << "the whole text goes to the log";
}
