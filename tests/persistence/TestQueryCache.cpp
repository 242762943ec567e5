#include "core/base/Exceptions.h"
#include "persistence/QueryCache.h"
#include "core/platform/PlatformPaths.h"
#include <QFileInfo>
#include <QDir>
#include "tests/persistence/QtPrint.h"

#include <QFile>
#include <QTimeZone>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A database that answers every statement with the same rows and remembers
// what it was asked.
class FakeDatabase
{
public:
    FakeDatabase()
    {
        auto rows = std::make_shared<SQLRowSetT>();
        rows->columns = {QStringLiteral("ObjectID"), QStringLiteral("ObjectRef"), QStringLiteral("FieldRef"),
                         QStringLiteral("field1")};
        rows->rows = {
            {20, 12345, 12350, QStringLiteral("a")},
            {21, 12345, 12351, QStringLiteral("b")},
            {22, 12345, 12350, QStringLiteral("c")},
            {23, 12345, QVariant(QMetaType(QMetaType::Int)), QStringLiteral("d")},
        };
        fRows = rows;
    }

    TQueryCache::ExecuteFn executor()
    {
        return [this](const QString &aStatement) {
            statements << aStatement;
            if (fail)
                throw ETarvoError(QStringLiteral("kapot"));
            return fRows;
        };
    }

    QStringList statements;
    bool fail = false;

private:
    SQLRowSetPtr fRows;
};

class QueryCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fDir.isValid());
        TCacheLog::setFileName(fDir.filePath(QStringLiteral("cachelog.txt")));
        fNow = QDateTime(QDate(2024, 1, 31), QTime(14, 3, 7, 250));
        fCache = std::make_unique<TQueryCache>(QStringLiteral("HypDatabase"), fDatabase.executor(),
                                               [this] { return fNow; });
        fCache->setReportFolder(QString());
    }
    void TearDown() override { TCacheLog::setFileName(QString()); }

    static QString childRead(int anOwner, int aContainer)
    {
        return QStringLiteral("SELECT    [Aktie].[ObjectID]   ,[Aktie].[ObjectRef]   ,[Aktie].[FieldRef]   "
                              ",[Aktie].[Datum] AS field1 FROM [Aktie] WHERE ((ObjectRef = %1) AND (FieldRef = %2)) "
                              "ORDER BY    [Aktie].[ObjectID] ASC ")
            .arg(anOwner)
            .arg(aContainer);
    }

    static QStringList field1Values(SQLResultSetT &aRows)
    {
        QStringList values;
        for (; !aRows.isEof(); aRows.next())
            values << aRows.getValueForFieldName(QStringLiteral("FIELD1")).toString();
        return values;
    }

    QTemporaryDir fDir;
    FakeDatabase fDatabase;
    QDateTime fNow;
    std::unique_ptr<TQueryCache> fCache;
};

TEST_F(QueryCacheTest, ChildReadsOfOneOwnerShareOneRequest)
{
    auto first = fCache->open(childRead(12345, 12350));
    ASSERT_EQ(fDatabase.statements.size(), 1);
    EXPECT_TRUE(fDatabase.statements[0].contains(QStringLiteral("(ObjectRef = 12345)")));
    EXPECT_FALSE(fDatabase.statements[0].contains(QStringLiteral("12350")));
    EXPECT_EQ(field1Values(*first), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));

    auto second = fCache->open(childRead(12345, 12351));
    EXPECT_EQ(fDatabase.statements.size(), 1);
    EXPECT_EQ(field1Values(*second), QStringList{QStringLiteral("b")});
    EXPECT_EQ(fCache->statistics().hitCount(), 1);
    EXPECT_EQ(fCache->statistics().missCount(), 1);

    // Another owner is another request.
    fCache->open(childRead(999, 12350));
    EXPECT_EQ(fDatabase.statements.size(), 2);
}

