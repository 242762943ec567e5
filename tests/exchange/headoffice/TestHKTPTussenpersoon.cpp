// The intermediary's side against the demonstration head office
// (standins/si-hoofdkantoor) on a dossier database of SQLite and
// PostgreSQL: sending, refusing, withdrawing and sending again, the
// dossier lock, the connection retry, the checks before the lock, the
// data-warehouse record, the documents and the reset of the exchange.

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Registry.h"
#include "exchange/headoffice/HKTPStatus.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "tests/support/KlareTekstVal.h"

#include <QDomDocument>

#include <gtest/gtest.h>

using namespace hypotheek_test;
using namespace HKTPTussenpersoonTeksten;

namespace {

const QString kTPWachtwoord = QStringLiteral("Demonstratie-hk-wachtwoord");
const QString kTpId = QStringLiteral("TP-0042");
const QString kArrangement = QStringLiteral("ARR-HK-1");

class TussenpersoonTest : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("KANTOOR1"), false));
        fKantoor.AFMNummer.setValue(QStringLiteral("AFM-12345"));
        fKantoor.SERNummer.setValue(QStringLiteral("SER-678"));
        QDir().mkpath(path("hk"));
        QDir().mkpath(path("uitwissel"));
    }
    void TearDown() override
    {
        fDienst.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    void start(const QString &aScenario = QString())
    {
        fDienst = std::make_unique<centraaltest::CentraalDienstT>(
            nullptr, aScenario, QString(),
            QList<QPair<QString, QString>>{{QStringLiteral("SI_UITWISSEL_WACHTWOORD"), kTPWachtwoord},
                                           {QStringLiteral("SI_HOOFDKANTOOR_MAP"), path("hk")}},
            QStringLiteral("standins/si-hoofdkantoor"));
    }

    HKTPTussenpersoonDienstenT diensten()
    {
        HKTPTussenpersoonDienstenT d;
        d.kantoor = [this] { return &fKantoor; };
        d.maakClient = [](const QString &anAdres, bool aSchade) {
            return GetIHKWebservice(QString(), anAdres, aSchade, true);
        };
        d.sloten.neem = [this](const QString &anId, const QString &aHouder) { return fDb->lock(anId, aHouder); };
        d.sloten.geefVrij = [this](const BewerkingSlotT &aSlot) { return fDb->unlock(aSlot); };
        d.vraagInfo = [this](const QString &anAction, const QString &, const QString &aClient) {
            gevraagd << anAction + QLatin1Char('|') + aClient;
            return antwoord;
        };
        d.meld = [this](const QString &aTekst) { meldingen << aTekst; };
        d.vraagJaNee = [this](const QString &) { return ja; };
        d.kiesDocument = [this](const QString &, const QString &) { return gekozen; };
        d.gebruiker = [] { return QStringLiteral("adviseur1"); };
        d.uitwisselMap = [this] { return path("uitwissel"); };
        d.databaseVersie = [] { return 7; };
        d.arrangement = [this](const QString &anId) -> std::optional<HKTPArrangementT> {
            if (anId != kArrangement)
                return std::nullopt;
            return HKTPArrangementT{57, true, verouderd};
        };
        d.viaHoofdkantoor = [this](int) { return viaHoofdkantoor; };
        d.dwh = [this](NewDossierDataT &) { ++dwhRecords; };
        d.gekoppeldeSchade = [this](const QString &) -> std::unique_ptr<BDEObjectTreeStorageT> {
            return gekoppeld ? fDb->newDossier() : nullptr;
        };
        d.zendSchade = [this](BDEObjectTreeStorageT &, const QString &aHKId) { schadeVerzonden << aHKId; };
        d.wachtwoord = [] { return kTPWachtwoord; };
        d.licentie = QStringLiteral("LIC-1");
        d.open = [this](const QString &anId) { return lees(anId); };
        d.opgeslagenStatus = [this](const QString &anId) {
            auto storage = lees(anId);
            return storage ? int(dossier(*storage).HKStatusTP.getValue()) : -1;
        };
        return d;
    }

    std::unique_ptr<HypotheekHKTPTussenpersoonHandlerT> handler()
    {
        auto h = std::make_unique<HypotheekHKTPTussenpersoonHandlerT>(QString(), kTpId, diensten());
        if (fDienst)
            h->SetHoofdkantoor(QStringLiteral("127.0.0.1:%1").arg(fDienst->poort()), kTpId);
        return h;
    }

    // A stored dossier of the client "Jansen", validated for HDN.
    QString bewaar(double aSchadeKoopsom = 0.0)
    {
        auto storage = fDb->newDossier();
        auto &dossier = static_cast<NewDossierDataT &>(*storage->getObject());
        dossier.initialiseNew(false, QStringLiteral("KANTOOR1"));
        auto &alg = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        alg.ClientGegevens.Voornaam.setValue(QStringLiteral("Anna"));
        alg.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
        dossier.HKId.setValue(QStringLiteral("7"));
        HypotheekBerekeningItemDataT &b = dossier.Scenarios.addNew();
        b.HDNgevalideerd.setValue(true);
        b.ArrangementId.setValue(kArrangement);
        b.SoortScenario.setValue(1);
        if (aSchadeKoopsom > 0)
            b.AankoopBestaandeBouw.getObject().SchadeKoopsom.setValue(aSchadeKoopsom);
        storage->save();
        return dossier.HypotheekId.getValue();
    }

    // The dossier as the browse window reads it (no lock).
    std::unique_ptr<BDEObjectTreeStorageT> lees(const QString &anId)
    {
        auto identifier = fDb->store().findStorageIdentifier(anId);
        return identifier ? fDb->openStorage(identifier.get(), true) : nullptr;
    }
    static NewDossierDataT &dossier(BDEObjectTreeStorageT &aStorage)
    {
        return static_cast<NewDossierDataT &>(*aStorage.getObject());
    }
    QString hk(const QString &anId, const QString &aBestand) const
    {
        QFile f(QDir(fDbMap()).filePath(anId + QLatin1Char('/') + aBestand));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }
    QString fDbMap() const { return path("hk"); }
    QString rijHouder(const QString &anId)
    {
        DatabaseSessionT sessie(fProfiel);
        auto rows = sessie.select(QStringLiteral("SELECT LockedBy FROM Hypotheek WHERE HypotheekId = '") + anId +
                                  QLatin1Char('\''));
        return rows->rows.empty() ? QStringLiteral("<geen rij>") : rows->rows[0][0].toString();
    }
    // The refusal text of a call, or empty when it passed.
    template <class F>
    static QString weigering(F aCall)
    {
        try {
            aCall();
        } catch (const ETarvoError &e) {
            return e.message();
        } catch (const soap::SoapFoutT &e) {
            return e.tekst();
        }
        return QString();
    }

    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<centraaltest::CentraalDienstT> fDienst;
    KantoorDataT fKantoor;
    std::optional<QString> antwoord = QStringLiteral("Graag snel behandelen.");
    QStringList gevraagd;
    QStringList meldingen;
    QStringList schadeVerzonden;
    QString gekozen;
    bool ja = true;
    bool verouderd = false;
    bool viaHoofdkantoor = true;
    bool gekoppeld = false;
    int dwhRecords = 0;
};

} // namespace

