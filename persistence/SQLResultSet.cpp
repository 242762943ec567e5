#include "persistence/SQLResultSet.h"

#include "core/base/Texts.h"

int SQLRowSetT::columnIndex(const QString &aName) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (SameTextI(columns.at(i), aName))
            return i;
    return -1;
}

int SQLResultSetT::fieldIndex(const QString &aFieldName) const
{
    for (int i = 0; i < fieldCount(); ++i)
        if (SameTextI(getFieldNames(i), aFieldName))
            return i;
    return -1;
}

QVariant SQLResultSetT::getValueForFieldName(const QString &aFieldName) const
{
    if (isEof())
        return {};
    const int index = fieldIndex(aFieldName);
    return index >= 0 ? getFieldValues(index) : QVariant();
}

BDEResultSetT::BDEResultSetT(SQLRowSetPtr aRows) : fRows(std::move(aRows))
{
    if (!fRows)
        fRows = std::make_shared<SQLRowSetT>();
}

BDEResultSetT::BDEResultSetT(SQLRowSetPtr aRows, std::vector<int> aSelection)
    : fRows(std::move(aRows)), fSelection(std::move(aSelection)), fAll(false)
{
    if (!fRows)
        fRows = std::make_shared<SQLRowSetT>();
}

int BDEResultSetT::rowCount() const
{
    return fAll ? static_cast<int>(fRows->rows.size()) : static_cast<int>(fSelection.size());
}

bool BDEResultSetT::isEof() const { return fPosition >= rowCount(); }

int BDEResultSetT::fieldCount() const { return static_cast<int>(fRows->columns.size()); }

QString BDEResultSetT::getFieldNames(int anIndex) const
{
    return anIndex >= 0 && anIndex < fieldCount() ? fRows->columns.at(anIndex) : QString();
}

QVariant BDEResultSetT::getFieldValues(int anIndex) const
{
    if (isEof() || anIndex < 0 || anIndex >= fieldCount())
        return {};
    const int row = fAll ? fPosition : fSelection[static_cast<size_t>(fPosition)];
    const QVariantList &values = fRows->rows[static_cast<size_t>(row)];
    return anIndex < values.size() ? values.at(anIndex) : QVariant();
}

int BDEResultSetT::fieldIndex(const QString &aFieldName) const
{
    if (!fIndexed) {
        const QStringList &columns = fRows->columns;
        fColumnIndex.reserve(columns.size());
        // Walked backwards, so of two equal names the first position stays.
        for (int i = static_cast<int>(columns.size()); i-- > 0;)
            fColumnIndex.insert(UpperCaseAscii(columns.at(i)), i);
        fIndexed = true;
    }
    return fColumnIndex.value(UpperCaseAscii(aFieldName), -1);
}

void BDEResultSetT::next()
{
    if (!isEof())
        ++fPosition;
}
