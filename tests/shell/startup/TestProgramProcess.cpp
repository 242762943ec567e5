// The program's answers on its command line: help and version are printed
// without a window and without a display, and every other command line
// starts the program.

#include "shell/startup/CommandLine.h"
#include "tests/support/TestSupport.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(CommandLine, HelpAndVersionSwitchesAreAnsweredAndOthersStartTheProgram)
{
    struct CaseT
    {
        QStringList arguments;
        const char *expected; // "help", "version" or "" (start)
    };
    const QList<CaseT> cases{
        {{QStringLiteral("--help")}, "help"},
        {{QStringLiteral("-h")}, "help"},
        {{QStringLiteral("/?")}, "help"},
        {{QStringLiteral("/DELAYED"), QStringLiteral("--help")}, "help"},
        {{QStringLiteral("--version")}, "version"},
        {{QStringLiteral("-v")}, "version"},
        {{}, ""},
        {{QStringLiteral("/DELAYED")}, ""},
        {{QStringLiteral("/DELAYED"), QStringLiteral("/RELOGIN"), QStringLiteral("00ff")}, ""},
        {{QStringLiteral("/i"), QStringLiteral("-h")}, ""}, // a script file of that name
        {{QStringLiteral("--smoke")}, ""},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const auto answer = CommandLineAnswer(c.arguments);
        const QString expected = QString::fromLatin1(c.expected);
        if (expected.isEmpty())
            EXPECT_FALSE(answer.has_value());
        else if (expected == QLatin1String("help"))
            EXPECT_EQ(answer, CommandLineHelpText());
        else
            EXPECT_EQ(answer, QStringLiteral("Tarvo ") + ProgramVersion() + QLatin1Char('\n'));
    }
}

TEST(CommandLine, TheHelpNamesEverySwitchTheProgramAccepts)
{
    const QString help = CommandLineHelpText();
    for (const char *switchText : {"/i <bestand>", "/DELAYED", "/RELOGIN", "--smoke", "--help", "--version"})
        EXPECT_TRUE(help.contains(QLatin1String(switchText))) << switchText;
    EXPECT_TRUE(help.startsWith(QStringLiteral("Gebruik: tarvo")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(ProgramVersion()).hasMatch())
        << ProgramVersion().toStdString();
    EXPECT_NE(ProgramVersion(), QStringLiteral("0.0.0")) << "the build's version reaches the program";
}

// The program itself, without any display: it answers and ends, before any
// window or database is touched. (How fast is not timed here: a loaded test
// machine would make that a coin toss.)
TEST(CommandLine, TheProgramAnswersVersionAndHelpWithoutADisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    const struct
    {
        const char *argument;
        QString expected;
    } runs[] = {{"--version", QStringLiteral("Tarvo ") + ProgramVersion() + QLatin1Char('\n')},
                {"--help", CommandLineHelpText()}};
    for (const auto &run : runs) {
        SCOPED_TRACE(run.argument);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(tarvo::test::programmaMap() + QStringLiteral("/tarvo"), {QLatin1String(run.argument)});
        ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()), run.expected);
    }
}

// A first start in a fresh home (the smoke run: start, the first login
// window, end): the user's folders are the user's alone, and so is every
// file the program created in them.
TEST(ProgramFiles, AFirstStartInAFreshHomeLeavesFoldersAndFilesPrivate)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString root = home.path();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/run")));
    ASSERT_TRUE(QFile::setPermissions(root + QStringLiteral("/run"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    environment.insert(QStringLiteral("HOME"), root);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), root + QStringLiteral("/state"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(tarvo::test::programmaMap() + QStringLiteral("/tarvo"), {QStringLiteral("--smoke")});
    ASSERT_TRUE(program.waitForFinished(120000)) << "the smoke run did not end";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    const auto mode = [](const QFileInfo &anInfo) { return int(anInfo.permissions() & 0x7777); };
    const int folderMode = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                               | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    const int fileMode = int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                             | QFileDevice::WriteUser);
    int files = 0;
    bool database = false;
    bool log = false;
    for (const char *folder : {"/config/tarvo", "/data/tarvo", "/state/tarvo"}) {
        const QString path = root + QLatin1String(folder);
        ASSERT_TRUE(QFileInfo(path).isDir()) << folder;
        EXPECT_EQ(mode(QFileInfo(path)), folderMode) << folder;
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            if (info.isDir()) {
                EXPECT_EQ(mode(info), folderMode) << info.filePath().toStdString();
                continue;
            }
            ++files;
            database = database || info.suffix() == QLatin1String("db");
            log = log || info.fileName() == QLatin1String("tarvo.log");
            EXPECT_EQ(mode(info) & ~int(QFileDevice::ExeOwner | QFileDevice::ExeUser), fileMode)
                << info.filePath().toStdString();
            EXPECT_FALSE(info.fileName().startsWith(QStringLiteral("TarvoDBCacheStats_")))
                << "statistics only when the cache log is switched on";
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(database) << "the databases of the first start";
    EXPECT_TRUE(log) << "the log";
}
