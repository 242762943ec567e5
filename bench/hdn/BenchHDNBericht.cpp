// Speed of the outgoing messages of the reference dossier (a couple with
// three employments and a business, obligations, a current home whose three
// loan parts move along, two new loan parts with their covers, a savings
// insurance for both with its two capitals and an income-protection
// policy):
// the mortgage application (AX), the life application of its term-life
// insurance (LX) and a valuation request (TX), each prepared with the
// program's walkers and resolvers, written as the program writes it and
// checked against the schema of its definition file.
//
// "Eerste" is the first mortgage application of a definitions folder, its
// schema derived from the definition file (the parsed form of a schema text
// is kept for the process, so only the first iteration parses it);
// "Volgend" every later message of a kind, the schema kept. The goal is
// under 100 ms of CPU for a later message.
//
// "AXSchrijvenVolgend" is the message writer on the prepared mortgage
// application: placeholders, the trip through the work folder, the file
// name, the delivery into the HDN client's out folder with its send log and
// the dossier's copy, without the validation. Goal: under 50 ms of CPU.
//
// "AXAanmaken" is the send page's create action on the reference dossier:
// its checks, the AX prepared, the dossier saved (as its document) and the
// message written and placed in the HDN client's out folder (as in
// "AXSchrijvenVolgend" without the HDN client's validator, which is not
// installed here);
// the page's values are reset between iterations so each one creates the
// application anew. Goal: under 1 s of CPU.
//
// The schema check's findings and the preparation's are counted
// ("bevindingen") and the first is printed; the messages are sound, so a
// finding, like a message that cannot be prepared, fails the run and the
// program exits with 1.

#include "bench/support/BenchStart.h"
#include "core/model/ModelXml.h"
#include "hdn/exchange/HDNBerichtXML.h"
#include "model/ModelHDNStatus.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tests/hdn/exchange/HDNReferentieBerichten.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

bool gBerichtFout = false;
bool gBevindingGemeld = false;
const QString kBenchNietVoorbereid = QStringLiteral("het bericht kon niet worden voorbereid");

// One message of a kind, ready to be prepared again and again.
struct BenchBerichtT
{
    BenchBerichtT(const char *aGeldverstrekker, void (*aZet)(GeschrevenBerichtT &))
        : bericht(QString::fromLatin1(aGeldverstrekker))
    {
        if (aZet)
            aZet(bericht);
    }

    // Prepared, then written and checked through the write path the send
    // pages use; the findings of the preparation and of the check.
    QStringList eenBericht()
    {
        if (!bericht.object.PrepareMessage(bericht.opties))
            return {kBenchNietVoorbereid};
        const HDNGecontroleerdBerichtT geschreven = SchrijfGecontroleerdHDNBericht(bericht.object);
        return geschreven.bytes.isEmpty() ? QStringList{kBenchNietVoorbereid} : geschreven.bevindingen;
    }

    GeschrevenBerichtT bericht;
};

// Counts the findings of the last message; a finding, or a message that
// could not be prepared, fails the run.
void benchMeld(benchmark::State &aState, const QStringList &someFouten)
{
    aState.counters["bevindingen"] = double(someFouten.size());
    if (!someFouten.isEmpty() && !gBevindingGemeld) {
        gBevindingGemeld = true;
        std::fprintf(stderr, "schema check, %lld findings, the first: %s\n",
                     static_cast<long long>(someFouten.size()), qPrintable(someFouten.first()));
    }
    if (!someFouten.isEmpty())
        gBerichtFout = true;
}

void BM_AXEerste(benchmark::State &aState)
{
    for (auto _ : aState) {
        aState.PauseTiming();
        // A definitions folder of its own: the schema is derived anew.
        auto ax = std::make_unique<BenchBerichtT>("DL", nullptr);
        aState.ResumeTiming();
        const QStringList fouten = ax->eenBericht();
        aState.PauseTiming();
        benchMeld(aState, fouten);
        ax.reset();
        aState.ResumeTiming();
    }
}
BENCHMARK(BM_AXEerste)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);

