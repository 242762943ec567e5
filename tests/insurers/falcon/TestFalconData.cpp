// The Falcon exchange record and the value-overview reader.

#include "core/base/ProgramFormat.h"
#include "insurers/falcon/FalconData.h"
#include "tests/core/base/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void schrijfFalconBestand(const QString &aPad, const QByteArray &anInhoud)
{
    QFile f(aPad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(anInhoud);
}

QByteArray falconOverzicht(int aMaanden, const QByteArray &aKop = "Maand,Inleg,TotaalHR,TotaalSTD,TotaalPR,TotaalEVR")
{
    QByteArray t = "Waardeoverzicht\r\n" + aKop + "\r\n";
    for (int m = 1; m <= aMaanden; ++m)
        t += QByteArray::number(m) + ",\"" + QByteArray::number(m) + "\"," + QByteArray::number(m * 100) + ".5,"
             + QByteArray::number(m * 80) + "," + QByteArray::number(m * 60) + ",'" + QByteArray::number(m * 90) + "'\r\n";
    return t;
}

} // namespace

TEST(FalconData, AnEntrySetTwiceKeepsOneLineWithTheSecondValue)
{
    TFalconData d(QStringLiteral("falcon.dat"));
    const int aantal = d.aantal();
    d.setItem(4711, QStringLiteral("eerste"));
    d.setItem(4711, QStringLiteral("tweede"));
    EXPECT_EQ(d.aantal(), aantal + 1);
    EXPECT_EQ(d.getItem(4711).waarde, QStringLiteral("tweede"));
    EXPECT_EQ(d.getItem(4711).regel, 4711);
    // A default overwritten is still one entry.
    d.setItem(91, QStringLiteral("123"));
    EXPECT_EQ(d.aantal(), aantal + 1);
}

TEST(FalconData, AnUnsetLineGivesLineZeroAndAnEmptyValue)
{
    const TFalconData d(QStringLiteral("falcon.dat"));
    const TFalconDataEntry e = d.getItem(258);
    EXPECT_EQ(e.regel, 0);
    EXPECT_TRUE(e.waarde.isEmpty());
}

TEST(FalconData, TheDefaultsAreTheInsurersSampleAndComeBackAfterEmptying)
{
    TFalconData d(QStringLiteral("falcon.dat"));
    EXPECT_EQ(d.waarde(55), QStringLiteral("R2010-03 TARVO"));
    EXPECT_EQ(d.waarde(2722), QStringLiteral("907560.00"));
    EXPECT_EQ(d.waarde(4655), QStringLiteral("JNJNN"));
    EXPECT_EQ(d.waarde(4993), QStringLiteral("80"));
    EXPECT_EQ(d.getItem(8).regel, 8); // present, empty
    const int standaard = d.aantal();
    EXPECT_EQ(standaard, 108); // 36 rows of three
    d.setItem(91, QStringLiteral("1"));
    d.setItem(5000, QStringLiteral("geen"));
    d.Leegmaken();
    EXPECT_EQ(d.waarde(91), QStringLiteral("250000"));
    EXPECT_EQ(d.getItem(5000).regel, 5000);
    EXPECT_TRUE(d.waarde(5000).isEmpty());
    EXPECT_EQ(d.aantal(), standaard + 1);
}

TEST(FalconData, WritesExactlySixThousandWindows1252LinesWithCrLf)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("falcon.dat"));
    TFalconData d(pad);
    d.setItem(10, QStringLiteral("Renée Müller"));
    d.setItem(6000, QStringLiteral("laatste"));
    d.setItem(6001, QStringLiteral("buiten het record"));
    d.setItem(0, QStringLiteral("ook niet"));
    d.Schrijf();
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhoud = f.readAll();
    EXPECT_EQ(inhoud.count("\r\n"), 6000);
    EXPECT_EQ(inhoud.count('\n'), 6000);
    EXPECT_TRUE(inhoud.endsWith("laatste\r\n"));
    EXPECT_TRUE(inhoud.contains("Ren\xe9" "e M\xfcller\r\n"));
    EXPECT_FALSE(inhoud.contains("buiten"));
    EXPECT_TRUE(inhoud.startsWith("Hypotheek\r\nH\r\n1\r\n\r\n\r\nP\r\n"));
    // A read-only file from an earlier run is written all the same.
    f.close();
    QFile::setPermissions(pad, QFile::ReadOwner);
    d.setItem(1, QStringLiteral("BalansPlan"));
    d.Schrijf();
    TFalconData terug(pad);
    terug.Lees();
    EXPECT_EQ(terug.waarde(1), QStringLiteral("BalansPlan"));
    EXPECT_EQ(terug.waarde(10), QStringLiteral("Renée Müller"));
}

