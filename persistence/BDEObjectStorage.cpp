#include "persistence/BDEObjectStorage.h"

#include "persistence/BDEObjectStore.h"

BDEObjectStorageT::BDEObjectStorageT(DataObjectT &anObject, qint32 aKey)
    : fObject(&anObject), fClass(&anObject.getDataClass()), fKey(aKey)
{
    anObject.destroyReceivers().addReceiver(DestroyCallbackT::of<&BDEObjectStorageT::objectDestroyed>(this));
}

BDEObjectStorageT::~BDEObjectStorageT()
{
    if (fObject)
        fObject->destroyReceivers().removeReceiver(DestroyCallbackT::of<&BDEObjectStorageT::objectDestroyed>(this));
}

void BDEObjectStorageT::objectDestroyed(DataObjectT &anObject)
{
    if (&anObject == fObject) {
        anObject.destroyReceivers().removeReceiver(DestroyCallbackT::of<&BDEObjectStorageT::objectDestroyed>(this));
        fObject = nullptr;
        fFields.clear();
    }
}

void BDEObjectStorageT::markStored()
{
    if (fObject)
        fChangeCount = fObject->getChangeCount();
    fStored = true;
}

const BDEContainerFieldStorageT *BDEObjectStorageT::getStorageForField(const DataFieldT *aField) const
{
    for (const auto &field : fFields)
        if (field.field == aField)
            return &field;
    return nullptr;
}

void BDEObjectStorageT::setFieldKey(const DataFieldT *aField, qint32 aKey)
{
    for (auto &field : fFields)
        if (field.field == aField) {
            field.key = aKey;
            return;
        }
    fFields.push_back({aField, aKey});
}

// ---- tree storage ---------------------------------------------------------------

BDEObjectTreeStorageT::BDEObjectTreeStorageT(BDEObjectStoreT &aStore, const DataClassT &aRootClass)
    : fStore(aStore), fRoot(aRootClass.create())
{
}

BDEObjectTreeStorageT::~BDEObjectTreeStorageT()
{
    fRoot.reset();
    fByObject.clear();
    fByKey.clear();
    fEntries.clear();
}

std::unique_ptr<DataObjectT> BDEObjectTreeStorageT::setObject(std::unique_ptr<DataObjectT> aRoot)
{
    std::swap(fRoot, aRoot);
    return aRoot;
}

void BDEObjectTreeStorageT::save() { fStore.save(*this); }

void BDEObjectTreeStorageT::remove() { fStore.deleteStorage(*this); }

BDEObjectStorageT *BDEObjectTreeStorageT::getStorageForObject(const DataObjectT *anObject) const
{
    if (!anObject)
        return nullptr;
    const auto found = fByObject.find(anObject);
    return found != fByObject.end() && found->second->object() == anObject ? found->second : nullptr;
}

DataObjectT *BDEObjectTreeStorageT::getObjectForId(qint32 aKey) const
{
    const auto found = fByKey.find(aKey);
    return found != fByKey.end() ? found->second->object() : nullptr;
}

BDEObjectStorageT &BDEObjectTreeStorageT::addEntry(DataObjectT &anObject, qint32 aKey)
{
    fEntries.push_back(std::make_unique<BDEObjectStorageT>(anObject, aKey));
    fByObject[&anObject] = fEntries.back().get();
    fByKey[aKey] = fEntries.back().get();
    return *fEntries.back();
}

void BDEObjectTreeStorageT::freeRoot() { fRoot.reset(); }

void BDEObjectTreeStorageT::forgetRows()
{
    fByObject.clear();
    fByKey.clear();
    fEntries.clear();
}

void BDEObjectTreeStorageT::removeDestroyed()
{
    fEntries.erase(std::remove_if(fEntries.begin(), fEntries.end(), [](const auto &e) { return e->isDestroyed(); }),
                   fEntries.end());
    fByObject.clear();
    fByKey.clear();
    for (const auto &entry : fEntries) {
        fByObject[entry->object()] = entry.get();
        fByKey[entry->key()] = entry.get();
    }
}
