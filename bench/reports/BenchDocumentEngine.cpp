// Speed of the document engine: a 40-page template built from its source,
// filled from a description of 1,021 variables, 40 tables of 30 rows by 8
// columns, 200 paragraph lines and 20 pictures. Goal: Generate under half a
// second of CPU time.

#include "reports/docx/DocxEngine.h"
#include "reports/docx/SjabloonBron.h"
#include "reports/docx/DocxPakket.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "reports/framework/Word97Line.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir *gEngineMap = nullptr;
QString gBeschrijving;
QString gUitvoer;

// The template and the description, made once.
void bereidVoor()
{
    QString bron;
    for (int pagina = 0; pagina < 40; ++pagina) {
        bron += QStringLiteral("== Hoofdstuk %1\n").arg(pagina + 1);
        for (int v = 0; v < 25; ++v)
            bron += QStringLiteral("Waarde {DocVar%1}.\n").arg(pagina * 25 + v);
        bron += QStringLiteral("[Tabel%1]\n").arg(pagina);
        if (pagina % 2 == 0)
            bron += QStringLiteral("[Plaatje%1]\n").arg(pagina / 2);
        if (pagina % 4 == 0)
            bron += QStringLiteral("[Regels%1] tabs 4253\n").arg(pagina / 4);
        bron += QStringLiteral("---\n");
    }
    const QString sjabloon = gEngineMap->filePath(QStringLiteral("groot.dotx"));
    SjabloonBronT::Bouw(bron, QByteArray("<?xml version=\"1.0\"?><w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>"),
                        QByteArray())
        .schrijf(sjabloon);

    OpenXMLApplicationControllerT app(QStringLiteral("BENCH"), gEngineMap->path());
    auto doc = app.OpenDocument(sjabloon);
    for (int v = 0; v < 1021; ++v)
        doc->SetVariable(QStringLiteral("DocVar%1").arg(v), QStringLiteral("waarde %1 & meer").arg(v));
    for (int t = 0; t < 40; ++t) {
        MaxFilledInReportTableT tabel(30, 8);
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 8; ++c)
                tabel.setCellTexts(c, r, c == 0 ? QStringLiteral("Omschrijving %1").arg(r) : QStringLiteral("€ %1,-").arg(r * 1000 + c));
        tabel.setCellTextsBold(0, 0, true);
        doc->InsertTable(QStringLiteral("Tabel%1").arg(t), tabel, false, 0);
    }
    for (int p = 0; p < 10; ++p) {
        LineListT regels;
        for (int r = 0; r < 20; ++r)
            regels.push_back(Word97LineT::CreateText(QStringLiteral("Label %1:").arg(r), QStringLiteral("tekst %1").arg(r), r % 2 ? 2 : 0, 0));
        doc->InsertParagraph(QStringLiteral("Regels%1").arg(p), std::move(regels), 0, false);
    }
    QImage beeld(600, 300, QImage::Format_RGB32);
    beeld.fill(Qt::darkCyan);
    for (int i = 0; i < 20; ++i)
        doc->InsertMetafile(QStringLiteral("Plaatje%1").arg(i), beeld);
    gUitvoer = gEngineMap->filePath(QStringLiteral("groot.docx"));
    doc->SetOutputFile(gUitvoer);
    doc->SaveDescription();
    gBeschrijving = gEngineMap->filePath(QStringLiteral("BENCH/docvar.xml"));
}

void BM_Generate(benchmark::State &aState)
{
    DocxEngineT engine;
    for (auto _ : aState)
        engine.Generate(gBeschrijving);
    aState.counters["docx_bytes"] = double(QFileInfo(gUitvoer).size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ScriptedDialogServiceT dialogs; // no message ever waits
    QTemporaryDir map;
    gEngineMap = &map;
    bereidVoor();
    benchmark::RegisterBenchmark("DocumentEngine/Generate40Paginas", BM_Generate)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
