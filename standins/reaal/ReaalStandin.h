#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "HHBlackBox.dll" of the Reaal group: it reads the key
// text the program writes ("[KEY]=value" lines) and answers key lines priced
// by the stand-in core's method:
//
//   UITGANGSPUNT=VERZEKERDBEDRAG    the risk premium of the insured amounts
//   UITGANGSPUNT=DOELKAPITAAL       the savings premium for DOELKAPITAAL at
//                                   KEUZERENDEMENT plus the risk premium
//   UITGANGSPUNT=BESCHIKBAREPREMIE  the capital that PREMIE (less the risk
//                                   premium) builds up
//
// with the premium per term of PREMIEFREQUENTIE, the risk premium per
// insured person, the year values "JAAR  n ..." in the four scenarios, the
// end values "EINDE ..." and the validity date. Scenarios: weigering answers
// [FOUT]; leeg nothing; ontbrekend only the frequency; te-lang more than the
// program's buffer holds.
namespace si::reaal {

constexpr const char *kComponent = "HHBlackBox";

QString bereken(const QString &aSleutelTekst, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::reaal
