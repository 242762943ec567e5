#include "model/databases/SchadeDatabase.h"

#include "core/base/Clock.h"
#include "core/enum/GlobalObjectManager.h"
#include "core/platform/Log.h"
#include "model/databases/DatabaseHulp.h"
#include "model/databases/RijSlot.h"
#include "persistence/SQLAdaptingInfo.h"
#include "persistence/DatabaseSession.h"
#include "persistence/SQLResultSet.h"
#include "persistence/TarvoVersion.h"

namespace {

class SchadeDatabaseOpruimerT : public GlobalObjectT
{
public:
    ~SchadeDatabaseOpruimerT() override { SchadeDatabaseT::releaseInstance(); }
};

std::unique_ptr<BDEObjectStoreConfigurationT> leesMapping(const QString &aMappingText)
{
    return aMappingText.isEmpty()
        ? BDEObjectStoreConfigurationIniFileReaderT(SchadeDatabaseT::kMappingNaam).readConfiguration()
        : BDEObjectStoreConfigurationIniFileReaderT::fromText(aMappingText).readConfiguration();
}

} // namespace

SchadeDatabaseT &SchadeDatabaseT::getInstance()
{
    std::lock_guard<std::recursive_mutex> lock(database_hulp::InstantieT<SchadeDatabaseT>::slot());
    auto &holder = database_hulp::InstantieT<SchadeDatabaseT>::houder();
    if (!holder) {
        holder = std::make_unique<SchadeDatabaseT>();
        static std::once_flag registered;
        std::call_once(registered, [] {
            GlobalObjectManagerT::getInstance().addGlobalObject(std::make_unique<SchadeDatabaseOpruimerT>());
        });
    }
    return *holder;
}

void SchadeDatabaseT::releaseInstance()
{
    std::lock_guard<std::recursive_mutex> lock(database_hulp::InstantieT<SchadeDatabaseT>::slot());
    database_hulp::InstantieT<SchadeDatabaseT>::houder().reset();
}

void SchadeDatabaseT::registerClasses(ClassRegistryT &aRegistry)
{
    registerSchadeDossierClasses();
    DataObjectTreeRegistratorT registrator(aRegistry);
    registrator.registerTree(SchadeDataT::staticDataClass());
    registrator.registerTree(SchadeBrowseDataT::staticDataClass());
    registrator.registerTree(SchadeDossierDataT::staticDataClass());
}

SchadeDatabaseT::SchadeDatabaseT()
{
    registerClasses();
    fStore = std::make_unique<BDEObjectStoreT>(leesMapping({}));
    const auto versie = fStore->readVersion(true);
    TarvoVersionT::getInstance().setNonLifeDatabaseVersion(versie.number, versie.text);
    voegSlotKolomToe();
}

SchadeDatabaseT::SchadeDatabaseT(const DatabaseProfileT &aProfile, const QString &aMappingText) : fProfiel(aProfile)
{
    registerClasses();
    fStore = std::make_unique<BDEObjectStoreT>(leesMapping(aMappingText), aProfile);
    const auto versie = fStore->readVersion(true);
    TarvoVersionT::getInstance().setNonLifeDatabaseVersion(versie.number, versie.text);
    voegSlotKolomToe();
}

SchadeDatabaseT::~SchadeDatabaseT() = default;

std::unique_ptr<SchadeBrowserT> SchadeDatabaseT::browse(std::unique_ptr<BDEBrowseFilterT> aFilter,
                                                        std::unique_ptr<BDEBrowseOrderT> anOrder)
{
    return std::make_unique<SchadeBrowserT>(fStore->browse(std::move(aFilter), std::move(anOrder)));
}

std::unique_ptr<BDEObjectTreeStorageT> SchadeDatabaseT::openStorage(const AbstractObjectStorageIdentifierT &anIdentifier)
{
    return fStore->openStorage(anIdentifier);
}

std::unique_ptr<BDEObjectTreeStorageT> SchadeDatabaseT::openSchade(const QString &aHypotheekId)
{
    const auto identifier = fStore->findStorageIdentifier(aHypotheekId);
    if (!identifier)
        return nullptr;
    return openStorage(*identifier);
}

std::unique_ptr<BDEObjectTreeStorageT> SchadeDatabaseT::newStorage() { return fStore->newStorage(); }

QString SchadeDatabaseT::getConnectedSchadeId(const QString &aHypotheekId)
{
    // The key is bound, never written into the statement.
    const SQLRowSetPtr rows = fStore->session().select(
        QStringLiteral("SELECT Schade.HypotheekId, ConnectedHypotheekId FROM schade WHERE (ConnectedHypotheekId = ?)"),
        {aHypotheekId});
    if (!rows || rows->rows.empty() || rows->rows.front().isEmpty())
        return {};
    const QVariant value = rows->rows.front().front();
    return value.isNull() ? QString() : value.toString();
}

