// Speed of the personal financial advice: the document with every one of
// the 128 catalogue chapters (the program's own chapter templates) for the
// reference dossier of the result pages (a couple with two children, an
// existing annuity, two loan parts and a term-life cover) with every scenario
// switched on, on the program's product layer and document engine: the
// chapter templates opened, the chapter contents (after-advice parts,
// advice motivation, costs overview), the advice report's fill and the
// document written. The scenario cache is emptied before every run, so each
// run calculates every scenario it shows. The program's start-up services
// are installed as an adviser's program has them, so the current situation
// is calculated and every chapter can be filled. Goal: under 2 s of CPU.
//
// A run that writes no document, misses a chapter template or leaves a
// chapter incomplete stops the program with 1.

#include "analysis/scenarios/ScenariosGenerator.h"
#include "bench/support/BenchRekendiensten.h"
#include "bench/support/BenchStart.h"
#include "core/base/Clock.h"
#include "core/platform/Voortgang.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/ModelScenarioInstellingen.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/pfa/PFAGenerator.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

QTemporaryDir *gMap = nullptr;
bool gFout = false;

// No message ever waits for an answer; what would have been said is printed.
class StilleMeldingenT : public GeneratorMeldingenT
{
public:
    void Waarschuwing(const QString &aTekst) override { std::fprintf(stderr, "%s\n", qPrintable(aTekst)); }
    void Melding(const QString &aTekst, const QString &) override { std::fprintf(stderr, "%s\n", qPrintable(aTekst)); }
};

void BM_PFA(benchmark::State &aState)
{
    // The reference advice dossier: a couple with two children, existing
    // provisions, three loan parts.
    auto dossier = referentie::kopieReferentieAdviesDossier();
    dossier->HypotheekId.setValue(QStringLiteral("BENCH-PFA"));
    RisicoEnLifeCycleScenarioDataT &s = dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
    for (DataBooleanFieldT *f : {&s.HeeftScenarioWW, &s.HeeftScenarioAO, &s.HeeftScenarioOoverlijden,
                                 &s.HeeftScenarioLangleven, &s.HeeftScenarioEerderStoppen})
        f->setValue(true);

    KantoorDataT kantoor;
    PFAGeneratorT::InitChapterSettings(kantoor, false);
    for (int i = 0; i < kantoor.PFAChapter.getCount(); ++i)
        kantoor.PFAChapter.getItems(i).Mee.setValue(true);

    PFADienstenT d;
    d.kantoor = [&kantoor] { return &kantoor; };
    d.bewaarKantoor = [](KantoorDataT &) {};
    d.sjabloonMap = [] { return gMap->filePath(QStringLiteral("sjablonen")); };
    d.uitvoerMap = [] { return gMap->filePath(QStringLiteral("uitvoer")); };
    d.maakVoortgang = []() -> std::unique_ptr<VoortgangT> { return nullptr; };
    d.verwerkGebeurtenissen = [] {};
    d.bewaarWerkbestanden = [] { return false; };
    d.generator.Meldingen = std::make_shared<StilleMeldingenT>();

    ScopedClockOverrideT klok(referentie::referentieVandaag());
    for (auto _ : aState) {
        ScenariosGeneratorT::ClearCache();
        const PFAUitkomstT uitkomst = PFAGeneratorT::Generate(nullptr, dossier->HuidigeSituatie,
                                                              &referentie::referentieAdvies(*dossier), QString(), d);
        if (uitkomst.document.isEmpty() || !QFile::exists(uitkomst.document)) {
            gFout = true;
            aState.SkipWithError("geen document");
            break;
        }
        aState.counters["ontbrekend"] = double(uitkomst.ontbrekend.size());
        aState.counters["onvolledig"] = double(uitkomst.onvolledig.size());
        QFile::remove(uitkomst.document);
        // A document with a chapter left out or half filled measures less
        // than an adviser waits for.
        if (!uitkomst.ontbrekend.isEmpty() || !uitkomst.onvolledig.isEmpty()) {
            gFout = true;
            aState.SkipWithError("niet elk hoofdstuk volledig");
            break;
        }
    }
    ScenariosGeneratorT::ClearCache();
}

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<QTemporaryDir, QApplication> start(argc, argv);
    if (!start.isReady())
        return 1;
    QTemporaryDir &map = start.folder();
    gMap = &map;
    QDir().mkpath(map.filePath(QStringLiteral("sjablonen")));
    try {
        ProductDb::instance().setPath(ProductDbInstallerT::install(map.path()));
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    installeerBenchRekendiensten();
    benchmark::RegisterBenchmark("PFA/AlleHoofdstukken", BM_PFA)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ProductDb::instance().closeConnectionOfThisThread();
    return gFout ? 1 : 0;
}
