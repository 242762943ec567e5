// The send page's sends through purchasing combinations and head offices:
// the common checks, the head-office intermediary-number rule, an answer
// with an error, a dossier that arrived without its message file, the DAK
// button without a choice; and Welke FD and a head office against the
// demonstration head office (standins/si-hoofdkantoor) with the program's
// intermediary handler on a dossier database of SQLite and PostgreSQL.

#include "pages/hdn/HDNHoofdkantoorOverdracht.h"
#include "pages/hdn/HDNVerzendenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "exchange/headoffice/HKTPTussenpersoon.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelKantoor.h"
#include "model/databases/HypotheekDatabase.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/model/databases/TestHypotheekSupport.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace hdn_hoofdkantoor_test {

class HKHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override { ++wacht; }
    void EndWait() override { --wacht; }
    QStringList meldingen;
    int wacht = 0;
};

// A head-office exchange that answers from a script.
struct OverdrachtScriptT
{
    QString adres;
    QString aanvraagFout;
    QString berichtFout;
    bool bereikbaar = true;
    int aanvragen = 0;
    int berichten = 0;
    // The lock the dossier had while it was handed over.
    QString slotTijdensOverdracht = QStringLiteral("<niet gevraagd>");
};

class FakeOverdrachtT : public HDNHoofdkantoorOverdrachtT
{
public:
    explicit FakeOverdrachtT(OverdrachtScriptT &aScript) : fScript(aScript) {}
    void SetHoofdkantoor(const QString &anAdres) override { fScript.adres = anAdres; }
    void CheckCommunicatie() override
    {
        if (!fScript.bereikbaar)
            throw ETarvoError(QStringLiteral("Kan geen kontakt krijgen"));
    }
    QString Aanvragen(NewDossierDataT &aDossier) override
    {
        ++fScript.aanvragen;
        fScript.slotTijdensOverdracht = aDossier.LockedBy.getValue();
        return fScript.aanvraagFout;
    }
    QString ForwardAX(const QString &, const QString &aBestand, const QString &) override
    {
        ++fScript.berichten;
        EXPECT_TRUE(QFileInfo::exists(aBestand));
        return fScript.berichtFout;
    }

private:
    OverdrachtScriptT &fScript;
};

HDNArrangementT lener(const char *aCode)
{
    HDNArrangementT a;
    a.geldverstrekkerId = 70;
    a.geldverstrekkerNaam = QStringLiteral("Geldgever 70");
    a.heeftMaatschappij = true;
    a.maatspCode = QString::fromLatin1(aCode);
    a.maatschappijNaam = a.geldverstrekkerNaam;
    return a;
}

// The page with scripted services around one dossier (owned elsewhere).
class PaginaOpstellingT
{
public:
    explicit PaginaOpstellingT(std::function<std::unique_ptr<HDNHoofdkantoorOverdrachtT>()> anOverdracht)
        : pagina(diensten(std::move(anOverdracht)))
    {
        pagina.SetHost(&host);
        kantoor.welkeFDAgentschapsnummer = QStringLiteral("AG-1");
        kantoor.tpNummer = [this](const QString &aNaam) { return tpNummers.value(aNaam); };
        HDNExportDienstenT e;
        e.rapportUitvoerMap = [this] { return map.path(); };
        e.schrijf = [](const HDNExportOpdrachtT &o, QString &) {
            QFile f(o.doelBestand);
            if (f.open(QIODevice::WriteOnly))
                f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AX><Naam>Jansen</Naam></AX>\n");
        };
        pagina.SetExportDiensten(e);
    }

    HDNVerzendDienstenT diensten(std::function<std::unique_ptr<HDNHoofdkantoorOverdrachtT>()> anOverdracht)
    {
        HDNVerzendDienstenT d;
        d.kantoor = [this] { return kantoor; };
        d.arrangement = [this](const QString &) { return arrangement; };
        d.checkVerzending = [] { return true; };
        d.viaFTP = [](int) { return false; };
        d.checkSettings = [](bool) { return true; };
        d.hoofdkantoren = [this] { return hoofdkantoren; };
        d.prepareMessage = [this](const HDNBerichtOptiesT &o, QStringList &) {
            opties << o;
            return true;
        };
        d.opslaan = [this] {
            ++opgeslagen;
            return true;
        };
        d.gebruikersnaam = [this] { return gebruiker; };
        d.viaHoofdkantoor = [this](int) { return viaHoofdkantoor; };
        d.hoofdkantoorAdres = [this](int anId) { return adressen.value(anId); };
        d.overdracht = std::move(anOverdracht);
        d.berichtNaam = [] { return QStringLiteral("AX12345_0001.xml"); };
        return d;
    }

