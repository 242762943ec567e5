#pragma once

/*
 * De Goudse's calculation module "Bbmain32.dll" in the program folder, as
 * the program calls it (products/bridge/ComponentAbi.h). One entry takes a
 * command text and answers a text:
 *
 *   BBMAIN(command, answer, answerCapacity, indication, indicationCapacity,
 *          message, messageCapacity)
 *       command     the command: a list of parenthesised elements such as
 *                   "(NAME LIJFRIND)", zero-terminated UTF-16
 *       answer      the answer: a tree of parenthesised groups
 *       indication  blank, or a non-blank error indication when the module
 *                   could not calculate
 *       message     on an error, the module's message
 *   Each buffer is UTF-16 with its capacity in characters including the
 *   terminating zero; the program hands them in filled with blanks. The
 *   entry answers TARVO_ANTWOORD_GEREED when it wrote its texts,
 *   TARVO_ANTWOORD_TE_LANG when the answer did not fit (nothing written),
 *   TARVO_COMPONENT_FOUT when it could not answer at all.
 *
 * Numbers in a command carry the decimal separator of the program's format
 * settings; the module writes its own numbers with ".". Dates are yyyymmdd.
 */

#include "products/bridge/ComponentAbi.h"

#define TU_INGANG_BBMAIN "BBMAIN"

#define TU_INVOER_LENGTE 4096
#define TU_UITVOER_LENGTE 4096
#define TU_INDICATIE_LENGTE 1280
#define TU_FOUTTEKST_LENGTE 2048

typedef int32_t (*BBMAINF)(const TarvoUtf16 *aCommando, TarvoUtf16 *anAntwoord, int32_t anAntwoordCapaciteit,
                           TarvoUtf16 *anIndicatie, int32_t anIndicatieCapaciteit, TarvoUtf16 *aMelding,
                           int32_t aMeldingCapaciteit);
