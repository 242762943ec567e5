#pragma once

// The message writer of the HDN exchange: it turns a prepared HDN object into
// an outgoing mortgage application (AX) or life application (LX) and sees it
// through to its destination. The document itself (declaration, root, the
// entities in the order of their kind) is written by SchrijfHDNBericht
// (HDNBerichtSchrijver.h); this class adds the two placeholder comments, the
// intermediary organisation's section of an export, the file name, the
// validation, the dossier's HDN status, the delivery and the HDN client's
// envelope.
//
// Whatever the route, the message is first written and checked through
// SchrijfGecontroleerdHDNBericht: one with findings (the preparation's or
// the schema's) is not written at all, and ETarvoError carries
// HDNWeigeringTekst of the findings to the caller.
//
// Routes, first match wins:
//   - as a file (an export): an earlier file of the target's name is
//     removed first; the message with the two notices is validated and only
//     then saved as the target file, so an invalid one leaves no file;
//   - to the back-office tool: the message with the notices goes to the
//     Ostrik tool folder, unvalidated, without a status change;
//   - otherwise (HDN client or FTP): validated unless told not to or sent to
//     the Onderlinge extranet, placed by the delivery (HDNPlaatsing.h) and,
//     for the HDN client, announced by its envelope.
// A message that fails validation is never placed: the dossier gets status
// 14 with the validator's result file named in its history. A message the
// delivery could not place leaves the dossier's status as it was.
//
// Whatever the route, the text for the adviser is shown at the end; an
// extranet address the delivery reports between "(@" and "@)" is offered
// once, and only an https address is ever opened (in the desktop's browser,
// never as a command).

#include "hdn/definitions/MyXML.h"
#include "hdn/exchange/HDNBerichtOmgeving.h"

#include <QDomElement>
#include <QString>

class BDEObjectTreeStorageT;
class GemengdeVerzekeringDataT;
class HDNObjectT;
class NewDossierDataT;
class RisicoVerzekeringDataT;

// The HDN statuses the writer records.
namespace HDNSchrijfStatus {
constexpr int kKlaargezet = 1;        // "Offerte aanvraag klaargezet"
constexpr int kValidatieMislukt = 14; // "Aanvraag mislukt HDN Validate"
constexpr int kLevenKlaargezet = 82;  // "Leven aanvraag klaargezet"
constexpr int kRisicoKlaargezet = 83; // "Risico aanvraag klaargezet"
} // namespace HDNSchrijfStatus

namespace HDNSchrijfTeksten {
inline const QString kHDNPathOnjuist =
    QStringLiteral("Het opgegeven HDN-path, in kantoorinstellingen, is niet correct");
inline const QString kNaarExtranet = QStringLiteral(
    "Wilt u direct naar het Extranet van de maatschappij om de aanvraag verder te verwerken?");
inline const QString kValidatieFout = QStringLiteral("HDN Validatie fout: ");
// The first notice of a message written as a file; the second is made with
// the help desk's address and number (HDNTweedeNotitie).
inline const QString kEersteNotitie = QStringLiteral(
    "<!-- Dit is een door Dravelin Financial Service B.V. gegenereerde en gevalideerde "
    "OfferteAanvraag bericht volgens de HDN standaard. Omdat dit bericht niet via het HDN "
    "netwerk wordt verstuurd geven wij op verzoek van HDN-Beheer aan dat dit bericht -->");
} // namespace HDNSchrijfTeksten

// The second notice with the maker's help-desk e-mail address and telephone
// number.
QString HDNTweedeNotitie(const QString &anEmail, const QString &aTelefoon);

// The text shown for a validation code: "HDN Validatie fout: ", the code,
// " - " and the code's explanation for 1031 to 1036 (1031 names the HDN
// software vendor's help desk, the others the maker's); empty for any other
// code.
QString HDNValidatieMelding(int aCode, const QString &aHelpdeskTelefoon,
                            const QString &aLeverancierTelefoon);

