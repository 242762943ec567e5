#include "tests/persistence/PersistenceTestModel.h"

#include <cmath>

namespace {

using StoreOnEngine = StoreEngineTest;

TEST_P(StoreOnEngine, NewDatabaseIsCreatedFromTheMappingWithVersion750)
{
    auto store = newStore();
    EXPECT_FALSE(store->isEmptyDatabase());
    for (const char *table : {"PKTable", "PtRoot", "PtChild", "PtWide", "Version"})
        EXPECT_TRUE(store->session().tableExists(QString::fromLatin1(table))) << table;
    const auto version = store->readVersion(true);
    EXPECT_EQ(version.number, 750);
    EXPECT_EQ(version.text, QStringLiteral("750"));
    // The browse class shares the root's table; the table was made once.
    auto rows = store->openQuery(QStringLiteral("SELECT Naam, Aantal, ItemsID FROM PtRoot"));
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->fieldCount(), 3);
}

TEST_P(StoreOnEngine, OtherVersionIsRefusedAndEmptyVersionTableIsReported)
{
    newStore();
    auto store = newStore(751); // same database, a program that expects 751
    EXPECT_EQ(messageOf([&] { store->readVersion(true); }),
              QStringLiteral("De versie van de database \"PtDatabase\" (versie 750)\rkomt niet overeen met de versie "
                             "van de programmatuur (versie 751).\rDit is een fatale fout en het programma wordt nu "
                             "afgesloten."));
    EXPECT_EQ(store->readVersion(false).number, 750);
    store->executeQuery(QStringLiteral("DELETE FROM Version"));
    EXPECT_EQ(messageOf([&] { store->readVersion(false); }), QStringLiteral("Databaseversie laat zich niet lezen."));
}

TEST_P(StoreOnEngine, BuildersRunForReal)
{
    auto store = newStore();
    const auto &builder = store->commandBuilder();
    const QString memo = QString(300, QLatin1Char('m')) + QStringLiteral(" d'Arc \\ \"q\" é");
    const double moment = 45322.25 + 17.0 / 86400.0;
    for (int key = 1; key <= 4; ++key) {
        auto insert = builder.newInsert(QStringLiteral("PtRoot"));
        insert->addValue(QStringLiteral("ObjectID"), std::make_unique<SQLIntegerLiteralT>(key));
        insert->addValue(QStringLiteral("Naam"), std::make_unique<SQLStringLiteralT>(key == 1 ? memo : QStringLiteral("n")));
        insert->addValue(QStringLiteral("Datum"), std::make_unique<SQLDateLiteralT>(45322.0));
        if (key == 2)
            insert->addValue(QStringLiteral("Aantal"), std::make_unique<SQLNullLiteralT>());
        else
            insert->addValue(QStringLiteral("Aantal"), std::make_unique<SQLIntegerLiteralT>(key == 4 ? 0 : key));
        EXPECT_EQ(store->executeQuery(insert->getText()), 1);
    }
    auto child = builder.newInsert(QStringLiteral("PtChild"));
    child->addValue(QStringLiteral("ObjectID"), std::make_unique<SQLIntegerLiteralT>(9));
    child->addValue(QStringLiteral("Moment"), std::make_unique<SQLDateTimeLiteralT>(moment));
    child->addValue(QStringLiteral("Bedrag"), std::make_unique<SQLFloatLiteralT>(-1234.5));
    store->executeQuery(child->getText());

    // Texts longer than 127 characters and every quote survive.
    auto select = builder.newSelect(QStringLiteral("PtRoot"));
    select->addField(QStringLiteral("ObjectID"));
    select->addField(QStringLiteral("Naam"), QStringLiteral("field1"));
    select->setWhere(sqlEquals(sqlCorrelationNode(QStringLiteral("ObjectID")), sqlIntegerNode(1)));
    auto rows = store->openQuery(select->getText());
    ASSERT_FALSE(rows->isEof());
    EXPECT_EQ(rows->getValueForFieldName(QStringLiteral("field1")).toString(), memo);

    // The set node: Null or 3, not 0.
    auto browse = builder.newSelect(QStringLiteral("PtRoot"));
    browse->addField(QStringLiteral("ObjectID"), QStringLiteral("field1"));
    auto set = std::make_unique<SQLSetNodeT>();
    set->add(std::make_unique<SQLUnaryNodeT>(sqlTableFieldNode(QStringLiteral("Aantal"))));
    set->add(sqlEquals(sqlTableFieldNode(QStringLiteral("Aantal")), sqlIntegerNode(3)));
    browse->setWhere(std::move(set));
    QList<int> keys;
    for (auto found = store->openQuery(browse->getText()); !found->isEof(); found->next())
        keys << found->getValueForFieldName(QStringLiteral("field1")).toInt();
    EXPECT_EQ(keys, (QList<int>{2, 3}));

    // Date-times keep their seconds.
    auto momentSelect = builder.newSelect(QStringLiteral("PtChild"));
    momentSelect->addField(QStringLiteral("Moment"), QStringLiteral("field1"));
    momentSelect->addField(QStringLiteral("Bedrag"), QStringLiteral("field2"));
    auto momentRow = store->openQuery(momentSelect->getText());
    EXPECT_NEAR(momentRow->getValueForFieldName(QStringLiteral("field1")).toDouble(), moment, 1e-9);
    EXPECT_DOUBLE_EQ(momentRow->getValueForFieldName(QStringLiteral("field2")).toDouble(), -1234.5);

    // Delete, and the cache does not answer with the deleted row.
    auto del = builder.newDelete(QStringLiteral("PtRoot"));
    del->setWhere(sqlEquals(sqlTableFieldNode(QStringLiteral("ObjectID")), sqlIntegerNode(3)));
    EXPECT_EQ(store->executeQuery(del->getText()), 1);
    keys.clear();
    for (auto found = store->openQuery(browse->getText()); !found->isEof(); found->next())
        keys << found->getValueForFieldName(QStringLiteral("field1")).toInt();
    EXPECT_EQ(keys, QList<int>{2});
}

