// The client-satisfaction survey windows: the salutations, the history, the
// send, the refusals without a subscription and the results download
// against a loopback service.

#include "core/base/Exceptions.h"
#include "model/ModelDossier.h"
#include "shell/browse/KTOVensters.h"
#include "tests/exchange/survey/SYDTestAntwoorden.h"
#include "tests/shell/LoopbackHttpServer.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <optional>

namespace {

KTOPersoonT persoon(const char *aVoornaam, const char *aVoorvoegsel, const char *anAchternaam, int aGeslacht,
                    const char *anEmail = "")
{
    return {QString::fromUtf8(aVoornaam), QString::fromUtf8(aVoorvoegsel), QString::fromUtf8(anAchternaam), aGeslacht,
            QString::fromUtf8(anEmail)};
}

// A service in the test: records what it is asked, answers from its fields;
// a call may be held until the test releases it.
class NepSYDT : public ISYD
{
public:
    struct StaatT
    {
        std::map<QString, VerzendHistorieLijstT> historie;
        QStringList gevraagd;
        QStringList verzonden;
        bool onbereikbaar = false;
        QSemaphore *wacht = nullptr;
        QString antwoord = QStringLiteral("In de wachtrij");
        std::optional<SYDFoutT> verzendFout;
        std::mutex slot;
    };
    explicit NepSYDT(std::shared_ptr<StaatT> aStaat) : s(std::move(aStaat)) {}

    QString echoTest(const QString &v) override { return v; }
    CriteriaLijstT getCriteriaLijst(const QString &, const QString &, int) override { return {}; }
    OnderzoekT getOnderzoek(const QString &, const QString &, int) override { return {}; }
    OnderzoekDetailT getOnderzoekDetail(const QString &, const QString &, int) override { return {}; }
    OnderzoekLijstT getOnderzoekLijst(const QString &, const QString &) override
    {
        return {{12, QStringLiteral("Adviesgesprek"), {}, {}, {}, {}}, {14, QStringLiteral("Evaluatie"), {}, {}, {}, {}}};
    }
    VerzendHistorieLijstT getVerzendHistorie(const QString &, const QString &, const QString &e) override
    {
        if (s->wacht)
            s->wacht->acquire();
        std::lock_guard lock(s->slot);
        s->gevraagd << e;
        if (s->onbereikbaar)
            throw SYDFoutT(QStringLiteral("ESOAPHTTPException"), QStringLiteral("onbereikbaar"));
        return s->historie[e];
    }
    QString sendOnderzoek(const QString &, const QString &, int anId, const QString &e, const QString &a) override
    {
        std::lock_guard lock(s->slot);
        if (s->verzendFout)
            throw *s->verzendFout;
        s->verzonden << QStringLiteral("%1|%2|%3").arg(anId).arg(e, a);
        return s->antwoord;
    }
    QByteArray getOnderzoeksData(const QString &, const QString &) override { return {}; }
    bool getEmailOptOut(const QString &, const QString &, const QString &) override { return false; }
    NewAbonneeT addAbonnee(const QString &, const QString &, int, const AbonneeInpT &, const GebruikerInpT &) override
    {
        return {};
    }
    NewGebruikerT addGebruiker(const QString &, const QString &, int, int, const GebruikerInpT &) override { return {}; }

