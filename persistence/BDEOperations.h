#pragma once

#include "persistence/BDEClassLayout.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/SQLCommands.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// Reading and writing model trees. One row per model object in the table of
// its class; the columns ObjectID, ObjectRef (the owner's key) and FieldRef
// (the key of the owner's container field) tie the rows into a tree; a link
// field's column holds the linked object's ObjectID.

// Correlation name per mapped path, in mapping order.
using CorrelationMapT = std::vector<std::pair<QString, QString>>;

// Rebuilds a tree from its root key: the root row, then the rows of the
// container fields level by level (one statement per table and level, not
// one per object), then the links. Fields are found through the class
// layouts of the store (BDEClassLayout.h) and values are read by column
// position, resolved once per statement.
class BDEObjectTreeReaderT
{
public:
    explicit BDEObjectTreeReaderT(BDEObjectStoreT &aStore) : fStore(aStore) {}

    // A root key no row has raises EStorageNotFoundError "... niet gevonden ...".
    std::unique_ptr<BDEObjectTreeStorageT> read(qint32 aKey, const QString &aClassName = {});

    // The select of a class's mapped columns (aliases field1, field2, ...).
    std::unique_ptr<SQLSelectCommandT> buildSelect(const DataClassT &aClass, CorrelationMapT &aMap) const;
    // Clears the object and fills its simple fields from the current row.
    static void fillValues(DataObjectT &anObject, const SQLResultSetT &aRow, const CorrelationMapT &aMap);

private:
    struct PendingContainer
    {
        DataContainerFieldT *field;
        qint32 key;
        qint32 owner;
        bool isObjectField;       // else an array field
        const DataClassT *held;   // the class of the rows it holds
    };
    struct PendingLink
    {
        DataLinkFieldT *field;
        qint32 key;
    };
    struct RowColumnsT;

    const BDEClassLayoutT &layoutOf(const DataClassT &aClass) const;
    std::unique_ptr<SQLSelectCommandT> newSelect(const BDEClassLayoutT &aLayout) const;
    // The select of a class, kept by the store (keptTreeSelect).
    SQLSelectCommandT &selectOf(const BDEClassLayoutT &aLayout);
    void readRow(DataObjectT &anObject, qint32 aKey, const SQLResultSetT &aRow, const BDEClassLayoutT &aLayout,
                 const RowColumnsT &aColumns);
    // Reads the rows of one class for the containers waiting for it, which
    // may add containers to wait.
    void readClass(const DataClassT &aHeld, const std::vector<PendingContainer> &aGroup);
    // Reads until no container waits.
    void readPending(const BDEReadOrderT &anOrder);

    BDEObjectStoreT &fStore;
    BDEObjectTreeStorageT *fStorage = nullptr;
    // Containers whose rows are still to be read.
    std::vector<PendingContainer> fNext;
    std::vector<PendingLink> fLinks;
    // The fields of the row being read, one per layout column (reused).
    std::vector<std::pair<DataFieldT *, BDEFieldKindT>> fFields;
};

// Writes the difference between a tree in memory and its rows: keys for new
// objects first (all the save needs reserved in one step and committed on
// its own, so no other program can get the same keys and a save rolled back
// never hands them out again), then in one transaction the tree's save condition
// (when it has one), the deletes of destroyed objects, the inserts of new ones
// and the updates of changed ones. A failure rolls the whole save back and
// leaves every entry as it was; an unchanged tree issues no statement.
class BDEObjectTreeUpdaterT
{
public:
    static constexpr int kMaxAssignments = 125;

    BDEObjectTreeUpdaterT(BDEObjectStoreT &aStore, BDEObjectTreeStorageT &aStorage)
        : fStore(aStore), fStorage(aStorage)
    {
    }
    void update();

private:
    BDEObjectStoreT &fStore;
    BDEObjectTreeStorageT &fStorage;
};

// Hands out keys to new objects and their container fields, depth first.
class BDEIDGeneratorT : public DataObjectVisitorT
{
public:
    BDEIDGeneratorT(BDEObjectStoreT &aStore, BDEObjectTreeStorageT &aStorage) : fStore(aStore), fStorage(aStorage) {}

    bool visitObjectBegin(DataObjectT &anObject) override;
    void visitObjectEnd(DataObjectT &anObject) override;
    bool visitArrayBegin(DataArrayFieldT &aField) override;
    bool visitObjectFieldBegin(DataObjectFieldT &aField) override;

private:
    struct BDEIDGeneratorStackElementT
    {
        BDEObjectStorageT *entry;
        bool isNew;
    };
    void keyContainer(DataFieldT &aField);

