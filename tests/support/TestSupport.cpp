#include "tests/support/TestSupport.h"

#include "core/platform/PlatformPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// The case that is running, for the crash report: a test program runs many
// suites in one process, and --gtest_brief prints no case before it ends.
// Written before the case runs, so the handler only reads it.
char gLopendeTest[512] = "";

class LopendeTestT : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &aTest) override
    {
        std::snprintf(gLopendeTest, sizeof gLopendeTest, "%s.%s", aTest.test_suite_name(), aTest.name());
    }
    void OnTestEnd(const ::testing::TestInfo &) override { gLopendeTest[0] = '\0'; }
};

#if !defined(__SANITIZE_ADDRESS__)
// Not built under the sanitizers, which report crashes themselves.
void schrijf(const char *aTekst)
{
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, aTekst, std::strlen(aTekst));
}

// Only async-signal-safe calls: the process is already broken.
void writeCrashReport(int aSignal)
{
    char kop[] = "\n*** Crash, signal   ";
    kop[19] = char('0' + aSignal / 10);
    kop[20] = char('0' + aSignal % 10);
    schrijf(kop);
    if (gLopendeTest[0] != '\0') {
        schrijf(", in ");
        schrijf(gLopendeTest);
    }
    schrijf("; call stack:\n");
    void *frames[64];
    ::backtrace_symbols_fd(frames, ::backtrace(frames, 64), STDERR_FILENO);
    // The handler was reset on entry: the signal now ends the process as it
    // would have, for CTest to report.
    ::raise(aSignal);
}
#endif

} // namespace

namespace tarvo::test {

QString postgresConnectionText()
{
    return qEnvironmentVariable("TARVO_TEST_PGSQL").trimmed();
}

QString programmaMap()
{
    return QCoreApplication::applicationDirPath();
}

void isolateUserFolders()
{
    // One private home for the whole test process: settings, logs, data and
    // caches written by code under test never reach the developer's profile.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tarvo-test-XXXXXX"));
    const QString root = home.path();
    const struct
    {
        const char *variable;
        const char *folder;
    } folders[] = {{"XDG_CONFIG_HOME", "/config"},
                   {"XDG_DATA_HOME", "/data"},
                   {"XDG_STATE_HOME", "/state"},
                   {"XDG_CACHE_HOME", "/cache"}};
    for (const auto &entry : folders) {
        const QString path = root + QLatin1String(entry.folder);
        QDir().mkpath(path);
        qputenv(entry.variable, path.toLocal8Bit());
    }
}

void isolateMachineSettings()
{
    static QTemporaryDir map(QDir::tempPath() + QStringLiteral("/tarvo-test-machine-XXXXXX"));
    const QString bestand = QStringLiteral("registry-machine.ini");
    const QString gedeeld = PlatformPathsT::machineSettingsFolder() + bestand;
    if (QFileInfo::exists(gedeeld) && !QFile::copy(gedeeld, map.filePath(bestand)))
        std::fprintf(stderr, "The machine settings %s could not be copied\n", qPrintable(gedeeld));
    PlatformPathsT::setOwnMachineSettingsFolder(map.path());
}

void reportCrashes()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new LopendeTestT);
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizers report crashes themselves. backtrace() loads its
    // unwinder on first use, which a signal handler must not do.
    void *warm[1];
    ::backtrace(warm, 1);
    struct sigaction action = {};
    action.sa_handler = writeCrashReport;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        ::sigaction(signal, &action, nullptr);
#endif
}

bool inCI()
{
    const QString ci = qEnvironmentVariable("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != QStringLiteral("false") && ci != QStringLiteral("0");
}

} // namespace tarvo::test
