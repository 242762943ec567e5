// The dossier database on SQLite and PostgreSQL: the lock (fresh, stale,
// forced, racing), the searches with their office scope and hostile search
// texts, person dossiers by BSN, and a whole dossier created, saved,
// searched, opened, copied with its non-life calculation, archived and
// restored.

#include "core/base/Clock.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "model/databases/SchadeDatabase.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <QFile>

#include <atomic>
#include <barrier>
#include <mutex>
#include <thread>

using namespace hypotheek_test;

namespace {

[[maybe_unused]] const auto *const kLogMap = ::testing::AddGlobalTestEnvironment(new LogMapOmgevingT);

const TDateTime kTestMoment = 46000.5; // a fixed moment for every test

class HypotheekDatabaseTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        SchadeDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        fArchief = profiel(QStringLiteral("ArchiefHypDatabase"));
        fSchadeProfiel = profiel(QStringLiteral("SchadeDatabase"));
        HypotheekDatabaseT::setMelder([this](const QString &aTekst, const QString &aTitel) {
            fMeldingen << aTitel + QLatin1Char('|') + aTekst;
        });
    }
    void TearDown() override
    {
        HypotheekDatabaseT::setMelder({});
        fDb.reset();
        fSchade.reset();
        DatabaseFixtureT::TearDown();
    }

    HypotheekDatabaseT &db()
    {
        if (!fDb) {
            fDb = open();
            fDb->setSchadeDatabase(&schade());
            fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor1"), false));
        }
        return *fDb;
    }
    std::unique_ptr<HypotheekDatabaseT> open()
    {
        auto database = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")), fArchief);
        database->store().queryCache().setReportFolder(QString());
        database->directeVerbinding().queryCache().setReportFolder(QString());
        return database;
    }
    SchadeDatabaseT &schade()
    {
        if (!fSchade) {
            fSchade = std::make_unique<SchadeDatabaseT>(fSchadeProfiel, mappingTekst(QStringLiteral("schadedb")));
            fSchade->store().queryCache().setReportFolder(QString());
        }
        return *fSchade;
    }

    // A saved dossier of that office; gives its HypotheekId.
    QString bewaar(const QString &anAchternaam, const QString &aKantoor = QStringLiteral("KANTOOR1"),
                   TDateTime aGeboren = 30000.0, int aSoort = 1)
    {
        auto storage = db().newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, aKantoor);
        auto &alg = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.Achternaam.setValue(anAchternaam);
        alg.Omschrijving.setValue(QStringLiteral("Aankoop ") + anAchternaam);
        dossier.BrowseOnlyNaamClient.setValue(anAchternaam);
        dossier.BrowseOnlyOmschrijving.setValue(alg.Omschrijving.getValue());
        dossier.BrowseOnlyGeboorteDatumClient.setValue(aGeboren);
        dossier.BrowseOnlySoortAanvraag.setValue(aSoort);
        storage->save();
        return dossier.HypotheekId.getValue();
    }

    void zetSlot(const QString &anId, const QVariant &aDoor, const QVariant &aSinds)
    {
        db().directeVerbinding().executeCommand(
            QStringLiteral("UPDATE Hypotheek SET LockedBy=?, LockedSince=? WHERE hypotheekId=?"), {aDoor, aSinds, anId});
    }
    QVariant slotVan(const QString &anId)
    {
        auto rows = db().directeVerbinding().executeSQL(
            QStringLiteral("SELECT LockedBy FROM Hypotheek WHERE hypotheekId=") +
                db().directeVerbinding().dialect().stringLiteral(anId),
            false);
        return rows && !rows->isEof() ? rows->getFieldValues(0) : QVariant();
    }
    qint32 sleutel(const QString &anId)
    {
        auto id = db().store().findStorageIdentifier(anId);
        return id ? static_cast<BDEObjectStorageIdentifierT &>(*id).key() : -1;
    }
    QStringList namen(const std::vector<HypotheekZoekResultaatT> &aLijst)
    {
        QStringList result;
        for (const auto &r : aLijst)
            result << r.naam;
        return result;
    }

    ScopedClockOverrideT fKlok{kTestMoment};
    DatabaseProfileT fProfiel;
    DatabaseProfileT fArchief;
    DatabaseProfileT fSchadeProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<SchadeDatabaseT> fSchade;
    QStringList fMeldingen;
};

