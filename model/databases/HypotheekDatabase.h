#pragma once

// The dossier database ("HypDatabase"): the single entry point for mortgage
// dossiers. Dossier trees (NewDossierDataT) are kept by the object store;
// the lock, searching, copying, archiving and a few direct updates run as
// plain statements on the same database.
//
// The lock is kept in the dossier row: LockedBy (the user), LockedSince and
// the token of the opening that holds it (DossierBewerking.h). A dossier is
// locked while LockedBy is filled and LockedSince lies at most one day back;
// an older lock is stale and may be taken over. Taking the lock is one
// conditional statement, so of two workstations racing for a dossier exactly
// one gets it. Any failure while testing or taking the lock counts as
// locked: an unknown state must never let two users edit one dossier.

#include "model/ModelDossier.h"
#include "model/ModelDossierLijst.h"
#include "model/databases/DossierBewerking.h"
#include "persistence/BDEBrowse.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/BDEObjectStore.h"
#include "persistence/DatabaseConnectie.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SchadeDatabaseT;

// Browse cursor over the dossier rows.
class HypotheekBrowserT : public ObjectBrowserT
{
public:
    using ObjectBrowserT::ObjectBrowserT;
    HypotheekBrowseDataT *getBrowseData() const { return dynamic_cast<HypotheekBrowseDataT *>(getObject()); }
};

// Whose dossiers a search may show: those of the logged-in user's office,
// or of every office for an administrator of the head office ("MASTER").
// Never derived from a setting the user can edit.
struct DossierZoekBereikT
{
    QString kantoorId; // upper case
    bool alleKantoren = false;

    // The scope of a logged-in user: every office only for an administrator
    // working in the master office.
    static DossierZoekBereikT voorGebruiker(const QString &aKantoorId, bool aBeheerder);
    // No stored office id holds a NUL character: a scope of such an id
    // holds no dossier (and is never cleaned into another office's).
    bool isLeeg() const { return !alleKantoren && kantoorId.contains(QChar(0)); }
};

// One hit of a dossier search: the client's surname and the list record.
struct HypotheekZoekResultaatT
{
    QString naam;
    std::unique_ptr<HypotheekBrowseDataT> dossier;
};

// The answer of one attempt to take a dossier's lock.
struct SlotPogingT
{
    std::shared_ptr<BewerkingSlotT> slot; // set when taken
    bool bestaat = false;                 // the dossier row exists
    DossierSlotT houder;                  // who holds it when it was refused
};

// What a calculation kept for a refused opening became.
struct KopieT
{
    QString hypotheekId;
    QString omschrijving;
    bool inPersoonsdossier = false; // added to the person dossiers of the original
};

class HypotheekDatabaseT
{
public:
    static inline const QString kDatabaseNaam = QStringLiteral("HypDatabase");
    static inline const QString kArchiefNaam = QStringLiteral("ArchiefHypDatabase");
    static inline const QString kMappingNaam = QStringLiteral("hypdb");
    // Present in the program folder while calculations are imported from HDN
    // quote requests: a locked dossier is then skipped without a message.
    static inline const QString kImportMarkering = QStringLiteral("ImportBerekeningenUitAX.ini");

    // The program's instance, created on first use (fatal when the database
    // has another version than the program).
    static HypotheekDatabaseT &getInstance();
    static void releaseInstance();

    // How a refused opening is shown (the shell installs its message box;
    // none: logged only). Arguments: text, caption.
    using MelderT = std::function<void(const QString &aTekst, const QString &aTitel)>;
    static void setMelder(MelderT aMelder);

    // The database the mapping names (or aDatabaseNaam), located by the rules
    // of TControllerDB.
    explicit HypotheekDatabaseT(const QString &aDatabaseNaam = {});
    // An explicit database (tests, tools); aMappingText replaces the
    // compiled-in mapping; aArchief is the archive's profile (none: no archive).
    HypotheekDatabaseT(const DatabaseProfileT &aProfile, const QString &aMappingText = {},
                       std::optional<DatabaseProfileT> anArchief = std::nullopt);
    ~HypotheekDatabaseT();
    HypotheekDatabaseT(const HypotheekDatabaseT &) = delete;
    HypotheekDatabaseT &operator=(const HypotheekDatabaseT &) = delete;

    // Registers every class of the dossier, list and person-dossier trees.
    static void registerClasses(ClassRegistryT &aRegistry = ClassRegistryT::getInstance());