TEST_P(StoreOnEngine, UpdateOfMoreThan125AssignmentsInPieces)
{
    auto store = newStore();
    const auto &builder = store->commandBuilder();
    auto insert = builder.newInsert(QStringLiteral("PtWide"));
    insert->addValue(QStringLiteral("ObjectID"), std::make_unique<SQLIntegerLiteralT>(1));
    store->executeQuery(insert->getText());
    auto update = builder.newUpdate(QStringLiteral("PtWide"));
    for (int i = 0; i < PtWideT::kFields; ++i)
        update->addValue(QStringLiteral("C%1").arg(i), std::make_unique<SQLIntegerLiteralT>(i * 10));
    update->setWhere(sqlEquals(sqlTableFieldNode(QStringLiteral("ObjectID")), sqlIntegerNode(1)));
    for (int first = 0; first < update->valueCount(); first += 125)
        EXPECT_EQ(store->executeQuery(update->getTextForRange(first, std::min(first + 124, update->valueCount() - 1))), 1);
    auto rows = store->openQuery(QStringLiteral("SELECT C0, C124, C125, C249, C250, C299 FROM PtWide"));
    ASSERT_FALSE(rows->isEof());
    for (int i : {0, 124, 125, 249, 250, 299})
        EXPECT_EQ(rows->getValueForFieldName(QStringLiteral("C%1").arg(i)).toInt(), i * 10) << i;
}

TEST_P(StoreOnEngine, KeysComeInBlocksAndTwoProgramsGetDifferentBlocks)
{
    auto first = newStore();
    auto second = newStore();
    EXPECT_EQ(first->newKey(), 1);
    EXPECT_EQ(second->newKey(), 21);
    for (int expected = 2; expected <= 20; ++expected)
        EXPECT_EQ(first->newKey(), expected);
    EXPECT_EQ(first->newKey(), 41); // the 21st key reserves a new block
    EXPECT_EQ(BDEPKGeneratorT(*second).reserveKeys(5), 61);
    auto counter = second->openQuery(QStringLiteral("SELECT PK FROM PKTable"));
    EXPECT_EQ(counter->getFieldValues(0).toInt(), 65);
}

