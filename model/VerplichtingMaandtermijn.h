#pragma once

// What the household pays a month for one registered obligation: the one
// charge the obligations page, the documents, the lenders' test and the
// year-by-year run all count, so no two of them name a different figure
// for the same credit.

#include "core/base/Types.h"

class VerplichtingBKRDataT;

// The instalment as typed; a student loan without one at the instalment
// DUO charges on the date (studieschuld::Termijnberekening: the annuity of
// the debt the repayment started with over the system's term, or of the
// balance when that debt is not known).
double VerplichtingMaandtermijn(const VerplichtingBKRDataT &v, TDateTime aPeildatum);

// The date the obligation stops costing its charge: its end date as typed;
// a student loan without one when DUO's term ends
// (studieschuld::EindeAflossing); 0 for any other without an end date.
TDateTime VerplichtingEinddatum(const VerplichtingBKRDataT &v, TDateTime aPeildatum);

// The day the charge is first paid from aVanaf on: aVanaf itself, or a
// student loan's first month of repayment when that lies later (DUO charges
// nothing before it).
TDateTime VerplichtingBegindatum(const VerplichtingBKRDataT &v, TDateTime aVanaf);

// Whose death remits the obligation: DUO remits what is left of a student
// loan when its borrower dies, so the survivors owe nothing of it from then
// on. 0 the client, 1 the partner; -1 for none: a student loan the two
// borrowed together stays the survivor's, and another lender's remission is
// a term of its own contract, not a rule.
int VerplichtingKwijtBijOverlijdenVan(const VerplichtingBKRDataT &v);
