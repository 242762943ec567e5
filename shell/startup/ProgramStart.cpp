#include "shell/startup/ProgramStart.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/Utility.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/ProgrammaLogo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>

#include <exception>

StartupSequenceT::StartupSequenceT(StartupServicesT &aServices, QString aProgramFolder)
    : fServices(aServices)
    , fProgramFolder(std::move(aProgramFolder))
{
}

bool StartupSequenceT::run()
{
    // 1. Without the dossier database nothing can be done.
    QString reason;
    bool opened = false;
    try {
        fServices.openDossierDatabase();
        opened = true;
    } catch (const ETarvoError &e) {
        reason = e.message();
    } catch (const std::exception &e) {
        reason = QString::fromUtf8(e.what());
    }
    if (!opened) {
        MessageBoxEx(kDatabaseFout + QLatin1Char('\r') + reason, kFataleFout, MB_OK);
        fServices.terminate();
        return false;
    }

    // 2.
    fServices.enableQueryCache();

    // 3. and 4. A script logs in without an office number; when that is
    // refused the login window follows.
    const std::optional<StartupScriptT> script = fServices.startupScript();
    bool loggedIn = false;
    if (script)
        loggedIn = fServices.checkLogin(script->login, script->password, QString());
    if (!loggedIn && !fServices.runLogin()) {
        fServices.terminate();
        return false;
    }

    // 5.
    fServices.startProductBuild();

    // 6. The marker asks for one fetch; it goes whatever the fetch did.
    const QString marker = QDir(fProgramFolder).filePath(kLogoMarker);
    if (QFileInfo::exists(marker)) {
        try {
            fServices.fetchLogos();
        } catch (...) {
            TDebug::Log(QStringLiteral("Ophalen van de kantoorlogo's mislukt"), QStringLiteral("StartupSequenceT"));
        }
        QFile::setPermissions(marker, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(marker);
    }

    // 7.
    if (script && script->opdracht == 4)
        fServices.openBrowse(script->parameter1);
    else
        fServices.openBrowse(std::nullopt);
    return true;
}

TMainForm::TMainForm(StartupServicesT &aServices, QString aProgramFolder, QWidget *aParent)
    : QWidget(aParent)
    , fServices(aServices)
    , fProgramFolder(std::move(aProgramFolder))
{
    setWindowTitle(QStringLiteral("MainForm"));
    QMetaObject::invokeMethod(this, &TMainForm::runStartup, Qt::QueuedConnection);
}

void TMainForm::runStartup()
{
    if (fStartupRan)
        return;
    fStartupRan = true;
    StartupSequenceT sequence(fServices, fProgramFolder);
    fStartupSucceeded = sequence.run();
}

bool HasDelaySwitch(const QStringList &anArguments)
{
    return TUtility::HasCommandLineSwitch(QStringLiteral("DELAYED"), anArguments);
}

bool RemoveStaleWorkgroupFile(const QString &aProgramFolder)
{
    const QString path = QDir(aProgramFolder).filePath(QStringLiteral("system.mdb"));
    const QFileInfo info(path);
    if (!info.exists() || info.size() > 0)
        return true;
    if (QFile::remove(path))
        return true;
    TUtility::DeleteFileForce(path);
    return !QFileInfo::exists(path);
}

QString StaleWorkgroupWarningText()
{
    return QStringList{
        QStringLiteral("U heeft waarschijnlijk Kaspersky antivirus geinstalleerd."),
        QStringLiteral("Kaspersky bevat momenteel een bug waardoor applicaties mogelijk"),
        QStringLiteral("database foutmeldingen geven mbt het werkgroepinformatie-bestand."),
        QString(),
        QStringLiteral("Het is Tarvo niet gelukt het bestand \u201Csystem.mdb\u201D op te ruimen."),
        QStringLiteral("Verwijder het bestand uit de applicatie-map, of raadpleeg"),
        QStringLiteral("uw beheerder."),
    }.join(QStringLiteral("\r\n"));
}

void InstalleerLogoEnIcoon(const QString &aLayoutMap)
{
    InstalleerProgrammaLogo(aLayoutMap);
    const QString icoon = QDir(aLayoutMap).filePath(QStringLiteral("logo.ico"));
    if (QFileInfo::exists(icoon))
        QApplication::setWindowIcon(QIcon(icoon));
}

void ShowStaleWorkgroupWarning()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Waarschuwing"), StaleWorkgroupWarningText(),
                    QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QTimer::singleShot(kStaleWarningMilliseconds, &box, [&box] { box.done(QMessageBox::Ok); });
    box.exec();
}
