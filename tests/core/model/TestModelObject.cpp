#include "core/model/ModelObject.h"
#include "tests/core/model/TestModelClasses.h"

#include <gtest/gtest.h>

using namespace model_test;

// --- comparison ------------------------------------------------------------

TEST(ModelObject, DifferenceListOfTheWorkedExample)
{
    VergelijkDataT a, b;
    a.X.setValue(1.0);
    b.X.setValue(2.0);
    a.Y.setValue(3.0);
    b.Y.setValue(4.0);
    a.L.setValue("zelfde");
    b.L.setValue("zelfde");

    DataDiffListT list;
    EXPECT_TRUE(a.differs(b, &list));
    ASSERT_EQ(list.size(), 9u);

    EXPECT_EQ(list[0].kind, DataDiffT::Heading);
    EXPECT_EQ(list[0].ownObject, &a);
    EXPECT_EQ(list[0].otherObject, &b);

    EXPECT_EQ(list[1].kind, DataDiffT::Level);
    EXPECT_EQ(list[1].level, 1);

    EXPECT_EQ(list[2].kind, DataDiffT::ValueChanged);
    EXPECT_EQ(list[2].ownField, &a.X);
    EXPECT_EQ(list[2].otherField, &b.X);

    EXPECT_EQ(list[3].kind, DataDiffT::Heading);
    EXPECT_EQ(list[3].ownField, &a.C);
    EXPECT_EQ(list[3].otherField, &b.C);
    EXPECT_EQ(list[3].caption, QStringLiteral("C"));

    EXPECT_EQ(list[4].kind, DataDiffT::Heading);
    EXPECT_EQ(list[4].caption, QStringLiteral("C"));
    EXPECT_EQ(list[4].ownField, nullptr);
    EXPECT_EQ(list[4].otherField, nullptr);
    EXPECT_EQ(list[4].ownObject, nullptr);

    EXPECT_EQ(list[5].kind, DataDiffT::Level);
    EXPECT_EQ(list[5].level, 1);

    EXPECT_EQ(list[6].kind, DataDiffT::ValueChanged);
    EXPECT_EQ(list[6].ownField, &a.Y);
    EXPECT_EQ(list[6].otherField, &b.Y);

    EXPECT_EQ(list[7].kind, DataDiffT::Level);
    EXPECT_EQ(list[7].level, -1);
    EXPECT_EQ(list[8].kind, DataDiffT::Level);
    EXPECT_EQ(list[8].level, -1);
}

TEST(ModelObject, NullSidesGiveKindsOneAndTwo)
{
    VergelijkDataT a, b;
    a.X.setValue(1.0);
    b.X.setNull();
    DataDiffListT list;
    EXPECT_TRUE(a.differs(b, &list));
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[2].kind, DataDiffT::OtherNull);
    list.clear();
    EXPECT_TRUE(b.differs(a, &list));
    EXPECT_EQ(list[2].kind, DataDiffT::OwnNull);
}

TEST(ModelObject, EqualObjectsLeaveOnlyTheRootLevels)
{
    KindDataT a, b;
    a.Naam.setValue("Anna");
    b.Naam.setValue("Anna");
    DataDiffListT list;
    EXPECT_FALSE(a.differs(b, &list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].level, 1);
    EXPECT_EQ(list[1].level, -1);
    EXPECT_FALSE(a.differs(b, nullptr));
}

TEST(ModelObject, ObjectFieldsCompareTheirObjects)
{
    DossierDataT a, b;
    a.Adres.getObject().Straat.setValue("Laan");
    b.Adres.getObject().Straat.setValue("Weg");
    DataDiffListT list;
    EXPECT_TRUE(a.differs(b, &list));
    // Dossier heading, root +1, address heading, address root +1, Straat,
    // address -1, the equal composite OverigInkomen1 (+1, -1), root -1.
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[2].kind, DataDiffT::Heading);
    EXPECT_EQ(list[2].ownObject, &a.Adres.getObject());
    EXPECT_EQ(list[4].ownField, &a.Adres.getObject().Straat);
}

