#include "tests/persistence/PersistenceTestModel.h"

#include <QFile>

namespace {

class ConnectionLocation : public PersistenceEnvironmentTest
{
protected:
    void writeFile(const char *aRelative, const QByteArray &aContents)
    {
        QFile file(path(aRelative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(aContents);
    }

    static void setValue(RegistryRootT aRoot, const QString &aKey, const QString &aName, const QString &aValue)
    {
        RegistryT registry(aRoot, aKey, true);
        ASSERT_TRUE(registry.writeString(aName, aValue));
    }

    static void setFlag(const char *aName, bool aValue)
    {
        RegistryT registry(ProductRegistryRoot(), QStringLiteral("SOFTWARE\\Dravelin\\Tarvo"), true);
        ASSERT_TRUE(registry.writeBool(QString::fromLatin1(aName), aValue));
    }

    static void addDataSource(const QString &aName, const QList<std::pair<QString, QString>> &aValues)
    {
        RegistryT registry(SystemRegistryRoot(), QStringLiteral("SOFTWARE\\ODBC\\ODBC.INI\\") + aName, true);
        ASSERT_TRUE(registry.writeString(QStringLiteral("Engine"), aValues.isEmpty() ? QStringLiteral("SQLite")
                                                                                       : aValues.first().second));
        for (const auto &[name, value] : aValues)
            ASSERT_TRUE(registry.writeString(name, value));
    }

    QString userFolder() const { return PlatformPathsT::userDataFolder() + QStringLiteral("database/"); }
};

TEST_F(ConnectionLocation, DataFolderRulesInOrderWithTheUsersFolderLast)
{
    // Nothing configured, nothing beside the program: the fresh installation.
    EXPECT_EQ(TControllerDB::getDataMap(), userFolder());

    // The installation's own folder beside the program.
    QDir().mkpath(path("data/database"));
    QDir().mkpath(path("bin/../data/database"));
    EXPECT_EQ(TControllerDB::getDataMap(), PlatformPathsT::programFolder() + QStringLiteral("../data/database/"));

    // A data source named prefix + "kantoorDatabase" gives its file's folder.
    writeFile("bin/ODBCPrefix.txt", "A\nB\n");
    EXPECT_EQ(TControllerDB::getODBCPrefix(), QStringLiteral("B"));
    addDataSource(QStringLiteral("BkantoorDatabase"), {{QStringLiteral("Engine"), QStringLiteral("SQLite")},
                                                      {QStringLiteral("DBQ"), path("elders/Kantoor.db")}});
    EXPECT_EQ(TControllerDB::getDataMap(), path("elders/"));

    // The user's setting, then the product's setting, each with delimiter.
    setValue(UserRegistryRoot(), QStringLiteral("SOFTWARE\\dravelin\\tarvo\\"), QStringLiteral("B_TarvoDataMap"),
             path("gebruiker"));
    EXPECT_EQ(TControllerDB::getDataMap(), path("gebruiker/"));
    setValue(ProductRegistryRoot(), QStringLiteral("SOFTWARE\\dravelin\\tarvo\\"), QStringLiteral("B_TarvoDataMap"),
             path("product/"));
    EXPECT_EQ(TControllerDB::getDataMap(), path("product/"));
}

TEST_F(ConnectionLocation, DataSourceWithoutFileGivesEmptyFolder)
{
    addDataSource(QStringLiteral("kantoorDatabase"), {{QStringLiteral("Engine"), QStringLiteral("SQLite")}});
    EXPECT_EQ(TControllerDB::getDataMap(), QString());
}

TEST_F(ConnectionLocation, FreshInstallationCreatesItsDatabasesInTheUsersFolder)
{
    TControllerDB db(QStringLiteral("HypDatabase"));
    EXPECT_EQ(db.databaseKind(), 1);
    EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("HypDatabase.db")));
    EXPECT_EQ(db.connectionString(), QStringLiteral("Driver=SQLite;Data Source=") + userFolder() + QStringLiteral("HypDatabase.db"));
}

TEST_F(ConnectionLocation, MissingFileElsewhereIsAnError)
{
    QDir().mkpath(path("data/database"));
    const QString message = messageOf([] { TControllerDB db(QStringLiteral("HypDatabase")); });
    const QString file = QDir::cleanPath(path("data/database/HypDatabase.db"));
    EXPECT_EQ(message, QStringLiteral("Fout bij het openen van de HypDatabase.\rConnectionString: \"Driver=SQLite;Data "
                                      "Source=%1\"\rSysteemmelding: Het databasebestand bestaat niet: %1")
                           .arg(file));
    EXPECT_FALSE(QFile::exists(file));

    // Present there, it opens with the ".." resolved.
    { DatabaseSessionT make(DatabaseProfileT::sqliteFile(file)); }
    TControllerDB db(QStringLiteral("HypDatabase"));
    EXPECT_EQ(db.connectionString(), QStringLiteral("Driver=SQLite;Data Source=") + file);
}

TEST_F(ConnectionLocation, LoginOfFirstActiveAccountThenBuiltInThenNone)
{
    EXPECT_EQ(TControllerDB::getDataSourceLogin().user, QString());

    writeFile("bin/kelmarion.ini", "");
    DatabaseLoginT builtIn = TControllerDB::getDataSourceLogin();
    EXPECT_EQ(builtIn.user, QStringLiteral("deravu"));
    EXPECT_EQ(builtIn.password, QStringLiteral("Wj4dHum"));
    setValue(ProductRegistryRoot(), QStringLiteral("SOFTWARE\\Dravelin\\Tarvo"), QStringLiteral("BuiltInUID"),
             QStringLiteral("beheer"));
    ASSERT_TRUE(fSecrets->put(QStringLiteral("Tarvo/BuiltInPWD"), QStringLiteral("nieuw")));
    builtIn = TControllerDB::getDataSourceLogin();
    EXPECT_EQ(builtIn.user, QStringLiteral("beheer"));
    EXPECT_EQ(builtIn.password, QStringLiteral("nieuw"));

    setFlag("Active01", false);
    setFlag("Active02", true);
    setFlag("Active03", true);
    setValue(SystemRegistryRoot(), QStringLiteral("SOFTWARE\\Dravelin\\Tarvo"), QStringLiteral("UID02"), QStringLiteral("twee"));
    setValue(SystemRegistryRoot(), QStringLiteral("SOFTWARE\\Dravelin\\Tarvo"), QStringLiteral("UID03"), QStringLiteral("drie"));
    ASSERT_TRUE(fSecrets->put(QStringLiteral("Tarvo/PWD02"), QStringLiteral("geheim2")));
    const DatabaseLoginT account = TControllerDB::getDataSourceLogin();
    EXPECT_EQ(account.user, QStringLiteral("twee"));
    EXPECT_EQ(account.password, QStringLiteral("geheim2"));
}

TEST_F(ConnectionLocation, ServerProfileKeepsItsPasswordOutOfEveryText)
{
    writeFile("bin/ODBCPrefix.txt", "X\r\n");
    addDataSource(QStringLiteral("XHypDatabase"),
                  {{QStringLiteral("Engine"), QStringLiteral("PostgreSQL")}, {QStringLiteral("Host"), QStringLiteral("127.0.0.1")},
                   {QStringLiteral("Port"), QStringLiteral("1")}, {QStringLiteral("Database"), QStringLiteral("tarvo")},
                   {QStringLiteral("UID"), QStringLiteral("adviseur")}});
    ASSERT_TRUE(fSecrets->put(QStringLiteral("ODBC/XHypDatabase"), QStringLiteral("Zeer$Geheim")));
    const DatabaseProfileT profile = TControllerDB::locate(QStringLiteral("HypDatabase"));
    EXPECT_EQ(profile.engine, DatabaseEngineT::PostgreSQL);
    EXPECT_EQ(profile.password, QStringLiteral("Zeer$Geheim"));
    EXPECT_EQ(profile.connectionText(),
              QStringLiteral("Driver=PostgreSQL;Host=127.0.0.1;Port=1;Database=tarvo;UID=adviseur;PWD=*****"));
    const QString message = messageOf([] { TControllerDB db(QStringLiteral("HypDatabase")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Fout bij het openen van de HypDatabase.\rConnectionString: "
                                                  "\"Driver=PostgreSQL;Host=127.0.0.1;Port=1;Database=tarvo;UID=adviseur;"
                                                  "PWD=*****\"\rSysteemmelding: ")))
        << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("Zeer$Geheim")));
    // The registry settings never hold it either.
    QFile settings(RegistryRootFile(SystemRegistryRoot()));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("Zeer$Geheim"));
}

