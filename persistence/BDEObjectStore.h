#pragma once

#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/DatabaseSession.h"
#include "persistence/QueryCache.h"
#include "persistence/SQLCommands.h"

#include <QString>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class AbstractObjectStorageIdentifierT;
class BDEClassLayoutT;
class BDEReadOrderT;
class BDEObjectTreeStorageT;
class BDEBrowseCursorT;
class BDEBrowseFilterT;
class BDEBrowseOrderT;

// The object store of one database: its connection, mapping, dialect and
// statement builder, key block and query cache. It opens, saves and deletes
// tree storages (BDEObjectStorage.h), builds browse cursors, runs the
// statements of all its helpers and reads the database's schema version.
//
// The dialect is that of the engine the database runs on (SQLite or
// PostgreSQL); the mapping's "SQLGrammar" only names the dialect of the
// original engine.
class BDEObjectStoreT
{
public:
    // Connects to the database the mapping (or aDatabaseName) names, found by
    // the rules of TControllerDB. A database without any table is created
    // from the mapping (key counter, tables, version) first.
    explicit BDEObjectStoreT(std::unique_ptr<BDEObjectStoreConfigurationT> aConfiguration,
                             const QString &aDatabaseName = {});
    // Connects to an explicit profile.
    BDEObjectStoreT(std::unique_ptr<BDEObjectStoreConfigurationT> aConfiguration, const DatabaseProfileT &aProfile);
    virtual ~BDEObjectStoreT();
    BDEObjectStoreT(const BDEObjectStoreT &) = delete;
    BDEObjectStoreT &operator=(const BDEObjectStoreT &) = delete;

    const BDEObjectStoreConfigurationT &configuration() const { return *fConfiguration; }
    const SQLAdaptingInfoT &dialect() const { return *fDialect; }
    const SQLCommandBuilderT &commandBuilder() const { return *fCommandBuilder; }
    TQueryCache &queryCache() { return *fQueryCache; }
    DatabaseSessionT &session() { return *fSession; }
    const QString &databaseName() const { return fDatabaseName; }

    // ---- statements ----

    // A statement that gives no rows; rows affected (never negative).
    int executeQuery(const QString &aStatement);
    // A statement starting with "SELECT " gives its rows (through the query
    // cache); any other statement is executed and gives none.
    std::unique_ptr<SQLResultSetT> openQuery(const QString &aStatement);
    // A SELECT with values bound to its "?" placeholders, through the query
    // cache; the connection keeps it prepared for the next values.
    std::unique_ptr<SQLResultSetT> openQuery(const QString &aStatement, const QVariantList &aValues);

    // Statements run or answered so far (diagnostics and tests).
    int statementCount() const { return fStatementCount; }

    // The next reserved key; when none is left a block of 20 is reserved
    // (committed on its own).
    int newKey();
    // Makes sure the next aCount keys need no further reservation: when fewer
    // are left, the shortfall (a block of 20 at least) is reserved in one
    // step, committed on its own like every reservation. The keys left come
    // first.
    void reserveKeysFor(int aCount);

    // ---- schema ----

    struct VersionT
    {
        int number = 0;
        QString text;
    };
    // The database's version. An empty version table or a Null number raise
    // "Databaseversie laat zich niet lezen."; with aCheck a number other than
    // the mapping's raises the fatal mismatch text.
    VersionT readVersion(bool aCheck);
    // The key counter, every mapped table with its indexes, and the version
    // table holding the mapping's version. Tables shared by several classes
    // are created once with the columns of all of them.
    void createTables();
    // Drops them all; failures are ignored.
    void dropTables();
    // True when neither the key counter nor the version table exists.
    bool isEmptyDatabase() const;

    // ---- trees (BDEObjectStorage.h) ----

    std::unique_ptr<BDEObjectTreeStorageT> newStorage();
    std::unique_ptr<BDEObjectTreeStorageT> newStorageForClass(const DataClassT &aClass);
    // A BDEObjectStorageIdentifierT is read with the base class; any other
    // identifier gives a new storage. A key no row has raises "not found".
    std::unique_ptr<BDEObjectTreeStorageT> openStorage(const AbstractObjectStorageIdentifierT &anIdentifier);
    std::unique_ptr<BDEObjectTreeStorageT> openStorageOfClass(const QString &aClassName,
                                                              const AbstractObjectStorageIdentifierT &anIdentifier);
    // Writes the tree in one transaction; any failure rolls it back. A save
    // the tree's save condition refuses is handed to the condition's
    // refused before it is raised.
    void save(BDEObjectTreeStorageT &aStorage);
    // Frees the root and saves: every row of the tree is deleted.
    void deleteStorage(BDEObjectTreeStorageT &aStorage);

