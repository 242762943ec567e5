// Speed of the advice report of the reference advice dossier
// (tests/analysis/scenarios/ReferentieDossier.h) as the document list makes
// it: the generator fills the shipped "Adviesrapport Demonstratie" template
// (whatever it asks of the logo, the maximum mortgage, the inventory, the
// runs of the current situation and of the advice with their tables,
// charts and scenario tables, and the advice variables) and the medium
// writes the Word package; then the inventory report over the same output
// cache, whose advice run is not made again (its own run of the current
// situation is, as every fill makes one). On the shipped product database with the
// program's product families and account calculators; without LibreOffice
// (the field update of the document list is left out).
//
// - Adviesrapport: a new output cache, fill and generate. Goal: under 2 s
//   of CPU.
// - AdviesrapportAlleBladwijzers: the same on a template that holds every
//   bookmark and marker the generator fills (its placements, the dossier
//   tables, the maximum block, the inventory, the scenario output and the
//   markers of the advice variables' blocks but those of other documents),
//   so that every step runs whatever the shipped template holds.
// - InventarisatieNaAdviesrapport: the advice report first (not timed),
//   then the inventory report over its cache (the shipped "Inventarisatie"
//   template, else one with the inventory's bookmarks). Goal: under 0.5 s
//   of CPU.
//
// The counters say how often the advice was run per document. A run that
// writes no document stops the program with 1.

#include "bench/support/BenchRekendiensten.h"
#include "bench/support/BenchStart.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "core/base/Clock.h"
#include "model/ModelDossier.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/SjabloonBron.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "reports/framework/Report.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/AdviesVariabelen.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GeneratorPlaatsingen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"
#include "reports/tables/DossierTabellen.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// What a message box would have said; nothing is shown.
class StilleMeldingenT : public GeneratorMeldingenT
{
public:
    void Waarschuwing(const QString &aTekst) override { std::fprintf(stderr, "%s\n", qPrintable(aTekst)); }
    void Melding(const QString &, const QString &) override {}
};

struct AdviesrapportOmgevingT
{
    QString uitvoerRoot;
    QString adviesSjabloon;
    QString inventarisSjabloon;
    QString volledigSjabloon;
    std::unique_ptr<NewDossierDataT> dossier;
    bool fout = false;
};
AdviesrapportOmgevingT gOmgeving;

QByteArray kaleStijlen()
{
    return QByteArray("<?xml version=\"1.0\"?><w:styles "
                      "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>");
}

// The inventory report: the shipped template when there is one, else one
// holding the inventory's bookmarks.
QString inventarisSjabloon(const QString &aMap)
{
    for (const QString &naam : MeegeleverdeSjablonen())
        if (naam.startsWith(QStringLiteral("Inventarisatie"), Qt::CaseInsensitive))
            return InstalleerSjabloon(aMap, naam);
    const QString pad = aMap + QStringLiteral("/Inventarisatie.dotx");
    SjabloonBronT::Bouw(QStringLiteral("[LogoMain]\n= Inventarisatie\n[InventarisatieAlgemeen]\n"
                                       "[InventarisatiePersoonlijk]\n[InventarisatieOnderpand]\n"
                                       "[InventarisatieScenario]\n[InventarisatieKosten]\n[[DocVarBasis]]\n"),
                        kaleStijlen(), QByteArray())
        .schrijf(pad);
    return pad;
}

// A template with every bookmark and marker the generator fills.
QString volledigSjabloon(const QString &aMap)
{
    QStringList bladwijzers = {"LogoMain", "LogoMainHeader", "TabelMaximaalOverzicht", "MaximaalBerekeningGegevens",
                               "InventarisatieAlgemeen", "InventarisatiePersoonlijk", "InventarisatieOnderpand",
                               "InventarisatieScenario", "InventarisatieKosten", "TimeLineHS", "TimeLineSC",
                               "TabelOverzichtScenario", "GrafiekBezittingenSchuldenScenario",
                               "GrafiekInkomstenUitgavenScenario", "TabelKolomOverzicht", "TabelOverzichtVerplichtingen",
                               "GrafiekBesteedbaarInkomenScenario", "GrafiekVermogenScenario",
                               "GrafiekVergelijkingVermogen", "GrafiekVergelijkingBesteedbaarInkomen",
                               "TabelVergelijking", "GrafiekSamenstellingInkomstenScenario",
                               "GrafiekSamenstellingUitgavenScenario", "GrafiekSamenstellingBezittingenScenario",
                               "GrafiekSamenstellingSchuldenScenario", "JaaroverzichtInkomstenUitgaven",
                               "JaaroverzichtVermogen", "JaaroverzichtBelasting", "GrafiekSamenstellingInkomstenHS",
                               "GrafiekSamenstellingUitgavenHS", "GrafiekSamenstellingBezittingenHS",
                               "GrafiekSamenstellingSchuldenHS"};
    for (const GeneratorPlaatsingT &rij : GeneratorPlaatsingen())
        bladwijzers << rij.Bladwijzer;
    for (const DossierTabelT &tabel : DossierTabellen())
        bladwijzers << tabel.Bladwijzer;
    // The markers of the blocks, but those of other documents (the valuation
    // request, the insurers' applications, the personal financial advice,
    // which alone fills the client-profile set).
    const QStringList andereDocumenten = {"DocVarTaxatie",         "DocVarAegonGezondheidsWaarborg",
                                          "DocVarGoudseHypotheek", "DocVarPersoonlijkFinancieelAdvies",
                                          "DocVarKlantProfiel",    "DocVarKlantProfielNieuw",
                                          "DocVarKlantProfielVrij"};
    QStringList markers = {"DocVarKolommen"};
    for (const AdviesBlokRijT &rij : AdviesBlokken())
        for (const QString &m : rij.Markers + rij.OokMarkers)
            if (!andereDocumenten.contains(m))
                markers << m;
    bladwijzers.removeDuplicates();
    markers.removeDuplicates();
    QString bron = QStringLiteral("= Adviesrapport\n");
    for (const QString &b : bladwijzers)
        bron += QLatin1Char('[') + b + QStringLiteral("]\n");
    for (const QString &m : markers)
        if (!bladwijzers.contains(m))
            bron += QStringLiteral("[[") + m + QStringLiteral("]]\n");
    const QString pad = aMap + QStringLiteral("/Adviesrapport volledig.dotx");
    SjabloonBronT::Bouw(bron, kaleStijlen(), QByteArray()).schrijf(pad);
    return pad;
}

