#pragma once

// The values of the civil status ("Burgerlijke staat") and of its change
// ahead that the inventory pages act on.

#include <iterator>

namespace burgerlijke_staat {

inline constexpr int kAlleenstaand = 2;
inline constexpr int kSamenwonendZonderContract = 4;
// The future status: no change.
inline constexpr int kOnveranderd = 7;
inline constexpr int kGescheiden = 8;

// The civil status that an answer to the client profile's first question
// ("Wat is uw burgerlijke staat?") names; -1 for an answer that names none
// (the knowledge answers). Living at home or alone and about to live
// together is single today.
inline constexpr int VolgensKlantProfiel(int anAntwoord)
{
    constexpr int kStaten[] = {kAlleenstaand, 0, 1, 3, kSamenwonendZonderContract, 5, 6};
    if (anAntwoord >= 0 && anAntwoord < int(std::size(kStaten)))
        return kStaten[anAntwoord];
    return anAntwoord == 11 ? kAlleenstaand : -1;
}

} // namespace burgerlijke_staat
