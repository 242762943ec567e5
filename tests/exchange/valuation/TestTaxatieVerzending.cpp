// The valuation platform's form and the Fitrex XML-RPC call: their
// contents, and their posts to a loopback server (TLS with the test's own
// certificate trusted): a redirect, an error, silence.

#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/shell/LoopbackHttpServer.h"
#include "tests/support/StandinDienst.h"

#include "core/base/Dates.h"
#include "core/platform/AntwoordWacht.h"
#include "core/platform/Wachttijd.h"
#include "exchange/valuation/FitrexAanvraag.h"
#include "exchange/valuation/TaxatieVerbinding.h"
#include "exchange/valuation/Vijfpunt20Formulier.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelTaxatie.h"

#include <QFile>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Trusts the loopback server's certificate for the test's duration.
class VertrouwdT
{
public:
    explicit VertrouwdT(const loopbacktest::LoopbackHttpServerT &aServer)
        : fVoor(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration c = fVoor;
        c.addCaCertificate(aServer.certificate());
        QSslConfiguration::setDefaultConfiguration(c);
    }
    ~VertrouwdT() { QSslConfiguration::setDefaultConfiguration(fVoor); }

private:
    QSslConfiguration fVoor;
};

QStringList namen(const FormulierVeldenT &someVelden)
{
    QStringList uit;
    for (const auto &veld : someVelden)
        uit << veld.first;
    return uit;
}

QString waarde(const FormulierVeldenT &someVelden, const char *aNaam)
{
    for (const auto &[naam, w] : someVelden)
        if (naam == QLatin1String(aNaam))
            return w;
    return QStringLiteral("<ontbreekt>");
}

// The form's field names in the order of a multipart body.
QStringList deelNamen(const QByteArray &aBody)
{
    QStringList uit;
    const QByteArray sleutel = "form-data; name=\"";
    for (qsizetype at = aBody.indexOf(sleutel); at >= 0; at = aBody.indexOf(sleutel, at + 1)) {
        const qsizetype begin = at + sleutel.size();
        uit << QString::fromUtf8(aBody.mid(begin, aBody.indexOf('"', begin) - begin));
    }
    return uit;
}

class Vijfpunt20Test : public ::testing::Test
{
protected:
    Vijfpunt20Test()
    {
        PersoonsGegevensFieldT &klant = situatie.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens;
        klant.Straat.setValue(QStringLiteral("Kerkstraat"));
        klant.Huisnummer.setValue(QStringLiteral("12"));
        klant.Postcode.setValue(QStringLiteral("1234 AB"));
        klant.Plaats.setValue(QStringLiteral("Utrecht"));
        OnderpandItemDataT &pand = situatie.getOnderpandGegevens().getObject().getOnderpand().getObject();
        pand.Straat.setValue(QStringLiteral("Nieuwe Laan"));
        pand.Huisnummer.setValue(QStringLiteral("3"));
        pand.Postcode.setValue(QStringLiteral("4321 BA"));
        pand.Plaats.setValue(QStringLiteral("Amersfoort"));
        pand.VVW.setValue(310000);
        pand.Bouwjaar.setValue(1990);
        pand.Opleverdatum.setValue(DateFromQDate(QDate(2027, 6, 1)));
        HSKoopFieldT &koop = situatie.getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
        koop.VVW.setValue(275000);
        koop.Bouwjaar.setValue(1975);
        kantoor.bedrijfsnaam = QStringLiteral("Advies Demonstratie");
    }

    FormulierVeldenT velden(int aSoort)
    {
        berekening.SoortScenario.setValue(aSoort);
        return Vijfpunt20Velden(kantoor, berekening, situatie, QStringLiteral("Bank Demonstratie"),
                                DateFromQDate(QDate(2026, 12, 17)));
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    Vijfpunt20KantoorT kantoor;
};

} // namespace

// --- the valuation platform -------------------------------------------------------------

