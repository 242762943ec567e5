#pragma once

// Whether the construction's new loan parts hold what their page fills in
// before anything is calculated or printed from them: a rate and a term.
// A part whose page was never shown (the adviser went from the loan parts'
// overview straight to the results or the documents) or was left without a
// rate the lender gives has neither; its figures would print as 0 % over no
// years. The results and the documents ask this first and refuse.

#include <QString>

class HypotheekBerekeningItemDataT;

// The message for the first new loan part (in the construction's order,
// numbered from 1 as its page is) that has a product but no rate or no term,
// saying where to complete it; empty when every such part is complete. A
// part taken over from the current mortgage keeps the figures it came with
// and is not asked.
QString LeningdeelOnvolledig(const HypotheekBerekeningItemDataT &aBerekening);
