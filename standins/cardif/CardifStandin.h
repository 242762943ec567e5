#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "CarXMLIF.dll" of Cardif: it reads the "Cardif_IN"
// request and answers the XML the module reads, priced by the stand-in
// core's method: the premium per term ("BETAALTERMIJN") that builds
// "DOELVERMOGEN" in "DUURPREMIE" years (less the extra deposit grown), at the
// mortgage rate of the "HRF" part for a savings product or 4 % for a hybrid,
// plus the risk premium of each person's "VERZ_KAPITAAL"; the build-up value
// of every year ("OPBOUWWAARDE") and the premiums paid so far
// ("SOM_PREMIE"). Scenarios: weigering answers status 42 with the refusal as
// "WAARSCHUWING"; leeg nothing; ontbrekend an answer without "LAGE_PREMIE";
// te-lang more than the program's buffer holds.
namespace si::cardif {

constexpr const char *kComponent = "CarXMLIF";

QString bereken(const QString &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::cardif
