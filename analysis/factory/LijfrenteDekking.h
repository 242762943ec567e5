#pragma once

// What the annuities being built up pay at a death: the cover of one
// annuity by its kind of cover, and the total of a household's existing
// build-up annuities plus the calculation's own annuity, which the annuity
// payout page shows and by which it offers the survivor's annuity; the
// scenario calculation reads the same total.

#include "core/base/Types.h"

class HuidigeSituatieDataT;
class HypotheekBerekeningItemDataT;
class LijfrenteDataT;

// The cover at a death on aVandaag of one annuity (OpbouwDekkingBijOverlijden):
//  1 "Kapitaal": the end capital;
//  2 "Vast kapitaal": the fixed capital on death;
//  3 "Restitutie percentage betaalde premie/koopsom": the percentage of the
//    purchase sum and of the premiums paid so far, counted in terms of the
//    premium term from the purchase date (calendar months over 12, 6 or 3
//    for "Jaar", "Half jaar" and "Kwartaal", as they are otherwise; not
//    rounded, so 18 months of a yearly premium are 1.5 terms);
//  4 "Percentage opgebouwd kapitaal": the percentage of the capital on
//    death;
//  any other cover (none, the premium refunds): 0.
double LijfrenteOverlijdensDekking(const LijfrenteDataT &aLijfrente, TDateTime aVandaag);

// The total at a death on aVandaag: every counted existing annuity that is
// being built up, plus the calculation's own annuity when it has a build-up
// product. Either may be absent.
double LijfrenteOverlijdensKapitaal(const HuidigeSituatieDataT *aHuidigeSituatie,
                                    const HypotheekBerekeningItemDataT *aBerekening, TDateTime aVandaag);
// The same today.
double LijfrenteOverlijdensKapitaal(const HuidigeSituatieDataT *aHuidigeSituatie,
                                    const HypotheekBerekeningItemDataT *aBerekening);
