// Editing one dossier from two workstations, on SQLite and PostgreSQL: the
// lock is one opening's (a token beside the user's name), taken before the
// tree is read; every save tests that its opening still holds it; a lock
// taken over after a day makes the first holder's save a copy instead of an
// overwrite, and his release leaves the new holder's lock alone. The
// workstations are separate processes on one database (werkplek/), each
// with a clock of its own; an older database gains the token column once.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "model/databases/HypotheekSchema.h"
#include "persistence/BDEObjectStore.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "tests/model/databases/TestWerkplek.h"

using namespace hypotheek_test;
using namespace DossierBewerkingTeksten;

namespace {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

const TDateTime kNu = 46000.5;
const TDateTime kDagLater = kNu + 25.0 / 24.0; // 25 hours on

// What the dossier row holds of its lock.
struct RijSlotT
{
    QString door;
    TDateTime sinds = 0.0;
    QString token;
};

class DossierBewerkingTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        HypotheekDatabaseT::setMelder([this](const QString &aTekst, const QString &aTitel) {
            fMeldingen << aTitel + QLatin1Char('|') + aTekst;
        });
    }
    void TearDown() override
    {
        HypotheekDatabaseT::setMelder({});
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    std::unique_ptr<HypotheekDatabaseT> open()
    {
        auto database = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        database->store().queryCache().setReportFolder(QString());
        database->directeVerbinding().queryCache().setReportFolder(QString());
        database->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor1"), false));
        return database;
    }
    HypotheekDatabaseT &db()
    {
        if (!fDb)
            fDb = open();
        return *fDb;
    }
    std::unique_ptr<WerkplekProcesT> werkplek(const QString &aNaam, int aVerwachtToegevoegd = 0)
    {
        auto proces = std::make_unique<WerkplekProcesT>(aNaam, fProfiel, fDir.path());
        EXPECT_EQ(proces->antwoord(), QStringLiteral("klaar %1").arg(aVerwachtToegevoegd)) << proces->fouten().toStdString();
        return proces;
    }

    // A stored calculation "Aankoop <surname>" in a person dossier of its own.
    QString bewaar(const QString &anAchternaam)
    {
        auto storage = db().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        auto &alg = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.Achternaam.setValue(anAchternaam);
        alg.Omschrijving.setValue(QStringLiteral("Aankoop ") + anAchternaam);
        dossier.BrowseOnlyOmschrijving.setValue(alg.Omschrijving.getValue());
        storage->save();
        const QString id = dossier.HypotheekId.getValue();

        DossierDatabaseT personen(db());
        auto persoon = personen.newDossier();
        auto &p = static_cast<DossierDataT &>(*persoon->getObject());
        p.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(anAchternaam);
        p.updateSummary();
        p.HypArrayID.addNew().HypID.setValue(id);
        persoon->save();
        return id;
    }

    // The tree as a third workstation reads it now (without lock or cache).
    std::unique_ptr<BDEObjectTreeStorageT> herlees(const QString &anId)
    {
        fLezer = open();
        auto identifier = fLezer->store().findStorageIdentifier(anId);
        return identifier ? fLezer->openStorage(identifier.get(), true) : nullptr;
    }
    static NewDossierDataT &dossier(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<NewDossierDataT &>(*aStorage.getObject());
    }
    static DataStringFieldT &achternaamVeld(BDEObjectTreeStorageT &aStorage)
    {
        return dossier(aStorage).HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen()
            .ClientGegevens.Achternaam;
    }
    static QString achternaam(BDEObjectTreeStorageT &aStorage) { return achternaamVeld(aStorage).getValue(); }
    QString achternaamVan(const QString &anId)
    {
        auto storage = herlees(anId);
        return storage ? achternaam(*storage) : QStringLiteral("<geen>");
    }
    RijSlotT rijSlot(const QString &anId)
    {
        DatabaseSessionT sessie(fProfiel);
        auto rows = sessie.select(QStringLiteral("SELECT LockedBy, LockedSince, LockToken FROM Hypotheek WHERE HypotheekId = '")
                                  + anId + QLatin1Char('\''));
        RijSlotT slot;
        if (!rows->rows.empty()) {
            slot.door = rows->rows[0][0].toString();
            slot.sinds = rows->rows[0][1].toDouble();
            slot.token = rows->rows[0][2].toString();
        }
        return slot;
    }
    QStringList berekeningenVanPersoon(const QString &anAchternaam)
    {
        QStringList ids;
        DossierDatabaseT personen(db());
        for (const DossierInfoT &info : personen.searchDossiers({}, anAchternaam, {}, 0)) {
            auto storage = personen.openDossier(info.DossierID);
            auto &p = static_cast<DossierDataT &>(*storage->getObject());
            for (int i = 0; i < p.HypArrayID.getCount(); ++i)
                ids << p.HypArrayID.getItems(i).HypID.getValue();
        }
        return ids;
    }

    ScopedClockOverrideT fKlok{kNu};
    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<HypotheekDatabaseT> fLezer;
    QStringList fMeldingen;
};

