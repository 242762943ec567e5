#pragma once

/*
 * The Aegon calculation library "aegon.dll" as the program calls it, by the
 * rules of products/bridge/ComponentAbi.h. The library takes and answers
 * wide strings: every text is UTF-16, the answers go into a buffer of the
 * program's with its capacity.
 *
 *   MetaInfo(product code)       -> the product's meta-info XML (root "qdw",
 *                                   element "Metainfo")
 *   StartBerekening(input XML)   -> the output XML (root "qdw"); a refusal is
 *                                   an "error" element holding its text
 *
 * Both answer TARVO_ANTWOORD_GEREED with the text in the buffer,
 * TARVO_ANTWOORD_TE_LANG with the length needed when it does not fit, or
 * TARVO_COMPONENT_FOUT when they cannot answer.
 */

#include "products/bridge/ComponentAbi.h"

#define AEGON_INGANG_METAINFO "MetaInfo"
#define AEGON_INGANG_STARTBEREKENING "StartBerekening"

typedef int (*AegonMetaInfoF)(const TarvoUtf16 *aProductCode, TarvoUtf16 *anAntwoord, int aCapaciteit,
                              int *aLengte);
typedef int (*AegonStartBerekeningF)(const TarvoUtf16 *anInvoer, TarvoUtf16 *anAntwoord, int aCapaciteit,
                                     int *aLengte);
