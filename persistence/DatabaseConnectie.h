#pragma once

#include "persistence/DatabaseSession.h"
#include "persistence/QueryCache.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class SecretStoreT;

// The user and password a data source is opened with.
struct DatabaseLoginT
{
    QString user;
    QString password;
};

// The direct-SQL connection to one of the program's own databases
// ("HypDatabase", "KantoorDatabase", "SchadeDatabase", "ArchiefHypDatabase"),
// and the rules that locate them.
//
// Where a database lives:
// - a data source named ODBC prefix + database name: a connection profile in
//   the settings under "SOFTWARE\ODBC\ODBC.INI\<name>" of the system scope:
//   "Engine" ("SQLite" or "PostgreSQL"), "DBQ" (SQLite file), "Host", "Port",
//   "Database", "UID", "Schema"; its password is kept in the secret store
//   under "ODBC/<name>", never in the settings;
// - otherwise the SQLite file <data folder><name>.db (getDataMap).
// A missing file is created (and later filled from the mapping) only in the
// user's own data folder, where a fresh installation keeps its databases.
class TControllerDB
{
public:
    // ---- location (computed anew on every call) ----

    // Last line of "ODBCPrefix.txt" in the program folder, trimmed; empty without the file.
    static QString getODBCPrefix();
    // The data folder, ending in "/" (see the .cpp for the order of places).
    static QString getDataMap();
    // A connection profile named so exists.
    static bool dataSourceExists(const QString &aName);
    // The profile of a data source, with its password from the secret store
    // and, for a server without its own user, the login of getDataSourceLogin.
    static std::optional<DatabaseProfileT> readDataSource(const QString &aName);
    // The login for data sources: the first active account "Active01".."Active03"
    // (user "UID0n", password from the secret store "Tarvo/PWD0n"); else, when
    // "kelmarion.ini" lies in the program folder, the built-in login (user
    // setting "BuiltInUID", password secret "Tarvo/BuiltInPWD", each with the
    // installation default); else none.
    static DatabaseLoginT getDataSourceLogin();
    // Removes a leading "\\?\" and resolves "." and "..".
    static QString normaliseFolder(const QString &aFolder);
    // The profile a database name (or a file name ending in ".db") opens.
    static DatabaseProfileT locate(const QString &aDatabaseName, const QString &aPrefixOverride = {});

    // Opens a session on a profile as every database of the program is opened:
    // a missing SQLite file is only created in the user's own data folder;
    // failures are logged and raised as ETarvoDBError with the masked
    // connection text.
    static std::unique_ptr<DatabaseSessionT> openSession(const QString &aDatabaseName,
                                                         const DatabaseProfileT &aProfile);

    // The secret store used for passwords (tests pass their own; none: the user's).
    static void setSecretStore(SecretStoreT *aStore);

    // ---- the two shared connections ----
    // The reference is valid until releaseShared.
    static TControllerDB &HypDatabase();
    static TControllerDB &KantoorDatabase();
    // A share for an object that keeps the connection: it stays open while
    // the object lives, even past releaseShared.
    static std::shared_ptr<TControllerDB> HypDatabaseShare();
    static std::shared_ptr<TControllerDB> KantoorDatabaseShare();
    // Lets go of the shared connections (program end, tests); a connection
    // is closed when its last share goes, and the next call opens a new one.
    static void releaseShared();

    // ---- one connection ----

    // Opens the named database; failures raise ETarvoDBError.
    explicit TControllerDB(const QString &aDatabaseName, const QString &aPrefixOverride = {}, bool anExclusive = false);
    // Opens an explicit profile (tools and tests).
    TControllerDB(const QString &aDatabaseName, const DatabaseProfileT &aProfile);
    virtual ~TControllerDB();
    TControllerDB(const TControllerDB &) = delete;
    TControllerDB &operator=(const TControllerDB &) = delete;

    bool isConnected() const { return fSession != nullptr; }
    // 1 file database (SQLite), 2 server database (PostgreSQL).
    int databaseKind() const { return fDatabaseKind; }
    const QString &databaseName() const { return fDatabaseName; }
    // The connection as text for messages; never holds the password.
    const QString &connectionString() const { return fConnectionString; }
    const SQLAdaptingInfoT &dialect() const { return *fDialect; }

    // A SELECT (first word of the trimmed statement) gives its rows, from the
    // query cache when allowed; any other statement is executed and gives none.
    std::unique_ptr<SQLResultSetT> executeSQL(const QString &aStatement, bool anAllowCache = true);
    // A SELECT with values bound to "?" placeholders (text a user typed),
    // never from the cache; failures raise as executeSQL's do.
    std::unique_ptr<SQLResultSetT> selectSQL(const QString &aStatement, const QVariantList &aValues);
    // Rows affected.
    int executeCommand(const QString &aStatement);
    // Same with values bound to "?" placeholders: for text that comes from a
    // user or a file.
    int executeCommand(const QString &aStatement, const QVariantList &aValues);

    // "Select * from Version": Versie and VersieString. An empty table or a
    // Null Versie raise "Databaseversie laat zich niet lezen.".
    virtual void readVersion();
    int version() const { return fVersion; }
    const QString &versionText() const { return fVersionText; }

    // Type codes: 2, 3 integers; 4, 5 floating point; 7 date; 8, 72, 256 text;
    // 11 boolean. See the .cpp for the Null rules.
    static void getFieldValue(int aFieldType, const SQLResultSetT &aResultSet, const QString &aFieldName,
                              QVariant &aValue, bool &aNullSeen, bool aNullAsZero);
    static void closeRecordset(std::unique_ptr<SQLResultSetT> &) {}

    TQueryCache &queryCache() { return *fQueryCache; }
    DatabaseSessionT &session() { return *fSession; }

private:
    void openConnection(const DatabaseProfileT &aProfile);
    [[noreturn]] void raiseStatementError(const QString &aStatement, const QString &aMessage) const;

    std::unique_ptr<DatabaseSessionT> fSession;
    std::unique_ptr<TQueryCache> fQueryCache;
    std::unique_ptr<SQLAdaptingInfoT> fDialect;
    QString fConnectionString;
    int fDatabaseKind = 0;
    int fVersion = 0;
    QString fVersionText;
    QString fDatabaseName;
};