// The id and the message of a "geweigerd <copy id> <message>" answer.
std::pair<QString, QString> weigering(const QString &anAntwoord)
{
    EXPECT_TRUE(anAntwoord.startsWith(QStringLiteral("geweigerd "))) << anAntwoord.toStdString();
    return {anAntwoord.section(QLatin1Char(' '), 1, 1), anAntwoord.section(QLatin1Char(' '), 2)};
}

// ---- two workstations --------------------------------------------------------------------------

TEST_P(DossierBewerkingTest, AfterATakeOverTheFirstHoldersSaveBecomesACopyAndHisCloseLeavesTheNewLock)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    auto a = werkplek(QStringLiteral("a"));
    auto b = werkplek(QStringLiteral("b"));
    EXPECT_EQ(a->vraag(QStringLiteral("klok %1").arg(kNu, 0, 'f', 6)), QStringLiteral("ok"));
    EXPECT_EQ(b->vraag(QStringLiteral("klok %1").arg(kDagLater, 0, 'f', 6)), QStringLiteral("ok"));

    ASSERT_EQ(a->vraag(QStringLiteral("open %1 anna").arg(id)), QStringLiteral("ok"));
    const RijSlotT vanA = rijSlot(id);
    EXPECT_EQ(vanA.door, QStringLiteral("anna"));
    EXPECT_DOUBLE_EQ(vanA.sinds, kNu);
    EXPECT_EQ(vanA.token.size(), 32);

    // A day and an hour later B takes the lock over, changes and saves.
    ASSERT_EQ(b->vraag(QStringLiteral("open %1 piet").arg(id)), QStringLiteral("ok overgenomen anna"));
    const RijSlotT vanB = rijSlot(id);
    EXPECT_EQ(vanB.door, QStringLiteral("piet"));
    EXPECT_NE(vanB.token, vanA.token);
    EXPECT_EQ(b->vraag(QStringLiteral("zet Bakker")), QStringLiteral("ok"));
    EXPECT_EQ(b->vraag(QStringLiteral("bewaar")), QStringLiteral("ok"));

    // A, still working, saves: refused, kept as a copy in the same dossier.
    EXPECT_EQ(a->vraag(QStringLiteral("zet Visser")), QStringLiteral("ok"));
    const auto [kopieId, melding] = weigering(a->vraag(QStringLiteral("bewaar")));
    const QString verwacht = kOvergenomen.arg(QStringLiteral("piet"), DateTimeToText(kDagLater))
        + kAlsKopieBewaard.arg(QStringLiteral("Kopie Aankoop Jansen"), kInHetzelfdeDossier);
    EXPECT_EQ(melding, QString(verwacht).replace(QLatin1Char('\r'), QStringLiteral(" | ")));
    ASSERT_EQ(kopieId.size(), 32);
    EXPECT_NE(kopieId, id);

    EXPECT_EQ(achternaamVan(id), QStringLiteral("Bakker")) << "B's data unchanged";
    EXPECT_EQ(rijSlot(id).token, vanB.token);
    EXPECT_EQ(achternaamVan(kopieId), QStringLiteral("Visser")) << "A's change kept";
    {
        auto kopie = herlees(kopieId);
        EXPECT_EQ(dossier(*kopie).BrowseOnlyOmschrijving.getValue(), QStringLiteral("Kopie Aankoop Jansen"));
        EXPECT_EQ(dossier(*kopie).LockedBy.getValue(), QStringLiteral("anna")) << "A goes on in the copy";
    }
    EXPECT_EQ(berekeningenVanPersoon(QStringLiteral("Jansen")), (QStringList{id, kopieId}));

    // A's next save goes into the copy; the original stays B's.
    EXPECT_EQ(a->vraag(QStringLiteral("zet Visser-Smit")), QStringLiteral("ok"));
    EXPECT_EQ(a->vraag(QStringLiteral("bewaar")), QStringLiteral("ok"));
    EXPECT_EQ(achternaamVan(kopieId), QStringLiteral("Visser-Smit"));
    EXPECT_EQ(achternaamVan(id), QStringLiteral("Bakker"));

    // A closes: his copy is free, B's lock stays, and B saves on.
    EXPECT_EQ(a->vraag(QStringLiteral("sluit")), QStringLiteral("ok"));
    const RijSlotT naSluiten = rijSlot(id);
    EXPECT_EQ(naSluiten.door, QStringLiteral("piet"));
    EXPECT_EQ(naSluiten.token, vanB.token);
    EXPECT_TRUE(rijSlot(kopieId).door.isEmpty());
    EXPECT_TRUE(rijSlot(kopieId).token.isEmpty());
    EXPECT_EQ(b->vraag(QStringLiteral("zet de Bakker")), QStringLiteral("ok"));
    EXPECT_EQ(b->vraag(QStringLiteral("bewaar")), QStringLiteral("ok"));
    EXPECT_EQ(achternaamVan(id), QStringLiteral("de Bakker"));
}

