// The intermediary's poll thread: its interval on a counted clock, pausing
// and resuming, the pause that does not come in time, and its passes over
// dossiers of SQLite and PostgreSQL against the demonstration head office
// (dropping connections, answering garbage) and a head office that hangs.

#include "core/platform/ExchangeCrypt.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "exchange/headoffice/TPPollHandler.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/model/databases/TestHypotheekSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace hypotheek_test;

// Named, not anonymous: the files of this test program are compiled in
// batches.
namespace tppolltest {

const QString kPollWachtwoord = QStringLiteral("Demonstratie-hk-wachtwoord");
const QString kPollTpId = QStringLiteral("TP-0042");

// Seconds counted, not waited: every step runs aStap (without the thread's
// lock held) and returns at once.
class GeteldeKlokT : public TPPollKlokT
{
public:
    void wachtSeconde(QMutex &aSlot, QWaitCondition &) override
    {
        aSlot.unlock();
        const int nu = ++seconden;
        if (opSeconde)
            opSeconde(nu);
        aSlot.lock();
    }
    int pauzeLimietMs() const override { return limietMs; }

    std::atomic_int seconden{0};
    std::function<void(int)> opSeconde;
    int limietMs = 30000;
};

// Spins the GUI thread's event loop until aKlaar holds (at most 30 s).
bool wachtTot(const std::function<bool()> &aKlaar)
{
    QElapsedTimer tijd;
    tijd.start();
    while (!aKlaar()) {
        if (tijd.elapsed() > 30000)
            return false;
        QEventLoop lus;
        QTimer::singleShot(5, &lus, &QEventLoop::quit);
        lus.exec();
    }
    return true;
}

QStringList logRegels(const QString &aPad)
{
    QFile f(aPad);
    QStringList regels;
    if (!f.open(QIODevice::ReadOnly))
        return regels;
    // "dd-mm-yy hh:nn:ss " before every message.
    for (const QString &r : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        regels << r.mid(18);
    return regels;
}

// ---- the thread on its own: no database, no service ---------------------------------------------

class PollDraadTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(fMap.isValid()); }

    // A handler whose thread watches one dossier that its open() records
    // (the moment in counted seconds) and never finds.
    std::unique_ptr<HypotheekHKTPTussenpersoonHandlerT> handler()
    {
        HKTPTussenpersoonDienstenT d;
        d.klok = klok;
        d.pollInterval = [this] { return interval.load(); };
        d.draadLog = [this] { return fMap.filePath(QStringLiteral("threadlogging.txt")); };
        d.draadDiensten = [this] {
            HKTPTussenpersoonDienstenT t;
            t.open = [this](const QString &) -> std::unique_ptr<BDEObjectTreeStorageT> {
                {
                    QMutexLocker lock(&fSlot);
                    passen << klok->seconden.load();
                }
                if (bezig)
                    bezig->acquire();
                return nullptr;
            };
            return t;
        };
        auto h = std::make_unique<HypotheekHKTPTussenpersoonHandlerT>(QString(), kPollTpId, std::move(d));
        h->WatchSingle(QStringLiteral("HYP-1"));
        return h;
    }
    QList<int> gezien()
    {
        QMutexLocker lock(&fSlot);
        return passen;
    }
    void start(HKTPTussenpersoonHandlerT &aHandler)
    {
        aHandler.StartPolling([this](const QString &aTekst) { statussen << aTekst; }, [this] { ++naRondes; });
    }

    QTemporaryDir fMap;
    std::shared_ptr<GeteldeKlokT> klok = std::make_shared<GeteldeKlokT>();
    std::atomic_int interval{30};
    QMutex fSlot;
    QList<int> passen;
    QStringList statussen;
    int naRondes = 0;
    std::unique_ptr<QSemaphore> bezig;
};

