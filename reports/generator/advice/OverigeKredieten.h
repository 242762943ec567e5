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
class HypotheekBerekeningItemDataT;
class ReportGeneratorT;
class VerplichtingBKRDataT;

// Every credit of the household beside the mortgage, each as a registration
// on the one balance schedule (VerplichtingSaldoOp): the revolving credit and
// the instalment loan typed with each person's income (in that person's
// name, at the drawn amount or balance typed, its charge, an instalment
// loan's end after the months typed) and the obligations list's own. With
// anAdvies a credit typed with the income carries H.1's choice for it
// (kept, paid off before the deed, taken into the mortgage); without, every
// credit is kept.
class HuishoudenKredietenT
{
public:
    struct PostT
    {
        // The name the debt tables give it.
        QString naam;
        const VerplichtingBKRDataT *krediet;
    };
    HuishoudenKredietenT(const HuidigeSituatieFieldT &aSituatie, const HypotheekBerekeningItemDataT *anAdvies);
    ~HuishoudenKredietenT();
    HuishoudenKredietenT(const HuishoudenKredietenT &) = delete;
    HuishoudenKredietenT &operator=(const HuishoudenKredietenT &) = delete;

    const std::vector<PostT> &posten() const { return fPosten; }

private:
    std::vector<std::unique_ptr<VerplichtingBKRDataT>> fEigen;
    std::vector<PostT> fPosten;
};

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

// The credits (HuishoudenKredietenT) as debts beside the mortgage, for the
// current situation's debt table: each under its name, at its balance.
std::vector<OverigeSchuldT> OverigeSchulden(const HuidigeSituatieFieldT &aSituatie);
// What those credits owe together at their typed balances: the figure
// the current situation's debt and equity tables add to the mortgage. After
// the advice each year owes its own balance (MetOverigeSchulden).
double OverigeSchuldTotaal(const HuidigeSituatieFieldT &aSituatie);

// The days the obligations' schedule runs from (VerplichtingSaldoOp): the
// balances typed today, the charges named on the advice's start (today
// without one). anAdviesStart 0: the situation without the advice, which
// keeps every obligation; else the one after it, in which those the advice
// pays off or takes into the mortgage end on its start.
VerplichtingVerloopDatumsT OverigeSchuldDatums(TDateTime anAdviesStart);

// What the credits owe together on a date, each on its own schedule;
// anAdvies gives H.1's choices (none: the current situation's).
double OverigeSchuldOp(const HuidigeSituatieFieldT &aSituatie, const HypotheekBerekeningItemDataT *anAdvies,
                       TDateTime aDatum, const VerplichtingVerloopDatumsT &someDatums);

// A copy of a year-by-year run that owes the credits beside its own
// debts: in each year, per obligation (by the name the debts table gives
// it), its balance at the year's end as a debt and what its charges repaid
// in the year as a repayment, so every table and chart of the run (the year
// table, own funds at a year's start, debts and capital per year) owes the
// balance of that year. The run itself holds only the credits' charges.
// anAdvies as for OverigeSchuldOp: the run after the advice passes its item,
// the current situation's none.
std::unique_ptr<CalculationResultsT> MetOverigeSchulden(const CalculationResultsT &aRun,
                                                        const HuidigeSituatieFieldT &aSituatie,
                                                        const HypotheekBerekeningItemDataT *anAdvies,
                                                        const VerplichtingVerloopDatumsT &someDatums);
