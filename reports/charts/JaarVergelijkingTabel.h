#pragma once

// The year comparison table: per calendar year the balance of income and
// expenses and the net assets of two or more runs side by side.

#include "reports/framework/ReportTable.h"

#include <QStringList>

#include <memory>
#include <vector>

class CalculationResultsT;

// Row 0: "Jaar", then "Saldo inkomsten / uitgaven " and "Vermogen " with
// each run's name; then one row per year of the longest run. Amounts as
// bare amounts with sign in the display currency. A missing name is empty.
// Each run's capital is its assets less the debts it holds: the documents
// give every run the obligations beside the mortgage at its own balance of
// the year (MetOverigeSchulden).
std::unique_ptr<FilledInReportTableT>
CreateJaarVergelijkingTabel(const std::vector<const CalculationResultsT *> &someRuns, const QStringList &someNamen,
                            bool anEuro);
