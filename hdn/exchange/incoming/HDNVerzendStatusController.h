#pragma once

// The send log of the HDN communication software. The program cannot see
// whether that software sent a message placed in its out folder, so every
// placed application (AX, LX, TX) leaves a small INI file in the folder
// "TarvoVerzendLog" beside it. The browse window's communication command
// later compares the log with the out folder and the software's error
// copies and moves each dossier on: sent (2), rejected by the HDN validator
// (14) or not sent (87).
//
// Each dossier is changed opened under its lock, through the one status
// change of the exchange, so its HDN block, the browse list and the history
// agree. A dossier in use keeps its log entry (and error copy) for the next
// run; a log file whose moment is no valid date and time is put aside in
// "TarvoVerzendLog/fout"; what fails is written to the log and reported.

#include "core/base/Types.h"

#include <QString>
#include <QStringList>

class HypotheekDatabaseT;
class QDomDocument;

namespace VerzendLogTeksten {
inline const QString kSectie = QStringLiteral("TARVOLOG");
inline const QString kLogMap = QStringLiteral("TarvoVerzendLog");
inline const QString kFoutMap = QStringLiteral("fout");
inline const QString kOutdir = QStringLiteral("outdir");
inline const QString kErrors = QStringLiteral("errors");
inline const QString kAfgewezen = QStringLiteral("Aanvraag afgewezen door HDN validate");
inline const QString kVerzonden = QStringLiteral("Aanvraag succesvol verzonden");
// Followed by the helpdesk's telephone number and ")".
inline const QString kNietVerzonden =
    QStringLiteral(": Bericht niet verzonden (Bel Helpdesk RuVar: ");
} // namespace VerzendLogTeksten

// The folders of the HDN communication software under its data folder (the
// office's "HDNLiteMap").
struct HDNMappenT
{
    explicit HDNMappenT(const QString &aHDNMap);
    QString outdir;
    QString verzendLog;
    QString foutLog; // log files that could not be read
    QString errors;  // the software's copies of rejected messages
};

// One send-log entry while the log is processed.
struct TIniRec
{
    QString logBestand;
    QString hypotheekId;
    // The placed message: the log file's name without ".ini", in the out folder.
    QString berichtBestand;
    QString berichtType;
    int versie = 0;
    TDateTime verzendMoment = 0;
};

// Writes the send-log file of a message just placed as aBestandsnaam in the
// out folder of aHDNMap: its kind ("AX", "LX" or "TX"), the application's
// number and version and the moment it was sent, from the message's header.
// When the log folder cannot be made the adviser is told that no status of
// the message can be kept; false then, and for a kind or file name the log
// cannot take.
bool WriteVerzendLog(const QDomDocument &aBericht, const QString &aHDNMap,
                     const QString &aBestandsnaam, const QString &aSoort);

// The software's error copy of that application and version of that kind in
// aErrorsMap; empty when there is none. Files that are no XML are skipped.
QString ZoekVerzendFout(const QString &aHypotheekId, int aVersie, const QString &aSoort,
                        const QString &aErrorsMap);
// As above, and the copy found is deleted; true when there was one.
bool CheckVerzendFout(const QString &aHypotheekId, int aVersie, const QString &aSoort,
                      const QString &aErrorsMap);

// How one status update of a dossier ended.
enum class VerzendUitkomstT
{
    Gewijzigd,   // the status changed, with its history row, and was saved
    Ongewijzigd, // the dossier's status does not allow this change
    Onbekend,    // no dossier of that number
    InGebruik,   // the dossier is open elsewhere: try again next run
    Mislukt,     // reading or saving failed (logged)
};

struct VerzendLogOmgevingT
{
    HypotheekDatabaseT *database = nullptr;
    // The office's HDN data folder ("HDNLiteMap").
    QString hdnMap;
    // The HDN software helpdesk's number (installation setting
    // "HDNSoftwareLeverancierTelefoon").
    QString helpdeskTelefoon;
    // Who takes the dossiers' locks while they change.
    QString gebruiker;
};

class HDNVerzendStatusControllerT
{
public:
    // A message still in the out folder after more whole minutes than this
    // was not sent.
    static constexpr int kWachtMinuten = 6;

    explicit HDNVerzendStatusControllerT(VerzendLogOmgevingT anOmgeving);

    // Processes the whole send log; gives what could not be done (also in
    // the log), for the browse window's message panel.
    QStringList ProcessVerzendLog();
    // Applies 2 (sent), 14 (rejected by the validator) or 87 (not sent) to
    // the dossier of that number, where its current status allows it.
    VerzendUitkomstT UpdateHypotheekHDNStatus(const QString &aHypotheekId, int aStatus);

private:
    void meld(const QString &aTekst);
    void zetApart(const QString &aLogBestand, const QString &aReden);
    void verwerk(const TIniRec &anEntry, TDateTime aNu);

    VerzendLogOmgevingT fOmgeving;
    HDNMappenT fMappen;
    QStringList fMeldingen;
};
