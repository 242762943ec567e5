#pragma once

#include "core/base/Exceptions.h"
#include "products/controller/BlackboxController.h"
#include "products/records/MijDBLookups.h"

#include <QFuture>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

// The controller could not be built; the program cannot work with products.
class EBlackboxFataal : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
    static QString tekst(const QString &aOorzaak)
    {
        return QStringLiteral("Fatale fout: de productmodules konden niet worden geladen. ") + aOorzaak;
    }
};

// Builds the product-module controller once, on a worker thread, so that the
// program starts while the product database is read. The first request
// starts the build and answers at once; later requests wait for it. The
// destructor (and so the end of the program) waits for a build still running.
class BlackboxControllerLaderT
{
public:
    using BouwT = std::function<std::unique_ptr<BlackboxControllerT>()>;

    explicit BlackboxControllerLaderT(BouwT aBouw);
    ~BlackboxControllerLaderT();
    BlackboxControllerLaderT(const BlackboxControllerLaderT &) = delete;
    BlackboxControllerLaderT &operator=(const BlackboxControllerLaderT &) = delete;

    // The first call starts the build and answers none at once; later calls
    // wait and answer the controller, or raise EBlackboxFataal when the build
    // failed.
    BlackboxControllerT *GetBlackboxController();
    // Starts the build when needed and waits for the controller (or raises).
    BlackboxControllerT *controller();
    // Starts the build when it has not started.
    void start();
    // Waits for a running build; nothing when none runs.
    void wachtTotKlaar();

    bool gestart() const;
    bool klaar() const;
    // The fatal text of a failed build; empty while it runs or when it worked.
    QString fout() const;

private:
    BouwT fBouw;
    mutable std::mutex fLock;
    bool fGestart = false;
    QFuture<void> fBouwTaak;
    std::unique_ptr<BlackboxControllerT> fController;
    QString fFout;
};

// The module families live in a library above this layer: the program's
// start-up installs their registration before the controller is built. Until
// one is installed (and so in the tests of the layers below the families) the
// controller has only the layer's own free-input modules.
void installeerFamilieRegistratie(BlackboxRegistryT::RegistratieT aRegistratie);

// Builds the program's controller on the process-wide product database: reads
// the blackbox settings and the module switches of the program folder, and
// runs the installed family registration.
std::unique_ptr<BlackboxControllerT> bouwBlackboxController();

// The program's controller loader (created on first use, from any thread).
BlackboxControllerLaderT &blackboxControllerLader();
// The first call starts the build on a worker thread and answers none at
// once; later calls wait for it.
BlackboxControllerT *GetBlackboxController();

// The process-wide gateway to the product layer: the controller, the lender
// records and the lookups on loan products and rates, and the loan product
// that the pages selected last.
class TMijDB : public MijDBLookupsT
{
public:
    // The one gateway, created on first use (from any thread); raises
    // EBlackboxFataal when the controller's build has failed.
    static TMijDB &Instance();

    TMijDB(ProductDb &aDb, BlackboxControllerLaderT &aLader);

    // The controller; waits for its build.
    BlackboxControllerT &Controller();

    // The loan product the pages selected last (none at first).
    std::shared_ptr<HypotheekBlackboxT> geselecteerdeLening() const;
    // Looks up a loan product through the controller and keeps it as the
    // selected one.
    std::shared_ptr<HypotheekBlackboxT> selecteerLening(const QString &aCode);

private:
    BlackboxControllerLaderT &fLader;
    TMaatschappijDB fMaatschappijen;
    mutable std::mutex fLock;
    std::shared_ptr<HypotheekBlackboxT> fGeselecteerd;
};
