#include "shell/browse/SchadeBrowseStore.h"

#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelDossierSchade.h"
#include "model/databases/RijSlot.h"
#include "model/databases/SchadeDatabase.h"
#include "modules/nonlife/wizard/SchadeBrowseBewerkingen.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/DatabaseSession.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "ui/controls/TarvoShowMessage.h"

SchadeBrowseStoreT::SchadeBrowseStoreT(SchadeDatabaseT &aDatabase, std::function<void(const QString &)> anOpener)
    : fDatabase(aDatabase), fOpener(std::move(anOpener))
{
}

SchadeBrowseStoreT::~SchadeBrowseStoreT() { disconnect(); }

SqlBrowseRowSourceT &SchadeBrowseStoreT::rows()
{
    if (fRows)
        return *fRows;
    auto session = std::make_unique<DatabaseSessionT>(fDatabase.store().session().profile());
    fRows = MappedBrowseRows(*session, fDatabase.store().configuration());
    fSession = std::move(session);
    return *fRows;
}

void SchadeBrowseStoreT::disconnect()
{
    fRows.reset();
    fSession.reset();
}

// A failing read gives up the connection: the next read connects anew.
template <class ReadT>
auto SchadeBrowseStoreT::read(ReadT &&aRead) -> decltype(aRead(std::declval<SqlBrowseRowSourceT &>()))
{
    try {
        return aRead(rows());
    } catch (...) {
        disconnect();
        throw;
    }
}

int SchadeBrowseStoreT::count(const BrowseFilterT &aFilter)
{
    return read([&](SqlBrowseRowSourceT &aRows) { return aRows.count(aFilter); });
}

QList<BrowseRowT> SchadeBrowseStoreT::fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset,
                                            int aLimit)
{
    return read([&](SqlBrowseRowSourceT &aRows) { return aRows.fetch(aFilter, anOrder, anOffset, aLimit); });
}

std::unique_ptr<BrowseCalculationT> SchadeBrowseStoreT::loadStorage(int anObjectId, int)
{
    try {
        auto storage = fDatabase.openStorage(BDEObjectStorageIdentifierT(anObjectId));
        if (!storage || !dynamic_cast<SchadeDataT *>(storage->getObject()))
            return nullptr;
        return std::make_unique<SchadeBrowseCalculationT>(std::move(storage));
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("SchadeBrowseStoreT.loadStorage"));
        return nullptr;
    }
}

bool SchadeBrowseStoreT::lockForUser(BrowseCalculationT &aCalculation, const QString &aUser)
{
    auto &calculation = dynamic_cast<SchadeBrowseCalculationT &>(aCalculation);
    DossierSlotT houder;
    DossierBewerkingT bewerking = fDatabase.openVoorBewerking(calculation.hypotheekId(), aUser, &houder);
    if (!bewerking) {
        if (!houder.lockedBy.trimmed().isEmpty())
            ShowTarvoMessage(RijSlotT::melding(houder, aUser, RijSlotT::SoortT::Schade));
        return false;
    }
    calculation.bewerking() = std::move(bewerking);
    return true;
}

void SchadeBrowseStoreT::deleteCalculation(BrowseCalculationT &aCalculation)
{
    auto &calculation = dynamic_cast<SchadeBrowseCalculationT &>(aCalculation);
    DossierBewerkingT &bewerking = calculation.bewerking();
    if (!bewerking)
        throw ETarvoDBError(QStringLiteral("de schadeberekening is niet voor bewerking geopend"));
    try {
        fDatabase.store().deleteStorage(*bewerking.storage);
    } catch (...) {
        // Not removed: the lock goes back, the row stays as it was.
        fDatabase.unlock(*bewerking.slot);
        throw;
    }
}

void SchadeBrowseStoreT::unlockCalculation(const QString &aHypotheekId)
{
    if (!fDatabase.unlock(aHypotheekId))
        throw ETarvoDBError(QStringLiteral("de lock kon niet worden verwijderd"));
}

QString SchadeBrowseStoreT::copyCalculation(const QString &aHypotheekId)
{
    return KopieerSchadeBerekening(fDatabase, aHypotheekId);
}

void SchadeBrowseStoreT::openCalculation(const QString &aHypotheekId)
{
    if (fOpener)
        fOpener(aHypotheekId);
}

// ---- one calculation ----------------------------------------------------------------------------

SchadeBrowseCalculationT::SchadeBrowseCalculationT(std::unique_ptr<BDEObjectTreeStorageT> aStorage)
    : fStorage(std::move(aStorage))
{
}

SchadeBrowseCalculationT::~SchadeBrowseCalculationT() = default;

SchadeDataT &SchadeBrowseCalculationT::schade() const { return dynamic_cast<SchadeDataT &>(*fStorage->getObject()); }

QString SchadeBrowseCalculationT::hypotheekId() const { return schade().HypotheekId.getValue(); }
