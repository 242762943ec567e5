#pragma once

// Synthetic participants of a calculation run that write down what the run
// asks of them, so tests can check the order of slots, dates and events.

#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/CalculationEvent.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/TermijnCalculationObject.h"

#include "core/base/Dates.h"

#include <QString>
#include <functional>
#include <vector>

namespace rekenrun_test {

struct RegelT
{
    QString wie;
    QString wat; // "term", "event", "collect"
    TDateTime datum = 0.0;
    int nummer = 0; // the term's number
};

using LogboekT = std::vector<RegelT>;

inline TDateTime datum(int aDag, int aMaand, int aJaar)
{
    return MakeDate(aDag, aMaand, aJaar);
}

// A term object that logs its terms and events and writes its number of
// terms of the year under category 2 at the year's end.
class TermijnLoggerT : public TermijnCalculationObjectT
{
public:
    TermijnLoggerT(LogboekT &aLog, QString aNaam, TDateTime aStart, TermijnSoortT aTermijn,
                   TDateTime anEind = kGeenDatum)
        : TermijnCalculationObjectT(std::move(aNaam), aStart, anEind, aTermijn), fLog(aLog)
    {
    }

    void doTerm(TDateTime aDatum) override
    {
        TermijnCalculationObjectT::doTerm(aDatum);
        fLog.push_back({getNaam(), "term", aDatum, getTermijnNummer()});
    }
    void onEvent(const CalcEvent &anEvent) override
    {
        TermijnCalculationObjectT::onEvent(anEvent);
        fLog.push_back({getNaam(), "event", getRun()->getDatum(), 0});
        events.push_back(anEvent);
    }
    void collectYear(CalculationYearResultsT &aJaar) override
    {
        TermijnCalculationObjectT::collectYear(aJaar);
        fLog.push_back({getNaam(), "collect", getRun()->getDatum(), 0});
        aJaar.addResultItem(Categorie::Inkomen, getNaam(), 100.0, getTermijnenDitJaar());
    }

    std::vector<CalcEvent> events;

private:
    LogboekT &fLog;
};

// A participant that acts on a list of dates; on each it runs the action
// (send an event, read another object).
class DatumLijstT : public CalculationObjectT
{
public:
    DatumLijstT(QString aNaam, std::vector<TDateTime> aDatums,
                std::function<void(DatumLijstT &, TDateTime)> anActie = {})
        : CalculationObjectT(std::move(aNaam)), fDatums(std::move(aDatums)),
          fActie(std::move(anActie))
    {
    }

    TDateTime nextDate(TDateTime aNa) const override
    {
        TDateTime volgende = kGeenDatum;
        for (TDateTime d : fDatums)
            if (d > aNa && d < volgende)
                volgende = d;
        return volgende;
    }
    void doTerm(TDateTime aDatum) override
    {
        ++termen;
        if (fActie)
            fActie(*this, aDatum);
    }
    void stuur(const CalcEvent &anEvent) { verstuurEvent(anEvent); }

    int termen = 0;

private:
    std::vector<TDateTime> fDatums;
    std::function<void(DatumLijstT &, TDateTime)> fActie;
};

} // namespace rekenrun_test
