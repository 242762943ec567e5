#pragma once

/*
 * Erasmus Leven's term-life engine "EOL_3.DLL" (sub-folder "Erasmus" of the
 * application folder or of the program folder), entry BerekenEOLxml: the
 * answer buffer first (UTF-16, with its capacity and a pointer receiving the
 * length written), then the input document risicoInvoer (UTF-16). See
 * products/bridge/ComponentAbi.h: the entry returns TARVO_ANTWOORD_GEREED,
 * TARVO_ANTWOORD_TE_LANG (nothing written, the length it needs given) or
 * TARVO_COMPONENT_FOUT. A refusal is an answer with a status other than
 * "true" and its statusmelding.
 */

#include "products/bridge/ComponentAbi.h"

typedef int32_t (*EolBerekenXmlT)(TarvoUtf16 *anAntwoord, int32_t aCapaciteit, int32_t *aLengte,
                                  const TarvoUtf16 *anInvoer);

#define EOL_BEREKEN_XML "BerekenEOLxml"
