#pragma once

// The arithmetic the situation pages' financing sheets share where they
// follow the same formula: the extra borrowing of an investor or fund-mix
// mortgage, the defaults of the repayments, the investment extra from the sheet's inputs, the rounding of
// the need into whole euros with the registration raised to it, and the
// rule that extra box-3 borrowing and own money exclude each other.

#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/common/SituatieOmgeving.h"

#include <QString>

class FinancieringsBladT;

namespace situatie {

// The extra borrowing of an ING investor mortgage or, without one, of a
// fund-mix mortgage, and the caption of its line; none with neither.
struct ExtraLenenT
{
    QString tekst;
    double bedrag = 0;
};
ExtraLenenT BepaalExtraLenen(double aBeleggersHypotheek, double aFondsenMix);
// The extra borrowing of an arithmetic's investor and fund-mix extras: its
// caption and amount into the arithmetic, the amount onto the sheet's line.
// Returns the amount, which the need includes.
double NeemExtraLenenOp(FinancieringsBladT &aBlad, double aBeleggersHypotheek, double aFondsenMix,
                        QString &aTekst, double &aBedrag);
template <class RekenT> double NeemExtraLenenOp(FinancieringsBladT &aBlad, RekenT &aReken)
{
    return NeemExtraLenenOp(aBlad, aReken.extraBeleggersHypotheek, aReken.extraFondsenMix, aReken.extraLenenTekst,
                            aReken.extraLenenBedrag);
}

// The obligations the calculation's process marked for paying off, as the
// defaults of their rows: the repayment amount only when there are some,
// each person's box-1 credit always.
void ZetInlosStandaarden(FinancieringsBladT &aBlad, const ScenarioTotalenT &aTotalen);

// The investment extra with the interest-only part, the return, the term
// and the closing percentage on the sheet.
BeleggingsExtraT BeleggingsExtraVanBlad(const FinancieringsBladT &aBlad, double aTotaal,
                                        double aFinanciering, double aKoopsommen);

// Rounds the need into whole euros: the rounding and the desired need on
// the sheet, the registration raised to at least the need plus the starter
// loan, and the total. Returns the total.
double RondBehoefteAf(FinancieringsBladT &aBlad, double aBehoefte, double aStartersleningBedrag);

// Which of the two excluding amounts the adviser has just left.
enum class VerlatenBedragT { ExtraBox3, EigenGeld };

// Extra box-3 borrowing and own money exclude each other: when both are
// above 0, the one the adviser left last keeps its value and the other
// becomes 0. Returns whether the other one was cleared.
bool SluitExtraBox3EnEigenGeldUit(FinancieringsBladT &aBlad, VerlatenBedragT aVerlaten);

} // namespace situatie
