// The association's product list: the four-level walk, the key of label and
// repayment-form code, the product numbers with 99 for what the list does
// not know, and the refresh that never lets a bad download replace the list
// in use.

#include "core/platform/MiscClasses.h"
#include "core/platform/Registry.h"
#include "exchange/mortgageassociation/HypotheekbondProductlijst.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "tests/exchange/counters/CentraalDienstSupport.h"

#include <gtest/gtest.h>

using namespace hypotheekbond;

namespace {

// Two labels, as the association publishes them: group, lender, label,
// products. Label 4101 has an annuity (6), a hybrid (4) and a repeat of the
// annuity code that must lose to the first.
const QByteArray kLijst =
    "<?xml version='1.0'?>\n"
    "<maatschappijen>\n"
    " <groepen>\n"
    "  <groep naam='Demonstratie'>\n"
    "   <maatschappij naam='Kustlicht'>\n"
    "    <label ID='4101'>\n"
    "     <product ID='501' aflosvorm_code='6'/>\n"
    "     <product ID='502' aflosvorm_code='4'/>\n"
    "     <product ID='599' aflosvorm_code='6'/>\n"
    "    </label>\n"
    "   </maatschappij>\n"
    "   <maatschappij naam='Oranjebank'>\n"
    "    <label ID='4202'><product ID='601' aflosvorm_code='1'/><product ID='611' aflosvorm_code='11'/></label>\n"
    "   </maatschappij>\n"
    "  </groep>\n"
    " </groepen>\n"
    " <genegeerd><a><b><label ID='9'><product ID='1' aflosvorm_code='1'/></label></b></a></genegeerd>\n"
    "</maatschappijen>\n";

// Catches the program's messages for the length of a test.
class MeldingenT
{
public:
    MeldingenT()
    {
        SetTarvoMessageSink([this](const QString &, const QString &aTekst) { fTeksten << aTekst; });
    }
    ~MeldingenT() { SetTarvoMessageSink({}); }
    QStringList fTeksten;
};

// An HTTP server on loopback in this process that answers every request
// with the same status and body (HEAD without the body).
class HttpServerT
{
public:
    HttpServerT(int aStatus, QByteArray aBody) : fStatus(aStatus), fBody(std::move(aBody))
    {
        fServer.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&fServer, &QTcpServer::newConnection, &fServer, [this] {
            while (QTcpSocket *s = fServer.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    fVerzoek += s->readAll();
                    if (!fVerzoek.contains("\r\n\r\n"))
                        return;
                    const bool kop = fVerzoek.startsWith("HEAD");
                    fVerzoek.clear();
                    QByteArray antwoord = "HTTP/1.1 " + QByteArray::number(fStatus) + " X\r\nContent-Type: text/xml\r\n"
                                          "Content-Length: " + QByteArray::number(fBody.size()) +
                                          "\r\nConnection: close\r\n\r\n";
                    if (!kop)
                        antwoord += fBody;
                    s->write(antwoord);
                    s->disconnectFromHost();
                });
        });
    }
    QUrl adres() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(fServer.serverPort()).arg(QLatin1String(kProductlijstPad)));
    }

private:
    QTcpServer fServer;
    int fStatus;
    QByteArray fBody;
    QByteArray fVerzoek;
};

void schrijfBestand(const QString &aPad, const QByteArray &aInhoud)
{
    QFile f(aPad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aInhoud);
}

QString nhb(const QTemporaryDir &aMap)
{
    return QDir(aMap.path()).filePath(QStringLiteral("NHB.xml"));
}

} // namespace

TEST(HypotheekbondProductlijst, TheWalkKeysEveryProductByLabelAndCodeAndTheFirstMatchWins)
{
    ProductlijstT lijst;
    ASSERT_TRUE(lijst.lees(kLijst));
    // Only the first child of the root is read.
    EXPECT_EQ(lijst.aantal(), 5);
    EXPECT_EQ(lijst.zoek(QStringLiteral("4101#6")), 501);
    EXPECT_EQ(lijst.zoek(QStringLiteral("4202#11")), 611);
    EXPECT_FALSE(lijst.zoek(QStringLiteral("9#1")).has_value());
    lijst.voegToe(QStringLiteral("12#ab"), 7);
    EXPECT_EQ(lijst.zoek(QStringLiteral("12#AB")), 7); // any case
}

