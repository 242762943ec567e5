#pragma once

#include "core/base/Types.h"

#include <QString>
#include <QVariant>

#include <optional>

// The value a simple model field holds: unassigned (a field that was never
// set), null, or exactly one value of one kind. Unassigned and null are two
// different states: setting null on a new field is a change.
enum class DataValueKindT {
    Unassigned,
    Null,
    Integer,  // 32-bit signed
    Float,    // double
    DateTime, // day count since 30-12-1899, time of day as fraction
    Boolean,
    Text,
};

class DataValueT
{
public:
    // Unassigned.
    DataValueT() = default;

    static DataValueT null();
    static DataValueT fromInteger(qint32 aValue);
    static DataValueT fromFloat(double aValue);
    static DataValueT fromDateTime(TDateTime aValue);
    static DataValueT fromBoolean(bool aValue);
    static DataValueT fromText(QString aValue);

    // For values that come from a database row or another QVariant source:
    // an invalid or null variant is null (an absent column reads as null),
    // integers become Integer (a 64-bit one only when it fits 32 bits, else
    // Float), QDate/QDateTime become DateTime, everything else by its type.
    static DataValueT fromVariant(const QVariant &aValue);
    // Null and unassigned give a null QVariant; a date-time gives its day count
    // as a double (the stores keep dates that way).
    QVariant toVariant() const;

    DataValueKindT kind() const { return fKind; }
    bool isUnassigned() const { return fKind == DataValueKindT::Unassigned; }
    // Only the null state; see isNullOrUnassigned for the getter rule.
    bool isNull() const { return fKind == DataValueKindT::Null; }
    bool isNullOrUnassigned() const { return isNull() || isUnassigned(); }

    // The held value; 0, 0.0, false or empty text when the value is of
    // another kind, null or unassigned.
    qint32 integerValue() const;
    double floatValue() const;
    TDateTime dateTimeValue() const;
    bool booleanValue() const;
    QString textValue() const;

    // Conversions to a kind, as the field classes apply them when a value is
    // stored. Empty optional: the value cannot be converted (a text that is
    // no number, date or boolean; null or unassigned). Numbers convert between
    // each other (a fraction to an integer rounds half to even), booleans are
    // -1 and 0 as numbers, texts are parsed independently of any locale:
    // numbers with a decimal point, dates as d-M-yyyy (optionally followed by a
    // time h:mm[:ss]) or yyyy-MM-dd, booleans as "true"/"false" (any case) or
    // a number.
    std::optional<qint32> toInteger() const;
    std::optional<double> toFloat() const;
    std::optional<TDateTime> toDateTime() const;
    std::optional<bool> toBoolean() const;
    std::optional<QString> toText() const;

    // Same state and kind, and for kinds with a value the same value (numbers
    // exactly, texts code by code).
    friend bool operator==(const DataValueT &aLeft, const DataValueT &aRight);

    // For test output and logs.
    QString debugText() const;

private:
    DataValueKindT fKind = DataValueKindT::Unassigned;
    qint32 fInteger = 0;
    double fNumber = 0.0; // Float and DateTime
    bool fBoolean = false;
    QString fText;
};
