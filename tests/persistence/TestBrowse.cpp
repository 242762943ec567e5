#include "persistence/BDEBrowse.h"
#include "tests/persistence/PersistenceTestModel.h"

namespace {

using BrowseOnEngine = StoreEngineTest;

// Roots named a..d whose Aantal is Null, 0, 3 and 5.
std::vector<qint32> saveRoots(BDEObjectStoreT &aStore)
{
    std::vector<qint32> keys;
    const char *names[] = {"a", "b'x", "bc", "d"};
    const int counts[] = {-1, 0, 3, 5};
    for (int i = 0; i < 4; ++i) {
        auto storage = aStore.newStorage();
        auto &root = static_cast<PtRootT &>(*storage->getObject());
        root.Naam.setValue(QString::fromUtf8(names[i]));
        if (counts[i] >= 0)
            root.Aantal.setValue(counts[i]);
        aStore.save(*storage);
        keys.push_back(storage->getStorageForObject(&root)->key());
    }
    return keys;
}

QStringList browseNames(BDEObjectStoreT &aStore, std::unique_ptr<BDEBrowseFilterT> aFilter,
                        std::unique_ptr<BDEBrowseOrderT> anOrder = {})
{
    ObjectBrowserT browser(aStore.browse(std::move(aFilter), std::move(anOrder)));
    QStringList names;
    browser.reset();
    while (!browser.isEof()) {
        browser.next(1);
        names << static_cast<PtBrowseT *>(browser.getObject())->Omschrijving.getValue();
    }
    return names;
}

TEST_P(BrowseOnEngine, EnumSetMatchesNullForZeroAndOrderFollowsTheBrowseField)
{
    auto store = newStore();
    const auto keys = saveRoots(*store);
    std::bitset<256> set;
    set.set(0);
    set.set(3);
    auto filter = std::make_unique<BDEBrowseFilterT>();
    filter->addEnumConstraint(QStringLiteral("Status"), set).addExactConstraint(QStringLiteral("Onbekend"), QStringLiteral("x"));
    EXPECT_EQ(browseNames(*store, std::move(filter)), (QStringList{QStringLiteral("a"), QStringLiteral("bc")}));

    auto like = std::make_unique<BDEBrowseFilterT>();
    like->addLikeConstraint(QStringLiteral("omschrijving"), QStringLiteral("b%"));
    auto order = std::make_unique<BDEBrowseOrderT>();
    order->addField(QStringLiteral("OMSCHRIJVING"), true).addField(QStringLiteral("GeenVeld"), false);
    EXPECT_EQ(browseNames(*store, std::move(like), std::move(order)), (QStringList{QStringLiteral("bc"), QStringLiteral("b'x")}));

    auto exact = std::make_unique<BDEBrowseFilterT>();
    exact->addExactConstraint(QStringLiteral("Omschrijving"), QStringLiteral("b'x"))
        .addFloatConstraint(QStringLiteral("Status"), SQLOperatorT::Less, 1.0);
    EXPECT_EQ(browseNames(*store, std::move(exact)), QStringList{QStringLiteral("b'x")});

    auto found = store->findStorageIdentifierForClass(QStringLiteral("PtRootT"), QStringLiteral("PtRoot"),
                                                      QStringLiteral("Naam"), QStringLiteral("b'x"));
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->equals(BDEObjectStorageIdentifierT(keys[1])));
    EXPECT_EQ(store->findStorageIdentifierForClass(QStringLiteral("PtRootT"), QStringLiteral("PtRoot"),
                                                   QStringLiteral("Naam"), QStringLiteral("zz")),
              nullptr);
}

TEST_P(BrowseOnEngine, BrowserFetchesLazilyAndKeepsRows)
{
    auto store = newStore();
    const auto keys = saveRoots(*store);
    ObjectBrowserT browser(store->browse(nullptr, nullptr));
    EXPECT_TRUE(browser.isBeforeFirst());
    EXPECT_EQ(browser.getObject(), nullptr);
    EXPECT_FALSE(browser.isEof());
    EXPECT_EQ(browser.fetchedCount(), 1);
    browser.next(2);
    EXPECT_TRUE(browser.getIdentifier()->equals(BDEObjectStorageIdentifierT(keys[1])));
    browser.next(5);
    EXPECT_TRUE(browser.isEof());
    EXPECT_EQ(browser.fetchedCount(), 4);
    browser.reset();
    browser.next(1);
    EXPECT_TRUE(browser.getIdentifier()->equals(BDEObjectStorageIdentifierT(keys[0])));
}

INSTANTIATE_TEST_SUITE_P(Engines, BrowseOnEngine, ::testing::Values(PtEngineT::SQLite, PtEngineT::PostgreSQL),
                         engineName);

TEST(BrowseStatement, AccessTextOfTheEnumSet)
{
    AccessAdaptingInfoT access;
    std::bitset<256> set;
    set.set(0);
    set.set(3);
    set.set(101);
    BDEBrowseFilterEnumConstraintT constraint(QStringLiteral("HDNStatus"), set);
    EXPECT_EQ(constraint.condition(QStringLiteral("HDNStatus"), QStringLiteral("Hypotheek"))->getText(access, {}),
              QStringLiteral("(isnull([Hypotheek].[HDNStatus]) OR ([Hypotheek].[HDNStatus] = 3))"));
    EXPECT_EQ(BDEBrowseFilterEnumConstraintT(QStringLiteral("X"), {}).condition(QStringLiteral("X"), QStringLiteral("T"))->getText(access, {}),
              QStringLiteral("(1 = 0)"));
}

} // namespace
