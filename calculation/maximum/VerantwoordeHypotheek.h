#pragma once

#include <QString>

// The quick maximum mortgage and monthly margin of the general lending norm
// (the orientation pages and the loan distribution of the construction): a
// housing ratio looked up for the test income, taken over both incomes, less
// the charge of the credit limits and of the box-3 part; the mortgage is the
// box-3 part plus the annuity that the rest carries over the term. The
// responsible burden and mortgage of the orientation (BerekenVerantwoordeHypotheek)
// and the maximum on income of the loan distribution
// (BerekenMaximaleHypotheekOpInkomen) are this calculation under their own
// names.

class MaximaalProductDbT;

// The question: the first person is the client, the second the partner.
struct VerantwoordInvoerT
{
    bool aowEerste = false;
    bool aowTweede = false;
    int looptijdJaren = 30;     // 0 is taken as 30
    bool gezamenlijk = false;   // passed to the ratio lookup
    double box3deel = 0;        // part of the mortgage in box 3
    double rentePercentage = 0; // the test rate in percent
    double inkomenEerste = 0;   // yearly gross incomes
    double inkomenTweede = 0;
    double kredietlimieten = 0; // the sum of the credit limits
    // A household without partner: the single consumer's amount of the norm
    // comes on top of the maximum (never for one of a couple asked alone).
    bool alleenstaand = false;
};

struct OrientatieMaximumT
{
    double maandruimte = 0; // whole euros, never below 0
    double maximum = 0;     // whole euros, never below 0
    // Why nothing could be computed (a test rate of 0, no ratio for the
    // income, a box-3 charge without a denominator); both amounts are then
    // 0. Empty when computed.
    QString nietBerekenbaar;
    bool isBerekenbaar() const { return nietBerekenbaar.isEmpty(); }
};

// Test income T = the higher income + the share of numbered value 411 (one
// third by default) of the lower one (the partner's alone when the client has
// none). Ratio q at T, raised by 3 points for T strictly between numbered
// values 402 and 401, but not above the ratio at a fixed income of 30,000.
// Yearly budget q x both incomes - 0.24 x credit limits - the box-3 charge
// 12 x (box-3 part / A) x 100q / (100q - v308 x rate + v38); the monthly
// margin is that budget / 12 and the maximum its present value over the term
// plus the box-3 part, both truncated; for a single household the law's
// single amount is added when the test income is above its limit and the
// budget is not negative.
OrientatieMaximumT BepaalOrientatieMaximum(const VerantwoordInvoerT &aVraag, MaximaalProductDbT *aDb = nullptr);
// The same in the callers' argument order; false when not computable.
bool BepaalOrientatieMaximum(bool aNaAOWClient, bool aNaAOWPartner, int aLooptijdJaren, double &aMaandruimte,
                             double &aMaximum, bool anEenInkomenUitgesloten, double aBox3deel, double aToetsrente,
                             double anInkomenPartner, double anInkomenClient, double aKredietlimieten,
                             MaximaalProductDbT *aDb = nullptr);

struct VerantwoordT
{
    double maandlast = 0; // whole euros, never below 0
    double hypotheek = 0; // whole euros, never below 0
    QString nietBerekenbaar{};
};

VerantwoordT BerekenVerantwoordeHypotheek(const VerantwoordInvoerT &anInvoer, MaximaalProductDbT *aDb = nullptr);
// The argument order of the orientation: state-pension flags of the first and
// second person, term, out burden, out mortgage, joint flag, box-3 part, rate,
// second income, first income, credit limits.
inline bool BerekenVerantwoordeHypotheek(bool anAOWEerste, bool anAOWTweede, int aLooptijdJaren, double &aMaandlast,
                                         double &aHypotheek, bool aGezamenlijk, double aBox3deel, double aRente,
                                         double anInkomenTweede, double anInkomenEerste, double aKredietlimieten)
{
    return BepaalOrientatieMaximum(anAOWEerste, anAOWTweede, aLooptijdJaren, aMaandlast, aHypotheek, aGezamenlijk,
                                   aBox3deel, aRente, anInkomenTweede, anInkomenEerste, aKredietlimieten);
}

// The maximum mortgage on income of the loan distribution: no box-3 part and
// no credit limits; aNaAOW is the state-pension flag of the applicant(s)
// asked, aMetPartner whether the dossier has a partner (passed to the ratio
// lookup; without one the single amount applies). 0 when not computable.
double BerekenMaximaleHypotheekOpInkomen(double anInkomenClient, double anInkomenPartner, double aToetsrente,
                                         int aLooptijdJaren, bool aNaAOW = false, bool aMetPartner = false,
                                         MaximaalProductDbT *aDb = nullptr);

// The present value of a monthly payment over aMaanden months at a yearly
// rate in percent (the payment times the months at a rate of 0).
double ContanteWaardeAnnuiteit(double aMaandbedrag, double aRentePercentage, int aMaanden);
