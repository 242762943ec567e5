#pragma once

#include "core/base/Types.h"
#include "products/productdb/ProductDb.h"

#include <QString>
#include <memory>

class BlackboxControllerLaderT;

// A product database built from the shipped SQL text (plus optional extra
// statements) in a temporary folder that lives as long as the object.
class TestProductDbT
{
public:
    explicit TestProductDbT(const QString &anExtraSql = QString());
    ~TestProductDbT();

    ProductDb &db() { return *fDb; }
    QString path() const { return fPath; }
    QString folder() const;

private:
    struct Impl;
    std::unique_ptr<Impl> fImpl;
    QString fPath;
    std::unique_ptr<ProductDb> fDb;
};

// Points the process-wide product database at aPath for as long as it lives,
// then back at the path it had. The program's controller is built once, on a
// worker thread, from whichever database the path names when the worker gets
// to it: a test that only starts the build (TMijDB::Instance() does) may end
// before the worker reads. So the path changes only while no build runs: a
// build started under the earlier path finishes on it, and one started under
// aPath finishes before the path goes back (and before the test's folder goes)
// -- else it reads no path at all and every later test of the program finds
// the controller failed.
class ScopedProductDbPadT
{
public:
    // Waits for the program's controller build.
    explicit ScopedProductDbPadT(const QString &aPath);
    // Waits for aLader's build instead.
    ScopedProductDbPadT(const QString &aPath, BlackboxControllerLaderT &aLader);
    ~ScopedProductDbPadT();
    ScopedProductDbPadT(const ScopedProductDbPadT &) = delete;
    ScopedProductDbPadT &operator=(const ScopedProductDbPadT &) = delete;

private:
    BlackboxControllerLaderT &fLader;
    QString fVorige;
};

// Points the process-wide product database at aPath once no controller
// build runs, for the rest of the test: for a test whose enclosing
// ScopedProductDbPadT gives the earlier path back, or that changes the rows
// at the same path and wants them read afresh.
void zetProductDbPadNaBouw(const QString &aPath);

// The demonstration database, built once for the whole test run.
ProductDb &sharedTestProductDb();

// A day on which the demonstration rates of 01-01-2026 hold and the
// announced ones (dated from the day the database is built) are still to
// come: 26-06-2026.
constexpr double kTestVandaag = 46199;

// The day the announced rates of aPeriode ("KLANN-10") take effect in aDb;
// 0 when it has none after the rates of 01-01-2026.
TDateTime aangekondigdeIngang(ProductDb &aDb, const QString &aPeriode);