    void open(NewDossierDataT &aDossier)
    {
        StatusHDNDataT &hdn = aDossier.Status.getObject().statusHDN.getObject();
        pagina.Enter(&hdn.HDN, &aDossier, true, &hdn.HDNMX, nullptr, nullptr);
        pagina.Activate();
        host.meldingen.clear();
        dialogs.clear();
    }
    void kiesHoofdkantoor(const QString &aNaam)
    {
        StringControlAdapterT &lijst = *pagina.Plane().Hoofdkantoren;
        lijst.SetItemIndex(lijst.GetItems().indexOf(aNaam));
    }
    HDNverzendenViewPlaneT &p() { return pagina.Plane(); }
    void druk(HDNKanaalT aKanaal)
    {
        host.meldingen.clear();
        dialogs.clear();
        ActionControlAdapterT *knop = p().Kanaal(aKanaal).knop;
        ASSERT_TRUE(knop->GetEnabled());
        knop->OnClick(knop);
    }

    QTemporaryDir map;
    ScriptedDialogServiceT dialogs;
    HDNKantoorGegevensT kantoor;
    QMap<QString, QString> tpNummers;
    std::optional<HDNArrangementT> arrangement = lener("DL");
    QList<HDNHoofdkantoorKeuzeT> hoofdkantoren = {
        {3, QStringLiteral("Hoofdkantoor Drie"), QString(), true, QStringLiteral("Drieprogramma"), QStringLiteral("adres-3")},
        {8, QStringLiteral("Hoofdkantoor Acht"), QString(), true, QStringLiteral("Achtprogramma"), QStringLiteral("adres-8")}};
    QMap<int, QString> adressen = {{2, QStringLiteral("adres-welkefd")}, {5, QStringLiteral("adres-vun")}};
    QString gebruiker = QStringLiteral("adviseur1");
    bool viaHoofdkantoor = true;
    QList<HDNBerichtOptiesT> opties;
    int opgeslagen = 0;
    HKHostT host;
    HDNVerzendenPageControllerT pagina;
};

class HKVerzendPagina : public ::testing::Test
{
protected:
    HKVerzendPagina()
        : klok(MakeDate(16, 12, 2026) + 0.5), geregistreerd((registerDossierModelClasses(), true)),
          o([this] { return std::make_unique<FakeOverdrachtT>(script); })
    {
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        dossier.initAdvies(item);
        dossier.setHuidigeBerekening(&item);
        dossier.HypotheekId.setValue(QStringLiteral("H-88"));
        dossier.LockedBy.setValue(QStringLiteral("adviseur1"));
        item.ArrangementId.setValue(QStringLiteral("ARR"));
        item.HDNgevalideerd.setValue(true);
        item.SoortScenario.setValue(ssAankoopBestaandeBouw);
        o.open(dossier);
    }
    HypotheekBerekeningItemDataT &b() { return *dossier.getHypotheekBerekening(); }
    HypotheekBerekeningVervolgItemDataT &v() { return b().getScenariosVervolg(); }
    HDNverzendenViewPlaneT &p() { return o.p(); }

    ScopedClockOverrideT klok;
    bool geregistreerd;
    NewDossierDataT dossier;
    OverdrachtScriptT script;
    PaginaOpstellingT o;
};

