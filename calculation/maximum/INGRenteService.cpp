#include "calculation/maximum/INGRenteService.h"

#include <QMutex>
#include <QMutexLocker>
#include <atomic>

namespace {

QMutex &lock()
{
    static QMutex theLock;
    return theLock;
}

INGRenteWST::FactoryT &factory()
{
    static INGRenteWST::FactoryT theFactory;
    return theFactory;
}

std::atomic<bool> &actief()
{
    static std::atomic<bool> theSwitch{true};
    return theSwitch;
}

} // namespace

bool INGRenteToolActief()
{
    return actief().load();
}

void ZetINGRenteToolActief(bool anActief)
{
    actief().store(anActief);
}

INGRenteWST::FactoryT INGRenteWST::setFactory(FactoryT aFactory)
{
    QMutexLocker locker(&lock());
    FactoryT vorige = std::move(factory());
    factory() = std::move(aFactory);
    return vorige;
}

std::unique_ptr<INGRenteWST> INGRenteWST::maak(const INGRenteVraagT &aVraag)
{
    FactoryT f;
    {
        QMutexLocker locker(&lock());
        f = factory();
    }
    return f ? f(aVraag) : nullptr;
}

bool INGRenteWST::isBeschikbaar()
{
    QMutexLocker locker(&lock());
    return INGRenteToolActief() && bool(factory());
}

void INGRenteWST::setInGebruik(bool anInGebruik)
{
    ZetINGRenteToolActief(anInGebruik);
}

bool INGRenteWST::isInGebruik()
{
    return INGRenteToolActief();
}
