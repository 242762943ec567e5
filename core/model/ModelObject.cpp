#include "core/model/ModelObject.h"

#include "core/base/Texts.h"
#include "core/model/ModelXml.h"

#include <algorithm>

namespace {

std::atomic<bool> gLinkToOriginal{false};

} // namespace

// ---------------------------------------------------------------------------
// DataClassT and ClassRegistryT

DataClassT::DataClassT(QString aName, const DataClassT *aParent, FactoryT aFactory)
    : fName(std::move(aName)), fParent(aParent), fFactory(aFactory)
{
}

bool DataClassT::inheritsFrom(const DataClassT &aClass) const
{
    for (const DataClassT *current = this; current; current = current->fParent) {
        if (current == &aClass)
            return true;
    }
    return false;
}

ClassRegistryT &ClassRegistryT::getInstance()
{
    return GlobalObjectManagerT::getInstance().single<ClassRegistryT>();
}

int ClassRegistryT::classCount() const
{
    std::lock_guard<std::mutex> lock(fMutex);
    return static_cast<int>(fClasses.size());
}

const DataClassT &ClassRegistryT::getClasses(int anIndex) const
{
    std::lock_guard<std::mutex> lock(fMutex);
    if (anIndex < 0 || anIndex >= static_cast<int>(fClasses.size()))
        throw EListError(anIndex);
    return *fClasses[anIndex];
}

const DataClassT *ClassRegistryT::getClassForName(const QString &aName) const
{
    std::lock_guard<std::mutex> lock(fMutex);
    for (const DataClassT *dataClass : fClasses) {
        if (SameTextI(dataClass->name(), aName))
            return dataClass;
    }
    return nullptr;
}

bool ClassRegistryT::isClassRegistered(const DataClassT &aClass) const
{
    return getClassForName(aClass.name()) != nullptr;
}

void ClassRegistryT::addClass(const DataClassT &aClass)
{
    std::lock_guard<std::mutex> lock(fMutex);
    for (const DataClassT *dataClass : fClasses) {
        if (SameTextI(dataClass->name(), aClass.name()))
            return;
    }
    fClasses.push_back(&aClass);
}

std::unique_ptr<DataObjectT> ClassRegistryT::createObject(const QString &aName) const
{
    const DataClassT *dataClass = getClassForName(aName);
    return dataClass ? dataClass->create() : nullptr;
}

// ---------------------------------------------------------------------------
// Destroy notifications

void ObjectDestroyNotificationArrayT::addReceiver(const DestroyCallbackT &aCallback)
{
    fReceivers.push_back(aCallback);
}

void ObjectDestroyNotificationArrayT::removeReceiver(const DestroyCallbackT &aCallback)
{
    const auto it = std::find(fReceivers.begin(), fReceivers.end(), aCallback);
    if (it != fReceivers.end())
        fReceivers.erase(it);
}

void ObjectDestroyNotificationArrayT::notifyDestroyed(DataObjectT &anObject)
{
    // Receivers usually remove themselves from this list while they are
    // called; walking from the end keeps the positions still to come valid.
    for (auto i = static_cast<qsizetype>(fReceivers.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<qsizetype>(fReceivers.size())) {
            i = static_cast<qsizetype>(fReceivers.size());
            continue;
        }
        const DestroyCallbackT callback = fReceivers[i];
        callback.function(callback.receiver, anObject);
    }
}

// ---------------------------------------------------------------------------
// Copy bookkeeping and differences

void DataCopyStatusT::addCopy(const DataObjectT &aSource, DataObjectT &aCopy)
{
    fCopies[&aSource] = &aCopy;
}

bool DataCopyStatusT::hasCopy(const DataObjectT *aSource) const
{
    return fCopies.find(aSource) != fCopies.end();
}

DataObjectT *DataCopyStatusT::getCopy(const DataObjectT *aSource) const
{
    const auto it = fCopies.find(aSource);
    return it == fCopies.end() ? nullptr : it->second;
}

DataDiffT DataDiffT::fields(int aKind, const DataFieldT *anOwn, const DataFieldT *anOther)
{
    DataDiffT result;
    result.kind = aKind;
    result.ownField = anOwn;
    result.otherField = anOther;
    return result;
}

DataDiffT DataDiffT::objects(int aKind, const DataObjectT *anOwn, const DataObjectT *anOther)
{
    DataDiffT result;
    result.kind = aKind;
    result.ownObject = anOwn;
    result.otherObject = anOther;
    return result;
}

DataDiffT DataDiffT::captionOnly(const QString &aCaption)
{
    DataDiffT result;
    result.kind = Heading;
    result.caption = aCaption;
    return result;
}

DataDiffT DataDiffT::levelChange(int aLevel)
{
    DataDiffT result;
    result.kind = Level;
    result.level = aLevel;
    return result;
}

