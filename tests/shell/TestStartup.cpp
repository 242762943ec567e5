#include "shell/startup/ProgramStart.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "core/base/Exceptions.h"
#include "ui/controls/TarvoShowMessage.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Records every call in order and answers from its settings.
class FakeServicesT : public StartupServicesT
{
public:
    bool databaseFails = false;
    std::optional<StartupScriptT> script;
    bool scriptLoginAccepted = false;
    bool loginAccepted = true;
    bool logoFetchFails = false;
    QStringList calls;
    std::optional<QString> openedCalculation;

    void openDossierDatabase() override
    {
        calls << QStringLiteral("database");
        if (databaseFails)
            throw ETarvoError(QStringLiteral("bestand ontbreekt"));
    }
    void enableQueryCache() override { calls << QStringLiteral("cache"); }
    std::optional<StartupScriptT> startupScript() override
    {
        calls << QStringLiteral("script");
        return script;
    }
    bool checkLogin(const QString &aLogin, const QString &, const QString &anOffice) override
    {
        calls << QStringLiteral("checkLogin:%1:%2").arg(aLogin, anOffice);
        return scriptLoginAccepted;
    }
    bool runLogin() override
    {
        calls << QStringLiteral("login");
        return loginAccepted;
    }
    void startProductBuild() override { calls << QStringLiteral("build"); }
    void waitForProductBuild() override { calls << QStringLiteral("wait"); }
    void fetchLogos() override
    {
        calls << QStringLiteral("logos");
        if (logoFetchFails)
            throw ETarvoError(QStringLiteral("geen verbinding"));
    }
    void openBrowse(const std::optional<QString> &aCalculation) override
    {
        calls << QStringLiteral("browse");
        openedCalculation = aCalculation;
    }
    void terminate() override { calls << QStringLiteral("terminate"); }
};

class StartupSequenceTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    FakeServicesT services;
    ScriptedDialogServiceT dialogs;

    bool run() { return StartupSequenceT(services, folder.path()).run(); }
};

} // namespace

TEST_F(StartupSequenceTest, RunsTheStepsInOrderWhenAllGoesWell)
{
    EXPECT_TRUE(run());
    EXPECT_EQ(services.calls, (QStringList{"database", "cache", "script", "login", "build", "browse"}));
    EXPECT_FALSE(services.openedCalculation.has_value());
    EXPECT_EQ(dialogs.count(), 0);
}

TEST_F(StartupSequenceTest, UnopenableDatabaseShowsTheFatalMessageOnceAndEnds)
{
    services.databaseFails = true;
    EXPECT_FALSE(run());
    EXPECT_EQ(services.calls, (QStringList{"database", "terminate"}));
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests()[0].caption, QStringLiteral("Fatale fout"));
    EXPECT_EQ(dialogs.requests()[0].text, QStringLiteral("De database kan niet worden geopend: \rbestand ontbreekt"));
}

TEST_F(StartupSequenceTest, RefusedLoginEndsWithoutProductBuildOrBrowseWindow)
{
    services.loginAccepted = false;
    EXPECT_FALSE(run());
    EXPECT_EQ(services.calls, (QStringList{"database", "cache", "script", "login", "terminate"}));
}

TEST_F(StartupSequenceTest, ScriptLoginWithoutOfficeAndItsOutcome)
{
    struct Case
    {
        bool accepted;
        int opdracht;
        QStringList calls;
        std::optional<QString> opened;
    };
    const QList<Case> cases{
        {true, 4, {"database", "cache", "script", "checkLogin:jan:", "build", "browse"}, QStringLiteral("77")},
        {true, 3, {"database", "cache", "script", "checkLogin:jan:", "build", "browse"}, std::nullopt},
        // A refused script login is followed by the login window.
        {false, 4, {"database", "cache", "script", "checkLogin:jan:", "login", "build", "browse"}, QStringLiteral("77")},
    };
    for (const Case &c : cases) {
        FakeServicesT fake;
        fake.script = StartupScriptT{QStringLiteral("jan"), QStringLiteral("x"), c.opdracht, QStringLiteral("77")};
        fake.scriptLoginAccepted = c.accepted;
        EXPECT_TRUE(StartupSequenceT(fake, folder.path()).run());
        EXPECT_EQ(fake.calls, c.calls);
        EXPECT_EQ(fake.openedCalculation, c.opened);
    }
}

TEST_F(StartupSequenceTest, LogoMarkerIsRemovedAlsoWhenTheFetchFails)
{
    const QString marker = QDir(folder.path()).filePath(QStringLiteral("getlogo.nu"));
    QFile(marker).open(QIODevice::WriteOnly);
    QFile::setPermissions(marker, QFile::ReadOwner);
    services.logoFetchFails = true;
    EXPECT_TRUE(run());
    EXPECT_TRUE(services.calls.contains(QStringLiteral("logos")));
    EXPECT_TRUE(services.calls.endsWith(QStringLiteral("browse")));
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(StartupSequenceTest, MainFormRunsTheSequenceOnceFromTheEventLoop)
{
    TMainForm form(services, folder.path());
    EXPECT_TRUE(services.calls.isEmpty()); // nothing runs inside the constructor
    EXPECT_FALSE(form.isVisible());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.startupRan());
    EXPECT_TRUE(form.startupSucceeded());
    EXPECT_EQ(services.calls.count(QStringLiteral("database")), 1);
}

TEST(ProgramEntry, DelaySwitchIsASubstringTestInAnyCase)
{
    EXPECT_TRUE(HasDelaySwitch({QStringLiteral("/delayed")}));
    EXPECT_TRUE(HasDelaySwitch({QStringLiteral("/DELAYEDX"), QStringLiteral("/RELOGIN")}));
    EXPECT_FALSE(HasDelaySwitch({QStringLiteral("/RELOGIN")}));
    EXPECT_FALSE(HasDelaySwitch({}));
}

TEST(ProgramEntry, OnlyAnEmptySystemMdbIsRemoved)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("system.mdb"));
    EXPECT_TRUE(RemoveStaleWorkgroupFile(folder.path())); // none there

    QFile(path).open(QIODevice::WriteOnly);
    EXPECT_TRUE(RemoveStaleWorkgroupFile(folder.path()));
    EXPECT_FALSE(QFileInfo::exists(path));

    QFile full(path);
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write("werkgroep");
    full.close();
    EXPECT_TRUE(RemoveStaleWorkgroupFile(folder.path()));
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(ProgramEntry, StaleFileWarningHasSevenLinesWithAnEmptyFourth)
{
    const QStringList lines = StaleWorkgroupWarningText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_EQ(lines[4], QStringLiteral("Het is Tarvo niet gelukt het bestand \u201Csystem.mdb\u201D op te ruimen."));
}
