#include "shell/startup/DemonstratieHDN.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"

#include <QDir>
#include <QFileInfo>

QString ZorgVoorDemonstratieHDN()
{
    KantoorDatabaseT *database = KantoorDatabaseT::getInstance();
    KantoorDataT *kantoor = database ? database->getKantoor() : nullptr;
    if (!kantoor)
        return QString();
    const QString eigen = kantoor->HDNLiteMap.getValue().trimmed();
    const QString demonstratie = HDNDemonstratieMap(PlatformPathsT::userDataFolder());
    if (!eigen.isEmpty() && QDir::cleanPath(eigen) != demonstratie)
        return eigen;

    const QStringList problemen = MaakHDNDemonstratieInstallatie(
        demonstratie, EnvironmentInstellingenObjectT::getInstance().getHDNBusinessRulesFolder());
    for (const QString &probleem : problemen)
        TDebug::Log(probleem, QStringLiteral("ZorgVoorDemonstratieHDN"));
    // Without its parameter file the folder would only trade the office's
    // "not set up" for a folder that is not one either.
    if (!QFileInfo(QDir(demonstratie).filePath(QStringLiteral("etc/hdn.prm"))).isFile())
        return eigen;
    if (eigen.isEmpty()) {
        kantoor->HDNLiteMap.setValue(demonstratie);
        database->saveKantoor();
    }
    return demonstratie;
}
