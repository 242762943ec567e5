#include "persistence/DatabaseSession.h"

#include "core/base/Texts.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

#include <QHash>

#include <algorithm>
#include <list>
#include <optional>
#include <vector>

namespace {

QString nextConnectionName()
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("tarvo-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

// CREATE, DROP and ALTER: prepared statements may no longer fit.
bool changesSchema(const QString &aStatement)
{
    const QStringView text = QStringView(aStatement).trimmed();
    for (const QLatin1String word : {QLatin1String("CREATE"), QLatin1String("DROP"), QLatin1String("ALTER")})
        if (text.startsWith(word, Qt::CaseInsensitive))
            return true;
    return false;
}

QString errorText(const QSqlError &anError)
{
    QString text = anError.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Onbekende fout") : text;
}

// A connection option's value: libpq separates options by blanks and Qt by
// semicolons, so neither may occur in it.
QString optionValue(const QString &aValue)
{
    QString value;
    for (const QChar c : aValue)
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.'))
            value += c;
    return value;
}

// Server connections kept for reuse (DatabaseSessionT::setReuseConnections),
// under the profile's server, database, user, password and program name.
class ConnectionReserveT
{
public:
    static ConnectionReserveT &instance()
    {
        static ConnectionReserveT reserve;
        return reserve;
    }

    static QString keyOf(const DatabaseProfileT &aProfile)
    {
        return QStringList{aProfile.host, QString::number(aProfile.port), aProfile.database, aProfile.user,
                           aProfile.password, aProfile.applicationName}
            .join(QChar(0));
    }

    // Connections are bound to the thread that opened them; only the main
    // thread's are kept.
    static bool onMainThread()
    {
        return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    }

    bool on() const { return fOn; }

    void setOn(bool anOn)
    {
        if (anOn && !fPostRoutine) {
            // Closed while Qt's SQL drivers still exist.
            qAddPostRoutine([] { ConnectionReserveT::instance().setOn(false); });
            fPostRoutine = true;
        }
        fOn = anOn;
        if (!anOn)
            closeAll();
    }

    // A kept connection: its Qt SQL name and the statement that sets again
    // what Qt's driver set when it connected.
    struct KeptT
    {
        QString key;
        QString name;
        QString driverSettings;
    };

    // A kept connection of that key that still answers; none when none.
    std::optional<KeptT> take(const QString &aKey)
    {
        if (!fOn || !onMainThread())
            return std::nullopt;
        for (;;) {
            KeptT kept;
            {
                QMutexLocker lock(&fMutex);
                auto found = std::find_if(fKept.begin(), fKept.end(),
                                          [&](const KeptT &k) { return k.key == aKey; });
                if (found == fKept.end())
                    return std::nullopt;
                kept = *found;
                fKept.erase(found);
            }
            bool answers = false;
            {
                QSqlDatabase db = QSqlDatabase::database(kept.name, false);
                QSqlQuery query(db);
                answers = db.isOpen() && query.exec(QStringLiteral("SELECT 1")) && query.next();
            }
            if (answers)
                return kept;
            close(kept.name);
        }
    }

    // False when the reserve is full or off: the caller closes it.
    bool keep(KeptT aKept)
    {
        QMutexLocker lock(&fMutex);
        if (!fOn || fKept.size() >= kMaxKept)
            return false;
        fKept.push_back(std::move(aKept));
        return true;
    }

    static void close(const QString &aName)
    {
        {
            QSqlDatabase db = QSqlDatabase::database(aName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(aName);
    }

private:
    // More than a test opens at once; the rest is closed.
    static constexpr std::size_t kMaxKept = 8;

    void closeAll()
    {
        std::vector<KeptT> kept;
        {
            QMutexLocker lock(&fMutex);
            kept.swap(fKept);
        }
        for (const KeptT &k : kept)
            close(k.name);
    }

    QMutex fMutex;
    std::vector<KeptT> fKept;
    bool fOn = false;
    bool fPostRoutine = false;
};

} // namespace

void DatabaseSessionT::setReuseConnections(bool aReuse)
{
    if (ConnectionReserveT::onMainThread())
        ConnectionReserveT::instance().setOn(aReuse);
}

QString DatabaseProfileT::connectionText() const
{
    if (engine == DatabaseEngineT::SQLite)
        return QStringLiteral("Driver=SQLite;Data Source=") + file;
    QString text = QStringLiteral("Driver=PostgreSQL;Host=%1;Port=%2;Database=%3").arg(host).arg(port).arg(database);
    if (!schema.isEmpty())
        text += QStringLiteral(";Schema=") + schema;
    if (!user.isEmpty())
        text += QStringLiteral(";UID=") + user;
    if (!password.isEmpty())
        text += QStringLiteral(";PWD=*****");
    return text;
}

DatabaseProfileT DatabaseProfileT::fromPostgresText(const QString &aText)
{
    DatabaseProfileT profile;
    profile.engine = DatabaseEngineT::PostgreSQL;
    profile.host = QStringLiteral("localhost");
    const QStringList words = aText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const int eq = word.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = UpperCaseAscii(word.left(eq));
        const QString value = word.mid(eq + 1);
        if (key == QLatin1String("HOST"))
            profile.host = value;
        else if (key == QLatin1String("PORT"))
            profile.port = value.toInt();
        else if (key == QLatin1String("DBNAME"))
            profile.database = value;
        else if (key == QLatin1String("USER"))
            profile.user = value;
        else if (key == QLatin1String("PASSWORD"))
            profile.password = value;
        else if (key == QLatin1String("SCHEMA"))
            profile.schema = value;
        else if (key == QLatin1String("APPLICATION_NAME"))
            profile.applicationName = value;
    }
    return profile;
}

DatabaseProfileT DatabaseProfileT::sqliteFile(const QString &aFile)
{
    DatabaseProfileT profile;
    profile.engine = DatabaseEngineT::SQLite;
    profile.file = aFile;
    return profile;
}

DatabaseSessionT::DatabaseSessionT(DatabaseProfileT aProfile)
    : fProfile(std::move(aProfile))
{
    const bool postgres = fProfile.engine == DatabaseEngineT::PostgreSQL;
    if (postgres) {
        if (auto taken = ConnectionReserveT::instance().take(ConnectionReserveT::keyOf(fProfile))) {
            fConnectionName = taken->name;
            fDriverSettings = taken->driverSettings;
        }
    }
    const bool kept = !fConnectionName.isEmpty();
    if (!kept)
        fConnectionName = nextConnectionName();
    QSqlDatabase db = kept ? QSqlDatabase::database(fConnectionName, false)
                           : QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                       fConnectionName);
    if (kept) {
        // Open and cleared when it was kept.
    } else if (postgres) {
        db.setHostName(fProfile.host);
        db.setPort(fProfile.port);
        db.setDatabaseName(fProfile.database);
        db.setUserName(fProfile.user);
        db.setPassword(fProfile.password);
        QString options = QStringLiteral("connect_timeout=%1").arg(kCommandTimeoutSeconds);
        if (const QString name = optionValue(fProfile.applicationName); !name.isEmpty())
            options += QStringLiteral(";application_name=") + name;
        db.setConnectOptions(options);
    } else {
        db.setDatabaseName(fProfile.file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kCommandTimeoutSeconds * 1000));
    }
    if (!kept && !db.open()) {
        const QString message = errorText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(fConnectionName);
        throw ETarvoDBError(message);
    }
    try {
        if (postgres) {
            if (!kept && ConnectionReserveT::instance().on() && ConnectionReserveT::onMainThread())
                fDriverSettings = readDriverSettings();
            execute(QStringLiteral("SET statement_timeout = %1").arg(kCommandTimeoutSeconds * 1000));
            execute(QStringLiteral("SET client_min_messages = warning"));
            if (!fProfile.schema.isEmpty()) {
                const QString schema = newAdaptingInfoForEngine(fProfile.engine)->schemaNameText(fProfile.schema);
                execute(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + schema);
                execute(QStringLiteral("SET search_path TO ") + schema);
            }
        }
    } catch (...) {
        {
            QSqlDatabase opened = QSqlDatabase::database(fConnectionName, false);
            opened.close();
        }
        QSqlDatabase::removeDatabase(fConnectionName);
        throw;
    }
}