// ---- the lock ----------------------------------------------------------------------------------

TEST_P(HypotheekDatabaseTest, LockOf23HoursBlocksAndOf25HoursIsCleared)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    zetSlot(id, QStringLiteral("piet"), kTestMoment - 23.0 / 24.0);
    EXPECT_EQ(db().openDossier(id), nullptr);
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen[0].startsWith(QStringLiteral(" Reeds geopend|De berekening is al geopend door \" piet \", vanaf ")));
    EXPECT_TRUE(fMeldingen[0].contains(QStringLiteral(".\rAls u zeker weet dat \"piet\" de berekening niet (meer) open heeft")));
    EXPECT_FALSE(db().lock(id, QStringLiteral("klaas")));
    EXPECT_EQ(slotVan(id).toString(), QStringLiteral("piet"));

    zetSlot(id, QStringLiteral("piet"), kTestMoment - 25.0 / 24.0);
    EXPECT_NE(db().openDossier(id), nullptr);
    EXPECT_TRUE(slotVan(id).isNull()) << "a stale lock is cleared in the database";
}

// A reading of the selected dossier (the pension planner's) while the
// adviser's own opening holds it: he is named and told which window to
// close, never invited to break his own lock.
TEST_P(HypotheekDatabaseTest, AReadingOfTheAdvisersOwnOpenDossierNamesHimAndTheWindowToClose)
{
    auto &omgeving = EnvironmentInstellingenObjectT::getInstance();
    const QString eerder = omgeving.getGebruikersnaam();
    omgeving.setGebruikersnaam(QStringLiteral("jan"));
    const QString id = bewaar(QStringLiteral("Jansen"));
    zetSlot(id, QStringLiteral("Jan"), kTestMoment - 1.0 / 24.0);
    EXPECT_EQ(db().openDossier(id), nullptr);
    omgeving.setGebruikersnaam(eerder);
    ASSERT_EQ(fMeldingen.size(), 1);
    EXPECT_TRUE(fMeldingen[0].startsWith(QStringLiteral(" Reeds geopend|U heeft deze berekening zelf al geopend, als \"Jan\", vanaf ")))
        << fMeldingen[0].toStdString();
    EXPECT_TRUE(fMeldingen[0].contains(QStringLiteral("Sluit eerst het dossiervenster waarin zij openstaat")));
    EXPECT_FALSE(fMeldingen[0].contains(QStringLiteral("slotje")));
}

TEST_P(HypotheekDatabaseTest, StaleLockCanBeTakenOverAndFreshOneByNobodyElse)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    zetSlot(id, QStringLiteral("piet"), kTestMoment - 25.0 / 24.0);
    EXPECT_TRUE(db().lock(id, QStringLiteral("klaas")));
    EXPECT_EQ(slotVan(id).toString(), QStringLiteral("klaas"));
    EXPECT_FALSE(db().lock(id, QStringLiteral("klaas"))) << "a fresh lock refuses everybody, its holder too";
    EXPECT_TRUE(db().unlock(id));
    EXPECT_TRUE(db().lock(id, QStringLiteral("piet")));
    EXPECT_TRUE(db().unlock(QStringLiteral("geen-rij"))) << "an id without a row still gives true";
}

TEST_P(HypotheekDatabaseTest, LockWithoutSinceIsFreeAndForceKeepsAFreshLock)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    zetSlot(id, QStringLiteral("piet"), QVariant());
    DossierSlotT slot;
    EXPECT_FALSE(db().isLocked(sleutel(id), slot));

    zetSlot(id, QStringLiteral("piet"), kTestMoment - 0.1);
    EXPECT_TRUE(db().isLocked(sleutel(id), slot));
    EXPECT_EQ(slot.lockedBy, QStringLiteral("piet"));
    auto identifier = db().store().findStorageIdentifier(id);
    EXPECT_NE(db().openStorage(identifier.get(), true), nullptr);
    EXPECT_EQ(slotVan(id).toString(), QStringLiteral("piet"));
    EXPECT_TRUE(fMeldingen.isEmpty());
}

