#pragma once
/*
 * Callas' calculation engine of the housing-cost insurance
 * "Callas/SCHWNL02.dll" (also for the IFN and HH labels), as the program
 * calls it, by the rules of products/bridge/ComponentAbi.h. Arguments in
 * this order; an out argument is the address of zero-initialised variables
 * the engine fills.
 *
 *   WL_PrKps(
 *     1  AO insured amount per month,
 *     2  WW insured amount per month (the AO amount when there is none),
 *     3  age on the start date in months (days ignored),
 *     4  contract duration in months,
 *     5  months of the single-premium part (mode 3, else 0),
 *     6  cover: 1 with unemployment, 2 disability only,
 *     7  waiting period: 1 twelve months, 2 twenty-four,
 *     8  benefit above 35 %: 2 full, 1 by degree,
 *     9  claim assessment: 1 suitable work, 2 own occupation, 3 usual work,
 *    10  mode: 1 periodic premium, 2 single premium, 3 both,
 *    11  out, CALLAS_WOON_COMMISSIE_WAARDEN doubles: [1] the highest
 *        continuing commission the engine allows,
 *    12  out, CALLAS_WOON_COMMISSIE_WAARDEN doubles: [1] the highest closing
 *        commission the engine allows,
 *    13  out AO single premium,   14  out AO premium per month,
 *    15  out WW single premium,   16  out WW premium per month,
 *    17  out engine code, 0 when the calculation succeeded; 25, 26 and 27:
 *        the commission was set to the highest possible value)
 *
 *   Versie_SCHWNL02(out version number); its result is not used.
 */

#include "products/bridge/ComponentAbi.h"

#define CALLAS_WOON_MAP "Callas"
#define CALLAS_WOON_BESTAND "SCHWNL02.dll"
#define CALLAS_WOON_INGANG "WL_PrKps"
#define CALLAS_WOON_VERSIE_INGANG "Versie_SCHWNL02"

enum
{
    CALLAS_WOON_COMMISSIE_WAARDEN = 2
};

typedef void (*CallasWoonWLPrKpsF)(double aBedragAO, double aBedragWW, int32_t aLeeftijdMaanden,
                                   int32_t aContractMaanden, int32_t aKoopsomMaanden,
                                   int32_t aDekking, int32_t aEigenRisico, int32_t aVolledig,
                                   int32_t aClaim, int32_t aModus, double *aDoorlopend,
                                   double *anAfsluit, double *aKoopsomAO, double *aPremieAO,
                                   double *aKoopsomWW, double *aPremieWW, int32_t *aCode);
typedef int32_t (*CallasWoonVersieF)(int32_t *aVersie);
