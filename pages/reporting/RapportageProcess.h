#pragma once

// The advice wizard's last step, on the tab "Rapportage": the page that asks
// which kind of documents (SD.0), the chapter choice of the personal
// financial advice document (PFA.1; moving on makes the report documents:
// that document and the catalogue's advice report, each as Word document
// and as PDF), the page "Documenten aanmaken" (RS.1) with the application
// documents, made when the adviser moves on, and the page "Documenten
// overzicht" (R.2) with the documents of the dossier. The choice on SD.0
// decides which of PFA.1 and RS.1 follows; the view choice goes straight to
// R.2. A dossier opened for its documents shows only R.2; a jump to the tab
// lands on SD.0.

#include "pages/reporting/PFAChapterSelectorPage.h"
#include "pages/reporting/RapportagePdf.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <memory>

class HuidigeSituatieProcessControllerT;

namespace RapportageTeksten {
// The adviser stopped the personal financial advice: nothing was made.
inline const QString kAfgebroken =
    QStringLiteral("Het maken van de documenten is afgebroken; er zijn geen nieuwe documenten gemaakt.");
// Why the other windows wait while the documents are made.
inline const QString kWachtRegel = QStringLiteral(
    "De documenten worden gemaakt. Wacht tot dit klaar is, of kies Afbreken. De andere vensters wachten zolang; "
    "sluit ze daarna.");
} // namespace RapportageTeksten
class ResultaatRapportGeneratiePageControllerT;
class ResultaatRapportenPageControllerT;
class SoortDocumentSelectorPageControllerT;

// What the report documents use beside the chapter choice; empty members
// take the program's own.
struct RapportageDocumentDienstenT
{
    // Makes the advice report for the step's dossier and advice in the
    // dossier's documents folder; answers the documents made (none when the
    // catalogue offers no advice report for the advice). Empty: the run of
    // the page "Documenten aanmaken" with only the advice report.
    std::function<QStringList(const HuidigeSituatieStapDataT &)> adviesrapport;
    NaarPdfT naarPdf;
    std::function<void(const QString &)> meld;
};

class RapportageProcessControllerT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    // Empty makers take the program's pages.
    explicit RapportageProcessControllerT(
        PFAKeuzeDienstenT aKeuzeDiensten = {},
        std::function<std::unique_ptr<ResultaatRapportGeneratiePageControllerT>()> aGeneratie = {},
        std::function<std::unique_ptr<ResultaatRapportenPageControllerT>()> anOverzicht = {},
        std::function<QString()> anUitvoerRoot = {}, RapportageDocumentDienstenT aDocumenten = {});
    // Frees the cached scenario results of the documents.
    ~RapportageProcessControllerT() override;

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    SoortDocumentSelectorPageControllerT &Soort() const { return *fSoort; }
    PFAChapterSelectorControllerT &Keuze() const { return *fKeuze; }
    ResultaatRapportGeneratiePageControllerT &Generatie() const { return *fGeneratie; }
    ResultaatRapportenPageControllerT &Overzicht() const { return *fOverzicht; }

    // The report documents: the personal financial advice of the chapter
    // choice, then the advice report, then a PDF beside each. Answers every
    // file made, Word documents first. A run the adviser stopped makes
    // nothing further. A calculation with a loan part still without its
    // rate or term makes none: the adviser is told which part and where.
    QStringList MaakRapportageDocumenten();

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    // The message for the calculation's first incomplete loan part; empty
    // when the documents may be made.
    QString OnvolledigLeningdeel() const;

    SoortDocumentSelectorPageControllerT *fSoort;
    PFAChapterSelectorControllerT *fKeuze;
    ResultaatRapportGeneratiePageControllerT *fGeneratie;
    ResultaatRapportenPageControllerT *fOverzicht;
    std::function<QString()> fUitvoerRoot;
    RapportageDocumentDienstenT fDocumenten;
    HuidigeSituatieStapDataT fData;
};

// Places the step on the wizard's tab "Rapportage".
void AddRapportageStap(HuidigeSituatieProcessControllerT &aSituatie);
