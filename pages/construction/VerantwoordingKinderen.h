#pragma once

// The justification steps of the construction in their slots: the norm
// test with C.01 and C.00, the compliance page B.4, the quality-mark
// motivation Km.1 and Km.3, the client profile's attention points Ka.1 and
// disclaimer Ka.2 (always passed over by the construction's rule), and the
// report-advice process with RAG.1 and its checklists as the last child.

class ConstructieKinderenT;

void ZetVerantwoordingKinderen(ConstructieKinderenT &aKinderen);
