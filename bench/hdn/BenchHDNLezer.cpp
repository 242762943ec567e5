// Speed of reading one received HDN message as the in folder's pass reads
// it (LeesHDNBericht: the stream check, the DOM, the kind's checks): a
// valid status message padded with nested elements, at depth 100, at the
// bound, one level past it and at 100,000 levels (about 0.7 MB). Past the
// bound the file is refused by the stream check before any DOM is built;
// the goal is under 50 ms of CPU for every depth, far under the seconds a
// DOM of 100,000 levels takes.
//
// A depth at or under the bound that is not read as a message, or one past
// it that is, fails the run and the program exits with 1.

#include "bench/support/BenchStart.h"
#include "hdn/exchange/HDNXml.h"
#include "hdn/exchange/incoming/HDNBerichtLezer.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir *gMap = nullptr;
bool gFout = false;

// The file of a status message whose deepest element lies at level aDiepte.
QString genestBestand(int aDiepte)
{
    const QString pad = QDir(gMap->path()).filePath(QStringLiteral("diep%1.xml").arg(aDiepte));
    if (QFile::exists(pad))
        return pad;
    QByteArray tekst = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<StatusMelding><Header><OntvangerNrHDN>123456"
                       "</OntvangerNrHDN><AanvraagVolgNr>HYP-1</AanvraagVolgNr></Header><Status>"
                       "<ResponsOpBerichtSoort>AX OfferteAanvraag</ResponsOpBerichtSoort>";
    const int opvulling = aDiepte - 2;
    tekst += QByteArray("<X>").repeated(opvulling) + QByteArray("</X>").repeated(opvulling);
    tekst += "</Status></StatusMelding>";
    QFile bestand(pad);
    if (bestand.open(QIODevice::WriteOnly))
        bestand.write(tekst);
    return pad;
}

void BM_LeesGenest(benchmark::State &aState)
{
    const int diepte = int(aState.range(0));
    const QString pad = genestBestand(diepte);
    const bool moetLezen = diepte <= hdn_xml::kDiepsteNesting;
    for (auto _ : aState) {
        const HDNGelezenT gelezen = LeesHDNBericht(pad, QStringLiteral("123456"));
        const bool gelezenAlsBericht = gelezen.uitkomst == HDNGelezenT::UitkomstT::Bericht;
        if (gelezenAlsBericht != moetLezen) {
            gFout = true;
            aState.SkipWithError(gelezen.reden.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(gelezen.uitkomst);
    }
}
BENCHMARK(BM_LeesGenest)
    ->Arg(100)
    ->Arg(hdn_xml::kDiepsteNesting)
    ->Arg(hdn_xml::kDiepsteNesting + 1)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    gMap = &start.folder();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gFout ? 1 : 0;
}
