// Opening a stored calculation on a dossier database of its own (SQLite, and
// PostgreSQL when TARVO_TEST_PGSQL is set): the HDN question, the lock taken
// in the database before the tree is read (refused when held, released on
// every failure and when the wizard closes, taken over after a day with a
// history entry, from another workstation's process too), the browse list's
// holder and unlock, the head-office rules with the permit check, the
// acceptant question and the assignment window.

#include "shell/open/OpenBerekening.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "exchange/headoffice/HKTPHistorie.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "shell/advice/NewDossierMain.h"
#include "shell/browse/BrowseFilter.h"
#include "shell/browse/HypotheekBrowseStore.h"
#include "shell/login/FormRunner.h"
#include "shell/open/AanvraagToewijzen.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "tests/model/databases/TestWerkplek.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/SafetyNet.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/WizardView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <map>

using namespace hypotheek_test;
using namespace OpenBerekeningTeksten;

namespace {

const TDateTime kOpenMoment = 46020.5;

// The permit service as the test scripts it.
struct VergunningScriptT
{
    TfdCheck antwoord = fdOK;
    QString melding;
    bool onbereikbaar = false;
    QStringList vragen; // "permit|funder"
};

class ScriptedWFTT : public IWFTwebservice
{
public:
    explicit ScriptedWFTT(VergunningScriptT &aScript) : fScript(aScript) {}
    QString TestWFT() override { return QStringLiteral("ok"); }
    TfdCheck ValidateFDvergunning(const QString &aVergunningNr, const QString &aFunder,
                                  QString &aMelding) override
    {
        fScript.vragen << aVergunningNr + QLatin1Char('|') + aFunder;
        if (fScript.onbereikbaar)
            throw ETarvoError(QStringLiteral("verbinding geweigerd"));
        aMelding = fScript.melding;
        return fScript.antwoord;
    }

private:
    VergunningScriptT &fScript;
};

struct OpenerT
{
    std::unique_ptr<BDEObjectTreeStorageT> storage;
    std::shared_ptr<BerekeningSlotT> slot;
    int keer = 0;
    bool faalt = false;
    bool faaltOpServer = false;
};

class OpenBerekeningTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        fDb = open();
        HypotheekDatabaseT::setMelder([this](const QString &aTekst, const QString &aTitel) {
            databaseMeldingen << aTitel + QLatin1Char('|') + aTekst;
        });
        for (const char *naam : {"anna", "Jan", "kees"})
            static_cast<GebruikerDataT &>(kantoor.Gebruikers.addNew())
                .Inlognaam.setValue(QString::fromLatin1(naam));
        auto &tp = static_cast<HKTPTussenpersoonDataT &>(kantoor.HKTPTPS.addNew());
        tp.HKTPNummer.setValue(QStringLiteral("TP-0042"));
        tp.HKTPGroepIndex.setValue(2);
        tp.FDvergunningNr.setValue(QStringLiteral("12045678"));
        funders[QStringLiteral("ARR-KUSTLICHT")] = QStringLiteral("KUS");
    }
    void TearDown() override
    {
        opener.storage.reset();
        opener.slot.reset();
        HypotheekDatabaseT::setMelder({});
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    std::unique_ptr<HypotheekDatabaseT> open()
    {
        auto database =
            std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        database->store().queryCache().setReportFolder(QString());
        database->directeVerbinding().queryCache().setReportFolder(QString());
        return database;
    }

    OpenBerekeningServicesT services(HypotheekDatabaseT *aDatabase = nullptr)
    {
        HypotheekDatabaseT *database = aDatabase ? aDatabase : fDb.get();
        OpenBerekeningServicesT s;
        s.now = [] { return kOpenMoment; };
        s.userName = [this] { return gebruiker; };
        s.heeftBeheerderrechten = [this](const QString &aNaam) {
            return beheerders.contains(aNaam);
        };
        s.kantoor = [this] { return &kantoor; };
        s.database = [database]() -> HypotheekDatabaseT & { return *database; };
        s.vergunningClient = [this] { return std::make_unique<ScriptedWFTT>(vergunning); };
        s.funderCode = [this](const QString &anArrangement) {
            if (funderFaalt)
                throw ETarvoError(QStringLiteral("productdatabase niet bereikbaar"));
            return funders.count(anArrangement) ? funders.at(anArrangement) : QString();
        };
        s.rapporteerFout = [this](const QString &aTekst) { gerapporteerd << aTekst; };
        s.openHypotheekWizard = [this](std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                                       std::shared_ptr<BerekeningSlotT> aSlot) {
            ++opener.keer;
            if (opener.faalt)
                throw ETarvoError(QStringLiteral("venster niet te maken"));
            if (opener.faaltOpServer)
                throw ETarvoDBError(QStringLiteral("Deze sql-query kan niet worden uitgevoerd: \r\n\"SELECT * FROM "
                                                   "Kantoor\"\r\nSysteemmelding: server closed the connection"));
            opener.storage = std::move(aStorage);
            opener.slot = std::move(aSlot);
        };
        return s;
    }

    // A stored calculation; aVul sets its fields before the save.
    QString bewaar(const std::function<void(NewDossierDataT &)> &aVul = {})
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        dossier.BrowseOnlyNaamClient.setValue(QStringLiteral("Zandbergen, Eva"));
        if (aVul)
            aVul(dossier);
        storage->save();
        return dossier.HypotheekId.getValue();
    }
    std::unique_ptr<BDEObjectTreeStorageT> leesVrij(const QString &anId)
    {
        auto identifier = fDb->store().findStorageIdentifier(anId);
        return identifier ? fDb->openStorage(identifier.get(), false) : nullptr;
    }
    // The tree as another workstation reads it now.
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
    QVariant rijSlot(const QString &anId)
    {
        auto lezer = open();
        auto rows = lezer->directeVerbinding().executeSQL(
            QStringLiteral("SELECT LockedBy FROM Hypotheek WHERE hypotheekId=") +
                lezer->directeVerbinding().dialect().stringLiteral(anId),
            false);
        const QVariant waarde = rows && !rows->isEof() ? rows->getFieldValues(0) : QVariant();
        return waarde.isNull() || waarde.toString().isEmpty() ? QVariant() : waarde;
    }

    ScopedClockOverrideT fKlok{kOpenMoment};
    ScriptedDialogServiceT dialogs;
    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<HypotheekDatabaseT> fLezer;
    QString gebruiker = QStringLiteral("Jan");
    QStringList beheerders{QStringLiteral("Jan")};
    KantoorDataT kantoor;
    VergunningScriptT vergunning;
    std::map<QString, QString> funders;
    bool funderFaalt = false;
    OpenerT opener;
    QStringList gerapporteerd;
    QStringList databaseMeldingen;
};

