#pragma once

// The scenario years, the income-formation periods and the desired net
// disposable income (NBI) per calamity and person.

#include "reports/framework/ReportTable.h"

#include <QString>

#include <memory>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class RisicoEnLifeCycleScenarioDataT;
class ScenarioInstellingenFieldT;

// Widths 35, 8, 18, -, 18, -, 18 percent; the desired-NBI columns (3, 5, 7)
// right, the others left.
class nbiFilledInReportTableT : public FilledInReportTableT
{
public:
    nbiFilledInReportTableT(int aRows, int aColumns) : FilledInReportTableT(aRows, aColumns) {}
    int getColumnWidthInPercentage(int aColumn) const override;
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;
};

// "<begin> t/m <end>" of period n (1-based) when the income formation and
// the period are on; else empty.
QString GetPeriodeTekst(const ScenarioInstellingenFieldT &aScenario, int aPeriode);
// The period's minimum desired income as an amount, on the same condition.
QString GetPeriodeGewenstNBI(const ScenarioInstellingenFieldT &aScenario, int aPeriode);
// Period n is on in the income formation of stopping early or of living long.
bool HeeftPeriode(const RisicoEnLifeCycleScenarioDataT &someInstellingen, int aPeriode);
// A desired income is entered: throughout death, unemployment or
// disability for the client (or the partner, when there is one), or in a
// period that is on.
bool HeeftGewenstNBI(const RisicoEnLifeCycleScenarioDataT &someInstellingen, bool aHeeftPartner);

// 11 rows with a partner, else 6; 4 columns, 6 with a second period, 8
// with a third as well. A scenario without a year leaves its year empty, a
// person without a desired income throughout a scenario its period and
// amount. None when no desired income is entered at all (no table of
// zeros).
std::unique_ptr<nbiFilledInReportTableT> CreateNBIvsGewenstNBITabel(const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                     const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                     const HypotheekBerekeningItemDataT *anItem,
                                                                     bool aHeeftPartner);
