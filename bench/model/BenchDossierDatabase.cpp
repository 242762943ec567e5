// Speed of the dossier database on a realistic large dossier: a household
// with partner and children, five calculations of five loan parts each with
// their products, and a history of two snapshots. Open, first save, save
// without a change and save after one change, on SQLite and (when
// TARVO_TEST_PGSQL names a server) on PostgreSQL. Each case reports the
// statements it sent and the objects of the tree.
//
// Two yardsticks run beside them: a plain SELECT of every row of the mapped
// tables with the columns the reader asks (no objects built), and the plain
// INSERTs of a first save's rows in one transaction. The run ends with the
// ratios of open and first save to them.
//
// A save without a change must send no statement; a case that finds
// otherwise fails and the program exits with 1.

#include "bench/support/BenchDossiers.h"
#include "bench/support/BenchEnvironment.h"
#include "bench/support/BenchRatios.h"
#include "bench/support/BenchStart.h"
#include "bench/support/BenchYardsticks.h"
#include "model/databases/HypotheekDatabase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

enum class EngineT { SQLite, PostgreSQL };

constexpr int kBerekeningen = 5;
constexpr int kLeningdelen = 5;

BenchEnvironmentT *gEnvironment = nullptr;
bool gChecksFailed = false;

int telObjecten(BDEObjectTreeStorageT &aStorage) { return aStorage.objectStorageCount(); }

struct BenchDatabaseT
{
    std::unique_ptr<HypotheekDatabaseT> db;
    QString hypotheekId;
    std::unique_ptr<BDEObjectTreeStorageT> open;
};

enum class UseT { Open, Save };

std::map<std::pair<EngineT, UseT>, std::unique_ptr<BenchDatabaseT>> &databases()
{
    static std::map<std::pair<EngineT, UseT>, std::unique_ptr<BenchDatabaseT>> theDatabases;
    return theDatabases;
}

// A new dossier in memory, built and named, not saved yet.
std::unique_ptr<BDEObjectTreeStorageT> nieuwDossier(HypotheekDatabaseT &aDatabase)
{
    auto storage = aDatabase.newDossier();
    auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
    bouwBenchDossier(dossier,
                     {.kinderen = 3, .berekeningen = kBerekeningen, .leningdelen = kLeningdelen, .snapshots = 2});
    dossier.HypotheekId.setValue(NewDossierDataT::newHypotheekId());
    dossier.LockedBy.setNull();
    return storage;
}

// An empty database for first saves, or one holding the saved dossier and
// that dossier read back.
BenchDatabaseT &database(EngineT anEngine, UseT aUse = UseT::Open)
{
    auto &slot = databases()[{anEngine, aUse}];
    if (!slot) {
        HypotheekDatabaseT::registerClasses();
        const bool save = aUse == UseT::Save;
        const DatabaseProfileT profiel = anEngine == EngineT::SQLite
            ? gEnvironment->sqliteProfile(save ? QStringLiteral("HypDatabaseSave") : QStringLiteral("HypDatabase"))
            : gEnvironment->postgresProfile(save ? QStringLiteral("bench_dossier_save") : QStringLiteral("bench_dossier"));
        slot = std::make_unique<BenchDatabaseT>();
        slot->db = std::make_unique<HypotheekDatabaseT>(profiel, hypotheek_test::mappingTekst(QStringLiteral("hypdb")));
        slot->db->store().queryCache().setReportFolder(QString());
        if (!save) {
            auto storage = nieuwDossier(*slot->db);
            storage->save();
            slot->hypotheekId = static_cast<NewDossierDataT &>(*storage->getObject()).HypotheekId.getValue();
            slot->open = slot->db->openDossier(slot->hypotheekId);
        }
    }
    return *slot;
}

void fail(benchmark::State &aState, const QString &aMessage)
{
    gChecksFailed = true;
    aState.SkipWithError(qPrintable(aMessage));
}

void setCounters(benchmark::State &aState, int anObjects, qint64 aStatements)
{
    aState.counters["objects"] = anObjects;
    aState.counters["statements"] =
        benchmark::Counter(static_cast<double>(aStatements) / static_cast<double>(std::max<qint64>(1, aState.iterations())));
}

// Reading the whole tree, the query cache emptied first so every statement
// reaches the database. The tree of the run before is freed outside the
// time: closing a dossier is not part of opening one.
void benchOpen(benchmark::State &aState, EngineT anEngine)
{
    BenchDatabaseT &b = database(anEngine);
    qint64 statements = 0;
    int objecten = 0;
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    for (auto _ : aState) {
        aState.PauseTiming();
        storage.reset();
        b.db->store().queryCache().clear();
        aState.ResumeTiming();
        const int before = b.db->store().statementCount();
        storage = b.db->openDossier(b.hypotheekId);
        statements += b.db->store().statementCount() - before;
        if (!storage) {
            fail(aState, QStringLiteral("dossier not opened"));
            return;
        }
        objecten = telObjecten(*storage);
    }
    setCounters(aState, objecten, statements);
}