    BDEObjectStoreT &fStore;
    BDEObjectTreeStorageT &fStorage;
    std::vector<BDEIDGeneratorStackElementT> fStack;
};

// The statement of one entry.
class BDEDeleteQueryBuilderT
{
public:
    BDEDeleteQueryBuilderT(BDEObjectStoreT &aStore, const BDEObjectStorageT &anEntry) : fStore(aStore), fEntry(anEntry) {}
    // Empty when the class has no table.
    QString buildStatement() const;

private:
    BDEObjectStoreT &fStore;
    const BDEObjectStorageT &fEntry;
};

// Collects the column values of one object (its own fields, not the objects
// of its container fields).
class BDEFieldValueCollectorT : public DataObjectVisitorT
{
public:
    BDEFieldValueCollectorT(BDEObjectStoreT &aStore, const BDEObjectStorageT &anEntry,
                            BDEObjectTreeStorageT &aStorage, const QString &aProcedure);

    bool visitObjectBegin(DataObjectT &anObject) override;
    bool visitCompositeBegin(DataCompositeFieldT &aField) override;
    void visitCompositeEnd(DataCompositeFieldT &aField) override;
    bool visitArrayBegin(DataArrayFieldT &aField) override;
    bool visitObjectFieldBegin(DataObjectFieldT &aField) override;
    void visitSimpleField(DataSimpleFieldT &aField) override;
    void visitLinkField(DataLinkFieldT &aField) override;

    const BDEDataClassStorageDescriptionT &description() const { return *fDescription; }
    std::vector<std::pair<QString, std::unique_ptr<SQLLiteralT>>> takeValues() { return std::move(fValues); }

    // The database column of a field; a missing one raises the helpdesk text.
    QString GetDatabaseVeldNaam(const DataFieldT &aField) const;
    static std::unique_ptr<SQLLiteralT> literalFor(const DataSimpleFieldT &aField);
    // The same for a field whose literal kind is known (literalKindOf).
    static std::unique_ptr<SQLLiteralT> literalOf(BDELiteralKindT aKind, const DataSimpleFieldT &aField);

private:
    // The layout's entry for the next field of the current composite, when
    // it is the field met (same position and name); else none.
    const BDEClassLayoutT::WrittenFieldT *nextWritten(const DataFieldT &aField);
    QString columnOf(const DataFieldT &aField, const BDEClassLayoutT::WrittenFieldT *aWritten) const;
    void addContainer(DataFieldT &aField);

    BDEObjectStoreT &fStore;
    const BDEObjectStorageT &fEntry;
    BDEObjectTreeStorageT &fStorage;
    QString fProcedure;
    const BDEDataClassStorageDescriptionT *fDescription = nullptr;
    const BDEClassLayoutT *fLayout = nullptr;
    bool fInObject = false;
    // The composites entered, each with the layout's fields (none once the
    // object differs from its class's prototype) and the next position.
    struct LevelT
    {
        const std::vector<BDEClassLayoutT::WrittenFieldT> *fields;
        int next;
    };
    std::vector<LevelT> fLevels;
    std::vector<std::pair<QString, std::unique_ptr<SQLLiteralT>>> fValues;
};

class BDEInsertQueryBuilderT
{
public:
    BDEInsertQueryBuilderT(BDEObjectStoreT &aStore, const BDEObjectStorageT &anEntry, BDEObjectTreeStorageT &aStorage)
        : fStore(aStore), fEntry(anEntry), fStorage(aStorage)
    {
    }
    QString buildStatement() const;

private:
    BDEObjectStoreT &fStore;
    const BDEObjectStorageT &fEntry;
    BDEObjectTreeStorageT &fStorage;
};

class BDEUpdateQueryBuilderT
{
public:
    BDEUpdateQueryBuilderT(BDEObjectStoreT &aStore, const BDEObjectStorageT &anEntry, BDEObjectTreeStorageT &aStorage)
        : fStore(aStore), fEntry(anEntry), fStorage(aStorage)
    {
    }
    std::unique_ptr<SQLUpdateCommandT> buildStatement() const;
    // The statement texts, at most 125 assignments each, all with the same condition.
    QStringList buildStatements() const;

private:
    BDEObjectStoreT &fStore;
    const BDEObjectStorageT &fEntry;
    BDEObjectTreeStorageT &fStorage;
};
