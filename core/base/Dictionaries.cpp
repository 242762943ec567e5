#include "core/base/Dictionaries.h"

#include "core/base/Exceptions.h"
#include "core/base/Texts.h"

namespace {

template <typename Items>
auto &itemAt(Items &anItems, int anIndex)
{
    if (anIndex < 0 || anIndex >= int(anItems.size()))
        throw EListError(anIndex);
    return anItems[size_t(anIndex)];
}

template <typename Items>
auto findByText(Items &anItems, const QString &aKey) -> decltype(&anItems.front())
{
    for (auto &item : anItems)
        if (SameTextI(item.key, aKey))
            return &item;
    return nullptr;
}

} // namespace

// ---- ObjectDictionaryT -----------------------------------------------------------

ObjectDictionaryItemT::~ObjectDictionaryItemT()
{
    if (fOwnsValue)
        ReleaseAndNil(fValue);
}

void ObjectDictionaryItemT::setValue(TObject *aValue)
{
    if (aValue == fValue)
        return; // releasing it first would leave a dangling value
    if (fOwnsValue)
        ReleaseAndNil(fValue);
    fValue = aValue;
}

ObjectDictionaryT::~ObjectDictionaryT()
{
    while (!fItems.empty())
        fItems.pop_back();
}

ObjectDictionaryItemT *ObjectDictionaryT::find(const TObject *aKey) const
{
    for (const auto &item : fItems)
        if (item->key() == aKey)
            return item.get();
    return nullptr;
}

const ObjectDictionaryItemT &ObjectDictionaryT::item(int anIndex) const
{
    return *itemAt(fItems, anIndex);
}

TObject *ObjectDictionaryT::getValueForKey(const TObject *aKey) const
{
    const ObjectDictionaryItemT *entry = find(aKey);
    return entry ? entry->value() : nullptr;
}

void ObjectDictionaryT::setValueForKey(const TObject *aKey, TObject *aValue)
{
    ObjectDictionaryItemT *entry = find(aKey);
    if (entry == nullptr) {
        fItems.push_back(std::make_unique<ObjectDictionaryItemT>(aKey, fOwnsValues));
        entry = fItems.back().get();
    }
    entry->setValue(aValue);
}

bool ObjectDictionaryT::hasKey(const TObject *aKey) const
{
    return find(aKey) != nullptr;
}

const TObject *ObjectDictionaryT::getKeys(int anIndex) const
{
    return item(anIndex).key();
}

TObject *ObjectDictionaryT::getValues(int anIndex) const
{
    return item(anIndex).value();
}

// ---- StringDictionaryT -----------------------------------------------------------

const StringDictionaryItemT *StringDictionaryT::find(const QString &aKey) const
{
    return findByText(fItems, aKey);
}

QString StringDictionaryT::getValueForKey(const QString &aKey) const
{
    const StringDictionaryItemT *entry = find(aKey);
    return entry ? entry->value : QString();
}

void StringDictionaryT::setValueForKey(const QString &aKey, const QString &aValue)
{
    if (StringDictionaryItemT *entry = findByText(fItems, aKey))
        entry->value = aValue;
    else
        fItems.push_back({aKey, aValue});
}

bool StringDictionaryT::hasKey(const QString &aKey) const
{
    return find(aKey) != nullptr;
}

const StringDictionaryItemT &StringDictionaryT::getItems(int anIndex) const
{
    return itemAt(fItems, anIndex);
}

void StringDictionaryT::loadFromStrings(const QStringList &aLines)
{
    // A line without "=" has no name.
    const auto nameOf = [](const QString &aLine) {
        const qsizetype equals = aLine.indexOf(u'=');
        return equals < 0 ? QString() : aLine.left(equals);
    };
    for (const QString &line : aLines) {
        const QString name = nameOf(line);
        if (name.isEmpty())
            continue;
        // The value the list gives for the name: that of its first line.
        for (const QString &candidate : aLines) {
            if (SameTextI(nameOf(candidate), name)) {
                setValueForKey(name, candidate.mid(name.size() + 1));
                break;
            }
        }
    }
}

// ---- DocGenDictionaryT -----------------------------------------------------------

DocGenDictionaryItemT *DocGenDictionaryT::find(const QString &aKey)
{
    return findByText(fItems, aKey);
}

const DocGenDictionaryItemT *DocGenDictionaryT::find(const QString &aKey) const
{
    return findByText(fItems, aKey);
}

QString DocGenDictionaryT::getValueForKey(const QString &aKey) const
{
    const DocGenDictionaryItemT *entry = find(aKey);
    return entry ? entry->value : QString();
}

void DocGenDictionaryT::setValueForKey(const QString &aKey, const QString &aValue)
{
    if (DocGenDictionaryItemT *entry = find(aKey))
        entry->value = aValue;
    else
        fItems.push_back({aKey, aValue, false});
}

bool DocGenDictionaryT::getisDocGenProcessedForKey(const QString &aKey) const
{
    const DocGenDictionaryItemT *entry = find(aKey);
    return entry ? entry->isDocGenProcessed : true;
}

void DocGenDictionaryT::setisDocGenProcessedForKey(const QString &aKey, bool aProcessed)
{
    if (DocGenDictionaryItemT *entry = find(aKey))
        entry->isDocGenProcessed = aProcessed;
    else
        fItems.push_back({aKey, QString(), aProcessed});
}

const DocGenDictionaryItemT &DocGenDictionaryT::getItems(int anIndex) const
{
    return itemAt(fItems, anIndex);
}
