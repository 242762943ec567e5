// The browse window when its database fails: the list stays as it was, the
// adviser is told in Dutch without any statement, and "Vernieuwen" tries
// again. On PostgreSQL the real window over the dossier database loses its
// connection (the server ends the backend) and gets it back; a schema whose
// name has capitals is found; typed control characters never reach the
// server.

#include "BrowseTestSupport.h"

#include "model/ModelDossier.h"
#include "model/databases/HypotheekDatabase.h"
#include "persistence/BDEObjectStorage.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QLabel>
#include <QTest>

using namespace browsetest;

namespace {

const QString kBeeld = QStringLiteral("B&eeld");
const QString kVernieuwen = QStringLiteral("Ver&nieuwen");

// No message an adviser sees holds a statement or a table name.
void expectNoStatementIn(const QStringList &someTexts)
{
    for (const QString &text : someTexts) {
        EXPECT_FALSE(text.contains(QStringLiteral("SELECT"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("hypotheek\""), Qt::CaseInsensitive)) << text.toStdString();
    }
}

struct FailingListFixture : ::testing::Test
{
    QTemporaryDir dir;
    BrowseDatabaseT db{dir.path()};
    FakeBrowseStoreT store{db};
    BrowseSettingsT settings{dir.path() + QStringLiteral("/user.ini")};
    ScriptedDialogServiceT dialogs;
    std::unique_ptr<BaseBrowseControllerT> controller;

    BaseBrowseControllerT &make(int aRows)
    {
        for (int i = 0; i < aRows; ++i)
            db.add({{bfAchternaamClient, QStringLiteral("Klant %1").arg(i, 3, 10, QLatin1Char('0'))}});
        BrowseServicesT s;
        s.store = &store;
        s.settings = &settings;
        s.userName = QStringLiteral("adviseur");
        controller = std::make_unique<BaseBrowseControllerT>(s);
        controller->refresh();
        return *controller;
    }
    void vernieuwen()
    {
        QAction *action = controller->form()->action(kBeeld, kVernieuwen);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
    QString status() const { return controller->form()->statusPanel(4)->text(); }
    QStringList clients() const
    {
        QStringList names;
        for (int row = 0; row < controller->model().rowCount(); ++row) {
            const BrowseRowT *record = controller->model().rowAt(row);
            names << (record ? controller->model().cellText(1, *record) : QString());
        }
        return names;
    }
};

} // namespace

TEST_F(FailingListFixture, VernieuwenWithoutADatabaseKeepsTheListAndTriesAgainLater)
{
    make(3);
    controller->form()->show();
    const QStringList before = clients();
    ASSERT_EQ(before.size(), 3);
    ASSERT_TRUE(before.contains(QStringLiteral("Klant 002")));

    store.unreachable = true;
    vernieuwen();
    EXPECT_EQ(dialogs.texts(), QStringList{BaseBrowseControllerT::kUnreachableText});
    EXPECT_EQ(clients(), before) << "the list as it was";
    EXPECT_EQ(status(), BaseBrowseControllerT::kUnreachableText);
    EXPECT_TRUE(controller->form()->isVisible());
    expectNoStatementIn(dialogs.texts());

    db.add({{bfAchternaamClient, QStringLiteral("Klant 003")}});
    store.unreachable = false;
    vernieuwen();
    EXPECT_EQ(controller->model().rowCount(), 4);
    EXPECT_TRUE(clients().contains(QStringLiteral("Klant 003")));
    EXPECT_EQ(dialogs.count(), 1) << "no further message";
    EXPECT_EQ(status(), QString()) << "the warning goes once the list is read";
}

TEST_F(FailingListFixture, RowsThatCannotBeReadWhilePaintingStayEmptyAndAreNotAskedForAgain)
{
    make(250);
    ASSERT_NE(controller->model().rowAt(0), nullptr);
    const int fetches = store.fetches;

    store.unreachable = true;
    EXPECT_EQ(controller->model().rowAt(150), nullptr);
    EXPECT_EQ(controller->model().data(controller->model().index(160, 1), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(controller->model().rowAt(249), nullptr);
    EXPECT_EQ(store.fetches, fetches + 1) << "one attempt until the next refresh";
    EXPECT_TRUE(controller->model().readFailed());
    ASSERT_NE(controller->model().rowAt(0), nullptr) << "a page read earlier still shows";
    QCoreApplication::processEvents();
    EXPECT_EQ(status(), BaseBrowseControllerT::kUnreachableText);
    EXPECT_EQ(dialogs.count(), 0) << "no dialog in the middle of painting";

    store.unreachable = false;
    controller->refresh();
    EXPECT_FALSE(controller->model().readFailed());
    ASSERT_NE(controller->model().rowAt(150), nullptr);
    EXPECT_TRUE(controller->model().cellText(1, *controller->model().rowAt(150)).startsWith(QStringLiteral("Klant ")));
}

TEST_F(FailingListFixture, TheHourlyRefreshTellsTheStatusBarOnly)
{
    make(2);
    store.unreachable = true;
    QTimer &timer = controller->refreshTimer();
    timer.setInterval(1);
    timer.start();
    for (int i = 0; i < 100 && status().isEmpty(); ++i)
        QTest::qWait(2);
    timer.stop();
    EXPECT_EQ(status(), BaseBrowseControllerT::kUnreachableText);
    EXPECT_EQ(dialogs.count(), 0) << "nobody may be at the desk";
    EXPECT_EQ(controller->model().rowCount(), 2);
}

TEST(BrowseTypedText, ControlCharactersAreRemovedTabAndLineBreaksStay)
{
    const struct
    {
        QString typed;
        QString kept;
    } rows[] = {
        {QStringLiteral("Jan") + QChar(0) + QStringLiteral("sen"), QStringLiteral("Jansen")},
        {QString(QChar(0)), QString()},
        {QStringLiteral("a\tb\r\nc"), QStringLiteral("a\tb\r\nc")},
        {QStringLiteral("bel") + QChar(7) + QChar(0x1B) + QChar(0x7F) + QChar(0x85) + QStringLiteral("!"),
         QStringLiteral("bel!")},
        {QStringLiteral("Ærø 50%_'\""), QStringLiteral("Ærø 50%_'\"")},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(TypedFilterText(row.typed), row.kept);
        BrowseFilterT filter;
        filter.addTextConstraint(QStringLiteral("AchternaamClient"), row.typed, kMatchContains);
        filter.addExactConstraint(QStringLiteral("HypotheekId"), row.typed);
        EXPECT_EQ(filter.getConstraints(0).text, row.kept);
        EXPECT_EQ(filter.getConstraints(1).text, row.kept);
    }
}

// ---------------------------------------------------------------------------
// The real list over the dossier database, on both engines.

namespace {

using namespace hypotheek_test;

class DossierBrowseListTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        if (GetParam() == EngineT::PostgreSQL) {
            // An office's schema written with capitals, as a profile may hold it.
            fProfiel.schema = QStringLiteral("Kantoor_A_") + QUuid::createUuid().toString(QUuid::Id128).left(8);
            fSchemas << fProfiel.schema;
            // The name this test's connections show the server, so that only
            // they are ended.
            fProfiel.applicationName = QStringLiteral("tarvo-browse-") + QUuid::createUuid().toString(QUuid::Id128);
        }
        fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
    }
    void TearDown() override
    {
        controller.reset();
        store.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    void bewaar(const QString &anOmschrijving, const QString &aNaam)
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("12"));
        dossier.BrowseOnlyOmschrijving.setValue(anOmschrijving);
        dossier.BrowseOnlyNaamClient.setValue(aNaam);
        storage->save();
    }

    BaseBrowseControllerT &open()
    {
        store = std::make_unique<HypotheekBrowseStoreT>(*fDb, [](const QString &) {});
        BrowseServicesT s;
        s.store = store.get();
        s.settings = &settings;
        s.userName = QStringLiteral("adviseur");
        controller = std::make_unique<BaseBrowseControllerT>(s);
        controller->show();
        controller->refresh();
        return *controller;
    }

    QStringList omschrijvingen()
    {
        QStringList texts;
        for (int row = 0; row < controller->model().rowCount(); ++row)
            if (const BrowseRowT *record = controller->model().rowAt(row))
                texts << record->text(bfOmschrijving);
        texts.sort();
        return texts;
    }

    // Ends every server backend of this test's connections, from a second
    // connection, as a server restart or a network failure would.
    int endConnections()
    {
        DatabaseProfileT killer = fProfiel;
        killer.schema.clear();
        killer.applicationName = QStringLiteral("tarvo-browse-killer");
        DatabaseSessionT session(killer);
        SQLRowSetPtr rows = session.select(
            QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE application_name = '%1'")
                .arg(fProfiel.applicationName));
        return static_cast<int>(rows->rows.size());
    }

    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    BrowseSettingsT settings{fDir.path() + QStringLiteral("/browse.ini")};
    ScriptedDialogServiceT dialogs;
    std::unique_ptr<HypotheekBrowseStoreT> store;
    std::unique_ptr<BaseBrowseControllerT> controller;
};

class DossierBrowseOnServerTest : public DossierBrowseListTest
{
};

} // namespace

TEST_P(DossierBrowseListTest, ListsTheCalculationsAlsoOnASchemaWithCapitals)
{
    bewaar(QStringLiteral("Aankoop woning"), QStringLiteral("de Vries"));
    bewaar(QStringLiteral("Oversluiten"), QStringLiteral("Jansen"));
    open();
    EXPECT_EQ(omschrijvingen(), QStringList({QStringLiteral("Aankoop woning"), QStringLiteral("Oversluiten")}));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_P(DossierBrowseListTest, ControlCharactersInTypedFilterTextNeverReachTheServer)
{
    bewaar(QStringLiteral("Aankoop woning"), QStringLiteral("de Vries"));
    bewaar(QStringLiteral("Oversluiten"), QStringLiteral("Jansen"));
    open();
    BrowseFilterT filter;
    filter.addTextConstraint(QStringLiteral("Omschrijving"), QStringLiteral("Over") + QChar(0) + QStringLiteral("sl"),
                             kMatchContains);
    EXPECT_EQ(store->count(filter), 1);
    const QList<BrowseRowT> rows = store->fetch(filter, {}, 0, 10);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().text(bfOmschrijving), QStringLiteral("Oversluiten"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DossierBrowseListTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

TEST_P(DossierBrowseOnServerTest, ADroppedConnectionIsToldAndVernieuwenBringsTheListBack)
{
    bewaar(QStringLiteral("Aankoop woning"), QStringLiteral("de Vries"));
    bewaar(QStringLiteral("Oversluiten"), QStringLiteral("Jansen"));
    open();
    ASSERT_EQ(omschrijvingen().size(), 2);
    bewaar(QStringLiteral("Verbouwing"), QStringLiteral("Bakker"));

    ASSERT_GE(endConnections(), 1);
    QAction *vernieuwen = controller->form()->action(kBeeld, kVernieuwen);
    ASSERT_NE(vernieuwen, nullptr);
    vernieuwen->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{BaseBrowseControllerT::kUnreachableText});
    expectNoStatementIn(dialogs.texts());
    EXPECT_TRUE(controller->form()->isVisible()) << "the window is still there";
    EXPECT_EQ(omschrijvingen(), QStringList({QStringLiteral("Aankoop woning"), QStringLiteral("Oversluiten")}))
        << "the list as it was";

    // The server takes connections again: the next "Vernieuwen" reads the list.
    vernieuwen->trigger();
    EXPECT_EQ(dialogs.count(), 1);
    EXPECT_EQ(omschrijvingen(), QStringList({QStringLiteral("Aankoop woning"), QStringLiteral("Oversluiten"),
                                             QStringLiteral("Verbouwing")}));
    EXPECT_EQ(controller->form()->statusPanel(4)->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, DossierBrowseOnServerTest, ::testing::Values(EngineT::PostgreSQL), engineName);
