#pragma once

// The gross monthly cost of a mortgage before tax, as the advice documents
// print the current and the new gross monthly costs: the amount of each loan
// part times its yearly rate, divided by twelve, and for the advised loan the
// lender's monthly administration cost. Not rounded.

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

// The mortgage the household has now: the four loan parts of the owned home
// of the current housing (box 1 plus box 3 at the part's rate). Empty fields
// count as 0.
double GetHuidigeBrutoMaandlast(const HuidigeSituatieFieldT &aSituatie);

// The mortgage after the advice: the construction's loan parts at the
// first five positions that have an arrangement (later parts are not
// counted), plus the lender's monthly administration cost when any part
// counts, and the parts of the current mortgage a purchase takes along, at
// the rate they carry into the advice. Without a current situation only
// the construction.
double GetNieuweBrutoMaandlast(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT *aSituatie);
