#pragma once

/*
 * Generali's savings and investment calculator "generali/APGEN01.DLL"
 * ("VerzekeraarGenerali.LijfrenteSpaar"), as the program calls it (rules of
 * products/bridge/ComponentAbi.h). Elsewhere a COM component whose inputs
 * and outputs are set and read by name as variants; here a library whose
 * entries work on one calculator object, with one setter per kind of value.
 *
 *   APGEN01_Maak()                   a new calculator object, or null
 *   APGEN01_Vrij(object)             releases it
 *
 * Every other entry returns 0 when done and a failure code (negative, as a
 * COM result) otherwise. Names and texts are UTF-16.
 *
 *   APGEN01_Label(object, label)             the label file to work with
 *   APGEN01_ZetTekst(object, name, text)     an input
 *   APGEN01_ZetGeheel(object, name, integer)
 *   APGEN01_ZetReeel(object, name, real)
 *   APGEN01_Bereken(object)                  calculates
 *   APGEN01_LeesReeel(object, name, &real)   an output as a number
 */

#include "products/bridge/ComponentAbi.h"

#define APGEN_INGANG_MAAK "APGEN01_Maak"
#define APGEN_INGANG_VRIJ "APGEN01_Vrij"
#define APGEN_INGANG_LABEL "APGEN01_Label"
#define APGEN_INGANG_TEKST "APGEN01_ZetTekst"
#define APGEN_INGANG_GEHEEL "APGEN01_ZetGeheel"
#define APGEN_INGANG_REEEL "APGEN01_ZetReeel"
#define APGEN_INGANG_BEREKEN "APGEN01_Bereken"
#define APGEN_INGANG_LEES "APGEN01_LeesReeel"

typedef void *(*ApgenMaakF)(void);
typedef void (*ApgenVrijF)(void *anObject);
typedef int32_t (*ApgenLabelF)(void *anObject, const TarvoUtf16 *aLabel);
typedef int32_t (*ApgenZetTekstF)(void *anObject, const TarvoUtf16 *aNaam, const TarvoUtf16 *aWaarde);
typedef int32_t (*ApgenZetGeheelF)(void *anObject, const TarvoUtf16 *aNaam, int32_t aWaarde);
typedef int32_t (*ApgenZetReeelF)(void *anObject, const TarvoUtf16 *aNaam, double aWaarde);
typedef int32_t (*ApgenBerekenF)(void *anObject);
typedef int32_t (*ApgenLeesReeelF)(void *anObject, const TarvoUtf16 *aNaam, double *aWaarde);
