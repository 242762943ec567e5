#include "persistence/SQLAdaptingInfo.h"

#include "core/base/Texts.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>

namespace sqltext {

QString formatFloatPattern(double aValue)
{
    QString text = QString::number(aValue, 'f', 7);
    // Keep at least one decimal, drop the trailing zeros after it.
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

QString formatDayCount(double aValue)
{
    QString text = QString::number(aValue, 'f', 10);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

QDateTime dayCountToDateTime(TDateTime aValue)
{
    static const QDate base(1899, 12, 30);
    const double whole = std::trunc(aValue);
    qint64 msecs = std::llround(std::fabs(aValue - whole) * 86400000.0);
    if (msecs >= 86400000)
        msecs = 86399999;
    return QDateTime(base.addDays(static_cast<qint64>(whole)),
                     QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

} // namespace sqltext

namespace {

QString doubled(const QString &aText, QChar aQuote)
{
    QString result = aText;
    result.replace(aQuote, QString(2, aQuote));
    return result;
}

QString inDoubleQuotes(const QString &aText)
{
    return QLatin1Char('"') + aText + QLatin1Char('"');
}

QString wholeDays(TDateTime aDate)
{
    return QString::number(static_cast<qint64>(std::trunc(aDate)));
}

} // namespace

// ---- base -------------------------------------------------------------------

QString SQLAdaptingInfoT::nullTestText(const QString &anOperand) const
{
    return QStringLiteral("isnull(") + anOperand + QLatin1Char(')');
}

QString SQLAdaptingInfoT::indexName(const QString &anIndex, const QString &) const { return anIndex; }

QString SQLAdaptingInfoT::columnType(SQLColumnCategoryT aCategory) const
{
    switch (aCategory) {
    case SQLColumnCategoryT::Integer: return integerColumnType();
    case SQLColumnCategoryT::Text: return stringColumnType();
    case SQLColumnCategoryT::Double: return floatColumnType();
    case SQLColumnCategoryT::Date: return dateColumnType();
    }
    return integerColumnType();
}

// ---- Access -----------------------------------------------------------------

QString AccessAdaptingInfoT::dateLiteral(TDateTime aDate) const { return wholeDays(aDate); }

QString AccessAdaptingInfoT::dateTimeLiteral(TDateTime aDateTime) const
{
    // Truncated towards zero, also for moments before 30-12-1899.
    const auto scaled = static_cast<qint64>(aDateTime * 100000.0);
    return QString::number(scaled) + QStringLiteral("/100000");
}

QString AccessAdaptingInfoT::floatLiteral(double aValue) const { return sqltext::formatFloatPattern(aValue); }

QString AccessAdaptingInfoT::stringLiteral(const QString &aText) const
{
    return QLatin1Char('\'') + doubled(aText, QLatin1Char('\'')) + QLatin1Char('\'');
}

QString AccessAdaptingInfoT::integerLiteral(qint32 aValue) const { return QString::number(aValue); }

QString AccessAdaptingInfoT::tableNameText(const QString &aName) const
{
    return QLatin1Char('[') + aName + QLatin1Char(']');
}

QString AccessAdaptingInfoT::fieldNameText(const QString &aColumn, const QString &aTable) const
{
    const QString column = QLatin1Char('[') + aColumn + QLatin1Char(']');
    return aTable.isEmpty() ? column : tableNameText(aTable) + QLatin1Char('.') + column;
}

QString AccessAdaptingInfoT::plainName(const QString &aName) const { return aName; }
QString AccessAdaptingInfoT::stringColumnType() const { return QStringLiteral("VARCHAR(%1)").arg(127); }
QString AccessAdaptingInfoT::integerColumnType() const { return QStringLiteral("INTEGER"); }
QString AccessAdaptingInfoT::floatColumnType() const { return QStringLiteral("FLOAT"); }
QString AccessAdaptingInfoT::dateColumnType() const { return QStringLiteral("DATE"); }
QString AccessAdaptingInfoT::lineSeparator() const { return QStringLiteral(" "); }

// ---- SQL Server ---------------------------------------------------------------

QString MSSQLServerAdaptingInfoT::dateLiteral(TDateTime aDate) const
{
    const QDate date = sqltext::dayCountToDateTime(aDate).date();
    return QStringLiteral(" CONVERT( datetime, '") + date.toString(QStringLiteral("yyyyMMdd"))
         + QStringLiteral("', 112) ");
}

QString MSSQLServerAdaptingInfoT::dateTimeLiteral(TDateTime aDateTime) const
{
    const QDateTime moment = sqltext::dayCountToDateTime(aDateTime);
    return QStringLiteral(" CONVERT( datetime, '") + moment.date().toString(QStringLiteral("yyyyMMdd"))
         + QLatin1Char(' ') + moment.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("', 20) ");
}

QString MSSQLServerAdaptingInfoT::tableNameText(const QString &aName) const { return aName; }

QString MSSQLServerAdaptingInfoT::fieldNameText(const QString &aColumn, const QString &aTable) const
{
    return aTable.isEmpty() ? aColumn : aTable + QLatin1Char('.') + aColumn;
}

QString MSSQLServerAdaptingInfoT::dateColumnType() const { return QStringLiteral("DATETIME"); }

QString MSSQLServerAdaptingInfoT::nullTestText(const QString &anOperand) const
{
    return anOperand + QStringLiteral(" IS NULL");
}

// ---- local SQL ------------------------------------------------------------------

QString LocalSQLAdaptingInfoT::dateLiteral(TDateTime aDate) const
{
    return inDoubleQuotes(sqltext::dayCountToDateTime(aDate).date().toString(QStringLiteral("MM/dd/yyyy")));
}

QString LocalSQLAdaptingInfoT::dateTimeLiteral(TDateTime aDateTime) const
{
    const QDateTime moment = sqltext::dayCountToDateTime(aDateTime);
    return inDoubleQuotes(moment.date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ')
                          + moment.time().toString(QStringLiteral("HH:mm:ss")));
}

QString LocalSQLAdaptingInfoT::floatLiteral(double aValue) const
{
    return inDoubleQuotes(sqltext::formatFloatPattern(aValue));
}

QString LocalSQLAdaptingInfoT::stringLiteral(const QString &aText) const
{
    return inDoubleQuotes(doubled(aText, QLatin1Char('"')));
}

QString LocalSQLAdaptingInfoT::integerLiteral(qint32 aValue) const
{
    return inDoubleQuotes(QString::number(aValue));
}

QString LocalSQLAdaptingInfoT::tableNameText(const QString &aName) const { return inDoubleQuotes(aName); }

QString LocalSQLAdaptingInfoT::fieldNameText(const QString &aColumn, const QString &aTable) const
{
    const QString column = inDoubleQuotes(aColumn);
    return aTable.isEmpty() ? column : tableNameText(aTable) + QLatin1Char('.') + column;
}

// ---- SQLite -----------------------------------------------------------------------

QString SQLiteAdaptingInfoT::dateLiteral(TDateTime aDate) const { return wholeDays(aDate); }

QString SQLiteAdaptingInfoT::dateTimeLiteral(TDateTime aDateTime) const
{
    return sqltext::formatDayCount(aDateTime);
}

QString SQLiteAdaptingInfoT::stringColumnType() const { return QStringLiteral("TEXT"); }
// REAL affinity keeps whole numbers as doubles, so dates read back as day counts.
QString SQLiteAdaptingInfoT::floatColumnType() const { return QStringLiteral("FLOAT"); }
QString SQLiteAdaptingInfoT::dateColumnType() const { return QStringLiteral("FLOAT"); }

QString SQLiteAdaptingInfoT::nullTestText(const QString &anOperand) const
{
    return anOperand + QStringLiteral(" IS NULL");
}

QString SQLiteAdaptingInfoT::indexName(const QString &anIndex, const QString &aTable) const
{
    return aTable + QLatin1Char('_') + anIndex;
}

// ---- PostgreSQL ---------------------------------------------------------------------

QString PostgreSQLAdaptingInfoT::dateLiteral(TDateTime aDate) const { return wholeDays(aDate); }

QString PostgreSQLAdaptingInfoT::dateTimeLiteral(TDateTime aDateTime) const
{
    return sqltext::formatDayCount(aDateTime);
}

QString PostgreSQLAdaptingInfoT::floatLiteral(double aValue) const { return sqltext::formatFloatPattern(aValue); }

QString PostgreSQLAdaptingInfoT::stringLiteral(const QString &aText) const
{
    // The escape-string form reads the same whatever standard_conforming_strings
    // says on the server: quotes and backslashes are both doubled.
    QString escaped = aText;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
    escaped.remove(QChar(0));
    return QStringLiteral("E'") + escaped + QLatin1Char('\'');
}

QString PostgreSQLAdaptingInfoT::integerLiteral(qint32 aValue) const { return QString::number(aValue); }

QString PostgreSQLAdaptingInfoT::tableNameText(const QString &aName) const
{
    return inDoubleQuotes(doubled(aName.toLower(), QLatin1Char('"')));
}

QString PostgreSQLAdaptingInfoT::schemaNameText(const QString &aName) const
{
    return inDoubleQuotes(doubled(aName, QLatin1Char('"')));
}

QString PostgreSQLAdaptingInfoT::fieldNameText(const QString &aColumn, const QString &aTable) const
{
    const QString column = tableNameText(aColumn);
    return aTable.isEmpty() ? column : tableNameText(aTable) + QLatin1Char('.') + column;
}

QString PostgreSQLAdaptingInfoT::plainName(const QString &aName) const { return aName; }
QString PostgreSQLAdaptingInfoT::stringColumnType() const { return QStringLiteral("TEXT"); }
QString PostgreSQLAdaptingInfoT::integerColumnType() const { return QStringLiteral("INTEGER"); }
QString PostgreSQLAdaptingInfoT::floatColumnType() const { return QStringLiteral("DOUBLE PRECISION"); }
QString PostgreSQLAdaptingInfoT::dateColumnType() const { return QStringLiteral("DOUBLE PRECISION"); }
QString PostgreSQLAdaptingInfoT::lineSeparator() const { return QStringLiteral(" "); }

QString PostgreSQLAdaptingInfoT::nullTestText(const QString &anOperand) const
{
    return anOperand + QStringLiteral(" IS NULL");
}

QString PostgreSQLAdaptingInfoT::indexName(const QString &anIndex, const QString &aTable) const
{
    return aTable + QLatin1Char('_') + anIndex;
}

// ---- choice ---------------------------------------------------------------------------

std::unique_ptr<SQLAdaptingInfoT> newAdaptingInfoForGrammar(const QString &aGrammar)
{
    if (SameTextI(aGrammar, QStringLiteral("JET")))
        return std::make_unique<AccessAdaptingInfoT>();
    if (SameTextI(aGrammar, QStringLiteral("MSSQL")))
        return std::make_unique<MSSQLServerAdaptingInfoT>();
    return std::make_unique<LocalSQLAdaptingInfoT>();
}

std::unique_ptr<SQLAdaptingInfoT> newAdaptingInfoForEngine(DatabaseEngineT anEngine)
{
    if (anEngine == DatabaseEngineT::PostgreSQL)
        return std::make_unique<PostgreSQLAdaptingInfoT>();
    return std::make_unique<SQLiteAdaptingInfoT>();
}
