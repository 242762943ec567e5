#pragma once

// What the scenarios pay out of annuities: the payout of an annuity the
// advice's follow-up sets to pay from its accumulated capital, and the
// expected capital at death of the household's existing build-up annuities
// (the death scenario adds survivors' annuities only when it is above 0; the
// annuity payout page shows it).

#include "core/base/Types.h"

class AnalyseAlgemeenDataT;
class HuidigeSituatieDataT;
class LijfrenteDataT;
class ScenarioInstellingenLijfrenteDataT;

// The sum of the capitals at a death on the date (by each annuity's cover)
// of the current situation's build-up annuities.
double verwachtLijfrenteKapitaal(const HuidigeSituatieDataT &aHuidig, TDateTime aDatum);

// The yearly payout of the annuity of a follow-up entry: its final capital
// over the entry's duration (at least a year) at the annuity interest, as a
// bank annuity (certain) or an insured one (for the owner's age at the end
// of the build-up), less the cost of the entry's transition to the
// survivor. The owner is the client when the annuity insures the client,
// else the partner.
double lijfrenteJaarbedrag(const ScenarioInstellingenLijfrenteDataT &anInstelling,
                           const LijfrenteDataT &aLijfrente,
                           const AnalyseAlgemeenDataT &anAlgemeen);
