#include "calculation/scenario/VasteWoonAOVHandler.h"

#include "core/base/Dates.h"

#include <algorithm>

namespace {

bool binnenDuur(int aDuurMaanden, TDateTime aDatum, TDateTime anUitkeringStart)
{
    if (aDuurMaanden <= 0 || anUitkeringStart < 1.0)
        return true;
    return aDatum >= anUitkeringStart && MonthsBetween(aDatum, anUitkeringStart) < aDuurMaanden;
}

double vanPersoon(const std::array<double, 2> &aBedragen, int aPersoon)
{
    return aPersoon == 0 || aPersoon == 1 ? std::max(0.0, aBedragen[size_t(aPersoon)]) : 0.0;
}

} // namespace

VasteWoonAOVHandlerT::VasteWoonAOVHandlerT(const VasteWoonAOVDekkingT &aDekking) : fDekking(aDekking) {}

double VasteWoonAOVHandlerT::GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime aDatum,
                                            TDateTime anUitkeringStart) const
{
    if (!binnenDuur(fDekking.uitkeringsduurAO, aDatum, anUitkeringStart))
        return 0.0;
    const double deel = std::clamp(anAOPercentage, 0.0, 100.0) / 100.0;
    return vanPersoon(fDekking.maandbedragAO, aPersoon) * deel;
}

double VasteWoonAOVHandlerT::GetUitkeringWW(int aPersoon, double, TDateTime aDatum,
                                            TDateTime anUitkeringStart) const
{
    if (!binnenDuur(fDekking.uitkeringsduurWW, aDatum, anUitkeringStart))
        return 0.0;
    return vanPersoon(fDekking.maandbedragWW, aPersoon);
}
