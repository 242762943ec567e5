#pragma once

#include "core/base/Types.h"

#include <vector>

// Monthly repayment schedules of a loan: up to 360 rows of interest,
// repayment and remaining debt, with running totals. Setters recompute the
// whole schedule, and only when the value actually changes.
//
// Months are numbered 1..n. Asked for a month before 1 the schedule answers
// the state before the first payment; after the term, the per-month values
// are 0 and the totals stay at their final value.
class AflossingsSchemaT
{
public:
    static constexpr int kMaxLooptijd = 360;
    static constexpr double kMinRente = 0.00001;

    virtual ~AflossingsSchemaT() = default;

    void setBedrag(double aBedrag);
    void setRente(double aRente);       // at least 0.00001
    void setLooptijd(int aMaanden);     // kept within 1..360

    double getBedrag() const { return fBedrag; }
    double getRentePercentage() const { return fRente; } // the rate as set (a fraction)
    int getLooptijd() const { return fLooptijd; }

    double getRente(int aMaand) const;
    double getAflossing(int aMaand) const;
    double getRestschuld(int aMaand) const; // after month aMaand
    double getAfgelost(int aMaand) const;   // repayments up to and including aMaand
    double getRentetotaal(int aMaand) const;
    double getTotaalBetaald(int aMaand) const;

protected:
    AflossingsSchemaT(int aMaanden, double aRente, double aBedrag);

    struct Regel
    {
        double rente = 0.0;
        double aflossing = 0.0;
        double restschuld = 0.0;
        double afgelost = 0.0;
        double rentetotaal = 0.0;
    };
    // Fills fRegels (index 0 = month 1) from amount, rate and term.
    virtual void bereken() = 0;
    void herbereken();

    double fBedrag;
    double fRente;
    int fLooptijd;
    std::vector<Regel> fRegels;

private:
    const Regel *regel(int aMaand) const;
};

// Annuity: equal monthly payments at a monthly rate r (fraction; 5 % a year
// is 0.05 / 12).
class AnnuiteitCalculationT : public AflossingsSchemaT
{
public:
    AnnuiteitCalculationT(int aMaanden, double aMaandRente, double aBedrag);

    // amount * (1 + r)^n * r / ((1 + r)^n - 1)
    double getBrutoMaandlast() const { return fMaandlast; }

    // The same payment for any term and rate, without the limits of the
    // schedule (a term of 480 months stays 480); a rate of 0 or less gives
    // the amount spread evenly, a term below 1 the whole amount.
    static double berekenMaandlast(double aBedrag, double aMaandRente, int aMaanden);

protected:
    void bereken() override;

private:
    double fMaandlast = 0.0;
};

// Linear: equal repayments; the interest of a month is the remaining debt
// before it times the yearly rate / 12.
class LineairCalculationT : public AflossingsSchemaT
{
public:
    LineairCalculationT(int aMaanden, double aJaarRente, double aBedrag);

    double getAflossingPerMaand() const;
    double getMaandlast(int aMaand) const; // repayment plus interest

protected:
    void bereken() override;
};
