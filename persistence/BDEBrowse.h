#pragma once

#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEOperations.h"
#include "persistence/SQLCommands.h"

#include <bitset>
#include <memory>
#include <vector>

// Browsing the root rows of a database: a filter and an order on the fields
// of the browse class, a cursor over the selected rows, and the browser that
// fetches rows lazily and keeps them.

class BDEBrowseFilterConstraintT
{
public:
    explicit BDEBrowseFilterConstraintT(QString aField) : fField(std::move(aField)) {}
    virtual ~BDEBrowseFilterConstraintT() = default;
    const QString &field() const { return fField; }
    // The condition on the column (a table field of the base table).
    virtual SQLNodePtr condition(const QString &aColumn, const QString &aTable) const = 0;

private:
    QString fField;
};

// Column LIKE text; callers add the "%" wildcards.
class BDEBrowseFilterStringConstraintT : public BDEBrowseFilterConstraintT
{
public:
    BDEBrowseFilterStringConstraintT(QString aField, QString aText)
        : BDEBrowseFilterConstraintT(std::move(aField)), fText(std::move(aText)) {}
    SQLNodePtr condition(const QString &aColumn, const QString &aTable) const override;

private:
    QString fText;
};

class BDEBrowseFilterExactStringConstraintT : public BDEBrowseFilterConstraintT
{
public:
    BDEBrowseFilterExactStringConstraintT(QString aField, QString aText)
        : BDEBrowseFilterConstraintT(std::move(aField)), fText(std::move(aText)) {}
    SQLNodePtr condition(const QString &aColumn, const QString &aTable) const override;

private:
    QString fText;
};

// Values 0 to 100 of a set: 0 stands for Null, others for themselves.
class BDEBrowseFilterEnumConstraintT : public BDEBrowseFilterConstraintT
{
public:
    BDEBrowseFilterEnumConstraintT(QString aField, std::bitset<256> aValues)
        : BDEBrowseFilterConstraintT(std::move(aField)), fValues(aValues) {}
    SQLNodePtr condition(const QString &aColumn, const QString &aTable) const override;

private:
    std::bitset<256> fValues;
};

class BDEBrowseFilterFloatConstraintT : public BDEBrowseFilterConstraintT
{
public:
    BDEBrowseFilterFloatConstraintT(QString aField, SQLOperatorT anOperator, double aValue)
        : BDEBrowseFilterConstraintT(std::move(aField)), fOperator(anOperator), fValue(aValue) {}
    SQLNodePtr condition(const QString &aColumn, const QString &aTable) const override;

private:
    SQLOperatorT fOperator;
    double fValue;
};

class BDEBrowseFilterDateConstraintT : public BDEBrowseFilterConstraintT
{
public:
    BDEBrowseFilterDateConstraintT(QString aField, SQLOperatorT anOperator1, TDateTime aDate1, SQLOperatorT anOperator2,
                                   TDateTime aDate2)
        : BDEBrowseFilterConstraintT(std::move(aField)), fOperator1(anOperator1), fDate1(aDate1),
          fOperator2(anOperator2), fDate2(aDate2) {}
    SQLNodePtr condition(const QString &aColumn, const QString &aTable) const override;

private:
    SQLOperatorT fOperator1;
    TDateTime fDate1;
    SQLOperatorT fOperator2;
    TDateTime fDate2;
};

class BDEBrowseFilterT
{
public:
    BDEBrowseFilterT &addLikeConstraint(const QString &aField, const QString &aText);
    BDEBrowseFilterT &addExactConstraint(const QString &aField, const QString &aText);
    BDEBrowseFilterT &addEnumConstraint(const QString &aField, std::bitset<256> aValues);
    BDEBrowseFilterT &addFloatConstraint(const QString &aField, SQLOperatorT anOperator, double aValue);
    BDEBrowseFilterT &addDateRangeConstraint(const QString &aField, SQLOperatorT anOperator1, TDateTime aDate1,
                                             SQLOperatorT anOperator2, TDateTime aDate2);
    int count() const { return static_cast<int>(fConstraints.size()); }
    const BDEBrowseFilterConstraintT &getConstraints(int anIndex) const { return *fConstraints.at(static_cast<size_t>(anIndex)); }

private:
    std::vector<std::unique_ptr<BDEBrowseFilterConstraintT>> fConstraints;
};