    std::shared_ptr<StaatT> s;
};

struct MeldingT
{
    QString titel;
    QString tekst;
    bool opGuiThread;
};

class KTOTest : public ::testing::Test
{
protected:
    KTODienstenT diensten(bool anAan = true)
    {
        KTODienstenT d;
        d.account = [anAan] { return KTOAccountT{anAan, QStringLiteral("kantoor"), QStringLiteral("geheim")}; };
        d.klant = [this] { return std::make_unique<NepSYDT>(staat); };
        d.bevestigVersturen = [](QWidget *) { return true; };
        d.meld = [this](QWidget *, const QString &t, const QString &x, KTOMeldingT) {
            meldingen.push_back({t, x, QThread::currentThread() == qApp->thread()});
        };
        return d;
    }
    std::shared_ptr<NepSYDT::StaatT> staat = std::make_shared<NepSYDT::StaatT>();
    std::vector<MeldingT> meldingen;
};

VerzendHistorieT record(VerzendTypeT aType, int anId)
{
    VerzendHistorieT h;
    h.Datum = QDateTime(QDate(2026, 3, 2), QTime(14, 5));
    h.VerzendType = aType;
    h.Onderzoek.ID = anId;
    h.Onderzoek.Naam = QStringLiteral("Onderzoek %1").arg(anId);
    h.Onderzoek.Criteria = {QStringLiteral("Bereikbaarheid"), QStringLiteral("Duidelijkheid")};
    return h;
}

std::unique_ptr<NewDossierDataT> dossier(const QString &aClientMail, const QString &aPartnerMail)
{
    auto d = std::make_unique<NewDossierDataT>();
    AnalyseAlgemeenDataT &alg = d->HuidigeSituatie.getObject().AlgemeneGegevens.getAnalyseAlgemeen();
    alg.BurgerlijkeStaat.setValue(0);
    alg.ClientGegevens.Voornaam.setValue(QStringLiteral("Jan"));
    alg.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
    alg.ClientGegevens.Geslacht.setValue(0);
    alg.ClientGegevens.HOEMailAdres.setValue(aClientMail);
    alg.PartnerGegevens.Voornaam.setValue(QStringLiteral("Els"));
    alg.PartnerGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
    alg.PartnerGegevens.Geslacht.setValue(1);
    alg.PartnerGegevens.HOEMailAdres.setValue(aPartnerMail);
    return d;
}

QStringList kolom(QTreeWidget *aLijst, int aKolom)
{
    QStringList t;
    for (int i = 0; i < aLijst->topLevelItemCount(); ++i)
        t << aLijst->topLevelItem(i)->text(aKolom);
    return t;
}

} // namespace

TEST(KTOTeksten, SalutationsFollowSexPrefixAndCivilStatus)
{
    struct GevalT
    {
        int staat;
        KTOPersoonT client;
        KTOPersoonT partner;
        const char *verwacht;
    };
    const GevalT gevallen[] = {
        {0, persoon("Jan", "", "Jansen", 0), persoon("Els", "", "Jansen", 1), "Dhr en mevr Jansen"},
        {1, persoon("Jan", "de", "Jansen", 0), persoon("Els", "", "Bakker", 1), "Dhr en mevr de Jansen"},
        {3, persoon("Jan", "", "Jansen", 0), persoon("Els", "", "Bakker", 1), "Dhr Jansen en mevr Bakker"},
        {4, persoon("Els", "van", "Dam", 1), persoon("Piet", "", "Bos", 0), "Mevr van Dam en dhr Bos"},
        {2, persoon("Jan", "", "Jansen", 0), persoon("Els", "", "Bakker", 1), "Dhr Jansen"},
        {2, persoon("Sam", "", "Jansen", -1), persoon("", "", "", -1), "Jansen"},
        {0, persoon("Sam", "", "Jansen", 5), persoon("Els", "", "Jansen", 1), "mevr Jansen"},
    };
    for (const GevalT &g : gevallen) {
        KTOHuishoudenT h{g.client, g.partner, true, g.staat};
        EXPECT_EQ(KTOAanhefHuishouden(h), QString::fromUtf8(g.verwacht)) << g.verwacht;
    }
    EXPECT_EQ(KTOVolledigeNaam(persoon(" Jan ", " de ", " Jansen ", 0)), QStringLiteral("Jan de Jansen"));
    EXPECT_EQ(KTOVolledigeNaam(persoon("Jan", "", "", 0)), QStringLiteral("Jan"));
    EXPECT_EQ(KTOAanhef(persoon("Els", "", "Bakker", 1)), QStringLiteral("Mevr Bakker"));
}

TEST(KTOTeksten, BothGoesToThePartnersAddressWhenTheClientHasNoneAndRefusesWhatIsMissing)
{
    KTOHuishoudenT h{persoon("Jan", "", "Jansen", 0), persoon("Els", "", "Jansen", 1, "els@x.nl"), true, 0};
    const KTOVerzendDoelT doel = KTOVerzendDoel(h, KTOGerichtAanT::Beiden);
    EXPECT_EQ(doel.email, QStringLiteral("els@x.nl"));
    EXPECT_EQ(doel.aanhef, QStringLiteral("Dhr en mevr Jansen"));
    try {
        KTOVerzendDoel(h, KTOGerichtAanT::Client);
        ADD_FAILURE();
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Er is geen emailadres bekend!"));
    }
    KTOHuishoudenT naamloos{persoon("", "", "", -1, "a@x.nl"), {}, false, 2};
    try {
        KTOVerzendDoel(naamloos, KTOGerichtAanT::Client);
        ADD_FAILURE();
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Er is geen naam bekend!"));
    }
    EXPECT_EQ(KTOVerstuurdTekst(12, QStringLiteral("Dhr Jansen"), QStringLiteral("ok")),
              QStringLiteral("Onderzoek #12 is verstuurd naar \"Dhr Jansen\"\r\n\r\nok"));
    EXPECT_EQ(KTOVerzendFoutTekst(QStringLiteral("ERemotableException"), QStringLiteral("nee")),
              QStringLiteral("Fout bij versturen van onderzoek!\r\nMelding: [ERemotableException] nee"));
    EXPECT_EQ(KTOResultatenBestandsnaam(QDate(2026, 12, 17)), QStringLiteral("KTO Resultaten - 20261217.zip"));
}