// One document over the cache, as the document list fills and writes it;
// the advice runs are counted.
bool maakDocument(const QString &aSjabloon, const QString &aNaam, UitvoerCacheT &aCache, int &anAdviesRuns)
{
    OpenXMLReportMediumT medium(gOmgeving.dossier->HypotheekId.getValue(), gOmgeving.uitvoerRoot);
    ReportGeneratorDienstenT diensten = ProgrammaGeneratorDiensten(nullptr);
    diensten.Meldingen = std::make_shared<StilleMeldingenT>();
    diensten.Bereken = [&anAdviesRuns, programma = diensten.Bereken](HypotheekCalculatorT &aCalculator, int aJaren) {
        programma(aCalculator, aJaren);
        ++anAdviesRuns;
    };
    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*gOmgeving.dossier);
    ReportGeneratorT generator(nullptr, medium, aSjabloon, 1, gOmgeving.dossier->HuidigeSituatie, &advies, 0, &aCache,
                               QStringLiteral("TP1"), nullptr, aNaam, 0, false, std::move(diensten));
    if (!generator.Report().HasDocument() || !generator.Fill(67, -1, QString()))
        return false;
    const QString pad = QDir(gOmgeving.uitvoerRoot).filePath(aNaam + QStringLiteral(".docx"));
    QFile::remove(pad);
    ReportT &rapport = generator.Report();
    rapport.SetOutputFile(pad);
    rapport.SaveDescription();
    rapport.Generate();
    return QFileInfo::exists(pad);
}

void meldFout(benchmark::State &aState, const char *aTekst)
{
    gOmgeving.fout = true;
    aState.SkipWithError(aTekst);
}

void adviesrapportRun(benchmark::State &aState, const QString &aSjabloon)
{
    ScopedClockOverrideT klok(referentie::referentieVandaag());
    int runs = 0;
    for (auto _ : aState) {
        UitvoerCacheT cache;
        if (!maakDocument(aSjabloon, QStringLiteral("Adviesrapport"), cache, runs)) {
            meldFout(aState, "geen adviesrapport geschreven");
            return;
        }
    }
    aState.counters["runs_per_document"] = double(runs) / double(aState.iterations());
    aState.counters["docx_bytes"] =
        double(QFileInfo(QDir(gOmgeving.uitvoerRoot).filePath(QStringLiteral("Adviesrapport.docx"))).size());
}

void Adviesrapport(benchmark::State &aState)
{
    adviesrapportRun(aState, gOmgeving.adviesSjabloon);
}
BENCHMARK(Adviesrapport)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void AdviesrapportAlleBladwijzers(benchmark::State &aState)
{
    adviesrapportRun(aState, gOmgeving.volledigSjabloon);
}
BENCHMARK(AdviesrapportAlleBladwijzers)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void InventarisatieNaAdviesrapport(benchmark::State &aState)
{
    ScopedClockOverrideT klok(referentie::referentieVandaag());
    int runs = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        UitvoerCacheT cache;
        int adviesRuns = 0;
        const bool advies = maakDocument(gOmgeving.adviesSjabloon, QStringLiteral("Adviesrapport"), cache, adviesRuns);
        aState.ResumeTiming();
        if (!advies || !cache.ScenarioBerekend ||
            !maakDocument(gOmgeving.inventarisSjabloon, QStringLiteral("Inventarisatie"), cache, runs)) {
            meldFout(aState, "geen inventarisatie geschreven");
            return;
        }
    }
    aState.counters["runs_per_document"] = double(runs) / double(aState.iterations());
}
BENCHMARK(InventarisatieNaAdviesrapport)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<QTemporaryDir, QApplication> start(argc, argv);
    if (!start.isReady())
        return 1;
    QTemporaryDir &map = start.folder();
    try {
        ProductDb::instance().setPath(ProductDbInstallerT::install(map.path() + QLatin1Char('/')));
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    installeerBenchRekendiensten();

    const QString sjablonen = map.filePath(QStringLiteral("sjablonen"));
    QDir().mkpath(sjablonen);
    gOmgeving.uitvoerRoot = map.filePath(QStringLiteral("uitvoer"));
    QDir().mkpath(gOmgeving.uitvoerRoot);
    gOmgeving.adviesSjabloon = InstalleerSjabloon(sjablonen, QStringLiteral("Adviesrapport Demonstratie.dotx"));
    gOmgeving.inventarisSjabloon = inventarisSjabloon(sjablonen);
    gOmgeving.volledigSjabloon = volledigSjabloon(sjablonen);
    gOmgeving.dossier = referentie::kopieReferentieAdviesDossier();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gOmgeving.dossier.reset();
    ProductDb::instance().closeConnectionOfThisThread();
    return gOmgeving.fout ? 1 : 0;
}