TEST_F(PollDraadTest, TheIntervalIsReadEverySecondAndAPauseEndsTheWait)
{
    const struct
    {
        const char *naam;
        int wijzigBij;     // counted second at which the interval changes (0: never)
        int nieuw;         // the new interval
        int pauzeBij;      // counted second of the pause
        QList<int> passen; // the seconds at which passes began
    } cases[] = {
        // 0 minutes and 30 seconds: a pass every 30 s.
        {"elke 30 s", 0, 0, 95, {0, 30, 60, 90}},
        // The minutes set to 1 during the second wait: that wait grows by 60 s.
        {"minuut erbij", 40, 90, 125, {0, 30, 120}},
        // Back to 30 s during a long wait: it ends at once.
        {"korter", 10, 30, 45, {0, 30}},
    };
    for (const auto &c : cases) {
        passen.clear();
        naRondes = 0;
        klok->seconden = 0;
        interval = c.wijzigBij == 10 ? 3600 : 30;
        auto h = handler();
        klok->opSeconde = [&](int aSeconde) {
            if (aSeconde == c.wijzigBij)
                interval = c.nieuw;
            if (aSeconde == c.pauzeBij)
                h->PausePolling(false);
        };
        start(*h);
        ASSERT_TRUE(wachtTot([&] { return !h->IsPolling() && h->IsIdle() && klok->seconden >= c.pauzeBij; })) << c.naam;
        ASSERT_TRUE(wachtTot([&] { return naRondes == c.passen.size(); })) << c.naam;
        EXPECT_EQ(gezien(), c.passen) << c.naam;
        h->StopPolling();
        klok->opSeconde = nullptr;
    }
}

TEST_F(PollDraadTest, AnIntervalOfNothingWaitsItsFloorBetweenPasses)
{
    for (const int ingesteld : {0, -5, 3}) {
        passen.clear();
        naRondes = 0;
        klok->seconden = 0;
        interval = ingesteld;
        auto h = handler();
        const int pauzeBij = 3 * kPollMinimumSeconden + 5;
        klok->opSeconde = [&](int aSeconde) {
            if (aSeconde == pauzeBij)
                h->PausePolling(false);
        };
        start(*h);
        ASSERT_TRUE(wachtTot([&] { return !h->IsPolling() && h->IsIdle() && klok->seconden >= pauzeBij; })) << ingesteld;
        ASSERT_TRUE(wachtTot([&] { return naRondes == 4; })) << ingesteld << ": " << naRondes;
        EXPECT_EQ(gezien(), (QList<int>{0, kPollMinimumSeconden, 2 * kPollMinimumSeconden, 3 * kPollMinimumSeconden}))
            << ingesteld;
        h->StopPolling();
        klok->opSeconde = nullptr;
    }
}

