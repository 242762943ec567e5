// Speed of the savings document of a fully filled savings check: every one
// of the 317 values of the savings report holds an answer of its kind (every
// group switched on, every yes answered yes, all six phones), on the
// reference household with its partner and children. The run builds the
// shipped template "PFANew/BespaarRapport", places the nineteen tables and
// writes the Word package. Goal: under 2 s of CPU.
//
// With TARVO_BESPAAR_DOCUMENT set, the last document is copied to that file
// for reading. A run that writes no document stops the program with 1.

#include "bench/support/BenchStart.h"
#include "core/base/Clock.h"
#include "core/platform/Voortgang.h"
#include "model/BespaarRapport.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/ModelLosseProducten.h"
#include "modules/savingscheck/documents/ZekerBesparenRapport.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QTemporaryDir *gMap = nullptr;
bool gFout = false;

// An answer of its kind for every value.
QString volRapport()
{
    BespaarRapportXML r;
    for (const BespaarElementT &e : BespaarRapportXML::Elementen()) {
        switch (e.soort) {
        case BespaarSoortT::Bedrag:
            r.SetValue(e.nummer, 100.0 + e.nummer + 0.5);
            break;
        case BespaarSoortT::Geheel:
            r.SetValue(e.nummer, 2);
            break;
        case BespaarSoortT::Code:
        case BespaarSoortT::Vlag:
            r.SetValue(e.nummer, 1);
            break;
        case BespaarSoortT::Index:
            r.SetValue(e.nummer, 0);
            break;
        case BespaarSoortT::Tekst:
            r.SetValue(e.nummer, QStringLiteral("Antwoord %1").arg(e.nummer));
            break;
        case BespaarSoortT::Datum:
            r.SetValue(e.nummer, QStringLiteral("01-02-2025"));
            break;
        }
    }
    for (int i = 0; i < 6; ++i)
        r.SetValue(219 + i, QStringLiteral("06-1234567%1").arg(i));
    r.SetValue(253, 3); // "Anders." with its explanation
    return r.ToXML();
}

void BM_BespaarRapport(benchmark::State &aState)
{
    ScopedClockOverrideT klok(referentie::referentieVandaag() + 0.4);
    std::unique_ptr<NewDossierDataT> dossier = referentie::kopieReferentieDossier();
    dossier->HypotheekId.setValue(QStringLiteral("BESPAAR-BENCH"));
    BesparingDataT &b = dossier->Besparingen.addNew();
    b.BespaarRapportXML.setValue(volRapport());
    b.GespreksverslagBespaar.setValue(QStringLiteral("Alle vaste lasten doorgenomen met de klant."));

    KantoorDataT kantoor;
    kantoor.bedrijfsnaam.setValue(QStringLiteral("Demonstratie Advies"));
    ZekerBesparenDienstenT d;
    d.pfa.kantoor = [&kantoor] { return &kantoor; };
    d.pfa.sjabloonMap = [] { return gMap->filePath(QStringLiteral("sjablonen")); };
    d.pfa.uitvoerMap = [] { return gMap->filePath(QStringLiteral("uitvoer")); };
    d.pfa.maakVoortgang = []() -> std::unique_ptr<VoortgangT> { return nullptr; };
    d.pfa.verwerkGebeurtenissen = [] {};
    d.mailbox = [] { return QStringLiteral("bespaarcheck@collectief.example"); };

    for (auto _ : aState) {
        ZekerBesparenRapportT rapport(d);
        rapport.MakeSavingsReportDocument(nullptr, dossier->HuidigeSituatie, nullptr,
                                          dossier->HypotheekId.getValue());
        if (rapport.Document().isEmpty() || !QFile::exists(rapport.Document())) {
            gFout = true;
            aState.SkipWithError("geen document");
            break;
        }
        const QString kopie = qEnvironmentVariable("TARVO_BESPAAR_DOCUMENT");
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
    benchmark::RegisterBenchmark("BespaarRapport/VolledigIngevuld", BM_BespaarRapport)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gFout ? 1 : 0;
}
