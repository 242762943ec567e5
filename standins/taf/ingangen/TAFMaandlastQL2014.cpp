// The entry of the demonstration "t@f\TAFMaandlastQL2014.dll".

#include "analysis/incomeprotection/TafMaandlastRekenkern.h"
#include "standins/taf/TAFMaandlastStandin.h"

#include <type_traits>

TARVO_COMPONENT_INGANG int32_t BerekenQLMLBPremieS(int32_t gd, int32_t gm, int32_t gj, int32_t sd, int32_t sm,
                                                   int32_t sj, int32_t aBetaling, int32_t aWachttijd, int32_t aDuur,
                                                   int32_t aClaim, int32_t aGrens, int32_t aHoogte, double aBedragAO,
                                                   int32_t ed, int32_t em, int32_t ej, double *aPremieAO)
{
    static_assert(std::is_same_v<decltype(&BerekenQLMLBPremieS), TafMaandlastQLF>);
    si::taf::MaandlastVraagT v{.creditLife = false, .geboren = {gd, gm, gj}, .start = {sd, sm, sj},
                               .betaling = aBetaling, .wachttijd = aWachttijd, .duur = aDuur, .claim = aClaim,
                               .grens = aGrens, .hoogte = aHoogte, .bedragAO = aBedragAO, .eind = {ed, em, ej}};
    const si::taf::MaandlastAntwoordT a = si::taf::maandlast(v);
    if (a.code == 0 && aPremieAO)
        *aPremieAO = a.premieAO;
    return a.code;
}