TEST_F(Vijfpunt20Test, FiftyFourFieldsInTheirOrderWithTheirLineEnds)
{
    const FormulierVeldenT v = velden(ssAankoopBestaandeBouw);
    const QStringList verwacht{
        "Naam_kantoor", "Adres_kantoor", "Postcode_kantoor", "Woonplaats_kantoor", "Telefoon_kantoor",
        "Fax_kantoor", "Emailadres_kantoor", "Datum_aanvraag", "Fax_verstuurd", "Datum_gereed",
        "Naam_opdrachtgever", "Opdrachtgever_MV", "Adres_opdrachtgever", "Postcode_opdrachtgever",
        "Woonplaats_opdrachtgever", "Telefoon_opdrachtgever_prive", "Telefoon_opdrachtgever_werk",
        "Telefoon_opdrachtgever_mobiel", "Adres_taxatie_object", "Postcode_taxatie_object",
        "Woonplaats_taxatie_object", "Naam_eigenaar", "Telefoon_eigenaar_prive", "Telefoon_eigenaar_werk",
        "Telefoon_eigenaar_mobiel", "Aankoopprijs", "Naam_makelaar", "Plaats_makelaar", "Telefoon_makelaar",
        "Contactpersoon", "optie", "Anders_te_weten", "Benodigde_executiewaarde", "Hypotheekverstrekker",
        "Hypotheekbedrag", "Datum_passeren_hypotheek", "Hypotheek_garantie", "Herbouwwaarde", "Bouwjaar",
        "Inhoud", "Soort_woning", "Verbouwing", "Werkzaamheden_1", "Bedrag_1", "Werkzaamheden_2",
        "Bedrag_2", "Werkzaamheden_3", "Bedrag_3", "Werkzaamheden_4", "Bedrag_4", "Werkzaamheden_5",
        "Bedrag_5", "Opmerkingen", "Submit"};
    EXPECT_EQ(namen(v), verwacht);
    EXPECT_EQ(v.size(), 54);
    for (const char *naam : {"Datum_gereed", "Telefoon_opdrachtgever_mobiel", "Aankoopprijs",
                             "Contactpersoon", "Herbouwwaarde", "Soort_woning", "Bedrag_5"})
        EXPECT_TRUE(waarde(v, naam).endsWith(QStringLiteral("\r\n"))) << naam;
    EXPECT_EQ(waarde(v, "Telefoon_eigenaar_mobiel"), QStringLiteral("\r\n"));
    EXPECT_EQ(waarde(v, "Submit"), QStringLiteral("verzenden"));
    EXPECT_EQ(waarde(v, "Datum_aanvraag"), QStringLiteral("17-12-2026"));
    EXPECT_EQ(waarde(v, "Hypotheekverstrekker"), QStringLiteral("Bank Demonstratie"));
    EXPECT_EQ(waarde(v, "Fax_verstuurd"), QStringLiteral("Nee"));
}

TEST_F(Vijfpunt20Test, TheObjectFollowsTheKindOfCalculation)
{
    struct GevalT
    {
        int soort;
        const char *adres;
        const char *prijs;
        const char *bouwjaar;
    };
    const GevalT gevallen[] = {
        // Refinancing: the client's own home with the current home's figures.
        {ssOversluiten, "Kerkstraat 12", "275000\r\n", "1975"},
        {ssVerhogen, "Kerkstraat 12", "275000\r\n", "1975"},
        // An increase by conversion and a first mortgage on an unencumbered
        // home: the home they own as well.
        {ssOmzetten, "Kerkstraat 12", "275000\r\n", "1975"},
        {ssEersteHypotheekOnbelast, "Kerkstraat 12", "275000\r\n", "1975"},
        // A purchase: the new property.
        {ssAankoopBestaandeBouw, "Nieuwe Laan 3", "310000\r\n", "1990"},
        // A new build: the year of delivery.
        {ssAankoopNieuwbouw, "Nieuwe Laan 3", "310000\r\n", "2027"},
    };
    for (const GevalT &g : gevallen) {
        const FormulierVeldenT v = velden(g.soort);
        EXPECT_EQ(waarde(v, "Adres_taxatie_object"), QString::fromLatin1(g.adres)) << g.soort;
        EXPECT_EQ(waarde(v, "Aankoopprijs"), QString::fromLatin1(g.prijs)) << g.soort;
        EXPECT_EQ(waarde(v, "Bouwjaar"), QString::fromLatin1(g.bouwjaar)) << g.soort;
    }
}

