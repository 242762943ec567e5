// Speed of the restoration-advice document: the reference advice
// household's capital policy replaced by a new product (approach 4), both
// result graphs drawn and saved as pictures, the two chapters of the shipped
// templates filled with the variables, both tables and both pictures, and
// the Word package written. Goal: under 2 s of CPU.
//
// With TARVO_HERSTEL_DOCUMENT set, the last document is copied to that file
// for reading. A run that writes no document stops the program with 1.

#include "bench/support/BenchStart.h"
#include "core/base/Clock.h"
#include "core/platform/Voortgang.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHerstelAdvies.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "modules/restoration/HerstelAdviesGrafiek.h"
#include "modules/restoration/documents/HerstelAdviesRapport.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir *gMap = nullptr;
bool gFout = false;

GemengdeVerzekeringDataT &benchPolis(NewDossierDataT &aDossier)
{
    GemengdeVerzekeringDataT &p = aDossier.HuidigeSituatie.getHuidigeSituatie()
                                      .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                                      .BestaandeLevenPolissen.getItems(0);
    p.VrijeMaatschappijNaam.setValue(QStringLiteral("Demonstratie Leven"));
    p.VrijeProduktnaam.setValue(QStringLiteral("Gemengde verzekering"));
    p.BestaandOrigineleLooptijd.setValue(20);
    p.BestaandePolisGeschatDoelvermogen.setValue(24000);
    p.Garantiekapitaalgedeelte.setValue(15000);
    HerstelAdviesItemDataT &item = p.HerstelAdvies.addNew();
    item.AanpakKeuze.setValue(4);
    item.RisicoKlasse.setValue(3);
    HerstelAdviesGenericProductItemDataT &n = item.GenericProduct.getHerstelAdviesGenericProductItem();
    n.ProductKeuze.setValue(4);
    n.ProductMaatschappij.setValue(QStringLiteral("Voorbeeld Verzekeringen"));
    n.Looptijd.setValue(9);
    n.PremieLooptijd.setValue(9);
    n.EenmaligeStorting.setValue(14000);
    n.Premie.setValue(70);
    n.RisicoPremie.setValue(5);
    n.BrutoRendement.setValue(4);
    n.Kosten.setValue(1);
    n.EindKapitaal.setValue(26000);
    n.Verzekeringnemers.setValue(0);
    return p;
}

void BM_HerstelAdviesRapport(benchmark::State &aState)
{
    ScopedClockOverrideT klok(referentie::referentieVandaag() + 0.4);
    std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieAdviesDossier();
    dossier->HypotheekId.setValue(QStringLiteral("HERSTEL-BENCH"));
    GemengdeVerzekeringDataT &polis = benchPolis(*dossier);

    KantoorDataT kantoor;
    kantoor.bedrijfsnaam.setValue(QStringLiteral("Demonstratie Advies"));
    PFADienstenT d;
    d.kantoor = [&kantoor] { return &kantoor; };
    d.sjabloonMap = [] { return gMap->filePath(QStringLiteral("sjablonen")); };
    d.uitvoerMap = [] { return gMap->filePath(QStringLiteral("uitvoer")); };
    d.maakVoortgang = []() -> std::unique_ptr<VoortgangT> { return nullptr; };
    d.verwerkGebeurtenissen = [] {};

    for (auto _ : aState) {
        QImage afbeelding(1014, 384, QImage::Format_ARGB32);
        afbeelding.fill(0xFFE2E2E2);
        HerstelAdviesGrafiekControllerT grafiek(&afbeelding);
        grafiek.IsResultaat = true;
        grafiek.Bereken(polis, 4);
        grafiek.Teken();
        HerstelAdviesRapportT::SaveGraphPicture(grafiek.Grafiek(), HerstelAdviesRapportTeksten::kGrafiek4Procent,
                                                dossier->HypotheekId.getValue(), d);
        grafiek.ReeelRendement = 4.9;
        grafiek.RisicoProfielNaam = QStringLiteral("Neutraal (4,9%)");
        grafiek.Bereken(polis, 4);
        grafiek.Teken();
        HerstelAdviesRapportT::SaveGraphPicture(grafiek.Grafiek(), HerstelAdviesRapportTeksten::kGrafiekReeel,
                                                dossier->HypotheekId.getValue(), d);
        HerstelAdviesRapportT rapport(d);
        rapport.MakeRestorationAdviceDocument(nullptr, *dossier, grafiek, dossier->HypotheekId.getValue(), polis,
                                              nullptr);
        if (rapport.Document().isEmpty() || !QFile::exists(rapport.Document())) {
            gFout = true;
            aState.SkipWithError("geen document");
            break;
        }
        const QString kopie = qEnvironmentVariable("TARVO_HERSTEL_DOCUMENT");
        if (!kopie.isEmpty()) {
            QFile::remove(kopie);
            QFile::copy(rapport.Document(), kopie);
        }
        QFile::remove(rapport.Document());
    }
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
    registerDossierModelClasses();
    benchmark::RegisterBenchmark("HerstelAdviesRapport/TweeHoofdstukken", BM_HerstelAdviesRapport)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gFout ? 1 : 0;
}
