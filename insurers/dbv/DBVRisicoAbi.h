#pragma once

/*
 * DBV's term-life library "DBVRisico.DLL" (in the sub-folder "DBV" of the
 * module folder or of the program folder), entry BrkDBVRisico. The
 * arguments are plain values in the library's order; outputs are pointers.
 * The library's own message travels in a UTF-16 buffer with its capacity
 * (elements, zero included) and a pointer that receives the length written
 * (see products/bridge/ComponentAbi.h): a message that does not fit is not
 * written, its length is.
 *
 * The result is DBV's status: 0 for a calculated premium, a negative code
 * for a refusal (the module knows the texts of the codes it lists; any other
 * code comes with the library's message).
 */

#include "products/bridge/ComponentAbi.h"

typedef int32_t (*DbvBrkRisicoT)(int32_t aLeeftijd1, int32_t aGeslacht1, int32_t aRookt1, int32_t aLeeftijd2,
                                 int32_t aGeslacht2, int32_t aRookt2, int32_t aDuurJaren, double *aNietGelezen1,
                                 int32_t aProvisieSoort, double aProvisiePercentage, double aBedrag,
                                 int32_t aDekkingType, double aDaling, int32_t aTermijn, double *aPremie,
                                 double *aNietGelezen2, double *aNietGelezen3, double *aNietGelezen4,
                                 TarvoUtf16 *aMelding, int32_t aMeldingCapaciteit, int32_t *aMeldingLengte);

#define DBV_BRK_RISICO "BrkDBVRisico"
/* The capacity of the message buffer the module hands over. */
#define DBV_MELDING_CAPACITEIT 50
