// The order in which a tree reader asks for its classes, and a read that asks
// for a class once although it sits at two depths of the tree.

#include "persistence/BDEReadOrder.h"
#include "tests/persistence/PersistenceTestModel.h"

#include <map>

namespace {

// A block with lines of its own and a heading that has lines too: the line
// class sits at depth one and two.
class RoRegelT : public DataObjectT
{
    TARVO_DATA_CLASS(RoRegelT, DataObjectT)
public:
    DataStringFieldT &Tekst = addStringField(QStringLiteral("Tekst"));
    DataIntegerFieldT &Volgorde = addIntegerField(QStringLiteral("Volgorde"));
};

class RoKopT : public DataObjectT
{
    TARVO_DATA_CLASS(RoKopT, DataObjectT)
public:
    DataStringFieldT &Titel = addStringField(QStringLiteral("Titel"));
    DataArrayFieldOfT<RoRegelT> &Regels = addArrayField<RoRegelT>(QStringLiteral("Regels"));
};

class RoBlokT : public DataObjectT
{
    TARVO_DATA_CLASS(RoBlokT, DataObjectT)
public:
    DataStringFieldT &Naam = addStringField(QStringLiteral("Naam"));
    DataArrayFieldOfT<RoRegelT> &Regels = addArrayField<RoRegelT>(QStringLiteral("Regels"));
    DataObjectFieldOfT<RoKopT> &Kop = addObjectField<RoKopT>(QStringLiteral("Kop"));
    DataArrayFieldOfT<RoKopT> &Bijlagen = addArrayField<RoKopT>(QStringLiteral("Bijlagen"));
};

// The test mapping with the block's classes added.
std::unique_ptr<BDEObjectStoreConfigurationT> blokConfiguration()
{
    static const bool registered = [] {
        DataObjectTreeRegistratorT(ClassRegistryT::getInstance()).registerTree(RoBlokT::staticDataClass());
        return true;
    }();
    Q_UNUSED(registered);
    QString mapping = persistenceTestMapping();
    mapping.replace(QStringLiteral("[Table names]\r\n"),
                    QStringLiteral("[Table names]\r\nRoBlokT=RoBlok\r\nRoKopT=RoKop\r\nRoRegelT=RoRegel\r\n"));
    mapping += QStringLiteral("[RoBlokT]\r\nNaam=Naam\r\nRegels=RegelsID\r\nKop=KopID\r\nBijlagen=BijlagenID\r\n"
                              "[RoKopT]\r\nTitel=Titel\r\nRegels=RegelsID\r\n"
                              "[RoRegelT]\r\nTekst=Tekst\r\nVolgorde=Volgorde\r\n");
    return BDEObjectStoreConfigurationIniFileReaderT::fromText(mapping).readConfiguration(persistenceTestRegistry());
}

const DataClassT &blok() { return RoBlokT::staticDataClass(); }
const DataClassT &kop() { return RoKopT::staticDataClass(); }
const DataClassT &regel() { return RoRegelT::staticDataClass(); }
const DataClassT &wortel() { return PtRootT::staticDataClass(); }
const DataClassT &kind() { return PtChildT::staticDataClass(); }

using GraphT = std::map<const DataClassT *, std::vector<const DataClassT *>>;

BDEReadOrderT orderOf(const DataClassT &aRoot, const GraphT &aGraph)
{
    return BDEReadOrderT(aRoot, [&](const DataClassT &aClass) {
        const auto found = aGraph.find(&aClass);
        return found == aGraph.end() ? std::vector<const DataClassT *>{} : found->second;
    });
}

TEST(ReadOrder, EveryClassComesAfterEachClassThatCanHoldIt)
{
    // The line below the block and below the heading: after both.
    const GraphT graph{{&blok(), {&regel(), &kop()}}, {&kop(), {&regel()}}};
    const BDEReadOrderT order = orderOf(blok(), graph);
    EXPECT_EQ(order.placeOf(blok()), 0);
    EXPECT_LT(order.placeOf(kop()), order.placeOf(regel()));
    EXPECT_LT(order.placeOf(blok()), order.placeOf(kop()));
    // Not reachable from the root: after all.
    EXPECT_GT(order.placeOf(wortel()), order.placeOf(regel()));
}

TEST(ReadOrder, ClassesThatHoldEachOtherShareAPlace)
{
    // The root holds the child, which holds itself and the heading, which
    // holds the child again: child and heading form one cycle, read after the
    // root and before the line that only the heading holds.
    const GraphT graph{{&wortel(), {&kind()}}, {&kind(), {&kind(), &kop()}}, {&kop(), {&kind(), &regel()}}};
    const BDEReadOrderT order = orderOf(wortel(), graph);
    EXPECT_EQ(order.placeOf(kind()), order.placeOf(kop()));
    EXPECT_LT(order.placeOf(wortel()), order.placeOf(kind()));
    EXPECT_LT(order.placeOf(kop()), order.placeOf(regel()));
}

TEST(ReadOrder, ALayoutKnowsTheClassesItsContainersHold)
{
    auto configuration = blokConfiguration();
    const auto *description = configuration->getStorageDescriptionForDataClass(blok());
    ASSERT_NE(description, nullptr);
    const BDEClassLayoutT layout(*description);
    EXPECT_EQ(layout.heldClasses(), (std::vector<const DataClassT *>{&regel(), &kop()}));
}

using ReadOrderOnEngine = StoreEngineTest;

TEST_P(ReadOrderOnEngine, AClassAtSeveralDepthsIsAskedForOnce)
{
    auto writer = std::make_unique<BDEObjectStoreT>(blokConfiguration(), fProfile);
    writer->queryCache().setReportFolder(QString());
    auto storage = writer->newStorageForClass(blok());
    auto &bewaard = static_cast<RoBlokT &>(*storage->getObject());
    bewaard.Naam.setValue(QStringLiteral("blok"));
    const auto vul = [](DataArrayFieldOfT<RoRegelT> &aRegels, const QString &aNaam, int aCount) {
        for (int i = 0; i < aCount; ++i) {
            RoRegelT &r = aRegels.addNew();
            r.Tekst.setValue(QStringLiteral("%1 %2").arg(aNaam).arg(i));
            r.Volgorde.setValue(aCount - i);
        }
    };
    vul(bewaard.Regels, QStringLiteral("blok"), 3);
    bewaard.Kop.getObject().Titel.setValue(QStringLiteral("kop"));
    vul(bewaard.Kop.getObject().Regels, QStringLiteral("kop"), 2);
    for (int b = 0; b < 2; ++b) {
        RoKopT &bijlage = bewaard.Bijlagen.addNew();
        bijlage.Titel.setValue(QStringLiteral("bijlage %1").arg(b));
        vul(bijlage.Regels, QStringLiteral("bijlage %1").arg(b), b + 1);
    }
    writer->save(*storage);
    const qint32 key = storage->getStorageForObject(&bewaard)->key();

    auto reader = std::make_unique<BDEObjectStoreT>(blokConfiguration(), fProfile);
    reader->queryCache().setReportFolder(QString());
    const int before = reader->statementCount();
    auto gelezen = reader->openStorageOfClass(QStringLiteral("RoBlokT"), BDEObjectStorageIdentifierT(key));
    // The block, the headings (object field and list at once) and the lines of
    // all three containers at once; by depth it took the line class twice.
    EXPECT_EQ(reader->statementCount() - before, 3);

    // What was read is what was saved, items in their order.
    auto &blokGelezen = static_cast<RoBlokT &>(*gelezen->getObject());
    DataDiffListT verschillen;
    EXPECT_FALSE(blokGelezen.differs(bewaard, &verschillen));
    EXPECT_EQ(blokGelezen.Naam.getValue(), QStringLiteral("blok"));
    ASSERT_EQ(blokGelezen.Regels.getCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(blokGelezen.Regels.getObjects(i).Tekst.getValue(), QStringLiteral("blok %1").arg(i));
        EXPECT_EQ(blokGelezen.Regels.getObjects(i).Volgorde.getValue(), 3 - i);
    }
    const RoKopT &kopGelezen = blokGelezen.Kop.getObject();
    EXPECT_EQ(kopGelezen.Titel.getValue(), QStringLiteral("kop"));
    ASSERT_EQ(kopGelezen.Regels.getCount(), 2);
    EXPECT_EQ(kopGelezen.Regels.getObjects(1).Tekst.getValue(), QStringLiteral("kop 1"));
    ASSERT_EQ(blokGelezen.Bijlagen.getCount(), 2);
    for (int b = 0; b < 2; ++b) {
        const RoKopT &bijlage = blokGelezen.Bijlagen.getObjects(b);
        EXPECT_EQ(bijlage.Titel.getValue(), QStringLiteral("bijlage %1").arg(b));
        ASSERT_EQ(bijlage.Regels.getCount(), b + 1);
        EXPECT_EQ(bijlage.Regels.getObjects(b).Tekst.getValue(), QStringLiteral("bijlage %1 %2").arg(b).arg(b));
    }
    // Every row became an entry, and reading changed nothing.
    EXPECT_EQ(gelezen->objectStorageCount(), storage->objectStorageCount());
    const int afterRead = reader->statementCount();
    reader->save(*gelezen);
    EXPECT_EQ(reader->statementCount(), afterRead);
}

TEST_P(ReadOrderOnEngine, ACycleOfClassesIsReadRoundByRound)
{
    // The child holds children of its own class: each depth is a round.
    auto store = newStore();
    auto storage = store->newStorage();
    auto &root = static_cast<PtRootT &>(*storage->getObject());
    PtChildT *deeper = &root.Items.addNew();
    for (int depth = 0; depth < 4; ++depth) {
        deeper->Naam.setValue(QStringLiteral("diepte %1").arg(depth));
        deeper = &deeper->Kinderen.addNew();
    }
    deeper->Naam.setValue(QStringLiteral("onderste"));
    store->save(*storage);
    const qint32 key = storage->getStorageForObject(&root)->key();

    auto reader = newStore();
    auto gelezen = reader->openStorage(BDEObjectStorageIdentifierT(key));
    const PtChildT *child = &static_cast<PtRootT &>(*gelezen->getObject()).Items.getObjects(0);
    for (int depth = 0; depth < 4; ++depth) {
        EXPECT_EQ(child->Naam.getValue(), QStringLiteral("diepte %1").arg(depth));
        ASSERT_EQ(child->Kinderen.getCount(), 1);
        child = &child->Kinderen.getObjects(0);
    }
    EXPECT_EQ(child->Naam.getValue(), QStringLiteral("onderste"));
    EXPECT_EQ(child->Kinderen.getCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReadOrderOnEngine, ::testing::Values(PtEngineT::SQLite, PtEngineT::PostgreSQL),
                         engineName);

} // namespace
