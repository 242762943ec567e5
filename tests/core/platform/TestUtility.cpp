#include "PlatformSandbox.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PrivateTempFiles.h"
#include "core/platform/Utility.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

class UtilityTest : public PlatformSandbox
{
};

TEST(HasCommandLineSwitch, FindsTheSwitchAlsoInsideALongerOne)
{
    const struct {
        QStringList arguments;
        const char *name;
        bool expected;
    } cases[] = {
        {{QStringLiteral("/DELAYED"), QStringLiteral("/RELOGIN")}, "relogin", true},
        {{QStringLiteral("/reloginNow")}, " RELOGIN ", true},
        {{QStringLiteral("/DELAYED")}, "relogin", false},
        {{QStringLiteral("RELOGIN")}, "relogin", false},
        {{}, "relogin", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TUtility::HasCommandLineSwitch(QString::fromLatin1(c.name), c.arguments), c.expected) << c.name;
}

TEST_F(UtilityTest, ArgumentsNeverPassThroughAShell)
{
    // A file name that a shell would split into two commands.
    const QString dangerous = path(QStringLiteral("data; touch gehackt.txt $(id) `id` 'x'.txt"));
    writeFile(dangerous, "inhoud\n");
    const QString output = TUtility::RunAndCapture(QStringLiteral("cat"), {dangerous}, false);
    EXPECT_EQ(output, QStringLiteral("inhoud\r\n"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("gehackt.txt"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("gehackt.txt"))));

    EXPECT_EQ(TUtility::RunAndWait(QStringLiteral("test"), {QStringLiteral("-f"), dangerous}, 5000), 0);
    EXPECT_EQ(TUtility::RunAndWait(QStringLiteral("false"), {}, 5000), 1);
    EXPECT_EQ(TUtility::RunAndWait(QStringLiteral("sleep"), {QStringLiteral("5")}, 100), 259);
    EXPECT_EQ(TUtility::RunAndWait(path(QStringLiteral("bestaat-niet")), {}, 100), -1);
}

TEST(CaptureLines, HandlesLineEndsAndProgressCounters)
{
    const struct {
        bool carriageReturnMode;
        QStringList chunks;
        QString expected;
    } cases[] = {
        {false, {QStringLiteral("a\r\nb\nc")}, QStringLiteral("a\r\nb\r\nc")},
        {false, {QStringLiteral("10%\r50%\r100%\r\nklaar\n")}, QStringLiteral("100%\r\nklaar\r\n")},
        {false, {QStringLiteral("regel\r"), QStringLiteral("\nvolgende")}, QStringLiteral("regel\r\nvolgende")},
        {true, {QStringLiteral("a\rb\n\rc")}, QStringLiteral("a\r\nb\r\nc")},
    };
    for (const auto &c : cases) {
        TUtility::CaptureLinesT lines(c.carriageReturnMode);
        for (const QString &chunk : c.chunks)
            lines.feed(chunk);
        EXPECT_EQ(lines.finish().join(QStringLiteral("\r\n")), c.expected) << c.chunks.join(QStringLiteral("|")).toStdString();
    }
}

TEST_F(UtilityTest, TitleIsTheLastLineOfLogoTxt)
{
    EnvironmentInstellingenObjectT::setDataMapProvider([this] { return path(QStringLiteral("data/database/")); });
    EXPECT_EQ(HYPApplicationT::getTitle(), QStringLiteral("Tarvo"));
    HYPApplicationT::resetTitle();
    // Data beside the program: the office's layout lives in the user's data folder.
    writeFile(path(QStringLiteral("data/tarvo/layout/special/logo.txt")), "Eerste\nTweede\n  Hypotheekwinkel Noord  \n");
    EXPECT_EQ(HYPApplicationT::getTitle(), QStringLiteral("Hypotheekwinkel Noord"));
    EnvironmentInstellingenObjectT::setDataMapProvider({});
}

TEST_F(UtilityTest, DeleteFileForceAndFriends)
{
    const QString file = path(QStringLiteral("weg.txt"));
    writeFile(file, "x");
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    EXPECT_TRUE(TUtility::DeleteFileForce(file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(TUtility::DeleteFileIfExists(file));
    EXPECT_EQ(TUtility::GetFileSize(file), -1);
    writeFile(file, "12345");
    EXPECT_EQ(TUtility::GetFileSize(file), 5);

    QFile::setPermissions(file, QFileDevice::ReadOwner);
    ClearReadOnly(file);
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::WriteOwner);

    const QString target = path(QStringLiteral("doel.txt"));
    writeFile(target, "oud");
    EXPECT_TRUE(MoveFileReplacing(file, target));
    EXPECT_EQ(readFile(target), QByteArray("12345"));
}

TEST_F(UtilityTest, FileDateRoundTrips)
{
    const QString file = path(QStringLiteral("datum.txt"));
    EXPECT_EQ(TUtility::GetFileDate(file), -1);
    writeFile(file, "x");
    const TDateTime moment = 45000.5; // 15-03-2023 12:00
    ASSERT_TRUE(TUtility::SetFileDate(file, moment));
    EXPECT_NEAR(TUtility::GetFileDate(file), moment, 1.0 / 86400);
}

TEST(Utility, CanonicalizePathResolvesDots)
{
    EXPECT_EQ(TUtility::CanonicalizePath(QStringLiteral("/a/b/../c/./d/")), QStringLiteral("/a/c/d/"));
    EXPECT_EQ(TUtility::CanonicalizePath(QStringLiteral("/a/b/..")), QStringLiteral("/a"));
    EXPECT_EQ(TUtility::CanonicalizePath(QString()), QString());
}

TEST(Utility, TempFileNameIsHexadecimal)
{
    // In the run's private folder, never the shared one.
    const QString folder = PrivateTempFiles::runFolder();
    ASSERT_FALSE(folder.isEmpty());
    const QString name = MakeTempFileName();
    EXPECT_TRUE(name.startsWith(folder));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{17,}\\.tmp$"))
                    .match(name.mid(folder.size()))
                    .hasMatch())
        << name.toStdString();
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_EQ(TUtility::GetSpecialFolder(22), QStringLiteral("/"));
}

TEST(FileVersion, NumbersJoinedByPointsInOrder)
{
    const auto numbers = FileVersionInfoRetrieverT::parseVersion(QStringLiteral("5.2.7041.300"));
    EXPECT_EQ(numbers, (std::array<int, 4>{5, 2, 7041, 300}));
    EXPECT_EQ(FileVersionInfoRetrieverT::parseVersion(QStringLiteral("1.2")), (std::array<int, 4>{1, 2, 0, 0}));
    EXPECT_THROW(FileVersionInfoRetrieverT(QStringLiteral("/bin/sh")), EVersionInfoError);
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("5.2.7041.300"));
    EXPECT_EQ(FileVersionInfoRetrieverT(QString()).getFileVersionText(), QStringLiteral("5.2.7041.300"));
    EXPECT_EQ(FileVersionInfoRetrieverT(QString()).getFileVersion(4), 0);
    QCoreApplication::setApplicationVersion(saved);
}

TEST_F(UtilityTest, ExecMethodAbsentAnswersZero)
{
    EXPECT_EQ(TVistaExec::GetExecMethod(), 0);
    RegistryT machine(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Dravelin\\Vista"), true);
    ASSERT_TRUE(machine.writeInteger(QStringLiteral("ExecMethod"), 0x102));
    EXPECT_EQ(TVistaExec::GetExecMethod(), 2);
}

} // namespace
