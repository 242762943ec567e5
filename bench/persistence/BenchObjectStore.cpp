// Speed of the object store on large trees: first save, read, save without a
// change and save after one changed field, on SQLite and (when
// TARVO_TEST_PGSQL names a server) on PostgreSQL. Each case reports objects
// per second (wall clock: the database server's time counts) and the
// statements it sent. A plain SELECT of the same rows, one per table, is the
// yardstick for reading, the plain INSERTs of a first save's rows in one
// transaction that of a first save; the run ends with the ratios.
//
// A save without a change must send no statement and a save after one changed
// field exactly one; a case that finds otherwise fails and the program exits
// with 1, so the smoke test catches it.

#include "bench/support/BenchEnvironment.h"
#include "bench/support/BenchRatios.h"
#include "bench/support/BenchStart.h"
#include "bench/support/BenchYardsticks.h"
#include "core/model/ModelObject.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/BDEOperations.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

namespace {

// ---- a dossier-like model: four tables, three levels ----------------------------------------

class BmAdresT : public DataObjectT
{
    TARVO_DATA_CLASS(BmAdresT, DataObjectT)
public:
    DataStringFieldT &Straat = addStringField(QStringLiteral("Straat"));
    DataIntegerFieldT &Huisnummer = addIntegerField(QStringLiteral("Huisnummer"));
    DataStringFieldT &Postcode = addStringField(QStringLiteral("Postcode"));
    DataStringFieldT &Plaats = addStringField(QStringLiteral("Plaats"));
};

class BmPolisT : public DataObjectT
{
    TARVO_DATA_CLASS(BmPolisT, DataObjectT)
public:
    DataStringFieldT &Nummer = addStringField(QStringLiteral("Nummer"));
    DataFloatFieldT &Premie = addFloatField(QStringLiteral("Premie"));
    DataDateTimeFieldT &Ingang = addDateTimeField(QStringLiteral("Ingang"));
    DataBooleanFieldT &Actief = addBooleanField(QStringLiteral("Actief"));
};

class BmKlantT : public DataObjectT
{
    TARVO_DATA_CLASS(BmKlantT, DataObjectT)
public:
    DataStringFieldT &Naam = addStringField(QStringLiteral("Naam"));
    DataDateFieldT &Geboren = addDateField(QStringLiteral("Geboren"));
    DataFloatFieldT &Inkomen = addFloatField(QStringLiteral("Inkomen"));
    DataBooleanFieldT &Roker = addBooleanField(QStringLiteral("Roker"));
    DataObjectFieldOfT<BmAdresT> &Adres = addObjectField<BmAdresT>(QStringLiteral("Adres"));
    DataArrayFieldOfT<BmPolisT> &Polissen = addArrayField<BmPolisT>(QStringLiteral("Polissen"));
    DataLinkFieldOfT<BmKlantT> &Partner = addLinkField<BmKlantT>(QStringLiteral("Partner"));
    DataLinkFieldOfT<BmPolisT> &Hoofdpolis = addLinkField<BmPolisT>(QStringLiteral("Hoofdpolis"));
};

class BmDossierT : public DataObjectT
{
    TARVO_DATA_CLASS(BmDossierT, DataObjectT)
public:
    DataStringFieldT &Naam = addStringField(QStringLiteral("Naam"));
    DataDateFieldT &Datum = addDateField(QStringLiteral("Datum"));
    DataIntegerFieldT &Aantal = addIntegerField(QStringLiteral("Aantal"));
    DataArrayFieldOfT<BmKlantT> &Klanten = addArrayField<BmKlantT>(QStringLiteral("Klanten"));
    DataLinkFieldOfT<BmKlantT> &Hoofdklant = addLinkField<BmKlantT>(QStringLiteral("Hoofdklant"));
};

class BmBrowseT : public DataObjectT
{
    TARVO_DATA_CLASS(BmBrowseT, DataObjectT)
public:
    DataStringFieldT &Omschrijving = addStringField(QStringLiteral("Omschrijving"));
    DataIntegerFieldT &Status = addIntegerField(QStringLiteral("Status"));
};

// Per klant: the klant, its address and three policies.
constexpr int kObjectsPerKlant = 5;
constexpr int kPolissenPerKlant = 3;
const QStringList kTables = {QStringLiteral("BmDossier"), QStringLiteral("BmKlant"), QStringLiteral("BmAdres"),
                             QStringLiteral("BmPolis")};

const char kMapping[] =
    "[DATABASE]\r\nSQLGrammar=JET\r\nDatabase=BmDatabase\r\nBaseClass=BmDossierT\r\nBrowseClass=BmBrowseT\r\n"
    "DossierClass=BmDossierT\r\nPKTable=PKTable\r\nPKField=PK\r\nVersion=1\r\n"
    "VersionTable=Version\r\nVersionField=versie\r\nVersionStringField=versiestring\r\n"
    "[Browse Mapping]\r\nOmschrijving=Naam\r\nStatus=Aantal\r\n"
    "[Table names]\r\nBmDossierT=BmDossier\r\nBmKlantT=BmKlant\r\nBmAdresT=BmAdres\r\nBmPolisT=BmPolis\r\n"
    "BmBrowseT=bmdossier\r\n"
    "[BmDossierT]\r\nNaam=Naam\r\nDatum=Datum\r\nAantal=Aantal\r\nKlanten=KlantenID\r\nHoofdklant=HoofdklantID\r\n"
    "[BmKlantT]\r\nNaam=Naam\r\nGeboren=Geboren\r\nInkomen=Inkomen\r\nRoker=Roker\r\nAdres=AdresID\r\n"
    "Polissen=PolissenID\r\nPartner=PartnerID\r\nHoofdpolis=HoofdpolisID\r\n"
    "[BmAdresT]\r\nStraat=Straat\r\nHuisnummer=Huisnummer\r\nPostcode=Postcode\r\nPlaats=Plaats\r\n"
    "[BmPolisT]\r\nNummer=Nummer\r\nPremie=Premie\r\nIngang=Ingang\r\nActief=Actief\r\n"
    "[BmBrowseT]\r\nOmschrijving=Naam\r\nStatus=Aantal\r\n";

std::unique_ptr<BDEObjectStoreConfigurationT> configuration()
{
    static const bool registered = [] {
        DataObjectTreeRegistratorT registrator(ClassRegistryT::getInstance());
        registrator.registerTree(BmDossierT::staticDataClass());
        registrator.registerTree(BmBrowseT::staticDataClass());
        return true;
    }();
    (void)registered;
    return BDEObjectStoreConfigurationIniFileReaderT::fromText(QString::fromLatin1(kMapping))
        .readConfiguration(ClassRegistryT::getInstance());
}

int klantenFor(int anObjectCount) { return anObjectCount / kObjectsPerKlant; }
int objectsFor(int anObjectCount) { return 1 + klantenFor(anObjectCount) * kObjectsPerKlant; }

// Fills a new tree: every field set, links to the same table and to another.
void buildTree(BmDossierT &aDossier, int anObjectCount)
{
    const int klanten = klantenFor(anObjectCount);
    aDossier.Naam.setValue(QStringLiteral("Dossier van 't Hof"));
    aDossier.Datum.setValue(46000.0);
    aDossier.Aantal.setValue(klanten);
    for (int k = 0; k < klanten; ++k) {
        BmKlantT &klant = aDossier.Klanten.addNew();
        klant.Naam.setValue(QStringLiteral("Klant %1").arg(k));
        klant.Geboren.setValue(25000.0 + k);
        klant.Inkomen.setValue(42000.5 + k);
        klant.Roker.setValue(k % 7 == 0);
        BmAdresT &adres = klant.Adres.getObject();
        adres.Straat.setValue(QStringLiteral("Dorpsstraat"));
        adres.Huisnummer.setValue(k + 1);
        adres.Postcode.setValue(QStringLiteral("1234 AB"));
        adres.Plaats.setValue(QStringLiteral("Utrecht"));
        for (int p = 0; p < kPolissenPerKlant; ++p) {
            BmPolisT &polis = klant.Polissen.addNew();
            polis.Nummer.setValue(QStringLiteral("P-%1-%2").arg(k).arg(p));
            polis.Premie.setValue(12.5 * (p + 1));
            polis.Ingang.setValue(46000.25 + p);
            polis.Actief.setValue(p != 1);
        }
        klant.Hoofdpolis.setLinkedObject(&klant.Polissen.getObjects(0));
        if (k > 0)
            klant.Partner.setLinkedObject(&aDossier.Klanten.getObjects(k - 1));
    }
    if (klanten > 0)
        aDossier.Hoofdklant.setLinkedObject(&aDossier.Klanten.getObjects(0));
}

// ---- databases --------------------------------------------------------------------------------

enum class EngineT { SQLite, PostgreSQL };

QString engineName(EngineT anEngine) { return anEngine == EngineT::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"); }

BenchEnvironmentT *gEnvironment = nullptr;
bool gChecksFailed = false;

// One database per engine, size and use, made on first use and kept for the
// run: repeated runs of a case (Google Benchmark calls a case several times
// to find its iteration count) find their tree saved already.
struct BenchDatabaseT
{
    std::unique_ptr<BDEObjectStoreT> store;
    qint32 treeKey = 0;                           // the saved tree, for reading
    std::unique_ptr<BDEObjectTreeStorageT> open;  // the same tree, read, for saving again
};

using BenchDatabasesT = std::map<std::tuple<EngineT, QString, int>, BenchDatabaseT>;
// Owned by main, so every connection closes before the environment goes.
BenchDatabasesT *gDatabases = nullptr;

BenchDatabaseT &database(EngineT anEngine, const QString &aUse, int anObjectCount)
{
    BenchDatabaseT &db = (*gDatabases)[{anEngine, aUse, anObjectCount}];
    if (!db.store) {
        const QString name = QStringLiteral("bm_%1_%2").arg(aUse).arg(anObjectCount);
        const DatabaseProfileT profile = anEngine == EngineT::SQLite
                                             ? gEnvironment->sqliteProfile(name)
                                             : gEnvironment->postgresProfile(QStringLiteral("tarvo_bench_") + name + QLatin1Char('_'));
        db.store = std::make_unique<BDEObjectStoreT>(configuration(), profile);
        db.store->queryCache().setReportFolder(QString());
    }
    return db;
}

// The database with one saved tree of the size, and that tree read back.
BenchDatabaseT &databaseWithTree(EngineT anEngine, int anObjectCount)
{
    BenchDatabaseT &db = database(anEngine, QStringLiteral("tree"), anObjectCount);
    if (db.treeKey == 0) {
        auto storage = db.store->newStorage();
        buildTree(static_cast<BmDossierT &>(*storage->getObject()), anObjectCount);
        db.store->save(*storage);
        db.treeKey = storage->getStorageForObject(storage->getObject())->key();
        db.store->queryCache().clear();
        db.open = db.store->openStorage(BDEObjectStorageIdentifierT(db.treeKey));
    }
    return db;
}

void fail(benchmark::State &aState, const QString &aMessage)
{
    gChecksFailed = true;
    std::fprintf(stderr, "check failed: %s\n", qPrintable(aMessage));
    aState.SkipWithError(qPrintable(aMessage));
}

void setCounters(benchmark::State &aState, int anObjects, qint64 aStatements)
{
    aState.counters["objects/s"] = benchmark::Counter(double(anObjects) * double(aState.iterations()),
                                                      benchmark::Counter::kIsRate);
    aState.counters["objects"] = anObjects;
    aState.counters["statements"] = benchmark::Counter(double(aStatements), benchmark::Counter::kAvgIterations);
}

// ---- the cases ----------------------------------------------------------------------------------

// A new tree written whole: keys, then one INSERT per object in one transaction.
void benchFirstSave(benchmark::State &aState, EngineT anEngine, int anObjectCount)
{
    BenchDatabaseT &db = database(anEngine, QStringLiteral("save"), anObjectCount);
    qint64 statements = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        for (const QString &table : kTables)
            db.store->executeQuery(QStringLiteral("DELETE FROM ") + table);
        auto storage = db.store->newStorage();
        buildTree(static_cast<BmDossierT &>(*storage->getObject()), anObjectCount);
        const int before = db.store->statementCount();
        aState.ResumeTiming();

        db.store->save(*storage);

        aState.PauseTiming();
        statements += db.store->statementCount() - before;
        storage.reset();
        aState.ResumeTiming();
    }
    setCounters(aState, objectsFor(anObjectCount), statements);
}

// The yardstick of a first save: the same INSERT statements, straight
// through the connection in one transaction.
void benchPlainInsert(benchmark::State &aState, EngineT anEngine, int anObjectCount)
{
    BenchDatabaseT &db = database(anEngine, QStringLiteral("save"), anObjectCount);
    qint64 statements = 0;
    for (auto _ : aState) {
        aState.PauseTiming();
        deleteAllRows(*db.store);
        auto storage = db.store->newStorage();
        buildTree(static_cast<BmDossierT &>(*storage->getObject()), anObjectCount);
        const QStringList inserts = plainInsertStatements(*db.store, *storage);
        aState.ResumeTiming();

        executeInOneTransaction(db.store->session(), inserts);

        aState.PauseTiming();
        statements += inserts.size();
        storage.reset();
        aState.ResumeTiming();
    }
    setCounters(aState, objectsFor(anObjectCount), statements);
}

// Another program's view: the cache is emptied before each read, so every
// statement goes to the database.
void benchRead(benchmark::State &aState, EngineT anEngine, int anObjectCount)
{
    BenchDatabaseT &db = databaseWithTree(anEngine, anObjectCount);
    const int objects = objectsFor(anObjectCount);
    qint64 statements = 0;
    for (auto _ : aState) {
        db.store->queryCache().clear();
        const int before = db.store->statementCount();
        auto storage = db.store->openStorage(BDEObjectStorageIdentifierT(db.treeKey));

        aState.PauseTiming();
        statements += db.store->statementCount() - before;
        const auto &dossier = static_cast<const BmDossierT &>(*storage->getObject());
        if (storage->objectStorageCount() != objects || dossier.Klanten.getCount() != klantenFor(anObjectCount)) {
            fail(aState, QStringLiteral("read %1 objects of %2").arg(storage->objectStorageCount()).arg(objects));
            break;
        }
        storage.reset();
        aState.ResumeTiming();
    }
    setCounters(aState, objects, statements);
}

// The yardstick: one SELECT per table of all the rows the tree has and the
// columns the reader asks, straight through the connection (no cache, no
// objects built).
void benchPlainSelect(benchmark::State &aState, EngineT anEngine, int anObjectCount)
{
    BenchDatabaseT &db = databaseWithTree(anEngine, anObjectCount);
    const int objects = objectsFor(anObjectCount);
    QStringList selects;
    for (const QString &className : {QStringLiteral("BmDossierT"), QStringLiteral("BmKlantT"),
                                     QStringLiteral("BmAdresT"), QStringLiteral("BmPolisT")}) {
        CorrelationMapT map;
        selects << BDEObjectTreeReaderT(*db.store)
                       .buildSelect(*ClassRegistryT::getInstance().getClassForName(className), map)
                       ->getText();
    }
    qint64 statements = 0;
    for (auto _ : aState) {
        size_t rows = 0;
        for (const QString &select : selects) {
            rows += db.store->session().select(select)->rows.size();
            ++statements;
        }
        if (rows != size_t(objects)) {
            fail(aState, QStringLiteral("selected %1 rows of %2").arg(rows).arg(objects));
            break;
        }
    }
    setCounters(aState, objects, statements);
}

// Nothing changed since the tree was read: no statement at all.
void benchSaveUnchanged(benchmark::State &aState, EngineT anEngine, int anObjectCount)
{
    BenchDatabaseT &db = databaseWithTree(anEngine, anObjectCount);
    qint64 statements = 0;
    for (auto _ : aState) {
        const int before = db.store->statementCount();
        db.store->save(*db.open);
        statements += db.store->statementCount() - before;
    }
    if (statements != 0)
        fail(aState, QStringLiteral("an unchanged tree sent %1 statements").arg(statements));
    setCounters(aState, objectsFor(anObjectCount), statements);
}

// One field of one policy deep in the tree changed: one UPDATE.
void benchSaveOneChange(benchmark::State &aState, EngineT anEngine, int anObjectCount)
{
    BenchDatabaseT &db = databaseWithTree(anEngine, anObjectCount);
    auto &dossier = static_cast<BmDossierT &>(*db.open->getObject());
    BmKlantT &klant = dossier.Klanten.getObjects(dossier.Klanten.getCount() / 2);
    DataFloatFieldT &premie = klant.Polissen.getObjects(kPolissenPerKlant - 1).Premie;
    qint64 statements = 0;
    double value = premie.getValue();
    for (auto _ : aState) {
        value += 0.25;
        premie.setValue(value);
        const int before = db.store->statementCount();
        db.store->save(*db.open);
        statements += db.store->statementCount() - before;
    }
    if (statements != aState.iterations())
        fail(aState, QStringLiteral("%1 saves of one changed field sent %2 statements")
                         .arg(aState.iterations())
                         .arg(statements));
    setCounters(aState, objectsFor(anObjectCount), statements);
}

void registerCases(EngineT anEngine, BenchRatioReporterT &aReporter)
{
    using CaseT = void (*)(benchmark::State &, EngineT, int);
    const std::pair<const char *, CaseT> cases[] = {
        {"FirstSave", benchFirstSave},         {"PlainInsert", benchPlainInsert},
        {"Read", benchRead},                   {"PlainSelect", benchPlainSelect},
        {"SaveUnchanged", benchSaveUnchanged}, {"SaveOneChange", benchSaveOneChange},
    };
    for (const int size : {1000, 10000}) {
        const auto title = [&](const char *aName) {
            return engineName(anEngine).toStdString() + '/' + aName + '/' + std::to_string(size);
        };
        for (const auto &[name, function] : cases)
            benchmark::RegisterBenchmark(title(name).c_str(), function, anEngine, size)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        aReporter.compare(title("Read"), title("PlainSelect"));
        aReporter.compare(title("FirstSave"), title("PlainInsert"));
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchStartT<BenchEnvironmentT> start(argc, argv);
    if (!start.isReady())
        return 1;
    gEnvironment = &start.folder();
    BenchDatabasesT databases;
    gDatabases = &databases;
    BenchRatioReporterT reporter;
    registerCases(EngineT::SQLite, reporter);
    if (!BenchEnvironmentT::postgresConnectionText().isEmpty())
        registerCases(EngineT::PostgreSQL, reporter);
    else
        std::fprintf(stderr, "TARVO_TEST_PGSQL not set: PostgreSQL cases skipped\n");

    try {
        // A filter that matches nothing is a mistake, not a pass.
        if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0)
            gChecksFailed = true;
    } catch (const ETarvoError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        gChecksFailed = true;
    }
    benchmark::Shutdown();
    gDatabases = nullptr;
    databases.clear();
    gEnvironment = nullptr;
    return gChecksFailed ? 1 : 0;
}
