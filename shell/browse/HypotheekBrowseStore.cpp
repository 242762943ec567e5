#include "shell/browse/HypotheekBrowseStore.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelHypConstructie.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/BDEObjectStoreConfiguration.h"
#include "persistence/DatabaseSession.h"
#include "model/databases/HypotheekDatabase.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"


namespace {

// Copies one named value or object of the same name from one object into another.
void copyNamed(DataObjectT &aTarget, const DataObjectT &aSource, const QString &aName)
{
    DataFieldT *target = aTarget.getFieldForPath(aName);
    const DataFieldT *source = aSource.getFieldForPath(aName);
    if (!target || !source)
        return;
    if (auto *to = dynamic_cast<DataObjectFieldT *>(target))
        if (const auto *from = dynamic_cast<const DataObjectFieldT *>(source)) {
            to->getObject().assign(from->getObject());
            return;
        }
    if (auto *to = dynamic_cast<DataSimpleFieldT *>(target))
        if (const auto *from = dynamic_cast<const DataSimpleFieldT *>(source))
            to->assign(*from);
}

} // namespace


// ---- the list's columns from a database's mapping ---------------------------------------------

QString MappedBrowseColumn(const BDEObjectStoreConfigurationT &aConfiguration, const QString &aField)
{
    const auto *description = aConfiguration.baseClass
                                  ? aConfiguration.getStorageDescriptionForDataClass(*aConfiguration.baseClass)
                                  : nullptr;
    if (!description)
        return {};
    const QString field = aConfiguration.browseMapping.getValueForKey(aField);
    return field.isEmpty() ? QString() : description->fieldMapping().getValueForKey(field);
}

QString MappedBrowseTable(const BDEObjectStoreConfigurationT &aConfiguration)
{
    const auto *description = aConfiguration.baseClass
                                  ? aConfiguration.getStorageDescriptionForDataClass(*aConfiguration.baseClass)
                                  : nullptr;
    return description ? description->tableName() : QStringLiteral("Hypotheek");
}

std::unique_ptr<SqlBrowseRowSourceT> MappedBrowseRows(const DatabaseSessionT &aSession,
                                                       const BDEObjectStoreConfigurationT &aConfiguration)
{
    auto rows = std::make_unique<SqlBrowseRowSourceT>(aSession.connectionName(), aSession.engine(),
                                                      MappedBrowseTable(aConfiguration));
    for (int field = 0; field < kBrowseFieldCount; ++field)
        rows->builder().setColumn(field,
                                  MappedBrowseColumn(aConfiguration, QString::fromLatin1(BrowseFieldDef(field).field)));
    return rows;
}

// ---- the store ----------------------------------------------------------------------------------

HypotheekBrowseStoreT::HypotheekBrowseStoreT(HypotheekDatabaseT &aDatabase, std::function<void(const QString &)> anOpener)
    : fDatabase(aDatabase), fOpener(std::move(anOpener))
{
    rows();
}

HypotheekBrowseStoreT::~HypotheekBrowseStoreT() { disconnect(); }

SqlBrowseRowSourceT &HypotheekBrowseStoreT::rows()
{
    if (fRows)
        return *fRows;
    // A session of its own, on the profile of the dossier database's store:
    // same server, same schema, same statement time limit.
    auto session = std::make_unique<DatabaseSessionT>(fDatabase.store().session().profile());
    auto rows = MappedBrowseRows(*session, fDatabase.store().configuration());
    fSession = std::move(session);
    fRows = std::move(rows);
    return *fRows;
}

void HypotheekBrowseStoreT::disconnect()
{
    fRows.reset();
    fSession.reset();
}

template <class ReadT>
auto HypotheekBrowseStoreT::read(ReadT &&aRead) -> decltype(aRead(std::declval<SqlBrowseRowSourceT &>()))
{
    try {
        return aRead(rows());
    } catch (...) {
        disconnect();
        throw;
    }
}

int HypotheekBrowseStoreT::count(const BrowseFilterT &aFilter)
{
    return read([&](SqlBrowseRowSourceT &aRows) { return aRows.count(aFilter); });
}

QList<BrowseRowT> HypotheekBrowseStoreT::fetch(const BrowseFilterT &aFilter, const BrowseOrderT &anOrder, int anOffset,
                                               int aLimit)
{
    return read([&](SqlBrowseRowSourceT &aRows) { return aRows.fetch(aFilter, anOrder, anOffset, aLimit); });
}

TDateTime HypotheekBrowseStoreT::newestHeadOfficeStatusDate(const BrowseFilterT &aFilter)
{
    return read([&](SqlBrowseRowSourceT &aRows) { return aRows.newestHeadOfficeStatusDate(aFilter); });
}

QList<BrowseWatchRowT> HypotheekBrowseStoreT::watchRows(const BrowseFilterT &aFilter)
{
    return read([&](SqlBrowseRowSourceT &aRows) { return aRows.watchRows(aFilter); });
}

std::unique_ptr<BrowseCalculationT> HypotheekBrowseStoreT::loadStorage(int anObjectId, int aFlags)
{
    // Never raises: a calculation that cannot be read is simply not there,
    // and the command that wanted it does nothing.
    try {
        const BDEObjectStorageIdentifierT identifier(anObjectId);
        auto storage = fDatabase.openStorage(&identifier, aFlags != 0);
        if (!storage || !dynamic_cast<NewDossierDataT *>(storage->getObject()))
            return nullptr;
        return std::make_unique<HypotheekBrowseCalculationT>(std::move(storage));
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("HypotheekBrowseStoreT.loadStorage"));
        return nullptr;
    }
}

