#pragma once

// Model objects: the base of every stored object of the system, with their
// change counter, destroy notifications, class description and registry, the
// visitor that walks a model tree, deep copy and comparison.

#include "core/enum/GlobalObjectManager.h"
#include "core/model/ModelFields.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// ---------------------------------------------------------------------------
// Class descriptions and registry

// The class of a model object: its name, its base class and its virtual
// constructor. One static instance per model class (TARVO_DATA_CLASS).
class DataClassT
{
public:
    using FactoryT = std::unique_ptr<DataObjectT> (*)();

    DataClassT(QString aName, const DataClassT *aParent, FactoryT aFactory);
    DataClassT(const DataClassT &) = delete;
    DataClassT &operator=(const DataClassT &) = delete;

    const QString &name() const { return fName; }
    const DataClassT *parent() const { return fParent; }
    // A fresh instance with all its fields (the virtual constructor).
    std::unique_ptr<DataObjectT> create() const { return fFactory(); }
    // This class or one of its bases is aClass.
    bool inheritsFrom(const DataClassT &aClass) const;

private:
    QString fName;
    const DataClassT *fParent;
    FactoryT fFactory;
};

// Declares a model class: put it at the top of the class body.
//   class KindDataT : public DataObjectT {
//       TARVO_DATA_CLASS(KindDataT, DataObjectT)
//   public:
//       DataStringFieldT &Naam = addStringField("Naam");
//       DataDateFieldT &GeboorteDatum = addDateField("GeboorteDatum");
//   };
// Fields are members initialised in declaration order, so the field order is
// the declaration order (a derived class's fields follow its base's). The
// class must be default-constructible.
#define TARVO_DATA_CLASS(ClassName, BaseName)                                                  \
public:                                                                                        \
    static const DataClassT &staticDataClass()                                                 \
    {                                                                                          \
        static const DataClassT theClass(                                                      \
            QStringLiteral(#ClassName), &BaseName::staticDataClass(),                          \
            []() -> std::unique_ptr<DataObjectT> { return std::make_unique<ClassName>(); });   \
        return theClass;                                                                       \
    }                                                                                          \
    const DataClassT &getDataClass() const override { return staticDataClass(); }             \
                                                                                               \
private:

// As TARVO_DATA_CLASS, for a class in a header that many files include: the
// default constructor, the class description and getDataClass (the key
// function, so also the vtable) are compiled once, in the class's .cpp, by
// TARVO_DATA_CLASS_DEFINITION. With everything inline, every file that
// creates or copies such an object compiles the field initialisers of the
// class and of every class its lists hold.
//   TARVO_DATA_CLASS_DECLARATION(KindDataT, DataObjectT)     // in the class body
//   TARVO_DATA_CLASS_DEFINITION(KindDataT, DataObjectT)      // in the .cpp
#define TARVO_DATA_CLASS_DECLARATION(ClassName, BaseName)                                      \
    TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(ClassName, BaseName)                          \
public:                                                                                        \
    ClassName();                                                                               \
                                                                                               \
private:

// As TARVO_DATA_CLASS_DECLARATION, for a class that declares its default
// constructor itself and defines it in its .cpp beside
// TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR.
#define TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR(ClassName, BaseName)                      \
public:                                                                                        \
    static const DataClassT &staticDataClass();                                                \
    const DataClassT &getDataClass() const override;                                           \
                                                                                               \
private:

// The definitions of a class declared with
// TARVO_DATA_CLASS_DECLARATION_OWN_CONSTRUCTOR, at namespace scope.
#define TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(ClassName, BaseName)                       \
    const DataClassT &ClassName::staticDataClass()                                             \
    {                                                                                          \
        static const DataClassT theClass(                                                      \
            QStringLiteral(#ClassName), &BaseName::staticDataClass(),                          \
            []() -> std::unique_ptr<DataObjectT> { return std::make_unique<ClassName>(); });   \
        return theClass;                                                                       \
    }                                                                                          \
    const DataClassT &ClassName::getDataClass() const { return staticDataClass(); }

// The definitions of a class declared with TARVO_DATA_CLASS_DECLARATION, at
// namespace scope: the two above and the default constructor.
#define TARVO_DATA_CLASS_DEFINITION(ClassName, BaseName)                                       \
    TARVO_DATA_CLASS_DEFINITION_OWN_CONSTRUCTOR(ClassName, BaseName)                           \
    ClassName::ClassName() = default;

// Model classes by class name, compared without regard to case (a..z only),
// in registration order. Safe to use from several threads.
class ClassRegistryT : public GlobalObjectT
{
public:
    // The program's registry, owned by GlobalObjectManagerT.
    static ClassRegistryT &getInstance();

    ClassRegistryT() = default;

    int classCount() const;
    // Raises EListError outside 0..count-1.
    const DataClassT &getClasses(int anIndex) const;
    // The first class of that name, or none.
    const DataClassT *getClassForName(const QString &aName) const;
    // A class of the same name is registered.
    bool isClassRegistered(const DataClassT &aClass) const;
    // Appends the class unless one of the same name is registered.
    void addClass(const DataClassT &aClass);
    // A new instance of the class of that name, or none when it is unknown.
    std::unique_ptr<DataObjectT> createObject(const QString &aName) const;

private:
    mutable std::mutex fMutex;
    std::vector<const DataClassT *> fClasses;
};

// ---------------------------------------------------------------------------
// Destroy notifications

// A callback told when a model object is destroyed: a receiver and a function
// of it. Two callbacks are the same when both receiver and function are.
//   DestroyCallbackT::of<&MyEntryT::objectDestroyed>(this)
struct DestroyCallbackT
{
    using FunctionT = void (*)(void *aReceiver, DataObjectT &anObject);

    void *receiver = nullptr;
    FunctionT function = nullptr;

    template <auto Method, class R>
    static DestroyCallbackT of(R *aReceiver)
    {
        return {aReceiver, [](void *aThis, DataObjectT &anObject) {
                    (static_cast<R *>(aThis)->*Method)(anObject);
                }};
    }

    friend bool operator==(const DestroyCallbackT &, const DestroyCallbackT &) = default;
};

class ObjectDestroyNotificationArrayT
{
public:
    // Appends; the same callback may be registered more than once.
    void addReceiver(const DestroyCallbackT &aCallback);
    // Removes the first equal entry; nothing when there is none.
    void removeReceiver(const DestroyCallbackT &aCallback);
    // Calls every entry, last registered first. Entries may remove themselves
    // while they are called.
    void notifyDestroyed(DataObjectT &anObject);
    int count() const { return static_cast<int>(fReceivers.size()); }

private:
    std::vector<DestroyCallbackT> fReceivers;
};

// ---------------------------------------------------------------------------
// Copy bookkeeping and differences

// Maps every source object of one copy to its copy.
class DataCopyStatusT
{
public:
    // Records or replaces the copy of a source.
    void addCopy(const DataObjectT &aSource, DataObjectT &aCopy);
    bool hasCopy(const DataObjectT *aSource) const;
    // None when the source was not copied.
    DataObjectT *getCopy(const DataObjectT *aSource) const;

private:
    std::unordered_map<const DataObjectT *, DataObjectT *> fCopies;
};

// One entry of a comparison. Entries refer to fields and objects, they own
// nothing: use the list while both compared trees live.
struct DataDiffT
{
    enum KindT {
        ValueChanged = 0, // values differ; also heads two differing array fields
        OtherNull = 1,    // the other side's value is null
        OwnNull = 2,      // this side's value is null, or an item only in the other list
        Level = 3,        // entering (+1) or leaving (-1) the sub-fields of a composite
        Heading = 5,      // two objects, two composites with caption, or a caption alone
    };

    int kind = ValueChanged;
    // Own and other side: a field, or an object (object headings, list items).
    const DataFieldT *ownField = nullptr;
    const DataFieldT *otherField = nullptr;
    const DataObjectT *ownObject = nullptr;
    const DataObjectT *otherObject = nullptr;
    QString caption;
    int level = 0;

    static DataDiffT fields(int aKind, const DataFieldT *anOwn, const DataFieldT *anOther);
    static DataDiffT objects(int aKind, const DataObjectT *anOwn, const DataObjectT *anOther);
    static DataDiffT captionOnly(const QString &aCaption);
    static DataDiffT levelChange(int aLevel);
};

// Values that only count while a boolean flag is set (used by model classes in
// their own differs). The caption is accepted for the callers' sake and not
// added. Both add nothing and give false when neither flags nor values differ.
// Flags differ: one entry (kind 1 when this side's flag is set, else 2) with
// the flag fields; flags equal: the values are compared only when this side's
// flag is set.
bool CompareFlaggedValue(DataDiffListT *aList, const QString &aCaption, const DataBooleanFieldT &anOwnFlag,
                         const DataBooleanFieldT &anOtherFlag, const DataFieldT &anOwnValue,
                         const DataFieldT &anOtherValue);
// As above, but the entry for differing flags names the value fields, and with
// equal flags the values are compared whatever the flags hold.
bool CompareFlaggedField(DataDiffListT *aList, const QString &aCaption, const DataBooleanFieldT &anOwnFlag,
                         const DataBooleanFieldT &anOtherFlag, const DataFieldT &anOwnValue,
                         const DataFieldT &anOtherValue);

// ---------------------------------------------------------------------------
// Visitor

// Walks a model tree depth first in field order. A Begin that gives false
// skips the contents and the matching End.
class DataObjectVisitorT
{
public:
    virtual ~DataObjectVisitorT() = default;

    virtual bool visitObjectBegin(DataObjectT &) { return true; }
    virtual void visitObjectEnd(DataObjectT &) {}
    virtual bool visitCompositeBegin(DataCompositeFieldT &) { return true; }
    virtual void visitCompositeEnd(DataCompositeFieldT &) {}
    virtual bool visitArrayBegin(DataArrayFieldT &) { return true; }
    virtual void visitArrayEnd(DataArrayFieldT &) {}
    virtual bool visitObjectFieldBegin(DataObjectFieldT &) { return true; }
    virtual void visitObjectFieldEnd(DataObjectFieldT &) {}
    virtual void visitSimpleField(DataSimpleFieldT &) {}
    virtual void visitLinkField(DataLinkFieldT &) {}
};

// ---------------------------------------------------------------------------
// Model object

class DataObjectT
{
public:
    DataObjectT();
    // Tells the destroy receivers first (links to this object clear
    // themselves), then frees all fields and owned sub-objects. Receivers get
    // the object while its derived part is already gone: they may use its
    // identity and fields, not its class.
    virtual ~DataObjectT();
    DataObjectT(const DataObjectT &) = delete;
    DataObjectT &operator=(const DataObjectT &) = delete;

    static const DataClassT &staticDataClass();
    virtual const DataClassT &getDataClass() const { return staticDataClass(); }
    const QString &className() const { return getDataClass().name(); }

    // Hands the class to the program's class registry.
    static void registerClass(const DataClassT &aClass);
    // Process-wide switch, false at start: when on, copyLinksFrom points the
    // copiedFrom link of a copy at its source.
    static void setLinkToOriginal(bool anOn);
    static bool getLinkToOriginal();

    DataCompositeFieldT &root() { return *fRoot; }
    const DataCompositeFieldT &root() const { return *fRoot; }

    int getChangeCount() const { return fChangeCount; }
    void changed() { ++fChangeCount; }

    ObjectDestroyNotificationArrayT &destroyReceivers() { return fDestroyReceivers; }
    // The container field that created and owns this object; none for an
    // object created directly.
    DataContainerFieldT *getOwnerField() const { return fOwnerField; }
    // The optional link to the object this one was copied from; none unless
    // the class created it with createCopiedFrom.
    DataLinkFieldT *getCopiedFrom() const { return fCopiedFrom.get(); }

    // Field declaration helpers (see TARVO_DATA_CLASS): create the field, add
    // it to root and return it.
    DataFieldT &addField(std::unique_ptr<DataFieldT> aField) { return fRoot->addField(std::move(aField)); }
    template <class F, class... Args> F &addField(const DataFieldNameT &aName, Args &&...someArgs)
    {
        return fRoot->addField<F>(aName, std::forward<Args>(someArgs)...);
    }
    DataStringFieldT &addStringField(const DataFieldNameT &aName) { return fRoot->addStringField(aName); }
    DataDateFieldT &addDateField(const DataFieldNameT &aName) { return fRoot->addDateField(aName); }
    DataDateTimeFieldT &addDateTimeField(const DataFieldNameT &aName) { return fRoot->addDateTimeField(aName); }
    DataFloatFieldT &addFloatField(const DataFieldNameT &aName) { return fRoot->addFloatField(aName); }
    DataPercentageFieldT &addPercentageField(const DataFieldNameT &aName) { return fRoot->addPercentageField(aName); }
    DataIntegerFieldT &addIntegerField(const DataFieldNameT &aName) { return fRoot->addIntegerField(aName); }
    DataBooleanFieldT &addBooleanField(const DataFieldNameT &aName) { return fRoot->addBooleanField(aName); }
    template <class T> DataArrayFieldOfT<T> &addArrayField(const DataFieldNameT &aName)
    {
        return fRoot->addArrayField<T>(aName);
    }
    template <class T> DataObjectFieldOfT<T> &addObjectField(const DataFieldNameT &aName)
    {
        return fRoot->addObjectField<T>(aName);
    }
    template <class T> DataLinkFieldOfT<T> &addLinkField(const DataFieldNameT &aName)
    {
        return fRoot->addLinkField<T>(aName);
    }

    int getFieldCount() const { return fRoot->getFieldCount(); }
    DataFieldT &getFields(int anIndex) { return fRoot->getFields(anIndex); }
    const DataFieldT &getFields(int anIndex) const { return fRoot->getFields(anIndex); }
    // Dotted path relative to root: "OverigInkomen1.Bedrag".
    DataFieldT *getFieldForPath(const QString &aPath) const { return fRoot->getFieldForPath(aPath); }

    // Every field cleared (values null, lists empty, links unset).
    void clear();
    void copyFrom(const DataObjectT &aSource, DataCopyStatusT &aStatus);
    void copyLinksFrom(const DataObjectT &aSource, DataCopyStatusT &aStatus);
    // Copies the whole tree of aSource (an object of the same class) into this
    // one: values and items first, then links, each link re-pointed at the
    // copy of its target when the target lies inside the copied tree and left
    // at the same target otherwise.
    void assign(const DataObjectT &aSource);

    virtual bool differs(const DataObjectT &anOther, DataDiffListT *aList) const;
    void accept(DataObjectVisitorT &aVisitor);

    // Model XML and XSD (ModelXml.h for the documents): the "_Root" element.
    virtual ModelXmlElementT &writeXML(ModelXmlElementT &aParent) const;
    // anElement is this object's "_Root" element itself.
    virtual void readXML(const ModelXmlElementT &anElement);
    virtual void writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const;

protected:
    // For classes whose items are paired through copies when lists are
    // compared: creates the copiedFrom link (not one of the object's fields).
    void createCopiedFrom();

private:
    friend class DataContainerFieldT;

    std::unique_ptr<DataCompositeFieldT> fRoot;
    int fChangeCount = 0;
    ObjectDestroyNotificationArrayT fDestroyReceivers;
    DataContainerFieldT *fOwnerField = nullptr;
    std::unique_ptr<DataLinkFieldT> fCopiedFrom;
};
