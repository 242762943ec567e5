#pragma once

/*
 * The Cardif library "CarXMLIF.dll" as the program calls it, by the rules of
 * products/bridge/ComponentAbi.h.
 *
 *   BerekenCardifUL(request, answer, capacity, length)
 *       request   the "Cardif_IN" XML text, 8-bit (Windows-1252),
 *                 zero-terminated
 *       answer    the program's buffer of `capacity` bytes (the zero
 *                 included) for the answer XML; its length without the zero
 *                 goes into *length
 *   returns TARVO_ANTWOORD_GEREED with the answer in the buffer,
 *   TARVO_ANTWOORD_TE_LANG (nothing written, *length the length needed) or
 *   TARVO_COMPONENT_FOUT. A refusal is the answer's status and warning.
 */

#include "products/bridge/ComponentAbi.h"

#define CARDIF_INGANG_BEREKENCARDIFUL "BerekenCardifUL"

typedef int (*CardifBerekenULF)(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte);
