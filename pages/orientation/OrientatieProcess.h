#pragma once

// The advice wizard's step on the tab "Orientatie" (a dossier opened on its
// orientation node, mode 2): the pages OR.1 (data, responsible burden and
// mortgage), OR.2 (financing need, example mortgages, scenarios) and OR.3
// (the orientation report and its documents), in that order. The figures the pages compute live in one
// OrientatieResultset of the process, created when the first page is
// entered and kept while the process exists; the report builds on it.

#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/wizard/WizardProcessController.h"

#include <functional>
#include <memory>

class HuidigeSituatieProcessControllerT;
class WizardPageControllerT;
struct OrientatieResultset;

class OrientatieProcessControllerT : public SerialProcessControllerT, public HuidigeSituatieStapT
{
public:
    using PaginaFabriekT = std::function<std::unique_ptr<WizardPageControllerT>()>;
    // The pages of the process; an empty factory takes the program's page.
    // Each page implements OrientatiePaginaT.
    struct PaginasT
    {
        PaginaFabriekT gegevens;
        PaginaFabriekT financiering;
        PaginaFabriekT rapport;
    };
    explicit OrientatieProcessControllerT(PaginasT aPaginas = {});
    ~OrientatieProcessControllerT() override;

    void SetData(NewDossierDataT *aDossier, HuidigeSituatieDataT *aHuidigeSituatie);
    void ClearData();
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;
    void VerlaatStap(const HuidigeSituatieStapDataT &aData) override;

    // None until the first page was entered.
    OrientatieResultset *Resultaat() const { return fResultaat.get(); }
    WizardPageControllerT *Pagina(int anIndex) const;

    // The skip rule: during a tab jump every page but the first.
    static bool PaginaOvergeslagen(int anIndex, bool aSpringtNaarTab, bool aFramework);

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void LeaveChild(const WizardChildT &aChild, bool aBackward) override;

private:
    NewDossierDataT *fDossier = nullptr;
    HuidigeSituatieDataT *fHuidigeSituatie = nullptr;
    std::unique_ptr<OrientatieResultset> fResultaat;
};

// Places the step on the wizard's tab "Orientatie".
void AddOrientatieStap(HuidigeSituatieProcessControllerT &aSituatie);
