#pragma once

#include <QString>
#include <memory>
#include <vector>

class BDEDataClassStorageDescriptionT;
class DataClassT;
class DataCompositeFieldT;
class DataFieldT;
class DataObjectT;

// How the objects of one stored class meet their table, worked out once per
// store from a prototype of the class: for every mapping entry where its
// field sits and what kind it is, and for every field the writer meets its
// column. The reader and the writer then find fields by position instead of
// comparing dotted paths and column names per value.
//
// Objects of one class have the same fields in the same order (fields are
// members made by the constructor). Each position is still checked against
// the prototype's field count and name on the way down; an object that
// differs is searched by path as before, so the answers are always those of
// the path look-up.

// What a field is to the store.
enum class BDEFieldKindT { Other, Simple, ObjectField, ArrayField, Link };
BDEFieldKindT fieldKindOf(const DataFieldT *aField);

// The literal kind of a simple field's value (the writer's table of field
// classes); Null for a simple field class the store does not write.
enum class BDELiteralKindT { Null, Text, Integer, Enumeration, Boolean, Date, DateTime, Float };
BDELiteralKindT literalKindOf(const DataFieldT &aField);

// Where a field sits below an object's root: its position in each composite
// from the root down, with the field count and the name met at each step.
class BDEFieldPlaceT
{
public:
    // No place: find gives none.
    BDEFieldPlaceT() = default;
    // The place of a field of a prototype.
    static BDEFieldPlaceT of(const DataFieldT &aField);

    bool isEmpty() const { return fSteps.empty(); }
    // The field at this place when every step matches; else none.
    DataFieldT *find(const DataObjectT &anObject) const;

private:
    struct StepT
    {
        int position;
        int count;
        QString name;
    };
    std::vector<StepT> fSteps;
};

class BDEClassLayoutT
{
public:
    // One mapping entry, in mapping order, with the correlation name its
    // column gets in a select ("field1", "field2", ...).
    struct ColumnT
    {
        QString path;
        QString column;
        QString alias;
        QString secondAlias; // alias + "_1", read when the first gives Null
        BDEFieldKindT kind = BDEFieldKindT::Other;
        BDEFieldPlaceT place; // empty when the prototype lacks the path
    };

    // One field of a composite as the writer meets it, with the column of its
    // path (empty when the mapping has none) and, for a composite, its fields.
    struct WrittenFieldT
    {
        QString name;
        QString column;
        BDELiteralKindT literal = BDELiteralKindT::Null;
        std::vector<WrittenFieldT> fields;
    };

    explicit BDEClassLayoutT(const BDEDataClassStorageDescriptionT &aDescription);
    ~BDEClassLayoutT();
    BDEClassLayoutT(const BDEClassLayoutT &) = delete;
    BDEClassLayoutT &operator=(const BDEClassLayoutT &) = delete;

    const DataClassT &dataClass() const;
    const QString &tableName() const;
    const std::vector<ColumnT> &columns() const { return fColumns; }
    // The fields of the root composite.
    const std::vector<WrittenFieldT> &writtenFields() const { return fWrittenFields; }
    // The classes of the rows its mapped containers hold (object fields and
    // arrays), each once, in mapping order.
    const std::vector<const DataClassT *> &heldClasses() const { return fHeldClasses; }
    // The field of a mapping entry in anObject (an object of this class),
    // found by place or else by path, and its kind; none when it has none.
    DataFieldT *fieldOf(const DataObjectT &anObject, const ColumnT &aColumn, BDEFieldKindT &aKind) const;

private:
    void addHeldClass(const DataFieldT &aField, BDEFieldKindT aKind);

    const BDEDataClassStorageDescriptionT &fDescription;
    std::vector<ColumnT> fColumns;
    std::vector<WrittenFieldT> fWrittenFields;
    std::vector<const DataClassT *> fHeldClasses;
};
