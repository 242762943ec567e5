#pragma once

#include "calculation/engine/BeleggenSparenCalculationObject.h"

#include <QString>

#include <vector>

// What an account's own calculator projected, per year index from the
// calendar year of the start: capital at the end of the year, deposits,
// withdrawals and pay-outs. Tables may be shorter than the run: a year past
// the last one takes the last year's value.
struct RekeningProjectieT
{
    std::vector<double> kapitaal;
    std::vector<double> stortingen;
    std::vector<double> onttrekkingen;
    std::vector<double> uitbetalingen;
};

// The texts under which an account books its year; no pay-out item
// without an opbrengst text.
struct ProjectieTekstenT
{
    QString storting;
    QString onttrekking;
    QString opbrengst;
};

// An account in the year-by-year run that follows its own calculator's
// projection: on each term its value is the capital of the year index
// (calendar year of the term minus that of the start) times the share
// factor; from its end date on 0. Each year, after the inherited items, it
// books the year's deposits (3 and 23 "Inleg " + name), withdrawals (2 and
// 32 "Opname " + name) and pay-outs (2).
class BeleggenProjectieCalculationObjectT : public BeleggenSparenCalculationObjectT
{
public:
    BeleggenProjectieCalculationObjectT(BeleggenSparenParametersT aParameters, RekeningProjectieT aProjectie,
                                        ProjectieTekstenT aTeksten);

    const RekeningProjectieT &getProjectie() const { return fProjectie; }
    int getJaarIndex() const { return fJaarIndex; }

    void beforeStep(TDateTime aDatum) override;
    void doTerm(TDateTime aDatum) override;
    void collectYear(CalculationYearResultsT &aJaar) override;

private:
    double tabelWaarde(const std::vector<double> &aTabel) const;

    RekeningProjectieT fProjectie;
    ProjectieTekstenT fTeksten;
    int fStartJaar;
    int fJaarIndex = 0;
};
