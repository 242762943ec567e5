#include "model/EigenInbrengDekking.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"

#include <algorithm>

double TegoedenVoorInbreng(const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen)
{
    auto &v = const_cast<AnalyseBestaandeVoorzieningenDataT &>(aVoorzieningen);
    const std::pair<AnalyseHuidigVermogenArrayFieldT *, int> lijsten[] = {
        {&v.BestaandeSpaartegoeden, v.AantalBestaandeSpaartegoeden.getValue()},
        {&v.BestaandeAandelentegoeden, v.AantalBestaandeAandelentegoeden.getValue()},
    };
    double totaal = 0;
    for (const auto &[lijst, aantal] : lijsten)
        for (int k = 0; k < std::min(aantal, lijst->getCount()); ++k) {
            const double waarde = lijst->getItems(k).HuidigeWaarde.getValue();
            if (waarde > 0)
                totaal += waarde;
        }
    return totaal;
}

double EigenGeldElders(const HypotheekBerekeningItemDataT &aBerekening)
{
    const HypConstructieItemDataT &constructie = aBerekening.HypotheekConstructie.getHypConstructie();
    return constructie.getTotaalAanvangsstorting() + constructie.getTotaalDepotbedrag();
}

double GebruiktEigenGeld(const HypotheekBerekeningItemDataT &aBerekening)
{
    return EigenGeldElders(aBerekening) + aBerekening.getEigenGeld();
}

double NietGedektEigenGeld(const AnalyseBestaandeVoorzieningenDataT &aVoorzieningen,
                           const HypotheekBerekeningItemDataT &aBerekening, double anEigenGeld)
{
    if (anEigenGeld <= 0)
        return 0;
    const double tekort = anEigenGeld + EigenGeldElders(aBerekening) - TegoedenVoorInbreng(aVoorzieningen);
    // The answer is about this situation's own money: never more of it is
    // called uncovered than was put in.
    return std::clamp(tekort, 0.0, anEigenGeld);
}
