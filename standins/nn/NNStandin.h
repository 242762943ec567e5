#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QString>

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
//   savings        ("L76HB680.exe", "L76HB170.exe") 44 the monthly premium
//                  that saves the insured amount of key 128 at the rate of
//                  key 98, plus the level cover's risk premium; 113[y] the
//                  capital at each year-end; with a high-low ratio (key 101)
//                  108 the low premium and 44 the high one; with a premium
//                  deposit (key 100) 117[1] the deposit
//
// Both answer 40:0 (no error). Scenarios: weigering answers error 40 with
// its text in 1178; leeg an empty answer; ontbrekend no premium.
namespace si::nn {

constexpr const char *kComponent = "nn";

enum class ProgrammaT { Risico, LevenHypotheek, Spaar };

// The product a program computes, by its file name without extension.
ProgrammaT programmaVan(const QString &aNaam);

QByteArray antwoord(ProgrammaT aProgramma, const QByteArray &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::nn
