#include "shell/startup/ProductModuleStart.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "products/controller/MijDB.h"
#include "products/modules/ModuleFamilies.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"

#include <exception>

void StartProductModuleBuild(const QString &aDataFolder)
{
    // A failure here shows up when the controller is first asked for.
    try {
        ProductDb::instance().setPath(ProductDbInstallerT::install(aDataFolder));
    } catch (const ETarvoError &e) {
        TDebug::Log(QStringLiteral("Productdatabase niet geinstalleerd: ") + e.message(),
                    QStringLiteral("StartProductModuleBuild"));
    } catch (const std::exception &e) {
        TDebug::Log(QStringLiteral("Productdatabase niet geinstalleerd: ") + QString::fromUtf8(e.what()),
                    QStringLiteral("StartProductModuleBuild"));
    }
    // The controller knows the program's product families.
    installeerFamilieRegistratie(&registreerAlleFamilies);
    (void)GetBlackboxController();
}

void WaitForProductModuleBuild()
{
    blackboxControllerLader().wachtTotKlaar();
}
