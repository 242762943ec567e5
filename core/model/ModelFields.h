#pragma once

#include <cstdint>

// The typed fields every stored value of the model lives in. A model object
// (ModelObject.h) is a root composite field holding its named fields; composite
// fields group sub-fields, container fields own whole model objects (one, or a
// list), link fields refer to a model object owned elsewhere.
//
// Ownership: a composite owns its sub-fields, an array field its items, an
// object field its object; a link field owns nothing and is cleared when the
// object it points at is destroyed.

#include "core/base/Exceptions.h"
#include "core/base/Types.h"
#include "core/model/DataValue.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class DataObjectT;
class DataClassT;
class DataCompositeFieldT;
class DataCopyStatusT;
class DataObjectVisitorT;
class EnumerationT;
class ModelXmlElementT;
struct DataDiffT;

// The list a comparison appends its entries to (ModelObject.h has DataDiffT).
using DataDiffListT = std::vector<DataDiffT>;

// A pairwise operation met a field of another class than expected (two
// composites whose field lists do not match).
class EInvalidCastError : public ETarvoError
{
public:
    EInvalidCastError() : ETarvoError(QStringLiteral("Invalid class typecast")) {}
};

// Every field class names itself; the name appears in schema type names and
// error texts. Put this at the top of a field class that needs its own name:
//   class InkomenFieldT : public DataCompositeFieldT { TARVO_FIELD_CLASS(InkomenFieldT) ... };
#define TARVO_FIELD_CLASS(ClassName)                                                           \
public:                                                                                        \
    QString className() const override { return QStringLiteral(#ClassName); }                  \
                                                                                               \
private:

// The name a declaration helper gives a new field. Declarations name their
// fields with literals; such a name is made into text once per literal (per
// thread), so the fields of every object of a class share their names'
// text instead of each converting and holding a copy.
class DataFieldNameT
{
public:
    DataFieldNameT(const QString &aName) : fText(aName) {}
    DataFieldNameT(const char *aLiteral);

    const QString &text() const { return fText; }

private:
    QString fText;
};

class DataFieldT
{
public:
    explicit DataFieldT(QString aName);
    virtual ~DataFieldT();
    DataFieldT(const DataFieldT &) = delete;
    DataFieldT &operator=(const DataFieldT &) = delete;

    virtual QString className() const { return QStringLiteral("DataFieldT"); }

    const QString &getName() const { return fName; }
    // The composite holding this field; none for a root and a free field.
    DataCompositeFieldT *getParent() const { return fParent; }
    // The model object this field belongs to (through the parents), or none.
    DataObjectT *getOwnerObject() const;
    // Dotted path below the object's root: "OverigInkomen1.Bedrag".
    QString getPath() const;
    // Reports a change to the owning object (its change counter grows by one).
    void changed();

    // The field's state byte: 3 when created; 0 marks a field that must be
    // filled in, which makes the control bound to it required on a page.
    std::uint8_t getState() const { return fState; }
    void setState(std::uint8_t aState) { fState = aState; }

    // First pass of a copy (values, container items). Does nothing here.
    virtual void copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus);
    // Second pass of a copy: links re-pointed to the copies. Does nothing here.
    virtual void copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus);

    // Appends an element named after the field to aParent and returns it;
    // none for a field kind that is not written (links).
    virtual ModelXmlElementT *writeXML(ModelXmlElementT &aParent) const;
    // Reads the field from its own element. Here: marks the field changed.
    virtual void readXML(const ModelXmlElementT &anElement);
    // Appends the field's schema element to aSequence; named types go to aSchema.
    virtual void writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const;

    virtual void accept(DataObjectVisitorT &aVisitor) = 0;

    // True when the field differs from anOther (a field of the same class);
    // with a list the entries of the difference are appended to it.
    virtual bool differs(const DataFieldT &anOther, DataDiffListT *aList) const;

    // Empties the field.
    virtual void clear();

    // Used by DataCompositeFieldT::assignValues: takes over the value of the
    // field at the same position of another composite and returns true, or
    // returns false when this field class takes no part in assignValues.
    virtual bool assignValueFrom(const DataFieldT &anOther);

protected:
    // The field kind is grouped with the composites and containers when an
    // object is written to XML and XSD (they come before the simple fields).
    virtual bool isStructured() const { return false; }
    // The object whose root this field is; none but for a root composite.
    virtual DataObjectT *rootOwner() const;

private:
    friend class DataCompositeFieldT;

    QString fName;
    DataCompositeFieldT *fParent = nullptr;
    std::uint8_t fState = 3;
};

