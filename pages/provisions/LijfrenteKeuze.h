#pragma once

// What the annuity pages of the existing provisions share: which annuity a
// page edits, the fiscal regime an annuity gets from the origin of its
// purchase sum, and the age of the insured at a date.
//
// All annuities of a household stand in one list; the flags isBancair,
// isOpbouw and isUitkering say what each is. The page of kind K with index
// k edits the k-th annuity of kind K among the counted ones (the first
// AantalBestaandeLijfrentesNew items). A kind with fewer annuities than the
// index needs (first entry, or a division changed since) takes an annuity
// that no page of any kind can call its own: first an item without kind
// flags, then an item of another kind beyond that kind's count, else a new
// one at the end. The page writes its flags when it stores, and from then on
// the item is its own. Between choosing and storing a page holds its item,
// so a page of another kind never takes the same one.

#include "core/base/Types.h"

#include <optional>

class AnalyseBestaandeVoorzieningenDataT;
class HuidigeSituatieDataT;
class LijfrenteDataT;

enum class LijfrenteSoortT
{
    Bancair,     // bank annuity being built up
    Verzekering, // annuity insurance being built up
    Uitgesteld,  // deferred payout
};

// The annuity is of the kind by its flags.
bool IsLijfrenteVanSoort(const LijfrenteDataT &aLijfrente, LijfrenteSoortT aSoort);

// The annuity of the kind and index for the page; the page holds it until
// it lets it go (LaatLijfrenteLos), which it does once its flags are
// stored. aPagina identifies the page.
LijfrenteDataT &KiesLijfrente(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                              LijfrenteSoortT aSoort, int anIndex, const void *aPagina);
void LaatLijfrenteLos(const void *aPagina);

// One origin of a purchase sum and the regime it gives: the later regime
// when the year is after the boundary year.
struct HerkomstRegelingT
{
    int herkomst;
    int regeling;
    int regelingNaGrens;
    int grensjaar;
};

// The regime of the origin in the table for a start in that year; none for
// an origin the table does not hold (the stored regime then stands).
std::optional<int> FiscaleRegelingVoor(const HerkomstRegelingT *aTabel, int anAantal,
                                       std::optional<int> aHerkomst, int aJaar);
template <int N>
std::optional<int> FiscaleRegelingVoor(const HerkomstRegelingT (&aTabel)[N],
                                       std::optional<int> aHerkomst, int aJaar)
{
    return FiscaleRegelingVoor(aTabel, N, aHerkomst, aJaar);
}

// The age in completed years at the date of the client (owner 0) or the
// partner (owner 1); none for another owner or without a date of birth.
std::optional<int> LeeftijdOp(const HuidigeSituatieDataT *aSituatie, int anEigenaar,
                              TDateTime aDatum);
