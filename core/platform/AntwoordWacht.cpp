#include "core/platform/AntwoordWacht.h"

#include <QNetworkReply>
#include <QThread>
#include <QTimer>

AntwoordWachtUitkomstT WachtOpAntwoord(QNetworkReply &aAntwoord,
                                       const AntwoordWachtRegelsT &aRegels)
{
    QThread *draad = QThread::currentThread();
    const auto gestopt = [&aRegels, draad] {
        return (aRegels.stop && aRegels.stop->load()) || draad->isInterruptionRequested();
    };
    if (aAntwoord.isFinished())
        return AntwoordWachtUitkomstT::Klaar;
    AntwoordWachtUitkomstT uitkomst = AntwoordWachtUitkomstT::Klaar;
    // Aborting finishes the reply, which ends the loop: the reply is never
    // left running behind a wait that gave up on it.
    const auto breekAf = [&aAntwoord, &uitkomst](AntwoordWachtUitkomstT aReden) {
        if (aAntwoord.isFinished())
            return;
        uitkomst = aReden;
        aAntwoord.abort();
    };
    if (gestopt()) {
        breekAf(AntwoordWachtUitkomstT::Afgebroken);
        return uitkomst;
    }
    QEventLoop lus;
    QObject::connect(&aAntwoord, &QNetworkReply::finished, &lus, &QEventLoop::quit);
    QTimer limiet;
    limiet.setSingleShot(true);
    QObject::connect(&limiet, &QTimer::timeout, &lus,
                     [&] { breekAf(AntwoordWachtUitkomstT::TeLaat); });
    QTimer stop;
    stop.setInterval(kAntwoordWachtStopMs);
    QObject::connect(&stop, &QTimer::timeout, &lus, [&] {
        if (gestopt())
            breekAf(AntwoordWachtUitkomstT::Afgebroken);
    });
    if (aRegels.tijdslimietMs > 0)
        limiet.start(aRegels.tijdslimietMs);
    stop.start();
    // The reply may have finished while the loop was made ready: its
    // signal has gone then and would never end the loop.
    if (!aAntwoord.isFinished())
        lus.exec(aRegels.lus);
    // Ended otherwise: the application is quitting (its exit ends every
    // loop of its thread, at once for loops started after it).
    breekAf(AntwoordWachtUitkomstT::Afgebroken);
    return uitkomst;
}
