#include "calculation/engine/TermijnCalculationObject.h"

#include "core/base/Dates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Months per term for the calendar terms; 0 for the others.
int maandenPerTermijn(TermijnSoortT aTermijn)
{
    switch (aTermijn) {
    case TermijnSoortT::Maand:
        return 1;
    case TermijnSoortT::Kwartaal:
        return 3;
    case TermijnSoortT::Halfjaar:
        return 6;
    case TermijnSoortT::Jaar:
        return 12;
    default:
        return 0;
    }
}

constexpr int kDagenVierWeken = 28;

} // namespace

TermijnCalculationObjectT::TermijnCalculationObjectT(QString aNaam, TDateTime aStartDatum,
                                                     TDateTime anEindDatum, TermijnSoortT aTermijn)
    : CalculationObjectT(std::move(aNaam)), fStartDatum(aStartDatum), fEindDatum(anEindDatum),
      fTermijn(aTermijn)
{
}

int TermijnCalculationObjectT::getTermijnenPerJaar(TermijnSoortT aTermijn)
{
    if (aTermijn == TermijnSoortT::VierWeken)
        return 13;
    const int maanden = maandenPerTermijn(aTermijn);
    return maanden > 0 ? 12 / maanden : 0;
}

TDateTime TermijnCalculationObjectT::ruweTermijnDatum(int aNummer) const
{
    if (aNummer < 1 || !std::isfinite(fStartDatum))
        return kGeenDatum;
    if (aNummer == fGevondenNummer)
        return fGevondenTot;
    if (fTermijn == TermijnSoortT::Eenmalig)
        return aNummer == 1 ? fStartDatum : kGeenDatum;
    if (fTermijn == TermijnSoortT::VierWeken)
        return fStartDatum + double(aNummer - 1) * kDagenVierWeken;
    const int maanden = maandenPerTermijn(fTermijn);
    if (maanden == 0)
        return kGeenDatum;
    if (fStartJaar == 0)
        fStartJaar = YearOfDate(fStartDatum);
    // Past year 9999 the calendar ends; no run gets there.
    if (aNummer - 1 > (9999 - fStartJaar) * 12 / maanden)
        return kGeenDatum;
    return AddMonths((aNummer - 1) * maanden, fStartDatum);
}

TDateTime TermijnCalculationObjectT::getTermijnDatum(int aNummer) const
{
    const TDateTime datum = ruweTermijnDatum(aNummer);
    return datum < fEindDatum ? datum : kGeenDatum;
}

bool TermijnCalculationObjectT::isTermijnDatum(TDateTime aDatum) const
{
    // The first term on or after the date.
    return std::isfinite(aDatum) &&
           getTermijnDatum(eersteTermijnNa(std::nextafter(aDatum, -kGeenDatum))) == aDatum;
}

int TermijnCalculationObjectT::eersteTermijnNa(TDateTime aNa) const
{
    if (!(aNa >= fStartDatum))
        return 1;
    if (!std::isfinite(aNa))
        return std::numeric_limits<int>::max();
    if (fGevondenNummer > 0 && fGevondenVan <= aNa && aNa < fGevondenTot)
        return fGevondenNummer;
    int nummer = 1;
    if (fTermijn == TermijnSoortT::VierWeken)
        nummer = static_cast<int>(std::floor((aNa - fStartDatum) / kDagenVierWeken)) + 1;
    else if (const int maanden = maandenPerTermijn(fTermijn); maanden > 0)
        nummer = MonthsBetween(aNa, fStartDatum) / maanden + 1;
    // The estimate is at most one term off either way.
    while (nummer > 1 && ruweTermijnDatum(nummer - 1) > aNa)
        --nummer;
    while (ruweTermijnDatum(nummer) <= aNa)
        ++nummer;
    const TDateTime van = ruweTermijnDatum(nummer - 1);
    const TDateTime tot = ruweTermijnDatum(nummer);
    fGevondenNummer = nummer;
    fGevondenVan = nummer > 1 ? van : -std::numeric_limits<double>::infinity();
    fGevondenTot = tot;
    return nummer;
}

void TermijnCalculationObjectT::start(TDateTime aDatum)
{
    CalculationObjectT::start(aDatum);
    // Every term on or before the date was made before the run; terms stop
    // before the end date.
    fTermijnNummer = eersteTermijnNa(aDatum) - 1;
    if (std::isfinite(fEindDatum))
        fTermijnNummer =
            std::min(fTermijnNummer, eersteTermijnNa(std::nextafter(fEindDatum, -kGeenDatum)) - 1);
    fTermijnenDitJaar = 0;
}

TDateTime TermijnCalculationObjectT::nextDate(TDateTime aNa) const
{
    return getTermijnDatum(eersteTermijnNa(aNa));
}

void TermijnCalculationObjectT::doTerm(TDateTime aDatum)
{
    CalculationObjectT::doTerm(aDatum);
    if (isTermijnDatum(aDatum)) {
        ++fTermijnNummer;
        ++fTermijnenDitJaar;
    }
}

void TermijnCalculationObjectT::resetYear()
{
    CalculationObjectT::resetYear();
    fTermijnenDitJaar = 0;
}
