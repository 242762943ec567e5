#include "PlatformSandbox.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>
#include <sys/file.h>

namespace {

const QDateTime kMoment(QDate(2026, 3, 4), QTime(5, 6, 7, 89));

QStringList fileLines(const QString &aFile)
{
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(file.readAll());
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

class LogTest : public PlatformSandbox
{
protected:
    QString logFolder() const { return path(QStringLiteral("logs")); }
    QString logFile() const { return logFolder() + QStringLiteral("/tarvo.log"); }
    std::unique_ptr<TLog> makeLog(const QString &aSuffix = QString())
    {
        return std::make_unique<TLog>(logFolder(), aSuffix, [] { return kMoment; });
    }
};

TEST(LogFormat, PrefixHasTimestampAndSourceColumnOfTwenty)
{
    const QStringList lines = TLog::formatLines(kMoment, QStringLiteral("bericht"), QStringLiteral("Bron"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first(), QStringLiteral("26-03-04 05:06:07.89  [Bron                ]  bericht"));
    EXPECT_EQ(TLog::timestamp(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 123))), QStringLiteral("26-03-04 05:06:07.123"));
    EXPECT_EQ(TLog::timestamp(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 5))), QStringLiteral("26-03-04 05:06:07.05"));
}

TEST(LogFormat, SourceIsCutOrPaddedToTwenty)
{
    EXPECT_EQ(TLog::sourceColumn(QStringLiteral("abcdefghijklmnopqrstuvwxyz1234")), QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(TLog::sourceColumn(QStringLiteral("abc")), QStringLiteral("abc                 "));
    EXPECT_EQ(TLog::sourceColumn(QString()), QString(20, QLatin1Char(' ')));
}

TEST(LogFormat, LinesLongerThan221AreWrapped)
{
    const int prefix = 21 + 1 + 22 + 2;
    // A line break inside the message only splits the entry once the whole
    // line is longer than 221 characters.
    const QString head = QStringLiteral("kop\r\n");
    const QString fits = head + QString(221 - prefix - head.size(), QLatin1Char('x'));
    const QStringList one = TLog::formatLines(kMoment, fits, QString());
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().size(), 221);

    const QString longer = head + QString(222 - prefix - head.size(), QLatin1Char('x'));
    const QStringList two = TLog::formatLines(kMoment, longer, QString());
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two.at(0).mid(prefix), QStringLiteral("kop"));
    EXPECT_EQ(two.at(1).left(prefix + 2), two.at(0).left(prefix) + QStringLiteral("  "));
    EXPECT_EQ(two.at(1).mid(prefix + 2), QString(222 - prefix - head.size(), QLatin1Char('x')));

    // A long message of words: pieces of at most 200, each following one indented.
    QString words;
    while (words.size() < 450)
        words += QStringLiteral("woord ");
    const QStringList lines = TLog::formatLines(kMoment, words, QString());
    ASSERT_EQ(lines.size(), 3);
    QString joined = lines.first().mid(prefix);
    for (int i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(lines.at(i).startsWith(lines.first().left(prefix) + QStringLiteral("  ")));
        joined += lines.at(i).mid(prefix + 2);
    }
    EXPECT_EQ(joined, words);
}

TEST(LogFormat, WrapBreaksAfterBreakCharactersAndLosesNothing)
{
    QString text;
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("deel-%1,").arg(i);
    const QStringList pieces = TLog::wrapText(text, 200);
    ASSERT_GT(pieces.size(), 1);
    EXPECT_EQ(pieces.join(QString()), text);
    for (int i = 0; i + 1 < pieces.size(); ++i) {
        EXPECT_LE(pieces.at(i).size(), 200);
        const QChar last = pieces.at(i).back();
        EXPECT_TRUE(last == QLatin1Char('-') || last == QLatin1Char(',')) << pieces.at(i).toStdString();
    }
    // Without any break character there is nothing to break at.
    EXPECT_EQ(TLog::wrapText(QString(500, QLatin1Char('x')), 200).size(), 1);
}

