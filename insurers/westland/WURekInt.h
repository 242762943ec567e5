#pragma once

/*
 * The Westland Utrecht calculation library "WU/WURekInt.dll" as the program
 * calls it, by the rules of products/bridge/ComponentAbi.h.
 *
 *   BerekenTotaalXML(request, answer, capacity, length)
 *       request   the whole calculation request, an 8-bit (Windows-1252)
 *                 XML text, zero-terminated
 *       answer    the program's buffer of `capacity` bytes (the zero
 *                 included); the library writes its XML answer there and
 *                 the length without the zero into *length. An answer that
 *                 does not fit is not written: *length gets the length it
 *                 needs (capacity or more).
 *   returns non-zero when the library calculated, 0 when it did not (its
 *   reason is then the answer's "RetCode").
 *
 * The library finds the files it needs (WUREK.DLL, WUALG.DLL, ..., wu.wb,
 * Const.wqf) by its own location; the program never changes the current
 * folder for it.
 */

#include "products/bridge/ComponentAbi.h"

#define WU_INGANG_BEREKENTOTAALXML "BerekenTotaalXML"

typedef int (*WUBerekenTotaalXMLF)(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte);
