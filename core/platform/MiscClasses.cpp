#include "core/platform/MiscClasses.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Utility.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct HooksT
{
    QMutex lock;
    TarvoMessageSinkT sink;
    std::shared_ptr<WordFieldUpdaterT> wordUpdater;
};

HooksT &hooks()
{
    static HooksT theHooks;
    return theHooks;
}

QString notOnThisPlatform(const QString &aWhat)
{
    return QStringLiteral("Het registreren van %1 is onder Linux niet nodig en niet mogelijk; "
                          "dit onderdeel bestaat alleen voor Windows.")
        .arg(aWhat);
}

void registerBesideProgram(const char *aRelativePath)
{
    const QString path = PlatformPathsT::programFolder() + QString::fromLatin1(aRelativePath);
    if (!QFileInfo::exists(path)) {
        ShowTarvoMessage(QStringLiteral("Benodigde DLL-bestand ") + path + QStringLiteral(" niet gevonden."));
        return;
    }
    RegisterComServer(path);
}

} // namespace

void SetTarvoMessageSink(TarvoMessageSinkT aSink)
{
    QMutexLocker locker(&hooks().lock);
    hooks().sink = std::move(aSink);
}

void ShowTarvoMessage(const QString &aText)
{
    TarvoMessageSinkT sink;
    {
        QMutexLocker locker(&hooks().lock);
        sink = hooks().sink;
    }
    if (sink)
        sink(QStringLiteral("Tarvo"), aText);
    else
        TDebug::Log(aText, QStringLiteral("ShowTarvoMessage"));
}

bool IsFileInUse(const QString &aFileName)
{
    if (!QFileInfo::exists(aFileName))
        return false;
    const int handle = ::open(QFile::encodeName(aFileName).constData(), O_RDWR | O_CLOEXEC);
    if (handle < 0)
        return true;
    const bool free = ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    if (free)
        ::flock(handle, LOCK_UN);
    ::close(handle);
    return !free;
}

void WaitForFileFree(const QString &aFileName, int aTimeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    bool inUse = true;
    while (inUse && timer.elapsed() < aTimeoutMs) {
        QThread::msleep(250);
        inUse = IsFileInUse(aFileName);
    }
    if (inUse)
        throw EFileInUse(QStringLiteral("Bestand %1 is nog in gebruik!").arg(aFileName));
}

void SetWordFieldUpdater(std::shared_ptr<WordFieldUpdaterT> anUpdater)
{
    QMutexLocker locker(&hooks().lock);
    hooks().wordUpdater = std::move(anUpdater);
}

bool UpdateAndLockWordFields(const QString &aDocument)
{
    std::shared_ptr<WordFieldUpdaterT> updater;
    {
        QMutexLocker locker(&hooks().lock);
        updater = hooks().wordUpdater;
    }
    if (!updater)
        return false;
    try {
        WaitForFileFree(aDocument, 8000);
        return updater->updateAndLockFields(aDocument);
    } catch (const std::exception &error) {
        TUtility::LogException(error, QStringLiteral("UpdateAndLockWordFields"));
        return false;
    }
}

bool ShellOpenHidden(const QString &aFile, const QStringList &anArguments)
{
    const QFileInfo info(aFile);
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(aFile, anArguments);
    return TUtility::ShellOpen(aFile);
}

bool ShellRunHiddenAndWait(const QString &aProgram, const QStringList &anArguments)
{
    QProcess process;
    process.setProgram(aProgram);
    process.setArguments(anArguments);
    process.start();
    if (!process.waitForStarted())
        return false;
    while (process.state() != QProcess::NotRunning && !QCoreApplication::closingDown()) {
        process.waitForFinished(100);
        QCoreApplication::processEvents();
    }
    return true;
}

bool RegisterComServer(const QString &aDllPath)
{
    ShowTarvoMessage(notOnThisPlatform(aDllPath));
    return false;
}

void RegisterDbvSpaarInvest() { registerBesideProgram("DbvSpaarInvest.dll"); }
void RegisterMGMIPlan() { registerBesideProgram("MGMIPlan.dll"); }
void RegisterGeneraliAPGEN01() { registerBesideProgram("generali/APGEN01.dll"); }
void RegisterDAT2XMLConverter() { registerBesideProgram("IP/Bin/DAT2XMLConverter.dll"); }
void RegisterItpOleApi() { registerBesideProgram("IP/ITP/itpoleapi_oem.dll"); }
void RegisterChartCreator() { registerBesideProgram("IP/Bin/chartcreator.dll"); }

void RegisterOwc11() {}
void RegisterDocGenLib() {}

bool InstallDotNet4()
{
    ShowTarvoMessage(QStringLiteral("Het DotNet 4 framework van Microsoft bestaat alleen voor Windows en is "
                                    "onder Linux niet nodig; er wordt niets geïnstalleerd."));
    return false;
}

bool OtherUsersAreAdministrators(const QString &aLoginName, const QList<OfficeUserRightsT> &aUsers)
{
    const QString name = aLoginName.isEmpty() ? EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam()
                                              : aLoginName;
    for (const OfficeUserRightsT &user : aUsers) {
        if (user.inlognaam == name)
            continue;
        if (!user.beheerderrechten)
            return false;
    }
    return true;
}
