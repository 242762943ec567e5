// Speed of the HDN in folder on SQLite: 200 messages for 40 realistic
// dossiers (a household with partner and children, three calculations of
// three loan parts with their products): 120 status messages, 40 offers
// each with a PDF document of 1 MB, and 40 document requests, handled in
// one pass (checked, the requests stored, the documents saved, each
// dossier changed under its lock and saved, each message filed).
//
// The yardstick runs beside it: opening those dossiers as often (200
// times), under their lock, changing one field and saving. The run ends
// with the ratio of the pass to it; the goal is at most 1.3.
//
// A pass that leaves a message in the in folder fails the case and the
// program exits with 1.

#include "bench/support/BenchDossiers.h"
#include "bench/support/BenchEnvironment.h"
#include "bench/support/BenchRatios.h"
#include "bench/support/BenchStart.h"
#include "core/base/Dates.h"
#include "hdn/exchange/documents/KestrDbController.h"
#include "hdn/exchange/incoming/HDNBerichtProcessor.h"
#include "model/databases/HypotheekDatabase.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kDossiers = 40;
constexpr int kBerichten = 200;
constexpr int kBerekeningen = 3;
constexpr int kLeningdelen = 3;
constexpr int kPdfGrootte = 1024 * 1024;

BenchEnvironmentT *gEnvironment = nullptr;
bool gChecksFailed = false;

QString kop(const QString &anId)
{
    return QStringLiteral("<Header><VerzenderNaam>Oranjebank</VerzenderNaam><OntvangerNrHDN>123456</OntvangerNrHDN>"
                          "<AanvraagVolgNr>%1</AanvraagVolgNr><BerichtSoort>SX</BerichtSoort>")
               .arg(anId) +
           QStringLiteral("<VerzendDt><Dag>1</Dag><Maand>3</Maand><Jaar>2026</Jaar></VerzendDt>"
                          "<VerzendTijd><Uur>9</Uur><Minuten>0</Minuten><Seconden>0</Seconden></VerzendTijd></Header>");
}

// Message n of a pass (every message of every pass differs): three in five
// statuses, one an offer, one a document request.
QByteArray bericht(int n, int aRonde, const QString &anId)
{
    const QString merk = QStringLiteral("%1-%2").arg(aRonde).arg(n);
    switch (n % 5) {
    case 3: {
        QByteArray pdf = "%PDF-1.4 " + merk.toLatin1() + '\n';
        while (pdf.size() < kPdfGrootte)
            pdf += QByteArray::number(pdf.size()) + ' ';
        return (QStringLiteral("<Offerte>") + kop(anId) +
                QStringLiteral("<OfferteData><Kenmerk>%1</Kenmerk><KvKNummer>33031431</KvKNummer></OfferteData>"
                               "<PrintDoc><BestandType>PDF PDF-file</BestandType><EncodedData>")
                    .arg(merk))
                   .toUtf8() +
               pdf.toBase64(QByteArray::Base64Encoding) + "</EncodedData></PrintDoc></Offerte>";
    }
    case 4:
        return (QStringLiteral("<DocumentAanvraagBericht>") + kop(anId) +
                QStringLiteral("<DocumentData><Kenmerk>%1</Kenmerk></DocumentData>").arg(merk) +
                QStringLiteral("<DocumentKenmerk><SoortDocument>003 Werkgeversverklaring</SoortDocument>"
                               "<DocumentStatus>01 Aan te leveren</DocumentStatus><Hypotheekgever>"
                               "<RefPartijNAWData IDREF=\"client\"/></Hypotheekgever>"
                               "<DocumentStatusDt><Dag>1</Dag><Maand>3</Maand><Jaar>2026</Jaar></DocumentStatusDt>"
                               "<DocumentStatusTijd><Uur>9</Uur><Minuten>0</Minuten><Seconden>0</Seconden>"
                               "</DocumentStatusTijd></DocumentKenmerk><PartijNAWData ID=\"client\"><AchterNaam>"
                               "Jansen</AchterNaam></PartijNAWData></DocumentAanvraagBericht>"))
            .toUtf8();
    default:
        return (QStringLiteral("<StatusMelding>") + kop(anId) +
                QStringLiteral("<Status><ResponsOpBerichtSoort>AX</ResponsOpBerichtSoort><AXBerichtStatusSpecificatie>"
                               "<StatusAXBericht>06 %1</StatusAXBericht></AXBerichtStatusSpecificatie></Status>"
                               "</StatusMelding>")
                    .arg(merk))
            .toUtf8();
    }
}

struct OpstellingT
{
    std::unique_ptr<HypotheekDatabaseT> db;
    std::unique_ptr<TKestrDbController> kestrum;
    std::unique_ptr<HDNBerichtProcessorT> processor;
    QStringList ids;
    QString map;
    int ronde = 0;

    QString indir() const { return map + QStringLiteral("/hdnin/indir"); }
};

// Made by the first case, ended in main while the application and the
// temporary folder still exist.
std::unique_ptr<OpstellingT> theOpstelling;

