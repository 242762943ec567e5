#pragma once

// The restoration-advice document: one run makes it from the chapter
// templates "Herstel Advies Basis" and, unless the policy's first
// restoration item takes no action, "Herstel Advies MC" ("PFANew"), filled
// with the restoration variables, the two tables of the current policy
// (HerstelAdviesTabellen.h), the graph pictures the result pages saved in
// "pfa_temp" and the office logo. The file is named after the last chapter;
// its full name is kept for the caller, which opens it. The run is that of
// every side-module document (PFAZijdocument.h).

#include "reports/pfa/PFAGenerator.h"

#include <QString>

class GemengdeVerzekeringDataT;
class HerstelAdviesGrafiekControllerT;
class HypotheekBerekeningItemDataT;
class HypotheekWizardControllerT;
class NewDossierDataT;
class TCurveGraph;

namespace HerstelAdviesRapportTeksten {
inline const QString kBasis = QStringLiteral("Herstel Advies Basis");
inline const QString kMC = QStringLiteral("Herstel Advies MC");
inline const QString kAanmaken = QStringLiteral("Aanmaken herstel advies document");
// The graph pictures of the two result pages, also their bookmarks.
inline const QString kGrafiek4Procent = QStringLiteral("Grafiek4Procent");
inline const QString kGrafiekReeel = QStringLiteral("GrafiekReeel");
inline constexpr int kPlaatjeBreedte = 900;
inline constexpr int kPlaatjeHoogte = 484; // 900 × 0.5377777777777778, rounded
} // namespace HerstelAdviesRapportTeksten

class HerstelAdviesRapportT
{
public:
    // Office, folders, template installation, progress and the generator's
    // services; empty members take the program's own.
    explicit HerstelAdviesRapportT(PFADienstenT aDiensten = {});

    // Saves the graph as "pfa_temp/<aNaam>.png" (900 × 484) in the output
    // folder of dossier aHypotheekId, made when missing; answers the file.
    // Raises ETarvoError "Kan de directory ... niet aanmaken" (also for an
    // id that is no plain file name: nothing is written then).
    static QString SaveGraphPicture(TCurveGraph &aGrafiek, const QString &aNaam, const QString &aHypotheekId,
                                    const PFADienstenT &aDiensten = {});

    // Makes the document of aPolis in aDossier from the figures the graph
    // controller last computed. Raises ETarvoError when it cannot be made.
    void MakeRestorationAdviceDocument(HypotheekWizardControllerT *aWizard, NewDossierDataT &aDossier,
                                       HerstelAdviesGrafiekControllerT &aGrafiek, const QString &aHypotheekId,
                                       const GemengdeVerzekeringDataT &aPolis, HypotheekBerekeningItemDataT *anItem);

    // The full name of the document made; empty before a run or after a
    // failed one.
    const QString &Document() const { return fDocument; }

private:
    PFADienstenT fDiensten;
    QString fDocument;
};
