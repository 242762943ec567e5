#pragma once

// The parameters of one scenario run of the scenario result page, kept
// between runs: the page refreshes them from its controls before every run
// and calls Bereken, which makes a fresh result engine with every parameter,
// links the household's build-up annuities into the advice's annuity
// settings, and builds the engine's rows for the person at 100 %. The
// object keeps (and owns) the engine of the last run, from which the page
// redraws its grid. Unlike the scenario generator nothing is cached: the
// page's parameters change between runs.

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ScenarioSoort.h"

#include "core/base/Types.h"

#include <memory>

class CalculationResultsT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class LijfrenteDataT;
class NewDossierDataT;
class RisicoEnLifeCycleScenarioDataT;
class ScenarioInstellingenDataT;
class ScenarioInstellingenLijfrenteDataArrayFieldT;
class SpecificatieAOVGatenFieldT;
class SpecificatieORVGatenFieldT;

class RecalculatieScenarioT
{
public:
    RecalculatieScenarioT(const NewDossierDataT &aDossier, HypotheekBerekeningItemDataT *anAdviesItem,
                          HuidigeSituatieFieldT &aHuidigeSituatieField,
                          const RisicoEnLifeCycleScenarioDataT &anInstellingenHouder);
    ~RecalculatieScenarioT();
    RecalculatieScenarioT(const RecalculatieScenarioT &) = delete;
    RecalculatieScenarioT &operator=(const RecalculatieScenarioT &) = delete;

    // The run: the previous engine is freed, a new one made with the
    // parameters below (the disability ones only for kind 1, the ANW gap
    // flag only for kind 0), the annuities linked when there is an advice,
    // and its rows built. The results with the advice (they belong to the
    // engine); none when the run failed (the reason in the engine's
    // getFout()).
    const CalculationResultsT *Bereken();
    // The engine of the last run; none before the first.
    ResultaatScenarioBaseEngineT *getEngine() const { return fEngine.get(); }

    // Links the build-up annuities of the current situation's existing
    // provisions (as far as counted) and, when the advice's follow-up has
    // annuity gaps, the follow-up's own build-up annuity into Lijfrentes:
    // every item is first made invalid; an annuity links every item whose
    // LinkedGUID is its OpbouwGUID (an annuity without one: every item
    // already linked to it) and makes it valid, or appends a valid item of
    // its own when none matched. Items that match nothing stay, invalid.
    // Nothing without a list.
    void KoppelLijfrentes();

    const NewDossierDataT &Dossier;
    HuidigeSituatieFieldT *HuidigeSituatieField;
    // None for the current situation.
    HypotheekBerekeningItemDataT *AdviesItem;
    const RisicoEnLifeCycleScenarioDataT &InstellingenHouder;

    int Soort = ScenarioSoort::Geen;
    TDateTime ScenarioDatum = 0.0;
    // The part of the expenses that remains, in percent.
    int ResterendeUitgave = 100;
    // The years of the run; with an advice at least those to its new
    // loan's last year.
    int Looptijd = 30;
    // The change of the other person's gross wage per month, whole euros.
    int MutatieLoon = 0;
    int PercentageMinderWerken = 0;
    ResultaatKolomSetT KolomSoorten;
    // The page works on the current situation: the engine's
    // current-situation-only mode.
    bool VanafVandaag = false;
    // The variant with the saving/dissaving solution.
    bool SparenOntsparen = false;
    // The settings of the chosen kind (its income periods give the desired
    // incomes); none: no desired income.
    const ScenarioInstellingenDataT *Instellingen = nullptr;
    // 0 client, otherwise the partner.
    int Persoon = 0;
    const SpecificatieORVGatenFieldT *ORVGaten = nullptr;
    const SpecificatieAOVGatenFieldT *AOVGaten = nullptr;
    // 1: the desired incomes grow with the indexation of expenses.
    int Indexatie = 0;
    // The advice's annuity settings; none: nothing is linked.
    ScenarioInstellingenLijfrenteDataArrayFieldT *Lijfrentes = nullptr;
    // Disability: rest capacity used and degree (percent), the salary paid
    // in the first and second year (percent), the cover kind and an insured
    // gap's monthly amount and years.
    int RVPercentage = 0;
    int AOPercentage = 100;
    int Salaris1eJaar = 100;
    int Salaris2eJaar = 70;
    int VerzekeringSoort = 0;
    double HiaatBedrag = 0.0;
    int HiaatDuur = 0;
    bool NietDuurzaam = false;
    // Death: the survivor's ANW gap is insured.
    bool ANWHiaat = false;
    // What the engine reads besides the dossier (the program's own unless
    // set).
    ResultaatOmgevingT Omgeving;

private:
    void koppel(LijfrenteDataT &aLijfrente);

    std::unique_ptr<ResultaatScenarioBaseEngineT> fEngine;
};
