#pragma once

#include "products/productdb/ProductDb.h"

#include <QString>
#include <memory>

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

// The demonstration database, built once for the whole test run.
ProductDb &sharedTestProductDb();

// A day on which the demonstration rates of 01-01-2026 hold and the
// announced ones (01-01-2029) are still to come: 26-06-2026.
constexpr double kTestVandaag = 46199;
