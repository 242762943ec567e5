#include "pages/justification/ConstructieVerzekeringen.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"

#include <algorithm>

namespace {

bool verzekeringenRisicoAanvraag(const RisicoVerzekeringDataT *aPolis)
{
    return aPolis && !aPolis->Product.getValue().isEmpty() && aPolis->HDNRisicoaanvraag.getValue() == 1;
}

} // namespace

ConstructieVerzekeringenT ConstructieVerzekeringenT::Van(HypotheekBerekeningItemDataT &aBerekening)
{
    ConstructieVerzekeringenT v;
    HypConstructieItemDataT &c = aBerekening.HypotheekConstructie.getHypConstructie();
    for (int n = 0; n < 5 && n < c.LeningDelen.getCount(); ++n) {
        LeningdeelDataT &deel = c.LeningDelen.getItems(n);
        if (deel.isLeeg())
            continue;
        DeelT d;
        if (deel.GemengdeVerzekeringen.getCount() > 0)
            d.gemengd = &deel.GemengdeVerzekeringen.getItems(0);
        d.risico = &deel.RisicoVerzekering.getRisicoVerzekering();
        v.delen.push_back(d);
    }
    v.eigenRisico = &c.RisicoVerzekering.getRisicoVerzekering();
    return v;
}

bool ConstructieVerzekeringenT::HeeftHDNLevenOfRisicoAanvraag() const
{
    for (const DeelT &d : delen)
        if (d.gemengd && !d.gemengd->Product.getValue().isEmpty() && d.gemengd->HDNLevenaanvraag.getValue())
            return true;
    for (const DeelT &d : delen)
        if (verzekeringenRisicoAanvraag(d.risico))
            return true;
    return verzekeringenRisicoAanvraag(eigenRisico);
}

bool ConstructieVerzekeringenT::HeeftGemengdProduct(const std::vector<QString> &someCodes) const
{
    for (const DeelT &d : delen)
        if (d.gemengd
            && std::find(someCodes.begin(), someCodes.end(), d.gemengd->Product.getValue()) != someCodes.end())
            return true;
    return false;
}
