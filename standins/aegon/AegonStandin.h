#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "aegon.dll": the meta-info of the ten Aegon library
// products and their calculation by the stand-in core's method, in the XML
// texts the Aegon modules exchange with the library (root "qdw").
//
// The calculation by starting situation (the module's starting position
// plus one): 1 capital from the premium, 2 from premium and initial deposit,
// 3 from premium and high premium; 8 premium for the target capital, 9 the
// same with an initial deposit, 12 premium and deposit in the premium ratio,
// 13 premium and high premium in the ratio for the number of high years.
// Term life (kind 4) prices the covers alone. The premium of a savings or
// capital product is its savings premium plus the risk premium of the
// covers with an insured amount; a brought-in surrender value counts as part
// of the initial deposit, which the answer reports whole.
namespace si::aegon {

constexpr const char *kComponent = "aegon.dll";

// The meta-info of a product; an unknown product gets one that allows
// nothing.
QString metaInfo(const QString &aProductCode);
// The output text of one calculation under a scenario.
QString bereken(const QString &anInvoer, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::aegon
