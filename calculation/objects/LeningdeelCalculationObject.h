#pragma once

#include "calculation/engine/OpnameStortingProxy.h"
#include "calculation/engine/TermijnCalculationObject.h"

#include "core/enum/Enumerations.h"

#include <memory>

// One loan part in plain values. Amounts are the debt at the start date.
struct LeningdeelT
{
    QString naam;
    SoortHypotheekT soort = shAflossingsvrijeHypotheek;
    TDateTime ingangsDatum = 0.0;
    int looptijdMaanden = 360; // the part's own term, also beyond 360
    double bedragBox1 = 0.0;
    double bedragBox3 = 0.0;
    double rentePercentage = 0.0; // yearly, during the fixed-rate period
    // The rate after the fixed-rate period of duurRVPMaanden months from the
    // start; below 0 (or a period of 0) the rate stays.
    double renteNaRVPPercentage = -1.0;
    int duurRVPMaanden = 0;
    double eigenaarAandeel = 100.0; // the client's share
    // Months of interest deduction the debt used before this part (a debt
    // carried over): deduction ends after 360 months in all.
    int aftrekMaandenGebruikt = 0;
    // Deductible financing costs, in the start year.
    double aftrekbareKosten = 0.0;
    // Months from the start without interest and repayment, and without
    // repayment (an annuity then runs over the months left): a starter's
    // loan until its test moments.
    int renteVrijeMaanden = 0;
    int aflossingsVrijeMaanden = 0;
    // Months from the start in which the household pays the part's
    // instalment, interest and repayment, while the balance stays what it
    // is when they end: a current part whose balance is given as what it
    // owes when the advice starts, those months' repayments being in it
    // already. The instalment is the one after them (an annuity over the
    // months left from then, a linear part's amount over those months).
    int vasteSchuldMaanden = 0;
    // A category the debt is also written under at the year end (16 a
    // bridging loan, 103 a starter's loan); -1: none.
    int schuldCategorie = -1;
    // The handle a linked policy or account pays its capital into; made when
    // none is given.
    std::shared_ptr<OpnameStortingProxyT> proxy;
};

// A loan part month by month over its own term, from its start date: a term
// on every monthly date, interest on the debt before it at the monthly rate
// (the yearly rate / 12; after the fixed-rate period the new rate).
//   Annuity: an equal payment, recomputed on the remaining debt and months
//     when the rate changes.
//   Linear: the amount / term repaid each month.
//   Every other form (savings, life, investment, hybrid, unit-linked,
//     bank-savings, BEW, credit): interest only; a linked capital paid in
//     through the proxy repays it.
// On the end date the debt left is repaid. The debt's box-1 and box-3 parts
// keep their ratio. Months free of interest pay nothing; months free of
// repayment pay interest only; months of a fixed balance pay the instalment
// and leave the balance.
//
// Yearly items (owner share): 18 interest and 3; 19 repayments, and 3 for
// those paid by the household (not those of a linked capital), the
// repayments of months of a fixed balance as a 19 item of their own (its
// text the name and kVoorVasteSchuld) so that the repayments under the
// name are what the balance fell by; 20 the
// interest not deductible (the box-3 part, and all after 360 months of
// deduction); 15, 1 and 106 the debt at the year end, 17 its box-3 part;
// 25 the financing costs in the start year. Tax items: the deductible
// interest and costs as own-home deduction (kind 4), the box-3 debt at the
// start of the year (kind 19).
class LeningdeelCalculationObjectT : public TermijnCalculationObjectT, public OpnameStortingDoelT
{
public:
    // What the text of the 19 item of the months of a fixed balance adds to
    // the part's name.
    static inline const QString kVoorVasteSchuld = QStringLiteral(" (vóór de ingangsdatum van het advies)");

    explicit LeningdeelCalculationObjectT(LeningdeelT aDeel);
    ~LeningdeelCalculationObjectT() override;

    const LeningdeelT &getDeel() const { return fDeel; }
    const std::shared_ptr<OpnameStortingProxyT> &getProxy() const { return fProxy; }
    double getRestschuld() const { return fRestschuld; }
    // The annuity's current monthly payment (0 for the other forms).
    double getMaandlast() const { return fMaandlast; }
    // The yearly rate in percent of month n of the term.
    double getRentePercentage(int aMaand) const;

    // A capital paid in repays the debt (at most the debt); the answer is the
    // amount booked.
    double stort(TDateTime aDatum, const QString &aTekst, double aBedrag) override;
    double onttrek(TDateTime aDatum, const QString &aTekst, double aBedrag) override;
    double getSaldo() const override;

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

private:
    struct Maand
    {
        double rente = 0.0;
        double aflossing = 0.0;
    };
    // Month n of the term: its interest and repayment; the debt goes down.
    Maand berekenMaand(int aMaand);
    double box3Deel() const;
    bool isAflossend() const;

    LeningdeelT fDeel;
    std::shared_ptr<OpnameStortingProxyT> fProxy;
    double fRestschuld;
    double fMaandlast = 0.0;
    double fMaandlastRente = -1.0; // the rate the payment was computed for
    bool fAfgesloten = false;
    bool fBestaatDitJaar = false;
    double fSchuldBeginJaar = 0.0;

    double fRente = 0.0;
    double fAftrekbareRente = 0.0;
    double fAflossing = 0.0;         // paid by the household
    // The part of it paid in months of a fixed balance: repaid in the
    // balance given, so it lowers no balance of the run.
    double fAflossingVast = 0.0;
    double fAflossingKapitaal = 0.0; // paid in by a linked capital
};
