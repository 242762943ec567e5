// The demonstration outside programs of the HDN exchange: Onderlinge's
// extranet sender "ogsend.exe" and In Support's "PreStartup.exe", their
// arguments, answers, records and scenarios, and the installer that names
// In Support's folder in the local machine's settings.

#include "standins/insupport/InSupportStandin.h"
#include "standins/ogsend/OgsendStandin.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray leesBestand(const QString &aPad)
{
    QFile file(aPad);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(ontbreekt)");
}

class HDNUitwisselingStandinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        QFile bericht(pad("LX1_1.xml"));
        ASSERT_TRUE(bericht.open(QIODevice::WriteOnly));
        bericht.write("<LevenAanvraag/>");
        qputenv("SI_CAPTURE_DIR", pad("opname").toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("SI_CAPTURE_DIR");
        qunsetenv("SI_SCENARIO");
    }
    QString pad(const QString &aNaam) const { return QDir(fMap.path()).filePath(aNaam); }

    QTemporaryDir fMap;
};

struct OgsendGevalT
{
    const char *opdracht;
    const char *scenario;
    int code;
    const char *antwoord; // none: no answer file
};

TEST_F(HDNUitwisselingStandinTest, OgsendAnswersTheExtranetAddressOfItsCommand)
{
    const OgsendGevalT gevallen[] = {
        {"zp", "", 0,
         "https://extranet.demonstratie.invalid/onderlinge/zp/LX1_1.xml\r\nDemonstratie ogsend "
         "1.0\r\n"},
        {"wp", "", 0,
         "https://extranet.demonstratie.invalid/onderlinge/wp/LX1_1.xml\r\nDemonstratie ogsend "
         "1.0\r\n"},
        {"wp", "leeg", 0, "\r\nDemonstratie ogsend 1.0\r\n"},
        {"zp", "ontbrekend", 0, nullptr},
        {"zp", "weigering", 1, nullptr},
        {"xp", "", 2, nullptr},
    };
    for (const OgsendGevalT &geval : gevallen) {
        SCOPED_TRACE(std::string(geval.opdracht) + " " + geval.scenario);
        qputenv("SI_SCENARIO", geval.scenario);
        QFile::remove(pad("LX1_1.xml.txt"));
        EXPECT_EQ(si::ogsend::voerUit(
                      {QLatin1String(geval.opdracht), pad("LX1_1.xml"), pad("LX1_1.xml.txt")}),
                  geval.code);
        EXPECT_EQ(leesBestand(pad("LX1_1.xml.txt")),
                  QByteArray(geval.antwoord ? geval.antwoord : "(ontbreekt)"));
    }
    // Wrong arguments or no message: code 2, nothing answered.
    EXPECT_EQ(si::ogsend::voerUit({QStringLiteral("zp"), pad("LX1_1.xml")}), 2);
    EXPECT_EQ(si::ogsend::voerUit({QStringLiteral("zp"), pad("geen.xml"), pad("geen.xml.txt")}), 2);
    EXPECT_FALSE(QFile::exists(pad("geen.xml.txt")));
    // Every call it answered or refused was recorded with its arguments and the message.
    EXPECT_EQ(
        leesBestand(pad("opname/ogsend-wp-1.txt")),
        ("wp\n" + pad("LX1_1.xml") + "\n" + pad("LX1_1.xml.txt") + "\n<LevenAanvraag/>").toUtf8());
    EXPECT_TRUE(QFile::exists(pad("opname/ogsend-zp-3.txt")));
}

TEST_F(HDNUitwisselingStandinTest, PreStartupTakesTheMessageNamedAfterBericht)
{
    EXPECT_EQ(si::insupport::voerUit({QStringLiteral("/Bericht=") + pad("LX1_1.xml")}, fMap.path()),
              0);
    EXPECT_EQ(leesBestand(pad("PreStartup.log")),
              ("Demonstratie In Support 2,60: bericht " + pad("LX1_1.xml") + "\n").toUtf8());
    EXPECT_EQ(leesBestand(pad("opname/insupport-PreStartup-1.txt")),
              ("/Bericht=" + pad("LX1_1.xml") + "\n<LevenAanvraag/>").toUtf8());
    EXPECT_EQ(si::insupport::voerUit({pad("LX1_1.xml")}, fMap.path()), 2);
    EXPECT_EQ(si::insupport::voerUit({QStringLiteral("/Bericht=") + pad("geen.xml")}, fMap.path()),
              2);
    EXPECT_EQ(si::insupport::voerUit({}, fMap.path()), 2);
}

// Installed with the program its own folder may be read-only: the log goes
// to the user's state folder.
TEST_F(HDNUitwisselingStandinTest, PreStartupInstalledLogsInTheUsersStateFolder)
{
    const QString eigen = pad("usr/libexec/tarvo/standins/insupport");
    ASSERT_TRUE(QDir().mkpath(eigen));
    const QByteArray eerder = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", pad("staat").toUtf8());
    EXPECT_EQ(si::insupport::logBestand(eigen), pad("staat/tarvo/insupport/PreStartup.log"));
    EXPECT_EQ(si::insupport::logBestand(fMap.path()), pad("PreStartup.log"));
    EXPECT_EQ(si::insupport::voerUit({QStringLiteral("/Bericht=") + pad("LX1_1.xml")}, eigen), 0);
    EXPECT_EQ(leesBestand(pad("staat/tarvo/insupport/PreStartup.log")),
              ("Demonstratie In Support 2,60: bericht " + pad("LX1_1.xml") + "\n").toUtf8());
    EXPECT_FALSE(QFile::exists(eigen + QStringLiteral("/PreStartup.log")));
    if (eerder.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", eerder);
}

TEST_F(HDNUitwisselingStandinTest, TheInstallerNamesItsFolderOnceInTheSpellingThere)
{
    // The other stand-ins' key spelled "SOFTWARE" is the one it writes under.
    {
        QSettings instellingen(pad("registry-machine.ini"), QSettings::IniFormat);
        instellingen.setValue(QStringLiteral("SOFTWARE/Microsoft/x"), 1);
    }
    ASSERT_EQ(si::insupport::registreer(fMap.path(), pad("insupport")), 0);
    ASSERT_EQ(si::insupport::registreer(fMap.path(), pad("elders")), 0);
    QSettings instellingen(pad("registry-machine.ini"), QSettings::IniFormat);
    EXPECT_EQ(instellingen.childGroups(), QStringList{QStringLiteral("SOFTWARE")});
    EXPECT_EQ(
        instellingen.value(QStringLiteral("SOFTWARE/Hooge Huys/in Support/INSTALLDIR")).toString(),
        pad("insupport") + QLatin1Char('/'));
    EXPECT_EQ(
        instellingen.value(QStringLiteral("SOFTWARE/Hooge Huys/in Support/VERSIE")).toString(),
        QStringLiteral("2,60"));
}

} // namespace
