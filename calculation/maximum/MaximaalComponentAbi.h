#pragma once

/*
 * The lenders' own maximum-mortgage components as the program calls them, by
 * the rules of products/bridge/ComponentAbi.h. Both live in the folder "WU"
 * of the program folder:
 *
 *   "WUCS.dll"    Westland Utrecht, entry BerekenCS
 *   "nnmaxv.dll"  Nationale-Nederlanden, entry BEREKENNNMV_XML
 *
 * Both entries have one form:
 *
 *   entry(input, output, size, length)
 *       input   the request, one XML text ("wuh_in.xml", "nnmax_in.xml"),
 *               8-bit Windows-1252, zero-terminated
 *       output  the program's buffer of `size` bytes (4096), which the
 *               component fills with its XML answer, zero-terminated
 *       length  receives the length written (or needed) without the zero
 *
 * It answers TARVO_ANTWOORD_GEREED when the answer is in the buffer (the
 * component's "true"), TARVO_ANTWOORD_TE_LANG when it does not fit (nothing
 * written) and TARVO_COMPONENT_FOUT when it could not answer (its "false").
 * A refusal of the calculation travels inside the answer as its RetCode.
 */

#include "products/bridge/ComponentAbi.h"

#define MAXIMAAL_COMPONENT_MAP "WU"
#define MAXIMAAL_ANTWOORD_GROOTTE 4096

#define WUH_COMPONENT_BESTAND "WUCS.dll"
#define WUH_INGANG_BEREKEN "BerekenCS"
#define NNMAX_COMPONENT_BESTAND "nnmaxv.dll"
#define NNMAX_INGANG_BEREKEN "BEREKENNNMV_XML"

typedef int (*MaximaalComponentF)(const char *anInvoer, char *aUitvoer, int aGrootte, int *aLengte);