TEST_P(HypotheekDatabaseTest, ImportModeRefusesSilently)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    zetSlot(id, QStringLiteral("piet"), kTestMoment - 0.1);
    QFile marker(path("bin/") + HypotheekDatabaseT::kImportMarkering);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_EQ(db().openDossier(id), nullptr);
    EXPECT_TRUE(fMeldingen.isEmpty());
}

TEST_P(HypotheekDatabaseTest, AFailingLockTestCountsAsLocked)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    const qint32 key = sleutel(id);
    db().directeVerbinding().executeCommand(QStringLiteral("DROP TABLE Hypotheek"));
    DossierSlotT slot;
    EXPECT_TRUE(db().isLocked(key, slot));
    EXPECT_FALSE(db().lock(id, QStringLiteral("klaas")));
}

TEST_P(HypotheekDatabaseTest, TwoConnectionsRacingForOneLockExactlyOneWins)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    fDb.reset();
    const QString mapping = mappingTekst(QStringLiteral("hypdb"));
    for (int ronde = 0; ronde < 5; ++ronde) {
        open()->unlock(id);
        std::atomic<int> winnaars{0};
        std::atomic<int> geweigerd{0};
        std::atomic<int> fouten{0};
        std::barrier start(2);
        std::mutex openen;
        // A connection belongs to the thread that opened it: each thread
        // opens its own (one after the other: opening registers the model
        // classes), and the two lock statements run at the same moment.
        auto neem = [&](const QString &aGebruiker) {
            std::unique_ptr<HypotheekDatabaseT> database;
            try {
                std::lock_guard<std::mutex> een(openen);
                database = std::make_unique<HypotheekDatabaseT>(fProfiel, mapping);
            } catch (...) {
                ++fouten;
            }
            start.arrive_and_wait();
            if (!database)
                return;
            try {
                if (database->neemSlot(id, aGebruiker).slot)
                    ++winnaars;
                else
                    ++geweigerd;
            } catch (...) {
                ++fouten;
            }
        };
        std::thread a(neem, QStringLiteral("a"));
        std::thread b(neem, QStringLiteral("b"));
        a.join();
        b.join();
        EXPECT_EQ(fouten.load(), 0) << "round " << ronde;
        EXPECT_EQ(winnaars.load(), 1) << "round " << ronde;
        EXPECT_EQ(geweigerd.load(), 1) << "round " << ronde;
    }
}

// ---- a listed row ------------------------------------------------------------------------------

// The browse window asks a row's key and intermediary by its object; the
// answer is the database's of now, not one of a moment ago that the direct
// connection's query cache kept while the object store saved the row.
TEST_P(HypotheekDatabaseTest, TheKeyAndIntermediaryOfAListedRowAreReadAfresh)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    const BDEObjectStorageIdentifierT rij(sleutel(id));
    EXPECT_EQ(db().getHypotheekId(rij), id);
    EXPECT_TRUE(db().getHKTPTPNR(rij).isEmpty());
    {
        auto storage = db().openDossier(id);
        ASSERT_NE(storage, nullptr);
        static_cast<NewDossierDataT &>(*storage->getObject()).HKTPTPNR.setValue(QStringLiteral("TP-7"));
        storage->save();
    }
    EXPECT_EQ(db().getHKTPTPNR(rij), QStringLiteral("TP-7"));
    EXPECT_EQ(db().getHypotheekId(rij), id);
}

// ---- searching ---------------------------------------------------------------------------------

TEST_P(HypotheekDatabaseTest, SearchIsScopedByTheUsersOffice)
{
    bewaar(QStringLiteral("Jansen"), QStringLiteral("KANTOOR1"));
    bewaar(QStringLiteral("Janssen"), QStringLiteral("KANTOOR2"));
    EXPECT_EQ(namen(db().searchDossiers(QStringLiteral("jans"), false, 0)), QStringList{QStringLiteral("Jansen")});

    // The edited office name does not widen the scope; only an administrator
    // of the master office sees every office.
    db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("master"), false));
    EXPECT_TRUE(db().searchDossiers(QStringLiteral("jans"), false, 0).empty());
    db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral(""), true));
    EXPECT_TRUE(db().searchDossiers(QStringLiteral("jans"), false, 0).empty());
    db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("Master"), true));
    EXPECT_EQ(db().searchDossiers(QStringLiteral("jans"), false, 0).size(), 2u);
    db().setZoekBereik(std::nullopt);
    EXPECT_TRUE(db().searchDossiers(QStringLiteral("jans"), false, 0).empty());
}

