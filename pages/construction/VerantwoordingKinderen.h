#pragma once

// The justification steps of the construction in their slots: the
// compliance page B.4, the client profile's attention points Ka.1 and
// disclaimer Ka.2 (always passed over by the construction's rule), and the
// report-advice process with RAG.1 and its checklists as the last child.

class ConstructieKinderenT;

void ZetVerantwoordingKinderen(ConstructieKinderenT &aKinderen);
