#include "analysis/scenarios/Rentevastperiode.h"

#include "model/ModelDossier.h"

#include <algorithm>

namespace {

constexpr int kMinimumMaanden = 12;
constexpr int kLeningdelen = 5;

} // namespace

int getKortsteRVPMaanden(const HypotheekBerekeningItemDataT &anAdvies)
{
    const LeningdeelArrayFieldT &delen =
        anAdvies.HypotheekConstructie.getHypConstructie().LeningDelen;
    int kortste = 0;
    for (int i = 0; i < std::min(kLeningdelen, delen.getCount()); ++i) {
        const LeningdeelDataT &deel = delen.getItems(i);
        const int maanden = deel.DuurRVPMaanden.getValue();
        if (deel.isLeeg() || maanden < kMinimumMaanden)
            continue;
        if (kortste == 0 || maanden < kortste)
            kortste = maanden;
    }
    return kortste > 0 ? kortste : kMinimumMaanden;
}
