#pragma once

// The monthly housing costs over the years of a scenario: nine engine rows
// side by side (the first three, five spread over the run and the last),
// from gross mortgage interest down to the total net cost.

#include "analysis/scenarios/Woonlasten.h"
#include "reports/framework/ReportTable.h"

#include <memory>
#include <vector>

class ResultaatScenarioBaseEngineT;

// Column 0 (the labels) bold, every other cell normal; column 0 left, the
// others right.
class LastenReportTableT : public FilledInReportTableT
{
public:
    LastenReportTableT(int aRows, int aColumns) : FilledInReportTableT(aRows, aColumns) {}
    bool getCellTextsBold(int aColumn, int aRow) const override;
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;
};

// What the table shows of one engine row: the calendar year and monthly
// whole euros, as the year table reads them.
using LastenRijT = WoonlastenJaarT;

// The 1-based engine row a column 1..9 shows for n rows; 0 when it shows
// none (beyond the last row).
int LastenKolomRij(int aKolom, int anAantalRijen);

// 8 rows and 10 columns; a column whose row is beyond the run stays empty.
// Rent (the months before the mortgage starts), the solar panels' yield
// (taken off) and the lender's administration cost (the cost the rate page
// warns of; no interest, so no tax advantage comes off it) are lines of
// their own when a shown year has them. The gross total is the sum of the
// cost lines as printed, the net total the gross minus the tax advantage.
std::unique_ptr<LastenReportTableT> CreateLastenTabel(const std::vector<LastenRijT> &someRijen);
std::unique_ptr<LastenReportTableT> CreateLastenTabel(const ResultaatScenarioBaseEngineT &anEngine);
