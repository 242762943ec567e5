// A page's send off the window's thread: while the worker holds the page,
// a click or a key reaches nothing (nor later, once the button is live
// again), and a wizard closed meanwhile stays until the send and the
// caller's work after it are done, then closes.

#include "pages/support/AchtergrondVerzending.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A wizard window with a send button; closing deletes it, as the wizard's
// window does.
struct WizardT
{
    WizardT()
    {
        venster = new QWidget;
        venster->setAttribute(Qt::WA_DeleteOnClose);
        knop = new QPushButton(QStringLiteral("Verzenden"), venster);
        QObject::connect(knop, &QPushButton::clicked, [this] { ++klikken; });
        venster->show();
    }
    ~WizardT() { delete venster.data(); }

    QPointer<QWidget> venster;
    QPushButton *knop = nullptr;
    int klikken = 0;
};

// Until the test lets it go, the worker waits, as a slow service would.
class TraagWerkT
{
public:
    void operator()()
    {
        while (!fLos)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void laatLos() { fLos = true; }

private:
    std::atomic<bool> fLos{false};
};

} // namespace

TEST(AchtergrondVerzending, AWizardClosedDuringTheSendClosesOnlyAfterTheCallerIsDone)
{
    struct GevalT
    {
        const char *naam;
        bool viaVenstersysteem; // the window system's close, else the program's own
    };
    for (const GevalT geval : {GevalT{"knop van het venster", true}, GevalT{"close()", false}}) {
        WizardT wizard;
        TraagWerkT werk;
        AchtergrondVerzendingT verzending;
        bool gesloten = false;
        QTimer::singleShot(20, [&] {
            if (geval.viaVenstersysteem)
                QCoreApplication::postEvent(wizard.venster->windowHandle(), new QCloseEvent);
            else
                gesloten = wizard.venster->close();
        });
        QTimer::singleShot(120, [&] { werk.laatLos(); });
        ASSERT_TRUE(verzending.verstuur(nullptr, QStringLiteral("Versturen"), [&] { werk(); })) << geval.naam;
        // The caller's work after the send finds its page.
        ASSERT_FALSE(wizard.venster.isNull()) << geval.naam;
        EXPECT_TRUE(wizard.venster->isVisible()) << geval.naam;
        EXPECT_FALSE(gesloten) << geval.naam;
        wizard.knop->setText(QStringLiteral("Verzonden"));

        // Back in the loop it came from, the window closes as asked.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(wizard.venster.isNull()) << geval.naam;
    }
}

TEST(AchtergrondVerzending, AClickDuringTheSendReachesNothingNowNorLater)
{
    WizardT wizard;
    TraagWerkT werk;
    AchtergrondVerzendingT verzending;
    int verzonden = 0;
    QTimer::singleShot(20, [&] {
        QTest::mouseClick(wizard.knop, Qt::LeftButton);
        QTest::keyClick(wizard.knop, Qt::Key_Space);
        // A second send of the page itself: refused, nothing sent.
        EXPECT_FALSE(verzending.verstuur(nullptr, QStringLiteral("Versturen"), [&] { ++verzonden; }));
    });
    QTimer::singleShot(120, [&] { werk.laatLos(); });
    ASSERT_TRUE(verzending.verstuur(nullptr, QStringLiteral("Versturen"), [&] {
        werk();
        ++verzonden;
    }));
    QCoreApplication::processEvents();
    EXPECT_EQ(verzonden, 1);
    EXPECT_EQ(wizard.klikken, 0);
    // After the send the button works again.
    QTest::mouseClick(wizard.knop, Qt::LeftButton);
    EXPECT_EQ(wizard.klikken, 1);
}
