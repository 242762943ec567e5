// The party fields: one table of text rules per role kind, a few fields
// with rules of their own (codes, the marital status, nationality), and the
// sub-entities of a party by path.

#include "hdn/resolvers/HDNPartijResolver.h"

#include "core/base/Dates.h"
#include "hdn/definitions/HDNBurgerlijkeStaat.h"
#include "hdn/definitions/HDNCodeLijsten.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/resolvers/HDNPartijContext.h"
#include "model/ModelAdressen.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"

#include <cmath>

namespace {

// ---- roles ------------------------------------------------------------------------

enum : unsigned {
    rolT = 1u << 0, // the intermediary
    rolC = 1u << 1, // the client
    rolP = 1u << 2, // the partner
    rolM = 1u << 3, // the estate agent
    rolN = 1u << 4, // the notary
    rolPersoon = rolC | rolP,
    rolBedrijf = rolM | rolN,
    rolAlle = rolT | rolPersoon | rolBedrijf,
};

unsigned partijRolBit(const QString &aRol)
{
    if (aRol == HDNPartijRolT::Tussenpersoon)
        return rolT;
    if (aRol == HDNPartijRolT::Client)
        return rolC;
    if (aRol == HDNPartijRolT::Partner)
        return rolP;
    if (aRol == HDNPartijRolT::Makelaar)
        return rolM;
    if (aRol == HDNPartijRolT::Notaris)
        return rolN;
    return 0;
}

// ---- the sources -------------------------------------------------------------------

// The person of a client or partner party.
PersoonsGegevensFieldT *partijPersoon(const HDNPartijContextT &c)
{
    return HDNPartijPersoon(c.wandeling, c.rol);
}

// Whether the partner's address fields read the client's address.
bool partnerOpAdresClient(const HDNPartijContextT &c)
{
    return c.rol == HDNPartijRolT::Partner &&
           c.wandeling.HuidigeSituatie().getAlgemeneGegevens().getAnalyseAlgemeen().PartnerHeeftAdresClient.getValue();
}

// The dossier field of a name for the party's role:
// - the intermediary: "gebruiker:" a field of the office user, "kantoor:" one
//   of the office;
// - the estate agent: the agent's field with the prefix "Mak";
// - the notary: the notary's field;
// - a person: the person's field ("Rekeningnummer": IBAN, else the giro
//   number); with anAdres the partner living at the client's address reads
//   the client's.
// None when the party's data or the field are not there.
DataFieldT *partijBron(const HDNPartijContextT &c, const QString &aNaam, bool anAdres = false)
{
    if (aNaam.isEmpty())
        return nullptr;
    const unsigned rol = partijRolBit(c.rol);
    if (rol == rolT) {
        if (aNaam.startsWith(QLatin1String("gebruiker:"))) {
            GebruikerDataT *gebruiker = c.gebruiker();
            return gebruiker ? gebruiker->getFieldForPath(aNaam.mid(10)) : nullptr;
        }
        if (aNaam.startsWith(QLatin1String("kantoor:"))) {
            KantoorDataT *kantoor = c.kantoor();
            return kantoor ? kantoor->getFieldForPath(aNaam.mid(8)) : nullptr;
        }
        return nullptr;
    }
    if (rol == rolM) {
        MakelaarDataT *makelaar = HDNBerichtMakelaar(c.wandeling);
        return makelaar ? makelaar->getFieldForPath(QStringLiteral("Mak") + aNaam) : nullptr;
    }
    if (rol == rolN) {
        NotarisDataT *notaris = HDNBerichtNotaris(c.wandeling, c.taxatie);
        return notaris ? notaris->getFieldForPath(aNaam) : nullptr;
    }
    PersoonsGegevensFieldT *persoon = partijPersoon(c);
    if (persoon && anAdres && partnerOpAdresClient(c))
        persoon = HDNPartijPersoon(c.wandeling, HDNPartijRolT::Client);
    if (!persoon)
        return nullptr;
    if (aNaam == QLatin1String("Rekeningnummer"))
        return const_cast<DataStringFieldT *>(&persoon->getRekeningnummer());
    return persoon->getFieldForName(aNaam);
}

// Whether the party's own data are there: an estate agent or notary not
// found leaves every field out.
bool partijGevonden(const HDNPartijContextT &c)
{
    const unsigned rol = partijRolBit(c.rol);
    if (rol == rolM)
        return HDNBerichtMakelaar(c.wandeling) != nullptr;
    if (rol == rolN)
        return HDNBerichtNotaris(c.wandeling, c.taxatie) != nullptr;
    return true;
}

// ---- text rules ---------------------------------------------------------------------

enum : unsigned {
    tTrim = 1u << 0,          // the value is trimmed
    tTrimBuitenTX = 1u << 1,  // ... outside a valuation request only
    tGevuld = 1u << 2,        // an empty value gives the default, else no value
    tGetrimdLeeg = 1u << 3,   // "empty" is judged after trimming
    tMinZes = 1u << 4,        // fewer than six characters count as empty
    tLeegOngemoeid = 1u << 5, // an empty value leaves the field untouched
    tZonderPunten = 1u << 6,
    tZonderSpaties = 1u << 7,
    tWis = 1u << 8,           // leaving out cleared first
    tMarkeer = 1u << 9,       // the dossier field is marked when it gives a value
    tMarkeerLeeg = 1u << 10,  // ... and also when it gives none
    tMetMij = 1u << 11,       // needs the message's lender record (outside the longer valuation field)
    tAlleenTX = 1u << 12,     // outside a valuation request no value
    tAdres = 1u << 13,        // the partner at the client's address reads the client's
    tAdresMarkeer = 1u << 14, // ... and then clears leaving out and marks the client's field
};

// One text field of a role kind. Lengths: lengte in general, lengteTX in a
// valuation request and lengteKort for lenders before version 47 (0: as in
// general). A field without source gives its default (standaard, for the
// lender code standaardMij only when set), else no value.
struct HDNPartijTekstRijT
{
    unsigned rollen;
    const char *veld;
    const char *bron;
    int lengte;
    int lengteTX;
    int lengteKort;
    unsigned regels;
    const char *standaard;
    const char *standaardMij;
};

constexpr int kPartijKortTot = 47;

// The fields of the party itself ("PartijNAWData").
const HDNPartijTekstRijT kHDNPartijTekst[] = {
    // The intermediary: the office user and the office.
    {rolT, "AchterNaam", "gebruiker:Achternaam", 35, 0, 0, tMarkeer, nullptr, nullptr},
    {rolT, "VoorNaam", "", 0, 0, 0, 0, "Onbekend", "IN"},
    {rolT, "TussenVoegsels", "gebruiker:Voorvoegsel", 10, 0, 0, tGevuld | tGetrimdLeeg | tWis | tMarkeer, nullptr, nullptr},
    {rolT, "VoorVoegsel", "gebruiker:Voorvoegsel", 10, 0, 0, tGevuld | tGetrimdLeeg | tWis | tMarkeer, nullptr, nullptr},
    {rolT, "VoorLetters", "gebruiker:Voorletters", 6, 10, 0,
     tGevuld | tGetrimdLeeg | tZonderPunten | tTrim | tMarkeer, "XXX", nullptr},
    // The office's address as its record holds it; an office without one
    // leaves the optional elements out rather than send them empty.
    {rolT, "StraatNaam", "kantoor:straatnaam", 35, 100, 24, tMetMij | tGevuld | tGetrimdLeeg | tMarkeer | tMarkeerLeeg,
     nullptr, nullptr},
    {rolT, "HuisNr", "kantoor:huisnummer", 5, 0, 0, tGevuld | tGetrimdLeeg | tMarkeer | tMarkeerLeeg, nullptr, nullptr},
    {rolT, "HuisNrToevoeging", "kantoor:huisnummertoevoeging", 10, 4, 4,
     tMetMij | tGevuld | tGetrimdLeeg | tMarkeer, nullptr, nullptr},
    {rolT, "Postcode", "kantoor:postcode", 9, 0, 0,
     tMetMij | tGevuld | tGetrimdLeeg | tZonderSpaties | tMarkeer | tMarkeerLeeg, nullptr, nullptr},
    {rolT, "PlaatsNaam", "kantoor:plaatsnaam", 30, 100, 0, tGevuld | tGetrimdLeeg | tMarkeer | tMarkeerLeeg, nullptr,
     nullptr},
    {rolT, "BedrijfsNaam", "kantoor:bedrijfsnaam", 100, 0, 0, 0, nullptr, nullptr},
    {rolT, "TelefoonNrWerk", "kantoor:telefoon", 25, 0, 0, tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolT, "Emailadres", "kantoor:email", 100, 0, 0, tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolT, "FaxNr", "kantoor:fax", 25, 0, 0, tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolT | rolBedrijf, "SoortPartij", "", 0, 0, 0, 0, "02 rechtspersoon", nullptr},
    {rolAlle, "Land", "", 0, 0, 0, 0, "NL Nederland", nullptr},
    {rolT | rolPersoon, "SleutelhouderJN", "", 0, 0, 0, 0, "N Nee", nullptr},

    // The estate agent and the notary (the agent's fields carry "Mak").
    {rolBedrijf, "BedrijfsNaam", "BedrijfsNaam", 100, 0, 0, tAlleenTX, nullptr, nullptr},
    {rolBedrijf, "AchterNaam", "AchterNaam", 35, 100, 0, tTrimBuitenTX, nullptr, nullptr},
    {rolBedrijf, "VoorNaam", "VoorNaam", 35, 0, 0, tGevuld | tGetrimdLeeg, "Onbekend", "IN"},
    {rolBedrijf, "TussenVoegsels", "TussenVoegsels", 10, 0, 0, tGevuld | tGetrimdLeeg | tTrim, nullptr, nullptr},
    {rolBedrijf, "GebAchterNaam", "GeboorteAchternaam", 35, 100, 0, tGevuld | tGetrimdLeeg | tTrimBuitenTX, nullptr,
     nullptr},
    {rolBedrijf, "GebTussenVoegsels", "GeboorteTussenvoegsel", 10, 0, 0, tGevuld | tGetrimdLeeg | tTrim, nullptr,
     nullptr},
    {rolBedrijf, "VoorLetters", "Voorletters", 6, 10, 0, tZonderPunten | tTrim, nullptr, nullptr},
    {rolBedrijf, "StraatNaam", "Straatnaam", 35, 100, 0, tTrimBuitenTX, nullptr, nullptr},
    {rolBedrijf, "HuisNr", "Huisnummer", 5, 0, 0, 0, nullptr, nullptr},
    {rolBedrijf, "HuisNrToevoeging", "Huisnummertoevoeging", 10, 4, 0, tGevuld | tGetrimdLeeg | tTrim, nullptr, nullptr},
    {rolBedrijf, "Postcode", "Postcode", 9, 0, 0, tZonderSpaties, nullptr, nullptr},
    {rolBedrijf, "LocatieAanduiding", "Locatieaanduiding", 35, 0, 0, tGevuld | tGetrimdLeeg | tTrim, nullptr, nullptr},
    {rolM, "PlaatsNaam", "Plaatsnaam", 30, 100, 0, tTrimBuitenTX, nullptr, nullptr},
    {rolN, "PlaatsNaam", "Plaatsnaam", 24, 100, 0, tTrimBuitenTX, nullptr, nullptr},
    {rolBedrijf, "RekeningNr", "Rekeningnummer", 34, 0, 0, tGevuld | tGetrimdLeeg | tTrim, nullptr, nullptr},
    {rolM, "TelefoonNrPrive", "TelefoonPrive", 25, 0, 0, tGevuld | tGetrimdLeeg | tMinZes, nullptr, nullptr},
    {rolN, "TelefoonNrPrive", "TelefoonPrive", 25, 0, 0, tGevuld | tMinZes, nullptr, nullptr},
    {rolM, "TelefoonNrWerk", "TelefoonWerk", 25, 0, 0, tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolN, "TelefoonNrWerk", "TelefoonWerk", 25, 0, 0, tGevuld | tTrim, nullptr, nullptr},
    {rolM, "TelefoonNrMobiel", "TelefoonMobiel", 25, 0, 0, tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolN, "TelefoonNrMobiel", "TelefoonMobiel", 25, 0, 0, tGevuld, nullptr, nullptr},
    {rolM, "Emailadres", "Email", 100, 0, 0, tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolN, "Emailadres", "Email", 100, 0, 0, tGevuld, nullptr, nullptr},
    {rolM, "FaxNr", "Fax", 25, 0, 0, tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolN, "FaxNr", "Fax", 25, 0, 0, tGevuld, nullptr, nullptr},

    // The client and the partner.
    {rolPersoon, "AchterNaam", "Achternaam", 35, 0, 0, tMarkeer, nullptr, nullptr},
    {rolPersoon, "VoorNaam", "vnmVoluit", 35, 0, 0, tWis | tGevuld, "Onbekend", "DA"},
    {rolPersoon, "TussenVoegsels", "Voorvoegsel", 10, 0, 0, tWis | tGevuld | tGetrimdLeeg | tMarkeer | tMarkeerLeeg,
     nullptr, nullptr},
    {rolPersoon, "VoorVoegsel", "Voorvoegsel", 10, 0, 0, tWis | tGevuld | tGetrimdLeeg | tMarkeer | tMarkeerLeeg,
     nullptr, nullptr},
    {rolPersoon, "GebAchterNaam", "Geboortenaam", 35, 0, 0, tWis | tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolPersoon, "GeboortePlaats", "HOGeboortePlaats", 24, 0, 0, tGevuld | tMarkeer | tMarkeerLeeg, nullptr, nullptr},
    {rolPersoon, "VoorLetters", "Voornaam", 6, 10, 0, tWis | tZonderPunten | tTrim | tMarkeer, nullptr, nullptr},
    {rolPersoon, "RekeningNr", "Rekeningnummer", 34, 0, 0, tWis | tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolPersoon, "TelefoonNrPrive", "HOTelefoonNrPrive", 25, 0, 0, tWis | tGevuld | tMinZes, nullptr, nullptr},
    {rolPersoon, "TelefoonNrWerk", "HOTelefoonNrWerk", 25, 0, 0, tWis | tGevuld, nullptr, nullptr},
    {rolPersoon, "Emailadres", "HOEMailAdres", 100, 0, 0, tWis | tGevuld, nullptr, nullptr},
    {rolPersoon, "BSN", "Sofinummer", 25, 0, 0, tGevuld | tZonderPunten | tZonderSpaties, nullptr, nullptr},
    {rolPersoon, "StraatNaam", "Straat", 35, 0, 24, tAdres | tMetMij | tMarkeer, nullptr, nullptr},
    {rolPersoon, "HuisNr", "Huisnummer", 5, 0, 0, tAdres | tMarkeer, nullptr, nullptr},
    {rolPersoon, "HuisNrToevoeging", "Huisnummertoevoeging", 10, 0, 4,
     tAdres | tAdresMarkeer | tMetMij | tGevuld | tMarkeer | tMarkeerLeeg, nullptr, nullptr},
    {rolPersoon, "Postcode", "Postcode", 9, 0, 0, tAdres | tMetMij | tZonderSpaties | tMarkeer, nullptr, nullptr},
    {rolPersoon, "PlaatsNaam", "Plaats", 30, 0, 0, tAdres | tMarkeer, nullptr, nullptr},
};

// The fields a role never fills from the dossier: no value.
struct HDNPartijLeegRijT
{
    unsigned rollen;
    const char *velden[19];
};

const HDNPartijLeegRijT kHDNPartijLeeg[] = {
    {rolT,
     {"GeboorteNaamJN", "GebAchterNaam", "GebTussenVoegsels", "Nationaliteit", "NationaliteitOmschr",
      "GeboortePlaats", "GeboorteLand", "GeboorteLandOmschr", "VoorTitel", "AanspreekTitel", "TweedeAchterNaam",
      "TweedeVoorVoegsel", "StraatNaamToev", "LocatieAanduiding", "RekeningNr", "BurgerlijkeStaat",
      "TelefoonNrPrive", "TelefoonNrMobiel", "LandRekening"}},
    {rolBedrijf,
     {"GeboorteNaamJN", "Nationaliteit", "NationaliteitOmschr", "GeboortePlaats", "GeboorteLand",
      "GeboorteLandOmschr", "StraatNaamToev", "VoorTitel"}},
    {rolN, {"LandRekening"}},
    {rolPersoon,
     {"GebTussenVoegsels", "GeboorteLandOmschr", "VoorTitel", "AanspreekTitel", "TweedeAchterNaam",
      "TweedeVoorVoegsel", "LandRekening", "LocatieAanduiding", "TelefoonNrMobiel", "FaxNr", "StraatNaamToev"}},
};

// The fields of the sub-entities with text rules.
const HDNPartijTekstRijT kHDNPartijIdentificatieTekst[] = {
    {rolPersoon, "BSN", "Sofinummer", 25, 0, 0, tGevuld | tZonderPunten | tZonderSpaties, "Onbekend", nullptr},
    {rolPersoon, "LegitimatieNr", "LegitimatieNummer", 0, 0, 0, tGevuld | tLeegOngemoeid, nullptr, nullptr},
    {rolPersoon, "LegitimatieAfgiftePlaats", "LegitimatiePlaats", 100, 0, 0, tGevuld | tLeegOngemoeid, nullptr,
     nullptr},
    {rolPersoon, "VerblijfsVergunningNr", "HOVerblijfsvergunningNummer", 20, 0, 0, tGevuld, nullptr, nullptr},
    {rolPersoon, "LandFiscaleWoonstaat", "", 0, 0, 0, 0, nullptr, nullptr},
    {rolPersoon, "TIN", "", 0, 0, 0, 0, nullptr, nullptr},
};

const HDNPartijTekstRijT kHDNPartijRekeningTekst[] = {
    // The intermediary's account element carries an empty number.
    {rolT, "RekeningNr", "", 0, 0, 0, 0, "", nullptr},
    {rolBedrijf, "RekeningNr", "Rekeningnummer", 34, 0, 0, tGevuld | tGetrimdLeeg | tTrim, nullptr, nullptr},
    {rolPersoon, "RekeningNr", "Rekeningnummer", 34, 0, 0, tGevuld | tGetrimdLeeg, nullptr, nullptr},
    {rolAlle, "LandRekening", "", 0, 0, 0, 0, nullptr, nullptr},
    {rolAlle, "BIC", "", 0, 0, 0, 0, nullptr, nullptr},
};

QString partijStandaard(const HDNPartijContextT &c, const HDNPartijTekstRijT &r)
{
    if (!r.standaard || (r.standaardMij && !c.isMijCode(r.standaardMij)))
        return QString();
    return QString::fromUtf8(r.standaard);
}

void partijTekst(const HDNPartijContextT &c, const HDNPartijTekstRijT &r)
{
    const unsigned g = r.regels;
    const bool adresClient = (g & tAdres) && partnerOpAdresClient(c);
    const bool markeren = adresClient ? (g & tAdresMarkeer) != 0 : true;
    if ((g & tWis) || (adresClient && (g & tAdresMarkeer)))
        c.veld.Weglaten = false;
    if ((g & tAlleenTX) && !c.taxatie) {
        c.laatWeg();
        return;
    }
    const bool langeTX = c.taxatie && r.lengteTX > 0;
    if ((g & tMetMij) && !langeTX && !c.mij())
        return;

    auto *bron = dynamic_cast<DataStringFieldT *>(partijBron(c, QString::fromUtf8(r.bron), (g & tAdres) != 0));
    QString waarde = bron ? bron->getValue() : QString();
    const QString getest = (g & tGetrimdLeeg) ? waarde.trimmed() : waarde;
    const bool leeg = getest.isEmpty() || ((g & tMinZes) && getest.size() < 6);
    if (!bron || ((g & tGevuld) && leeg)) {
        if (bron && (g & tLeegOngemoeid))
            return;
        const QString standaard = partijStandaard(c, r);
        if (r.standaard && (!r.standaardMij || c.isMijCode(r.standaardMij)))
            c.zet(standaard);
        else
            c.laatWeg();
        if (bron && markeren && (g & tMarkeerLeeg))
            c.markeer(*bron);
        return;
    }
    if (g & tZonderPunten)
        waarde.remove(QLatin1Char('.'));
    if ((g & tTrim) || ((g & tTrimBuitenTX) && !c.taxatie))
        waarde = waarde.trimmed();
    if (g & tZonderSpaties)
        waarde.remove(QLatin1Char(' '));
    int lengte = r.lengte;
    if (langeTX)
        lengte = r.lengteTX;
    else if (r.lengteKort > 0 && c.mij() && c.mij()->HDNversie < kPartijKortTot)
        lengte = r.lengteKort;
    c.zet(lengte > 0 ? waarde.left(lengte) : waarde);
    if (markeren && (g & tMarkeer))
        c.markeer(*bron);
}

// Serves the field from a table of text rules; false when no row is for it.
template <std::size_t N>
bool partijTekstUitTabel(const HDNPartijContextT &c, const HDNPartijTekstRijT (&aTabel)[N])
{
    const unsigned rol = partijRolBit(c.rol);
    for (const HDNPartijTekstRijT &r : aTabel)
        if ((r.rollen & rol) && c.veld.Naam == QLatin1String(r.veld)) {
            partijTekst(c, r);
            return true;
        }
    return false;
}

bool partijLeeg(const HDNPartijContextT &c)
{
    const unsigned rol = partijRolBit(c.rol);
    for (const HDNPartijLeegRijT &r : kHDNPartijLeeg) {
        if (!(r.rollen & rol))
            continue;
        for (const char *naam : r.velden)
            if (naam && c.veld.Naam == QLatin1String(naam)) {
                c.laatWeg();
                return true;
            }
    }
    return false;
}

// ---- fields with rules of their own ------------------------------------------------------

// One mapping for every role: the model stores 0 for a man, 1 for a woman,
// office users included. An adviser whose gender her user record does not
// hold (the first send asks only her name) is not sent as a man: the element
// is optional, and a guess is worse than none.
void partijGeslacht(const HDNPartijContextT &c)
{
    const bool gebruiker = c.rol == HDNPartijRolT::Tussenpersoon;
    auto *bron = dynamic_cast<DataEnumerationFieldT *>(
        partijBron(c, gebruiker ? QStringLiteral("gebruiker:Geslacht") : QStringLiteral("Geslacht")));
    if (!bron)
        return;
    if (gebruiker && bron->isNull()) {
        c.laatWeg();
        c.markeer(*bron);
        return;
    }
    static const char *const kGeslachten[] = {"M mannelijk", "V vrouwelijk"};
    const int waarde = bron->getValue();
    if (waarde < 0 || waarde > 1)
        return;
    c.zet(QString::fromUtf8(kGeslachten[waarde]));
    if (partijRolBit(c.rol) & (rolT | rolPersoon))
        c.markeer(*bron);
}

// The nationality's country code; a nationality never entered gives none
// (value 0 would read as the first country of the list).
void partijNationaliteit(const HDNPartijContextT &c)
{
    const PersoonsGegevensFieldT *p = partijPersoon(c);
    if (!p)
        return;
    if (p->HONationaliteit.isNull()) {
        c.laatWeg();
        return;
    }
    QString tekst;
    HDNLandCode(p->HONationaliteit.getValue(), tekst);
    if (tekst.isEmpty())
        c.laatWeg();
    else
        c.zet(tekst);
}

constexpr int kPartijNationaliteitAnders = 35;

void partijNationaliteitOmschr(const HDNPartijContextT &c, int aLengte, bool aMarkeer)
{
    PersoonsGegevensFieldT *p = partijPersoon(c);
    if (!p)
        return;
    if (p->HONationaliteit.getValue() == kPartijNationaliteitAnders && !p->HONationaliteit.isNull())
        c.zet(p->HONationaliteitOmschr.getValue().left(aLengte));
    else
        c.laatWeg();
    if (aMarkeer)
        p->HONationaliteitOmschr.setState(hdnVerplicht);
}

void partijGeboorteLand(const HDNPartijContextT &c)
{
    PersoonsGegevensFieldT *p = partijPersoon(c);
    if (!p)
        return;
    QString tekst;
    if (!p->HOGeboorteLand.getDisplayName().isEmpty())
        HDNLandCode(p->HOGeboorteLand.getValue(), tekst);
    if (tekst.isEmpty())
        c.laatWeg();
    else
        c.zet(tekst);
    c.markeer(p->HOGeboorteLand);
}

void partijGeboorteNaamJN(const HDNPartijContextT &c)
{
    const PersoonsGegevensFieldT *p = partijPersoon(c);
    c.veld.Weglaten = false;
    c.zet(p && !p->Geboortenaam.getValue().trimmed().isEmpty() ? QStringLiteral("J Ja") : QStringLiteral("N Nee"));
}

void partijSoortPartij(const HDNPartijContextT &c)
{
    const PersoonsGegevensFieldT *p = partijPersoon(c);
    if (!p)
        return;
    const int soort = p->HOHDNLXSoortPartij.getValue();
    if (soort == 0)
        c.zet(QStringLiteral("01 natuurlijk persoon"));
    else if (soort == 1)
        c.zet(QStringLiteral("02 rechtspersoon"));
}

void partijBedrijfsNaam(const HDNPartijContextT &c)
{
    const PersoonsGegevensFieldT *p = partijPersoon(c);
    c.veld.Weglaten = false;
    if (p && !c.taxatie && p->HOHDNLXSoortPartij.getValue() == 1)
        c.zet(p->HOHDNLXBedrijfsnaam.getValue().left(100));
    else
        c.laatWeg();
}

// "0", the household's marital status plus 1, a blank and its display name
// ("01 Gehuwd (gemeenschap van goederen)"); none when never entered.
void partijBurgerlijkeStaat(const HDNPartijContextT &c)
{
    const QString code = HDNBurgerlijkeStaatCode(
        c.wandeling.HuidigeSituatie().getAlgemeneGegevens().getAnalyseAlgemeen().BurgerlijkeStaat);
    if (code.isEmpty()) {
        c.laatWeg();
        return;
    }
    c.zet(code);
}

void partijLegitimatieSoort(const HDNPartijContextT &c)
{
    const PersoonsGegevensFieldT *p = partijPersoon(c);
    if (!p)
        return;
    QString tekst = c.veld.Waarde.isTekst() ? c.veld.Waarde.tekst() : QString();
    const QString voor = tekst;
    HDNLegitimatieCode(p->LegitimatieType.getValue(), tekst);
    if (tekst != voor)
        c.zet(tekst);
}

void partijVerblijfsVergunning(const HDNPartijContextT &c)
{
    const PersoonsGegevensFieldT *p = partijPersoon(c);
    if (!p)
        return;
    static const char *const kVergunningen[] = {
        "01 onbekend",
        "02 verblijfsvergunning onbepaalde tijd",
        "03 verblijfsvergunning bepaalde tijd",
        "04 verblijfsvergunning voor bepaalde tijd asiel (Document III)",
        "05 verblijfsvergunning voor onbepaalde tijd asiel (Document IV)",
    };
    const int waarde = p->HOVerblijfsVergunning.getValue();
    if (p->HOVerblijfsVergunning.getDisplayName().isEmpty())
        c.laatWeg();
    else if (waarde >= 0 && waarde < int(std::size(kVergunningen)))
        c.zet(QString::fromUtf8(kVergunningen[waarde]));
}

using HDNPartijRegelT = void (*)(const HDNPartijContextT &c);

struct HDNPartijRegelRijT
{
    unsigned rollen;
    const char *veld;
    HDNPartijRegelT regel;
};

const HDNPartijRegelRijT kHDNPartijRegels[] = {
    {rolAlle, "Geslacht", &partijGeslacht},
    {rolPersoon, "GeboorteNaamJN", &partijGeboorteNaamJN},
    {rolPersoon, "Nationaliteit", &partijNationaliteit},
    {rolPersoon, "NationaliteitOmschr", [](const HDNPartijContextT &c) { partijNationaliteitOmschr(c, 69, true); }},
    {rolPersoon, "GeboorteLand", &partijGeboorteLand},
    {rolPersoon, "SoortPartij", &partijSoortPartij},
    {rolPersoon, "BedrijfsNaam", &partijBedrijfsNaam},
    {rolPersoon, "BurgerlijkeStaat", &partijBurgerlijkeStaat},
};

const HDNPartijRegelRijT kHDNPartijIdentificatieRegels[] = {
    {rolPersoon, "Nationaliteit", &partijNationaliteit},
    {rolPersoon, "NationaliteitsOmschr", [](const HDNPartijContextT &c) { partijNationaliteitOmschr(c, 100, false); }},
    {rolPersoon, "NationaliteitOmschr", [](const HDNPartijContextT &c) { partijNationaliteitOmschr(c, 100, false); }},
    {rolPersoon, "LegitimatieSoort", &partijLegitimatieSoort},
    {rolPersoon, "VerblijfsVergunning", &partijVerblijfsVergunning},
};

template <std::size_t N>
bool partijRegelUitTabel(const HDNPartijContextT &c, const HDNPartijRegelRijT (&aTabel)[N])
{
    const unsigned rol = partijRolBit(c.rol);
    for (const HDNPartijRegelRijT &r : aTabel)
        if ((r.rollen & rol) && c.veld.Naam == QLatin1String(r.veld)) {
            r.regel(c);
            return true;
        }
    return false;
}

// ---- the dates ---------------------------------------------------------------------

// The date sub-entities by path: the dossier field of the date (by the
// role's source) and whether "Dag" marks it.
struct HDNPartijDatumRijT
{
    const char *pad;
    unsigned rollen;
    const char *bron;
    bool markeer;
};

const HDNPartijDatumRijT kHDNPartijDatums[] = {
    {"PartijNAWData.GeboorteDt", rolPersoon | rolBedrijf, "GeboorteDatum", true},
    {"PartijNAWData.LegitimatieAfgifteDt", rolPersoon, "LegitimatieDatum", false},
    {"PartijNAWData.VerblijfsVergunningEindDt", rolPersoon, "HOVerblijfsVergunningEindDatum", false},
    {"PartijNAWData.Identificatie.LegitimatieAfgifteDt", rolPersoon, "LegitimatieDatum", false},
    {"PartijNAWData.Identificatie.VerblijfsVergunningEindDt", rolPersoon, "HOVerblijfsVergunningEindDatum", false},
};

bool partijDatum(const HDNPartijContextT &c)
{
    for (const HDNPartijDatumRijT &r : kHDNPartijDatums) {
        if (c.pad != QLatin1String(r.pad))
            continue;
        const unsigned rol = partijRolBit(c.rol);
        if (!(r.rollen & rol)) {
            // Another party has no such date of its own.
            if (rol != 0 && rol != rolT)
                ZetPartijDatumDeel(c, nullptr, false);
            return true;
        }
        // Outside a valuation request only the persons' birth dates are sent.
        if ((rol & rolBedrijf) && !c.taxatie) {
            ZetPartijDatumDeel(c, nullptr, false);
            return true;
        }
        auto *datum = dynamic_cast<DataDateFieldT *>(partijBron(c, QString::fromUtf8(r.bron)));
        ZetPartijDatumDeel(c, datum, r.markeer && (rol & rolPersoon));
        return true;
    }
    return false;
}

} // namespace