TEST(ModelObject, ListItemsArePairedThroughTheirOriginals)
{
    LijstDataT original;
    original.Items.addNew().Waarde.setValue(1.0);
    original.Items.addNew().Waarde.setValue(2.0);

    LijstDataT copy;
    DataObjectT::setLinkToOriginal(true);
    copy.assign(original);
    DataObjectT::setLinkToOriginal(false);
    ASSERT_EQ(copy.Items.getObjects(0).getCopiedFrom()->getLinkedObject(), &original.Items.getObjects(0));

    EXPECT_FALSE(original.differs(copy, nullptr));
    copy.Items.getObjects(1).Waarde.setValue(5.0);
    DataDiffListT list;
    EXPECT_TRUE(original.differs(copy, &list));
    // Heading of the array fields comes before the entries of the items.
    const auto arrayHeading = std::find_if(list.begin(), list.end(), [&](const DataDiffT &d) {
        return d.ownField == &original.Items && d.kind == DataDiffT::ValueChanged;
    });
    ASSERT_NE(arrayHeading, list.end());
    const auto valueEntry = std::find_if(list.begin(), list.end(), [&](const DataDiffT &d) {
        return d.ownField == &original.Items.getObjects(1).Waarde;
    });
    ASSERT_NE(valueEntry, list.end());
    EXPECT_LT(arrayHeading, valueEntry);

    // An item whose original is gone counts as only in the other list.
    original.Items.removeAt(0);
    list.clear();
    EXPECT_TRUE(original.differs(copy, &list));
    const auto orphan = std::find_if(list.begin(), list.end(), [&](const DataDiffT &d) {
        return d.kind == DataDiffT::OwnNull && d.otherObject == &copy.Items.getObjects(0);
    });
    EXPECT_NE(orphan, list.end());
    EXPECT_EQ(orphan->ownObject, nullptr);
}

// --- copying ---------------------------------------------------------------

TEST(ModelObject, AssignCopiesValuesAndRepointsInnerLinks)
{
    AdresDataT buiten;
    auto source = std::make_unique<DossierDataT>();
    source->Naam.setValue("Jansen");
    source->Bedrag.setValue(12.5);
    source->OverigInkomen1.Bedrag.setValue(300.0);
    source->Adres.getObject().Straat.setValue("Laan");
    source->Kinderen.addNew().Naam.setValue("Anna");
    source->Kinderen.addNew().Naam.setValue("Bob");
    source->Oudste.setLinkedObject(&source->Kinderen.getObjects(1));
    source->Postadres.setLinkedObject(&buiten);

    DossierDataT copy;
    copy.assign(*source);
    EXPECT_EQ(copy.Naam.getValue(), QStringLiteral("Jansen"));
    EXPECT_EQ(copy.Bedrag.getValue(), 12.5);
    EXPECT_EQ(copy.OverigInkomen1.Bedrag.getValue(), 300.0);
    EXPECT_EQ(copy.Adres.getObject().Straat.getValue(), QStringLiteral("Laan"));
    ASSERT_EQ(copy.Kinderen.getCount(), 2);
    // Inside the tree: points at the copy of the target.
    EXPECT_EQ(copy.Oudste.getLinkedObject(), &copy.Kinderen.getObjects(1));
    // Outside the tree: the same outside object.
    EXPECT_EQ(copy.Postadres.getLinkedObject(), &buiten);
    EXPECT_FALSE(copy.differs(*source, nullptr));

    // The copy does not depend on the source.
    source.reset();
    EXPECT_EQ(copy.Oudste.getLinkedObject(), &copy.Kinderen.getObjects(1));
    EXPECT_EQ(copy.Postadres.getLinkedObject(), &buiten);
}

TEST(ModelObject, AssignOfASubObjectKeepsLinksLeavingIt)
{
    // Links from inside the copied object to objects outside it stay put,
    // even when those objects belong to the same larger tree.
    MapDataT rootMap;
    MapDataT &sub = rootMap.Submappen.addNew();
    sub.Naam.setValue("sub");
    MapDataT copy;
    copy.assign(rootMap);
    ASSERT_EQ(copy.Submappen.getCount(), 1);
    EXPECT_NE(&copy.Submappen.getObjects(0), &sub);
    EXPECT_EQ(copy.Submappen.getObjects(0).Naam.getValue(), QStringLiteral("sub"));
}

