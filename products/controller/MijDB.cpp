#include "products/controller/MijDB.h"

#include "products/productdb/BlackboxSettings.h"
#include "products/productdb/ProductDb.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

// ---- Loader ---------------------------------------------------------------------------

BlackboxControllerLaderT::BlackboxControllerLaderT(BouwT aBouw)
    : fBouw(std::move(aBouw))
{
}

BlackboxControllerLaderT::~BlackboxControllerLaderT()
{
    wachtTotKlaar();
}

void BlackboxControllerLaderT::start()
{
    std::lock_guard<std::mutex> lock(fLock);
    if (fGestart)
        return;
    fGestart = true;
    fBouwTaak = QtConcurrent::run([this] {
        std::unique_ptr<BlackboxControllerT> controller;
        QString fout;
        try {
            controller = fBouw ? fBouw() : nullptr;
            if (!controller)
                fout = EBlackboxFataal::tekst(QStringLiteral("Er is geen controller gemaakt."));
        } catch (const ETarvoError &error) {
            fout = EBlackboxFataal::tekst(error.message());
        } catch (const std::exception &error) {
            fout = EBlackboxFataal::tekst(QString::fromUtf8(error.what()));
        }
        std::lock_guard<std::mutex> lock(fLock);
        fController = std::move(controller);
        fFout = fout;
    });
}

void BlackboxControllerLaderT::wachtTotKlaar()
{
    QFuture<void> taak;
    {
        std::lock_guard<std::mutex> lock(fLock);
        taak = fBouwTaak;
    }
    taak.waitForFinished();
}

BlackboxControllerT *BlackboxControllerLaderT::controller()
{
    start();
    wachtTotKlaar();
    std::lock_guard<std::mutex> lock(fLock);
    if (!fFout.isEmpty())
        throw EBlackboxFataal(fFout);
    return fController.get();
}

BlackboxControllerT *BlackboxControllerLaderT::GetBlackboxController()
{
    bool eerste = false;
    {
        std::lock_guard<std::mutex> lock(fLock);
        eerste = !fGestart;
    }
    if (eerste) {
        start();
        return nullptr;
    }
    return controller();
}

bool BlackboxControllerLaderT::gestart() const
{
    std::lock_guard<std::mutex> lock(fLock);
    return fGestart;
}

bool BlackboxControllerLaderT::klaar() const
{
    std::lock_guard<std::mutex> lock(fLock);
    return fGestart && fBouwTaak.isFinished();
}

QString BlackboxControllerLaderT::fout() const
{
    std::lock_guard<std::mutex> lock(fLock);
    return fFout;
}

// ---- The program's controller ------------------------------------------------------------

namespace {

std::atomic<BlackboxRegistryT::RegistratieT> &familieRegistratie()
{
    static std::atomic<BlackboxRegistryT::RegistratieT> theRegistratie{&registreerVrijeInvoer};
    return theRegistratie;
}

} // namespace

void installeerFamilieRegistratie(BlackboxRegistryT::RegistratieT aRegistratie)
{
    familieRegistratie() = aRegistratie ? aRegistratie : &registreerVrijeInvoer;
}

std::unique_ptr<BlackboxControllerT> bouwBlackboxController()
{
    BlackboxSettingsT::load();
    BlackboxRegistryT registry;
    registry.registreerFamilies({familieRegistratie().load()});
    return std::make_unique<BlackboxControllerT>(ProductDb::instance(), std::move(registry),
                                                 ModuleSchakelaarsT::lees(VerzekeringBlackboxT::GetModuleMap()));
}

namespace {

void wachtOpLaderBijAfsluiten()
{
    blackboxControllerLader().wachtTotKlaar();
}

} // namespace

BlackboxControllerLaderT &blackboxControllerLader()
{
    static BlackboxControllerLaderT theLader(&bouwBlackboxController);
    static std::once_flag theAfsluiten;
    // The program must not end while the build still reads the database.
    std::call_once(theAfsluiten, [] {
        if (QCoreApplication::instance())
            qAddPostRoutine(&wachtOpLaderBijAfsluiten);
    });
    return theLader;
}

BlackboxControllerT *GetBlackboxController()
{
    return blackboxControllerLader().GetBlackboxController();
}

// ---- Gateway -----------------------------------------------------------------------------

TMijDB::TMijDB(ProductDb &aDb, BlackboxControllerLaderT &aLader)
    : MijDBLookupsT(aDb, fMaatschappijen), fLader(aLader), fMaatschappijen(aDb)
{
    fLader.start();
}

TMijDB &TMijDB::Instance()
{
    static std::once_flag theOnce;
    static std::unique_ptr<TMijDB> theInstance;
    std::call_once(theOnce, [] { theInstance = std::make_unique<TMijDB>(ProductDb::instance(), blackboxControllerLader()); });
    if (theInstance->fLader.klaar() && !theInstance->fLader.fout().isEmpty())
        throw EBlackboxFataal(theInstance->fLader.fout());
    return *theInstance;
}

BlackboxControllerT &TMijDB::Controller()
{
    BlackboxControllerT *controller = fLader.controller();
    if (!controller)
        throw EBlackboxFataal(EBlackboxFataal::tekst(QStringLiteral("Er is geen controller gemaakt.")));
    return *controller;
}

std::shared_ptr<HypotheekBlackboxT> TMijDB::geselecteerdeLening() const
{
    std::lock_guard<std::mutex> lock(fLock);
    return fGeselecteerd;
}

std::shared_ptr<HypotheekBlackboxT> TMijDB::selecteerLening(const QString &aCode)
{
    std::shared_ptr<HypotheekBlackboxT> lening = Controller().GetHypotheekBlackbox(aCode);
    std::lock_guard<std::mutex> lock(fLock);
    fGeselecteerd = lening;
    return lening;
}