// A result text split at its extranet address: the text without the part
// between "(@" and "@)", and that part (empty when there is none).
struct HDNExtranetVerwijzingT
{
    QString tekst;
    QString adres;

    static HDNExtranetVerwijzingT uit(const QString &aResultaat);
    // Only an https address with a host is ever offered.
    bool isVeilig() const;
};

class HDNBerichtXMLT : public hdn::MyXMLT
{
public:
    HDNBerichtXMLT(const QString &aKantoorId, HDNMeldingT aMelding,
                   HDNBerichtOmgevingT anOmgeving = HDNBerichtOmgevingT::programma());

    // Writes the prepared message and sees it through (see above). The
    // parameters in the order the callers have always passed them:
    // aViaFTP: the message travels by FTP (no envelope);
    // aNaarHDNClient: the HDN client's out folder is the channel;
    // aNaarTool: the back-office tool folder instead of HDN;
    // aAlsBestand: written to aDoelBestand (a full path) with the notices;
    // aIsLX, aGemengdeVerzekering: a life application, for that mixed insurance;
    // aOntvangerCode: the LX receiver when the product gives none ("0");
    // aHDNObject: the prepared message;
    // aIsRisico, aRisicoVerzekering: the LX is for that term-life insurance;
    // aDossier, aStorage: the dossier and its storage (may be none);
    // aZonderValidatie: skip the validation.
    // A failure to write a file outside the delivery raises ETarvoError to
    // the caller after the closing text.
    void WriteHDNBericht(bool aViaFTP, bool aNaarHDNClient, bool aNaarTool, bool aAlsBestand,
                         bool aIsLX, GemengdeVerzekeringDataT *aGemengdeVerzekering,
                         const QString &aOntvangerCode, const QString &aDoelBestand,
                         HDNObjectT &aHDNObject, bool aIsRisico,
                         RisicoVerzekeringDataT *aRisicoVerzekering, NewDossierDataT &aDossier,
                         BDEObjectTreeStorageT *aStorage, bool aZonderValidatie);

    // Saves the document as the file aPad (its folder made; an existing file
    // is replaced).
    void SaveMessage(const QString &aPad);
    // Saves the document with the two placeholders replaced by the notices
    // and reloads it: at aNaamOfPad when aIsPad, else through a file of that
    // name in "Temp" of the report output folder, removed afterwards. Gives
    // the argument back.
    QString SaveWithNotice(const QString &aNaamOfPad, bool aIsPad);
    // The same trip through "Temp" with both placeholders removed.
    QString SaveWithoutPlaceholders(const QString &aNaam);

    // The intermediary organisation's section "WFD" of an export, filled
    // from the dossier (HDNExtraAanvraagvelden.h).
    void WriteExtraAanvraagvelden(QDomElement &aWFD, const NewDossierDataT &aDossier);

    // The text shown at the end of the last message (empty when none).
    const QString &Resultaat() const { return fResultaat; }
    // The name of the last message file.
    const QString &Bestandsnaam() const { return fBestandsnaam; }

private:
    struct SchrijfOpdrachtT;

    void schrijf(SchrijfOpdrachtT &anOpdracht);
    void alsBestand(SchrijfOpdrachtT &anOpdracht);
    void naarTool(SchrijfOpdrachtT &anOpdracht);
    void normaal(SchrijfOpdrachtT &anOpdracht);
    void envelop(SchrijfOpdrachtT &anOpdracht, int aStatus);
    int valideer(SchrijfOpdrachtT &anOpdracht);
    void validatieMislukt(SchrijfOpdrachtT &anOpdracht, bool aTellers);
    void afsluiten();

    QByteArray metPlaatshouders(const QString &aEerste, const QString &aTweede) const;
    void herlaad(const QByteArray &anInhoud, const QString &aNaam);
    QString tempMap() const;

    HDNBerichtOmgevingT fOmgeving;
    QString fResultaat;
    QString fBestandsnaam;
};
