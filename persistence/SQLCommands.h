#pragma once

#include "persistence/SQLAdaptingInfo.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

// Literals, condition nodes and statements of the object store. Each asks the
// dialect for every engine-specific piece of text; values always go through
// the dialect's literal writer, never pasted into the statement as they are.

// ---- literals -------------------------------------------------------------------

class SQLLiteralT
{
public:
    virtual ~SQLLiteralT() = default;
    virtual QString getText(const SQLAdaptingInfoT &aDialect) const = 0;
};

// A literal of one value, written by one of the dialect's literal writers;
// the value kinds below differ only in the value type and the writer.
template <class ValueT, auto Writer>
class SQLValueLiteralT : public SQLLiteralT
{
public:
    explicit SQLValueLiteralT(ValueT aValue) : fValue(std::move(aValue)) {}
    QString getText(const SQLAdaptingInfoT &aDialect) const override
    {
        return (aDialect.*Writer)(fValue);
    }
    ValueT value() const { return fValue; }

private:
    ValueT fValue;
};

using SQLIntegerLiteralT = SQLValueLiteralT<qint32, &SQLAdaptingInfoT::integerLiteral>;
using SQLStringLiteralT = SQLValueLiteralT<QString, &SQLAdaptingInfoT::stringLiteral>;
using SQLDateLiteralT = SQLValueLiteralT<double, &SQLAdaptingInfoT::dateLiteral>;
using SQLDateTimeLiteralT = SQLValueLiteralT<double, &SQLAdaptingInfoT::dateTimeLiteral>;
using SQLFloatLiteralT = SQLValueLiteralT<double, &SQLAdaptingInfoT::floatLiteral>;

class SQLNullLiteralT : public SQLLiteralT
{
public:
    QString getText(const SQLAdaptingInfoT &) const override { return QStringLiteral("Null"); }
};

// ---- condition nodes ----------------------------------------------------------------

// Operator codes of a binary node; the numbers are those callers pass around.
enum class SQLOperatorT { Plus = 0, Minus = 1, Equal = 2, In = 3, And = 4, Or = 5, Less = 6, Greater = 7, Like = 8 };

QString sqlOperatorText(SQLOperatorT anOperator);

class SQLExpressionNodeT
{
public:
    virtual ~SQLExpressionNodeT() = default;
    virtual QString getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const = 0;
};

using SQLNodePtr = std::unique_ptr<SQLExpressionNodeT>;

class SQLLiteralNodeT : public SQLExpressionNodeT
{
public:
    explicit SQLLiteralNodeT(std::unique_ptr<SQLLiteralT> aLiteral) : fLiteral(std::move(aLiteral)) {}
    QString getText(const SQLAdaptingInfoT &aDialect, const QString &) const override
    {
        return fLiteral->getText(aDialect);
    }

private:
    std::unique_ptr<SQLLiteralT> fLiteral;
};

// A name written as it is: a correlation name or a bare column.
class SQLCorrelationFieldNodeT : public SQLExpressionNodeT
{
public:
    explicit SQLCorrelationFieldNodeT(QString aName) : fName(std::move(aName)) {}
    QString getText(const SQLAdaptingInfoT &, const QString &) const override { return fName; }

private:
    QString fName;
};

// A column of a table; without a table the statement's own table is used.
class SQLTableFieldNodeT : public SQLExpressionNodeT
{
public:
    explicit SQLTableFieldNodeT(QString aColumn, QString aTable = {})
        : fColumn(std::move(aColumn)), fTable(std::move(aTable))
    {
    }
    QString getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const override;

private:
    QString fColumn;
    QString fTable;
};

class SQLBinaryNodeT : public SQLExpressionNodeT
{
public:
    SQLBinaryNodeT(SQLOperatorT anOperator, SQLNodePtr aLeft, SQLNodePtr aRight)
        : fOperator(anOperator), fLeft(std::move(aLeft)), fRight(std::move(aRight))
    {
    }
    QString getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const override;

private:
    SQLOperatorT fOperator;
    SQLNodePtr fLeft;
    SQLNodePtr fRight;
};

// Alternatives joined with OR.
class SQLSetNodeT : public SQLExpressionNodeT
{
public:
    void add(SQLNodePtr aNode) { fNodes.push_back(std::move(aNode)); }
    int count() const { return static_cast<int>(fNodes.size()); }
    QString getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const override;

private:
    std::vector<SQLNodePtr> fNodes;
};

// A list of values for IN: "(a,b,c)".
class SQLListNodeT : public SQLExpressionNodeT
{
public:
    void add(SQLNodePtr aNode) { fNodes.push_back(std::move(aNode)); }
    int count() const { return static_cast<int>(fNodes.size()); }
    QString getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const override;

private:
    std::vector<SQLNodePtr> fNodes;
};

// The test for Null of its operand.
class SQLUnaryNodeT : public SQLExpressionNodeT
{
public:
    explicit SQLUnaryNodeT(SQLNodePtr anOperand) : fOperand(std::move(anOperand)) {}
    QString getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const override;

private:
    SQLNodePtr fOperand;
};

// Short hands for the conditions the store builds most.
SQLNodePtr sqlEquals(SQLNodePtr aLeft, SQLNodePtr aRight);
SQLNodePtr sqlAnd(SQLNodePtr aLeft, SQLNodePtr aRight);
SQLNodePtr sqlIntegerNode(qint32 aValue);
SQLNodePtr sqlCorrelationNode(const QString &aName);
// A value bound when the statement runs: "?".
SQLNodePtr sqlPlaceholderNode();
SQLNodePtr sqlTableFieldNode(const QString &aColumn, const QString &aTable = {});

