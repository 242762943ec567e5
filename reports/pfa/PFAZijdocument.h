#pragma once

// The documents of the side modules (the savings check, restoration
// advice): one or more chapter templates of "PFANew" over one OpenXML
// medium, filled on the last chapter's generator, made and locked by our
// writer in the dossier's output folder and named after the last chapter.
// Whatever happens, the run ends with copies of the document description
// and bookmark list in the output folder's "D4DR" and without work files.

#include "reports/pfa/PFAGenerator.h"

#include <QString>
#include <QStringList>

#include <functional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekWizardControllerT;

struct PFAZijdocumentT
{
    // The dossier's id: its output folder's name.
    QString dossierMap;
    // The chapter templates ("PFANew/<name>.dotx"), in order; the program's
    // own is installed where the office has none.
    QStringList hoofdstukken;
    // The progress window's text while the document is made.
    QString voortgang;
    // The office logo placed (forced) after the fill.
    bool logo = false;
    // The fill on the last chapter's generator, before the document is made.
    std::function<void(PFAGeneratorT &)> vul;
};

// Makes the document and answers its full name. Raises ETarvoError when it
// cannot be made ("Kan de directory ... niet aanmaken" for an id that is no
// plain file name: nothing is written then).
QString PFAMaakZijdocument(HypotheekWizardControllerT *aWizard, HuidigeSituatieFieldT &aSituatie,
                           HypotheekBerekeningItemDataT *anItem, const PFAZijdocumentT &aDocument,
                           const PFADienstenT &aDiensten);

// The support desk's copies of a run's work files (aNamen, each when
// present) in aMap's "D4DR", readable by the user alone: they hold the
// client's personal data.
void PFABewaarKopieen(const QString &aMap, const QStringList &aNamen);
