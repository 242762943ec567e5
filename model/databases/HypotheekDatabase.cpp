#include "model/databases/HypotheekDatabase.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Texts.h"
#include "core/enum/GlobalObjectManager.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "model/LenerNaamOmzetting.h"
#include "model/databases/DatabaseHulp.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "model/databases/HypotheekSchema.h"
#include "model/databases/RijSlot.h"
#include "model/databases/SchadeDatabase.h"
#include "persistence/TarvoVersion.h"

#include <QFileInfo>
#include <QUuid>

namespace {

// A lock older than this (in days) is stale.
constexpr double kSlotGeldigheid = 1.0;

HypotheekDatabaseT::MelderT &melder()
{
    static HypotheekDatabaseT::MelderT theMelder;
    return theMelder;
}

class HypotheekDatabaseOpruimerT : public GlobalObjectT
{
public:
    ~HypotheekDatabaseOpruimerT() override { HypotheekDatabaseT::releaseInstance(); }
};

QString tekst(const QVariant &aValue) { return database_hulp::isLeeg(aValue) ? QString() : aValue.toString(); }

double getal(const QVariant &aValue) { return database_hulp::isLeeg(aValue) ? 0.0 : aValue.toDouble(); }

void log(const QString &aTekst, const QString &aPlaats) { TDebug::Log(aTekst, aPlaats); }

} // namespace

// ---- scope and lock texts --------------------------------------------------------------------

DossierZoekBereikT DossierZoekBereikT::voorGebruiker(const QString &aKantoorId, bool aBeheerder)
{
    DossierZoekBereikT bereik;
    bereik.kantoorId = UpperCaseText(aKantoorId.trimmed());
    bereik.alleKantoren = aBeheerder && bereik.kantoorId == QLatin1String("MASTER");
    return bereik;
}

// ---- instance --------------------------------------------------------------------------------

HypotheekDatabaseT &HypotheekDatabaseT::getInstance()
{
    std::lock_guard<std::recursive_mutex> lock(database_hulp::InstantieT<HypotheekDatabaseT>::slot());
    auto &holder = database_hulp::InstantieT<HypotheekDatabaseT>::houder();
    if (!holder) {
        holder = std::make_unique<HypotheekDatabaseT>();
        static std::once_flag registered;
        std::call_once(registered, [] {
            GlobalObjectManagerT::getInstance().addGlobalObject(std::make_unique<HypotheekDatabaseOpruimerT>());
        });
    }
    return *holder;
}

void HypotheekDatabaseT::releaseInstance()
{
    std::lock_guard<std::recursive_mutex> lock(database_hulp::InstantieT<HypotheekDatabaseT>::slot());
    database_hulp::InstantieT<HypotheekDatabaseT>::houder().reset();
}

void HypotheekDatabaseT::setMelder(MelderT aMelder) { melder() = std::move(aMelder); }

void HypotheekDatabaseT::registerClasses(ClassRegistryT &aRegistry)
{
    registerDossierModelClasses();
    DataObjectTreeRegistratorT registrator(aRegistry);
    registrator.registerTree(NewDossierDataT::staticDataClass());
    registrator.registerTree(HypotheekBrowseDataT::staticDataClass());
    registrator.registerTree(DossierDataT::staticDataClass());
}

HypotheekDatabaseT::HypotheekDatabaseT(const QString &aDatabaseNaam) { open(std::nullopt, QString(), aDatabaseNaam); }

HypotheekDatabaseT::HypotheekDatabaseT(const DatabaseProfileT &aProfile, const QString &aMappingText,
                                       std::optional<DatabaseProfileT> anArchief)
    : fArchiefProfiel(std::move(anArchief)), fEigenProfiel(true)
{
    open(aProfile, aMappingText, QString());
}

HypotheekDatabaseT::~HypotheekDatabaseT()
{
    fArchief.reset();
    fStore.reset();
}