TEST_F(Vijfpunt20Test, TextsAreCutToThePlatformsLengths)
{
    PersoonsGegevensFieldT &klant = situatie.getAlgemeneGegevens().getAnalyseAlgemeen().ClientGegevens;
    klant.Achternaam.setValue(QString(50, QLatin1Char('x')));
    const QString naam = klant.getVolledigeNaam();
    ASSERT_GE(naam.size(), 50);
    TaxatieDataT &t = berekening.Taxatieaanvraag.getTaxatie();
    t.vijfpunt20Verbouwomsch1.setValue(QString(40, QLatin1Char('v')));
    t.vijfpunt20Verbouwbedrag1.setValue(123456789.5);
    t.vijfpunt20Contactpersoon.setValue(QString(60, QLatin1Char('c')));
    const FormulierVeldenT v = velden(ssAankoopBestaandeBouw);
    EXPECT_EQ(waarde(v, "Naam_opdrachtgever"), naam.left(45));
    EXPECT_EQ(waarde(v, "Werkzaamheden_1").size(), 30);
    EXPECT_EQ(waarde(v, "Bedrag_1").size(), 10);
    EXPECT_EQ(waarde(v, "Contactpersoon"), QString(45, QLatin1Char('c')) + QStringLiteral("\r\n"))
        << "cut first, then the line end";
}

TEST_F(Vijfpunt20Test, ARedirectIsTakenAnErrorIsRaisedAndOrderTravels)
{
    loopbacktest::LoopbackHttpServerT server;
    VertrouwdT vertrouwd(server);
    server.answer(QString::fromLatin1(kVijfpunt20Pad), 302, "", "Location: /bedankt.asp\r\n");
    const FormulierVeldenT v = velden(ssAankoopBestaandeBouw);
    EXPECT_EQ(PostVijfpunt20Formulier(QUrl(server.base()), v), QString()) << "a redirect naming no order";
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0], QStringLiteral("POST /content/taxatieaanvraag/mailer_aanvraag.asp"));
    EXPECT_EQ(deelNamen(server.bodies[0]), namen(v));

    server.answer(QString::fromLatin1(kVijfpunt20Pad), 302, "",
                  "Location: /bedankt.asp?ordernummer=5P20-0815\r\n");
    EXPECT_EQ(PostVijfpunt20Formulier(QUrl(server.base()), v), QStringLiteral("5P20-0815"));
    server.answer(QString::fromLatin1(kVijfpunt20Pad), 200, "<p>Ordernummer: 4711</p>");
    EXPECT_EQ(PostVijfpunt20Formulier(QUrl(server.base()), v), QStringLiteral("4711"));

    server.answer(QString::fromLatin1(kVijfpunt20Pad), 500, "fout");
    EXPECT_THROW(PostVijfpunt20Formulier(QUrl(server.base()), v), ETarvoError);
    EXPECT_THROW(PostVijfpunt20Formulier(QUrl(), v), ETarvoError) << "not configured";
}

TEST(TaxatieVerbindingTest, PlainHttpOnlyToLoopback)
{
    EXPECT_TRUE(TaxatieAdresGeweigerd(QUrl("https://taxatie.example.nl")).isEmpty());
    EXPECT_TRUE(TaxatieAdresGeweigerd(QUrl("http://127.0.0.1:48340")).isEmpty());
    EXPECT_FALSE(TaxatieAdresGeweigerd(QUrl("http://taxatie.example.nl")).isEmpty());
    EXPECT_FALSE(TaxatieAdresGeweigerd(QUrl("ftp://taxatie.example.nl")).isEmpty());
    EXPECT_EQ(TaxatieHostAdres(QStringLiteral("taxatie.example.nl")), QUrl("https://taxatie.example.nl"));
    // Refused before anything is sent.
    TaxatiePostT post;
    post.adres = QUrl("http://taxatie.example.nl/XmlRpc");
    const TaxatieAntwoordT a = PostTaxatie(post);
    EXPECT_FALSE(a.beantwoord);
    EXPECT_FALSE(a.fout.isEmpty());
}

// --- Fitrex -------------------------------------------------------------------------------

