#include "shell/login/Login.h"

#include "core/base/Exceptions.h"
#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "shell/login/PasswordPolicy.h"
#include "ui/controls/TarvoShowMessage.h"

#include <exception>

namespace {

void logLogin(const QString &aText)
{
    TDebug::Log(aText, QStringLiteral("Login"));
}

void weigerLogin(const QString &aText)
{
    MessageBoxEx(aText, LoginTeksten::kCaption, MB_OK | MB_ICONERROR);
}

LoginKantorenT *&huidigeKantoren()
{
    static LoginKantorenT *kantoren = nullptr;
    return kantoren;
}

bool isMaster(const QString &aKantoorId)
{
    return UpperCaseText(aKantoorId) == LoginTeksten::kMaster;
}

// A whole number as the office number must be; -999 is the "not a number"
// answer of the conversion and so counts as none.
bool isKantoorNummer(const QString &aKantoorId)
{
    bool ok = false;
    const int nummer = aKantoorId.trimmed().toInt(&ok);
    return ok && nummer != -999;
}

GebruikerDataT *zoekBeheerder(KantoorDataT &aKantoor)
{
    for (int i = 0; i < aKantoor.Gebruikers.getCount(); ++i) {
        GebruikerDataT &gebruiker = aKantoor.Gebruikers.getGebruiker(i);
        if (gebruiker.Beheerderrechten.getValue())
            return &gebruiker;
    }
    if (GebruikerDataT *admin = aKantoor.getGebruiker(QStringLiteral("Admin"))) {
        admin->Beheerderrechten.setValue(true);
        return admin;
    }
    GebruikerDataT &admin = aKantoor.Gebruikers.addNew();
    admin.Inlognaam.setValue(QStringLiteral("Admin"));
    admin.Achternaam.setValue(QStringLiteral("Administrator"));
    admin.Beheerderrechten.setValue(true);
    return &admin;
}

bool checkLogin(const QString &aInlognaam, const QString &aWachtwoord, const QString &aKantoorId)
{
    if (aKantoorId.isEmpty()) {
        weigerLogin(LoginTeksten::kKantoorLeeg);
        return false;
    }
    LoginKantorenT &kantoren = GetLoginKantoren();
    if (!isMaster(aKantoorId)) {
        if (!isKantoorNummer(aKantoorId)) {
            weigerLogin(LoginTeksten::kKantoorGeenNummer);
            return false;
        }
        if (!kantoren.bestaat(UpperCaseText(aKantoorId))) {
            weigerLogin(LoginTeksten::kKantoorOnbekend);
            return false;
        }
    }
    KantoorDataT *kantoor = kantoren.open(UpperCaseText(aKantoorId));
    if (!kantoor) {
        weigerLogin(LoginTeksten::kKantoorOnbekend);
        return false;
    }
    VervangOudWebserviceAdres(*kantoor, HoofdkantoorAdressenT::uitInstellingen());

    QString wachtwoord = aWachtwoord;
    // Nobody of this office can logLogin in yet: the administrator's password is
    // chosen first; when the administrator is the one logging in without a
    // password, the new one counts as typed.
    if (!HeeftGebruikerMetWachtwoord(*kantoor)) {
        const auto beheerder = VraagBeheerderWachtwoord(*kantoor, kantoren);
        if (!beheerder)
            return false;
        if (wachtwoord.isEmpty() && SameTextI(*beheerder, aInlognaam)) {
            const GebruikerDataT *gebruiker = ZoekGebruiker(*kantoor, aInlognaam);
            return gebruiker && gebruiker->heeftWachtwoord();
        }
    }

    GebruikerDataT *gebruiker = ZoekGebruiker(*kantoor, aInlognaam);
    if (!gebruiker) {
        weigerLogin(LoginTeksten::kGebruikerOnbekend);
        return false;
    }
    // An account without a password is claimed by nobody: the administrator
    // gives it one.
    if (!gebruiker->heeftWachtwoord()) {
        weigerLogin(LoginTeksten::kGeenWachtwoord);
        return false;
    }
    if (!gebruiker->checkWachtwoord(wachtwoord)) {
        weigerLogin(LoginTeksten::kWachtwoordFout);
        return false;
    }
    // A password kept in clear by an older version is replaced by its hash
    // now that it is known to be right; a failed save leaves it for the next
    // login.
    if (gebruiker->isWachtwoordOnversleuteld()) {
        gebruiker->setWachtwoord(wachtwoord);
        try {
            kantoren.save();
        } catch (const std::exception &) {
            logLogin(QStringLiteral("Wachtwoord niet omgezet naar een hash; volgende keer opnieuw"));
        }
    }
    return true;
}

} // namespace

// ---- offices ----

bool KantoorDatabaseKantorenT::bestaat(const QString &aKantoorId)
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance(aKantoorId);
    if (!database)
        return false;
    auto filter = std::make_unique<BDEBrowseFilterT>();
    filter->addExactConstraint(QStringLiteral("KantoorId"), UpperCaseText(aKantoorId));
    auto browser = database->browse(std::move(filter));
    browser->next();
    return static_cast<bool>(browser->getIdentifier());
}

