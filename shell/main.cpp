#include <QDateTime>

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateFiles.h"
#include "core/platform/PrivateTempFiles.h"
#include "core/platform/ProgramVersion.h"
#include "core/platform/Log.h"
#include "core/platform/Registry.h"
#include "persistence/QueryCache.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/login/FormRunner.h"
#include "shell/startup/CommandLine.h"
#include "shell/startup/DefaultStartupServices.h"
#include "shell/startup/DemonstratieDiensten.h"
#include "shell/startup/ProgramStart.h"
#include "shell/startup/ProgramStop.h"
#include "shell/startup/StandardTranslations.h"
#include "shell/startup/TarvoApplication.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QApplication>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

// "--smoke" runs the whole start against the user's data folder and ends as
// soon as the browse window is up; messages go to the error output instead of
// waiting for a click.
class SmokeDialogServiceT : public DialogServiceT
{
public:
    int execute(const DialogRequestT &aRequest) override
    {
        QTextStream(stderr) << aRequest.caption << ": " << aRequest.text << Qt::endl;
        ++fCount;
        return DefaultAnswerFor(aRequest);
    }
    int fCount = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Help and version are answered before anything needs a display.
    if (const auto answer = CommandLineAnswer(arguments)) {
        QTextStream(stdout) << *answer;
        return 0;
    }
    if (HasDelaySwitch(arguments))
        QThread::msleep(kDelayMilliseconds);

    TarvoApplicationT app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo"));
    QApplication::setOrganizationName(QStringLiteral("Dravelin"));
    InstallProgramVersion();
    QApplication::setQuitOnLastWindowClosed(false); // the window registry decides
    const StandardTranslationsT dutch; // Qt's own buttons and dialogs in Dutch

    // Client data, password hashes and the log are the user's alone; what an
    // older version left readable is tightened before anything is opened.
    PrivateFiles::tightenUserFolders();
    // What a run that crashed or was killed left in its private temporary
    // folder goes before this run makes any.
    PrivateTempFiles::sweepLeftovers();
    // The cache's statistics reports are a diagnostic, written only on request.
    TQueryCache::setStatisticsReports(
        EnvironmentInstellingenObjectT::getInstance().readBool(QStringLiteral("CacheLog"), false));

    const QString programFolder = PlatformPathsT::programFolder();
    // An installed program has no ./run beside it: it starts the
    // demonstration office's services itself, before anything reads the
    // settings the stand-ins register, and stops them when it ends.
    std::unique_ptr<DemonstratieDienstenT> demonstratieDiensten;
    if (PlatformPathsT::isInstalled()) {
        demonstratieDiensten = std::make_unique<DemonstratieDienstenT>(
            programFolder, PlatformPathsT::machineSettingsFolder(), [](const QString &aSleutel, const QString &aWaarde) {
                const RegistryT instellingen(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + aSleutel, false);
                return instellingen.readString(aWaarde);
            });
        demonstratieDiensten->start();
    }
    if (!RemoveStaleWorkgroupFile(programFolder)) {
        ShowStaleWorkgroupWarning();
        return 1;
    }

    const bool smoke = arguments.contains(QStringLiteral("--smoke"));
    SmokeDialogServiceT smokeDialogs;
    std::unique_ptr<ScopedDialogServiceT> smokeGuard;
    if (smoke)
        smokeGuard = std::make_unique<ScopedDialogServiceT>(smokeDialogs);
    // Nobody logs in during the smoke run: it ends at the first login window
    // (on a fresh installation the one for the administrator's password).
    std::unique_ptr<ScopedFormRunnerT> smokeForms;
    if (smoke)
        smokeForms = std::make_unique<ScopedFormRunnerT>([](QDialog &) { return int(QDialog::Rejected); });

    KantoorDatabaseT::setFoutMelder(
        [](const QString &aTekst, const QString &aTitel) { MessageBoxEx(aTekst, aTitel, MB_OK | MB_ICONERROR); });

    DefaultStartupServicesT services;
    TMainForm mainForm(services, programFolder);
    (void)TdmGlyphsEnIconen::getInstance();

    InstalleerLogoEnIcoon(EnvironmentInstellingenObjectT::getInstance().getLayoutSpecialFolder());

    if (smoke)
        QTimer::singleShot(0, &app, &QApplication::quit); // queued after the start-up step

    QApplication::exec();

    const QStringList stillOpen = StopProgram(services);
    if (!stillOpen.isEmpty())
        TDebug::Log(QStringLiteral("Verbindingen nog open bij het afsluiten: ") + stillOpen.join(QStringLiteral(", ")),
                    QStringLiteral("main"));

    // Files the run created (settings written at the end among them).
    PrivateFiles::tightenUserFolders();

    const bool loginReached = smokeForms && !smokeForms->shown().isEmpty();
    if (smoke) {
        // A connection left open now would be closed at exit, after the SQL
        // drivers: the smoke run fails on it in every build.
        for (const QString &name : stillOpen)
            QTextStream(stderr) << "Verbinding nog open bij het afsluiten: " << name << Qt::endl;
        // An installed program's smoke run also proves its demonstration
        // services came up.
        const QStringList dienstFouten = demonstratieDiensten ? demonstratieDiensten->fouten() : QStringList();
        for (const QString &fout : dienstFouten)
            QTextStream(stderr) << fout << Qt::endl;
        if (demonstratieDiensten)
            QTextStream(stderr) << "Demonstratiediensten gestart: " << demonstratieDiensten->gestart().join(QStringLiteral(", "))
                                << "; al in gebruik: " << demonstratieDiensten->alInGebruik().join(QStringLiteral(", "))
                                << Qt::endl;
        if ((!mainForm.startupSucceeded() && !loginReached) || smokeDialogs.fCount > 0 || !stillOpen.isEmpty() ||
            !dienstFouten.isEmpty())
            return 1;
    }
    return 0;
}