namespace {

QStringList fitrexLijst()
{
    QStringList lijst;
    for (int i = 0; i < kFitrexLijstLengte; ++i)
        lijst << QStringLiteral("p%1").arg(i);
    lijst[16] = QStringLiteral("Sleutel bij buren <achterdeur> & \"tuin\"");
    return lijst;
}

// The inner document of a payload: the outer call parsed, then its string.
QString binnenDocument(const QByteArray &aPayload)
{
    QXmlStreamReader buiten(aPayload);
    while (!buiten.atEnd())
        if (buiten.readNext() == QXmlStreamReader::StartElement && buiten.name() == QLatin1String("string"))
            return buiten.readElementText();
    return QStringLiteral("<fout: ") + buiten.errorString();
}

QMap<QString, QString> binnenVelden(const QString &aBinnen)
{
    QMap<QString, QString> uit;
    QXmlStreamReader lezer(aBinnen);
    while (!lezer.atEnd())
        if (lezer.readNext() == QXmlStreamReader::StartElement) {
            const QString naam = lezer.name().toString();
            if (naam == QLatin1String("absences") || naam == QLatin1String("absence") ||
                naam == QLatin1String("requesttask"))
                continue;
            uit.insert(naam, lezer.readElementText());
        }
    if (lezer.hasError())
        uit.insert(QStringLiteral("FOUT"), lezer.errorString());
    return uit;
}

class FitrexTest : public ::testing::Test
{
protected:
    FitrexDienstenT diensten(const QUrl &anAdres)
    {
        FitrexDienstenT d;
        d.adres = [anAdres] { return anAdres; };
        d.tel = [this](const NTStelTellingT &aTelling) { tellingen << aTelling; };
        d.melding = [this](const QString &aTekst) { meldingen << aTekst; };
        d.nu = [] { return QDateTime(QDate(2026, 12, 17), QTime(9, 5)); };
        return d;
    }

    NTStelKantoorT kantoor{QStringLiteral("Advies Demonstratie"), QStringLiteral("Dorpsstraat 1"),
                           QStringLiteral("info@demonstratie.nl"), QStringLiteral("K-123")};
    QList<NTStelTellingT> tellingen;
    QStringList meldingen;
};

} // namespace

TEST(FitrexPayloadTest, DigitsOnlyAndEscapes)
{
    EXPECT_EQ(AlleenCijfers(QStringLiteral("06-12 34 56 78")), QStringLiteral("0612345678"));
    EXPECT_EQ(AlleenCijfers(QStringLiteral("+31 (0)30")), QStringLiteral("31030"));
    EXPECT_EQ(XmlTekst(QStringLiteral("a<b&c")), QStringLiteral("a&lt;b&amp;c"));
}

TEST(FitrexPayloadTest, BothLevelsAreWellFormedAndKeepTheRemarkAsWritten)
{
    const QStringList lijst = fitrexLijst();
    const QString payload = FitrexPayload(lijst, QStringLiteral("{A}"), QStringLiteral("{R}"),
                                          QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
    const QString binnen = binnenDocument(payload.toUtf8());
    ASSERT_TRUE(binnen.startsWith(QStringLiteral("<?xml"))) << binnen.toStdString();
    const QMap<QString, QString> v = binnenVelden(binnen);
    ASSERT_FALSE(v.contains(QStringLiteral("FOUT"))) << v.value("FOUT").toStdString();
    EXPECT_EQ(v.value("Description"), lijst[16]);
    EXPECT_EQ(v.value("syscreated"), QStringLiteral("2026-12-17T09:05"));
    EXPECT_EQ(v.value("FreeTextField_08"), QStringLiteral("p11"));
    EXPECT_EQ(v.value("FreeTextField_11"), QStringLiteral("p8"));
    EXPECT_EQ(v.value("FreeIntField_05"), QStringLiteral("p23"));
    EXPECT_EQ(v.value("RequestID"), QStringLiteral("{R}"));
    EXPECT_EQ(v.value("WorkflowComments").trimmed(), QStringLiteral("p17 ; p18 ; p19 ; p21"));
    EXPECT_TRUE(payload.startsWith(QStringLiteral("<methodCall><methodName>absences.addAbsence</methodName>")));
}

TEST_F(FitrexTest, TwoHundredIsSentAndCounted)
{
    loopbacktest::LoopbackHttpServerT server;
    VertrouwdT vertrouwd(server);
    server.answer(QString::fromLatin1(kFitrexPad), 200, "<methodResponse/>");
    FitrexGenT gen;
    PostFitrexXmlRpc(fitrexLijst(), kantoor, gen, diensten(QUrl(server.base())));
    EXPECT_TRUE(gen.succes);
    EXPECT_EQ(meldingen, QStringList{FitrexTeksten::kGelukt});
    ASSERT_EQ(tellingen.size(), 1);
    EXPECT_EQ(tellingen[0].operatie, NTStellerOperatieT::Fitrextel);
    EXPECT_EQ(tellingen[0].extra, QStringLiteral("p1_p2_p3_p4_p5_p6_p7_p8_p9"));
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0], QStringLiteral("POST /XmlRpc"));
    EXPECT_EQ(binnenVelden(binnenDocument(server.bodies[0])).value("Description"), fitrexLijst()[16]);
}