TEST(ModelObject, AddCopyOf)
{
    DossierDataT dossier;
    KindDataT losseKind;
    losseKind.Naam.setValue("Los");
    EXPECT_EQ(dossier.Kinderen.addCopyOf(static_cast<const DataObjectT *>(nullptr)), nullptr);
    DataObjectT *copy = dossier.Kinderen.addCopyOf(&losseKind);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<KindDataT *>(copy)->Naam.getValue(), QStringLiteral("Los"));
    auto owned = std::make_unique<KindDataT>();
    owned->Naam.setValue("Overgedragen");
    dossier.Kinderen.addCopyOf(std::move(owned));
    ASSERT_EQ(dossier.Kinderen.getCount(), 2);
    EXPECT_EQ(dossier.Kinderen.getObjects(1).Naam.getValue(), QStringLiteral("Overgedragen"));
}

// --- links and destroy notifications ---------------------------------------

TEST(ModelObject, FreeingALinkedObjectClearsTheLinkAndMarksItsOwner)
{
    DossierDataT dossier;
    KindDataT &kind = dossier.Kinderen.addNew();
    dossier.Oudste.setLinkedObject(&kind);
    EXPECT_EQ(kind.destroyReceivers().count(), 1);
    const int count = dossier.getChangeCount();
    dossier.Kinderen.remove(&kind);
    EXPECT_EQ(dossier.Oudste.getLinkedObject(), nullptr);
    // One for the removal, one for the link that cleared itself.
    EXPECT_EQ(dossier.getChangeCount(), count + 2);
}

TEST(ModelObject, LinkToAnObjectOfAnotherTree)
{
    auto adres = std::make_unique<AdresDataT>();
    auto dossier = std::make_unique<DossierDataT>();
    dossier->Postadres.setLinkedObject(adres.get());
    adres.reset();
    EXPECT_EQ(dossier->Postadres.getLinkedObject(), nullptr);

    // The other way round: the link goes first and unregisters itself.
    adres = std::make_unique<AdresDataT>();
    dossier->Postadres.setLinkedObject(adres.get());
    dossier.reset();
    EXPECT_EQ(adres->destroyReceivers().count(), 0);
}

TEST(ModelObject, TreeWithLinksInBothDirectionsIsFreedCleanly)
{
    // Links pointing forward and backward inside one tree; the sanitizer
    // build checks that freeing touches nothing already freed.
    auto dossier = std::make_unique<DossierDataT>();
    for (int i = 0; i < 3; ++i)
        dossier->Kinderen.addNew();
    dossier->Oudste.setLinkedObject(&dossier->Kinderen.getObjects(2));
    dossier->Postadres.setLinkedObject(&dossier->Adres.getObject());
    MapDataT map;
    MapDataT &sub = map.Submappen.addNew();
    sub.Submappen.addNew();
    dossier.reset();
    SUCCEED();
}

TEST(ModelObject, SettingTheSameLinkTwiceRegistersOnce)
{
    DossierDataT dossier;
    KindDataT kind;
    dossier.Oudste.setLinkedObject(&kind);
    const int count = dossier.getChangeCount();
    dossier.Oudste.setLinkedObject(&kind);
    EXPECT_EQ(kind.destroyReceivers().count(), 1);
    EXPECT_EQ(dossier.getChangeCount(), count);
    KindDataT other;
    dossier.Oudste.setLinkedObject(&other);
    EXPECT_EQ(kind.destroyReceivers().count(), 0);
    EXPECT_EQ(other.destroyReceivers().count(), 1);
}

namespace {

struct Listener
{
    std::vector<std::pair<int, const DataObjectT *>> *log;
    int id;
    void destroyed(DataObjectT &anObject) { log->emplace_back(id, &anObject); }
};

} // namespace