OpstellingT &opstelling()
{
    if (theOpstelling)
        return *theOpstelling;
    theOpstelling = std::make_unique<OpstellingT>();
    OpstellingT &o = *theOpstelling;
    HypotheekDatabaseT::registerClasses();
    o.map = gEnvironment->path(QStringLiteral("inkomend"));
    for (const char *map : {"hdn/outdir", "hdnin/indir", "rapport", "data"})
        QDir().mkpath(o.map + QLatin1Char('/') + QString::fromLatin1(map));
    o.db = std::make_unique<HypotheekDatabaseT>(gEnvironment->sqliteProfile(QStringLiteral("HypDatabase")),
                                                hypotheek_test::mappingTekst(QStringLiteral("hypdb")));
    o.db->store().queryCache().setReportFolder(QString());
    o.kestrum = std::make_unique<TKestrDbController>(gEnvironment->sqliteProfile(QStringLiteral("kestrum")),
                                                     QStringLiteral("Tarvo"), QStringLiteral("1"));
    for (int i = 0; i < kDossiers; ++i) {
        auto storage = o.db->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        bouwBenchDossier(dossier,
                         {.kinderen = 2, .berekeningen = kBerekeningen, .leningdelen = kLeningdelen, .snapshots = 0});
        dossier.HypotheekId.setValue(NewDossierDataT::newHypotheekId());
        dossier.LockedBy.setNull();
        storage->save();
        o.ids << dossier.HypotheekId.getValue();
    }
    HDNBerichtDienstenT diensten;
    diensten.database = [&o] { return o.db.get(); };
    diensten.kantoor = [&o](const QString &) {
        HDNKantoorInstellingenT kantoor;
        kantoor.hdnLiteMap = o.map + QStringLiteral("/hdn");
        kantoor.hdnIndirMap = o.map + QStringLiteral("/hdnin");
        kantoor.hdnNummer = QStringLiteral("123456");
        kantoor.bedrijfsnaam = QStringLiteral("Adviesbureau");
        return kantoor;
    };
    diensten.rapportUitvoerMap = [&o] { return o.map + QStringLiteral("/rapport"); };
    diensten.dataMap = [&o] { return o.map + QStringLiteral("/data"); };
    diensten.gebruiker = [] { return QStringLiteral("Bench"); };
    diensten.kestrum = [&o]() -> TKestrDbController & { return *o.kestrum; };
    o.processor = std::make_unique<HDNBerichtProcessorT>(
        QString(), QString(), [](const QString &aTekst) { std::fprintf(stderr, "%s\n", qPrintable(aTekst)); },
        diensten);
    return o;
}

void benchInkomend(benchmark::State &aState)
{
    OpstellingT &o = opstelling();
    for (auto _ : aState) {
        aState.PauseTiming();
        ++o.ronde;
        QDir(o.map + QStringLiteral("/rapport")).removeRecursively();
        for (int n = 0; n < kBerichten; ++n) {
            QFile bestand(o.indir() + QStringLiteral("/bericht%1.xml").arg(n));
            bestand.open(QIODevice::WriteOnly);
            bestand.write(bericht(n, o.ronde, o.ids.at(n % kDossiers)));
        }
        aState.ResumeTiming();

        o.processor->ProcessIndir();

        aState.PauseTiming();
        const int over = int(QDir(o.indir()).entryList(QDir::Files).size());
        aState.ResumeTiming();
        if (over != 0) {
            gChecksFailed = true;
            aState.SkipWithError(qPrintable(QStringLiteral("%1 messages left in the in folder").arg(over)));
            return;
        }
    }
    aState.counters["messages"] = kBerichten;
}

// The yardstick: the same dossiers opened as often under their lock, one
// field changed, saved.
void benchOpenWijzigBewaar(benchmark::State &aState)
{
    OpstellingT &o = opstelling();
    int teller = 0;
    for (auto _ : aState) {
        for (int n = 0; n < kBerichten; ++n) {
            DossierBewerkingT bewerking = o.db->openVoorBewerking(o.ids.at(n % kDossiers), QStringLiteral("Bench"));
            if (!bewerking) {
                gChecksFailed = true;
                aState.SkipWithError("dossier not opened");
                return;
            }
            auto &dossier = static_cast<NewDossierDataT &>(*bewerking.storage->getObject());
            dossier.HDNStatus.setValue(++teller % 100);
            bewerking.storage->save();
            o.db->unlock(*bewerking.slot);
        }
    }
    aState.counters["dossiers"] = kBerichten;
}

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<BenchEnvironmentT> start(argc, argv);
    if (!start.isReady())
        return 1;
    gEnvironment = &start.folder();
    BenchRatioReporterT reporter;
    benchmark::RegisterBenchmark("SQLite/HDNInkomend/200Berichten", benchInkomend)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("SQLite/HDNInkomend/OpenWijzigBewaar200", benchOpenWijzigBewaar)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    reporter.compare("SQLite/HDNInkomend/200Berichten", "SQLite/HDNInkomend/OpenWijzigBewaar200");
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        gChecksFailed = true;
    }
    theOpstelling.reset();
    benchmark::Shutdown();
    return gChecksFailed ? 1 : 0;
}
