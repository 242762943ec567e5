#pragma once

#include "core/base/Exceptions.h"
#include "core/enum/GlobalObjectManager.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

// A set of enumeration values 0..255, as the controls use it to restrict the
// choices they offer. Values outside 0..255 are never members.
class ValueSetT
{
public:
    static constexpr int kSize = 256;

    ValueSetT() = default;
    ValueSetT(std::initializer_list<int> someValues);

    // The values aFrom..aTo inclusive (clipped to 0..255).
    static ValueSetT range(int aFrom, int aTo);

    void include(int aValue);
    void exclude(int aValue);
    bool contains(int aValue) const;
    int count() const { return static_cast<int>(fBits.count()); }
    bool isEmpty() const { return fBits.none(); }

    friend bool operator==(const ValueSetT &, const ValueSetT &) = default;

private:
    static bool inRange(int aValue) { return aValue >= 0 && aValue < kSize; }

    std::bitset<kSize> fBits;
};

// Raised by a lookup of a display name that no member has.
class EEnumerationError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// A closed, ordered list of members, each a stored integer value with a Dutch
// display name. Positions are 0-based and follow the table; values need not be
// sorted, dense or unique, and every lookup takes the first match from the top.
class EnumerationT : public GlobalObjectT
{
public:
    EnumerationT() = default;
    EnumerationT(const EnumerationT &) = delete;
    EnumerationT &operator=(const EnumerationT &) = delete;

    virtual int count() const = 0;
    virtual QString displayNameForIndex(int anIndex) const = 0;
    virtual int valueForIndex(int anIndex) const = 0;

    // "??" when no member has the value: a stored value of an older version
    // must still show as something.
    virtual QString displayNameForValue(int aValue) const;
    // Compared with only a..z folded; raises EEnumerationError when no member
    // has the name.
    virtual int valueForDisplayName(const QString &aText) const;
    // 0 when no member has the value (the same answer as for the first member).
    virtual int indexForValue(int aValue) const;
    // The members' values that lie in the given set.
    virtual ValueSetT valuesInSet(const ValueSetT &aSet) const;
    // All members' values (those in 0..255).
    virtual ValueSetT allValues() const;
};

// One row of a constant enumeration table; texts are UTF-8.
struct EnumerationTableItemT
{
    const char *name;
    int value;
};

// A row with two texts; the enumeration's flag chooses which one is shown.
struct EnumerationXtraTableItemT
{
    const char *first;
    int value;
    const char *second;
};

// A row with a number that belongs to the member (a term in months, a code).
struct EnumerationAssignedValueTableItemT
{
    const char *name;
    int value;
    double assignedValue;
};

struct TableEnumerationItemT
{
    QString name;
    int value = 0;
};

// An enumeration whose members come from a constant table, in table order.
class TableEnumerationT : public EnumerationT
{
public:
    explicit TableEnumerationT(std::span<const EnumerationTableItemT> aTable);

    int count() const override;
    // A position outside 0..count()-1 raises EListError.
    QString displayNameForIndex(int anIndex) const override;
    int valueForIndex(int anIndex) const override;

protected:
    explicit TableEnumerationT(std::vector<TableEnumerationItemT> someItems);
    void checkIndex(int anIndex) const;

private:
    std::vector<TableEnumerationItemT> fItems;
};

// Members with a second text. With aSecondTextIsName false the first text of
// each row is the display name and the second the extra text; with true it
// is the other way round, so one table serves two enumerations.
class TableEnumerationXtraT : public TableEnumerationT
{
public:
    TableEnumerationXtraT(std::span<const EnumerationXtraTableItemT> aTable,
                          bool aSecondTextIsName);

    QString extraTextForIndex(int anIndex) const;

private:
    std::vector<QString> fExtraTexts;
};

// Members with an assigned number.
class TableEnumerationAssignedValueT : public TableEnumerationT
{
public:
    explicit TableEnumerationAssignedValueT(
        std::span<const EnumerationAssignedValueTableItemT> aTable);

    double assignedValueForIndex(int anIndex) const;

private:
    std::vector<double> fAssignedValues;
};

// Functions that map between the rows a control shows (only the members whose
// value is in the allowed set) and the values.
int CountSetMembers(const ValueSetT &aSet);
// Clears the list, then appends in member order the display name of every
// member whose value is in the set.
void FillDisplayNamesForSet(const EnumerationT &anEnumeration, const ValueSetT &aSet,
                            QStringList &aList);
// The value of the member at aPosition among the members in the set; the value
// of the member at position 0 when there is no such member.
int ValueAtSetPosition(const EnumerationT &anEnumeration, int aPosition, const ValueSetT &aSet);
// The position of the first member with aValue among the members in the set;
// -1 when it is not among them.
int SetPositionOfValue(const EnumerationT &anEnumeration, int aValue, const ValueSetT &aSet);

namespace enumeration_detail {
template <class Item> struct TableBaseFor;
template <> struct TableBaseFor<EnumerationTableItemT>
{
    using type = TableEnumerationT;
};
template <> struct TableBaseFor<EnumerationXtraTableItemT>
{
    using type = TableEnumerationXtraT;
};
template <> struct TableBaseFor<EnumerationAssignedValueTableItemT>
{
    using type = TableEnumerationAssignedValueT;
};
template <const auto &Table> using TableItemOf = std::remove_cvref_t<decltype(Table[0])>;
} // namespace enumeration_detail

// The pattern of every concrete enumeration: a class of its own name, built
// from its constant table, with one instance per program:
//
//   class SexEnumerationT final : public TableEnumerationOfT<SexEnumerationT, kSexTable> {};
//   SexEnumerationT::getInstance().displayNameForValue(1);   // "Vrouw"
//
// The kind of table (plain, extra text, assigned number) selects the base
// class; SecondTextIsName only matters for tables with an extra text.
template <class Self, const auto &Table, bool SecondTextIsName = false>
class TableEnumerationOfT
    : public enumeration_detail::TableBaseFor<enumeration_detail::TableItemOf<Table>>::type
{
    using Item = enumeration_detail::TableItemOf<Table>;
    using Base = typename enumeration_detail::TableBaseFor<Item>::type;
    static constexpr bool kHasExtraText = std::is_same_v<Item, EnumerationXtraTableItemT>;

public:
    TableEnumerationOfT() requires(!kHasExtraText) : Base(std::span<const Item>(Table)) {}
    TableEnumerationOfT() requires(kHasExtraText)
        : Base(std::span<const Item>(Table), SecondTextIsName)
    {
    }

    // The single instance, built on first use from any thread and owned by
    // GlobalObjectManagerT.
    static Self &getInstance()
    {
        return GlobalObjectManagerT::getInstance().template single<Self>();
    }
};
