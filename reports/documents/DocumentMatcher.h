#pragma once

// What the three document catalogues of the product database share: one
// catalogue entry and the check that keeps a template name inside the report
// template folder.

#include <QString>
#include <QStringList>
#include <functional>

// One entry of a document catalogue: the group it was filed in, the lender or
// insurer and product it belongs to, and the name the adviser sees (the
// catalogues put exactly one name in DisplayNames).
class DisplayNamesHolderT
{
public:
    QString Vorm;
    QString ProdId;
    QString MijId;
    QStringList DisplayNames;
    // The module the document belongs to; 0 when none.
    int ModuleID = 0;
    // Offered in a separate scenario on the current situation.
    bool InLosScenario = false;
    // Never offered; only its file name is known.
    bool NietVoorSNS = false;
    bool isDocGenProcessed = true;
};

// How a catalogue tells the adviser of a fault in its table while loading;
// the program shows it in the message box.
using DocumentMeldingT = std::function<void(const QString &)>;

// True for a template name that stays inside the folder it is joined to: not
// empty, not absolute (no leading "/" or "\", no drive such as "C:") and with
// no ".." among its parts; subfolders are fine. Both "/" and "\" separate.
bool isVeiligeSjabloonNaam(const QString &aNaam);

// Logs a catalogue row whose template name would leave the template folder;
// the caller leaves the row out.
void meldOnveiligeSjabloonNaam(const QString &aTabel, int aRecord, const QString &aNaam);
