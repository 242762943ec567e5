#include "core/model/ModelObject.h"
#include "core/model/ModelTexts.h"
#include "tests/core/model/TestModelClasses.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace model_test;

namespace {

TDateTime dayOf(int aYear, int aMonth, int aDay)
{
    return DayCountFromDate(QDate(aYear, aMonth, aDay));
}

} // namespace

// --- change counting -------------------------------------------------------

TEST(ModelFields, SameValueTwiceCountsOnce)
{
    DossierDataT dossier;
    const int start = dossier.getChangeCount();
    dossier.Aantal.setValue(7);
    dossier.Aantal.setValue(7);
    EXPECT_EQ(dossier.getChangeCount(), start + 1);
    EXPECT_EQ(dossier.Aantal.getValue(), 7);
}

TEST(ModelFields, NullOnUnassignedCountsOnceThenNotAgain)
{
    DossierDataT dossier;
    const int start = dossier.getChangeCount();
    ASSERT_TRUE(dossier.Bedrag.value().isUnassigned());
    dossier.Bedrag.setNull();
    EXPECT_EQ(dossier.getChangeCount(), start + 1);
    EXPECT_TRUE(dossier.Bedrag.value().isNull());
    dossier.Bedrag.setNull();
    EXPECT_EQ(dossier.getChangeCount(), start + 1);
}

TEST(ModelFields, ChangeInsideContainedObjectCountsOnThatObjectOnly)
{
    DossierDataT dossier;
    KindDataT &kind = dossier.Kinderen.addNew();
    const int outer = dossier.getChangeCount();
    const int inner = kind.getChangeCount();
    kind.Naam.setValue("Piet");
    dossier.Adres.getObject().Straat.setValue("Dorpsstraat");
    EXPECT_EQ(dossier.getChangeCount(), outer);
    EXPECT_EQ(kind.getChangeCount(), inner + 1);
    EXPECT_EQ(dossier.Adres.getObject().getChangeCount(), 1);
    // Adding and removing items counts on the object holding the list.
    dossier.Kinderen.addNew();
    dossier.Kinderen.removeAt(0);
    EXPECT_EQ(dossier.getChangeCount(), outer + 2);
}

TEST(ModelFields, FieldOutsideAnyObjectMarksNothing)
{
    DataIntegerFieldT loose(QStringLiteral("Los"));
    loose.setValue(3);
    EXPECT_EQ(loose.getOwnerObject(), nullptr);
    EXPECT_EQ(loose.getValue(), 3);
}

// --- conversions -----------------------------------------------------------

TEST(ModelFields, DateFieldDropsTheTime)
{
    DossierDataT dossier;
    const TDateTime moment = dayOf(2024, 3, 15) + (14.5 / 24.0);
    dossier.Datum.setValue(moment);
    EXPECT_EQ(dossier.Datum.getValue(), dayOf(2024, 3, 15));
    dossier.Moment.setValue(moment);
    EXPECT_EQ(dossier.Moment.getValue(), moment);
}

TEST(ModelFields, ConversionFailureKeepsValueAndMarksNothing)
{
    DossierDataT dossier;
    dossier.Aantal.setValue(5);
    dossier.Datum.setValue(dayOf(2024, 1, 1));
    dossier.Actief.setValue(true);
    const int count = dossier.getChangeCount();
    dossier.Aantal.setValue(DataValueT::fromText(QStringLiteral("abc")));
    dossier.Datum.setValue(DataValueT::fromText(QStringLiteral("geen datum")));
    dossier.Actief.setValue(DataValueT::fromText(QStringLiteral("misschien")));
    dossier.Bedrag.setValue(DataValueT::fromText(QStringLiteral("12,5x")));
    EXPECT_EQ(dossier.getChangeCount(), count);
    EXPECT_EQ(dossier.Aantal.getValue(), 5);
    EXPECT_EQ(dossier.Datum.getValue(), dayOf(2024, 1, 1));
    EXPECT_TRUE(dossier.Actief.getValue());
    EXPECT_TRUE(dossier.Bedrag.value().isUnassigned());
}