TEST_F(KTOTest, WithoutASubscriptionTheWindowAndTheDownloadAreRefused)
{
    try {
        KTOControllerT kto(diensten(false), nullptr);
        ADD_FAILURE();
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("De module Klant Tevredenheids Onderzoek (KTO) is uitgeschakeld in de kantoorinstellingen!"));
    }
    try {
        KTOResultatenControllerT::Download(diensten(false), false, nullptr);
        ADD_FAILURE();
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Er is nog geen KTO abonnement ingesteld in de kantoorinstellingen!"));
    }
}

TEST_F(KTOTest, ASharedAddressIsLoadedOnceAndRowsShowDestinationAndTypeWithTheFirstSelected)
{
    staat->historie[QStringLiteral("samen@x.nl")] = {record(VerzendTypeT::vtEventDriven, 12),
                                                     record(VerzendTypeT::vtPeriodiek, 14),
                                                     record(VerzendTypeT::onbekend, 16)};
    KTOControllerT kto(diensten(), nullptr);
    kto.vul(*dossier(QStringLiteral("samen@x.nl"), QStringLiteral("samen@x.nl")));
    QTreeWidget *lijst = kto.form()->lvHistorie;
    QTRY_COMPARE(lijst->topLevelItemCount(), 3);
    EXPECT_EQ(staat->gevraagd, QStringList{QStringLiteral("samen@x.nl")});
    EXPECT_EQ(kolom(lijst, 2), (QStringList{QStringLiteral("Event"), QStringLiteral("Periodiek"), QStringLiteral("(onbekend)")}));
    EXPECT_EQ(kolom(lijst, 3), (QStringList{QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16")}));
    EXPECT_EQ(lijst->currentItem(), lijst->topLevelItem(0));
    EXPECT_EQ(kto.geselecteerd().Onderzoek.ID, 12);
    EXPECT_EQ(kto.form()->lblClientNaam->text(), QStringLiteral("Jan Jansen"));
    EXPECT_EQ(kto.form()->lblPartnerEmail->text(), QStringLiteral("samen@x.nl"));
}

TEST_F(KTOTest, ThePartnersRowsReadPartnerAfterTheClients)
{
    staat->historie[QStringLiteral("jan@x.nl")] = {record(VerzendTypeT::vtEventDriven, 12)};
    staat->historie[QStringLiteral("els@x.nl")] = {record(VerzendTypeT::vtPeriodiek, 14)};
    KTOControllerT kto(diensten(), nullptr);
    kto.vul(*dossier(QStringLiteral("jan@x.nl"), QStringLiteral("els@x.nl")));
    QTRY_COMPARE(kto.form()->lvHistorie->topLevelItemCount(), 2);
    EXPECT_EQ(kolom(kto.form()->lvHistorie, 1), (QStringList{QStringLiteral("Cliënt"), QStringLiteral("Partner")}));
}

TEST_F(KTOTest, AnUnreachableServiceLeavesTheHistoryEmptyWithoutAMessage)
{
    staat->onbereikbaar = true;
    KTOControllerT kto(diensten(), nullptr);
    kto.vul(*dossier(QStringLiteral("jan@x.nl"), QString()));
    QTRY_COMPARE(staat->gevraagd.size(), 1);
    QTest::qWait(20);
    EXPECT_EQ(kto.form()->lvHistorie->topLevelItemCount(), 0);
    EXPECT_TRUE(meldingen.empty());
    try {
        kto.geselecteerd();
        ADD_FAILURE();
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Er is geen geldig onderzoek geselecteerd!"));
    }
}

TEST_F(KTOTest, AnAnswerForAClosedWindowIsDropped)
{
    QSemaphore wacht;
    staat->wacht = &wacht;
    staat->historie[QStringLiteral("jan@x.nl")] = {record(VerzendTypeT::vtEventDriven, 12)};
    {
        KTOControllerT kto(diensten(), nullptr);
        kto.vul(*dossier(QStringLiteral("jan@x.nl"), QString()));
    } // closed before the service answers
    wacht.release();
    QTRY_COMPARE(staat->gevraagd.size(), 1);
    QTest::qWait(20); // the queued answer arrives and finds no window
}

TEST_F(KTOTest, ASendGoesOutOnAWorkerAndItsOutcomeIsShownOnTheGuiThread)
{
    KTOVerstuurControllerT verstuur(diensten(), KTOHuishoudenVan(*dossier(QString(), QStringLiteral("els@x.nl"))),
                                    nullptr);
    verstuur.vul();
    EXPECT_TRUE(verstuur.form()->rbBeiden->isChecked());
    QTRY_COMPARE(verstuur.form()->lbOnderzoek->count(), 2);
    EXPECT_EQ(verstuur.form()->lbOnderzoek->item(0)->text(), QStringLiteral("[12] Adviesgesprek"));
    verstuur.verstuur();
    QTRY_COMPARE(meldingen.size(), std::size_t(1));
    EXPECT_EQ(staat->verzonden, QStringList{QStringLiteral("12|els@x.nl|Dhr en mevr Jansen")});
    EXPECT_EQ(meldingen[0].titel, QStringLiteral("Onderzoek verstuurd"));
    EXPECT_EQ(meldingen[0].tekst,
              QStringLiteral("Onderzoek #12 is verstuurd naar \"Dhr en mevr Jansen\"\r\n\r\nIn de wachtrij"));
    EXPECT_TRUE(meldingen[0].opGuiThread);

    staat->verzendFout = SYDFoutT(QStringLiteral("ERemotableException"), QStringLiteral("Afgemeld"));
    verstuur.verstuur();
    QTRY_COMPARE(meldingen.size(), std::size_t(2));
    EXPECT_EQ(meldingen[1].titel, QStringLiteral("Fout bij versturen"));
    EXPECT_EQ(meldingen[1].tekst,
              QStringLiteral("Fout bij versturen van onderzoek!\r\nMelding: [ERemotableException] Afgemeld"));
    EXPECT_TRUE(meldingen[1].opGuiThread);
}

TEST_F(KTOTest, TheResultsFromTheLoopbackServiceAreSavedWhereChosen)
{
    loopbacktest::LoopbackHttpServerT server;
    const QSslConfiguration voorheen = QSslConfiguration::defaultConfiguration();
    QSslConfiguration vertrouwd = voorheen;
    vertrouwd.addCaCertificate(server.certificate());
    QSslConfiguration::setDefaultConfiguration(vertrouwd);
    const QByteArray zip("PK\x03\x04 resultaten \x00\xff", 18);
    server.answer(QStringLiteral("/soap/ISYD"), 200,
                  "--g\r\nContent-Type: application/soap+xml\r\nContent-ID: <soap>\r\n\r\n" +
                      sydtest::antwoord("getOnderzoeksData", "<return href=\"cid:r\"/>") +
                      "\r\n--g\r\nContent-Type: application/zip\r\nContent-ID: <r>\r\n\r\n" + zip + "\r\n--g--\r\n",
                  "Content-Type: multipart/related; type=\"application/soap+xml\"; start=\"<soap>\"; boundary=g\r\n");
    QTemporaryDir map;
    KTODienstenT d = diensten();
    d.klant = [&] { return GetISYD(false, QUrl(server.base() + QStringLiteral("/soap/ISYD"))); };
    d.documentenMap = [&] { return map.path(); };
    QString voorgesteld;
    const QString gekozen = map.filePath(QStringLiteral("elders.zip"));
    d.kiesBestand = [&](QWidget *, const QString &aVoorstel) {
        voorgesteld = aVoorstel;
        return gekozen;
    };
    QString geopend;
    d.openBestand = [&](const QString &aPad) { geopend = aPad; };

    EXPECT_TRUE(KTOResultatenControllerT::Download(d, true, nullptr));
    QSslConfiguration::setDefaultConfiguration(voorheen);
    EXPECT_EQ(voorgesteld, map.filePath(KTOResultatenBestandsnaam(QDate::currentDate())));
    QFile f(gekozen);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), zip);
    EXPECT_EQ(geopend, gekozen);
    EXPECT_TRUE(meldingen.empty());
}
