#include "persistence/BDEBrowse.h"

#include "core/base/Texts.h"

// ---- constraints ------------------------------------------------------------------

namespace {

// "column <operator> literal": the shape of every compare constraint.
SQLNodePtr compareColumn(SQLOperatorT anOperator, const QString &aColumn, const QString &aTable,
                         std::unique_ptr<SQLLiteralT> aLiteral)
{
    return std::make_unique<SQLBinaryNodeT>(anOperator, sqlTableFieldNode(aColumn, aTable),
                                            std::make_unique<SQLLiteralNodeT>(std::move(aLiteral)));
}

} // namespace

SQLNodePtr BDEBrowseFilterStringConstraintT::condition(const QString &aColumn, const QString &aTable) const
{
    return compareColumn(SQLOperatorT::Like, aColumn, aTable, std::make_unique<SQLStringLiteralT>(fText));
}

SQLNodePtr BDEBrowseFilterExactStringConstraintT::condition(const QString &aColumn, const QString &aTable) const
{
    return compareColumn(SQLOperatorT::Equal, aColumn, aTable, std::make_unique<SQLStringLiteralT>(fText));
}

SQLNodePtr BDEBrowseFilterEnumConstraintT::condition(const QString &aColumn, const QString &aTable) const
{
    auto set = std::make_unique<SQLSetNodeT>();
    for (int value = 0; value <= 100; ++value) {
        if (!fValues.test(static_cast<size_t>(value)))
            continue;
        if (value == 0)
            set->add(std::make_unique<SQLUnaryNodeT>(sqlTableFieldNode(aColumn, aTable)));
        else
            set->add(sqlEquals(sqlTableFieldNode(aColumn, aTable), sqlIntegerNode(value)));
    }
    // An empty set matches nothing (and "()" is no valid condition).
    if (set->count() == 0)
        return sqlEquals(sqlIntegerNode(1), sqlIntegerNode(0));
    return set;
}

SQLNodePtr BDEBrowseFilterFloatConstraintT::condition(const QString &aColumn, const QString &aTable) const
{
    return compareColumn(fOperator, aColumn, aTable, std::make_unique<SQLFloatLiteralT>(fValue));
}

SQLNodePtr BDEBrowseFilterDateConstraintT::condition(const QString &aColumn, const QString &aTable) const
{
    return sqlAnd(compareColumn(fOperator1, aColumn, aTable, std::make_unique<SQLFloatLiteralT>(fDate1)),
                  compareColumn(fOperator2, aColumn, aTable, std::make_unique<SQLFloatLiteralT>(fDate2)));
}

BDEBrowseFilterT &BDEBrowseFilterT::addLikeConstraint(const QString &aField, const QString &aText)
{
    fConstraints.push_back(std::make_unique<BDEBrowseFilterStringConstraintT>(aField, aText));
    return *this;
}

BDEBrowseFilterT &BDEBrowseFilterT::addExactConstraint(const QString &aField, const QString &aText)
{
    fConstraints.push_back(std::make_unique<BDEBrowseFilterExactStringConstraintT>(aField, aText));
    return *this;
}

BDEBrowseFilterT &BDEBrowseFilterT::addEnumConstraint(const QString &aField, std::bitset<256> aValues)
{
    fConstraints.push_back(std::make_unique<BDEBrowseFilterEnumConstraintT>(aField, aValues));
    return *this;
}

BDEBrowseFilterT &BDEBrowseFilterT::addFloatConstraint(const QString &aField, SQLOperatorT anOperator, double aValue)
{
    fConstraints.push_back(std::make_unique<BDEBrowseFilterFloatConstraintT>(aField, anOperator, aValue));
    return *this;
}

BDEBrowseFilterT &BDEBrowseFilterT::addDateRangeConstraint(const QString &aField, SQLOperatorT anOperator1,
                                                           TDateTime aDate1, SQLOperatorT anOperator2, TDateTime aDate2)
{
    fConstraints.push_back(
        std::make_unique<BDEBrowseFilterDateConstraintT>(aField, anOperator1, aDate1, anOperator2, aDate2));
    return *this;
}

BDEBrowseOrderT &BDEBrowseOrderT::addField(const QString &aField, bool aDescending)
{
    fFields.push_back({aField, aDescending});
    return *this;
}

// ---- cursor ---------------------------------------------------------------------------

