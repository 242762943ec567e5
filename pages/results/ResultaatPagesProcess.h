#pragma once

// The scenario results of a dossier on the tab "Scenario's": the scenario
// result page, the saving/dissaving solution with its own result page, and
// the processes that close shortfalls with new insurances (housing-cost
// insurances for disability and unemployment, term life for death). The
// current-situation process hands it its data on entry.

#include "ui/advice/HuidigeSituatieStap.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QString>

#include <functional>
#include <vector>

class HuidigeSituatieProcessControllerT;
class HypotheekBerekeningItemDataT;
class KlantProfielNewDataT;
class NewDossierDataT;
class ResultaatScenarioBasePageControllerT;
class ResultaatScenarioBaseSpaarOntspaarPageControllerT;
class RisicoEnLifeCycleScenarioFieldT;
class ScenarioLosGatenORVProcessControllerT;
class ScenarioLosGatenZAOProcessControllerT;
struct ORVGatenProductT;
class SpaarOntspaarProcessControllerT;

class ResultaatPagesProcessControllerT : public AdviceProcessControllerT, public HuidigeSituatieStapT
{
public:
    // aORVProducten: the term-life products the death gap process offers
    // (the product layer's unless given).
    explicit ResultaatPagesProcessControllerT(std::function<std::vector<ORVGatenProductT>()> aORVProducten = {});

    void ZetGegevens(NewDossierDataT &aDossier, RisicoEnLifeCycleScenarioFieldT &aScenarioSchakelaars, int aReserve,
                     HypotheekBerekeningItemDataT *anAdviesItem, HuidigeSituatieFieldT &aHuidigeSituatieField);
    void SetStapData(const HuidigeSituatieStapDataT &aData) override;

    // The display name of the dossier mode when there is an advice, else empty.
    QString PaginaTitel() const;
    int PaginaVlaggen() const { return fPaginaVlaggen; }
    // The dossier mode the flags were computed for.
    int DossierMode() const { return fDossierMode; }

    ResultaatScenarioBasePageControllerT &ResultaatPagina() const { return *fResultaat; }
    SpaarOntspaarProcessControllerT &SpaarOntspaar() const { return *fSpaarOntspaar; }
    ResultaatScenarioBaseSpaarOntspaarPageControllerT &ResultaatNaSparen() const { return *fNaSparen; }
    ScenarioLosGatenZAOProcessControllerT &GatenZAO() const { return *fGatenZAO; }
    ScenarioLosGatenORVProcessControllerT &GatenORV() const { return *fGatenORV; }

protected:
    bool SkipChild(const WizardChildT &aChild) const override;
    void EnterChild(const WizardChildT &aChild) override;
    void StoreChild(const WizardChildT &aChild, bool aBackward) override;

private:
    void geefPaginaData(ResultaatScenarioBasePageControllerT &aPagina, int aVlaggen);

    ResultaatScenarioBasePageControllerT *fResultaat;
    SpaarOntspaarProcessControllerT *fSpaarOntspaar;
    ResultaatScenarioBaseSpaarOntspaarPageControllerT *fNaSparen;
    ScenarioLosGatenZAOProcessControllerT *fGatenZAO;
    ScenarioLosGatenORVProcessControllerT *fGatenORV;

    NewDossierDataT *fDossier = nullptr;
    RisicoEnLifeCycleScenarioFieldT *fSchakelaars = nullptr;
    HypotheekBerekeningItemDataT *fAdviesItem = nullptr;
    HuidigeSituatieFieldT *fHuidigeSituatieField = nullptr;
    KlantProfielNewDataT *fKlantProfiel = nullptr;
    int fReserve = 0;
    int fPaginaVlaggen = 0;
    int fDossierMode = 0;
    bool fIsHuidigeSituatie = false;
};

// Places the scenario results as the step of the tab "Scenario's".
void AddResultaatStap(HuidigeSituatieProcessControllerT &aSituatie);
