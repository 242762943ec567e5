#include "analysis/factory/LijfrenteDekking.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLijfrente.h"

#include <algorithm>

namespace {

enum LijfrenteDekkingSoortT : int
{
    dekKapitaal = 1,
    dekVastKapitaal = 2,
    dekRestitutie = 3,
    dekPercentageKapitaal = 4,
};

// The calendar months of one premium term ("Jaar", "Half jaar",
// "Kwartaal"); any other term counts months as terms.
int lijfrenteMaandenPerTermijn(int anOpbouwTermijn)
{
    switch (anOpbouwTermijn) {
    case 1:
        return 12;
    case 2:
        return 6;
    case 3:
        return 3;
    default:
        return 1;
    }
}

double lijfrenteRestitutie(const LijfrenteDataT &l, TDateTime aVandaag)
{
    const double percentage = l.OpbouwPercentageBijOverlijden.getValue();
    double dekking = 0;
    if (l.OpbouwAankoopBedrag.getValue() > 0)
        dekking += l.OpbouwAankoopBedrag.getValue() * percentage / 100;
    if (l.OpbouwAankoopPremie.getValue() > 0) {
        const int maanden = std::max(0, MonthsBetween(aVandaag, l.OpbouwAankoopDatum.getValue()));
        const double termijnen = double(maanden) / lijfrenteMaandenPerTermijn(l.OpbouwTermijn.getValue());
        dekking += l.OpbouwAankoopPremie.getValue() * termijnen * percentage / 100;
    }
    return dekking;
}

} // namespace

double LijfrenteOverlijdensDekking(const LijfrenteDataT &aLijfrente, TDateTime aVandaag)
{
    switch (aLijfrente.OpbouwDekkingBijOverlijden.getValue()) {
    case dekKapitaal:
        return aLijfrente.OpbouwEindkapitaal.getValue();
    case dekVastKapitaal:
        return aLijfrente.OpbouwKapitaalBijOverlijden.getValue();
    case dekRestitutie:
        return lijfrenteRestitutie(aLijfrente, aVandaag);
    case dekPercentageKapitaal:
        return aLijfrente.OpbouwKapitaalBijOverlijden.getValue() *
               aLijfrente.OpbouwPercentageBijOverlijden.getValue() / 100;
    default:
        return 0;
    }
}

double LijfrenteOverlijdensKapitaal(const HuidigeSituatieDataT *aHuidigeSituatie,
                                    const HypotheekBerekeningItemDataT *aBerekening, TDateTime aVandaag)
{
    double totaal = 0;
    if (aHuidigeSituatie) {
        const AnalyseBestaandeVoorzieningenDataT &bv =
            aHuidigeSituatie->BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        const int aantal =
            std::clamp(bv.AantalBestaandeLijfrentesNew.getValue(), 0, bv.BestaandeLijfrentesNew.getCount());
        for (int i = 0; i < aantal; ++i) {
            const LijfrenteDataT &l = bv.BestaandeLijfrentesNew.getObjects(i);
            if (l.isOpbouw.getValue())
                totaal += LijfrenteOverlijdensDekking(l, aVandaag);
        }
    }
    if (aBerekening) {
        const LijfrenteDataT &eigen = aBerekening->getScenariosVervolg().Lijfrente.getLijfrente();
        if (!eigen.OpbouwProductID.getValue().isEmpty())
            totaal += LijfrenteOverlijdensDekking(eigen, aVandaag);
    }
    return totaal;
}

double LijfrenteOverlijdensKapitaal(const HuidigeSituatieDataT *aHuidigeSituatie,
                                    const HypotheekBerekeningItemDataT *aBerekening)
{
    return LijfrenteOverlijdensKapitaal(aHuidigeSituatie, aBerekening, Today());
}
