#include "products/productdb/ProductDbInstaller.h"
#include "products/productdb/Normjaar.h"

#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbBron.h"
#include "products/productdb/ProductDbError.h"
#include "products/productdb/SqlTextDatabase.h"

namespace {

const SqlTextDatabaseT &productDatabase()
{
    static const SqlTextDatabaseT database(QStringLiteral("De productdatabase"));
    return database;
}

} // namespace

QString ProductDbInstallerT::shippedSql()
{
    // Packing the documents takes a while; the shipped text never changes
    // while the program runs.
    static const QString theSql =
        ProductDbBronT::bouwSql(SqlTextDatabaseT::readText(QStringLiteral(":/productdb/productdb.sql")),
                                SqlTextDatabaseT::readText(QStringLiteral(":/productdb/financieringslast-%1.txt").arg(kFinancieringslastNormjaar)));
    return theSql;
}

QString ProductDbInstallerT::install(const QString &aDataFolder)
{
    try {
        return productDatabase().install(aDataFolder, QString::fromLatin1(ProductDb::kFileName),
                                         shippedSql());
    } catch (const ProductDbError &) {
        throw;
    } catch (const ETarvoError &e) {
        throw ProductDbError(e.message());
    }
}

QString ProductDbInstallerT::fingerprint(const QString &aSqlText)
{
    return SqlTextDatabaseT::fingerprint(aSqlText);
}

QString ProductDbInstallerT::builtFrom(const QString &aPath)
{
    return SqlTextDatabaseT::builtFrom(aPath);
}

QStringList ProductDbInstallerT::splitStatements(const QString &aSqlText)
{
    return SqlTextDatabaseT::splitStatements(aSqlText);
}

void ProductDbInstallerT::build(const QString &aPath, const QString &aSqlText)
{
    try {
        productDatabase().build(aPath, aSqlText);
    } catch (const ETarvoError &e) {
        throw ProductDbError(e.message());
    }
}