    BDEObjectStoreT &store() { return *fStore; }
    TControllerDB &directeVerbinding() { return *fDirect; }
    const BDEObjectStoreT::VersionT &getVersie() const { return fVersie; }

    // ---- the user's scope (set by the shell after login) ----
    // Without a scope the searches find nothing.
    void setZoekBereik(std::optional<DossierZoekBereikT> aBereik) { fBereik = std::move(aBereik); }
    const std::optional<DossierZoekBereikT> &getZoekBereik() const { return fBereik; }
    // The non-life database whose connected calculation a copy takes along
    // (none: the program's instance; a database opened on an explicit
    // profile then copies none).
    void setSchadeDatabase(SchadeDatabaseT *aSchade) { fSchade = aSchade; }

    // ---- browsing and opening ----

    std::unique_ptr<HypotheekBrowserT> browse(std::unique_ptr<BDEBrowseFilterT> aFilter = {},
                                              std::unique_ptr<BDEBrowseOrderT> anOrder = {});
    // Reads the tree unless the dossier is locked (or the lock cannot be
    // tested) and aForce is off; a refusal is shown (not in import mode) and
    // gives none. Opening takes no lock: see lock.
    std::unique_ptr<BDEObjectTreeStorageT> openStorage(const AbstractObjectStorageIdentifierT *anIdentifier,
                                                       bool aForce);
    // The dossier of that HypotheekId (none when unknown or locked).
    std::unique_ptr<BDEObjectTreeStorageT> openDossier(const QString &aHypotheekId);
    // The dossier whose calculation was first sent with that HDN sequence
    // number; on return aVolgnummer holds its HypotheekId.
    std::unique_ptr<BDEObjectTreeStorageT> openDossierByVolgnummer(QString &aVolgnummer);
    // The HypotheekId of the scope's dossier that a received document names:
    // the dossier whose HypotheekId is aNummer, else the one whose
    // calculation was first sent with that HDN sequence number; empty when
    // the scope holds none (another office's dossier is never found).
    QString zoekDossierInBereik(const QString &aNummer);
    // Only the list record of that dossier; none when unknown.
    std::unique_ptr<BDEObjectTreeStorageT> openBrowseRecord(const QString &aHypotheekId);
    // A new, empty dossier; nothing is written until it is saved.
    std::unique_ptr<BDEObjectTreeStorageT> newDossier();
    // Takes the lock for aGebruiker, then reads the tree under it (never from
    // the cache: another workstation may have written it since); every save
    // of the tree then tests that this opening still holds the lock. Empty
    // when the dossier is unknown, or held by another opening (shown as
    // openStorage shows it). A failing statement is raised; a lock taken
    // before it is released.
    DossierBewerkingT openVoorBewerking(const QString &aHypotheekId, const QString &aGebruiker);
    // The tree of a dossier whose lock aSlot holds, guarded as above.
    std::unique_ptr<BDEObjectTreeStorageT> leesOnderSlot(const std::shared_ptr<BewerkingSlotT> &aSlot);

    // ---- the lock ----

    // Locked (fresh lock) or untestable: true. A stale lock that no opening
    // holds (one written without a token) is cleared; one an opening holds
    // stays until it is taken over.
    bool isLocked(qint32 anObjectId, DossierSlotT &aSlot);
    // Who holds the lock of that dossier row now, as stored (stale or not);
    // empty when free or unknown. Nothing is cleared.
    DossierSlotT huidigSlot(qint32 anObjectId);
    // One conditional update: succeeds only when the dossier is free or its
    // lock is stale (taken over: recorded in the slot), and gives the new
    // opening's hold. Refused when held by any opening, the same user's on
    // another workstation included. A failing statement is raised.
    SlotPogingT neemSlot(const QString &aHypotheekId, const QString &aGebruiker);
    // neemSlot's hold; none when refused or on any failure.
    std::shared_ptr<BewerkingSlotT> lock(const QString &aHypotheekId, const QString &aGebruiker);
    // Releases an opening's lock: cleared only where its token still is (a
    // lock taken over since stays). False on failure.
    bool unlock(const BewerkingSlotT &aSlot);
    // Clears any lock of the dossier, whoever holds it (the administrator's
    // command); the holder's next save is refused. False on any failure. An
    // id without a row gives true.
    bool unlock(const QString &aHypotheekId);
    // The row still holds aSlot's token.
    bool houdtSlot(const BewerkingSlotT &aSlot);

