// The Vierlander (TotalGiro) account application: the request element by
// element, and the post against the demonstration platform
// (standins/si-vierlander) with its answers.

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/PlatformPaths.h"
#include "exchange/investmentplatform/CommTotalGiro.h"
#include "products/constants/Constanten.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/exchange/datawarehouse/DWHTestDossier.h"
#include "tests/products/ProductDbTestSupport.h"
#include "tests/support/StandinDienst.h"
#include "core/platform/Wachttijd.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace VierlanderTeksten;

// The child element names of an element, in order.
QStringList kinderen(const QDomElement &anElement)
{
    QStringList namen;
    for (QDomElement e = anElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.tagName();
    return namen;
}

QDomElement gegevens(const TCommTotalGiro &aGiro)
{
    return aGiro.request().documentElement().firstChildElement(QStringLiteral("UpdateRequestData"));
}

QString tekst(const QDomElement &aParent, const char *aNaam)
{
    return aParent.firstChildElement(QString::fromLatin1(aNaam)).text();
}

BeleggingsrekeningDataT &vierlanderRekening(dwhtest::DossierT &d)
{
    BeleggingsrekeningDataT &r = d.deel(1).BelegingsRekening.getObject();
    r.Product.setValue(ConstantenT::CodeBeleggingsRekeningVierlander);
    return r;
}

void stortingToe(BeleggingsrekeningDataT &r, int aSoort, int aTermijn, double aBedrag)
{
    ExtraStortingDataT &e = r.ExtraStortingen.addNew();
    e.OpnameStorting.setValue(aSoort);
    e.Termijn.setValue(TermijnT(aTermijn));
    e.Bedrag.setValue(aBedrag);
}

// The program's settings in a folder of the test's own, with the report
// output folder there too.
struct GiroOmgevingT
{
    GiroOmgevingT()
    {
        PlatformPathsT::setUserDataFolder(uitvoer.path() + QLatin1Char('/'));
    }
    soaptest::InstellingenT instellingen;
    QTemporaryDir uitvoer;
    QStringList waarschuwingen;
    TCommTotalGiro::WaarschuwingT waarschuw = [this](const QString &aTekst) { waarschuwingen << aTekst; };
};

} // namespace

TEST(CommTotalGiro, ASingleApplicantWithoutAnAccountEndsAfterTheMoneyAccountFields)
{
    GiroOmgevingT o;
    dwhtest::DossierT d = dwhtest::referentieDossier();
    PersoonsGegevensFieldT &c = d.algemeen().ClientGegevens;
    c.IBAN.setValue(QStringLiteral("NL91ABNA0417164300"));
    c.vnmVoluit.setValue(QStringLiteral("Jan Pieter"));
    c.LegitimatieDatum.setValue(DateFromQDate(QDate(2031, 5, 6)));
    TCommTotalGiro giro(*d.dossier, o.waarschuw);
    EXPECT_EQ(giro.FindVierlanderRekening(), nullptr);
    EXPECT_TRUE(giro.MaakTGRequest(QStringLiteral("kantoor"), QStringLiteral("geheim")));
    EXPECT_TRUE(o.waarschuwingen.isEmpty());
    const QDomElement root = giro.request().documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("TGRequest"));
    EXPECT_EQ(root.attribute(QStringLiteral("username")), QStringLiteral("kantoor"));
    EXPECT_EQ(root.attribute(QStringLiteral("version")), QStringLiteral("1.0"));
    EXPECT_EQ(kinderen(gegevens(giro)),
              (QStringList{QStringLiteral("IncludeOPALData"), QStringLiteral("AccountNumber"), QStringLiteral("Applicant"),
                           QStringLiteral("MoneyAccountHolder"), QStringLiteral("MoneyAccount"),
                           QStringLiteral("MoneyAccountBank"), QStringLiteral("MoneyAccountBankCity")}))
        << "no SecondApplicant, nothing after MoneyAccountBankCity";
    const QDomElement aanvrager = gegevens(giro).firstChildElement(QStringLiteral("Applicant"));
    EXPECT_EQ(kinderen(aanvrager),
              (QStringList{QStringLiteral("Identification"), QStringLiteral("ContactDetails"), QStringLiteral("SOFINumber"),
                           QStringLiteral("BirthDate"), QStringLiteral("Sex"), QStringLiteral("Initials"),
                           QStringLiteral("Title"), QStringLiteral("LastName")}));
    EXPECT_EQ(tekst(aanvrager, "BirthDate"), QStringLiteral("1985-03-01T00:00:00"));
    EXPECT_EQ(tekst(aanvrager.firstChildElement(QStringLiteral("Identification")), "ValidityPeriod"),
              QStringLiteral("2031-05-06T00:00:00"));
    EXPECT_EQ(tekst(aanvrager, "Sex"), QStringLiteral("M"));
    EXPECT_EQ(tekst(aanvrager, "Initials"), QStringLiteral("Jan Pieter"));
    EXPECT_EQ(tekst(aanvrager.firstChildElement(QStringLiteral("ContactDetails")).firstChildElement(QStringLiteral("Address")),
                    "Country"),
              QStringLiteral("Netherlands"));
    EXPECT_EQ(tekst(gegevens(giro), "MoneyAccount"), QStringLiteral("NL91ABNA0417164300"));
    EXPECT_TRUE(giro.request().toString().startsWith(QStringLiteral("<?xml version=\"1.0\"?>")));
}