// ---- HDN question
// --------------------------------------------------------------------------------

TEST_P(OpenBerekeningTest, HDNActionOneOrTwoAsksAndYesClosesTheIndicator)
{
    struct CaseT
    {
        int actie;
        int antwoord;
        bool gevraagd;
        int daarna;
    };
    const CaseT cases[] = {
        {0, IDYES, false, 0}, {1, IDYES, true, 3}, {1, IDNO, true, 1},
        {2, IDYES, true, 3},  {2, IDNO, true, 2},  {3, IDYES, false, 3},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(::testing::Message() << "HDNactie " << c.actie << " answer " << c.antwoord);
        const QString id = bewaar([&](NewDossierDataT &d) {
            d.HDNactie.setValue(c.actie);
            d.Status.getStatus().statusHDN.getStatusHDN().HDNactie.setValue(c.actie);
        });
        dialogs.clear();
        dialogs.addAnswer(c.antwoord);
        OpenBerekeningById(id, services());
        const bool gevraagd =
            !dialogs.requests().isEmpty() && dialogs.requests().at(0).text == kHDNVraag;
        EXPECT_EQ(gevraagd, c.gevraagd);
        if (c.gevraagd) {
            EXPECT_EQ(dialogs.requests().at(0).flags & MB_YESNO, MB_YESNO);
        }
        ASSERT_TRUE(opener.storage);
        auto gelezen = herlees(id);
        EXPECT_EQ(int(dossier(*gelezen).HDNactie.getValue()), c.daarna)
            << "stored before the wizard opens";
        EXPECT_EQ(
            int(dossier(*gelezen).Status.getStatus().statusHDN.getStatusHDN().HDNactie.getValue()),
            c.daarna);
        opener = OpenerT();
    }
}

// ---- the lock
// ------------------------------------------------------------------------------------

TEST_P(OpenBerekeningTest, OpeningTakesTheLockInTheRowAndTheTreeSaysTheSame)
{
    OpenBerekeningById(QStringLiteral("ONBEKEND"), services());
    EXPECT_EQ(opener.keer, 0) << "an unknown id does nothing";
    EXPECT_TRUE(dialogs.texts().isEmpty());

    const QString id = bewaar();
    OpenBerekeningById(id, services());
    ASSERT_EQ(opener.keer, 1);
    EXPECT_EQ(rijSlot(id).toString(), QStringLiteral("Jan"));
    const NewDossierDataT &d = dossier(*opener.storage);
    EXPECT_EQ(d.LockedBy.getValue(), QStringLiteral("Jan"));
    auto gelezen = herlees(id);
    EXPECT_EQ(dossier(*gelezen).LockedBy.getValue(), QStringLiteral("Jan"));
    EXPECT_DOUBLE_EQ(dossier(*gelezen).LockedSince.getValue(), d.LockedSince.getValue());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    opener.slot.reset(); // the opener lets go: the lock goes with it
    EXPECT_FALSE(rijSlot(id).isValid());
}

