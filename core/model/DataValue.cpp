#include "core/model/DataValue.h"

#include "core/base/Exceptions.h"
#include "core/base/Numbers.h"
#include "core/model/ModelTexts.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

std::optional<qint32> integerFromDouble(double aValue)
{
    if (!std::isfinite(aValue))
        return std::nullopt;
    const double rounded = RoundHalfEven(aValue);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

std::optional<double> doubleFromText(const QString &aText)
{
    bool ok = false;
    // QString::toDouble reads the C form (decimal point) whatever the locale.
    const double result = aText.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return result;
}

std::optional<TDateTime> dateTimeFromText(const QString &aText)
{
    const QString text = aText.trimmed();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto match = iso.match(text); match.hasMatch()) {
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        if (!date.isValid())
            return std::nullopt;
        return DayCountFromDate(date);
    }
    try {
        return ModelTextToDateTime(text);
    } catch (const ETarvoError &) {
        return std::nullopt;
    }
}

} // namespace

DataValueT DataValueT::null()
{
    DataValueT result;
    result.fKind = DataValueKindT::Null;
    return result;
}

DataValueT DataValueT::fromInteger(qint32 aValue)
{
    DataValueT result;
    result.fKind = DataValueKindT::Integer;
    result.fInteger = aValue;
    return result;
}

DataValueT DataValueT::fromFloat(double aValue)
{
    DataValueT result;
    result.fKind = DataValueKindT::Float;
    result.fNumber = aValue;
    return result;
}

DataValueT DataValueT::fromDateTime(TDateTime aValue)
{
    DataValueT result;
    result.fKind = DataValueKindT::DateTime;
    result.fNumber = aValue;
    return result;
}

DataValueT DataValueT::fromBoolean(bool aValue)
{
    DataValueT result;
    result.fKind = DataValueKindT::Boolean;
    result.fBoolean = aValue;
    return result;
}

DataValueT DataValueT::fromText(QString aValue)
{
    DataValueT result;
    result.fKind = DataValueKindT::Text;
    result.fText = std::move(aValue);
    return result;
}

DataValueT DataValueT::fromVariant(const QVariant &aValue)
{
    if (!aValue.isValid() || aValue.isNull())
        return null();
    switch (aValue.typeId()) {
    case QMetaType::Bool:
        return fromBoolean(aValue.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return fromInteger(aValue.toInt());
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        const qlonglong value = aValue.toLongLong();
        if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max())
            return fromInteger(static_cast<qint32>(value));
        return fromFloat(aValue.toDouble());
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fromFloat(aValue.toDouble());
    case QMetaType::QDate:
        return fromDateTime(DayCountFromDate(aValue.toDate()));
    case QMetaType::QDateTime: {
        const QDateTime moment = aValue.toDateTime();
        const TDateTime day = DayCountFromDate(moment.date());
        const double fraction = moment.time().msecsSinceStartOfDay() / 86400000.0;
        return fromDateTime(day < 0 ? day - fraction : day + fraction);
    }
    default:
        return fromText(aValue.toString());
    }
}

QVariant DataValueT::toVariant() const
{
    switch (fKind) {
    case DataValueKindT::Unassigned:
    case DataValueKindT::Null:
        return QVariant();
    case DataValueKindT::Integer:
        return QVariant(fInteger);
    case DataValueKindT::Float:
    case DataValueKindT::DateTime:
        return QVariant(fNumber);
    case DataValueKindT::Boolean:
        return QVariant(fBoolean);
    case DataValueKindT::Text:
        return QVariant(fText);
    }
    return QVariant();
}

qint32 DataValueT::integerValue() const
{
    return fKind == DataValueKindT::Integer ? fInteger : 0;
}

double DataValueT::floatValue() const
{
    return fKind == DataValueKindT::Float ? fNumber : 0.0;
}

TDateTime DataValueT::dateTimeValue() const
{
    return fKind == DataValueKindT::DateTime ? fNumber : 0.0;
}

