#include "pages/products/termlife/RisicoPremieduur.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "insurers/dbv/DBVRisico.h"

#include <algorithm>
#include <cmath>

namespace risico_premieduur {

namespace {

bool dalend(int aDekkingtype)
{
    return aDekkingtype > 0;
}

// "CHRP": k = min(Trunc((n + m / 12) / 3 + 0.48), 5) years less for a
// decreasing cover.
PremieduurT cordares(PremieduurT aLooptijd, int aDekkingtype, PremieduurT aHuidig)
{
    const int n = aLooptijd.jaren;
    const int k = std::min(int(std::trunc((n + aLooptijd.maanden / 12.0) / 3.0 + 0.48)), 5);
    return {dalend(aDekkingtype) ? n - k : n, aHuidig.maanden};
}

// "ULRV": the term, a decreasing cover a third less (halves to even), at
// most 5 years.
PremieduurT universalLeven(PremieduurT aLooptijd, int aDekkingtype, PremieduurT)
{
    const int n = aLooptijd.jaren;
    if (!dalend(aDekkingtype))
        return aLooptijd;
    return {n - int(RoundHalfEven(std::min(n / 3.0, 5.0))), aLooptijd.maanden};
}

PremieduurT dbv(PremieduurT aLooptijd, int aDekkingtype, PremieduurT aHuidig)
{
    return {DBVRisicoBBT::DBVPremieDuur(aLooptijd.jaren, dalend(aDekkingtype)), aHuidig.maanden};
}

// "GDSRIS": the insurer's table for 5 to 12 years, 5 years less beyond;
// the months always 0.
PremieduurT goudse(PremieduurT aLooptijd, int aDekkingtype, PremieduurT aHuidig)
{
    constexpr int kTabel[] = {3, 4, 4, 5, 6, 6, 7, 8}; // 5 to 12 years
    const int n = aLooptijd.jaren;
    if (!dalend(aDekkingtype))
        return {aHuidig.jaren, 0};
    return {n >= 5 && n <= 12 ? kTabel[n - 5] : std::max(0, n - 5), 0};
}

struct RegelT
{
    const char *code;
    bool opProduct; // compared with the policy's product, else with the module's code
    PremieduurT (*regel)(PremieduurT, int, PremieduurT);
};

constexpr RegelT kRegels[] = {
    {"CHRP", false, cordares},
    {"ULRV", false, universalLeven},
    {"DBVRV", false, dbv},
    {"GDSRIS", true, goudse},
};

} // namespace

std::optional<PremieduurT> BijBerekenen(const QString &aModuleCode, const QString &aProduct, PremieduurT aLooptijd,
                                        int aDekkingtype, PremieduurT aHuidig)
{
    for (const RegelT &r : kRegels)
        if ((r.opProduct ? aProduct : aModuleCode) == QLatin1String(r.code))
            return r.regel(aLooptijd, aDekkingtype, aHuidig);
    return std::nullopt;
}

PremieduurT DeltaLloydBand(PremieduurT aLooptijd, int aDekkingtype)
{
    const int n = aLooptijd.jaren;
    if (aDekkingtype != 1 && aDekkingtype != 2)
        return aLooptijd;
    const int korter = n >= 1 && n <= 12 ? (n + 2) / 3 : 5;
    return {std::max(0, n - korter), aLooptijd.maanden};
}

int AsrPremieJaren(PremieduurT aLooptijd)
{
    const double jaren = aLooptijd.jaren + aLooptijd.maanden / 12.0;
    return CeilToInt(std::max(jaren - 5.0, jaren * 0.6666666666666666));
}

PremieduurT LegalGeneralVerkort(PremieduurT aLooptijd)
{
    PremieduurT d = aLooptijd;
    ReduceTermByThird(d.jaren, d.maanden, 60);
    return d;
}

PremieduurT UitModule(int aMaanden, bool aMetMaanden)
{
    if (aMetMaanden)
        return {aMaanden / 12, aMaanden % 12};
    return {CeilToInt(aMaanden / 12.0), 0};
}

} // namespace risico_premieduur