TEST(CommTotalGiro, ACoupleHasASecondApplicantWithThePartnersData)
{
    GiroOmgevingT o;
    dwhtest::DossierT d = dwhtest::referentieDossier();
    d.algemeen().BurgerlijkeStaat.setValue(0);
    PersoonsGegevensFieldT &p = d.algemeen().PartnerGegevens;
    p.Achternaam.setValue(QStringLiteral("Jansen"));
    p.Geslacht.setValue(1);
    p.Sofinummer.setValue(QStringLiteral("123456782"));
    TCommTotalGiro giro(*d.dossier, o.waarschuw);
    giro.MaakTGRequest(QStringLiteral("kantoor"), QStringLiteral("geheim"));
    const QDomElement tweede = gegevens(giro).firstChildElement(QStringLiteral("SecondApplicant"));
    ASSERT_FALSE(tweede.isNull());
    EXPECT_EQ(tekst(tweede, "LastName"), QStringLiteral("Jansen"));
    EXPECT_EQ(tekst(tweede, "Sex"), QStringLiteral("V"));
    EXPECT_EQ(tekst(tweede, "SOFINumber"), QStringLiteral("123456782"));
}

TEST(CommTotalGiro, TheAccountsDepositsGiveTheFlagsAmountsAndPeriods)
{
    GiroOmgevingT o;
    {
        dwhtest::DossierT d = dwhtest::referentieDossier();
        vierlanderRekening(d).BeleggingProfiel.setValue(9);
        TCommTotalGiro giro(*d.dossier, o.waarschuw);
        giro.MaakTGRequest(QStringLiteral("k"), QStringLiteral("w"));
        const QStringList namen = kinderen(gegevens(giro));
        EXPECT_EQ(namen.mid(namen.indexOf(QStringLiteral("MoneyAccountBankCity")) + 1),
                  (QStringList{QStringLiteral("FirstDeposit"), QStringLiteral("PeriodicWithdrawal"),
                               QStringLiteral("PeriodicWithdrawalAmount"), QStringLiteral("PeriodicDeposit"),
                               QStringLiteral("PeriodicDepositAmount"), QStringLiteral("Ledger"), QStringLiteral("Remisier"),
                               QStringLiteral("ContactPerson"), QStringLiteral("OPALData")}))
            << "no period elements, no model portfolio above 8";
        EXPECT_EQ(tekst(gegevens(giro), "FirstDeposit"), QStringLiteral("0"));
        EXPECT_EQ(tekst(gegevens(giro), "PeriodicWithdrawal"), QStringLiteral("false"));
        EXPECT_EQ(tekst(gegevens(giro), "PeriodicDeposit"), QStringLiteral("false"));
        EXPECT_EQ(tekst(gegevens(giro), "Remisier"), QStringLiteral("Tarvo"));
        const QDomElement opal = gegevens(giro).firstChildElement(QStringLiteral("OPALData"));
        EXPECT_TRUE(tekst(opal, "OPALInput").isEmpty()) << "no projectdata.xml";
        EXPECT_FALSE(opal.firstChildElement(QStringLiteral("OPALInput")).isNull());
    }
    {
        dwhtest::DossierT d = dwhtest::referentieDossier();
        BeleggingsrekeningDataT &r = vierlanderRekening(d);
        r.BeleggingProfiel.setValue(3);
        stortingToe(r, 0, 0, 1000.0);
        stortingToe(r, 0, 0, 2500.5); // the last one-off deposit counts
        stortingToe(r, 0, 2, 150.0);  // four weeks: no period element
        stortingToe(r, 1, 3, 75.25);
        TCommTotalGiro giro(*d.dossier, o.waarschuw);
        // Opal's project file of this dossier is sent along, its markup as text.
        const QString map = giro.OpalMap();
        ASSERT_FALSE(map.isEmpty());
        QFile project(map + QStringLiteral("projectdata.xml"));
        ASSERT_TRUE(project.open(QIODevice::WriteOnly));
        project.write("<Project a=\"1\">&amp;</Project>");
        project.close();
        giro.MaakTGRequest(QStringLiteral("k"), QStringLiteral("w"));
        const QDomElement g = gegevens(giro);
        EXPECT_EQ(tekst(g, "FirstDeposit"), QStringLiteral("2500.5"));
        EXPECT_EQ(tekst(g, "PeriodicWithdrawal"), QStringLiteral("true"));
        EXPECT_TRUE(g.firstChildElement(QStringLiteral("PeriodWithdrawal")).isNull());
        EXPECT_EQ(tekst(g, "PeriodicWithdrawalAmount"), QStringLiteral("150"));
        EXPECT_EQ(tekst(g, "PeriodicDeposit"), QStringLiteral("true"));
        EXPECT_EQ(tekst(g, "PeriodDeposit"), QStringLiteral("kwartaal"));
        EXPECT_EQ(tekst(g, "PeriodicDepositAmount"), QStringLiteral("75.25"));
        EXPECT_EQ(tekst(g, "ModelPortfolio"), QStringLiteral("3"));
        EXPECT_EQ(tekst(g.firstChildElement(QStringLiteral("OPALData")), "OPALInput"),
                  QStringLiteral("<Project a=\"1\">&amp;</Project>"));
    }
}

