// The entry of the demonstration "t@f\htleven.dll" (generation A of
// insurers/taf/TAFBibliotheek.h).

#include "insurers/taf/TAFBibliotheek.h"
#include "standins/taf/TAFStandin.h"

#include <type_traits>

TARVO_COMPONENT_INGANG double QLevenPremieS(int32_t, int32_t aJoint, int32_t aVerloop, int32_t aBetaling,
                                            int32_t aLooptijd, double aKapitaal, double, double aRente, int32_t gd1,
                                            int32_t gm1, int32_t gj1, int32_t gd2, int32_t gm2, int32_t gj2, int32_t sd,
                                            int32_t sm, int32_t sj, int32_t aGeslacht1, int32_t aGeslacht2,
                                            int32_t aRoker1, int32_t aRoker2, int32_t)
{
    static_assert(std::is_same_v<decltype(&QLevenPremieS), TAFPremieAF>);
    si::taf::VerzoekT v{.generatie = 'A', .joint = aJoint, .verloop = aVerloop, .betaling = aBetaling,
                        .looptijdJaren = aLooptijd, .kapitaal1 = aKapitaal, .rente = aRente,
                        .geboorte1 = {gd1, gm1, gj1}, .geboorte2 = {gd2, gm2, gj2}, .start = {sd, sm, sj},
                        .geslacht1 = aGeslacht1, .geslacht2 = aGeslacht2, .roker1 = aRoker1, .roker2 = aRoker2};
    return si::taf::beantwoord(TAF_INGANG_QLEVEN, v);
}
