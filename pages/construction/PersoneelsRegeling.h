#pragma once

// The staff-mortgage arrangements of two lender groups, as the distribution
// page applies them: the ASR lenders give their staff 30 % off the
// commercial rate over an amount of four times the yearly income (within a
// floor and a ceiling), the AMEV lenders a third off the NHG rate over an
// amount set by the maximum mortgage on income. Only the figures and the
// arithmetic live here; the page reads the dossier and writes the rates.

#include <QString>

namespace personeels_regeling {

// The ceiling of the ASR amount, also for a couple together.
inline constexpr double kASRMaximum = 340336;
// The floor of the ASR amount: four times 45378.
inline constexpr double kASRMinimum = 4 * 45378.0;
// The ASR discount on the commercial rate, in percent, for a full-timer.
inline constexpr double kASRKorting = 30;
// The AMEV ceilings for one person and for a couple.
inline constexpr double kAMEVMaximumPersoon = 317520;
inline constexpr double kAMEVMaximumSamen = 635040;
// The term of the AMEV maximum mortgage on income.
inline constexpr int kAMEVLooptijdJaren = 30;

// A part-time percentage counts when it is 1 to 99.
inline bool isDeeltijd(int aPercentage)
{
    return aPercentage >= 1 && aPercentage <= 99;
}

// The income scaled up to full-time when a part-time percentage counts.
double VoltijdInkomen(double anInkomen, int aDeeltijdPercentage);
// Four times the full-time income, within the floor and the ceiling.
double ASRBedrag(double anInkomen, int aDeeltijdPercentage);
// The discount in percent: 30, or that share of the part-time percentage.
double ASRKortingPercentage(int aDeeltijdPercentage);
// The rate less the discount (percent), truncated to one decimal.
double ASRRente(double aRente, double aKortingPercentage);
// Two thirds of the rate, truncated to a multiple of 0.25.
double AMEVRente(double aRente);
// aValue truncated down to a multiple of aStap (a tiny allowance keeps a
// value like 3.3 that arithmetic left at 3.2999.. on its step).
double AfkappenOp(double aValue, double aStap);

} // namespace personeels_regeling