TEST_P(HypotheekDatabaseTest, SearchTextIsTakenLiterally)
{
    bewaar(QStringLiteral("'t Hart"));
    bewaar(QStringLiteral("Hartman"));
    bewaar(QStringLiteral("50%_korting"));
    EXPECT_EQ(namen(db().searchDossiers(QStringLiteral("'t hart"), false, 0)), QStringList{QStringLiteral("'t Hart")});
    EXPECT_EQ(namen(db().searchDossiers(QStringLiteral("%"), false, 0)), QStringList{QStringLiteral("50%_korting")});
    EXPECT_EQ(namen(db().searchDossiers(QStringLiteral("_"), false, 0)), QStringList{QStringLiteral("50%_korting")});
    EXPECT_TRUE(db().searchDossiers(QStringLiteral("x' OR '1'='1"), false, 0).empty());
    EXPECT_TRUE(db().searchDossiers(QStringLiteral("\\"), false, 0).empty());
    EXPECT_EQ(db().searchDossiers(QStringLiteral("hart"), false, 0).size(), 2u);
}

TEST_P(HypotheekDatabaseTest, SearchByBirthDateFillsTheListRecord)
{
    bewaar(QStringLiteral("Jansen"), QStringLiteral("KANTOOR1"), 30000.0, 1);
    bewaar(QStringLiteral("Pietersen"), QStringLiteral("KANTOOR1"), 30001.0, 10);
    auto lijst = db().searchDossiers(QString(), true, 30001.0);
    ASSERT_EQ(lijst.size(), 1u);
    const HypotheekBrowseDataT &r = *lijst[0].dossier;
    EXPECT_EQ(r.AchternaamClient.getValue(), QStringLiteral("Pietersen"));
    EXPECT_EQ(r.Omschrijving.getValue(), QStringLiteral("Aankoop Pietersen"));
    EXPECT_DOUBLE_EQ(r.GeboorteDatumClient.getValue(), 30001.0);
    EXPECT_DOUBLE_EQ(r.AanmaakDatum.getValue(), kTestMoment);
    EXPECT_TRUE(r.SoortAanvraag.isNull()) << "a stored kind of 10 leaves the kind empty";
    EXPECT_EQ(db().searchDossiers(QString(), true, 30000.0)[0].dossier->SoortAanvraag.getValue(), 1);
}

// ---- person dossiers ---------------------------------------------------------------------------

TEST_P(HypotheekDatabaseTest, PersonDossierSearchFindsTheBsnInEveryNotation)
{
    DossierDatabaseT personen(db());
    const struct
    {
        const char *achternaam;
        const char *bsn;
    } rijen[] = {{"Punt", "1234.56.789"}, {"Plat", "123456789"}, {"Spatie", "1234 56 789"}, {"Ander", "987654321"}};
    for (const auto &rij : rijen) {
        auto storage = personen.newDossier();
        auto &dossier = static_cast<DossierDataT &>(*storage->getObject());
        auto &client = dossier.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        client.Achternaam.setValue(QString::fromLatin1(rij.achternaam));
        client.Sofinummer.setValue(QString::fromLatin1(rij.bsn));
        dossier.updateSummary();
        dossier.HypArrayID.addNew().HypID.setValue(QStringLiteral("HYP-") + QString::fromLatin1(rij.achternaam));
        storage->save();
    }
    QStringList gevonden;
    for (const DossierInfoT &info : personen.searchDossiers(QStringLiteral("1234.56.789"), {}, {}, 0))
        gevonden << info.clientNaam;
    EXPECT_EQ(gevonden, (QStringList{QStringLiteral("Plat"), QStringLiteral("Punt"), QStringLiteral("Spatie")}));
    EXPECT_EQ(personen.searchDossiers(QStringLiteral("123456789"), {}, {}, 0).size(), 1u);
    EXPECT_EQ(personen.searchDossiers({}, QStringLiteral("pla"), {}, 0).size(), 1u);
    ASSERT_EQ(personen.getDossiersForHypotheek(QStringLiteral("HYP-Ander")).size(), 1u);
    EXPECT_EQ(personen.getDossiersForHypotheek(QStringLiteral("HYP-Ander"))[0].BSN1, QStringLiteral("987654321"));

    db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor2"), true));
    EXPECT_TRUE(personen.searchDossiers(QStringLiteral("123456789"), {}, {}, 0).empty());
}

