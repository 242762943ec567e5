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

std::atomic<bool> &inGebruik()
{
    static std::atomic<bool> theSwitch{true};
    return theSwitch;
}

} // namespace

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
    return inGebruik() && bool(factory());
}

void INGRenteWST::setInGebruik(bool anInGebruik)
{
    inGebruik() = anInGebruik;
}

bool INGRenteWST::isInGebruik()
{
    return inGebruik();
}
