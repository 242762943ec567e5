// The NTS valuation request file: its block, where it is written, and its
// upload to a real FTP server (explicit FTPS) with the count after it.

#include "tests/hdn/exchange/FtpTestServer.h"

#include "core/model/ModelXml.h"
#include "exchange/valuation/NTSBericht.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelTaxatie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class NTSBerichtTest : public ::testing::Test
{
protected:
    NTSBerichtTest()
    {
        kantoor.bedrijfsnaam = QStringLiteral("Advies Demonstratie");
        kantoor.straatnaam = QStringLiteral("Dorpsstraat");
        kantoor.huisnummer = QStringLiteral("1");
        kantoor.adresregel = QStringLiteral("Dorpsstraat 1");
        kantoor.email = QStringLiteral("info@demonstratie.nl");
        kantoor.ntsNummer = 4711;
        kantoor.gebruikers = {
            {QStringLiteral("eerste"), QStringLiteral("Eerstmans"), QStringLiteral("E."), {},
             QStringLiteral("eerste@demonstratie.nl"), QStringLiteral("010-1111111")},
            {QStringLiteral("Adviseur"), QStringLiteral("Jansen"), QStringLiteral("J."), QStringLiteral("van"),
             QString(40, QLatin1Char('a')), QStringLiteral("020-2222222")},
        };
        berekening.SoortScenario.setValue(ssOversluiten);
        berekening.Oversluiten.getOversluiten().SchuldrestBox1.setValue(250000);
        berekening.ArrangementId.setValue(QStringLiteral("ARR1"));
    }

    NTSDienstenT diensten()
    {
        NTSDienstenT d;
        d.bevestig = [this](const QString &aVraag) {
            vragen << aVraag;
            return antwoord;
        };
        d.server = [this] { return server; };
        d.verbinding = MaakCurlFtpVerbinding;
        d.tel = [this](const NTStelTellingT &aTelling) { tellingen << aTelling; };
        d.rapportMap = [this] { return map.filePath(QStringLiteral("uitvoer")); };
        d.gebruikersnaam = [this] { return gebruiker; };
        d.klantnummer = [] { return QStringLiteral("K-123"); };
        d.geldverstrekker = [this](const QString &) { return geldverstrekker; };
        d.nu = [] { return QDateTime(QDate(2026, 12, 17), QTime(16, 45, 30)); };
        return d;
    }

    // The block's texts by element name, from a fresh document.
    QMap<QString, QString> blok()
    {
        MyXMLT xml;
        xml.WriteHeader(QStringLiteral("1.0"));
        NTSVerzenderT verzender(xml, kantoor, diensten(), {});
        QMap<QString, QString> uit;
        for (const auto &[naam, tekst] : verzender.NTSVelden(berekening, situatie))
            uit.insert(naam, tekst);
        return uit;
    }

    // Sends with a fresh document; the callback's texts.
    QStringList verstuur(const QString &aSubmap = QStringLiteral("DOSSIER-1"))
    {
        MyXMLT xml;
        xml.WriteHeader(QStringLiteral("1.0"));
        xml.appendObject(berekening);
        QStringList meldingen;
        NTSVerzenderT verzender(xml, kantoor, diensten(),
                                [&meldingen](const QString &aTekst) { meldingen << aTekst; });
        verzender.SendNTS(berekening, situatie, aSubmap);
        return meldingen;
    }

    QString ntsMap() const { return map.filePath(QStringLiteral("uitvoer/DOSSIER-1/NTS")); }
    bool verstuurd() { return berekening.Taxatieaanvraag.getTaxatie().NTSVerstuurd.getValue(); }

    QTemporaryDir map;
    NTSKantoorT kantoor;
    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    QString gebruiker = QStringLiteral("adviseur");
    QString geldverstrekker = QStringLiteral("Bank Demonstratie");
    FtpServerT server;
    bool antwoord = true;
    QStringList vragen;
    QList<NTStelTellingT> tellingen;
};

} // namespace

TEST_F(NTSBerichtTest, BlockHoldsTheOfficeTheContactAndTheMortgageInOrder)
{
    MyXMLT xml;
    xml.WriteHeader(QStringLiteral("1.0"));
    NTSVerzenderT verzender(xml, kantoor, diensten(), {});
    QStringList namen;
    for (const auto &veld : verzender.NTSVelden(berekening, situatie))
        namen << veld.first;
    EXPECT_EQ(namen, (QStringList{"NaamTPKantoor", "AdresTPKantoor", "HuisnummerTPKantoor",
                                  "HuisnummertoevTPKantoor", "Postcode", "PlaatnaamTPKantoor",
                                  "NaamContactpersoon", "VoorlettersContactpersoon",
                                  "VoorvoegselContactpersoon", "EmailContactpersoon",
                                  "TelNrContactpersoon", "Telefoonnummer", "Faxnnummer",
                                  "EmailTPKantoor", "RedenTaxatie", "NTSCode",
                                  "HoogteNieuweHypotheek", "ExecutiewaardeNaVerbouwing",
                                  "Geldverstrekker"}));
    const QMap<QString, QString> b = blok();
    EXPECT_EQ(b.value("HoogteNieuweHypotheek"), QStringLiteral("250000.00"));
    EXPECT_EQ(b.value("NTSCode"), QStringLiteral("4711"));
    EXPECT_EQ(b.value("NaamTPKantoor"), QStringLiteral("Advies Demonstratie"));
    EXPECT_EQ(b.value("Geldverstrekker"), QStringLiteral("Bank Demonstratie"));
}

