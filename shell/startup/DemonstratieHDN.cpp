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
    // A fresh installation has no office record yet: the demonstration
    // office is the one made on first use, so it is made here.
    if (database && !kantoor)
        kantoor = database->getKantoorData();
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
    // The folder that holds the in folder is a setting of its own; the
    // demonstration installation holds both.
    const bool zetIndir = kantoor->HDNIndirMap.getValue().trimmed().isEmpty();
    if (eigen.isEmpty() || zetIndir) {
        if (eigen.isEmpty())
            kantoor->HDNLiteMap.setValue(demonstratie);
        if (zetIndir)
            kantoor->HDNIndirMap.setValue(demonstratie);
        database->saveKantoor();
    }
    return demonstratie;
}
