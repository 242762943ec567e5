#pragma once

#include "calculation/engine/BeleggenSparenCalculationObject.h"
#include "calculation/objects/PeriodiekBedragCalculationObject.h"

// The annuities of a household: the capital of a build-up and a payout in
// payment.

// The build-up of an annuity in plain values.
struct LijfrenteOpbouwT
{
    QString naam;
    // On whose life (0 client, 1 partner): that person's death ends the
    // build-up; the capital at death is the survivors' annuity's affair.
    int persoon = 0;
    double eigenaarAandeel = 100.0;
    // The purchase sum is paid on the purchase date; the premiums from that
    // date in their terms (1, 2, 4 or 12 a year; 0: none) as long as their
    // date lies before premieTot.
    TDateTime aankoopDatum = 0.0;
    double koopsom = 0.0;
    double premie = 0.0;
    int termijnenPerJaar = 0;
    TDateTime premieTot = kGeenDatum;
    double rendementPercentage = 0.0; // yearly
    // The capital becomes the payout on this date (kGeenDatum: never).
    TDateTime eindDatum = kGeenDatum;
    // The capital at the end date as the policy states it; 0: the
    // projection of the deposits.
    double eindkapitaal = 0.0;
    // A box-3 annuity is a box-3 asset; one under the premium-deduction
    // regime is exempt.
    bool box3 = false;
};

// The projection of a build-up by calendar month: the deposits of a month
// (the purchase sum in the purchase month, a premium in every month of a
// term) are made at its start and the value grows each month at the
// monthly rate of the yearly return.
namespace LijfrenteOpbouw {
// The deposits by calendar month (months counted from the year 0).
class StortingenT
{
public:
    explicit StortingenT(const LijfrenteOpbouwT &anOpbouw);
    int aankoopMaand() const { return fAankoopMaand; }
    // What is deposited at the start of month aMaand.
    double storting(int aMaand) const;

private:
    int fAankoopMaand;
    double fKoopsom;
    double fPremie;
    int fLaatstePremie; // months after the purchase month; -1: none
    int fStap = 0;      // months between premiums; 0: none
};

// The value on the first day of the month of aDatum: the deposits of the
// months before it, with their growth.
double waarde(const LijfrenteOpbouwT &anOpbouw, TDateTime aDatum);
// The capital on the end date: the stated end capital, else the value on
// the first day of the first month that does not begin before the end date
// (an end within a month grows through that month). 0 without an end date.
double eindkapitaal(const LijfrenteOpbouwT &anOpbouw);
} // namespace LijfrenteOpbouw

// The capital of an annuity being built up, as an account: from the run's
// start it holds the projected value, brought on at each year end (the
// value after December's deposits); on its end date it closes with the end capital, which the payout
// takes over (the capital leaves the assets). The death of the insured
// closes it as well. Each year it stands under 0 and 105 with its value;
// a box-3 annuity is a box-3 asset (kind 18) with its value at the start of
// the year. Its premiums are the premium object's: it writes no deposits.
class LijfrenteOpbouwCalculationObjectT : public BeleggenSparenCalculationObjectT
{
public:
    explicit LijfrenteOpbouwCalculationObjectT(LijfrenteOpbouwT anOpbouw);

    const LijfrenteOpbouwT &getOpbouw() const { return fOpbouw; }

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void beforeStep(TDateTime aDatum) override;
    void doTerm(TDateTime aDatum) override;
    void onEvent(const CalcEvent &anEvent) override;
    void collectYear(CalculationYearResultsT &aJaar) override;
    void resetYear() override;

private:
    // Brings the projection on to the value after the deposits of month
    // aMaand (months counted from the year 0).
    void naStortingTot(int aMaand);

    LijfrenteOpbouwT fOpbouw;
    LijfrenteOpbouw::StortingenT fStortingen;
    double fMaandRente;
    // The projection after the deposits of month fMaand.
    double fNaStorting = 0.0;
    int fMaand = 0;
    double fWaardeBeginJaar = 0.0;
};

// An annuity payout: the yearly amount by the month between its dates (see
// PeriodiekBedragCalculationObjectT), an income of the insured (persoon of
// the amount). At the insured's death the survivor receives the transition
// percentage of the payout from then on, as the survivor's own income (the
// year of the death splits its sum by whose months they were); without a
// percentage, or when the survivor died first, the death ends it. The
// survivor's death ends it too. The amount's own stoptBijOverlijden is not
// used.
class LijfrenteUitkeringCalculationObjectT : public PeriodiekBedragCalculationObjectT
{
public:
    // anOvergangPercentage: what the survivor keeps (0..100); give 0 for a
    // household without a survivor.
    LijfrenteUitkeringCalculationObjectT(PeriodiekBedragT aBedrag, double anOvergangPercentage);

    // The one receiving the payout now (0 client, 1 partner).
    int getOntvanger() const { return fOntvanger; }
    double getOvergangPercentage() const { return fOvergangPercentage; }

    void doTerm(TDateTime aDatum) override;
    void onEvent(const CalcEvent &anEvent) override;
    void resetYear() override;

protected:
    double maandbedrag(TDateTime aDatum) const override;
    void schrijfJaar(CalculationYearResultsT &aJaar, double aBedrag) override;

private:
    double clientAandeel() const;

    double fOvergangPercentage;
    int fOntvanger;
    double fOvergangFactor = 1.0;
    bool fOvergegaan = false;
    bool fOverleden[2] = {false, false};
    double fClientDitJaar = 0.0;
};
