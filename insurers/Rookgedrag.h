#pragma once

// Whether a person smokes by the smoking behaviour (RookGedragT): the
// modules count rgMinderdan2JaarGestopt (3) and rgRoker (4) as smoking.
namespace rookgedrag {

inline constexpr bool rookt(int aRookgedrag)
{
    return aRookgedrag == 3 || aRookgedrag == 4;
}

} // namespace rookgedrag