DatabaseSessionT::~DatabaseSessionT()
{
    // Prepared queries end before the connection is closed or kept.
    fKept.reset();
    if (keepForReuse())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
        if (fInTransaction)
            db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(fConnectionName);
}

// What Qt's driver set when it connected (date style, encoding, ...) as one
// statement that sets it again after RESET ALL.
std::optional<QString> DatabaseSessionT::readDriverSettings()
{
    const SQLRowSetPtr rows =
        select(QStringLiteral("SELECT name, setting FROM pg_catalog.pg_settings WHERE source = 'session'"));
    QStringList calls;
    const auto literal = [](QString aText) {
        return QLatin1Char('\'') + aText.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    };
    for (const QVariantList &row : rows->rows)
        calls << QStringLiteral("set_config(%1, %2, false)").arg(literal(row.value(0).toString()),
                                                                literal(row.value(1).toString()));
    return calls.isEmpty() ? QString() : QStringLiteral("SELECT ") + calls.join(QStringLiteral(", "));
}

bool DatabaseSessionT::keepForReuse()
{
    ConnectionReserveT &reserve = ConnectionReserveT::instance();
    if (fProfile.engine != DatabaseEngineT::PostgreSQL || !fDriverSettings || !reserve.on()
        || !ConnectionReserveT::onMainThread())
        return false;
    bool cleared = false;
    {
        QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
        if (db.isOpen()) {
            if (fInTransaction)
                db.rollback();
            QSqlQuery query(db);
            const auto run = [&](const QString &aStatement) { return query.exec(aStatement); };
            // Ends any transaction left open, also one begun by a statement
            // of the session's own; quietly, as a ROLLBACK outside one warns
            // (a failed transaction takes no SET and needs none: its ROLLBACK
            // does not warn).
            run(QStringLiteral("SET client_min_messages = error"));
            cleared = run(QStringLiteral("ROLLBACK"));
            // The clearing runs under this class's limit, not under one the
            // session set: a session that ends with a limit of milliseconds
            // would otherwise lose its connection on a busy machine. Set
            // after the ROLLBACK, which would undo a SET made in the
            // transaction.
            cleared = cleared && run(QStringLiteral("SET statement_timeout = %1").arg(kCommandTimeoutSeconds * 1000));
            // What DISCARD ALL clears; RESET ALL undoes the settings the
            // driver made as well, so those are set again. The settings this
            // class makes are set by the next session.
            for (const char *statement :
                 {"CLOSE ALL", "SET SESSION AUTHORIZATION DEFAULT", "DEALLOCATE ALL", "UNLISTEN *",
                  "SELECT pg_advisory_unlock_all()", "DISCARD PLANS", "DISCARD TEMP", "DISCARD SEQUENCES",
                  "RESET ALL"})
                cleared = cleared && run(QString::fromLatin1(statement));
            if (!fDriverSettings->isEmpty())
                cleared = cleared && run(*fDriverSettings);
        }
    }
    return cleared && reserve.keep({ConnectionReserveT::keyOf(fProfile), fConnectionName, *fDriverSettings});
}

