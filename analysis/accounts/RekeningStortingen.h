#pragma once

class BeleggingsrekeningDataT;

// The deposits of an account as its own calculators read them from
// ExtraStortingen, entry by entry: a deposit with term 0 is the initial
// deposit, a deposit with another term the periodic deposit (and its term),
// a withdrawal with a term the periodic withdrawal (and its term). A later
// entry of the same kind overrides an earlier one; an amount without an
// entry stays 0.
struct RekeningStortingenT
{
    double eersteStorting = 0;
    double periodiekeStorting = 0;
    double onttrekking = 0;
    int stortingTermijn = 0;
    int onttrekkingTermijn = 0;

    static RekeningStortingenT lees(const BeleggingsrekeningDataT &aRekening);
    // Every entry, classified the same way, gets its amount back.
    void schrijfTerug(BeleggingsrekeningDataT &aRekening) const;
};

// Whether a periodic amount of term aTermijn falls in calendar month aMaand
// (1..12): every month, January/April/July/October, January and July, or
// January; never for the other terms.
bool isTermijnMaand(int aTermijn, int aMaand);
