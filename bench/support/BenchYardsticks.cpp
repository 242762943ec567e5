#include "bench/support/BenchYardsticks.h"

#include "core/base/Texts.h"
#include "core/model/ModelObject.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/BDEOperations.h"

#include <map>

namespace {

// The mapped tables (folded name) with the columns of every class stored
// there, in mapping order, each once.
std::map<QString, std::pair<QString, QStringList>> mappedTables(const BDEObjectStoreT &aStore)
{
    std::map<QString, std::pair<QString, QStringList>> tables;
    const BDEObjectStoreConfigurationT &configuration = aStore.configuration();
    for (int d = 0; d < configuration.storageDescriptionCount(); ++d) {
        const BDEDataClassStorageDescriptionT &description = configuration.getDataClassStorageDescriptions(d);
        auto &[table, columns] = tables[UpperCaseAscii(description.tableName())];
        if (table.isEmpty())
            table = description.tableName();
        const StringDictionaryT &mapping = description.fieldMapping();
        for (int i = 0; i < mapping.getCount(); ++i)
            if (!columns.contains(mapping.getValues(i), Qt::CaseInsensitive))
                columns << mapping.getValues(i);
    }
    return tables;
}

} // namespace

QStringList plainSelectStatements(const BDEObjectStoreT &aStore)
{
    QStringList selects;
    for (const auto &[folded, tableAndColumns] : mappedTables(aStore)) {
        const auto &[table, columns] = tableAndColumns;
        auto select = aStore.commandBuilder().newSelect(table);
        for (const QString &column : {QStringLiteral("ObjectID"), QStringLiteral("ObjectRef"), QStringLiteral("FieldRef")})
            select->addField(column);
        for (const QString &column : columns)
            select->addField(column);
        selects << select->getText();
    }
    return selects;
}

QStringList plainInsertStatements(BDEObjectStoreT &aStore, BDEObjectTreeStorageT &aStorage)
{
    BDEIDGeneratorT keys(aStore, aStorage);
    aStorage.getObject()->accept(keys);
    QStringList inserts;
    for (int i = 0; i < aStorage.objectStorageCount(); ++i)
        inserts << BDEInsertQueryBuilderT(aStore, aStorage.getObjectStorages(i), aStorage).buildStatement();
    return inserts;
}

void executeInOneTransaction(DatabaseSessionT &aSession, const QStringList &aStatements)
{
    aSession.beginTransaction();
    for (const QString &statement : aStatements)
        aSession.execute(statement);
    aSession.commit();
}

qsizetype selectAll(DatabaseSessionT &aSession, const QStringList &aSelects)
{
    qsizetype rows = 0;
    for (const QString &select : aSelects)
        rows += static_cast<qsizetype>(aSession.select(select)->rows.size());
    return rows;
}

void deleteAllRows(BDEObjectStoreT &aStore)
{
    for (const auto &[folded, tableAndColumns] : mappedTables(aStore))
        aStore.session().execute(QStringLiteral("DELETE FROM ") + aStore.dialect().tableNameText(tableAndColumns.first));
}