    // How the objects of a stored class meet their table (BDEClassLayout.h),
    // worked out on first use; none for a class the mapping lacks.
    const BDEClassLayoutT *classLayout(const DataClassT &aClass);
    // The order a tree read from a root of aRoot's class asks for the classes
    // of its rows (BDEReadOrder.h), worked out on first use.
    const BDEReadOrderT &readOrder(const DataClassT &aRoot);
    // The place of the select a tree read keeps for a layout (empty until the
    // reader fills it), so its column list is made into text once per store;
    // every statement sets its own condition.
    std::unique_ptr<SQLSelectCommandT> &keptTreeSelect(const BDEClassLayoutT &aLayout)
    {
        return fTreeSelects[&aLayout];
    }

    // ---- browsing and look-ups ----

    // Takes ownership of filter and order (either may be none).
    std::unique_ptr<BDEBrowseCursorT> browse(std::unique_ptr<BDEBrowseFilterT> aFilter,
                                             std::unique_ptr<BDEBrowseOrderT> anOrder);
    std::unique_ptr<AbstractObjectStorageIdentifierT> findStorageIdentifier(const QString &aHypotheekId);
    std::unique_ptr<AbstractObjectStorageIdentifierT> findStorageIdentifierForClass(const QString &aClassName,
                                                                                    const QString &aTable,
                                                                                    const QString &aColumn,
                                                                                    const QString &aValue);
    QString findHypotheekIdByVolgnummer(const QString &aVolgnummer);
    QString getHKId(const QString &aHypotheekId);
    int getHKStatusTP(const QString &aHypotheekId, TDateTime &aDate);

    // Shows a failing statement to the user; the shell installs the message
    // dialog, without one the failure is only logged and raised.
    using ErrorPresenterT = std::function<void(const QString &aMessage)>;
    static void setErrorPresenter(ErrorPresenterT aPresenter);

    // Line breaks after a comma at or beyond each 80th character, for messages.
    static QString formatStatement(const QString &aStatement);

private:
    void connect(const DatabaseProfileT &aProfile);
    void createTablesRaw();

    std::unique_ptr<BDEObjectStoreConfigurationT> fConfiguration;
    std::unique_ptr<SQLAdaptingInfoT> fDialect;
    std::unique_ptr<DatabaseSessionT> fSession;
    std::unique_ptr<SQLCommandBuilderT> fCommandBuilder;
    int fStatementCount = 0;
    // Reserved keys not handed out yet, in the order they go.
    struct KeyRangeT
    {
        int next;
        int left;
    };
    std::vector<KeyRangeT> fKeys;
    std::unique_ptr<TQueryCache> fQueryCache;
    QString fDatabaseName;
    std::unordered_map<const DataClassT *, std::unique_ptr<BDEClassLayoutT>> fLayouts;
    std::unordered_map<const BDEClassLayoutT *, std::unique_ptr<SQLSelectCommandT>> fTreeSelects;
    std::unordered_map<const DataClassT *, std::unique_ptr<BDEReadOrderT>> fReadOrders;
};

// The key counter of one store.
class BDEPKGeneratorT
{
public:
    explicit BDEPKGeneratorT(BDEObjectStoreT &aStore) : fStore(aStore) {}
    // Reserves aCount consecutive keys and gives the first; a counter another
    // program moved meanwhile costs one more attempt, 21 at most.
    int reserveKeys(int aCount);

private:
    BDEObjectStoreT &fStore;
};

// Creates and removes the tables a mapping describes. A column the mapping
// names for a path its class has no field for is created as an integer
// column, so a database keeps the columns of an earlier form of a class.
class BDETableCreatorT
{
public:
    explicit BDETableCreatorT(BDEObjectStoreT &aStore) : fStore(aStore) {}
    void createTables();

private:
    BDEObjectStoreT &fStore;
};

class BDETableDropperT
{
public:
    explicit BDETableDropperT(BDEObjectStoreT &aStore) : fStore(aStore) {}
    void dropTables();

private:
    BDEObjectStoreT &fStore;
};

// The column category of a field class; others raise "Unsupported field class: ".
SQLColumnCategoryT columnCategoryOfField(const DataFieldT &aField);
// The category of the column mapped to a path of the class of aPrototype: that
// of its field, and integer for a path the class has no field for.
SQLColumnCategoryT columnCategoryOfPath(const DataObjectT &aPrototype, const QString &aPath);