TEST_F(PollDraadTest, APauseDuringTheWaitSuspendsWithinASecondWithoutAnAfterPassEvent)
{
    auto h = handler();
    std::atomic_int gepauzeerdBij{0};
    klok->opSeconde = [&](int aSeconde) {
        if (aSeconde == 10) {
            EXPECT_TRUE(h->PausePolling(false));
            gepauzeerdBij = aSeconde;
        }
    };
    start(*h);
    ASSERT_TRUE(wachtTot([&] { return gepauzeerdBij == 10 && !h->IsPolling(); }));
    // The thread reports its pause; a second pause finds it paused.
    ASSERT_TRUE(wachtTot([&] { return !h->PausePolling(false); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(klok->seconden.load(), 10) << "no second counted after the pause";
    EXPECT_EQ(naRondes, 1) << "only the pass before the wait";
    EXPECT_EQ(gezien(), QList<int>{0});
    EXPECT_EQ(statussen, (QStringList{TPPollTeksten::kBezig, QString()}));

    // Resumed: a new pass at once, then the thread goes on waiting.
    klok->opSeconde = [&](int aSeconde) {
        if (aSeconde == 20)
            h->PausePolling(false);
    };
    h->ResumePolling();
    ASSERT_TRUE(wachtTot([&] { return gezien().size() == 2 && klok->seconden >= 20; }));
    EXPECT_EQ(gezien(), (QList<int>{0, 10}));
    h->StopPolling();
    const QStringList log = logRegels(fMap.filePath(QStringLiteral("threadlogging.txt")));
    EXPECT_EQ(log.first(), QStringLiteral("Start Thread"));
    EXPECT_EQ(log.last(), QStringLiteral("End Thread"));
}

TEST_F(PollDraadTest, APauseThatDoesNotComeInTimeRaisesWhileTheWindowGoesOn)
{
    bezig = std::make_unique<QSemaphore>(0);
    klok->limietMs = 300;
    auto h = handler();
    start(*h);
    ASSERT_TRUE(wachtTot([&] { return gezien().size() == 1; })) << "the pass is busy";
    int tikken = 0;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, [&] { ++tikken; });
    tik.start(10);
    QString tekst;
    try {
        h->PausePolling(true);
    } catch (const TPExceptionT &e) {
        tekst = e.message();
    }
    tik.stop();
    EXPECT_EQ(tekst, QStringLiteral("Communicatie met hoofdkantoor mislukt, probeer nogmaals."));
    EXPECT_GT(tikken, 5) << "the GUI thread's timer went on while it waited";
    // The pass ends later and the thread pauses then, until resumed.
    bezig->release();
    ASSERT_TRUE(wachtTot([&] { return !h->PausePolling(false); }));
    EXPECT_FALSE(h->IsPolling());
    EXPECT_EQ(naRondes, 0) << "no after-pass event when a pause was asked";
    bezig->release(100);
    h->StopPolling();
}

// ---- passes over real dossiers ------------------------------------------------------------------

class PollRondeTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        fMapping = mappingTekst(QStringLiteral("hypdb"));
        fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, fMapping);
        fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("KANTOOR1"), false));
        QDir().mkpath(path("hk"));
        QDir().mkpath(path("uitwissel"));
    }
    void TearDown() override
    {
        fHandler.reset();
        fDienst.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    void start(const QString &aScenario = QString())
    {
        fDienst = std::make_unique<centraaltest::CentraalDienstT>(
            nullptr, aScenario, QString(),
            QList<QPair<QString, QString>>{{QStringLiteral("SI_UITWISSEL_WACHTWOORD"), kPollWachtwoord},
                                           {QStringLiteral("SI_HOOFDKANTOOR_MAP"), path("hk")}},
            QStringLiteral("standins/si-hoofdkantoor"));
    }

    // The services of either thread; aDb: the database they use.
    HKTPTussenpersoonDienstenT diensten(const std::function<HypotheekDatabaseT &()> &aDb)
    {
        HKTPTussenpersoonDienstenT d;
        d.maakClient = [](const QString &anAdres, bool aSchade) { return GetIHKWebservice(QString(), anAdres, aSchade, true); };
        d.sloten.neem = [aDb](const QString &anId, const QString &aHouder) { return aDb().lock(anId, aHouder); };
        d.sloten.geefVrij = [aDb](const BewerkingSlotT &aSlot) { return aDb().unlock(aSlot); };
        d.gebruiker = [] { return QStringLiteral("adviseur1"); };
        d.uitwisselMap = [this] { return path("uitwissel"); };
        d.databaseVersie = [] { return 7; };
        d.wachtwoord = [] { return kPollWachtwoord; };
        d.open = [aDb, this](const QString &anId) -> std::unique_ptr<BDEObjectTreeStorageT> {
            ++geopend;
            auto identifier = aDb().store().findStorageIdentifier(anId);
            return identifier ? aDb().openStorage(identifier.get(), true) : nullptr;
        };
        d.pollInterval = [] { return 30; };
        return d;
    }

    HypotheekHKTPTussenpersoonHandlerT &handler(const QString &anAdres = QString())
    {
        HKTPTussenpersoonDienstenT d = diensten([this]() -> HypotheekDatabaseT & { return *fDb; });
        d.klok = klok;
        d.draadLog = [this] { return path("threadlogging.txt"); };
        // The thread's own database, opened on the thread's first use.
        d.draadDiensten = [this] {
            auto db = std::make_shared<std::unique_ptr<HypotheekDatabaseT>>();
            const DatabaseProfileT profiel = fProfiel;
            const QString mapping = fMapping;
            return diensten([db, profiel, mapping]() -> HypotheekDatabaseT & {
                if (!*db)
                    *db = std::make_unique<HypotheekDatabaseT>(profiel, mapping);
                return **db;
            });
        };
        d.naDraadWijziging = [this] {
            fDb->store().queryCache().clear();
            fDb->directeVerbinding().queryCache().clear();
            ++wijzigingen;
        };
        fHandler = std::make_unique<HypotheekHKTPTussenpersoonHandlerT>(QString(), kPollTpId, std::move(d));
        fHandler->SetHoofdkantoor(anAdres.isEmpty() ? QStringLiteral("127.0.0.1:%1").arg(fDienst->poort()) : anAdres, kPollTpId);
        // Every pass ends with one counted second and a pause.
        klok->opSeconde = [this](int) { fHandler->PausePolling(false); };
        return *fHandler;
    }

    QString bewaar(const QString &aAchternaam)
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        auto &alg = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
        alg.ClientGegevens.Achternaam.setValue(aAchternaam);
        dossier.HKId.setValue(QStringLiteral("7"));
        dossier.TPStatusTP.setValue(TPStatus::Verstuurd);
        dossier.HKStatusTP.setValue(HKStatus::Ontvangen);
        storage->save();
        const QString id = dossier.HypotheekId.getValue();
        zet(id, QStringLiteral("status"), "hksInitieel");
        zet(id, QStringLiteral("behandelaar"), "acceptant-hk");
        return id;
    }
    void zet(const QString &anId, const QString &aBestand, const QByteArray &aInhoud)
    {
        const QString pad = QDir(path("hk")).filePath(anId + QLatin1Char('/') + aBestand);
        QDir().mkpath(QFileInfo(pad).path());
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(aInhoud);
    }
    // The dossier as stored now.
    NewDossierDataT &lees(const QString &anId)
    {
        fDb->store().queryCache().clear();
        fDb->directeVerbinding().queryCache().clear();
        auto identifier = fDb->store().findStorageIdentifier(anId);
        fGelezen = fDb->openStorage(identifier.get(), true);
        return static_cast<NewDossierDataT &>(*fGelezen->getObject());
    }
    // Runs passes until aAantal dossiers more have been opened and the
    // thread paused again.
    void ronde(int aAantal)
    {
        const int doel = geopend + aAantal;
        if (!fGepauzeerdEerder)
            fHandler->StartPolling([this](const QString &aTekst) { statussen << aTekst; }, [this] { ++naRondes; });
        else
            fHandler->ResumePolling();
        fGepauzeerdEerder = true;
        ASSERT_TRUE(wachtTot([&] { return geopend >= doel && fHandler->IsPaused(); }));
        QCoreApplication::processEvents();
    }
    QStringList log() const { return logRegels(path("threadlogging.txt")); }

    DatabaseProfileT fProfiel;
    QString fMapping;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<centraaltest::CentraalDienstT> fDienst;
    std::unique_ptr<HypotheekHKTPTussenpersoonHandlerT> fHandler;
    std::unique_ptr<BDEObjectTreeStorageT> fGelezen;
    std::shared_ptr<GeteldeKlokT> klok = std::make_shared<GeteldeKlokT>();
    std::atomic_int geopend{0};
    QStringList statussen;
    int naRondes = 0;
    int wijzigingen = 0;
    bool fGepauzeerdEerder = false;
};

