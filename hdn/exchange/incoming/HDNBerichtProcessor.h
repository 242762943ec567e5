#pragma once

// The HDN in folder: the lenders' and valuers' answers as the HDN
// communication software delivers them. One pass checks the office's HDN
// settings, handles the software's error envelope, gives XML files without
// extension their ".xml", handles every message (newest first) and purges
// the envelopes of the kinds it handled.
//
// One message, in this order, so that a pass stopped at any point (a
// dossier in use, a failure, the program ended) loses nothing and applies
// nothing twice:
// 1. read and check it (HDNBerichtLezer.h); a file that fails is set aside
//    in "HDN apart" in the data folder with its reason, and the adviser
//    reads "Het HDN-bericht <bestand> is apart gezet: <reden>.";
// 2. a document request is stored in the document-status database;
// 3. find its dossier: by its application number, else by the number under
//    which the application first arrived; a message without dossier stays;
// 4. save its attachments in the dossier's folder (the same bytes are never
//    saved twice);
// 5. open the dossier under its lock (a dossier in use is tried again on
//    the next pass; nobody else's lock is ever cleared), set its HDN status
//    with a history row that names the message and the hash of its content,
//    and save it; a message whose hash the history already holds changes
//    nothing;
// 6. file the message in the dossier's HDN folder.
// A message that stays in the in folder for another reason than a dossier
// in use is reported once. Every "*.xml" of the in folder is a message, a
// hidden one (a name that starts with ".") too: none is passed over unseen.
//
// The pass shows the progress window with "Afbreken"; the adviser's stop,
// Stop() or the program's end ends it between two messages, and the
// messages not reached wait for the next pass. Reading and checking a file
// (the part that depends on what a sender made of it) runs off the window's
// thread while the window's event loop turns; the dossier is changed on
// the caller's thread, which owns the database connections.

#include "core/base/Types.h"
#include "hdn/exchange/HDNKantoorNummers.h"
#include "hdn/exchange/incoming/HDNEnveloppen.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class BDEObjectTreeStorageT;
class HypotheekDatabaseT;
class TKestrDbController;
class VoortgangT;
struct HDNBerichtT;
struct HDNGelezenT;

// The office settings the processor uses.
struct HDNKantoorInstellingenT
{
    QString hdnLiteMap;  // "HDN Datadir map": holds the out folder
    QString hdnIndirMap; // holds the in folder
    QString hdnNummer;   // the office's HDN number
    QString bedrijfsnaam;
};

namespace HDNProcessorTeksten {
inline const QString kGeenHDNMap = QStringLiteral(
    "De opgegeven HDN ( \"HDN Datadir map\") map met daaronder de bijbehorende outdir map, in kantoorinstellingen, "
    "tabblad communicatie, bestaat niet");
inline const QString kGeenIndir = QStringLiteral(
    "Er bevindt zich geen indir directory in de opgegeven HDNindirmap (kantoorinstellingen, tabblad communicatie)");
inline const QString kGeenOutdir = QStringLiteral(
    "Er bevindt zich geen outdir directory in de opgegeven HDN ( \"HDN Datadir map\") map  (kantoorinstellingen, "
    "tabblad communicatie)");
// Each followed by what the value is and where it is typed.
inline const QString kGeenHDNNummer = QStringLiteral("Er is geen HDN-nummer, in kantoorinstellingen, opgegeven\r") +
                                      HDNKantoorNummerTeksten::kHDNNummer;
inline const QString kGeenBedrijfsnaam =
    QStringLiteral("Er is geen bedrijfsnaam, in kantoorinstellingen, opgegeven\r") +
    HDNKantoorNummerTeksten::kBedrijfsnaam;
// %1 the file's name, %2 the reason.
inline const QString kApartGezet = QStringLiteral("Het HDN-bericht %1 is apart gezet: %2.");
inline const QString kNietVerwerkt = QStringLiteral("Het HDN-bericht %1 is niet verwerkt: %2.");
// %1 the number of messages not reached.
inline const QString kAfgebroken =
    QStringLiteral("Het verwerken van de HDN-berichten is afgebroken: %1 bericht(en) worden de volgende keer verwerkt.");
inline const QString kFoutBericht = QStringLiteral("Tarvo: Fout bij het controleren van binnengekomen HDN berichten: ");
inline const QString kFoutEDI = QStringLiteral(
    "Tarvo: Fout bij het converteren van binnengekomen HDN EDI berichten naar HDN XML berichten: ");
} // namespace HDNProcessorTeksten

