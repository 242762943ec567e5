#pragma once

/*
 * The product-definition library "prdf_og.dll" of Onderlinge 's Gravenhage as
 * the program calls it, by the rules of products/bridge/ComponentAbi.h.
 *
 * Every text is 8-bit Windows-1252, zero-terminated. A text the library
 * writes goes into one of the program's exchange areas, passed with its size
 * in bytes (the terminating zero included); the library never writes past
 * it. An answer that does not fit is not written at all and the entry
 * answers PD_TE_LANG. Every other result is the library's own: 0 for done,
 * any other number for failed, with its message in the message area as
 * fields "STRING_MELDING=<text>" ESC "CODE_MELDINGNIVEAU=<1..3>" ESC.
 *
 *   PD_InitialiseerSessie(caller, application, data-source file, 69, 0, -1,
 *                         &s1, &s2, message area)
 *       opens a session; the data-source file is found beside the library
 *   PD_BepaalAanwendingenExtern(s1, s2, uses area, message area)
 *   PD_BepaalProductenExtern(s1, s2, product group, 0, product-list area,
 *                            message area)
 *       the products of the group: per product "CODE_PRODUCT=<code>" ESC
 *       "NAAM=<tariff key>" ESC, products separated by NAK ESC
 *   PD_BepaalProductInvoer(s1, s2, product code, number insured, 0, premium
 *                          basis "PRM"/"KPS", product group, company savings
 *                          (-1 on, 0 off), template area, message area)
 *       the names of the input fields the product takes
 *   PD_BerekenProductExtern(s1, s2, product code, product input, persons
 *                           input, result-codes area, result-values area,
 *                           message area)
 *   PD_BeeindigSessie(&s1, s2, message area)
 *   PD_ControleerRekenrente(rate-check text)      0 when the rate is accepted
 *   PD_ControleerKetengegevens(text)              not called by the program
 */

#include "products/bridge/ComponentAbi.h"

#include <stdint.h>

#define PD_INGANG_INITIALISEER "PD_InitialiseerSessie"
#define PD_INGANG_AANWENDINGEN "PD_BepaalAanwendingenExtern"
#define PD_INGANG_PRODUCTEN "PD_BepaalProductenExtern"
#define PD_INGANG_PRODUCTINVOER "PD_BepaalProductInvoer"
#define PD_INGANG_BEREKEN "PD_BerekenProductExtern"
#define PD_INGANG_BEEINDIG "PD_BeeindigSessie"
#define PD_INGANG_REKENRENTE "PD_ControleerRekenrente"
#define PD_INGANG_KETENGEGEVENS "PD_ControleerKetengegevens"

/* An answer did not fit its area; nothing was written. */
#define PD_TE_LANG (-2)

typedef int32_t (*PDInitialiseerSessieF)(const char *aAanroeper, const char *aApplicatie, const char *aGegevensbron,
                                         int32_t aA, int32_t aB, int32_t aC, int32_t *aSessie1, int32_t *aSessie2,
                                         char *aMelding, int32_t aMeldingGrootte);
typedef int32_t (*PDBepaalAanwendingenExternF)(int32_t aSessie1, int32_t aSessie2, char *aAanwendingen,
                                               int32_t aGrootte, char *aMelding, int32_t aMeldingGrootte);
typedef int32_t (*PDBepaalProductenExternF)(int32_t aSessie1, int32_t aSessie2, const char *aProductGroep, int32_t aA,
                                            char *aProducten, int32_t aGrootte, char *aMelding,
                                            int32_t aMeldingGrootte);
typedef int32_t (*PDBepaalProductInvoerF)(int32_t aSessie1, int32_t aSessie2, const char *aProductCode,
                                          int32_t anAantalVerzekerden, int32_t aA, const char *aPremieBasis,
                                          const char *aProductGroep, int32_t aBedrijfsSparen, char *aSjabloon,
                                          int32_t aGrootte, char *aMelding, int32_t aMeldingGrootte);
typedef int32_t (*PDBerekenProductExternF)(int32_t aSessie1, int32_t aSessie2, const char *aProductCode,
                                           const char *aProductInvoer, const char *aPersonenInvoer, char *aCodes,
                                           int32_t aCodesGrootte, char *aWaarden, int32_t aWaardenGrootte,
                                           char *aMelding, int32_t aMeldingGrootte);
typedef int32_t (*PDBeeindigSessieF)(int32_t *aSessie1, int32_t aSessie2, char *aMelding, int32_t aMeldingGrootte);
typedef int32_t (*PDControleerRekenrenteF)(const char *aControleTekst);
typedef int32_t (*PDControleerKetengegevensF)(const char *aTekst);
