#pragma once

#include "core/base/Exceptions.h"
#include "core/model/ModelObject.h"

#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

class BDEObjectStoreT;

// The key of a stored root, as callers hold it.
class AbstractObjectStorageIdentifierT
{
public:
    virtual ~AbstractObjectStorageIdentifierT() = default;
    virtual bool equals(const AbstractObjectStorageIdentifierT &anOther) const = 0;
};

class BDEObjectStorageIdentifierT : public AbstractObjectStorageIdentifierT
{
public:
    explicit BDEObjectStorageIdentifierT(qint32 aKey) : fKey(aKey) {}
    qint32 key() const { return fKey; }
    bool equals(const AbstractObjectStorageIdentifierT &anOther) const override
    {
        const auto *other = dynamic_cast<const BDEObjectStorageIdentifierT *>(&anOther);
        return other && other->fKey == fKey;
    }

private:
    qint32 fKey;
};

// The key given to one container field of a stored object.
struct BDEContainerFieldStorageT
{
    const DataFieldT *field;
    qint32 key;
};

// What the store knows of one model object of an open tree: its key, the
// change count it had when it was last read or written, whether it has a row,
// and the keys of its container fields. When the object is freed the entry
// keeps only its key and class, so the writer can delete its row.
class BDEObjectStorageT
{
public:
    BDEObjectStorageT(DataObjectT &anObject, qint32 aKey);
    ~BDEObjectStorageT();
    BDEObjectStorageT(const BDEObjectStorageT &) = delete;
    BDEObjectStorageT &operator=(const BDEObjectStorageT &) = delete;

    DataObjectT *object() const { return fObject; }
    const DataClassT &dataClass() const { return *fClass; }
    qint32 key() const { return fKey; }
    int recordedChangeCount() const { return fChangeCount; }
    bool isStored() const { return fStored; }

    bool isDestroyed() const { return fObject == nullptr; }
    // Recorded change count := the object's; the object has a row.
    void markStored();
    bool isUnchanged() const { return !isDestroyed() && fObject->getChangeCount() == fChangeCount; }

    int fieldCount() const { return static_cast<int>(fFields.size()); }
    const BDEContainerFieldStorageT &getFields(int anIndex) const { return fFields.at(static_cast<size_t>(anIndex)); }
    const BDEContainerFieldStorageT *getStorageForField(const DataFieldT *aField) const;
    void setFieldKey(const DataFieldT *aField, qint32 aKey);

    void objectDestroyed(DataObjectT &anObject);

private:
    DataObjectT *fObject;
    const DataClassT *fClass;
    qint32 fKey;
    int fChangeCount = 0;
    bool fStored = false;
    std::vector<BDEContainerFieldStorageT> fFields;
};

class BDEObjectTreeStorageT;

// A save its tree's save condition refused; nothing of it was written.
class ESaveRefusedError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// What a save of one tree must still hold to write (the lock of the opening
// that read it). Tested inside the save's own transaction before anything is
// written, so no other writer can change the answer before the save ends.
class BDESaveConditionT
{
public:
    virtual ~BDESaveConditionT() = default;
    // Raises ESaveRefusedError to refuse the save.
    virtual void check(BDEObjectStoreT &aStore) = 0;
    // After a refused save was rolled back, the tree as the user left it: may
    // keep the tree another way and raise an error of its own; when it
    // returns, the refusal is raised.
    virtual void refused(BDEObjectTreeStorageT &aStorage, const ESaveRefusedError &aRefusal) = 0;
};

// An open tree: the root model object (owned) and the entries of its objects.
class BDEObjectTreeStorageT
{
public:
    BDEObjectTreeStorageT(BDEObjectStoreT &aStore, const DataClassT &aRootClass);
    ~BDEObjectTreeStorageT();
    BDEObjectTreeStorageT(const BDEObjectTreeStorageT &) = delete;
    BDEObjectTreeStorageT &operator=(const BDEObjectTreeStorageT &) = delete;

    BDEObjectStoreT &store() const { return fStore; }
    DataObjectT *getObject() const { return fRoot.get(); }
    // Replaces the root and hands the previous one back.
    std::unique_ptr<DataObjectT> setObject(std::unique_ptr<DataObjectT> aRoot);

    // Writes the tree (see BDEObjectStoreT::save); with a save condition only
    // while the condition holds.
    void save();
    // Deletes every row of the tree; the root is none afterwards.
    void remove();

    BDEObjectStorageT *getStorageForObject(const DataObjectT *anObject) const;
    DataObjectT *getObjectForId(qint32 aKey) const;
    BDEObjectStorageT &addEntry(DataObjectT &anObject, qint32 aKey);
    int objectStorageCount() const { return static_cast<int>(fEntries.size()); }
    BDEObjectStorageT &getObjectStorages(int anIndex) const { return *fEntries.at(static_cast<size_t>(anIndex)); }
    // Frees the root; every entry's object is then destroyed.
    void freeRoot();
    // Deletes the entries whose object is gone.
    void removeDestroyed();
    // Forgets every row: the next save writes the whole tree as new rows and
    // never touches the rows it was read from.
    void forgetRows();

    void setSaveCondition(std::shared_ptr<BDESaveConditionT> aCondition) { fSaveCondition = std::move(aCondition); }
    const std::shared_ptr<BDESaveConditionT> &saveCondition() const { return fSaveCondition; }

private:
    BDEObjectStoreT &fStore;
    std::unique_ptr<DataObjectT> fRoot;
    std::vector<std::unique_ptr<BDEObjectStorageT>> fEntries;
    // Look-ups by object and by key; an entry found here is checked against
    // its object, since a freed object's address may be used again.
    std::unordered_map<const DataObjectT *, BDEObjectStorageT *> fByObject;
    std::unordered_map<qint32, BDEObjectStorageT *> fByKey;
    std::shared_ptr<BDESaveConditionT> fSaveCondition;
};

// Hands out correlation names: prefix + 1, 2, 3, ...
class CorrelationFieldNameGeneratorT
{
public:
    explicit CorrelationFieldNameGeneratorT(QString aPrefix) : fPrefix(std::move(aPrefix)) {}
    QString next() { return fPrefix + QString::number(++fCount); }

private:
    QString fPrefix;
    int fCount = 0;
};
