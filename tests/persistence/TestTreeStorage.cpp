#include "tests/persistence/PersistenceTestModel.h"

namespace {

using TreeOnEngine = StoreEngineTest;

const QString kMemo = QString(200, QLatin1Char('x')) + QStringLiteral(" 'aanhalingstekens' \\ \"dubbel\"");
constexpr double kMoment = 45322.25 + 17.0 / 86400.0;

qint32 keyOf(const BDEObjectTreeStorageT &aStorage, const DataObjectT *anObject)
{
    const BDEObjectStorageT *entry = aStorage.getStorageForObject(anObject);
    return entry ? entry->key() : -1;
}

// A dossier-like tree: three items (the second with a grandchild), an object
// field, and links inside the tree.
qint32 saveSampleTree(BDEObjectStoreT &aStore)
{
    auto storage = aStore.newStorage();
    auto &root = static_cast<PtRootT &>(*storage->getObject());
    root.Naam.setValue(QStringLiteral("O'Brien"));
    root.Datum.setValue(45322.0);
    root.Aantal.setValue(3);
    root.Memo.setValue(kMemo);
    static_cast<DataStringFieldT *>(root.getFieldForPath(QStringLiteral("Adres.Straat")))
        ->setValue(QStringLiteral("Dorpsstraat"));
    for (int i = 0; i < 3; ++i) {
        PtChildT &item = root.Items.addNew();
        item.Naam.setValue(QStringLiteral("item %1").arg(i));
        item.Bedrag.setValue(1000.5 * (i + 1));
        item.Actief.setValue(i == 1);
        item.Moment.setValue(kMoment);
    }
    root.Items.getObjects(1).Kinderen.addNew().Naam.setValue(QStringLiteral("kleinkind"));
    root.Items.getObjects(0).Buur.setLinkedObject(&root.Items.getObjects(2));
    root.Hoofd.getObject().Naam.setValue(QStringLiteral("hoofd"));
    root.Favoriet.setLinkedObject(&root.Items.getObjects(1));
    aStore.save(*storage);
    return keyOf(*storage, &root);
}

int rowCount(BDEObjectStoreT &aStore, const QString &aTable)
{
    int count = 0;
    aStore.queryCache().clear();
    for (auto rows = aStore.openQuery(QStringLiteral("SELECT ObjectID FROM ") + aTable); !rows->isEof(); rows->next())
        ++count;
    return count;
}

TEST_P(TreeOnEngine, RoundTripKeepsValuesOrderObjectFieldsAndLinks)
{
    auto store = newStore();
    const qint32 key = saveSampleTree(*store);
    ASSERT_GT(key, 0);

    auto other = newStore(); // another program: nothing cached
    auto storage = other->openStorage(BDEObjectStorageIdentifierT(key));
    auto &root = static_cast<PtRootT &>(*storage->getObject());
    EXPECT_EQ(root.Naam.getValue(), QStringLiteral("O'Brien"));
    EXPECT_DOUBLE_EQ(root.Datum.getValue(), 45322.0);
    EXPECT_EQ(root.Aantal.getValue(), 3);
    EXPECT_EQ(root.Memo.getValue(), kMemo);
    EXPECT_EQ(static_cast<DataStringFieldT *>(root.getFieldForPath(QStringLiteral("Adres.Straat")))->getValue(),
              QStringLiteral("Dorpsstraat"));
    EXPECT_TRUE(static_cast<DataSimpleFieldT *>(root.getFieldForPath(QStringLiteral("Adres.Huisnummer")))->isNull());
    ASSERT_EQ(root.Items.getCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(root.Items.getObjects(i).Naam.getValue(), QStringLiteral("item %1").arg(i));
        EXPECT_DOUBLE_EQ(root.Items.getObjects(i).Bedrag.getValue(), 1000.5 * (i + 1));
        EXPECT_EQ(root.Items.getObjects(i).Actief.getValue(), i == 1);
        EXPECT_NEAR(root.Items.getObjects(i).Moment.getValue(), kMoment, 1e-9);
    }
    ASSERT_EQ(root.Items.getObjects(1).Kinderen.getCount(), 1);
    EXPECT_EQ(root.Items.getObjects(1).Kinderen.getObjects(0).Naam.getValue(), QStringLiteral("kleinkind"));
    EXPECT_EQ(root.Hoofd.getObject().Naam.getValue(), QStringLiteral("hoofd"));
    EXPECT_EQ(root.Favoriet.getLinkedObject(), &root.Items.getObjects(1));
    EXPECT_EQ(root.Items.getObjects(0).Buur.getLinkedObject(), &root.Items.getObjects(2));
    EXPECT_EQ(root.Items.getObjects(1).Buur.getLinkedObject(), nullptr);

    // Booleans are stored as -1 and 0.
    auto flags = other->openQuery(QStringLiteral("SELECT Actief FROM PtChild WHERE Naam = 'item 1'"));
    EXPECT_EQ(flags->getFieldValues(0).toInt(), -1);

    // Nothing changed: saving sends nothing and takes no key.
    const int before = other->statementCount();
    other->save(*storage);
    EXPECT_EQ(other->statementCount(), before);
}

// A root with aCount items, each with one grandchild named after both.
qint32 saveTreeOfItems(BDEObjectStoreT &aStore, const QString &aName, int aCount)
{
    auto storage = aStore.newStorage();
    auto &root = static_cast<PtRootT &>(*storage->getObject());
    root.Naam.setValue(aName);
    for (int i = 0; i < aCount; ++i) {
        PtChildT &item = root.Items.addNew();
        item.Naam.setValue(QStringLiteral("%1 %2").arg(aName).arg(i));
        item.Kinderen.addNew().Naam.setValue(QStringLiteral("%1 %2 kind").arg(aName).arg(i));
    }
    aStore.save(*storage);
    return keyOf(*storage, &root);
}

void expectTreeOfItems(BDEObjectStoreT &aStore, qint32 aKey, const QString &aName, int aCount)
{
    aStore.queryCache().clear();
    auto storage = aStore.openStorage(BDEObjectStorageIdentifierT(aKey));
    auto &root = static_cast<PtRootT &>(*storage->getObject());
    EXPECT_EQ(root.Naam.getValue(), aName);
    ASSERT_EQ(root.Items.getCount(), aCount);
    for (int i = 0; i < aCount; ++i) {
        PtChildT &item = root.Items.getObjects(i);
        EXPECT_EQ(item.Naam.getValue(), QStringLiteral("%1 %2").arg(aName).arg(i));
        ASSERT_EQ(item.Kinderen.getCount(), 1);
        EXPECT_EQ(item.Kinderen.getObjects(0).Naam.getValue(), QStringLiteral("%1 %2 kind").arg(aName).arg(i));
    }
}

TEST_P(TreeOnEngine, TreesReadOneAfterAnotherShareStatementsNotRows)
{
    auto store = newStore();
    // Levels of 1, 4, 5 and 17 keys: at, below and just past a list length.
    const qint32 a = saveTreeOfItems(*store, QStringLiteral("a"), 4);
    const qint32 b = saveTreeOfItems(*store, QStringLiteral("b"), 17);
    const qint32 c = saveTreeOfItems(*store, QStringLiteral("c"), 5);
    auto reader = newStore();
    expectTreeOfItems(*reader, a, QStringLiteral("a"), 4);
    expectTreeOfItems(*reader, b, QStringLiteral("b"), 17);
    expectTreeOfItems(*reader, c, QStringLiteral("c"), 5);
    const int kept = reader->session().keptStatementCount();
    expectTreeOfItems(*reader, a, QStringLiteral("a"), 4);
    expectTreeOfItems(*reader, b, QStringLiteral("b"), 17);
    EXPECT_EQ(reader->session().keptStatementCount(), kept);
    if (reader->session().keepsSelectsPrepared())
        EXPECT_GT(kept, 0);
    else
        EXPECT_EQ(kept, 0);
}

TEST_P(TreeOnEngine, ChangesAreWrittenAsDeletesInsertsAndUpdates)
{
    auto store = newStore();
    const qint32 key = saveSampleTree(*store);
    auto storage = store->openStorage(BDEObjectStorageIdentifierT(key));
    auto &root = static_cast<PtRootT &>(*storage->getObject());

    // One changed item: one UPDATE.
    int before = store->statementCount();
    root.Items.getObjects(2).Bedrag.setValue(1.25);
    store->save(*storage);
    EXPECT_EQ(store->statementCount() - before, 1);

    // Removing the item with a grandchild deletes both rows; adding one inserts
    // it under the array's key and updates the owner.
    root.Items.removeAt(1);
    PtChildT &added = root.Items.addNew();
    added.Naam.setValue(QStringLiteral("nieuw"));
    store->save(*storage);
    EXPECT_EQ(rowCount(*store, QStringLiteral("PtChild")), 4); // items 0, 2, the new one, and the object field
    auto again = newStore()->openStorage(BDEObjectStorageIdentifierT(key));
    auto &read = static_cast<PtRootT &>(*again->getObject());
    ASSERT_EQ(read.Items.getCount(), 3);
    EXPECT_EQ(read.Items.getObjects(0).Naam.getValue(), QStringLiteral("item 0"));
    EXPECT_EQ(read.Items.getObjects(1).Naam.getValue(), QStringLiteral("item 2"));
    EXPECT_DOUBLE_EQ(read.Items.getObjects(1).Bedrag.getValue(), 1.25);
    EXPECT_EQ(read.Items.getObjects(2).Naam.getValue(), QStringLiteral("nieuw"));
    // The favourite pointed at the removed item: the link is gone.
    EXPECT_EQ(read.Favoriet.getLinkedObject(), nullptr);

    // Deleting the storage deletes every row of the tree.
    store->deleteStorage(*storage);
    EXPECT_EQ(storage->getObject(), nullptr);
    EXPECT_EQ(rowCount(*store, QStringLiteral("PtRoot")), 0);
    EXPECT_EQ(rowCount(*store, QStringLiteral("PtChild")), 0);
}

TEST_P(TreeOnEngine, WideObjectIsUpdatedInPiecesOf125)
{
    auto store = newStore();
    auto storage = store->newStorageForClass(PtWideT::staticDataClass());
    DataObjectT &wide = *storage->getObject();
    store->save(*storage);
    const qint32 key = keyOf(*storage, &wide);
    for (int i = 0; i < PtWideT::kFields; ++i)
        static_cast<DataIntegerFieldT *>(wide.getFieldForPath(QStringLiteral("F%1").arg(i)))->setValue(i + 1);
    const int before = store->statementCount();
    store->save(*storage);
    EXPECT_EQ(store->statementCount() - before, 3);
    auto read = newStore()->openStorageOfClass(QStringLiteral("ptwidet"), BDEObjectStorageIdentifierT(key));
    for (int i : {0, 124, 125, 249, 250, 299})
        EXPECT_EQ(static_cast<DataIntegerFieldT *>(read->getObject()->getFieldForPath(QStringLiteral("F%1").arg(i)))->getValue(),
                  i + 1);
}

TEST_P(TreeOnEngine, FailedSaveRollsBackAndKeepsTheTreeNew)
{
    auto store = newStore();
    store->executeQuery(QStringLiteral("DROP TABLE PtChild"));
    auto storage = store->newStorage();
    auto &root = static_cast<PtRootT &>(*storage->getObject());
    root.Naam.setValue(QStringLiteral("half"));
    root.Items.addNew();
    EXPECT_THROW(store->save(*storage), ETarvoDBError);
    EXPECT_EQ(rowCount(*store, QStringLiteral("PtRoot")), 0);
    const BDEObjectStorageT *entry = storage->getStorageForObject(&root);
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isStored());