TEST_F(FitrexTest, TheOrderNumberOfTheAnswerIsKeptAndTold)
{
    loopbacktest::LoopbackHttpServerT server;
    VertrouwdT vertrouwd(server);
    server.answer(QString::fromLatin1(kFitrexPad), 200,
                  "<methodResponse><params><param><value><struct><member><name>ordernummer</name>"
                  "<value><string>FX-77</string></value></member></struct></value></param></params>"
                  "</methodResponse>");
    FitrexGenT gen;
    PostFitrexXmlRpc(fitrexLijst(), kantoor, gen, diensten(QUrl(server.base())));
    EXPECT_TRUE(gen.succes);
    EXPECT_EQ(gen.ordernummer, QStringLiteral("FX-77"));
    EXPECT_EQ(meldingen, QStringList{FitrexTeksten::kGelukt + QStringLiteral("\rOrdernummer bij Fitrex: FX-77")});
    EXPECT_EQ(tellingen.size(), 1);
}

TEST_F(FitrexTest, FiveHundredIsNotSentAndNotCounted)
{
    loopbacktest::LoopbackHttpServerT server;
    VertrouwdT vertrouwd(server);
    server.answer(QString::fromLatin1(kFitrexPad), 500, "fout");
    FitrexGenT gen;
    PostFitrexXmlRpc(fitrexLijst(), kantoor, gen, diensten(QUrl(server.base())));
    EXPECT_FALSE(gen.succes);
    EXPECT_EQ(meldingen, QStringList{FitrexTeksten::kMislukt});
    EXPECT_TRUE(tellingen.isEmpty());
}

TEST_F(FitrexTest, SilenceEndsTheWaitUnsentWhileEventsKeepRunning)
{
    // Takes the connection and never answers.
    QTcpServer stil;
    ASSERT_TRUE(stil.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> verbindingen;
    QObject::connect(&stil, &QTcpServer::newConnection, &stil, [&] {
        while (QTcpSocket *s = stil.nextPendingConnection())
            verbindingen << s;
    });
    // A timer of the window fires during the wait.
    bool getikt = false;
    QTimer::singleShot(100, [&getikt] { getikt = true; });
    FitrexGenT gen;
    PostFitrexXmlRpc(fitrexLijst(), kantoor, gen,
                     diensten(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(stil.serverPort()))));
    EXPECT_TRUE(getikt) << "the wait processes events";
    EXPECT_FALSE(verbindingen.isEmpty()) << "the call reached the server";
    EXPECT_FALSE(gen.succes);
    EXPECT_EQ(meldingen, QStringList{FitrexTeksten::kMislukt});
    EXPECT_TRUE(tellingen.isEmpty());
}

TEST_F(FitrexTest, NotConfiguredSendsNothing)
{
    FitrexGenT gen;
    PostFitrexXmlRpc(fitrexLijst(), kantoor, gen, diensten(QUrl()));
    EXPECT_FALSE(gen.succes);
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen[0].startsWith(FitrexTeksten::kMislukt));
    EXPECT_TRUE(tellingen.isEmpty());
}

// --- the demonstration services (standins/si-taxatie) ----------------------------------------

