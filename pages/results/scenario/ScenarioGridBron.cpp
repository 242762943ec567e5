#include "pages/results/scenario/ScenarioGridBron.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineRowItem.h"

ResultaatScenarioBaseEngineColumnHandlerT &EngineGridBronT::kolommen() { return fEngine.getKolommen(); }

const ResultaatKolomSetT &EngineGridBronT::kolomSet() const { return fEngine.getKolomSet(); }

QString EngineGridBronT::soortNaam() const { return fEngine.getScenarioNaam(); }

int EngineGridBronT::rijen() const { return fEngine.getRowCount(); }

QString EngineGridBronT::celTekst(int aKolom, int aRij) const
{
    return fEngine.getRowItems(aRij).getCelWaarde(aKolom);
}