SQLRowSetPtr DatabaseSessionT::select(const QString &aStatement) { return select(aStatement, {}); }

namespace {
// Runs a statement, with its values bound in order when there are any, so
// that outside input never becomes part of the statement's text.
void voerUit(QSqlQuery &aQuery, const QString &aStatement, const QVariantList &aValues)
{
    bool ok = false;
    if (aValues.isEmpty()) {
        ok = aQuery.exec(aStatement);
    } else {
        ok = aQuery.prepare(aStatement);
        for (const QVariant &value : aValues)
            aQuery.addBindValue(value);
        ok = ok && aQuery.exec();
    }
    if (!ok)
        throw ETarvoDBError(errorText(aQuery.lastError()));
}

// The rows of a query that ran.
SQLRowSetPtr rowsOf(QSqlQuery &aQuery)
{
    QSqlQuery &query = aQuery;
    auto rows = std::make_shared<SQLRowSetT>();
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        rows->columns << record.fieldName(i);
    while (query.next()) {
        QVariantList values;
        values.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            values << query.value(i);
        rows->rows.push_back(std::move(values));
    }
    if (query.lastError().isValid())
        throw ETarvoDBError(errorText(query.lastError()));
    return rows;
}
} // namespace

SQLRowSetPtr DatabaseSessionT::select(const QString &aStatement, const QVariantList &aValues)
{
    QSqlQuery query(QSqlDatabase::database(fConnectionName, false));
    query.setForwardOnly(true);
    voerUit(query, aStatement, aValues);
    return rowsOf(query);
}

// Prepared queries by their text, the most recently used first.
class DatabaseSessionT::KeptStatementsT
{
public:
    explicit KeptStatementsT(QString aConnectionName) : fConnectionName(std::move(aConnectionName)) {}

    // The query of that text, prepared and moved to the front.
    QSqlQuery &prepared(const QString &aStatement)
    {
        if (const auto found = fByText.constFind(aStatement); found != fByText.constEnd()) {
            fQueries.splice(fQueries.begin(), fQueries, *found);
            return fQueries.front().second;
        }
        QSqlQuery query(QSqlDatabase::database(fConnectionName, false));
        query.setForwardOnly(true);
        if (!query.prepare(aStatement))
            throw ETarvoDBError(errorText(query.lastError()));
        if (static_cast<int>(fQueries.size()) >= kKeptStatements) {
            fByText.remove(fQueries.back().first);
            fQueries.pop_back();
        }
        fQueries.emplace_front(aStatement, std::move(query));
        fByText.insert(aStatement, fQueries.begin());
        return fQueries.front().second;
    }
    void drop(const QString &aStatement)
    {
        if (const auto found = fByText.constFind(aStatement); found != fByText.constEnd()) {
            fQueries.erase(*found);
            fByText.remove(aStatement);
        }
    }
    int count() const { return static_cast<int>(fQueries.size()); }

private:
    using QueriesT = std::list<std::pair<QString, QSqlQuery>>;
    QString fConnectionName;
    QueriesT fQueries;
    QHash<QString, QueriesT::iterator> fByText;
};

