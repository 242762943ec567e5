#pragma once

// What leaving page kb.0 carries into the construction, before the choices
// themselves are stored: a policy continued fiscally or surrendered into a
// new product hands its identity and history to the policy and account of
// the loan part it goes to; an existing product tied unchanged to a loan
// part that holds its placeholder ("XXXXLEV" and the like) is copied whole
// into that placeholder, which then stands for it in the calculations. Link
// flags on both sides say which existing product was copied; they are
// cleared first, so they always follow the choices of the moment. Works on
// the model only; existing products are visited within their counts and a
// loan part's first policy only when it exists, so no list ever grows.

#include "core/base/Types.h"
#include "pages/construction/KoppelingBestaandeKeuzes.h"

class AnalyseBestaandeVoorzieningenDataT;
class BeleggingsrekeningDataT;
class DataBooleanFieldT;
class GemengdeVerzekeringDataT;
class HypotheekBerekeningItemDataT;
class KoppelingBestaandFieldT;
class RisicoVerzekeringDataT;

// The choice field of the existing product of page row aRij (0..17) and its
// switch "continue in the new construction"; none for a row whose product
// is not counted (the lists are never grown to find one).
struct KoppelingModelRijT
{
    KoppelingBestaandFieldT *keuze = nullptr;
    DataBooleanFieldT *voortzetten = nullptr;
};
KoppelingModelRijT KoppelingModelRij(AnalyseBestaandeVoorzieningenDataT &aVoorzieningen, int aRij);

struct KoppelingLooptijdT
{
    int jaren = 0;
    int maanden = 0;
    bool operator==(const KoppelingLooptijdT &) const = default;
};

// What remains from aVanaf of a term of aJaren years and aMaanden months
// that started on aStart: whole periods of 30.4375 days up to the end, as
// years and months. An end before aVanaf leaves nothing.
KoppelingLooptijdT ResterendeLooptijd(TDateTime aStart, int aJaren, int aMaanden, TDateTime aVanaf);

// The whole existing policy S into the placeholder policy P, its terms
// shortened to what remains from aVanaf (the calculation's start date).
void CopyBestaandePolis(GemengdeVerzekeringDataT &S, GemengdeVerzekeringDataT &P, TDateTime aVanaf);
// The whole existing term-life policy S into the placeholder T; its terms
// as they are.
void CopyBestaandeRisicoPolis(RisicoVerzekeringDataT &S, RisicoVerzekeringDataT &T);
// The whole existing account S into the placeholder R, its term shortened.
void CopyBestaandeRekening(BeleggingsrekeningDataT &S, BeleggingsrekeningDataT &R,
                           TDateTime aVanaf);

// Everything the choices carry (rows 0..15; the income-protection rows
// carry nothing).
void CarryIntoConstructie(HypotheekBerekeningItemDataT &aBerekening,
                          AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                          const KoppelingKeuzesT &aKeuzes);
