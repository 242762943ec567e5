#include "shell/startup/ProgramStop.h"

#include "hdn/exchange/documents/KestrDbController.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "model/databases/SchadeDatabase.h"
#include "persistence/DatabaseConnectie.h"
#include "products/productdb/ProductDb.h"
#include "shell/startup/ProgramStart.h"
#include "shell/startup/TopLevelControllerManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSqlDatabase>
#include <QThreadPool>

QStringList StopProgram(StartupServicesT &aServices)
{
    // The build reads the product database on its own thread; other
    // background work runs on the global pool.
    aServices.waitForProductBuild();
    QThreadPool::globalInstance()->waitForDone(10000);
    return ReleaseProgramConnections();
}

QStringList ReleaseProgramConnections()
{
    // Windows hold calculations, stores and the browse list's connection.
    TopLevelControllerManagerT::getInstance().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The gateways before the shared connections they may still use.
    TKestrDbController::releaseInstance();
    HypotheekDatabaseT::releaseInstance();
    SchadeDatabaseT::releaseInstance();
    KantoorDatabaseT::releaseInstance();
    TControllerDB::releaseShared();
    ProductDb::instance().closeConnectionOfThisThread();
    return QSqlDatabase::connectionNames();
}