namespace {

QString vangst(const QTemporaryDir &aMap, const QString &aNaam)
{
    QFile f(aMap.filePath(aNaam));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST_F(Vijfpunt20Test, TheStandInReceivesTheFiftyFourFieldsInOrder)
{
    QTemporaryDir vang;
    centraaltest::CentraalDienstT dienst(nullptr, QString(), vang.path(), {},
                                         QStringLiteral("standins/si-taxatie"));
    ASSERT_GT(dienst.poort(), 0);
    const FormulierVeldenT v = velden(ssOversluiten);
    EXPECT_NO_THROW(PostVijfpunt20Formulier(QUrl(dienst.host()), v)) << "the platform's 302";
    const QStringList regels =
        vangst(vang, QStringLiteral("taxatie-vijfpunt20-1.txt")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList aangekomen;
    for (const QString &regel : regels)
        aangekomen << regel.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(aangekomen, namen(v));
    EXPECT_TRUE(regels.contains(QStringLiteral("Aankoopprijs=275000\\r\\n")));
}

TEST(FitrexStandinTest, TheStandInReadsTheRemarkAsWrittenAndAnswersByScenario)
{
    QTemporaryDir vang;
    NTStelKantoorT kantoor;
    QStringList meldingen;
    FitrexDienstenT d;
    d.melding = [&meldingen](const QString &aTekst) { meldingen << aTekst; };
    {
        centraaltest::CentraalDienstT dienst(nullptr, QString(), vang.path(), {},
                                             QStringLiteral("standins/si-taxatie"));
        d.adres = [&dienst] { return QUrl(dienst.host()); };
        FitrexGenT gen;
        PostFitrexXmlRpc(fitrexLijst(), kantoor, gen, d);
        EXPECT_TRUE(gen.succes);
        const QString document = vangst(vang, QStringLiteral("taxatie-fitrex-1.txt"));
        EXPECT_EQ(binnenVelden(document).value("Description"), fitrexLijst()[16]);
    }
    {
        centraaltest::CentraalDienstT dienst(nullptr, QStringLiteral("weigering"), QString(), {},
                                             QStringLiteral("standins/si-taxatie"));
        d.adres = [&dienst] { return QUrl(dienst.host()); };
        FitrexGenT gen;
        PostFitrexXmlRpc(fitrexLijst(), kantoor, gen, d);
        EXPECT_FALSE(gen.succes);
    }
    ASSERT_EQ(meldingen.size(), 2);
    // Taken, with the order number the demonstration service gave.
    EXPECT_TRUE(meldingen[0].startsWith(FitrexTeksten::kGelukt + QStringLiteral("\rOrdernummer bij Fitrex: FX-")))
        << meldingen[0].toStdString();
    EXPECT_EQ(meldingen[1], FitrexTeksten::kMislukt);
}

// The demonstration services dropping the connection or not answering in
// time: the form raises its Dutch text, Fitrex says it was not sent and
// counts nothing, each request went out once, and the window's loop kept
// turning. (A page with status 200 counts as taken by both routes' own
// rule: the platform answers 2xx or a redirect, Fitrex 200.)
TEST_F(Vijfpunt20Test, AMisbehavingServiceIsToldOnceAndNothingIsCounted)
{
    const FormulierVeldenT v = velden(ssAankoopBestaandeBouw);
    standintest::voorElkGedrag(
        QStringLiteral("standins/si-taxatie"),
        {{"verbreek",
          QStringLiteral("De taxatiedienst is niet bereikbaar: de verbinding werd verbroken voordat er een "
                         "antwoord kwam")},
         {"traag", QStringLiteral("De taxatiedienst antwoordde niet op tijd.")}},
        {QStringLiteral("POST /content/taxatieaanvraag/mailer_aanvraag.asp HTTP/1.1"),
         QStringLiteral("POST /XmlRpc HTTP/1.1")},
        [&v](standintest::StandinDienstT &aDienst, const standintest::GedragGevalT &g) {
            QString fout;
            QStringList meldingen;
            int tellingen = 0;
            FitrexDienstenT d;
            d.adres = [&aDienst] { return QUrl(aDienst.host()); };
            d.tel = [&tellingen](const NTStelTellingT &) { ++tellingen; };
            d.melding = [&meldingen](const QString &aTekst) { meldingen << aTekst; };
            FitrexGenT gen;
            NTStelKantoorT kantoor;
            const standintest::VensterMetingT meting = standintest::meetVenster([&] {
                try {
                    PostVijfpunt20Formulier(QUrl(aDienst.host()), v);
                } catch (const ETarvoError &e) {
                    fout = e.message();
                }
                PostFitrexXmlRpc(fitrexLijst(), kantoor, gen, d);
            });
            EXPECT_EQ(fout, g.tekst);
            EXPECT_FALSE(gen.succes);
            EXPECT_EQ(meldingen, QStringList{FitrexTeksten::kMislukt});
            EXPECT_EQ(tellingen, 0);
            return meting;
        });
}

// --- the stand-ins record what they were asked to value ------------------------------------

namespace {

// The lines of a record written by the stand-in, by name.
QMap<QString, QString> regelsVan(const QString &aTekst)
{
    QMap<QString, QString> uit;
    for (const QString &regel : aTekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        uit.insert(regel.section(QLatin1Char('='), 0, 0), regel.section(QLatin1Char('='), 1));
    return uit;
}

// The stand-in's inspection page.
QString inspectie(const QString &aHost)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply =
        manager.get(QNetworkRequest(QUrl(aHost + QString::fromLatin1("/demonstratie/aanvragen"))));
    WachtOpAntwoord(*reply, {.tijdslimietMs = BegrensdeWachttijdMs(10000), .lus = QEventLoop::AllEvents});
    const QString tekst = QString::fromUtf8(reply->readAll());
    reply->deleteLater();
    return tekst;
}

} // namespace

// A household renting at Kerkstraat 12 buys Nieuwe Laan 3: the platform is
// asked to value Nieuwe Laan 3, and the order number it gives comes back.
TEST_F(Vijfpunt20Test, TheStandInRecordsTheHomeBoughtAndGivesAnOrderNumber)
{
    QTemporaryDir vang;
    centraaltest::CentraalDienstT dienst(nullptr, QString(), vang.path(), {},
                                         QStringLiteral("standins/si-taxatie"));
    ASSERT_GT(dienst.poort(), 0);
    QString ordernummer;
    EXPECT_NO_THROW(ordernummer = PostVijfpunt20Formulier(QUrl(dienst.host()), velden(ssAankoopBestaandeBouw)));
    const QMap<QString, QString> r = regelsVan(vangst(vang, QStringLiteral("taxatie-vijfpunt20-adres-1.txt")));
    EXPECT_EQ(r.value("Adres"), QStringLiteral("Nieuwe Laan 3")) << "the home bought, not the rented home";
    EXPECT_EQ(r.value("Postcode"), QStringLiteral("4321 BA"));
    EXPECT_EQ(r.value("Plaats"), QStringLiteral("Amersfoort"));
    EXPECT_TRUE(r.value("Ordernummer").startsWith(QStringLiteral("5P20-"))) << r.value("Ordernummer").toStdString();
    EXPECT_EQ(ordernummer, r.value("Ordernummer"));
    EXPECT_EQ(inspectie(dienst.host()),
              QStringLiteral("vijfpunt20;%1;Nieuwe Laan 3;4321 BA;Amersfoort\n").arg(ordernummer));
}

TEST(FitrexStandinTest, TheStandInRecordsTheObjectOfTheListAndGivesAnOrderNumber)
{
    QTemporaryDir vang;
    centraaltest::CentraalDienstT dienst(nullptr, QString(), vang.path(), {},
                                         QStringLiteral("standins/si-taxatie"));
    ASSERT_GT(dienst.poort(), 0);
    QStringList lijst = fitrexLijst();
    // Positions 7, 8 and 9: the object's address, postcode and place.
    lijst[7] = QStringLiteral("Biltstraat 5");
    lijst[8] = QStringLiteral("3572 AA");
    lijst[9] = QStringLiteral("Utrecht");
    FitrexDienstenT d;
    QStringList meldingen;
    d.adres = [&dienst] { return QUrl(dienst.host()); };
    d.melding = [&meldingen](const QString &aTekst) { meldingen << aTekst; };
    FitrexGenT gen;
    PostFitrexXmlRpc(lijst, NTStelKantoorT{}, gen, d);
    ASSERT_TRUE(gen.succes);
    const QMap<QString, QString> r = regelsVan(vangst(vang, QStringLiteral("taxatie-fitrex-adres-1.txt")));
    EXPECT_EQ(r.value("Adres"), QStringLiteral("Biltstraat 5"));
    EXPECT_EQ(r.value("Postcode"), QStringLiteral("3572 AA"));
    EXPECT_EQ(r.value("Plaats"), QStringLiteral("Utrecht"));
    EXPECT_TRUE(r.value("Ordernummer").startsWith(QStringLiteral("FX-"))) << r.value("Ordernummer").toStdString();
    EXPECT_EQ(gen.ordernummer, r.value("Ordernummer"));
    EXPECT_EQ(meldingen, QStringList{FitrexTeksten::kGelukt + QLatin1Char('\r') +
                                     FitrexTeksten::kOrdernummer.arg(gen.ordernummer)});
}