void SchadeDatabaseT::copySchade(const QString &aSchadeId, const QString &aHypotheekId)
{
    if (aSchadeId.isEmpty())
        return;
    auto bron = openSchade(aSchadeId);
    if (!bron || !bron->getObject())
        return;
    auto kopie = newStorage();
    kopie->getObject()->assign(*bron->getObject());
    auto &schade = static_cast<SchadeDataT &>(*kopie->getObject());
    schade.BrowseOnlyOmschrijving.setValue(QStringLiteral("Kopie ") + schade.BrowseOnlyOmschrijving.getValue());
    schade.HypotheekId.setValue(aHypotheekId);
    const TDateTime nu = Now();
    schade.AanmaakDatum.setValue(nu);
    schade.WijzigingsDatum.setValue(nu);
    schade.ConnectedHypotheekId.setValue(aHypotheekId);
    // The copy is nobody's work in progress.
    schade.LockedBy.setNull();
    schade.LockedSince.setNull();
    kopie->save();
}

bool SchadeDatabaseT::unlock(const QString &aHypotheekId)
{
    try {
        auto verbinding = fProfiel ? std::make_unique<TControllerDB>(kDatabaseNaam, *fProfiel)
                                   : std::make_unique<TControllerDB>(kDatabaseNaam);
        verbinding->executeCommand(
            QStringLiteral("Update Schade set LockedBy=NULL, LockedSince=NULL where (hypotheekId=?)"), {aHypotheekId});
        return true;
    } catch (const std::exception &error) {
        TDebug::Log(QStringLiteral("Slot van schadeberekening niet opgeheven: ") + QString::fromUtf8(error.what()),
                    QStringLiteral("SchadeDatabaseT.unlock"));
        return false;
    }
}

// ---- the lock of an opening ------------------------------------------------------------------

void SchadeDatabaseT::voegSlotKolomToe()
{
    DatabaseSessionT &sessie = fStore->session();
    try {
        sessie.select(QStringLiteral("SELECT %1 FROM Schade WHERE (1=0)").arg(RijSlotT::kTokenKolom));
        return;
    } catch (const std::exception &) {
        // Not there yet.
    }
    try {
        sessie.execute(QStringLiteral("ALTER TABLE Schade ADD COLUMN %1 %2")
                           .arg(RijSlotT::kTokenKolom, fStore->dialect().columnType(SQLColumnCategoryT::Text)));
        fStore->queryCache().clear();
        TDebug::Log(QStringLiteral("Schadedatabase bijgewerkt: kolom LockToken toegevoegd aan tabel Schade"),
                    QStringLiteral("SchadeDatabaseT"));
    } catch (const std::exception &error) {
        TDebug::Log(QStringLiteral("Kolom LockToken niet toegevoegd: ") + QString::fromUtf8(error.what()),
                    QStringLiteral("SchadeDatabaseT"));
    }
}

TControllerDB &SchadeDatabaseT::direct()
{
    if (!fDirect)
        fDirect = fProfiel ? std::make_unique<TControllerDB>(kDatabaseNaam, *fProfiel)
                           : std::make_unique<TControllerDB>(kDatabaseNaam);
    return *fDirect;
}

DossierBewerkingT SchadeDatabaseT::openVoorBewerking(const QString &aHypotheekId, const QString &aGebruiker,
                                                     DossierSlotT *aHouder)
{
    RijSlotT rij(direct(), QStringLiteral("Schade"), [this] { fStore->queryCache().invalidateTable(QStringLiteral("Schade")); });
    SlotPogingT poging = rij.neem(aHypotheekId, aGebruiker);
    if (!poging.slot && poging.bestaat && poging.houder.lockedBy.trimmed().isEmpty())
        poging = rij.neem(aHypotheekId, aGebruiker); // released in between: once more
    if (!poging.slot) {
        if (aHouder)
            *aHouder = poging.houder;
        return {};
    }
    DossierBewerkingT bewerking;
    try {
        // Rows another workstation saved before the lock was taken may still
        // be in the cache; under the lock nobody else writes them.
        fStore->queryCache().clear();
        bewerking.storage = fStore->openStorage(BDEObjectStorageIdentifierT(poging.slot->objectId));
        bewerking.storage->setSaveCondition(std::make_shared<SchadeBewakingT>(
            [this](qint32 anObjectId) { return RijSlotT(direct(), QStringLiteral("Schade")).huidig(anObjectId); },
            poging.slot));
    } catch (...) {
        unlock(*poging.slot);
        throw;
    }
    bewerking.slot = std::move(poging.slot);
    return bewerking;
}

bool SchadeDatabaseT::unlock(const BewerkingSlotT &aSlot)
{
    try {
        RijSlotT(direct(), QStringLiteral("Schade"), [this] {
            fStore->queryCache().invalidateTable(QStringLiteral("Schade"));
        }).geefVrij(aSlot);
        return true;
    } catch (const std::exception &error) {
        TDebug::Log(QStringLiteral("Slot van schadeberekening niet opgeheven: ") + QString::fromUtf8(error.what()),
                    QStringLiteral("SchadeDatabaseT.unlock"));
        return false;
    }
}
