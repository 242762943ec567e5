#pragma once

// The separately priced insurer's (Goudse) tariffs: liability by household,
// insured amount and deductible, the contents and home rates per mille by
// zone, their minimums and additions, the duration surcharge and the package
// discount, and the postcode zones. Yearly euros unless said otherwise; a
// class indexes its table directly.

#include "modules/nonlife/premiums/PostcodeZones.h"

namespace goudse {

// ---- liability

inline constexpr int kAantalGezinsKlassen = 2;   // single, family
inline constexpr int kAantalVerzBedragen = 4;    // 500 000 up to 2 000 000
inline constexpr int kAantalEigenRisicos = 3;    // none, 90, 150 for children
// A 0 is a combination that is not offered.
inline constexpr double kAansprakelijkheid[kAantalGezinsKlassen][kAantalVerzBedragen][kAantalEigenRisicos] = {
    {{25.50, 21.00, 0}, {31.00, 25.50, 0}, {42.20, 33.25, 0}, {49.12, 37.89, 0}},
    {{42.75, 29.75, 34.25}, {51.50, 36.25, 41.25}, {68.07, 47.42, 54.23}, {77.14, 53.77, 61.60}}};
// Per hunting person and per extra house, by insured amount.
inline constexpr double kJachtPerPersoon[kAantalVerzBedragen] = {31.75, 36.25, 51.28, 61.71};
inline constexpr double kExtraWoonhuis[kAantalVerzBedragen] = {9.50, 11.25, 16.68, 18.49};
inline constexpr double kVerhaalBijstand = 7;

// ---- contents and home

inline constexpr int kAantalZones = 10;
inline constexpr int kGeenZone = -1;
inline constexpr int kAantalSoortenDekking = 4; // Plus and Maxi-Plus, each without and with glass

// Contents rates per mille by zone.
inline constexpr double kInboedelPlus[kAantalZones] = {2.90, 1.60, 1.75, 2.20, 2.25,
                                                       2.00, 2.50, 3.00, 3.30, 3.40};
inline constexpr double kInboedelMaxiPlus[kAantalZones] = {3.10, 1.70, 1.85, 2.40, 2.35,
                                                           2.10, 2.65, 3.20, 3.50, 3.60};
inline constexpr double kInboedelMinimum = 25;
inline constexpr double kInboedelMaximaleSom = 100000;
// Glass with the contents ("incl. glas"): per mille and its minimum.
inline constexpr double kInboedelGlasPromille = 0.6;
inline constexpr double kInboedelGlasMinimum = 20;
// Jewellery, and audio-visual goods in a big city: the part of the sum above
// the threshold adds the rate per mille; by zone.
inline constexpr double kExtraDrempel[kAantalZones] = {2270, 2270, 2270, 2270, 2270,
                                                       2270, 2270, 2270, 2270, 2270};
inline constexpr double kExtraPromille[kAantalZones] = {15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
// Buying off the big-city risk, per mille of the whole sum.
inline constexpr double kGroteStadAfkoopPromille = 0.5;
inline constexpr double kBeveiligingFactor = 0.85;

// Home rates per mille by kind of cover, new build (no, yes) and zone; a 0 is
// a combination that is not offered.
inline constexpr double kWoonhuis[kAantalSoortenDekking][2][kAantalZones] = {
    {{0.75, 0.50, 0.50, 0.60, 0.60, 0.55, 0.65, 0.70, 0.85, 0.85}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{1.00, 0.75, 0.75, 0.85, 0.85, 0.80, 0.90, 0.95, 1.10, 1.10},
     {0.90, 0.70, 0.70, 0.75, 0.70, 0.70, 0.75, 0.85, 1.00, 1.00}},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{1.10, 0.85, 0.85, 0.95, 0.95, 0.90, 1.00, 1.05, 1.20, 1.20},
     {1.00, 0.80, 0.80, 0.85, 0.80, 0.80, 0.85, 0.95, 1.10, 1.10}}};
inline constexpr double kWoonhuisMinimum = 35;
// The glass part of a home cover "incl. glas", per mille, with its own minimum.
inline constexpr double kWoonhuisGlasPromille = 0.25;
inline constexpr double kWoonhuisGlasMinimum = 20;
// Per mille added when the floors are not concrete.
inline constexpr double kNietBetonToeslag = 0.1;
// The extra cover ("incl. 10% aanvullende dekking") as a share of the rate.
inline constexpr double kAanvullendeDekking = 0.1;
inline constexpr double kWoonhuisMaximaleWaarde = 450000;
// An apartment in an owners' association.
inline constexpr double kVVEFactor = 1.25;

// ---- every cover

// Surcharge in percent by duration ("1 jaar", "3 jaar", "5 jaar").
inline constexpr double kDuurToeslag[] = {5, 3, 0};
// Package discount in percent by the number of covers chosen (0..3).
inline constexpr double kPakketKorting[] = {0, 0, 3, 5};
// The surcharge factor of a periodic premium with one cover, by payment
// term ("Maand", "Kwartaal", "Half jaar", "Jaar").
inline constexpr double kTermijnToeslag[] = {1.06, 1.05, 1.03, 1};
inline constexpr double kTermijnDeler[] = {12, 4, 2, 1};
// A single premium pays the years from the cover's start to five years
// after the first cover's start, and at least two of them.
inline constexpr double kKoopsomMaanden = 60;
inline constexpr double kKoopsomMinimumMaanden = 24;
inline constexpr double kDagenPerMaand = 30.4375;

// Zones 0..9 of the four-digit postcode numbers 1000 to 9999.
inline constexpr PostcodeZoneBereikT kPostcodeZones[] = {
    {1000, 1109, 9}, {1110, 1299, 3}, {1300, 1399, 4}, {1400, 1499, 3}, {1500, 1519, 4},
    {1520, 1549, 5}, {1550, 1599, 4}, {1600, 1619, 2}, {1620, 1629, 5}, {1630, 1899, 2},
    {1900, 1959, 5}, {1960, 1969, 3}, {1970, 1999, 5}, {2000, 2159, 4}, {2160, 2179, 5},
    {2180, 2199, 4}, {2200, 2259, 5}, {2260, 2497, 3}, {2498, 2499, 5}, {2500, 2516, 9},
    {2517, 2517, 0}, {2518, 2547, 9}, {2548, 2559, 0}, {2560, 2563, 9}, {2564, 2570, 0},
    {2571, 2580, 9}, {2581, 2599, 0}, {2600, 2809, 3}, {2810, 2899, 5}, {2900, 2909, 3},
    {2910, 2929, 2}, {2930, 2956, 3}, {2957, 2979, 5}, {2980, 2999, 3}, {3000, 3099, 9},
    {3100, 3149, 6}, {3150, 3159, 4}, {3160, 3189, 5}, {3190, 3199, 6}, {3200, 3208, 2},
    {3209, 3219, 1}, {3220, 3299, 2}, {3300, 3329, 6}, {3330, 3359, 4}, {3360, 3399, 6},
    {3400, 3429, 4}, {3430, 3439, 6}, {3440, 3449, 3}, {3450, 3499, 6}, {3500, 3599, 9},
    {3600, 3699, 3}, {3700, 3753, 4}, {3754, 3759, 5}, {3760, 3799, 4}, {3800, 3825, 6},
    {3826, 3899, 3}, {3900, 3924, 4}, {3925, 3949, 5}, {3950, 3999, 4}, {4000, 4009, 6},
    {4010, 4139, 4}, {4140, 4199, 5}, {4200, 4207, 4}, {4208, 4299, 5}, {4300, 4599, 1},
    {4600, 4674, 3}, {4675, 4689, 2}, {4690, 4699, 1}, {4700, 4799, 3}, {4800, 4839, 7},
    {4840, 4869, 6}, {4870, 4999, 4}, {5000, 5049, 8}, {5050, 5099, 4}, {5100, 5139, 6},
    {5140, 5199, 4}, {5200, 5239, 8}, {5240, 5249, 5}, {5250, 5279, 4}, {5280, 5299, 6},
    {5300, 5339, 4}, {5340, 5444, 6}, {5445, 5459, 4}, {5460, 5479, 6}, {5480, 5489, 4},
    {5490, 5579, 6}, {5580, 5599, 4}, {5600, 5659, 8}, {5660, 5929, 6}, {5930, 5999, 4},
    {6000, 6113, 6}, {6114, 6134, 4}, {6135, 6399, 6}, {6400, 6429, 8}, {6430, 6469, 6},
    {6470, 6499, 4}, {6500, 6549, 8}, {6550, 6799, 4}, {6800, 6849, 7}, {6850, 6899, 3},
    {6900, 6999, 2}, {7000, 7399, 2}, {7400, 7428, 3}, {7429, 7499, 2}, {7500, 7549, 3},
    {7550, 7559, 4}, {7560, 7599, 2}, {7600, 7609, 4}, {7610, 7699, 2}, {7700, 7799, 1},
    {7800, 7999, 2}, {8000, 8199, 1}, {8200, 8249, 6}, {8250, 8399, 1}, {8400, 8699, 2},
    {8700, 8899, 1}, {8900, 8939, 3}, {8940, 8999, 2}, {9000, 9099, 2}, {9100, 9399, 1},
    {9400, 9699, 2}, {9700, 9748, 3}, {9749, 9999, 1},};

} // namespace goudse

// The zone 0..9 of a postcode number; -1 when the table has none for it.
int GoudsePostcodeZone(int aPostcodeNummer);

// Whether a postcode number lies in one of the four big cities (1000-1109,
// 2500-2599, 3000-3099, 3500-3599).
bool IsGroteStadPostcode(int aPostcodeNummer);
