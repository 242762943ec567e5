#pragma once

#include "core/base/Types.h"

#include <QString>
#include <memory>

// The SQL dialects. Everything that differs between database engines (how a
// date, number or text is written, how names are quoted, which column types
// exist, how Null is tested) is asked of one dialect object; the statement
// classes (SQLCommands.h) never write engine-specific text themselves.

// Column categories used by table creation.
enum class SQLColumnCategoryT { Integer = 0, Text = 1, Double = 2, Date = 3 };

class SQLAdaptingInfoT
{
public:
    virtual ~SQLAdaptingInfoT() = default;

    virtual QString dateLiteral(TDateTime aDate) const = 0;
    virtual QString dateTimeLiteral(TDateTime aDateTime) const = 0;
    virtual QString floatLiteral(double aValue) const = 0;
    virtual QString stringLiteral(const QString &aText) const = 0;
    virtual QString integerLiteral(qint32 aValue) const = 0;
    virtual QString tableNameText(const QString &aName) const = 0;
    virtual QString fieldNameText(const QString &aColumn, const QString &aTable) const = 0;
    // A schema name as a connection's profile gives it, written so that the
    // engine finds exactly that schema (case and all).
    virtual QString schemaNameText(const QString &aName) const { return tableNameText(aName); }
    virtual QString plainName(const QString &aName) const = 0;
    virtual QString stringColumnType() const = 0;
    virtual QString integerColumnType() const = 0;
    virtual QString floatColumnType() const = 0;
    virtual QString dateColumnType() const = 0;
    virtual QString lineSeparator() const = 0;
    // Column references in CREATE TABLE, INSERT and CREATE INDEX carry the table.
    virtual bool qualifiesFieldNames() const { return true; }
    // The test for Null of an operand: "isnull(x)" unless the engine wants "x IS NULL".
    virtual QString nullTestText(const QString &anOperand) const;

    // The name of an index on a table. Access keeps index names per table;
    // engines that keep them per schema get the table in front.
    virtual QString indexName(const QString &anIndex, const QString &aTable) const;
    // A column on the left of an UPDATE's SET: qualified with the table where
    // the engine accepts that.
    virtual QString updateColumnText(const QString &aColumn, const QString &aTable) const
    {
        return fieldNameText(aColumn, aTable);
    }

    QString columnType(SQLColumnCategoryT aCategory) const;
};

// Access/Jet ("SQLGrammar" JET).
class AccessAdaptingInfoT : public SQLAdaptingInfoT
{
public:
    QString dateLiteral(TDateTime aDate) const override;
    QString dateTimeLiteral(TDateTime aDateTime) const override;
    QString floatLiteral(double aValue) const override;
    QString stringLiteral(const QString &aText) const override;
    QString integerLiteral(qint32 aValue) const override;
    QString tableNameText(const QString &aName) const override;
    QString fieldNameText(const QString &aColumn, const QString &aTable) const override;
    QString plainName(const QString &aName) const override;
    QString stringColumnType() const override;
    QString integerColumnType() const override;
    QString floatColumnType() const override;
    QString dateColumnType() const override;
    QString lineSeparator() const override;
    bool qualifiesFieldNames() const override { return false; }
};

// SQL Server ("SQLGrammar" MSSQL, or a data source without a database file).
class MSSQLServerAdaptingInfoT : public AccessAdaptingInfoT
{
public:
    QString dateLiteral(TDateTime aDate) const override;
    QString dateTimeLiteral(TDateTime aDateTime) const override;
    QString tableNameText(const QString &aName) const override;
    QString fieldNameText(const QString &aColumn, const QString &aTable) const override;
    QString dateColumnType() const override;
    QString nullTestText(const QString &anOperand) const override;
};

// Local SQL: every other "SQLGrammar".
class LocalSQLAdaptingInfoT : public AccessAdaptingInfoT
{
public:
    QString dateLiteral(TDateTime aDate) const override;
    QString dateTimeLiteral(TDateTime aDateTime) const override;
    QString floatLiteral(double aValue) const override;
    QString stringLiteral(const QString &aText) const override;
    QString integerLiteral(qint32 aValue) const override;
    QString tableNameText(const QString &aName) const override;
    QString fieldNameText(const QString &aColumn, const QString &aTable) const override;
    bool qualifiesFieldNames() const override { return true; }
};

// SQLite files, the embedded default. Access syntax where SQLite accepts it
// ([names], day numbers); date-times as a decimal day count because SQLite
// divides integers as integers ("4532225000/100000" would lose the time);
// texts as TEXT so memo texts are not cut.
class SQLiteAdaptingInfoT : public AccessAdaptingInfoT
{
public:
    QString dateLiteral(TDateTime aDate) const override;
    QString dateTimeLiteral(TDateTime aDateTime) const override;
    QString stringColumnType() const override;
    QString floatColumnType() const override;
    QString dateColumnType() const override;
    QString nullTestText(const QString &anOperand) const override;
    QString indexName(const QString &anIndex, const QString &aTable) const override;
    QString updateColumnText(const QString &aColumn, const QString &) const override
    {
        return fieldNameText(aColumn, {});
    }
};

// PostgreSQL server. Names are written quoted in lower case: that is what an
// unquoted name folds to, so hand-written statements with unquoted names reach
// the same tables, and reserved words are safe as column names. Dates are
// double day counts, texts TEXT.
class PostgreSQLAdaptingInfoT : public SQLAdaptingInfoT
{
public:
    QString dateLiteral(TDateTime aDate) const override;
    QString dateTimeLiteral(TDateTime aDateTime) const override;
    QString floatLiteral(double aValue) const override;
    QString stringLiteral(const QString &aText) const override;
    QString integerLiteral(qint32 aValue) const override;
    QString tableNameText(const QString &aName) const override;
    QString fieldNameText(const QString &aColumn, const QString &aTable) const override;
    // Quoted as given: the profile names the schema as it was created.
    QString schemaNameText(const QString &aName) const override;
    QString plainName(const QString &aName) const override;
    QString stringColumnType() const override;
    QString integerColumnType() const override;
    QString floatColumnType() const override;
    QString dateColumnType() const override;
    QString lineSeparator() const override;
    bool qualifiesFieldNames() const override { return false; }
    QString nullTestText(const QString &anOperand) const override;
    QString indexName(const QString &anIndex, const QString &aTable) const override;
    QString updateColumnText(const QString &aColumn, const QString &) const override
    {
        return fieldNameText(aColumn, {});
    }
};

// The engines the program runs on.
enum class DatabaseEngineT { SQLite, PostgreSQL };

// The dialect of a mapping's "SQLGrammar": "JET" Access, "MSSQL" SQL Server,
// anything else local SQL (compared without regard to case).
std::unique_ptr<SQLAdaptingInfoT> newAdaptingInfoForGrammar(const QString &aGrammar);

// The dialect of an engine we really run on.
std::unique_ptr<SQLAdaptingInfoT> newAdaptingInfoForEngine(DatabaseEngineT anEngine);

// Helpers shared by the dialects and the tests.
namespace sqltext {
// "##################0.0######" with "." : one to seven decimals, no exponent.
QString formatFloatPattern(double aValue);
// A day count with its fraction, enough decimals for milliseconds.
QString formatDayCount(double aValue);
// The date and time parts of a day count, as the day-count convention has them
// (date from the truncated value, time from the absolute fraction).
QDateTime dayCountToDateTime(TDateTime aValue);
} // namespace sqltext
