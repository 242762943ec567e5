#include "analysis/scenarios/RecalculatieScenario.h"

#include "analysis/scenarios/ScenariosGenerator.h"
#include "model/ModelDossier.h"

#include "core/base/Clock.h"

#include <algorithm>

RecalculatieScenarioT::RecalculatieScenarioT(const NewDossierDataT &aDossier,
                                             HypotheekBerekeningItemDataT *anAdviesItem,
                                             HuidigeSituatieFieldT &aHuidigeSituatieField,
                                             const RisicoEnLifeCycleScenarioDataT &anInstellingenHouder)
    : Dossier(aDossier), HuidigeSituatieField(&aHuidigeSituatieField), AdviesItem(anAdviesItem),
      InstellingenHouder(anInstellingenHouder)
{
}

RecalculatieScenarioT::~RecalculatieScenarioT() = default;

const CalculationResultsT *RecalculatieScenarioT::Bereken()
{
    fEngine.reset();

    const bool partner = Persoon != 0;
    ResultaatScenarioInstellingenT s;
    s.scenarioDatum = ScenarioDatum;
    s.percentageUitgaveTabel = ResterendeUitgave;
    s.alleenHuidigeSituatie = VanafVandaag;
    // The table and charts show the new loan to its last year whatever
    // shorter duration the page holds.
    s.jaren = std::clamp(std::max(Looptijd, ScenarioJarenTotEindeLening(AdviesItem, CurrentYear())), 0,
                         kMaxScenarioJaren);
    // One desired income per year asked.
    if (Instellingen)
        Instellingen->getNbiList(partner, s.gewensteNettoInkomens, s.jaren);
    s.kolomSet = KolomSoorten;
    s.metOplossing = SparenOntsparen;
    s.factoryOptie = Indexatie;
    s.orvGaten = ORVGaten;
    s.aovGaten = AOVGaten;
    ScenarioParametersT &p = s.parameters;
    p.mutatieLoon = MutatieLoon;
    p.minderWerken = PercentageMinderWerken;

    if (AdviesItem)
        KoppelLijfrentes();

    if (Soort == ScenarioSoort::AO) {
        p.benutteRestcapaciteit = RVPercentage;
        p.aoPercentage = AOPercentage;
        p.nietDuurzaam = NietDuurzaam;
        p.salarisPercentageJaar1 = Salaris1eJaar;
        p.salarisPercentageJaar2 = Salaris2eJaar;
        p.aoDekking = VerzekeringSoort;
        p.aoHiaatBedrag = HiaatBedrag;
        p.aoHiaatDuur = HiaatDuur;
    } else if (Soort == ScenarioSoort::Overlijden) {
        p.anwHiaat = ANWHiaat;
    }

    fEngine = std::make_unique<ResultaatScenarioBaseEngineT>(Dossier, InstellingenHouder, *HuidigeSituatieField,
                                                             AdviesItem, Soort, std::move(s));
    fEngine->setOmgeving(Omgeving);
    return fEngine->BerekenRijen(partner ? 1 : 0, 100.0);
}

void RecalculatieScenarioT::KoppelLijfrentes()
{
    if (!Lijfrentes)
        return;
    for (int i = 0; i < Lijfrentes->getCount(); ++i)
        Lijfrentes->getLijfrentes(i).Valid.setValue(false);

    AnalyseBestaandeVoorzieningenDataT &bv =
        HuidigeSituatieField->getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    const int aantal = std::clamp(bv.AantalBestaandeLijfrentesNew.getValue(), 0, bv.BestaandeLijfrentesNew.getCount());
    for (int i = 0; i < aantal; ++i) {
        LijfrenteDataT &lijfrente = bv.BestaandeLijfrentesNew.getObjects(i);
        if (lijfrente.isOpbouw.getValue())
            koppel(lijfrente);
    }

    if (!AdviesItem)
        return;
    HypotheekBerekeningVervolgItemDataT &vervolg = AdviesItem->getScenariosVervolg();
    LijfrenteDataT &eigen = vervolg.Lijfrente.getObject();
    if (vervolg.Heeftlijfrentegaten.getValue() && eigen.isOpbouw.getValue())
        koppel(eigen);
}

void RecalculatieScenarioT::koppel(LijfrenteDataT &aLijfrente)
{
    const QString guid = aLijfrente.OpbouwGUID.getValue();
    bool gekoppeld = false;
    for (int i = 0; i < Lijfrentes->getCount(); ++i) {
        ScenarioInstellingenLijfrenteDataT &item = Lijfrentes->getLijfrentes(i);
        // Without a GUID every such annuity would match every item without
        // one, and the last would take the others' items: the link itself
        // identifies it then.
        const bool hoortBij = guid.isEmpty() ? item.LinkedObject.getLinkedObject() == &aLijfrente
                                             : item.LinkedGUID.getValue() == guid;
        if (!hoortBij)
            continue;
        item.LinkedObject.setLijfrente(&aLijfrente);
        item.Valid.setValue(true);
        gekoppeld = true;
    }
    if (gekoppeld)
        return;
    ScenarioInstellingenLijfrenteDataT &nieuw = Lijfrentes->addNew();
    nieuw.LinkedGUID.setValue(guid);
    nieuw.LinkedObject.setLijfrente(&aLijfrente);
    nieuw.Valid.setValue(true);
}
