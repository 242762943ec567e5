#include "analysis/scenarios/ScenarioLijfrentes.h"

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/scenarios/ScenarioOnderdelen.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/scenario/LijfrenteUitkeringCalculationObjects.h"
#include "model/ModelDossier.h"

#include "core/base/Dates.h"

#include <algorithm>

namespace {

// The existing annuities with both phases side by side, as far as counted.
template <class F> void voorBestaandeLijfrentes(const HuidigeSituatieDataT &aHuidig, F &&aDoe)
{
    const AnalyseBestaandeVoorzieningenDataT &bv =
        aHuidig.BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    const int aantal = std::clamp(bv.AantalBestaandeLijfrentesNew.getValue(), 0,
                                  bv.BestaandeLijfrentesNew.getCount());
    for (int i = 0; i < aantal; ++i)
        aDoe(bv.BestaandeLijfrentesNew.getObjects(i));
}

bool opClient(const LijfrenteDataT &aLijfrente)
{
    return aLijfrente.OpbouwVerzekerden.getValue() == 0;
}

// The transition of an entry; an unknown value has none.
LijfrenteOvergangT overgangVan(const ScenarioInstellingenLijfrenteDataT &anInstelling)
{
    const int waarde = anInstelling.OvergangLijfrente.getValue();
    return waarde >= 1 && waarde <= 3 ? static_cast<LijfrenteOvergangT>(waarde)
                                      : LijfrenteOvergangT::Geen;
}

double annuiteitsRentePercentage()
{
    return HypInstellingenT::getInstance().LijfRekenRente * 100.0;
}

} // namespace

double verwachtLijfrenteKapitaal(const HuidigeSituatieDataT &aHuidig, TDateTime aDatum)
{
    double kapitaal = 0.0;
    voorBestaandeLijfrentes(aHuidig, [&](const LijfrenteDataT &aLijfrente) {
        if (aLijfrente.isOpbouw.getValue())
            kapitaal += CalculationArrayFromModelFactoryT::nabestaandenKapitaal(aLijfrente, aDatum);
    });
    return kapitaal;
}

double lijfrenteJaarbedrag(const ScenarioInstellingenLijfrenteDataT &anInstelling,
                           const LijfrenteDataT &aLijfrente, const AnalyseAlgemeenDataT &anAlgemeen)
{
    const PersoonsGegevensFieldT &eigenaar =
        opClient(aLijfrente) ? anAlgemeen.ClientGegevens : anAlgemeen.PartnerGegevens;
    const TDateTime geboren = eigenaar.GeboorteDatum.getValue();
    const TDateTime eind = aLijfrente.OpbouwEindDatum.getValue();
    const int leeftijd = geboren >= 1.0 && eind >= 1.0 ? WholeYearsBetween(eind, geboren) : 0;
    return LijfrenteUitkeringBedrag::getJaarbedragUitKapitaal(
        aLijfrente.OpbouwEindkapitaal.getValue(), anInstelling.DuurLijfrenteUitkering.getValue(),
        annuiteitsRentePercentage(), aLijfrente.isBancair.getValue(), leeftijd,
        overgangVan(anInstelling));
}

namespace ScenarioOnderdelen {

void voegLijfrenteUitkeringenToe(const ScenarioRunT &aRun)
{
    const ScenarioInstellingenLijfrenteDataArrayFieldT &lijst =
        aRun.advies->getScenariosVervolg().Lijfrentes;
    for (int i = 0; i < lijst.getCount(); ++i) {
        const ScenarioInstellingenLijfrenteDataT &instelling = lijst.getLijfrentes(i);
        const LijfrenteDataT *lijfrente =
            instelling.Valid.getValue() ? instelling.LinkedObject.getLijfrente() : nullptr;
        if (lijfrente == nullptr || !lijfrente->isIngevuld())
            continue;
        const int jaren = std::max(1, instelling.DuurLijfrenteUitkering.getValue());
        const TDateTime start = lijfrente->OpbouwEindDatum.getValue();
        aRun.run->addObject(std::make_unique<LijfrenteUitkeringOpbouwFaseCalculationObjectT>(
            QStringLiteral("Inkomen uit lijfrente ") + lijfrente->OpbouwProductNaam.getValue(),
            lijfrenteJaarbedrag(instelling, *lijfrente, aRun.algemeen()), overgangVan(instelling),
            Categorie::LijfrenteUitkeringOpbouw, opClient(*lijfrente) ? 100.0 : 0.0,
            TermijnSoortT::Jaar, start, AddMonths(12 * jaren, start)));
    }
}

void voegNabestaandenLijfrentesToe(const ScenarioRunT &aRun, TDateTime aStart)
{
    const HypotheekBerekeningVervolgItemDataT &vervolg = aRun.advies->getScenariosVervolg();
    const int jaren = vervolg.DuurNabestaandeLijfrenteUitkering.getValue();
    if (verwachtLijfrenteKapitaal(aRun.huidigeSituatie(), aRun.scenarioDatum) > 0.0)
        voorBestaandeLijfrentes(aRun.huidigeSituatie(), [&](const LijfrenteDataT &aLijfrente) {
            if (aLijfrente.isOpbouw.getValue() && !aLijfrente.isBancair.getValue())
                aRun.fabriek.addNabestaandenLijfrente(*aRun.run, aLijfrente, jaren, aRun.persoon,
                                                      aRun.scenarioDatum, aStart);
        });
    const LijfrenteDataT &eigen = vervolg.Lijfrente.getObject();
    if (eigen.isOpbouw.getValue() && eigen.isIngevuld())
        aRun.fabriek.addNabestaandenLijfrente(*aRun.run, *aRun.advies, aRun.persoon,
                                              aRun.scenarioDatum, aStart);
}

} // namespace ScenarioOnderdelen