void HypotheekDatabaseT::open(const std::optional<DatabaseProfileT> &aProfile, const QString &aMappingText,
                              const QString &aDatabaseNaam)
{
    registerClasses();
    fMappingText = aMappingText;
    auto configuration = aMappingText.isEmpty()
        ? BDEObjectStoreConfigurationIniFileReaderT(kMappingNaam).readConfiguration()
        : BDEObjectStoreConfigurationIniFileReaderT::fromText(aMappingText).readConfiguration();
    if (aProfile) {
        fStore = std::make_unique<BDEObjectStoreT>(std::move(configuration), *aProfile);
        fDirect = std::make_shared<TControllerDB>(kDatabaseNaam, *aProfile);
    } else if (!aDatabaseNaam.isEmpty() && aDatabaseNaam != kDatabaseNaam) {
        fStore = std::make_unique<BDEObjectStoreT>(std::move(configuration), aDatabaseNaam);
        fDirect = std::make_shared<TControllerDB>(aDatabaseNaam);
    } else {
        fStore = std::make_unique<BDEObjectStoreT>(std::move(configuration));
        fDirect = TControllerDB::HypDatabaseShare();
    }
    fVersie = fStore->readVersion(true);
    TarvoVersionT::getInstance().setDossierDatabaseVersion(fVersie.number, fVersie.text);
    fSchemaBijgewerkt = HypotheekSchemaT::bijwerken(fStore->session(), fStore->dialect(), fStore->configuration());
    if (fSchemaBijgewerkt > 0) {
        fStore->queryCache().clear();
        fDirect->queryCache().clear();
    }
}

// ---- browsing and opening --------------------------------------------------------------------

std::unique_ptr<HypotheekBrowserT> HypotheekDatabaseT::browse(std::unique_ptr<BDEBrowseFilterT> aFilter,
                                                              std::unique_ptr<BDEBrowseOrderT> anOrder)
{
    return std::make_unique<HypotheekBrowserT>(fStore->browse(std::move(aFilter), std::move(anOrder)));
}

void HypotheekDatabaseT::meldSlot(const DossierSlotT &aSlot, const QString &aGebruiker)
{
    if (QFileInfo::exists(PlatformPathsT::programFolder() + QLatin1Char('/') + kImportMarkering))
        return;
    const QString tekst = RijSlotT::melding(aSlot, aGebruiker);
    log(tekst, QStringLiteral("HypotheekDatabaseT.openStorage"));
    if (melder())
        melder()(tekst, QStringLiteral(" Reeds geopend"));
}

namespace {

// A dossier of an older release keeps its lenders under the names the
// product database now gives them.
std::unique_ptr<BDEObjectTreeStorageT> metHuidigeLenerNamen(std::unique_ptr<BDEObjectTreeStorageT> aStorage)
{
    if (aStorage && aStorage->getObject())
        ZetOudeLenerNamenOm(*aStorage->getObject());
    return aStorage;
}

} // namespace

std::unique_ptr<BDEObjectTreeStorageT> HypotheekDatabaseT::openStorage(const AbstractObjectStorageIdentifierT *anIdentifier,
                                                                       bool aForce)
{
    if (!anIdentifier)
        return nullptr;
    if (!aForce) {
        const auto *sleutel = dynamic_cast<const BDEObjectStorageIdentifierT *>(anIdentifier);
        DossierSlotT slot;
        if (!sleutel || isLocked(sleutel->key(), slot)) {
            // A reading of the row (the pension planner, a copy) is refused
            // as an opening is, and says so to the adviser whose own
            // opening holds it.
            meldSlot(slot, EnvironmentInstellingenObjectT::getInstance().getGebruikersnaam());
            return nullptr;
        }
    }
    return metHuidigeLenerNamen(fStore->openStorage(*anIdentifier));
}

std::unique_ptr<BDEObjectTreeStorageT> HypotheekDatabaseT::openDossier(const QString &aHypotheekId)
{
    const auto identifier = fStore->findStorageIdentifier(aHypotheekId);
    if (!identifier)
        return nullptr;
    return openStorage(identifier.get(), false);
}

std::unique_ptr<BDEObjectTreeStorageT> HypotheekDatabaseT::openDossierByVolgnummer(QString &aVolgnummer)
{
    aVolgnummer = fStore->findHypotheekIdByVolgnummer(aVolgnummer);
    if (aVolgnummer.isEmpty())
        return nullptr;
    return openDossier(aVolgnummer);
}

