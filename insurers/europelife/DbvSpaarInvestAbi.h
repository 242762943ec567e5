#pragma once

/*
 * The savings server "DbvSpaarInvest.dll" of the Bank of Scotland, GMAC and
 * DBV savings insurances. Elsewhere it is a COM automation server
 * (DBVSpaarInvest.IBrkSpaarInvest, called by late binding); here it is a
 * library with its four methods as entries (see products/bridge/
 * ComponentAbi.h for the rules on texts and buffers). Arguments keep the
 * methods' order; by-reference arguments are pointers. The last three
 * arguments take the answer, an XML text.
 *
 * Every entry returns TARVO_ANTWOORD_GEREED, TARVO_ANTWOORD_TE_LANG (nothing
 * written, length = what it needs) or TARVO_COMPONENT_FOUT. A refusal is the
 * answer <error><errormessage>...</errormessage></error>.
 */

#include "products/bridge/ComponentAbi.h"

/* BerekenAanvraagZonderHoogLaag, BerekenOverzichtZonderHoogLaag */
typedef int32_t (*DbvZonderHoogLaagT)(double *aKapitaal, double *aRente, const TarvoUtf16 *aStartdatum,
                                      int32_t aLooptijdJaren, int32_t *anAantalVerzekerden, double anAanvangsstorting,
                                      int32_t aGeslacht1, int32_t *aLeeftijd1, int32_t aGeslacht2, int32_t *aLeeftijd2,
                                      const TarvoUtf16 *aValuta, int32_t aNul, TarvoUtf16 *anAntwoord,
                                      int32_t aCapaciteit, int32_t *aLengte);

/* BerekenAanvraagMetHoogLaag, BerekenOverzichtMetHoogLaag */
typedef int32_t (*DbvMetHoogLaagT)(double *aKapitaal, double *aRente, const TarvoUtf16 *aStartdatum,
                                   int32_t aLooptijdJaren, int32_t aMaandenHoog, double *aVerhouding,
                                   int32_t *anAantalVerzekerden, int32_t aNul1, int32_t aGeslacht1, int32_t *aLeeftijd1,
                                   int32_t aGeslacht2, int32_t *aLeeftijd2, const TarvoUtf16 *aValuta, int32_t aNul2,
                                   TarvoUtf16 *anAntwoord, int32_t aCapaciteit, int32_t *aLengte);

#define DBV_AANVRAAG_ZONDER "BerekenAanvraagZonderHoogLaag"
#define DBV_OVERZICHT_ZONDER "BerekenOverzichtZonderHoogLaag"
#define DBV_AANVRAAG_MET "BerekenAanvraagMetHoogLaag"
#define DBV_OVERZICHT_MET "BerekenOverzichtMetHoogLaag"
