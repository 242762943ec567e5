#include "model/VerplichtingNaam.h"

#include "model/ModelVerplichtingen.h"

namespace {

constexpr int kNaamSoortStudielening = 7;

} // namespace

bool IsStudielening(const VerplichtingBKRDataT &v) { return v.Soort.getValue() == kNaamSoortStudielening; }

QString VerplichtingVerstrekker(const VerplichtingBKRDataT &v)
{
    const QString naam = v.NaamVerstrekker.getValue().trimmed();
    return naam.compare(QLatin1String("Onbekend"), Qt::CaseInsensitive) == 0 ? QString() : naam;
}

QString VerplichtingNaam(const VerplichtingBKRDataT &v)
{
    const QString verstrekker = VerplichtingVerstrekker(v);
    if (IsStudielening(v))
        return QStringLiteral("Studielening ") + (verstrekker.isEmpty() ? QStringLiteral("DUO") : verstrekker);
    const QString soort = v.Soort.getDisplayName();
    return verstrekker.isEmpty() ? soort : soort + QLatin1Char(' ') + verstrekker;
}