    // With the table back the same keys are written.
    const qint32 key = entry->key();
    auto create = store->commandBuilder().newCreateTable(QStringLiteral("PtChild"));
    for (const char *column : {"ObjectID", "ObjectRef", "FieldRef", "BuurID", "KinderenID", "Actief"})
        create->addColumn(QString::fromLatin1(column), SQLColumnCategoryT::Integer);
    create->addColumn(QStringLiteral("Naam"), SQLColumnCategoryT::Text);
    create->addColumn(QStringLiteral("Bedrag"), SQLColumnCategoryT::Double);
    create->addColumn(QStringLiteral("Moment"), SQLColumnCategoryT::Date);
    store->executeQuery(create->getText());
    store->save(*storage);
    EXPECT_EQ(keyOf(*storage, &root), key);
    EXPECT_EQ(static_cast<PtRootT &>(*store->openStorage(BDEObjectStorageIdentifierT(key))->getObject()).Naam.getValue(),
              QStringLiteral("half"));
}

TEST_P(TreeOnEngine, MissingRowsAndCorruptContainersAreReported)
{
    auto store = newStore();
    EXPECT_THROW(store->openStorage(BDEObjectStorageIdentifierT(4711)), EStorageNotFoundError);
    EXPECT_EQ(messageOf([&] { store->openStorage(BDEObjectStorageIdentifierT(4711)); }),
              QStringLiteral("Het gegeven met sleutel 4711 is niet gevonden in de database \"PtDatabase\"."));
    const qint32 key = saveSampleTree(*store);
    store->executeQuery(QStringLiteral("UPDATE PtRoot SET ItemsID = NULL"));
    EXPECT_EQ(messageOf([&] { store->openStorage(BDEObjectStorageIdentifierT(key)); }),
              QStringLiteral("Database Error: missing container-field id voor het veld: \"Items\" van object \"PtRootT\"\r"
                             "Dit betekent dat het bijbehorende databaseveld NULL bevat terwijl hierin een verwijzing "
                             "naar een andere tabel moet staan. De database is corrupt. Vraag uw helpdesk om hulp."));
    EXPECT_EQ(messageOf([&] { store->openStorageOfClass(QStringLiteral("Onbekend"), BDEObjectStorageIdentifierT(key)); }),
              QStringLiteral("The object class \"Onbekend\" cannot be found. BDEObjectTreeReaderT.read fails"));
}