TEST_F(QueryCacheTest, RootReadsOfTwoDossiersReadTheTableOnce)
{
    const QString root = QStringLiteral("SELECT    [Hypotheek].[ObjectID]   ,[Hypotheek].[Naam] AS field1 FROM "
                                        "[Hypotheek] WHERE (ObjectID = %1) ORDER BY    [Hypotheek].[ObjectID] ASC ");
    auto a = fCache->open(root.arg(20));
    auto b = fCache->open(root.arg(22));
    ASSERT_EQ(fDatabase.statements.size(), 1);
    EXPECT_FALSE(fDatabase.statements[0].contains(QStringLiteral("WHERE")));
    EXPECT_EQ(field1Values(*a), QStringList{QStringLiteral("a")});
    EXPECT_EQ(field1Values(*b), QStringList{QStringLiteral("c")});
}

TEST_F(QueryCacheTest, StatementsTheSplitterCannotHandleKeepTheirOwnEntry)
{
    const QString statements[] = {
        QStringLiteral("SELECT [T].[ObjectID] FROM [T] WHERE ((ObjectID = 1) OR (ObjectID = 2))"),
        QStringLiteral("SELECT [T].[ObjectID] FROM [T] WHERE ((ObjectID = 1) OR (ObjectID = 3))"),
        QStringLiteral("SELECT [T].[ObjectID] FROM [T] WHERE (isnull([T].[X]) OR ([T].[X] = 3))"),
        QStringLiteral("SELECT [T].[ObjectID] FROM [T] WHERE ([T].[Naam] = 'a')"),
        QStringLiteral("SELECT [T].[ObjectID] FROM [T] WHERE ([T].[Naam] = 'A')"),
        QStringLiteral("SELECT [T].[ObjectID] FROM [T] WHERE ([T].[Naam] LIKE 'A%')"),
    };
    for (const QString &statement : statements)
        fCache->open(statement);
    // Each went to the database exactly as written.
    ASSERT_EQ(fDatabase.statements.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fDatabase.statements[i], statements[i]);
    for (const QString &statement : statements)
        fCache->open(statement);
    EXPECT_EQ(fDatabase.statements.size(), 6);
}