// ---------------------------------------------------------------------------
// Simple fields

class DataSimpleFieldT : public DataFieldT
{
public:
    using DataFieldT::DataFieldT;
    QString className() const override { return QStringLiteral("DataSimpleFieldT"); }

    const DataValueT &value() const { return fValue; }

    // Converts to the field's kind and stores; null and unassigned store null.
    // A value that does not convert is ignored (nothing stored, nothing
    // reported). Storing a value equal to the held one changes nothing;
    // anything else is stored and reported with changed().
    virtual void setValue(const DataValueT &aValue);
    virtual QString getTypeName() const { return QStringLiteral("DataSimpleFieldT"); }
    // The value as the XML text (see ModelTexts.h); null (or unassigned for
    // kinds without a zero text) gives a null value.
    virtual DataValueT getValueAsText() const;
    // Inverse of getValueAsText, then setValue. Float and date kinds raise
    // EConvertError on a text that does not parse (the field keeps its value).
    virtual void setValueFromText(const DataValueT &aText);
    virtual void assign(const DataSimpleFieldT &anOther);

    // Null or unassigned.
    bool isNull() const { return fValue.isNullOrUnassigned(); }
    void setNull() { setValue(DataValueT::null()); }

    void copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    ModelXmlElementT *writeXML(ModelXmlElementT &aParent) const override;
    void readXML(const ModelXmlElementT &anElement) override;
    void writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const override;
    void accept(DataObjectVisitorT &aVisitor) override;
    bool differs(const DataFieldT &anOther, DataDiffListT *aList) const override;
    // Storing null over null changes nothing in any field class; skipped,
    // since clearing an object clears the objects of its object fields too
    // and a tree read clears each of those again when it fills it.
    void clear() override
    {
        if (!fValue.isNull())
            setNull();
    }

protected:
    // The given (not null, not unassigned) value converted to this class's
    // kind; empty when it does not convert. The base keeps values as given.
    virtual std::optional<DataValueT> convert(const DataValueT &aValue) const;
    // Schema type of the field's element; may add a named simple type to aSchema.
    virtual QString schemaType(ModelXmlElementT &aSchema) const;
    // Differs rule of the numeric, date and boolean kinds (text overrides).
    bool valueDiffers(const DataSimpleFieldT &anOther, DataDiffListT *aList) const;

private:
    DataValueT fValue;
};

class DataIntegerFieldT : public DataSimpleFieldT
{
public:
    using DataSimpleFieldT::DataSimpleFieldT;
    using DataSimpleFieldT::setValue;
    QString className() const override { return QStringLiteral("DataIntegerFieldT"); }
    QString getTypeName() const override { return QStringLiteral("integer"); }

    qint32 getValue() const { return value().integerValue(); }
    void setValue(qint32 aValue) { setValue(DataValueT::fromInteger(aValue)); }
    bool assignValueFrom(const DataFieldT &anOther) override;

protected:
    std::optional<DataValueT> convert(const DataValueT &aValue) const override;
    QString schemaType(ModelXmlElementT &aSchema) const override;
};

class DataFloatFieldT : public DataSimpleFieldT
{
public:
    using DataSimpleFieldT::DataSimpleFieldT;
    using DataSimpleFieldT::setValue;
    QString className() const override { return QStringLiteral("DataFloatFieldT"); }
    QString getTypeName() const override { return QStringLiteral("DataFloatFieldT"); }

    double getValue() const { return value().floatValue(); }
    void setValue(double aValue) { setValue(DataValueT::fromFloat(aValue)); }
    DataValueT getValueAsText() const override;
    void setValueFromText(const DataValueT &aText) override;
    bool assignValueFrom(const DataFieldT &anOther) override;

protected:
    std::optional<DataValueT> convert(const DataValueT &aValue) const override;
    QString schemaType(ModelXmlElementT &aSchema) const override;
};

