// Speed of the dossier database on a realistic large dossier: a household
// with partner and children, five calculations of five loan parts each with
// their products, and a history of two snapshots. Open, save without a
// change and save after one change, on SQLite and (when TARVO_TEST_PGSQL
// names a server) on PostgreSQL. Each case reports the statements it sent
// and the objects of the tree.
//
// A save without a change must send no statement; a case that finds
// otherwise fails and the program exits with 1.

#include "bench/support/BenchEnvironment.h"
#include "persistence/databases/HypotheekDatabase.h"
#include "tests/persistence/databases/TestHypotheekMapping.h"

#include <QCoreApplication>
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

// Every list of the tree gets one item two levels deep (products, loan
// parts, incomes, ...); then the calculations and snapshots are added.
void bouwDossier(NewDossierDataT &aDossier)
{
    hypotheek_test::VullerT().vul(aDossier, 2);
    auto &alg = aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(0);
    for (int k = alg.KinderenGegevens.getCount(); k < 3; ++k)
        hypotheek_test::VullerT().vul(alg.KinderenGegevens.addNew(), 1);
    while (aDossier.Scenarios.getCount() < kBerekeningen)
        hypotheek_test::VullerT().vul(aDossier.Scenarios.addNew(), 2);
    for (int b = 0; b < aDossier.Scenarios.getCount(); ++b) {
        auto &delen = aDossier.Scenarios.getHypotheekBerekening(b).HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < kLeningdelen)
            hypotheek_test::VullerT().vul(delen.addNew(), 1);
    }
    while (aDossier.HistoryHK.getCount() < 2)
        hypotheek_test::VullerT().vul(aDossier.HistoryHK.addNew(), 2);
}

int telObjecten(BDEObjectTreeStorageT &aStorage) { return aStorage.objectStorageCount(); }

struct BenchDatabaseT
{
    std::unique_ptr<HypotheekDatabaseT> db;
    QString hypotheekId;
    std::unique_ptr<BDEObjectTreeStorageT> open;
};

std::map<EngineT, std::unique_ptr<BenchDatabaseT>> &databases()
{
    static std::map<EngineT, std::unique_ptr<BenchDatabaseT>> theDatabases;
    return theDatabases;
}

BenchDatabaseT &database(EngineT anEngine)
{
    auto &slot = databases()[anEngine];
    if (!slot) {
        HypotheekDatabaseT::registerClasses();
        const DatabaseProfileT profiel = anEngine == EngineT::SQLite
            ? gEnvironment->sqliteProfile(QStringLiteral("HypDatabase"))
            : gEnvironment->postgresProfile(QStringLiteral("bench_dossier"));
        slot = std::make_unique<BenchDatabaseT>();
        slot->db = std::make_unique<HypotheekDatabaseT>(profiel, hypotheek_test::mappingTekst(QStringLiteral("hypdb")));
        slot->db->store().queryCache().setReportFolder(QString());
        auto storage = slot->db->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        bouwDossier(dossier);
        dossier.HypotheekId.setValue(NewDossierDataT::newHypotheekId());
        dossier.LockedBy.setNull();
        storage->save();
        slot->hypotheekId = dossier.HypotheekId.getValue();
        slot->open = slot->db->openDossier(slot->hypotheekId);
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
// reaches the database.
void benchOpen(benchmark::State &aState, EngineT anEngine)
{
    BenchDatabaseT &b = database(anEngine);
    qint64 statements = 0;
    int objecten = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        b.db->store().queryCache().clear();
        aState.ResumeTiming();
        const int before = b.db->store().statementCount();
        auto storage = b.db->openDossier(b.hypotheekId);
        statements += b.db->store().statementCount() - before;
        if (!storage) {
            fail(aState, QStringLiteral("dossier not opened"));
            return;
        }
        objecten = telObjecten(*storage);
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

void registerCases(EngineT anEngine)
{
    using CaseT = void (*)(benchmark::State &, EngineT);
    const std::pair<const char *, CaseT> cases[] = {
        {"Open", benchOpen}, {"SaveUnchanged", benchSaveUnchanged}, {"SaveOneChange", benchSaveOneChange}};
    const std::string engine = anEngine == EngineT::SQLite ? "SQLite" : "PostgreSQL";
    for (const auto &[name, function] : cases)
        benchmark::RegisterBenchmark((engine + "/Dossier/" + name).c_str(), function, anEngine)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchEnvironmentT environment;
    if (!environment.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    gEnvironment = &environment;
    registerCases(EngineT::SQLite);
    if (!BenchEnvironmentT::postgresConnectionText().isEmpty())
        registerCases(EngineT::PostgreSQL);
    else
        std::fprintf(stderr, "TARVO_TEST_PGSQL not set: PostgreSQL cases skipped\n");
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        gChecksFailed = true;
    }
    databases().clear();
    benchmark::Shutdown();
    return gChecksFailed ? 1 : 0;
}
