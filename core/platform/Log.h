#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QTimer;

// The log of the process.
class ILog
{
public:
    virtual ~ILog() = default;
    virtual bool getImmediate() const = 0;
    virtual void setImmediate(bool aFlag) = 0;
    virtual QString getFileName() const = 0;
    virtual void writeSeparator() = 0;
    virtual void writeBlankLine() = 0;
    virtual void log(const QString &aMessage, const QString &aSource) = 0;
    virtual void flush() = 0;
};

// Writes log lines in batches: lines are collected under a lock (any thread
// may log) and written when 1.5 s have passed since the last forced flush,
// when 1,024 characters wait, or when the 100 ms timer on the main thread
// fires. Lines that cannot be written stay and go with the next flush. The
// file is UTF-8 without byte-order mark (readable with the usual tools),
// lines ended by CR LF, readable by the user only, and is renamed aside once
// it reaches 2 MB or when it still holds the UTF-16 text of an older version.
class TLog : public ILog
{
public:
    static constexpr qint64 kRollOverSize = 2097152;
    static constexpr int kTimerIntervalMs = 100;
    static constexpr qint64 kMaxAgeMs = 1500;
    static constexpr int kBatchCharacters = 1024;
    static constexpr int kLongLine = 221;
    static constexpr int kWrapColumn = 200;

    using ClockT = std::function<QDateTime()>;

    // Folder empty: the user's log folder. The header (title, separator,
    // version) is written at once unless the caller writes it later.
    TLog(const QString &aFolder, const QString &aSuffix, ClockT aClock = {}, bool aWriteHeader = true);
    ~TLog() override;

    bool getImmediate() const override { return fImmediate; }
    void setImmediate(bool aFlag) override;
    QString getFileName() const override;
    void writeSeparator() override;
    void writeBlankLine() override;
    void log(const QString &aMessage, const QString &aSource) override;
    void flush() override;

    // Stops the deferred flush; called when the event loop goes away.
    void stopTimer();
    // Whether the deferred flush is armed (for tests).
    bool timerArmed() const { return fArmed.load(); }

    // The lines one message becomes (prefix, wrapping); no side effects.
    static QStringList formatLines(const QDateTime &aMoment, const QString &aMessage, const QString &aSource);
    static QString timestamp(const QDateTime &aMoment);
    static QString sourceColumn(const QString &aSource);
    // Word wrap at the column, breaking after a blank, comma, hyphen or point.
    static QStringList wrapText(const QString &aText, int aMaxColumn);
    // The name the current file gets when it is rolled over.
    static QString rolledName(const QString &aFileName);
    // Whether the file holds UTF-16 text (zero bytes in its first bytes).
    static bool isWideText(const QString &aFileName);

    void writeHeader();

private:
    void armTimer(bool anArmed);
    void runOnTimerThread(bool aStart);
    void rollOverIfNeeded();

    ClockT fClock;
    QString fFolder;
    QString fSuffix;
    QString fFileName;
    mutable QMutex fLock;
    QStringList fPending;
    QStringList fWriting; // only touched by the one running flush
    std::atomic<bool> fFlushing{false};
    std::atomic<bool> fImmediate{false};
    std::atomic<bool> fArmed{false};
    std::atomic<qint64> fLastFlushMs{0};
    QTimer *fTimer = nullptr;
    bool fFileExisted = false;
};

// The process-wide log, created on first use in the user's log folder.
ILog &GetLog();

// Logging of the whole system; also echoed to the debug output category
// "tarvo.log" (off unless enabled).
class TDebug
{
public:
    static void Log(const QString &aMessage, const QString &aSource = QString());
};

// Timing hook of the product database layer; deliberately does nothing.
class TTimerManager
{
public:
    static TTimerManager &getInstance();
    void startTiming(const QString &) {}
    void stopTiming() {}
};
