#pragma once

// The two tables of the restoration-advice document that describe the
// current policy: "TabelHAHuidig" (its insurer, product, dates, premium,
// expected and guaranteed capitals, value, death cover, pledge) and
// "TabelHAORVHuidig" (its death cover alone). Both have two columns of half
// the width, left-aligned. Each builder returns a new table; placing it
// hands it to the report.

#include "reports/framework/ReportTable.h"

#include <QString>

#include <memory>

class GemengdeVerzekeringDataT;

namespace herstel {

// Label and value, 50 percent each, both left-aligned.
class HATabelT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    int getColumnWidthInPercentage(int aColumn) const override;
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;
};

// The death cover of one insured as the document writes it, from the
// method the policy stores (a text) and the amounts, whole euros with "€ ":
// no method (or "Geen") "n.v.t."; a level method the level text with the
// amount ("verzekerd gelijkblijvend kapitaal € 100.000"); a linear one
// (falling or falling to nothing) "<amount>, lineair dalend naar <to>"; an
// annuity one "<amount>, annuïtair dalend naar <to>"; any other method
// unchanged. Methods are recognised by their names in the enumeration of
// cover methods, in any capitals, "annuïtair" also with its diaeresis.
QString HerstelDekkingTekst(const QString &aMethode, double aBedrag, double aDaaltNaar);

std::unique_ptr<HATabelT> MakeTabelHAHuidig(const GemengdeVerzekeringDataT &aPolis);
std::unique_ptr<HATabelT> MakeTabelHAORVHuidig(const GemengdeVerzekeringDataT &aPolis);

} // namespace herstel
