// Speed of the orientation report: a two-applicant household's report with
// its four scenario charts (drawn and rendered to pictures) and six tables,
// filled into the shipped template and written as a Word document. Goal:
// under three seconds.

#include "reports/DocxReport.h"
#include "ui/framework/controls/TarvoShowMessage.h"
#include "ui/pages/orientatie/OrientatieRapport.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QTemporaryDir *gMap = nullptr;

orientatie::RapportInvoerT huishouden()
{
    orientatie::RapportInvoerT in;
    in.aanleiding = 1;
    in.partner = true;
    in.client = {QStringLiteral("Dhr. J. Bakker"), 4200, true, false, 2500, 150};
    in.tweede = {QStringLiteral("Mevr. A. Bakker-de Vries"), 2900, true, true, 0, 75};
    in.looptijd = 30;
    in.box3deel = 15000;
    in.toetsrente = 5;
    in.ghfToetsrente = 5.3;
    in.koopsom = 375000;
    in.kostenKoper = 22500;
    in.verbouwing = 15000;
    in.eigenGeld = 25000;
    in.toelichting = QStringLiteral("Toelichting van de adviseur op deze oriëntatie.");
    OrientatieResultset &r = in.resultaat;
    r.nettoInkomenClient = 3050;
    r.nettoInkomenPartner = 2250;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            r.verantwoord[k][0][i] = 1400 + 300 * k - 40 * i;
            r.verantwoord[k][1][i] = 260000 + 90000 * k - 12000 * i;
        }
    for (int v = 0; v < 4; ++v)
        for (int c = 0; c < 9; ++c)
            r.voorbeelden[v][c] = 250 + 37 * v + 11 * c;
    for (int s = 0; s < 6; ++s) {
        r.scenariosClient[s][0] = 96000 - 9000 * s;
        r.scenariosClient[s][1] = 2100 - 160 * s;
        r.scenariosClient[s][2] = 390000 - 40000 * s;
        r.scenariosPartner[s][0] = 96000 - 7000 * s;
        r.scenariosPartner[s][1] = 2100 - 120 * s;
        r.scenariosPartner[s][2] = 390000 - 30000 * s;
    }
    return in;
}

void BM_OrientatieRapport(benchmark::State &aState)
{
    const QString sjabloon = orientatie::InstalleerSjabloon(gMap->path());
    const orientatie::RapportInvoerT invoer = huishouden();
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
