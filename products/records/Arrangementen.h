#pragma once

#include "products/records/BlackboxRecords.h"

#include <QHash>
#include <QMutex>
#include <QStringList>

class ProductDb;
class TMaatschappijDB;

// The arrangements of the product database, each read once and kept for as
// long as the database stays the same file: pointing it at another file
// (ProductDb::setPath) forgets what was read. A lookup that finds nothing
// answers none and keeps the error text for later display (nothing is shown
// from here).
class ArrangementenT
{
public:
    ArrangementenT(ProductDb &aDb, TMaatschappijDB &aMaatschappijen);

    // The arrangement with that GUID (case ignored), or none with the last
    // error "Fout bij inlezen van Arrangement met ID x.".
    ArrangementBlackboxP GetArrangement(const QString &anId);
    // The ids of all arrangements in the product database's order.
    QStringList GetArrangementLijst();

    QString lastError() const;

private:
    ArrangementBlackboxP lees(const QString &anId);

    ProductDb &fDb;
    TMaatschappijDB &fMaatschappijen;
    mutable QMutex fLock;
    QHash<QString, ArrangementBlackboxP> fCache; // by upper-cased id
    QString fCachePad; // the database file the cache was read from
    QString fLastError;
};