TEST_P(StoreOnEngine, BrokenKeyCounterIsReported)
{
    auto store = newStore();
    store->executeQuery(QStringLiteral("INSERT INTO PKTable (PK) VALUES (7)"));
    EXPECT_EQ(messageOf([&] { store->newKey(); }), QStringLiteral("Error in PK table"));
    store->executeQuery(QStringLiteral("DELETE FROM PKTable"));
    EXPECT_EQ(messageOf([&] { store->newKey(); }), QStringLiteral("Error in PK table"));
}

TEST_P(StoreOnEngine, FailingStatementIsShownOnceAndRaised)
{
    auto store = newStore();
    QStringList shown;
    BDEObjectStoreT::setErrorPresenter([&shown](const QString &aMessage) { shown << aMessage; });
    EXPECT_THROW(store->executeQuery(QStringLiteral("UPDATE GeenTabel SET X = 1")), ETarvoDBError);
    EXPECT_THROW(store->openQuery(QStringLiteral("SELECT X FROM GeenTabel")), ETarvoDBError);
    BDEObjectStoreT::setErrorPresenter({});
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Fout in query: \r")));
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("UPDATE GeenTabel SET X = 1\rprocedure BDEObjectStoreT.executeQuery")));
    EXPECT_TRUE(shown[1].endsWith(QStringLiteral("\rprocedure BDEObjectStoreT.openQuery")));
}

QList<int> keysOf(const SQLRowSetT &aRows)
{
    QList<int> keys;
    for (const QVariantList &row : aRows.rows)
        keys << row.value(0).toInt();
    return keys;
}

void insertRoots(BDEObjectStoreT &aStore, std::initializer_list<int> aKeys)
{
    for (const int key : aKeys)
        aStore.executeQuery(QStringLiteral("INSERT INTO PtRoot (ObjectID, Naam) VALUES (%1, 'n%1')").arg(key));
}

TEST_P(StoreOnEngine, KeptSelectIsPreparedOnceAndAnswersEachValues)
{
    auto store = newStore();
    insertRoots(*store, {1, 2, 3, 4});
    DatabaseSessionT &session = store->session();
    const QString text = QStringLiteral("SELECT ObjectID FROM PtRoot WHERE ObjectID IN (?,?) ORDER BY ObjectID");
    EXPECT_EQ(keysOf(*session.selectKept(text, {1, 3})), (QList<int>{1, 3}));
    EXPECT_EQ(keysOf(*session.selectKept(text, {4, 4})), (QList<int>{4}));
    EXPECT_EQ(session.keptStatementCount(), 1);
    // Kept between runs, it holds no lock: other statements write and read.
    insertRoots(*store, {5});
    EXPECT_EQ(keysOf(*session.selectKept(text, {5, 2})), (QList<int>{2, 5}));
    EXPECT_EQ(session.keptStatementCount(), 1);
}

TEST_P(StoreOnEngine, SchemaChangeDropsKeptSelects)
{
    auto store = newStore();
    DatabaseSessionT &session = store->session();
    store->executeQuery(QStringLiteral("CREATE TABLE PtKept (ObjectID INTEGER, Waarde INTEGER)"));
    store->executeQuery(QStringLiteral("INSERT INTO PtKept (ObjectID, Waarde) VALUES (1, 10)"));
    const QString text = QStringLiteral("SELECT * FROM PtKept WHERE ObjectID IN (?)");
    EXPECT_EQ(session.selectKept(text, {1})->columns.size(), 2);
    EXPECT_EQ(session.keptStatementCount(), 1);
    store->executeQuery(QStringLiteral("DROP TABLE PtKept"));
    EXPECT_EQ(session.keptStatementCount(), 0);
    store->executeQuery(QStringLiteral("CREATE TABLE PtKept (ObjectID INTEGER, Waarde INTEGER, Extra INTEGER)"));
    store->executeQuery(QStringLiteral("INSERT INTO PtKept (ObjectID, Waarde, Extra) VALUES (1, 10, 7)"));
    const SQLRowSetPtr rows = session.selectKept(text, {1});
    ASSERT_EQ(rows->columns.size(), 3);
    ASSERT_EQ(rows->rows.size(), 1u);
    EXPECT_EQ(rows->rows[0].value(2).toInt(), 7);
}