TEST_F(HKVerzendPagina, WelkeFDSendsTheMessageAndTheDossierAndPutsTheLockBack)
{
    o.druk(HDNKanaalT::WelkeFD);
    EXPECT_EQ(script.adres, QStringLiteral("adres-welkefd"));
    EXPECT_EQ(script.aanvragen, 1);
    EXPECT_EQ(script.berichten, 1);
    EXPECT_TRUE(script.slotTijdensOverdracht.isEmpty()) << "handed over unlocked";
    EXPECT_EQ(dossier.LockedBy.getValue(), QStringLiteral("adviseur1"));
    ASSERT_EQ(o.opties.size(), 1);
    EXPECT_TRUE(o.opties.at(0).aViaInkoopcombinatie);
    EXPECT_FALSE(o.opties.at(0).aViaHoofdkantoor);
    EXPECT_TRUE(QFileInfo::exists(QDir(o.map.path()).filePath(QStringLiteral("H-88/HDN/AX12345_0001.xml"))));
    EXPECT_TRUE(v().VerzondenWelkeFD.getValue());
    EXPECT_DOUBLE_EQ(v().VerzendDatumWelkeFD.getValue(), Now());
    EXPECT_EQ(int(dossier.TPStatusTP.getValue()), 1);
    EXPECT_TRUE(p().Kanaal(HDNKanaalT::WelkeFD).verzonden->GetCaption().endsWith(
        QStringLiteral(" verzonden naar Welke Financiële Diensten.")));
    EXPECT_FALSE(p().Kanaal(HDNKanaalT::WelkeFD).knop->GetVisible());
    EXPECT_TRUE(p().Doorgaan->GetValue());
    ASSERT_EQ(o.host.meldingen.size(), 1);
    EXPECT_TRUE(o.host.meldingen.at(0).startsWith(
        QStringLiteral("Welke Financiële Diensten heeft de aanvraag succesvol ontvangen.\r\r")));
    EXPECT_EQ(o.host.wacht, 0);
}

TEST_F(HKVerzendPagina, AdminInAnyCaseCannotSend)
{
    o.gebruiker = QStringLiteral("ADMIN");
    o.kiesHoofdkantoor(QStringLiteral("Hoofdkantoor Acht"));
    o.druk(HDNKanaalT::Hoofdkantoor);
    ASSERT_EQ(o.host.meldingen.size(), 1);
    EXPECT_EQ(o.host.meldingen.at(0),
              QStringLiteral("U kunt onder \"Admin\" geen aanvragen doen bij Hoofdkantoor Acht.\rMaakt u a.u.b. een "
                             "nieuwe gebruiker aan (via kantoor instellingen)\rVervolgens sluit u Achtprogramma af en "
                             "start Achtprogramma direct weer opnieuw op en log in onder deze nieuwe gebruiker."));
    o.gebruiker = QStringLiteral("Admin");
    o.druk(HDNKanaalT::VUN);
    ASSERT_EQ(o.host.meldingen.size(), 1);
    EXPECT_TRUE(o.host.meldingen.at(0).startsWith(
        QStringLiteral("U kunt onder \"Admin\" geen aanvragen doen bij de Verzekerings Unie.")));
    EXPECT_EQ(script.aanvragen, 0);
    EXPECT_TRUE(o.opties.isEmpty());
}

TEST_F(HKVerzendPagina, AnOutdatedProductIsRefusedOnlyForPurchasesAndRefinancing)
{
    o.arrangement->verouderd = true;
    const QString verouderd = QStringLiteral(
        "Deze aanvraag bevat een verouderd product. U kunt deze niet versturen naar het hoofdkantoor.");
    b().SoortScenario.setValue(ssOversluiten);
    o.druk(HDNKanaalT::WelkeFD);
    EXPECT_EQ(o.host.meldingen, QStringList{verouderd});
    EXPECT_EQ(script.aanvragen, 0);
    b().SoortScenario.setValue(ssVerhogen);
    o.druk(HDNKanaalT::WelkeFD);
    EXPECT_EQ(script.aanvragen, 1);
    EXPECT_TRUE(v().VerzondenWelkeFD.getValue());
}

TEST_F(HKVerzendPagina, TheChannelAndTheValidationComeBeforeTheSending)
{
    o.viaHoofdkantoor = false;
    o.druk(HDNKanaalT::VUN);
    EXPECT_EQ(o.host.meldingen,
              QStringList{QStringLiteral("Deze aanvraag moet rechtstreeks naar de funder gestuurd worden (via HDN).")});
    o.viaHoofdkantoor = true;
    b().HDNgevalideerd.setValue(false);
    o.druk(HDNKanaalT::VUN);
    ASSERT_EQ(o.host.meldingen.size(), 1);
    EXPECT_TRUE(o.host.meldingen.at(0).startsWith(
        QStringLiteral("Voordat u de aanvraag kan worden verstuurd, dient u deze te valideren: \r")));
    b().HDNgevalideerd.setValue(true);
    o.kantoor.welkeFDAgentschapsnummer.clear();
    o.druk(HDNKanaalT::VUN);
    ASSERT_EQ(o.host.meldingen.size(), 1);
    EXPECT_TRUE(o.host.meldingen.at(0).startsWith(
        QStringLiteral("U heeft uw Verzekerings Unie agentschapsnummer niet ingevuld.")));
    EXPECT_EQ(script.aanvragen, 0);
}

