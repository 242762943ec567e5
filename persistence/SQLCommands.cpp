#include "persistence/SQLCommands.h"

#include "core/base/Texts.h"

QString sqlOperatorText(SQLOperatorT anOperator)
{
    switch (anOperator) {
    case SQLOperatorT::Plus: return QStringLiteral("+");
    case SQLOperatorT::Minus: return QStringLiteral("-");
    case SQLOperatorT::Equal: return QStringLiteral("=");
    case SQLOperatorT::In: return QStringLiteral("IN");
    case SQLOperatorT::And: return QStringLiteral("AND");
    case SQLOperatorT::Or: return QStringLiteral("OR");
    case SQLOperatorT::Less: return QStringLiteral("<");
    case SQLOperatorT::Greater: return QStringLiteral(">");
    case SQLOperatorT::Like: return QStringLiteral("LIKE");
    }
    return QStringLiteral("=");
}

// ---- nodes ------------------------------------------------------------------------

QString SQLTableFieldNodeT::getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const
{
    return aDialect.fieldNameText(fColumn, fTable.isEmpty() ? aDefaultTable : fTable);
}

QString SQLBinaryNodeT::getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const
{
    return QLatin1Char('(') + fLeft->getText(aDialect, aDefaultTable) + QLatin1Char(' ')
         + sqlOperatorText(fOperator) + QLatin1Char(' ') + fRight->getText(aDialect, aDefaultTable)
         + QLatin1Char(')');
}

