#pragma once

/*
 * Argenta Life's term-life library "ArgentaORV.DLL" (sub-folder "Argenta"
 * of the application folder or of the program folder), entry
 * BrkArgentaOverlijdensRisico. Plain arguments in the library's order;
 * dates are Windows-1252 texts "dd-mm-yyyy" (null for no second insured);
 * the payment term is one character ('M', 'K', 'H', 'J') passed as a 32-bit
 * value. The library's message travels in a Windows-1252 buffer with its
 * capacity and a pointer receiving the length written (see products/bridge/
 * ComponentAbi.h). The result is 0 for a calculated premium; any other value
 * is a refusal with its message.
 */

#include "products/bridge/ComponentAbi.h"

typedef int32_t (*ArgentaBrkOrvT)(const char *aGeboortedatum1, int32_t aRookt1, int32_t aTweedeVerzekerde,
                                  const char *aGeboortedatum2, int32_t aRookt2, const char *anIngangsdatum,
                                  const char *anEinddatum, int32_t *aPremieduurMaanden, int32_t aTermijn,
                                  double aBedrag, int32_t aVast, double anAnnuiteitPercentage, double *aPremie,
                                  char *aMelding, int32_t aMeldingCapaciteit, int32_t *aMeldingLengte);

#define ARGENTA_BRK_ORV "BrkArgentaOverlijdensRisico"
/* The capacity of the message buffer the module hands over. */
#define ARGENTA_MELDING_CAPACITEIT 129
