// The scenario's events of disability, unemployment, stopping early and a
// salary change, with the gap insurances that go with them.

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/scenarios/ScenarioOnderdelen.h"
#include "analysis/scenarios/ScenarioRegels.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/scenario/ArbeidsongeschiktheidCalculationObjects.h"
#include "calculation/scenario/ScenarioGebeurtenissen.h"
#include "calculation/scenario/WerkloosheidCalculationObject.h"
#include "model/ModelDossier.h"

#include "core/base/Dates.h"

namespace {

const SpecificatieInkomenFieldT &inkomenSpecificatie(const ScenarioRunT &aRun)
{
    const AnalyseInkomenDataT &inkomen = aRun.huidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    return aRun.persoon == 1 ? inkomen.SpecInkomenPartner : inkomen.SpecInkomenClient;
}

// The income-protection pair of the disability gap specification.
void voegAOVGatenToe(const ScenarioRunT &aRun, bool aWerkloosheid)
{
    if (aRun.aovGaten == nullptr)
        return;
    aRun.fabriek.addGatenAOV(*aRun.run, &aRun.aovGaten->AOVConstructieLos1.getAOV(),
                             &aRun.aovGaten->AOVConstructieLos2.getAOV(), aWerkloosheid);
}

} // namespace

namespace ScenarioOnderdelen {

void voegArbeidsongeschiktheidToe(const ScenarioRunT &aRun)
{
    const ScenarioParametersT &p = aRun.parameters;
    const SpecificatieInkomenFieldT &spec = inkomenSpecificatie(aRun);
    const int jaren = ScenarioRegels::jarenArbeidsverleden(
        spec.Arbeidsverleden.getValue(), spec.JareneisAO.getValue(), aRun.startJaar(),
        aRun.scenarioJaar(), ScenarioRegels::kDrempelAO);
    // The extra gap insurance pays the person who is disabled.
    if (p.aoHiaatBedrag > 0.0)
        aRun.run->addObject(std::make_unique<AOHiaatCalculationObjectT>(
            QStringLiteral("Verzekering"), aRun.persoon == 1 ? 0.0 : 100.0, p.aoHiaatBedrag,
            p.aoHiaatDuur, aRun.scenarioDatum));
    voegAOVGatenToe(aRun, false);
    const TDateTime geboren = aRun.geboorteDatum(aRun.persoon);
    aRun.run->addPreProcessor(std::make_unique<ZiekteArbeidsOngeschiktheidCalculationObjectT>(
        aRun.fabriek.getLoonInkomen(aRun.persoon), jaren, p.nietDuurzaam, p.aoPercentage,
        aRun.persoon, geboren, AddMonths(780, geboren), aRun.scenarioDatum,
        aRun.fabriek.getZAOInstellingen()));
}

void voegWerkloosheidToe(const ScenarioRunT &aRun)
{
    const SpecificatieInkomenFieldT &spec = inkomenSpecificatie(aRun);
    const int jaren = ScenarioRegels::jarenArbeidsverleden(
        spec.Arbeidsverleden.getValue(), spec.JareneisWW.getValue(), aRun.startJaar(),
        aRun.scenarioJaar(), ScenarioRegels::kDrempelWW);
    const TDateTime geboren = aRun.geboorteDatum(aRun.persoon);
    aRun.run->addPreProcessor(std::make_unique<WerkloosheidCalculationObjectT>(
        aRun.fabriek.getLoonInkomen(aRun.persoon), jaren, aRun.persoon, geboren,
        geboren >= 1.0 ? InstellingenObjectT::getInstance().getAOWDatum(geboren) : 0.0,
        aRun.scenarioDatum));
    voegAOVGatenToe(aRun, true);
}

void voegEerderStoppenToe(const ScenarioRunT &aRun)
{
    // A reduction of 0 is a full stop (the event takes it as 100 %).
    aRun.run->addPreProcessor(std::make_unique<EerderStoppenCalculationObjectT>(
        aRun.persoon, aRun.parameters.minderWerken, aRun.scenarioDatum));
}

void voegMutatieLoonToe(const ScenarioRunT &aRun)
{
    const int mutatie = aRun.parameters.mutatieLoon;
    if (mutatie == 0)
        return;
    // Stopping early changes the scenario person's own salary; every other
    // scenario the salary of the one who goes on working.
    const int persoon =
        aRun.soort == ScenarioSoort::EerderStoppen ? aRun.persoon : 1 - aRun.persoon;
    aRun.run->addPreProcessor(
        std::make_unique<MutatieLoonCalculationObjectT>(aRun.scenarioDatum, mutatie, persoon));
}

} // namespace ScenarioOnderdelen
