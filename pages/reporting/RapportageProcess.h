#pragma once

// The advice wizard's last step, on the tab "Rapportage": the page that asks
// which kind of documents (SD.0), the chapter choice of the personal
// financial advice document (PFA.1, which makes it when the adviser moves
// on), the page "Documenten aanmaken" (RS.1) with the application
// documents, made when the adviser moves on, and the page "Documenten
// overzicht" (R.2) with the documents of the dossier. The choice on SD.0
// decides which of PFA.1 and RS.1 follows; the view choice goes straight to
// R.2. A dossier opened for its documents shows only R.2; a jump to the tab
// lands on SD.0.

#include "pages/reporting/PFAChapterSelectorPage.h"
#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <memory>

class HuidigeSituatieProcessControllerT;
class ResultaatRapportGeneratiePageControllerT;
class ResultaatRapportenPageControllerT;
class SoortDocumentSelectorPageControllerT;

class RapportageProcessControllerT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    // Empty makers take the program's pages.
    explicit RapportageProcessControllerT(
        PFAKeuzeDienstenT aKeuzeDiensten = {},
        std::function<std::unique_ptr<ResultaatRapportGeneratiePageControllerT>()> aGeneratie = {},
        std::function<std::unique_ptr<ResultaatRapportenPageControllerT>()> anOverzicht = {},
        std::function<QString()> anUitvoerRoot = {});
    // Frees the cached scenario results of the documents.
    ~RapportageProcessControllerT() override;

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    SoortDocumentSelectorPageControllerT &Soort() const { return *fSoort; }
    PFAChapterSelectorControllerT &Keuze() const { return *fKeuze; }
    ResultaatRapportGeneratiePageControllerT &Generatie() const { return *fGeneratie; }
    ResultaatRapportenPageControllerT &Overzicht() const { return *fOverzicht; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    SoortDocumentSelectorPageControllerT *fSoort;
    PFAChapterSelectorControllerT *fKeuze;
    ResultaatRapportGeneratiePageControllerT *fGeneratie;
    ResultaatRapportenPageControllerT *fOverzicht;
    std::function<QString()> fUitvoerRoot;
    HuidigeSituatieStapDataT fData;
};

// Places the step on the wizard's tab "Rapportage".
void AddRapportageStap(HuidigeSituatieProcessControllerT &aSituatie);
