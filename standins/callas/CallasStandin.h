#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "Callas/CAL32STD04.dll" (insurers/callas/
// CallasAbi.h). It prices with the stand-in core: the loaded yearly risk
// premium of the insured and the co-insured on the one amount (form 1
// level, 2 linear to 0, 3 annuity-shaped at the percentage) over the term,
// divided over the terms of a year. The premium-paying term is the term, or
// with the shortened premium duration (argument 1) 60 % of it, at least 120
// months.
//
// Error codes: its own checks give 2 (number of insured), 3 (start date), 4
// (term), 5 (premium term), 6 (form) and 8 (birth date). An insured amount of
// 99,900 + n (n = 1..99) answers the error code n, so a test reaches every
// code. The scenario weigering answers code 1. Its version is 1.0.
namespace si::callas {

constexpr const char *kComponent = "CAL32STD04";
constexpr double kVersie = 1.0;

struct VraagT
{
    double bedrag = 0;
    int aantalVerzekerden = 0;
    QString ingangsdatum;
    int looptijdMaanden = 0;
    int verkortePremieduur = 2;
    int premiePer = 1;
    int vorm = 1;
    double annuiteitPercentage = 0;
    QString geboortedatum;
    int rookgedrag = 2;
    QString geboortedatumMedeverzekerde;
    int rookgedragMedeverzekerde = 0;
};

struct AntwoordT
{
    int foutcode = 0;
    double premie = 0;
    int premieduurMaanden = 0;
};

AntwoordT bereken(const VraagT &aVraag, ScenarioT aScenario = ScenarioT::Normaal);

// The arguments as one line for the capture folder.
QString tekst(const VraagT &aVraag);

} // namespace si::callas