TEST_P(TussenpersoonTest, SendingSetsTheStatusesKeepsOneSnapshotAndTheHeadOfficeHoldsTheDossier)
{
    start();
    fKantoor.TPIDs.addNew();
    fKantoor.TPIDs.getTPID(0).mijdid.setValue(QStringLiteral("ANDER"));
    fKantoor.TPIDs.getTPID(0).tpnummer.setValue(QStringLiteral("999"));
    const QString id = bewaar();
    auto storage = lees(id);
    ASSERT_TRUE(storage);
    dossier(*storage).Fundernummer.setValue(QStringLiteral("oud"));
    handler()->Aanvragen(*storage, QStringLiteral("7"), true, false);

    EXPECT_EQ(gevraagd, QStringList{QStringLiteral("Aanvraag naar hoofdkantoor|Anna Jansen")});
    auto terug = lees(id);
    NewDossierDataT &d = dossier(*terug);
    EXPECT_EQ(d.TPStatusTP.getValue(), TPStatus::Verstuurd);
    EXPECT_EQ(d.HKStatusTP.getValue(), HKStatus::Ontvangen);
    EXPECT_EQ(d.TPAcceptantTP.getValue(), QStringLiteral("adviseur1"));
    EXPECT_EQ(d.AFMNummer.getValue(), QStringLiteral("AFM-12345"));
    EXPECT_EQ(d.SERNummer.getValue(), QStringLiteral("SER-678"));
    EXPECT_EQ(d.Fundernummer.getValue(), QString()) << "no intermediary number at this arrangement";
    EXPECT_TRUE(d.LockedBy.getValue().isEmpty());
    EXPECT_TRUE(rijHouder(id).isEmpty()) << "the exchange's lock is released";
    ASSERT_EQ(d.HistoryTP.getCount(), 1);
    auto &item = static_cast<NewDossierHistoryDataT &>(d.HistoryTP.getHistories(0));
    EXPECT_EQ(item.Info.getValue(), QStringLiteral("Graag snel behandelen."));
    EXPECT_EQ(item.Scenarios.getCount(), 1) << "a snapshot";
    EXPECT_EQ(dwhRecords, 1);
    EXPECT_TRUE(schadeVerzonden.isEmpty()) << "no non-life purchase sum";

    // The head office holds the application, opened with the pass phrase.
    EXPECT_EQ(hk(id, QStringLiteral("status")), QStringLiteral("hksInitieel"));
    QDomDocument xml;
    ASSERT_TRUE(xml.setContent(hk(id, QStringLiteral("VOORHK/") + id + QStringLiteral(".xml"))));
    EXPECT_EQ(xml.documentElement().tagName(), QStringLiteral("Dravelin"));
    EXPECT_FALSE(xml.documentElement().firstChildElement(QStringLiteral("_Root")).isNull());
    EXPECT_TRUE(hk(id, QStringLiteral("berichten")).startsWith(QStringLiteral("aanvraag|TP-0042|adviseur1|Graag")));
    // Neither the plain nor the encrypted file stays in the exchange folder.
    EXPECT_TRUE(QDir(path("uitwissel/") + id).entryList(QDir::Files).isEmpty());
}

