#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "WU/WURekInt.dll" of Westland Utrecht: it reads the XML
// request the program writes ("Berekening") and answers the XML the module
// reads, priced by the stand-in core's method:
//
//   term life ("PlsRisico")   the risk premium of the client and, by
//                             "kdVrz", the partner over "nTot" years; the
//                             yearly premium in "Uitvoer/Lasten/RisicoPolis"
//                             Jr0 .. Jr(nTot), Jr(nTot+1) 0
//   savings ("Leningdeel")    the yearly savings premium that builds "BdrLen"
//                             in "nPrm" years at "iPls" % (3 % when 0) in
//                             "Uitvoer/Lasten/SXHPolis" Jr0 .. Jr(n-1), the
//                             values in "Uitvoer/Vermogen/AfkoopwaardenSXH"
//                             Jr0 .. Jr(nLenTot)
//
// The answer-node prefix follows the product id ("8" Risico, "11" and its
// loan part "50" LLH, any other SXH).
// Scenarios: weigering answers "RetCode" 12 and reports no calculation; leeg
// an empty text; ontbrekend an "Uitvoer" without "Lasten"; te-lang a text
// longer than the program's buffer.
namespace si::westland {

constexpr const char *kComponent = "WURekInt";

struct AntwoordT
{
    QString tekst;
    bool berekend = false;
};

AntwoordT bereken(const QString &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::westland
