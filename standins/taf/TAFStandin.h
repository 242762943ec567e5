#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration TAF and Hypotrust term-life libraries ("t@f\..."): every
// generation's premium function comes here with its arguments gathered in
// one request. The premium of one term is the stand-in core's loaded risk
// premium of the insured persons (Verloop 1 level, the generation's linear
// code linear to nil, its annuity code annuity-shaped at Rente), per month
// for Betaling 1, per year for 2, and the premium of a single year's
// payment for 3 (single premium).
//
// Like the insurer's libraries they check their arguments and answer the
// generation's error codes (0 or below): Joint not 0 or 1 (-1), an unknown
// Verloop (-2), an unknown Betaling (-3), a capital outside the generation's
// range (A -7: 18,000 to 1,500,000; B -6, D -7: 5,000 to 5,000,000;
// C, E -4: 5,000 to 5,000,000), a first insured younger than 18 (A, B, D
// -23; C, E -16). The scenario weigering answers the generation's error
// "fout bij berekenen" (-101 in A, -200 in B, D and E) or, in C, which has
// no such code, -99.
namespace si::taf {

struct VerzoekT
{
    char generatie = 'A';
    int joint = 0, verloop = 0, betaling = 0, looptijdJaren = 0;
    double kapitaal1 = 0, kapitaal2 = 0, eindKapitaal = 0, rente = 0;
    int geboorte1[3] = {0, 0, 0}, geboorte2[3] = {0, 0, 0}, start[3] = {0, 0, 0}, eind[3] = {0, 0, 0};
    int geslacht1 = 0, geslacht2 = 0, roker1 = 0, roker2 = 0;
    int premievrijstelling = 0, reserveWaarde = 0;
};

constexpr const char *kComponent = "TAF";

// The request as "Naam=waarde" lines, as the stand-in records it.
QString tekst(const VerzoekT &aVerzoek);
// Records the request under the entry's name and answers it.
double beantwoord(const char *anIngang, const VerzoekT &aVerzoek);
double premie(const VerzoekT &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::taf