TEST_P(TussenpersoonTest, ASentApplicationIsRefusedUntilWithdrawnAndAStoppedOneCannotBeWithdrawn)
{
    start();
    const QString id = bewaar();
    auto h = handler();
    {
        auto s = lees(id);
        h->Aanvragen(*s, QString(), false, false);
    }
    EXPECT_EQ(dwhRecords, 0) << "sent without the data-warehouse flag";
    auto s = lees(id);
    EXPECT_EQ(weigering([&] { h->Aanvragen(*s, QString(), false, false); }),
              QStringLiteral("De aanvraag kan alleen maar (opnieuw) worden gedaan indien de status  \"\", \"Gestopt\" "
                             "of \"Aangepast\" is. De huidige status van deze hypotheekberekening is \"Verstuurd\""));
    EXPECT_TRUE(rijHouder(id).isEmpty()) << "the refusal releases the lock";

    h->Afmelden(*s);
    EXPECT_EQ(hk(id, QStringLiteral("status")), QStringLiteral("hksVerwerkt"));
    auto na = lees(id);
    EXPECT_EQ(dossier(*na).TPStatusTP.getValue(), TPStatus::Gestopt);
    EXPECT_EQ(dossier(*na).HKStatusTP.getValue(), HKStatus::Afgerond);
    EXPECT_EQ(weigering([&] { h->Afmelden(*na); }).left(62),
              QStringLiteral("De aanvraag kan alleen maar worden afgemeld indien de status  "));
    EXPECT_TRUE(weigering([&] { h->Aanvragen(*na, QString(), false, true); }).isEmpty()) << "sent again";
    auto weer = lees(id);
    EXPECT_EQ(dossier(*weer).TPStatusTP.getValue(), TPStatus::Verstuurd);
    EXPECT_EQ(dossier(*weer).HistoryTP.getCount(), 3);
}

