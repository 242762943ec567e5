#pragma once

#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/records/BlackboxRecords.h"

#include <QHash>
#include <QMutex>

// The lender and insurer reader of the product layer: a product-database
// reader that also gives the lender records, each read once and kept.
class TMaatschappijDB : public productdb::TControllerDB
{
public:
    explicit TMaatschappijDB(ProductDb &aDb);
    TMaatschappijDB();

    // The record of a lender or insurer id, cached per id; none when no row
    // has that id. The record gets its rule set when a factory is set.
    BlackboxMaatschappijP GetMaatschappij(int anId);

    // Whether the company lends (it has loan products or lends under an
    // arrangement); the general entry 0 counts as a lender.
    bool isGeldverstrekker(int anId);

    // The boolean dialect of statements written for this reader: explicit
    // comparisons ("actief=true") or the bare column ("actief").
    bool expliciteBooleans() const { return fExpliciteBooleans; }
    void setExpliciteBooleans(bool aFlag) { fExpliciteBooleans = aFlag; }
    // The condition "column is true/false" in the chosen dialect.
    QString booleanConditie(const QString &aKolom, bool aWaarde) const;

    // The maximum-mortgage layer gives each lender its rule set through this.
    static void setRegelsFactory(MaatschappijRegelsFactoryT aFactory);

private:
    ProductDb &fDb;
    bool fExpliciteBooleans = true;
    QMutex fLock;
    // Under fLock: drops what was read from an earlier file of the database.
    void volgDatabase();

    QHash<int, BlackboxMaatschappijP> fCache;
    QHash<int, bool> fGeldverstrekker;
    int fGeneratie = -1; // of the database they came from
};
