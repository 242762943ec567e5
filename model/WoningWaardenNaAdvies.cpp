#include "model/WoningWaardenNaAdvies.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "model/WoningOZB.h"

namespace {

// The WOZ value and the property tax typed after a renovation; 0 and -1
// where the page gave none (its proposal, the value before, stands).
struct NaVerbouwingT
{
    double woz = 0.0;
    double ozb = -1.0;
};

template <class F> NaVerbouwingT naVerbouwingVan(const F &aFinanciering)
{
    return {aFinanciering.WOZWaardeNaVerbouwing.getValue(),
            aFinanciering.OZBWaardeNaVerbouwingNotDefault.getValue() ? aFinanciering.OZBWaardeNaVerbouwing.getValue()
                                                                     : -1.0};
}

NaVerbouwingT naVerbouwing(const HypotheekBerekeningItemDataT &anAdvies)
{
    switch (anAdvies.getFinancieringSoort()) {
    case FinancieringSoortT::BestaandeBouw:
        return naVerbouwingVan(anAdvies.AankoopBestaandeBouw.getBestaandeBouw());
    case FinancieringSoortT::Verhogen:
        return naVerbouwingVan(anAdvies.Verhogen.getVerhogen());
    case FinancieringSoortT::TweedeHypotheek:
        return naVerbouwingVan(anAdvies.TweedeHypotheek.getTweedeHypotheek());
    case FinancieringSoortT::Oversluiten:
        return naVerbouwingVan(anAdvies.Oversluiten.getOversluiten());
    case FinancieringSoortT::Nieuwbouw:
    case FinancieringSoortT::Geen:
        break;
    }
    return {};
}

// A home's own values with aMarktwaarde, the WOZ value after a renovation
// where it has one: the typed property tax of the home holds for its own
// WOZ value only.
template <class Woning>
WoningWaardenT waardenVan(const Woning &aWoning, double aMarktwaarde, double aWOZ, const NaVerbouwingT &aNa,
                          const InstellingenObjectT &aCijfers)
{
    WoningWaardenT w;
    w.marktwaarde = aMarktwaarde;
    w.wozWaarde = aWOZ;
    if (aNa.woz > 0.0 && aNa.woz != aWOZ)
        w.wozWaarde = aNa.woz;
    double getypt = IngevuldeOZB(aWoning);
    if (aNa.ozb >= 0.0)
        getypt = aNa.ozb;
    else if (w.wozWaarde != aWOZ)
        getypt = -1.0;
    w.ozbPerJaar = OnroerendGoedCalculationObjectT::OZBPerJaar(aCijfers, getypt, w.wozWaarde);
    return w;
}

} // namespace

bool VerbouwtHuidigeWoning(const HypotheekBerekeningItemDataT &anAdvies)
{
    switch (anAdvies.getFinancieringSoort()) {
    case FinancieringSoortT::Verhogen:
    case FinancieringSoortT::TweedeHypotheek:
    case FinancieringSoortT::Oversluiten:
        return anAdvies.getVerbouwingskosten() > 0.0;
    default:
        return false;
    }
}

WoningWaardenT HuidigeWoningWaarden(const HuidigeSituatieFieldT &aHuidig, const InstellingenObjectT &aCijfers)
{
    const HSKoopFieldT &koop = aHuidig.getHuidigeWoonsituatie().Koop;
    return waardenVan(koop, koop.VVW.getValue(), WOZWaardeVoorOZB(koop), {}, aCijfers);
}

WoningWaardenT WoningWaardenNaAdvies(const HypotheekBerekeningItemDataT &anAdvies, const HuidigeSituatieFieldT &aHuidig,
                                     const InstellingenObjectT &aCijfers)
{
    const NaVerbouwingT na = anAdvies.getVerbouwingskosten() > 0.0 ? naVerbouwing(anAdvies) : NaVerbouwingT{};
    switch (anAdvies.getFinancieringSoort()) {
    case FinancieringSoortT::Nieuwbouw:
    case FinancieringSoortT::BestaandeBouw: {
        const OnderpandItemDataT &o = aHuidig.getHuidigeSituatie().OnderpandGegevens.getOnderpand().getOnderpandItem();
        const double markt = anAdvies.getMarktwaarde(aHuidig);
        return waardenVan(o, markt, o.WOZwaarde.getValue() > 0.0 ? o.WOZwaarde.getValue() : markt, na, aCijfers);
    }
    case FinancieringSoortT::Verhogen:
    case FinancieringSoortT::TweedeHypotheek:
    case FinancieringSoortT::Oversluiten: {
        const HSKoopFieldT &koop = aHuidig.getHuidigeWoonsituatie().Koop;
        return waardenVan(koop, anAdvies.getMarktwaarde(aHuidig), WOZWaardeVoorOZB(koop), na, aCijfers);
    }
    case FinancieringSoortT::Geen:
        break;
    }
    return HuidigeWoningWaarden(aHuidig, aCijfers);
}

const EnergielabelFieldT &OnderpandEnergielabel(const HypotheekBerekeningItemDataT &anAdvies,
                                                const HuidigeSituatieFieldT &aHuidig)
{
    if (anAdvies.isBestaandeWoning())
        return aHuidig.getHuidigeWoonsituatie().Koop.EnergieLabel;
    return aHuidig.getHuidigeSituatie().OnderpandGegevens.getOnderpand().getOnderpandItem().EnergieLabel;
}