void benchVolgend(benchmark::State &aState, const char *aGeldverstrekker, void (*aZet)(GeschrevenBerichtT &))
{
    BenchBerichtT b(aGeldverstrekker, aZet);
    QStringList fouten = b.eenBericht();
    for (auto _ : aState)
        fouten = b.eenBericht();
    benchMeld(aState, fouten);
}

void BM_AXVolgend(benchmark::State &aState)
{
    benchVolgend(aState, "DL", nullptr);
}
BENCHMARK(BM_AXVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LXVolgend(benchmark::State &aState)
{
    benchVolgend(aState, "XX", &alsLevenRisico);
}
BENCHMARK(BM_LXVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_TXVolgend(benchmark::State &aState)
{
    benchVolgend(aState, "DL", &alsTaxatie);
}
BENCHMARK(BM_TXVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_AXSchrijvenVolgend(benchmark::State &aState)
{
    BenchBerichtT b("DL", nullptr);
    if (!b.bericht.object.PrepareMessage(b.bericht.opties)) {
        benchMeld(aState, {kBenchNietVoorbereid});
        return;
    }
    QTemporaryDir map;
    const QString uitvoer = QDir(map.path()).filePath(QStringLiteral("uitvoer"));
    const QString hdn = QDir(map.path()).filePath(QStringLiteral("hdn"));
    QDir().mkpath(uitvoer);
    QDir().mkpath(hdn);
    HDNBerichtOmgevingT omgeving = HDNBerichtOmgevingT::programma();
    omgeving.rapportUitvoerMap = [uitvoer] { return uitvoer; };
    omgeving.kantoor = [hdn](const QString &) { return HDNKantoorMappenT{hdn, QString()}; };
    omgeving.toon = [](const QString &) {};
    QStringList fouten;
    HDNBerichtXMLT schrijver(QString(), [&fouten](const QString &aTekst) { fouten << aTekst; }, omgeving);
    NewDossierDataT &dossier = *b.bericht.dossier;
    for (auto _ : aState) {
        schrijver.WriteHDNBericht(false, true, false, false, false, nullptr, QStringLiteral("0"), QString(),
                                  b.bericht.object, false, nullptr, dossier, nullptr, true);
        // Without a storage the delivery reports the save it could not
        // make; the message itself must be in the out folder.
        if (!QFileInfo::exists(QDir(HDNClientOutMap(hdn)).filePath(schrijver.Bestandsnaam())))
            fouten << QStringLiteral("niet geplaatst: ") + schrijver.Resultaat();
    }
    benchMeld(aState, fouten);
}
BENCHMARK(BM_AXSchrijvenVolgend)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The wizard as the send page sees it: every warning is a finding.
class BenchPaginaHostT : public WizardPageHostT
{
public:
    explicit BenchPaginaHostT(QStringList &someFouten) : fFouten(someFouten) {}
    void ShowWarning(const QString &aText) override { fFouten << aText; }
    bool GetRequiredCheck() const override { return true; }
    void BeginWait() override {}
    void EndWait() override {}

private:
    QStringList &fFouten;
};

void BM_AXAanmaken(benchmark::State &aState)
{
    BenchBerichtT b("DL", nullptr);
    QTemporaryDir map;
    const QString uitvoer = QDir(map.path()).filePath(QStringLiteral("uitvoer"));
    const QString hdn = QDir(map.path()).filePath(QStringLiteral("hdn"));
    QDir().mkpath(uitvoer);
    QDir().mkpath(hdn);
    HDNBerichtOmgevingT omgeving = HDNBerichtOmgevingT::programma();
    omgeving.rapportUitvoerMap = [uitvoer] { return uitvoer; };
    omgeving.kantoor = [hdn](const QString &) { return HDNKantoorMappenT{hdn, QString()}; };
    omgeving.toon = [](const QString &) {};
    NewDossierDataT &dossier = *b.bericht.dossier;
    QStringList fouten;

    HDNVerzendDienstenT d;
    d.kantoor = [] {
        HDNKantoorGegevensT k;
        k.tpNummer = [](const QString &) { return QStringLiteral("123456"); };
        return k;
    };
    d.arrangement = [](const QString &) {
        HDNArrangementT a;
        a.geldverstrekkerId = 50;
        a.geldverstrekkerNaam = QStringLiteral("Demonstratie Hypotheken");
        a.eigenNaam = a.geldverstrekkerNaam;
        a.heeftMaatschappij = true;
        a.maatspCode = QStringLiteral("DL");
        return std::optional<HDNArrangementT>(a);
    };
    d.checkVerzending = [] { return true; };
    d.viaFTP = [](int) { return false; };
    d.checkSettings = [](bool) { return true; };
    d.prepareMessage = [&b](const HDNBerichtOptiesT &o, QStringList &someBevindingen) {
        HDNBerichtOptiesT opties = o;
        opties.anAanvraagVolgNr = b.bericht.opties.anAanvraagVolgNr;
        const bool klaar = b.bericht.object.PrepareMessage(opties);
        someBevindingen = b.bericht.object.Bevindingen();
        return klaar;
    };
    const QString opslag = QDir(map.path()).filePath(QStringLiteral("dossier.xml"));
    d.opslaan = [&dossier, opslag] {
        ModelXml::writeFile(dossier, opslag, QStringLiteral("Dossier"));
        return true;
    };
    d.schrijf = [&b, &omgeving, &fouten](const HDNSchrijfOpdrachtT &o, QString &) {
        HDNBerichtXMLT schrijver(QString(), [&fouten](const QString &aTekst) { fouten << aTekst; }, omgeving);
        schrijver.WriteHDNBericht(o.viaFTP, o.echteHDN, false, false, false, nullptr, QStringLiteral("0"), QString(),
                                  b.bericht.object, false, nullptr, *o.dossier, nullptr, true);
        return QFileInfo::exists(QDir(HDNClientOutMap(omgeving.kantoor({}).hdnMap)).filePath(schrijver.Bestandsnaam()));
    };
    d.hoofdkantoren = [] { return QList<HDNHoofdkantoorKeuzeT>{}; };
    // A question or message box would wait for an answer: each one is
    // answered at once and counted as a finding.
    ScriptedDialogServiceT dialogen;
    HDNVerzendenPageControllerT pagina(d);
    BenchPaginaHostT host(fouten);
    pagina.SetHost(&host);
    StatusHDNDataT &status = dossier.Status.getObject().statusHDN.getObject();
    HypotheekBerekeningVervolgItemDataT &vervolg = b.bericht.berekening().getScenariosVervolg();
    pagina.Enter(&status.HDN, &dossier, true, &status.HDNMX, nullptr, nullptr);
    int aangemaakt = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        vervolg.AXHDNStatus.setValue(0);
        status.HDNStatus.setValue(0);
        const int versie = vervolg.HDNAXAanvraagVersieNr.getValue();
        aState.ResumeTiming();
        pagina.SendHDNAanvraag();
        aState.PauseTiming();
        if (vervolg.HDNAXAanvraagVersieNr.getValue() == versie + 1 && vervolg.AXHDNStatus.getValue() == 1)
            ++aangemaakt;
        aState.ResumeTiming();
    }
    if (aangemaakt != int(aState.iterations()))
        fouten << QStringLiteral("niet aangemaakt: ") + QString::number(aState.iterations() - aangemaakt);
    fouten += pagina.Bevindingen();
    fouten += dialogen.texts();
    benchMeld(aState, fouten);
}
BENCHMARK(BM_AXAanmaken)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<QTemporaryDir, QApplication> start(argc, argv);
    if (!start.isReady())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gBerichtFout ? 1 : 0;
}
