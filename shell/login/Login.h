#pragma once

// The login against the users of the office database: the check of a login
// name, password and office number, the administrator test, and the first
// start of an office in which nobody has a password yet.

#include <QString>
#include <QStringList>

#include <optional>

class KantoorDataT;
class GebruikerDataT;

namespace LoginTeksten {
inline const QString kCaption = QStringLiteral("Inlog fout");
inline const QString kKantoorLeeg = QStringLiteral("De kantoornaam is niet ingevuld");
inline const QString kKantoorGeenNummer = QStringLiteral("De kantoornummer mag alleen maar cijfers bevatten.");
inline const QString kKantoorOnbekend = QStringLiteral("Het ingevoerde kantoornummer is onbekend");
inline const QString kGebruikerOnbekend = QStringLiteral("De ingevoerde gebruikersnaam is onbekend");
inline const QString kWachtwoordFout = QStringLiteral("Het ingevoerde wachtwoord is niet correct");
inline const QString kGeenWachtwoord = QStringLiteral(
    "Voor deze gebruiker is nog geen wachtwoord ingesteld. Laat de beheerder een wachtwoord instellen.");
inline const QString kEersteStart = QStringLiteral(
    "Er is nog geen wachtwoord ingesteld. Kies het wachtwoord van de beheerder \"%1\".");
inline const QString kMaster = QStringLiteral("MASTER");
} // namespace LoginTeksten

// The offices of the office database as the login uses them. The program
// uses the office database's own instance; tests put an office in memory.
class LoginKantorenT
{
public:
    virtual ~LoginKantorenT() = default;
    // An office with this number (upper case) exists.
    virtual bool bestaat(const QString &aKantoorId) = 0;
    // The office record the process works with from now on ("MASTER": the
    // first office; a database without offices gets one). None when there is
    // no such office.
    virtual KantoorDataT *open(const QString &aKantoorId) = 0;
    // Stores the record open() gave.
    virtual void save() = 0;
};

// Over the program's office database. Until a login has been accepted, an
// office number other than the one the database was opened for opens that
// office instead, so the users checked always belong to the office typed.
class KantoorDatabaseKantorenT : public LoginKantorenT
{
public:
    bool bestaat(const QString &aKantoorId) override;
    KantoorDataT *open(const QString &aKantoorId) override;
    void save() override;
};

LoginKantorenT &GetLoginKantoren();
// Replaces the offices (nullptr: the office database); returns the previous.
LoginKantorenT *SetLoginKantoren(LoginKantorenT *aKantoren);

// The head-office web service addresses that were retired, and the one that
// replaces them (installation settings "OudeHoofdkantoorWebserviceAdressen",
// separated by ";", and "HoofdkantoorWebserviceAdres").
struct HoofdkantoorAdressenT
{
    QStringList oud;
    QString huidig;
    static HoofdkantoorAdressenT uitInstellingen();
};
// Puts the current address in the record when it holds a retired one
// (compared trimmed, in small letters); true when it did. Not stored.
bool VervangOudWebserviceAdres(KantoorDataT &aKantoor, const HoofdkantoorAdressenT &anAdressen);

// True when the user may work; every refusal is shown under "Inlog fout".
// Any error inside makes the result false without a further message.
bool CheckLogin(const QString &aInlognaam, const QString &aWachtwoord, const QString &aKantoor);

// Administrator rights of a login name in the office; a name that is not a
// user of the office has none.
bool HeeftBeheerderrechten(const KantoorDataT *aKantoor, const QString &aInlognaam);
// The same in the program's current office.
bool HeeftBeheerderrechten(const QString &aInlognaam);

// The user a login name selects: the last one with that name (any case).
GebruikerDataT *ZoekGebruiker(KantoorDataT &aKantoor, const QString &aInlognaam);

// Some user of the office has a password.
bool HeeftGebruikerMetWachtwoord(const KantoorDataT &aKantoor);

// First start of an office: nobody has a password yet, so the person at the
// screen chooses the administrator's password (never an empty one) before
// anyone can log in. The administrator is the first user with administrator
// rights, else "Admin" (added when absent). The record is stored at once.
// The administrator's login name when a password was set; none when it was
// cancelled or the office already has a password.
std::optional<QString> VraagBeheerderWachtwoord(KantoorDataT &aKantoor, LoginKantorenT &aKantoren);
