// Sending the NorthWest funeral application from UVZ.1: the request as the
// service receives it (order, nesting, dates, ids, each insured's own
// number), the commission arrangements, what is refused before sending,
// the insurer's answers and the tick that confirms going on.

#include "core/base/Dates.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitvaart.h"
#include "modules/funeral/UitvaartVerzendenController.h"
#include "products/calculationservice/KPRNorthWest.h"
#include "products/calculationservice/KPRResultaat.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "tests/insurers/SoapTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"
#include "tests/support/StandinDienst.h"
#include "tests/support/TestSupport.h"
#include "core/platform/Wachttijd.h"
#include "ui/wizard/WizardController.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

double nwtDag(int j, int m, int d)
{
    return DateFromQDate(QDate(j, m, d));
}

UitvaartDekkingPerVerzekerdeDataT &nwtVerzekerde(UitvaartVerzekeringDataT &aPolis, const QString &aNaam, TDateTime aGeboren,
                                                 double aTeDoen)
{
    auto &d = static_cast<UitvaartDekkingPerVerzekerdeDataT &>(aPolis.UitvaartDekkingPerVerzekerde.addNew());
    d.Achternaam.setValue(aNaam);
    d.Voorletters.setValue(aNaam.left(1) + QLatin1Char('.'));
    d.GeboorteDatum.setValue(aGeboren);
    d.Geslacht.setValue(1);
    d.TeDoen.setValue(aTeDoen);
    d.tot85polis.setValue(true);
    // A new record starts as a child policy.
    d.Kinderpolis.setValue(false);
    return d;
}

class NwtHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class UitvaartVerzendenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        polis.Maatschappij.setValue(1);
        polis.IngangsDatum.setValue(nwtDag(2025, 4, 1));
        polis.termijn.setValue(1);
        polis.betalingswijze.setValue(0);
        polis.provisiePremie.setValue(QStringLiteral("10%"));
        polis.indexatie.setValue(true);
        AnalyseAlgemeenDataT &a = situatie.AlgemeneGegevens.getAnalyseAlgemeen();
        a.BurgerlijkeStaat.setValue(0);
        PersoonsGegevensFieldT &c = a.ClientGegevens;
        c.Voornaam.setValue(QStringLiteral("P."));
        c.vnmVoluit.setValue(QStringLiteral("Pieter"));
        c.Achternaam.setValue(QStringLiteral("Jansen"));
        c.GeboorteDatum.setValue(nwtDag(1961, 3, 1));
        c.Geslacht.setValue(0);
        c.Sofinummer.setValue(QStringLiteral("1112 22 333"));
        c.Straat.setValue(QStringLiteral("Dorpsstraat"));
        c.Huisnummer.setValue(QStringLiteral("12"));
        c.Postcode.setValue(QStringLiteral("3511 AB"));
        c.Plaats.setValue(QStringLiteral("Utrecht"));
        c.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
        PersoonsGegevensFieldT &p = a.PartnerGegevens;
        p.Achternaam.setValue(QStringLiteral("Jansen-de Vries"));
        p.GeboorteDatum.setValue(nwtDag(1963, 7, 15));
        p.Sofinummer.setValue(QStringLiteral("123456782"));
    }
    std::unique_ptr<TKPRNorthWest> vul(int aTp = 1254)
    {
        auto verzoek = std::make_unique<TKPRNorthWest>(UwsAanmeldingT{QStringLiteral("kantoor"), QStringLiteral("geheim&1")});
        EXPECT_EQ(VulNorthWestAanvraag(*verzoek, polis, situatie, aTp), QString());
        return verzoek;
    }
    static QDomElement item(const QDomDocument &aDoc, int anIndex)
    {
        QDomElement e = aDoc.documentElement().firstChildElement(QStringLiteral("AANVRAAG"))
                            .firstChildElement(QStringLiteral("VERZEKERDEN"));
        for (int i = 0; i < anIndex; ++i)
            e = e.nextSiblingElement(QStringLiteral("VERZEKERDEN"));
        return e;
    }
    static QString waarde(const QDomElement &e, const char *aPad)
    {
        QDomElement x = e;
        for (const QString &deel : QString::fromLatin1(aPad).split(QLatin1Char('/')))
            x = x.firstChildElement(deel);
        return x.text();
    }
    static QDomDocument doc(const TKPRNorthWest &aVerzoek)
    {
        QDomDocument d;
        EXPECT_TRUE(d.setContent(aVerzoek.GetXML())) << aVerzoek.GetXML().toStdString();
        return d;
    }

    UitvaartVerzekeringDataT polis;
    HuidigeSituatieDataT situatie;
};

