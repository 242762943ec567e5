#pragma once

/*
 * MGM International Assurance's With Profits Plan calculator "MGMIPlan.dll"
 * in the program folder, as the program calls it (rules of
 * products/bridge/ComponentAbi.h). Elsewhere it is a COM server of three
 * classes (quote, projections, withdrawals); here it is a library whose
 * entries work on one plan object that holds all three.
 *
 *   MGMIPlan_Maak()                 a new plan object, or null when the
 *                                   calculator cannot make one
 *   MGMIPlan_Vrij(plan)             releases it
 *
 * Every other entry returns 0 when done and a failure code (negative, as a
 * COM result) otherwise. Amounts are currency: a 64-bit integer of the
 * amount x 10000.
 *
 *   MGMIPlan_ZetStorting(plan, deposit)
 *   MGMIPlan_ZetLooptijd(plan, months)
 *   MGMIPlan_ZetGroei(plan, rate)          the yearly growth rate as a fraction
 *   MGMIPlan_ZetOnttrekModus(plan, mode)   2 without withdrawals, 1 with
 *   MGMIPlan_VoegOnttrekkingToe(plan, amount, fromMonth, toMonth, frequency,
 *                               counter)   months from the plan's start; the
 *                                          frequency "Q", "H" or "Y" (UTF-16)
 *   MGMIPlan_Bereken(plan)                 projects the plan
 *   MGMIPlan_AantalMaanden(plan, &months)  the number of months projected
 *   MGMIPlan_Projectie(plan, month, &v1, &v2, &v3, &v4)
 *                                          the four values of a month
 */

#include "products/bridge/ComponentAbi.h"

#define MGM_INGANG_MAAK "MGMIPlan_Maak"
#define MGM_INGANG_VRIJ "MGMIPlan_Vrij"
#define MGM_INGANG_STORTING "MGMIPlan_ZetStorting"
#define MGM_INGANG_LOOPTIJD "MGMIPlan_ZetLooptijd"
#define MGM_INGANG_GROEI "MGMIPlan_ZetGroei"
#define MGM_INGANG_ONTTREKMODUS "MGMIPlan_ZetOnttrekModus"
#define MGM_INGANG_ONTTREKKING "MGMIPlan_VoegOnttrekkingToe"
#define MGM_INGANG_BEREKEN "MGMIPlan_Bereken"
#define MGM_INGANG_AANTALMAANDEN "MGMIPlan_AantalMaanden"
#define MGM_INGANG_PROJECTIE "MGMIPlan_Projectie"

typedef void *(*MGMMaakF)(void);
typedef void (*MGMVrijF)(void *aPlan);
typedef int32_t (*MGMZetBedragF)(void *aPlan, int64_t aBedrag);
typedef int32_t (*MGMZetGeheelF)(void *aPlan, int32_t aWaarde);
typedef int32_t (*MGMZetReeelF)(void *aPlan, double aWaarde);
typedef int32_t (*MGMOnttrekkingF)(void *aPlan, int64_t aBedrag, int32_t aVanMaand, int32_t aTotMaand,
                                   const TarvoUtf16 *aFrequentie, int32_t aTeller);
typedef int32_t (*MGMBerekenF)(void *aPlan);
typedef int32_t (*MGMAantalMaandenF)(void *aPlan, int32_t *aMaanden);
typedef int32_t (*MGMProjectieF)(void *aPlan, int32_t aMaand, int64_t *aWaarde1, int64_t *aWaarde2, int64_t *aWaarde3,
                                 int64_t *aWaarde4);