TEST_F(LogTest, FileIsUtf8WithCrLfAndHeaderAndReadableByTheUserOnly)
{
    {
        auto log = makeLog();
        log->log(QStringLiteral("één regel"), QStringLiteral("Test"));
    }
    const QByteArray raw = readFile(logFile());
    ASSERT_FALSE(raw.isEmpty());
    EXPECT_NE(raw.left(3), QByteArray("\xEF\xBB\xBF", 3)); // no byte-order mark
    EXPECT_FALSE(raw.contains('\0')) << "no UTF-16";
    EXPECT_TRUE(raw.contains(QByteArray("\xC3\xA9\xC3\xA9n regel\r\n"))) << "UTF-8, lines ended by CR LF";
    EXPECT_EQ(QFileInfo(logFile()).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    const QStringList lines = fileLines(logFile());
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral("]  Tarvo")));
    EXPECT_TRUE(lines.at(1).endsWith(QString(79, QLatin1Char('-'))));
    EXPECT_TRUE(lines.at(2).contains(QStringLiteral("]  Versie ")));
    EXPECT_TRUE(lines.at(3).endsWith(QStringLiteral("[Test                ]  één regel")));
}

TEST_F(LogTest, ExistingFileGetsThreeBlankLinesBeforeTheTitle)
{
    makeLog().reset();
    makeLog().reset();
    const QStringList lines = fileLines(logFile());
    ASSERT_EQ(lines.size(), 9);
    for (int i = 3; i < 6; ++i)
        EXPECT_TRUE(lines.at(i).endsWith(QStringLiteral("]    "))) << lines.at(i).toStdString();
    EXPECT_TRUE(lines.at(6).endsWith(QStringLiteral("]  Tarvo")));
}

TEST_F(LogTest, RollsOverAtTwoMegabytes)
{
    writeFile(logFile(), QByteArray(TLog::kRollOverSize - 1, 'a'));
    makeLog().reset();
    EXPECT_FALSE(QFile::exists(logFolder() + QStringLiteral("/tarvo.1.log")));
    EXPECT_GT(QFileInfo(logFile()).size(), TLog::kRollOverSize);

    // Now at or above the limit: renamed with number 1, the new lines go to a fresh file.
    makeLog().reset();
    EXPECT_TRUE(QFile::exists(logFolder() + QStringLiteral("/tarvo.1.log")));
    EXPECT_LT(QFileInfo(logFile()).size(), 4096);

    writeFile(logFile(), QByteArray(TLog::kRollOverSize, 'b'));
    makeLog().reset();
    EXPECT_EQ(QFileInfo(logFolder() + QStringLiteral("/tarvo.2.log")).size(), TLog::kRollOverSize);
}

TEST_F(LogTest, AnOlderUtf16LogIsRolledAwayAndNotContinuedInAnotherEncoding)
{
    QStringEncoder wide(QStringEncoder::Utf16LE);
    const QByteArray old = wide(QStringLiteral("26-03-04 05:06:07.89  [Oud                 ]  oude regel\r\n"));
    writeFile(logFile(), old);
    makeLog().reset();
    EXPECT_EQ(readFile(logFolder() + QStringLiteral("/tarvo.1.log")), old) << "kept as it was";
    EXPECT_FALSE(readFile(logFile()).contains('\0'));
    EXPECT_TRUE(fileLines(logFile()).join(QLatin1Char('|')).contains(QStringLiteral("]  Tarvo")));
}

TEST(LogRollOver, NumberGoesBeforeTheExtensionOrTheSuffix)
{
    QTemporaryDir dir;
    EXPECT_EQ(TLog::rolledName(dir.filePath(QStringLiteral("tarvo.log"))), dir.filePath(QStringLiteral("tarvo.1.log")));
    EXPECT_EQ(TLog::rolledName(dir.filePath(QStringLiteral("tarvo.log.cache"))),
              dir.filePath(QStringLiteral("tarvo.log.1.cache")));
}

