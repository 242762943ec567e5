#pragma once

/*
 * ASR's calculation library "BPLeven.DLL" (in the folder "FortisASR" beside
 * the program) as the program calls it, by the rules of
 * products/bridge/ComponentAbi.h.
 *
 *   BPLevenDLLIngang(request, answer, capacity, mode, length)
 *       request   the whole calculation request: key=value lines separated
 *                 by CR LF, 8-bit (Windows-1252), zero-terminated;
 *       answer    the program's buffer of ASR_BPLEVEN_CAPACITEIT bytes (an
 *                 answer of at most 262,144 characters and its terminating
 *                 zero), zeroed before the call;
 *       capacity  ASR_BPLEVEN_CAPACITEIT;
 *       mode      always 1;
 *       length    receives the length of the answer without the zero.
 *   The answer is key=value lines (CR LF), 8-bit, zero-terminated; the
 *   entry answers TARVO_ANTWOORD_GEREED, TARVO_ANTWOORD_TE_LANG (nothing
 *   written, the length needed in length) or TARVO_COMPONENT_FOUT. A refusal
 *   of the calculation travels in the answer as "error.serror[1]".
 */

#include "products/bridge/ComponentAbi.h"

#define ASR_INGANG_BPLEVEN "BPLevenDLLIngang"
#define ASR_BPLEVEN_CAPACITEIT (262144 + 1)

typedef int (*AsrBPLevenIngangF)(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int aModus,
                                 int *aLengte);
