#pragma once

// The advice wizard's step on the tab "Doelsparen": one page, Doel.1, never
// skipped, bound to the dossier's first goal-saving item (which the
// current-situation process makes when the dossier has none). Leaving the
// page stores it and has the advice wizard save the dossier.

#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <memory>

class DoelsparenPageControllerT;
class HuidigeSituatieProcessControllerT;

class DoelsparenProcessControllerT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    // An empty factory takes the program's page.
    explicit DoelsparenProcessControllerT(std::function<std::unique_ptr<DoelsparenPageControllerT>()> aPagina = {});
    ~DoelsparenProcessControllerT() override;

    void SetData(HuidigeSituatieFieldT *aSituatie, DoelsparenDataT *aDoel);
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    DoelsparenPageControllerT &Pagina() const { return *fPagina; }

protected:
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    DoelsparenPageControllerT *fPagina;
    HuidigeSituatieFieldT *fSituatie = nullptr;
    DoelsparenDataT *fDoel = nullptr;
};

// Places the step on the wizard's tab "Doelsparen".
void AddDoelsparenStap(HuidigeSituatieProcessControllerT &aSituatie);
