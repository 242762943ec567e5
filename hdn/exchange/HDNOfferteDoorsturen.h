#pragma once

// Forwarding a lender's offer over HDN to the intermediary who sent the
// application: a copy under a free name in the calculation's HDN folder, its
// header addressed from this office to that intermediary, the dossier moved
// to "Offerte doorgestuurd" (94) under its lock, and the copy placed with
// its envelope "OX.sbf" in the HDN client's out folder. No window: the
// forwarding window calls it and shows the outcome.

#include <QString>

#include <functional>

class HypotheekDatabaseT;

namespace OfferteDoorsturenTeksten {
inline const QString kEnvelop = QStringLiteral("OX.sbf");
inline const QString kGereed = QStringLiteral("Offerte is gereed gemaakt en klaargezet voor doorsturen.");
inline const QString kStatusWacht = QStringLiteral(
    "Het dossier is op dit moment in gebruik. De status \"Offerte doorgestuurd\" wordt vastgelegd zodra het dossier "
    "vrij is.");
inline const QString kGeenHDNMap = QStringLiteral(
    "De offerte kan niet worden doorgestuurd: de HDN-map van het kantoor is niet ingesteld.");
inline const QString kGeenHDNNummer = QStringLiteral(
    "De offerte kan niet worden doorgestuurd: het HDN-nummer van het kantoor is niet ingesteld.");
// Followed by the name of the missing header element and " ontbreekt.".
inline const QString kOntbreekt = QStringLiteral("De offerte kan niet worden doorgestuurd: ");
// Forwardings whose status waits for the dossier, one copy name a line, in
// the calculation's HDN folder.
inline const QString kWachtBestand = QStringLiteral("Doorgestuurd.wacht");
} // namespace OfferteDoorsturenTeksten

// The office that forwards: its HDN number, its name and its HDN client's
// data folder ("HDNLiteMap").
struct DoorsturendKantoorT
{
    QString hdnNummer;
    QString bedrijfsnaam;
    QString hdnMap;
};

// One offer to forward: the file in the calculation's HDN folder, the
// dossier it belongs to, and the intermediary who sent the application.
struct OfferteDoorstuurOpdrachtT
{
    QString map;
    QString bestandsnaam;
    QString hypotheekId;
    int ontvangerNr = 0;
    QString ontvangerNaam;
    QString aanvraagVolgNr;
    int aanvraagVersie = 0;
};

// The header of the forwarded copy.
struct OfferteKopT
{
    QString verzenderNrHDN;
    QString verzenderNaam;
    QString ontvangerNrHDN;
    QString ontvangerNaam;
    QString aanvraagVolgNr;
    QString aanvraagVersie;
};

struct OfferteDoorgestuurdT
{
    QString kopieNaam;
    // False when the dossier was in use: the status waits (see
    // LegWachtendeStatussenVast).
    bool statusVastgelegd = false;
};

// The sender name in the header holds at most this many characters.
inline constexpr int kVerzenderNaamLengte = 35;

// "0_" + aNaam, else "1_" + aNaam and so on: the first name that neither
// aMap nor any of someAndereMappen holds.
QString VrijeKopieNaam(const QString &aMap, const QString &aNaam, const QStringList &someAndereMappen = {});

// The offer message with its "Header" elements VerzenderNrHDN,
// VerzenderNaam (cut to 35 characters), OntvangerNrHDN, OntvangerNaam,
// AanvraagVolgNr and AanvraagVersie set to aKop; the writer escapes the
// texts. Raises ETarvoError "De offerte kan niet worden doorgestuurd:
// <element> ontbreekt." when the header or one of those elements is
// missing, and a Dutch reason when the bytes are no acceptable XML.
QByteArray HerschrijfOfferteKop(const QByteArray &anOfferte, const OfferteKopT &aKop);

// Forwards one offer. Everything is checked and the copy's text made
// before anything is written, so a refusal places nothing. The dossier is
// changed under its lock; when another opening holds it the copy is still
// placed and its status is kept in the HDN folder until the dossier is
// free. Raises ETarvoError with a Dutch text when it cannot forward; steps
// done before a failing file step stay done.
OfferteDoorgestuurdT StuurOfferteDoor(const OfferteDoorstuurOpdrachtT &anOpdracht, const DoorsturendKantoorT &aKantoor,
                                      HypotheekDatabaseT &aDatabase, const QString &aGebruiker);

// Records the status of the forwardings that waited for the dossier of
// aHypotheekId (whose HDN folder is aMap), each with its own history row,
// once the dossier can be taken; those that still wait stay kept. The
// number recorded.
int LegWachtendeStatussenVast(const QString &aMap, const QString &aHypotheekId, HypotheekDatabaseT &aDatabase,
                              const QString &aGebruiker);