// A person dossier of an office with one client (and a partner when a
// partner name is given); saved with its summary columns.
QString bewaarPersoonsdossier(DossierDatabaseT &aPersonen, const QString &aKantoor, const QString &anAchternaam,
                              const QString &aBSN, TDateTime aGeboren, const QString &aDossierNaam,
                              const QString &aPartner = {})
{
    auto storage = aPersonen.newDossier();
    auto &dossier = static_cast<DossierDataT &>(*storage->getObject());
    dossier.KantoorID.setValue(aKantoor);
    auto &client = dossier.personenID.getItems(0).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    client.Achternaam.setValue(anAchternaam);
    client.Sofinummer.setValue(aBSN);
    client.GeboorteDatum.setValue(aGeboren);
    if (!aPartner.isEmpty()) {
        dossier.addPartner();
        dossier.personenID.getItems(1).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(aPartner);
    }
    dossier.DossierNaam.setValue(aDossierNaam);
    dossier.updateSummary();
    storage->save();
    return dossier.DossierID.getValue();
}

TEST_P(HypotheekDatabaseTest, PersonDossierKeepsItsClientProfilesAndTheMomentItWasSaved)
{
    DossierDatabaseT personen(db());
    auto storage = personen.newDossier();
    auto &dossier = static_cast<DossierDataT &>(*storage->getObject());
    dossier.AanmaakDatum.setValue(kTestMoment - 10.0);
    dossier.LaatstGeopendDatum.setValue(kTestMoment - 10.0);
    KlantProfielDataT &profiel = dossier.KlantprofielID.getKlantProfiel();
    profiel.BurgerlijkeStaat.setValue(3);
    profiel.KlantProfielOnNew.setValue(true);
    profiel.KlantProfielMemo.getKlantProfielMemo().KHBConstructie.setValue(QStringLiteral("Annuïteit"));
    dossier.KlantprofielNewID.getKlantProfielNew().KlantProfielOn.setValue(true);
    dossier.KlantprofielNewID.getKlantProfielNew().KFDMotivatie.setValue(true);
    dossier.updateSummary();
    const QString id = dossier.DossierID.getValue();
    DossierDataT::saveOpened(*storage);
    EXPECT_DOUBLE_EQ(dossier.LaatstGeopendDatum.getValue(), kTestMoment);

    // Read back through a connection of its own, past every cache.
    fDb.reset();
    DossierDatabaseT weer(db());
    auto terug = weer.openDossier(id);
    ASSERT_TRUE(terug);
    auto &t = static_cast<DossierDataT &>(*terug->getObject());
    EXPECT_DOUBLE_EQ(t.LaatstGeopendDatum.getValue(), kTestMoment);
    EXPECT_DOUBLE_EQ(t.AanmaakDatum.getValue(), kTestMoment - 10.0);
    const KlantProfielDataT &p = t.KlantprofielID.getKlantProfiel();
    EXPECT_EQ(p.BurgerlijkeStaat.getValue(), 3);
    EXPECT_TRUE(p.KlantProfielOnNew.getValue());
    EXPECT_EQ(p.KlantProfielMemo.getKlantProfielMemo().KHBConstructie.getValue(), QStringLiteral("Annuïteit"));
    EXPECT_TRUE(t.KlantprofielNewID.getKlantProfielNew().KlantProfielOn.getValue());
    EXPECT_TRUE(t.KlantprofielNewID.getKlantProfielNew().KFDMotivatie.getValue());
}

