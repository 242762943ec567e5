#pragma once

#include "calculation/engine/BeleggenSparenCalculationObject.h"

// A savings account or another asset in plain values.
struct SpaarT
{
    // Start and end date, name, owner share, start value, proxy and end
    // destination as every account has them; its terms are monthly.
    BeleggenSparenParametersT rekening;
    double rendementPercentage = 0.0; // yearly
    // The periodic deposit, its term, and the date deposits stop.
    double storting = 0.0;
    TermijnSoortT stortingTermijn = TermijnSoortT::Maand;
    TDateTime stortingTot = kGeenDatum;
    // A bank balance (its own assumed return in box 3) rather than another
    // asset; box3 cleared: no box-3 asset (an own-home account).
    bool banktegoed = true;
    bool box3 = true;
};

// Savings and other assets: month by month the value grows at the monthly
// rate of the yearly return, and on the months of the deposit term the
// deposit is added (the first on the start date). Besides what every account
// writes (value under 0 and 105), its own deposits of the year stand under 23
// ("Inleg " + name) and 3, and its value at the start of the year is a
// box-3 asset (tax kind 18, marked as bank balance when it is one).
// Indexation leaves it alone unless the factory gives it a part.
class SpaarCalculationObjectT : public BeleggenSparenCalculationObjectT
{
public:
    explicit SpaarCalculationObjectT(SpaarT aSpaar);

    const SpaarT &getSpaar() const { return fSpaar; }
    double getEigenStortingenDitJaar() const { return fStortingen; }

    void start(TDateTime aDatum) override;
    void doTerm(TDateTime aDatum) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

private:
    bool isStortingsmaand(int aTermijn) const;

    SpaarT fSpaar;
    double fMaandRente;
    double fStortingen = 0.0;
    double fWaardeBeginJaar = 0.0;
};
