#pragma once

// Reads the export file of the national pension-overview website into the
// pension statements (UPO) of one person: per pension administrator the
// old-age pension, the partner's pension and the orphan's pension.
//
// The file is read whole before anything changes: a file that cannot be
// opened, is not well-formed XML, carries a DTD or holds a number that does
// not convert raises ETarvoError with the reason, and the list is left as it
// was. Only a file that was read completely is applied to the list; then
// its summary is shown and the answer (OK or Cancel) returned.
//
// A statement is found again by the entry's key ("herkenningsnummer") while
// the dossier stays open; keys are not stored, so an import after reopening
// appends new statements. An entry without a key always gets a statement of
// its own: it never overwrites a statement entered by hand.

#include <QString>

class UPOArrayFieldT;
class UPODataT;

class MijnPensioenOverzichtReaderT
{
public:
    // The site's domain, shown beside "Importeren UPO van" and in the
    // caption of the summary.
    static const QString kDomein;
    // The setting that holds the site's address (the logo opens it), and the
    // address used when the setting is empty.
    static const QString kAdresInstelling;
    static const QString kStandaardAdres;
    static QString SiteAdres();

    static const QString kGeenUPOs;
    static const QString kVraagTitel;

    // Asks for the file through the program's file dialog; empty when the
    // adviser cancels.
    QString AskFileName() const;

    // Reads the file into the list; the statements it adds or updates get
    // anEigenaar as owner (an EigenaarEnumerationT value: 0 Cliënt, 1
    // Partner). True when the summary was confirmed with OK; false when it
    // was cancelled or the file lacks "PensioenGegevens" or "Details" (then
    // nothing changed and nothing is shown).
    bool ReadFile(const QString &aFileName, UPOArrayFieldT &aList, int anEigenaar) const;

    // The statement with this key (the last one when several have it);
    // without one, or for the empty key, a new statement appended with the
    // key.
    static UPODataT &FindOrAddStatement(const QString &aKey, UPOArrayFieldT &aList);

    // The summary's text: the notes of the list's statements, each followed
    // by "\r", or kGeenUPOs when no statement has one.
    static QString SummaryText(const UPOArrayFieldT &aList);

    // An age text of exactly 4 or 5 characters keeps its last 3 ("A067",
    // "00067" -> "067"); other texts stay as they are.
    static QString AgeText(const QString &aText);
};
