#pragma once
/*
 * TAF's engines of the monthly-cost protectors in the folder "t@f", as the
 * program calls them, by the rules of products/bridge/ComponentAbi.h. All
 * integers are 32-bit; an out argument is the address of a zero-initialised
 * variable the engine fills. The result is 0 or more on success, a negative
 * code (read as a signed byte) on failure.
 *
 *   Quantum Leben, "TAFMaandlastQL2014.dll", BerekenQLMLBPremieS(
 *     1-3 day, month, year of birth, 4-6 day, month, year of the premium
 *     start S, 7 payment (1), 8 waiting period (1 one month, 2 twelve,
 *     3 twenty-four), 9 benefit duration (2 the whole term, 1 else),
 *     10 claim assessment (1 suitable, 2 usual, 3 own occupation),
 *     11 benefit threshold (2: from 35 %), 12 benefit level (1 full,
 *     2 by degree), 13 AO amount per month, 14-15 day and month of S,
 *     16 year of the end date, 17 out AO premium per month)
 *
 *   Credit Life, "TAFMaandlastCL2014.dll", BerekenCLMLBPremieS(
 *     1-10 as Quantum Leben, 11 benefit level (1 full, 2 by degree),
 *     12 AO amount per month, 13-14 day and month of S, 15 year of the end
 *     date, 16 WW cover (1 or 0), 17 WW duration (1 twelve months, 2 longer,
 *     0 without WW cover), 18 out AO premium per month, 19 out WW premium
 *     per month)
 */

#include "products/bridge/ComponentAbi.h"

#define TAF_ML_MAP "t@f"
#define TAF_ML_QL_BESTAND "TAFMaandlastQL2014.dll"
#define TAF_ML_QL_INGANG "BerekenQLMLBPremieS"
#define TAF_ML_CL_BESTAND "TAFMaandlastCL2014.dll"
#define TAF_ML_CL_INGANG "BerekenCLMLBPremieS"

typedef int32_t (*TafMaandlastQLF)(int32_t aGebDag, int32_t aGebMaand, int32_t aGebJaar, int32_t aStartDag,
                                   int32_t aStartMaand, int32_t aStartJaar, int32_t aBetaling,
                                   int32_t aWachttijd, int32_t aDuur, int32_t aClaim, int32_t aGrens,
                                   int32_t aHoogte, double aBedragAO, int32_t aDag, int32_t aMaand,
                                   int32_t anEindJaar, double *aPremieAO);
typedef int32_t (*TafMaandlastCLF)(int32_t aGebDag, int32_t aGebMaand, int32_t aGebJaar, int32_t aStartDag,
                                   int32_t aStartMaand, int32_t aStartJaar, int32_t aBetaling,
                                   int32_t aWachttijd, int32_t aDuur, int32_t aClaim, int32_t aHoogte,
                                   double aBedragAO, int32_t aDag, int32_t aMaand, int32_t anEindJaar,
                                   int32_t aWW, int32_t aWWDuur, double *aPremieAO, double *aPremieWW);
