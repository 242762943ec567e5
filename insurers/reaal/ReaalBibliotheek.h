#pragma once

/*
 * The Reaal group's calculation library "HHBlackBox.dll" as the program
 * calls it, by the rules of products/bridge/ComponentAbi.h. One entry:
 *
 *   fBB_Interface(input, output, size, flag)
 *       input   the key text of the calculation: lines "[KEY]=value" ending
 *               in CR LF, 8-bit Windows-1252, zero-terminated
 *       output  the program's buffer of `size` bytes (50,000), which the
 *               library fills with its answer in the same key-line form,
 *               zero-terminated
 *       flag    always 0
 *
 * It answers TARVO_ANTWOORD_GEREED when the answer is in the buffer,
 * TARVO_ANTWOORD_TE_LANG when it does not fit (nothing written), or
 * TARVO_COMPONENT_FOUT when it cannot answer. A refusal of the calculation
 * travels inside the answer as the key "[FOUT]".
 */

#include "products/bridge/ComponentAbi.h"

#define REAAL_INGANG_BB_INTERFACE "fBB_Interface"

typedef int (*ReaalBBInterfaceF)(const char *anInvoer, char *aUitvoer, int aGrootte, int aVlag);
