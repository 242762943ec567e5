#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "ING/IOASYS_ING.dll": it reads the request the program
// writes ("Functionrequest" with product 'OR' or 'MWH') and answers the
// elements the module reads, priced by the stand-in core's method:
//
//   term life ('OR')        the loaded risk premium of "Kapitaal1" (and
//                           "Kapitaal2") over "DuurInJaren" years, level
//                           ("GL"), linear ("LD") or annuity-shaped ("AD" at
//                           "AnnuiteitenPerc" %), per term of "Termijnen1",
//                           in "TotaalPremieOut"
//   capital ('MWH')         the savings premium per term that builds
//                           "DoelKapitaal" in "DuurInJaren" years at
//                           "Rendement4" % (4 % when absent), plus the risk
//                           premium of the amount above it, in
//                           "TermijnPremieOut"
//
// Ages from "GebDatum1"/"GebDatum2" at "IngangsDatum" (ddmmyyyy). The answer
// is "<Functionresult><status>3</status>...</Functionresult>" with a point
// as decimal sign. Scenarios: weigering answers a "melding"; leeg an empty
// text; ontbrekend status 3 without a premium; te-lang a text longer than the
// program's buffer.
namespace si::ing {

constexpr const char *kComponent = "IOASYS_ING";

QString bereken(const QString &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::ing