TEST_P(TreeOnEngine, UnmappedFieldFailsBeforeAnyStatement)
{
    auto configuration = persistenceTestConfiguration();
    auto *description = configuration->getStorageDescriptionForDataClass(PtRootT::staticDataClass());
    ASSERT_NE(description, nullptr);
    newStore(); // creates the tables with the full mapping
    StringDictionaryT reduced;
    for (int i = 0; i < description->fieldMapping().getCount(); ++i)
        if (description->fieldMapping().getKeys(i) != QLatin1String("Memo"))
            reduced.setValueForKey(description->fieldMapping().getKeys(i), description->fieldMapping().getValues(i));
    description->fieldMapping() = reduced;
    BDEObjectStoreT store(std::move(configuration), fProfile);
    store.queryCache().setReportFolder(QString());
    auto storage = store.newStorage();
    const int before = store.statementCount();
    EXPECT_EQ(messageOf([&] { store.save(*storage); }),
              QStringLiteral("\rHet datamodelveld \"Memo\" heeft geen bijbehorend databaseveld in de databasetabel "
                             "\"PtRoot\", datamodel \"PtRootT\".\rprocedure BDEInsertQueryBuilderT.GetDatabaseVeldNaam, "
                             "unit BDEOperations\r\rNeem contact op met uw helpdesk, uw database hoort niet bij uw versie "
                             "van de programmatuur."));
    // Only the key block was taken.
    EXPECT_EQ(store.statementCount() - before, 2);
}

