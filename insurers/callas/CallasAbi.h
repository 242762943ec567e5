#pragma once

/*
 * Callas's term-life library "CAL32STD04.dll" (sub-folder "Callas" of the
 * application folder or of the program folder). Plain arguments in the
 * library's order; dates are Windows-1252 texts "ddmmyyyy" (an empty text
 * for no co-insured); outputs are pointers. No text comes back: a refusal is
 * the error code (0 = success).
 */

#include "products/bridge/ComponentAbi.h"

/* Optional: the engine's version. */
typedef void (*CallasVersieT)(double *aVersie);

typedef void (*CallasOrvPremieT)(double aBedrag, int32_t anAantalVerzekerden, const char *anIngangsdatum,
                                 int32_t aLooptijdMaanden, int32_t aVerkortePremieduur, int32_t aPremiePer,
                                 int32_t aVorm, double anAnnuiteitPercentage, const char *aGeboortedatum,
                                 int32_t aRookgedrag, const char *aGeboortedatumMedeverzekerde,
                                 int32_t aRookgedragMedeverzekerde, double *aPremie, int32_t *aPremieduurMaanden,
                                 int32_t *aFoutcode);

#define CALLAS_VERSIE "Versie_CAL32STD04"
#define CALLAS_ORV_PREMIE "ORV_Premie"