TEST(FalconData, AFileOf300LinesReadsAsEntries1To300)
{
    QTemporaryDir map;
    const QString pad = map.filePath(QStringLiteral("falcon.dat"));
    QByteArray t;
    for (int i = 1; i <= 300; ++i)
        t += (i % 3 == 0 ? QByteArray() : "v" + QByteArray::number(i)) + "\r\n";
    schrijfFalconBestand(pad, t);
    TFalconData d(pad);
    d.Lees();
    ASSERT_EQ(d.aantal(), 300);
    for (int i = 1; i <= 300; ++i) {
        EXPECT_EQ(d.entries()[std::size_t(i - 1)].regel, i);
        EXPECT_EQ(d.waarde(i), i % 3 == 0 ? QString() : QStringLiteral("v%1").arg(i));
    }
    EXPECT_EQ(d.getItem(301).regel, 0);
    EXPECT_EQ(d.waarde(3), QString()); // the default "1" is gone
}

TEST(FalconData, AMissingFileRaisesAnError)
{
    TFalconData d(QStringLiteral("/geen/map/falcon.dat"));
    EXPECT_THROW(d.Lees(), FalconBestandFout);
    EXPECT_THROW(d.Schrijf(), FalconBestandFout);
}

TEST(FalconWaardeOverzicht, TwentyFiveMonthlyLinesGiveTwoPolicyYears)
{
    QTemporaryDir map;
    schrijfFalconBestand(map.filePath(QStringLiteral("WaardeOverzicht.dat")), falconOverzicht(25));
    const TFalconWaardeOverzicht o(map.path() + QLatin1Char('/'), false);
    ASSERT_EQ(o.Count(), 2);
    EXPECT_DOUBLE_EQ(o.getItem(0).waardeHR, 1200.5);
    EXPECT_DOUBLE_EQ(o.getItem(0).waardeSTD, 960);
    EXPECT_DOUBLE_EQ(o.getItem(0).waardePR, 720);
    EXPECT_DOUBLE_EQ(o.getItem(0).waardeEVR, 1080); // quotes removed
    EXPECT_DOUBLE_EQ(o.getItem(1).waardeHR, 2400.5);
    EXPECT_DOUBLE_EQ(o.getItem(1).polispremieOpJaarbasis, 0);
}

TEST(FalconWaardeOverzicht, AHeaderWithoutTotaalEVRTakesColumnFive)
{
    QTemporaryDir map;
    schrijfFalconBestand(map.filePath(QStringLiteral("WaardeOverzicht.dat")),
                   falconOverzicht(12, "Maand,Inleg,TotaalHR,TotaalSTD,TotaalPR,Eigen"));
    const TFalconWaardeOverzicht o(map.path() + QLatin1Char('/'), false);
    ASSERT_EQ(o.Count(), 1);
    EXPECT_DOUBLE_EQ(o.getItem(0).waardeEVR, 720); // column 5 is TotaalPR's
    EXPECT_DOUBLE_EQ(o.getItem(0).waardeHR, 1200.5);
}

TEST(FalconWaardeOverzicht, ReadsTheFirstValueFileThereAndTheCostOverviewWhenAsked)
{
    for (const ProgramFormatSettingsT &instelling :
         {ProgramFormatSettingsT::nederlands(), ProgramFormatSettingsT::metPunt()}) {
        const ScopedProgramFormatSettingsT scheiding(instelling);
        QTemporaryDir map;
        schrijfFalconBestand(map.filePath(QStringLiteral("WaardeOverzichtBeleggingsDeel.dat")), falconOverzicht(24));
        schrijfFalconBestand(map.filePath(QStringLiteral("WaardeOverzichtSpaarDeel.dat")), falconOverzicht(36));
        schrijfFalconBestand(map.filePath(QStringLiteral("kosten31.dat")), "a\r\nb\r\nc\r\nJaar,x,y,z,Polispremie op jaarbasis\r\n");
        schrijfFalconBestand(map.filePath(QStringLiteral("kosten1.dat")),
                       "a\r\nb\r\nc\r\nJaar,Polispremie op jaarbasis,Kosten\r\n1,1234.56,3\r\n2,,3\r\n3,99,3\r\n4,7,7\r\n");
        const TFalconWaardeOverzicht o(map.path() + QLatin1Char('/'), true);
        ASSERT_EQ(o.Count(), 3); // the savings part comes first
        EXPECT_DOUBLE_EQ(o.getItem(0).polispremieOpJaarbasis, 1234.56);
        EXPECT_DOUBLE_EQ(o.getItem(1).polispremieOpJaarbasis, 0);
        EXPECT_DOUBLE_EQ(o.getItem(2).polispremieOpJaarbasis, 99);
    }
}

TEST(FalconWaardeOverzicht, AMissingFileOrAValueThatIsNoNumberRaises)
{
    QTemporaryDir map;
    const QString m = map.path() + QLatin1Char('/');
    EXPECT_THROW(TFalconWaardeOverzicht(m, false), FalconBestandFout);
    schrijfFalconBestand(map.filePath(QStringLiteral("WaardeOverzicht.dat")), falconOverzicht(12));
    EXPECT_THROW(TFalconWaardeOverzicht(m, true), FalconBestandFout); // no cost file
    QByteArray fout = falconOverzicht(11) + "12,0,veel,1,1,1\r\n";
    schrijfFalconBestand(map.filePath(QStringLiteral("WaardeOverzicht.dat")), fout);
    EXPECT_THROW(TFalconWaardeOverzicht(m, false), FalconBestandFout);
}
