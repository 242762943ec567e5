#pragma once

// The responsible gross monthly burden and mortgage of the general lending
// norm (the orientation's quick answer): a housing ratio looked up for the
// test income, taken over the incomes, less the charge of the credit limits
// and of the interest-only box-3 part; the mortgage is the box-3 part plus
// the annuity that the rest of the burden carries over the term.

class MaximaalProductDbT;

struct VerantwoordInvoerT
{
    // State-pension flags of the first and second person; the flag of the
    // person with the higher income picks the ratio table.
    bool aowEerste = false;
    bool aowTweede = false;
    int looptijdJaren = 30;     // 0 is taken as 30
    bool gezamenlijk = false;   // a household of two: one income alone gets no surcharge
    double box3deel = 0;        // part of the mortgage in box 3 (interest only)
    double rentePercentage = 0; // the test rate in percent
    double inkomenEerste = 0;   // yearly gross incomes
    double inkomenTweede = 0;
    double kredietlimieten = 0; // the sum of the credit limits
};

struct VerantwoordT
{
    double maandlast = 0; // whole euros, never below 0
    double hypotheek = 0; // whole euros, never below 0
};

// The ratio comes from BepaalWoonquote with the surcharge band of numbered
// values 402 and 401 (+3 points, at most the ratio at the band's top).
// Yearly room = income x ratio - 0.24 x credit limits - box-3 part x rate;
// burden = room / 12; mortgage = box-3 part + present value of the burden as
// a monthly annuity over the term at the test rate. Both are truncated to
// whole euros and floored at 0.
VerantwoordT BerekenVerantwoordeHypotheek(const VerantwoordInvoerT &anInvoer,
                                          MaximaalProductDbT *aDb = nullptr);

// The present value of a monthly payment over aMaanden months at a yearly
// rate in percent (the payment times the months at a rate of 0).
double ContanteWaardeAnnuiteit(double aMaandbedrag, double aRentePercentage, int aMaanden);
