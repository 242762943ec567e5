#pragma once

#include "core/base/Types.h"
#include "persistence/SQLResultSet.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The SELECT cache of one connection. A statement whose condition is a plain
// AND of comparisons is answered from one wider answer per shape: numeric
// constants compared with selected columns (ObjectID = 12345, FieldRef =
// 12350) are left out of the statement sent to the database and applied to
// the cached rows in memory, so one request reads all children of an owner
// in one table. Every other statement (OR, IN, functions, Null tests, text
// constants) is cached under its own exact text, so two statements that
// differ in any comparison never share an entry. Entries live 45 seconds
// after their last use, 128 at most beyond that. Writes through the same
// connection drop the entries of the table written (noteWrite).

// One line per statement shape of the statistics.
struct TCacheStatItem
{
    QString key;
    int count = 0;
    qint64 milliseconds = 0;
};

// Hits, misses and purges per FROM part, and the report written at the end.
class TCacheStatistics
{
public:
    explicit TCacheStatistics(QString aDatabaseName) : fDatabaseName(std::move(aDatabaseName)) {}

    void addHit(const QString &aKey, qint64 aMilliseconds) { add(fHits, aKey, aMilliseconds); }
    void addMiss(const QString &aKey, qint64 aMilliseconds) { add(fMisses, aKey, aMilliseconds); }
    void addPurge(const QString &aKey, qint64 aMilliseconds) { add(fPurges, aKey, aMilliseconds); }
    void noteEntryCount(int aCount) { fMaxItems = std::max(fMaxItems, aCount); }

    int hitCount() const { return total(fHits); }
    int missCount() const { return total(fMisses); }
    int purgeCount() const { return total(fPurges); }
    int maxItems() const { return fMaxItems; }

    // The report's text, with aMoment formatted as its first line.
    QString reportText(const QDateTime &aMoment) const;
    // "TarvoDBCacheStats_" + database + "_" + HHmmsszzz + ".txt".
    QString reportFileName(const QDateTime &aMoment) const;
    // Writes the report into aFolder; failures are ignored.
    // Also removes the oldest reports in the folder beyond the newest ten.
    void writeReport(const QString &aFolder, const QDateTime &aMoment) const;
    static constexpr int kKeptReports = 10;
    static void removeOldReports(const QString &aFolder);

private:
    static void add(std::vector<TCacheStatItem> &aList, const QString &aKey, qint64 aMilliseconds);
    static int total(const std::vector<TCacheStatItem> &aList);
    int distinctKeys() const;

    QString fDatabaseName;
    std::vector<TCacheStatItem> fHits;
    std::vector<TCacheStatItem> fMisses;
    std::vector<TCacheStatItem> fPurges;
    int fMaxItems = 0;
};

// The cache's diagnostic log: UTF-16 little-endian without byte-order mark,
// lines "DD-MM HH:NN:SS.ZZZ [   elapsed]   text" ended by CR LF. By default
// beside the program as "<program>_cachelog.txt" (in the user's log folder
// when the program runs installed); write failures are ignored.
class TCacheLog
{
public:
    static void log(const QString &aText);
    static void logFmt(const QString &aFormat, const QStringList &anArguments);
    // The line of 160 "=" written when the program starts.
    static void logStart();

    // For tests and portable installs: another file, another clock.
    static void setFileName(const QString &aFileName);
    static QString fileName();
    static void setClock(std::function<QDateTime()> aClock);

    // One line as written (without CR LF); aSincePrevious < 0 means first line.
    static QString formatLine(const QDateTime &aMoment, qint64 aSincePrevious, const QString &aText);
};

class TQueryCache
{
public:
    static constexpr int kLifeTimeSeconds = 45;
    static constexpr int kMaxEntries = 128;
    static constexpr int kKeptPlans = 256;

    // Runs a SELECT for real and gives all its rows; raises on failure.
    using ExecuteFn = std::function<SQLRowSetPtr(const QString &aStatement)>;
    using ClockFn = std::function<QDateTime()>;
    // Runs a SELECT with values bound to its "?" placeholders in order.
    using BoundExecuteFn = std::function<SQLRowSetPtr(const QString &aStatement, const QVariantList &aValues)>;

    // Without a clock the system clock (core/base Now) is used.
    TQueryCache(QString aDatabaseName, ExecuteFn anExecute, ClockFn aClock = {});
    ~TQueryCache();
    TQueryCache(const TQueryCache &) = delete;
    TQueryCache &operator=(const TQueryCache &) = delete;

    // The rows the statement selects, positioned on the first.
    std::unique_ptr<BDEResultSetT> open(const QString &aStatement);
    // The same for a statement with "?" placeholders, run by the bound
    // executor (setBoundExecute; a cache without one raises ETarvoDBError).
    // Cached under its text and values. Such texts recur by design, so their
    // plans are kept (kKeptPlans at most; a plan depends on the text alone,
    // so clear() keeps them).
    std::unique_ptr<BDEResultSetT> open(const QString &aStatement, const QVariantList &aValues);
    void setBoundExecute(BoundExecuteFn anExecute) { fBoundExecute = std::move(anExecute); }

    // A statement that changed rows went through the connection: the entries
    // that read from its table are dropped (all entries when the table cannot
    // be told from the statement).
    void noteWrite(const QString &aStatement);
    void invalidateTable(const QString &aTable);
    void clear();

    int entryCount() const { return static_cast<int>(fEntries.size()); }
    const TCacheStatistics &statistics() const { return fStatistics; }
    const QString &databaseName() const { return fDatabaseName; }

    // Folder of the statistics report written when the cache is freed; empty
    // writes none. Default: the current folder.
    void setReportFolder(const QString &aFolder) { fReportFolder = aFolder; }
    // The folder new caches start with (tests point it at a temporary folder).
    static void setDefaultReportFolder(const QString &aFolder);
    // Empty while statistics reports are off.
    static QString defaultReportFolder();
    // Whether new caches write a statistics report when they are freed (on
    // unless switched off; the program follows its cache log setting).
    static void setStatisticsReports(bool aWrite);
    static bool statisticsReports();

    // How a statement is answered (exposed for tests).
    struct Plan
    {
        bool cacheable = false;   // false: run as it is, never cached
        QString fromPart;         // statistics key
        QString key;              // entry key (the statement sent)
        QString sentStatement;    // what the database is asked
        struct Filter { QString column; QString op; double value; };
        std::vector<Filter> filters; // applied to the cached rows
    };
    static Plan plan(const QString &aStatement);

private:
    // Moments are milliseconds since 1970 UTC, taken from the clock once per
    // call, so ages across a daylight-saving change are real durations and
    // no entry's moment is converted again.
    struct Entry
    {
        qint64 created = 0;
        qint64 lastUsed = 0;
        int hits = 0;
        int lifeTime = kLifeTimeSeconds;
        QString fromPart;
        QStringList tables; // the tables fromPart reads, folded
        QString key;
        SQLRowSetPtr rows;
    };

    QDateTime now() const;
    qint64 nowMilliseconds() const;
    void purge(qint64 aMoment);
    void dropEntry(size_t anIndex);
    std::unique_ptr<BDEResultSetT> answer(const SQLRowSetPtr &aRows, const Plan &aPlan) const;

    QString fDatabaseName;
    ExecuteFn fExecute;
    BoundExecuteFn fBoundExecute;
    ClockFn fClock;
    std::vector<Entry> fEntries;
    TCacheStatistics fStatistics;
    QString fReportFolder;
    QHash<QString, Plan> fKeptPlans;
};
