// The entry of the demonstration "t@f\TAFLevenACE2012.dll" (generation C).

#include "insurers/taf/TAFBibliotheek.h"
#include "standins/taf/TAFStandin.h"

#include <type_traits>

TARVO_COMPONENT_INGANG double LevenACEPremieS(int32_t aJoint, int32_t aVerloop, int32_t aBetaling, double aKapitaal1,
                                              double aKapitaal2, double aRente, int32_t gd1, int32_t gm1, int32_t gj1,
                                              int32_t gd2, int32_t gm2, int32_t gj2, int32_t sd, int32_t sm, int32_t sj,
                                              int32_t ed, int32_t em, int32_t ej, int32_t aRoker1, int32_t aRoker2,
                                              int32_t, int32_t aPva, int32_t)
{
    static_assert(std::is_same_v<decltype(&LevenACEPremieS), TAFPremieCF>);
    si::taf::VerzoekT v{.generatie = 'C', .joint = aJoint, .verloop = aVerloop, .betaling = aBetaling,
                        .kapitaal1 = aKapitaal1, .kapitaal2 = aKapitaal2, .rente = aRente,
                        .geboorte1 = {gd1, gm1, gj1}, .geboorte2 = {gd2, gm2, gj2}, .start = {sd, sm, sj},
                        .eind = {ed, em, ej}, .roker1 = aRoker1, .roker2 = aRoker2, .premievrijstelling = aPva};
    return si::taf::beantwoord(TAF_INGANG_LEVENACE, v);
}
