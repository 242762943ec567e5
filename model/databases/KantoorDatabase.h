#pragma once

// The office database ("KantoorDatabase"): the single access point to the
// office record (KantoorDataT, kept as a model tree by the object store) and
// to the four address lists kept in plain tables and read and written with
// direct SQL (purchase combinations, notaries, estate agents, advice-document
// templates).

#include "model/ModelKantoor.h"
#include "persistence/BDEBrowse.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/DatabaseConnectie.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Browse cursor over the office rows.
class KantoorBrowserT : public ObjectBrowserT
{
public:
    using ObjectBrowserT::ObjectBrowserT;
    // The current row, or none before the first and past the last.
    KantoorBrowseDataT *getBrowseData() const { return dynamic_cast<KantoorBrowseDataT *>(getObject()); }
};

class KantoorDatabaseT : public KantoorAdressenBronT
{
public:
    static inline const QString kDatabaseNaam = QStringLiteral("KantoorDatabase");
    static inline const QString kMappingNaam = QStringLiteral("kantoordb");
    // The setting (product scope) holding the address of the head-office web
    // service that a new office record gets.
    static inline const QString kWebserviceAdresInstelling = QStringLiteral("HoofdkantoorWebserviceAdres");

    // The program's instance: created on the first call with that office id
    // (later calls ignore their argument). When the database cannot be opened
    // the failure is logged and shown, the result is none and a later call
    // tries again.
    static KantoorDatabaseT *getInstance(const QString &aKantoorId = {});
    // Frees the program's instance (program end, tests).
    static void releaseInstance();

    // How a fatal failure is shown (the shell installs its message box; none:
    // logged only).
    using FoutMelderT = std::function<void(const QString &aTekst, const QString &aTitel)>;
    static void setFoutMelder(FoutMelderT aMelder);

    // Opens the database of the mapping, located by the rules of
    // TControllerDB; direct statements go through the shared connection.
    explicit KantoorDatabaseT(const QString &aKantoorId);
    // Opens an explicit database, with its own connection for the direct
    // statements; aMappingText replaces the compiled-in mapping (tests, tools).
    KantoorDatabaseT(const QString &aKantoorId, const DatabaseProfileT &aProfile, const QString &aMappingText = {});
    ~KantoorDatabaseT() override;
    KantoorDatabaseT(const KantoorDatabaseT &) = delete;
    KantoorDatabaseT &operator=(const KantoorDatabaseT &) = delete;

    // Registers the classes of the office trees in the class registry.
    static void registerClasses(ClassRegistryT &aRegistry = ClassRegistryT::getInstance());

    BDEObjectStoreT &store() { return *fStore; }
    TControllerDB &directeVerbinding() { return *fDirect; }
    const QString &getKantoorId() const { return fKantoorId; }
    bool isMaster() const { return fMaster; }
    const BDEObjectStoreT::VersionT &getVersie() const { return fVersie; }

    // ---- office records ----

    // The current office record: the one already read, else the first row of
    // that office id (empty: the instance's; "MASTER" or empty: the first
    // row of the table); none when there is no such row.
    KantoorDataT *getKantoor(const QString &aKantoorId = {});
    // The record of an office of the same firm by its id (an adviser working
    // on another office's dossier), read beside the current record and kept
    // by the database; the current record for an empty id or its own; none
    // when the office is not in the database.
    KantoorDataT *getKantoorVan(const QString &aKantoorId);
    // The first office record; an empty table first gets a new one. The read
    // option of older versions is accepted and has no effect.
    KantoorDataT *getKantoorData(int aLeesOptie = 0);
    // Whether this process made the first office record of an empty table
    // (through getKantoorData) since the last time it was asked: the office
    // of the installation's first start. Asking forgets it, so the one who
    // handles the new record does so once. Kept beyond a release of the
    // instance, which the login does.
    static bool neemEersteKantoorGemaakt();
    // A new office record with its defaults, saved at once.
    std::unique_ptr<BDEObjectTreeStorageT> newKantoor(const QString &aKantoorId);
    // The second office record (the third row when there are three or more).
    KantoorDataT *getTweedeKantoor();
    // Saves the current office record.
    void saveKantoor();

    std::unique_ptr<BDEObjectTreeStorageT> readStorage(const AbstractObjectStorageIdentifierT &anIdentifier,
                                                       int aLeesOptie = 0);
    std::unique_ptr<BDEObjectTreeStorageT> newStorage();
    std::unique_ptr<KantoorBrowserT> browse(std::unique_ptr<BDEBrowseFilterT> aFilter = {},
                                            std::unique_ptr<BDEBrowseOrderT> anOrder = {});

    // SNS_PersoneelHypotheken of the program's current office record.
    static bool SNSPersoneelHypotheken();
    // The rows of a statement as text: the column names in upper case (without
    // ObjectID, ObjectRef, FieldRef), then one line per row, "; " between
    // values; passwords and service secrets always show as "*****".
    QStringList queryToLines(const QString &aStatement);

    // ---- the address lists (KantoorAdressenBronT) ----

    std::vector<std::unique_ptr<InkoopCombinatieDataT>> loadInkoopCombinaties() override;
    std::vector<std::unique_ptr<NotarisDataT>> loadNotarissen() override;
    std::vector<std::unique_ptr<MakelaarDataT>> loadMakelaars() override;
    std::vector<std::unique_ptr<DAtemplateDataT>> loadDAtemplates() override;

    // Updates the row of the item's ObjectID (a renamed item keeps its row).
    void updateInkoopCombinatie(const InkoopCombinatieDataT &anItem) override;
    void saveNotaris(bool anInsert, NotarisDataT &anItem) override;
    void saveMakelaar(bool anInsert, MakelaarDataT &anItem) override;
    void insertDAtemplate(const DAtemplateDataT &anItem) override;
    void deleteNotaris(const NotarisDataT &anItem) override;
    void deleteMakelaar(const MakelaarDataT &anItem) override;
    void deleteDAtemplate(const DAtemplateDataT &anItem) override;

private:
    void open(const std::optional<DatabaseProfileT> &aProfile, const QString &aMappingText);
    void maakDirecteTabellen();
    // Everything a record read or made here gets: its address lists read and
    // write this database; old service secrets move to the secret store.
    KantoorDataT *bereidVoor(BDEObjectTreeStorageT &aStorage);
    void vulNieuwKantoor(KantoorDataT &aKantoor);
    static void wisPerHDN(KantoorDataT &aKantoor);
    // The defaults of a record as read: EDR and the mortgage bond on when
    // never set, the per-HDN preference cleared, the intermediary numbers
    // of a lender's former name under its current one.
    static void normaliseerGelezen(KantoorDataT &aKantoor);

    std::unique_ptr<BDEObjectStoreT> fStore;
    std::unique_ptr<BDEObjectTreeStorageT> fKantoorStorage;
    std::unique_ptr<BDEObjectTreeStorageT> fTweedeStorage;
    // Other offices' records read by getKantoorVan, by upper-case id.
    std::map<QString, std::unique_ptr<BDEObjectTreeStorageT>> fAndereKantoren;
    QString fKantoorId;
    bool fMaster = false;
    BDEObjectStoreT::VersionT fVersie;
    // The direct statements' connection: its own, or a share of the shared
    // one, kept while this lives (tests let go of the shared ones between cases).
    std::shared_ptr<TControllerDB> fDirect;
};
