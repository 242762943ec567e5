#include "shell/startup/ProductModuleStart.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "insurers/ModuleFamilies.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/MijDB.h"
#include "products/productdb/BlackboxSettings.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

namespace {

// The program's message window of the product modules: the message dialog
// with the caption given (the program's name when none) and the picture of
// the kind.
void toonProductMelding(const QString &aTekst, const QString &aTitel, VerzekeringBlackboxT::MeldingSoortT aSoort)
{
    // A module that calculates away from the user-interface thread cannot
    // show a dialog: its text goes to the log.
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        BlackboxLog(aTekst);
        return;
    }
    using SoortT = VerzekeringBlackboxT::MeldingSoortT;
    const int icoon = aSoort == SoortT::Fout           ? MB_ICONERROR
                      : aSoort == SoortT::Waarschuwing ? MB_ICONWARNING
                                                       : MB_ICONINFORMATION;
    MessageBoxEx(aTekst, aTitel.isEmpty() ? ApplicationTitle() : aTitel, MB_OK | icoon);
}

} // namespace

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
    // Texts the modules show go to the program's message dialog.
    VerzekeringBlackboxT::setMeldingVenster(&toonProductMelding);
    (void)GetBlackboxController();
}

void WaitForProductModuleBuild()
{
    blackboxControllerLader().wachtTotKlaar();
}