// Keys for a first save are reserved in one step before its transaction: one
// read and one move of the counter, whatever the size of the tree. A tree
// that needs fewer than a block still takes a block of 20; what is left
// serves the next new objects without another reservation.
TEST_P(TreeOnEngine, FirstSaveReservesAllItsKeysInOneStep)
{
    auto store = newStore();
    const auto counter = [&] {
        auto rows = store->openQuery(QStringLiteral("SELECT PK FROM PKTable"));
        return rows->getFieldValues(0).toInt();
    };
    const auto newTree = [&](int anItems) {
        auto storage = store->newStorage();
        auto &root = static_cast<PtRootT &>(*storage->getObject());
        root.Naam.setValue(QStringLiteral("boom %1").arg(anItems));
        for (int i = 0; i < anItems; ++i)
            root.Items.addNew().Naam.setValue(QStringLiteral("item %1").arg(i));
        return storage;
    };
    // Keys: the root, its two containers, the held object and its container,
    // and per item the item and its container.
    const auto keysFor = [](int anItems) { return 5 + 2 * anItems; };
    const auto rowsFor = [](int anItems) { return 2 + anItems; };

    struct StepT
    {
        int items;
        int reserved; // keys the counter moves by
    };
    const StepT steps[] = {{30, keysFor(30)}, {2, 20}, {2, 0}, {6, 20}};
    int left = 0;
    for (const StepT &step : steps) {
        SCOPED_TRACE(step.items);
        const int start = counter();
        auto storage = newTree(step.items);
        const int before = store->statementCount();
        store->save(*storage);
        const int reservations = step.reserved > 0 ? 1 : 0;
        EXPECT_EQ(store->statementCount() - before, 2 * reservations + rowsFor(step.items));
        EXPECT_EQ(counter() - start, step.reserved);
        // Every key handed out lies in the reserved range, and none twice.
        QSet<qint32> keys;
        for (int i = 0; i < storage->objectStorageCount(); ++i)
            keys.insert(storage->getObjectStorages(i).key());
        EXPECT_EQ(keys.size(), rowsFor(step.items));
        for (const qint32 key : keys) {
            EXPECT_GT(key, start - left);
            EXPECT_LE(key, start + step.reserved);
        }
        left += step.reserved - keysFor(step.items);
        EXPECT_GE(left, 0);
    }
}

