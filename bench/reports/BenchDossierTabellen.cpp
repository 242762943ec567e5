// Speed of the dossier tables: every builder of the advice report's and the
// personal financial advice's table list on the reference dossier of the
// result pages (tests/analysis/scenarios/ReferentieDossier.h), extended with
// existing provisions (a life policy, a savings policy, an investment
// account), three loan parts with a term-life cover, a mixed insurance and an
// investment account, and a shortfall solution for the death scenario; all
// placed into one template that holds every bookmark and generated into a
// Word document, on the program's product layer.
//
// - DossierTabellenPlaatsen: building and placing every table.
// - DossierTabellenDocument: the same, then the document written. Goal:
//   under 1 s of CPU.
//
// A run that writes no document stops the program with 1.

#include "bench/support/BenchStart.h"
#include "core/base/Clock.h"
#include "insurers/ModuleFamilies.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/SjabloonBron.h"
#include "reports/framework/OpenXMLDocumentController.h"
#include "reports/framework/ReportMedium.h"
#include "reports/tables/AdviesPolissenProducten.h"
#include "reports/tables/DossierTabellen.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

QString gTabelMap;
QString gTabelSjabloon;
std::unique_ptr<NewDossierDataT> gTabelDossier;
bool gTabelFout = false;

// The first active code of an insurance form whose product module the
// program has.
QString eersteVerzekering(BlackboxControllerT &aProducten, std::initializer_list<int> aVormen)
{
    for (int vorm : aVormen)
        for (const QString &code : aProducten.GetVerzekeringCodes(vorm))
            if (aProducten.CreateVerzekeringBlackbox(code, false))
                return code;
    return {};
}

// An investment product with funds, or the first one.
QString beleggingMetFondsen(BlackboxControllerT &aProducten, QString &aFonds)
{
    const QStringList codes = aProducten.GetBeleggingCodes();
    for (const QString &code : codes) {
        const auto module = aProducten.GetBeleggingBlackbox(code, 0);
        if (module && module->heeftfondsen && module->FondsController.Count() > 0) {
            aFonds = module->FondsController.item(0).GUID;
            return code;
        }
    }
    return codes.value(0);
}

void kiesFonds(FondsArrayFieldT &aKeuze, const QString &aFonds)
{
    if (aFonds.isEmpty())
        return;
    FondsDataT &fonds = aKeuze.addNew();
    fonds.FondsId.setValue(aFonds);
    fonds.Verdeling.setValue(100);
}

void breidReferentieUit(NewDossierDataT &aDossier, BlackboxControllerT &aProducten)
{
    const QString orv = eersteVerzekering(aProducten, {4});
    const QString gemengd = eersteVerzekering(aProducten, {1, 2, 3});
    QString fonds;
    const QString belegging = beleggingMetFondsen(aProducten, fonds);

    auto &voorzieningen =
        aDossier.HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    GemengdeVerzekeringDataT &leven = voorzieningen.BestaandeLevenPolissen.addNew();
    leven.Product.setValue(gemengd);
    leven.KapitaalBijLeven.setValue(60000);
    leven.Premie.setValue(120);
    GemengdeVerzekeringDataT &spaar = voorzieningen.BestaandeSpaarPolissen.addNew();
    spaar.Product.setValue(gemengd);
    spaar.KapitaalBijLeven.setValue(40000);
    BeleggingsrekeningDataT &rekening = voorzieningen.BestaandeBeleggingsRekeningen.addNew();
    rekening.Product.setValue(belegging);
    kiesFonds(rekening.Fondsenkeuze, fonds);
    voorzieningen.AantalBestaandeLevenPolissen.setValue(1);
    voorzieningen.AantalBestaandeSpaarPolissen.setValue(1);
    voorzieningen.AantalBestaandeBeleggingsRekeningen.setValue(1);

    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(aDossier);
    auto &delen = advies.HypotheekConstructie.getHypConstructie().LeningDelen;
    while (delen.getCount() < 3) {
        LeningdeelDataT &deel = delen.addNew();
        deel.Arrangement.setValue(QString::fromLatin1(referentie::kArrangement));
        deel.BedragBox1.setValue(25000);
    }
    delen.getObjects(0).RisicoVerzekering.getObject().Product.setValue(orv);
    GemengdeVerzekeringDataT &polis = delen.getObjects(1).GemengdeVerzekeringen.addNew();
    polis.Product.setValue(gemengd);
    polis.DoelKapitaal.setValue(50000);
    polis.Premie.setValue(150);
    BeleggingsrekeningDataT &nieuw = delen.getObjects(2).BelegingsRekening.getObject();
    nieuw.Product.setValue(belegging);
    kiesFonds(nieuw.Fondsenkeuze, fonds);

    auto &overlijden = advies.ScenarioOverlijden.getScenarioOverlijden();
    overlijden.specGatenEnabled.setValue(true);
    overlijden.specGaten.ORVConstructieLening1.getObject().Product.setValue(orv);
}