TEST_P(TussenpersoonTest, ADossierAUserHoldsIsRefusedAndKeepsTheUsersLock)
{
    start();
    const QString id = bewaar();
    auto slot = fDb->lock(id, QStringLiteral("collega"));
    ASSERT_TRUE(slot);
    auto s = lees(id);
    EXPECT_EQ(weigering([&] { handler()->Aanvragen(*s, QString(), false, false); }),
              QStringLiteral("Hypotheekaanvraag reeds geopend, kan geen wijzigingen doorvoeren"));
    EXPECT_EQ(rijHouder(id), QStringLiteral("collega"));
    EXPECT_EQ(hk(id, QStringLiteral("status")), QString()) << "nothing was sent";
    EXPECT_TRUE(fDb->unlock(*slot));
}

TEST_P(TussenpersoonTest, TheConnectionIsTriedOnceMoreAfterATransportFailure)
{
    const struct
    {
        const char *scenario;
        bool verzonden;
    } cases[] = {{"initex-eenmaal", true}, {"initex-altijd", false}};
    for (const auto &c : cases) {
        start(QString::fromLatin1(c.scenario));
        const QString id = bewaar();
        auto s = lees(id);
        const QString fout = weigering([&] { handler()->Aanvragen(*s, QString(), false, false); });
        EXPECT_EQ(fout, c.verzonden ? QString() : kGeenKontakt) << c.scenario;
        auto na = lees(id);
        EXPECT_EQ(dossier(*na).TPStatusTP.getValue(), c.verzonden ? TPStatus::Verstuurd : TPStatus::Geen) << c.scenario;
        EXPECT_TRUE(rijHouder(id).isEmpty()) << c.scenario;
        EXPECT_TRUE(QDir(path("uitwissel/") + id).entryList(QDir::Files).isEmpty()) << c.scenario;
    }
}

TEST_P(TussenpersoonTest, AFaultOfTheHeadOfficeChangesNothingAndLeavesNoFiles)
{
    for (const char *scenario : {"soap-fout", "verbroken", "onzin"}) {
        start(QString::fromLatin1(scenario));
        const QString id = bewaar();
        auto s = lees(id);
        EXPECT_FALSE(weigering([&] { handler()->Aanvragen(*s, QString(), true, false); }).isEmpty()) << scenario;
        auto na = lees(id);
        EXPECT_EQ(dossier(*na).TPStatusTP.getValue(), TPStatus::Geen) << scenario;
        EXPECT_EQ(dossier(*na).HistoryTP.getCount(), 0) << scenario;
        EXPECT_TRUE(rijHouder(id).isEmpty()) << scenario;
        EXPECT_TRUE(QDir(path("uitwissel/") + id).entryList(QDir::Files).isEmpty()) << scenario;
    }
    EXPECT_EQ(dwhRecords, 0);
}

TEST_P(TussenpersoonTest, TheChecksBeforeTheLockRefuseWithTheirTexts)
{
    start();
    const QString id = bewaar();
    auto h = handler();

    viaHoofdkantoor = false;
    auto s = lees(id);
    EXPECT_EQ(weigering([&] { h->Aanvragen(*s, QString(), false, false); }), kDirectNaarMaatschappij);
    viaHoofdkantoor = true;

    verouderd = true;
    EXPECT_EQ(weigering([&] { h->Aanvragen(*s, QString(), false, false); }), Verouderd());
    verouderd = false;

    dossier(*s).Scenarios.getHypotheekBerekening(0).HDNgevalideerd.setValue(false);
    EXPECT_EQ(weigering([&] { h->Aanvragen(*s, QString(), false, false); }), NietGevalideerd());

    auto doorgestuurd = lees(id);
    dossier(*doorgestuurd).HKStatusHK.setValue(HKStatus::Ontvangen);
    EXPECT_TRUE(weigering([&] { h->Aanvragen(*doorgestuurd, QString(), false, false); }).isEmpty());
    EXPECT_EQ(meldingen, QStringList{Doorgestuurd()});

    antwoord.reset();
    auto geannuleerd = lees(id);
    EXPECT_EQ(weigering([&] { h->Aanvragen(*geannuleerd, QString(), false, false); }),
              QStringLiteral("Actie \"Aanvraag naar hoofdkantoor\" afgebroken"));
    EXPECT_EQ(hk(id, QStringLiteral("status")), QString()) << "nothing was sent";
    EXPECT_TRUE(rijHouder(id).isEmpty());
}

