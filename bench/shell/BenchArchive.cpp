// Speed of archiving: 1,000 generated calculations (a household with
// incomes, one calculation with loan parts and products) in an SQLite dossier
// database, archived in one run of the archiving window's list into the
// archive database. Reported: the time of the whole run and per calculation.
// Every calculation must end up in the archive and nowhere else; a case that
// finds otherwise fails and the program exits with 1.

#include "bench/support/BenchEnvironment.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/startup/Archiver.h"
#include "tests/model/databases/TestHypotheekMapping.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kBerekeningen = 1000;

BenchEnvironmentT *gEnvironment = nullptr;
bool gChecksFailed = false;

QString bewaar(HypotheekDatabaseT &aDb, int aNummer, TDateTime aNu)
{
    auto storage = aDb.newDossier();
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    hypotheek_test::VullerT().vul(dossier, 1);
    dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
    auto &berekening = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
    NewDossierDataT::initialiseBerekening(berekening);
    dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("Klant %1").arg(aNummer));
    dossier.BrowseOnlyOmschrijving.setValue(QStringLiteral("Aankoop %1").arg(aNummer));
    dossier.LastUserLog.setValue(QStringLiteral("piet"));
    dossier.WijzigingsDatum.setValue(AddMonths(-13, aNu) - aNummer * 0.01);
    dossier.LockedBy.setNull();
    dossier.LockedSince.setNull();
    storage->save();
    return dossier.HypotheekId.getValue();
}

void benchArchive(benchmark::State &aState)
{
    const TDateTime nu = MakeDate(15, 6, 2026) + 0.5;
    ScopedClockOverrideT klok(nu);
    for (auto _ : aState) {
        aState.PauseTiming();
        static int ronde = 0;
        ++ronde;
        HypotheekDatabaseT::registerClasses();
        auto db = std::make_unique<HypotheekDatabaseT>(
            gEnvironment->sqliteProfile(QStringLiteral("HypDatabase%1").arg(ronde)),
            hypotheek_test::mappingTekst(QStringLiteral("hypdb")),
            gEnvironment->sqliteProfile(QStringLiteral("ArchiefHypDatabase%1").arg(ronde)));
        db->store().queryCache().setReportFolder(QString());
        db->directeVerbinding().queryCache().setReportFolder(QString());
        QStringList ids;
        for (int i = 0; i < kBerekeningen; ++i)
            ids << bewaar(*db, i, nu);
        ArchiverT archiver(*db, [nu] { return nu; });
        aState.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        archiver.listForArchiving(3); // 12 months and older: all of them
        archiver.startStop();
        const double ms = double(timer.nsecsElapsed()) / 1e6;

        aState.PauseTiming();
        if (archiver.handledCount() != kBerekeningen) {
            gChecksFailed = true;
            aState.SkipWithError("not every calculation was handled");
        }
        for (const QString &id : {ids.first(), ids.at(kBerekeningen / 2), ids.last()})
            if (db->store().findStorageIdentifier(id) || !db->getArchiefDatabase()->store().findStorageIdentifier(id)) {
                gChecksFailed = true;
                aState.SkipWithError("a calculation is not in the archive alone");
            }
        aState.counters["calculations"] = kBerekeningen;
        aState.counters["ms_per_calculation"] = ms / kBerekeningen;
        db.reset();
        aState.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchEnvironmentT environment;
    if (!environment.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    gEnvironment = &environment;
    ScriptedDialogServiceT dialogs; // no message may wait for a person
    benchmark::RegisterBenchmark("SQLite/Archive/1000", benchArchive)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        gChecksFailed = true;
    }
    benchmark::Shutdown();
    return gChecksFailed ? 1 : 0;
}