namespace {

// Shared part of the two flagged comparisons.
bool compareFlagged(DataDiffListT *aList, const DataBooleanFieldT &anOwnFlag, const DataBooleanFieldT &anOtherFlag,
                    const DataFieldT &anOwnEntry, const DataFieldT &anOtherEntry, const DataFieldT &anOwnValue,
                    const DataFieldT &anOtherValue, bool aCompareOnlyWhenSet)
{
    if (anOwnFlag.getValue() != anOtherFlag.getValue()) {
        if (aList)
            aList->push_back(DataDiffT::fields(anOwnFlag.getValue() ? DataDiffT::OtherNull : DataDiffT::OwnNull,
                                               &anOwnEntry, &anOtherEntry));
        return true;
    }
    if (aCompareOnlyWhenSet && !anOwnFlag.getValue())
        return false;
    return anOwnValue.differs(anOtherValue, aList);
}

} // namespace

bool CompareFlaggedValue(DataDiffListT *aList, const QString &, const DataBooleanFieldT &anOwnFlag,
                         const DataBooleanFieldT &anOtherFlag, const DataFieldT &anOwnValue,
                         const DataFieldT &anOtherValue)
{
    return compareFlagged(aList, anOwnFlag, anOtherFlag, anOwnFlag, anOtherFlag, anOwnValue, anOtherValue, true);
}

bool CompareFlaggedField(DataDiffListT *aList, const QString &, const DataBooleanFieldT &anOwnFlag,
                         const DataBooleanFieldT &anOtherFlag, const DataFieldT &anOwnValue,
                         const DataFieldT &anOtherValue)
{
    return compareFlagged(aList, anOwnFlag, anOtherFlag, anOwnValue, anOtherValue, anOwnValue, anOtherValue, false);
}

// ---------------------------------------------------------------------------
// DataObjectT

DataObjectT::DataObjectT() : fRoot(std::make_unique<DataCompositeFieldT>(QStringLiteral("_Root")))
{
    fRoot->fOwnerObject = this;
}

DataObjectT::~DataObjectT()
{
    // Links to this object clear themselves first, then the fields (and with
    // them every owned sub-object) are freed while this object still exists,
    // so links inside the tree may still report their change to it.
    fDestroyReceivers.notifyDestroyed(*this);
    fCopiedFrom.reset();
    fRoot->removeAllFields();
    fRoot.reset();
}

const DataClassT &DataObjectT::staticDataClass()
{
    static const DataClassT theClass(QStringLiteral("DataObjectT"), nullptr,
                                     []() -> std::unique_ptr<DataObjectT> { return std::make_unique<DataObjectT>(); });
    return theClass;
}

void DataObjectT::registerClass(const DataClassT &aClass)
{
    ClassRegistryT::getInstance().addClass(aClass);
}

void DataObjectT::setLinkToOriginal(bool anOn)
{
    gLinkToOriginal = anOn;
}

bool DataObjectT::getLinkToOriginal()
{
    return gLinkToOriginal;
}

void DataObjectT::createCopiedFrom()
{
    if (!fCopiedFrom)
        fCopiedFrom = std::make_unique<DataLinkFieldT>(QStringLiteral("CopiedFrom"), getDataClass());
}

void DataObjectT::clear()
{
    fRoot->clear();
}

void DataObjectT::copyFrom(const DataObjectT &aSource, DataCopyStatusT &aStatus)
{
    fRoot->copyFrom(*aSource.fRoot, aStatus);
}

void DataObjectT::copyLinksFrom(const DataObjectT &aSource, DataCopyStatusT &aStatus)
{
    fRoot->copyLinksFrom(*aSource.fRoot, aStatus);
    if (getLinkToOriginal() && fCopiedFrom)
        fCopiedFrom->setLinkedObject(const_cast<DataObjectT *>(&aSource));
}

void DataObjectT::assign(const DataObjectT &aSource)
{
    if (&aSource == this)
        return;
    DataCopyStatusT status;
    status.addCopy(aSource, *this);
    copyFrom(aSource, status);
    copyLinksFrom(aSource, status);
}

bool DataObjectT::differs(const DataObjectT &anOther, DataDiffListT *aList) const
{
    if (aList && fRoot->differs(*anOther.fRoot, nullptr))
        aList->push_back(DataDiffT::objects(DataDiffT::Heading, this, &anOther));
    return fRoot->differs(*anOther.fRoot, aList);
}

void DataObjectT::accept(DataObjectVisitorT &aVisitor)
{
    if (!aVisitor.visitObjectBegin(*this))
        return;
    fRoot->accept(aVisitor);
    aVisitor.visitObjectEnd(*this);
}

ModelXmlElementT &DataObjectT::writeXML(ModelXmlElementT &aParent) const
{
    return *fRoot->writeXML(aParent);
}

void DataObjectT::readXML(const ModelXmlElementT &anElement)
{
    fRoot->readXML(anElement);
}

void DataObjectT::writeXSD(ModelXmlElementT &aSequence, ModelXmlElementT &aSchema) const
{
    fRoot->writeXSD(aSequence, aSchema);
}
