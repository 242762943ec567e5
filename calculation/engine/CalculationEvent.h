#pragma once

#include "core/base/Types.h"

class CalculationObjectT;

// What can happen to a household during a run. A scenario pre-processor
// sends the event on its date; the run hands it at once to every other
// object and processor of the run (CalculationObjectT::onEvent).
enum class CalcEventSoortT
{
    Overlijden,            // a person dies
    Arbeidsongeschiktheid, // a person becomes disabled
    Werkloosheid,          // a person loses work
    StoppenMetWerken,      // a person stops working, or works less
    MutatieLoon,           // a person's gross salary changes
    Indexatie,             // amounts move with the indexation percentage
};

struct CalcEvent
{
    CalcEventSoortT soort = CalcEventSoortT::Indexatie;
    // The run's date when the event was sent (the run fills it in).
    TDateTime datum = 0.0;
    // The person it concerns: 0 client, 1 partner.
    int persoon = 0;
    // Disability: the degree; stopping: the work reduction (100 = a full
    // stop); indexation: the percentage.
    double percentage = 0.0;
    // Salary change: the change of the gross yearly salary.
    double bedrag = 0.0;
    // Disability: the disability is not lasting.
    bool nietDuurzaam = false;
    // The object that sent it (the run fills it in); it does not receive
    // its own event.
    const CalculationObjectT *afzender = nullptr;

    static CalcEvent overlijden(int aPersoon);
    static CalcEvent arbeidsongeschiktheid(int aPersoon, double aPercentage, bool aNietDuurzaam);
    static CalcEvent werkloosheid(int aPersoon);
    static CalcEvent stoppenMetWerken(int aPersoon, double aReductiePercentage);
    static CalcEvent mutatieLoon(int aPersoon, double aBedrag);
    static CalcEvent indexatie(double aPercentage);
};
