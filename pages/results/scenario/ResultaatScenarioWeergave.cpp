#include "pages/results/scenario/ResultaatScenarioWeergave.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/results/scenario/ResultaatScenarioBaseView.h"
#include "pages/results/scenario/ScenarioGridBron.h"
#include "pages/results/scenario/ScenarioGridColumnsHandler.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include "pages/results/scenario/ScenarioKeuzes.h"

namespace ResultaatScenarioWeergave {

QString paginaTitel(const QString &aTitel, int aSoort)
{
    return QStringLiteral("Resultaten ") + aTitel + QStringLiteral(" bij ") + ScenarioKeuzes::kopNaam(aSoort);
}

QString persoonNaam(const PersoonsGegevensFieldT &aPersoon)
{
    QString naam = aPersoon.Geslacht.getValue() != 0 ? QStringLiteral("Mevrouw ") : QStringLiteral("De heer ");
    naam += aPersoon.Voornaam.getValue() + QLatin1Char(' ')
            + (aPersoon.Voorvoegsel.getValue() + QLatin1Char(' ') + aPersoon.Achternaam.getValue()).trimmed()
            + aPersoon.getGeboortenaamAchtervoegsel();
    return naam;
}

QString grafiekTitel(int aSoort)
{
    return ScenarioKeuzes::kopNaam(aSoort) + QStringLiteral(" grafisch");
}

ResultaatKolomSetT weergaveKolommen(int aSoort, bool isNetto, bool isHerfinanciering)
{
    if (aSoort == ScenarioSoort::Geen && isHerfinanciering)
        return ResultaatKolomSetT{ResultaatKolom::BreakEvenTotaal, ResultaatKolom::BreakEvenKosten};
    if (isNetto)
        return ResultaatKolomSetT{ResultaatKolom::NBI, ResultaatKolom::GrafiekGewenstNBI};
    return ResultaatKolomSetT{ResultaatKolom::MinimaalInkomen, ResultaatKolom::Toetsinkomen};
}

void zetScenarioKeuzes(ResultaatScenarioBaseViewPlaneT &aView, int anOpties, int anOnthouden)
{
    StringControlAdapterT &lijst = *aView.cmbScenarioKeuze;
    lijst.ClearItems();
    const QStringList opties = ScenarioKeuzes::opties(anOpties);
    for (const QString &optie : opties)
        lijst.AddItem(optie);
    lijst.SetItemIndex(ScenarioKeuzes::keuzeIndex(opties, anOnthouden));
}

void toonScenarioKeuze(ResultaatScenarioBaseViewPlaneT &aView)
{
    StringControlAdapterT &lijst = *aView.cmbScenarioKeuze;
    if (lijst.GetItemIndex() < 0 && lijst.GetItemCount() > 0)
        lijst.SetItemIndex(0);
    const bool alleenLasten = lijst.GetItemCount() == 1
                              && ScenarioKeuzes::soortVan(lijst.GetItem(0)) == ScenarioSoort::Geen;
    lijst.SetVisible(!alleenLasten);
}

void zetScenarioJaren(ResultaatScenarioBaseViewPlaneT &aView, int aStartJaar)
{
    StringControlAdapterT &lijst = *aView.cbScenarioJaar;
    lijst.ClearItems();
    for (int jaar = aStartJaar + 1; jaar <= aStartJaar + kScenarioJaren; ++jaar)
        lijst.AddItem(QString::number(jaar));
}

} // namespace ResultaatScenarioWeergave

ResultaatScenarioTabelT::ResultaatScenarioTabelT() = default;
ResultaatScenarioTabelT::~ResultaatScenarioTabelT() = default;

void ResultaatScenarioTabelT::toon(ResultaatScenarioBaseViewPlaneT &aView, ResultaatScenarioBaseEngineT &anEngine,
                                   int aSoort, bool isNetto, bool isHuidigeSituatie)
{
    fEngine = &anEngine;
    fSoort = aSoort;
    fNetto = isNetto;
    fHuidigeSituatie = isHuidigeSituatie;
    // The grid shows the new handler's table before the old one goes.
    auto bron = std::make_unique<EngineGridBronT>(anEngine);
    auto handler = std::make_unique<ScenarioGridColumnsHandlerT>(*bron, true, false, isHuidigeSituatie);
    handler->fillGrid(isHuidigeSituatie ? SOLLOS_SAMENVATTING : SOL_SAMENVATTING, isNetto);
    aView.Grid->ToonTabel(*handler);
    const int jaren = bron->kolomSet().bevat(ResultaatKolom::BreakEvenTotaal)
                          ? ResultaatScenarioWeergave::kLastenGrafiekJaren
                          : -1;
    handler->buildChart(aView.Grafiek(), jaren, ResultaatScenarioWeergave::grafiekTitel(aSoort));
    fHandler = std::move(handler);
    fBron = std::move(bron);
}

void ResultaatScenarioTabelT::herstelIndeling(ResultaatScenarioBaseViewPlaneT &aView)
{
    if (!fHandler || !fEngine)
        return;
    fHandler->resetColumnLayout();
    toon(aView, *fEngine, fSoort, fNetto, fHuidigeSituatie);
}
