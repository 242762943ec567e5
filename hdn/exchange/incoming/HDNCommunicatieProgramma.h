#pragma once

// The HDN exchange as the program's browse window drives it: the HDN
// channel's sending, the HDN in folder, the send log of the HDN
// communication software, the watchdog on its client log and the servicers'
// FTP folders. The sending runs off the window's thread under the progress
// window (the window keeps turning, the program's end breaks it off); the
// answers are applied to their dossiers on the window's thread, as the
// dossier store wants. What the FTP passes could
// not do is shown with the in folder's messages of the next pass.

#include "hdn/exchange/HDNCommunicatie.h"
#include "hdn/exchange/incoming/FTPBerichtProcessor.h"
#include "hdn/exchange/incoming/HDNBerichtProcessor.h"
#include "hdn/exchange/transport/HDNKanaal.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class HypotheekDatabaseT;

namespace HDNCommunicatieTeksten {
inline const QString kVerzenden = QStringLiteral("De HDN-berichten worden naar het HDN-kanaal verzonden.");
inline const QString kGeenHDNMap = QStringLiteral(
    "Er is geen HDN-gegevensmap opgegeven: vul in kantoorinstellingen, tabblad Communicatie, bij "
    "\"HDN-gegevensmap\" de map van uw HDN-communicatiesoftware in.");
} // namespace HDNCommunicatieTeksten

struct HDNCommunicatieDienstenT
{
    std::function<HypotheekDatabaseT *()> database;
    // The office's HDN data folder ("HDNLiteMap").
    std::function<QString()> hdnMap;
    // The HDN software helpdesk's telephone number.
    std::function<QString()> helpdeskTelefoon;
    // The logged-in user.
    std::function<QString()> gebruiker;
    // What the in folder's processor uses.
    HDNBerichtDienstenT berichten;
    // What the FTP processor uses.
    FTPBerichtDienstenT ftp;
    // The HDN channel of the office's HDN folder (HDNKanaal.h) and its
    // transport.
    std::function<QUrl(const QString &anHDNMap)> kanaalAdres;
    HDNKanaalPostT kanaalPost;

    // The program's: its dossier database, its office, its settings.
    static HDNCommunicatieDienstenT programma();
};

class HDNCommunicatieProgrammaT : public HDNCommunicatieT
{
public:
    explicit HDNCommunicatieProgrammaT(
        HDNCommunicatieDienstenT aDiensten = HDNCommunicatieDienstenT::programma());

    void verzendOutdir(HDNPassVerslagT &aVerslag, QStringList &aMeldingen) override;
    int verwerkt() const override { return fProcessor ? fProcessor->Verwerkt() : 0; }
    int wachtend() const override { return fProcessor ? fProcessor->Wachtend() : 0; }
    void checkStatusses() override;
    bool processIndir(QStringList &aMeldingen) override;
    void stopPass() override;
    void processFTPindir() override;
    QStringList processVerzendLog() override;
    TDateTime clientRunStart(const QString &aLogFolder) override;

    // Forgets the processors and what they accepted: the next pass starts
    // afresh for the office then logged in.
    void vergeet();

private:
    HDNCommunicatieDienstenT fDiensten;
    // Made on the first pass, for the current office; it keeps the
    // settings it accepted.
    std::unique_ptr<HDNBerichtProcessorT> fProcessor;
    std::unique_ptr<FTPBerichtProcessorT> fFtp;
    QStringList fMeldingen;
    QStringList fFtpMeldingen;
    // Read by the sending's own thread.
    std::atomic<bool> fVerzendStop{false};

    FTPBerichtProcessorT &ftp();
};

// The program's one instance, for the browse window.
HDNCommunicatieT &ProgramHDNCommunicatie();
// Its processors forgotten, as at the start of the program (another office,
// or another installation's settings in the tests).
void VergeetProgramHDNCommunicatie();
