#pragma once

/*
 * The Leidsche Verzekeringen library "LRM.DLL" as the program calls it, by
 * the rules of products/bridge/ComponentAbi.h.
 *
 *   BerekenOfferteXML(request, answer, capacity, length)
 *       request   the "aanvraag" XML document, 8-bit (Windows-1252),
 *                 zero-terminated
 *       answer    the program's buffer of `capacity` bytes (the zero
 *                 included) for the "lrm" answer document; the length
 *                 without the zero goes into *length
 *   returns TARVO_ANTWOORD_GEREED with the answer in the buffer,
 *   TARVO_ANTWOORD_TE_LANG (nothing written, *length the length needed) or
 *   TARVO_COMPONENT_FOUT. A refusal is the answer's "fouten/fout_01".
 */

#include "products/bridge/ComponentAbi.h"

#define LRM_INGANG_BEREKENOFFERTEXML "BerekenOfferteXML"

typedef int (*LRMBerekenOfferteXMLF)(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte);