TEST_P(DossierBewerkingTest, ASaveBetweenTheLockAndTheReadIsRefusedNeverLost)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    auto a = werkplek(QStringLiteral("a"));
    auto b = werkplek(QStringLiteral("b"));
    a->vraag(QStringLiteral("klok %1").arg(kDagLater, 0, 'f', 6));
    b->vraag(QStringLiteral("klok %1").arg(kNu, 0, 'f', 6));
    ASSERT_EQ(b->vraag(QStringLiteral("open %1 piet").arg(id)), QStringLiteral("ok"));
    EXPECT_EQ(b->vraag(QStringLiteral("zet Bakker")), QStringLiteral("ok"));

    // A has taken the stale lock but not read yet; B saves in that gap.
    ASSERT_EQ(a->vraag(QStringLiteral("slot %1 anna").arg(id)), QStringLiteral("ok overgenomen piet"));
    const auto [kopieId, melding] = weigering(b->vraag(QStringLiteral("bewaar")));
    EXPECT_TRUE(melding.startsWith(kOvergenomen.arg(QStringLiteral("anna"), DateTimeToText(kDagLater))))
        << melding.toStdString();

    // A reads what the database held when it took the lock; B's change is
    // the copy's.
    EXPECT_EQ(a->vraag(QStringLiteral("lees")), QStringLiteral("ok Jansen"));
    EXPECT_EQ(achternaamVan(kopieId), QStringLiteral("Bakker"));
    EXPECT_EQ(a->vraag(QStringLiteral("zet Visser")), QStringLiteral("ok"));
    EXPECT_EQ(a->vraag(QStringLiteral("bewaar")), QStringLiteral("ok"));
    EXPECT_EQ(achternaamVan(id), QStringLiteral("Visser"));
    EXPECT_EQ(achternaamVan(kopieId), QStringLiteral("Bakker"));
}

