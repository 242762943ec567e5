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

// 11 rows with a partner, else 6; 4 columns, 6 with a second period, 8
// with a third as well.
std::unique_ptr<nbiFilledInReportTableT> CreateNBIvsGewenstNBITabel(const RisicoEnLifeCycleScenarioDataT &someInstellingen,
                                                                     const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                     const HypotheekBerekeningItemDataT *anItem,
                                                                     bool aHeeftPartner);