// A field an object has but its class does not is met by path, as the
// mapping check has always done: the save stops with the helpdesk text
// before any row is written.
TEST_P(TreeOnEngine, AFieldTheClassDoesNotKnowStopsTheSave)
{
    const std::pair<const char *, std::function<void(PtRootT &)>> cases[] = {
        {"Adres.Toevoeging", [](PtRootT &aRoot) { aRoot.Adres.addStringField(QStringLiteral("Toevoeging")); }},
        {"Extra", [](PtRootT &aRoot) { aRoot.root().addIntegerField(QStringLiteral("Extra")); }},
    };
    auto store = newStore();
    for (const auto &[path, alter] : cases) {
        SCOPED_TRACE(path);
        auto storage = store->newStorage();
        auto &root = static_cast<PtRootT &>(*storage->getObject());
        root.Naam.setValue(QStringLiteral("anders"));
        alter(root);
        EXPECT_TRUE(messageOf([&] { store->save(*storage); })
                        .startsWith(QStringLiteral("\rHet datamodelveld \"%1\" heeft geen bijbehorend databaseveld")
                                        .arg(QString::fromLatin1(path))));
        EXPECT_EQ(rowCount(*store, QStringLiteral("PtRoot")), 0);
    }
}

TEST_P(TreeOnEngine, AMappedColumnWithoutAFieldIsCreatedAndLeftAlone)
{
    // The mapping keeps a column of an earlier form of the child class.
    QString mapping = persistenceTestMapping();
    mapping.replace(QStringLiteral("[PtChildT]\r\n"), QStringLiteral("[PtChildT]\r\nScore=Score\r\n"));
    auto store = std::make_unique<BDEObjectStoreT>(
        BDEObjectStoreConfigurationIniFileReaderT::fromText(mapping).readConfiguration(persistenceTestRegistry()),
        fProfile);
    store->queryCache().setReportFolder(QString());
    ASSERT_TRUE(store->session().columnExists(QStringLiteral("PtChild"), QStringLiteral("Score")));
    const qint32 key = saveSampleTree(*store);
    store->executeQuery(QStringLiteral("UPDATE PtChild SET Score = 7"));

    auto storage = store->openStorage(BDEObjectStorageIdentifierT(key));
    auto &root = static_cast<PtRootT &>(*storage->getObject());
    ASSERT_EQ(root.Items.getCount(), 3);
    EXPECT_EQ(root.Items.getObjects(2).Naam.getValue(), QStringLiteral("item 2"));
    root.Items.getObjects(2).Naam.setValue(QStringLiteral("gewijzigd"));
    store->save(*storage);
    store->queryCache().clear();
    auto rows = store->openQuery(QStringLiteral("SELECT Naam, Score FROM PtChild WHERE Naam = 'gewijzigd'"));
    ASSERT_FALSE(rows->isEof());
    EXPECT_EQ(rows->getValueForFieldName(QStringLiteral("Score")).toInt(), 7) << "writing passes the column by";
}

INSTANTIATE_TEST_SUITE_P(Engines, TreeOnEngine, ::testing::Values(PtEngineT::SQLite, PtEngineT::PostgreSQL),
                         engineName);

} // namespace