TEST_P(OpenBerekeningTest, ALockHeldByAnotherUserRefusesTheOpening)
{
    const QString id = bewaar();
    // Both workstations have read the calculation before either locks it.
    auto storage = leesVrij(id);
    ASSERT_TRUE(storage);
    auto ander = open();
    OpenBerekeningServicesT piet = services(ander.get());
    piet.userName = [] { return QStringLiteral("piet"); };
    OpenerT pietOpener;
    piet.openHypotheekWizard = [&](std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                                   std::shared_ptr<BerekeningSlotT> aSlot) {
        pietOpener.storage = std::move(aStorage);
        pietOpener.slot = std::move(aSlot);
    };
    OpenBerekening(ander->openDossier(id), piet);
    ASSERT_TRUE(pietOpener.slot);

    OpenBerekening(std::move(storage), services());
    EXPECT_EQ(opener.keer, 0) << "exactly one of the two gets the calculation";
    ASSERT_EQ(databaseMeldingen.size(), 1);
    EXPECT_TRUE(databaseMeldingen[0].startsWith(
        QStringLiteral(" Reeds geopend|De berekening is al geopend door \" piet \", vanaf ")))
        << databaseMeldingen[0].toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "refused before anything is asked";
    EXPECT_EQ(rijSlot(id).toString(), QStringLiteral("piet")) << "the holder keeps the lock";

    // Opened again while held.
    OpenBerekeningById(id, services());
    EXPECT_EQ(opener.keer, 0);
    EXPECT_EQ(databaseMeldingen.size(), 2);
    EXPECT_TRUE(dialogs.texts().isEmpty());

    pietOpener.slot.reset();
    pietOpener.storage.reset();
    EXPECT_FALSE(rijSlot(id).isValid());
}

TEST_P(OpenBerekeningTest, ATreeReadBeforeTheLockIsReadAgainUnderIt)
{
    const QString id = bewaar();
    auto eerderGelezen = leesVrij(id);
    ASSERT_TRUE(eerderGelezen);

    // Another adviser opens, changes, saves and closes in the meantime.
    auto ander = open();
    OpenBerekeningServicesT piet = services(ander.get());
    piet.userName = [] { return QStringLiteral("piet"); };
    OpenerT pietOpener;
    piet.openHypotheekWizard = [&](std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                                   std::shared_ptr<BerekeningSlotT> aSlot) {
        pietOpener.storage = std::move(aStorage);
        pietOpener.slot = std::move(aSlot);
    };
    OpenBerekeningById(id, piet);
    ASSERT_TRUE(pietOpener.storage);
    dossier(*pietOpener.storage).BrowseOnlyNaamClient.setValue(QStringLiteral("Bakker, Piet"));
    pietOpener.storage->save();
    pietOpener = OpenerT();

    OpenBerekening(std::move(eerderGelezen), services());
    ASSERT_EQ(opener.keer, 1);
    EXPECT_EQ(dossier(*opener.storage).BrowseOnlyNaamClient.getValue(), QStringLiteral("Bakker, Piet"))
        << "what was saved in between is what opens";
    opener.storage->save();
    EXPECT_EQ(dossier(*herlees(id)).BrowseOnlyNaamClient.getValue(), QStringLiteral("Bakker, Piet"));
}

TEST_P(OpenBerekeningTest, ATakenOverLockIsInTheHistoryAndTheFirstHoldersSaveBecomesACopy)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().Omschrijving.setValue(
            QStringLiteral("Oversluiten"));
    });
    OpenBerekeningById(id, services());
    ASSERT_TRUE(opener.storage);

    const TDateTime later = kOpenMoment + 25.0 / 24.0;
    ScopedClockOverrideT klok(later);
    auto ander = open();
    OpenBerekeningServicesT piet = services(ander.get());
    piet.userName = [] { return QStringLiteral("piet"); };
    piet.now = [later] { return later; };
    OpenerT pietOpener;
    piet.openHypotheekWizard = [&](std::unique_ptr<BDEObjectTreeStorageT> aStorage,
                                   std::shared_ptr<BerekeningSlotT> aSlot) {
        pietOpener.storage = std::move(aStorage);
        pietOpener.slot = std::move(aSlot);
    };
    OpenBerekeningById(id, piet);
    ASSERT_TRUE(pietOpener.storage) << "a lock of more than a day is taken over";
    {
        auto gelezen = herlees(id);
        const NewDossierDataT &d = dossier(*gelezen);
        EXPECT_EQ(d.LockedBy.getValue(), QStringLiteral("piet"));
        ASSERT_EQ(d.HistoryHK.getCount(), 1);
        const auto &item = static_cast<const NewDossierHistoryDataT &>(d.HistoryHK.getObjects(0));
        EXPECT_EQ(item.Info.getValue(), kSlotOvergenomen.arg(QStringLiteral("Jan"), DateTimeToText(kOpenMoment)));
        EXPECT_NEAR(item.Datum.getValue(), later, 1.0 / 86400) << "stored to the second";
    }
    dossier(*pietOpener.storage).BrowseOnlyNaamClient.setValue(QStringLiteral("Bakker, Piet"));
    pietOpener.storage->save();

    // The first holder's wizard saves: refused, kept as a copy.
    dossier(*opener.storage).BrowseOnlyNaamClient.setValue(QStringLiteral("Visser, Jan"));
    QString kopieId;
    try {
        opener.storage->save();
        ADD_FAILURE() << "the save must be refused";
    } catch (const EBerekeningOvergenomenError &geweigerd) {
        EXPECT_EQ(geweigerd.message(),
                  DossierBewerkingTeksten::kOvergenomen.arg(QStringLiteral("piet"), DateTimeToText(later))
                      + DossierBewerkingTeksten::kAlsKopieBewaard.arg(QStringLiteral("Kopie Oversluiten"), QString()));
        kopieId = geweigerd.kopieId();
    }
    EXPECT_EQ(dossier(*herlees(id)).BrowseOnlyNaamClient.getValue(), QStringLiteral("Bakker, Piet"));
    ASSERT_FALSE(kopieId.isEmpty());
    EXPECT_EQ(dossier(*herlees(kopieId)).BrowseOnlyNaamClient.getValue(), QStringLiteral("Visser, Jan"));

    // The first holder closes: the new holder's lock stays.
    opener.slot.reset();
    opener.storage.reset();
    EXPECT_EQ(rijSlot(id).toString(), QStringLiteral("piet"));
    EXPECT_FALSE(rijSlot(kopieId).isValid());
    dossier(*pietOpener.storage).BrowseOnlyNaamClient.setValue(QStringLiteral("Bakker, P."));
    EXPECT_NO_THROW(pietOpener.storage->save());
}

