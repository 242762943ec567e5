#pragma once

// The demonstration engines of TAF's MaandLastBeschermer in "t@f":
// "TAFMaandlastQL2014.dll" (BerekenQLMLBPremieS, Quantum Leben, disability)
// and "TAFMaandlastCL2014.dll" (BerekenCLMLBPremieS, Credit Life, disability
// and unemployment), analysis/incomeprotection/TafMaandlastRekenkern.h.
//
// Method: the term runs from the premium start to the end date (whole
// years); the disability premium per month is a twelfth of the stand-in
// core's loaded yearly risk premium of a level cover of one year's benefit
// (the monthly amount x 12) over the term, for a man who does not smoke at
// his age in whole years on the start, times the waiting-period factor
// (1: 4, 2: 2, 3: 1.5), 1.3 for a benefit for the whole term, 1.2 for a
// full benefit and 1.1 for the own-occupation assessment. The
// unemployment premium (Credit Life with WW cover) is the same cover times
// 2, times 1.5 for the longer WW duration. Amounts in cents.
//
// Codes for input it refuses (the engines' own): -1 a payment other than 1
// or a benefit duration other than 1 or 2, -2 an age on the start below 18
// or above 60, -3 age and term together above 67, -4 a term below 5 or above
// 49 years, -6 an amount per month below 150 (Credit Life 100) or above
// 3,000, -7 (Quantum Leben) a term of 5 years with the benefit for the whole
// term, -8, -9, -10 a birth, start or end date that is no date, -11 a
// waiting period outside 1 to 3, -12 a claim assessment outside 1 to 3,
// -13 a benefit level (Quantum Leben) or WW cover (Credit Life) out of range,
// -14 a threshold other than 2 (Quantum Leben) or a WW duration other than 1
// or 2 with WW cover (Credit Life). An amount per month of 2,999.nn (nn = 1
// to 99) answers the code -nn; the scenario weigering answers -99.
namespace si::taf {

struct MaandlastVraagT
{
    bool creditLife = false;
    int geboren[3] = {0, 0, 0}; // day, month, year
    int start[3] = {0, 0, 0};
    int betaling = 0;
    int wachttijd = 0;
    int duur = 0;
    int claim = 0;
    int grens = 2; // Quantum Leben
    int hoogte = 0;
    double bedragAO = 0;
    int eind[3] = {0, 0, 0}; // day and month of the start, year of the end
    int ww = 0;              // Credit Life
    int wwDuur = 0;          // Credit Life
};

struct MaandlastAntwoordT
{
    int code = 0;
    double premieAO = 0;
    double premieWW = 0;
};

MaandlastAntwoordT maandlast(const MaandlastVraagT &aVraag);

} // namespace si::taf