class ConnectionStatements : public PersistenceEnvironmentTest
{
protected:
    void SetUp() override
    {
        PersistenceEnvironmentTest::SetUp();
        fDb = std::make_unique<TControllerDB>(QStringLiteral("HypDatabase"));
        fDb->queryCache().setReportFolder(QString());
    }
    void TearDown() override
    {
        fDb.reset();
        PersistenceEnvironmentTest::TearDown();
    }
    std::unique_ptr<TControllerDB> fDb;
};

TEST_F(ConnectionStatements, VersionIsReadAndAnEmptyTableIsAnError)
{
    fDb->executeCommand(QStringLiteral("CREATE TABLE Version (Versie INTEGER, VersieString TEXT)"));
    EXPECT_EQ(messageOf([&] { fDb->readVersion(); }), QStringLiteral("Databaseversie laat zich niet lezen."));
    EXPECT_EQ(fDb->executeCommand(QStringLiteral("INSERT INTO Version VALUES (?, ?)"),
                                  {750, QStringLiteral("7.50 'eerste'")}),
              1);
    fDb->readVersion();
    EXPECT_EQ(fDb->version(), 750);
    EXPECT_EQ(fDb->versionText(), QStringLiteral("7.50 'eerste'"));
    fDb->executeCommand(QStringLiteral("UPDATE Version SET Versie = NULL"));
    EXPECT_EQ(messageOf([&] { fDb->readVersion(); }), QStringLiteral("Databaseversie laat zich niet lezen."));
}

