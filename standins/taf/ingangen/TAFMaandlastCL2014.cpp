// The entry of the demonstration "t@f\TAFMaandlastCL2014.dll".

#include "analysis/incomeprotection/TafMaandlastRekenkern.h"
#include "standins/taf/TAFMaandlastStandin.h"

#include <type_traits>

TARVO_COMPONENT_INGANG int32_t BerekenCLMLBPremieS(int32_t gd, int32_t gm, int32_t gj, int32_t sd, int32_t sm,
                                                   int32_t sj, int32_t aBetaling, int32_t aWachttijd, int32_t aDuur,
                                                   int32_t aClaim, int32_t aHoogte, double aBedragAO, int32_t ed,
                                                   int32_t em, int32_t ej, int32_t aWW, int32_t aWWDuur,
                                                   double *aPremieAO, double *aPremieWW)
{
    static_assert(std::is_same_v<decltype(&BerekenCLMLBPremieS), TafMaandlastCLF>);
    si::taf::MaandlastVraagT v{.creditLife = true, .geboren = {gd, gm, gj}, .start = {sd, sm, sj},
                               .betaling = aBetaling, .wachttijd = aWachttijd, .duur = aDuur, .claim = aClaim,
                               .hoogte = aHoogte, .bedragAO = aBedragAO, .eind = {ed, em, ej}, .ww = aWW,
                               .wwDuur = aWWDuur};
    const si::taf::MaandlastAntwoordT a = si::taf::maandlast(v);
    if (a.code == 0) {
        if (aPremieAO)
            *aPremieAO = a.premieAO;
        if (aPremieWW)
            *aPremieWW = a.premieWW;
    }
    return a.code;
}
