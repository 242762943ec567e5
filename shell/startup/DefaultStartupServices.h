#pragma once

#include "shell/startup/ProgramStart.h"

#include <QObject>

#include <functional>
#include <memory>


// The login of the program as the start-up sequence sees it.
class LoginServiceT
{
public:
    virtual ~LoginServiceT() = default;
    // The credentials of a start-up script (shows its own messages).
    virtual bool checkLogin(const QString &aLogin, const QString &aPassword, const QString &anOffice) = 0;
    // The login window; false when cancelled or refused.
    virtual bool run() = 0;
};

// The program's login: the office database's users, the login window.
class LoginControllerServiceT : public LoginServiceT
{
public:
    // A script names no office: the remembered office is taken, so a script
    // login can succeed at all.
    bool checkLogin(const QString &aLogin, const QString &aPassword, const QString &anOffice) override;
    bool run() override;
};

// The browse window's controller as the start-up sequence sees it: created
// once, then shown or asked to open a calculation.
class BrowseControllerSeamT
{
public:
    virtual ~BrowseControllerSeamT() = default;
    virtual void show() = 0;
    virtual void openScriptCalculation(const QString &aHypotheekId) = 0;
};

// Builds the browse window of the logged-in user on the dossier database;
// the window registers itself with the top-level registry, which disposes of
// it when the window closes.
BrowseControllerSeamT *CreateProgramBrowseController();

// The opener's services with the program's advice wizard and its tabs, as
// the browse window opens a calculation.
struct OpenBerekeningServicesT;
OpenBerekeningServicesT ProgramWizardOpenServices();

// The program's own services for the start-up sequence.
class DefaultStartupServicesT : public StartupServicesT
{
public:
    explicit DefaultStartupServicesT(std::unique_ptr<LoginServiceT> aLogin = {});

    void openDossierDatabase() override;
    void enableQueryCache() override;
    std::optional<StartupScriptT> startupScript() override;
    bool checkLogin(const QString &aLogin, const QString &aPassword, const QString &anOffice) override;
    bool runLogin() override;
    void startProductBuild() override;
    void waitForProductBuild() override;
    void fetchLogos() override;
    void openBrowse(const std::optional<QString> &aScriptCalculation) override;
    void terminate() override;

    // The browse controller created by openBrowse (owned by the registry once
    // shown).
    BrowseControllerSeamT *browseController() const { return fBrowse; }

private:
    std::unique_ptr<LoginServiceT> fLogin;
    BrowseControllerSeamT *fBrowse = nullptr;
    bool fBuildStarted = false;
};
