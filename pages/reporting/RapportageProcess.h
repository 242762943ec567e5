#pragma once

// The advice wizard's step on the tab "Rapportage": the page "Documenten
// aanmaken" (RS.1), whose documents are made when the adviser moves on,
// and then the page "Documenten overzicht" (R.2) with the documents of the
// dossier.

#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <memory>

class HuidigeSituatieProcessControllerT;
class ResultaatRapportGeneratiePageControllerT;
class ResultaatRapportenPageControllerT;

class RapportageProcessControllerT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    // Empty makers take the program's pages.
    explicit RapportageProcessControllerT(
        std::function<std::unique_ptr<ResultaatRapportGeneratiePageControllerT>()> aGeneratie = {},
        std::function<std::unique_ptr<ResultaatRapportenPageControllerT>()> anOverzicht = {},
        std::function<QString()> anUitvoerRoot = {});
    ~RapportageProcessControllerT() override;

    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    ResultaatRapportGeneratiePageControllerT &Generatie() const { return *fGeneratie; }
    ResultaatRapportenPageControllerT &Overzicht() const { return *fOverzicht; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    ResultaatRapportGeneratiePageControllerT *fGeneratie;
    ResultaatRapportenPageControllerT *fOverzicht;
    std::function<QString()> fUitvoerRoot;
    HuidigeSituatieStapDataT fData;
};

// Places the step on the wizard's tab "Rapportage".
void AddRapportageStap(HuidigeSituatieProcessControllerT &aSituatie);
