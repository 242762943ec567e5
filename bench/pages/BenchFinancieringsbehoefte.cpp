// Speed of the solver of the situation pages on the real purchase page H.2,
// offscreen: its worst case, a desired need it never reaches in 101 passes
// (a closing fee of 50 % makes the need move twice the own money, so each
// pass overshoots by as much as it corrects), each pass running the
// seven-step recalculation that stores the purchase into the model and
// recomputes its box-3 part four times. Goal: well under half a second.

#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace aankoop;

void BM_ZoekFinancieringsbehoefteSlechtsteGeval(benchmark::State &aState)
{
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT &item = dossier.getTijdelijkAdvies();
    item.SoortScenario.setValue(1);
    OnderpandItemDataT &pand =
        dossier.HuidigeSituatie.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    pand.VVW.setValue(300000);
    item.getScenariosVervolg().LinkedOnderpand.setOnderpandItem(&pand);
    item.Adviesvergoedingen.addNew().AfsluitPercentage.setValue(50);

    AankoopBestaandeBouwDienstenT diensten;
    diensten.waarde = [](int anId) { return situatie::Standaard(anId); };
    diensten.nhgReden = [](double, double, double, double, double, double, double) { return QString(); };
    diensten.inschrijvingVerhogen = [] { return false; };
    diensten.inschrijvingOpslag = [] { return 0.0; };
    AankoopBestaandeBouwGegevensPageControllerT pagina(diensten);
    pagina.SetData(&item.AankoopBestaandeBouw.getObject(), &dossier.HuidigeSituatie, &item);
    pagina.Activate();

    FinancieringsBladT &blad = pagina.Blad();
    const double behoefte = blad.waarde(blad::kBehoefte);
    int passen = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        blad.zet(kEigenGeld, 0.0);
        blad.zet(kExtraBedrag, 0.0);
        pagina.Herbereken();
        blad.zet(blad::kBehoefte, behoefte - 1001);
        const int voor = pagina.Berekening().opslagen;
        aState.ResumeTiming();
        pagina.ZoekFinancieringsbehoefte();
        passen = (pagina.Berekening().opslagen - voor) / 4;
    }
    aState.counters["passen"] = passen;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScriptedDialogServiceT dialogs; // the unreachable need's message never waits
    HypInstellingenT::setProductWaardeLookup({});
    benchmark::RegisterBenchmark("Financieringsbehoefte/H2/SlechtsteGeval", BM_ZoekFinancieringsbehoefteSlechtsteGeval)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
