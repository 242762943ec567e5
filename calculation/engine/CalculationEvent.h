#pragma once

#include "core/base/Types.h"

#include <array>

class CalculationObjectT;

// What an amount moves with when the run indexes: each object names its
// part, and a yearly indexation carries one percentage per part (or one for
// all). Geen: the amount stays as it is.
enum class IndexatieOnderdeelT
{
    Alles,
    Inkomen,
    Pensioen,
    AOW,
    SocialeUitkeringen,
    Alimentatie,
    Uitgaven,
    Huur,
    OZB,
    Marktwaarde,
    Geen,
};
inline constexpr int kAantalIndexatieOnderdelen = static_cast<int>(IndexatieOnderdeelT::Geen);

// The percentages of one indexation: one for everything, or, with
// perOnderdeel set, one per part.
struct IndexatiePercentagesT
{
    double alles = 0.0;
    bool perOnderdeel = false;
    std::array<double, kAantalIndexatieOnderdelen> onderdelen{};

    // The percentage of a part: alles unless set per part; 0 for Geen.
    double voor(IndexatieOnderdeelT anOnderdeel) const;
    void zet(IndexatieOnderdeelT anOnderdeel, double aPercentage);
};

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
    // stop); indexation: the percentage for everything (see indexatiePercentages).
    double percentage = 0.0;
    // Indexation: the percentages per part.
    IndexatiePercentagesT indexatiePercentages;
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
    static CalcEvent indexatie(const IndexatiePercentagesT &aPercentages);
};
