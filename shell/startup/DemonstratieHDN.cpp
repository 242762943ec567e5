#include "shell/startup/DemonstratieHDN.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"

#include <QDir>

DemonstratieHDNUitkomstT RichtDemonstratieHDNIn(KantoorDataT &aKantoor, bool aNieuw,
                                               const QString &aDemonstratieMap,
                                               const QString &aDefinitieMap)
{
    const QString eigen = aKantoor.HDNLiteMap.getValue().trimmed();
    const QString demonstratie = QDir::cleanPath(aDemonstratieMap);
    if (!eigen.isEmpty() && QDir::cleanPath(eigen) != demonstratie)
        return {eigen, false};
    // An empty folder on a record of an earlier start is the adviser's.
    if (eigen.isEmpty() && !aNieuw)
        return {eigen, false};

    const QStringList problemen = MaakHDNDemonstratieInstallatie(demonstratie, aDefinitieMap);
    for (const QString &probleem : problemen)
        TDebug::Log(probleem, QStringLiteral("ZorgVoorDemonstratieHDN"));
    // The new record points at the installation even when this start could
    // not complete it: it is its one chance to be set, and every later start
    // completes what is missing.
    DemonstratieHDNUitkomstT uit{demonstratie, false};
    if (eigen.isEmpty()) {
        aKantoor.HDNLiteMap.setValue(demonstratie);
        uit.gewijzigd = true;
    }
    // The folder that holds the in folder is a setting of its own; the
    // demonstration installation holds both.
    if (aKantoor.HDNIndirMap.getValue().trimmed().isEmpty()) {
        aKantoor.HDNIndirMap.setValue(demonstratie);
        uit.gewijzigd = true;
    }
    return uit;
}

QString ZorgVoorDemonstratieHDN()
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    KantoorDataT *kantoor = database ? database->getKantoor() : nullptr;
    // A fresh installation has no office record yet: the demonstration
    // office is the one made on first use, so it is made here.
    if (database && !kantoor)
        kantoor = database->getKantoorData();
    if (!kantoor)
        return QString();
    const DemonstratieHDNUitkomstT uit = RichtDemonstratieHDNIn(
        *kantoor, KantoorDatabaseT::neemEersteKantoorGemaakt(), HDNDemonstratieMap(PlatformPathsT::userDataFolder()),
        EnvironmentInstellingenObjectT::getInstance().getHDNBusinessRulesFolder());
    if (uit.gewijzigd)
        database->saveKantoor();
    return uit.map;
}
