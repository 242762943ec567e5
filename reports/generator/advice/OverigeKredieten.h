#pragma once

// The household's existing financial obligations (consumer credits, loans,
// leases) as two paragraphs, one per document column: the first, third, ...
// obligation in the first, the second, fourth, ... in the second, each
// after a blank line except the first of its column.

#include "core/base/Types.h"
#include "reports/charts/ResultaatTabellen.h"
#include "reports/framework/AbstractDocumentController.h"

#include <array>
#include <functional>
#include <vector>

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
// What those obligations owe together: the one figure every debt and equity
// table adds to the mortgage, before and after the advice alike.
double OverigeSchuldTotaal(const HuidigeSituatieFieldT &aSituatie);
