#include "tools/quicktests/SneltoetsHuishouden.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "tools/planners/PlannerHuishouden.h"

#include <cmath>

namespace {

void neemPersoonOver(SneltoetsPersoonT &aPersoon, const PlannerPersoonT &aBron)
{
    if (aBron.brutoMaandinkomen > 0)
        aPersoon.inkomen = std::round(aBron.brutoMaandinkomen * 12);
    if (aBron.geboortedatum != 0)
        aPersoon.aowPlus = InstellingenObjectT::getInstance().getAOWDatum(aBron.geboortedatum) <= Today();
}

} // namespace

SneltoetsWaardenT SneltoetsMetHuishouden(SneltoetsWaardenT aWaarden, const PlannerHuishoudenT &aHuishouden)
{
    neemPersoonOver(aWaarden.client, aHuishouden.client);
    aWaarden.heeftPartner = aHuishouden.partner.has_value();
    if (aHuishouden.partner)
        neemPersoonOver(aWaarden.partner, *aHuishouden.partner);
    else
        aWaarden.partner = SneltoetsPersoonT{};
    return aWaarden;
}

std::optional<SneltoetsWoningT> SneltoetsWoningVan(const NewDossierDataT &aDossier)
{
    // The calculation worked on; a dossier with one calculation has no other.
    const HypotheekBerekeningItemDataT *item = aDossier.getHypotheekBerekening();
    if (!item && aDossier.Scenarios.getCount() == 1)
        item = &aDossier.Scenarios.getHypotheekBerekening(0);
    if (!item || item->SoortScenario.isNull())
        return std::nullopt;
    const FinancieringSoortT soort = item->getFinancieringSoort();
    if (soort == FinancieringSoortT::Geen)
        return std::nullopt;
    const auto bedrag = [](double aWaarde) { return aWaarde > 0 ? std::optional<double>(aWaarde) : std::nullopt; };
    SneltoetsWoningT woning;
    woning.nieuwbouw = soort == FinancieringSoortT::Nieuwbouw;
    // Only a purchase has a price; the other kinds finance the home owned.
    if (woning.nieuwbouw)
        woning.koopsom = bedrag(item->AankoopNieuwbouw.getNieuwbouw().Aanneemsom.getValue());
    else if (soort == FinancieringSoortT::BestaandeBouw)
        woning.koopsom = bedrag(item->AankoopBestaandeBouw.getBestaandeBouw().Koopsom.getValue());
    woning.marktwaarde = bedrag(item->getMarktwaarde(aDossier.HuidigeSituatie));
    woning.nhg = item->getNHG();
    return woning;
}

SneltoetsWaardenT SneltoetsMetWoning(SneltoetsWaardenT aWaarden, const SneltoetsWoningT &aWoning)
{
    if (aWoning.koopsom)
        aWaarden.koopsom = aWoning.koopsom;
    if (aWoning.marktwaarde)
        aWaarden.marktwaarde = aWoning.marktwaarde;
    aWaarden.nhg = aWoning.nhg;
    aWaarden.nieuwbouw = aWoning.nieuwbouw;
    return aWaarden;
}

SneltoetsWaardenT SneltoetsMetDossier(SneltoetsWaardenT aWaarden, const NewDossierDataT &aDossier)
{
    aWaarden = SneltoetsMetHuishouden(std::move(aWaarden), PlannerHuishoudenVan(aDossier));
    if (const std::optional<SneltoetsWoningT> woning = SneltoetsWoningVan(aDossier))
        aWaarden = SneltoetsMetWoning(std::move(aWaarden), *woning);
    return aWaarden;
}