TEST_P(DossierBewerkingTest, ATakeOverWaitsForASaveInProgressAndReadsWhatItWrote)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    auto a = werkplek(QStringLiteral("a"));
    auto b = werkplek(QStringLiteral("b"));
    a->vraag(QStringLiteral("klok %1").arg(kDagLater, 0, 'f', 6));
    b->vraag(QStringLiteral("klok %1").arg(kNu, 0, 'f', 6));
    ASSERT_EQ(b->vraag(QStringLiteral("open %1 piet").arg(id)), QStringLiteral("ok"));
    EXPECT_EQ(b->vraag(QStringLiteral("zet Bakker")), QStringLiteral("ok"));

    // B's save has tested its lock and stands inside its transaction.
    ASSERT_EQ(b->vraag(QStringLiteral("bewaar-pauze")), QStringLiteral("in-transactie"));
    a->stuur(QStringLiteral("slot %1 anna").arg(id));
    EXPECT_TRUE(a->antwoord(1500).isEmpty()) << "the take-over waits for the save";
    b->stuur(QStringLiteral("verder"));
    EXPECT_EQ(b->antwoord(), QStringLiteral("ok"));
    EXPECT_EQ(a->antwoord(), QStringLiteral("ok overgenomen piet"));
    EXPECT_EQ(a->vraag(QStringLiteral("lees")), QStringLiteral("ok Bakker")) << "B's save is in what A reads";

    // From now on B's saves are refused.
    EXPECT_EQ(b->vraag(QStringLiteral("zet Visser")), QStringLiteral("ok"));
    const auto [kopieId, melding] = weigering(b->vraag(QStringLiteral("bewaar")));
    EXPECT_EQ(achternaamVan(id), QStringLiteral("Bakker"));
    EXPECT_EQ(achternaamVan(kopieId), QStringLiteral("Visser"));
}

// The adviser's own opening refuses his second one and tells him so and
// where to close it; it does not invite him to break his own lock.
TEST_P(DossierBewerkingTest, TheSameUserOnASecondWorkstationIsRefused)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    auto a = werkplek(QStringLiteral("a"));
    auto b = werkplek(QStringLiteral("b"));
    for (auto *w : {a.get(), b.get()})
        w->vraag(QStringLiteral("klok %1").arg(kNu, 0, 'f', 6));
    ASSERT_EQ(a->vraag(QStringLiteral("open %1 jan").arg(id)), QStringLiteral("ok"));
    const QString geweigerd = b->vraag(QStringLiteral("open %1 jan").arg(id));
    EXPECT_EQ(geweigerd, QStringLiteral("geweigerd  Reeds geopend|U heeft deze berekening zelf al geopend, als \"jan\", vanaf ")
                             + DateTimeToText(kNu)
                             + QStringLiteral(". | Sluit eerst het dossiervenster waarin zij openstaat (in dit programma "
                                              "of op de werkplek waar u haar opende) en open de berekening daarna "
                                              "opnieuw."));
    EXPECT_FALSE(geweigerd.contains(QStringLiteral("slotje")));
    // Another user is told who holds it, as before.
    const QString ander = b->vraag(QStringLiteral("open %1 piet").arg(id));
    EXPECT_TRUE(ander.startsWith(QStringLiteral("geweigerd  Reeds geopend|De berekening is al geopend door \" jan \", vanaf ")))
        << ander.toStdString();
    EXPECT_EQ(a->vraag(QStringLiteral("zet Visser")), QStringLiteral("ok"));
    EXPECT_EQ(a->vraag(QStringLiteral("bewaar")), QStringLiteral("ok"));
    EXPECT_EQ(a->vraag(QStringLiteral("sluit")), QStringLiteral("ok"));
    EXPECT_EQ(b->vraag(QStringLiteral("open %1 jan").arg(id)), QStringLiteral("ok"));
    EXPECT_EQ(b->vraag(QStringLiteral("lees")), QStringLiteral("ok Visser"));
}