TEST_P(StoreOnEngine, KeptSelectsStayBoundedAndAFailingOneIsNotKept)
{
    auto store = newStore();
    insertRoots(*store, {1});
    DatabaseSessionT &session = store->session();
    const auto textOf = [](int anIndex) {
        return QStringLiteral("SELECT ObjectID, %1 AS n FROM PtRoot WHERE ObjectID IN (?)").arg(anIndex);
    };
    for (int i = 0; i <= DatabaseSessionT::kKeptStatements; ++i)
        EXPECT_EQ(keysOf(*session.selectKept(textOf(i), {1})), (QList<int>{1})) << i;
    EXPECT_EQ(session.keptStatementCount(), DatabaseSessionT::kKeptStatements);
    // The least recently used went first and is prepared again when asked.
    EXPECT_EQ(keysOf(*session.selectKept(textOf(0), {1})), (QList<int>{1}));
    EXPECT_EQ(session.keptStatementCount(), DatabaseSessionT::kKeptStatements);

    auto fresh = newStore();
    EXPECT_THROW(fresh->session().selectKept(QStringLiteral("SELECT X FROM GeenTabel WHERE X IN (?)"), {1}),
                 ETarvoDBError);
    EXPECT_EQ(fresh->session().keptStatementCount(), 0);
}

TEST_P(StoreOnEngine, BoundSelectsAreCachedPerValuesAndDroppedOnWrite)
{
    auto store = newStore();
    insertRoots(*store, {1, 2});
    const QString text = QStringLiteral("SELECT ObjectID, Naam FROM PtRoot WHERE ObjectID IN (?) ORDER BY ObjectID");
    const auto naamOf = [&](int aKey) {
        auto rows = store->openQuery(text, {aKey});
        return rows->isEof() ? QString() : rows->getFieldValues(1).toString();
    };
    EXPECT_EQ(naamOf(1), QStringLiteral("n1"));
    EXPECT_EQ(naamOf(2), QStringLiteral("n2"));
    EXPECT_EQ(naamOf(1), QStringLiteral("n1"));
    EXPECT_EQ(store->queryCache().statistics().hitCount(), 1);
    store->executeQuery(QStringLiteral("UPDATE PtRoot SET Naam = 'anders' WHERE ObjectID = 1"));
    EXPECT_EQ(naamOf(1), QStringLiteral("anders"));
    // An emptied cache asks the database again, with the plan it kept.
    store->queryCache().clear();
    EXPECT_EQ(naamOf(2), QStringLiteral("n2"));
    EXPECT_EQ(store->queryCache().statistics().missCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, StoreOnEngine, ::testing::Values(PtEngineT::SQLite, PtEngineT::PostgreSQL),
                         engineName);

TEST(StoreMessages, LongStatementsBreakAfterACommaPastEach80thCharacter)
{
    const QString statement = QString(79, QLatin1Char('a')) + QStringLiteral(",b\r\nc");
    EXPECT_EQ(BDEObjectStoreT::formatStatement(statement), QString(79, QLatin1Char('a')) + QStringLiteral(",\r\nb c"));
    EXPECT_EQ(BDEObjectStoreT::formatStatement(QStringLiteral("a,b")), QStringLiteral("a,b"));
}

} // namespace