// A percentage (5.25 means 5.25 %); behaves as a float field, the class only
// tells the pages how to show it.
class DataPercentageFieldT : public DataFloatFieldT
{
public:
    using DataFloatFieldT::DataFloatFieldT;
    QString className() const override { return QStringLiteral("DataPercentageFieldT"); }
};

// A date: a day count whose fraction is always 0 (a given time is dropped).
class DataDateFieldT : public DataSimpleFieldT
{
public:
    using DataSimpleFieldT::DataSimpleFieldT;
    using DataSimpleFieldT::setValue;
    QString className() const override { return QStringLiteral("DataDateFieldT"); }
    QString getTypeName() const override { return QStringLiteral("DataDateFieldT"); }

    TDateTime getValue() const { return value().dateTimeValue(); }
    void setValue(TDateTime aValue) { setValue(DataValueT::fromDateTime(aValue)); }
    DataValueT getValueAsText() const override;
    void setValueFromText(const DataValueT &aText) override;
    bool assignValueFrom(const DataFieldT &anOther) override;

protected:
    std::optional<DataValueT> convert(const DataValueT &aValue) const override;
    QString schemaType(ModelXmlElementT &aSchema) const override;
};

class DataDateTimeFieldT : public DataSimpleFieldT
{
public:
    using DataSimpleFieldT::DataSimpleFieldT;
    using DataSimpleFieldT::setValue;
    QString className() const override { return QStringLiteral("DataDateTimeFieldT"); }
    QString getTypeName() const override { return QStringLiteral("DataDateTimeFieldT"); }

    TDateTime getValue() const { return value().dateTimeValue(); }
    void setValue(TDateTime aValue) { setValue(DataValueT::fromDateTime(aValue)); }
    DataValueT getValueAsText() const override;
    void setValueFromText(const DataValueT &aText) override;
    bool assignValueFrom(const DataFieldT &anOther) override;

protected:
    std::optional<DataValueT> convert(const DataValueT &aValue) const override;
    QString schemaType(ModelXmlElementT &aSchema) const override;
};

class DataBooleanFieldT : public DataSimpleFieldT
{
public:
    using DataSimpleFieldT::DataSimpleFieldT;
    using DataSimpleFieldT::setValue;
    QString className() const override { return QStringLiteral("DataBooleanFieldT"); }
    QString getTypeName() const override { return QStringLiteral("DataBooleanFieldT"); }

    bool getValue() const { return value().booleanValue(); }
    void setValue(bool aValue) { setValue(DataValueT::fromBoolean(aValue)); }
    // "true" / "false".
    DataValueT getValueAsText() const override;
    bool assignValueFrom(const DataFieldT &anOther) override;

protected:
    std::optional<DataValueT> convert(const DataValueT &aValue) const override;
    QString schemaType(ModelXmlElementT &aSchema) const override;
};

// Text. Null, unassigned and the empty text are equal for comparison, and
// the "NotDefault" rule of the other kinds does not apply.
class DataStringFieldT : public DataSimpleFieldT
{
public:
    using DataSimpleFieldT::DataSimpleFieldT;
    using DataSimpleFieldT::setValue;
    QString className() const override { return QStringLiteral("DataStringFieldT"); }
    QString getTypeName() const override { return QStringLiteral("DataStringFieldT"); }

    QString getValue() const { return value().textValue(); }
    void setValue(const QString &aValue) { setValue(DataValueT::fromText(aValue)); }
    void setValue(const char *aValue) { setValue(QString::fromUtf8(aValue)); }
    bool differs(const DataFieldT &anOther, DataDiffListT *aList) const override;
    bool assignValueFrom(const DataFieldT &anOther) override;

protected:
    std::optional<DataValueT> convert(const DataValueT &aValue) const override;
};

// An integer value of an enumeration (the stored value, not a row position).
// The enumeration is a program-wide instance, shared and not owned.
// EnumerationFieldT (ModelEnumerationFields.h) binds one enumeration to a
// field class of its own name.
class DataEnumerationFieldT : public DataSimpleFieldT
{
public:
    DataEnumerationFieldT(QString aName, const EnumerationT &anEnumeration);
    using DataSimpleFieldT::setValue;
    QString className() const override { return QStringLiteral("DataEnumerationFieldT"); }
    QString getTypeName() const override { return QStringLiteral("DataEnumerationFieldT"); }