TEST_P(OpenBerekeningTest, TheBrowseListShowsTheHolderAndItsUnlockEndsTheOpening)
{
    const QString id = bewaar();
    OpenBerekeningById(id, services());
    ASSERT_TRUE(opener.storage);
    HypotheekBrowseStoreT lijst(*fDb, {});
    auto geopendDoor = [&] {
        for (const BrowseRowT &rij : lijst.fetch(BrowseFilterT(), BrowseOrderT(), 0, 10))
            if (rij.text(bfHypotheekId) == id)
                return rij.text(bfLockedBy);
        return QStringLiteral("<geen rij>");
    };
    EXPECT_EQ(geopendDoor(), QStringLiteral("Jan"));

    lijst.unlockCalculation(id);
    EXPECT_TRUE(geopendDoor().isEmpty());
    EXPECT_FALSE(rijSlot(id).isValid());
    dossier(*opener.storage).BrowseOnlyNaamClient.setValue(QStringLiteral("Visser, Jan"));
    EXPECT_THROW(opener.storage->save(), EBerekeningOvergenomenError) << "the unlocked opening writes nothing over";
    EXPECT_EQ(dossier(*herlees(id)).BrowseOnlyNaamClient.getValue(), QStringLiteral("Zandbergen, Eva"));
}

TEST_P(OpenBerekeningTest, AStaleLockOfAnotherWorkstationIsTakenOverAndItsSaveRefused)
{
    const QString id = bewaar();
    WerkplekProcesT ander(QStringLiteral("piet"), fProfiel, fDir.path());
    ASSERT_EQ(ander.antwoord(), QStringLiteral("klaar 0")) << ander.fouten().toStdString();
    ander.vraag(QStringLiteral("klok %1").arg(kOpenMoment, 0, 'f', 6));
    ASSERT_EQ(ander.vraag(QStringLiteral("open %1 piet").arg(id)), QStringLiteral("ok"));

    const TDateTime later = kOpenMoment + 25.0 / 24.0;
    ScopedClockOverrideT klok(later);
    OpenBerekeningServicesT s = services();
    s.now = [later] { return later; };
    OpenBerekeningById(id, s);
    ASSERT_EQ(opener.keer, 1);
    NewDossierDataT &d = dossier(*opener.storage);
    ASSERT_EQ(d.HistoryHK.getCount(), 1);
    EXPECT_EQ(static_cast<const NewDossierHistoryDataT &>(d.HistoryHK.getObjects(0)).Info.getValue(),
              kSlotOvergenomen.arg(QStringLiteral("piet"), DateTimeToText(kOpenMoment)));

    EXPECT_EQ(ander.vraag(QStringLiteral("zet Bakker")), QStringLiteral("ok"));
    const QString weigering = ander.vraag(QStringLiteral("bewaar"));
    EXPECT_TRUE(weigering.contains(
        DossierBewerkingTeksten::kOvergenomen.arg(QStringLiteral("Jan"), DateTimeToText(later))))
        << weigering.toStdString();
    EXPECT_EQ(ander.vraag(QStringLiteral("sluit")), QStringLiteral("ok"));
    EXPECT_EQ(rijSlot(id).toString(), QStringLiteral("Jan")) << "the other workstation's close leaves this lock";

    d.BrowseOnlyNaamClient.setValue(QStringLiteral("Visser, Jan"));
    EXPECT_NO_THROW(opener.storage->save());
    EXPECT_EQ(dossier(*herlees(id)).BrowseOnlyNaamClient.getValue(), QStringLiteral("Visser, Jan"));
}

