#include "reports/generator/advice/BrutoMaandlast.h"

#include "analysis/maximum/Financieringsruimte.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"

#include <algorithm>
#include <array>

namespace {

// The construction's positions that count for the new monthly cost.
constexpr int kBrutoMaandlastPosities = 5;

double brutoMaandrente(double aBedrag, double aRentePercentage)
{
    return aBedrag * aRentePercentage / 100.0 / 12.0;
}

} // namespace

double GetHuidigeBrutoMaandlast(const HuidigeSituatieFieldT &aSituatie)
{
    const HSKoopFieldT &koop = aSituatie.getHuidigeWoonsituatie().Koop;
    double totaal = 0.0;
    for (const KoopLeningdeelVeldenT *deel : std::array{&koop.Deel1, &koop.Deel2, &koop.Deel3, &koop.Deel4})
        totaal += brutoMaandrente(deel->getBedrag(), deel->Rente->getValue());
    return totaal;
}

double GetNieuweBrutoMaandlast(const HypotheekBerekeningItemDataT &anItem, const HuidigeSituatieFieldT *aSituatie)
{
    const LeningdeelArrayFieldT &delen = anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    double totaal = 0.0;
    bool heeftDeel = false;
    for (int i = 0; i < delen.getCount() && i < kBrutoMaandlastPosities; ++i) {
        const LeningdeelDataT &deel = delen.getObjects(i);
        if (!deel.isLeeg()) {
            totaal += brutoMaandrente(deel.getBedrag(), deel.Rente.getValue());
            heeftDeel = true;
        }
    }
    // The lender charges its administration cost every month the loan runs,
    // as the rate page warns: the client pays it with the interest.
    if (heeftDeel)
        totaal += std::max(0.0, anItem.administratiekosten.getValue());
    // The parts that go along are the same as the total after the advice
    // counts (HypotheekNaAdvies).
    if (MeeverhuisdeHypotheek(anItem, aSituatie) > 0.0) {
        const HSKoopFieldT &koop = aSituatie->getHuidigeWoonsituatie().Koop;
        for (int n = 1; n <= 4; ++n) {
            const KoopLeningdeelVeldenT &deel = koop.deel(n);
            if (deel.Meeverhuizen->getValue())
                totaal += brutoMaandrente(deel.getBedrag(), deel.renteNaMeeverhuizen());
        }
    }
    return totaal;
}
