#pragma once

// What the situation pages read alike off the calculation's scenario: the
// advice fee financed through the credit check, the extra borrowing of an
// investor or fund-mix mortgage the scenario's specials ask for, and the
// amount of a present mortgage that moves along to the new home.

class CaptionControlAdapterT;
class FinancieringsBladT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

namespace situatie {

// The financed advice fee in its caption, negative as it lowers what the
// adviser still has to find: the closing fee and the box-3 advice fee of
// the sheet when the whole fee is financed, else the scenario's amount. The
// caption shows only with a financed fee; without one it is empty.
void ToonGefinancierdAdvies(CaptionControlAdapterT *aCaption, const HypotheekBerekeningItemDataT *anItem,
                            const FinancieringsBladT &aBlad);

// The extras the scenario's specials borrow; 0 for one not ticked and for
// both without a calculation.
struct ScenarioExtraLenenT
{
    double beleggersHypotheek = 0;
    double fondsenMix = 0;
};
ScenarioExtraLenenT ScenarioExtraLenen(const HypotheekBerekeningItemDataT *anItem);

// The box-1 and box-3 amounts both applicants take along to the new home
// when the scenario ports the present mortgage; 0 when it does not, or when
// aKoopwoning says neither owns the home they live in.
double MeeverhuisdBedrag(const HuidigeSituatieFieldT *aHuidig, const HypotheekBerekeningItemDataT *anItem,
                         bool aKoopwoning);

} // namespace situatie
