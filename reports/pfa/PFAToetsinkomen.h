#pragma once

// The figures of the chapter "Toetsinkomen" beside its chart. The year and
// the test income come from the chart's row of the mortgage's first year
// (per month); the verdict and the shortfall from the norm test of the
// advice, the figure its norm-test page showed (per year, and its twelfth
// where the text says "per maand"). Document variables written:
//   PFAToetsJaar          the year ("2027")
//   PFAToetsinkomen       the test income of the chart's row ("€ 6.417")
//   PFAToetsNorm          the income the chart's norm line asks ("€ 5.120")
//   PFAToetsTekortJaar    the rise of the yearly test income needed
//   PFAToetsVerschil      the same per month
//   PFAToetsBinnenNorm    "True" only when the norm test finds no shortfall
//   PFAToetsOnderNorm     "True" when it finds one and can tell it
//   PFAToetsNietBerekend  "True" when it finds one it cannot tell (no ratio)
// Without a norm test (none): no verdict, every flag false.

#include "calculation/maximum/ToetsinkomenTekort.h"

#include <optional>

class ReportT;

void ZetPFAToetsinkomen(ReportT &aReport, int aJaar, double aToetsinkomen, double aNorm,
                        const std::optional<ToetsinkomenTekortT> &aTekort);