TEST_F(ConnectionStatements, FirstWordDecidesWhatIsASelect)
{
    fDb->executeCommand(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    EXPECT_EQ(fDb->executeCommand(QStringLiteral("INSERT INTO T VALUES (1)")), 1);
    auto rows = fDb->executeSQL(QStringLiteral("   select A from T"), true);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->getValueForFieldName(QStringLiteral("a")).toInt(), 1);
    EXPECT_EQ(fDb->executeSQL(QStringLiteral("SELECT*FROM T"), true), nullptr);
    // Our own write is seen at once, not up to 45 seconds later.
    fDb->executeSQL(QStringLiteral("UPDATE T SET A = 2"), true);
    EXPECT_EQ(fDb->executeSQL(QStringLiteral("select A from T"), true)->getFieldValues(0).toInt(), 2);

    const QString message = messageOf([&] { fDb->executeCommand(QStringLiteral("DELETE FROM Onbekend")); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Deze sql-query kan niet worden uitgevoerd: \r\n\"DELETE FROM Onbekend\"\r\n"
                                                  "Systeemmelding: ")));
}

TEST_F(ConnectionStatements, FieldValuesWithNullRules)
{
    fDb->executeCommand(QStringLiteral("CREATE TABLE T (A INTEGER, B TEXT, C INTEGER)"));
    fDb->executeCommand(QStringLiteral("INSERT INTO T VALUES (NULL, NULL, 5)"));
    auto rows = fDb->executeSQL(QStringLiteral("SELECT A, B, C FROM T"), true);
    QVariant value = QStringLiteral("voor");
    bool nullSeen = false;
    TControllerDB::getFieldValue(8, *rows, QStringLiteral("B"), value, nullSeen, false);
    EXPECT_EQ(value, QVariant(QString()));
    EXPECT_FALSE(nullSeen);
    TControllerDB::getFieldValue(3, *rows, QStringLiteral("A"), value, nullSeen, true);
    EXPECT_EQ(value.toInt(), 0);
    EXPECT_TRUE(nullSeen);
    value = QStringLiteral("blijft");
    TControllerDB::getFieldValue(3, *rows, QStringLiteral("C"), value, nullSeen, true);
    EXPECT_EQ(value, QVariant(QStringLiteral("blijft")));
}

TEST_F(ConnectionStatements, SharedConnectionsAreMadeOnce)
{
    TControllerDB &first = TControllerDB::HypDatabase();
    EXPECT_EQ(&first, &TControllerDB::HypDatabase());
    EXPECT_NE(&first, &TControllerDB::KantoorDatabase());
    EXPECT_EQ(TControllerDB::KantoorDatabase().databaseName(), QStringLiteral("KantoorDatabase"));
    first.queryCache().setReportFolder(QString());
    TControllerDB::KantoorDatabase().queryCache().setReportFolder(QString());
}

} // namespace