TEST_P(DossierBewerkingTest, ADatabaseOfThePreviousVersionIsUpgradedOnceAndEveryDossierOpens)
{
    // What the previous program made: the store on the mapping, no token.
    QStringList ids;
    {
        BDEObjectStoreT oud(BDEObjectStoreConfigurationIniFileReaderT::fromText(mappingTekst(QStringLiteral("hypdb")))
                                .readConfiguration(),
                            fProfiel);
        oud.queryCache().setReportFolder(QString());
        const struct
        {
            const char *achternaam;
            QVariant door;
            QVariant sinds;
        } rijen[] = {{"Jansen", {}, {}},
                     {"Pietersen", QStringLiteral("piet"), kNu - 2.0},
                     {"de Vries", QStringLiteral("klaas"), {}}};
        for (const auto &rij : rijen) {
            auto storage = oud.newStorage();
            auto &d = dossier(*storage);
            d.initialiseNew(false, QStringLiteral("KANTOOR1"));
            d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
                QString::fromUtf8(rij.achternaam));
            storage->save();
            ids << d.HypotheekId.getValue();
            oud.session().execute(QStringLiteral("UPDATE Hypotheek SET LockedBy=?, LockedSince=? WHERE HypotheekId=?"),
                                  {rij.door, rij.sinds, ids.last()});
        }
        EXPECT_FALSE(oud.session().columnExists(QStringLiteral("Hypotheek"), HypotheekSchemaT::kSlotToken));
    }

    // Two workstations open it at the same moment: one of them upgrades it
    // (the token and the tables of plain rows).
    const QString bijgewerkt = QStringLiteral("klaar %1").arg(1 + int(HypotheekSchemaT::rijTabellen().size()));
    auto a = std::make_unique<WerkplekProcesT>(QStringLiteral("a"), fProfiel, fDir.path());
    auto b = std::make_unique<WerkplekProcesT>(QStringLiteral("b"), fProfiel, fDir.path());
    const QString klaarA = a->antwoord();
    const QString klaarB = b->antwoord();
    EXPECT_EQ(QStringList({klaarA, klaarB}).filter(bijgewerkt).size(), 1)
        << klaarA.toStdString() << " / " << klaarB.toStdString() << " " << a->fouten().toStdString();
    EXPECT_EQ(QStringList({klaarA, klaarB}).filter(QStringLiteral("klaar 0")).size(), 1);
    EXPECT_EQ(db().schemaKolommenToegevoegd(), 0) << "upgraded once";
    EXPECT_TRUE(db().store().session().columnExists(QStringLiteral("Hypotheek"), HypotheekSchemaT::kSlotToken));

    a->vraag(QStringLiteral("klok %1").arg(kNu, 0, 'f', 6));
    const QStringList verwacht{QStringLiteral("ok"), QStringLiteral("ok overgenomen piet"), QStringLiteral("ok overgenomen klaas")};
    for (int i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i].toStdString());
        EXPECT_EQ(a->vraag(QStringLiteral("open %1 anna").arg(ids[i])), verwacht[i]);
        EXPECT_EQ(a->vraag(QStringLiteral("zet Bijgewerkt")), QStringLiteral("ok"));
        EXPECT_EQ(a->vraag(QStringLiteral("bewaar")), QStringLiteral("ok"));
        EXPECT_EQ(a->vraag(QStringLiteral("sluit")), QStringLiteral("ok"));
        EXPECT_EQ(achternaamVan(ids[i]), QStringLiteral("Bijgewerkt"));
        EXPECT_TRUE(rijSlot(ids[i]).door.isEmpty());
    }
}

// ---- one workstation, two connections ---------------------------------------------------------

TEST_P(DossierBewerkingTest, ReleaseClearsOnlyItsOwnLockAndTheForcedUnlockClearsAny)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    auto eerste = db().lock(id, QStringLiteral("jan"));
    ASSERT_TRUE(eerste);
    EXPECT_TRUE(db().houdtSlot(*eerste));
    EXPECT_FALSE(eerste->isOvername());
    EXPECT_TRUE(db().unlock(*eerste));
    EXPECT_TRUE(rijSlot(id).door.isEmpty());
    EXPECT_TRUE(rijSlot(id).token.isEmpty());

    eerste = db().lock(id, QStringLiteral("jan"));
    ASSERT_TRUE(eerste);
    std::shared_ptr<BewerkingSlotT> tweede;
    {
        ScopedClockOverrideT later(kDagLater);
        tweede = db().lock(id, QStringLiteral("jan"));
    }
    ASSERT_TRUE(tweede) << "a stale lock is taken over, by its own user too";
    EXPECT_EQ(tweede->overgenomen.lockedBy, QStringLiteral("jan"));
    EXPECT_DOUBLE_EQ(tweede->overgenomen.lockedSince, kNu);
    EXPECT_FALSE(db().houdtSlot(*eerste));
    EXPECT_TRUE(db().unlock(*eerste));
    EXPECT_EQ(rijSlot(id).token, tweede->token) << "the lost holder's release leaves the new lock";
    EXPECT_TRUE(db().houdtSlot(*tweede));

    EXPECT_TRUE(db().unlock(id));
    EXPECT_TRUE(rijSlot(id).door.isEmpty());
    EXPECT_TRUE(rijSlot(id).token.isEmpty()) << "the forced unlock clears any token";
    EXPECT_FALSE(db().houdtSlot(*tweede));
}

