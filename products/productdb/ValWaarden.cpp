#include "products/productdb/ValWaarden.h"

#include "core/base/Numbers.h"
#include "core/platform/Log.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ProductDb.h"

#include <cmath>
#include <limits>

using productdb::TControllerDB;

ValWaardenT &ValWaardenT::Instance()
{
    static ValWaardenT theInstance(ProductDb::instance());
    return theInstance;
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
