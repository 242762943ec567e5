#include "core/platform/Log.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateFiles.h"
#include "core/platform/Utility.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QStringEncoder>
#include <QThread>
#include <QTimer>
#include <mutex>
#include <sys/file.h>

Q_LOGGING_CATEGORY(lcTarvoLog, "tarvo.log", QtWarningMsg)

namespace {

// Milliseconds of a monotonic clock, for the age of the last forced flush.
qint64 tickMs()
{
    static QElapsedTimer theTimer = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return theTimer.elapsed();
}

bool isBreakCharacter(QChar aChar)
{
    return aChar == QLatin1Char(' ') || aChar == QLatin1Char(',') || aChar == QLatin1Char('-')
        || aChar == QLatin1Char('.');
}

// The encoding of a log file is looked at once per file and process: the
// file this process writes is UTF-8 from then on.
bool firstLookAt(const QString &aFileName)
{
    static QMutex lock;
    static QSet<QString> seen;
    QMutexLocker locker(&lock);
    if (seen.contains(aFileName))
        return false;
    seen.insert(aFileName);
    return true;
}

int textLength(const QStringList &aLines)
{
    int total = 0;
    for (const QString &line : aLines)
        total += line.size() + 2;
    return total;
}

} // namespace

TLog::TLog(const QString &aFolder, const QString &aSuffix, ClockT aClock, bool aWriteHeader)
    : fClock(aClock ? std::move(aClock) : ClockT([] { return QDateTimeFromDate(Now()); }))
    , fFolder(PlatformPathsT::withDelimiter(aFolder.isEmpty() ? PlatformPathsT::logFolder() : aFolder))
    , fSuffix(aSuffix)
{
    fFileName = fFolder + QFileInfo(PlatformPathsT::programFile()).completeBaseName() + QStringLiteral(".log");
    if (!fSuffix.trimmed().isEmpty())
        fFileName += QLatin1Char('.') + fSuffix.trimmed();
    QDir().mkpath(fFolder);

    // The deferred flush belongs to the event loop of the main thread, even
    // when a worker thread happens to log first.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        fTimer = new QTimer;
        fTimer->setInterval(kTimerIntervalMs);
        QObject::connect(fTimer, &QTimer::timeout, fTimer, [this] {
            {
                // Nothing waiting: the timer rests until the next line.
                QMutexLocker locker(&fLock);
                if (fPending.isEmpty()) {
                    fArmed = false;
                    fTimer->stop();
                    return;
                }
            }
            flush();
        });
        if (QThread::currentThread() != app->thread())
            fTimer->moveToThread(app->thread());
    }
    fLastFlushMs = tickMs();
    fFileExisted = QFileInfo::exists(fFileName);
    if (aWriteHeader)
        writeHeader();
}

TLog::~TLog()
{
    stopTimer();
    flush();
}

void TLog::stopTimer()
{
    if (!fTimer)
        return;
    QTimer *timer = fTimer;
    QObject::disconnect(timer, nullptr, nullptr, nullptr);
    fTimer = nullptr;
    fArmed = false;
    if (timer->thread() == QThread::currentThread() || !QCoreApplication::instance()) {
        delete timer;
        return;
    }
    QMetaObject::invokeMethod(timer, "stop", Qt::QueuedConnection);
    timer->deleteLater();
    // A deferred flush that is running on the other thread ends first.
    for (int waited = 0; fFlushing && waited < 50; ++waited)
        QThread::msleep(1);
}

void TLog::armTimer(bool anArmed)
{
    if (!fTimer || fArmed.exchange(anArmed) == anArmed)
        return;
    runOnTimerThread(anArmed);
}

void TLog::runOnTimerThread(bool aStart)
{
    if (!fTimer)
        return;
    if (fTimer->thread() == QThread::currentThread()) {
        if (aStart)
            fTimer->start();
        else
            fTimer->stop();
    } else {
        QMetaObject::invokeMethod(fTimer, aStart ? "start" : "stop", Qt::QueuedConnection);
    }
}

void TLog::writeHeader()
{
    if (fFileExisted)
        for (int i = 0; i < 3; ++i)
            writeBlankLine();
    log(HYPApplicationT::getTitle(), QString());
    writeSeparator();
    const auto numbers = FileVersionInfoRetrieverT::parseVersion(QCoreApplication::applicationVersion());
    QString build;
    if (numbers[2] > 0 || numbers[3] > 0) {
        const QDateTime moment = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).addDays(numbers[2]).addSecs(numbers[3]);
        build = QStringLiteral(", build ") + moment.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    }
    log(QStringLiteral("Versie %1.%2%3").arg(numbers[0]).arg(numbers[1]).arg(build), QString());
}

void TLog::setImmediate(bool aFlag)
{
    fImmediate = aFlag;
    if (aFlag) {
        armTimer(false);
        flush();
    }
}

QString TLog::getFileName() const { return fFileName; }

void TLog::writeSeparator() { log(QString(79, QLatin1Char('-')), QString()); }
void TLog::writeBlankLine() { log(QStringLiteral("  "), QString()); }

QString TLog::timestamp(const QDateTime &aMoment)
{
    // Two-digit year; milliseconds with at least two digits.
    const QString base = aMoment.toString(QStringLiteral("yy-MM-dd HH:mm:ss"));
    const QString millis = QString::number(aMoment.time().msec()).rightJustified(2, QLatin1Char('0'));
    return base + QLatin1Char('.') + millis;
}

QString TLog::sourceColumn(const QString &aSource)
{
    return aSource.left(20).trimmed().leftJustified(20, QLatin1Char(' '));
}