    const EnumerationT &getEnumeration() const { return *fEnumeration; }
    qint32 getValue() const { return value().integerValue(); }
    void setValue(qint32 aValue) { setValue(DataValueT::fromInteger(aValue)); }
    // Empty when null or unassigned, else the member's display name ("??"
    // for a value that is no member).
    QString getDisplayName() const;
    bool assignValueFrom(const DataFieldT &anOther) override;

protected:
    std::optional<DataValueT> convert(const DataValueT &aValue) const override;
    QString schemaType(ModelXmlElementT &aSchema) const override;

private:
    const EnumerationT *fEnumeration;
};

// ---------------------------------------------------------------------------
// Composite fields

template <class T> class DataArrayFieldOfT;
template <class T> class DataObjectFieldOfT;
template <class T> class DataLinkFieldOfT;

// A named group of sub-fields, in the order they were added. Names are looked
// up without regard to case (only a..z folded), first match wins.
//
// Fields are declared as members, in order, e.g.
//   class InkomenFieldT : public DataCompositeFieldT {
//       TARVO_FIELD_CLASS(InkomenFieldT)
//   public:
//       using DataCompositeFieldT::DataCompositeFieldT;
//       DataFloatFieldT &Bedrag = addFloatField("Bedrag");
//       DataDateFieldT &Ingang = addDateField("Ingang");
//   };
class DataCompositeFieldT : public DataFieldT
{
public:
    using DataFieldT::DataFieldT;
    ~DataCompositeFieldT() override;
    QString className() const override { return QStringLiteral("DataCompositeFieldT"); }

    int getFieldCount() const { return static_cast<int>(fFields.size()); }
    // Raises EListError outside 0..count-1.
    DataFieldT &getFields(int anIndex);
    const DataFieldT &getFields(int anIndex) const;
    DataFieldT *getFieldForName(const QString &aName) const;
    // "A.B.C": descends through composite fields only (never into the objects
    // of container fields); none when any step is absent or not a composite.
    DataFieldT *getFieldForPath(const QString &aPath) const;

    // Appends the field and makes this composite its parent.
    DataFieldT &addField(std::unique_ptr<DataFieldT> aField);
    // Takes ownership of a field just created with new.
    DataFieldT &adoptField(DataFieldT *aField);
    // Creates a field of class F with the name (and further constructor
    // arguments) and appends it.
    template <class F, class... Args>
    F &addField(const DataFieldNameT &aName, Args &&...someArgs)
    {
        // Ownership is taken out of line: a unique_ptr per field class made
        // every model header costly to compile.
        return static_cast<F &>(adoptField(new F(aName.text(), std::forward<Args>(someArgs)...)));
    }
    DataStringFieldT &addStringField(const DataFieldNameT &aName) { return addField<DataStringFieldT>(aName); }
    DataDateFieldT &addDateField(const DataFieldNameT &aName) { return addField<DataDateFieldT>(aName); }
    DataDateTimeFieldT &addDateTimeField(const DataFieldNameT &aName) { return addField<DataDateTimeFieldT>(aName); }
    DataFloatFieldT &addFloatField(const DataFieldNameT &aName) { return addField<DataFloatFieldT>(aName); }
    DataPercentageFieldT &addPercentageField(const DataFieldNameT &aName) { return addField<DataPercentageFieldT>(aName); }
    DataIntegerFieldT &addIntegerField(const DataFieldNameT &aName) { return addField<DataIntegerFieldT>(aName); }
    DataBooleanFieldT &addBooleanField(const DataFieldNameT &aName) { return addField<DataBooleanFieldT>(aName); }
    template <class T> DataArrayFieldOfT<T> &addArrayField(const DataFieldNameT &aName)
    {
        return addField<DataArrayFieldOfT<T>>(aName);
    }
    template <class T> DataObjectFieldOfT<T> &addObjectField(const DataFieldNameT &aName)
    {
        return addField<DataObjectFieldOfT<T>>(aName);
    }
    template <class T> DataLinkFieldOfT<T> &addLinkField(const DataFieldNameT &aName)
    {
        return addField<DataLinkFieldOfT<T>>(aName);
    }

    // Frees all sub-fields, first to last.
    void removeAllFields();