// The yardstick of opening: every row of the mapped tables (the database
// holds this one dossier) with the columns the reader asks, straight through
// the connection.
void benchPlainSelect(benchmark::State &aState, EngineT anEngine)
{
    BenchDatabaseT &b = database(anEngine);
    const QStringList selects = plainSelectStatements(b.db->store());
    const int objecten = telObjecten(*b.open);
    for (auto _ : aState) {
        const qsizetype rows = selectAll(b.db->store().session(), selects);
        if (rows != objecten) {
            fail(aState, QStringLiteral("selected %1 rows of %2 objects").arg(rows).arg(objecten));
            return;
        }
    }
    setCounters(aState, objecten, static_cast<qint64>(selects.size()) * aState.iterations());
}

// A new dossier written whole into an empty database: keys, then one INSERT
// per object.
void benchFirstSave(benchmark::State &aState, EngineT anEngine)
{
    BenchDatabaseT &b = database(anEngine, UseT::Save);
    qint64 statements = 0;
    int objecten = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        deleteAllRows(b.db->store());
        b.db->store().queryCache().clear();
        auto storage = nieuwDossier(*b.db);
        const int before = b.db->store().statementCount();
        aState.ResumeTiming();

        storage->save();

        aState.PauseTiming();
        statements += b.db->store().statementCount() - before;
        objecten = telObjecten(*storage);
        storage.reset();
        aState.ResumeTiming();
    }
    setCounters(aState, objecten, statements);
}

// The yardstick of a first save: the same INSERT statements, straight
// through the connection in one transaction.
void benchPlainInsert(benchmark::State &aState, EngineT anEngine)
{
    BenchDatabaseT &b = database(anEngine, UseT::Save);
    qint64 statements = 0;
    int objecten = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        deleteAllRows(b.db->store());
        auto storage = nieuwDossier(*b.db);
        const QStringList inserts = plainInsertStatements(b.db->store(), *storage);
        objecten = telObjecten(*storage);
        aState.ResumeTiming();

        executeInOneTransaction(b.db->store().session(), inserts);

        aState.PauseTiming();
        statements += inserts.size();
        storage.reset();
        aState.ResumeTiming();
    }
    setCounters(aState, objecten, statements);
}

void benchSaveUnchanged(benchmark::State &aState, EngineT anEngine)
{
    BenchDatabaseT &b = database(anEngine);
    qint64 statements = 0;
    for (auto _ : aState) {
        const int before = b.db->store().statementCount();
        b.open->save();
        statements += b.db->store().statementCount() - before;
    }
    if (statements != 0)
        fail(aState, QStringLiteral("an unchanged dossier sent %1 statements").arg(statements));
    setCounters(aState, telObjecten(*b.open), statements);
}

// One amount of one loan part of the third calculation changed.
void benchSaveOneChange(benchmark::State &aState, EngineT anEngine)
{
    BenchDatabaseT &b = database(anEngine);
    auto &dossier = static_cast<NewDossierDataT &>(*b.open->getObject());
    DataFloatFieldT &bedrag = dossier.Scenarios.getHypotheekBerekening(2)
                                  .HypotheekConstructie.getHypConstructie()
                                  .LeningDelen.getObjects(3)
                                  .BedragBox1;
    qint64 statements = 0;
    double waarde = bedrag.getValue();
    for (auto _ : aState) {
        waarde += 100.0;
        bedrag.setValue(waarde);
        const int before = b.db->store().statementCount();
        b.open->save();
        statements += b.db->store().statementCount() - before;
    }
    setCounters(aState, telObjecten(*b.open), statements);
}

void registerCases(EngineT anEngine, BenchRatioReporterT &aReporter)
{
    using CaseT = void (*)(benchmark::State &, EngineT);
    const std::pair<const char *, CaseT> cases[] = {
        {"Open", benchOpen},           {"PlainSelect", benchPlainSelect},     {"FirstSave", benchFirstSave},
        {"PlainInsert", benchPlainInsert}, {"SaveUnchanged", benchSaveUnchanged}, {"SaveOneChange", benchSaveOneChange}};
    const std::string prefix = std::string(anEngine == EngineT::SQLite ? "SQLite" : "PostgreSQL") + "/Dossier/";
    for (const auto &[name, function] : cases)
        benchmark::RegisterBenchmark((prefix + name).c_str(), function, anEngine)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    aReporter.compare(prefix + "Open", prefix + "PlainSelect");
    aReporter.compare(prefix + "FirstSave", prefix + "PlainInsert");
}

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<BenchEnvironmentT> start(argc, argv);
    if (!start.isReady())
        return 1;
    gEnvironment = &start.folder();
    BenchRatioReporterT reporter;
    registerCases(EngineT::SQLite, reporter);
    if (!BenchEnvironmentT::postgresConnectionText().isEmpty())
        registerCases(EngineT::PostgreSQL, reporter);
    else
        std::fprintf(stderr, "TARVO_TEST_PGSQL not set: PostgreSQL cases skipped\n");
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        gChecksFailed = true;
    }
    databases().clear();
    benchmark::Shutdown();
    return gChecksFailed ? 1 : 0;
}