TEST_P(HypotheekDatabaseTest, PersonDossierSearchKeepsTheScopeForEveryCriterion)
{
    DossierDatabaseT personen(db());
    const TDateTime geboren = 30000.0;
    bewaarPersoonsdossier(personen, QStringLiteral("KANTOOR1"), QStringLiteral("Bakker"), QStringLiteral("111.222.333"),
                          geboren, QStringLiteral("Huis Bakker"));
    bewaarPersoonsdossier(personen, QStringLiteral("KANTOOR2"), QStringLiteral("Bakker"), QStringLiteral("111.222.333"),
                          geboren, QStringLiteral("Huis Bakker"));
    const struct
    {
        const char *bsn, *achternaam, *dossierNaam;
        TDateTime geboren;
    } criteria[] = {{"111.222.333", "", "", 0},
                    {"", "bak", "", 0},
                    {"", "", "huis", 0},
                    {"", "", "", geboren},
                    {"", "", "", 0}};
    for (const auto &c : criteria) {
        SCOPED_TRACE(std::string(c.bsn) + "/" + c.achternaam + "/" + c.dossierNaam + "/" + std::to_string(c.geboren));
        const auto zoek = [&] {
            return personen.searchDossiers(QString::fromLatin1(c.bsn), QString::fromLatin1(c.achternaam),
                                           QString::fromLatin1(c.dossierNaam), c.geboren);
        };
        db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor1"), false));
        EXPECT_EQ(zoek().size(), 1u) << "the user's own office";
        db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("master"), false));
        EXPECT_TRUE(zoek().empty()) << "the master office's name alone does not widen the scope";
        db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral(""), true));
        EXPECT_TRUE(zoek().empty()) << "an empty office name does not widen the scope";
        db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("Master"), true));
        EXPECT_EQ(zoek().size(), 2u) << "an administrator of the master office";
        db().setZoekBereik(std::nullopt);
        EXPECT_TRUE(zoek().empty());
    }
}

TEST_P(HypotheekDatabaseTest, PersonDossierSearchTakesTextLiterallyAndTheBirthDateFirst)
{
    DossierDatabaseT personen(db());
    bewaarPersoonsdossier(personen, QStringLiteral("KANTOOR1"), QStringLiteral("'t Hart"), QStringLiteral("123.456.782"),
                          30000.0, QStringLiteral("50%_korting"), QStringLiteral("Visser"));
    bewaarPersoonsdossier(personen, QStringLiteral("KANTOOR1"), QStringLiteral("Hartman"), QStringLiteral("987.654.321"),
                          31000.0, QStringLiteral("Gewoon"));
    const auto clienten = [](const std::vector<DossierInfoT> &aLijst) {
        QStringList result;
        for (const DossierInfoT &info : aLijst)
            result << info.clientNaam;
        return result;
    };
    const QString hart = QStringLiteral("'t Hart");
    const QString hartman = QStringLiteral("Hartman");
    const struct
    {
        const char *bsn, *achternaam, *dossierNaam;
        TDateTime geboren;
        QStringList verwacht;
    } gevallen[] = {
        {"", "'t hart", "", 0, {hart}},
        {"", "hart", "", 0, {hart, hartman}},
        {"", "viss", "", 0, {hart}},                    // the partner's surname
        {"", "%", "", 0, {}},                           // wildcards are plain characters
        {"", "_", "", 0, {}},
        {"", "", "%", 0, {hart}},
        {"", "", "_k", 0, {hart}},
        {"", "x' OR '1'='1", "", 0, {}},
        {"x' OR '1'='1", "", "", 0, {}},
        {"", "", "x') OR ('1'='1", 0, {}},
        {"123.456.782", "", "", 0, {hart}},
        {"987.654.321", "hart", "gewoon", 0, {hartman}}, // the BSN before the names
        {"987.654.321", "", "", 30000.0, {hart}},         // the birth date before everything
        {"", "", "", 0, {hart, hartman}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.bsn) + "/" + g.achternaam + "/" + g.dossierNaam);
        EXPECT_EQ(clienten(personen.searchDossiers(QString::fromUtf8(g.bsn), QString::fromUtf8(g.achternaam),
                                                   QString::fromUtf8(g.dossierNaam), g.geboren)),
                  g.verwacht);
    }
    EXPECT_EQ(personen.searchDossiers({}, QStringLiteral("hart"), {}, 0)[0].partnerNaam, QStringLiteral("Visser"));
}