    // Pairwise by position (this composite's count); every pair is compared.
    virtual bool fieldsDiffer(const DataCompositeFieldT &anOther, DataDiffListT *aList) const;
    // Copies sub-field values by position, for the other composite's count,
    // with each own sub-field's assignValueFrom; a sub-field class that takes
    // no part raises "Unknown datafield in field[<pos>] <class name>".
    virtual void assignValues(const DataCompositeFieldT &anOther);

    // The model object whose root this composite is; none for other composites.
    DataObjectT *ownerObject() const { return fOwnerObject; }

    void copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    void copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    ModelXmlElementT *writeXML(ModelXmlElementT &aParent) const override;
    void readXML(const ModelXmlElementT &anElement) override;
    void writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const override;
    void accept(DataObjectVisitorT &aVisitor) override;
    bool differs(const DataFieldT &anOther, DataDiffListT *aList) const override;
    void clear() override;

protected:
    bool isStructured() const override { return true; }
    DataObjectT *rootOwner() const override { return fOwnerObject; }

private:
    friend class DataObjectT;

    // Sub-field contents in XML/XSD order: structured fields, then simple ones.
    void writeSubFieldsXML(ModelXmlElementT &anElement) const;
    void writeSubFieldsXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const;
    void readSubFieldsXML(const ModelXmlElementT &anElement);

    std::vector<std::unique_ptr<DataFieldT>> fFields;
    DataObjectT *fOwnerObject = nullptr;
};

// ---------------------------------------------------------------------------
// Container fields

// Holds model objects of one class (itemClass), created through that class.
class DataContainerFieldT : public DataFieldT
{
public:
    DataContainerFieldT(QString aName, const DataClassT &anItemClass);
    QString className() const override { return QStringLiteral("DataContainerFieldT"); }
    const DataClassT &getItemClass() const { return *fItemClass; }

protected:
    bool isStructured() const override { return true; }
    // Makes this field the owner field of an object it created.
    void adopt(DataObjectT &anObject);

private:
    const DataClassT *fItemClass;
};

// An owned list of model objects.
class DataArrayFieldT : public DataContainerFieldT
{
public:
    using DataContainerFieldT::DataContainerFieldT;
    ~DataArrayFieldT() override;
    QString className() const override { return QStringLiteral("DataArrayFieldT"); }

    int getCount() const { return static_cast<int>(fItems.size()); }
    // Raises EListError outside 0..count-1.
    DataObjectT &getObjects(int anIndex);
    const DataObjectT &getObjects(int anIndex) const;
    int indexOf(const DataObjectT *anObject) const;

    // A new item of the item class, appended; marks the field changed.
    DataObjectT &addNew();
    // Frees the first occurrence of the object (nothing when absent); marks
    // the field changed in either case.
    void remove(const DataObjectT *anObject);
    // Frees the item at the position; marks the field changed.
    void removeAt(int anIndex);
    // addNew, then the new item's assign from the object; none for none.
    DataObjectT *addCopyOf(const DataObjectT *anObject);
    // As above, and the given object is freed afterwards.
    DataObjectT *addCopyOf(std::unique_ptr<DataObjectT> anObject);
    // Moves the items from the position on out of the list, in order, to hand
    // them to another list of the same item class without copying them.
    std::vector<std::unique_ptr<DataObjectT>> takeItemsFrom(int anIndex);
    // Appends items taken from a list of the same item class; they belong to
    // this list from now on. Marks the field changed.
    void appendTaken(std::vector<std::unique_ptr<DataObjectT>> someItems);

    void copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    void copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    ModelXmlElementT *writeXML(ModelXmlElementT &aParent) const override;
    void readXML(const ModelXmlElementT &anElement) override;
    void writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const override;
    void accept(DataObjectVisitorT &aVisitor) override;
    bool differs(const DataFieldT &anOther, DataDiffListT *aList) const override;
    // Frees all items (last first) and marks the field changed; an empty list
    // marks nothing.
    void clear() override;

protected:
    // For array field classes that take part in assignValues: appends a copy
    // of every item of anOther (items already present stay).
    void appendCopiesOf(const DataArrayFieldT &anOther);

private:
    bool compareItems(const DataArrayFieldT &anOther, DataDiffListT *aList) const;

