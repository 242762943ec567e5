// Work run off the application's thread while its event loop turns: the
// loop turns meanwhile, the work's exception reaches the caller, and the
// application's end asks the work to stop and ends the wait only after the
// work has ended.

#include "core/platform/Achtergrond.h"

#include "core/base/Exceptions.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(Achtergrond, TheEventLoopTurnsWhileTheWorkRunsOnAThreadOfItsOwn)
{
    std::atomic<bool> los{false};
    QThread *werkDraad = nullptr;
    int tikken = 0;
    // The work ends only once the loop has turned: without a turning loop
    // this would never end.
    QTimer tik;
    tik.setInterval(1);
    QObject::connect(&tik, &QTimer::timeout, [&] {
        if (++tikken == 3)
            los = true;
    });
    tik.start();
    EXPECT_TRUE(VoerUitTerwijlLusDraait([&] {
        werkDraad = QThread::currentThread();
        while (!los)
            QThread::msleep(1);
    }));
    EXPECT_GE(tikken, 3);
    EXPECT_NE(werkDraad, QCoreApplication::instance()->thread());
}

TEST(Achtergrond, TheWorksExceptionIsRaisedAtTheCaller)
{
    EXPECT_THROW(VoerUitTerwijlLusDraait([] { throw ETarvoError(QStringLiteral("kapot")); }), ETarvoError);
}

TEST(Achtergrond, TheApplicationsEndEndsTheWaitAfterTheWorkAndSaysSo)
{
    std::atomic<bool> los{false};
    bool werkKlaar = false;
    bool uitkomst = true;
    bool nogEenKeer = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(10, [&] {
            QCoreApplication::exit(0);
            los = true;
        });
        uitkomst = VoerUitTerwijlLusDraait([&] {
            while (!los)
                QThread::msleep(1);
            werkKlaar = true;
        });
        // Started after the end: runs, and says the program is stopping.
        nogEenKeer = VoerUitTerwijlLusDraait([] {});
    });
    QCoreApplication::exec();
    EXPECT_TRUE(werkKlaar);
    EXPECT_FALSE(uitkomst);
    EXPECT_FALSE(nogEenKeer);
}

// A work that waits on an outside service stops when the program stops: its
// thread is asked to end, rather than the program waiting for its time-out.
TEST(Achtergrond, TheApplicationsEndAsksTheWorkToStop)
{
    bool gevraagd = false;
    bool uitkomst = true;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(10, [] { QCoreApplication::exit(0); });
        uitkomst = VoerUitTerwijlLusDraait([&] {
            // Would wait for ever if nobody asked it to stop.
            while (!QThread::currentThread()->isInterruptionRequested())
                QThread::msleep(1);
            gevraagd = true;
        });
    });
    QCoreApplication::exec();
    EXPECT_TRUE(gevraagd);
    EXPECT_FALSE(uitkomst);
}

} // namespace
