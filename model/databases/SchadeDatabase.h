#pragma once

// The non-life database ("SchadeDatabase"): non-life calculations (root
// SchadeDataT, table Schade, with every class below it), each possibly
// connected to a mortgage dossier through ConnectedHypotheekId. The dossier
// copy copies the connected calculation with it, the whole tree.

#include "model/ModelDossierSchade.h"
#include "model/databases/DossierBewerking.h"
#include "persistence/BDEBrowse.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/DatabaseConnectie.h"

#include <QString>

#include <memory>
#include <optional>

class SchadeBrowserT : public ObjectBrowserT
{
public:
    using ObjectBrowserT::ObjectBrowserT;
    SchadeBrowseDataT *getBrowseData() const { return dynamic_cast<SchadeBrowseDataT *>(getObject()); }
};

class SchadeDatabaseT
{
public:
    static inline const QString kDatabaseNaam = QStringLiteral("SchadeDatabase");
    static inline const QString kMappingNaam = QStringLiteral("schadedb");

    // The program's instance, created on first use.
    static SchadeDatabaseT &getInstance();
    static void releaseInstance();

    SchadeDatabaseT();
    // An explicit database (tests, tools); aMappingText replaces the
    // compiled-in mapping.
    explicit SchadeDatabaseT(const DatabaseProfileT &aProfile, const QString &aMappingText = {});
    ~SchadeDatabaseT();
    SchadeDatabaseT(const SchadeDatabaseT &) = delete;
    SchadeDatabaseT &operator=(const SchadeDatabaseT &) = delete;

    // SchadeDataT with every class below it, the browse row and the dossier class.
    static void registerClasses(ClassRegistryT &aRegistry = ClassRegistryT::getInstance());

    BDEObjectStoreT &store() { return *fStore; }

    std::unique_ptr<SchadeBrowserT> browse(std::unique_ptr<BDEBrowseFilterT> aFilter = {},
                                           std::unique_ptr<BDEBrowseOrderT> anOrder = {});
    // Reads the tree; no lock test.
    std::unique_ptr<BDEObjectTreeStorageT> openStorage(const AbstractObjectStorageIdentifierT &anIdentifier);
    // The calculation of that HypotheekId; none when unknown.
    std::unique_ptr<BDEObjectTreeStorageT> openSchade(const QString &aHypotheekId);
    // A new, unsaved calculation ("nieuweStorage").
    std::unique_ptr<BDEObjectTreeStorageT> newStorage();

    // The HypotheekId of the calculation connected to that mortgage dossier
    // ("getSchadeHypotheekId"); empty when there is none or it is Null.
    QString getConnectedSchadeId(const QString &aHypotheekId);
    // Copies calculation aSchadeId, the whole tree, onto mortgage dossier
    // aHypotheekId: the copy carries the dossier's id and is connected to it. Nothing happens
    // for an empty or unknown id; store errors propagate.
    void copySchade(const QString &aSchadeId, const QString &aHypotheekId);
    // Clears the lock on a connection of its own; every failure gives false,
    // an id without a row gives true.
    bool unlock(const QString &aHypotheekId);

    // Takes the calculation's lock for aGebruiker and reads the tree under
    // it, as the dossier database does (DossierBewerking.h): every save then
    // tests that this opening still holds the lock. Empty when unknown or
    // held by another opening; aHouder then names who holds it.
    DossierBewerkingT openVoorBewerking(const QString &aHypotheekId, const QString &aGebruiker,
                                        DossierSlotT *aHouder = nullptr);
    // Releases an opening's lock: cleared only where its token still is.
    // False on failure.
    bool unlock(const BewerkingSlotT &aSlot);

private:
    // The token column of the lock, added to a database made without it.
    void voegSlotKolomToe();
    TControllerDB &direct();

    std::unique_ptr<BDEObjectStoreT> fStore;
    std::unique_ptr<TControllerDB> fDirect;
    std::optional<DatabaseProfileT> fProfiel;
};