TEST(CommTotalGiro, AnEmptyLoginIsWarnedAboutAndTheRequestIsStillMade)
{
    GiroOmgevingT o;
    dwhtest::DossierT d = dwhtest::referentieDossier();
    TCommTotalGiro giro(*d.dossier, o.waarschuw);
    EXPECT_THROW(giro.AddElement(QDomElement(), QStringLiteral("X"), QString()), ETarvoError);
    giro.Verstuur();
    EXPECT_EQ(o.waarschuwingen, QStringList{kGeenXml});
    o.waarschuwingen.clear();
    EXPECT_TRUE(giro.MaakTGRequest(QString(), QStringLiteral("w")));
    EXPECT_EQ(o.waarschuwingen, QStringList{kInlogIncorrect});
    EXPECT_TRUE(giro.heeftRequest());
}

TEST(CommTotalGiro, ThePlatformsAnswersDecideWhetherTheAccountIsMarkedSent)
{
    GiroOmgevingT o;
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    const soaptest::TestCaT::VertrouwT vertrouw(ca);
    const QString platform = QStringLiteral("standins/si-vierlander");
    struct Geval
    {
        const char *scenario;
        QStringList waarschuwingen;
        bool verstuurd;
    };
    for (const Geval &g : {Geval{"", {kVerstuurd}, true}, Geval{"weigering", {kNietVerstuurd}, false},
                           Geval{"doorverwijzing", {}, false}}) {
        QTemporaryDir vang;
        centraaltest::CentraalDienstT dienst(&ca, QString::fromLatin1(g.scenario), vang.path(), {}, platform);
        dwhtest::DossierT d = dwhtest::referentieDossier();
        BeleggingsrekeningDataT &r = vierlanderRekening(d);
        o.waarschuwingen.clear();
        TCommTotalGiro giro(*d.dossier, o.waarschuw, QUrl(dienst.host() + QString::fromLatin1(kVierlanderPad)));
        giro.MaakTGRequest(QStringLiteral("kantoor"), QStringLiteral("geheim"));
        giro.Verstuur();
        EXPECT_EQ(o.waarschuwingen, g.waarschuwingen) << g.scenario;
        EXPECT_EQ(r.GiroIsVerstuurd.getValue(), g.verstuurd) << g.scenario;
        const QStringList gevangen = QDir(vang.path()).entryList({QStringLiteral("vierlander-aanvraag-*.txt")});
        EXPECT_EQ(gevangen.size(), 1) << g.scenario;
        if (QString::fromLatin1(g.scenario) != QLatin1String("doorverwijzing")) {
            QFile log(giro.OpalMap() + QStringLiteral("sendlog.txt"));
            ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << g.scenario;
            EXPECT_TRUE(log.readAll().contains("Demonstratie Vierlander")) << g.scenario;
        }
    }
}