// One template with a bookmark for every row of the list.
QString maakSjabloon(const QString &aMap)
{
    QString bron = QStringLiteral("== Tabellen\n");
    for (const DossierTabelT &tabel : DossierTabellen())
        bron += QLatin1Char('[') + tabel.Bladwijzer + QStringLiteral("]\n");
    const QString pad = aMap + QStringLiteral("/tabellen.dotx");
    SjabloonBronT::Bouw(bron,
                        QByteArray("<?xml version=\"1.0\"?><w:styles "
                                   "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"/>"),
                        QByteArray())
        .schrijf(pad);
    return pad;
}

// Both documents' tables into one report; with aSchrijf the document is
// written as well.
void tabellenRun(benchmark::State &aState, bool aSchrijf)
{
    ScopedClockOverrideT klok(referentie::referentieVandaag());
    const HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*gTabelDossier);
    const QString uit = gTabelMap + QStringLiteral("/tabellen.docx");
    for (auto _ : aState) {
        OpenXMLReportMediumT medium(QStringLiteral("BENCH"), gTabelMap);
        std::unique_ptr<ReportT> rapport = medium.NewReport(gTabelSjabloon);
        PlaatsDossierTabellen(*rapport, TabelDocumentT::Adviesrapport, *gTabelDossier, &advies);
        PlaatsDossierTabellen(*rapport, TabelDocumentT::PFA, *gTabelDossier, &advies);
        if (aSchrijf) {
            rapport->SetOutputFile(uit);
            rapport->SaveDescription();
            rapport->Generate();
        }
    }
    if (aSchrijf) {
        aState.counters["docx_bytes"] = double(QFileInfo(uit).size());
        QFile document(uit);
        if (!document.exists()) {
            gTabelFout = true;
            aState.SkipWithError("geen document geschreven");
        }
    }
}

void DossierTabellenPlaatsen(benchmark::State &aState)
{
    tabellenRun(aState, false);
}
BENCHMARK(DossierTabellenPlaatsen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void DossierTabellenDocument(benchmark::State &aState)
{
    tabellenRun(aState, true);
}
BENCHMARK(DossierTabellenDocument)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    gTabelMap = start.folder().path();
    try {
        ProductDb::instance().setPath(ProductDbInstallerT::install(gTabelMap));
    } catch (const std::exception &fout) {
        std::fprintf(stderr, "%s\n", fout.what());
        return 1;
    }
    // The program's product families and the tables' own product lookups.
    installeerFamilieRegistratie(&registreerAlleFamilies);
    SetAdviesPolissenProductDienst({});
    gTabelDossier = referentie::kopieReferentieDossier();
    breidReferentieUit(*gTabelDossier, TMijDB::Instance().Controller());
    gTabelSjabloon = maakSjabloon(gTabelMap);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gTabelDossier.reset();
    ProductDb::instance().closeConnectionOfThisThread();
    return gTabelFout ? 1 : 0;
}