// ---- statements ------------------------------------------------------------------------

class SQLCommandT
{
public:
    SQLCommandT(const SQLAdaptingInfoT &aDialect, QString aTable) : fDialect(aDialect), fTable(std::move(aTable)) {}
    virtual ~SQLCommandT() = default;
    virtual QString getText() const = 0;
    const QString &tableName() const { return fTable; }
    const SQLAdaptingInfoT &dialect() const { return fDialect; }

protected:
    // A column as CREATE TABLE, INSERT and CREATE INDEX write it.
    QString qualifiedColumn(const QString &aColumn) const;
    QString sep() const { return fDialect.lineSeparator(); }

    const SQLAdaptingInfoT &fDialect;
    QString fTable;
};

class SQLCreateTableCommandT : public SQLCommandT
{
public:
    using SQLCommandT::SQLCommandT;
    void addColumn(const QString &aName, SQLColumnCategoryT aCategory);
    QString getText() const override;

private:
    struct Column { QString name; SQLColumnCategoryT category; };
    std::vector<Column> fColumns;
};

class SQLDropTableCommandT : public SQLCommandT
{
public:
    using SQLCommandT::SQLCommandT;
    QString getText() const override;
};

// One column with its value, for INSERT and UPDATE.
struct SQLFieldValueT
{
    QString column;
    std::unique_ptr<SQLLiteralT> literal;
    QString alias;
};

class SQLInsertCommandT : public SQLCommandT
{
public:
    using SQLCommandT::SQLCommandT;
    void addValue(const QString &aColumn, std::unique_ptr<SQLLiteralT> aLiteral, const QString &anAlias = {});
    int valueCount() const { return static_cast<int>(fValues.size()); }
    QString getText() const override;

private:
    std::vector<SQLFieldValueT> fValues;
};

class SQLUpdateCommandT : public SQLCommandT
{
public:
    using SQLCommandT::SQLCommandT;
    void addValue(const QString &aColumn, std::unique_ptr<SQLLiteralT> aLiteral, const QString &anAlias = {});
    void setWhere(SQLNodePtr aCondition) { fWhere = std::move(aCondition); }
    int valueCount() const { return static_cast<int>(fValues.size()); }
    // Only the assignments aFirst..aLast (counted from 0).
    QString getTextForRange(int aFirst, int aLast) const;
    QString getText() const override { return getTextForRange(0, valueCount() - 1); }

private:
    std::vector<SQLFieldValueT> fValues;
    SQLNodePtr fWhere;
};

class SQLDeleteCommandT : public SQLCommandT
{
public:
    using SQLCommandT::SQLCommandT;
    void setWhere(SQLNodePtr aCondition) { fWhere = std::move(aCondition); }
    QString getText() const override;

private:
    SQLNodePtr fWhere;
};

class SQLSelectCommandT : public SQLCommandT
{
public:
    using SQLCommandT::SQLCommandT;
    void addField(const QString &aColumn, const QString &anAlias = {});
    // aPosition counts from 0 in the select list.
    void addOrder(int aPosition, bool aDescending);
    void setWhere(SQLNodePtr aCondition) { fWhere = std::move(aCondition); }
    // The select list's text is made once; a command kept and given another
    // condition (one per level of a tree read) reuses it.
    QString getText() const override;

private:
    struct Field { QString column; QString alias; };
    struct Order { int position; bool descending; };
    const QString &fieldsText() const;

    std::vector<Field> fFields;
    std::vector<Order> fOrders;
    SQLNodePtr fWhere;
    mutable QString fFieldsText; // empty until asked; emptied by addField
};

class SQLCreateIndexCommandT : public SQLCommandT
{
public:
    SQLCreateIndexCommandT(const SQLAdaptingInfoT &aDialect, QString anIndexName, QString aTable, QString aColumn)
        : SQLCommandT(aDialect, std::move(aTable)), fIndexName(std::move(anIndexName)), fColumn(std::move(aColumn))
    {
    }
    QString getText() const override;

private:
    QString fIndexName;
    QString fColumn;
};

// Creates the statements of one store on its dialect.
class SQLCommandBuilderT
{
public:
    explicit SQLCommandBuilderT(const SQLAdaptingInfoT &aDialect) : fDialect(aDialect) {}
    const SQLAdaptingInfoT &dialect() const { return fDialect; }

    std::unique_ptr<SQLCreateTableCommandT> newCreateTable(const QString &aTable) const;
    std::unique_ptr<SQLDropTableCommandT> newDropTable(const QString &aTable) const;
    std::unique_ptr<SQLInsertCommandT> newInsert(const QString &aTable) const;
    std::unique_ptr<SQLUpdateCommandT> newUpdate(const QString &aTable) const;
    std::unique_ptr<SQLDeleteCommandT> newDelete(const QString &aTable) const;
    std::unique_ptr<SQLSelectCommandT> newSelect(const QString &aTable) const;
    std::unique_ptr<SQLCreateIndexCommandT> newCreateIndex(const QString &anIndexName, const QString &aTable,
                                                           const QString &aColumn) const;

private:
    const SQLAdaptingInfoT &fDialect;
};