TEST(ModelFields, ConversionsBetweenKinds)
{
    struct Case
    {
        DataValueT given;
        std::optional<qint32> integer;
        std::optional<double> number;
        std::optional<bool> boolean;
    };
    const Case cases[] = {
        {DataValueT::fromText(QStringLiteral("42")), 42, 42.0, true},
        {DataValueT::fromText(QStringLiteral(" -3 ")), -3, -3.0, true},
        {DataValueT::fromText(QStringLiteral("TRUE")), std::nullopt, std::nullopt, true},
        {DataValueT::fromText(QStringLiteral("False")), std::nullopt, std::nullopt, false},
        {DataValueT::fromFloat(2.5), 2, 2.5, true}, // half to even
        {DataValueT::fromFloat(3.5), 4, 3.5, true},
        {DataValueT::fromInteger(0), 0, 0.0, false},
        {DataValueT::fromBoolean(true), -1, -1.0, true},
        {DataValueT::fromFloat(1e12), std::nullopt, 1e12, true}, // beyond 32 bits
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.given.debugText().toStdString());
        EXPECT_EQ(c.given.toInteger(), c.integer);
        EXPECT_EQ(c.given.toFloat(), c.number);
        EXPECT_EQ(c.given.toBoolean(), c.boolean);
    }
}

TEST(ModelFields, ValuesFromDatabaseVariants)
{
    EXPECT_TRUE(DataValueT::fromVariant(QVariant()).isNull());
    EXPECT_TRUE(DataValueT::fromVariant(QVariant(QMetaType(QMetaType::Int))).isNull());
    EXPECT_EQ(DataValueT::fromVariant(QVariant(42)), DataValueT::fromInteger(42));
    EXPECT_EQ(DataValueT::fromVariant(QVariant(qlonglong(-7))), DataValueT::fromInteger(-7));
    EXPECT_EQ(DataValueT::fromVariant(QVariant(qlonglong(1) << 40)), DataValueT::fromFloat(double(qlonglong(1) << 40)));
    EXPECT_EQ(DataValueT::fromVariant(QVariant(2.5)), DataValueT::fromFloat(2.5));
    EXPECT_EQ(DataValueT::fromVariant(QVariant(true)), DataValueT::fromBoolean(true));
    EXPECT_EQ(DataValueT::fromVariant(QVariant(QStringLiteral("x"))), DataValueT::fromText(QStringLiteral("x")));
    EXPECT_EQ(DataValueT::fromVariant(QVariant(QDate(1900, 1, 1))), DataValueT::fromDateTime(2.0));
    EXPECT_EQ(DataValueT::fromVariant(QVariant(QDateTime(QDate(1900, 1, 1), QTime(6, 0)))),
              DataValueT::fromDateTime(2.25));
    EXPECT_EQ(DataValueT::fromDateTime(2.25).toVariant(), QVariant(2.25));
    EXPECT_FALSE(DataValueT::null().toVariant().isValid());

    // A database integer read into a boolean or a date field.
    DataBooleanFieldT flag(QStringLiteral("B"));
    flag.setValue(DataValueT::fromVariant(QVariant(-1)));
    EXPECT_TRUE(flag.getValue());
    DataDateFieldT date(QStringLiteral("D"));
    date.setValue(DataValueT::fromVariant(QVariant(45000.75)));
    EXPECT_EQ(date.getValue(), 45000.0);
}

TEST(ModelFields, ValueEqualityKeepsKindsApart)
{
    EXPECT_FALSE(DataValueT::fromInteger(5) == DataValueT::fromFloat(5.0));
    EXPECT_FALSE(DataValueT() == DataValueT::null());
    EXPECT_TRUE(DataValueT::fromText(QStringLiteral("a")) == DataValueT::fromText(QStringLiteral("a")));
    EXPECT_FALSE(DataValueT::fromText(QStringLiteral("a")) == DataValueT::fromText(QStringLiteral("A")));
}

TEST(ModelFields, TextKeepsCharactersBeyondLatin1)
{
    // Text is kept as Unicode; nothing is lost to an 8-bit code page.
    DossierDataT dossier;
    const QString name = QStringLiteral("Zo\u00eb \u0160koda \u20ac \u4e2d");
    dossier.Naam.setValue(name);
    EXPECT_EQ(dossier.Naam.getValue(), name);
}

