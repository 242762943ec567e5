#pragma once

/*
 * ING's calculation library "ING/IOASYS_ING.dll" as the program calls it, by
 * the rules of products/bridge/ComponentAbi.h.
 *
 *   BerekenXML(request, answer, capacity, length)
 *       request   the XML request, a zero-terminated UTF-16 text
 *       answer    the program's UTF-16 buffer of `capacity` elements (the
 *                 zero included); the library writes its answer text there
 *                 and the length without the zero into *length. An answer
 *                 that does not fit is not written: *length gets the length
 *                 it needs and the entry answers TARVO_ANTWOORD_TE_LANG.
 *   returns TARVO_ANTWOORD_GEREED when the answer is there,
 *   TARVO_COMPONENT_FOUT when the library could not answer at all. A refusal
 *   travels in the answer's "melding", the result in its "status" (3: a
 *   premium was computed).
 *
 * The library finds its own files by its own location; the program never
 * changes the current folder for it.
 */

#include "products/bridge/ComponentAbi.h"

#define ING_INGANG_BEREKENXML "BerekenXML"

typedef int (*INGBerekenXMLF)(const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord, int aCapaciteit, int *aLengte);
