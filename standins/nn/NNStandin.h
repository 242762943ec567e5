#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>

// The demonstration NN calculation programs "L76HB160.exe" (term life) and
// "L76HB130.exe" (life mortgage): both read a request of numbered items
// ("key:value;" a line) and write the answer in the same form.
//
//   term life      44 the premium per term of the insured amount (key 9,
//                  cover by the product code of key 165, the second insured
//                  of keys 20/21, smokers by key 3633)
//   life mortgage  131 the premium per term for the guaranteed capital of
//                  key 9 (a savings premium at 4 % plus the risk premium),
//                  1751 the capital
//
// Both answer 40:0 (no error). Scenarios: weigering answers error 40 with
// its text in 1178; leeg an empty answer; ontbrekend no premium.
namespace si::nn {

constexpr const char *kComponent = "nn";

enum class ProgrammaT { Risico, LevenHypotheek };

QByteArray antwoord(ProgrammaT aProgramma, const QByteArray &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::nn