QString HypotheekDatabaseT::zoekDossierInBereik(const QString &aNummer)
{
    if (!fBereik || fBereik->isLeeg() || aNummer.trimmed().isEmpty() || aNummer.contains(QChar(0)))
        return {};
    // The number comes from an outside document: bound, never written into
    // the statement, and never from the cache.
    QString bereik;
    QVariantList waarden{aNummer};
    if (!fBereik->alleKantoren) {
        bereik = QStringLiteral(" and (UPPER(h.TPkantoorID)=?)");
        waarden << fBereik->kantoorId;
    }
    auto rows = fDirect->selectSQL(QStringLiteral("select h.HypotheekID from Hypotheek h where (h.HypotheekID=?)") + bereik,
                                   waarden);
    if (rows && !rows->isEof())
        return tekst(rows->getFieldValues(0));
    rows = fDirect->selectSQL(
        QStringLiteral("select h.HypotheekID from Hypotheek h, Scenarios s, ScenariosVervolg sv "
                       "where (sv.OorspHDNAanvraagVolgNr=?) and s.ScenariosVervolgID=sv.FieldRef "
                       "and s.ObjectID=sv.ObjectRef and h.ScnosID=s.FieldRef and h.ObjectID=s.ObjectRef")
            + bereik + QStringLiteral(" order by h.HypotheekID"),
        waarden);
    if (rows && !rows->isEof())
        return tekst(rows->getFieldValues(0));
    return {};
}

std::unique_ptr<BDEObjectTreeStorageT> HypotheekDatabaseT::openBrowseRecord(const QString &aHypotheekId)
{
    const auto identifier = fStore->findStorageIdentifierForClass(
        QStringLiteral("HypotheekBrowseDataT"), QStringLiteral("Hypotheek"), QStringLiteral("HypotheekID"), aHypotheekId);
    if (!identifier)
        return nullptr;
    return fStore->openStorageOfClass(QStringLiteral("HypotheekBrowseDataT"), *identifier);
}

std::unique_ptr<BDEObjectTreeStorageT> HypotheekDatabaseT::newDossier() { return fStore->newStorage(); }

DossierBewerkingT HypotheekDatabaseT::openVoorBewerking(const QString &aHypotheekId, const QString &aGebruiker)
{
    SlotPogingT poging = neemSlot(aHypotheekId, aGebruiker);
    if (!poging.slot && poging.bestaat && poging.houder.lockedBy.trimmed().isEmpty())
        poging = neemSlot(aHypotheekId, aGebruiker); // released in between: once more
    if (!poging.slot) {
        if (poging.bestaat)
            meldSlot(poging.houder, aGebruiker);
        return {};
    }
    DossierBewerkingT bewerking;
    try {
        bewerking.storage = leesOnderSlot(poging.slot);
    } catch (...) {
        // Not opened: the lock must not stay behind.
        unlock(*poging.slot);
        throw;
    }
    bewerking.slot = std::move(poging.slot);
    return bewerking;
}

std::unique_ptr<BDEObjectTreeStorageT> HypotheekDatabaseT::leesOnderSlot(const std::shared_ptr<BewerkingSlotT> &aSlot)
{
    // Rows another workstation saved before the lock was taken may still be
    // in the cache; under the lock nobody else writes them.
    fStore->queryCache().clear();
    auto storage = metHuidigeLenerNamen(fStore->openStorage(BDEObjectStorageIdentifierT(aSlot->objectId)));
    storage->setSaveCondition(std::make_shared<BewerkingBewakingT>(*this, aSlot));
    return storage;
}

// ---- the lock --------------------------------------------------------------------------------

void HypotheekDatabaseT::geschreven()
{
    // The store reads the dossier row through a cache of its own connection;
    // a tree read after a direct write must see the new lock.
    fStore->queryCache().invalidateTable(QStringLiteral("Hypotheek"));
}

