#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "DBV/DBVRisico.DLL" (insurers/dbv/
// DBVRisicoAbi.h). It prices with the stand-in core: the loaded yearly risk
// premium of the first insured and, when there is one, the second, on the
// one insured amount over the term in whole years (level, linear to 0, or
// annuity-shaped at the decrease percentage), paid over the whole term,
// raised by the commission percentage and divided over the terms of a year.
//
// Statuses: the library's own checks give -10 (gender of the first
// insured), -14 and -16 (amount below 25,000 or above 1,000,000), -19 (age of
// the first insured outside 18..60), -23 and -29 (term below 5 or above 40
// years) and -32 (term code). An insured amount of 99,900 + n (n = 1..99)
// answers the status -n with the message "Demonstratie: status -n", so a
// test reaches every code. The scenario weigering answers -20 with the
// refusal text; te-lang a message longer than any buffer.
namespace si::dbvrisico {

constexpr const char *kComponent = "DBVRisico";

struct VraagT
{
    int leeftijd1 = 0, geslacht1 = 0, rookt1 = 0;
    int leeftijd2 = 0, geslacht2 = -1, rookt2 = 0;
    int duurJaren = 0;
    int provisieSoort = 1;
    double provisiePercentage = 0;
    double bedrag = 0;
    int dekkingType = 0;
    double daling = 0;
    int termijn = 3;
};

struct AntwoordT
{
    int status = 0;
    double premie = 0;
    QString melding;
};

AntwoordT bereken(const VraagT &aVraag, ScenarioT aScenario = ScenarioT::Normaal);

// The arguments as one line for the capture folder.
QString tekst(const VraagT &aVraag);

} // namespace si::dbvrisico