TEST_F(UitvaartVerzendenTest, TheRequestOfAClientAndPartnerWithAChild)
{
    nwtVerzekerde(polis, QStringLiteral("Jansen"), nwtDag(1961, 3, 1), 6000);
    nwtVerzekerde(polis, QStringLiteral("Jansen-de Vries"), nwtDag(1963, 7, 15), 5000);
    auto &kind = nwtVerzekerde(polis, QStringLiteral("Jansen"), nwtDag(2015, 6, 1), 3000);
    kind.tot85polis.setValue(false);
    kind.Kinderpolis.setValue(true);
    const auto verzoek = vul();
    const QString xml = verzoek->GetXML();
    const QDomDocument d = doc(*verzoek);
    const QDomElement wortel = d.documentElement();
    QStringList volgorde;
    for (QDomElement e = wortel.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        volgorde << e.tagName();
    EXPECT_EQ(volgorde, (QStringList{QStringLiteral("VERSIE"), QStringLiteral("SERVICEFUNCTIE"), QStringLiteral("USERNAME"),
                                     QStringLiteral("PASSWORD"), QStringLiteral("AANVRAAG")}))
        << xml.toStdString();
    EXPECT_EQ(waarde(wortel, "SERVICEFUNCTIE"), QStringLiteral("AANVRAAG_NORTHWEST"));
    EXPECT_EQ(waarde(wortel, "USERNAME"), QStringLiteral("kantoor"));
    EXPECT_EQ(waarde(wortel, "PASSWORD"), QStringLiteral("geheim&1"));
    EXPECT_EQ(waarde(wortel, "AANVRAAG/TUSSENPERSOONID"), QStringLiteral("1254"));
    EXPECT_EQ(waarde(wortel, "AANVRAAG/AANVRAAGREFERENTIE"), QStringLiteral("Aanvraag - QDW"));

    const QDomElement client = item(d, 0), partner = item(d, 1), kindItem = item(d, 2);
    EXPECT_EQ(waarde(client, "PERSOON/BURGERSERVICENUMMER"), QStringLiteral("111222333"));
    EXPECT_EQ(waarde(partner, "PERSOON/BURGERSERVICENUMMER"), QStringLiteral("123456782"));
    EXPECT_EQ(waarde(kindItem, "PERSOON/BURGERSERVICENUMMER"), QString());
    EXPECT_EQ(waarde(client, "PERSOON/GEBOORTEDATUM"), QStringLiteral("01-03-1961"));
    EXPECT_EQ(waarde(client, "INGANGSDATUM"), QStringLiteral("01-04-2025"));
    EXPECT_EQ(waarde(client, "REKENINGNUMMER"), QStringLiteral("NL91ABNA0417164300"));
    EXPECT_EQ(waarde(client, "PROVISIEREGELINGID"), QStringLiteral("1372"));
    EXPECT_EQ(waarde(client, "LOOPTIJDID"), QStringLiteral("2"));
    EXPECT_EQ(waarde(client, "INDEXATIE"), QStringLiteral("true")) << xml.toStdString();
    EXPECT_EQ(waarde(kindItem, "PROVISIEREGELINGID"), QStringLiteral("1432"));
    EXPECT_EQ(waarde(kindItem, "LOOPTIJDID"), QStringLiteral("4"));
    EXPECT_EQ(waarde(kindItem, "INDEXATIE"), QStringLiteral("false"));

    const QDomElement nemer = wortel.firstChildElement(QStringLiteral("AANVRAAG")).firstChildElement(QStringLiteral("VERZEKERINGNEMER"));
    EXPECT_EQ(waarde(nemer, "PERSOON/VOORNAAM"), QStringLiteral("Pieter"));
    EXPECT_EQ(waarde(nemer, "PERSOON/BURGERSERVICENUMMER"), QStringLiteral("111222333"));
    EXPECT_EQ(waarde(nemer, "PERSOON/BURGERLIJKESTAATID"), QStringLiteral("1"));
    EXPECT_EQ(waarde(nemer, "PERSOON/GESLACHTID"), QStringLiteral("1"));
    EXPECT_EQ(waarde(nemer, "LAND"), QStringLiteral("Nederland"));
}

TEST_F(UitvaartVerzendenTest, TheTermsOfASinglePremiumAndOfAPremiumTo65)
{
    auto &eenmalig = nwtVerzekerde(polis, QStringLiteral("Een"), nwtDag(1961, 3, 1), 6000);
    eenmalig.tot85polis.setValue(false);
    eenmalig.eenmaligpolis.setValue(true);
    polis.provisieKoopsom.setValue(QStringLiteral("3%"));
    auto &tot65 = nwtVerzekerde(polis, QStringLiteral("Twee"), nwtDag(1970, 3, 1), 0);
    tot65.tot85polis.setValue(false);
    tot65.tot65polis.setValue(true);
    auto &derde = nwtVerzekerde(polis, QStringLiteral("Drie"), nwtDag(1972, 3, 1), 4000);
    derde.tot85polis.setValue(false);
    derde.tot65polis.setValue(true);
    const QDomDocument d = doc(*vul());
    const QDomElement een = item(d, 0), twee = item(d, 1);
    EXPECT_TRUE(item(d, 2).isNull()) << "the record without cover is not sent";
    EXPECT_EQ(waarde(een, "PERSOON/ACHTERNAAM"), QStringLiteral("Een"));
    EXPECT_EQ(waarde(een, "PROVISIEREGELINGID"), QStringLiteral("1678"));
    EXPECT_EQ(waarde(een, "PERIODICITEITID"), QStringLiteral("5"));
    EXPECT_EQ(waarde(een, "BETAALWIJZEID"), QStringLiteral("1"));
    EXPECT_EQ(waarde(een, "LOOPTIJDID"), QStringLiteral("3"));
    EXPECT_EQ(waarde(een, "INDEXATIE"), QStringLiteral("false"));
    EXPECT_EQ(waarde(twee, "PERSOON/ACHTERNAAM"), QStringLiteral("Drie"));
    EXPECT_EQ(waarde(twee, "PROVISIEREGELINGID"), QStringLiteral("1322"));
    EXPECT_EQ(waarde(twee, "PERIODICITEITID"), QStringLiteral("4"));
    EXPECT_EQ(waarde(twee, "BETAALWIJZEID"), QStringLiteral("2"));
}

TEST_F(UitvaartVerzendenTest, ASinglePremiumCommissionOfFivePercentIsRefused)
{
    auto &eenmalig = nwtVerzekerde(polis, QStringLiteral("Een"), nwtDag(1961, 3, 1), 6000);
    eenmalig.tot85polis.setValue(false);
    eenmalig.eenmaligpolis.setValue(true);
    polis.provisieKoopsom.setValue(QStringLiteral("5%"));
    TKPRNorthWest verzoek(UwsAanmeldingT{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(VulNorthWestAanvraag(verzoek, polis, situatie, 1), UitvaartVerzendenTeksten::kVijfProcent);
}

TEST(NorthWestTussenpersoon, OnlyAWholeNumberIsSent)
{
    EXPECT_EQ(NorthWestTussenpersoonId(QStringLiteral(" 4711 ")), 4711);
    EXPECT_EQ(NorthWestTussenpersoonId(QStringLiteral("   ")), std::nullopt);
    EXPECT_EQ(NorthWestTussenpersoonId(QStringLiteral("47a1")), std::nullopt);
    EXPECT_EQ(NorthWestTussenpersoonId(QStringLiteral("-12")), std::nullopt);
    EXPECT_EQ(NorthWestBsn(QStringLiteral("1112 22 333")), QStringLiteral("111222333"));
}

// The page with a fake service and a log of what the adviser is told.
class UitvaartVerzendenPaginaTest : public UitvaartVerzendenTest
{
protected:
    void SetUp() override
    {
        UitvaartVerzendenTest::SetUp();
        nwtVerzekerde(polis, QStringLiteral("Jansen"), nwtDag(1961, 3, 1), 6000);
        UitvaartVerzendenDienstenT d;
        d.tussenpersoonnummer = [this] { return tp; };
        d.aanmelding = [this]() -> std::optional<UwsAanmeldingT> {
            if (!aangemeld)
                return std::nullopt;
            return UwsAanmeldingT{QStringLiteral("kantoor"), QStringLiteral("geheim")};
        };
        d.verstuur = [this](const IKPRRequest &aVerzoek) {
            verzonden << aVerzoek.GetXML();
            return antwoord;
        };
        d.mededeling = [this](const QString &aTekst) { meldingen << aTekst; };
        maakPagina(d);
    }
    // The page on the fixture's policy with the services given, shown.
    void maakPagina(const UitvaartVerzendenDienstenT &aDiensten)
    {
        pagina = std::make_unique<UitvaartVerzendenPageControllerT>(aDiensten);
        pagina->SetHost(&host);
        pagina->GetView();
        pagina->SetData(&situatie, &polis, false);
        pagina->Activate();
    }
    static TKPRResultaat dienstAntwoord(const QString &aResultaat)
    {
        return TKPRResultaat(true, QStringLiteral("Succes!"),
                             QStringLiteral("<UWSAntwoord><UWSResult>") + aResultaat
                                 + QStringLiteral("</UWSResult><Errors><ErrorCount>0</ErrorCount></Errors></UWSAntwoord>"));
    }
    bool vinkje() { return pagina->Plane().chkbxDoorgaan->GetValue(); }

    QString tp = QStringLiteral("4711");
    bool aangemeld = true;
    TKPRResultaat antwoord{true, QString()};
    QStringList verzonden, meldingen;
    NwtHostT host;
    std::unique_ptr<UitvaartVerzendenPageControllerT> pagina;
};

TEST_F(UitvaartVerzendenPaginaTest, TheInsurersAnswers)
{
    EXPECT_TRUE(pagina->Plane().pnlVerzendenNW->GetVisible());
    EXPECT_FALSE(pagina->Plane().pnlVerzendenCaelesta->GetVisible());

    antwoord = TKPRResultaat(false, QStringLiteral("De webservice voor de berekening kon niet worden bereikt. Controleer "
                                                   "of u online bent."));
    pagina->Plane().btnVerstuurNW->Click();
    EXPECT_EQ(meldingen.last(), QStringLiteral("Aanvraag kan niet worden verstuurd:\rDe webservice voor de berekening kon "
                                               "niet worden bereikt. Controleer of u online bent."));
    EXPECT_FALSE(vinkje());

    antwoord = dienstAntwoord(QStringLiteral(
        "<NorthWest><ErrorCount>1</ErrorCount><Errors><Error><Bericht>Geboortedatum ontbreekt</Bericht></Error></Errors></NorthWest>"));
    pagina->verstuurAanvraag();
    EXPECT_EQ(meldingen.last(), QStringLiteral("Fout in aanvraag:\rGeboortedatum ontbreekt"));
    EXPECT_FALSE(vinkje());

    EXPECT_FALSE(polis.AanvraagVerzonden.getValue());

    antwoord = dienstAntwoord(QStringLiteral("<NorthWest><ErrorCount>0</ErrorCount></NorthWest>"));
    pagina->verstuurAanvraag();
    EXPECT_EQ(meldingen.last(), QStringLiteral("Aanvraag is verstuurd (ID:GEEN)"));
    EXPECT_TRUE(vinkje());
    EXPECT_TRUE(polis.AanvraagVerzonden.getValue());
    EXPECT_EQ(polis.AanvraagID.getValue(), QString());
    EXPECT_EQ(verzonden.size(), 3);
}

TEST_F(UitvaartVerzendenPaginaTest, ASentApplicationIsKeptAndNotSentTwice)
{
    antwoord = dienstAntwoord(QStringLiteral("<NorthWest><ErrorCount>0</ErrorCount><AanvraagID>NW-77</AanvraagID></NorthWest>"));
    pagina->verstuurAanvraag();
    EXPECT_EQ(meldingen.last(), QStringLiteral("Aanvraag is verstuurd (ID:NW-77)"));
    EXPECT_FALSE(pagina->Plane().lblInternetNW->GetVisible()) << "the sent text takes the internet note's place";
    EXPECT_TRUE(polis.AanvraagVerzonden.getValue());
    EXPECT_EQ(polis.AanvraagID.getValue(), QStringLiteral("NW-77"));

    // Back on the page later: the sent text, no send button.
    pagina->Activate();
    EXPECT_TRUE(pagina->Plane().lblVerstuurdNW->GetVisible());
    EXPECT_FALSE(pagina->Plane().btnVerstuurNW->GetVisible());
    EXPECT_FALSE(pagina->Plane().lblInternetNW->GetVisible());
    // The page as the adviser sees it, beside TARVO_PAGES_SCREENSHOT when set.
    if (const QString bestand = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !bestand.isEmpty()) {
        pagina->Plane().getForm().resize(1100, 900);
        pagina->Plane().getForm().grab().save(QString(bestand).replace(QStringLiteral(".png"), QStringLiteral("-uvz1-verstuurd.png")));
    }
    pagina->verstuurAanvraag();
    EXPECT_EQ(verzonden.size(), 1);
}

TEST_F(UitvaartVerzendenPaginaTest, NothingGoesOutWithoutAnIntermediaryNumberOrALogin)
{
    for (const char *nummer : {"   ", "12ab"}) {
        tp = QString::fromLatin1(nummer);
        pagina->verstuurAanvraag();
        EXPECT_EQ(meldingen.last(), QStringLiteral("Geen geldig TP-nummer gevonden!\rVul deze in onder menukeuze "
                                                   "Instellingen->Kantoor->NorthWest"));
    }
    tp = QStringLiteral("4711");
    aangemeld = false;
    pagina->verstuurAanvraag();
    EXPECT_EQ(meldingen.last(), UitvaartVerzendenTeksten::kGeenAanmelding);
    EXPECT_TRUE(verzonden.isEmpty());
}

TEST_F(UitvaartVerzendenPaginaTest, ForwardWithoutTheTickSetsItAndKeepsThePageOnce)
{
    EXPECT_FALSE(vinkje());
    EXPECT_FALSE(pagina->Validate());
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_EQ(host.meldingen[0], UitvaartVerzendenTeksten::kDoorgaanVergeten);
    EXPECT_TRUE(host.meldingen[0].contains(QStringLiteral("(vinkje rechts-onderin)\rDit is zo gemaakt")));
    EXPECT_TRUE(vinkje());
    EXPECT_TRUE(pagina->Validate());
    // In the funeral window of its own the tick is not shown.
    pagina->SetData(&situatie, &polis, true);
    pagina->Activate();
    EXPECT_FALSE(pagina->Plane().chkbxDoorgaan->GetVisible());
}

// Over the wire to the demonstration service: taken with its id under the
// service's login, refused with the insurer's reason under another.
TEST_F(UitvaartVerzendenPaginaTest, TheDemonstrationServiceTakesTheApplication)
{
    uwstest::UwsDienstT dienst;
    UitvaartVerzendenDienstenT d;
    d.tussenpersoonnummer = [] { return QStringLiteral("4711"); };
    QString wachtwoord = QStringLiteral("fout");
    d.aanmelding = [&wachtwoord]() -> std::optional<UwsAanmeldingT> {
        return UwsAanmeldingT{QStringLiteral("demonstratie"), wachtwoord};
    };
    d.verstuur = [&dienst](const IKPRRequest &aVerzoek) {
        return TQDWUniversalWebservice(dienst.adres()).Execute(aVerzoek);
    };
    d.mededeling = [this](const QString &aTekst) { meldingen << aTekst; };
    maakPagina(d);
    pagina->verstuurAanvraag();
    ASSERT_FALSE(meldingen.isEmpty());
    EXPECT_EQ(meldingen.last(), QStringLiteral("Fout in aanvraag:\rDemonstratie: onbekende gebruiker of wachtwoord."));
    EXPECT_FALSE(vinkje());

    wachtwoord = QStringLiteral("Demonstratie-2026");
    pagina->verstuurAanvraag();
    EXPECT_EQ(meldingen.last(), QStringLiteral("Aanvraag is verstuurd (ID:DEMO-000001)"));
    EXPECT_TRUE(vinkje());
    EXPECT_EQ(polis.AanvraagID.getValue(), QStringLiteral("DEMO-000001"));
}

// The service misbehaving: garbage with status 200, a dropped connection, no
// answer in time. The adviser reads why, the application is not marked sent,
// it went out once (a click while it is under way sends nothing), and the
// window's loop kept turning while the page waited.
TEST_F(UitvaartVerzendenPaginaTest, AMisbehavingServiceIsToldAndTheApplicationGoesOutOnce)
{
    standintest::voorElkGedrag(
        QStringLiteral("standins/si-uws"),
        {{"rommel", QStringLiteral("Het antwoord van de webservice is geen SOAP-antwoord.")},
         {"verbreek", UwsNietBereiktTekst()},
         {"traag", UwsNietBereiktTekst()}},
        {QStringLiteral("POST /UWS.svc HTTP/1.1")},
        [this](standintest::StandinDienstT &aDienst, const standintest::GedragGevalT &g) {
            UitvaartVerzendenDienstenT d;
            d.tussenpersoonnummer = [] { return QStringLiteral("4711"); };
            d.aanmelding = []() -> std::optional<UwsAanmeldingT> {
                return UwsAanmeldingT{QStringLiteral("demonstratie"), QStringLiteral("Demonstratie-2026")};
            };
            d.verstuur = [&aDienst](const IKPRRequest &aVerzoek) {
                return TQDWUniversalWebservice(aDienst.host() + QStringLiteral("/UWS.svc")).Execute(aVerzoek);
            };
            meldingen.clear();
            d.mededeling = [this](const QString &aTekst) { meldingen << aTekst; };
            maakPagina(d);
            // A second click while the first send waits.
            QTimer::singleShot(200, [this] { pagina->verstuurAanvraag(); });
            const standintest::VensterMetingT meting =
                standintest::meetVenster([this] { pagina->verstuurAanvraag(); }, false);
            EXPECT_EQ(meldingen.join(QLatin1Char('|')).toStdString(),
                      (QStringLiteral("Aanvraag kan niet worden verstuurd:\r") + g.tekst).toStdString());
            EXPECT_FALSE(polis.AanvraagVerzonden.getValue());
            EXPECT_TRUE(polis.AanvraagID.getValue().isEmpty());
            EXPECT_FALSE(vinkje());
            EXPECT_TRUE(pagina->Plane().btnVerstuurNW->GetEnabled()) << "the button is back";
            return meting;
        });
}

// The demonstration office: the service the table starts keeps its password
// in the user's secret store and the build registers its login and
// intermediary, so the application goes out under those and is taken.
TEST_F(UitvaartVerzendenPaginaTest, TheDemonstrationOfficeSendsUnderTheRegisteredLoginAndIntermediary)
{
    QTemporaryDir configMap;
    ASSERT_TRUE(configMap.isValid());
    uwstest::UwsDienstT dienst(QString(), QString(), {QStringLiteral("--aanmelding-uit-kluis")}, configMap.path());
    const QString wachtwoord = SecretStoreT(configMap.path() + QStringLiteral("/tarvo")).get(
        QString::fromLatin1(UwsAanmeldingT::kGeheim));
    ASSERT_GE(wachtwoord.size(), 20) << "a generated password, none built in";

    // The registrations as the build writes them, in a folder of the test's own.
    QTemporaryDir map;
    ASSERT_EQ(QProcess::execute(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-uws")),
                                {QStringLiteral("--registreer"), map.path()}),
              0);
    QSettings registratie(QDir(map.path()).filePath(QStringLiteral("registry-machine.ini")), QSettings::IniFormat);
    const QString gebruiker = registratie.value(QStringLiteral("Software/Dravelin/Tarvo/UWS/Gebruiker")).toString();
    const QString tussenpersoon =
        registratie.value(QStringLiteral("Software/Dravelin/Tarvo/UWS/NorthWestTussenpersoon")).toString();
    ASSERT_EQ(gebruiker, QStringLiteral("demonstratie"));
    ASSERT_TRUE(NorthWestTussenpersoonId(tussenpersoon).has_value()) << tussenpersoon.toStdString();

    UitvaartVerzendenDienstenT d;
    d.tussenpersoonnummer = [&tussenpersoon] { return tussenpersoon; };
    d.aanmelding = [&]() -> std::optional<UwsAanmeldingT> { return UwsAanmeldingT{gebruiker, wachtwoord}; };
    d.verstuur = [&dienst](const IKPRRequest &aVerzoek) {
        return TQDWUniversalWebservice(dienst.adres()).Execute(aVerzoek);
    };
    d.mededeling = [this](const QString &aTekst) { meldingen << aTekst; };
    maakPagina(d);
    pagina->verstuurAanvraag();
    ASSERT_FALSE(meldingen.isEmpty());
    EXPECT_EQ(meldingen.last(), QStringLiteral("Aanvraag is verstuurd (ID:DEMO-000001)"));
    EXPECT_EQ(polis.AanvraagID.getValue(), QStringLiteral("DEMO-000001"));
}

// The registered intermediary counts only while the service is the one on
// this machine: an office that points the service elsewhere enters its own.
TEST(NorthWestTussenpersoon, TheDemonstrationNumberOnlyForTheServiceOnThisMachine)
{
    const soaptest::InstellingenT instellingen;
    const QString sleutel = QString::fromLatin1(TarvoProductKey) + QStringLiteral("UWS");
    {
        RegistryT reg(ProductRegistryRoot(), sleutel, true);
        ASSERT_TRUE(reg.writeString(QStringLiteral("NorthWestTussenpersoon"), QStringLiteral("100200")));
    }
    struct GevalT
    {
        const char *adres;
        const char *nummer;
    };
    const GevalT gevallen[] = {
        {nullptr, "100200"},
        {"http://127.0.0.1:48150/UWS.svc", "100200"},
        {"http://localhost:48150/UWS.svc", "100200"},
        {"https://uws.example.nl/UWS.svc", ""},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.adres ? g.adres : "geen adres");
        RegistryT reg(ProductRegistryRoot(), sleutel, true);
        if (g.adres)
            ASSERT_TRUE(reg.writeString(QStringLiteral("Adres"), QString::fromLatin1(g.adres)));
        else
            reg.deleteValue(QStringLiteral("Adres"));
        EXPECT_EQ(UwsDemonstratieTussenpersoon(), QString::fromLatin1(g.nummer));
    }
}

} // namespace