// The platform misbehaving: garbage with status 200, a dropped connection,
// no answer in time. The adviser reads why, the account stays unsent, the
// platform saw the application once, and the window's loop kept turning.
TEST(CommTotalGiro, AMisbehavingPlatformIsToldAndTheAccountStaysUnsent)
{
    GiroOmgevingT o;
    // rommel is told as a warning, the others raise their text.
    standintest::voorElkGedrag(
        QStringLiteral("standins/si-vierlander"),
        {{"rommel", kOnleesbaar},
         {"verbreek", QStringLiteral("De aanvraag kon niet worden verstuurd naar Vierlander: Vierlander kon niet worden "
                                     "bereikt (de verbinding werd verbroken voordat er een antwoord kwam).")},
         {"traag", QStringLiteral("De aanvraag kon niet worden verstuurd naar Vierlander: Vierlander gaf geen antwoord "
                                  "binnen de tijd.")}},
        {QStringLiteral("POST /tg/tgwebservice/wsinsertegaanvraag.aspx HTTP/1.1")},
        [&o](standintest::StandinDienstT &aDienst, const standintest::GedragGevalT &g) {
            dwhtest::DossierT d = dwhtest::referentieDossier();
            BeleggingsrekeningDataT &r = vierlanderRekening(d);
            o.waarschuwingen.clear();
            TCommTotalGiro giro(*d.dossier, o.waarschuw, QUrl(aDienst.host() + QString::fromLatin1(kVierlanderPad)));
            giro.MaakTGRequest(QStringLiteral("kantoor"), QStringLiteral("geheim"));
            QString fout;
            const standintest::VensterMetingT meting = standintest::meetVenster([&] {
                try {
                    giro.Verstuur();
                } catch (const ETarvoError &e) {
                    fout = e.message();
                }
            });
            const bool gewaarschuwd = QLatin1String(g.gedrag) == QLatin1String("rommel");
            EXPECT_EQ((gewaarschuwd ? o.waarschuwingen.join(QLatin1Char('|')) : fout).toStdString(), g.tekst.toStdString());
            EXPECT_TRUE(gewaarschuwd ? fout.isEmpty() : o.waarschuwingen.isEmpty());
            EXPECT_FALSE(r.GiroIsVerstuurd.getValue());
            return meting;
        });
}

