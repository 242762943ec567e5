// Speed of the orientation report: a two-applicant household's report with
// its four scenario charts (drawn and rendered to pictures) and six tables,
// described for the OpenXML back end and written by the document engine
// from the shipped template as a Word document. Goal:
// under three seconds.

#include "reports/framework/ReportMedium.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tests/pages/orientation/OrientatieRapportVoorbeeld.h"
#include "pages/orientation/OrientatieRapport.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

QTemporaryDir *gMap = nullptr;

void BM_OrientatieRapport(benchmark::State &aState)
{
    const QString sjabloon = orientatie::InstalleerSjabloon(gMap->path());
    orientatie::RapportInvoerT invoer = orientatie_voorbeeld::huishouden(true);
    invoer.toelichting = QStringLiteral("Toelichting van de adviseur op deze oriëntatie.");
    for (auto _ : aState) {
        OpenXMLReportMediumT medium(QStringLiteral("BENCH"), gMap->path());
        const std::unique_ptr<ReportT> report = medium.NewReport(sjabloon);
        report->SetOutputFile(gMap->filePath(QStringLiteral("orientatie.docx")));
        orientatie::VulTabellen(*report, invoer);
        orientatie::VulGrafieken(*report, invoer);
        orientatie::VulToelichting(*report, invoer);
        report->SaveDescription();
        report->Generate();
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
