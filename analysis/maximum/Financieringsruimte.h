#pragma once

// The one rule for the room an advice leaves under a lender's maximum. The
// maximum is always that of the whole mortgage after the advice (for an
// increase or a second mortgage the part that stays is tested in it), so the
// room is that maximum less the whole mortgage: the current debt and the new
// money together. The construction's code-of-conduct page, the maximum page
// and the documents read their room here.

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

// The whole mortgage after the advice: its new money; with a second mortgage
// or an increase also the current debt at the advice's start; with a
// purchase that takes parts of the current mortgage along, those parts.
// Without a current situation only the new money.
double HypotheekNaAdvies(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT *aSituatie);
// Of that, the parts of the current mortgage a purchase takes along (box 1
// and box 3); 0 on any other road, when nothing goes along, or without a
// current situation.
double MeeverhuisdeHypotheek(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT *aSituatie);

// The maximum less the whole mortgage after the advice. A residual debt
// financed with a purchase is lent beside the maximum and takes none of the
// room. Negative when the mortgage is above the maximum.
double Financieringsruimte(double aMaximum, const HypotheekBerekeningItemDataT &anItem,
                           const HuidigeSituatieFieldT *aSituatie);
