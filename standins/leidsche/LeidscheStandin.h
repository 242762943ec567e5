#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "LRM.DLL" of Leidsche Verzekeringen: it reads the
// "aanvraag" document and answers the "lrm" document, priced by the stand-in
// core's method: the level yearly risk premium of each insured person for
// "ubo" over "looptijd" years with the cover "dekkingtype" (GB level, LD
// linear to nil, AD annuity-shaped at "ubodalingperc"), per term of
// "premiebetaling" in "premiegegevens/termijnpremie"; for product "01"
// (variable premium) the premium of each year, the one-year risk of that
// year with the loading, in "premiegegevens/verloop/eenjrispremdata/premie".
// Scenarios: weigering answers "fouten/fout_01"; leeg nothing; ontbrekend an
// "lrm" without premium and message; te-lang more than the buffer holds.
namespace si::leidsche {

constexpr const char *kComponent = "LRM";

QString bereken(const QString &anAanvraag, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::leidsche
