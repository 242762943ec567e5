#pragma once

#include "calculation/engine/CalculationObject.h"

// Payment terms, numbered as the payment-term enumeration numbers them.
enum class TermijnSoortT : int
{
    Eenmalig = 0, // one term, on the start date
    Maand = 1,
    VierWeken = 2, // every 28 days
    Kwartaal = 3,
    Halfjaar = 4,
    Jaar = 5,
    Premievrij = 6, // no terms
};

// A calculation object that acts per payment term. Term 1 falls on the start
// date; term n on the start date moved by n − 1 periods (calendar months
// from the start date itself, so the 31st keeps returning as the month's
// last day; 28 days for four weeks). Terms fall before the end date; the end
// date itself is no term. Subclasses that override doTerm call this class's
// doTerm, which counts the term.
class TermijnCalculationObjectT : public CalculationObjectT
{
public:
    // An end date of kGeenDatum: terms without end.
    TermijnCalculationObjectT(QString aNaam, TDateTime aStartDatum, TDateTime anEindDatum,
                              TermijnSoortT aTermijn);

    TDateTime getStartDatum() const { return fStartDatum; }
    TDateTime getEindDatum() const { return fEindDatum; }
    TermijnSoortT getTermijnSoort() const { return fTermijn; }

    // 12, 13, 4, 2 or 1 terms a year; 0 for a single payment or none.
    static int getTermijnenPerJaar(TermijnSoortT aTermijn);

    // The date of term n (from 1), kGeenDatum when there is no such term.
    TDateTime getTermijnDatum(int aNummer) const;
    bool isTermijnDatum(TDateTime aDatum) const;
    // The number of the last term made (terms before the run's start count:
    // a loan in its 100th month starts the run at 100).
    int getTermijnNummer() const { return fTermijnNummer; }
    // Terms made in the current calendar year.
    int getTermijnenDitJaar() const { return fTermijnenDitJaar; }

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;
    void resetYear() override;

private:
    // The date of term n as if there were no end date.
    TDateTime ruweTermijnDatum(int aNummer) const;
    // The number of the first term after the date (it may lie past the end).
    int eersteTermijnNa(TDateTime aNa) const;

    TDateTime fStartDatum;
    TDateTime fEindDatum;
    TermijnSoortT fTermijn;
    // The start date's year, taken apart once (0 until first asked): every
    // term date of the run checks it.
    mutable int fStartJaar = 0;
    // The last answer of eersteTermijnNa: term fGevondenNummer is the first
    // after any date in [fGevondenVan, fGevondenTot), fGevondenTot being its
    // own date. The run asks every object for its next date at every step,
    // mostly for a date within the same term.
    mutable int fGevondenNummer = 0;
    mutable TDateTime fGevondenVan = 0.0;
    mutable TDateTime fGevondenTot = 0.0;
    int fTermijnNummer = 0;
    int fTermijnenDitJaar = 0;
};
