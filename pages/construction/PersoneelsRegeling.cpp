#include "pages/construction/PersoneelsRegeling.h"

#include <algorithm>
#include <cmath>

namespace personeels_regeling {

double AfkappenOp(double aValue, double aStap)
{
    if (aStap <= 0)
        return aValue;
    return std::floor(aValue / aStap + 1e-9) * aStap;
}

double VoltijdInkomen(double anInkomen, int aDeeltijdPercentage)
{
    return isDeeltijd(aDeeltijdPercentage) ? anInkomen / (aDeeltijdPercentage / 100.0) : anInkomen;
}

double ASRBedrag(double anInkomen, int aDeeltijdPercentage)
{
    const double bedrag = 4 * VoltijdInkomen(anInkomen, aDeeltijdPercentage);
    return std::max(std::min(bedrag, kASRMaximum), kASRMinimum);
}

double ASRKortingPercentage(int aDeeltijdPercentage)
{
    return isDeeltijd(aDeeltijdPercentage) ? aDeeltijdPercentage / 100.0 * kASRKorting : kASRKorting;
}

double ASRRente(double aRente, double aKortingPercentage)
{
    return AfkappenOp((100 - aKortingPercentage) * aRente / 100, 0.1);
}

double AMEVRente(double aRente)
{
    return AfkappenOp(aRente * 2 / 3, 0.25);
}

} // namespace personeels_regeling
