#pragma once

/*
 * ASR's term-life library "ASRVbO.dll" (in the folder "FortisASR" beside the
 * program) as the program calls it, by the rules of
 * products/bridge/ComponentAbi.h. One entry with plain arguments, in this
 * order:
 *
 *    1 birth date of person 1, "dd-mm-yyyy", 8-bit, zero-terminated
 *    2 person 1 smokes (0/1)
 *    3 two persons insured (0/1)
 *    4 birth date of person 2 ("" when one is insured)
 *    5 person 2 smokes (0/1)
 *    6 premium kind: 'E' a one-year risk premium changing every year,
 *      'R' a level premium
 *    7 start date, 8 end date ("dd-mm-yyyy")
 *    9, 10 two result integers the library may fill (not read)
 *   11 premium term: 'M', 'K', 'H' or 'J'
 *   12, 13 the client's amount and end amount
 *   14, 15 the partner's amount and end amount
 *   16 cover kind: 0 level, 1 decreasing
 *   17 annuity percentage (0 unless annuity-shaped)
 *   18, 19, 20 three month tables of ASR_VBO_MAANDEN doubles (months 0 to
 *      480), zeroed by the program; 19 receives the premium per term of each
 *      month
 *   21 message buffer, zeroed, and 22 its capacity ASR_VBO_MELDING: on a
 *      refusal the library writes its message there (8-bit, zero-terminated,
 *      never past the capacity)
 *
 * The result is 0 when the premium was calculated, anything else a refusal.
 */

#include "products/bridge/ComponentAbi.h"

#define ASR_INGANG_VBO "BrkASRVbO"
#define ASR_VBO_MAANDEN 481
#define ASR_VBO_MELDING 130

typedef int32_t (*AsrBrkASRVbOF)(const char *aGeboorte1, int32_t aRookt1, int32_t aTweeVerzekerden,
                                 const char *aGeboorte2, int32_t aRookt2, int32_t aPremieSoort, const char *aStart,
                                 const char *anEinde, int32_t *aResultaat1, int32_t *aResultaat2, int32_t aTermijn,
                                 double aBedragClient, double anEindBedragClient, double aBedragPartner,
                                 double anEindBedragPartner, int32_t aDekkingSoort, double anAnnuiteitPerc,
                                 double *aTabel1, double *aPremieTabel, double *aTabel3, char *aMelding,
                                 int32_t aMeldingCapaciteit);
