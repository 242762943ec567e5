// A PostgreSQL session that takes over the server connection an earlier one
// left: nothing of the earlier session may reach it.

#include "tests/persistence/PersistenceTestModel.h"

#include <QThread>
#include <QUuid>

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
    static bool gone(DatabaseSessionT &aSession, int aPid)
    {
        const QString count = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(aPid);
        for (int i = 0; i < 300; ++i) {
            if (value(aSession, count).toInt() == 0)
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    static int backend(DatabaseSessionT &aSession)
    {
        return value(aSession, QStringLiteral("SELECT pg_backend_pid()")).toInt();
    }

    DatabaseProfileT fProfile;
};

TEST_F(ConnectionReuseTest, TheNextSessionFindsNothingTheFormerLeft)
{
    int pid = 0;
    {
        DatabaseSessionT session(fProfile);
        pid = backend(session);
        session.execute(QStringLiteral("CREATE TABLE Rij (A INTEGER)"));
        session.execute(QStringLiteral("CREATE TEMPORARY TABLE Kladblok (A INTEGER)"));
        session.execute(QStringLiteral("PREPARE Vraag AS SELECT 1"));
        session.select(QStringLiteral("SELECT pg_advisory_lock(4711)"));
        session.execute(QStringLiteral("SET statement_timeout = 5"));
        session.beginTransaction();
        session.execute(QStringLiteral("INSERT INTO Rij VALUES (1)"));
        // Ends without commit.
    }
    DatabaseProfileT other = fProfile;
    other.schema += QStringLiteral("_b");
    DatabaseSessionT next(other);
    ASSERT_EQ(backend(next), pid) << "the connection was not taken over";
    EXPECT_FALSE(next.inTransaction());
    EXPECT_EQ(value(next, QStringLiteral("SELECT count(*) FROM \"%1\".Rij").arg(fProfile.schema)).toInt(), 0);
    EXPECT_TRUE(value(next, QStringLiteral("SELECT to_regclass('pg_temp.kladblok')::text")).isNull());
    EXPECT_EQ(value(next, QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).toInt(), 0);
    EXPECT_EQ(value(next, QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' "
                                         "AND pid = pg_backend_pid()"))
                  .toInt(),
              0);
    EXPECT_EQ(value(next, QStringLiteral("SELECT current_setting('statement_timeout')")).toString(),
              QStringLiteral("1min"));
    EXPECT_EQ(value(next, QStringLiteral("SELECT current_schema()")).toString(), other.schema);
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
