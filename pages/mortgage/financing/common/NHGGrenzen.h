#pragma once

// The limits of the national mortgage guarantee (NHG): the loan must stay
// within the cost limit of the year and within the loan limit on the home's
// market value, each raised only by the money actually spent on
// energy-saving measures (the cost limit up to its figure with measures,
// the value up to the energy share of it: the rules of NormWaarde, which
// the maximum test reads as well), and the home itself may cost no more
// than the cost limit (the lower of its price and value, with the
// renovation). A loan or home over any of them cannot get NHG; the check
// says which limit, its figure, by how much and what to change on the page,
// in the words the situation pages show under the NHG fee and in their
// warning on leaving the page, and a page that proposes NHG ticked follows
// the same check.

#include <QString>

class MaximaalProductDbT;

struct NHGGrenzenT
{
    double kostengrens = 470000;           // value 287
    double kostengrensEnergie = 498200;    // value 410
    double margeMarktwaarde = 0;           // value 387: the loan at most (1 + m) x the market value
    double margeEnergie = 0.06;            // value 390: the same with energy-saving measures

    // The figures of the product database (the process-wide one without a
    // database), each defaulted to the year's figure where it lacks it.
    static NHGGrenzenT uit(MaximaalProductDbT *aDb = nullptr);

    // The cost limit and the loan limit on a value with anEnergieBesteed
    // spent on energy-saving measures (0: none), on these figures.
    double kostengrensVoor(double anEnergieBesteed) const;
    double waardegrensVoor(double aMarktwaarde, double anEnergieBesteed) const;
};

struct NHGGrensInvoerT
{
    double lening = 0;      // the loan under NHG (without a residual debt NHG takes on its own)
    double marktwaarde = 0; // the market value, after the renovation where there is one
    double energieBesteed = 0; // the money spent on energy-saving measures (0: none)
    // What the home costs as NHG counts it: the lower of the price and the
    // market value, plus the renovation (0: not checked).
    double woningkosten = 0;
    // What those costs are made of, in the message (empty: the price or the
    // lower value, with the renovation).
    QString woningkostenUitleg;
};

struct NHGGrensUitkomstT
{
    double kostengrens = 0;     // the cost limit that counts, with the energy money
    double waardegrens = 0;     // the loan limit on the market value, with the energy money
    double boven = 0;           // how far the loan is over the cost limit (0 within)
    double bovenWaarde = 0;     // how far over the value limit (0 within; none without a value)
    double bovenKosten = 0;     // how far the home's costs are over the cost limit (0 within or unchecked)
    QString melding;            // the Dutch message; empty within both
    bool overschreden() const { return !melding.isEmpty(); }
};

NHGGrensUitkomstT ToetsNHGGrenzen(const NHGGrensInvoerT &anInvoer, const NHGGrenzenT &aGrenzen);