    std::vector<std::unique_ptr<DataObjectT>> fItems;
};

// An owned model object, created with the field.
class DataObjectFieldT : public DataContainerFieldT
{
public:
    DataObjectFieldT(QString aName, const DataClassT &anItemClass);
    ~DataObjectFieldT() override;
    QString className() const override { return QStringLiteral("DataObjectFieldT"); }

    DataObjectT &getObject() { return *fObject; }
    const DataObjectT &getObject() const { return *fObject; }

    void copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    void copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    ModelXmlElementT *writeXML(ModelXmlElementT &aParent) const override;
    void readXML(const ModelXmlElementT &anElement) override;
    void writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const override;
    void accept(DataObjectVisitorT &aVisitor) override;
    bool differs(const DataFieldT &anOther, DataDiffListT *aList) const override;
    void clear() override;

protected:
    // For object field classes that take part in assignValues.
    void assignObjectFrom(const DataObjectFieldT &anOther);

private:
    std::unique_ptr<DataObjectT> fObject;
};

// ---------------------------------------------------------------------------
// Link fields

// Refers to a model object owned elsewhere. The link registers itself with the
// object's destroy notifications, so it is cleared (and its owner marked
// changed) when that object is freed; the link never dangles.
class DataLinkFieldT : public DataFieldT
{
public:
    DataLinkFieldT(QString aName, const DataClassT &aLinkedClass);
    ~DataLinkFieldT() override;
    QString className() const override { return QStringLiteral("DataLinkFieldT"); }

    DataObjectT *getLinkedObject() const { return fLinkedObject; }
    // The expected class; a linked object's class is not checked against it.
    const DataClassT &getLinkedClass() const { return *fLinkedClass; }

    // Nothing when it is the current object; otherwise unlink, then link to
    // the new one unless it is none.
    void setLinkedObject(DataObjectT *anObject);
    void link(DataObjectT &anObject);
    void unlink();
    // Called by the linked object while it is destroyed.
    void linkedObjectDestroyed(DataObjectT &anObject);

    void copyFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    void copyLinksFrom(const DataFieldT &aSource, DataCopyStatusT &aStatus) override;
    // Links are not part of model XML and XSD.
    ModelXmlElementT *writeXML(ModelXmlElementT &aParent) const override;
    void readXML(const ModelXmlElementT &) override {}
    void writeXSD(ModelXmlElementT &, ModelXmlElementT &) const override {}
    void accept(DataObjectVisitorT &aVisitor) override;
    bool differs(const DataFieldT &, DataDiffListT *) const override { return false; }
    void clear() override { setLinkedObject(nullptr); }

private:
    DataObjectT *fLinkedObject = nullptr;
    const DataClassT *fLinkedClass;
};

// ---------------------------------------------------------------------------
// Typed forms of the container and link fields, so model code reads items as
// their own class. T is a model class (declared with TARVO_DATA_CLASS).

template <class T>
class DataArrayFieldOfT : public DataArrayFieldT
{
public:
    explicit DataArrayFieldOfT(QString aName) : DataArrayFieldT(std::move(aName), T::staticDataClass()) {}
    // Items are always created through T's class, so they are T's.
    T &getObjects(int anIndex) { return static_cast<T &>(DataArrayFieldT::getObjects(anIndex)); }
    const T &getObjects(int anIndex) const
    {
        return static_cast<const T &>(DataArrayFieldT::getObjects(anIndex));
    }
    T &addNew() { return static_cast<T &>(DataArrayFieldT::addNew()); }
};

template <class T>
class DataObjectFieldOfT : public DataObjectFieldT
{
public:
    explicit DataObjectFieldOfT(QString aName) : DataObjectFieldT(std::move(aName), T::staticDataClass()) {}
    T &getObject() { return static_cast<T &>(DataObjectFieldT::getObject()); }
    const T &getObject() const { return static_cast<const T &>(DataObjectFieldT::getObject()); }
};

template <class T>
class DataLinkFieldOfT : public DataLinkFieldT
{
public:
    explicit DataLinkFieldOfT(QString aName) : DataLinkFieldT(std::move(aName), T::staticDataClass()) {}
    // The linked object when it is a T, else none.
    T *getLinked() const { return dynamic_cast<T *>(getLinkedObject()); }
};