QString BDEBrowseCursorBuilderT::buildStatement(BDEObjectStoreT &aStore, const BDEBrowseFilterT *aFilter,
                                                const BDEBrowseOrderT *anOrder, CorrelationMapT &aMap)
{
    const auto &configuration = aStore.configuration();
    const auto *description = configuration.baseClass
                                  ? configuration.getStorageDescriptionForDataClass(*configuration.baseClass)
                                  : nullptr;
    if (!description)
        throw ETarvoError(QStringLiteral("Can't get storage description for base-class"));
    const QString table = description->tableName();
    auto select = aStore.commandBuilder().newSelect(table);
    CorrelationFieldNameGeneratorT names(QStringLiteral("field"));
    select->addField(QStringLiteral("ObjectID"), names.next());
    QStringList positions{QString()};
    auto columnOf = [&](const QString &aBrowseField) {
        return description->fieldMapping().getValueForKey(configuration.browseMapping.getValueForKey(aBrowseField));
    };
    for (int i = 0; i < configuration.browseMapping.getCount(); ++i) {
        const QString browseField = configuration.browseMapping.getKeys(i);
        const QString column = columnOf(browseField);
        if (column.isEmpty())
            continue;
        const QString name = names.next();
        select->addField(column, name);
        positions << browseField;
        aMap.emplace_back(browseField, name);
    }
    if (anOrder)
        for (int i = 0; i < anOrder->count(); ++i) {
            const auto &field = anOrder->getFields(i);
            for (int p = 1; p < positions.size(); ++p)
                if (SameTextI(positions.at(p), field.field)) {
                    select->addOrder(p, field.descending);
                    break;
                }
        }
    SQLNodePtr where;
    if (aFilter)
        for (int i = 0; i < aFilter->count(); ++i) {
            const auto &constraint = aFilter->getConstraints(i);
            const QString column = columnOf(constraint.field());
            if (column.isEmpty())
                continue;
            SQLNodePtr condition = constraint.condition(column, table);
            where = where ? sqlAnd(std::move(where), std::move(condition)) : std::move(condition);
        }
    if (where)
        select->setWhere(std::move(where));
    return select->getText();
}

std::unique_ptr<BDEBrowseCursorT> BDEBrowseCursorBuilderT::build(BDEObjectStoreT &aStore, const BDEBrowseFilterT *aFilter,
                                                                 const BDEBrowseOrderT *anOrder)
{
    CorrelationMapT map;
    const QString statement = buildStatement(aStore, aFilter, anOrder, map);
    auto rows = aStore.openQuery(statement);
    return std::make_unique<BDEBrowseCursorT>(aStore, std::move(rows), std::move(map), QStringLiteral("field1"));
}

bool BDEBrowseCursorT::next(std::unique_ptr<DataObjectT> &anObject,
                            std::unique_ptr<AbstractObjectStorageIdentifierT> &anIdentifier)
{
    const DataClassT *browseClass = fStore.configuration().browseClass;
    while (fRows && browseClass && !fRows->isEof()) {
        QVariant key = fRows->getValueForFieldName(fObjectIdName);
        if (key.isNull())
            key = fRows->getValueForFieldName(fObjectIdName + QStringLiteral("_1"));
        bool ok = false;
        const int id = key.isNull() ? 0 : key.toInt(&ok);
        if (ok) {
            auto object = browseClass->create();
            BDEObjectTreeReaderT::fillValues(*object, *fRows, fMap);
            anObject = std::move(object);
            anIdentifier = std::make_unique<BDEObjectStorageIdentifierT>(id);
            fRows->next();
            return true;
        }
        fRows->next();
    }
    return false;
}

std::unique_ptr<BDEBrowseCursorT> BDEObjectStoreT::browse(std::unique_ptr<BDEBrowseFilterT> aFilter,
                                                          std::unique_ptr<BDEBrowseOrderT> anOrder)
{
    return BDEBrowseCursorBuilderT::build(*this, aFilter.get(), anOrder.get());
}

// ---- browser ---------------------------------------------------------------------------------

bool ObjectBrowserT::fetch()
{
    std::unique_ptr<DataObjectT> object;
    std::unique_ptr<AbstractObjectStorageIdentifierT> identifier;
    if (!fCursor || !fCursor->next(object, identifier))
        return false;
    fItems.push_back({std::move(identifier), std::move(object)});
    return true;
}

bool ObjectBrowserT::isEof()
{
    if (fPosition + 1 < static_cast<int>(fItems.size()))
        return false;
    return !fetch();
}

void ObjectBrowserT::next(int aCount)
{
    for (int i = 0; i < aCount; ++i) {
        if (fPosition + 1 < static_cast<int>(fItems.size()) || fetch())
            ++fPosition;
    }
}

DataObjectT *ObjectBrowserT::getObject() const
{
    return fPosition >= 0 ? fItems[static_cast<size_t>(fPosition)].object.get() : nullptr;
}

const AbstractObjectStorageIdentifierT *ObjectBrowserT::getIdentifier() const
{
    return fPosition >= 0 ? fItems[static_cast<size_t>(fPosition)].identifier.get() : nullptr;
}
