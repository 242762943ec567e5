#include "reports/charts/BedragenAs.h"

#include <QValueAxis>

#include <algorithm>
#include <cmath>

int BedragenAsIndelingT::Streepjes() const
{
    return int(std::lround((tot - van) / stap)) + 1;
}

namespace {

// The smallest of 1, 2, 5 times a power of ten at or above aRuw.
double rondeStap(double aRuw)
{
    const double macht = std::pow(10.0, std::floor(std::log10(aRuw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * macht >= aRuw * (1 - 1e-12))
            return factor * macht;
    return 10 * macht;
}

} // namespace

BedragenAsIndelingT RondeBedragenAs(double aLaagste, double aHoogste, int aMaxStappen)
{
    const double laagste = std::min({aLaagste, aHoogste, 0.0});
    const double hoogste = std::max({aLaagste, aHoogste, 0.0});
    const int maxStappen = std::max(1, aMaxStappen);
    if (!(hoogste > laagste) || !std::isfinite(hoogste - laagste))
        return {};
    // A step that fits may still leave an end beyond it once both ends are
    // rounded outwards to it: then the next round step.
    // Whole euros: no step below € 1.
    for (double stap = std::max(1.0, rondeStap((hoogste - laagste) / maxStappen));; stap = rondeStap(stap * 1.5)) {
        const double van = std::floor(laagste / stap + 1e-9) * stap;
        const double tot = std::ceil(hoogste / stap - 1e-9) * stap;
        if (std::lround((tot - van) / stap) <= maxStappen)
            return {van, tot, stap};
    }
}

void ZetBedragenAs(QValueAxis &anAs, double aLaagste, double aHoogste, int aMaxStappen)
{
    const BedragenAsIndelingT indeling = RondeBedragenAs(aLaagste, aHoogste, aMaxStappen);
    anAs.setTickType(QValueAxis::TicksFixed);
    anAs.setRange(indeling.van, indeling.tot);
    anAs.setTickCount(indeling.Streepjes());
    anAs.setMinorTickCount(0);
    // Whole euros; with the chart's Dutch numbers Qt adds the thousands
    // separator.
    anAs.setLabelFormat(QStringLiteral("%.0f"));
}