TEST_F(LogTest, SuffixIsAppendedAfterDotLog)
{
    auto log = makeLog(QStringLiteral(" querycache "));
    EXPECT_EQ(log->getFileName(), logFolder() + QStringLiteral("/tarvo.log.querycache"));
}

TEST_F(LogTest, LinesWaitForTheTimerAndAreWrittenOnTheEventLoop)
{
    auto log = makeLog();
    log->flush();
    const qint64 before = QFileInfo(logFile()).size();
    log->log(QStringLiteral("kort"), QString());
    EXPECT_EQ(QFileInfo(logFile()).size(), before); // batched, not written yet
    EXPECT_TRUE(log->timerArmed());
    QElapsedTimer waited;
    waited.start();
    while (QFileInfo(logFile()).size() == before && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    EXPECT_GT(QFileInfo(logFile()).size(), before);
    EXPECT_TRUE(fileLines(logFile()).last().endsWith(QStringLiteral("]  kort")));
}

TEST_F(LogTest, ImmediateAndSizeForceAFlush)
{
    auto log = makeLog();
    log->flush();
    qint64 size = QFileInfo(logFile()).size();
    log->log(QString(1100, QLatin1Char('z')), QString());
    EXPECT_GT(QFileInfo(logFile()).size(), size);
    size = QFileInfo(logFile()).size();
    log->setImmediate(true);
    log->log(QStringLiteral("direct"), QString());
    EXPECT_GT(QFileInfo(logFile()).size(), size);
}

TEST_F(LogTest, LockedFileKeepsLinesInOrderUntilItIsFree)
{
    auto log = makeLog();
    log->flush();
    QFile holder(logFile());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    log->setImmediate(true);
    log->log(QStringLiteral("eerste"), QString());
    log->log(QStringLiteral("tweede"), QString());
    EXPECT_FALSE(fileLines(logFile()).last().endsWith(QStringLiteral("tweede")));
    ::flock(holder.handle(), LOCK_UN);
    holder.close();
    log->log(QStringLiteral("derde"), QString());
    const QStringList lines = fileLines(logFile());
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines.at(lines.size() - 3).endsWith(QStringLiteral("eerste")));
    EXPECT_TRUE(lines.at(lines.size() - 2).endsWith(QStringLiteral("tweede")));
    EXPECT_TRUE(lines.at(lines.size() - 1).endsWith(QStringLiteral("derde")));
}

TEST_F(LogTest, TimestampsComeFromTheSystemClock)
{
    {
        ScopedClockOverrideT fixed(DateTimeFromParts(QDate(2031, 7, 8), QTime(9, 10, 11, 120)));
        TLog log(logFolder(), QString());
    }
    EXPECT_TRUE(fileLines(logFile()).first().startsWith(QStringLiteral("31-07-08 09:10:11.12")));
}

TEST(ProcessLog, LivesInTheUsersLogFolder)
{
    TDebug::Log(QStringLiteral("procesregel"), QStringLiteral("Test"));
    GetLog().flush();
    EXPECT_TRUE(GetLog().getFileName().startsWith(qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/tarvo/")));
    EXPECT_TRUE(fileLines(GetLog().getFileName()).last().endsWith(QStringLiteral("]  procesregel")));
}

TEST_F(LogTest, WorkerThreadsMayLog)
{
    auto log = makeLog();
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(QThread::create([&log, t] {
            for (int i = 0; i < 50; ++i)
                log->log(QStringLiteral("draad %1 regel %2").arg(t).arg(i), QStringLiteral("Draad"));
        }));
    for (auto &thread : threads)
        thread->start();
    for (auto &thread : threads)
        thread->wait();
    log.reset();
    EXPECT_EQ(fileLines(logFile()).size(), 3 + 200);
}

} // namespace
