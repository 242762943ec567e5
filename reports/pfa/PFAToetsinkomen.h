#pragma once

// The figures of the chapter "Toetsinkomen" beside its chart, from the same
// row of the household's charges overview: the first year of the new
// mortgage, the test income and the income the GHF norm asks for this
// mortgage, both per month. Document variables written:
//   PFAToetsJaar       the year ("2027")
//   PFAToetsinkomen    the test income ("€ 6.417")
//   PFAToetsNorm       the income the norm asks ("€ 5.120")
//   PFAToetsVerschil   how far the test income lies under the norm
//   PFAToetsBinnenNorm / PFAToetsOnderNorm  "True" when it is enough / not

class ReportT;

void ZetPFAToetsinkomen(ReportT &aReport, int aJaar, double aToetsinkomen, double aNorm);
