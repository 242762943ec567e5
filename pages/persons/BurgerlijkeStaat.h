#pragma once

// The values of the civil status ("Burgerlijke staat") and of its change
// ahead that the inventory pages act on.
namespace burgerlijke_staat {

inline constexpr int kAlleenstaand = 2;
inline constexpr int kSamenwonendZonderContract = 4;
// The future status: no change.
inline constexpr int kOnveranderd = 7;

} // namespace burgerlijke_staat