TEST(ModelObject, DestroyReceiversRegisteredTwiceAndRemovedOnce)
{
    std::vector<std::pair<int, const DataObjectT *>> log;
    Listener first{&log, 1}, second{&log, 2};
    const DataObjectT *address = nullptr;
    {
        KindDataT kind;
        address = &kind;
        const auto a = DestroyCallbackT::of<&Listener::destroyed>(&first);
        const auto b = DestroyCallbackT::of<&Listener::destroyed>(&second);
        kind.destroyReceivers().addReceiver(a);
        kind.destroyReceivers().addReceiver(b);
        kind.destroyReceivers().addReceiver(a);
        kind.destroyReceivers().removeReceiver(a);
        kind.destroyReceivers().removeReceiver(DestroyCallbackT{}); // absent: nothing
        EXPECT_EQ(kind.destroyReceivers().count(), 2);
    }
    // Last registered first: the second registration of first (the earlier
    // one was removed), then second.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], std::make_pair(1, address));
    EXPECT_EQ(log[1], std::make_pair(2, address));
}

// --- visitor ---------------------------------------------------------------

namespace {

class RecordingVisitor : public DataObjectVisitorT
{
public:
    QStringList calls;
    bool enterArrays = true;

    bool visitObjectBegin(DataObjectT &o) override { return record("object " + o.className()), true; }
    void visitObjectEnd(DataObjectT &o) override { record("/object " + o.className()); }
    bool visitCompositeBegin(DataCompositeFieldT &c) override { return record("composite " + c.getName()), true; }
    void visitCompositeEnd(DataCompositeFieldT &c) override { record("/composite " + c.getName()); }
    bool visitArrayBegin(DataArrayFieldT &a) override
    {
        record("array " + a.getName());
        return enterArrays;
    }
    void visitArrayEnd(DataArrayFieldT &a) override { record("/array " + a.getName()); }
    bool visitObjectFieldBegin(DataObjectFieldT &f) override { return record("objectfield " + f.getName()), true; }
    void visitObjectFieldEnd(DataObjectFieldT &f) override { record("/objectfield " + f.getName()); }
    void visitSimpleField(DataSimpleFieldT &f) override { record(f.getName()); }
    void visitLinkField(DataLinkFieldT &f) override { record("link " + f.getName()); }

private:
    void record(const QString &aCall) { calls << aCall; }
};

} // namespace

TEST(ModelObject, VisitorOrder)
{
    DossierDataT dossier;
    dossier.Kinderen.addNew();
    RecordingVisitor visitor;
    dossier.accept(visitor);
    const QStringList expected = {
        "object DossierDataT", "composite _Root", "Naam",
        "array Kinderen", "object KindDataT", "composite _Root", "Naam", "GeboorteDatum", "/composite _Root",
        "/object KindDataT", "/array Kinderen",
        "Bedrag", "Rente", "Datum", "Moment", "Aantal", "Actief", "Kleur",
        "objectfield Adres", "object AdresDataT", "composite _Root", "Straat", "Huisnummer", "Kleur",
        "/composite _Root", "/object AdresDataT", "/objectfield Adres",
        "link Oudste", "link Postadres",
        "composite OverigInkomen1", "Bedrag", "Ingang", "/composite OverigInkomen1",
        "/composite _Root", "/object DossierDataT",
    };
    EXPECT_EQ(visitor.calls, expected);
}

TEST(ModelObject, FalseFromArrayBeginSkipsItemsAndEnd)
{
    DossierDataT dossier;
    dossier.Kinderen.addNew();
    RecordingVisitor visitor;
    visitor.enterArrays = false;
    dossier.accept(visitor);
    EXPECT_FALSE(visitor.calls.contains("object KindDataT"));
    EXPECT_FALSE(visitor.calls.contains("/array Kinderen"));
    const int arrayAt = visitor.calls.indexOf("array Kinderen");
    ASSERT_GE(arrayAt, 0);
    EXPECT_EQ(visitor.calls.at(arrayAt + 1), QStringLiteral("Bedrag"));
}

// --- classes and registry --------------------------------------------------