TEST_P(TussenpersoonTest, WithoutAnAddressTheItemsSayTheSettingsAreMissing)
{
    const QString id = bewaar();
    auto s = lees(id);
    EXPECT_EQ(weigering([&] { handler()->Aanvragen(*s, QString(), false, false); }), kNietGezet);
    EXPECT_TRUE(rijHouder(id).isEmpty());
    gekozen = path("uitwissel/brief.pdf");
    EXPECT_EQ(weigering([&] {
                  QString bestand;
                  handler()->SendDocument(*s, bestand);
              }),
              kNietGezet);
}

TEST_P(TussenpersoonTest, ALinkedNonLifePurchaseSumSendsASecondApplication)
{
    start();
    gekoppeld = true;
    const QString zonder = bewaar();
    const QString met = bewaar(850.0);
    auto h = handler();
    auto s1 = lees(zonder);
    h->Aanvragen(*s1, QString(), true, false);
    EXPECT_TRUE(schadeVerzonden.isEmpty());
    auto s2 = lees(met);
    h->Aanvragen(*s2, QString(), true, false);
    EXPECT_EQ(schadeVerzonden, QStringList{QStringLiteral("7")}) << "with the dossier's head office";
    EXPECT_EQ(meldingen, QStringList{kSchadeMeegezonden});
}

TEST_P(TussenpersoonTest, ADocumentIsCheckedForSizeBeforeAnythingIsEncryptedOrSent)
{
    start();
    const QString id = bewaar();
    auto s = lees(id);
    auto h = handler();
    const struct
    {
        qint64 grootte;
        QString fout;
    } cases[] = {
        {4194304, QString()},
        {4194305, QStringLiteral("Het op te sturen document mag niet groter zijn dan 4096 KB (4MB), dit document is "
                                 "4096 KB groot")},
    };
    for (const auto &c : cases) {
        gekozen = path("bijlage-%1.pdf").arg(c.grootte);
        QFile f(gekozen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(int(c.grootte), 'x'));
        f.close();
        meldingen.clear();
        QString bestand;
        EXPECT_EQ(weigering([&] { HKTPHandlerT::SendDocumentFor(*h, s.get(), bestand); }), c.fout);
        const QString naam = QFileInfo(gekozen).fileName();
        EXPECT_EQ(bestand, c.fout.isEmpty() ? gekozen : QString());
        EXPECT_EQ(QFileInfo(path("hk/") + id + QStringLiteral("/VOORHK/") + naam).size(),
                  c.fout.isEmpty() ? c.grootte : 0);
        EXPECT_EQ(meldingen, c.fout.isEmpty() ? QStringList{kDocumentOntvangen} : QStringList{});
        EXPECT_TRUE(QDir(path("uitwissel/") + id).entryList(QDir::Files).isEmpty());
    }
    gekozen.clear();
    QString bestand = QStringLiteral("vorig");
    HKTPHandlerT::SendDocumentFor(*h, s.get(), bestand);
    EXPECT_TRUE(bestand.isEmpty()) << "cancelled";
}