TEST(CommTotalGiro, TheApplicationNeverGoesInTheClearOverTheNetworkNorWithoutAHost)
{
    GiroOmgevingT o;
    dwhtest::DossierT d = dwhtest::referentieDossier();
    {
        TCommTotalGiro giro(*d.dossier, o.waarschuw, QUrl(QStringLiteral("http://vierlander.demonstratie.nl/tg/x")));
        giro.MaakTGRequest(QStringLiteral("k"), QStringLiteral("w"));
        EXPECT_THROW(giro.Verstuur(), ETarvoError);
    }
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Vierlander"), true);
    reg.writeString(QStringLiteral("Host"), QString());
    TCommTotalGiro giro(*d.dossier, o.waarschuw);
    giro.MaakTGRequest(QStringLiteral("k"), QStringLiteral("w"));
    try {
        giro.Verstuur();
        ADD_FAILURE() << "sent without a host";
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), kNietIngesteld);
    }
    reg.writeString(QStringLiteral("Host"), QStringLiteral("vierlander.demonstratie.nl"));
    EXPECT_EQ(VierlanderAdres().toString(),
              QStringLiteral("https://vierlander.demonstratie.nl/tg/tgwebservice/wsinsertegaanvraag.aspx"));
}

// The build registers the demonstration platform as the machine's host where
// none is set; without any host nothing is sent.
TEST(CommTotalGiro, TheBuildRegistersTheDemonstrationPlatformWhereNoHostIsSet)
{
    GiroOmgevingT o;
    const QString sleutel = QString::fromLatin1(TarvoProductKey) + QStringLiteral("Vierlander");
    RegistryT::deleteKey(ProductRegistryRoot(), sleutel);
    EXPECT_TRUE(VierlanderAdres().isEmpty()) << "no built-in address";
    const QString standin = QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("standins/si-vierlander"));
    ASSERT_EQ(QProcess::execute(standin, {QStringLiteral("--registreer"), o.instellingen.map()}), 0);
    EXPECT_EQ(VierlanderAdres().toString(),
              QStringLiteral("http://127.0.0.1:48180/tg/tgwebservice/wsinsertegaanvraag.aspx"));
    {
        RegistryT reg(ProductRegistryRoot(), sleutel, true);
        ASSERT_TRUE(reg.writeString(QStringLiteral("Host"), QStringLiteral("vierlander.voorbeeld.nl")));
    }
    ASSERT_EQ(QProcess::execute(standin, {QStringLiteral("--registreer"), o.instellingen.map()}), 0);
    EXPECT_EQ(VierlanderAdres().host(), QStringLiteral("vierlander.voorbeeld.nl")) << "an office's own stays";
    RegistryT::deleteKey(ProductRegistryRoot(), sleutel);
}

// The shipped product database offers the platform's account, so that an
// adviser can put it on a loan part and the send page can apply for it.
TEST(CommTotalGiro, TheShippedProductDatabaseOffersTheVierlanderAccount)
{
    productdb::TControllerDB lezer(QStringLiteral("VierlanderRekening"), true, sharedTestProductDb());
    auto rij = lezer.OpenQuery(QStringLiteral("SELECT b.Naam, b.actief, m.Naam AS maatschappij FROM Beleggingrekening b "
                                              "JOIN Maatschappij m ON m.GUID = b.MaatschappijID WHERE b.code = ?"),
                               {ConstantenT::CodeBeleggingsRekeningVierlander});
    ASSERT_FALSE(rij->Eof());
    EXPECT_EQ(rij->textValue(QStringLiteral("Naam")), QStringLiteral("Vierlander TotalGiro beleggingsrekening"));
    EXPECT_TRUE(rij->boolValue(QStringLiteral("actief")));
    EXPECT_EQ(rij->textValue(QStringLiteral("maatschappij")), QStringLiteral("Vierlander (demonstratie)"));
}
