// The death of the scenario person: the survivor's benefits, the survivors'
// annuities, the gap insurances, the death event and the desired income
// after it.

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/scenarios/ScenarioOnderdelen.h"
#include "analysis/scenarios/ScenarioRegels.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/scenario/ANWCalculationObjects.h"
#include "calculation/scenario/Inkomensvorming.h"
#include "calculation/scenario/ScenarioGebeurtenissen.h"
#include "model/ModelDossier.h"

#include "core/base/Dates.h"

namespace {

// The value of "StartLijfrenteAankoop" that buys the survivors' annuities
// once the survivors' benefit has ended.
constexpr int kNaANWUitkering = 1;
// The kind code of a current situation opened on the separate products.
constexpr int kLosseProducten = 12;

// The desired income after the death, drawn from the solution's savings
// account as long as it holds anything; what is drawn is the survivor's.
void voegPeriodeNaOverlijdenToe(const ScenarioRunT &aRun, double anEigenaarAandeel)
{
    const ScenarioInstellingenPersoonDataT &persoon =
        *(aRun.persoon == 1 ? aRun.instellingen.partner : aRun.instellingen.client)
             .getScenarioInstellingenPersoon();
    const double jaarinkomen = 12.0 * persoon.GewenstNettoinkomen.getValue();
    const TDateTime begin = FirstDayOfYearOf(aRun.scenarioJaar());
    InkomensvormingBronnenT bronnen{
        InkomensvormingBronObjectT(aRun.inkomensvormingRekening().getProxy(), 1, 0.0)};
    aRun.run->addPostProcessor(std::make_unique<InkomensvormingCalculationObjectT>(
        QStringLiteral("Periode na overlijden"), 0.0, jaarinkomen, jaarinkomen,
        AddMonths(1200, begin), begin, std::move(bronnen), InkomensvormingBronnenT{},
        anEigenaarAandeel));
}

} // namespace

namespace ScenarioOnderdelen {

void voegOverlijdenToe(const ScenarioRunT &aRun)
{
    const TDateTime datum = aRun.scenarioDatum;
    const ScenarioRegels::NabestaandeT n =
        ScenarioRegels::nabestaande(aRun.huidigeSituatie(), aRun.persoon);
    const TDateTime achttien = ScenarioRegels::achttiendeVerjaardagJongsteKind(aRun.algemeen());
    const ScenarioRegels::ANWToekenningT anw = ScenarioRegels::anwToekenning(n, achttien, datum);

    // The survivors' benefit; with it the annuities may wait for its end.
    TDateTime lijfrenteStart = datum;
    if (anw.recht) {
        aRun.run->addObject(std::make_unique<ANWCalculationObjectT>(
            QStringLiteral("ANW uitkering ") + n.naamOverledene, n.alleen, n.eigenaarAandeel,
            n.inkomen, achttien, anw.eindDatum, n.aowDatum, datum));
        if (aRun.advies != nullptr &&
            aRun.advies->getScenariosVervolg().StartLijfrenteAankoop.getValue() == kNaANWUitkering)
            lijfrenteStart = AddMonths(1, anw.eindDatum);
    }

    // The ANW compensations of the deceased's pension statements.
    const AnalyseInkomenFieldT &inkomen = aRun.huidigeSituatie().InkomenGegevens;
    const UPOArrayFieldT &upos = aRun.persoon == 1 ? inkomen.getUPOPA() : inkomen.getUPOCL();
    for (int i = 0; i < upos.getCount(); ++i) {
        const UPODataT &upo = upos.getUPO(i);
        if (upo.UpoANWCompensatieBedrag.getValue() <= 0.0)
            continue;
        aRun.run->addObject(std::make_unique<ANWCalculationObjectT>(
            QStringLiteral("ANW compensatie ") + n.naamOverledene,
            upo.UpoANWCompensatieBedrag.getValue(), upo.UpoANWCompensatieDuur.getValue(), n.alleen,
            n.eigenaarAandeel, achttien, anw.eindDatum, n.aowDatum, datum));
    }

    // The ANW gap insurance pays the survivor, as the benefit it fills.
    if (aRun.parameters.anwHiaat)
        aRun.run->addObject(std::make_unique<ANWHiaatCalculationObjectT>(
            QStringLiteral("ANWHiaat uitkering ") + n.naamOverledene, n.eigenaarAandeel, n.inkomen,
            achttien, anw.eindDatum, n.aowDatum, datum));

    // Survivors' annuities need someone to pay.
    if (aRun.advies != nullptr && !n.alleen)
        voegNabestaandenLijfrentesToe(aRun, lijfrenteStart);

    if (aRun.orvGaten != nullptr)
        aRun.fabriek.addGatenORV(*aRun.run,
                                 &aRun.orvGaten->ORVConstructieLening1.getRisicoVerzekering(),
                                 &aRun.orvGaten->ORVConstructieLening2.getRisicoVerzekering());
    aRun.run->addPreProcessor(std::make_unique<OverlijdenCalculationObjectT>(
        aRun.persoon, n.geslacht, n.geboorteDatum, datum));

    if (aRun.advies != nullptr) {
        if (aRun.huidigeSituatie().startKeuze == kLosseProducten)
            aRun.fabriek.addLosseRisicoVerzekering(*aRun.run);
        voegPeriodeNaOverlijdenToe(aRun, n.eigenaarAandeel);
    }
}

} // namespace ScenarioOnderdelen
