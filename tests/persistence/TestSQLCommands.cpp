#include "persistence/SQLCommands.h"

#include "tests/persistence/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// 31 January 2024 and the same day at 06:00.
constexpr double kDate = 45322.0;
constexpr double kDateTime = 45322.25;

struct DialectRow
{
    const char *grammar;
    const char *date;
    const char *dateTime;
    const char *floatText;
    const char *stringText;
    const char *integerText;
    const char *table;
    const char *field;
    const char *fieldQualified;
    const char *stringType;
    const char *dateType;
    bool qualifies;
};

const DialectRow kDialects[] = {
    {"JET", "45322", "4532225000/100000", "1234.5", "'O''Brien'", "42", "[Aktie]", "[Datum]", "[Aktie].[Datum]",
     "VARCHAR(127)", "DATE", false},
    {"MSSQL", " CONVERT( datetime, '20240131', 112) ", " CONVERT( datetime, '20240131 06:00:00', 20) ", "1234.5",
     "'O''Brien'", "42", "Aktie", "Datum", "Aktie.Datum", "VARCHAR(127)", "DATETIME", false},
    {"PARADOX", "\"01/31/2024\"", "\"01/31/2024 06:00:00\"", "\"1234.5\"", "\"O'Brien\"", "\"42\"", "\"Aktie\"",
     "\"Datum\"", "\"Aktie\".\"Datum\"", "VARCHAR(127)", "DATE", true},
};

class DialectTest : public ::testing::TestWithParam<DialectRow>
{
};

TEST_P(DialectTest, WritesEveryLiteralAndNameExactly)
{
    const DialectRow &row = GetParam();
    const auto dialect = newAdaptingInfoForGrammar(QString::fromLatin1(row.grammar));
    EXPECT_EQ(dialect->dateLiteral(kDate), QString::fromLatin1(row.date));
    EXPECT_EQ(dialect->dateTimeLiteral(kDateTime), QString::fromLatin1(row.dateTime));
    EXPECT_EQ(dialect->floatLiteral(1234.5), QString::fromLatin1(row.floatText));
    EXPECT_EQ(dialect->stringLiteral(QStringLiteral("O'Brien")), QString::fromLatin1(row.stringText));
    EXPECT_EQ(dialect->integerLiteral(42), QString::fromLatin1(row.integerText));
    EXPECT_EQ(dialect->tableNameText(QStringLiteral("Aktie")), QString::fromLatin1(row.table));
    EXPECT_EQ(dialect->fieldNameText(QStringLiteral("Datum"), {}), QString::fromLatin1(row.field));
    EXPECT_EQ(dialect->fieldNameText(QStringLiteral("Datum"), QStringLiteral("Aktie")),
              QString::fromLatin1(row.fieldQualified));
    EXPECT_EQ(dialect->plainName(QStringLiteral("Aktie")), QStringLiteral("Aktie"));
    EXPECT_EQ(dialect->stringColumnType(), QString::fromLatin1(row.stringType));
    EXPECT_EQ(dialect->integerColumnType(), QStringLiteral("INTEGER"));
    EXPECT_EQ(dialect->floatColumnType(), QStringLiteral("FLOAT"));
    EXPECT_EQ(dialect->dateColumnType(), QString::fromLatin1(row.dateType));
    EXPECT_EQ(dialect->lineSeparator(), QStringLiteral(" "));
    EXPECT_EQ(dialect->qualifiesFieldNames(), row.qualifies);
}

INSTANTIATE_TEST_SUITE_P(SpecDialects, DialectTest, ::testing::ValuesIn(kDialects));

TEST(SQLDialect, GrammarIsChosenWithoutRegardToCase)
{
    EXPECT_NE(dynamic_cast<AccessAdaptingInfoT *>(newAdaptingInfoForGrammar(QStringLiteral("jet")).get()), nullptr);
    EXPECT_NE(dynamic_cast<MSSQLServerAdaptingInfoT *>(newAdaptingInfoForGrammar(QStringLiteral("MsSql")).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<LocalSQLAdaptingInfoT *>(newAdaptingInfoForGrammar(QString()).get()), nullptr);
}

TEST(SQLDialect, FloatPatternWritesOneToSevenDecimals)
{
    AccessAdaptingInfoT access;
    EXPECT_EQ(access.floatLiteral(0.0), QStringLiteral("0.0"));
    EXPECT_EQ(access.floatLiteral(2.5e-8), QStringLiteral("0.0"));
    EXPECT_EQ(access.floatLiteral(-3.25), QStringLiteral("-3.25"));
    EXPECT_EQ(access.floatLiteral(1.0 / 3.0), QStringLiteral("0.3333333"));
    EXPECT_EQ(access.floatLiteral(1e15), QStringLiteral("1000000000000000.0"));
}

TEST(SQLDialect, AccessDateTimeBeforeDayZeroTruncatesTowardsZero)
{
    AccessAdaptingInfoT access;
    // -1.5 days: -150000 exactly; -0.000015 days scales to -1.5, truncated to -1.
    EXPECT_EQ(access.dateTimeLiteral(-1.5), QStringLiteral("-150000/100000"));
    EXPECT_EQ(access.dateTimeLiteral(-0.000015), QStringLiteral("-1/100000"));
    EXPECT_EQ(access.dateLiteral(-1.5), QStringLiteral("-1"));
}

TEST(SQLDialect, EnginesWeRunOnKeepTimeAndLongTexts)
{
    SQLiteAdaptingInfoT sqlite;
    PostgreSQLAdaptingInfoT postgres;
    for (const SQLAdaptingInfoT *dialect : {static_cast<const SQLAdaptingInfoT *>(&sqlite),
                                            static_cast<const SQLAdaptingInfoT *>(&postgres)}) {
        EXPECT_EQ(dialect->dateTimeLiteral(kDateTime), QStringLiteral("45322.25"));
        EXPECT_EQ(dialect->dateLiteral(kDateTime), QStringLiteral("45322"));
        EXPECT_EQ(dialect->stringColumnType(), QStringLiteral("TEXT"));
        EXPECT_EQ(dialect->nullTestText(QStringLiteral("x")), QStringLiteral("x IS NULL"));
        EXPECT_EQ(dialect->indexName(QStringLiteral("OIDIndx"), QStringLiteral("Aktie")),
                  QStringLiteral("Aktie_OIDIndx"));
    }
    EXPECT_EQ(sqlite.fieldNameText(QStringLiteral("Datum"), QStringLiteral("Aktie")), QStringLiteral("[Aktie].[Datum]"));
    EXPECT_EQ(sqlite.stringLiteral(QStringLiteral("a'b")), QStringLiteral("'a''b'"));
    EXPECT_EQ(postgres.fieldNameText(QStringLiteral("Datum"), QStringLiteral("Aktie")),
              QStringLiteral("\"aktie\".\"datum\""));
    EXPECT_EQ(postgres.stringLiteral(QStringLiteral("a'b\\c")), QStringLiteral("E'a''b\\\\c'"));
    // SQLite and PostgreSQL take no table before a column on the left of SET.
    SQLCommandBuilderT builder(sqlite);
    auto update = builder.newUpdate(QStringLiteral("T"));
    update->addValue(QStringLiteral("C"), std::make_unique<SQLIntegerLiteralT>(1));
    update->setWhere(sqlEquals(sqlTableFieldNode(QStringLiteral("ObjectID")), sqlIntegerNode(9)));
    EXPECT_EQ(update->getText(), QStringLiteral("UPDATE [T] SET   [C] = 1 WHERE   ([T].[ObjectID] = 9)"));
    // A time to the second survives the decimal day count.
    EXPECT_EQ(sqlite.dateTimeLiteral(45322.0 + 1.0 / 86400.0), QStringLiteral("45322.0000115741"));
}

TEST(SQLStatements, SelectOfTheWorkedExample)
{
    AccessAdaptingInfoT access;
    SQLCommandBuilderT builder(access);
    auto select = builder.newSelect(QStringLiteral("Aktie"));
    select->addField(QStringLiteral("ObjectID"));
    select->addField(QStringLiteral("Datum"), QStringLiteral("field1"));
    select->setWhere(sqlEquals(sqlCorrelationNode(QStringLiteral("ObjectID")), sqlIntegerNode(7)));
    EXPECT_EQ(select->getText(), QStringLiteral("SELECT    [Aktie].[ObjectID]   ,[Aktie].[Datum] AS field1 FROM [Aktie] "
                                                "WHERE (ObjectID = 7) ORDER BY    [Aktie].[ObjectID] ASC "));
}

TEST(SQLStatements, DeleteOfTheWorkedExampleInAllDialects)
{
    const std::pair<const char *, const char *> expected[] = {
        {"JET", "DELETE FROM [Aktie] WHERE   ([Aktie].[ObjectID] = 7)"},
        {"MSSQL", "DELETE FROM Aktie WHERE   (Aktie.ObjectID = 7)"},
        {"LOCAL", "DELETE FROM \"Aktie\" WHERE   (\"Aktie\".\"ObjectID\" = \"7\")"},
    };
    for (const auto &[grammar, text] : expected) {
        const auto dialect = newAdaptingInfoForGrammar(QString::fromLatin1(grammar));
        SQLCommandBuilderT builder(*dialect);
        auto del = builder.newDelete(QStringLiteral("Aktie"));
        del->setWhere(sqlEquals(sqlTableFieldNode(QStringLiteral("ObjectID")), sqlIntegerNode(7)));
        EXPECT_EQ(del->getText(), QString::fromLatin1(text)) << grammar;
    }
}

TEST(SQLStatements, SetNodeOfNullTestAndEqualityAsBrowseBuildsIt)
{
    const std::pair<const char *, const char *> expected[] = {
        {"JET", "(isnull([Hypotheek].[HDNStatus]) OR ([Hypotheek].[HDNStatus] = 3))"},
        {"MSSQL", "(Hypotheek.HDNStatus IS NULL OR (Hypotheek.HDNStatus = 3))"},
        {"LOCAL", "(isnull(\"Hypotheek\".\"HDNStatus\") OR (\"Hypotheek\".\"HDNStatus\" = \"3\"))"},
    };
    for (const auto &[grammar, text] : expected) {
        const auto dialect = newAdaptingInfoForGrammar(QString::fromLatin1(grammar));
        SQLSetNodeT set;
        set.add(std::make_unique<SQLUnaryNodeT>(sqlTableFieldNode(QStringLiteral("HDNStatus"))));
        set.add(sqlEquals(sqlTableFieldNode(QStringLiteral("HDNStatus")), sqlIntegerNode(3)));
        EXPECT_EQ(set.getText(*dialect, QStringLiteral("Hypotheek")), QString::fromLatin1(text)) << grammar;
    }
    AccessAdaptingInfoT access;
    EXPECT_EQ(SQLSetNodeT().getText(access, QStringLiteral("T")), QStringLiteral("()"));
}

TEST(SQLStatements, KeyCounterTableIsNeverOrderedInAnyCase)
{
    AccessAdaptingInfoT access;
    SQLCommandBuilderT builder(access);
    for (const QString &table : {QStringLiteral("PKTable"), QStringLiteral("pktable")}) {
        auto select = builder.newSelect(table);
        select->addField(QStringLiteral("PK"));
        EXPECT_EQ(select->getText(), QStringLiteral("SELECT    [%1].[PK] FROM [%1] ").arg(table));
        select->addOrder(0, true);
        EXPECT_EQ(select->getText(), QStringLiteral("SELECT    [%1].[PK] FROM [%1] ORDER BY    1 DESC ").arg(table));
    }
}

TEST(SQLStatements, ExplicitOrderIsFollowedByTheKey)
{
    MSSQLServerAdaptingInfoT mssql;
    SQLCommandBuilderT builder(mssql);
    auto select = builder.newSelect(QStringLiteral("Hypotheek"));
    select->addField(QStringLiteral("ObjectID"), QStringLiteral("field1"));
    select->addField(QStringLiteral("Naam"), QStringLiteral("field2"));
    select->addOrder(1, true);
    select->addOrder(0, false);
    EXPECT_EQ(select->getText(),
              QStringLiteral("SELECT    Hypotheek.ObjectID AS field1   ,Hypotheek.Naam AS field2 FROM Hypotheek "
                             "ORDER BY    2 DESC   ,1 ASC   ,Hypotheek.ObjectID ASC "));
}

TEST(SQLStatements, UpdateRangeWritesCommaOnlyAfterItsFirstAssignment)
{
    AccessAdaptingInfoT access;
    SQLCommandBuilderT builder(access);
    auto update = builder.newUpdate(QStringLiteral("T"));
    for (int i = 0; i < 300; ++i)
        update->addValue(QStringLiteral("C%1").arg(i), std::make_unique<SQLIntegerLiteralT>(i));
    update->setWhere(sqlEquals(sqlTableFieldNode(QStringLiteral("ObjectID")), sqlIntegerNode(9)));
    const QString piece = update->getTextForRange(125, 249);
    EXPECT_TRUE(piece.startsWith(QStringLiteral("UPDATE [T] SET   [T].[C125] = 125   ,[T].[C126] = 126 ")));
    EXPECT_TRUE(piece.endsWith(QStringLiteral("  ,[T].[C249] = 249 WHERE   ([T].[ObjectID] = 9)")));
    EXPECT_EQ(piece.count(QLatin1Char(',')), 124);
    EXPECT_EQ(update->getText().count(QLatin1Char(',')), 299);

    auto small = builder.newUpdate(QStringLiteral("Aktie"));
    small->addValue(QStringLiteral("Naam"), std::make_unique<SQLStringLiteralT>(QStringLiteral("d'Arc")));
    small->addValue(QStringLiteral("Bedrag"), std::make_unique<SQLNullLiteralT>());
    EXPECT_EQ(small->getText(), QStringLiteral("UPDATE [Aktie] SET   [Aktie].[Naam] = 'd''Arc'   ,[Aktie].[Bedrag] = Null "));
}

TEST(SQLStatements, CreateInsertDropAndIndexPerDialect)
{
    AccessAdaptingInfoT access;
    LocalSQLAdaptingInfoT local;
    for (const SQLAdaptingInfoT *dialect :
         {static_cast<const SQLAdaptingInfoT *>(&access), static_cast<const SQLAdaptingInfoT *>(&local)}) {
        SQLCommandBuilderT builder(*dialect);
        auto create = builder.newCreateTable(QStringLiteral("Aktie"));
        create->addColumn(QStringLiteral("ObjectID"), SQLColumnCategoryT::Integer);
        create->addColumn(QStringLiteral("Naam"), SQLColumnCategoryT::Text);
        create->addColumn(QStringLiteral("Bedrag"), SQLColumnCategoryT::Double);
        create->addColumn(QStringLiteral("Datum"), SQLColumnCategoryT::Date);
        auto insert = builder.newInsert(QStringLiteral("Aktie"));
        insert->addValue(QStringLiteral("ObjectID"), std::make_unique<SQLIntegerLiteralT>(5));
        insert->addValue(QStringLiteral("Datum"), std::make_unique<SQLDateLiteralT>(kDate));
        insert->addValue(QStringLiteral("Naam"), std::make_unique<SQLNullLiteralT>(), QStringLiteral("n"));
        if (dialect == &access) {
            EXPECT_EQ(create->getText(), QStringLiteral("CREATE TABLE Aktie (   [ObjectID] INTEGER,   [Naam] VARCHAR(127), "
                                                        "  [Bedrag] FLOAT,   [Datum] DATE )"));
            EXPECT_EQ(insert->getText(),
                      QStringLiteral("INSERT INTO [Aktie]   ([ObjectID],[Datum],[Naam] AS n) VALUES   (5,45322,Null) "));
            EXPECT_EQ(builder.newCreateIndex(QStringLiteral("OIDIndx"), QStringLiteral("Aktie"), QStringLiteral("ObjectID"))
                          ->getText(),
                      QStringLiteral("CREATE INDEX OIDIndx ON [Aktie]   ([ObjectID])"));
            EXPECT_EQ(builder.newDropTable(QStringLiteral("Aktie"))->getText(), QStringLiteral("DROP TABLE [Aktie]"));
        } else {
            EXPECT_EQ(create->getText(),
                      QStringLiteral("CREATE TABLE Aktie (   \"Aktie\".\"ObjectID\" INTEGER,   \"Aktie\".\"Naam\" VARCHAR(127), "
                                     "  \"Aktie\".\"Bedrag\" FLOAT,   \"Aktie\".\"Datum\" DATE )"));
            EXPECT_EQ(insert->getText(),
                      QStringLiteral("INSERT INTO \"Aktie\"   (\"Aktie\".\"ObjectID\",\"Aktie\".\"Datum\",\"Aktie\".\"Naam\" AS n) "
                                     "VALUES   (\"5\",\"01/31/2024\",Null) "));
            EXPECT_EQ(builder.newCreateIndex(QStringLiteral("OIDIndx"), QStringLiteral("Aktie"), QStringLiteral("ObjectID"))
                          ->getText(),
                      QStringLiteral("CREATE INDEX OIDIndx ON \"Aktie\"   (\"Aktie\".\"ObjectID\")"));
        }
    }
}

} // namespace
