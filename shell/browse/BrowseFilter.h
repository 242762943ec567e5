#pragma once

#include "shell/browse/BrowseColumns.h"

#include <QList>
#include <QString>

#include <utility>

// The filter and the order of one browse query, as values. The text the
// adviser typed stays a value here: the query builder (BrowseQuery.h) hands
// it to the database as a bound parameter, never as part of the statement.

// Typed text as it may reach a statement: NUL and the other control
// characters are removed (a NUL ends the text for some drivers and makes the
// statement fail on PostgreSQL); tab, CR and LF stay.
QString TypedFilterText(const QString &aText);

// Text-match kinds of FilterStringTypeEnumerationT.
enum TextMatchT : int { kMatchExact = 0, kMatchContains = 1, kMatchStartsWith = 2, kMatchEndsWith = 3 };

struct BrowseConstraintT
{
    enum KindT { Exact, Like, Enumeration, DateRange };
    KindT kind = Exact;
    QString field;
    QString text;          // Exact, Like (the text as typed, see TypedFilterText)
    int match = kMatchExact; // Like
    ValueSetT values;      // Enumeration: 0 stands for Null
    TDateTime after = 0;   // DateRange: field >= after
    TDateTime before = 0;  //            field <  before

    // The LIKE pattern with "%" where the match kind wants one; the typed
    // text itself is not escaped here (the query builder does that).
    QString pattern() const;
};

class BrowseFilterT
{
public:
    BrowseFilterT &addExactConstraint(const QString &aField, const QString &aText);
    BrowseFilterT &addTextConstraint(const QString &aField, const QString &aText, int aMatch);
    BrowseFilterT &addEnumConstraint(const QString &aField, const ValueSetT &aValues);
    BrowseFilterT &addDateRangeConstraint(const QString &aField, TDateTime anAfter, TDateTime aBefore);

    int getConstraintCount() const { return int(fConstraints.size()); }
    const BrowseConstraintT &getConstraints(int anIndex) const { return fConstraints.at(anIndex); }
    // By value on a temporary, so that `for (x : filter().constraints())`
    // does not walk a list that is already gone.
    const QList<BrowseConstraintT> &constraints() const & { return fConstraints; }
    QList<BrowseConstraintT> constraints() && { return std::move(fConstraints); }

private:
    QList<BrowseConstraintT> fConstraints;
};

struct BrowseOrderFieldT
{
    QString field;
    bool descending = false;
};

class BrowseOrderT
{
public:
    BrowseOrderT &addField(const QString &aField, bool aDescending);
    const QList<BrowseOrderFieldT> &fields() const & { return fFields; }
    QList<BrowseOrderFieldT> fields() && { return std::move(fFields); }
    int count() const { return int(fFields.size()); }

    // The row key that ends every order (equal values keep one order from
    // page to page) runs descending in a reversed order.
    bool keyDescending() const { return fKeyDescending; }
    // The exact reverse: every field and the row key flipped. The far end of
    // a long list is read as the start of the reversed one, which the
    // database finds without sorting every row before it.
    BrowseOrderT reversed() const;

private:
    QList<BrowseOrderFieldT> fFields;
    bool fKeyDescending = false;
};

// The text-match kind a stored set selects: "Bevat:" first, then "Begint
// met:", then "Eindigt op:", else exact.
int EffectiveTextMatch(int aMatchSet);

// The filter of the shown columns, restricted to an office when its number is
// given (the browse query of the column handler).
BrowseFilterT BuildBrowseFilter(const QList<ColumnItemT> &aColumns, const QString &anOfficeId);

// The stored form of a column's filter, per kind:
//   1: "1"/"0" per enumeration entry in entry order;  6: "1"/"0" for group 0..28;
//   3: sum of 2^kind, "separator", text;  4: "dd-MM-yyyy" "separator" "dd-MM-yyyy"
//   (open = 30-12-1899);  5: the office number.
QString EncodeColumnFilter(const ColumnItemT &aColumn);
// Reads a stored value into the column; false (column left unfiltered) when
// it is malformed.
bool DecodeColumnFilter(const QString &aValue, ColumnItemT &aColumn);

inline constexpr int kGroupSlots = 29;
