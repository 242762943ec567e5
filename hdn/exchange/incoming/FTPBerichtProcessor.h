#pragma once

// The mortgage servicers' FTP folders: prepared applications of the lenders
// they serve go up to "IN", their answers come from "OUT".
//
// What comes from a server is outside input. A name in its listing, and the
// document an announcement names, is used only when it is a plain file
// name; anything else is reported (once) and left on the server. Answers
// are downloaded into a private work folder, handled, and deleted on the
// server only once they were handled or set aside here: a run stopped in
// between fetches them again, and what was recorded is not recorded twice
// (the history remembers the hash of each announcement and message).
//
// Every transfer runs off the window's thread while the window keeps
// turning (the in-folder pass shows its progress window); what a transfer
// brought is handled back on the window's thread.
//
// Dossiers are changed under their lock, held as "FTP systeem" and released
// however the change ends; a dossier held by someone else is tried again on
// the next run.

#include "hdn/exchange/incoming/FTPChecker.h"
#include "hdn/exchange/incoming/HDNBerichtProcessor.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class NewDossierDataT;
class SecretStoreT;

namespace FTPTeksten {
inline const QString kSlotHouder = QStringLiteral("FTP systeem");
inline const QString kOnbekendOnderwerp = QStringLiteral("Bericht met onbekend onderwerp niet verwerkt ");
inline const QString kFoutIndir =
    QStringLiteral("Tarvo: Fout bij het controleren van binnengekomen HDN berichten(processFTPindir); Dir= ");
inline const QString kFoutPut = QStringLiteral("Tarvo: Fout bij het versturen van HDN berichten: ");
inline const QString kFoutDelete = QStringLiteral("Tarvo: Fout bij het deleten van HDN berichten op FTP-site: ");
// %1 the servicer, %2 the name.
inline const QString kOngewoneNaam = QStringLiteral(
    "Het bestand \"%2\" op de FTP-server van %1 heeft geen gewone bestandsnaam; het is niet opgehaald en staat nog op de "
    "server.");
inline const QString kOngewoonDocument = QStringLiteral(
    "De aankondiging %2 van %1 noemt geen gewoon document (\"%3\"); zij is apart gezet en staat nog op de server.");
inline const QString kZonderTLS = QStringLiteral(
    "Let op: de FTP-verbinding met %1 is niet versleuteld (TLS is in %2 uitgezet); inloggegevens en aanvragen gaan "
    "leesbaar over het netwerk.");
} // namespace FTPTeksten

struct FTPBerichtDienstenT
{
    // The dossier database, the office, the folders and the user.
    HDNBerichtDienstenT berichten;
    // The folder of the servicers' settings files.
    std::function<QString()> iniMap;
    std::function<SecretStoreT &()> kluis;
    // A private folder for the downloaded answers.
    std::function<QString()> werkMap;
    // The lender of the dossier's current calculation (its arrangement's
    // lender id); 0 when there is none.
    std::function<int(NewDossierDataT &)> geldverstrekker;
    FtpVerbindingMakerT verbinding;

    // The program's.
    static FTPBerichtDienstenT programma();
};

class FTPBerichtProcessorT
{
public:
    using ReportT = std::function<void(const QString &aTekst)>;

    FTPBerichtProcessorT(QString aKantoorId, ReportT aReport,
                         FTPBerichtDienstenT aDiensten = FTPBerichtDienstenT::programma());
    virtual ~FTPBerichtProcessorT();

    // False, silently, when no servicer is configured; else the office's
    // HDN number and company name must be set (reported once missing).
    virtual bool CheckSettings();
    // Uploads the prepared applications (status 1, 82, 83, 84) of lenders
    // served over FTP; each sent one gets status 96.
    void CheckStatusses();
    // Fetches and handles the servicers' answers; raises the last failure
    // once all servicers were done.
    void processFTPindir();
    // Ends the running upload or fetch after the operation on the server
    // that runs now (the browse window closing, the program's end): what
    // that operation did is recorded, nothing further starts, and what was
    // not done goes in a later pass, each file once. The program's end stops
    // it too. ResumeAfterStop is the next pass's start.
    void Stop() { fStop = true; }
    void ResumeAfterStop() { fStop = false; }
    bool stopped() const { return fStop; }

    QStringList ftpList(FTPSwitchEnum aServicer);
    bool ftpget(const QString &aNaam, const QString &aDoel, FTPSwitchEnum aServicer);
    bool ftpDelete(const QString &aNaam, FTPSwitchEnum aServicer);
    bool ftpPut(const QString &aBron, FTPSwitchEnum aServicer);
    // Handles one downloaded answer; true when the server's copy may go.
    bool ProcessMessage(const QString &aPad, FTPSwitchEnum aServicer);
    // The dossier's HDN folder, made when missing.
    QString GetDossierHDNDir(const QString &aHypotheekId) const;

    const FTPCheckerT &checker();

private:
    bool ProcessOfferteIni(const QString &aPad, int aStatus, FTPSwitchEnum aServicer, const QString &aHypotheekId,
                           const QString &aDocument);
    bool verwerkABNAMRO(const QString &aPad);
    bool zetApart(const QString &aPad, const QString &aReden);
    bool stuurOp(const QString &aHypotheekId);
    std::unique_ptr<FtpVerbindingT> verbinding(FTPSwitchEnum aServicer);
    // Runs aWerk on a connection to the servicer, off the window's thread;
    // a failure is reported with aMelding's text and gives false, and so
    // does a stopped pass, silently, without running it.
    bool opServer(FTPSwitchEnum aServicer, const std::function<void(FtpVerbindingT &)> &aWerk,
                  const std::function<QString(const QString &aFout)> &aMelding);
    HDNBerichtProcessorT &hdnProcessor();
    void meld(const QString &aTekst);
    void meldEenmaal(const QString &aSleutel, const QString &aTekst);

    QString fKantoorId;
    ReportT fReport;
    FTPBerichtDienstenT fDiensten;
    std::unique_ptr<FTPCheckerT> fChecker;
    std::unique_ptr<HDNBerichtProcessorT> fHDNProcessor;
    bool fInstellingenGoed = false;
    bool fStop = false;
    QString fHDNNummer;
    QSet<QString> fGemeld;
};
