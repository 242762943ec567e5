#pragma once
/*
 * Waerdevol's calculation engine of the housing-cost insurance
 * "Waerdevol/SCHAFB01.dll", as the program calls it, by the rules of
 * products/bridge/ComponentAbi.h. Arguments in this order; an out argument
 * is the address of a zero-initialised variable the engine fills.
 *
 *   WL_PrKps(
 *     1  AO insured amount per month,
 *     2  WW insured amount per month (the AO amount when there is none),
 *     3  age on the start date in months (days ignored),
 *     4  contract duration in months,
 *     5  months of the single-premium part (mode 3, else 0),
 *     6  30 minus the discount percentage,
 *     7  cover: 1 with unemployment, 2 disability only,
 *     8  waiting period: 1 three months, 2 twelve, 3 twenty-four,
 *     9  benefit above 35 %: 2 full, 1 by degree,
 *    10  disability from 15 % to 35 % insured: 1 yes, 2 no,
 *    11  claim assessment: 2 own occupation, 1 suitable work,
 *    12  employment: 1 self-employed, 2 employee,
 *    13  mode: 1 periodic premium, 2 single premium, 3 both,
 *    14, 15  out, not read by the program,
 *    16  out AO premium per month,   17  out AO single premium,
 *    18  out WW premium per month,   19  out WW single premium,
 *    20  out engine code, 0 when the calculation succeeded)
 *
 *   Versie_SCHAFB01(out version number); its result is not used.
 */

#include "products/bridge/ComponentAbi.h"

#define WAERDEVOL_MAP "Waerdevol"
#define WAERDEVOL_BESTAND "SCHAFB01.dll"
#define WAERDEVOL_INGANG "WL_PrKps"
#define WAERDEVOL_VERSIE_INGANG "Versie_SCHAFB01"

typedef void (*WaerdevolWLPrKpsF)(double aBedragAO, double aBedragWW, int32_t aLeeftijdMaanden,
                                  int32_t aContractMaanden, int32_t aKoopsomMaanden, double aKorting,
                                  int32_t aDekking, int32_t aEigenRisico, int32_t aVolledig,
                                  int32_t aDekking15_35, int32_t aClaim, int32_t aDienstverband,
                                  int32_t aModus, double *aUit14, double *aUit15, double *aPremieAO,
                                  double *aKoopsomAO, double *aPremieWW, double *aKoopsomWW,
                                  int32_t *aCode);
typedef int32_t (*WaerdevolVersieF)(int32_t *aVersie);
