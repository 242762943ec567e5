// Speed of the management information over 200 exchanged dossiers in
// SQLite: the whole overview in intermediary mode (every dossier opened,
// counted, the window with its charts built) against its yardstick, opening
// those 200 dossiers. The run ends with the ratio, which should stay at or
// below 1.3: the counting and the window are small beside the reading.

#include "bench/support/BenchDossiers.h"
#include "bench/support/BenchEnvironment.h"
#include "bench/support/BenchRatios.h"
#include "bench/support/BenchStart.h"
#include "exchange/headoffice/HKTPHistorie.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "model/ModelKantoor.h"
#include "shell/browse/HKTPManInfoVenster.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kDossiers = 200;
const TDateTime kNu = 46000.5;

BenchEnvironmentT *gEnvironment = nullptr;
bool gChecksFailed = false;

struct BenchDatabaseT
{
    std::unique_ptr<HypotheekDatabaseT> db;
    QStringList ids;
};

std::unique_ptr<BenchDatabaseT> theDatabase;

BenchDatabaseT &database()
{
    if (!theDatabase) {
        HypotheekDatabaseT::registerClasses();
        theDatabase = std::make_unique<BenchDatabaseT>();
        theDatabase->db = std::make_unique<HypotheekDatabaseT>(gEnvironment->sqliteProfile(QStringLiteral("HypManInfo")),
                                                               hypotheek_test::mappingTekst(QStringLiteral("hypdb")));
        theDatabase->db->store().queryCache().setReportFolder(QString());
        static const int kStatussen[] = {HKStatus::OfferteGereed, HKStatus::Afgewezen, HKStatus::Afgerond,
                                         HKStatus::InBehandeling, HKStatus::Aangepast};
        for (int i = 0; i < kDossiers; ++i) {
            auto storage = theDatabase->db->newDossier();
            auto &d = static_cast<NewDossierDataT &>(*storage->getObject());
            bouwBenchDossier(d, {.kinderen = 1, .berekeningen = 2, .leningdelen = 3, .snapshots = 0});
            d.HypotheekId.setValue(NewDossierDataT::newHypotheekId());
            d.LockedBy.setNull();
            d.HistoryHK.clear();
            d.HistoryTP.clear();
            d.HKTPTPNR.setValue(QStringLiteral("TP-%1").arg(i % 7));
            d.TPStatusTP.setValue(TPStatus::Verstuurd);
            const int eind = kStatussen[i % 5];
            for (int stap = 0; stap < 3; ++stap) {
                const int status = stap == 0 ? HKStatus::Ontvangen : stap == 1 ? HKStatus::InBehandeling : eind;
                const TDateTime moment = kNu - 30 + i % 60 * 0.5 + stap;
                d.HKStatusTP.setValue(status);
                d.HKStatusHK.setValue(status);
                d.HKTPStatusDatumTP.setValue(moment);
                d.HKTPStatusDatumHK.setValue(moment);
                HKTPHandlerT().AddHistory(d, QStringLiteral("stap"), hmOngemoeid, moment, false, false);
                HKTPHandlerT().AddHistory(d, QStringLiteral("stap"), hmOngemoeid, moment, true, false);
            }
            storage->save();
            theDatabase->ids << d.HypotheekId.getValue();
        }
    }
    return *theDatabase;
}

std::unique_ptr<BDEObjectTreeStorageT> open(BenchDatabaseT &aDatabase, const QString &anId)
{
    auto identifier = aDatabase.db->store().findStorageIdentifier(anId);
    return identifier ? aDatabase.db->openStorage(identifier.get(), true) : nullptr;
}

class GeenHoofdkantoorT : public BaseHKTPHoofdkantoorHandlerT
{
public:
    void MeldOfferteGereed(BDEObjectTreeStorageT &) override {}
    void MeldAfgewezen(BDEObjectTreeStorageT &) override {}
    void MeldAangepast(BDEObjectTreeStorageT &) override {}
    void SendDocument(BDEObjectTreeStorageT &, QString &) override {}
    void ProcessReceivedDocuments(const QString &, const QString &) override {}
};

// The yardstick: the 200 dossiers read whole, the cache emptied first.
void benchOpen(benchmark::State &aState)
{
    BenchDatabaseT &b = database();
    for (auto _ : aState) {
        aState.PauseTiming();
        b.db->store().queryCache().clear();
        aState.ResumeTiming();
        for (const QString &id : std::as_const(b.ids))
            if (!open(b, id)) {
                gChecksFailed = true;
                aState.SkipWithError("dossier not opened");
                return;
            }
    }
}

// The overview as the intermediary's menu item builds it; the window is
// made with its pages and charts and closed at once.
void benchManagementInfo(benchmark::State &aState)
{
    BenchDatabaseT &b = database();
    HKTPManInfoDienstenT d;
    KantoorDataT kantoor;
    d.kantoor = [&kantoor] { return &kantoor; };
    d.open = [&b](const QString &anId) { return open(b, anId); };
    d.nu = [] { return kNu; };
    d.euro = [] { return true; };
    d.zonderVoortgang = true;
    int totaal = 0;
    d.toonVenster = [&totaal](QDialog &aVenster) {
        if (auto *venster = qobject_cast<TfrmHKTPManInfo *>(&aVenster))
            totaal = venster->ZichtbarePagina()->Regels().value(1).waarde->text().trimmed().toInt();
        return int(QDialog::Accepted);
    };
    HKTPManagementInfoDienstT dienst(std::move(d));
    GeenHoofdkantoorT handler;
    for (auto _ : aState) {
        aState.PauseTiming();
        b.db->store().queryCache().clear();
        aState.ResumeTiming();
        dienst.Build(handler, b.ids, 0);
    }
    if (totaal != kDossiers * 3 / 5) {
        gChecksFailed = true;
        aState.SkipWithError("the overview counted the wrong number of handled applications");
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<BenchEnvironmentT, QApplication> start(argc, argv);
    if (!start.isReady())
        return 1;
    gEnvironment = &start.folder();
    BenchRatioReporterT reporter;
    benchmark::RegisterBenchmark("SQLite/ManagementInfo/Open200", benchOpen)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SQLite/ManagementInfo/Overview200", benchManagementInfo)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    reporter.compare("SQLite/ManagementInfo/Overview200", "SQLite/ManagementInfo/Open200");
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        gChecksFailed = true;
    }
    theDatabase.reset();
    benchmark::Shutdown();
    return gChecksFailed ? 1 : 0;
}