    // ---- direct look-ups and updates ----

    QString getHKTPTPNR(const AbstractObjectStorageIdentifierT &anIdentifier);
    QString getHypotheekId(const AbstractObjectStorageIdentifierT &anIdentifier);
    QString getHKId(const QString &aHypotheekId) { return fStore->getHKId(aHypotheekId); }
    int getHKStatusTP(const QString &aHypotheekId, TDateTime &aDatum) { return fStore->getHKStatusTP(aHypotheekId, aDatum); }
    bool setHDNactie(const QString &aHypotheekId, std::uint8_t anActie);
    // Deletes the scenario settings of the dossier's first calculation
    // continuation; empty on success, else the reason.
    QString resetScenarioInstellingen(const QString &aHypotheekId);

    // ---- searching, copying, archiving ----

    // Dossiers of the scope whose client surname contains aTekst (any case;
    // NUL characters in it are left out), or, with aOpGeboortedatum, whose
    // client was born on aGeboortedatum; newest change last. A failure ends
    // the list with the rows read so far.
    std::vector<HypotheekZoekResultaatT> searchDossiers(const QString &aTekst, bool aOpGeboortedatum,
                                                        TDateTime aGeboortedatum);
    // A copy under a new id without lock, exchange state or history, with
    // its connected non-life calculation; aNieuwId stays empty when the
    // source is unknown or locked.
    void copyDossier(const QString &aHypotheekId, QString &aNieuwId);
    // Keeps the tree of an opening whose save was refused: written whole as
    // a new calculation "Kopie <omschrijving>" (marked as copyDossier
    // marks a copy), with its connected non-life calculation, in the person
    // dossiers of the original; aSlot then holds the copy's lock, so the
    // opening goes on in the copy. The original's rows are not touched.
    // aAlGemarkeerd: an earlier attempt marked the tree already.
    KopieT bewaarAlsKopie(BDEObjectTreeStorageT &aStorage, BewerkingSlotT &aSlot, bool aAlGemarkeerd);

    // How many columns opening this database added to an older schema.
    int schemaKolommenToegevoegd() const { return fSchemaBijgewerkt; }

    // The archive database of the same layout; none when it cannot be opened
    // (the next call tries again).
    HypotheekDatabaseT *getArchiefDatabase();
    // Moves the dossier into the archive (ArchiveerDatum = now) and removes it
    // here; false when unknown, locked, without archive or on failure (the
    // dossier then stays where it was).
    bool archiveerDossier(const QString &aHypotheekId);
    // Moves an archived dossier back (ArchiveerDatum cleared).
    bool herstelDossier(const QString &aHypotheekId);

private:
    void open(const std::optional<DatabaseProfileT> &aProfile, const QString &aMappingText,
              const QString &aDatabaseNaam);
    QString eenWaarde(const QString &aKolom, const AbstractObjectStorageIdentifierT &anIdentifier);
    // Tells the refusal of an opening; aGebruiker: who asked (none: unknown).
    void meldSlot(const DossierSlotT &aSlot, const QString &aGebruiker);
    void geschreven();
    // The name a dossier goes by: its current situation's description, else
    // the one the lists show, else the client's.
    static QString naamInLijst(const NewDossierDataT &aDossier);
    // The marks of a copy (new id, no lock, exchange state or history) and
    // its description, in the root and its list column; each calculation's
    // description gets "Kopie " in front as well.
    static void markeerAlsKopie(NewDossierDataT &aKopie, const QString &anOmschrijving);
    void kopieerSchade(const QString &aBronId, const QString &aKopieId);
    // Copies the tree into aDoel and removes it here.
    bool verplaats(const QString &aHypotheekId, HypotheekDatabaseT &aDoel, bool naarArchief);

    std::unique_ptr<BDEObjectStoreT> fStore;
    // The direct statements' connection: its own, or a share of the shared
    // one, kept while this lives (tests let go of the shared ones between cases).
    std::shared_ptr<TControllerDB> fDirect;
    BDEObjectStoreT::VersionT fVersie;
    std::optional<DossierZoekBereikT> fBereik;
    QString fMappingText;
    std::optional<DatabaseProfileT> fArchiefProfiel;
    bool fEigenProfiel = false;
    int fSchemaBijgewerkt = 0;
    std::unique_ptr<HypotheekDatabaseT> fArchief;
    SchadeDatabaseT *fSchade = nullptr;
};
