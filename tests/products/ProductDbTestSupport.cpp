#include "tests/products/ProductDbTestSupport.h"

#include "products/productdb/ProductDbInstaller.h"

#include <QTemporaryDir>

struct TestProductDbT::Impl
{
    QTemporaryDir dir;
};

TestProductDbT::TestProductDbT(const QString &anExtraSql)
    : fImpl(std::make_unique<Impl>())
{
    fPath = fImpl->dir.filePath(QStringLiteral("productdb.db"));
    ProductDbInstallerT::build(fPath, ProductDbInstallerT::shippedSql() + QStringLiteral("\n") + anExtraSql);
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