TEST_P(OpenBerekeningTest, EveryFailureAfterTheLockReleasesIt)
{
    // The wizard cannot be opened.
    const QString id = bewaar();
    opener.faalt = true;
    OpenBerekeningById(id, services());
    EXPECT_EQ(opener.keer, 1);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Fout"));
    EXPECT_EQ(dialogs.requests().at(0).text,
              kKanNietOpenen + QStringLiteral("venster niet te maken"));
    EXPECT_EQ(gerapporteerd, QStringList{dialogs.requests().at(0).text})
        << "handed to the crash reporter";
    EXPECT_FALSE(rijSlot(id).isValid());

    // The head-office rules fail half-way.
    dialogs.clear();
    opener.faalt = false;
    funderFaalt = true;
    const QString tweede = bewaar([](NewDossierDataT &d) {
        d.HKTPTPNR.setValue(QStringLiteral("TP-0042"));
        static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew())
            .ArrangementId.setValue(QStringLiteral("ARR-KUSTLICHT"));
    });
    OpenBerekeningById(tweede, services());
    EXPECT_EQ(opener.keer, 1) << "not opened";
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text,
              kKanNietOpenen + QStringLiteral("productdatabase niet bereikbaar"));
    EXPECT_FALSE(rijSlot(tweede).isValid());

    // The real wizard without any page to show.
    dialogs.clear();
    funderFaalt = false;
    OpenBerekeningServicesT zonderPaginas = services();
    zonderPaginas.openHypotheekWizard = nullptr;
    TopLevelControllerManagerT registry([] {});
    zonderPaginas.wizard.registry = &registry;
    OpenBerekeningById(id, zonderPaginas);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text, kKanNietOpenen + kGeenPaginas);
    EXPECT_EQ(registry.getControllers(), 0);
    EXPECT_FALSE(rijSlot(id).isValid());

    // A database failure: the adviser reads no statement, the crash log
    // gets the whole text.
    dialogs.clear();
    gerapporteerd.clear();
    opener.faaltOpServer = true;
    OpenBerekeningById(id, services());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text, kKanNietOpenen + SafetyNet::kDatabaseFaultText);
    ASSERT_EQ(gerapporteerd.size(), 1);
    EXPECT_TRUE(gerapporteerd.at(0).contains(QStringLiteral("SELECT * FROM Kantoor")));
    EXPECT_FALSE(rijSlot(id).isValid());
}