bool HypotheekDatabaseT::isLocked(qint32 anObjectId, DossierSlotT &aSlot)
{
    aSlot = DossierSlotT();
    try {
        auto rows = fDirect->executeSQL(
            QStringLiteral("select LockedBy, LockedSince, objectId, hypotheekId from Hypotheek where (objectId=")
                + QString::number(anObjectId) + QLatin1Char(')'),
            false);
        if (!rows || rows->isEof() || database_hulp::isLeeg(rows->getFieldValues(0)))
            return false;
        aSlot.lockedBy = tekst(rows->getFieldValues(0));
        if (database_hulp::isLeeg(rows->getFieldValues(1)))
            return false;
        aSlot.lockedSince = getal(rows->getFieldValues(1));
        if (Now() - aSlot.lockedSince > kSlotGeldigheid) {
            // Stale: cleared only when it is still the same stale lock and no
            // opening holds it, so a lock another workstation took meanwhile
            // stays, and an opening keeps its lock until one takes it over.
            fDirect->executeCommand(
                QStringLiteral("UPDATE Hypotheek SET LockedBy=NULL, LockedSince=NULL WHERE (objectId=?) AND "
                               "(LockedSince=?) AND (%1 IS NULL)")
                    .arg(HypotheekSchemaT::kSlotToken),
                {anObjectId, aSlot.lockedSince});
            geschreven();
            aSlot = DossierSlotT();
            return false;
        }
        return true;
    } catch (const std::exception &error) {
        log(QStringLiteral("Slot niet te bepalen, dossier geldt als geopend: ") + database_hulp::foutTekst(error),
            QStringLiteral("HypotheekDatabaseT.isLocked"));
        return true;
    }
}

DossierSlotT HypotheekDatabaseT::huidigSlot(qint32 anObjectId)
{
    return RijSlotT(*fDirect, QStringLiteral("Hypotheek")).huidig(anObjectId);
}

SlotPogingT HypotheekDatabaseT::neemSlot(const QString &aHypotheekId, const QString &aGebruiker)
{
    return RijSlotT(*fDirect, QStringLiteral("Hypotheek"), [this] { geschreven(); }).neem(aHypotheekId, aGebruiker);
}

std::shared_ptr<BewerkingSlotT> HypotheekDatabaseT::lock(const QString &aHypotheekId, const QString &aGebruiker)
{
    try {
        return neemSlot(aHypotheekId, aGebruiker).slot;
    } catch (const std::exception &error) {
        log(QStringLiteral("Slot niet genomen: ") + database_hulp::foutTekst(error), QStringLiteral("HypotheekDatabaseT.lock"));
        return nullptr;
    }
}

bool HypotheekDatabaseT::unlock(const BewerkingSlotT &aSlot)
{
    try {
        RijSlotT(*fDirect, QStringLiteral("Hypotheek"), [this] { geschreven(); }).geefVrij(aSlot);
        return true;
    } catch (const std::exception &error) {
        log(QStringLiteral("Slot niet opgeheven: ") + database_hulp::foutTekst(error), QStringLiteral("HypotheekDatabaseT.unlock"));
        return false;
    }
}

bool HypotheekDatabaseT::unlock(const QString &aHypotheekId)
{
    try {
        fDirect->executeCommand(
            QStringLiteral("Update Hypotheek set LockedBy=NULL, LockedSince=NULL, %1=NULL where (hypotheekId=?)")
                .arg(HypotheekSchemaT::kSlotToken),
            {aHypotheekId});
        geschreven();
        return true;
    } catch (const std::exception &error) {
        log(QStringLiteral("Slot niet opgeheven: ") + database_hulp::foutTekst(error), QStringLiteral("HypotheekDatabaseT.unlock"));
        return false;
    }
}

bool HypotheekDatabaseT::houdtSlot(const BewerkingSlotT &aSlot)
{
    return RijSlotT(*fDirect, QStringLiteral("Hypotheek")).houdt(aSlot);
}

// ---- direct look-ups and updates -------------------------------------------------------------

