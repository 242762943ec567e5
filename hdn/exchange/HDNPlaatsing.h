#pragma once

// Placing a written and validated HDN message where it has to go, and
// recording the outcome in the dossier. The message writer hands over its
// document and the message's file name; the delivery saves the message
//
//   - for a mortgage application (AX): in the dossier's HDN folder (the
//     folder the FTP exchange sends from; status 13 when it cannot be
//     placed there), in the Direktbank or BLG tool folder for those
//     arrangements, to In Support for its arrangements, and in the office's
//     back-office export folder when one is set;
//   - in the HDN client's out folder ("outdir" of the office's HDN folder)
//     with its send log, unless In Support, FTP or a tool folder took the
//     application (a cancellation MX always goes there);
//   - for the two Onderlinge mixed insurances (LX): to the lender's extranet
//     through its sender "ogsend.exe" instead (status 23 when it answers an
//     address);
//   - for LX, MX and TX: a copy in the dossier's HDN folder as well;
//
// then adds the history row and status through the exchange's one status
// change and saves the dossier. Every failure ends the delivery with the
// unexpected-error text and the error flag, without a history row. A message
// never replaces a file that is already there, and a folder gets a message
// whole or not at all.
//
// Outside programs start as a program with an argument list, never through
// a shell.

#include "hdn/exchange/HDNBerichtOmgeving.h"

#include <QString>

class BDEObjectTreeStorageT;
enum class HDNToolMapT;
class GemengdeVerzekeringDataT;
class NewDossierDataT;

namespace hdn {
class MyXMLT;
}

// The arrangement tests on the dossier's current calculation: Direktbank
// ("DB", "NIAB"), BLG ("BLG") and In Support ("ALK", "COMBI", "CVH", "RW",
// "HW", "REAALVH"). False without a current calculation.
bool IsDirektBankArrangement(const NewDossierDataT &aDossier);
bool IsBLGArrangement(const NewDossierDataT &aDossier);
bool IsInSupportArrangement(const NewDossierDataT &aDossier);

// What a delivery reports; the first six in the order the writer has always
// received them.
struct HDNAfleveringT
{
    bool inSupportGevonden = false;  // an In Support arrangement was found
    bool inSupportGestart = false;   // and In Support was started
    bool direktbankAanwezig = false; // the Direktbank copy is there
    bool blgAanwezig = false;        // the BLG copy is there
    QString resultaat;               // the one text for the adviser
    bool fout = false;               // the message was not placed
    // The status recorded and the extranet's answer line (empty when none).
    int status = 0;
    QString antwoordRegel;
};

namespace HDNPlaatsingTeksten {
inline const QString kOnverwacht =
    QStringLiteral("Tarvo: Onverwachte fout bij aanmaken HDN bestand: ");
inline const QString kOpslaanMislukt =
    QStringLiteral("Tarvo: opslaan informatie HDN status mislukt!.");
inline const QString kOstrikGelukt =
    QStringLiteral("De offerteaanvraag is met succes aangemaakt en naar de Ostrik map gestuurd.");
inline const QString kOstrikOnverwacht =
    QStringLiteral("Tarvo: Onverwachte fout bij aanmaken HDN bestand richting Ostrik map: ");
inline const QString kControleInSupport = QStringLiteral("Controle In Support: ");
inline const QString kInSupportTeOud =
    QStringLiteral("Uw In Support is lager dan versie 2.50. Hierdoor is de koppeling met In "
                   "Support niet mogelijk");
inline const QString kInSupportOntbreekt = QStringLiteral(
    "In Support is niet (goed) geinstalleerd. Versturen naar In Support is niet mogelijk");
} // namespace HDNPlaatsingTeksten

// The HDN statuses the delivery records.
namespace HDNPlaatsingStatus {
constexpr int kAfmelding = 6;   // a cancellation
constexpr int kMislukt = 13;    // "Mislukt klaarzetten aanvraag"
constexpr int kOpExtranet = 23; // "Offerte beschikbaar op Extranet"
} // namespace HDNPlaatsingStatus

// The In Support installation in the system scope
// ("Software\Hooge Huys\in Support", values "INSTALLDIR" and "VERSIE").
inline const QString kInSupportSleutel = QStringLiteral("Software\\Hooge Huys\\in Support");

// In Support's start program in its installation folder: "PreStartup.exe"
// there, with every folder "Update" in the path left out.
QString InSupportProgramma(const QString &anInstallatieMap);

class HDNPlaatsingT
{
public:
    explicit HDNPlaatsingT(hdn::MyXMLT &aBericht,
                           HDNBerichtOmgevingT anOmgeving = HDNBerichtOmgevingT::programma());

    // Places the message document under aBestandsnaam and records aStatus
    // (13 or 23 when the delivery says so) in the dossier's history; saves
    // aStorage (none: the save-failed text and the error flag). The
    // document is emptied afterwards.
    HDNAfleveringT
    DeliverHDNBericht(const QString &aBestandsnaam, int aStatus, bool aViaFTP, bool aNaarHDNClient,
                      NewDossierDataT &aDossier, BDEObjectTreeStorageT *aStorage,
                      const GemengdeVerzekeringDataT *aGemengdeVerzekering = nullptr);

    // The tool route: the message under its name in the Ostrik tool folder;
    // the outcome goes to the callback.
    void SendToOstrikTool(const QString &aBestandsnaam, const NewDossierDataT &aDossier);

    // Starts In Support on the message file for an In Support arrangement
    // (aGevonden then true). False when it was not started; a problem goes
    // to the callback as "Controle In Support: " + the reason.
    bool SendToInSupport(const NewDossierDataT &aDossier, const QString &aPad, bool &aGevonden);

    // Sends the message file to the Onderlinge extranet ("ogsend.exe" in the
    // program folder, "zp" for OLGEM and "wp" for OL76, waited for at most
    // 30 seconds, the environment's time) and gives the first line of its answer file (the file
    // path
    // + ".txt", deleted afterwards). Raises ETarvoError when the product is
    // neither or no answer file came.
    QString SendToExtranet(const NewDossierDataT &aDossier, const QString &aProductCode,
                           const QString &aPad);

private:
    void leegDocument();
    bool kopieNaarTool(HDNToolMapT aTool, const QString &aBestandsnaam, bool &aAanwezig);

    hdn::MyXMLT &fBericht;
    HDNBerichtOmgevingT fOmgeving;
};