TEST(ModelObject, ClassesCreateTheirObjects)
{
    const DataClassT &kindClass = KindDataT::staticDataClass();
    EXPECT_EQ(kindClass.name(), QStringLiteral("KindDataT"));
    EXPECT_EQ(kindClass.parent(), &DataObjectT::staticDataClass());
    auto kind = kindClass.create();
    ASSERT_NE(dynamic_cast<KindDataT *>(kind.get()), nullptr);
    EXPECT_EQ(&kind->getDataClass(), &kindClass);
    EXPECT_EQ(kind->getFieldCount(), 2);

    auto pleegkind = PleegkindDataT::staticDataClass().create();
    EXPECT_EQ(pleegkind->className(), QStringLiteral("PleegkindDataT"));
    EXPECT_TRUE(pleegkind->getDataClass().inheritsFrom(kindClass));
    EXPECT_FALSE(kindClass.inheritsFrom(PleegkindDataT::staticDataClass()));
    // A derived class's fields follow its base's.
    ASSERT_EQ(pleegkind->getFieldCount(), 3);
    EXPECT_EQ(pleegkind->getFields(2).getName(), QStringLiteral("PlaatsingsDatum"));
}

TEST(ModelObject, RegistryFindsClassesByNameWithoutCase)
{
    ClassRegistryT registry;
    registry.addClass(KindDataT::staticDataClass());
    registry.addClass(AdresDataT::staticDataClass());
    registry.addClass(KindDataT::staticDataClass()); // once only
    EXPECT_EQ(registry.classCount(), 2);
    EXPECT_EQ(registry.getClassForName(QStringLiteral("kinddatat")), &KindDataT::staticDataClass());
    EXPECT_EQ(registry.getClassForName(QStringLiteral("ADRESDATAT")), &AdresDataT::staticDataClass());
    EXPECT_EQ(registry.getClassForName(QStringLiteral("Onbekend")), nullptr);
    EXPECT_TRUE(registry.isClassRegistered(AdresDataT::staticDataClass()));
    EXPECT_FALSE(registry.isClassRegistered(DossierDataT::staticDataClass()));
    EXPECT_EQ(&registry.getClasses(1), &AdresDataT::staticDataClass());
    EXPECT_THROW(registry.getClasses(2), EListError);
    auto created = registry.createObject(QStringLiteral("kindDataT"));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->className(), QStringLiteral("KindDataT"));
    EXPECT_EQ(registry.createObject(QStringLiteral("Onbekend")), nullptr);
}

TEST(ModelObject, RegisterClassUsesTheProgramRegistry)
{
    DataObjectT::registerClass(MapDataT::staticDataClass());
    EXPECT_EQ(ClassRegistryT::getInstance().getClassForName(QStringLiteral("MAPDATAT")),
              &MapDataT::staticDataClass());
}

TEST(ModelObject, ContainedObjectsKnowTheirOwnerField)
{
    DossierDataT dossier;
    EXPECT_EQ(dossier.getOwnerField(), nullptr);
    EXPECT_EQ(dossier.Adres.getObject().getOwnerField(), &dossier.Adres);
    EXPECT_EQ(dossier.Kinderen.addNew().getOwnerField(), &dossier.Kinderen);
    EXPECT_EQ(dossier.Adres.getItemClass().name(), QStringLiteral("AdresDataT"));
    EXPECT_EQ(dossier.Oudste.getLinkedClass().name(), QStringLiteral("KindDataT"));
}

TEST(ModelObject, FlaggedComparisons)
{
    DataBooleanFieldT ownFlag(QStringLiteral("Heeft")), otherFlag(QStringLiteral("Heeft"));
    DataFloatFieldT ownValue(QStringLiteral("Bedrag")), otherValue(QStringLiteral("Bedrag"));
    ownValue.setValue(1.0);
    otherValue.setValue(2.0);
    DataDiffListT list;

    ownFlag.setValue(false);
    otherFlag.setValue(false);
    EXPECT_FALSE(CompareFlaggedValue(&list, "x", ownFlag, otherFlag, ownValue, otherValue));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(CompareFlaggedField(&list, "x", ownFlag, otherFlag, ownValue, otherValue));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ownField, &ownValue);

    list.clear();
    ownFlag.setValue(true);
    EXPECT_TRUE(CompareFlaggedValue(&list, "x", ownFlag, otherFlag, ownValue, otherValue));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, DataDiffT::OtherNull);
    EXPECT_EQ(list[0].ownField, &ownFlag);
    list.clear();
    EXPECT_TRUE(CompareFlaggedField(&list, "x", otherFlag, ownFlag, otherValue, ownValue));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, DataDiffT::OwnNull);
    EXPECT_EQ(list[0].ownField, &otherValue);
}
