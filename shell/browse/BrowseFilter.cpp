#include "shell/browse/BrowseFilter.h"


#include <QDate>

namespace {

const QString kSeparator = QStringLiteral("separator");
const QDate kDayZero(1899, 12, 30);

QString dayText(TDateTime aDay)
{
    return kDayZero.addDays(static_cast<qint64>(aDay)).toString(QStringLiteral("dd-MM-yyyy"));
}

bool parseDay(const QString &aText, TDateTime &aDay)
{
    const QDate date = QDate::fromString(aText.trimmed(), QStringLiteral("dd-MM-yyyy"));
    if (!date.isValid())
        return false;
    aDay = static_cast<TDateTime>(kDayZero.daysTo(date));
    return true;
}

// Open bounds of a date range: 1 January 1900 and 1 January 2100.
TDateTime openLower() { return static_cast<TDateTime>(kDayZero.daysTo(QDate(1900, 1, 1))); }
TDateTime openUpper() { return static_cast<TDateTime>(kDayZero.daysTo(QDate(2100, 1, 1))); }

} // namespace

QString TypedFilterText(const QString &aText)
{
    QString text;
    text.reserve(aText.size());
    for (const QChar c : aText) {
        const bool control = c.category() == QChar::Other_Control;
        if (!control || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            text += c;
    }
    return text;
}

QString BrowseConstraintT::pattern() const
{
    switch (match) {
    case kMatchContains: return QLatin1Char('%') + text + QLatin1Char('%');
    case kMatchStartsWith: return text + QLatin1Char('%');
    case kMatchEndsWith: return QLatin1Char('%') + text;
    default: return text;
    }
}

BrowseFilterT &BrowseFilterT::addExactConstraint(const QString &aField, const QString &aText)
{
    BrowseConstraintT c;
    c.kind = BrowseConstraintT::Exact;
    c.field = aField;
    c.text = TypedFilterText(aText);
    fConstraints << c;
    return *this;
}

BrowseFilterT &BrowseFilterT::addTextConstraint(const QString &aField, const QString &aText, int aMatch)
{
    BrowseConstraintT c;
    c.kind = BrowseConstraintT::Like;
    c.field = aField;
    c.text = TypedFilterText(aText);
    c.match = aMatch;
    fConstraints << c;
    return *this;
}

BrowseFilterT &BrowseFilterT::addEnumConstraint(const QString &aField, const ValueSetT &aValues)
{
    BrowseConstraintT c;
    c.kind = BrowseConstraintT::Enumeration;
    c.field = aField;
    c.values = aValues;
    fConstraints << c;
    return *this;
}

BrowseFilterT &BrowseFilterT::addDateRangeConstraint(const QString &aField, TDateTime anAfter, TDateTime aBefore)
{
    BrowseConstraintT c;
    c.kind = BrowseConstraintT::DateRange;
    c.field = aField;
    c.after = anAfter;
    c.before = aBefore;
    fConstraints << c;
    return *this;
}

BrowseOrderT &BrowseOrderT::addField(const QString &aField, bool aDescending)
{
    fFields << BrowseOrderFieldT{aField, aDescending};
    return *this;
}

BrowseOrderT BrowseOrderT::reversed() const
{
    BrowseOrderT order;
    for (const BrowseOrderFieldT &f : fFields)
        order.addField(f.field, !f.descending);
    order.fKeyDescending = !fKeyDescending;
    return order;
}

int EffectiveTextMatch(int aMatchSet)
{
    if (aMatchSet & (1 << kMatchContains))
        return kMatchContains;
    if (aMatchSet & (1 << kMatchStartsWith))
        return kMatchStartsWith;
    if (aMatchSet & (1 << kMatchEndsWith))
        return kMatchEndsWith;
    return kMatchExact;
}

BrowseFilterT BuildBrowseFilter(const QList<ColumnItemT> &aColumns, const QString &anOfficeId)
{
    BrowseFilterT filter;
    if (!anOfficeId.isEmpty())
        filter.addExactConstraint(QStringLiteral("TPKantoorId"), anOfficeId);
    for (const ColumnItemT &column : aColumns) {
        const QString key = QString::fromLatin1(BrowseColumnDef(column.number).key);
        if (!column.selected.isEmpty())
            filter.addEnumConstraint(key, column.selected);
        if (!column.text.isEmpty())
            filter.addTextConstraint(key, column.text,
                                     column.kind == FilterKindT::Office ? kMatchExact
                                                                        : EffectiveTextMatch(column.textMatch));
        if (column.lower != 0 || column.upper != 0) {
            // From the lower day up to and including the upper day: stored
            // values are day counts, a date-time on the upper day has a
            // fraction, so the bound is the start of the next day.
            const TDateTime after = column.lower != 0 ? column.lower : openLower();
            const TDateTime before = column.upper != 0 ? column.upper + 1 : openUpper();
            filter.addDateRangeConstraint(key, after, before);
        }
    }
    return filter;
}

QString EncodeColumnFilter(const ColumnItemT &aColumn)
{
    switch (aColumn.kind) {
    case FilterKindT::Enumeration: {
        QString value;
        if (const EnumerationT *enumeration = BrowseColumnEnumeration(aColumn.number))
            for (int i = 0; i < enumeration->count(); ++i)
                value += aColumn.selected.contains(enumeration->valueForIndex(i)) ? QLatin1Char('1') : QLatin1Char('0');
        return value;
    }
    case FilterKindT::Groups: {
        QString value;
        for (int i = 0; i < kGroupSlots; ++i)
            value += aColumn.selected.contains(i) ? QLatin1Char('1') : QLatin1Char('0');
        return value;
    }
    case FilterKindT::Text: return QString::number(aColumn.textMatch) + kSeparator + aColumn.text;
    case FilterKindT::Date: return dayText(aColumn.lower) + kSeparator + dayText(aColumn.upper);
    case FilterKindT::Office: return aColumn.text;
    }
    return {};
}

bool DecodeColumnFilter(const QString &aValue, ColumnItemT &aColumn)
{
    if (aValue.isEmpty())
        return false;
    switch (aColumn.kind) {
    case FilterKindT::Enumeration: {
        const EnumerationT *enumeration = BrowseColumnEnumeration(aColumn.number);
        if (!enumeration)
            return false;
        ValueSetT set;
        for (int i = 0; i < enumeration->count() && i < aValue.size(); ++i)
            if (aValue.at(i) == QLatin1Char('1'))
                set.include(enumeration->valueForIndex(i));
        aColumn.selected = set;
        return true;
    }
    case FilterKindT::Groups: {
        ValueSetT set;
        for (int i = 0; i < aValue.size() && i < kGroupSlots; ++i)
            if (aValue.at(i) == QLatin1Char('1'))
                set.include(i);
        aColumn.selected = set;
        return true;
    }
    case FilterKindT::Text: {
        const int at = aValue.indexOf(kSeparator, 0, Qt::CaseInsensitive);
        if (at < 1)
            return false;
        bool ok = false;
        const int bits = aValue.left(at).toInt(&ok);
        if (!ok)
            return false;
        aColumn.textMatch = bits & 0xF;
        aColumn.text = aValue.mid(at + kSeparator.size());
        return true;
    }
    case FilterKindT::Date: {
        const int at = aValue.indexOf(kSeparator, 0, Qt::CaseInsensitive);
        if (at < 1)
            return false;
        TDateTime lower = 0;
        TDateTime upper = 0;
        if (!parseDay(aValue.left(at), lower) || !parseDay(aValue.mid(at + kSeparator.size()), upper))
            return false;
        aColumn.lower = lower;
        aColumn.upper = upper;
        return true;
    }
    case FilterKindT::Office:
        aColumn.text = aValue;
        aColumn.textMatch = 1 << kMatchExact;
        return true;
    }
    return false;
}
