#include "core/enum/Enumeration.h"

#include "core/base/Texts.h"

ValueSetT::ValueSetT(std::initializer_list<int> someValues)
{
    for (int value : someValues)
        include(value);
}

ValueSetT ValueSetT::range(int aFrom, int aTo)
{
    ValueSetT result;
    for (int value = std::max(aFrom, 0); value <= std::min(aTo, kSize - 1); ++value)
        result.include(value);
    return result;
}

void ValueSetT::include(int aValue)
{
    if (inRange(aValue))
        fBits.set(static_cast<size_t>(aValue));
}

void ValueSetT::exclude(int aValue)
{
    if (inRange(aValue))
        fBits.reset(static_cast<size_t>(aValue));
}

bool ValueSetT::contains(int aValue) const
{
    return inRange(aValue) && fBits.test(static_cast<size_t>(aValue));
}

QString EnumerationT::displayNameForValue(int aValue) const
{
    for (int i = 0, n = count(); i < n; ++i)
        if (valueForIndex(i) == aValue)
            return displayNameForIndex(i);
    return QStringLiteral("??");
}

int EnumerationT::valueForDisplayName(const QString &aText) const
{
    for (int i = 0, n = count(); i < n; ++i)
        if (SameTextI(displayNameForIndex(i), aText))
            return valueForIndex(i);
    // The text (two blanks before "in" included) is what callers have always seen.
    throw EEnumerationError(QStringLiteral("EnumerationT.valueForDisplayName: Display name [") +
                            aText + QStringLiteral("] not found in class"));
}

int EnumerationT::indexForValue(int aValue) const
{
    for (int i = 0, n = count(); i < n; ++i)
        if (valueForIndex(i) == aValue)
            return i;
    return 0;
}

ValueSetT EnumerationT::valuesInSet(const ValueSetT &aSet) const
{
    ValueSetT result;
    for (int i = 0, n = count(); i < n; ++i) {
        const int value = valueForIndex(i);
        if (aSet.contains(value))
            result.include(value);
    }
    return result;
}

ValueSetT EnumerationT::allValues() const
{
    ValueSetT result;
    for (int i = 0, n = count(); i < n; ++i)
        result.include(valueForIndex(i));
    return result;
}

namespace {

std::vector<TableEnumerationItemT> itemsOf(std::span<const EnumerationTableItemT> aTable)
{
    std::vector<TableEnumerationItemT> items;
    items.reserve(aTable.size());
    for (const auto &row : aTable)
        items.push_back({QString::fromUtf8(row.name), row.value});
    return items;
}

std::vector<TableEnumerationItemT> itemsOf(std::span<const EnumerationXtraTableItemT> aTable,
                                           bool aSecondTextIsName)
{
    std::vector<TableEnumerationItemT> items;
    items.reserve(aTable.size());
    for (const auto &row : aTable)
        items.push_back({QString::fromUtf8(aSecondTextIsName ? row.second : row.first), row.value});
    return items;
}

std::vector<TableEnumerationItemT>
itemsOf(std::span<const EnumerationAssignedValueTableItemT> aTable)
{
    std::vector<TableEnumerationItemT> items;
    items.reserve(aTable.size());
    for (const auto &row : aTable)
        items.push_back({QString::fromUtf8(row.name), row.value});
    return items;
}

} // namespace

TableEnumerationT::TableEnumerationT(std::span<const EnumerationTableItemT> aTable)
    : fItems(itemsOf(aTable))
{
}

TableEnumerationT::TableEnumerationT(std::vector<TableEnumerationItemT> someItems)
    : fItems(std::move(someItems))
{
}

int TableEnumerationT::count() const
{
    return static_cast<int>(fItems.size());
}

void TableEnumerationT::checkIndex(int anIndex) const
{
    if (anIndex < 0 || anIndex >= count())
        throw EListError(anIndex);
}

QString TableEnumerationT::displayNameForIndex(int anIndex) const
{
    checkIndex(anIndex);
    return fItems[static_cast<size_t>(anIndex)].name;
}

int TableEnumerationT::valueForIndex(int anIndex) const
{
    checkIndex(anIndex);
    return fItems[static_cast<size_t>(anIndex)].value;
}

TableEnumerationXtraT::TableEnumerationXtraT(std::span<const EnumerationXtraTableItemT> aTable,
                                             bool aSecondTextIsName)
    : TableEnumerationT(itemsOf(aTable, aSecondTextIsName))
{
    fExtraTexts.reserve(aTable.size());
    for (const auto &row : aTable)
        fExtraTexts.push_back(QString::fromUtf8(aSecondTextIsName ? row.first : row.second));
}

QString TableEnumerationXtraT::extraTextForIndex(int anIndex) const
{
    checkIndex(anIndex);
    return fExtraTexts[static_cast<size_t>(anIndex)];
}

TableEnumerationAssignedValueT::TableEnumerationAssignedValueT(
    std::span<const EnumerationAssignedValueTableItemT> aTable)
    : TableEnumerationT(itemsOf(aTable))
{
    fAssignedValues.reserve(aTable.size());
    for (const auto &row : aTable)
        fAssignedValues.push_back(row.assignedValue);
}

double TableEnumerationAssignedValueT::assignedValueForIndex(int anIndex) const
{
    checkIndex(anIndex);
    return fAssignedValues[static_cast<size_t>(anIndex)];
}

int CountSetMembers(const ValueSetT &aSet)
{
    return aSet.count();
}

void FillDisplayNamesForSet(const EnumerationT &anEnumeration, const ValueSetT &aSet,
                            QStringList &aList)
{
    aList.clear();
    for (int i = 0, n = anEnumeration.count(); i < n; ++i)
        if (aSet.contains(anEnumeration.valueForIndex(i)))
            aList.append(anEnumeration.displayNameForIndex(i));
}

int ValueAtSetPosition(const EnumerationT &anEnumeration, int aPosition, const ValueSetT &aSet)
{
    int position = 0;
    for (int i = 0, n = anEnumeration.count(); i < n; ++i) {
        const int value = anEnumeration.valueForIndex(i);
        if (!aSet.contains(value))
            continue;
        if (position == aPosition)
            return value;
        ++position;
    }
    // No row there: the control falls back on the first member, offered or not.
    return anEnumeration.count() > 0 ? anEnumeration.valueForIndex(0) : 0;
}

int SetPositionOfValue(const EnumerationT &anEnumeration, int aValue, const ValueSetT &aSet)
{
    int position = 0;
    for (int i = 0, n = anEnumeration.count(); i < n; ++i) {
        const int value = anEnumeration.valueForIndex(i);
        if (!aSet.contains(value))
            continue;
        if (value == aValue)
            return position;
        ++position;
    }
    return -1;
}
