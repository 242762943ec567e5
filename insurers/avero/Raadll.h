#pragma once

/*
 * The Avero Achmea calculation library "Raadll.dll" as the program calls it,
 * by the rules of products/bridge/ComponentAbi.h.
 *
 *   raaReken(request path, answer path)
 *       both full paths, 8-bit (Windows-1252), zero-terminated: the request
 *       file "AveroIn.xml" the program wrote and the answer file
 *       "AveroUit.xml" the library writes, both in the calculation's private
 *       work folder. The library finds its own files ("raa.dtd", its
 *       configuration) by its own location; the result is not used, the
 *       answer file is.
 */

#include "products/bridge/ComponentAbi.h"

#define AVERO_INGANG_RAAREKEN "raaReken"

typedef int (*AveroRaaRekenF)(const char *anInvoerPad, const char *anUitvoerPad);
