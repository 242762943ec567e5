// A PostgreSQL session that takes over the server connection an earlier one
// left: nothing of the earlier session may reach it.

#include "tests/persistence/PersistenceTestModel.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QThread>
#include <QUuid>

#include <memory>
#include <vector>

namespace {

class ConnectionReuseTest : public PersistenceEnvironmentTest
{
protected:
    void SetUp() override
    {
        PersistenceEnvironmentTest::SetUp();
        TARVO_REQUIRE_POSTGRES();
        DatabaseSessionT::setReuseConnections(true);
        fProfile = DatabaseProfileT::fromPostgresText(tarvo::test::postgresConnectionText());
        fProfile.schema = QStringLiteral("tarvo_reuse_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    }

    void TearDown() override
    {
        if (!fProfile.schema.isEmpty()) {
            try {
                DatabaseSessionT session(plain());
                session.execute(QStringLiteral("DROP SCHEMA IF EXISTS \"%1\" CASCADE").arg(fProfile.schema));
            } catch (...) {
            }
        }
        DatabaseSessionT::setReuseConnections(true);
        PersistenceEnvironmentTest::TearDown();
    }

    // The same server without a schema, under another program name: a
    // connection of its own.
    DatabaseProfileT plain() const
    {
        DatabaseProfileT p = fProfile;
        p.schema.clear();
        p.applicationName = QStringLiteral("tarvo-reuse-test");
        return p;
    }

    static QVariant value(DatabaseSessionT &aSession, const QString &aSelect)
    {
        const SQLRowSetPtr rows = aSession.select(aSelect);
        return rows->rows.empty() ? QVariant() : rows->rows.front().value(0);
    }

    // The server ends a process after it answers: waits until it is gone.
    // The limit only ends a failing test; a busy machine may take its time.
    static bool gone(DatabaseSessionT &aSession, int aPid)
    {
        const QString count = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(aPid);
        const QDeadlineTimer limit(std::chrono::seconds(60));
        while (value(aSession, count).toInt() != 0) {
            if (limit.hasExpired())
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    static int backend(DatabaseSessionT &aSession)
    {
        return value(aSession, QStringLiteral("SELECT pg_backend_pid()")).toInt();
    }

    // A session that leaves all it can behind, aLast its last statements
    // (before the transaction it may leave open: a setting made in that
    // would end with it); gives its server process.
    int leaveEverythingBehind(const QStringList &aLast, bool aTransactionOpen)
    {
        DatabaseSessionT session(fProfile);
        const int pid = backend(session);
        session.execute(QStringLiteral("CREATE TABLE Rij (A INTEGER)"));
        session.execute(QStringLiteral("CREATE TEMPORARY TABLE Kladblok (A INTEGER)"));
        session.execute(QStringLiteral("PREPARE Vraag AS SELECT 1"));
        session.select(QStringLiteral("SELECT pg_advisory_lock(4711)"));
        session.execute(QStringLiteral("SET lock_timeout = 4711"));
        session.execute(QStringLiteral("SET DateStyle = 'German'"));
        session.execute(QStringLiteral("SET default_transaction_isolation = 'serializable'"));
        for (const QString &statement : aLast)
            session.execute(statement);
        if (aTransactionOpen) {
            session.beginTransaction();
            session.execute(QStringLiteral("INSERT INTO Rij VALUES (1)"));
        }
        return pid; // ends without commit
    }

    // The next session, of another schema, finds none of it: not in the
    // process it took over, nor in a new one.
    void expectNothingLeft(DatabaseSessionT &aNext)
    {
        EXPECT_FALSE(aNext.inTransaction());
        EXPECT_TRUE(value(aNext, QStringLiteral("SELECT to_regclass('pg_temp.kladblok')::text")).isNull());
        EXPECT_EQ(value(aNext, QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).toInt(), 0);
        EXPECT_EQ(value(aNext, QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' "
                                              "AND pid = pg_backend_pid()"))
                      .toInt(),
                  0);
        EXPECT_EQ(value(aNext, QStringLiteral("SELECT current_setting('statement_timeout')")).toString(),
                  QStringLiteral("1min"));
        EXPECT_EQ(value(aNext, QStringLiteral("SELECT current_setting('lock_timeout')")).toString(),
                  value(aNext, QStringLiteral("SELECT reset_val FROM pg_settings WHERE name = 'lock_timeout'"))
                      .toString());
        EXPECT_EQ(value(aNext, QStringLiteral("SELECT current_setting('transaction_isolation')")).toString(),
                  QStringLiteral("read committed"));
        // Qt's driver reads dates in the style it set when it connected.
        EXPECT_TRUE(value(aNext, QStringLiteral("SELECT current_setting('DateStyle')")).toString().startsWith(
            QStringLiteral("ISO")));
        EXPECT_EQ(value(aNext, QStringLiteral("SELECT DATE '2026-12-16'")).toDate(), QDate(2026, 12, 16));
        EXPECT_EQ(value(aNext, QStringLiteral("SELECT current_schema()")).toString(), aNext.profile().schema);
        // It writes: the former session's row was never committed.
        aNext.execute(QStringLiteral("INSERT INTO \"%1\".Rij VALUES (2)").arg(fProfile.schema));
        EXPECT_EQ(value(aNext, QStringLiteral("SELECT count(*) FROM \"%1\".Rij").arg(fProfile.schema)).toInt(), 1);
    }

    DatabaseProfileT fProfile;
};

TEST_F(ConnectionReuseTest, TheNextSessionFindsNothingTheFormerLeft)
{
    // A limit of its own that the clearing cannot reach.
    const int pid = leaveEverythingBehind({QStringLiteral("SET statement_timeout = '42min'")}, true);
    DatabaseProfileT other = fProfile;
    other.schema += QStringLiteral("_b");
    DatabaseSessionT next(other);
    ASSERT_EQ(backend(next), pid) << "the connection was not taken over";
    expectNothingLeft(next);
    next.execute(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(other.schema));
}

// The session ends with a limit shorter than the clearing takes on a busy
// machine (and some of it always takes longer: it drops a hundred
// temporary tables). What the session layer promises does not depend on
// the load: the connection is handed on clean, or closed and a new one
// opened.
TEST_F(ConnectionReuseTest, AShortLimitTheFormerSessionSetNeverLeavesADirtyHandOver)
{
    const int pid = leaveEverythingBehind(
        {QStringLiteral("DO $$ BEGIN FOR i IN 1..100 LOOP "
                        "EXECUTE format('CREATE TEMPORARY TABLE Kladblok%s (A INTEGER)', i); END LOOP; END $$"),
         QStringLiteral("SET statement_timeout = 1")},
        false); // a statement of its own after the limit could run out
    DatabaseProfileT other = fProfile;
    other.schema += QStringLiteral("_b");
    // The reserve hands on the connections it keeps oldest first, so one an
    // earlier session left may come before this one's: the sessions opened
    // take them until this one's comes, or until the reserve is empty.
    std::vector<std::unique_ptr<DatabaseSessionT>> genomen;
    genomen.push_back(std::make_unique<DatabaseSessionT>(other));
    while (backend(*genomen.back()) != pid && genomen.size() <= 8)
        genomen.push_back(std::make_unique<DatabaseSessionT>(other));
    DatabaseSessionT &next = *genomen.back();
    if (backend(next) != pid) {
        DatabaseSessionT observer(plain());
        EXPECT_TRUE(gone(observer, pid)) << "a connection not handed on stays open";
    }
    expectNothingLeft(next);
    next.execute(QStringLiteral("DROP SCHEMA \"%1\" CASCADE").arg(other.schema));
}

TEST_F(ConnectionReuseTest, AFailedTransactionLeftBehindIsRolledBack)
{
    int pid = 0;
    {
        DatabaseSessionT session(fProfile);
        pid = backend(session);
        session.execute(QStringLiteral("BEGIN"));
        EXPECT_THROW(session.execute(QStringLiteral("SELECT * FROM GeenTabel")), ETarvoDBError);
    }
    DatabaseSessionT next(fProfile);
    EXPECT_EQ(backend(next), pid);
    next.execute(QStringLiteral("CREATE TABLE Rij (A INTEGER)"));
    EXPECT_TRUE(next.tableExists(QStringLiteral("Rij")));
}

TEST_F(ConnectionReuseTest, AConnectionTheServerEndedIsReplaced)
{
    int pid = 0;
    {
        DatabaseSessionT session(fProfile);
        pid = backend(session);
    }
    {
        DatabaseSessionT killer(plain());
        EXPECT_TRUE(value(killer, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)).toBool());
        ASSERT_TRUE(gone(killer, pid));
    }
    DatabaseSessionT next(fProfile);
    EXPECT_NE(backend(next), pid);
    EXPECT_EQ(value(next, QStringLiteral("SELECT current_schema()")).toString(), fProfile.schema);
}

TEST_F(ConnectionReuseTest, OnlyTheSameProgramNameTakesItOverAndOffClosesThem)
{
    int pid = 0;
    {
        DatabaseSessionT session(fProfile);
        pid = backend(session);
    }
    {
        DatabaseProfileT other = fProfile;
        other.applicationName = QStringLiteral("tarvo-reuse-other");
        DatabaseSessionT session(other);
        EXPECT_NE(backend(session), pid);
    }
    DatabaseSessionT::setReuseConnections(false);
    DatabaseSessionT next(fProfile);
    EXPECT_NE(backend(next), pid);
    DatabaseSessionT killer(plain());
    EXPECT_TRUE(gone(killer, pid)) << "switching off leaves the kept connection open";
}

} // namespace
