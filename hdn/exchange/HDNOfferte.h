#pragma once

// What the browse window's HDN commands need of the HDN exchange: the rows
// of the status window and of the offer forwarding window, the windows
// themselves and the document requests (DA/DX), each behind a narrow
// interface; the lender's offer message ("Offerte") as read from the
// calculation's HDN folder; and that folder.

#include "core/base/Types.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class BDEObjectTreeStorageT;

// One row of the HDN status window: one item of the calculation's HDN
// status history. Fields the history item does not hold stay empty.
struct THistoryData
{
    QString persoon;
    QString berichtSoort;
    QString status;
    QString specifiekeStatus;
    TDateTime datum = 0;
    // "yyyymmdd d mmm yyyy": sorts as text, reads as a date.
    QString datumTekst;
    QString verzenderNaam;
    QString acceptatieDatum;
    QString geldigheidsDatum;
    QString financier;
    QString plaatsnaam;
    QString kvkNummer;
    QString referentie;
    QString antwoordOpSoort;
    QString offerteData;
    QString document;
    QString documentOmschrijving;
    QString hypotheekgever;
    QString redenAanlevering;
    // The HDN folder followed by the document.
    QString pad;
};

// One received offer as the forwarding window lists it.
struct TOfferteData
{
    QString status;
    TDateTime verzendDatum = 0;
    QString verzendDatumTekst;
    int verzenderNrHDN = 0;
    QString verzenderNaam;
    // Day, month and year joined by "-".
    QString acceptatieDatum;
    QString geldigheidsDatum;
    QString bestandsnaam;
    QString map;
    QString pad;
    QString hypotheekId;
    QString aanvraagVolgNr;
    int aanvraagVersie = 0;
    // The adviser who sent the application.
    int oorspVerzenderNr = 0;
    QString oorspVerzenderNaam;
    QString oorspAanvraagVolgNr;
    int oorspAanvraagVersie = 0;
};

// The HDN status window.
class HDNStatusVensterT
{
public:
    virtual ~HDNStatusVensterT() = default;
    virtual void Toon(const QString &aCaption, const QList<THistoryData> &someRows) = 0;
};

// The offer forwarding window: shows the offers and forwards the chosen
// ones over HDN to the adviser who sent the application.
class OfferteDoorsturenVensterT
{
public:
    virtual ~OfferteDoorsturenVensterT() = default;
    virtual void Toon(const QString &aCaption, const QList<TOfferteData> &someRows) = 0;
};

// The document requests of one calculation: DA (make and send a request for
// documents) and DX (show the received request and send the documents).
// Each gives true on success.
class KestrControllerT
{
public:
    virtual ~KestrControllerT() = default;
    virtual bool MaakEnVerstuurDA(BDEObjectTreeStorageT &aStorage) = 0;
    virtual bool ToonDAVerstuurDX(BDEObjectTreeStorageT &aStorage) = 0;
    // Whether this installation makes DA requests; without, only the
    // received requests are shown and answered.
    virtual bool MaaktDA() const { return true; }
};

// A lender's offer message: its header and its dates ("d-m-yyyy" texts).
struct OfferteBerichtT
{
    QString verzenderNaam;
    int verzenderNrHDN = 0;
    QString aanvraagVolgNr;
    int aanvraagVersie = 0;
    TDateTime verzendDatum = 0;
    QString acceptatieDatum;
    QString geldigheidsDatum;
};

// The calculation's HDN folder (output folder, key, "HDN"), created when
// missing. Raises "Kan de directory <folder> niet aanmaken" when it cannot
// be made, and refuses a key that is no plain folder name.
QString GetDossierHDNDir(const QString &anOutputFolder, const QString &aHypotheekId);

// The files of aFolder matching aPattern ("*.xml", "*.pdf"), oldest first
// (by their time, then by name), as full paths.
QStringList FilesByTime(const QString &aFolder, const QString &aPattern);

// Reads one message file: its offer when the document element is
// "Offerte", none for any other message. Raises when the file cannot be
// read or is no XML.
std::optional<OfferteBerichtT> LeesOfferte(const QString &aPath);
