#include "tests/persistence/PersistenceTestModel.h"

namespace {

QString withDatabaseLine(const QString &aKey, const QString &aValue)
{
    QString text = persistenceTestMapping();
    const QString old = aKey + QLatin1Char('=');
    const int at = text.indexOf(old);
    const int end = text.indexOf(QStringLiteral("\r\n"), at);
    return text.replace(at, end - at, aKey + QLatin1Char('=') + aValue);
}

std::unique_ptr<BDEObjectStoreConfigurationT> read(const QString &aText)
{
    return BDEObjectStoreConfigurationIniFileReaderT::fromText(aText).readConfiguration(persistenceTestRegistry());
}

QString failureOf(const QString &aText)
{
    try {
        read(aText);
    } catch (const ETarvoError &error) {
        return error.message();
    }
    return QStringLiteral("<no failure>");
}

TEST(MappingIni, SectionsAndKeysIgnoreCaseAndFirstKeyWins)
{
    const MappingIniT ini = MappingIniT::fromText(QStringLiteral(
        "ignored=1\r\n; comment\r\n  [ DATABASE ]  \r\n version = 750 \r\nVERSION=1\r\n\r\n[table NAMES]\r\n"
        " A = b \r\nnoequals\r\n;x=y\r\n[Database]\r\nAlias=z\n"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Database"), QStringLiteral("Version"), -1), 750);
    EXPECT_EQ(ini.readString(QStringLiteral("database"), QStringLiteral("ALIAS")), QStringLiteral("z"));
    EXPECT_EQ(ini.readString(QStringLiteral("DATABASE"), QStringLiteral("ignored")), QString());
    const auto entries = ini.sectionEntries(QStringLiteral("Table Names"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, QStringLiteral("A"));
    EXPECT_EQ(entries[0].value, QStringLiteral("b"));
}

TEST(MappingReader, ReadsTheTestMapping)
{
    const auto configuration = read(persistenceTestMapping());
    EXPECT_EQ(configuration->databaseName, QStringLiteral("PtDatabase"));
    EXPECT_EQ(configuration->sqlGrammar, QStringLiteral("JET"));
    EXPECT_EQ(configuration->version, 750);
    EXPECT_EQ(configuration->baseClass, &PtRootT::staticDataClass());
    EXPECT_EQ(configuration->browseClass, &PtBrowseT::staticDataClass());
    ASSERT_EQ(configuration->storageDescriptionCount(), 4);
    const auto *root = configuration->getStorageDescriptionForDataClass(PtRootT::staticDataClass());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tableName(), QStringLiteral("PtRoot"));
    EXPECT_EQ(root->fieldMapping().getValueForKey(QStringLiteral("adres.straat")), QStringLiteral("Straat"));
    EXPECT_EQ(configuration->browseMapping.getValueForKey(QStringLiteral("Status")), QStringLiteral("Aantal"));
    // A class whose parent is mapped has no description of its own.
    EXPECT_EQ(configuration->getStorageDescriptionForDataClass(DataObjectT::staticDataClass()), nullptr);
}

TEST(MappingReader, MissingVersionGivesMinusOne)
{
    EXPECT_EQ(read(persistenceTestMapping(-1))->version, -1);
}

TEST(MappingReader, DuplicateKeyInClassSectionKeepsTheFirstColumn)
{
    QString text = persistenceTestMapping();
    text.replace(QStringLiteral("[PtChildT]\r\nNaam=Naam\r\n"), QStringLiteral("[PtChildT]\r\nNaam=Naam\r\nNAAM=Other\r\n"));
    const auto configuration = read(text);
    const auto *child = configuration->getStorageDescriptionForDataClass(PtChildT::staticDataClass());
    EXPECT_EQ(child->fieldMapping().getValueForKey(QStringLiteral("Naam")), QStringLiteral("Naam"));
    EXPECT_EQ(child->fieldMapping().getCount(), 6);
}

TEST(MappingReader, ClassWithoutSectionHasNoColumns)
{
    QString text = persistenceTestMapping();
    text.replace(QStringLiteral("[PtBrowseT]\r\n"), QStringLiteral("[Unused]\r\n"));
    const auto configuration = read(text);
    EXPECT_EQ(configuration->getStorageDescriptionForDataClass(PtBrowseT::staticDataClass())->fieldMapping().getCount(), 0);
}

TEST(MappingReader, ErrorTexts)
{
    EXPECT_EQ(failureOf(withDatabaseLine(QStringLiteral("BaseClass"), QString())),
              QStringLiteral("Missing base class: \r(Sluit alle *.res af en doe een rebuild van TarvoCore."));
    EXPECT_EQ(failureOf(withDatabaseLine(QStringLiteral("BrowseClass"), QStringLiteral("GeenKlasseT"))),
              QStringLiteral("Unknown browse class: GeenKlasseT"));
    EXPECT_EQ(failureOf(withDatabaseLine(QStringLiteral("DossierClass"), QString())),
              QStringLiteral("Missing dossier class: \r(Sluit alle *.res af en doe een rebuild van TarvoCore."));
    QString unknownTable = persistenceTestMapping();
    unknownTable.replace(QStringLiteral("PtWideT=PtWide\r\n"), QStringLiteral("PtWideT=PtWide\r\nNietGeregistreerdT=Tabel\r\n"));
    EXPECT_EQ(failureOf(unknownTable), QStringLiteral("Unknown class: NietGeregistreerdT (for table: Tabel)"));
}

TEST(MappingReader, CompiledInMappingsCarryTheirDatabaseSections)
{
    const struct
    {
        const char *resource;
        const char *database;
        const char *base;
        int tables;
        int browse;
    } rows[] = {{"hypdb", "HypDatabase", "NewDossierDataT", 85, 35},
                {"kantoordb", "KantoorDatabase", "KantoorDataT", 10, 2},
                {"schadedb", "SchadeDatabase", "SchadeDataT", 14, 27}};
    for (const auto &row : rows) {
        const QString text = BDEObjectStoreConfigurationIniFileReaderT::resourceText(QString::fromLatin1(row.resource));
        ASSERT_FALSE(text.isEmpty()) << row.resource;
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n")));
        const MappingIniT ini = MappingIniT::fromText(text);
        const QString db = QStringLiteral("DATABASE");
        EXPECT_EQ(ini.readString(db, QStringLiteral("Database")), QString::fromLatin1(row.database));
        EXPECT_EQ(ini.readString(db, QStringLiteral("Alias")), QString::fromLatin1(row.database));
        EXPECT_EQ(ini.readString(db, QStringLiteral("BaseClass")), QString::fromLatin1(row.base));
        EXPECT_EQ(ini.readString(db, QStringLiteral("SQLGrammar")), QStringLiteral("JET"));
        EXPECT_EQ(ini.readString(db, QStringLiteral("PKTable")), QStringLiteral("PKTable"));
        EXPECT_EQ(ini.readString(db, QStringLiteral("PKField")), QStringLiteral("PK"));
        EXPECT_EQ(ini.readInteger(db, QStringLiteral("Version"), -1), 750);
        EXPECT_EQ(ini.readString(db, QStringLiteral("VersionField")), QStringLiteral("versie"));
        EXPECT_EQ(ini.readString(QStringLiteral("Connection Parameters"), QStringLiteral("SQLQRYMODE")),
                  QStringLiteral("LOCAL"));
        EXPECT_EQ(static_cast<int>(ini.sectionEntries(QStringLiteral("Table names")).size()), row.tables);
        EXPECT_EQ(static_cast<int>(ini.sectionEntries(QStringLiteral("Browse Mapping")).size()), row.browse);
    }
    // The class sections of the model modules follow the main text.
    for (const char *name : {"hypdb", "kantoordb", "schadedb"}) {
        const QString text = BDEObjectStoreConfigurationIniFileReaderT::resourceText(QString::fromLatin1(name));
        const QDir parts(QStringLiteral(":/mapping/") + QString::fromLatin1(name));
        for (const QString &file : parts.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
            QFile part(parts.filePath(file));
            ASSERT_TRUE(part.open(QIODevice::ReadOnly));
            EXPECT_TRUE(text.contains(QString::fromUtf8(part.readAll()))) << file.toStdString();
        }
    }
    const MappingIniT hyp = MappingIniT::fromText(BDEObjectStoreConfigurationIniFileReaderT::resourceText(QStringLiteral("hypdb")));
    EXPECT_EQ(hyp.readString(QStringLiteral("Table names"), QStringLiteral("HypotheekBrowseDataT")), QStringLiteral("hypotheek"));
    EXPECT_EQ(hyp.readString(QStringLiteral("Browse Mapping"), QStringLiteral("Omschrijving")),
              QStringLiteral("BrowseOnlyOmschrijving"));

    // Without the model classes registered, the first class name fails.
    ClassRegistryT empty;
    try {
        BDEObjectStoreConfigurationIniFileReaderT(QStringLiteral("kantoordb")).readConfiguration(empty);
        FAIL() << "no failure";
    } catch (const ETarvoError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Unknown base class: KantoorDataT"));
    }
    EXPECT_THROW(BDEObjectStoreConfigurationIniFileReaderT(QStringLiteral("bestaatniet")), ETarvoError);
}

TEST(ClassRegistration, WalksObjectAndArrayFieldsButNotLinks)
{
    ClassRegistryT registry;
    DataObjectTreeRegistratorT registrator(registry);
    registrator.registerTree(PtRootT::staticDataClass());
    EXPECT_EQ(registry.classCount(), 2); // PtRootT, then PtChildT (which holds itself)
    EXPECT_EQ(registry.getClassForName(QStringLiteral("ptchildt")), &PtChildT::staticDataClass());
    EXPECT_EQ(registry.getClassForName(QStringLiteral("PtWideT")), nullptr);
}

} // namespace