TEST_F(HKVerzendPagina, HeadOfficeThreeChecksTheIntermediaryNumberExceptForAA)
{
    o.kiesHoofdkantoor(QStringLiteral("Hoofdkantoor Drie"));
    o.arrangement = lener("AA");
    o.druk(HDNKanaalT::Hoofdkantoor);
    EXPECT_EQ(script.aanvragen, 1);
    EXPECT_EQ(script.berichten, 0) << "a chosen head office gets no separate message file";
    EXPECT_EQ(script.adres, QStringLiteral("adres-3"));
    ASSERT_EQ(o.opties.size(), 1);
    EXPECT_TRUE(o.opties.at(0).aViaHoofdkantoor);
    EXPECT_EQ(v().VerzondenNaarHKID.getValue(), 3);
    EXPECT_FALSE(p().Hoofdkantoren->GetVisible());
    EXPECT_TRUE(p().Kanaal(HDNKanaalT::Hoofdkantoor).verzonden->GetCaption().endsWith(
        QStringLiteral(" verzonden naar Hoofdkantoor Drie.")));

    v().VerzondenNaarHKID.setValue(0);
    o.open(dossier);
    o.kiesHoofdkantoor(QStringLiteral("Hoofdkantoor Drie"));
    o.arrangement = lener("NN");
    o.druk(HDNKanaalT::Hoofdkantoor);
    ASSERT_EQ(o.host.meldingen.size(), 1);
    EXPECT_TRUE(o.host.meldingen.at(0).startsWith(
        QStringLiteral("In kantoorinstellingen is bij deze geldverstrekker, Geldgever 70 ,geen TP-nummer ingevuld.\r")));
    EXPECT_TRUE(o.host.meldingen.at(0).endsWith(
        QStringLiteral("Na het invullen dient de aanvraag weer geheel doorlopen te worden.")));
    EXPECT_EQ(script.aanvragen, 1);
}

TEST_F(HKVerzendPagina, AnErrorAnswerFailsVisiblyAndRecordsNothing)
{
    script.aanvraagFout = QStringLiteral("Onbekende tussenpersoon");
    o.kiesHoofdkantoor(QStringLiteral("Hoofdkantoor Acht"));
    o.druk(HDNKanaalT::Hoofdkantoor);
    ASSERT_EQ(o.dialogs.count(), 1);
    EXPECT_EQ(o.dialogs.requests().at(0).caption, QStringLiteral("Mededeling"));
    EXPECT_EQ(o.dialogs.texts().at(0),
              QStringLiteral("Hoofdkantoor Acht retourneert de volgende foutmelding: Onbekende tussenpersoon"));
    EXPECT_TRUE(p().HKFout->GetVisible());
    EXPECT_EQ(p().HKFout->GetCaption(),
              QStringLiteral("\r\rHet verzenden van de aanvraag naar Hoofdkantoor Acht is MISLUKT !"));
    EXPECT_FALSE(p().Doorgaan->GetValue());
    EXPECT_EQ(v().VerzondenNaarHKID.getValue(), 0);
    EXPECT_TRUE(v().VerzendDatumHK.isNull());
    EXPECT_EQ(int(dossier.TPStatusTP.getValue()), 0);
    EXPECT_EQ(dossier.LockedBy.getValue(), QStringLiteral("adviseur1"));
    EXPECT_EQ(o.host.wacht, 0);
}

// The dossier reached the head office, its message file did not: failed,
// and the dossier's HDN history says what arrived and what went wrong.
TEST_F(HKVerzendPagina, ADossierWithoutItsMessageIsAFailureOnRecord)
{
    script.berichtFout = QStringLiteral("Het aanmaken van de te versturen file is mislukt.");
    o.druk(HDNKanaalT::VUN);
    EXPECT_EQ(script.aanvragen, 1);
    EXPECT_EQ(p().Kanaal(HDNKanaalT::VUN).verzonden->GetCaption(),
              QStringLiteral("Het verzenden van de aanvraag is MISLUKT !"));
    EXPECT_FALSE(p().Doorgaan->GetValue());
    EXPECT_FALSE(v().VerzondenVUN.getValue());
    ASSERT_EQ(o.dialogs.count(), 1);
    EXPECT_EQ(o.dialogs.texts().at(0), QStringLiteral("Verzekerings Unie retourneert de volgende foutmelding: Het "
                                                      "aanmaken van de te versturen file is mislukt."));
    const QString verslag = QStringLiteral("Het dossier is door Verzekerings Unie ontvangen, maar het HDN-bericht "
                                           "niet: Het aanmaken van de te versturen file is mislukt.");
    EXPECT_EQ(o.host.meldingen, QStringList{verslag});
    auto &historie = dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory;
    ASSERT_EQ(historie.getCount(), 1);
    EXPECT_EQ(historie.getItems(0).Document.getValue(), verslag);
    EXPECT_EQ(historie.getItems(0).Persoon.getValue(), QStringLiteral("adviseur1"));
    EXPECT_GE(o.opgeslagen, 1);
}