TEST_P(PollRondeTest, ADossierAUserHoldsIsSkippedAndTakenInALaterPass)
{
    start();
    const QString jansen = bewaar(QStringLiteral("Jansen"));
    const QString bakker = bewaar(QStringLiteral("Bakker"));
    HypotheekHKTPTussenpersoonHandlerT &h = handler();
    h.AddToWatchList(jansen);
    h.AddToWatchList(bakker);
    zet(jansen, QStringLiteral("status"), "hksInBenadeling");
    auto slot = fDb->lock(jansen, QStringLiteral("collega"));
    ASSERT_TRUE(slot);

    ronde(2);
    EXPECT_EQ(lees(jansen).HKStatusTP.getValue(), HKStatus::Ontvangen) << "held by a user";
    EXPECT_EQ(lees(jansen).LockedBy.getValue(), QStringLiteral("collega"));
    // The same answer as stored: only the question is logged.
    EXPECT_EQ(log(), (QStringList{QStringLiteral("Start Thread"), QStringLiteral("Checking Anna Jansen"),
                                  QStringLiteral("Status verandering\t\tAnna Jansen\t\tIn Behandeling"),
                                  QStringLiteral("Anna Jansen: Hypotheekaanvraag reeds geopend, kan geen wijzigingen doorvoeren"),
                                  QStringLiteral("Checking Anna Bakker")}));
    EXPECT_EQ(statussen, (QStringList{TPPollTeksten::kBezig, QString()}));
    EXPECT_EQ(naRondes, 1) << "after the pass, before the wait that was paused";

    EXPECT_TRUE(fDb->unlock(*slot));
    ronde(2);
    NewDossierDataT &na = lees(jansen);
    EXPECT_EQ(na.HKStatusTP.getValue(), HKStatus::InBehandeling);
    EXPECT_EQ(na.HKAcceptantTP.getValue(), QStringLiteral("acceptant-hk"));
    EXPECT_EQ(na.HistoryTP.getCount(), 1);
    EXPECT_TRUE(na.LockedBy.getValue().isEmpty());
    EXPECT_EQ(wijzigingen, 1);
    h.StopPolling();
    EXPECT_EQ(log().last(), QStringLiteral("End Thread"));
}

