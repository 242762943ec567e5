#pragma once

// What the office administration needs from outside its own dialogs: the
// office records and their storage, the logged-in user and his rights, the
// password policy, the postcode database, the folder and picture questions,
// the head-office and survey services, and the installation's settings. The
// program fills it (ProgramKantoorDiensten); tests give their own.

#include <QList>
#include <QPair>
#include <QString>

#include "shell/office/KantoorPostcodeRegel.h"

#include <functional>
#include <memory>
#include <stdexcept>

class KantoorDataT;
class QWidget;

// Where the records come from and go to.
class KantoorOpslagT
{
public:
    virtual ~KantoorOpslagT() = default;
    // The office of that id; an empty id: the office the user is logged in to.
    virtual KantoorDataT *kantoor(const QString &aKantoorId) = 0;
    // The installation's settings office: the first office of the database
    // (a new one when there is none).
    virtual KantoorDataT *eersteKantoor() = 0;
    // Writes that record (one the store gave out) to the database.
    virtual void bewaar(KantoorDataT &aKantoor) = 0;
    // Creates a new office with a first user "Admin" whose password is given
    // (kept as a hash); the name becomes the office's company name.
    virtual void nieuwKantoor(const QString &aKantoorId, const QString &aNaam, const QString &anAdminWachtwoord) = 0;
};

// The head-office web service at one address.
class HoofdkantoorClientT
{
public:
    virtual ~HoofdkantoorClientT() = default;
    // The service's answer; raises ETarvoError on failure, HoofdkantoorHttpFoutT
    // when the address could not be reached.
    virtual QString checkCommunicatieDIN(const QString &aTpId) = 0;
    virtual QString checkCommunicatie(const QString &aTpId) = 0;
};

// An HTTP failure of the web-service layer (the server did not answer).
class HoofdkantoorHttpFoutT : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The client-satisfaction survey service.
struct KtoGebruikerInpT
{
    QString Geslacht; // "M" or "V"
    QString Naam;
    QString Functie;
    QString Email;
};
struct KtoNieuweGebruikerT
{
    QString UserName;
    QString Password;
};
// The administrator account the survey service knows this installation by
// (from the installation's settings, never from code).
struct KtoBeheerAccountT
{
    QString gebruiker;
    QString wachtwoord;
    QString masterId;
};
class KtoDienstT
{
public:
    virtual ~KtoDienstT() = default;
    virtual QString echoTest(const QString &aText) = 0;
    virtual KtoNieuweGebruikerT addGebruiker(const KtoBeheerAccountT &anAccount, int anAboId,
                                             const KtoGebruikerInpT &aGebruiker) = 0;
};

struct KantoorBeheerDienstenT
{
    KantoorOpslagT *opslag = nullptr; // required

    // The logged-in user's login name.
    std::function<QString()> gebruikersnaam;
    // The administrator rights of a login name in the user's own office.
    std::function<bool(const QString &anInlognaam)> heeftBeheerderrechten;
    // The password policy against the users of an office record; shows its
    // own refusals.
    std::function<bool(const QString &anInlognaam, const QString &aNieuw, const QString &aHerhaal,
                       const KantoorDataT &aKantoor)>
        checkNewPassword;

    // The lenders of the product layer as (code, name).
    std::function<QList<QPair<int, QString>>()> geldverstrekkers;

    // The postcode database: the lookup that asks nothing (an empty street
    // and place filled, the message for the adviser), and the house-number
    // check (asks its own question).
    KantoorPostcodeZoekerT zoekPostcodeAdres;
    std::function<bool(const QString &aPostcode, const QString &aHuisnummer, const QString &aOmschrijving)>
        controleerHuisnummer;

    // The system folder dialog: the chosen folder, empty when cancelled.
    std::function<QString(QWidget *aParent, const QString &aTitel, const QString &aStartMap)> kiesMap;
    // The picture-open dialog: the chosen file, empty when cancelled.
    std::function<QString(QWidget *aParent)> kiesPlaatje;
    // Opens a web address in the default browser.
    std::function<void(const QString &anAdres)> openWebsite;

    // A client of the head-office service for exactly that address; none for
    // an empty address.
    std::function<std::unique_ptr<HoofdkantoorClientT>(const QString &anAdres)> hoofdkantoorClient;
    // The text by which the head-office service knows this installation.
    QString tussenpersoonId;
    // The survey service (none: its button says the service is not available).
    std::function<std::unique_ptr<KtoDienstT>()> ktoDienst;
    KtoBeheerAccountT ktoBeheer;
    QString ktoWebsite;

    // The user name of the credit-check service's test server's demo
    // account (its password lives in the secret store only), and where the
    // one the adviser typed for it is kept.
    QString edrDemoGebruiker;
    std::function<void(const QString &aGebruiker)> zetEdrDemoGebruiker;

    // The folder of the logos ("logo.ico", "logo_uitvoer.bmp", ...), with a
    // trailing "/", and the output folder the picker starts in.
    QString logoMap;
    std::function<QString()> rapportUitvoerMap;
    // Stores the head-office thread's polling interval.
    std::function<void(int aMinuten, int aSeconden)> zetPollInterval;
};

// The password of the credit-check service's test server's demo account,
// kept in the user's secret store under this name: made there by the
// demonstration service on this machine (standins/edr), or typed once by the
// adviser where there is none. The program carries no password of its own.
inline const QString kEdrDemoWachtwoordNaam = QStringLiteral("EDRWorks/Demonstratiewachtwoord");

// Names of the installation settings the program reads.
namespace KantoorInstellingNamen {
inline const QString kEdrDemoGebruiker = QStringLiteral("EDRDemoGebruiker");
inline const QString kKtoBeheerGebruiker = QStringLiteral("KTOBeheerGebruiker");
inline const QString kKtoBeheerWachtwoord = QStringLiteral("KTOBeheerWachtwoord");
inline const QString kKtoMasterId = QStringLiteral("KTOMasterId");
inline const QString kKtoWebsite = QStringLiteral("KTOWebsite");
inline const QString kTussenpersoonId = QStringLiteral("TussenpersoonId");
} // namespace KantoorInstellingNamen
