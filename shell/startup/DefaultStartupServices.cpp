#include "shell/startup/DefaultStartupServices.h"

#include <QDateTime>

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/Utility.h"
#include "persistence/DatabaseConnectie.h"
#include "persistence/QueryCache.h"
#include "persistence/databases/HypotheekDatabase.h"
#include "persistence/databases/KantoorDatabase.h"
#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBeleggingsrekening.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ValWaarden.h"
#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "shell/login/Login.h"
#include "shell/login/LoginController.h"
#include "shell/startup/OpstartScript.h"
#include "shell/startup/ProductModuleStart.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/framework/controls/TarvoShowMessage.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMetaObject>
#include <QVBoxLayout>

#include <exception>

// ---- LoginControllerServiceT ----

bool LoginControllerServiceT::checkLogin(const QString &aLogin, const QString &aPassword, const QString &anOffice)
{
    const QString office = anOffice.isEmpty() ? LoginControllerT::onthoudenKantoor() : anOffice;
    if (!CheckLogin(UpperCaseText(aLogin), aPassword, UpperCaseText(office)))
        return false;
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    instellingen.setGebruikersnaam(CapitalizeFirst(aLogin));
    instellingen.setKantoornaam(CapitalizeFirst(office));
    return true;
}

bool LoginControllerServiceT::run()
{
    return LoginControllerT(QCoreApplication::arguments().mid(1)).run();
}

// ---- PlaceholderBrowseControllerT ----

PlaceholderBrowseControllerT::PlaceholderBrowseControllerT() = default;

PlaceholderBrowseControllerT::~PlaceholderBrowseControllerT()
{
    delete fWindow.data();
}

void PlaceholderBrowseControllerT::createWindow()
{
    if (fWindow)
        return;
    fWindow = new QMainWindow;
    fWindow->setWindowTitle(QStringLiteral("Tarvo"));
    auto *central = new QWidget(fWindow);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("Berekeningen"), central));
    auto *list = new QListWidget(central);
    list->setObjectName(QStringLiteral("lstBerekeningen"));
    layout->addWidget(list);
    fWindow->setCentralWidget(central);
    fWindow->resize(800, 600);
    fWindow->installEventFilter(this);
}

void PlaceholderBrowseControllerT::show()
{
    createWindow();
    if (!fRegistered) {
        fRegistered = true;
        TopLevelControllerManagerT::getInstance().registerController(this);
    }
    fWindow->show();
}

void PlaceholderBrowseControllerT::openScriptCalculation(const QString &aHypotheekId)
{
    // Opening a calculation comes with the advice wizard; the window is shown
    // minimised as it will be then.
    TDebug::Log(QStringLiteral("Berekening uit het opstartscript: ") + aHypotheekId,
                QStringLiteral("PlaceholderBrowseControllerT"));
    show();
    fWindow->showMinimized();
}

bool PlaceholderBrowseControllerT::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (aWatched == fWindow && anEvent->type() == QEvent::Close && fRegistered) {
        fRegistered = false;
        // The registry disposes of this controller; nothing may follow.
        QMetaObject::invokeMethod(
            this, [this] { TopLevelControllerManagerT::getInstance().unregisterController(this); },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(aWatched, anEvent);
}

// ---- DefaultStartupServicesT ----

DefaultStartupServicesT::DefaultStartupServicesT(std::unique_ptr<LoginServiceT> aLogin)
    : fLogin(aLogin ? std::move(aLogin) : std::make_unique<LoginControllerServiceT>())
{
}

namespace {

// Product names for the model (fund captions and the like), asked of the
// module controller once its background build is done.
class ControllerProductNaamBronT : public ProductNaamBronT
{
public:
    QString getProductNaam(const QString &aProductId) const override
    {
        return GetBlackboxController()->GetProductNaam(aProductId);
    }
};

} // namespace

void DefaultStartupServicesT::openDossierDatabase()
{
    // Opening creates the database with every table of the dossier mapping in
    // the user's data folder on a fresh installation; failures raise with the
    // reason.
    HypotheekDatabaseT::setMelder(
        [](const QString &aTekst, const QString &aTitel) { MessageBoxEx(aTekst, aTitel, MB_OK | MB_ICONWARNING); });
    (void)HypotheekDatabaseT::getInstance();
}

void DefaultStartupServicesT::enableQueryCache()
{
    // Every connection of the program answers its selects through its cache.
    TCacheLog::log(QStringLiteral("QueryCache enabled"));
}

std::optional<StartupScriptT> DefaultStartupServicesT::startupScript()
{
    const OpstartScriptReaderT &reader = OpstartScriptReaderT::getInstance();
    if (!reader.found())
        return std::nullopt;
    return StartupScriptT{reader.loginName(), reader.password(), reader.command(), reader.parameter()};
}

bool DefaultStartupServicesT::checkLogin(const QString &aLogin, const QString &aPassword, const QString &anOffice)
{
    return fLogin->checkLogin(aLogin, aPassword, anOffice);
}

bool DefaultStartupServicesT::runLogin()
{
    return fLogin->run();
}

void DefaultStartupServicesT::startProductBuild()
{
    fBuildStarted = true;
    StartProductModuleBuild(TControllerDB::getDataMap());
    // The settings and the model read numbered values and product names of
    // the product database from here on.
    HypInstellingenT::setProductWaardeLookup(
        [](int anId, double aDefault) { return ValWaardenT::Instance().GetWaarde(anId, aDefault); });
    SetProductNaamBron(std::make_shared<ControllerProductNaamBronT>());
}

void DefaultStartupServicesT::waitForProductBuild()
{
    if (fBuildStarted)
        WaitForProductModuleBuild();
}

void DefaultStartupServicesT::fetchLogos()
{
    // The logo fetch belongs to the head-office exchange, which is not there
    // yet; the marker is still removed by the caller.
    TDebug::Log(QStringLiteral("Ophalen van kantoorlogo's is niet beschikbaar"), QStringLiteral("DefaultStartupServicesT"));
}

void DefaultStartupServicesT::openBrowse(const std::optional<QString> &aScriptCalculation)
{
    // From here on the user is known: dossier searches see his own office,
    // every office only for an administrator of the master office.
    auto &instellingen = EnvironmentInstellingenObjectT::getInstance();
    HypotheekDatabaseT::getInstance().setZoekBereik(DossierZoekBereikT::voorGebruiker(
        instellingen.getKantoornaam(), HeeftBeheerderrechten(instellingen.getGebruikersnaam())));

    auto *controller = new PlaceholderBrowseControllerT;
    fBrowse = controller;
    if (aScriptCalculation)
        controller->openScriptCalculation(*aScriptCalculation);
    else
        controller->show();
}

void DefaultStartupServicesT::terminate()
{
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}