TEST_P(OpenBerekeningTest, TheWizardOpensOnTheCalculationAndClosingLeavesNoLockBehind)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        auto &client = d.HuidigeSituatie.getHuidigeSituatie()
                           .AlgemeneGegevens.getAnalyseAlgemeen()
                           .ClientGegevens;
        client.Voornaam.setValue(QStringLiteral("Eva"));
        client.Achternaam.setValue(QStringLiteral("Zandbergen"));
    });
    QTemporaryDir layout;
    int beeindigd = 0;
    TopLevelControllerManagerT registry([&] { ++beeindigd; });
    QPointer<HypotheekWizardControllerT> wizard;
    NewDossierDataT *gekregen = nullptr;

    OpenBerekeningServicesT s = services();
    s.openHypotheekWizard = nullptr;
    s.wizard.registry = &registry;
    s.wizard.userName = s.userName;
    s.wizard.addTabs = [&](HuidigeSituatieProcessControllerT &aSituatie,
                           BDEObjectTreeStorageT &aStorage, NewDossierDataT &aDossier) {
        EXPECT_EQ(aStorage.getObject(), &aDossier);
        gekregen = &aDossier;
        // The program's own first tab: the new-dossier main page.
        AddNewDossierTab(aSituatie, &aStorage, aDossier);
    };
    s.wizard.toon = [&](HypotheekWizardControllerT &aWizard) {
        wizard = &aWizard;
        aWizard.SetLayoutFolder(layout.path());
        aWizard.CreateView();
    };
    OpenBerekeningById(id, s);
    ASSERT_TRUE(wizard);
    ASSERT_NE(gekregen, nullptr);
    for (int i = 0; i < 1000 && wizard->PendingCommands() > 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(wizard->View()->isVisible());
    EXPECT_TRUE(dynamic_cast<NewDossierMainPageControllerT *>(wizard->CurrentPage()));
    const QString screenshot = qEnvironmentVariable("TARVO_WIZARD_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        wizard->View()->resize(1280, 800);
        QCoreApplication::processEvents();
        EXPECT_TRUE(wizard->View()->grab().save(screenshot));
    }
    EXPECT_EQ(registry.getControllers(), 1);
    EXPECT_EQ(rijSlot(id).toString(), QStringLiteral("Jan"));
    EXPECT_EQ(gekregen->LockedBy.getValue(), QStringLiteral("Jan"));
    EXPECT_TRUE(wizard->Caption().contains(QStringLiteral("Zandbergen")));

    dialogs.clear();
    dialogs.addAnswer(IDYES); // "Weet u zeker dat u de analyse wilt afsluiten?"
    wizard->Quit();
    for (int i = 0; i < 1000 && wizard; ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(wizard) << "the registry has freed the wizard with its storage";
    EXPECT_EQ(registry.getControllers(), 0);
    EXPECT_EQ(beeindigd, 1) << "the last window closed";
    EXPECT_FALSE(rijSlot(id).isValid()) << "no lock behind";
    auto gelezen = herlees(id);
    EXPECT_TRUE(dossier(*gelezen).LockedBy.isNull() ||
                dossier(*gelezen).LockedBy.getValue().isEmpty());
    EXPECT_EQ(dossier(*gelezen).LastUserLog.getValue(), QStringLiteral("Jan"))
        << "closing saved the calculation";

    // The calculation can be opened again at once.
    OpenBerekeningServicesT weer = services();
    OpenBerekeningById(id, weer);
    EXPECT_EQ(opener.keer, 1);
}

// ---- head-office rules
// ---------------------------------------------------------------------------

struct VergunningCaseT
{
    const char *naam;
    QString tpnr;
    QString vergunningNr;
    QString arrangement;
    TfdCheck antwoord;
    bool onbereikbaar;
    bool gevraagd;
    QString titel; // empty: no box
    int groep;     // BrowseOnlyTPGroep afterwards
};

TEST_P(OpenBerekeningTest, PermitCheckOfTheIntermediary)
{
    const VergunningCaseT cases[] = {
        {"GeenTussenpersoon", "", "12045678", "ARR-KUSTLICHT", fdNN, false, false, "", 0},
        {"OnbekendeTussenpersoon", "TP-9999", "12045678", "ARR-KUSTLICHT", fdNN, false, false, "",
         0},
        {"ZonderVergunning", "TP-0042", "", "ARR-KUSTLICHT", fdNN, false, false, "", 3},
        {"OnbekendeFunder", "TP-0042", "12045678", "ARR-ORANJEBANK", fdNN, false, false, "", 3},
        {"Goed", "tp-0042", "12045678", "ARR-KUSTLICHT", fdOK, false, true, "", 3},
        {"NietBekend", "TP-0042", "12045678", "ARR-KUSTLICHT", fdNN, false, true, "Melding", 3},
        {"Fout", "TP-0042", "12045678", "ARR-KUSTLICHT", fdERROR, false, true, "Fout", 3},
        {"Beperkingen", "TP-0042", "12045678", "ARR-KUSTLICHT", fdBEPERKINGEN, false, true,
         "Let op", 3},
        {"Onbereikbaar", "TP-0042", "12045678", "ARR-KUSTLICHT", fdOK, true, true, "Melding", 3},
    };
    for (const VergunningCaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        kantoor.HKTPTPS.getHKTPTussenpersoon(0).FDvergunningNr.setValue(c.vergunningNr);
        vergunning = VergunningScriptT();
        vergunning.antwoord = c.antwoord;
        vergunning.melding = QStringLiteral("Vergunning %1 bij deze geldverstrekker").arg(c.naam);
        vergunning.onbereikbaar = c.onbereikbaar;
        const QString id = bewaar([&](NewDossierDataT &d) {
            d.HKTPTPNR.setValue(c.tpnr);
            static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew())
                .ArrangementId.setValue(c.arrangement);
        });
        dialogs.clear();
        OpenBerekeningById(id, services());
        EXPECT_EQ(opener.keer, 1) << "the adviser continues whatever the answer";
        EXPECT_EQ(vergunning.vragen.size(), c.gevraagd ? 1 : 0);
        if (c.gevraagd) {
            EXPECT_EQ(vergunning.vragen.value(0), QStringLiteral("12045678|KUS"));
        }
        if (c.titel.isEmpty()) {
            EXPECT_TRUE(dialogs.texts().isEmpty())
                << dialogs.texts().join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(dialogs.count(), 1);
            EXPECT_EQ(dialogs.requests().at(0).caption, c.titel);
            EXPECT_EQ(dialogs.requests().at(0).text,
                      c.onbereikbaar ? QString() : vergunning.melding)
                << "an unreachable service shows an empty message";
        }
        EXPECT_EQ(dossier(*opener.storage).BrowseOnlyTPGroep.getValue(), c.groep);
        EXPECT_EQ(dossier(*herlees(id)).BrowseOnlyTPGroep.getValue(), c.groep) << "stored";
        opener = OpenerT();
    }
}

TEST_P(OpenBerekeningTest, AcceptantQuestionOnlyForANewUnassignedApplication)
{
    struct CaseT
    {
        const char *naam;
        QString acceptant;
        int status;
        bool gevraagd;
    };
    const CaseT cases[] = {
        {"NieuwZonderAcceptant", "", 1, true},
        {"NieuwAlleenSpaties", "  ", 1, true},
        {"InBehandelingZonderAcceptant", "", 2, false},
        {"NieuwAndereAcceptant", "kees", 1, false},
        {"GeenAanvraag", "", 0, false},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.naam);
        const QString id = bewaar([&](NewDossierDataT &d) {
            d.HKAcceptantHK.setValue(c.acceptant);
            d.HKStatusHK.setValue(c.status);
            d.TPAcceptantHK.setValue(QStringLiteral("behandelaar-tp"));
        });
        dialogs.clear();
        dialogs.addAnswer(IDNO);
        OpenBerekeningById(id, services());
        const bool gevraagd =
            !dialogs.requests().isEmpty() && dialogs.requests().at(0).text == kToewijzenVraag;
        EXPECT_EQ(gevraagd, c.gevraagd);
        if (gevraagd) {
            EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Bevestiging"));
        }
        const NewDossierDataT &d = dossier(*opener.storage);
        EXPECT_EQ(int(d.HKStatusHK.getValue()), c.status) << "No changes nothing";
        EXPECT_EQ(d.HistoryHK.getCount(), 0);
        opener = OpenerT();
    }

    // Yes assigns through the assignment window.
    const QString id = bewaar([](NewDossierDataT &d) {
        d.HKStatusHK.setValue(1);
        d.TPAcceptantHK.setValue(QStringLiteral("behandelaar-tp"));
    });
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    ScopedFormRunnerT runner([](QDialog &aForm) {
        static_cast<TfrmAanvraagToewijzen &>(aForm).cmbxAcceptant()->setCurrentIndex(2);
        return int(QDialog::Accepted);
    });
    OpenBerekeningById(id, services());
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("TfrmAanvraagToewijzen")});
    EXPECT_EQ(dossier(*opener.storage).HKAcceptantHK.getValue(), QStringLiteral("kees"));
    EXPECT_EQ(int(dossier(*herlees(id)).HKStatusHK.getValue()), 2);
}

