#include "core/platform/Achtergrond.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <exception>
#include <memory>

bool VoerUitTerwijlLusDraait(const std::function<void()> &aWerk)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        aWerk();
        return true;
    }
    std::exception_ptr fout;
    const std::unique_ptr<QThread> werker(QThread::create([&aWerk, &fout] {
        try {
            aWerk();
        } catch (...) {
            fout = std::current_exception();
        }
    }));
    QEventLoop lus;
    bool klaar = false;
    // Queued to this thread: the loop ends at the work's end. Any other end
    // of the loop is the application quitting (QCoreApplication::exit ends
    // every loop of its thread, and loops started after it end at once).
    QObject::connect(werker.get(), &QThread::finished, &lus, [&lus, &klaar] {
        klaar = true;
        lus.quit();
    });
    werker->start();
    lus.exec();
    // The program is stopping: the work is asked to end (a web-service call
    // ends within a tenth of a second) rather than run to its time-out.
    if (!klaar)
        werker->requestInterruption();
    werker->wait();
    if (fout)
        std::rethrow_exception(fout);
    return klaar;
}
