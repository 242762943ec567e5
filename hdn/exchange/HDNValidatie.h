#pragma once

// The check of an HDN application before it leaves the workstation. The
// HDN communication software's own validator is a Windows library; in its
// place the message is checked against the schema made from our definition
// of its kind and version (hdn/definitions/HDNSchema.h), found by the
// message's Header ("BerichtSoort", "BerichtVersie"). A version without a
// definition of its own is checked against the one the program writes it
// from (AX 4.0 against 7.0, other AX and LX versions against 15.0, TX
// against 8.0); a lender's own definition is not used. The outcome keeps
// the validator's codes and result file, so the writer and the status
// history read them as they always did:
//
//   the message  checked in memory: no work file holds the application
//   result file  the dossier's HDN folder, "VX_" + the name + ".xml"; only
//                when there are findings: "Foutmelding" / "Tekst" with one
//                "Tekstregel" per finding, each line ending in CR LF. A
//                sound message leaves none, and an earlier one of the same
//                name is removed before each check.
//
// The HDN software must be set up all the same: its installation folder is
// read from "etc/hdn.prm" in the office's HDN folder, and without it the
// message is not validated (code 1).

#include "hdn/exchange/HDNBerichtOmgeving.h"

#include <QString>
#include <QStringList>

namespace hdn {
class MyXMLT;
}

namespace HDNValidatieCode {
constexpr int kGeldig = 0;
constexpr int kGeenInstallatie = 1; // no HDN software in the office settings
constexpr int kGeenSchema = 1031;   // no schema of the message's kind and version
constexpr int kGeenXML = 1032;      // the message is no XML
constexpr int kGeenHeader = 1033;   // no or an incorrect Header entity
constexpr int kFataal = 1034;       // the validator failed
constexpr int kFouten = 1035;       // findings the adviser cannot repair in a popup
constexpr int kHerstelbaar = 1036;  // findings the adviser can repair in a popup
} // namespace HDNValidatieCode

// The one-line description of 1031, 1032 and 1033 as the result file states
// it ("Het te valideren bericht is geen XML bestand."); empty for any other
// code.
QString HDNValidatieOmschrijving(int aCode);

// The result file's text: the declaration, "Foutmelding", "Tekst", one
// "Tekstregel" per line (escaped), every line ending in CR LF.
QByteArray HDNValidatieResultaat(const QStringList &someRegels);

// The code that counts once the result file is read. The validator's own
// codes 1031 to 1036 always stay; any other non-zero code with a result
// file without lines is taken for valid (0).
int BeoordeelHDNValidatie(int aCode, const QByteArray &aResultaat);

class HDNValidatieT
{
public:
    explicit HDNValidatieT(hdn::MyXMLT &aBericht,
                           HDNBerichtOmgevingT anOmgeving = HDNBerichtOmgevingT::programma());

    // Validates the message document under its file name for the dossier;
    // gives the code (see above). Raises ETarvoError when the folders or
    // files cannot be made or the name or key is no plain name.
    int ValidateHDN(const QString &aBestandsnaam, const QString &aHypotheekId);

    // The HDN software's installation folder: the value of the last line
    // "InstallDir=" (the key exactly so) of "etc/hdn.prm" in the office's
    // HDN folder; empty when there is none. A missing or unreadable file is
    // also told to the callback.
    QString ReadHDNPrm();

    // The result file of a message of that name for the dossier.
    QString ResultaatBestand(const QString &aBestandsnaam, const QString &aHypotheekId) const;

private:
    int controleer(const QByteArray &anInhoud, QStringList &someBevindingen) const;

    hdn::MyXMLT &fBericht;
    HDNBerichtOmgevingT fOmgeving;
};
