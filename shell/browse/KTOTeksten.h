#pragma once

// The person texts of the client-satisfaction survey windows and the rows of
// a send history: which name, salutation and address a survey goes to, and
// how the service's history reads in the window.

#include "exchange/survey/SYDKlant.h"

#include <QString>
#include <QStringList>

class NewDossierDataT;

struct KTOPersoonT
{
    QString Voornaam;
    QString Voorvoegsel;
    QString Achternaam;
    int Geslacht = -1; // 0 man, 1 vrouw, anything else unknown
    QString Email;
};

struct KTOHuishoudenT
{
    KTOPersoonT client;
    KTOPersoonT partner;
    bool heeftPartner = false;
    int burgerlijkeStaat = 2; // 0, 1 married; 2 "Alleenstaand"; 3..7 the others
};

// The client and partner of the dossier's current situation.
KTOHuishoudenT KTOHuishoudenVan(const NewDossierDataT &aDossier);

// Voornaam, Voorvoegsel and Achternaam trimmed and joined by blanks.
QString KTOVolledigeNaam(const KTOPersoonT &aPersoon);
// "Dhr"/"Mevr" (lower case when asked) by sex, then the prefix and the
// surname.
QString KTOAanhef(const KTOPersoonT &aPersoon, bool aKleineLetter = false);
// The household's salutation: married couples share the client's surname
// ("Dhr en mevr de Jansen"); others join both salutations ("Dhr Jansen en
// mevr Bakker"); a single client only his own.
QString KTOAanhefHuishouden(const KTOHuishoudenT &aHuishouden);

enum class KTOGerichtAanT
{
    Client,
    Partner,
    Beiden
};

struct KTOVerzendDoelT
{
    QString email;
    QString aanhef;
};
// The address and salutation a survey goes to; "Beiden" uses the client's
// address, or the partner's when the client has none. Raises ETarvoError
// "Er is geen naam bekend!" or "Er is geen emailadres bekend!".
KTOVerzendDoelT KTOVerzendDoel(const KTOHuishoudenT &aHuishouden, KTOGerichtAanT aGerichtAan);

// The choice the send dialog starts with.
KTOGerichtAanT KTOStandaardKeuze(const KTOHuishoudenT &aHuishouden);

// One row of the history list, in the window's column order.
struct KTOHistorieRijT
{
    QStringList kolommen; // Datum, Bestemming, Type, Onderzoek, Naam onderzoek, Context, Bedrijfsnaam, Positionering
    VerzendHistorieT record;
};
std::vector<KTOHistorieRijT> KTOHistorieRijen(const VerzendHistorieLijstT &aLijst, const QString &aBestemming);
QString KTOVerzendTypeTekst(VerzendTypeT aType);

// The addresses whose history the window loads, each once, with the
// destination its rows show ("Client", "Partner").
struct KTOHistorieAdresT
{
    QString email;
    QString bestemming;
};
std::vector<KTOHistorieAdresT> KTOHistorieAdressen(const KTOHuishoudenT &aHuishouden);

// The list item of a survey: "[ID] Naam".
QString KTOOnderzoekItem(const OnderzoekT &anOnderzoek);
// The success text of a send, with the service's answer after two line breaks.
QString KTOVerstuurdTekst(int anId, const QString &anAanhef, const QString &anAntwoord);
// The failure text of a send.
QString KTOVerzendFoutTekst(const QString &aKlasse, const QString &aMelding);
// "KTO Resultaten - yyyymmdd.zip".
QString KTOResultatenBestandsnaam(const QDate &aDatum);
