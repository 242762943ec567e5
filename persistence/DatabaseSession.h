#pragma once

#include "core/base/DatabaseError.h"
#include "persistence/SQLAdaptingInfo.h"
#include "persistence/SQLResultSet.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// A stored tree whose root row does not exist (any more).
class EStorageNotFoundError : public ETarvoDBError
{
public:
    using ETarvoDBError::ETarvoDBError;
};

// Where one database lives: an SQLite file, or a database on a PostgreSQL
// server. The password is only held in memory; connectionText never shows it.
struct DatabaseProfileT
{
    DatabaseEngineT engine = DatabaseEngineT::SQLite;
    QString file;     // SQLite
    QString host;     // PostgreSQL
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString schema;   // PostgreSQL: the schema the tables live in (empty: the server's default)
    // PostgreSQL: the name the server shows for the program's connections.
    QString applicationName = QStringLiteral("Tarvo");

    // For messages and logs: "Driver=…;Host=…;…;PWD=*****".
    QString connectionText() const;
    // Reads "host=… port=… dbname=… user=… password=… schema=…
    // application_name=…" (libpq style).
    static DatabaseProfileT fromPostgresText(const QString &aText);
    static DatabaseProfileT sqliteFile(const QString &aFile);
};

// One open connection over Qt SQL. Statements run synchronously with a
// 60-second limit. Errors are raised as ETarvoDBError with the engine's own
// message (the callers add their context).
class DatabaseSessionT
{
public:
    static constexpr int kCommandTimeoutSeconds = 60;

    // Opens; raises ETarvoDBError with the engine's message.
    explicit DatabaseSessionT(DatabaseProfileT aProfile);
    ~DatabaseSessionT();
    DatabaseSessionT(const DatabaseSessionT &) = delete;
    DatabaseSessionT &operator=(const DatabaseSessionT &) = delete;

    // When on, a PostgreSQL session of the main thread that ends keeps its
    // server connection, cleared of what the session left there (open
    // transaction, cursors, prepared statements, temporary tables, advisory
    // locks, its own settings), for the next session of that thread with the
    // same server, database, user, password and program name. A new server
    // connection starts a server process, which costs tens of milliseconds;
    // test programs open thousands. Off unless switched on (the program
    // opens a few connections and keeps them); switching it off, or the end
    // of the application object, closes the kept connections. A kept
    // connection that no longer answers is closed, and a new one opened.
    static void setReuseConnections(bool aReuse);

    DatabaseEngineT engine() const { return fProfile.engine; }
    const DatabaseProfileT &profile() const { return fProfile; }
    // The Qt SQL connection, for readers that run their own queries on it.
    const QString &connectionName() const { return fConnectionName; }

    // All rows of a statement that gives rows.
    SQLRowSetPtr select(const QString &aStatement);
    // Same, with values bound to "?" placeholders in order: for text that
    // comes from a user.
    SQLRowSetPtr select(const QString &aStatement, const QVariantList &aValues);
    // Same, the statement kept prepared on this connection for the next
    // call with the same text (at most kKeptStatements, the least recently
    // used dropped first): for statements that differ only in their bound
    // values, so their text is parsed once per connection. A statement that
    // changes the schema drops them all.
    SQLRowSetPtr selectKept(const QString &aStatement, const QVariantList &aValues);
    static constexpr int kKeptStatements = 256;
    int keptStatementCount() const;
    // Whether readers should bind their keys and use selectKept: on SQLite,
    // where parsing a wide select is much of its cost. PostgreSQL answers a
    // statement sent as text in one round trip and plans it for its values.
    bool keepsSelectsPrepared() const { return engine() == DatabaseEngineT::SQLite; }
    // Rows affected (0 when the engine cannot tell).
    int execute(const QString &aStatement);
    // Same, with values bound to "?" placeholders in order.
    int execute(const QString &aStatement, const QVariantList &aValues);

    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const { return fInTransaction; }

    bool tableExists(const QString &aTable) const;
    // The table has that column (names without regard to case).
    bool columnExists(const QString &aTable, const QString &aColumn) const;
    // The table's columns in lower case, in one query; empty for a table that
    // does not exist.
    QStringList columnNames(const QString &aTable) const;

private:
    class KeptStatementsT;

    std::optional<QString> readDriverSettings();
    bool keepForReuse();

    QString fConnectionName;
    DatabaseProfileT fProfile;
    // PostgreSQL, when the connection may be kept: what Qt's driver set on
    // connecting, as a statement (see readDriverSettings).
    std::optional<QString> fDriverSettings;
    bool fInTransaction = false;
    std::unique_ptr<KeptStatementsT> fKept;
};
