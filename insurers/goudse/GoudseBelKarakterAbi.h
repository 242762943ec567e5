#pragma once

/*
 * The entry of De Goudse's risk-profile library "GoudseBelKarakter.dll" (see
 * products/bridge/ComponentAbi.h for the rules on texts and buffers).
 *
 *   BeleggingsKarakter(request, answer, capacity, length): takes the
 *       Risicoprofiel document with the twenty answers (its markup, without
 *       an XML declaration) and writes the complete Risicoprofiel document
 *       with "Resultaat", the answers and the fund distribution. Returns
 *       TARVO_ANTWOORD_GEREED, TARVO_ANTWOORD_TE_LANG (nothing written,
 *       length = what it needs) or TARVO_COMPONENT_FOUT.
 */

#include "products/bridge/ComponentAbi.h"

typedef int32_t (*GoudseBeleggingsKarakterT)(const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord, int32_t aCapaciteit,
                                             int32_t *aLengte);
