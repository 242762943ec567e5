#include "products/productdb/ValWaarden.h"

#include "core/base/Numbers.h"
#include "core/platform/Log.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <limits>
#include <map>
#include <memory>

using productdb::TControllerDB;

ValWaardenT &ValWaardenT::Instance()
{
    // One table per database the process-wide product database has pointed
    // at: a new path (an update, a test's copy) is read afresh, and a table
    // handed out before stays valid for whoever still holds it.
    static QMutex theLock;
    static std::map<int, std::unique_ptr<ValWaardenT>> theTabellen;
    ProductDb &db = ProductDb::instance();
    const int generatie = db.generation();
    QMutexLocker locker(&theLock);
    std::unique_ptr<ValWaardenT> &tabel = theTabellen[generatie];
    if (!tabel)
        tabel = std::make_unique<ValWaardenT>(db);
    return *tabel;
}

ValWaardenT::ValWaardenT(ProductDb &aDb)
{
    try {
        TControllerDB reader(QStringLiteral("RazivazidevizodUZ"), true, aDb);
        auto rs = reader.OpenQuery(QStringLiteral("SELECT ID, waarde FROM WaardenAllerlei"));
        for (; !rs->Eof(); rs->Next())
            if (!rs->value(QStringLiteral("waarde")).isNull())
                fWaarden.insert(rs->intValue(QStringLiteral("ID")), rs->doubleValue(QStringLiteral("waarde")));
    } catch (const ProductDbError &error) {
        fWaarden.clear();
        TDebug::Log(error.message(), QStringLiteral("ValWaardenT"));
    }
}

double ValWaardenT::GetWaarde(int anId, double aDefault) const
{
    const auto it = fWaarden.constFind(anId);
    return it == fWaarden.constEnd() ? aDefault : it.value();
}

int ValWaardenT::GetWaardeInt(int anId, int aDefault) const
{
    const auto it = fWaarden.constFind(anId);
    if (it == fWaarden.constEnd())
        return aDefault;
    const double rounded = RoundHalfEven(it.value());
    // A value outside the integer range cannot be a count or an amount here.
    if (!std::isfinite(rounded) || rounded > std::numeric_limits<int>::max()
        || rounded < std::numeric_limits<int>::min())
        return aDefault;
    return static_cast<int>(rounded);
}