// Imports, incoming messages and other callers reach the searches with text
// the window never sees: a NUL character is left out, so the text around it
// is searched for, and no statement fails on either engine.
TEST_P(HypotheekDatabaseTest, SearchTextWithANulCharacterSearchesTheTextAroundIt)
{
    const auto mislukt = [] {
        GetLog().flush();
        QFile log(GetLog().getFileName());
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("Zoeken afgebroken") : qsizetype(0);
    };
    const qsizetype mislukteVooraf = mislukt();
    const QChar nul(0);
    bewaar(QStringLiteral("Jansen"));
    bewaar(QStringLiteral("Bakker"));
    DossierDatabaseT personen(db());
    bewaarPersoonsdossier(personen, QStringLiteral("KANTOOR1"), QStringLiteral("Bakker"), QStringLiteral("111.222.333"),
                          30000.0, QStringLiteral("Huis Bakker"));
    bewaarPersoonsdossier(personen, QStringLiteral("KANTOOR1"), QStringLiteral("Jansen"), QStringLiteral("444.555.666"),
                          31000.0, QStringLiteral("Flat Jansen"));

    EXPECT_EQ(namen(db().searchDossiers(QStringLiteral("jan") + nul + QStringLiteral("sen"), false, 0)),
              QStringList{QStringLiteral("Jansen")});
    EXPECT_EQ(namen(db().searchDossiers(nul + QStringLiteral("bak"), false, 0)), QStringList{QStringLiteral("Bakker")});
    EXPECT_TRUE(db().searchDossiers(QStringLiteral("visser") + nul, false, 0).empty());
    EXPECT_EQ(db().searchDossiers(QString(nul), false, 0).size(), 2u) << "as an empty text";

    const auto clienten = [](const std::vector<DossierInfoT> &aLijst) {
        QStringList result;
        for (const DossierInfoT &info : aLijst)
            result << info.clientNaam;
        return result;
    };
    const struct
    {
        QString bsn, achternaam, dossierNaam;
        QStringList verwacht;
    } gevallen[] = {
        {QStringLiteral("111.222") + nul + QStringLiteral(".333"), {}, {}, {QStringLiteral("Bakker")}},
        {QString(nul), QStringLiteral("jans"), {}, {QStringLiteral("Jansen")}}, // only a NUL: no BSN given
        {{}, QStringLiteral("bak") + nul + QStringLiteral("ker"), {}, {QStringLiteral("Bakker")}},
        {{}, QStringLiteral("de") + nul + QStringLiteral("vries"), {}, {}},
        {{}, {}, QStringLiteral("flat") + nul, {QStringLiteral("Jansen")}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE((g.bsn + QLatin1Char('/') + g.achternaam + QLatin1Char('/') + g.dossierNaam).toStdString());
        EXPECT_EQ(clienten(personen.searchDossiers(g.bsn, g.achternaam, g.dossierNaam, 0)), g.verwacht);
    }
    EXPECT_TRUE(personen.getDossiersForHypotheek(QStringLiteral("HYP") + nul).empty());

    // An office id with a NUL character is no office: its scope holds
    // nothing, and is never cleaned into the office without it.
    db().setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("kantoor1") + nul, false));
    EXPECT_TRUE(db().searchDossiers(QStringLiteral("jans"), false, 0).empty());
    EXPECT_TRUE(personen.searchDossiers({}, QStringLiteral("jans"), {}, 0).empty());

    EXPECT_EQ(mislukt(), mislukteVooraf) << "no search statement failed";
}

// ---- a whole dossier ---------------------------------------------------------------------------