SQLRowSetPtr DatabaseSessionT::selectKept(const QString &aStatement, const QVariantList &aValues)
{
    if (!fKept)
        fKept = std::make_unique<KeptStatementsT>(fConnectionName);
    QSqlQuery &query = fKept->prepared(aStatement);
    for (int i = 0; i < aValues.size(); ++i)
        query.bindValue(i, aValues[i]);
    try {
        if (!query.exec())
            throw ETarvoDBError(errorText(query.lastError()));
        SQLRowSetPtr rows = rowsOf(query);
        // Done with, so it holds no lock or cursor until it runs again.
        query.finish();
        return rows;
    } catch (...) {
        fKept->drop(aStatement);
        throw;
    }
}

int DatabaseSessionT::keptStatementCount() const { return fKept ? fKept->count() : 0; }

int DatabaseSessionT::execute(const QString &aStatement) { return execute(aStatement, {}); }

int DatabaseSessionT::execute(const QString &aStatement, const QVariantList &aValues)
{
    if (fKept && changesSchema(aStatement))
        fKept.reset();
    QSqlQuery query(QSqlDatabase::database(fConnectionName, false));
    voerUit(query, aStatement, aValues);
    return std::max(0, query.numRowsAffected());
}

void DatabaseSessionT::beginTransaction()
{
    QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
    if (!db.transaction())
        throw ETarvoDBError(errorText(db.lastError()));
    fInTransaction = true;
}

void DatabaseSessionT::commit()
{
    QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
    if (!db.commit()) {
        const QString message = errorText(db.lastError());
        db.rollback();
        fInTransaction = false;
        throw ETarvoDBError(message);
    }
    fInTransaction = false;
}

void DatabaseSessionT::rollback()
{
    QSqlDatabase db = QSqlDatabase::database(fConnectionName, false);
    fInTransaction = false;
    if (!db.rollback())
        throw ETarvoDBError(errorText(db.lastError()));
}

bool DatabaseSessionT::tableExists(const QString &aTable) const
{
    QSqlQuery query(QSqlDatabase::database(fConnectionName, false));
    // PostgreSQL keeps unquoted (and our quoted lower-case) names in lower case.
    // The catalogue itself, not information_schema: its views check rights
    // per row and cost milliseconds per call, on every store open.
    if (fProfile.engine == DatabaseEngineT::PostgreSQL)
        query.prepare(QStringLiteral("SELECT 1 FROM pg_catalog.pg_class c "
                                     "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                                     "WHERE n.nspname = current_schema() AND c.relname = ? "
                                     "AND c.relkind IN ('r', 'p', 'v', 'm', 'f')"));
    else
        query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = ?"));
    query.addBindValue(aTable.toLower());
    if (!query.exec())
        throw ETarvoDBError(errorText(query.lastError()));
    return query.next();
}

QStringList DatabaseSessionT::columnNames(const QString &aTable) const
{
    QSqlQuery query(QSqlDatabase::database(fConnectionName, false));
    if (fProfile.engine == DatabaseEngineT::PostgreSQL)
        query.prepare(QStringLiteral("SELECT lower(column_name) FROM information_schema.columns "
                                     "WHERE table_schema = current_schema() AND table_name = ?"));
    else
        query.prepare(QStringLiteral("SELECT lower(name) FROM pragma_table_info(?)"));
    query.addBindValue(aTable.toLower());
    if (!query.exec())
        throw ETarvoDBError(errorText(query.lastError()));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

bool DatabaseSessionT::columnExists(const QString &aTable, const QString &aColumn) const
{
    QSqlQuery query(QSqlDatabase::database(fConnectionName, false));
    if (fProfile.engine == DatabaseEngineT::PostgreSQL)
        query.prepare(QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema() "
                                     "AND table_name = ? AND column_name = ?"));
    else
        query.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE lower(name) = ?"));
    query.addBindValue(aTable.toLower());
    query.addBindValue(aColumn.toLower());
    if (!query.exec())
        throw ETarvoDBError(errorText(query.lastError()));
    return query.next();
}
