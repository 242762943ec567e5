#include "calculation/maximum/RegelTabellen.h"

#include "products/constants/BlackboxValidatie.h"
#include "products/constants/Constanten.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &factoryLock()
{
    static QMutex theLock;
    return theLock;
}

RegelTabellenT::FactoryT &installedFactory()
{
    static RegelTabellenT::FactoryT theFactory;
    return theFactory;
}

} // namespace

bool RegelTabellenT::inGroep(const QString &aHoofdCode)
{
    return ConstantenT::Instance().inGroep(aHoofdCode, MaatschappijId());
}

int RegelTabellenT::regelInteger(int aValID)
{
    const BlackboxValidatieT *regel = getRegel(aValID);
    return regel ? regel->waardeInteger : 0;
}

double RegelTabellenT::regelBedrag(int aValID)
{
    const BlackboxValidatieT *regel = getRegel(aValID);
    return regel ? regel->waardeFloat : 0.0;
}

bool RegelTabellenT::regelJa(int aValID)
{
    const BlackboxValidatieT *regel = getRegel(aValID);
    return regel && regel->waardeBoolean;
}

QString RegelTabellenT::regelTekst(int aValID)
{
    const BlackboxValidatieT *regel = getRegel(aValID);
    return regel ? regel->waardeTekst : QString();
}

RegelTabellenT::FactoryT RegelTabellenT::setFactory(FactoryT aFactory)
{
    QMutexLocker locker(&factoryLock());
    FactoryT vorige = std::move(installedFactory());
    installedFactory() = std::move(aFactory);
    return vorige;
}

std::unique_ptr<RegelTabellenT> RegelTabellenT::maak()
{
    FactoryT factory;
    {
        QMutexLocker locker(&factoryLock());
        factory = installedFactory();
    }
    return factory ? factory() : nullptr;
}