TEST_P(OpenBerekeningTest, OwnNewApplicationIsTakenIntoTreatmentWithoutAQuestion)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        d.HKAcceptantHK.setValue(QStringLiteral("jan")); // login names in any case
        d.HKStatusHK.setValue(1);
        d.TPAcceptantHK.setValue(QStringLiteral("behandelaar-tp"));
        d.BrowseOnlyLaatsteTPMelding.setValue(QStringLiteral("Graag snel"));
    });
    OpenBerekeningById(id, services());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(opener.keer, 1);
    auto gelezen = herlees(id);
    const NewDossierDataT &d = dossier(*gelezen);
    EXPECT_EQ(int(d.HKStatusHK.getValue()), 2);
    EXPECT_DOUBLE_EQ(d.HKTPStatusDatumHK.getValue(), kOpenMoment);
    ASSERT_EQ(d.HistoryHK.getCount(), 1);
    const auto &item = static_cast<const NewDossierHistoryDataT &>(d.HistoryHK.getObjects(0));
    EXPECT_EQ(item.Info.getValue(), kInBehandeling);
    EXPECT_DOUBLE_EQ(item.Datum.getValue(), kOpenMoment);
    EXPECT_EQ(int(item.HKStatus.getValue()), 2);
    EXPECT_EQ(item.HKAcceptant.getValue(), QStringLiteral("jan"));
    EXPECT_EQ(d.BrowseOnlyLaatsteTPMelding.getValue(), QStringLiteral("Graag snel"))
        << "no message of its own";

    // Already in treatment: nothing more happens.
    opener = OpenerT();
    OpenBerekeningById(id, services());
    EXPECT_EQ(dossier(*herlees(id)).HistoryHK.getCount(), 1);
}

// ---- assigning
// -----------------------------------------------------------------------------------

TEST_P(OpenBerekeningTest, AssignmentNeedsAdministratorRightsAndAnIntermediarysApplication)
{
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Accepted); });
    const QString id = bewaar([](NewDossierDataT &d) { d.HKStatusHK.setValue(1); });
    auto storage = leesVrij(id);

    beheerders.clear();
    WijsAanvraagToe(*storage, services());
    EXPECT_EQ(dialogs.texts(), QStringList{kGeenBeheerder});

    dialogs.clear();
    beheerders << QStringLiteral("Jan");
    WijsAanvraagToe(*storage, services());
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().at(0).text, kNietVanTussenpersoon);
    EXPECT_EQ(dialogs.requests().at(0).kind, DialogKindT::ShowMessage);
    EXPECT_TRUE(runner.shown().isEmpty());
    EXPECT_TRUE(dossier(*storage).HKAcceptantHK.getValue().isEmpty());
    EXPECT_EQ(dossier(*storage).HistoryHK.getCount(), 0);
}

TEST_P(OpenBerekeningTest, AssignmentWindowPreselectsTheCurrentAcceptantElseTheFirstUser)
{
    struct CaseT
    {
        QString acceptant;
        QString voorgekozen;
    };
    const CaseT cases[] = {
        {QStringLiteral("kees"), QStringLiteral("kees")},
        {QStringLiteral("JAN"), QStringLiteral("Jan")},
        {QStringLiteral("vertrokken"), QStringLiteral("anna")},
        {QString(), QStringLiteral("anna")},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.acceptant.toStdString());
        const QString id = bewaar([&](NewDossierDataT &d) {
            d.HKAcceptantHK.setValue(c.acceptant);
            d.HKStatusHK.setValue(1);
            d.TPAcceptantHK.setValue(QStringLiteral("behandelaar-tp"));
        });
        auto storage = leesVrij(id);
        QString voorgekozen;
        QString aanvrager;
        QStringList lijst;
        ScopedFormRunnerT runner([&](QDialog &aForm) {
            auto &form = static_cast<TfrmAanvraagToewijzen &>(aForm);
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Toewijzing aanvraag aan acceptant"));
            voorgekozen = form.cmbxAcceptant()->currentText();
            aanvrager = form.lblAanvrager()->text();
            for (int i = 0; i < form.cmbxAcceptant()->count(); ++i)
                lijst << form.cmbxAcceptant()->itemText(i);
            return int(QDialog::Rejected);
        });
        WijsAanvraagToe(*storage, services());
        EXPECT_EQ(voorgekozen, c.voorgekozen);
        EXPECT_EQ(aanvrager, QStringLiteral("Zandbergen, Eva"));
        EXPECT_EQ(lijst, (QStringList{"anna", "Jan", "kees"}));
        EXPECT_EQ(dossier(*storage).HKAcceptantHK.getValue(), c.acceptant)
            << "cancelled: nothing changes";
        EXPECT_EQ(dossier(*storage).HistoryHK.getCount(), 0);
    }
}

