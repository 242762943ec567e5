#pragma once

#include "calculation/engine/CalculationEvent.h"
#include "calculation/engine/CalculationObject.h"

// The scenario's own events: pre-processors that tell every object and
// post-processor of the run, on their date, what happens to the household.
// What follows from it is each object's own affair (an income stops, a
// pension starts, a policy pays out); the benefit objects of a scenario
// are separate.

// Sends one event on its date, once. A date before the run's first day is
// sent on that first day: the scenario has already happened.
class GebeurtenisCalculationObjectT : public CalculationObjectT
{
public:
    GebeurtenisCalculationObjectT(QString aNaam, TDateTime aDatum, CalcEvent anEvent);

    TDateTime getDatum() const { return fDatum; }
    const CalcEvent &getEvent() const { return fEvent; }
    bool isVerstuurd() const { return fVerstuurd; }

    void start(TDateTime aDatum) override;
    TDateTime nextDate(TDateTime aNa) const override;
    void doTerm(TDateTime aDatum) override;

protected:
    // Called right after the event went out, on its date.
    virtual void naEvent(TDateTime) {}

private:
    TDateTime fDatum;
    TDateTime fEersteDag = 0.0;
    CalcEvent fEvent;
    bool fVerstuurd = false;
};

// The death of a person (0 client, 1 partner) on the date: the person's
// labour income, AOW and premiums stop; term-life and mixed policies on the
// person's life pay out and repay the loan part they are tied to; the
// survivor's AOW becomes the single amount; partner's pensions start.
class OverlijdenCalculationObjectT : public GebeurtenisCalculationObjectT
{
public:
    // aGeslachtNabestaande: 0 man, 1 woman.
    OverlijdenCalculationObjectT(int aOverledene, int aGeslachtNabestaande,
                                 TDateTime aGeboorteDatumNabestaande, TDateTime aDatum);

    int getOverledene() const { return getEvent().persoon; }
    int getGeslachtNabestaande() const { return fGeslachtNabestaande; }
    TDateTime getGeboorteDatumNabestaande() const { return fGeboorteDatumNabestaande; }

private:
    int fGeslachtNabestaande;
    TDateTime fGeboorteDatumNabestaande;
};

// A person (0 client, 1 partner) stops working, or works less, from the
// date: the labour income goes down by the reduction percentage. A
// reduction of 0, or anything outside 1..100, is taken as 100: a full stop.
class EerderStoppenCalculationObjectT : public GebeurtenisCalculationObjectT
{
public:
    EerderStoppenCalculationObjectT(int aPersoon, int aReductiePercentage, TDateTime aDatum);

    // The reduction as applied (1..100).
    static double getReductie(int aReductiePercentage);
};

// The gross yearly salary of a person (0 client, 1 partner) changes by the
// amount from the date on.
class MutatieLoonCalculationObjectT : public GebeurtenisCalculationObjectT
{
public:
    MutatieLoonCalculationObjectT(TDateTime aDatum, double aBedrag, int aPersoon);
};
