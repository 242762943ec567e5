#include "tests/products/ProductDbTestSupport.h"

#include "core/base/Clock.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ProductDbInstaller.h"
#include "tests/support/RunKlok.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// The shipped text, packed once per test program.
const QString &shippedSqlOnce()
{
    static const QString sql = ProductDbInstallerT::shippedSql();
    return sql;
}

// The shipped database, built once per test program; each test gets a copy.
// It is built on the run's clock, as an installation today builds it, not on
// whatever day the test that first asks for it fixed: its stamp and the
// dates counted from it are the same whichever test comes first.
const QString &shippedDatabaseOnce()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const ScopedClockOverrideT vandaag(tarvo::test::runNu());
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

ScopedProductDbPadT::ScopedProductDbPadT(const QString &aPath)
    : ScopedProductDbPadT(aPath, blackboxControllerLader())
{
}

ScopedProductDbPadT::ScopedProductDbPadT(const QString &aPath, BlackboxControllerLaderT &aLader)
    : fLader(aLader)
    , fVorige(ProductDb::instance().path())
{
    fLader.wachtTotKlaar();
    ProductDb::instance().setPath(aPath);
}

ScopedProductDbPadT::~ScopedProductDbPadT()
{
    fLader.wachtTotKlaar();
    ProductDb::instance().setPath(fVorige);
}

void zetProductDbPadNaBouw(const QString &aPath)
{
    blackboxControllerLader().wachtTotKlaar();
    ProductDb::instance().setPath(aPath);
}

ProductDb &sharedTestProductDb()
{
    static TestProductDbT theDb;
    return theDb.db();
}

TDateTime aangekondigdeIngang(ProductDb &aDb, const QString &aPeriode)
{
    QSqlQuery query(aDb.database());
    query.prepare(QStringLiteral("SELECT MAX(NieuweRenteIngangsDatum) FROM Rentes WHERE RVPGUID = ?"));
    query.addBindValue(aPeriode);
    if (!query.exec() || !query.next())
        return 0;
    const TDateTime ingang = query.value(0).toDouble();
    return ingang > 46023 ? ingang : 0;
}