TEST_F(QueryCacheTest, TwoComparisonsOnOneColumnBothCount)
{
    auto rows = fCache->open(QStringLiteral("SELECT [Aktie].[ObjectID], [Aktie].[Datum] AS field1 FROM [Aktie] "
                                            "WHERE ((ObjectID > 20) AND (ObjectID < 23))"));
    EXPECT_EQ(field1Values(*rows), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(QueryCacheTest, NullNeverMatchesAFilter)
{
    auto rows = fCache->open(QStringLiteral("SELECT [Aktie].[FieldRef], [Aktie].[Datum] AS field1 FROM [Aktie] "
                                            "WHERE (FieldRef <> 12350)"));
    EXPECT_EQ(field1Values(*rows), QStringList{QStringLiteral("b")});
}

TEST_F(QueryCacheTest, KeyCounterAndCountsAreNeverCached)
{
    fCache->open(QStringLiteral("SELECT    [PKTable].[PK] FROM [PKTable] "));
    fCache->open(QStringLiteral("SELECT    [PKTable].[PK] FROM [PKTable] "));
    fCache->open(QStringLiteral("SELECT COUNT(*) FROM [Aktie]"));
    fCache->open(QStringLiteral("SELECT COUNT(*) FROM [Aktie]"));
    EXPECT_EQ(fDatabase.statements.size(), 4);
    EXPECT_EQ(fCache->entryCount(), 0);
}

TEST_F(QueryCacheTest, EntriesExpireFortyFiveSecondsAfterLastUse)
{
    fCache->open(childRead(12345, 12350));
    fNow = fNow.addSecs(44);
    fCache->open(childRead(12345, 12351)); // hit, and used again now
    fNow = fNow.addSecs(44);
    fCache->open(childRead(12345, 12350));
    EXPECT_EQ(fDatabase.statements.size(), 1);
    fNow = fNow.addSecs(45);
    fCache->open(childRead(12345, 12350));
    EXPECT_EQ(fDatabase.statements.size(), 2);
    EXPECT_EQ(fCache->statistics().purgeCount(), 1);
}

// Ages are real durations, also when the clock's local time jumps at a
// daylight-saving change: 44 seconds after use an entry still answers, 45
// seconds after it has gone.
TEST_F(QueryCacheTest, EntriesAgeInRealSecondsAcrossDaylightSavingChanges)
{
    const QTimeZone amsterdam(QByteArrayLiteral("Europe/Amsterdam"));
    ASSERT_TRUE(amsterdam.isValid());
    const QDateTime moments[] = {
        QDateTime(QDate(2026, 3, 29), QTime(1, 59, 40), amsterdam),  // clocks go forward at 2:00
        QDateTime(QDate(2026, 10, 25), QTime(2, 59, 40), amsterdam), // clocks go back at 3:00
        QDateTime(QDate(1899, 12, 30), QTime(23, 59, 40), amsterdam),
    };
    for (const QDateTime &start : moments) {
        SCOPED_TRACE(start.toString(Qt::ISODate).toStdString());
        fCache->clear();
        const qsizetype sent = fDatabase.statements.size();
        fNow = start;
        fCache->open(childRead(12345, 12350));
        fNow = start.addSecs(44);
        fCache->open(childRead(12345, 12350));
        EXPECT_EQ(fDatabase.statements.size(), sent + 1);
        fNow = fNow.addSecs(45);
        fCache->open(childRead(12345, 12350));
        EXPECT_EQ(fDatabase.statements.size(), sent + 2);
    }
}

// Readers of many rows look a column up once and read by position; the
// look-up folds ASCII case and gives the first of two equal names.
TEST(ResultSet, ColumnPositionsByName)
{
    auto rows = std::make_shared<SQLRowSetT>();
    rows->columns = {QStringLiteral("ObjectID"), QStringLiteral("field1"), QStringLiteral("FIELD1"),
                     QStringLiteral("field10")};
    rows->rows = {{7, QStringLiteral("eerste"), QStringLiteral("tweede"), 10}};
    BDEResultSetT set(rows);
    const std::pair<const char *, int> cases[] = {
        {"ObjectID", 0}, {"objectid", 0}, {"field1", 1}, {"Field1", 1}, {"FIELD10", 3}, {"field1_1", -1}, {"", -1},
    };
    for (const auto &[name, position] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(set.fieldIndex(QString::fromLatin1(name)), position);
        EXPECT_EQ(set.getValueForFieldName(QString::fromLatin1(name)), set.getFieldValues(position));
    }
    EXPECT_EQ(set.getFieldValues(1).toString(), QStringLiteral("eerste"));
    set.next();
    EXPECT_EQ(set.fieldIndex(QStringLiteral("field10")), 3);
    EXPECT_FALSE(set.getFieldValues(3).isValid());
}

TEST_F(QueryCacheTest, The129thEntryEvictsTheLeastRecentlyUsed)
{
    auto statement = [](int i) { return QStringLiteral("SELECT [T%1].[ObjectID] FROM [T%1]").arg(i); };
    for (int i = 0; i <= 128; ++i) {
        fNow = fNow.addMSecs(10);
        fCache->open(statement(i));
    }
    EXPECT_EQ(fCache->entryCount(), 129);
    fNow = fNow.addMSecs(10);
    fCache->open(statement(1)); // purges T0 first, then answers T1 from the cache
    EXPECT_EQ(fCache->entryCount(), 128);
    EXPECT_EQ(fDatabase.statements.size(), 129);
    fCache->open(statement(0));
    EXPECT_EQ(fDatabase.statements.size(), 130);
    EXPECT_EQ(fCache->statistics().maxItems(), 129);
}

TEST_F(QueryCacheTest, OwnWritesDropTheEntriesOfTheirTable)
{
    const QString other = QStringLiteral("SELECT [Ander].[ObjectID] FROM [Ander]");
    fCache->open(childRead(12345, 12350));
    fCache->open(other);
    fCache->noteWrite(QStringLiteral("UPDATE [Aktie] SET   [Aktie].[Datum] = 1 WHERE   ([Aktie].[ObjectID] = 20)"));
    EXPECT_EQ(fCache->entryCount(), 1);
    fCache->open(childRead(12345, 12350));
    fCache->open(other);
    EXPECT_EQ(fDatabase.statements.size(), 3);
    fCache->noteWrite(QStringLiteral("INSERT INTO \"aktie\"   (\"objectid\") VALUES   (5) "));
    fCache->noteWrite(QStringLiteral("DELETE FROM Ander WHERE (ObjectID = 1)"));
    EXPECT_EQ(fCache->entryCount(), 0);
    fCache->open(other);
    fCache->noteWrite(QStringLiteral("CREATE TABLE X (Y INTEGER)"));
    EXPECT_EQ(fCache->entryCount(), 0);
}

TEST_F(QueryCacheTest, FailuresAreLoggedAndRaisedAgain)
{
    fDatabase.fail = true;
    EXPECT_THROW(fCache->open(childRead(1, 2)), ETarvoError);
    QFile log(TCacheLog::fileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Error querying the database! [ETarvoError] kapot\r\n")));
    EXPECT_TRUE(text.contains(childRead(1, 2)));
    EXPECT_EQ(fCache->entryCount(), 0);
}

TEST(QueryCacheReport, FileNameAndLayout)
{
    TCacheStatistics statistics(QStringLiteral("HypDatabase"));
    const QDateTime moment(QDate(2024, 1, 31), QTime(14, 3, 7, 250));
    EXPECT_EQ(statistics.reportFileName(moment), QStringLiteral("TarvoDBCacheStats_HypDatabase_140307250.txt"));
    statistics.addHit(QStringLiteral("[Aktie]"), 1500);
    statistics.addHit(QStringLiteral("[aktie]"), 500);
    statistics.addMiss(QStringLiteral("[Hypotheek]"), 250);
    statistics.noteEntryCount(3);
    const QStringList lines = statistics.reportText(moment).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("31-01-2024 14:03:07"));
    EXPECT_EQ(lines[1], QString(19, QLatin1Char('-')));
    EXPECT_EQ(lines[2], QStringLiteral("Counters (h/m/p): 2"));
    EXPECT_EQ(lines[3], QStringLiteral("Cache hits      : 2 (C:1)"));
    EXPECT_EQ(lines[4], QStringLiteral("Cache misses    : 1 (C:1)"));
    EXPECT_EQ(lines[6], QStringLiteral("Max cached items: 3"));
    EXPECT_EQ(lines[10], QStringLiteral("Reading from cache   : 2.00sec"));
    EXPECT_EQ(lines[17], QStringLiteral("    [Aktie]") + QString(23 + 4 + 9, QLatin1Char(' ')) + QStringLiteral("2")
                             + QString(4 + 3, QLatin1Char(' ')) + QStringLiteral("2.00sec"));
}

TEST(QueryCacheLog, LineLayout)
{
    const QDateTime moment(QDate(2024, 1, 31), QTime(14, 3, 7, 250));
    EXPECT_EQ(TCacheLog::formatLine(moment, -1, QStringLiteral("QueryCache enabled")),
              QStringLiteral("31-01 14:03:07.250 [           0]   QueryCache enabled"));
    EXPECT_EQ(TCacheLog::formatLine(moment, 1234, QStringLiteral("x")),
              QStringLiteral("31-01 14:03:07.250 [ 0:00:01.234]   x"));
}

} // namespace

namespace {

TEST(QueryCacheReport, WrittenWhenTheCacheIsFreed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDateTime moment(QDate(2024, 1, 31), QTime(14, 3, 7, 250));
    {
        TQueryCache cache(QStringLiteral("HypDatabase"), [](const QString &) { return std::make_shared<SQLRowSetT>(); },
                          [moment] { return moment; });
        cache.setReportFolder(dir.path());
        cache.open(QStringLiteral("SELECT [T].[A] FROM [T]"));
    }
    QFile report(dir.filePath(QStringLiteral("TarvoDBCacheStats_HypDatabase_140307250.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("Cache misses    : 1 (C:1)"));
}

TEST(QueryCacheReport, OnlyTheNewestTenReportsAreKept)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Twelve runs, a second apart; another file of the folder stays.
    QFile other(dir.filePath(QStringLiteral("tarvo.log")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    for (int run = 0; run < 12; ++run) {
        const QDateTime moment(QDate(2024, 1, 31), QTime(14, 3, run, 0));
        TCacheStatistics statistics(QStringLiteral("HypDatabase"));
        statistics.writeReport(dir.path(), moment);
        QFile written(dir.filePath(statistics.reportFileName(moment)));
        ASSERT_TRUE(written.open(QIODevice::ReadWrite));
        ASSERT_TRUE(written.setFileTime(moment, QFileDevice::FileModificationTime));
    }
    TCacheStatistics::removeOldReports(dir.path());
    QStringList left = QDir(dir.path()).entryList({QStringLiteral("TarvoDBCacheStats_*.txt")}, QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), TCacheStatistics::kKeptReports);
    EXPECT_EQ(left.first(), QStringLiteral("TarvoDBCacheStats_HypDatabase_140302000.txt")) << "the two oldest went";
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("tarvo.log"))));
    EXPECT_EQ(QFileInfo(dir.filePath(left.first())).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions()) << "the user's alone";
}

TEST(QueryCacheReport, NoneWhileReportsAreSwitchedOff)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = TQueryCache::defaultReportFolder();
    TQueryCache::setDefaultReportFolder(dir.path());
    TQueryCache::setStatisticsReports(false);
    {
        TQueryCache cache(QStringLiteral("HypDatabase"), [](const QString &) { return std::make_shared<SQLRowSetT>(); });
        cache.open(QStringLiteral("SELECT [T].[A] FROM [T]"));
    }
    TQueryCache::setStatisticsReports(true);
    {
        TQueryCache cache(QStringLiteral("KantoorDatabase"), [](const QString &) { return std::make_shared<SQLRowSetT>(); });
        cache.open(QStringLiteral("SELECT [T].[A] FROM [T]"));
    }
    TQueryCache::setDefaultReportFolder(previous);
    const QStringList written = QDir(dir.path()).entryList({QStringLiteral("TarvoDBCacheStats_*.txt")}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(written.first().startsWith(QStringLiteral("TarvoDBCacheStats_KantoorDatabase_")));
}

} // namespace

// The log lies beside the program in a build tree; an installed program's
// folder is not the user's to write in, so there it goes to the user's log
// folder.
TEST(QueryCacheLog, BesideABuiltProgramInTheLogFolderWhenInstalled)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("usr/bin"))));
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("usr/libexec/tarvo"))));
    const QString logFolder = root.filePath(QStringLiteral("state/tarvo/"));
    const QString earlierLogFolder = PlatformPathsT::logFolder();
    const QString earlierProgram = PlatformPathsT::programFile();
    PlatformPathsT::setLogFolder(logFolder);
    PlatformPathsT::setProgramFile(root.filePath(QStringLiteral("build/tarvo")));
    EXPECT_EQ(TCacheLog::fileName(), root.filePath(QStringLiteral("build/tarvo_cachelog.txt")));
    PlatformPathsT::setProgramFile(root.filePath(QStringLiteral("usr/bin/tarvo")));
    EXPECT_EQ(TCacheLog::fileName(), logFolder + QStringLiteral("tarvo_cachelog.txt"));
    PlatformPathsT::setLogFolder(earlierLogFolder);
    PlatformPathsT::setProgramFile(earlierProgram);
}
