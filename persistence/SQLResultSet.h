#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

// The rows of one answered SELECT, held in memory: column names in select
// order and one value per column per row. A Null column is a null QVariant.
struct SQLRowSetT
{
    QStringList columns;
    std::vector<QVariantList> rows;

    // Position of a column by name without regard to ASCII case, -1 when absent.
    int columnIndex(const QString &aName) const;
};

using SQLRowSetPtr = std::shared_ptr<const SQLRowSetT>;

// The result-set interface of the persistence layer: a cursor positioned on
// its first row. A value asked past the last row, or of a column the row
// lacks, is an invalid QVariant (Empty).
//
// Readers of many rows look a column up once with fieldIndex and then read
// by position; getValueForFieldName looks the name up on every call.
class SQLResultSetT
{
public:
    virtual ~SQLResultSetT() = default;
    virtual bool isEof() const = 0;
    virtual int fieldCount() const = 0;
    virtual QString getFieldNames(int anIndex) const = 0;
    virtual QVariant getFieldValues(int anIndex) const = 0;
    // Position of the first column of that name (ASCII case folded), -1 when
    // there is none. Here a walk over the names.
    virtual int fieldIndex(const QString &aFieldName) const;
    // Empty at the end; else the first column of that name (ASCII case folded).
    QVariant getValueForFieldName(const QString &aFieldName) const;
    virtual void next() = 0;
};

// A result set over rows in memory, showing either all rows or a selection of
// them (the rows a cached wider answer has for this statement). Each holder
// has its own position, so two readers of one cache entry never disturb each
// other. Column names are indexed on the first look-up by name.
class BDEResultSetT : public SQLResultSetT
{
public:
    explicit BDEResultSetT(SQLRowSetPtr aRows);
    BDEResultSetT(SQLRowSetPtr aRows, std::vector<int> aSelection);

    bool isEof() const override;
    int fieldCount() const override;
    QString getFieldNames(int anIndex) const override;
    QVariant getFieldValues(int anIndex) const override;
    int fieldIndex(const QString &aFieldName) const override;
    void next() override;

    // Number of rows this result set shows.
    int rowCount() const;

private:
    SQLRowSetPtr fRows;
    std::vector<int> fSelection;
    bool fAll = true;
    int fPosition = 0;
    // Folded column name to its first position; built on first use.
    mutable QHash<QString, int> fColumnIndex;
    mutable bool fIndexed = false;
};
