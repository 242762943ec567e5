// Speed of one outgoing mortgage application (AX) of the reference dossier
// (a couple with employments, a business, obligations, a current home with
// moving loan parts, two loan parts with their covers and an
// income-protection policy): prepared with the program's walkers and
// resolvers, written element by element in the definition's order and
// checked against the schema of its definition file.
//
// "Eerste" is the first message of a run, its schema derived from the
// definition file; "Volgend" every later one, the schema kept. The goal is
// under 100 ms of CPU for a later message.
//
// The schema check's findings are counted ("bevindingen") and the first is
// printed: the property, current-home and valuation fields have no resolvers
// yet, so the message is not yet sound. A message that cannot be prepared
// fails the run and the program exits with 1.

#include "bench/support/BenchStart.h"
#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNElementSchrijver.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNSchema.h"
#include "hdn/definitions/HDNWandeling.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "tests/hdn/HDNTestSupport.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

bool gBerichtFout = false;
bool gBevindingGemeld = false;
const QString kBenchNietVoorbereid = QStringLiteral("het bericht kon niet worden voorbereid");

// The occurrences of a prepared message in the order of its definition
// (the top-level entities' positions), written under the message root.
QByteArray benchSchrijf(const HDNObjectT &anObject)
{
    std::vector<const HDNEntiteitT *> delen;
    for (const HDNEntiteitT *e :
         {anObject.Header(), anObject.TussenPersoon(), anObject.Lening(), anObject.Taxatie()})
        if (e)
            delen.push_back(e);
    for (int l = 0; l < kHDNAantalLijsten; ++l)
        for (int i = 0; i < anObject.getBRCount(HDNBerichtLijstT(l)); ++i)
            delen.push_back(&anObject.getBR(HDNBerichtLijstT(l), i));
    std::stable_sort(delen.begin(), delen.end(), [](const HDNEntiteitT *a, const HDNEntiteitT *b) {
        return a->Positie < b->Positie;
    });
    QDomDocument document;
    QDomElement root = document.createElement(HDNBerichtRoot(HDNBerichtSoortT::AX));
    document.appendChild(root);
    for (const HDNEntiteitT *e : delen)
        if (e->Opnemen)
            SchrijfHDNEntiteit(document, *e, root);
    return document.toByteArray(-1);
}

struct BenchAXT
{
    BenchAXT() : object(QString(), {}, GedeeldeHDNProductDb().gegevens(), map.path())
    {
        HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
        omgeving.diensten = klok.diensten();
        object.setWandelOmgeving(omgeving);
        opties.aDossier = dossier.get();
        volgNr = &dossier->getHypotheekBerekening()->getScenariosVervolg().OorspHDNAanvraagVolgNr;
        volgNr->setValue(QStringLiteral("DEMO-0001"));
        opties.anAanvraagVolgNr = volgNr;
        // The send page stamps the moment of sending before it prepares.
        dossier->getHypotheekBerekening()->HOVerzendDatum.setValue(klok.nu());
    }

    // One message: prepared, written and checked; the check's findings.
    QStringList bericht()
    {
        if (!object.PrepareMessage(opties))
            return {kBenchNietVoorbereid};
        const QByteArray xml = benchSchrijf(object);
        return ControleerHDNBericht(xml,
                                    object.GetAXDefinitionFile(*dossier->getHypotheekBerekening()));
    }

    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
    QTemporaryDir map;
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    HDNObjectT object;
    HDNBerichtOptiesT opties;
    DataStringFieldT *volgNr = nullptr;
};

// Counts the findings of the last message; a message that could not be
// prepared fails the run.
void benchMeld(benchmark::State &aState, const QStringList &someFouten)
{
    aState.counters["bevindingen"] = double(someFouten.size());
    if (!someFouten.isEmpty() && !gBevindingGemeld) {
        gBevindingGemeld = true;
        std::fprintf(stderr, "schema check, %lld findings, the first: %s\n",
                     static_cast<long long>(someFouten.size()), qPrintable(someFouten.first()));
    }
    if (someFouten.contains(kBenchNietVoorbereid))
        gBerichtFout = true;
}

void BM_AXEerste(benchmark::State &aState)
{
    for (auto _ : aState) {
        aState.PauseTiming();
        // A definitions folder of its own: the schema is derived anew.
        auto ax = std::make_unique<BenchAXT>();
        aState.ResumeTiming();
        const QStringList fouten = ax->bericht();
        aState.PauseTiming();
        benchMeld(aState, fouten);
        ax.reset();
        aState.ResumeTiming();
    }
}
BENCHMARK(BM_AXEerste)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

void BM_AXVolgend(benchmark::State &aState)
{
    BenchAXT ax;
    QStringList fouten = ax.bericht();
    for (auto _ : aState)
        fouten = ax.bericht();
    benchMeld(aState, fouten);
}
BENCHMARK(BM_AXVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<> start(argc, argv);
    if (!start.isReady())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gBerichtFout ? 1 : 0;
}