bool DataValueT::booleanValue() const
{
    return fKind == DataValueKindT::Boolean && fBoolean;
}

QString DataValueT::textValue() const
{
    return fKind == DataValueKindT::Text ? fText : QString();
}

std::optional<qint32> DataValueT::toInteger() const
{
    switch (fKind) {
    case DataValueKindT::Integer:
        return fInteger;
    case DataValueKindT::Float:
    case DataValueKindT::DateTime:
        return integerFromDouble(fNumber);
    case DataValueKindT::Boolean:
        return fBoolean ? -1 : 0;
    case DataValueKindT::Text: {
        bool ok = false;
        const qint32 value = fText.trimmed().toInt(&ok);
        if (ok)
            return value;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> DataValueT::toFloat() const
{
    switch (fKind) {
    case DataValueKindT::Integer:
        return static_cast<double>(fInteger);
    case DataValueKindT::Float:
    case DataValueKindT::DateTime:
        return fNumber;
    case DataValueKindT::Boolean:
        return fBoolean ? -1.0 : 0.0;
    case DataValueKindT::Text:
        return doubleFromText(fText);
    default:
        return std::nullopt;
    }
}

std::optional<TDateTime> DataValueT::toDateTime() const
{
    switch (fKind) {
    case DataValueKindT::Integer:
        return static_cast<double>(fInteger);
    case DataValueKindT::Float:
    case DataValueKindT::DateTime:
        return fNumber;
    case DataValueKindT::Text:
        return dateTimeFromText(fText);
    default:
        return std::nullopt;
    }
}

std::optional<bool> DataValueT::toBoolean() const
{
    switch (fKind) {
    case DataValueKindT::Boolean:
        return fBoolean;
    case DataValueKindT::Integer:
        return fInteger != 0;
    case DataValueKindT::Float:
    case DataValueKindT::DateTime:
        return fNumber != 0.0;
    case DataValueKindT::Text: {
        const QString text = fText.trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        if (const auto number = doubleFromText(text))
            return *number != 0.0;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> DataValueT::toText() const
{
    switch (fKind) {
    case DataValueKindT::Text:
        return fText;
    case DataValueKindT::Integer:
        return QString::number(fInteger);
    case DataValueKindT::Float:
        return QString::number(fNumber, 'g', 15);
    case DataValueKindT::DateTime:
        return ModelDateTimeToText(fNumber);
    case DataValueKindT::Boolean:
        return fBoolean ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return std::nullopt;
    }
}

bool operator==(const DataValueT &aLeft, const DataValueT &aRight)
{
    if (aLeft.fKind != aRight.fKind)
        return false;
    switch (aLeft.fKind) {
    case DataValueKindT::Unassigned:
    case DataValueKindT::Null:
        return true;
    case DataValueKindT::Integer:
        return aLeft.fInteger == aRight.fInteger;
    case DataValueKindT::Float:
    case DataValueKindT::DateTime:
        return aLeft.fNumber == aRight.fNumber;
    case DataValueKindT::Boolean:
        return aLeft.fBoolean == aRight.fBoolean;
    case DataValueKindT::Text:
        return aLeft.fText == aRight.fText;
    }
    return false;
}

QString DataValueT::debugText() const
{
    switch (fKind) {
    case DataValueKindT::Unassigned:
        return QStringLiteral("<unassigned>");
    case DataValueKindT::Null:
        return QStringLiteral("<null>");
    case DataValueKindT::Integer:
        return QStringLiteral("integer %1").arg(fInteger);
    case DataValueKindT::Float:
        return QStringLiteral("float %1").arg(fNumber, 0, 'g', 17);
    case DataValueKindT::DateTime:
        return QStringLiteral("date-time %1").arg(fNumber, 0, 'g', 17);
    case DataValueKindT::Boolean:
        return fBoolean ? QStringLiteral("boolean true") : QStringLiteral("boolean false");
    case DataValueKindT::Text:
        return QStringLiteral("text \"%1\"").arg(fText);
    }
    return QString();
}
