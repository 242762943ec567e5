#include "products/bridge/KantoorBron.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

class GeenKantoorT : public KantoorBronT
{
public:
    std::optional<KantoorGegevensT> kantoor() override { return std::nullopt; }
    std::optional<ProvisieGegevensT> provisie(const QString &) override { return std::nullopt; }
    ProvisieGegevensT provisieAanmaken(const QString &aProductCode) override
    {
        ProvisieGegevensT provisie;
        provisie.productCode = aProductCode;
        return provisie;
    }
};

QMutex &bronLock()
{
    static QMutex theLock;
    return theLock;
}

std::shared_ptr<KantoorBronT> &huidigeBron()
{
    static std::shared_ptr<KantoorBronT> theBron;
    return theBron;
}

} // namespace

QString KantoorGegevensT::adresregel() const
{
    QString regel;
    for (const QString *deel : {&straatnaam, &huisnummer, &huisnummertoevoeging}) {
        const QString tekst = deel->trimmed();
        if (tekst.isEmpty())
            continue;
        if (!regel.isEmpty())
            regel += QLatin1Char(' ');
        regel += tekst;
    }
    return regel;
}

std::shared_ptr<KantoorBronT> GetKantoorBron()
{
    static const std::shared_ptr<KantoorBronT> theGeenKantoor = std::make_shared<GeenKantoorT>();
    QMutexLocker locker(&bronLock());
    return huidigeBron() ? huidigeBron() : theGeenKantoor;
}

void SetKantoorBron(std::shared_ptr<KantoorBronT> aBron)
{
    QMutexLocker locker(&bronLock());
    huidigeBron() = std::move(aBron);
}
