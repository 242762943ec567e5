#pragma once

/*
 * Delta Lloyd's calculation box "DeltaLloyd/win32/ITM.dll" (products/bridge/
 * ComponentAbi.h gives the rules). One entry:
 *
 *   Execute(request, answer, capacity, length)
 *     request   the itm-message, Windows-1252, zero-terminated;
 *     answer    the program's buffer of `capacity` bytes (600,000) for the
 *               answer itm-message, Windows-1252;
 *     length    receives the answer's length without the zero.
 *   Returns 0 when the answer in the buffer is valid (TARVO_ANTWOORD_GEREED),
 *   TARVO_ANTWOORD_TE_LANG when it did not fit (nothing written, length the
 *   size it needs), another value when the box could not answer.
 *
 * A calculation is refused inside the answer: a status other than 0 with
 * <error number="..."> texts. For the documents run ("PRINTBOX") the box
 * writes the offer documents into the folder of the parameter
 * "itm.blackbox.printdir".
 */

#include "products/bridge/ComponentAbi.h"

#define TARVO_ITM_EXECUTE "Execute"

typedef int (*TarvoItmExecute)(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte);

enum
{
    TARVO_ITM_BUFFER = 600000
};
