#pragma once

// The parts the scenario calculator adds to a built run, one file each:
// the death (ScenarioOverlijden.cpp), disability, unemployment and stopping
// early (ScenarioGebeurtenis.cpp), the annuity payouts (ScenarioLijfrentes.cpp)
// and the saving/dissaving solution (ScenarioInkomensvorming.cpp). Used by
// ScenariosCalculatorT only.

#include "analysis/scenarios/ScenariosCalculator.h"

class CalculationArrayFromModelFactoryT;
class CalculationArrayT;
class ScenarioInstellingenDataT;
class SpaarOntspaarVermogenCalculationObjectT;
class AnalyseAlgemeenDataT;
class HuidigeSituatieDataT;

// One run being put together: what every part reads.
struct ScenarioRunT
{
    CalculationArrayFromModelFactoryT &fabriek;
    const NewDossierDataT &dossier;
    const HuidigeSituatieFieldT &huidig;
    // The advice (none for a run without one); also set in a
    // current-situation run, where it is the reference.
    const HypotheekBerekeningItemDataT *advies;
    bool huidigeSituatieRun;
    // The settings of the kind.
    const ScenarioInstellingenDataT &instellingen;
    const ScenarioParametersT &parameters;
    int soort;
    int persoon;
    TDateTime scenarioDatum;
    TDateTime startDatum;
    // The saving/dissaving solution takes part in this run.
    bool metOplossing;
    const SpecificatieORVGatenFieldT *orvGaten;
    const SpecificatieAOVGatenFieldT *aovGaten;
    CalculationArrayT *run = nullptr;

    const HuidigeSituatieDataT &huidigeSituatie() const;
    const AnalyseAlgemeenDataT &algemeen() const;
    TDateTime geboorteDatum(int aPersoon) const;
    int startJaar() const;
    int scenarioJaar() const;
    // The savings account of the income formation, made on first use at the
    // return of the solution's first period when that period saves in it.
    SpaarOntspaarVermogenCalculationObjectT &inkomensvormingRekening() const;
};

namespace ScenarioOnderdelen {

// Before the build: the dissaving of the free equity and the returns per
// source of the solution (only with the solution).
void zetOntsparen(const ScenarioRunT &aRun);
// After the kind's part: the savings account, its deposits and the
// income-formation objects of the switched-on periods.
void voegInkomensvormingToe(const ScenarioRunT &aRun);

// The payouts of the advice's follow-up's annuities.
void voegLijfrenteUitkeringenToe(const ScenarioRunT &aRun);
// The survivors' annuities of a death: the current situation's build-up
// annuities (when their expected capital is above 0) and the follow-up's
// own, from aStart.
void voegNabestaandenLijfrentesToe(const ScenarioRunT &aRun, TDateTime aStart);

void voegOverlijdenToe(const ScenarioRunT &aRun);
void voegArbeidsongeschiktheidToe(const ScenarioRunT &aRun);
void voegWerkloosheidToe(const ScenarioRunT &aRun);
void voegEerderStoppenToe(const ScenarioRunT &aRun);
void voegMutatieLoonToe(const ScenarioRunT &aRun);

} // namespace ScenarioOnderdelen
