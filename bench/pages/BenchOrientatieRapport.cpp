// Speed of the orientation report: a two-applicant household's report with
// its four scenario charts (drawn and rendered to pictures) and six tables,
// filled into the shipped template and written as a Word document. Goal:
// under three seconds.

#include "reports/framework/DocxReport.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tests/pages/orientation/OrientatieRapportVoorbeeld.h"
#include "pages/orientation/OrientatieRapport.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QTemporaryDir *gMap = nullptr;

void BM_OrientatieRapport(benchmark::State &aState)
{
    const QString sjabloon = orientatie::InstalleerSjabloon(gMap->path());
    orientatie::RapportInvoerT invoer = orientatie_voorbeeld::huishouden(true);
    invoer.toelichting = QStringLiteral("Toelichting van de adviseur op deze oriëntatie.");
    for (auto _ : aState) {
        DocxReportT report(sjabloon);
        orientatie::VulTabellen(report, invoer);
        orientatie::VulGrafieken(report, invoer);
        orientatie::VulToelichting(report, invoer);
        report.SaveDescription(QStringLiteral("Oriëntatie"));
        report.SetOutputFile(gMap->filePath(QStringLiteral("orientatie.docx")));
        report.Generate();
    }
    aState.counters["docx_bytes"] = double(QFileInfo(gMap->filePath(QStringLiteral("orientatie.docx"))).size());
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
    benchmark::RegisterBenchmark("OrientatieRapport/TweeAanvragers", BM_OrientatieRapport)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
