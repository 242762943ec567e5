#include "ui/controls/SafetyNet.h"

#include "core/base/DatabaseError.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTimer>

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace {

const QString kLead = QStringLiteral("Er is een onverwachte fout opgetreden: ");

// A message waits in the queue or is on screen.
bool gMessagePending = false;
std::atomic<int> gReported{0};

// The readable class name of the failure, for the log.
QString failureClass(const std::exception_ptr &aFailure)
{
    try {
        std::rethrow_exception(aFailure);
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        if (!type)
            return QStringLiteral("onbekend");
        int status = 0;
        char *name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        const QString result = QString::fromLatin1(status == 0 && name ? name : type->name());
        std::free(name);
        return result;
    }
}

QString firstLine(const QString &aText)
{
    const QStringList lines = aText.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    return QString();
}

void showMessage(const QString &aText)
{
    try {
        MessageBoxEx(aText, QStringLiteral("Tarvo"), MB_OK | MB_ICONERROR);
    } catch (...) {
        // Showing the message failed as well; it is in the log.
    }
    gMessagePending = false;
}

} // namespace

namespace SafetyNet {

bool IsDatabaseFailure(const std::exception_ptr &aFailure)
{
    if (!aFailure)
        return false;
    try {
        std::rethrow_exception(aFailure);
    } catch (const ETarvoDBError &) {
        return true;
    } catch (...) {
        return false;
    }
}

const QString kDatabaseFaultText = QStringLiteral("de database meldt een fout. De details staan in het logbestand.");

QString AdviserText(const std::exception_ptr &aFailure, const QString &aPlace, const QString &aOnbekend)
{
    if (!IsDatabaseFailure(aFailure))
        return ExceptionText(aFailure, aOnbekend);
    TDebug::Log(ExceptionText(aFailure), aPlace);
    return kDatabaseFaultText;
}

QString UnexpectedErrorText(const std::exception_ptr &aFailure)
{
    if (IsDatabaseFailure(aFailure))
        return kLead + kDatabaseFaultText;
    const QString text = firstLine(ExceptionText(aFailure));
    return kLead + (text.isEmpty() ? QStringLiteral("Onbekende fout") : text);
}

void Report(const std::exception_ptr &aFailure, const QString &aContext)
{
    ++gReported;
    // The context in the text: the log's source column is too narrow for it.
    TDebug::Log(QStringLiteral("Onverwachte fout (%1): [%2] %3")
                    .arg(aContext, failureClass(aFailure), ExceptionText(aFailure)),
                QStringLiteral("SafetyNet"));
    if (gMessagePending)
        return;
    gMessagePending = true;
    const QString message = UnexpectedErrorText(aFailure);
    // Shown from the event loop, not from inside the handler that failed
    // (which may be a paint or a half-done layout).
    if (QCoreApplication *application = QCoreApplication::instance())
        QTimer::singleShot(0, application, [message] { showMessage(message); });
    else
        showMessage(message);
}

bool Run(const QString &aContext, const std::function<void()> &aWork)
{
    try {
        aWork();
        return true;
    } catch (...) {
        Report(std::current_exception(), aContext);
        return false;
    }
}

void ReportEventFailure(const QObject *aReceiver, const QEvent *anEvent)
{
    Report(std::current_exception(), EventContext(aReceiver, anEvent));
}

QString EventContext(const QObject *aReceiver, const QEvent *anEvent)
{
    QString receiver = aReceiver ? QString::fromLatin1(aReceiver->metaObject()->className()) : QStringLiteral("-");
    if (aReceiver && !aReceiver->objectName().isEmpty())
        receiver += QStringLiteral(" \"%1\"").arg(aReceiver->objectName());
    if (!anEvent)
        return receiver;
    const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
    const char *typeName = types.valueToKey(anEvent->type());
    return receiver + QStringLiteral(", event ") +
           (typeName ? QString::fromLatin1(typeName) : QString::number(int(anEvent->type())));
}

int ReportedCount() { return gReported.load(); }

} // namespace SafetyNet
