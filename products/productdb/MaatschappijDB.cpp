#include "products/productdb/MaatschappijDB.h"

#include "products/productdb/ProductDb.h"

#include <QMutexLocker>

using productdb::TControllerDB;

namespace {

QMutex &factoryLock()
{
    static QMutex theLock;
    return theLock;
}

MaatschappijRegelsFactoryT &regelsFactory()
{
    static MaatschappijRegelsFactoryT theFactory;
    return theFactory;
}

} // namespace

TMaatschappijDB::TMaatschappijDB(ProductDb &aDb)
    : TControllerDB(QStringLiteral("RazIvazidevizodUZ"), true, aDb), fDb(aDb)
{
}

TMaatschappijDB::TMaatschappijDB()
    : TMaatschappijDB(ProductDb::instance())
{
}

void TMaatschappijDB::setRegelsFactory(MaatschappijRegelsFactoryT aFactory)
{
    QMutexLocker locker(&factoryLock());
    regelsFactory() = std::move(aFactory);
}

QString TMaatschappijDB::booleanConditie(const QString &aKolom, bool aWaarde) const
{
    if (fExpliciteBooleans)
        return aKolom + (aWaarde ? QStringLiteral("=true") : QStringLiteral("=false"));
    return aWaarde ? aKolom : QStringLiteral("not ") + aKolom;
}

void TMaatschappijDB::volgDatabase()
{
    if (const int generatie = fDb.generation(); generatie != fGeneratie) {
        fCache.clear();
        fGeldverstrekker.clear();
        fGeneratie = generatie;
    }
}

BlackboxMaatschappijP TMaatschappijDB::GetMaatschappij(int anId)
{
    {
        QMutexLocker locker(&fLock);
        volgDatabase();
        const auto it = fCache.constFind(anId);
        if (it != fCache.constEnd())
            return it.value();
    }
    auto rs = OpenQuery(QStringLiteral("SELECT * FROM Maatschappij WHERE GUID = ?"), {anId});
    BlackboxMaatschappijP record;
    if (!rs->Eof()) {
        record = BlackboxMaatschappijT::fromRecord(*rs, fDb);
        MaatschappijRegelsFactoryT factory;
        {
            QMutexLocker locker(&factoryLock());
            factory = regelsFactory();
        }
        if (factory) {
            record->regels = factory();
            if (record->regels) {
                record->regels->setMaatschappij(record->GUID);
                record->regels->setValidatieAanwezig(record->HeeftValidatieInfo);
            }
        }
    }
    QMutexLocker locker(&fLock);
    // Another thread may have read it meanwhile; keep the first so that
    // callers share one record.
    const auto it = fCache.constFind(anId);
    if (it != fCache.constEnd())
        return it.value();
    fCache.insert(anId, record);
    return record;
}

bool TMaatschappijDB::isGeldverstrekker(int anId)
{
    if (anId == 0)
        return true;
    {
        QMutexLocker locker(&fLock);
        volgDatabase();
        const auto it = fGeldverstrekker.constFind(anId);
        if (it != fGeldverstrekker.constEnd())
            return it.value();
    }
    auto rs = OpenQuery(QStringLiteral("SELECT 1 AS ja WHERE EXISTS (SELECT 1 FROM Lening WHERE MaatschappijGUID = ?) "
                                       "OR EXISTS (SELECT 1 FROM Arrangement WHERE LeningMaatschappijID = ?)"),
                        {anId, anId});
    const bool lender = !rs->Eof();
    QMutexLocker locker(&fLock);
    fGeldverstrekker.insert(anId, lender);
    return lender;
}