TEST_F(NTSBerichtTest, ContactIsTheLoggedInUserInAnyCaseElseTheFirstUser)
{
    struct GevalT
    {
        const char *ingelogd;
        const char *achternaam;
        const char *telefoon;
    };
    const GevalT gevallen[] = {
        {"ADVISEUR", "Jansen", "020-2222222"},
        {"adviseur", "Jansen", "020-2222222"},
        {"onbekend", "Eerstmans", "010-1111111"},
    };
    for (const GevalT &g : gevallen) {
        gebruiker = QString::fromLatin1(g.ingelogd);
        const QMap<QString, QString> b = blok();
        EXPECT_EQ(b.value("NaamContactpersoon"), QString::fromLatin1(g.achternaam)) << g.ingelogd;
        EXPECT_EQ(b.value("TelNrContactpersoon"), QString::fromLatin1(g.telefoon)) << g.ingelogd;
    }
    gebruiker = QStringLiteral("Adviseur");
    EXPECT_EQ(blok().value("EmailContactpersoon"), QString(35, QLatin1Char('a')))
        << "40 characters cut to 35";
}

TEST_F(NTSBerichtTest, ReaalIsNamedAsTheInsurer)
{
    geldverstrekker = QStringLiteral("Reaal");
    EXPECT_EQ(blok().value("Geldverstrekker"), QStringLiteral("REAAL Verzekeringen"));
}

TEST_F(NTSBerichtTest, NoToTheQuestionKeepsTheFileAndSendsNothing)
{
    ftp_test::FtpTestServerT ftp;
    FTP_TEST_SERVER_OF_SKIP(ftp);
    server = ftp.server();
    antwoord = false;
    const QStringList meldingen = verstuur();
    ASSERT_EQ(vragen.size(), 1);
    EXPECT_EQ(vragen.first(), NTSTeksten::kBevestiging);
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join(" | ").toStdString();
    const QStringList bestanden = QDir(ntsMap()).entryList(QDir::Files);
    EXPECT_EQ(bestanden, QStringList{QStringLiteral("Tarvo-171226164530.xml")});
    EXPECT_TRUE(QDir(ftp.root()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(tellingen.isEmpty());
    EXPECT_FALSE(verstuurd());
}

TEST_F(NTSBerichtTest, GoodUploadLandsUnderItsOwnNameAndCountsOnce)
{
    ftp_test::FtpTestServerT ftp;
    FTP_TEST_SERVER_OF_SKIP(ftp);
    server = ftp.server();
    server.gebruiker = ftp_test::kGebruiker;
    const QStringList meldingen = verstuur();
    EXPECT_EQ(meldingen, QStringList{NTSTeksten::kGelukt});
    EXPECT_EQ(QDir(ftp.root()).entryList(QDir::Files), QStringList{QStringLiteral("Tarvo-171226164530.xml")});
    ASSERT_EQ(tellingen.size(), 1);
    EXPECT_EQ(tellingen[0].operatie, NTStellerOperatieT::NTStel);
    EXPECT_EQ(tellingen[0].ntsNummer, QStringLiteral("4711"));
    EXPECT_EQ(tellingen[0].tabelnaam, QStringLiteral("NTS"));
    EXPECT_EQ(tellingen[0].kantoor.lic, QStringLiteral("K-123"));
    EXPECT_TRUE(verstuurd());

    // What arrived is the exchange document, plain, with the block last.
    QFile bestand(QDir(ftp.root()).filePath(QStringLiteral("Tarvo-171226164530.xml")));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const std::unique_ptr<ModelXmlElementT> document = ModelXmlElementT::parseDocument(bestand.readAll());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->name(), QStringLiteral("Dravelin"));
    const ModelXmlElementT &laatste = document->child(document->childCount() - 1);
    EXPECT_EQ(laatste.name(), QStringLiteral("NTS"));
    ASSERT_NE(laatste.firstChildNamed(QStringLiteral("HoogteNieuweHypotheek")), nullptr);
    EXPECT_EQ(laatste.firstChildNamed(QStringLiteral("HoogteNieuweHypotheek"))->text(),
              QStringLiteral("250000.00"));
}

TEST_F(NTSBerichtTest, RefusedLoginIsReportedAndLeavesTheRequestUnsent)
{
    ftp_test::FtpTestServerT ftp;
    FTP_TEST_SERVER_OF_SKIP(ftp);
    server = ftp.server();
    server.wachtwoord = QStringLiteral("fout-wachtwoord");
    const QStringList meldingen = verstuur();
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.first().startsWith(NTSTeksten::kFout)) << meldingen.first().toStdString();
    EXPECT_GT(meldingen.first().size(), NTSTeksten::kFout.size()) << "the reason follows";
    EXPECT_FALSE(meldingen.first().contains(QStringLiteral("fout-wachtwoord")));
    EXPECT_TRUE(tellingen.isEmpty());
    EXPECT_FALSE(verstuurd());
}

TEST_F(NTSBerichtTest, WithoutAServerNothingLeavesAndTheAdviserIsTold)
{
    const QStringList meldingen = verstuur();
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.first().startsWith(NTSTeksten::kFout));
    EXPECT_TRUE(tellingen.isEmpty());
    EXPECT_FALSE(verstuurd());
}

TEST_F(NTSBerichtTest, SubFolderTextCannotLeaveTheReportFolder)
{
    antwoord = false;
    verstuur(QStringLiteral("../../buiten"));
    EXPECT_FALSE(QDir(map.filePath(QStringLiteral("buiten"))).exists());
    QStringList gevonden;
    const QDir uitvoer(map.filePath(QStringLiteral("uitvoer")));
    for (const QString &sub : uitvoer.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        gevonden << QDir(uitvoer.filePath(sub + QStringLiteral("/NTS"))).entryList(QDir::Files);
    EXPECT_EQ(gevonden.size(), 1);
}