QString SQLSetNodeT::getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const
{
    QStringList parts;
    for (const auto &node : fNodes)
        parts << node->getText(aDialect, aDefaultTable);
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString SQLListNodeT::getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const
{
    QStringList parts;
    for (const auto &node : fNodes)
        parts << node->getText(aDialect, aDefaultTable);
    return QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString SQLUnaryNodeT::getText(const SQLAdaptingInfoT &aDialect, const QString &aDefaultTable) const
{
    return aDialect.nullTestText(fOperand->getText(aDialect, aDefaultTable));
}

SQLNodePtr sqlEquals(SQLNodePtr aLeft, SQLNodePtr aRight)
{
    return std::make_unique<SQLBinaryNodeT>(SQLOperatorT::Equal, std::move(aLeft), std::move(aRight));
}

SQLNodePtr sqlAnd(SQLNodePtr aLeft, SQLNodePtr aRight)
{
    return std::make_unique<SQLBinaryNodeT>(SQLOperatorT::And, std::move(aLeft), std::move(aRight));
}

SQLNodePtr sqlIntegerNode(qint32 aValue)
{
    return std::make_unique<SQLLiteralNodeT>(std::make_unique<SQLIntegerLiteralT>(aValue));
}

SQLNodePtr sqlCorrelationNode(const QString &aName) { return std::make_unique<SQLCorrelationFieldNodeT>(aName); }
SQLNodePtr sqlPlaceholderNode() { return std::make_unique<SQLCorrelationFieldNodeT>(QStringLiteral("?")); }

SQLNodePtr sqlTableFieldNode(const QString &aColumn, const QString &aTable)
{
    return std::make_unique<SQLTableFieldNodeT>(aColumn, aTable);
}

// ---- statements -------------------------------------------------------------------------

QString SQLCommandT::qualifiedColumn(const QString &aColumn) const
{
    return fDialect.fieldNameText(aColumn, fDialect.qualifiesFieldNames() ? fTable : QString());
}

void SQLCreateTableCommandT::addColumn(const QString &aName, SQLColumnCategoryT aCategory)
{
    fColumns.push_back({aName, aCategory});
}

QString SQLCreateTableCommandT::getText() const
{
    QString text = QStringLiteral("CREATE TABLE ") + fTable + QStringLiteral(" (") + sep();
    for (size_t i = 0; i < fColumns.size(); ++i) {
        text += QStringLiteral("  ") + qualifiedColumn(fColumns[i].name) + QLatin1Char(' ')
              + fDialect.columnType(fColumns[i].category);
        if (i + 1 < fColumns.size())
            text += QLatin1Char(',');
        text += sep();
    }
    return text + QLatin1Char(')');
}

QString SQLDropTableCommandT::getText() const
{
    return QStringLiteral("DROP TABLE ") + fDialect.tableNameText(fTable);
}

void SQLInsertCommandT::addValue(const QString &aColumn, std::unique_ptr<SQLLiteralT> aLiteral,
                                 const QString &anAlias)
{
    fValues.push_back({aColumn, std::move(aLiteral), anAlias});
}

QString SQLInsertCommandT::getText() const
{
    QStringList columns;
    QStringList values;
    for (const auto &value : fValues) {
        QString column = qualifiedColumn(value.column);
        if (!value.alias.isEmpty())
            column += QStringLiteral(" AS ") + value.alias;
        columns << column;
        values << value.literal->getText(fDialect);
    }
    return QStringLiteral("INSERT INTO ") + fDialect.tableNameText(fTable) + sep() + QStringLiteral("  (")
         + columns.join(QLatin1Char(',')) + QLatin1Char(')') + sep() + QStringLiteral("VALUES") + sep()
         + QStringLiteral("  (") + values.join(QLatin1Char(',')) + QLatin1Char(')') + sep();
}

void SQLUpdateCommandT::addValue(const QString &aColumn, std::unique_ptr<SQLLiteralT> aLiteral,
                                 const QString &anAlias)
{
    fValues.push_back({aColumn, std::move(aLiteral), anAlias});
}

QString SQLUpdateCommandT::getTextForRange(int aFirst, int aLast) const
{
    QString text = QStringLiteral("UPDATE ") + fDialect.tableNameText(fTable) + sep() + QStringLiteral("SET") + sep();
    for (int i = aFirst; i <= aLast && i < valueCount(); ++i) {
        if (i < 0)
            continue;
        text += QStringLiteral("  ");
        if (i > aFirst)
            text += QLatin1Char(',');
        text += fDialect.updateColumnText(fValues[i].column, fTable) + QStringLiteral(" = ")
              + fValues[i].literal->getText(fDialect) + sep();
    }
    if (fWhere)
        text += QStringLiteral("WHERE") + sep() + QStringLiteral("  ") + fWhere->getText(fDialect, fTable);
    return text;
}

QString SQLDeleteCommandT::getText() const
{
    QString text = QStringLiteral("DELETE FROM ") + fDialect.tableNameText(fTable) + sep();
    if (fWhere)
        text += QStringLiteral("WHERE") + sep() + QStringLiteral("  ") + fWhere->getText(fDialect, fTable);
    return text;
}

void SQLSelectCommandT::addField(const QString &aColumn, const QString &anAlias)
{
    fFields.push_back({aColumn, anAlias});
    fFieldsText.clear();
}

void SQLSelectCommandT::addOrder(int aPosition, bool aDescending) { fOrders.push_back({aPosition, aDescending}); }

const QString &SQLSelectCommandT::fieldsText() const
{
    if (!fFieldsText.isEmpty() || fFields.empty())
        return fFieldsText;
    // A tree's selects name a hundred columns and more: grown once, not per column.
    fFieldsText.reserve(static_cast<qsizetype>(fFields.size()) * (2 * fTable.size() + 40));
    for (size_t i = 0; i < fFields.size(); ++i) {
        fFieldsText += QStringLiteral("  ");
        if (i > 0)
            fFieldsText += QLatin1Char(',');
        fFieldsText += fDialect.fieldNameText(fFields[i].column, fTable);
        if (!fFields[i].alias.isEmpty())
            fFieldsText += QStringLiteral(" AS ") + fFields[i].alias;
        fFieldsText += sep();
    }
    return fFieldsText;
}

QString SQLSelectCommandT::getText() const
{
    QString text = QStringLiteral("SELECT ") + sep();
    const QString &fields = fieldsText();
    text.reserve(text.size() + fields.size() + 128 + 2 * fTable.size());
    text += fields;
    text += QStringLiteral("FROM ") + fDialect.tableNameText(fTable) + sep();
    if (fWhere)
        text += QStringLiteral("WHERE") + sep() + fWhere->getText(fDialect, fTable) + sep();
    // The key-counter table has one row and is never ordered.
    const bool keyCounter = UpperCaseAscii(fTable) == QLatin1String("PKTABLE");
    const QString byKey = fDialect.fieldNameText(QStringLiteral("ObjectID"), fTable) + QStringLiteral(" ASC") + sep();
    if (fOrders.empty()) {
        if (!keyCounter)
            text += QStringLiteral("ORDER BY ") + sep() + QStringLiteral("  ") + byKey;
        return text;
    }
    text += QStringLiteral("ORDER BY ") + sep();
    for (size_t i = 0; i < fOrders.size(); ++i) {
        text += QStringLiteral("  ");
        if (i > 0)
            text += QLatin1Char(',');
        text += QString::number(fOrders[i].position + 1) + QLatin1Char(' ')
              + (fOrders[i].descending ? QStringLiteral("DESC") : QStringLiteral("ASC")) + sep();
    }
    if (!keyCounter)
        text += QStringLiteral("  ,") + byKey;
    return text;
}

QString SQLCreateIndexCommandT::getText() const
{
    return QStringLiteral("CREATE INDEX ") + fIndexName + QStringLiteral(" ON ") + fDialect.tableNameText(fTable)
         + sep() + QStringLiteral("  (") + qualifiedColumn(fColumn) + QLatin1Char(')');
}

// ---- builder -------------------------------------------------------------------------------

std::unique_ptr<SQLCreateTableCommandT> SQLCommandBuilderT::newCreateTable(const QString &aTable) const
{
    return std::make_unique<SQLCreateTableCommandT>(fDialect, aTable);
}

std::unique_ptr<SQLDropTableCommandT> SQLCommandBuilderT::newDropTable(const QString &aTable) const
{
    return std::make_unique<SQLDropTableCommandT>(fDialect, aTable);
}

std::unique_ptr<SQLInsertCommandT> SQLCommandBuilderT::newInsert(const QString &aTable) const
{
    return std::make_unique<SQLInsertCommandT>(fDialect, aTable);
}

std::unique_ptr<SQLUpdateCommandT> SQLCommandBuilderT::newUpdate(const QString &aTable) const
{
    return std::make_unique<SQLUpdateCommandT>(fDialect, aTable);
}

std::unique_ptr<SQLDeleteCommandT> SQLCommandBuilderT::newDelete(const QString &aTable) const
{
    return std::make_unique<SQLDeleteCommandT>(fDialect, aTable);
}

std::unique_ptr<SQLSelectCommandT> SQLCommandBuilderT::newSelect(const QString &aTable) const
{
    return std::make_unique<SQLSelectCommandT>(fDialect, aTable);
}

std::unique_ptr<SQLCreateIndexCommandT> SQLCommandBuilderT::newCreateIndex(const QString &anIndexName,
                                                                           const QString &aTable,
                                                                           const QString &aColumn) const
{
    return std::make_unique<SQLCreateIndexCommandT>(fDialect, anIndexName, aTable, aColumn);
}
