#include "analysis/scenarios/ScenarioRegels.h"

#include "calculation/engine/Instellingen.h"
#include "calculation/scenario/ANWCalculationObjects.h"
#include "model/ModelHuidigeSituatie.h"

#include <algorithm>

namespace ScenarioRegels {

namespace {

// The value of "KindVan" for a child the household is guardian of.
constexpr int kKindVanVoogd = 11;

} // namespace

NabestaandeT nabestaande(const HuidigeSituatieDataT &aHuidig, int anOverledene)
{
    const AnalyseAlgemeenDataT &alg = aHuidig.AlgemeneGegevens.getAnalyseAlgemeen();
    const AnalyseInkomenFieldT &inkomen = aHuidig.InkomenGegevens;
    const bool clientOverlijdt = anOverledene != 1;
    NabestaandeT n;
    n.naamOverledene = clientOverlijdt ? QStringLiteral("client") : QStringLiteral("partner");
    n.eigenaarAandeel = clientOverlijdt ? 0.0 : 100.0;
    n.alleen = clientOverlijdt && !aHuidig.heeftPartner();
    // Without a partner the client's own data stand in for the survivor's.
    const bool nabestaandeIsClient = !clientOverlijdt || n.alleen;
    n.persoon = nabestaandeIsClient ? 0 : 1;
    const PersoonsGegevensFieldT &p =
        nabestaandeIsClient ? alg.ClientGegevens : alg.PartnerGegevens;
    n.geboorteDatum = p.GeboorteDatum.getValue();
    n.aowDatum = n.geboorteDatum >= 1.0
                     ? InstellingenObjectT::getInstance().getAOWDatum(n.geboorteDatum)
                     : 0.0;
    n.geslacht = p.Geslacht.getValue();
    if (!n.alleen)
        n.inkomen = inkomen.getBrutoJaarinkomen(nabestaandeIsClient) +
                    inkomen.getZelfstandigInkomen(nabestaandeIsClient);
    return n;
}

TDateTime achttiendeVerjaardagJongsteKind(const AnalyseAlgemeenDataT &anAlgemeen)
{
    const KinderenArrayFieldT &kinderen = anAlgemeen.KinderenGegevens;
    const int aantal = std::min(kinderen.getCount(),
                                std::max(0, anAlgemeen.ClientGegevens.HOKinderAantal.getValue()));
    TDateTime jongste = 0.0;
    for (int i = 0; i < aantal; ++i) {
        const KindDataT &kind = kinderen.getKind(i);
        if (kind.KindVan.getValue() == kKindVanVoogd)
            continue;
        jongste = std::max(jongste, kind.GeboorteDatum.getValue());
    }
    return jongste >= 1.0 ? ANWRecht::getAchttiendeVerjaardag(jongste) : 0.0;
}

ANWToekenningT anwToekenning(const NabestaandeT &aNabestaande, TDateTime anAchttiendeVerjaardag,
                             TDateTime aScenarioDatum)
{
    ANWToekenningT t;
    t.eindDatum = ANWRecht::getEindDatum(aNabestaande.geboorteDatum, aNabestaande.aowDatum,
                                         anAchttiendeVerjaardag);
    t.recht =
        ANWRecht::heeftRecht(aNabestaande.geboorteDatum, anAchttiendeVerjaardag, aScenarioDatum);
    return t;
}

int jarenArbeidsverleden(int anArbeidsverleden, bool aJareneis, int aStartJaar, int aScenarioJaar,
                         int aDrempel)
{
    const int verschil = std::max(0, aScenarioJaar - aStartJaar);
    const int basis = aJareneis || verschil >= aDrempel ? anArbeidsverleden : 3;
    return basis + verschil;
}

} // namespace ScenarioRegels
