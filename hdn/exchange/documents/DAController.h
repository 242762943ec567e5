#pragma once

// Making a document request (DA) for one dossier whose application came in
// from another HDN sender: the adviser sets a status per document kind for
// the client and the partner on the DA form; the statuses are stored in the
// calculation, and a DA message ("DocumentAanvraagBericht") is placed with
// its envelope line in "DA.sbf" in the HDN client's out folder, with a copy
// in the dossier's HDN folder as an application keeps; the dossier moves to
// "Document aanvraag bericht klaargezet" (98). The dossier changes only once
// the message is placed: a message the check refuses leaves it as it was.
// No window: the form is handed in, so the program shows its own and tests
// answer in its place.

#include "core/base/Types.h"
#include "hdn/exchange/documents/DAStatusTekst.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class NewDossierDataT;
class HypotheekBerekeningVervolgItemDataT;

namespace DAControllerTeksten {
inline const QString kEnvelop = QStringLiteral("DA.sbf");
inline const QString kBerichtSoort = QStringLiteral("DA DocumentAanvraagBericht");
inline const QString kBerichtVersie = QStringLiteral("14.3");
inline const QString kValuta = QStringLiteral("002 EUR");
inline const QString kGeannuleerd = QStringLiteral("Aanmaken DA-bericht is geannuleerd.");
inline const QString kGeenWijzigingen =
    QStringLiteral("Geen status-wijzigingen aangetroffen, DA-bericht wordt niet aangemaakt en verstuurd.");
inline const QString kGeenBerekening = QStringLiteral("Het dossier heeft geen berekening.");
inline const QString kGeenHDNMap = QStringLiteral("De HDN-map van het kantoor is niet ingesteld.");
inline const QString kGeenSoorten =
    QStringLiteral("De lijst met documentsoorten kan niet worden gelezen; het DA-bericht is niet aangemaakt.");
inline constexpr int kDocumentAanvraagKlaargezet = 98;
inline constexpr int kPakketVersieLengte = 35;
} // namespace DAControllerTeksten

// The office that asks: its HDN number, its name and its HDN client's data
// folder ("HDNLiteMap").
struct DAKantoorT
{
    QString hdnNummer;
    QString bedrijfsnaam;
    QString hdnMap;
};

// What the DA form is handed and gives back: the status texts (edited in
// place) and the explanations (entries 1 to 2000, edited in place), with the
// paths of the documents received.
struct DAFormulierInvoerT
{
    QString client;
    QString partner;
    QStringList toelichtingen;
    QStringList documentPaden;
};

struct DAControllerDienstenT
{
    DAKantoorT kantoor;
    // The report output folder, below which each dossier's HDN folder lies.
    std::function<QString()> uitvoerMap;
    // The HDN code list of document kinds; none when it cannot be read.
    std::function<std::optional<DASoortenDocumentT>()> soorten;
    // Shows the DA form; true when the adviser chose "Versturen".
    std::function<bool(DAFormulierInvoerT &anInvoer)> formulier;
    // A notice under the caption "Attentie".
    std::function<void(const QString &aTekst)> melding;
    // The moment of the message and the status stamps (the program's clock
    // when empty).
    std::function<TDateTime()> nu;
    QString pakketNaam;
    QString pakketVersie;
};

// The schema of the DA message, made from our definition of it (":/hdn/DA.xml"):
// every message is checked against it before it is placed. Empty when the
// definition cannot be read (then every message is refused).
QByteArray DABerichtSchema();

// One DA message ready to be written.
struct DABerichtBestandT
{
    QString bestandsnaam;
    QByteArray inhoud;
    int documenten = 0;
};

class DAControllerT
{
public:
    DAControllerT(NewDossierDataT &aDossier, DAControllerDienstenT aDiensten);

    // Shows the form and, when the adviser changed a status, stores the
    // statuses and places the message. False when something failed (the
    // reason is logged and shown); a cancelled form or unchanged statuses
    // are true.
    bool MaakDA();

    // The last-sent texts and the explanations and paths of the documents.
    void LoadStatussen();
    // Builds the message for the new texts as the calculation will hold
    // them (its request version one higher, every changed document with the
    // moment and its explanation), checks it against the DA schema, writes
    // it to the out folder and the dossier's HDN folder with its envelope
    // lines, and only then stores the statuses and moves the dossier to 98.
    // Gives the file name. Raises ETarvoError with a Dutch text when the
    // message cannot be written or the check finds fault with it (then the
    // dossier is unchanged and, for a refusal, nothing is placed).
    QString MaakDABericht();
    // The message for the calculation's stored texts at aMoment, without
    // writing it.
    DABerichtBestandT BouwDABericht(TDateTime aMoment) const;

    void setNieuw(const QString &aClient, const QString &aPartner);
    const QString &oudClient() const { return fOudClient; }
    const QString &oudPartner() const { return fOudPartner; }
    const QString &nieuwClient() const { return fNieuwClient; }
    const QString &nieuwPartner() const { return fNieuwPartner; }
    QStringList &DAToelichtingen() { return fToelichtingen; }
    const QStringList &DADocumentPaden() const { return fDocumentPaden; }
    // The HDN client's out folder.
    QString outMap() const;
    // The report output folder; raises ETarvoError when none is set.
    QString uitvoerMap() const;

private:
    HypotheekBerekeningVervolgItemDataT &vervolg() const;
    // The new texts into aVervolg, its request version one higher, every
    // changed document stamped with aStamp.
    void zetStatussen(HypotheekBerekeningVervolgItemDataT &aVervolg, TDateTime aStamp) const;
    DABerichtBestandT bouw(const HypotheekBerekeningVervolgItemDataT &aVervolg, TDateTime aMoment) const;
    TDateTime nu() const;

    NewDossierDataT &fDossier;
    DAControllerDienstenT fDiensten;
    QString fOudClient;
    QString fOudPartner;
    QString fNieuwClient;
    QString fNieuwPartner;
    QStringList fToelichtingen;
    QStringList fDocumentPaden;
};