TEST_P(TussenpersoonTest, SettledAndResetWorkUnderTheLockAndKeepTheNumbers)
{
    start();
    const QString id = bewaar();
    auto h = handler();
    {
        auto s = lees(id);
        h->Aanvragen(*s, QString(), false, false);
    }
    auto s = lees(id);
    EXPECT_EQ(weigering([&] { h->SetAfgehandeld(*s); }),
              QStringLiteral("De aanvraag kan alleen maar op afgehandeld worden gezet indien de status  \"Gestopt\", "
                             "\"Offerte binnen\" of \"Afgewezen\" is. De huidige status van deze hypotheekberekening "
                             "is \"Verstuurd\""));
    h->Afmelden(*s);
    auto gestopt = lees(id);
    ja = false;
    h->SetAfgehandeld(*gestopt);
    EXPECT_EQ(dossier(*lees(id)).TPStatusTP.getValue(), TPStatus::Gestopt) << "answered no";
    ja = true;
    h->SetAfgehandeld(*gestopt);
    auto afgerond = lees(id);
    EXPECT_EQ(dossier(*afgerond).TPStatusTP.getValue(), TPStatus::Afgerond);
    EXPECT_EQ(dossier(*afgerond).HistoryTP.getCount(), 2) << "no history item";

    dossier(*afgerond).HKTPTPNR.setValue(QStringLiteral("TP9"));
    afgerond->save();
    h->ResetHKTPData(afgerond.get());
    h->ResetHKTPData(nullptr);
    auto leeg = lees(id);
    NewDossierDataT &d = dossier(*leeg);
    EXPECT_TRUE(d.TPStatusTP.isNull());
    EXPECT_TRUE(d.HKStatusTP.isNull());
    EXPECT_TRUE(d.TPAcceptantTP.isNull());
    EXPECT_TRUE(d.HKTPStatusDatumTP.isNull());
    EXPECT_EQ(d.HistoryTP.getCount(), 0);
    EXPECT_EQ(d.HistoryHK.getCount(), 0);
    EXPECT_EQ(d.HKId.getValue(), QStringLiteral("7"));
    EXPECT_EQ(d.HKTPTPNR.getValue(), QStringLiteral("TP9"));
    EXPECT_EQ(d.AFMNummer.getValue(), QStringLiteral("AFM-12345"));
    EXPECT_TRUE(rijHouder(id).isEmpty());
}

TEST_P(TussenpersoonTest, ForwardingAnHDNMessageGivesItsOutcomeAsText)
{
    const QString bericht = path("uitwissel/AX-bericht.xml");
    {
        QFile f(bericht);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<AX>demonstratie</AX>");
    }
    EXPECT_EQ(handler()->ForwardAX(QStringLiteral("ID-1"), bericht), kContactMislukt) << "no address";
    start();
    EXPECT_EQ(handler()->ForwardAX(QStringLiteral("ID-1"), bericht), QString());
    EXPECT_EQ(hk(QStringLiteral("ID-1"), QStringLiteral("VOORHK/AX-1.xml")), QStringLiteral("<AX>demonstratie</AX>"));
    EXPECT_FALSE(QFile::exists(bericht + QStringLiteral("_encrypted")));
}

// ---- what the head office did ----

namespace {

void zetHK(const QString &aMap, const QString &anId, const QString &aBestand, const QByteArray &aInhoud)
{
    const QString pad = QDir(aMap).filePath(anId + QLatin1Char('/') + aBestand);
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(aInhoud);
}

} // namespace

TEST_P(TussenpersoonTest, ACheckFetchesWhatANewStatusBringsAndLeavesTheOthersAlone)
{
    start();
    const QString id = bewaar();
    auto h = handler();
    {
        auto s = lees(id);
        h->Aanvragen(*s, QString(), false, false);
    }
    h->BeginWatchList();
    h->WatchRow(id);
    const struct
    {
        const char *status;
        int hkStatusTP;
        int historie;
    } cases[] = {
        {"hksInitieel", HKStatus::Ontvangen, 1},     // as stored: nothing
        {"hksVerwerkt", HKStatus::Ontvangen, 1},     // nothing to fetch
        {"hksNone", HKStatus::Ontvangen, 1},
        {"hksInBenadeling", HKStatus::InBehandeling, 2},
        {"hksInBenadeling", HKStatus::InBehandeling, 2}, // as stored now
    };
    zetHK(path("hk"), id, QStringLiteral("behandelaar"), "acceptant-hk");
    for (const auto &c : cases) {
        zetHK(path("hk"), id, QStringLiteral("status"), c.status);
        h->CheckStatus();
        auto na = lees(id);
        EXPECT_EQ(dossier(*na).HKStatusTP.getValue(), c.hkStatusTP) << c.status;
        EXPECT_EQ(dossier(*na).HistoryTP.getCount(), c.historie) << c.status;
        EXPECT_EQ(dossier(*na).TPStatusTP.getValue(), TPStatus::Verstuurd) << c.status;
    }
    auto na = lees(id);
    EXPECT_EQ(dossier(*na).HKAcceptantTP.getValue(), QStringLiteral("acceptant-hk"));
    auto &item = static_cast<NewDossierHistoryDataT &>(dossier(*na).HistoryTP.getHistories(1));
    EXPECT_EQ(item.Info.getValue(), QStringLiteral("Aanvraag in behandeling genomen"));
    EXPECT_TRUE(rijHouder(id).isEmpty());
}

