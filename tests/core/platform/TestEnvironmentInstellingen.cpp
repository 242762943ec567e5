#include "PlatformSandbox.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/SecretStore.h"
#include "core/platform/WritableDataFolder.h"

#include <QDir>
#include <QSettings>

namespace {

class RegistryRootsTest : public PlatformSandbox
{
protected:
    void writeRegistryIni(const QByteArray &aContent)
    {
        writeFile(programFolder() + QStringLiteral("registry.ini"), aContent);
        ReadRegistryConfig();
    }
};

TEST_F(RegistryRootsTest, WithoutRegistryIniTheDefaultRootsApply)
{
    EXPECT_EQ(GetUserConfigRoot(), HKEY_CURRENT_USER);
    EXPECT_EQ(GetTarvoConfigRoot(), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(GetSystemConfigRoot(), HKEY_LOCAL_MACHINE);
}

TEST_F(RegistryRootsTest, RegistryIniRedirectsEachScope)
{
    writeRegistryIni("[Registry]\nUserConfig=  hklm  \nTarvoConfig=User\nSystemConfig=HKEY_LOCAL_MACHINE\n");
    EXPECT_EQ(GetUserConfigRoot(), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(GetTarvoConfigRoot(), HKEY_CURRENT_USER);
    EXPECT_EQ(GetSystemConfigRoot(), HKEY_LOCAL_MACHINE);
}

TEST_F(RegistryRootsTest, UnderscoreSpellingIsNotRecognisedAndKeepsTheDefault)
{
    writeRegistryIni("[Registry]\nUserConfig=HKEY_LOCAL_MACHINE\nTarvoConfig=HKEY_CURRENT_USER\n");
    EXPECT_EQ(GetUserConfigRoot(), HKEY_CURRENT_USER);
    EXPECT_EQ(GetTarvoConfigRoot(), HKEY_LOCAL_MACHINE);
}

TEST_F(RegistryRootsTest, FileWithoutRegistrySectionKeepsTheDefaults)
{
    writeRegistryIni("[Other]\nUserConfig=HKLM\n");
    EXPECT_EQ(GetUserConfigRoot(), HKEY_CURRENT_USER);
}

TEST(ParseRegistryRoot, KnowsEverySpelling)
{
    const struct {
        const char *name;
        RegistryRootT expected;
    } cases[] = {
        {"HKLM", HKEY_LOCAL_MACHINE}, {"lm", HKEY_LOCAL_MACHINE},     {" LocalMachine ", HKEY_LOCAL_MACHINE},
        {"HKEYLOCALMACHINE", HKEY_LOCAL_MACHINE}, {"local", HKEY_LOCAL_MACHINE},
        {"HKCU", HKEY_CURRENT_USER},  {"cu", HKEY_CURRENT_USER},      {"CurrentUser", HKEY_CURRENT_USER},
        {"HKEYCURRENTUSER", HKEY_CURRENT_USER},   {"current", HKEY_CURRENT_USER}, {"USER", HKEY_CURRENT_USER},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ParseRegistryRoot(QString::fromLatin1(c.name), HKEY_CURRENT_USER), c.expected) << c.name;
        EXPECT_EQ(ParseRegistryRoot(QString::fromLatin1(c.name), HKEY_LOCAL_MACHINE), c.expected) << c.name;
    }
    EXPECT_EQ(ParseRegistryRoot(QStringLiteral("HKEY_CURRENT_USER"), HKEY_LOCAL_MACHINE), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(ParseRegistryRoot(QString(), HKEY_CURRENT_USER), HKEY_CURRENT_USER);
}

class EnvironmentInstellingenTest : public PlatformSandbox
{
protected:
    void TearDown() override
    {
        EnvironmentInstellingenObjectT::setScreenSizeProvider({});
        EnvironmentInstellingenObjectT::setDataMapProvider({});
        EnvironmentInstellingenObjectT::setKantoorMappenProvider({});
        PlatformSandbox::TearDown();
    }

    // The raw text stored for a value in the user scope's file.
    QString stored(const QString &aName)
    {
        QSettings ini(RegistryRootFile(HKEY_CURRENT_USER), QSettings::IniFormat);
        return ini.value(QStringLiteral("Software/Dravelin/Tarvo/") + aName).toString();
    }
};

TEST_F(EnvironmentInstellingenTest, FirstReadOfAnAbsentBooleanWritesItsDefault)
{
    EnvironmentInstellingenObjectT settings;
    EXPECT_FALSE(settings.getGrafiekIn3D());
    EXPECT_EQ(stored(QStringLiteral("Grafiek in 3D")), QStringLiteral("0"));
    EXPECT_TRUE(settings.getNoFadeInOut());
    EXPECT_EQ(stored(QStringLiteral("NoFadeInOut")), QStringLiteral("1"));
}

TEST_F(EnvironmentInstellingenTest, FirstReadOfAnAbsentIntegerWritesMinusOneAndAnswersTheDefault)
{
    EnvironmentInstellingenObjectT settings;
    EXPECT_EQ(settings.getLeftBrowser(), 90);
    EXPECT_EQ(stored(QStringLiteral("Left browser")), QStringLiteral("-1"));
    EXPECT_EQ(settings.getHoogteNavigator(), -1);
    settings.setLeftBrowser(12);
    EXPECT_EQ(EnvironmentInstellingenObjectT().getLeftBrowser(), 12);
}

TEST_F(EnvironmentInstellingenTest, ValueNamesCompareWithoutRegardToCase)
{
    writeFile(RegistryRootFile(HKEY_CURRENT_USER),
              "[software]\ndravelin\\tarvo\\kantoornaam=Hypotheekhuis\ndravelin\\tarvo\\grafiek%20in%203d=1\n");
    EnvironmentInstellingenObjectT settings;
    EXPECT_EQ(settings.getKantoornaam(), QStringLiteral("Hypotheekhuis"));
    EXPECT_TRUE(settings.getGrafiekIn3D());
    settings.setKantoornaam(QStringLiteral("Ander kantoor"));
    EXPECT_EQ(EnvironmentInstellingenObjectT().getKantoornaam(), QStringLiteral("Ander kantoor"));
}

TEST_F(EnvironmentInstellingenTest, UnreadableValuesGiveTheFallbackWithoutRaising)
{
    writeFile(RegistryRootFile(HKEY_CURRENT_USER),
              "[Software]\nDravelin\\Tarvo\\Top%20wizard=abc\nDravelin\\Tarvo\\NoFadeInOut=nee\n");
    EnvironmentInstellingenObjectT settings;
    EXPECT_EQ(settings.readInteger(QStringLiteral("Top wizard")), -1);
    EXPECT_EQ(settings.getTopWizard(), 200);
    EXPECT_TRUE(settings.getNoFadeInOut());
    // A failed read does not overwrite what is there.
    EXPECT_EQ(stored(QStringLiteral("Top wizard")), QStringLiteral("abc"));
}

TEST_F(EnvironmentInstellingenTest, WizardSizeFollowsTheScreenAndIsWrittenBack)
{
    EnvironmentInstellingenObjectT::setScreenSizeProvider([] { return QSize(1280, 1024); });
    EnvironmentInstellingenObjectT settings;
    EXPECT_EQ(settings.getWidthWizard(), 1032);
    EXPECT_EQ(stored(QStringLiteral("Width wizard")), QStringLiteral("1032"));
    EnvironmentInstellingenObjectT::setScreenSizeProvider([] { return QSize(800, 600); });
    EXPECT_EQ(settings.getHeightWizard(), 565);
    EXPECT_EQ(settings.getWidthWizard(), 1032); // stored now
}

TEST_F(EnvironmentInstellingenTest, GebruikersnaamDefaultsToAdmin)
{
    EnvironmentInstellingenObjectT settings;
    EXPECT_EQ(settings.getGebruikersnaam(), QStringLiteral("Admin"));
    settings.setGebruikersnaam(QString());
    EXPECT_EQ(settings.getGebruikersnaam(), QStringLiteral("Admin"));
    settings.setGebruikersnaam(QStringLiteral("jan"));
    EXPECT_EQ(settings.getGebruikersnaam(), QStringLiteral("jan"));
}

TEST_F(EnvironmentInstellingenTest, BarAndLineChartsExcludeEachOther)
{
    EnvironmentInstellingenObjectT settings;
    settings.setBarGrafiek(true);
    EXPECT_TRUE(settings.getBarGrafiek());
    EXPECT_FALSE(settings.getLineGrafiek());
    settings.setLineGrafiek(true);
    EXPECT_FALSE(settings.getBarGrafiek());
    EXPECT_TRUE(settings.getLineGrafiek());
}

TEST_F(EnvironmentInstellingenTest, RoundAmountUsesTheChosenStep)
{
    const struct {
        int afronden;
        bool upwards;
        double amount;
        double expected;
    } cases[] = {
        {3, true, 123456.78, 124000}, {3, false, 123456.78, 123000}, {3, true, 123000, 123000},
        {3, false, 123000, 123000},   {1, false, 1000, 1000},         {1, true, 1001, 1250},
        {1, true, 1000, 1000},        {0, true, 100.01, 200},         {0, false, 199.99, 100},
        {2, true, 250.5, 500},        {2, false, 999.99, 500},        {7, true, 1, 1000},
        {-1, false, 1999, 1000},
    };
    EnvironmentInstellingenObjectT settings;
    for (const auto &c : cases) {
        settings.setAfrondenOpEnum(c.afronden);
        EXPECT_DOUBLE_EQ(settings.roundAmount(c.upwards, c.amount), c.expected)
            << c.afronden << (c.upwards ? " up " : " down ") << c.amount;
    }
}

TEST_F(EnvironmentInstellingenTest, AbsentAfrondenOpEnumRoundsToThousands)
{
    EnvironmentInstellingenObjectT settings;
    EXPECT_DOUBLE_EQ(settings.roundAmount(true, 1), 1000);
    EXPECT_EQ(settings.getAfrondenOpEnum(), 3);
}

TEST_F(EnvironmentInstellingenTest, PercentagesAreStoredInHundredthsTruncated)
{
    EnvironmentInstellingenObjectT settings;
    IndexatieInstellingenObjectT &first = settings.getIndexatie(1);
    EXPECT_DOUBLE_EQ(first.getHuur(), -0.01); // absent: created as -1
    EXPECT_EQ(stored(QStringLiteral("Huur1")), QStringLiteral("-1"));
    first.setHuur(2.555);
    EXPECT_EQ(stored(QStringLiteral("Huur1")), QStringLiteral("255"));
    first.setHuur(2.55);
    EXPECT_EQ(stored(QStringLiteral("Huur1")), QStringLiteral("255"));
    EXPECT_DOUBLE_EQ(first.getHuur(), 2.55);
    settings.getIndexatie(3).setOZB(1.2);
    EXPECT_EQ(stored(QStringLiteral("OZB3")), QStringLiteral("120"));
}

TEST_F(EnvironmentInstellingenTest, IndexationDurationInMonths)
{
    const int expected[] = {60, 120, 180, 240, 300, 360, 800};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(IndexatieInstellingenObjectT::getDuurMaanden(i), expected[i]);
    EXPECT_EQ(IndexatieInstellingenObjectT::getDuurMaanden(7), 0);
    EXPECT_EQ(IndexatieInstellingenObjectT::getDuurMaanden(-1), 0);
    // 31-01-2020 (43861) plus 60 months is 31-01-2025 (45688).
    EXPECT_DOUBLE_EQ(IndexatieInstellingenObjectT::getPeriodeEinde(0, 43861.25), 45688.25);
    EnvironmentInstellingenObjectT settings;
    EXPECT_EQ(settings.getIndexatie(2).getDuur(), -1);
    settings.getIndexatie(2).setDuur(6);
    EXPECT_EQ(IndexatieInstellingenObjectT::getDuurMaanden(settings.getIndexatie(2).getDuur()), 800);
}

TEST_F(EnvironmentInstellingenTest, SpecialeCHFrenteSwitchesOffWhenAbsent)
{
    EnvironmentInstellingenObjectT settings;
    settings.setSpecialeCHFrenteAan(true);
    EXPECT_DOUBLE_EQ(settings.getSpecialeCHFrente(), 0.0);
    EXPECT_FALSE(settings.getSpecialeCHFrenteAan());
    settings.setSpecialeCHFrente(4.35);
    EXPECT_DOUBLE_EQ(settings.getSpecialeCHFrente(), 4.35);
}

TEST_F(EnvironmentInstellingenTest, UserScopeFollowsRegistryIni)
{
    writeFile(programFolder() + QStringLiteral("registry.ini"), "[Registry]\nUserConfig=LM\n");
    ReadRegistryConfig();
    EnvironmentInstellingenObjectT settings;
    settings.setKantoornaam(QStringLiteral("Machinebreed"));
    EXPECT_FALSE(QFile::exists(RegistryRootFile(HKEY_CURRENT_USER)));
    QSettings machine(programFolder() + QStringLiteral("registry-machine.ini"), QSettings::IniFormat);
    EXPECT_EQ(machine.value(QStringLiteral("Software/Dravelin/Tarvo/Kantoornaam")).toString(),
              QStringLiteral("Machinebreed"));
}

TEST_F(EnvironmentInstellingenTest, FixedAnswers)
{
    EnvironmentInstellingenObjectT settings;
    settings.setNavigatorFloating(false);
    settings.setToonNavigator(true);
    settings.setFiscaalBijzonderAltijdAan(false);
    EXPECT_TRUE(settings.getNavigatorFloating());
    EXPECT_FALSE(settings.getToonNavigator());
    EXPECT_TRUE(settings.getFiscaalBijzonderAltijdAan());
    EXPECT_EQ(settings.getValuta(), 1);
    EXPECT_EQ(settings.getVerplichtKleur(), 0xF4DAC3u);
    EXPECT_EQ(stored(QStringLiteral("Toon navigator")), QStringLiteral("1"));
}

TEST_F(EnvironmentInstellingenTest, FoldersDeriveFromTheDataFolder)
{
    EnvironmentInstellingenObjectT::setDataMapProvider([] { return QStringLiteral("/opt/tarvo/data/database/"); });
    EnvironmentInstellingenObjectT settings;
    EXPECT_EQ(settings.getIniFolder(), QStringLiteral("/opt/tarvo/data/etc/ini/"));
    EXPECT_EQ(settings.getLayoutSpecialFolder(), QStringLiteral("/opt/tarvo/data/layout/special/"));
    EXPECT_EQ(settings.getRapportUitvoerFolder(), QStringLiteral("/opt/tarvo/data/rapport/uitvoer/"));
    EnvironmentInstellingenObjectT::setKantoorMappenProvider([] {
        return KantoorMappenT{QStringLiteral(" /srv/sjablonen/../templates "), QStringLiteral("/srv/uit")};
    });
    EXPECT_EQ(settings.getRapportTemplateFolder(), QStringLiteral("/srv/templates"));
    EXPECT_EQ(settings.getRapportUitvoerFolder(), QStringLiteral("/srv/uit"));
    EXPECT_EQ(settings.getRapportUitvoerFolderDelimited(), QStringLiteral("/srv/uit/"));
    EXPECT_EQ(settings.getOrientatieFolder(QStringLiteral("/Jansen")), QStringLiteral("/srv/uit/Jansen/Orientatie"));
}

TEST_F(EnvironmentInstellingenTest, WhatTheProgramWritesNeverGoesBesideTheProgram)
{
    EnvironmentInstellingenObjectT settings;
    const QString gebruiker = PlatformPathsT::userDataFolder();
    const QString naast = QDir::cleanPath(programFolder() + QStringLiteral("../data")) + QLatin1Char('/');
    // A fresh installation: the user's own data folder, and nothing is made
    // beside the program by asking.
    EXPECT_EQ(settings.getDataMap(), gebruiker + QStringLiteral("database/"));
    EXPECT_EQ(settings.getRapportUitvoerFolder(), gebruiker + QStringLiteral("rapport/uitvoer/"));
    EXPECT_FALSE(QDir(naast + QStringLiteral("database")).exists());

    // An installation that keeps its data beside the program: read from
    // there, written to the user's data folder (the program's folder is
    // read only).
    QDir().mkpath(naast + QStringLiteral("database"));
    EXPECT_EQ(settings.getDataMap(), naast + QStringLiteral("database/"));
    EXPECT_EQ(settings.getIniFolder(), naast + QStringLiteral("etc/ini/"));
    EXPECT_EQ(WritableDataFolder(settings.getDataMap()), gebruiker);
    const struct
    {
        QString map;
        const char *onder;
    } geschreven[] = {{settings.getRapportUitvoerFolder(), "rapport/uitvoer/"},
                      {settings.getRapportTemplateFolder(), "rapport/template/"},
                      {settings.getLayoutSpecialFolder(), "layout/special/"},
                      {settings.getLayoutAlgemeenFolder(), "layout/algemeen/"},
                      {settings.getOrientatieFolder(QStringLiteral("Jansen")), "rapport/uitvoer/Jansen/Orientatie"}};
    for (const auto &g : geschreven)
        EXPECT_EQ(g.map, gebruiker + QString::fromLatin1(g.onder));
}

TEST_F(EnvironmentInstellingenTest, ExchangePassPhraseComesFromTheSecretStoreAndLeavesTheOldSetting)
{
    EnvironmentInstellingenObjectT settings;
    EXPECT_EQ(settings.getUitwisselWachtwoord(), QString()) << "no phrase is built in";

    settings.getRegistry(true, true).writeString(QStringLiteral("UitwisselWachtwoord"), QStringLiteral("anders"));
    EXPECT_EQ(settings.getUitwisselWachtwoord(), QStringLiteral("anders"));
    EXPECT_EQ(settings.readString(QStringLiteral("UitwisselWachtwoord"), true), QString()) << "moved out of the setting";
    EXPECT_EQ(SecretStoreT::instance().get(QString::fromLatin1(kUitwisselGeheim)), QStringLiteral("anders"));
    EXPECT_EQ(settings.getUitwisselWachtwoord(), QStringLiteral("anders"));

    ASSERT_TRUE(SecretStoreT::instance().put(QString::fromLatin1(kUitwisselGeheim), QStringLiteral("nieuw")));
    EXPECT_EQ(settings.getUitwisselWachtwoord(), QStringLiteral("nieuw"));
}

TEST_F(EnvironmentInstellingenTest, AnOlderPassPhraseTheSecretStoreCannotTakeIsNotUsed)
{
    EnvironmentInstellingenObjectT settings;
    SecretStoreT::instance().remove(QString::fromLatin1(kUitwisselGeheim));
    // A folder where the store's key file should be: the store takes nothing.
    ASSERT_TRUE(QDir().mkpath(SecretStoreT::instance().keyFile()));
    settings.getRegistry(true, true).writeString(QStringLiteral("UitwisselWachtwoord"), QStringLiteral("oud"));
    EXPECT_EQ(settings.getUitwisselWachtwoord(), QString()) << "never used from the settings file";
    EXPECT_EQ(settings.readString(QStringLiteral("UitwisselWachtwoord"), true), QStringLiteral("oud"))
        << "kept until the store can take it";

    ASSERT_TRUE(QDir().rmdir(SecretStoreT::instance().keyFile()));
    EXPECT_EQ(settings.getUitwisselWachtwoord(), QStringLiteral("oud")) << "moved once the store can take it";
    EXPECT_EQ(settings.readString(QStringLiteral("UitwisselWachtwoord"), true), QString());
}

} // namespace