struct BDEBrowseOrderFieldT
{
    QString field;
    bool descending = false;
};

class BDEBrowseOrderT
{
public:
    BDEBrowseOrderT &addField(const QString &aField, bool aDescending);
    int count() const { return static_cast<int>(fFields.size()); }
    const BDEBrowseOrderFieldT &getFields(int anIndex) const { return fFields.at(static_cast<size_t>(anIndex)); }

private:
    std::vector<BDEBrowseOrderFieldT> fFields;
};

class AbstractObjectBrowseCursorT
{
public:
    virtual ~AbstractObjectBrowseCursorT() = default;
    // The next row as a browse object and its key; false at the end.
    virtual bool next(std::unique_ptr<DataObjectT> &anObject,
                      std::unique_ptr<AbstractObjectStorageIdentifierT> &anIdentifier) = 0;
};

class BDEBrowseCursorT : public AbstractObjectBrowseCursorT
{
public:
    BDEBrowseCursorT(BDEObjectStoreT &aStore, std::unique_ptr<SQLResultSetT> aRows, CorrelationMapT aMap,
                     QString anObjectIdName)
        : fStore(aStore), fRows(std::move(aRows)), fMap(std::move(aMap)), fObjectIdName(std::move(anObjectIdName)) {}
    bool next(std::unique_ptr<DataObjectT> &anObject,
              std::unique_ptr<AbstractObjectStorageIdentifierT> &anIdentifier) override;

private:
    BDEObjectStoreT &fStore;
    std::unique_ptr<SQLResultSetT> fRows;
    CorrelationMapT fMap;
    QString fObjectIdName;
};

class BDEBrowseCursorBuilderT
{
public:
    // Browse fields without a column in the mapping are left out of the
    // select (and of filter and order).
    static std::unique_ptr<BDEBrowseCursorT> build(BDEObjectStoreT &aStore, const BDEBrowseFilterT *aFilter,
                                                   const BDEBrowseOrderT *anOrder);
    static QString buildStatement(BDEObjectStoreT &aStore, const BDEBrowseFilterT *aFilter,
                                  const BDEBrowseOrderT *anOrder, CorrelationMapT &aMap);
};

// The rows of a cursor, fetched when first needed and kept.
class ObjectBrowserT
{
public:
    explicit ObjectBrowserT(std::unique_ptr<AbstractObjectBrowseCursorT> aCursor) : fCursor(std::move(aCursor)) {}
    virtual ~ObjectBrowserT() = default;

    void reset() { fPosition = -1; }
    bool isBeforeFirst() const { return fPosition == -1; }
    bool isEof();
    void next(int aCount = 1);
    DataObjectT *getObject() const;
    const AbstractObjectStorageIdentifierT *getIdentifier() const;
    int fetchedCount() const { return static_cast<int>(fItems.size()); }

private:
    struct BrowseItemT
    {
        std::unique_ptr<AbstractObjectStorageIdentifierT> identifier;
        std::unique_ptr<DataObjectT> object;
    };
    bool fetch();

    int fPosition = -1;
    std::unique_ptr<AbstractObjectBrowseCursorT> fCursor;
    std::vector<BrowseItemT> fItems;
};

class IntegerListT
{
public:
    int getItems(int anIndex) const { return fItems.at(static_cast<size_t>(anIndex)); }
    int count() const { return static_cast<int>(fItems.size()); }
    void add(int aValue) { fItems.push_back(aValue); }

private:
    std::vector<int> fItems;
};
