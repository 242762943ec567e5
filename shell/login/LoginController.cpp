#include "shell/login/LoginController.h"

#include "core/base/Exceptions.h"
#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/Utility.h"
#include "model/ModelKantoor.h"
#include "shell/controls/SmallControls.h"
#include "shell/login/FormRunner.h"
#include "shell/login/Login.h"
#include "shell/login/ReloginToken.h"

#include <QLineEdit>

#include <exception>

namespace {

void logController(const QString &aText)
{
    TDebug::Log(aText, QStringLiteral("LoginControllerT"));
}

} // namespace

QString LoginControllerT::onthoudenKantoor()
{
    const QString kantoor = EnvironmentInstellingenObjectT::getInstance().getKantoornaam();
    return kantoor.isEmpty() ? LoginTeksten::kMaster : kantoor;
}

LoginControllerT::LoginControllerT(const QStringList &anArguments, LoginVensterConfigT aConfig)
    : fArguments(anArguments)
    , fWindow(std::make_unique<TfrmInlogCustom>(std::move(aConfig)))
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    fWindow->setDataDir(instellingen.getDataMap() + QStringLiteral("../"));
    fWindow->setWindowTitle(HYPApplicationT::getTitle() + QStringLiteral(" - Inloggen"));
    fWindow->setLoginAction([this] { okGeklikt(); });
    fWindow->setGebruikersnaam(instellingen.getGebruikersnaam());
    fWindow->setKantoor(onthoudenKantoor());
    // Without a skin the window keeps its own plain layout: a login must
    // remain possible when the skin server cannot be reached.
    try {
        fWindow->applySkin();
    } catch (const ETarvoError &error) {
        logController(QStringLiteral("Inlogvenster zonder skin: ") + error.message());
    }
}

LoginControllerT::~LoginControllerT() = default;

void LoginControllerT::okGeklikt()
{
    if (CheckLogin(UpperCaseText(fWindow->Gebruikersnaam()), fWindow->Wachtwoord(), UpperCaseText(fWindow->Kantoor())))
        fWindow->accept();
}

void LoginControllerT::onthoud(const QString &aGebruikersnaam, const QString &aKantoor)
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(CapitalizeFirst(aGebruikersnaam));
    instellingen.setKantoornaam(CapitalizeFirst(aKantoor));
}

bool LoginControllerT::neemReloginOver()
{
    const auto token = ReloginTokenT::tokenUitArgumenten(fArguments);
    if (!token)
        return false;
    const auto relogin = ReloginTokenT::neemIn(*token);
    if (!relogin) {
        logController(QStringLiteral("Opnieuw inloggen zonder geldig token: het inlogvenster volgt"));
        return false;
    }
    // The office of the hand-over becomes the office of this process; its
    // user must still be there.
    try {
        LoginKantorenT &kantoren = GetLoginKantoren();
        const QString kantoorId = UpperCaseText(relogin->kantoor.isEmpty() ? onthoudenKantoor() : relogin->kantoor);
        KantoorDataT *kantoor = kantoren.open(kantoorId);
        if (!kantoor || !ZoekGebruiker(*kantoor, relogin->gebruikersnaam))
            return false;
        onthoud(relogin->gebruikersnaam, relogin->kantoor.isEmpty() ? onthoudenKantoor() : relogin->kantoor);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool LoginControllerT::eersteStart()
{
    // Asked before the window is shown, so whoever installs the program sets
    // the administrator's password before anyone can logController in.
    try {
        LoginKantorenT &kantoren = GetLoginKantoren();
        KantoorDataT *kantoor = kantoren.open(UpperCaseText(fWindow->Kantoor()));
        if (!kantoor || HeeftGebruikerMetWachtwoord(*kantoor))
            return true;
        const auto beheerder = VraagBeheerderWachtwoord(*kantoor, kantoren);
        if (!beheerder)
            return false;
        fWindow->setGebruikersnaam(*beheerder);
    } catch (const ETarvoError &error) {
        logController(QStringLiteral("Eerste start niet afgerond: ") + error.message());
    } catch (const std::exception &) {
        logController(QStringLiteral("Eerste start niet afgerond"));
    }
    return true;
}

bool LoginControllerT::run()
{
    if (neemReloginOver())
        return true;
    if (!eersteStart())
        return false;
    if (GetFormRunner().run(*fWindow) != QDialog::Accepted)
        return false;
    onthoud(fWindow->Gebruikersnaam(), fWindow->Kantoor());
    return true;
}
