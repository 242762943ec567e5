#pragma once

// The package insurer's (Unigarant) tariffs: the premium of each of the five
// covers by cover level ("Brons", "Zilver", "Goud"), the surcharges, the
// package and duration discounts, the postcode zones, and the routines that
// turn the classes of the package page into amounts and letters. Yearly
// euros unless said otherwise; a class or level indexes its table directly.

#include "modules/nonlife/premiums/PostcodeZones.h"

#include <QString>

namespace unigarant {

inline constexpr int kAantalNiveaus = 3; // Brons, Zilver, Goud
inline constexpr int kNiveauGoud = 2;

// Home, by rebuild-value class (two further classes of 0 beyond class 11).
inline constexpr int kAantalHerbouwwaardeKlassen = 14;
inline constexpr double kWoonhuisPremie[kAantalHerbouwwaardeKlassen][kAantalNiveaus] = {
    {30, 40, 44},    {68, 90, 105},   {85, 113, 131},  {119, 158, 183}, {152, 203, 235},
    {186, 248, 287}, {220, 293, 339}, {254, 338, 391}, {288, 383, 443}, {322, 428, 495},
    {356, 473, 547}, {390, 518, 599}, {0, 0, 0},       {0, 0, 0}};
// The single premium exists for "Goud" only.
inline constexpr double kWoonhuisKoopsom[kAantalHerbouwwaardeKlassen][kAantalNiveaus] = {
    {0, 0, 183.15},  {0, 0, 437.06},  {0, 0, 545.29},  {0, 0, 761.74},  {0, 0, 978.19},
    {0, 0, 1194.64}, {0, 0, 1411.09}, {0, 0, 1627.54}, {0, 0, 1843.99}, {0, 0, 2060.44},
    {0, 0, 2276.89}, {0, 0, 2493.34}, {0, 0, 0},       {0, 0, 0}};

// Contents, by contents-value class.
inline constexpr int kAantalInboedelwaardeKlassen = 13;
inline constexpr double kInboedelPremie[kAantalInboedelwaardeKlassen][kAantalNiveaus] = {
    {80.75, 85.50, 95},    {85, 90, 100},         {88.40, 93.60, 104},   {91.80, 97.20, 108},
    {95.20, 100.80, 112},  {101.15, 107.10, 119}, {107.10, 113.40, 126}, {113.05, 119.70, 133},
    {119, 126, 140},       {124.95, 132.30, 147}, {130.90, 138.60, 154}, {136.85, 144.90, 161},
    {142.80, 151.20, 168}};
inline constexpr double kInboedelKoopsom[kAantalInboedelwaardeKlassen][kAantalNiveaus] = {
    {0, 0, 395.44}, {0, 0, 416.25}, {0, 0, 432.90}, {0, 0, 449.55}, {0, 0, 466.20},
    {0, 0, 495.34}, {0, 0, 524.48}, {0, 0, 553.61}, {0, 0, 582.75}, {0, 0, 611.89},
    {0, 0, 641.03}, {0, 0, 670.16}, {0, 0, 699.30}};

// What each euro of the extra contents amounts A to D adds.
inline constexpr double kExtraTariefA = 0.0115;
inline constexpr double kExtraTariefB = 0.003;
inline constexpr double kExtraTariefC = 0.0135;
inline constexpr double kExtraTariefD = 0.0135;

// Home surcharges in percent: a dwelling other than "Eengezinswoning", a
// floor that is not concrete.
inline constexpr double kWoningSoortToeslag[kAantalNiveaus] = {10, 10, 10};
inline constexpr double kVloerToeslag[kAantalNiveaus] = {10, 10, 10};

// Zone factors in percent for zones 0..4.
inline constexpr int kAantalZones = 5;
inline constexpr int kGeenZone = 5;
inline constexpr double kWoonhuisZoneFactor[kAantalNiveaus][kAantalZones] = {
    {-28, -14, 0, 15, 30}, {-28, -14, 0, 15, 30}, {-28, -14, 0, 15, 30}};
inline constexpr double kInboedelZoneFactor[kAantalNiveaus][kAantalZones] = {
    {-43, -29, 0, 20, 40}, {-43, -29, 0, 20, 40}, {-43, -29, 0, 20, 40}};

// Co-insured elsewhere: the share of the class amount insured elsewhere
// reduces the periodic premium by this part of that share.
inline constexpr double kCoAssurantieFactor = 0.9;

// Liability, accident and legal aid; a single household pays half of the
// first two.
inline constexpr double kAansprakelijkheidPremie[kAantalNiveaus] = {27.50, 37.50, 47.50};
inline constexpr double kAansprakelijkheidKoopsom[kAantalNiveaus] = {0, 0, 197.72};
inline constexpr double kOngevallenPremie[kAantalNiveaus] = {34, 69, 119};
inline constexpr double kOngevallenKoopsom[kAantalNiveaus] = {0, 0, 495.34};
inline constexpr double kAlleenstaandFactor = 0.5;
inline constexpr double kRechtsbijstandPremie[kAantalNiveaus] = {61.70, 184.80, 217};
inline constexpr double kRechtsbijstandKoopsom[kAantalNiveaus] = {0, 0, 903.26};
inline constexpr double kRechtsbijstandAlleenstaandPremie = 11.35;
inline constexpr double kRechtsbijstandAlleenstaandKoopsom = 51.08;
// Deducted from the single premium for a module not chosen.
inline constexpr double kRechtsbijstandZonderVerkeer = 76.05;
inline constexpr double kRechtsbijstandZonderWoonhuis = 101.70;

// Package discount in percent by the number of covers chosen (0..5).
inline constexpr double kPakketKorting[] = {0, 0, 5, 7.5, 10, 10};
// Discount of a periodic premium in percent by duration ("1 jaar", "3 jaar", "5 jaar").
inline constexpr double kLooptijdKorting[] = {0, 5, 7.5};
// The periodic premium per payment term ("Maand", "Kwartaal", "Half jaar", "Jaar").
inline constexpr double kTermijnDeler[] = {12, 4, 2, 1};

// Zones 0..4 of the four-digit postcode numbers 1000 to 9999.
inline constexpr PostcodeZoneBereikT kPostcodeZones[] = {
    {1000, 1010, 3}, {1011, 1012, 2}, {1013, 1015, 4}, {1016, 1019, 2}, {1020, 1039, 3},
    {1040, 1055, 4}, {1056, 1071, 3}, {1072, 1074, 4}, {1075, 1079, 3}, {1080, 1095, 4},
    {1096, 1099, 3}, {1100, 1108, 4}, {1109, 1116, 2}, {1117, 1119, 1}, {1120, 1134, 2},
    {1135, 1159, 1}, {1160, 1199, 2}, {1200, 1249, 1}, {1250, 1299, 2}, {1300, 1409, 1},
    {1410, 1419, 2}, {1420, 1619, 1}, {1620, 1629, 2}, {1630, 1719, 1}, {1720, 1759, 0},
    {1760, 1785, 1}, {1786, 1799, 0}, {1800, 1841, 1}, {1842, 1849, 0}, {1850, 1999, 1},
    {2000, 2099, 2}, {2100, 2159, 1}, {2160, 2179, 0}, {2180, 2209, 1}, {2210, 2229, 0},
    {2230, 2279, 1}, {2280, 2289, 2}, {2290, 2349, 1}, {2350, 2399, 0}, {2400, 2499, 1},
    {2500, 2516, 4}, {2517, 2524, 3}, {2525, 2529, 4}, {2530, 2547, 3}, {2548, 2548, 1},
    {2549, 2559, 2}, {2560, 2562, 4}, {2563, 2563, 3}, {2564, 2569, 2}, {2570, 2572, 4},
    {2573, 2579, 3}, {2580, 2582, 2}, {2583, 2599, 3}, {2600, 2629, 2}, {2630, 2649, 0},
    {2650, 2699, 1}, {2700, 2717, 2}, {2718, 2724, 1}, {2725, 2739, 0}, {2740, 2799, 1},
    {2800, 2809, 2}, {2810, 2909, 1}, {2910, 2929, 0}, {2930, 2956, 1}, {2957, 2959, 0},
    {2960, 2979, 1}, {2980, 2999, 2}, {3000, 3014, 4}, {3015, 3019, 3}, {3020, 3039, 4},
    {3040, 3058, 3}, {3059, 3059, 1}, {3060, 3063, 4}, {3064, 3069, 2}, {3070, 3116, 3},
    {3117, 3149, 2}, {3150, 3189, 1}, {3190, 3199, 2}, {3200, 3208, 1}, {3209, 3219, 0},
    {3220, 3299, 1}, {3300, 3329, 2}, {3330, 3369, 1}, {3370, 3439, 2}, {3440, 3449, 1},
    {3450, 3499, 2}, {3500, 3542, 3}, {3543, 3545, 2}, {3546, 3599, 3}, {3600, 3639, 2},
    {3640, 3759, 1}, {3760, 3769, 2}, {3770, 3799, 1}, {3800, 3819, 3}, {3820, 3825, 2},
    {3826, 3899, 1}, {3900, 3924, 2}, {3925, 3989, 1}, {3990, 3999, 2}, {4000, 4139, 2},
    {4140, 4179, 0}, {4180, 4299, 1}, {4300, 4379, 0}, {4380, 4387, 1}, {4388, 4599, 0},
    {4600, 4674, 2}, {4675, 4675, 0}, {4676, 4689, 1}, {4690, 4699, 0}, {4700, 4709, 2},
    {4710, 4799, 1}, {4800, 4824, 3}, {4825, 4839, 1}, {4840, 4869, 2}, {4870, 4899, 1},
    {4900, 4999, 2}, {5000, 5049, 3}, {5050, 5139, 2}, {5140, 5199, 1}, {5200, 5233, 4},
    {5234, 5239, 3}, {5240, 5279, 1}, {5280, 5339, 2}, {5340, 5344, 3}, {5345, 5349, 4},
    {5350, 5444, 2}, {5445, 5459, 1}, {5460, 5479, 2}, {5480, 5489, 1}, {5490, 5579, 2},
    {5580, 5599, 1}, {5600, 5613, 4}, {5614, 5639, 3}, {5640, 5649, 4}, {5650, 5653, 3},
    {5654, 5657, 4}, {5658, 5659, 3}, {5660, 5699, 2}, {5700, 5705, 3}, {5706, 5707, 2},
    {5708, 5709, 3}, {5710, 5929, 2}, {5930, 5999, 1}, {6000, 6113, 2}, {6114, 6134, 1},
    {6135, 6215, 2}, {6216, 6229, 3}, {6230, 6299, 2}, {6300, 6349, 1}, {6350, 6399, 2},
    {6400, 6429, 3}, {6430, 6469, 2}, {6470, 6499, 1}, {6500, 6535, 3}, {6536, 6549, 4},
    {6550, 6659, 2}, {6660, 6709, 1}, {6710, 6799, 2}, {6800, 6819, 3}, {6820, 6834, 4},
    {6835, 6849, 3}, {6850, 6879, 1}, {6880, 6899, 2}, {6900, 6909, 1}, {6910, 6929, 0},
    {6930, 6959, 1}, {6960, 6999, 0}, {7000, 7009, 1}, {7010, 7029, 0}, {7030, 7099, 1},
    {7100, 7199, 0}, {7200, 7239, 1}, {7240, 7299, 0}, {7300, 7313, 2}, {7314, 7428, 1},
    {7429, 7499, 0}, {7500, 7522, 2}, {7523, 7541, 1}, {7542, 7549, 2}, {7550, 7559, 1},
    {7560, 7569, 0}, {7570, 7579, 1}, {7580, 7599, 0}, {7600, 7605, 2}, {7606, 7609, 1},
    {7610, 7739, 0}, {7740, 7829, 1}, {7830, 7899, 0}, {7900, 7909, 1}, {7910, 7999, 0},
    {8000, 8049, 1}, {8050, 8199, 0}, {8200, 8249, 2}, {8250, 8899, 0}, {8900, 8919, 1},
    {8920, 8929, 2}, {8930, 8939, 1}, {8940, 8999, 0}, {9000, 9539, 0}, {9540, 9647, 1},
    {9648, 9669, 0}, {9670, 9676, 1}, {9677, 9699, 0}, {9700, 9719, 2}, {9720, 9724, 1},
    {9725, 9742, 2}, {9743, 9748, 1}, {9749, 9999, 0},};

} // namespace unigarant

// The zone 0..4 of a postcode number; 5 when the table has none for it.
int UnigarantPostcodeZone(int aPostcodeNummer);

// The amount of a rebuild-value class: 100000 for class 1 up to 600000 for
// class 11; 0 for class 0 ("Huurdersbelang") and any other value.
double UnigarantHerbouwwaardeBedrag(int aKlasse);

// The amount of a contents-value class: 30000 for class 0 up to 150000 for
// class 12; 0 for any other value.
double UnigarantInboedelwaardeBedrag(int aKlasse);

// The letter of a contents-value class: "A" for class 0 up to "M" for class
// 12; "A" for any other value.
QString UnigarantInboedelwaardeLetter(int aKlasse);

// The amount of an extra contents class: 1000 per class for 1..40; 0 for
// 0 ("Standaard") and any other value.
double UnigarantExtraBedrag(int aKlasse);