KantoorDataT *KantoorDatabaseKantorenT::open(const QString &aKantoorId)
{
    const QString gewenst = UpperCaseText(aKantoorId);
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance(gewenst);
    if (!database)
        return nullptr;
    const bool zelfde = isMaster(gewenst) ? database->isMaster() : database->getKantoorId() == gewenst;
    if (!zelfde) {
        KantoorDatabaseT::releaseInstance();
        database = KantoorDatabaseT::getInstance(gewenst);
        if (!database)
            return nullptr;
    }
    return isMaster(gewenst) ? database->getKantoorData() : database->getKantoor(gewenst);
}

void KantoorDatabaseKantorenT::save()
{
    if (KantoorDatabaseT *database = KantoorDatabaseT::getInstance())
        database->saveKantoor();
}

LoginKantorenT &GetLoginKantoren()
{
    static KantoorDatabaseKantorenT standaard;
    LoginKantorenT *kantoren = huidigeKantoren();
    return kantoren ? *kantoren : standaard;
}

LoginKantorenT *SetLoginKantoren(LoginKantorenT *aKantoren)
{
    LoginKantorenT *previous = huidigeKantoren();
    huidigeKantoren() = aKantoren;
    return previous;
}

// ---- head-office address ----

HoofdkantoorAdressenT HoofdkantoorAdressenT::uitInstellingen()
{
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    HoofdkantoorAdressenT adressen;
    adressen.huidig = instellingen.readString(KantoorDatabaseT::kWebserviceAdresInstelling, true);
    for (const QString &adres : instellingen.readString(QStringLiteral("OudeHoofdkantoorWebserviceAdressen"), true)
                                    .split(QLatin1Char(';'), Qt::SkipEmptyParts))
        adressen.oud << adres.trimmed().toLower();
    return adressen;
}

bool VervangOudWebserviceAdres(KantoorDataT &aKantoor, const HoofdkantoorAdressenT &anAdressen)
{
    const QString adres = aKantoor.WebserviceAdres.getValue().trimmed().toLower();
    if (adres.isEmpty() || anAdressen.huidig.isEmpty() || !anAdressen.oud.contains(adres))
        return false;
    aKantoor.WebserviceAdres.setValue(anAdressen.huidig);
    return true;
}

// ---- the check ----

bool CheckLogin(const QString &aInlognaam, const QString &aWachtwoord, const QString &aKantoor)
{
    try {
        return checkLogin(aInlognaam, aWachtwoord, aKantoor);
    } catch (const ETarvoError &error) {
        logLogin(QStringLiteral("Inloggen mislukt: ") + error.message());
    } catch (const std::exception &error) {
        logLogin(QStringLiteral("Inloggen mislukt: ") + QString::fromUtf8(error.what()));
    }
    return false;
}

GebruikerDataT *ZoekGebruiker(KantoorDataT &aKantoor, const QString &aInlognaam)
{
    GebruikerDataT *gevonden = nullptr;
    const QString naam = UpperCaseText(aInlognaam);
    for (int i = 0; i < aKantoor.Gebruikers.getCount(); ++i) {
        GebruikerDataT &gebruiker = aKantoor.Gebruikers.getGebruiker(i);
        if (UpperCaseText(gebruiker.Inlognaam.getValue()) == naam)
            gevonden = &gebruiker;
    }
    return gevonden;
}

bool HeeftBeheerderrechten(const KantoorDataT *aKantoor, const QString &aInlognaam)
{
    if (!aKantoor)
        return false;
    const GebruikerDataT *gebruiker = ZoekGebruiker(const_cast<KantoorDataT &>(*aKantoor), aInlognaam);
    return gebruiker && gebruiker->Beheerderrechten.getValue();
}

bool HeeftBeheerderrechten(const QString &aInlognaam)
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    return HeeftBeheerderrechten(database ? database->getKantoor() : nullptr, aInlognaam);
}

bool HeeftGebruikerMetWachtwoord(const KantoorDataT &aKantoor)
{
    for (int i = 0; i < aKantoor.Gebruikers.getCount(); ++i)
        if (aKantoor.Gebruikers.getGebruiker(i).heeftWachtwoord())
            return true;
    return false;
}

std::optional<QString> VraagBeheerderWachtwoord(KantoorDataT &aKantoor, LoginKantorenT &aKantoren)
{
    if (HeeftGebruikerMetWachtwoord(aKantoor))
        return std::nullopt;
    GebruikerDataT *beheerder = zoekBeheerder(aKantoor);
    const QString naam = beheerder->Inlognaam.getValue();
    const auto wachtwoord =
        VraagNieuwWachtwoord(naam, &aKantoor, EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam(),
                             LoginTeksten::kEersteStart.arg(naam));
    if (!wachtwoord)
        return std::nullopt;
    ZetWachtwoord(aKantoor, naam, *wachtwoord);
    aKantoren.save();
    return naam;
}