bool HypotheekBrowseStoreT::lockForUser(BrowseCalculationT &aCalculation, const QString &aUser)
{
    return fDatabase.lock(aCalculation.hypotheekId(), aUser) != nullptr;
}

void HypotheekBrowseStoreT::deleteCalculation(BrowseCalculationT &aCalculation)
{
    auto &calculation = dynamic_cast<HypotheekBrowseCalculationT &>(aCalculation);
    fDatabase.store().deleteStorage(calculation.storage());
}

void HypotheekBrowseStoreT::unlockCalculation(const QString &aHypotheekId)
{
    if (!fDatabase.unlock(aHypotheekId))
        throw ETarvoDBError(QStringLiteral("de lock kon niet worden verwijderd"));
}

QString HypotheekBrowseStoreT::copyCalculation(const QString &aHypotheekId)
{
    QString newId;
    fDatabase.copyDossier(aHypotheekId, newId);
    return newId;
}

void HypotheekBrowseStoreT::openCalculation(const QString &aHypotheekId)
{
    if (fOpener)
        fOpener(aHypotheekId);
}

void HypotheekBrowseStoreT::setHDNactie(const QString &aHypotheekId, int anAction)
{
    fDatabase.setHDNactie(aHypotheekId, static_cast<std::uint8_t>(anAction));
}

// ---- one calculation ------------------------------------------------------------------------------

HypotheekBrowseCalculationT::HypotheekBrowseCalculationT(std::unique_ptr<BDEObjectTreeStorageT> aStorage)
    : fStorage(std::move(aStorage))
{
}

HypotheekBrowseCalculationT::~HypotheekBrowseCalculationT() = default;

NewDossierDataT &HypotheekBrowseCalculationT::dossier() const
{
    return dynamic_cast<NewDossierDataT &>(*fStorage->getObject());
}

QString HypotheekBrowseCalculationT::hypotheekId() const { return dossier().HypotheekId.getValue(); }

bool HypotheekBrowseCalculationT::isSentOrInHandling() const
{
    const NewDossierDataT &d = dossier();
    if (!d.TPStatusTP.getDisplayName().isEmpty())
        return true;
    return !d.Status.getStatus().statusHDN.getStatusHDN().HDNStatus.isNull();
}

void HypotheekBrowseCalculationT::prepareForOpening()
{
    NewDossierDataT &d = dossier();
    DataFloatFieldT &oudRegime = d.HuidigeSituatie.getHypVerledenClient().getObject().OudRegimeSaldo;
    if (oudRegime.isNull()) {
        // Stored in the older layout: the scenario settings lived with the first calculation.
        if (d.Scenarios.getCount() > 0) {
            auto &vervolg = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.getObjects(0)).getScenariosVervolg();
            DataObjectT &scenarios = d.RisicoEnLifeCycleScenario.getObject();
            for (const char *name : {"InstScenarioOverlijden", "InstScenarioArbeidsongeschiktheid", "InstScenarioLangLeven",
                                     "InstScenarioEerderStoppen", "InstScenarioWerkloosheid", "InstGeenScenario",
                                     "HeeftScenarioWW", "HeeftScenarioAO", "HeeftScenarioOoverlijden",
                                     "HeeftScenarioLangleven", "HeeftScenarioEerderStoppen"})
                copyNamed(scenarios, vervolg, QString::fromLatin1(name));
            copyNamed(d.HuidigeSituatie.getHypVerledenClient().getObject(), vervolg, QStringLiteral("OudRegimeSaldo"));
            if (const auto *doelsparen = dynamic_cast<const DataBooleanFieldT *>(vervolg.getFieldForPath(QStringLiteral("HeeftDoelsparen"))))
                if (doelsparen->getValue())
                    if (const auto *doel = dynamic_cast<const DataObjectFieldT *>(vervolg.getFieldForPath(QStringLiteral("DoelsparenID"))))
                        d.DoelsparenArrayID.addNew().assign(doel->getObject());
            copyNamed(d, vervolg, QStringLiteral("ScenarioTussentijdsAflossen"));
            copyNamed(d, vervolg, QStringLiteral("TussentijdsAflossenTonen"));
        }
        if (oudRegime.isNull())
            oudRegime.setValue(0);
    }
    // Always: the HDN data into the status object (the headers go along where
    // the model keeps them).
    StatusHDNDataT &status = d.Status.getStatus().statusHDN.getStatusHDN();
    copyNamed(status, d, QStringLiteral("HDN"));
    copyNamed(status, d, QStringLiteral("HDNMX"));
    status.HDNStatus.assign(d.HDNStatus);
    copyNamed(status, d, QStringLiteral("HDNactie"));
    for (int i = 0; i < d.HDNStatusHistory.getCount(); ++i)
        status.HDNStatusHistory.addNew().assign(d.HDNStatusHistory.getObjects(i));
}

void HypotheekBrowseCalculationT::padForOpening()
{
    NewDossierDataT &d = dossier();
    auto &inkomen = d.HuidigeSituatie.getInkomenGegevens().getAnalyseInkomen();
    while (inkomen.LoonInkomensClient.getCount() < 3)
        inkomen.LoonInkomensClient.addNew();
    while (inkomen.LoonInkomensPartner.getCount() < 3)
        inkomen.LoonInkomensPartner.addNew();
    if (d.Scenarios.getCount() > 0) {
        auto &berekening = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.getObjects(0));
        auto &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
    }
}

void HypotheekBrowseCalculationT::setDossierMode(bool aValue) { dossier().setDossierMode(aValue ? 1 : 0); }
