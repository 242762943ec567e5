#include "PlatformSandbox.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/MiscClasses.h"

#include <QElapsedTimer>
#include <QThread>
#include <sys/file.h>
#include <thread>

namespace {

class MiscClassesTest : public PlatformSandbox
{
protected:
    void SetUp() override
    {
        PlatformSandbox::SetUp();
        SetTarvoMessageSink([this](const QString &aCaption, const QString &aText) {
            captions.append(aCaption);
            messages.append(aText);
        });
    }
    void TearDown() override
    {
        SetTarvoMessageSink({});
        SetWordFieldUpdater({});
        PlatformSandbox::TearDown();
    }
    QStringList captions;
    QStringList messages;
};

TEST_F(MiscClassesTest, FileInUseFollowsAnExclusiveHolder)
{
    const QString file = path(QStringLiteral("document.docx"));
    EXPECT_FALSE(IsFileInUse(file));
    writeFile(file, "x");
    EXPECT_FALSE(IsFileInUse(file));
    QFile holder(file);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(IsFileInUse(file));
    ::flock(holder.handle(), LOCK_UN);
    EXPECT_FALSE(IsFileInUse(file));
}

TEST_F(MiscClassesTest, WaitForFileFreeWaitsThenRaises)
{
    const QString file = path(QStringLiteral("brief.docx"));
    writeFile(file, "x");
    QElapsedTimer timer;
    timer.start();
    WaitForFileFree(file, 1000);
    EXPECT_GE(timer.elapsed(), 240);
    EXPECT_LT(timer.elapsed(), 600);

    QFile holder(file);
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    try {
        WaitForFileFree(file, 300);
        FAIL() << "no failure for a file in use";
    } catch (const EFileInUse &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Bestand %1 is nog in gebruik!").arg(file));
    }

    // Freed after a while: the wait ends soon after.
    std::thread releaser([&holder] {
        QThread::msleep(400);
        ::flock(holder.handle(), LOCK_UN);
    });
    timer.restart();
    EXPECT_NO_THROW(WaitForFileFree(file, 3000));
    releaser.join();
    EXPECT_GE(timer.elapsed(), 400);
    EXPECT_LT(timer.elapsed(), 1200);
}

TEST_F(MiscClassesTest, RegisteringComponentsIsReportedAsNotPossibleHere)
{
    EXPECT_FALSE(RegisterComServer(QStringLiteral("/opt/tarvo/DbvSpaarInvest.dll")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(captions.first(), QStringLiteral("Tarvo"));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("niet nodig en niet mogelijk")));

    messages.clear();
    RegisterMGMIPlan();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(),
              QStringLiteral("Benodigde DLL-bestand ") + programFolder() + QStringLiteral("MGMIPlan.dll niet gevonden."));

    messages.clear();
    RegisterOwc11();
    RegisterDocGenLib();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(InstallDotNet4());
}

class CountingUpdater : public WordFieldUpdaterT
{
public:
    bool updateAndLockFields(const QString &aDocument) override
    {
        documents.append(aDocument);
        return true;
    }
    QStringList documents;
};

TEST_F(MiscClassesTest, WordFieldsNeedAnInstalledBackEnd)
{
    const QString file = path(QStringLiteral("advies.docx"));
    writeFile(file, "x");
    EXPECT_FALSE(UpdateAndLockWordFields(file));
    auto updater = std::make_shared<CountingUpdater>();
    SetWordFieldUpdater(updater);
    EXPECT_TRUE(UpdateAndLockWordFields(file));
    EXPECT_EQ(updater->documents, QStringList{file});
}

TEST_F(MiscClassesTest, OtherUsersAreAdministrators)
{
    const QList<OfficeUserRightsT> users = {{QStringLiteral("Admin"), false}, {QStringLiteral("piet"), true}};
    EXPECT_TRUE(OtherUsersAreAdministrators(QString(), users)); // compares with the settings' user name
    EXPECT_FALSE(OtherUsersAreAdministrators(QStringLiteral("piet"), users));
    EXPECT_FALSE(OtherUsersAreAdministrators(QStringLiteral("admin"), users)); // with regard to case
    EXPECT_TRUE(OtherUsersAreAdministrators(QStringLiteral("jan"), {}));
}

TEST_F(MiscClassesTest, ShellRunHiddenAndWaitReportsAFailedStart)
{
    EXPECT_TRUE(ShellRunHiddenAndWait(QStringLiteral("true"), {}));
    EXPECT_FALSE(ShellRunHiddenAndWait(path(QStringLiteral("bestaat niet; ls")), {}));
}

} // namespace
