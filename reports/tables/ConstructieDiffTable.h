#pragma once

// The tables of the comparison of constructions: several calculations of
// one dossier side by side (their loan parts, credits, general data and
// the lender's soft criteria) and their yearly costs with the differences
// against the current situation ("HS") and between each other. Each
// builder reads the comparison list and returns a new table; a list
// without calculations gives no table.
//
// Every calculation's year rows (and the current situation's) are read at
// the positions of the first calculation's rows; a calculation with fewer
// rows, loan parts or credits leaves its cells empty.

#include "reports/framework/Report.h"
#include "reports/framework/ReportTable.h"

#include <QString>

struct ScenarioBerekeningJaarT;
struct ScenarioUitvoerLijstT;

// The table class of these tables: every cell left-aligned, no column
// widths.
class ConstructieDiffReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;
};

// Premium and repayment, further net costs and net interest of the year.
double VergelijkNettoTotaal(const ScenarioBerekeningJaarT &aJaar);

// Per calculation: gross interest, net interest, premium and repayment,
// net total, in whole euros (ties to even).
ReportT::TablePtr BuildVergelijkLastenOverzichtTable(const ScenarioUitvoerLijstT &aLijst);
// The net totals of the current situation and of each calculation, the
// current situation against each, and each pair of calculations.
ReportT::TablePtr BuildVergelijkLastenOverzichtTotaalTable(const ScenarioUitvoerLijstT &aLijst);
ReportT::TablePtr BuildVergelijkLeningdelenTable(const ScenarioUitvoerLijstT &aLijst);
// None when no calculation has credits.
ReportT::TablePtr BuildVergelijkKredietenTable(const ScenarioUitvoerLijstT &aLijst);
ReportT::TablePtr BuildVergelijkAdviesTable(const ScenarioUitvoerLijstT &aLijst);
ReportT::TablePtr BuildVergelijkAlgemeenTable(const ScenarioUitvoerLijstT &aLijst);
ReportT::TablePtr BuildVergelijkZachteCriteriaTable(const ScenarioUitvoerLijstT &aLijst);
// "N.v.t." when the text is empty.
ReportT::TablePtr BuildVergelijkMotivatieTable(const QString &aMotivatie);