QStringList TLog::wrapText(const QString &aText, int aMaxColumn)
{
    QStringList pieces;
    // Line breaks already in the message end a piece as they are.
    const QStringList paragraphs = QString(aText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        int lineStart = 0;
        int breakPos = -1;
        for (int i = 0; i < paragraph.size(); ++i) {
            if (isBreakCharacter(paragraph.at(i)))
                breakPos = i;
            // A break character at the very start of a line is no break point.
            if (i - lineStart + 1 >= aMaxColumn && breakPos > lineStart) {
                pieces.append(paragraph.mid(lineStart, breakPos - lineStart + 1));
                lineStart = breakPos + 1;
            }
        }
        pieces.append(paragraph.mid(lineStart));
    }
    return pieces;
}

QStringList TLog::formatLines(const QDateTime &aMoment, const QString &aMessage, const QString &aSource)
{
    const QString prefix = timestamp(aMoment).leftJustified(21, QLatin1Char(' ')) + QStringLiteral(" [")
        + sourceColumn(aSource) + QStringLiteral("]  ");
    if (prefix.size() + aMessage.size() <= kLongLine)
        return {prefix + aMessage};
    QStringList lines;
    const QStringList pieces = wrapText(aMessage, kWrapColumn);
    for (int i = 0; i < pieces.size(); ++i)
        lines.append(i == 0 ? prefix + pieces.at(i) : prefix + QStringLiteral("  ") + pieces.at(i));
    return lines;
}

void TLog::log(const QString &aMessage, const QString &aSource)
{
    const QStringList lines = formatLines(fClock(), aMessage, aSource);
    const qint64 now = tickMs();
    bool flushNow = false;
    bool startTimer = false;
    {
        QMutexLocker locker(&fLock);
        fPending.append(lines);
        const bool sizeReached = textLength(fPending) + textLength(fWriting) >= kBatchCharacters;
        const bool aged = now - fLastFlushMs.load() > kMaxAgeMs;
        if (aged)
            fLastFlushMs = now;
        flushNow = aged || fImmediate || sizeReached;
        // Decided under the lock, so that the timer cannot go idle between
        // these lines arriving and it being armed.
        if (!flushNow && fTimer)
            startTimer = !fArmed.exchange(true);
    }
    if (flushNow)
        flush();
    else if (startTimer)
        runOnTimerThread(true);
}

QString TLog::rolledName(const QString &aFileName)
{
    const QFileInfo info(aFileName);
    const QString extension = info.suffix();
    const QString stem = extension.isEmpty() ? aFileName : aFileName.left(aFileName.size() - extension.size() - 1);
    for (int n = 1;; ++n) {
        const QString candidate = extension.isEmpty() ? QStringLiteral("%1.%2").arg(stem).arg(n)
                                                      : QStringLiteral("%1.%2.%3").arg(stem).arg(n).arg(extension);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

void TLog::rollOverIfNeeded()
{
    const QFileInfo info(fFileName);
    if (info.exists() && (info.size() >= kRollOverSize || (firstLookAt(fFileName) && isWideText(fFileName))))
        QFile::rename(fFileName, rolledName(fFileName));
}

bool TLog::isWideText(const QString &aFileName)
{
    // Earlier versions wrote UTF-16: every other byte of its ASCII text is
    // zero, which UTF-8 text never holds. Such a file is rolled away rather
    // than continued in another encoding.
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(64).contains('\0');
}

void TLog::flush()
{
    if (fFlushing.exchange(true))
        return;
    QStringList lines;
    {
        QMutexLocker locker(&fLock);
        fWriting.append(fPending);
        fPending.clear();
        lines = fWriting;
    }
    if (!lines.isEmpty()) {
        rollOverIfNeeded();
        if (!QFileInfo::exists(fFolder))
            PrivateFiles::ensurePrivateFolder(fFolder);
        // The log is read by the user only; it is created so.
        PrivateFiles::createPrivateFile(fFileName);
        QFile file(fFileName);
        bool written = false;
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            // Other writers are shut out while we append; when another
            // process holds the file, the lines wait for the next flush.
            if (::flock(file.handle(), LOCK_EX | LOCK_NB) == 0) {
                QStringEncoder encoder(QStringEncoder::Utf8);
                const QByteArray bytes = encoder(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
                written = file.write(bytes) == bytes.size() && file.flush();
                ::flock(file.handle(), LOCK_UN);
            }
            file.close();
        }
        if (written) {
            QMutexLocker locker(&fLock);
            fWriting.erase(fWriting.begin(), fWriting.begin() + std::min<qsizetype>(lines.size(), fWriting.size()));
        }
    }
    fFlushing = false;
}

namespace {

std::unique_ptr<TLog> &processLog()
{
    static std::unique_ptr<TLog> theLog;
    return theLog;
}

void stopProcessLog()
{
    if (processLog()) {
        processLog()->stopTimer();
        processLog()->flush();
    }
}

} // namespace

ILog &GetLog()
{
    static std::once_flag theOnce;
    std::call_once(theOnce, [] {
        processLog() = std::make_unique<TLog>(QString(), QString(), TLog::ClockT(), false);
        if (QCoreApplication::instance())
            qAddPostRoutine(stopProcessLog);
    });
    // The header is written once the log can be reached, because finding the
    // title may log itself.
    static std::atomic<bool> theHeaderStarted{false};
    if (!theHeaderStarted.exchange(true))
        processLog()->writeHeader();
    return *processLog();
}

void TDebug::Log(const QString &aMessage, const QString &aSource)
{
    qCDebug(lcTarvoLog).noquote() << aSource + QStringLiteral(" - ") + aMessage;
    GetLog().log(aMessage, aSource);
}

TTimerManager &TTimerManager::getInstance()
{
    static TTimerManager theInstance;
    return theInstance;
}