TEST_P(TussenpersoonTest, AnOfferLandsInTheExchangeFolderAndARejectionOfAWithdrawnApplicationIsRefused)
{
    start();
    const QString id = bewaar();
    const QString gestopt = bewaar();
    auto h = handler();
    for (const QString &i : {id, gestopt}) {
        auto s = lees(i);
        h->Aanvragen(*s, QString(), false, false);
    }
    {
        auto s = lees(gestopt);
        h->Afmelden(*s);
    }
    zetHK(path("hk"), id, QStringLiteral("VOORTP/Offerte_voor_tp.pdf"), "%PDF demonstratie-offerte");
    zetHK(path("hk"), id, QStringLiteral("bericht"), "De offerte staat klaar.");
    auto s = lees(id);
    h->Verwerk(*s, HKStatus::OfferteGereed, true);
    auto na = lees(id);
    EXPECT_EQ(dossier(*na).TPStatusTP.getValue(), TPStatus::OfferteBinnen);
    EXPECT_EQ(dossier(*na).HKStatusTP.getValue(), HKStatus::OfferteGereed);
    EXPECT_EQ(dossier(*na).BrowseOnlyLaatsteHKMelding.getValue(), QStringLiteral("De offerte staat klaar."));
    const QString offerte = h->FindOfferte(*na);
    EXPECT_EQ(QFileInfo(offerte).fileName(), QStringLiteral("Offerte_voor_tp.pdf"));
    QFile f(offerte);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF demonstratie-offerte"));
    EXPECT_EQ(QDir(path("uitwissel/") + id).entryList(QDir::Files), QStringList{QStringLiteral("Offerte_voor_tp.pdf")})
        << "the encrypted copy is gone";

    auto w = lees(gestopt);
    EXPECT_EQ(weigering([&] { h->Verwerk(*w, HKStatus::Afgewezen, true); }),
              QStringLiteral("De informatie over de afwijzing kan alleen maar worden opgehaald indien de status  "
                             "\"Verstuurd\" is. De huidige status van deze hypotheekberekening is \"Gestopt\""));
    EXPECT_EQ(dossier(*lees(gestopt)).HKStatusTP.getValue(), HKStatus::Afgerond);
    EXPECT_EQ(weigering([&] { h->FindOfferte(*w); }), QStringLiteral("Offerte is niet aangetroffen."));
}

