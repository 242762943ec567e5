#pragma once

// The scenario years, the income-formation periods and the desired net
// disposable income (NBI) per calamity and person.

#include "reports/charts/CalamiteitenInkomstenTabellen.h"
#include "reports/framework/ReportTable.h"

#include <QString>

#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class RisicoEnLifeCycleScenarioDataT;
class ScenarioInstellingenFieldT;

// Widths 35, 8, 18, -, 18, -, 18 percent over the scenario, year and period
// columns; the amounts (the desired NBI 3, 5, 7 and the NBI and shortfall
// after them) right, the others left.
class nbiFilledInReportTableT : public FilledInReportTableT
{
public:
    nbiFilledInReportTableT(int aRows, int aColumns, int aPeriodeKolommen)
        : FilledInReportTableT(aRows, aColumns), fPeriodeKolommen(aPeriodeKolommen)
    {
    }
    int getColumnWidthInPercentage(int aColumn) const override;
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;

private:
    int fPeriodeKolommen; // the columns up to the last desired NBI
};

// "<begin> t/m <end>" of period n (1-based) when the period is on (with its
// years), as the runs read the wish; else empty.
QString GetPeriodeTekst(const ScenarioInstellingenFieldT &aScenario, int aPeriode);
// The period's minimum desired income as an amount, on the same condition.
QString GetPeriodeGewenstNBI(const ScenarioInstellingenFieldT &aScenario, int aPeriode);
// Period n of the wish of stopping early or of living long is on.
bool HeeftPeriode(const RisicoEnLifeCycleScenarioDataT &someInstellingen, int aPeriode);
// A desired income is entered: throughout a scenario for the client (or the
// partner, when there is one), or in a period that is on.
bool HeeftGewenstNBI(const RisicoEnLifeCycleScenarioDataT &someInstellingen, bool aHeeftPartner);

// 11 rows with a partner, else 6; 4 columns, 6 with a second period, 8
// with a third as well. A scenario without a year leaves its year empty, a
// person without a desired income throughout a scenario its period and
// amount. Stopping early and living long show their periods; without a
// period on, the wish throughout, as the runs take it. None when no desired income is entered at all (no table of
// zeros).
// With a source of the scenario runs two columns follow: "NBI na advies",
// the NBI the scenario after the advice gives in the row's year (the year
// shown; a year not after this one counts as next year, as the calamity
// tables count it), and "Tekort", what it falls short of the wish for that
// year ("Geen tekort" when it does not). A row without a wish for its year
// leaves both empty, and so does the death of a client alone.
std::unique_ptr<nbiFilledInReportTableT> CreateNBIvsGewenstNBITabel(const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                     const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                     const HypotheekBerekeningItemDataT *anItem,
                                                                     bool aHeeftPartner,
                                                                     const CalamiteitBronT &aBron = {});