TEST(HypotheekbondProductlijst, ProductNumbersFollowTheRepaymentFormCodes)
{
    ProductlijstT lijst;
    ASSERT_TRUE(lijst.lees(kLijst));
    struct GevalT
    {
        int label;
        int soort;
        int product;
    };
    const GevalT gevallen[] = {
        {4101, 1, 501},  // annuity, code 6
        {4101, 10, 501}, // BEW is looked up as an annuity
        {4101, 7, 502},  // hybrid, code 4
        {4101, 8, 502},  // unit-linked is looked up as a hybrid
        {4202, 0, 601},  // interest-only, code 1
        {4202, 9, 611},  // bank savings, code 11
        {4202, 7, 99},   // no hybrid at this label
        {0, 1, 99},      // a lender without a label
        {-3, 1, 99},
        {4101, 12, 99},  // a form without a code
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.label << "/" << g.soort);
        EXPECT_EQ(lijst.productID(g.label, g.soort), g.product);
    }
    const int codes[] = {1, 6, 7, 2, 3, 9, 5, 4, 4, 11, 6, 99};
    for (int soort = 0; soort < 12; ++soort)
        EXPECT_EQ(aflosvormCode(soort), codes[soort]);
    EXPECT_FALSE(aflosvormCode(12).has_value());
}

TEST(HypotheekbondProductlijst, AnUnreadableListIsReportedAndEveryProductIsUnknown)
{
    QTemporaryDir map;
    for (const QByteArray &inhoud : {QByteArray(), QByteArray("<html>fout</html>"), QByteArray("<maatschappijen><x>")}) {
        SCOPED_TRACE(inhoud.constData());
        QFile::remove(nhb(map));
        if (!inhoud.isEmpty())
            schrijfBestand(nhb(map), inhoud);
        MeldingenT meldingen;
        ProductlijstT lijst;
        EXPECT_FALSE(LeesProductlijst(lijst, map.path(), QUrl()));
        EXPECT_EQ(meldingen.fTeksten,
                  QStringList{QStringLiteral("De productenlijst van Nationale Hypotheekbond kon niet worden ingelezen.")});
        EXPECT_EQ(lijst.productID(4101, 1), 99);
    }
}

TEST(HypotheekbondProductlijst, AGoodDownloadReplacesTheListAndAnythingElseKeepsTheOldOne)
{
    QTemporaryDir map;
    const QByteArray oud = "<maatschappijen><g><a><b><label ID='4101'><product ID='1' aflosvorm_code='6'/>"
                           "</label></b></a></g></maatschappijen>";
    schrijfBestand(nhb(map), oud);

    struct GevalT
    {
        const char *naam;
        int status;
        QByteArray body;
    };
    const GevalT slecht[] = {
        {"foutpagina", 200, "<html><body>Onderhoud</body></html>"},
        {"lege lijst", 200, "<maatschappijen><g/></maatschappijen>"},
        {"afgebroken", 200, "<maatschappijen><g><a><b><label ID='1'>"},
        {"server fout", 500, QByteArray(kLijst)},
    };
    for (const GevalT &g : slecht) {
        SCOPED_TRACE(g.naam);
        HttpServerT server(g.status, g.body);
        EXPECT_FALSE(vernieuwProductlijst(map.path(), server.adres(), 5000));
        ProductlijstT lijst;
        ASSERT_TRUE(LeesProductlijst(lijst, map.path(), QUrl()));
        EXPECT_EQ(lijst.productID(4101, 1), 1);
        EXPECT_FALSE(QFile::exists(QDir(map.path()).filePath(QStringLiteral("nhb_new.xml"))));
    }

    HttpServerT goed(200, kLijst);
    MeldingenT meldingen;
    ProductlijstT lijst;
    EXPECT_TRUE(LeesProductlijst(lijst, map.path(), goed.adres()));
    EXPECT_EQ(lijst.productID(4101, 1), 501);
    EXPECT_TRUE(meldingen.fTeksten.isEmpty());
    QFile f(nhb(map));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kLijst);
}

TEST(HypotheekbondProductlijst, TheListComesOnlyOverHttpsOrFromThisMachine)
{
    // The workstation's settings of the test's own, not the build's (where
    // the build registers the demonstration association).
    const soaptest::InstellingenT instellingen;
    QTemporaryDir map;
    schrijfBestand(nhb(map), kLijst);
    // Plain HTTP to another host is refused before any traffic.
    EXPECT_FALSE(vernieuwProductlijst(map.path(), QUrl(QStringLiteral("http://192.0.2.1/xml/productlijst")), 200));
    EXPECT_FALSE(vernieuwProductlijst(map.path(), QUrl(QStringLiteral("ftp://127.0.0.1/xml/productlijst")), 200));
    EXPECT_FALSE(vernieuwProductlijst(map.path(), QUrl(), 200));
    ProductlijstT lijst;
    EXPECT_TRUE(lijst.leesBestand(nhb(map)));
    EXPECT_EQ(lijst.aantal(), 5);
    // Without a configured host there is no address.
    EXPECT_TRUE(productlijstAdres().isEmpty());
}

