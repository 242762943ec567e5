// Speed of the funeral overview: the shipped overview template filled by
// the funeral document generator for a policy with ten insured and made
// into a Word document through the OpenXML medium. Goal: one document
// under 1 s of CPU time.

#include "core/base/Dates.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/documents/UitvaartRepGenerators.h"
#include "reports/docx/Sjablonen.h"
#include "reports/generator/UitvoerCache.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir *gMap = nullptr;
QString gSjabloon;

void vulPolis(UitvaartVerzekeringDataT &aPolis, HuidigeSituatieDataT &aSituatie)
{
    aPolis.Maatschappij.setValue(1);
    aPolis.IngangsDatum.setValue(DateFromQDate(QDate(2026, 1, 1)));
    aPolis.totaalPremie.setValue(120);
    aPolis.termijn.setValue(1);
    for (int i = 0; i < 10; ++i) {
        auto &d = static_cast<UitvaartDekkingPerVerzekerdeDataT &>(aPolis.UitvaartDekkingPerVerzekerde.addNew());
        d.Achternaam.setValue(QStringLiteral("Verzekerde %1").arg(i + 1));
        d.Voorletters.setValue(QStringLiteral("A."));
        d.GeboorteDatum.setValue(DateFromQDate(QDate(1950 + 5 * i, 3, 1)));
        d.Geslacht.setValue(1 + i % 2);
        d.TeDoen.setValue(5000 + 100 * i);
        d.PremiePM85.setValue(12);
        d.tot85polis.setValue(true);
        d.Kinderpolis.setValue(false);
    }
    PersoonsGegevensFieldT &c = aSituatie.AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    c.Achternaam.setValue(QStringLiteral("Verzekerde 1"));
    c.GeboorteDatum.setValue(DateFromQDate(QDate(1950, 3, 1)));
}

void BM_Overzicht(benchmark::State &aState)
{
    UitvaartVerzekeringDataT polis;
    HuidigeSituatieDataT situatie;
    vulPolis(polis, situatie);
    UitvaartGeneratorDienstenT diensten;
    diensten.layoutSpecialMap = [] { return gMap->filePath(QStringLiteral("layout")); };
    diensten.kantoor = [] { return UitvaartKantoorT{}; };
    diensten.melding = [](const QString &) {};
    const QString uitvoer = gMap->filePath(QStringLiteral("BENCH/overzicht.docx"));
    for (auto _ : aState) {
        OpenXMLReportMediumT medium(QStringLiteral("BENCH"), gMap->path());
        UitvoerCacheT cache;
        UitvaartOverzichtReportGeneratorT generator(medium, gSjabloon, &cache, &situatie, nullptr, polis, diensten);
        if (!generator.Generate()) {
            aState.SkipWithError("not generated");
            break;
        }
        generator.Report().SetOutputFile(uitvoer);
        generator.Report().SaveDescription();
        generator.Report().Generate();
    }
    aState.counters["docx_bytes"] = double(QFileInfo(uitvoer).size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScriptedDialogServiceT dialogs; // no message ever waits
    QTemporaryDir map;
    gMap = &map;
    gSjabloon = InstalleerSjabloon(map.filePath(QStringLiteral("template")), QStringLiteral("Uitvaartoverzicht Demonstratie.dotx"));
    benchmark::RegisterBenchmark("UitvaartDocument/OverzichtTienVerzekerden", BM_Overzicht)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
