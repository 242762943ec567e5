#pragma once

// The scenario kinds (a byte 0..11) that the scenario calculator, the
// result engine, the generator cache and the result pages share; each kind
// reads its settings from the dossier's scenario settings
// (RisicoEnLifeCycleScenarioDataT::getInstScenario).
namespace ScenarioSoort {
inline constexpr int Overlijden = 0;
inline constexpr int AO = 1;
// Disability variants the generator runs as kind 1 with fixed percentages:
// 50 % disabled using 50 % or 0 % of the rest capacity, or the caller's.
inline constexpr int AO50Benut50 = 2;
inline constexpr int AO50Benut0 = 3;
inline constexpr int AOEigenPercentages = 4;
inline constexpr int WW = 5;
// Stopping work early, or working less.
inline constexpr int EerderStoppen = 6;
inline constexpr int LangLeven = 7;
// No scenario: the plain run with gross and net figures.
inline constexpr int Geen = 8;
// Death, disability and unemployment without the advice's insurances and
// investment accounts; the engine runs them as 0, 1 and 5 on a stripped
// copy of the advice.
inline constexpr int OverlijdenZonderVoorzieningen = 9;
inline constexpr int AOZonderVoorzieningen = 10;
inline constexpr int WWZonderVoorzieningen = 11;
} // namespace ScenarioSoort