// Named points of one message's handling, for tests that stop the program
// there: "bijlage" (while an attachment is written), "opslaan" (the storage
// right before it is saved) and "opgeslagen" (saved, not yet filed).
using HDNProcessorPuntT = std::function<void(const QString &aPunt, BDEObjectTreeStorageT *aStorage)>;

struct HDNBerichtDienstenT
{
    std::function<HypotheekDatabaseT *()> database;
    // The record of the office with that id (empty: the current office).
    std::function<HDNKantoorInstellingenT(const QString &aKantoorId)> kantoor;
    // The report output folder (dossier folders) and the data folder.
    std::function<QString()> rapportUitvoerMap;
    std::function<QString()> dataMap;
    // Who takes the dossiers' locks and is named in their history.
    std::function<QString()> gebruiker;
    // The document-status database (raises when it cannot be opened).
    std::function<TKestrDbController &()> kestrum;
    HDNProcessorPuntT punt;
    // Runs a file's reading off the caller's thread while its event loop
    // turns; false when the program is stopping (Achtergrond.h). Empty:
    // read in place.
    std::function<bool(const std::function<void()> &aWerk)> achtergrond;

    // The program's: its dossier database, its offices, its settings.
    static HDNBerichtDienstenT programma();
};

class HDNBerichtProcessorT
{
public:
    using ProblemReportT = std::function<void(const QString &aTekst)>;

    // anIndir: the in folder (empty: from the office's settings); aReport
    // receives every problem the adviser must see.
    HDNBerichtProcessorT(QString aKantoorId, QString anIndir, ProblemReportT aReport,
                         HDNBerichtDienstenT aDiensten = HDNBerichtDienstenT::programma());
    ~HDNBerichtProcessorT();

    // The office's HDN settings; once they passed, later calls pass at once.
    // Reports the first problem found.
    bool CheckSettings();
    // One pass over the in folder; true when the HDN software delivered its
    // error envelope.
    bool ProcessIndir();
    // Ends a running pass after the message it is handling (or before its
    // first one); meant for a pass that runs.
    void Stop() { fStop = true; }
    // The messages the last pass applied to their dossiers.
    int Verwerkt() const { return fVerwerkt; }
    // The messages the last pass left because their dossier was open.
    int Wachtend() const { return fWachtend; }
    void ConvertEDI();
    // Gives ".xml" to a file whose first line is an XML declaration; true
    // when the file is (now) an XML file.
    bool ConvertEDIFile(const QString &aPad, const QString &aNaam);
    // Handles one message (see the top of this file); failures are logged
    // and reported once.
    void ProcessMessage(const QString &aPad, VoortgangT *aVoortgang = nullptr);

    // The dossier of an application number: its own, else the one whose
    // calculation first arrived under it (aAanvraagNr then becomes that
    // dossier's key); false when there is none.
    bool OpenDossier(QString &aAanvraagNr);

    HDNEnveloppenT &enveloppen() { return *fEnveloppen; }
    const QString &indir() const { return fIndir; }
    const QString &outdir() const { return fOutdir; }

private:
    void verwerk(const QString &aPad, VoortgangT *aVoortgang);
    HDNGelezenT lees(const QString &aPad);
    void pasToe(HDNBerichtT &aBericht, const QString &aHypotheekId, bool anAfgerond);
    void meld(const QString &aTekst);
    // Once per file (by name, size and time): a file that keeps failing is
    // not reported on every pass.
    void meldEenmaal(const QString &aPad, const QString &aTekst);
    void punt(const QString &aPunt, BDEObjectTreeStorageT *aStorage = nullptr);

    QString fKantoorId;
    QString fIndir;
    QString fOutdir;
    bool fInstellingenGoed = false;
    HDNKantoorInstellingenT fKantoor;
    ProblemReportT fReport;
    HDNBerichtDienstenT fDiensten;
    std::unique_ptr<HDNEnveloppenT> fEnveloppen;
    QSet<QString> fGemeld;
    bool fStop = false;
    int fVerwerkt = 0;
    int fWachtend = 0;
};
