#pragma once

// The household's existing financial obligations (consumer credits, loans,
// leases) as two paragraphs, one per document column: the first, third, ...
// obligation in the first, the second, fourth, ... in the second, each
// after a blank line except the first of its column.

#include "core/base/Types.h"
#include "model/VerplichtingSaldo.h"
#include "reports/charts/ResultaatTabellen.h"
#include "reports/framework/AbstractDocumentController.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CalculationResultsT;
class HuidigeSituatieFieldT;
class ReportGeneratorT;

// The two columns' lines; amounts in whole euros, with "€ " when
// aMetValutaTeken says so (asked for every amount). Each obligation outside
// the own home names its monthly charge on aPeildatum
// (VerplichtingMaandtermijn, the charge the advice report's overview names).
std::array<LineListT, 2> BuildOverigeKredieten(const HuidigeSituatieFieldT &aSituatie,
                                               const std::function<bool()> &aMetValutaTeken,
                                               TDateTime aPeildatum);

// Places the columns at "DocVarOverigeKredieten1" and "DocVarOverigeKredieten2"
// (a column without lines is not placed); without obligations nothing
// happens. The template is not asked: the advice report's inventory and the
// personal advice's debts chapter hold both, one list for both documents.
// The charges are those at the advice's start (today without an advice).
void FillOverigeKredieten(ReportGeneratorT &aGenerator);

// The obligations as debts beside the mortgage, for the debt table above the
// columns: each under its kind (and lender when typed), at its balance.
std::vector<OverigeSchuldT> OverigeSchulden(const HuidigeSituatieFieldT &aSituatie);
// What those obligations owe together at their typed balances: the figure
// the current situation's debt and equity tables add to the mortgage. After
// the advice each year owes its own balance (MetOverigeSchulden).
double OverigeSchuldTotaal(const HuidigeSituatieFieldT &aSituatie);

// The days the obligations' schedule runs from (VerplichtingSaldoOp): the
// balances typed today, the charges named on the advice's start (today
// without one). anAdviesStart 0: the situation without the advice, which
// keeps every obligation; else the one after it, in which those the advice
// pays off or takes into the mortgage end on its start.
VerplichtingVerloopDatumsT OverigeSchuldDatums(TDateTime anAdviesStart);

// What the obligations owe together on a date, each on its own schedule.
double OverigeSchuldOp(const HuidigeSituatieFieldT &aSituatie, TDateTime aDatum,
                       const VerplichtingVerloopDatumsT &someDatums);

// A copy of a year-by-year run that owes the obligations beside its own
// debts: in each year, per obligation (by the name the debts table gives
// it), its balance at the year's end as a debt and what its charges repaid
// in the year as a repayment, so every table and chart of the run (the year
// table, own funds at a year's start, debts and capital per year) owes the
// balance of that year. The run itself holds only the obligations' charges.
std::unique_ptr<CalculationResultsT> MetOverigeSchulden(const CalculationResultsT &aRun,
                                                        const HuidigeSituatieFieldT &aSituatie,
                                                        const VerplichtingVerloopDatumsT &someDatums);
