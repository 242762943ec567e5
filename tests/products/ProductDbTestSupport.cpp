#include "tests/products/ProductDbTestSupport.h"

#include "products/productdb/ProductDbInstaller.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The shipped text, packed once per test program.
const QString &shippedSqlOnce()
{
    static const QString sql = ProductDbInstallerT::shippedSql();
    return sql;
}

// The shipped database, built once per test program; each test gets a copy.
const QString &shippedDatabaseOnce()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = dir.filePath(QStringLiteral("productdb.db"));
        ProductDbInstallerT::build(p, shippedSqlOnce() + QStringLiteral("\n"));
        return p;
    }();
    return path;
}

} // namespace

struct TestProductDbT::Impl
{
    QTemporaryDir dir;
};

TestProductDbT::TestProductDbT(const QString &anExtraSql)
    : fImpl(std::make_unique<Impl>())
{
    fPath = fImpl->dir.filePath(QStringLiteral("productdb.db"));
    if (anExtraSql.isEmpty()) {
        // A copy keeps the file read-only, as the build leaves it.
        QFile::copy(shippedDatabaseOnce(), fPath);
    } else {
        ProductDbInstallerT::build(fPath, shippedSqlOnce() + QStringLiteral("\n") + anExtraSql);
    }
    fDb = std::make_unique<ProductDb>(fPath);
}

TestProductDbT::~TestProductDbT() = default;

QString TestProductDbT::folder() const
{
    return fImpl->dir.path();
}

ProductDb &sharedTestProductDb()
{
    static TestProductDbT theDb;
    return theDb.db();
}