TEST_F(HKVerzendPagina, TheDAKButtonWantsAHeadOfficeChosen)
{
    o.druk(HDNKanaalT::DAK);
    EXPECT_EQ(o.dialogs.texts(), QStringList{QStringLiteral("U moet eerst het gewenste hoofdhantoor selecteren")});
    EXPECT_EQ(script.aanvragen, 0);
    o.kiesHoofdkantoor(QStringLiteral("Hoofdkantoor Acht"));
    o.druk(HDNKanaalT::DAK);
    EXPECT_EQ(script.aanvragen, 1);
    EXPECT_EQ(v().VerzondenNaarHKID.getValue(), 8);
}

// ---- against the demonstration head office ----

using namespace hypotheek_test;

const QString kWachtwoord = QStringLiteral("Demonstratie-hk-wachtwoord");
const QString kTpId = QStringLiteral("TP-0042");

class HoofdkantoorStandin : public DatabaseFixtureT
{
protected:
    void SetUp() override
    {
        DatabaseFixtureT::SetUp();
        if (IsSkipped())
            return;
        registerDossierModelClasses();
        HypotheekDatabaseT::registerClasses();
        fProfiel = profiel(QStringLiteral("HypDatabase"));
        fDb = std::make_unique<HypotheekDatabaseT>(fProfiel, mappingTekst(QStringLiteral("hypdb")));
        fDb->store().queryCache().setReportFolder(QString());
        fDb->directeVerbinding().queryCache().setReportFolder(QString());
        fDb->setZoekBereik(DossierZoekBereikT::voorGebruiker(QStringLiteral("KANTOOR1"), false));
        QDir().mkpath(path("hk"));
        QDir().mkpath(path("uitwissel"));
        fStorage = fDb->newDossier();
        NewDossierDataT &d = dossier();
        d.initialiseNew(false, QStringLiteral("KANTOOR1"));
        d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.Achternaam.setValue(
            QStringLiteral("Jansen"));
        auto &b = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew());
        d.initAdvies(b);
        d.setHuidigeBerekening(&b);
        b.HDNgevalideerd.setValue(true);
        b.ArrangementId.setValue(QStringLiteral("ARR-HK-1"));
        b.SoortScenario.setValue(ssAankoopBestaandeBouw);
        fStorage->save();
    }
    void TearDown() override
    {
        fOpstelling.reset();
        fStorage.reset();
        fDienst.reset();
        fDb.reset();
        DatabaseFixtureT::TearDown();
    }

    void start(const QString &aScenario = QString())
    {
        fDienst = std::make_unique<centraaltest::CentraalDienstT>(
            nullptr, aScenario, QString(),
            QList<QPair<QString, QString>>{{QStringLiteral("SI_UITWISSEL_WACHTWOORD"), kWachtwoord},
                                           {QStringLiteral("SI_HOOFDKANTOOR_MAP"), path("hk")}},
            QStringLiteral("standins/si-hoofdkantoor"));
        fOpstelling = std::make_unique<PaginaOpstellingT>([this]() -> std::unique_ptr<HDNHoofdkantoorOverdrachtT> {
            return std::make_unique<HKTPOverdrachtT>(
                std::make_unique<HypotheekHKTPTussenpersoonHandlerT>(QString(), kTpId, handlerDiensten()),
                fStorage.get(), kTpId);
        });
        const QString adres = QStringLiteral("127.0.0.1:%1").arg(fDienst->poort());
        fOpstelling->adressen = {{2, adres}};
        fOpstelling->hoofdkantoren[1].adres = adres;
        fOpstelling->open(dossier());
    }

    HKTPTussenpersoonDienstenT handlerDiensten()
    {
        HKTPTussenpersoonDienstenT d;
        d.kantoor = [this] { return &fKantoor; };
        d.maakClient = [](const QString &anAdres, bool aSchade) {
            return GetIHKWebservice(QString(), anAdres, aSchade, true);
        };
        d.sloten.neem = [this](const QString &anId, const QString &aHouder) { return fDb->lock(anId, aHouder); };
        d.sloten.geefVrij = [this](const BewerkingSlotT &aSlot) { return fDb->unlock(aSlot); };
        d.meld = [this](const QString &aTekst) { fMeldingen << aTekst; };
        d.gebruiker = [] { return QStringLiteral("adviseur1"); };
        d.uitwisselMap = [this] { return path("uitwissel"); };
        d.databaseVersie = [] { return 7; };
        d.arrangement = [](const QString &) -> std::optional<HKTPArrangementT> { return HKTPArrangementT{70, true, false}; };
        d.viaHoofdkantoor = [](int) { return true; };
        d.wachtwoord = [] { return kWachtwoord; };
        d.licentie = QStringLiteral("LIC-1");
        return d;
    }

    NewDossierDataT &dossier() { return static_cast<NewDossierDataT &>(*fStorage->getObject()); }
    QString id() { return dossier().HypotheekId.getValue(); }
    QStringList voorHK(const QString &aFilter)
    {
        return QDir(path("hk") + QLatin1Char('/') + id() + QStringLiteral("/VOORHK")).entryList({aFilter}, QDir::Files);
    }

    DatabaseProfileT fProfiel;
    std::unique_ptr<HypotheekDatabaseT> fDb;
    std::unique_ptr<BDEObjectTreeStorageT> fStorage;
    std::unique_ptr<centraaltest::CentraalDienstT> fDienst;
    std::unique_ptr<PaginaOpstellingT> fOpstelling;
    KantoorDataT fKantoor;
    QStringList fMeldingen;
};