QString HypotheekDatabaseT::eenWaarde(const QString &aKolom, const AbstractObjectStorageIdentifierT &anIdentifier)
{
    const auto *sleutel = dynamic_cast<const BDEObjectStorageIdentifierT *>(&anIdentifier);
    if (!sleutel)
        return {};
    // Read afresh: the row may have been stored a moment ago through the
    // object store, which the direct connection's query cache does not see.
    auto rows = fDirect->executeSQL(QStringLiteral("SELECT ") + aKolom + QStringLiteral(", ObjectID FROM hypotheek WHERE (ObjectID=")
                                        + QString::number(sleutel->key()) + QLatin1Char(')'),
                                    false);
    if (!rows || rows->isEof())
        return {};
    return tekst(rows->getFieldValues(0));
}

QString HypotheekDatabaseT::getHKTPTPNR(const AbstractObjectStorageIdentifierT &anIdentifier)
{
    return eenWaarde(QStringLiteral("HKTPTPNR"), anIdentifier);
}

QString HypotheekDatabaseT::getHypotheekId(const AbstractObjectStorageIdentifierT &anIdentifier)
{
    return eenWaarde(QStringLiteral("HypotheekId"), anIdentifier);
}

bool HypotheekDatabaseT::setHDNactie(const QString &aHypotheekId, std::uint8_t anActie)
{
    try {
        fDirect->executeCommand(QStringLiteral("Update Hypotheek set HDNactie=? where (hypotheekId=?)"),
                                {static_cast<int>(anActie), aHypotheekId});
        geschreven();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString HypotheekDatabaseT::resetScenarioInstellingen(const QString &aHypotheekId)
{
    int id = -1;
    try {
        auto rows = fDirect->executeSQL(
            QStringLiteral("SELECT ScenariosVervolg.ObjectID AS SVID FROM (Hypotheek INNER JOIN Scenarios ON "
                           "Hypotheek.ScnosID = Scenarios.FieldRef) INNER JOIN ScenariosVervolg ON "
                           "Scenarios.ScenariosVervolgID = ScenariosVervolg.FieldRef WHERE (Hypotheek.hypotheekId=")
                + fDirect->dialect().stringLiteral(aHypotheekId) + QLatin1Char(')'),
            false);
        if (rows && !rows->isEof() && !database_hulp::isLeeg(rows->getFieldValues(0)))
            id = rows->getFieldValues(0).toInt();
    } catch (const std::exception &error) {
        return QStringLiteral("mislukt. DB kon niet worden geopend of ID zoeken lukt niet.") + database_hulp::foutTekst(error);
    }
    if (id < 1)
        return QStringLiteral("Het ID kon niet worden gevonden.");
    try {
        fDirect->executeCommand(QStringLiteral("DELETE FROM ScenarioInstellingen WHERE ScenarioInstellingen.ObjectRef = ")
                                + QString::number(id));
        fStore->queryCache().invalidateTable(QStringLiteral("ScenarioInstellingen"));
        return {};
    } catch (const std::exception &error) {
        return QStringLiteral("Er is iets fout gegaan: ") + database_hulp::foutTekst(error);
    }
}

// ---- searching -------------------------------------------------------------------------------

std::vector<HypotheekZoekResultaatT> HypotheekDatabaseT::searchDossiers(const QString &aTekst, bool aOpGeboortedatum,
                                                                        TDateTime aGeboortedatum)
{
    std::vector<HypotheekZoekResultaatT> result;
    if (!fBereik || fBereik->isLeeg())
        return result;
    // The search text may come from an import or a message as well as from
    // the window: it reaches the statement only as a bound value, cleaned.
    QString sql = QStringLiteral("Select HypotheekID, BrowseOnlyOmschrijving, BrowseOnlyAchternaam, "
                                 "BrowseOnlyGeboortedatum, BrowseOnlyMij, BrowseOnlySoortAanvraag, aanmaakd, wijzigd, "
                                 "TPkantoorID from Hypotheek where ");
    QVariantList waarden;
    if (!fBereik->alleKantoren) {
        sql += QStringLiteral("(UPPER(TPkantoorID)=?) and ");
        waarden << fBereik->kantoorId;
    }
    if (aOpGeboortedatum) {
        sql += QStringLiteral("(BrowseOnlyGeboortedatum=") + fDirect->dialect().dateLiteral(aGeboortedatum) + QLatin1Char(')');
    } else {
        sql += QStringLiteral("(UPPER(BrowseOnlyAchternaam) like UPPER(?) escape '!')");
        waarden << database_hulp::bevatPatroon(aTekst);
    }
    sql += QStringLiteral(" order by wijzigd");
    try {
        // Never from the cache: the rows change through the store's own
        // connection, which this cache does not see.
        auto rows = fDirect->selectSQL(sql, waarden);
        for (; rows && !rows->isEof(); rows->next()) {
            auto record = std::make_unique<HypotheekBrowseDataT>();
            record->HypotheekId.setValue(tekst(rows->getFieldValues(0)));
            record->Omschrijving.setValue(tekst(rows->getFieldValues(1)));
            record->AchternaamClient.setValue(tekst(rows->getFieldValues(2)));
            record->GeboorteDatumClient.setValue(getal(rows->getFieldValues(3)));
            record->Maatschappij.setValue(tekst(rows->getFieldValues(4)));
            const QVariant soort = rows->getFieldValues(5);
            if (!database_hulp::isLeeg(soort) && soort.toInt() >= 0 && soort.toInt() <= 9)
                record->SoortAanvraag.setValue(soort.toInt());
            record->AanmaakDatum.setValue(getal(rows->getFieldValues(6)));
            record->WijzigingsDatum.setValue(getal(rows->getFieldValues(7)));
            QString naam = record->AchternaamClient.getValue();
            result.push_back({std::move(naam), std::move(record)});
        }
    } catch (const std::exception &error) {
        log(QStringLiteral("Zoeken afgebroken: ") + database_hulp::foutTekst(error), QStringLiteral("HypotheekDatabaseT.searchDossiers"));
    }
    return result;
}

// ---- copying ---------------------------------------------------------------------------------

QString HypotheekDatabaseT::naamInLijst(const NewDossierDataT &aDossier)
{
    // A calculation made in the wizard has no description of its current
    // situation: the lists show it by the name its saves gave it.
    const QString omschrijving =
        aDossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving.getValue().trimmed();
    if (!omschrijving.isEmpty())
        return omschrijving;
    const QString lijst = aDossier.BrowseOnlyOmschrijving.getValue().trimmed();
    return !lijst.isEmpty() ? lijst : aDossier.BrowseOnlyNaamClient.getValue().trimmed();
}

void HypotheekDatabaseT::markeerAlsKopie(NewDossierDataT &aKopie, const QString &anOmschrijving)
{
    StatusHDNDataT &status = aKopie.Status.getStatus().statusHDN.getStatusHDN();
    status.HDNStatus.clear();
    status.HDNStatusHistory.clear();
    status.HDNactie.clear();
    const TDateTime nu = Now();
    aKopie.AanmaakDatum.setValue(nu);
    aKopie.WijzigingsDatum.setValue(nu);
    aKopie.HypotheekId.setValue(NewDossierDataT::newHypotheekId());
    aKopie.MidOfficeStatus.setValue(0);
    aKopie.LastUserLog.setValue(QString());
    aKopie.HKId.setValue(QString());

    aKopie.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving.setValue(anOmschrijving);
    aKopie.BrowseOnlyOmschrijving.setValue(anOmschrijving);
    // The lists and the window's title name a dossier after its
    // calculations on every save, and its tree shows them: with their own
    // names the copy would be called the original from its first save on.
    for (int i = 0; i < aKopie.Scenarios.getCount(); ++i) {
        DataStringFieldT &naam = aKopie.Scenarios.getHypotheekBerekening(i).Omschrijving;
        if (!naam.getValue().trimmed().isEmpty())
            naam.setValue(DossierBewerkingTeksten::kKopie + naam.getValue());
    }

    for (DataSimpleFieldT *veld :
         std::initializer_list<DataSimpleFieldT *>{&aKopie.LockedSince, &aKopie.LockedBy, &aKopie.HKStatusHK,
                                                   &aKopie.TPStatusHK, &aKopie.HKAcceptantHK, &aKopie.TPAcceptantHK,
                                                   &aKopie.HKStatusTP, &aKopie.TPStatusTP, &aKopie.HKAcceptantTP,
                                                   &aKopie.TPAcceptantTP, &aKopie.HKTPStatusDatumHK,
                                                   &aKopie.HKTPStatusDatumTP, &aKopie.BrowseOnlyLaatsteTPMelding,
                                                   &aKopie.BrowseOnlyLaatsteHKMelding})
        veld->setNull();
    aKopie.HistoryHK.clear();
    aKopie.HistoryTP.clear();
    aKopie.HDNStatus.clear();
    aKopie.HDNactie.clear();
}

void HypotheekDatabaseT::kopieerSchade(const QString &aBronId, const QString &aKopieId)
{
    SchadeDatabaseT *schade = fSchade;
    if (!schade && !fEigenProfiel) {
        try {
            schade = &SchadeDatabaseT::getInstance();
        } catch (const std::exception &error) {
            log(QStringLiteral("Schadedatabase niet beschikbaar: ") + database_hulp::foutTekst(error),
                QStringLiteral("HypotheekDatabaseT.copyDossier"));
        }
    }
    if (schade)
        schade->copySchade(schade->getConnectedSchadeId(aBronId), aKopieId);
}

void HypotheekDatabaseT::copyDossier(const QString &aHypotheekId, QString &aNieuwId)
{
    aNieuwId.clear();
    const auto identifier = fStore->findStorageIdentifier(aHypotheekId);
    if (!identifier)
        return;
    auto bron = openStorage(identifier.get(), false);
    if (!bron)
        return;
    auto kopieStorage = newDossier();
    kopieStorage->getObject()->assign(*bron->getObject());
    auto &kopie = static_cast<NewDossierDataT &>(*kopieStorage->getObject());
    markeerAlsKopie(kopie, DossierBewerkingTeksten::kKopie + naamInLijst(kopie));
    kopieStorage->save();
    kopieerSchade(aHypotheekId, kopie.HypotheekId.getValue());
    aNieuwId = kopie.HypotheekId.getValue();
}

KopieT HypotheekDatabaseT::bewaarAlsKopie(BDEObjectTreeStorageT &aStorage, BewerkingSlotT &aSlot, bool aAlGemarkeerd)
{
    auto *dossier = dynamic_cast<NewDossierDataT *>(aStorage.getObject());
    if (!dossier)
        throw ETarvoError(QStringLiteral("De berekening bevat geen gegevens om te bewaren."));
    const QString bronId = aSlot.hypotheekId;
    if (!aAlGemarkeerd)
        markeerAlsKopie(*dossier, DossierBewerkingTeksten::kKopie + naamInLijst(*dossier));
    // The copy is this opening's from the first row on: written with its
    // lock fields, so no other workstation can take it before the token is.
    const TDateTime nu = Now();
    dossier->LockedBy.setValue(aSlot.gebruiker);
    dossier->LockedSince.setValue(nu);
    aStorage.forgetRows();
    aStorage.save();

    KopieT kopie;
    kopie.hypotheekId = dossier->HypotheekId.getValue();
    kopie.omschrijving = dossier->BrowseOnlyOmschrijving.getValue();
    const BDEObjectStorageT *rij = aStorage.getStorageForObject(dossier);
    aSlot.hypotheekId = kopie.hypotheekId;
    aSlot.objectId = rij ? rij->key() : 0;
    aSlot.sinds = nu;
    aSlot.overgenomen = DossierSlotT();
    // From here on the copy exists: nothing may fail any more, or a retry
    // would write it twice.
    try {
        if (fDirect->executeCommand(QStringLiteral("UPDATE Hypotheek SET %1=? WHERE (ObjectID=?) AND (%1 IS NULL)")
                                        .arg(HypotheekSchemaT::kSlotToken),
                                    {aSlot.token, aSlot.objectId})
            != 1)
            log(QStringLiteral("Slot op kopie %1 niet genomen").arg(kopie.hypotheekId),
                QStringLiteral("HypotheekDatabaseT.bewaarAlsKopie"));
        geschreven();
    } catch (const std::exception &error) {
        log(QStringLiteral("Slot op kopie niet genomen: ") + database_hulp::foutTekst(error),
            QStringLiteral("HypotheekDatabaseT.bewaarAlsKopie"));
    }

    // What goes with the calculation goes with its copy. Failures here leave
    // the copy itself intact.
    try {
        kopieerSchade(bronId, kopie.hypotheekId);
    } catch (const std::exception &error) {
        log(QStringLiteral("Schadeberekening niet gekopieerd: ") + database_hulp::foutTekst(error),
            QStringLiteral("HypotheekDatabaseT.bewaarAlsKopie"));
    }
    try {
        kopie.inPersoonsdossier = DossierDatabaseT(*this).voegBerekeningToe(bronId, kopie.hypotheekId) > 0;
    } catch (const std::exception &error) {
        log(QStringLiteral("Kopie niet aan het dossier toegevoegd: ") + database_hulp::foutTekst(error),
            QStringLiteral("HypotheekDatabaseT.bewaarAlsKopie"));
    }
    log(QStringLiteral("Berekening %1 bewaard als kopie %2 (\"%3\")").arg(bronId, kopie.hypotheekId, kopie.omschrijving),
        QStringLiteral("HypotheekDatabaseT.bewaarAlsKopie"));
    return kopie;
}

// ---- archive ---------------------------------------------------------------------------------

HypotheekDatabaseT *HypotheekDatabaseT::getArchiefDatabase()
{
    if (fArchief)
        return fArchief.get();
    try {
        if (fEigenProfiel) {
            if (!fArchiefProfiel)
                return nullptr;
            fArchief = std::make_unique<HypotheekDatabaseT>(*fArchiefProfiel, fMappingText);
        } else {
            fArchief = std::make_unique<HypotheekDatabaseT>(kArchiefNaam);
        }
        fArchief->fBereik = fBereik;
        fArchief->fSchade = nullptr;
    } catch (const std::exception &error) {
        log(QStringLiteral("Archief niet te openen: ") + database_hulp::foutTekst(error), QStringLiteral("HypotheekDatabaseT.getArchiefDatabase"));
        fArchief.reset();
    }
    return fArchief.get();
}

bool HypotheekDatabaseT::verplaats(const QString &aHypotheekId, HypotheekDatabaseT &aDoel, bool naarArchief)
{
    const auto identifier = fStore->findStorageIdentifier(aHypotheekId);
    if (!identifier)
        return false;
    auto bron = openStorage(identifier.get(), false);
    if (!bron)
        return false;
    // A dossier of that id already in the target would become a twin.
    if (aDoel.fStore->findStorageIdentifier(aHypotheekId))
        return false;
    auto doel = aDoel.newDossier();
    doel->getObject()->assign(*bron->getObject());
    auto &dossier = static_cast<NewDossierDataT &>(*doel->getObject());
    if (naarArchief)
        dossier.ArchiveerDatum.setValue(Now());
    else
        dossier.ArchiveerDatum.setNull();
    // Written there before it is removed here: a failure in between leaves
    // the dossier in both places, never in none.
    doel->save();
    bron->remove();
    return true;
}

bool HypotheekDatabaseT::archiveerDossier(const QString &aHypotheekId)
{
    HypotheekDatabaseT *archief = getArchiefDatabase();
    if (!archief)
        return false;
    try {
        return verplaats(aHypotheekId, *archief, true);
    } catch (const std::exception &error) {
        log(QStringLiteral("Archiveren mislukt: ") + database_hulp::foutTekst(error), QStringLiteral("HypotheekDatabaseT.archiveerDossier"));
        return false;
    }
}

bool HypotheekDatabaseT::herstelDossier(const QString &aHypotheekId)
{
    HypotheekDatabaseT *archief = getArchiefDatabase();
    if (!archief)
        return false;
    try {
        return archief->verplaats(aHypotheekId, *this, false);
    } catch (const std::exception &error) {
        log(QStringLiteral("Terugzetten mislukt: ") + database_hulp::foutTekst(error), QStringLiteral("HypotheekDatabaseT.herstelDossier"));
        return false;
    }
}