TEST(ModelFields, GettersGiveZeroForNullAndUnassigned)
{
    DossierDataT dossier;
    EXPECT_EQ(dossier.Aantal.getValue(), 0);
    EXPECT_EQ(dossier.Bedrag.getValue(), 0.0);
    EXPECT_FALSE(dossier.Actief.getValue());
    EXPECT_EQ(dossier.Naam.getValue(), QString());
    EXPECT_TRUE(dossier.Naam.isNull());
    dossier.Naam.setValue("");
    EXPECT_FALSE(dossier.Naam.isNull());
}

// --- names and paths -------------------------------------------------------

TEST(ModelFields, PathsStartBelowTheRoot)
{
    DossierDataT dossier;
    EXPECT_EQ(dossier.Naam.getPath(), QStringLiteral("Naam"));
    EXPECT_EQ(dossier.OverigInkomen1.Bedrag.getPath(), QStringLiteral("OverigInkomen1.Bedrag"));
    EXPECT_EQ(dossier.root().getPath(), QString());
    EXPECT_EQ(dossier.OverigInkomen1.Bedrag.getOwnerObject(), &dossier);
}

TEST(ModelFields, FieldForPath)
{
    DossierDataT dossier;
    struct Case
    {
        const char *path;
        const DataFieldT *expected;
    };
    const Case cases[] = {
        {"OverigInkomen1.Bedrag", &dossier.OverigInkomen1.Bedrag},
        {"overiginkomen1.BEDRAG", &dossier.OverigInkomen1.Bedrag},
        {"Naam", &dossier.Naam},
        {"OverigInkomen1", &dossier.OverigInkomen1},
        {"Adres.Straat", nullptr},        // never into a contained object
        {"Naam.Iets", nullptr},           // a simple field has no sub-fields
        {"Kinderen.Naam", nullptr},       // nor has a list
        {"Onbekend", nullptr},
        {"OverigInkomen1.Onbekend", nullptr},
        {"", nullptr},
        {"OverigInkomen1.", nullptr},
        {"\u00e9", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(dossier.getFieldForPath(QString::fromUtf8(c.path)), c.expected);
    }
}

TEST(ModelFields, NameLookupFoldsOnlyAsciiLetters)
{
    DataCompositeFieldT composite(QStringLiteral("C"));
    DataFieldT &accented = composite.addStringField(QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(composite.getFieldForName(QStringLiteral("CAF\u00e9")), &accented);
    EXPECT_EQ(composite.getFieldForName(QStringLiteral("CAF\u00c9")), nullptr);
}

TEST(ModelFields, FirstOfEqualNamesWins)
{
    DataCompositeFieldT composite(QStringLiteral("C"));
    DataFieldT &first = composite.addIntegerField(QStringLiteral("Dubbel"));
    composite.addIntegerField(QStringLiteral("DUBBEL"));
    EXPECT_EQ(composite.getFieldForName(QStringLiteral("dubbel")), &first);
    EXPECT_THROW(composite.getFields(2), EListError);
}

// --- comparison of fields --------------------------------------------------

TEST(ModelFields, NotDefaultFieldsNeverDifferExceptText)
{
    DataFloatFieldT a(QStringLiteral("RenteNotDefault")), b(QStringLiteral("RenteNotDefault"));
    a.setValue(1.0);
    b.setValue(2.0);
    DataDiffListT list;
    EXPECT_FALSE(a.differs(b, &list));
    EXPECT_TRUE(list.empty());

    DataStringFieldT s(QStringLiteral("OmschrijvingNOTDEFAULT")), t(QStringLiteral("OmschrijvingNOTDEFAULT"));
    s.setValue("a");
    t.setValue("b");
    EXPECT_TRUE(s.differs(t, &list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, DataDiffT::ValueChanged);
}

TEST(ModelFields, EmptyTextEqualsNullButZeroDiffersFromNull)
{
    DataStringFieldT empty(QStringLiteral("T")), null(QStringLiteral("T"));
    empty.setValue("");
    null.setNull();
    EXPECT_FALSE(empty.differs(null, nullptr));
    EXPECT_FALSE(null.differs(empty, nullptr));

    DataFloatFieldT zero(QStringLiteral("F")), nullFloat(QStringLiteral("F"));
    zero.setValue(0.0);
    nullFloat.setNull();
    DataDiffListT list;
    EXPECT_TRUE(zero.differs(nullFloat, &list));
    EXPECT_TRUE(nullFloat.differs(zero, &list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, DataDiffT::OtherNull);
    EXPECT_EQ(list[0].ownField, &zero);
    EXPECT_EQ(list[0].otherField, &nullFloat);
    EXPECT_EQ(list[1].kind, DataDiffT::OwnNull);
}

TEST(ModelFields, UnassignedCountsAsNullOnlyForEquality)
{
    DataIntegerFieldT unassigned(QStringLiteral("I")), null(QStringLiteral("I")), five(QStringLiteral("I"));
    null.setNull();
    five.setValue(5);
    EXPECT_FALSE(unassigned.differs(null, nullptr));
    DataDiffListT list;
    EXPECT_TRUE(five.differs(unassigned, &list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, DataDiffT::ValueChanged);
}

TEST(ModelFields, EqualCompositesGiveOnlyTheTwoLevelEntries)
{
    DataCompositeFieldT a(QStringLiteral("Inkomen")), b(QStringLiteral("Inkomen"));
    a.addFloatField(QStringLiteral("Bedrag")).setValue(10.0);
    b.addFloatField(QStringLiteral("Bedrag")).setValue(10.0);
    DataDiffListT list;
    EXPECT_FALSE(a.differs(b, &list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, DataDiffT::Level);
    EXPECT_EQ(list[0].level, 1);
    EXPECT_EQ(list[1].kind, DataDiffT::Level);
    EXPECT_EQ(list[1].level, -1);
}

TEST(ModelFields, MismatchedCompositesRaise)
{
    DataCompositeFieldT a(QStringLiteral("A")), b(QStringLiteral("A")), c(QStringLiteral("A"));
    a.addFloatField(QStringLiteral("X"));
    a.addFloatField(QStringLiteral("Y"));
    b.addFloatField(QStringLiteral("X"));
    c.addStringField(QStringLiteral("X"));
    c.addStringField(QStringLiteral("Y"));
    EXPECT_THROW(a.differs(b, nullptr), EListError);
    EXPECT_THROW(a.differs(c, nullptr), EInvalidCastError);
}

// --- clear, copy and assignValues -------------------------------------------

TEST(ModelFields, ClearEmptiesEveryKind)
{
    DossierDataT dossier;
    KindDataT &kind = dossier.Kinderen.addNew();
    dossier.Oudste.setLinkedObject(&kind);
    dossier.Naam.setValue("X");
    dossier.OverigInkomen1.Bedrag.setValue(3.0);
    dossier.Adres.getObject().Straat.setValue("Laan");
    dossier.clear();
    EXPECT_TRUE(dossier.Naam.value().isNull());
    EXPECT_TRUE(dossier.OverigInkomen1.Bedrag.value().isNull());
    EXPECT_EQ(dossier.Kinderen.getCount(), 0);
    EXPECT_EQ(dossier.Oudste.getLinkedObject(), nullptr);
    EXPECT_TRUE(dossier.Adres.getObject().Straat.value().isNull());

    // Clearing an empty list marks nothing.
    const int count = dossier.getChangeCount();
    dossier.Kinderen.clear();
    EXPECT_EQ(dossier.getChangeCount(), count);
}

TEST(ModelFields, CopyingThreeItemsOntoFiveReusesTheFirstThree)
{
    DossierDataT source, target;
    for (int i = 0; i < 3; ++i)
        source.Kinderen.addNew().Naam.setValue(QStringLiteral("Bron %1").arg(i));
    std::vector<const KindDataT *> before;
    for (int i = 0; i < 5; ++i)
        before.push_back(&target.Kinderen.addNew());
    target.assign(source);
    ASSERT_EQ(target.Kinderen.getCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&target.Kinderen.getObjects(i), before[i]);
        EXPECT_EQ(target.Kinderen.getObjects(i).Naam.getValue(), QStringLiteral("Bron %1").arg(i));
        EXPECT_EQ(target.Kinderen.getObjects(i).getOwnerField(), &target.Kinderen);
    }
}

TEST(ModelFields, AssignValuesStopsAtAnUnknownFieldClass)
{
    DataCompositeFieldT own(QStringLiteral("A")), other(QStringLiteral("A"));
    DataStringFieldT &text = own.addStringField(QStringLiteral("T"));
    DataBooleanFieldT &flag = own.addBooleanField(QStringLiteral("B"));
    own.addField<DataLinkFieldT>(QStringLiteral("L"), KindDataT::staticDataClass());
    other.addStringField(QStringLiteral("T")).setNull();
    other.addBooleanField(QStringLiteral("B")).setNull();
    other.addField<DataLinkFieldT>(QStringLiteral("L"), KindDataT::staticDataClass());
    try {
        own.assignValues(other);
        FAIL() << "no error";
    } catch (const ETarvoError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Unknown datafield in field[2] DataLinkFieldT"));
    }
    // The first two were assigned: null text becomes empty, null flag false.
    EXPECT_FALSE(text.isNull());
    EXPECT_EQ(text.getValue(), QString());
    EXPECT_FALSE(flag.isNull());
    EXPECT_FALSE(flag.getValue());
}

TEST(ModelFields, AssignValuesCarriesNullForNumbersAndDates)
{
    DataCompositeFieldT own(QStringLiteral("A")), other(QStringLiteral("A"));
    DataFloatFieldT &number = own.addFloatField(QStringLiteral("F"));
    DataDateFieldT &date = own.addDateField(QStringLiteral("D"));
    DataIntegerFieldT &integer = own.addIntegerField(QStringLiteral("I"));
    number.setValue(1.0);
    date.setValue(3.0);
    other.addFloatField(QStringLiteral("F"));
    other.addDateField(QStringLiteral("D")).setNull();
    other.addIntegerField(QStringLiteral("I")).setValue(9);
    own.assignValues(other);
    EXPECT_TRUE(number.value().isNull());
    EXPECT_TRUE(date.value().isNull());
    EXPECT_EQ(integer.getValue(), 9);
}

// --- enumeration fields ----------------------------------------------------

TEST(ModelFields, EnumerationFieldDisplayNames)
{
    AdresDataT adres;
    EXPECT_EQ(adres.Kleur.getDisplayName(), QString());
    EXPECT_EQ(adres.Kleur.getValue(), 0);
    adres.Kleur.setValue(7);
    EXPECT_EQ(adres.Kleur.getDisplayName(), QStringLiteral("Blauw"));
    adres.Kleur.setValue(4);
    EXPECT_EQ(adres.Kleur.getDisplayName(), QStringLiteral("??"));
    EXPECT_EQ(adres.Kleur.className(), QStringLiteral("KleurFieldT"));
    EXPECT_EQ(adres.Kleur.getTypeName(), QStringLiteral("DataEnumerationFieldT"));
    EXPECT_EQ(&adres.Kleur.getEnumeration(), &KleurEnumerationT::getInstance());
}

TEST(ModelFields, TypedEnumerationField)
{
    TypedKleurFieldT field(QStringLiteral("Kleur"));
    EXPECT_EQ(field.getValue(), static_cast<KleurT>(0));
    field.setValue(KleurT::Rood);
    EXPECT_EQ(field.getValue(), KleurT::Rood);
    EXPECT_EQ(field.value(), DataValueT::fromInteger(3));
    EXPECT_EQ(field.getDisplayName(), QStringLiteral("Rood"));
}

TEST(ModelFields, TypeNames)
{
    DossierDataT d;
    EXPECT_EQ(d.Aantal.getTypeName(), QStringLiteral("integer"));
    EXPECT_EQ(d.Bedrag.getTypeName(), QStringLiteral("DataFloatFieldT"));
    EXPECT_EQ(d.Rente.getTypeName(), QStringLiteral("DataFloatFieldT"));
    EXPECT_EQ(d.Datum.getTypeName(), QStringLiteral("DataDateFieldT"));
    EXPECT_EQ(d.Moment.getTypeName(), QStringLiteral("DataDateTimeFieldT"));
    EXPECT_EQ(d.Actief.getTypeName(), QStringLiteral("DataBooleanFieldT"));
    EXPECT_EQ(d.Naam.getTypeName(), QStringLiteral("DataStringFieldT"));
    EXPECT_EQ(d.OverigInkomen1.className(), QStringLiteral("InkomenFieldT"));
}
