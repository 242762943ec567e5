// The watchdog on the HDN communication software's client log: a run of
// "INCA.EXE" that started and did not leave gives the moment of the log's
// last line; anything else, and any failure, gives 0.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "hdn/exchange/incoming/HDNProcessChecker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hdn_processchecker_test {

// 7 October 2026, in the afternoon.
const QDateTime kNu(QDate(2026, 10, 7), QTime(15, 30, 0));

TDateTime moment(int aMaand, int aDag, int anUur, int aMinuut, int aSeconde)
{
    return DateTimeFromQDateTime(
        QDateTime(QDate(2026, aMaand, aDag), QTime(anUur, aMinuut, aSeconde)));
}

class HDNProcessCheckerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fDir.isValid()); }

    // Today's log with these lines.
    void log(const QStringList &someRegels, const QString &aNaam = QStringLiteral("LGFILE07.TXT"))
    {
        QFile file(QDir(fDir.path()).filePath(aNaam));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((someRegels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    TDateTime check() { return THDNChecker::Check(fDir.path(), QString()); }

    QTemporaryDir fDir;
    ScopedClockOverrideT fKlok{DateTimeFromQDateTime(kNu)};
};

const QString kStart = QStringLiteral("Okt 07 14:58:01 pc01 INCA.EXE: 4711:Starting INCA");

TEST_F(HDNProcessCheckerTest, NoLogForTodayGivesNothing)
{
    log({kStart}, QStringLiteral("LGFILE06.TXT"));
    EXPECT_EQ(check(), 0);
    // With a name of its own the file is read; the folder may end in a delimiter.
    EXPECT_EQ(THDNChecker::Check(fDir.path() + QLatin1Char('/'), QStringLiteral("LGFILE06.TXT")),
              moment(10, 7, 14, 58, 1));
}

TEST_F(HDNProcessCheckerTest, APendingRunGivesTheMomentOfTheLastLine)
{
    // Today's file is LGFILE07.TXT; the last line's moment counts, whatever wrote it.
    log({QStringLiteral("Okt 07 14:50:00 pc01 INCA.EXE: 4700:Starting INCA"),
         QStringLiteral("Okt 07 14:51:00 pc01 INCA.EXE: 4700:12:Leave"), kStart,
         QStringLiteral("Okt 07 15:02:17 pc01 HDNPOPUP.EXE: 12:wacht op invoer")});
    EXPECT_EQ(check(), moment(10, 7, 15, 2, 17));
}

TEST_F(HDNProcessCheckerTest, StartAndLeaveLinesAsTheClientWritesThem)
{
    const struct
    {
        const char *naam;
        QStringList regels;
        bool lopend;
    } gevallen[] = {
        {"start in any case",
         {QStringLiteral("Okt 07 14:58:01 pc01 inca.exe: 1:STARTING inca")},
         true},
        {"a number and Leave end it",
         {kStart, QStringLiteral("Okt 07 14:59:00 pc01 INCA.EXE: 4711:0:leave")},
         false},
        {"-1 is no end",
         {kStart, QStringLiteral("Okt 07 14:59:00 pc01 INCA.EXE: 4711:-1:Leave")},
         true},
        {"no number is no end",
         {kStart, QStringLiteral("Okt 07 14:59:00 pc01 INCA.EXE: 4711:x:Leave")},
         true},
        {"a blank before Leave is no end",
         {kStart, QStringLiteral("Okt 07 14:59:00 pc01 INCA.EXE: 4711:3: Leave")},
         true},
        {"a leading blank is no start",
         {QStringLiteral("Okt 07 14:58:01 pc01 INCA.EXE: 4711: Starting INCA")},
         false},
        {"another program starts nothing",
         {QStringLiteral("Okt 07 14:58:01 pc01 OTHER.EXE: 4711:Starting INCA")},
         false},
        {"double blanks are folded",
         {QStringLiteral("Okt  07  14:58:01 pc01 INCA.EXE: 4711:Starting INCA")},
         true},
        {"a new start after an end",
         {kStart, QStringLiteral("Okt 07 14:59:00 pc01 INCA.EXE: 4711:0:Leave"), kStart},
         true},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        log(geval.regels);
        EXPECT_EQ(check() != 0, geval.lopend);
    }
}

TEST_F(HDNProcessCheckerTest, ALastMomentThatIsNoTimeGivesNothing)
{
    log({kStart, QStringLiteral("Okt 07 25:00:00 pc01 OTHER.EXE: 1:iets")});
    EXPECT_EQ(check(), 0);
    log({kStart, QStringLiteral("Feb 30 10:00:00 pc01 OTHER.EXE: 1:iets")});
    EXPECT_EQ(check(), 0);
    // Parts that are no number read as day 1 and as 0 hours, minutes, seconds.
    log({kStart, QStringLiteral("Sep xx 10:yy pc01 OTHER.EXE: 1:iets")});
    EXPECT_EQ(check(), moment(9, 1, 10, 0, 0));
}

TEST(HDNMonthNumber, DutchAndEnglishNamesInAnyCase)
{
    const std::pair<const char *, int> gevallen[] = {
        {"Okt", 10}, {"okt", 10}, {"OCTOBER", 10}, {"Jan", 1}, {"maa", 3}, {"March", 3},
        {"Mei", 5},  {"may", 5},  {"Dec", 12},     {"Xyz", 1}, {"", 1},    {"Ju", 1},
    };
    for (const auto &[tekst, maand] : gevallen)
        EXPECT_EQ(GetMonthNumber(QString::fromLatin1(tekst)), maand) << tekst;
}

} // namespace hdn_processchecker_test