TEST_P(OpenBerekeningTest, AssignmentWritesTheAcceptantTwoHistoryEntriesAndStores)
{
    const QString id = bewaar([](NewDossierDataT &d) {
        d.HKStatusHK.setValue(1);
        d.TPAcceptantHK.setValue(QStringLiteral("behandelaar-tp"));
    });
    auto storage = leesVrij(id);
    ScopedFormRunnerT runner([](QDialog &aForm) {
        static_cast<TfrmAanvraagToewijzen &>(aForm).cmbxAcceptant()->setCurrentIndex(2);
        return int(QDialog::Accepted);
    });
    WijsAanvraagToe(*storage, services());

    auto gelezen = herlees(id);
    const NewDossierDataT &d = dossier(*gelezen);
    EXPECT_EQ(d.HKAcceptantHK.getValue(), QStringLiteral("kees"));
    EXPECT_EQ(int(d.HKStatusHK.getValue()), 2);
    EXPECT_DOUBLE_EQ(d.HKTPStatusDatumHK.getValue(), kOpenMoment);
    ASSERT_EQ(d.HistoryHK.getCount(), 2);
    const auto &eerste = static_cast<const NewDossierHistoryDataT &>(d.HistoryHK.getObjects(0));
    const auto &tweede = static_cast<const NewDossierHistoryDataT &>(d.HistoryHK.getObjects(1));
    EXPECT_EQ(eerste.Info.getValue(), kAcceptantToegewezen);
    EXPECT_EQ(int(eerste.HKStatus.getValue()), 1) << "assigned while still new";
    EXPECT_EQ(eerste.HKAcceptant.getValue(), QStringLiteral("kees"));
    EXPECT_EQ(tweede.Info.getValue(), kInBehandeling);
    EXPECT_EQ(int(tweede.HKStatus.getValue()), 2);
    EXPECT_EQ(tweede.TPAcceptant.getValue(), QStringLiteral("behandelaar-tp"));
    EXPECT_EQ(d.HistoryTP.getCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, OpenBerekeningTest,
                         ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);

// ---- without a database
// --------------------------------------------------------------------------

TEST(OpenBerekening, ATreeThatIsNoNonLifeCalculationIsRefusedAndTheLockGoes)
{
    ScriptedDialogServiceT dialogs;
    int vrijgegeven = 0;
    auto slot = std::make_shared<BerekeningSlotT>(QStringLiteral("H1"), [&] {
        ++vrijgegeven;
        return true;
    });
    OpenSchadeWizard(nullptr, slot);
    EXPECT_EQ(dialogs.texts(), QStringList{kGeenSchadeberekening});
    EXPECT_EQ(vrijgegeven, 1);
    slot.reset();
    EXPECT_EQ(vrijgegeven, 1) << "released once only";
}

TEST(OpenBerekening, UnreachablePermitServiceGivesNoAnswerWithoutMessage)
{
    OpenBerekeningServicesT services;
    services.vergunningClient = [] { return GetIWFTwebservice(WFTEndpoint(QString())); };
    QString melding = QStringLiteral("oud");
    EXPECT_EQ(
        ValidateVergunning(QStringLiteral("12045678"), QStringLiteral("KUS"), melding, services),
        fdNN);
    EXPECT_TRUE(melding.isEmpty());
    services.vergunningClient = [] {
        return GetIWFTwebservice(WFTEndpoint(QStringLiteral("https://wft.example.nl")));
    };
    EXPECT_EQ(
        ValidateVergunning(QStringLiteral("12045678"), QStringLiteral("KUS"), melding, services),
        fdNN);
    EXPECT_TRUE(melding.isEmpty());
}

TEST(OpenBerekening, PermitServiceEndpointAndOrientationMode)
{
    EXPECT_EQ(WFTEndpoint(QStringLiteral(" https://wft.example.nl/ ")),
              QStringLiteral("https://wft.example.nl/scripts/WFT.exe/soap/IWFTwebservice"));
    EXPECT_EQ(WFTEndpoint(QStringLiteral("https://wft.example.nl")),
              QStringLiteral("https://wft.example.nl/scripts/WFT.exe/soap/IWFTwebservice"));
    EXPECT_TRUE(WFTEndpoint(QStringLiteral("  ")).isEmpty());

    registerDossierModelClasses();
    NewDossierDataT dossier;
    dossier.setDossierMode(dmOrientatie);
    EXPECT_TRUE(IsOrientatie(dossier));
    dossier.setDossierMode(dmHuidigeSituatie);
    EXPECT_FALSE(IsOrientatie(dossier));
}

} // namespace
