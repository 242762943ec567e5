#pragma once

#include "calculation/engine/TermijnCalculationObject.h"

// What an annuity pays the survivor after the first death (the transition
// kinds of an annuity): the percentage the surviving client and the
// surviving partner keep.
enum class LijfrenteOvergangT
{
    Geen = 0,                // it ends at the owner's death
    Client100Partner100 = 1, // the survivor keeps all of it
    Client100Partner70 = 2,  // a surviving client all, a surviving partner 70 %
    Client70Partner70 = 3,   // the survivor keeps 70 %
};

// The yearly amounts the scenarios put into the payout objects.
namespace LijfrenteUitkeringBedrag {
// What the transition costs over n years: (0.2 × n)² × 0.02 (100/100),
// × 0.015 (100/70), × 0.013 (70/70); none: 0.
double getKostenfactor(LijfrenteOvergangT anOvergang, int aJaren);
// The payout of an accumulated capital over n years (at least 1) at the
// annuity interest (percent): without interest the capital / n; else the
// capital divided by the certain annuity factor (a bank annuity) or by the
// life annuity factor at the owner's age; truncated to whole euros, then
// divided by 1 + the transition's cost factor.
double getJaarbedragUitKapitaal(double aKapitaal, int aJaren, double aRentePercentage,
                                bool aBancair, int aLeeftijd, LijfrenteOvergangT anOvergang);
// A survivors' annuity: the capital at death divided by the life annuity
// factor at the deceased's age for the duration in years, rounded to whole
// euros; 0 for a duration of 0.
double getNabestaandenJaarbedrag(double aKapitaal, int aLeeftijd, int aJaren,
                                 double aRentePercentage);
} // namespace LijfrenteUitkeringBedrag

// An annuity payout from an accumulated capital: the yearly amount in its
// terms (a yearly term pays it once a year on the start date's anniversary)
// from the start date up to the end date, a taxed income (its category,
// 73, and kind 0) with the owner share (100 the client, 0 the partner).
// After the first death the transition says what goes on: the survivor's
// percentage of the amount, the survivor becoming the owner; without a
// transition the owner's death ends it. The last death always ends it.
class LijfrenteUitkeringOpbouwFaseCalculationObjectT : public TermijnCalculationObjectT
{
public:
    LijfrenteUitkeringOpbouwFaseCalculationObjectT(QString aNaam, double aJaarbedrag,
                                                   LijfrenteOvergangT anOvergang, int aCategorie,
                                                   double anEigenaarAandeel, TermijnSoortT aTermijn,
                                                   TDateTime aStart, TDateTime anEinde);

    double getJaarbedrag() const { return fJaarbedrag; }
    LijfrenteOvergangT getOvergang() const { return fOvergang; }
    double getEigenaarAandeel() const { return fEigenaarAandeel; }
    // The part of the amount paid now (1 until a death changes it).
    double getFactor() const { return fFactor; }
    bool isBeeindigd() const { return fBeeindigd; }

    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;
    void onEvent(const CalcEvent &anEvent) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

private:
    double fJaarbedrag;
    LijfrenteOvergangT fOvergang;
    int fCategorie;
    double fEigenaarAandeel;
    double fFactor = 1.0;
    bool fOverleden[2] = {false, false};
    bool fBeeindigd = false;
    double fDitJaar = 0.0;
};

// The survivors' annuity the death scenario adds: paid to the survivor
// from the annuity start date for its duration; it ends at the survivor's
// death and knows no transition.
class LijfrenteUitkeringOpbouwFaseNabestaandeCalculationObjectT
    : public LijfrenteUitkeringOpbouwFaseCalculationObjectT
{
public:
    LijfrenteUitkeringOpbouwFaseNabestaandeCalculationObjectT(QString aNaam, double aJaarbedrag,
                                                              int aCategorie,
                                                              double anEigenaarAandeel,
                                                              TermijnSoortT aTermijn,
                                                              TDateTime aStart, TDateTime anEinde);
};
