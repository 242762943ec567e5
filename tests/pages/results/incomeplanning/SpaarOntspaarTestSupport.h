#pragma once

// A household for the saving and withdrawal tests: a dossier in memory on a
// fixed clock (15 June 2015 unless told), and a run's results of the years
// from this year on with an income, expenses and insurance payouts per year.

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomensvorming.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"

#include <memory>

namespace spaarontspaar_test {

// Per year of a run: gross income, expenses and payouts.
struct JaarT
{
    double inkomen = 0;
    double uitgaven = 0;
    double uitkering = 0;
};

inline std::unique_ptr<CalculationResultsT> resultaten(int aJaren, JaarT aJaar)
{
    auto r = std::make_unique<CalculationResultsT>();
    r->setStartYear(CurrentYear());
    for (int i = 0; i < aJaren; ++i) {
        auto jaar = std::make_unique<CalculationYearResultsT>(CurrentYear() + i);
        jaar->addResultItem(Categorie::Inkomen, QStringLiteral("Inkomen"), 100, aJaar.inkomen);
        jaar->addResultItem(Categorie::Uitgaven, QStringLiteral("Uitgaven"), 100, aJaar.uitgaven);
        if (aJaar.uitkering != 0)
            jaar->addResultItem(Categorie::UitkeringVerzekering, QStringLiteral("Uitkering"), 100, aJaar.uitkering);
        r->append(std::move(jaar));
    }
    return r;
}

class HuishoudenT
{
public:
    explicit HuishoudenT(TDateTime aVandaag = MakeDate(15, 6, 2015)) : fKlok(aVandaag)
    {
        dossier.HypotheekId.setValue(QStringLiteral("H0001"));
    }

    HuidigeSituatieDataT &hs() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    AnalyseBestaandeVoorzieningenDataT &voorzieningen()
    {
        return hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }
    ScenarioInstellingenDataT &instellingen(int aSoort)
    {
        return *dossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                    .getInstScenario(static_cast<quint8>(aSoort))
                    .getScenarioInstellingen();
    }
    ScenarioInkomensVormingFieldT &inkomensvorming(int aSoort) { return instellingen(aSoort).Inkomensvorming; }

    // A savings item with its value and yield; counted at once.
    AnalyseHuidigVermogenDataT &spaartegoed(double aWaarde, double aRendement = 0)
    {
        AnalyseHuidigVermogenDataT &item = voorzieningen().BestaandeSpaartegoeden.addNew();
        item.HuidigeWaarde.setValue(aWaarde);
        item.Rendement.setValue(aRendement);
        voorzieningen().AantalBestaandeSpaartegoeden.setValue(voorzieningen().BestaandeSpaartegoeden.getCount());
        return item;
    }
    // The client lives in an owned home with that equity (market value less
    // costs and mortgage); the dossier is opened on the current situation.
    void eigenWoning(double aMarktwaarde, double aKosten, double aHypotheek)
    {
        hs().startKeuze = 3;
        hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
        koop.VVW.setValue(aMarktwaarde);
        koop.VerkoopKosten.setValue(aKosten);
        koop.Deel1.BedragBox1->setValue(aHypotheek);
    }

    NewDossierDataT dossier;

private:
    ScopedClockOverrideT fKlok;
};

} // namespace spaarontspaar_test