TEST_P(PollRondeTest, AnEmptyWatchListOnlySetsAndClearsTheStatusAndFiresTheAfterPassEvent)
{
    start();
    HypotheekHKTPTussenpersoonHandlerT &h = handler();
    klok->opSeconde = nullptr;
    h.StartPolling([this](const QString &aTekst) { statussen << aTekst; }, [this] { ++naRondes; });
    ASSERT_TRUE(wachtTot([&] { return naRondes >= 1; }));
    h.StopPolling();
    EXPECT_EQ(statussen.mid(0, 2), (QStringList{TPPollTeksten::kBezig, QString()}));
    EXPECT_EQ(geopend.load(), 0);
    EXPECT_EQ(log(), (QStringList{QStringLiteral("Start Thread"), QStringLiteral("End Thread")}));
}

TEST_P(PollRondeTest, AHeadOfficeThatDropsOrAnswersGarbageChangesNothingAndThePassGoesOn)
{
    for (const char *scenario : {"verbroken", "onzin"}) {
        start(QString::fromLatin1(scenario));
        const QString jansen = bewaar(QStringLiteral("Jansen"));
        const QString bakker = bewaar(QStringLiteral("Bakker"));
        zet(jansen, QStringLiteral("status"), "hksInBenadeling");
        HypotheekHKTPTussenpersoonHandlerT &h = handler();
        h.AddToWatchList(jansen);
        h.AddToWatchList(bakker);
        fGepauzeerdEerder = false;
        geopend = 0;
        // A timer of the GUI thread ticks through the pass.
        int tikken = 0;
        QTimer tik;
        QObject::connect(&tik, &QTimer::timeout, [&] { ++tikken; });
        tik.start(1);
        ronde(2);
        tik.stop();
        EXPECT_GT(tikken, 0) << scenario;
        for (const QString &id : {jansen, bakker}) {
            NewDossierDataT &d = lees(id);
            EXPECT_EQ(d.HKStatusTP.getValue(), HKStatus::Ontvangen) << scenario;
            EXPECT_EQ(d.HistoryTP.getCount(), 0) << scenario;
            EXPECT_TRUE(d.LockedBy.getValue().isEmpty()) << scenario;
        }
        const QStringList regels = log();
        EXPECT_TRUE(regels.contains(QStringLiteral("Webservice niet beschikbaar"))) << scenario << regels.join('|').toStdString();
        EXPECT_EQ(regels.filter(QStringLiteral("Anna Jansen: ")).size(), 1) << scenario;
        EXPECT_EQ(regels.filter(QStringLiteral("Anna Bakker: ")).size(), 1) << scenario;
        EXPECT_TRUE(statussen.contains(TPPollTeksten::kNietBeschikbaar)) << scenario;
        h.StopPolling();
        fHandler.reset();
        QFile::remove(path("threadlogging.txt"));
        statussen.clear();
    }
}

TEST_P(PollRondeTest, ClosingWhileTheHeadOfficeHangsEndsTheThreadWithinTheCallsLimit)
{
    // A head office that takes the connection and never answers.
    QTcpServer hangt;
    ASSERT_TRUE(hangt.listen(QHostAddress::LocalHost, 0));
    QList<QTcpSocket *> verbindingen;
    QObject::connect(&hangt, &QTcpServer::newConnection, [&] { verbindingen << hangt.nextPendingConnection(); });
    const QString jansen = bewaar(QStringLiteral("Jansen"));
    HypotheekHKTPTussenpersoonHandlerT &h = handler(QStringLiteral("127.0.0.1:%1").arg(hangt.serverPort()));
    h.AddToWatchList(jansen);
    h.StartPolling([this](const QString &aTekst) { statussen << aTekst; }, [this] { ++naRondes; });
    ASSERT_TRUE(wachtTot([&] { return !verbindingen.isEmpty(); })) << "the call hangs";
    QElapsedTimer tijd;
    tijd.start();
    h.StopPolling();
    EXPECT_LT(tijd.elapsed(), 60000) << "within the call's time limit";
    EXPECT_FALSE(h.IsPolling());
    EXPECT_EQ(log().last(), QStringLiteral("End Thread"));
    EXPECT_EQ(lees(jansen).HKStatusTP.getValue(), HKStatus::Ontvangen);
    EXPECT_TRUE(lees(jansen).LockedBy.getValue().isEmpty());
    EXPECT_EQ(naRondes, 0) << "no pass ended, none started afterwards";
}

INSTANTIATE_TEST_SUITE_P(Engines, PollRondeTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);

} // namespace tppolltest