void ZetPartijDatumDeel(const HDNPartijContextT &c, DataDateFieldT *aDatum, bool aMarkeer)
{
    static const std::pair<const char *, int (*)(TDateTime)> kDelen[] = {
        {"Dag", &DayOfDate}, {"Maand", &MonthOfDate}, {"Jaar", &YearOfDate}};
    for (const auto &[naam, deel] : kDelen) {
        if (c.veld.Naam != QLatin1String(naam))
            continue;
        const TDateTime datum = aDatum && !aDatum->isNull() ? std::floor(aDatum->getValue()) : 0.0;
        if (datum == 0.0) {
            c.laatWeg();
            c.aanroep.entiteit.Opnemen = false;
        } else {
            c.zet(deel(datum));
        }
        if (aDatum && aMarkeer && c.veld.Naam == QLatin1String("Dag"))
            c.markeer(*aDatum);
        return;
    }
}

void ResolvePartijNAWData(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
{
    const HDNPartijContextT c(aVeld, anAanroep);
    if (partijRolBit(c.rol) == 0)
        return;
    if (c.pad == QLatin1String("PartijNAWData")) {
        if (!partijGevonden(c)) {
            c.laatWeg();
            return;
        }
        if (partijRegelUitTabel(c, kHDNPartijRegels) || partijTekstUitTabel(c, kHDNPartijTekst))
            return;
        partijLeeg(c);
        return;
    }
    if (partijDatum(c))
        return;
    if (c.pad == QLatin1String("PartijNAWData.RekeningNummer")) {
        partijTekstUitTabel(c, kHDNPartijRekeningTekst);
    } else if (c.pad == QLatin1String("PartijNAWData.Identificatie")) {
        if (!partijRegelUitTabel(c, kHDNPartijIdentificatieRegels))
            partijTekstUitTabel(c, kHDNPartijIdentificatieTekst);
    }
}
