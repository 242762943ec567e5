#include "products/bridge/BezigSlot.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

QMutex &slotLock()
{
    static QMutex theLock;
    return theLock;
}

QSet<QString> &bezigeFamilies()
{
    static QSet<QString> theFamilies;
    return theFamilies;
}

} // namespace

std::optional<BezigSlotT> BezigSlotT::neem(const QString &aFamilie)
{
    QMutexLocker locker(&slotLock());
    if (bezigeFamilies().contains(aFamilie))
        return std::nullopt;
    bezigeFamilies().insert(aFamilie);
    return BezigSlotT(aFamilie);
}

bool BezigSlotT::bezig(const QString &aFamilie)
{
    QMutexLocker locker(&slotLock());
    return bezigeFamilies().contains(aFamilie);
}

BezigSlotT::BezigSlotT(QString aFamilie)
    : fFamilie(std::move(aFamilie))
{
}

BezigSlotT::BezigSlotT(BezigSlotT &&anOther) noexcept
    : fFamilie(std::move(anOther.fFamilie))
{
    anOther.fFamilie.clear();
}

BezigSlotT::~BezigSlotT()
{
    if (fFamilie.isEmpty())
        return;
    QMutexLocker locker(&slotLock());
    bezigeFamilies().remove(fFamilie);
}
