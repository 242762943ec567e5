#pragma once

// The program's last line of defence. An exception that would leave an event
// handler, a queued call or a timer into Qt's event loop ends the program on
// the spot, with the adviser's unsaved work in every open window. Here it is
// caught instead: logged with where it happened, shown to the adviser in the
// program's message dialog, and the program goes on.
//
// The application object sends every event through Deliver; code that queues
// its own work wraps it in Run or Guarded so a failure never even reaches
// Qt's frames.

#include <QString>

#include <exception>
#include <functional>
#include <utility>

class QEvent;
class QObject;

namespace SafetyNet {

// The failure is a database's (its text may hold statements).
bool IsDatabaseFailure(const std::exception_ptr &aFailure);

// What the adviser reads instead of a database failure's own text.
extern const QString kDatabaseFaultText;

// The text of a caught failure as the adviser may see it, to follow a lead
// such as "Opslaan mislukt: ". A database failure's text holds statements and
// the server's own words: it goes to the log (with aPlace) and the adviser
// reads kDatabaseFaultText. Any other failure gives its own text, or
// aOnbekend.
QString AdviserText(const std::exception_ptr &aFailure, const QString &aPlace,
                    const QString &aOnbekend = QStringLiteral("Onbekende fout"));

// "Er is een onverwachte fout opgetreden: " and the first line of the
// failure's text (a statement or other detail on later lines goes to the log
// only); for a database failure kDatabaseFaultText.
QString UnexpectedErrorText(const std::exception_ptr &aFailure);

// Logs the failure (class, whole text, context) and shows the message above
// once the event loop is free again. While a message waits or is on screen,
// further failures are logged only, so a failing paint cannot bury the
// adviser under dialogs.
void Report(const std::exception_ptr &aFailure, const QString &aContext);

// Runs aWork; a failure is reported, never passed on. False after a failure.
bool Run(const QString &aContext, const std::function<void()> &aWork);

// aWork wrapped by Run, for a timer's or a queued call's slot.
template <class Work>
auto Guarded(QString aContext, Work aWork)
{
    return [context = std::move(aContext), work = std::move(aWork)]() mutable { Run(context, work); };
}

// Reports the failure being handled (inside a catch) with the receiver and
// the event as context.
void ReportEventFailure(const QObject *aReceiver, const QEvent *anEvent);

// Delivers one event through aDeliver (the application's own notify); a
// failure is reported and the event counts as not handled. A template, so
// the delivery of every event costs no allocation.
template <class DeliverT>
bool Deliver(QObject *aReceiver, QEvent *anEvent, DeliverT &&aDeliver)
{
    try {
        return aDeliver();
    } catch (...) {
        ReportEventFailure(aReceiver, anEvent);
        return false;
    }
}

// "QPushButton \"ok\", event MouseButtonRelease": the context of an event.
QString EventContext(const QObject *aReceiver, const QEvent *anEvent);

// How many failures were reported in this process (tests, diagnostics).
int ReportedCount();

} // namespace SafetyNet
