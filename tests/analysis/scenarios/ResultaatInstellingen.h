#pragma once

// The settings a result engine gets for a kind and a person of a dossier,
// worked out from the dossier's scenario settings the way the scenario
// generator does: the scenario date, the number of years (at least 30, and
// at least the years to the person's state pension plus 6), the desired
// income per year, the expense percentage, the disability parameters and the
// column set. The result tests and the benchmark build their engines with
// it. An expense percentage the settings leave empty counts as 100.

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "calculation/engine/Instellingen.h"
#include "model/ModelDossier.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <algorithm>

namespace referentie {

inline ResultaatScenarioInstellingenT generatorInstellingen(const NewDossierDataT &aDossier,
                                                            int aSoort, int aPersoon)
{
    namespace S = ScenarioSoort;
    const HuidigeSituatieDataT &huidig = aDossier.HuidigeSituatie.getHuidigeSituatie();
    const AnalyseAlgemeenDataT &algemeen = huidig.AlgemeneGegevens.getAnalyseAlgemeen();
    const bool alleen = !huidig.heeftPartner();
    int soort = aSoort;
    if (soort == S::OverlijdenZonderVoorzieningen)
        soort = S::Overlijden;
    else if (soort >= S::AO50Benut50 && soort <= S::AOEigenPercentages)
        soort = S::AO;
    else if (soort == S::AOZonderVoorzieningen)
        soort = S::AO;
    else if (soort == S::WWZonderVoorzieningen)
        soort = S::WW;
    const ScenarioInstellingenDataT &s =
        *aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
             .getInstScenario(quint8(soort))
             .getScenarioInstellingen();
    const bool clientInstellingen =
        aPersoon != 1 || soort == S::LangLeven || (soort == S::Overlijden && alleen);
    const ScenarioInstellingenPersoonDataT &p =
        *(clientInstellingen ? s.client : s.partner).getScenarioInstellingenPersoon();

    ResultaatScenarioInstellingenT r;
    const int jaar = s.ScenarioJaar.getValue();
    r.scenarioDatum =
        jaar >= 1900 && jaar <= 9999 ? FirstDayOfYearOf(jaar) : FirstDayOfYearOf(CurrentYear() + 1);
    r.percentageUitgaveTabel =
        p.PercentageUitgaveTabel.isNull() ? 100 : p.PercentageUitgaveTabel.getValue();
    r.jaren = s.ScenarioDuur.getValue();
    if (soort == S::Overlijden && alleen)
        r.jaren = (jaar < 1900 ? 8 : jaar - CurrentYear() + 6);
    if (soort == S::LangLeven)
        r.scenarioDatum = InstellingenObjectT::getInstance().getAOWDatum(
            algemeen.ClientGegevens.GeboorteDatum.getValue());
    if (soort == S::Geen) {
        r.percentageUitgaveTabel = 100;
        r.scenarioDatum = Today();
        if (r.jaren <= 0)
            r.jaren = 30;
    }
    const TDateTime geboren = (aPersoon == 1 ? algemeen.PartnerGegevens : algemeen.ClientGegevens)
                                  .GeboorteDatum.getValue();
    const int totAOW =
        WholeYearsBetween(InstellingenObjectT::getInstance().getAOWDatum(geboren), Today());
    r.jaren = std::max({r.jaren, totAOW + 6, 30});
    r.alleenHuidigeSituatie = huidig.isHuidigeSituatie();

    GewenstInkomenPerJaarT gewenst{};
    s.getGewenstInkomenPerJaar(aPersoon == 1, gewenst);
    r.gewensteNettoInkomens.assign(gewenst.begin(), gewenst.end());

    ScenarioParametersT &par = r.parameters;
    par.mutatieLoon = int(RoundHalfEven(p.MutatieBrutoLoon.getValue()));
    if (soort == S::EerderStoppen)
        par.minderWerken = p.PercentageMinderWerken.getValue();
    if (soort == S::AO) {
        par.aoPercentage = aSoort == S::AO50Benut50 || aSoort == S::AO50Benut0 ? 50 : 100;
        par.benutteRestcapaciteit = aSoort == S::AO50Benut50 ? 50 : 0;
        par.salarisPercentageJaar1 = RoundHalfEven(p.TweedeJaarSalaris.getPercentageEersteJaar());
        par.salarisPercentageJaar2 = RoundHalfEven(p.TweedeJaarSalaris.getPercentageTweedeJaar());
        par.aoDekking = p.VerzekeringAO.getValue();
    }
    if (soort == S::Overlijden)
        par.anwHiaat = p.VerzekeringORV.getValue() == 1;

    const bool netto = !s.BrutoMode.getValue();
    r.kolomSet = netto ? ResultaatKolomSetT{6, 150} : ResultaatKolomSetT{4, 5};
    if (soort == S::Geen && aDossier.Scenarios.getCount() > 0 &&
        aDossier.Scenarios.getHypotheekBerekening(0).SoortScenario.getValue() == ssOversluiten)
        r.kolomSet = ResultaatKolomSetT{154, 155};
    return r;
}

} // namespace referentie