TEST_P(DossierBewerkingTest, ASaveAfterTheForcedUnlockIsKeptAsACopy)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    DossierBewerkingT bewerking = db().openVoorBewerking(id, QStringLiteral("jan"));
    ASSERT_TRUE(bewerking);
    EXPECT_EQ(dossier(*bewerking.storage).LockedBy.getValue(), QStringLiteral("jan")) << "read under the lock";
    auto beheerder = open();
    ASSERT_TRUE(beheerder->unlock(id));

    achternaamVeld(*bewerking.storage).setValue(QStringLiteral("Visser"));
    try {
        bewerking.storage->save();
        FAIL() << "the save must be refused";
    } catch (const EBerekeningOvergenomenError &geweigerd) {
        EXPECT_EQ(geweigerd.message(),
                  kSlotVerwijderd + kAlsKopieBewaard.arg(QStringLiteral("Kopie Aankoop Jansen"), kInHetzelfdeDossier));
        EXPECT_TRUE(geweigerd.houder().lockedBy.isEmpty());
        EXPECT_EQ(achternaamVan(geweigerd.kopieId()), QStringLiteral("Visser"));
        EXPECT_EQ(bewerking.slot->hypotheekId, geweigerd.kopieId()) << "the opening goes on in its copy";
    }
    EXPECT_EQ(achternaamVan(id), QStringLiteral("Jansen"));
    EXPECT_TRUE(rijSlot(id).door.isEmpty()) << "nobody's lock is written back";
}

TEST_P(DossierBewerkingTest, ARefusedRemovalRemovesNothing)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    DossierBewerkingT bewerking = db().openVoorBewerking(id, QStringLiteral("jan"));
    ASSERT_TRUE(bewerking);
    auto ander = open();
    {
        ScopedClockOverrideT later(kDagLater);
        ASSERT_TRUE(ander->lock(id, QStringLiteral("piet")));
    }
    try {
        bewerking.storage->remove();
        FAIL() << "the removal must be refused";
    } catch (const EBerekeningOvergenomenError &geweigerd) {
        EXPECT_EQ(geweigerd.message(),
                  kOvergenomen.arg(QStringLiteral("piet"), DateTimeToText(kDagLater)) + kNietVerwijderd);
        EXPECT_TRUE(geweigerd.kopieId().isEmpty());
    }
    EXPECT_EQ(achternaamVan(id), QStringLiteral("Jansen"));
}

TEST_P(DossierBewerkingTest, OpeningReadsWhatAnotherConnectionSavedNotTheCache)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    // This workstation has read the dossier (its cache holds the rows).
    EXPECT_EQ(achternaam(*db().openDossier(id)), QStringLiteral("Jansen"));

    auto ander = open();
    {
        DossierBewerkingT bewerking = ander->openVoorBewerking(id, QStringLiteral("piet"));
        ASSERT_TRUE(bewerking);
        achternaamVeld(*bewerking.storage).setValue(QStringLiteral("Bakker"));
        bewerking.storage->save();
        ASSERT_TRUE(ander->unlock(*bewerking.slot));
    }
    DossierBewerkingT bewerking = db().openVoorBewerking(id, QStringLiteral("jan"));
    ASSERT_TRUE(bewerking);
    EXPECT_EQ(achternaam(*bewerking.storage), QStringLiteral("Bakker"));
}

TEST_P(DossierBewerkingTest, AStaleLockAnOpeningHoldsStaysUntilTakenOver)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    DossierBewerkingT bewerking = db().openVoorBewerking(id, QStringLiteral("jan"));
    ASSERT_TRUE(bewerking);
    ScopedClockOverrideT later(kDagLater);
    auto lezer = open();
    DossierSlotT slot;
    EXPECT_FALSE(lezer->isLocked(bewerking.slot->objectId, slot)) << "stale counts as free";
    EXPECT_NE(lezer->openDossier(id), nullptr);
    EXPECT_EQ(rijSlot(id).door, QStringLiteral("jan")) << "a reader does not end an opening";
    achternaamVeld(*bewerking.storage).setValue(QStringLiteral("Visser"));
    EXPECT_NO_THROW(bewerking.storage->save());
    EXPECT_EQ(achternaamVan(id), QStringLiteral("Visser"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DossierBewerkingTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
