#include "shell/browse/BrowseStore.h"

#include "persistence/DatabaseSession.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QSqlQuery run(const QString &aConnection, const BrowseStatementT &aStatement)
{
    QSqlQuery query(QSqlDatabase::database(aConnection, false));
    query.setForwardOnly(true);
    if (!query.prepare(aStatement.text))
        throw ETarvoDBError(query.lastError().text() + QStringLiteral("\r\n") + aStatement.text);
    for (const QVariant &value : aStatement.values)
        query.addBindValue(value);
    if (!query.exec())
        throw ETarvoDBError(query.lastError().text() + QStringLiteral("\r\n") + aStatement.text);
    return query;
}

} // namespace

SqlBrowseRowSourceT::SqlBrowseRowSourceT(QString aConnectionName, DatabaseEngineT anEngine, QString aTable)
    : fConnection(std::move(aConnectionName)), fBuilder(anEngine, aTable), fTable(std::move(aTable)), fEngine(anEngine)
{
}

int SqlBrowseRowSourceT::count(const BrowseFilterT &aFilter)
{
    QSqlQuery query = run(fConnection, fBuilder.count(aFilter));
    return query.next() ? query.value(0).toInt() : 0;
}

QList<BrowseRowT> SqlBrowseRowSourceT::fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset,
                                             int aLimit)
{
    QSqlQuery query = run(fConnection, fBuilder.selectPage(aFilter, anOrder, anOffset, aLimit));
    QList<BrowseRowT> rows;
    rows.reserve(aLimit);
    while (query.next())
        rows << ReadBrowseRow(query);
    return rows;
}

TDateTime SqlBrowseRowSourceT::newestHeadOfficeStatusDate(const BrowseFilterT &aFilter)
{
    QSqlQuery query = run(fConnection, fBuilder.maxOf(bfHKTPStatusDatumHK, aFilter));
    return query.next() && !query.value(0).isNull() ? query.value(0).toDouble() : 0;
}

QList<BrowseWatchRowT> SqlBrowseRowSourceT::watchRows(const BrowseFilterT &aFilter)
{
    QSqlQuery query = run(fConnection, fBuilder.selectFields({bfHypotheekId, bfHKStatusTP, bfTPStatusTP}, aFilter));
    QList<BrowseWatchRowT> rows;
    while (query.next())
        rows << BrowseWatchRowT{query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()};
    return rows;
}

void SqlBrowseRowSourceT::unlock(const QString &aHypotheekId)
{
    const auto dialect = newAdaptingInfoForEngine(fEngine);
    BrowseStatementT statement;
    statement.text = QStringLiteral("UPDATE %1 SET %2 = NULL, %3 = NULL WHERE %4 = ?")
                         .arg(dialect->tableNameText(fTable), dialect->updateColumnText(QStringLiteral("LockedBy"), fTable),
                              dialect->updateColumnText(QStringLiteral("LockedSince"), fTable),
                              dialect->fieldNameText(QStringLiteral("HypotheekId"), {}));
    statement.values << aHypotheekId;
    run(fConnection, statement);
}
