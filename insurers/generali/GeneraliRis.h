#pragma once

/*
 * Generali's term-life library "Generali/GeneraliRis.dll" as the program
 * calls it (rules of products/bridge/ComponentAbi.h). One entry with the
 * arguments in the order Generali gives them; 8-bit texts are Windows-1252,
 * dates "dd-mm-yyyy"; the message buffer comes with its capacity (1,024
 * characters, the zero included) and a pointer that receives the length
 * written.
 *
 *   BrkGeneraliRis(birth1, sex1, smoker1, dga1, birth2, sex2, smoker2, dga2,
 *                  start, end, &premiumMonths, term, amount, coverType,
 *                  decrease, product, closingCommission, runningCommission,
 *                  &premium, message, capacity, &length)
 *
 *   sex 0 man, 1 woman, -1 no second insured (birth2 then "30-12-1899");
 *   term, product: a character code ('M', 'K', 'H', 'J'; 'S', 'X', ...);
 *   coverType 0 level, 1 decreasing; decrease in percent.
 *   returns 0 when the premium per term is in *premium and the
 *   premium-paying term in months in *premiumMonths, a negative error code
 *   otherwise (the module knows the texts of -10 to -28).
 */

#include "products/bridge/ComponentAbi.h"

#define GENERALI_INGANG_BRK "BrkGeneraliRis"

typedef int32_t (*BrkGeneraliRisF)(const char *aGeboorte1, int32_t aGeslacht1, int32_t aRoker1, int32_t aDga1,
                                   const char *aGeboorte2, int32_t aGeslacht2, int32_t aRoker2, int32_t aDga2,
                                   const char *anIngang, const char *anEinde, double *aPremieMaanden, int32_t aTermijn,
                                   double aBedrag, int32_t aDekkingType, double aDaling, int32_t aProduct,
                                   double anAfsluitProvisie, double aDoorlopendeProvisie, double *aPremie,
                                   char *aMelding, int32_t aCapaciteit, int32_t *aLengte);