TEST_P(HypotheekDatabaseTest, WholeDossierIsCopiedArchivedAndRestored)
{
    const QString id = bewaar(QStringLiteral("de Vries"));
    {
        auto storage = db().openVoorBewerking(id, QStringLiteral("jan")).storage;
        ASSERT_NE(storage, nullptr);
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        EXPECT_EQ(dossier.LockedBy.getValue(), QStringLiteral("jan"));
        dossier.HistoryHK.addNew();
        dossier.Status.getStatus().statusHDN.getStatusHDN().HDNStatus.setValue(3);
        dossier.HKId.setValue(QStringLiteral("HK1"));
        storage->save();
    }
    auto schadeStorage = schade().newStorage();
    auto &schadeRoot = static_cast<SchadeDataT &>(*schadeStorage->getObject());
    schadeRoot.HypotheekId.setValue(QStringLiteral("SCHADE1"));
    schadeRoot.ConnectedHypotheekId.setValue(id);
    schadeRoot.BrowseOnlyOmschrijving.setValue(QStringLiteral("Inboedel"));
    schadeRoot.GhsInb.getGhsInb().VerzSomInboedel.setValue(65000.0);
    schadeRoot.Algemeen.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(QStringLiteral("de Vries"));
    schadeStorage->save();

    QString kopieId;
    db().copyDossier(id, kopieId);
    EXPECT_TRUE(kopieId.isEmpty()) << "a locked dossier is not copied";
    ASSERT_TRUE(db().unlock(id));
    db().copyDossier(id, kopieId);
    ASSERT_EQ(kopieId.size(), 32);
    EXPECT_NE(kopieId, id);
    {
        auto kopie = db().openDossier(kopieId);
        ASSERT_NE(kopie, nullptr);
        auto &d = static_cast<NewDossierDataT &>(*kopie->getObject());
        EXPECT_EQ(d.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Kopie Aankoop de Vries"));
        EXPECT_TRUE(d.LockedBy.isNull());
        EXPECT_EQ(d.HistoryHK.getCount(), 0);
        EXPECT_TRUE(d.HKId.getValue().isEmpty());
        EXPECT_TRUE(d.Status.getStatus().statusHDN.getStatusHDN().HDNStatus.isNull());
    }
    EXPECT_EQ(schade().getConnectedSchadeId(kopieId), kopieId);
    auto schadeKopie = schade().openSchade(kopieId);
    ASSERT_NE(schadeKopie, nullptr);
    const auto &schadeKopieRoot = static_cast<SchadeDataT &>(*schadeKopie->getObject());
    EXPECT_EQ(schadeKopieRoot.BrowseOnlyOmschrijving.getValue(), QStringLiteral("Kopie Inboedel"));
    // The copy carries the sub-objects and the copied general data too.
    EXPECT_DOUBLE_EQ(schadeKopieRoot.GhsInb.getGhsInb().VerzSomInboedel.getValue(), 65000.0);
    EXPECT_EQ(schadeKopieRoot.Algemeen.getClientGegevens().Achternaam.getValue(), QStringLiteral("de Vries"));
    EXPECT_EQ(db().searchDossiers(QStringLiteral("vries"), false, 0).size(), 2u);

    ASSERT_TRUE(db().archiveerDossier(id));
    EXPECT_EQ(db().store().findStorageIdentifier(id), nullptr);
    EXPECT_EQ(db().searchDossiers(QStringLiteral("vries"), false, 0).size(), 1u);
    {
        auto gearchiveerd = db().getArchiefDatabase()->openDossier(id);
        ASSERT_NE(gearchiveerd, nullptr);
        auto &d = static_cast<NewDossierDataT &>(*gearchiveerd->getObject());
        EXPECT_DOUBLE_EQ(d.ArchiveerDatum.getValue(), kTestMoment);
        EXPECT_EQ(d.HistoryHK.getCount(), 1) << "the archive keeps the history";
    }
    ASSERT_TRUE(db().herstelDossier(id));
    auto terug = db().openDossier(id);
    ASSERT_NE(terug, nullptr);
    EXPECT_TRUE(static_cast<NewDossierDataT &>(*terug->getObject()).ArchiveerDatum.isNull());
    EXPECT_EQ(db().getArchiefDatabase()->store().findStorageIdentifier(id), nullptr);
}

TEST_P(HypotheekDatabaseTest, NonLifeUnlockAndCopyWithoutConnection)
{
    const QString id = bewaar(QStringLiteral("Jansen"));
    EXPECT_TRUE(schade().getConnectedSchadeId(id).isEmpty());
    QString kopieId;
    db().copyDossier(id, kopieId);
    EXPECT_FALSE(kopieId.isEmpty());
    EXPECT_TRUE(schade().getConnectedSchadeId(kopieId).isEmpty());
    EXPECT_TRUE(schade().unlock(QStringLiteral("geen-rij")));
}

INSTANTIATE_TEST_SUITE_P(Engines, HypotheekDatabaseTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace
