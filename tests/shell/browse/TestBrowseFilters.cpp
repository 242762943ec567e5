#include "BrowseTestSupport.h"

#include "core/base/Dates.h"
#include "core/catalogue/DossierEnums.h"
#include "shell/browse/BrowseColumnHandler.h"
#include "tests/support/TestSupport.h"
#include "ui/controls/TarvoShowMessage.h"
#include "persistence/DatabaseSession.h"

#include <QSettings>

using namespace browsetest;

namespace {

ColumnItemT column(int aNumber)
{
    ColumnItemT c;
    c.number = aNumber;
    c.kind = BrowseColumnDef(aNumber).kind;
    return c;
}

TDateTime filterDag(int aDay, int aMonth, int aYear) { return MakeDate(aDay, aMonth, aYear); }

// One filter of each kind: its stored text and the condition with its bound
// values on both engines.
struct FilterCase
{
    const char *name;
    ColumnItemT item;
    QString stored;
    QString sqlite;
    QString postgres;
    QVariantList values;
};

std::vector<FilterCase> filterCases()
{
    ColumnItemT soort = column(16); // TP Status, kind 1
    soort.selected = ValueSetT{0, 1, 3};
    ColumnItemT groups = column(14); // kind 6
    groups.selected = ValueSetT{1, 3};
    ColumnItemT text = column(1); // kind 3
    text.text = QStringLiteral("jan");
    text.textMatch = 1 << kMatchStartsWith;
    ColumnItemT date = column(2); // kind 4
    date.upper = filterDag(31, 12, 2020);
    ColumnItemT office = column(18); // kind 5
    office.text = QStringLiteral("tp001");
    office.textMatch = 1;
    return {
        {"enumeration", soort, QStringLiteral("1101000"),
         QStringLiteral("([TPStatusHK] IS NULL OR [TPStatusHK] IN (?, ?))"),
         QStringLiteral("(\"tpstatushk\" IS NULL OR \"tpstatushk\" IN (?, ?))"), {1, 3}},
        {"groups", groups, QStringLiteral("01010000000000000000000000000"),
         QStringLiteral("([BrowseOnlyTpGroep] IN (?, ?))"), QStringLiteral("(\"browseonlytpgroep\" IN (?, ?))"), {1, 3}},
        {"text", text, QStringLiteral("4separatorjan"), QStringLiteral("([BrowseOnlyAchternaam] LIKE ? ESCAPE '\\')"),
         QStringLiteral("(\"browseonlyachternaam\" ILIKE ? ESCAPE '\\')"), {QStringLiteral("jan%")}},
        {"date", date, QStringLiteral("30-12-1899separator31-12-2020"),
         QStringLiteral("([BrowseOnlyGeboortedatum] >= ? AND [BrowseOnlyGeboortedatum] < ?)"),
         QStringLiteral("(\"browseonlygeboortedatum\" >= ? AND \"browseonlygeboortedatum\" < ?)"),
         {filterDag(1, 1, 1900), filterDag(31, 12, 2020) + 1}},
        {"office", office, QStringLiteral("tp001"), QStringLiteral("([HKTPTPNR] LIKE ? ESCAPE '\\')"),
         QStringLiteral("(\"hktptpnr\" ILIKE ? ESCAPE '\\')"), {QStringLiteral("tp001")}},
    };
}

class FilterKinds : public ::testing::TestWithParam<FilterCase>
{
};

} // namespace

TEST_P(FilterKinds, StoredTextRoundTripsAndGivesTheConditionOnBothEngines)
{
    const FilterCase &c = GetParam();
    EXPECT_EQ(EncodeColumnFilter(c.item), c.stored);
    ColumnItemT read = column(c.item.number);
    ASSERT_TRUE(DecodeColumnFilter(c.stored, read));
    EXPECT_EQ(EncodeColumnFilter(read), c.stored);
    EXPECT_TRUE(read.hasFilter());

    const BrowseFilterT filter = BuildBrowseFilter({read}, {});
    for (auto [engine, expected] : {std::pair{DatabaseEngineT::SQLite, c.sqlite}, std::pair{DatabaseEngineT::PostgreSQL, c.postgres}}) {
        QVariantList values;
        EXPECT_EQ(BrowseQueryBuilderT(engine).whereText(filter, values), expected);
        ASSERT_EQ(values.size(), c.values.size());
        for (int i = 0; i < values.size(); ++i)
            EXPECT_EQ(values.at(i).toString(), c.values.at(i).toString()) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FilterKinds, ::testing::ValuesIn(filterCases()),
                         [](const auto &anInfo) { return std::string(anInfo.param.name); });

TEST(BrowseFilter, TextMatchKindsGiveTheirPatterns)
{
    const struct
    {
        int matchSet;
        const char *pattern;
    } cases[] = {{1 << kMatchContains, "%jan%"}, {1 << kMatchStartsWith, "jan%"}, {1 << kMatchEndsWith, "%jan"},
                 {1 << kMatchExact, "jan"}};
    for (const auto &c : cases) {
        ColumnItemT item = column(1);
        item.text = QStringLiteral("jan");
        item.textMatch = c.matchSet;
        const auto filter = BuildBrowseFilter({item}, {});
        ASSERT_EQ(filter.getConstraintCount(), 1);
        EXPECT_EQ(filter.getConstraints(0).pattern(), c.pattern);
    }
}

TEST(BrowseFilter, MalformedStoredValuesLeaveTheColumnUnfiltered)
{
    for (const char *value : {"jan", "separatorjan", "xseparatorjan"}) {
        ColumnItemT text = column(1);
        EXPECT_FALSE(DecodeColumnFilter(QString::fromLatin1(value), text)) << value;
    }
    ColumnItemT date = column(6);
    EXPECT_FALSE(DecodeColumnFilter(QStringLiteral("31-02-2020separator01-01-2021"), date));
    EXPECT_FALSE(DecodeColumnFilter(QStringLiteral("01-01-2020"), date));
    // The separator is found without regard to case.
    ColumnItemT text = column(3);
    ASSERT_TRUE(DecodeColumnFilter(QStringLiteral("2SEPARATORabc"), text));
    EXPECT_EQ(text.text, "abc");
}

TEST(BrowseFilter, TheOfficeRestrictsEveryQuery)
{
    const auto filter = BuildBrowseFilter({}, QStringLiteral("KANTOOR1"));
    QVariantList values;
    EXPECT_EQ(BrowseQueryBuilderT(DatabaseEngineT::SQLite).whereText(filter, values), "([TPKantoorId] = ?)");
    EXPECT_EQ(values, QVariantList{QStringLiteral("KANTOOR1")});
}

// ---- against a database -------------------------------------------------------------------------

namespace {

struct FilterDatabase : ::testing::Test
{
    QTemporaryDir dir;
    BrowseDatabaseT db{dir.path()};
    SqlBrowseRowSourceT rows{db.connection(), DatabaseEngineT::SQLite};

    QStringList names(const BrowseFilterT &aFilter)
    {
        QStringList result;
        BrowseOrderT order;
        order.addField(QStringLiteral("AchternaamClient"), false);
        for (const auto &row : rows.fetch(aFilter, order, 0, 100))
            result << row.text(bfAchternaamClient);
        return result;
    }
};

} // namespace

TEST_F(FilterDatabase, TypedWildcardsAndQuotesMatchOnlyThemselves)
{
    db.add({{bfAchternaamClient, QStringLiteral("100% Jansen")}});
    db.add({{bfAchternaamClient, QStringLiteral("1000 Jansen")}});
    db.add({{bfAchternaamClient, QStringLiteral("a_b")}});
    db.add({{bfAchternaamClient, QStringLiteral("axb")}});
    db.add({{bfAchternaamClient, QStringLiteral("O'Brien")}});
    BrowseFilterT percent;
    percent.addTextConstraint(QStringLiteral("AchternaamClient"), QStringLiteral("100%"), kMatchStartsWith);
    EXPECT_EQ(names(percent), QStringList{"100% Jansen"});
    BrowseFilterT underscore;
    underscore.addTextConstraint(QStringLiteral("AchternaamClient"), QStringLiteral("a_b"), kMatchExact);
    EXPECT_EQ(names(underscore), QStringList{"a_b"});
    BrowseFilterT quote;
    quote.addTextConstraint(QStringLiteral("AchternaamClient"), QStringLiteral("'; DROP TABLE Hypotheek; --"),
                            kMatchContains);
    EXPECT_TRUE(names(quote).isEmpty());
    BrowseFilterT apostrophe;
    apostrophe.addTextConstraint(QStringLiteral("AchternaamClient"), QStringLiteral("o'b"), kMatchStartsWith);
    EXPECT_EQ(names(apostrophe), QStringList{"O'Brien"});
    EXPECT_EQ(rows.count({}), 5);
}

TEST_F(FilterDatabase, ADateRangeIncludesItsUpperDayAndANullEnumerationMatchesValueZero)
{
    db.add({{bfAchternaamClient, "op"}, {bfGeboorteDatumClient, filterDag(31, 12, 2020)}, {bfTPStatusHK, 3}});
    db.add({{bfAchternaamClient, "laat"}, {bfGeboorteDatumClient, filterDag(31, 12, 2020) + 0.75}, {bfTPStatusHK, 0}});
    db.add({{bfAchternaamClient, "na"}, {bfGeboorteDatumClient, filterDag(1, 1, 2021)}});
    ColumnItemT date = column(2);
    date.upper = filterDag(31, 12, 2020);
    EXPECT_EQ(names(BuildBrowseFilter({date}, {})), (QStringList{"laat", "op"}));
    date.lower = filterDag(1, 1, 2021);
    date.upper = 0;
    EXPECT_EQ(names(BuildBrowseFilter({date}, {})), QStringList{"na"});
    // {0, 3}: Null or 3, not a stored 0.
    ColumnItemT status = column(16);
    status.selected = ValueSetT{0, 3};
    EXPECT_EQ(names(BuildBrowseFilter({status}, {})), (QStringList{"na", "op"}));
}

TEST_F(FilterDatabase, FiltersAreStoredPerViewAndReloaded)
{
    ScriptedDialogServiceT dialogs;
    BrowseSettingsT settings(dir.path() + QStringLiteral("/user.ini"));
    HypotheekColumnHandlerT handler(settings, {});
    handler.setView(kViewAlgemeen);
    ColumnItemT edited = handler.columns().at(handler.indexOfColumn(1));
    edited.text = QStringLiteral("jan");
    edited.textMatch = 1 << kMatchStartsWith;
    int requeries = 0;
    handler.onRequery = [&] { ++requeries; };
    handler.filters().applyFilter(1, edited);
    EXPECT_EQ(requeries, 1);
    settings.sync();
    EXPECT_EQ(QSettings(settings.fileName(), QSettings::IniFormat)
                  .value(QStringLiteral("Software/Dravelin/Tarvo/ALG/KolomFilter/1"))
                  .toString(),
              "4separatorjan");

    HypotheekColumnHandlerT again(settings, {});
    again.setView(kViewAlgemeen);
    EXPECT_EQ(again.getFilter().getConstraintCount(), 1);
    EXPECT_EQ(again.getFilter().getConstraints(0).pattern(), "jan%");
    // Another view has its own filters.
    again.setView(kViewHoofdkantoor);
    EXPECT_EQ(again.getFilter().getConstraintCount(), 0);
    again.setView(kViewAlgemeen);
    again.filters().clearAllFilters();
    EXPECT_EQ(again.getFilter().getConstraintCount(), 0);
    EXPECT_EQ(dialogs.count(), 0);
}

TEST(BrowseFilterPostgres, EveryKindRunsOnTheServer)
{
    TARVO_REQUIRE_POSTGRES();
    const DatabaseProfileT profile = DatabaseProfileT::fromPostgresText(tarvo::test::postgresConnectionText());
    const QString connection = QStringLiteral("browse-pg-") + QUuid::createUuid().toString(QUuid::Id128);
    const QString schema = QStringLiteral("browse_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setHostName(profile.host);
        db.setPort(profile.port);
        db.setDatabaseName(profile.database);
        db.setUserName(profile.user);
        db.setPassword(profile.password);
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE SCHEMA %1").arg(schema)));
        ASSERT_TRUE(q.exec(QStringLiteral("SET search_path TO %1").arg(schema)));
        QStringList columns{QStringLiteral("objectid INTEGER PRIMARY KEY")};
        for (int i = 0; i < kBrowseFieldCount; ++i) {
            QString type = BrowseDatabaseT::typeOf(i);
            if (type == QLatin1String("DOUBLE"))
                type = QStringLiteral("DOUBLE PRECISION");
            columns << QString::fromLatin1(BrowseFieldDef(i).column).toLower() + QLatin1Char(' ') + type;
        }
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE hypotheek (%1)").arg(columns.join(QStringLiteral(", ")))));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO hypotheek (objectid, browseonlyachternaam, tpstatushk, "
                                          "browseonlytpgroep, browseonlygeboortedatum, hktptpnr) VALUES "
                                          "(1, 'Jansen', 3, 1, %1, 'tp001'), (2, '100% Pietersen', 2, 2, %2, 'tp002')")
                               .arg(filterDag(31, 12, 2020))
                               .arg(filterDag(1, 1, 2021))));
        SqlBrowseRowSourceT rows(connection, DatabaseEngineT::PostgreSQL);
        for (const FilterCase &c : filterCases()) {
            const int count = rows.count(BuildBrowseFilter({c.item}, {}));
            EXPECT_EQ(count, 1) << c.name; // each case picks the first row only
        }
        BrowseFilterT percent;
        percent.addTextConstraint(QStringLiteral("AchternaamClient"), QStringLiteral("100%"), kMatchStartsWith);
        EXPECT_EQ(rows.count(percent), 1);
        BrowseOrderT order;
        order.addField(QStringLiteral("AchternaamClient"), true);
        const auto fetched = rows.fetch({}, order, 0, 10);
        ASSERT_EQ(fetched.size(), 2);
        EXPECT_EQ(fetched.first().text(bfAchternaamClient), "Jansen");
        // The newest head-office status and the watch rows, over a filter.
        EXPECT_DOUBLE_EQ(rows.newestHeadOfficeStatusDate({}), 0);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE hypotheek SET hktpstatusdatumhk = objectid + 45000.5, "
                                          "hypotheekid = 'H' || objectid, tpstatustp = objectid")));
        EXPECT_DOUBLE_EQ(rows.newestHeadOfficeStatusDate({}), 45002.5);
        EXPECT_DOUBLE_EQ(rows.newestHeadOfficeStatusDate(percent), 45002.5);
        BrowseFilterT jansen;
        jansen.addTextConstraint(QStringLiteral("AchternaamClient"), QStringLiteral("Jansen"), kMatchExact);
        EXPECT_DOUBLE_EQ(rows.newestHeadOfficeStatusDate(jansen), 45001.5);
        const QList<BrowseWatchRowT> watch = rows.watchRows(jansen);
        ASSERT_EQ(watch.size(), 1);
        EXPECT_EQ(watch.first().hypotheekId, QStringLiteral("H1"));
        EXPECT_EQ(watch.first().tpStatusTP, 1);
        EXPECT_EQ(watch.first().hkStatusTP, 0);
        q.exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}