TEST_P(TussenpersoonTest, AChangedApplicationBringsTheHeadOfficesDataAndKeepsTheExchangeFields)
{
    start();
    const QString id = bewaar();
    auto h = handler();
    {
        auto s = lees(id);
        dossier(*s).HKTPTPNR.setValue(QStringLiteral("TP9"));
        h->Aanvragen(*s, QString(), false, false);
    }
    // The head office changes the client's surname in what it received.
    QFile ontvangen(path("hk/") + id + QStringLiteral("/VOORHK/") + id + QStringLiteral(".xml"));
    ASSERT_TRUE(ontvangen.open(QIODevice::ReadOnly));
    QByteArray xml = ontvangen.readAll();
    ASSERT_TRUE(xml.contains("Jansen"));
    xml.replace("Jansen", "Jansen-Bakker");
    zetHK(path("hk"), id, QStringLiteral("VOORTP/") + id + QStringLiteral(".xml"), xml);
    zetHK(path("hk"), id, QStringLiteral("bericht"), "Inkomen aangepast.");
    zetHK(path("hk"), id, QStringLiteral("status"), "hksAanvraagAangepast");
    h->BeginWatchList();
    h->WatchRow(id);
    h->CheckStatus();
    auto na = lees(id);
    NewDossierDataT &d = dossier(*na);
    EXPECT_EQ(d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.getValue(),
              QStringLiteral("Jansen-Bakker"));
    EXPECT_EQ(d.TPStatusTP.getValue(), TPStatus::Aangepast);
    EXPECT_EQ(d.HKStatusTP.getValue(), HKStatus::Aangepast);
    EXPECT_EQ(d.HKTPTPNR.getValue(), QStringLiteral("TP9"));
    EXPECT_EQ(d.BrowseOnlyLaatsteHKMelding.getValue(), QStringLiteral("Inkomen aangepast."));
    EXPECT_TRUE(d.LockedBy.getValue().isEmpty());
    EXPECT_TRUE(rijHouder(id).isEmpty());
    // A changed application may be sent again.
    EXPECT_TRUE(weigering([&] { h->Aanvragen(*na, QString(), false, false); }).isEmpty());
}

TEST_P(TussenpersoonTest, DocumentsOfTheHeadOfficeAreListedAndFetched)
{
    start();
    const QString id = bewaar();
    auto h = handler();
    EXPECT_EQ(h->ListDocuments(QString()), QString());
    EXPECT_EQ(h->ListDocuments(id), QString());
    zetHK(path("hk"), id, QStringLiteral("VOORTP/brief, deel 1.pdf"), "brief");
    zetHK(path("hk"), id, QStringLiteral("VOORTP/taxatie.pdf"), "taxatie");
    const QStringList namen = SplitDocumentList(h->ListDocuments(id));
    EXPECT_EQ(namen, (QStringList{QStringLiteral("brief, deel 1.pdf"), QStringLiteral("taxatie.pdf")}));
    for (const QString &naam : namen)
        h->GetDocument(id, naam);
    EXPECT_EQ(QDir(path("uitwissel/") + id).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Van Hoofdkantoor brief, deel 1.pdf"), QStringLiteral("Van Hoofdkantoor taxatie.pdf")}));
}

// The application goes out sealed in memory and a changed one comes in
// opened in memory: at no moment does a temporary folder hold the client's
// name in the clear, so no crash can leave it there.
TEST_P(TussenpersoonTest, AnApplicationSentAndReceivedNeverLiesInTheClearInATemporaryFolder)
{
    start();
    const QString id = bewaar();
    auto h = handler();
    const tarvo::test::TijdelijkeMappenT tijdelijk(path("tijdelijk"));
    tarvo::test::KlareTekstValT val(tijdelijk.mappen(), "Jansen", false);
    {
        auto s = lees(id);
        h->Aanvragen(*s, QString(), false, false);
    }
    ASSERT_EQ(hk(id, QStringLiteral("status")), QStringLiteral("hksInitieel")) << "sent";
    QFile ontvangen(path("hk/") + id + QStringLiteral("/VOORHK/") + id + QStringLiteral(".xml"));
    ASSERT_TRUE(ontvangen.open(QIODevice::ReadOnly));
    zetHK(path("hk"), id, QStringLiteral("VOORTP/") + id + QStringLiteral(".xml"), ontvangen.readAll());
    zetHK(path("hk"), id, QStringLiteral("status"), "hksAanvraagAangepast");
    h->BeginWatchList();
    h->WatchRow(id);
    h->CheckStatus();
    ASSERT_EQ(dossier(*lees(id)).TPStatusTP.getValue(), TPStatus::Aangepast) << "received";

    EXPECT_EQ(val.metTekst().join(QLatin1Char(',')).toStdString(), std::string());
    EXPECT_EQ(val.aangemaakt().join(QLatin1Char(',')).toStdString(), std::string());
    EXPECT_EQ(tarvo::test::BestandenMetTekst(tijdelijk.mappen(), "Jansen").join(QLatin1Char(',')).toStdString(),
              std::string());
}

INSTANTIATE_TEST_SUITE_P(Engines, TussenpersoonTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL), engineName);
