// The program's answers on its command line: help and version are printed
// without a window and without a display, and every other command line
// starts the program.

#include "shell/startup/CommandLine.h"

#include <QElapsedTimer>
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

#ifdef TARVO_PROGRAM
// The program itself, without any display: it answers and ends at once.
TEST(CommandLine, TheProgramAnswersVersionAndHelpWithoutADisplayInUnderASecond)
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
        QElapsedTimer timer;
        timer.start();
        program.start(QStringLiteral(TARVO_PROGRAM), {QLatin1String(run.argument)});
        ASSERT_TRUE(program.waitForFinished(5000)) << "the program did not end";
        const qint64 elapsed = timer.elapsed();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()), run.expected);
        EXPECT_LT(elapsed, 1000);
    }
}
#endif