TEST_P(HoofdkantoorStandin, WelkeFDReceivesTheDossierAndItsMessage)
{
    if (IsSkipped())
        return;
    start();
    fOpstelling->druk(HDNKanaalT::WelkeFD);
    EXPECT_EQ(voorHK(id() + QStringLiteral(".xml")).size(), 1) << fOpstelling->host.meldingen.join('|').toStdString();
    const QStringList berichten = voorHK(QStringLiteral("AX-*.xml"));
    ASSERT_EQ(berichten.size(), 1);
    QFile ax(path("hk") + QLatin1Char('/') + id() + QStringLiteral("/VOORHK/") + berichten.first());
    ASSERT_TRUE(ax.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ax.readAll().contains("<Naam>Jansen</Naam>"));
    const HypotheekBerekeningVervolgItemDataT &v = dossier().getHypotheekBerekening()->getScenariosVervolg();
    EXPECT_TRUE(v.VerzondenWelkeFD.getValue());
    EXPECT_EQ(int(dossier().TPStatusTP.getValue()), 1);
    EXPECT_TRUE(fOpstelling->p().Doorgaan->GetValue());
}

TEST_P(HoofdkantoorStandin, AHeadOfficeThatAnswersWithAFaultFailsTheSend)
{
    if (IsSkipped())
        return;
    start(QStringLiteral("soap-fout"));
    fOpstelling->kiesHoofdkantoor(QStringLiteral("Hoofdkantoor Acht"));
    fOpstelling->druk(HDNKanaalT::Hoofdkantoor);
    ASSERT_EQ(fOpstelling->dialogs.count(), 1);
    EXPECT_EQ(fOpstelling->dialogs.requests().at(0).caption, QStringLiteral("Mededeling"));
    EXPECT_TRUE(fOpstelling->dialogs.texts().at(0).startsWith(
        QStringLiteral("Hoofdkantoor Acht retourneert de volgende foutmelding: ")));
    EXPECT_TRUE(fOpstelling->p().HKFout->GetVisible());
    EXPECT_FALSE(fOpstelling->p().Doorgaan->GetValue());
    EXPECT_EQ(dossier().getHypotheekBerekening()->getScenariosVervolg().VerzondenNaarHKID.getValue(), 0);
    EXPECT_TRUE(voorHK(QStringLiteral("*")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, HoofdkantoorStandin, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace hdn_hoofdkantoor_test
