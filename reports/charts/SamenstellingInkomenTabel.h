#pragma once

// The make-up of a household's income in one year of a run (in the advice
// documents the year the client reaches the state-pension age): where the
// gross income comes from, what box 1 takes of it after the tax credits,
// the other taxes and expenses, and the net disposable income that is left.
// Client and partner together, per year and per month, whole euros.
//
//   AOW                             the state pension with its allowance
//   Pensioen                        the old-age pension
//   Overig inkomen                  every other gross income
//   Bruto-inkomen                   the three together (the run's income)
//   Belasting box 1                 the box 1 tax levied
//   AF: Heffingskortingen           the tax credits used
//   Subtotaal belasting box 1       what box 1 takes after the credits
//   Belasting box 2 en 3            only when the year has any
//   Overige uitgaven                the expenses beside the income tax
//   Netto besteedbaar inkomen       gross income less every expense
//
// The lines add up: the gross income less the box 1 subtotal, the other
// taxes and the other expenses is the net disposable income, as the
// current situation's table of it gives it.

#include "reports/framework/ReportTable.h"

#include <QString>

#include <memory>
#include <vector>

class CalculationResultsT;

struct SamenstellingRegelT
{
    QString naam;
    double bedrag = 0.0; // per year
    bool totaal = false; // a sum line, in bold
};

// The lines of the year at anIndex; none when the run has no such year or
// no income in it (a chapter without figures).
std::vector<SamenstellingRegelT> SamenstellingInkomen(const CalculationResultsT &aResultaten, int anIndex);

// The table of those lines under a header ("Samenstelling inkomen 2059",
// "Per jaar", "Per maand"); nullptr without lines.
std::unique_ptr<ReportTableT> CreateSamenstellingInkomenTabel(const CalculationResultsT &aResultaten, int anIndex);