// The demonstration office's association is on this machine: when it cannot
// be reached and no list was kept, the shipped demonstration list gives every
// loan part of the demonstration lenders its product; a real association's
// office never gets those numbers.
TEST(HypotheekbondProductlijst, WithoutItsServiceTheDemonstrationOfficeReadsTheShippedList)
{
    QTemporaryDir map;
    QTcpServer bezet;
    ASSERT_TRUE(bezet.listen(QHostAddress::LocalHost, 0));
    const QUrl weg(QStringLiteral("http://127.0.0.1:%1/xml/productlijst").arg(bezet.serverPort()));
    bezet.close();

    MeldingenT meldingen;
    ProductlijstT lijst;
    ASSERT_TRUE(LeesProductlijst(lijst, map.path(), weg));
    EXPECT_TRUE(meldingen.fTeksten.isEmpty());
    EXPECT_FALSE(QFile::exists(nhb(map))) << "the shipped list is read, not copied over the office's";
    // Every repayment form with a code, for each demonstration lender's label
    // (the product number is the label's with the code after it).
    for (const int label : {4101, 4202, 4303})
        for (int soort = 0; soort <= 10; ++soort) {
            SCOPED_TRACE(QStringLiteral("label %1 soort %2").arg(label).arg(soort).toStdString());
            EXPECT_EQ(lijst.productID(label, soort), label * 10 + *aflosvormCode(soort));
        }
    EXPECT_EQ(lijst.productID(4101, 11), 99) << "an undefined form has no code";
    EXPECT_EQ(lijst.productID(0, 1), 99) << "a lender the association does not know";

    // A kept list of the office's own goes first.
    schrijfBestand(nhb(map), kLijst);
    ProductlijstT eigen;
    ASSERT_TRUE(LeesProductlijst(eigen, map.path(), weg));
    EXPECT_EQ(eigen.productID(4101, 1), 501);

    // An association elsewhere: nothing to fall back to.
    QFile::remove(nhb(map));
    ProductlijstT elders;
    EXPECT_FALSE(LeesProductlijst(elders, map.path(), QUrl(QStringLiteral("http://192.0.2.1/xml/productlijst"))));
    EXPECT_EQ(meldingen.fTeksten,
              QStringList{QStringLiteral("De productenlijst van Nationale Hypotheekbond kon niet worden ingelezen.")});
    EXPECT_EQ(elders.productID(4101, 1), 99);
}

// The shipped list is the one the demonstration association serves.
TEST(HypotheekbondProductlijst, TheShippedListNamesEveryProductAsDemonstration)
{
    QFile bestand(QString::fromLatin1(kDemonstratieProductlijst));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray tekst = bestand.readAll();
    ProductlijstT lijst;
    ASSERT_TRUE(lijst.lees(tekst));
    EXPECT_EQ(lijst.aantal(), 27);
    EXPECT_EQ(tekst.count("naam=\"Demonstratie "), 27);
}

// The demonstration association (standins/si-hypotheekbond) over TLS with
// the test's own CA, as the configured host: the program's refresh takes its
// list, and its maintenance page never replaces it.
TEST(HypotheekbondProductlijst, TheConfiguredHostsListComesOverHttps)
{
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    const soaptest::TestCaT::VertrouwT vertrouw(ca);
    const soaptest::InstellingenT instellingen;
    const QString sleutel = QString::fromLatin1(TarvoProductKey) + QStringLiteral("NatHypBond");
    QTemporaryDir map;
    {
        centraaltest::CentraalDienstT dienst(&ca, QString(), QString(), {}, QStringLiteral("standins/si-hypotheekbond"));
        {
            RegistryT reg(ProductRegistryRoot(), sleutel, true);
            ASSERT_TRUE(reg.writeString(QStringLiteral("Host"), dienst.host()));
        }
        EXPECT_EQ(productlijstAdres().scheme(), QStringLiteral("https"));
        EXPECT_EQ(productlijstAdres().path(), QStringLiteral("/xml/productlijst"));
        MeldingenT meldingen;
        ProductlijstT lijst;
        EXPECT_TRUE(LeesProductlijst(lijst, map.path(), productlijstAdres()));
        EXPECT_TRUE(meldingen.fTeksten.isEmpty());
        EXPECT_EQ(lijst.productID(4101, 1), 41016);
        EXPECT_EQ(lijst.productID(4101, 9), 41021);
        EXPECT_EQ(lijst.productID(4202, 7), 42024) << "a product for every repayment form";
        EXPECT_EQ(lijst.productID(4909, 1), 99) << "a label the list does not hold";
    }
    {
        centraaltest::CentraalDienstT onderhoud(&ca, QStringLiteral("onzin"), QString(), {}, QStringLiteral("standins/si-hypotheekbond"));
        {
            RegistryT reg(ProductRegistryRoot(), sleutel, true);
            ASSERT_TRUE(reg.writeString(QStringLiteral("Host"), onderhoud.host()));
        }
        ProductlijstT lijst;
        EXPECT_TRUE(LeesProductlijst(lijst, map.path(), productlijstAdres()));
        EXPECT_EQ(lijst.productID(4101, 1), 41016);
    }
    RegistryT::deleteKey(ProductRegistryRoot(), sleutel);
    EXPECT_TRUE(productlijstAdres().isEmpty());
}
