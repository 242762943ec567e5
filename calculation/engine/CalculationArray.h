#pragma once

#include "calculation/engine/CalculationObject.h"

#include <memory>
#include <vector>

class CalculationYearResultsT;

// One calculation run: its objects, pre-processors and post-processors, and
// the stepping through time (see CalculationObjectT for the slots).
//
// start(d) puts the run on the day before d; every nextYear() then steps
// through the next calendar year, from action date to action date and
// finally to 31 December, and hands back that year's results. A year of more
// than kMaxStappenPerJaar steps raises ECalculationError: an object whose
// dates never move on cannot hold a run forever.
class CalculationArrayT
{
public:
    static constexpr int kMaxStappenPerJaar = 1001;

    CalculationArrayT();
    ~CalculationArrayT();
    CalculationArrayT(const CalculationArrayT &) = delete;
    CalculationArrayT &operator=(const CalculationArrayT &) = delete;

    // The run owns what is added and answers it back. Added after the start,
    // a participant is started at once on the run's current date.
    template <class T> T *addObject(std::unique_ptr<T> anObject)
    {
        return voegToe(fObjecten, std::move(anObject));
    }
    template <class T> T *addPreProcessor(std::unique_ptr<T> aProcessor)
    {
        return voegToe(fPreProcessors, std::move(aProcessor));
    }
    template <class T> T *addPostProcessor(std::unique_ptr<T> aProcessor)
    {
        return voegToe(fPostProcessors, std::move(aProcessor));
    }

    // Initialises the run on aDatum − 1 and starts every participant there,
    // so the first nextYear() collects the calendar year of aDatum. A date
    // that is no finite number raises ECalculationError.
    void start(TDateTime aDatum);
    bool isGestart() const { return fGestart; }
    // The date the run has reached.
    TDateTime getDatum() const { return fDatum; }

    // Steps through the next calendar year and answers its results (owned
    // by the caller). Before start() it raises ECalculationError.
    std::unique_ptr<CalculationYearResultsT> nextYear();
    // The number of steps the last nextYear() took.
    int getStappenLaatsteJaar() const { return fStappenLaatsteJaar; }

    // Hands the event at once to every participant except its sender, on the
    // run's current date. Events that keep sending events raise
    // ECalculationError.
    void verstuurEvent(CalcEvent anEvent);

    int getAantalDeelnemers() const;

private:
    using Lijst = std::vector<std::unique_ptr<CalculationObjectT>>;

    template <class T> T *voegToe(Lijst &aLijst, std::unique_ptr<T> aDeelnemer)
    {
        T *deelnemer = aDeelnemer.get();
        neemOp(aLijst, std::unique_ptr<CalculationObjectT>(std::move(aDeelnemer)));
        return deelnemer;
    }
    void neemOp(Lijst &aLijst, std::unique_ptr<CalculationObjectT> aDeelnemer);
    // Calls the action on every participant: pre-processors, objects,
    // post-processors. Participants added meanwhile take part.
    template <class Actie> void voorIeder(Actie anActie);
    void stap(TDateTime aNaar);

    Lijst fPreProcessors;
    Lijst fObjecten;
    Lijst fPostProcessors;
    TDateTime fDatum = 0.0;
    bool fGestart = false;
    int fStappenLaatsteJaar = 0;
    int fEventDiepte = 0;
};
