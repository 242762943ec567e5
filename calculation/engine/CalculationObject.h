#pragma once

#include "calculation/engine/CalculationEvent.h"

#include "core/base/Types.h"

#include <QString>
#include <limits>

class CalculationArrayT;
class CalculationYearResultsT;

// "No date": an object without a further action date answers it.
inline constexpr TDateTime kGeenDatum = std::numeric_limits<double>::infinity();

// One participant of a calculation run: an income, benefit, property, loan
// part, insurance or account, or a pre- or post-processor (a scenario event,
// the income-tax calculation). The run owns it and calls its slots:
//
//   start(d)        once, when the run starts (d is the day before the first
//                   day of the run); the object brings its state up to d
//                   without writing results.
//   nextDate(a)     the object's first action date strictly after a, or
//                   kGeenDatum; the run steps to the earliest of these dates
//                   and the year end.
//   beforeStep(d)   on every step, for every participant, before any term
//                   of that step.
//   doTerm(d)       on the step to one of the object's own action dates
//                   (when nextDate of the previous date equals d).
//   onEvent(e)      when another participant sends an event; indexation
//                   events go to onIndexatie by default, with the
//                   percentage of the object's indexation part (none for
//                   an object whose part is Geen).
//   collectYear(y)  after the last step of a calendar year: write the year's
//                   items into y.
//   resetYear()     after every participant collected: start a new year.
//
// Within one step and one slot, pre-processors go first, then the objects
// in the order they were added, then the post-processors. So a scenario
// pre-processor's event reaches the objects before their terms of that day,
// and a post-processor's collectYear (the income-tax calculation) sees every
// item the objects wrote for the year.
class CalculationObjectT
{
public:
    explicit CalculationObjectT(QString aNaam = QString());
    virtual ~CalculationObjectT();
    CalculationObjectT(const CalculationObjectT &) = delete;
    CalculationObjectT &operator=(const CalculationObjectT &) = delete;

    const QString &getNaam() const { return fNaam; }
    void setNaam(const QString &aNaam) { fNaam = aNaam; }

    virtual void start(TDateTime aDatum);
    virtual TDateTime nextDate(TDateTime aNa) const;
    virtual void beforeStep(TDateTime aDatum);
    virtual void doTerm(TDateTime aDatum);
    virtual void onEvent(const CalcEvent &anEvent);
    virtual void onIndexatie(double aPercentage);
    // What the object's amounts move with at an indexation (Alles unless
    // set).
    IndexatieOnderdeelT getIndexatieOnderdeel() const { return fIndexatieOnderdeel; }
    void setIndexatieOnderdeel(IndexatieOnderdeelT anOnderdeel) { fIndexatieOnderdeel = anOnderdeel; }
    virtual void collectYear(CalculationYearResultsT &aJaar);
    virtual void resetYear();

    // The run the object belongs to; nullptr until it is added to one.
    CalculationArrayT *getRun() const { return fRun; }

protected:
    // Sends an event to every other participant of the run, at once and on
    // the run's current date. Outside a run it raises ECalculationError.
    void verstuurEvent(CalcEvent anEvent);

private:
    friend class CalculationArrayT;

    QString fNaam;
    CalculationArrayT *fRun = nullptr;
    IndexatieOnderdeelT fIndexatieOnderdeel = IndexatieOnderdeelT::Alles;
};
