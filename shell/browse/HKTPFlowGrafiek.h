#pragma once

// The graph of an application's exchange history as the flow window
// "Communicatie tussen Tussenpersoon en Hoofdkantoor" draws it, worked out
// without widgets: which buttons stand where with which captions, labels
// and arrows, where the send button goes, which bottom buttons are enabled,
// and what the head-office header shows.

#include "core/base/Types.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class HKTPDataT;
class HistoryArrayFieldT;
class KantoorDataT;

namespace HKTPFlowTeksten {
inline const QString kCaption = QStringLiteral("Communicatie tussen Tussenpersoon en Hoofdkantoor");
inline const QString kTussenpersoon = QStringLiteral("Tussenpersoon");
inline const QString kHoofdkantoor = QStringLiteral("Hoofdkantoor");
inline const QString kAanvraagVoor = QStringLiteral("Aanvraag voor ");
inline const QString kAanvraagNaarHK = QStringLiteral("Aanvraag naar hoofdkantoor");
inline const QString kSnapshot = QStringLiteral("(Snapshot)");
inline const QString kDatum = QStringLiteral("Datum: ");
inline const QString kAcceptant = QStringLiteral("Acceptant: ");
inline const QString kOnbekendHoofdkantoor = QStringLiteral("Onbekend hoofdkantoor");
inline const QString kStopAanvraag = QStringLiteral("Stop Aanvraag");
inline const QString kToonVerschil = QStringLiteral("Toon verschil");
inline const QString kBewerken = QStringLiteral("Bewerken");
inline const QString kSluiten = QStringLiteral("Sluiten");
inline const QString kMededeling = QStringLiteral("Mededeling");
inline const QString kSelecteerHoofdkantoor = QStringLiteral("Selecteer eerst het juiste hoofdkantoor");
inline const QString kHoofdkantoorFout = QStringLiteral("Het hoofdkantoor retourneert de volgende foutmelding: ");
inline const QString kBevestiging = QStringLiteral("Bevestiging");
inline const QString kNietVerstuurd =
    QStringLiteral("Aanvraag is nog niet verstuurd, wilt u dit scherm toch sluiten?");
inline const QString kBewerkenGegevens = QStringLiteral("Bewerken gegevens");
inline const QString kVerkeerdeStatus =
    QStringLiteral("De berekening heeft niet de juiste status om te bewerken, wilt u toch doorgaan?");
inline const QString kVerschillenraport = QStringLiteral("Verschillenraport");
inline const QString kGeenVerschillen =
    QStringLiteral("Er zijn geen verschillen gevonden in de door u geselecteerde versies");
inline const QString kGeenSchadeVerschillen =
    QStringLiteral("Er is (nog) geen verschillenlijst op te vragen voor schadeaanvragen");
inline const QString kHuidigeWaarde = QStringLiteral("Huidige waarde");
inline const QString kSchadeBewerkenNietMogelijk = QStringLiteral(
    "Het bewerken van een schadeaanvraag vanuit dit scherm is (nog) niet mogelijk. Open de schadeberekening "
    "vanuit het overzicht.");
// The pictures of the layout folder.
inline const QString kPijlRechts = QStringLiteral("LeftRightArrow.bmp");
inline const QString kPijlLinks = QStringLiteral("RightLeftArrow.bmp");
inline const QString kPijlOmlaag = QStringLiteral("downArrow.bmp");
inline const QString kPinned = QStringLiteral("pinned.bmp");
} // namespace HKTPFlowTeksten

// The geometry of the graph, in pixels.
namespace HKTPFlowMaten {
inline constexpr int kKolomTP = 10;
inline constexpr int kKolomHK = 260;
inline constexpr int kStart = 50;
inline constexpr int kRegel = 70;
inline constexpr int kKnopBreedte = 175;
inline constexpr int kKnopHoogte = 30;
inline constexpr int kLabelLinks = 40;
inline constexpr int kDatumOnder = 30;
inline constexpr int kAcceptantOnder = 40;
inline constexpr int kPijlPositie = 185;
inline constexpr int kPijlBreedte = 75;
inline constexpr int kOmlaagMaat = 40;
} // namespace HKTPFlowMaten

// One history button of the graph.
struct HKTPFlowKnopT
{
    bool hoofdkantoor = false; // the right-hand column
    bool snapshot = false;     // a "(Snapshot)" button
    int index = 0;             // the history item (the button's tag)
    int left = 0;
    int top = 0;
    QString caption;
    // The item's Info as hover text; empty: none.
    QString hint;
    // Empty: no label.
    QString datumLabel;
    QString acceptantLabel;
    bool pijlRechts = false; // intermediary to head office
    bool pijlLinks = false;  // head office to intermediary
    bool pijlOmlaag = false;
    // The item holds a snapshot: pressing it counts for "Toon verschil".
    bool heeftSnapshot = false;
    // Pressing it opens the received offer.
    bool opentOfferte = false;
    TDateTime datum = 0;
};

// The whole graph of one dossier.
struct HKTPFlowGrafiekT
{
    QString titel;
    QList<HKTPFlowKnopT> knoppen;
    // The send button, at the left column's position verzendTop.
    bool verzendKnop = false;
    int verzendTop = 0;
    // The send button stands: closing asks first.
    bool nietVerstuurd = false;
    bool stopAanvraag = false;
    bool bewerken = false;
    bool toonVerschil = false;
    // The lowest point the graph reaches (the window's height follows it).
    int onderkant = 0;
};

// Builds the graph from the dossier's intermediary history.
HKTPFlowGrafiekT BouwFlowGrafiek(const HKTPDataT &aDossier, HistoryArrayFieldT &aHistorie);

// What the right-hand header shows: a label with the head office's name, or
// the drop-down list of all head offices, or neither.
struct HKTPFlowHoofdkantoorT
{
    bool toonLabel = false;
    bool toonLijst = false;
    QString label;
    QStringList namen;
};

// aGekozen: the head office chosen for the lender of the dossier's first
// calculation in the channel choice (empty: none); asked only when the
// dossier has no head office yet.
HKTPFlowHoofdkantoorT BepaalFlowHoofdkantoor(const HKTPDataT &aDossier, KantoorDataT *aKantoor,
                                             const std::function<QString()> &aGekozen);

// "Stop Aanvraag" is allowed for these intermediary statuses only.
bool FlowStopToegestaan(int aTPStatusTP);
// "Bewerken" without question for these.
bool FlowBewerkenToegestaan(int aTPStatusTP);
