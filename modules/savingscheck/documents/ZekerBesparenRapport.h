#pragma once

// The savings document: one run makes it from the template
// "PFANew/BespaarRapport" into the dossier's output folder, with the tables
// of the savings check (ZBTables.h) at their bookmarks, and keeps the file's
// name for the caller, which opens it. The run is that of every side-module
// document (PFAZijdocument.h).

#include "core/base/Dates.h"
#include "reports/pfa/PFAGenerator.h"

#include <QString>

#include <functional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class HypotheekWizardControllerT;

namespace ZekerBesparenTeksten {
inline const QString kDocumentNaam = QStringLiteral("BespaarRapport");
inline const QString kAanmaken = QStringLiteral("Aanmaken bespaar document");
} // namespace ZekerBesparenTeksten

struct ZekerBesparenDienstenT
{
    // Office, folders, template installation, progress and the generator's
    // services; empty members take the program's own.
    PFADienstenT pfa;
    // The mailbox the attachments table names; empty: the program's setting.
    std::function<QString()> mailbox;
    // Today, for the children's ages; empty: the program's clock.
    std::function<TDateTime()> vandaag;
};

class ZekerBesparenRapportT
{
public:
    explicit ZekerBesparenRapportT(ZekerBesparenDienstenT aDiensten = {});

    // Makes the document of the dossier the wizard shows (without a wizard:
    // the dossier the situation field belongs to), named by aHypotheekId.
    // Raises ETarvoError when it cannot be made ("Kan de directory ... niet
    // aanmaken" for an id that is no plain file name: nothing is written
    // then).
    void MakeSavingsReportDocument(HypotheekWizardControllerT *aWizard, HuidigeSituatieFieldT &aSituatie,
                                   HypotheekBerekeningItemDataT *anItem, const QString &aHypotheekId);

    // The full name of the document made; empty before a run or after a
    // failed one.
    const QString &Document() const { return fDocument; }

    // The program's mailbox for the attachments (setting "BespaarMailbox",
    // else a demonstration address).
    static QString ProgrammaMailbox();

private:
    ZekerBesparenDienstenT fDiensten;
    QString fDocument;
};
