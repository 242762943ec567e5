#pragma once

// The limits of the national mortgage guarantee (NHG): the loan must stay
// within the cost limit of the year (higher with energy-saving measures)
// and a share of the home's market value (100 %, or 106 % with
// energy-saving measures), and the home itself may cost no more than the
// cost limit (the lower of its price and value, with the renovation). A
// loan or home over any of them cannot get NHG; the check says which limit
// and by how much, in the words the situation pages show under the NHG fee
// and in their warning on leaving the page, and a page that proposes NHG
// ticked follows the same check.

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
};

struct NHGGrensInvoerT
{
    double lening = 0;      // the loan under NHG (without a residual debt NHG takes on its own)
    double marktwaarde = 0; // the market value, after the renovation where there is one
    bool energiebesparend = false;
    // What the home costs as NHG counts it: the lower of the price and the
    // market value, plus the renovation (0: not checked).
    double woningkosten = 0;
};

struct NHGGrensUitkomstT
{
    double kostengrens = 0;     // the limit that counts
    double waardegrens = 0;     // the share of the market value that counts
    double boven = 0;           // how far the loan is over the cost limit (0 within)
    double bovenWaarde = 0;     // how far over the value limit (0 within; none without a value)
    double bovenKosten = 0;     // how far the home's costs are over the cost limit (0 within or unchecked)
    QString melding;            // the Dutch message; empty within both
    bool overschreden() const { return !melding.isEmpty(); }
};

NHGGrensUitkomstT ToetsNHGGrenzen(const NHGGrensInvoerT &anInvoer, const NHGGrenzenT &aGrenzen);
