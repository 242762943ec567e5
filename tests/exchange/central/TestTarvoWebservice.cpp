// The maker's central service against its demonstration (standins/
// si-centraal) over TLS with the test's own CA: the data-warehouse upload,
// the help-desk export, the bank-guarantee mail and the office logos.

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/ExchangeCrypt.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/SecretStore.h"
#include "exchange/ExchangeFile.h"
#include "exchange/central/KantoorLogos.h"
#include "exchange/central/TarvoWebservice.h"
#include "tests/exchange/counters/CentraalDienstSupport.h"
#include "tests/exchange/datawarehouse/DWHTestDossier.h"
#include "tests/support/StandinDienst.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const QString kWachtwoord = QStringLiteral("Demonstratie-wachtwoord");

void zetCentraal(const QString &aHost, const QString &aSoftwareServer = QString())
{
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("TarvoWebservice"), true);
    EXPECT_TRUE(reg.writeString(QStringLiteral("Host"), aHost));
    EXPECT_TRUE(reg.writeString(QStringLiteral("SoftwareServer"), aSoftwareServer));
}

QByteArray leesBestand(const QString &aPad)
{
    QFile f(aPad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schrijf(const QString &aPad, const QByteArray &aInhoud)
{
    QDir().mkpath(QFileInfo(aPad).path());
    QFile f(aPad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(aInhoud);
}

QStringList vangsten(const QTemporaryDir &aMap, const QString &aPatroon)
{
    return QDir(aMap.path()).entryList({aPatroon}, QDir::Files, QDir::Name);
}

// The test's own settings, with the exchange pass phrase the stand-in knows.
struct CentraalOmgevingT
{
    CentraalOmgevingT()
    {
        EnvironmentInstellingenObjectT::getInstance().getRegistry(true, true).writeString(
            QStringLiteral("UitwisselWachtwoord"), kWachtwoord);
    }
    soaptest::TestCaT ca;
    soaptest::InstellingenT instellingen;
    QTemporaryDir vang;
};

} // namespace

TEST(TarvoWebservice, NotConfiguredNothingIsSentAndTheExportSaysSo)
{
    soaptest::InstellingenT instellingen;
    zetCentraal(QString());
    EXPECT_TRUE(TarvoWebserviceAdres().isEmpty());
    EXPECT_EQ(GetITarvoWebservice(false), nullptr);
    centraaltest::LogOpnameT log;
    SendFDWHFile(QStringLiteral("/bestaat/niet.xml"));
    EXPECT_FALSE(log.regels().isEmpty()) << "a log line, nothing shown";
    try {
        SendHelpdeskExport(QStringLiteral("a@b.nl"), QStringLiteral("x"), QStringLiteral("/bestaat/niet.xml"));
        ADD_FAILURE() << "no error";
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), kCentraleDienstNietIngesteld);
    }
}

TEST(TarvoWebservice, AnUnreachableServiceLeavesTheUploadSilent)
{
    soaptest::InstellingenT instellingen;
    QTcpServer bezet;
    ASSERT_TRUE(bezet.listen(QHostAddress::LocalHost, 0));
    const quint16 poort = bezet.serverPort();
    bezet.close(); // nobody listens there now
    zetCentraal(QStringLiteral("http://127.0.0.1:%1").arg(poort));
    QTemporaryDir map;
    const QString bestand = QDir(map.path()).filePath(QStringLiteral("record.bin"));
    schrijf(bestand, "TVX1");
    centraaltest::LogOpnameT log;
    EXPECT_NO_THROW(SendFDWHFile(bestand));
    EXPECT_NO_THROW(UploadDWH(dwhtest::referentieDossier().record()));
    EXPECT_FALSE(log.regels().isEmpty());
}

// The demonstration office: its central service makes the office's exchange
// pass phrase in the user's secret store at its first start and keeps it
// after; the program reads it from there, so the upload goes out encrypted
// and the service decrypts it.
TEST(TarvoWebservice, TheDemonstrationOfficeHasAPassPhraseFromItsFirstStart)
{
    soaptest::InstellingenT instellingen;
    QTemporaryDir xdg;
    QTemporaryDir vang;
    ASSERT_TRUE(xdg.isValid() && vang.isValid());
    const QList<QPair<QString, QString>> omgeving{{QStringLiteral("XDG_CONFIG_HOME"), xdg.path()},
                                                  {QStringLiteral("SI_CAPTURE_DIR"), vang.path()}};
    PlatformPathsT::setUserConfigFolder(xdg.filePath(QStringLiteral("tarvo")));
    // A first start: neither the older setting another test wrote nor a
    // secret of an earlier start.
    EnvironmentInstellingenObjectT::getInstance().getRegistry(true, true).deleteValue(
        QStringLiteral("UitwisselWachtwoord"));
    SecretStoreT::instance().remove(QString::fromLatin1(kUitwisselGeheim));
    ASSERT_TRUE(EnvironmentInstellingenObjectT::getInstance().getUitwisselWachtwoord().isEmpty());
    QString eerste;
    {
        standintest::StandinDienstT dienst(QStringLiteral("standins/si-centraal"), QString(),
                                           {QStringLiteral("--uitwissel-uit-kluis")}, omgeving);
        eerste = EnvironmentInstellingenObjectT::getInstance().getUitwisselWachtwoord();
        EXPECT_GE(eerste.size(), 20) << "made at the first start, none built in";
        zetCentraal(dienst.host());
        UploadDWH(dwhtest::referentieDossier().record());
        const QStringList records = vangsten(vang, QStringLiteral("centraal-FDWH-*-record.xml"));
        ASSERT_EQ(records.size(), 1) << vangsten(vang, QStringLiteral("*")).join(',').toStdString();
        EXPECT_TRUE(leesBestand(QDir(vang.path()).filePath(records.first())).startsWith("<FDWH>"));
    }
    standintest::StandinDienstT weer(QStringLiteral("standins/si-centraal"), QString(),
                                     {QStringLiteral("--uitwissel-uit-kluis")}, omgeving);
    EXPECT_EQ(EnvironmentInstellingenObjectT::getInstance().getUitwisselWachtwoord(), eerste) << "kept";
}

TEST(TarvoWebservice, TheStandInDecryptsAnUploadedRecordToTheReferenceDossiersGoldenXml)
{
    CentraalOmgevingT o;
    ASSERT_TRUE(o.ca.goed());
    const soaptest::TestCaT::VertrouwT vertrouw(o.ca);
    centraaltest::CentraalDienstT dienst(&o.ca, QString(), o.vang.path(),
                                         {{QStringLiteral("SI_UITWISSEL_WACHTWOORD"), kWachtwoord}});
    zetCentraal(dienst.host());
    EXPECT_EQ(TarvoWebserviceAdres().toString(), dienst.host() + QString::fromLatin1(kTarvoWebservicePad));

    dwhtest::DossierT d = dwhtest::referentieDossier();
    const TDWHAanvraag record = d.record();
    const QStringList tijdelijkVoor = QDir::temp().entryList({QStringLiteral("fdwh-*")});
    UploadDWH(record);
    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("fdwh-*")}), tijdelijkVoor) << "both temporary files removed";

    const QStringList records = vangsten(o.vang, QStringLiteral("centraal-FDWH-*-record.xml"));
    ASSERT_EQ(records.size(), 1) << vangsten(o.vang, QStringLiteral("*")).join(',').toStdString();
    const QByteArray ontvangen = leesBestand(QDir(o.vang.path()).filePath(records.first()));
    const QString tekst = QString::fromLocal8Bit(ontvangen);
    EXPECT_EQ(tekst, record.GetXML() + QStringLiteral("\r\n")) << "the record as written, one line";
    const QStringList regels = tekst.split(QLatin1Char('\r'));
    const QStringList verwacht{
        QStringLiteral("<FDWH><aanvraag>"), QStringLiteral("<AanvraagType>2</AanvraagType>"),
        QStringLiteral("<UniekNummer>AX-0001</UniekNummer>"),
        QStringLiteral("<Scenario>") + d.berekening->SoortScenario.getDisplayName() + QStringLiteral("</Scenario>"),
        QStringLiteral("<AantalAanvragers>1</AantalAanvragers>"), QStringLiteral("<Woonsituatietype>2</Woonsituatietype>"),
        QStringLiteral("<Passeerdatum>46419</Passeerdatum>"), QStringLiteral("<Aanvraagdatum>46373.5</Aanvraagdatum>"),
        QStringLiteral("<Licentie>QDW-DEMO</Licentie>"), QStringLiteral("<Prefix>QDW</Prefix>"),
        QStringLiteral("<Versienummer>9.1.0</Versienummer>"), QStringLiteral("</aanvraag>"), QStringLiteral("<Client>"),
        QStringLiteral("<IsClient>True</IsClient>"), QStringLiteral("<IsMan>True</IsMan>"),
        QStringLiteral("<PostcodeCijfer>1234</PostcodeCijfer>"), QStringLiteral("<Geboortejaar>1985</Geboortejaar>"),
        QStringLiteral("<Roker>True</Roker>"), QStringLiteral("<Opleidingsnivo>5</Opleidingsnivo>")};
    ASSERT_GE(regels.size(), verwacht.size());
    EXPECT_EQ(regels.mid(0, verwacht.size()), verwacht);
    EXPECT_TRUE(tekst.contains(QStringLiteral("<Lening>\r<BedragBox1>300000</BedragBox1>\r<BedragBox3>0</BedragBox3>\r"
                                              "<looptijd>30</looptijd>\r<RVP>10 jaar vast</RVP>\r<RVPmaanden>120</RVPmaanden>\r"
                                              "<Rente>4.5</Rente>\r</Lening>\r")));
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("</Belegging>\r</FDWH>\r\n")));
}

TEST(TarvoWebservice, TheHelpdeskExportWithAnEmptyDescriptionReachesTheServiceWithItsEncryptedExport)
{
    CentraalOmgevingT o;
    ASSERT_TRUE(o.ca.goed());
    const soaptest::TestCaT::VertrouwT vertrouw(o.ca);
    centraaltest::CentraalDienstT dienst(&o.ca, QString(), o.vang.path());
    zetCentraal(dienst.host());

    dwhtest::DossierT d = dwhtest::referentieDossier();
    MyXMLT xml([](const QString &) {}, {});
    xml.WriteHeader(QStringLiteral("9.1.0"));
    xml.appendObject(*d.dossier);
    QTemporaryDir map;
    const QString bijlage = QDir(map.path()).filePath(QStringLiteral("export.xml"));
    QString fout;
    ASSERT_TRUE(xml.saveEncrypted(bijlage, &fout)) << fout.toStdString();

    const QString body = QStringLiteral("Korte probleembeschrijving \"\"\r\rDit is export verstuurd vanuit \"TARVO\"\r\r"
                                        "Als hierom niet expliciet is gevraagd dan deze mail negeren en direct verwijderen !!");
    SendHelpdeskExport(QStringLiteral("help@kantoor.nl"), body, bijlage);

    const QStringList calls = vangsten(o.vang, QStringLiteral("centraal-SendExport-*.txt"));
    ASSERT_EQ(calls.size(), 1);
    const QString verzoek = QString::fromUtf8(leesBestand(QDir(o.vang.path()).filePath(calls.first())));
    EXPECT_TRUE(verzoek.contains(QStringLiteral("SOAPAction: \"urn:TarvoWebserviceIntf-ITarvoWebservice#SendExport\"")));
    EXPECT_TRUE(verzoek.contains(QStringLiteral(">help@kantoor.nl</emailKlant>")));
    EXPECT_TRUE(verzoek.contains(QStringLiteral(">Korte probleembeschrijving &quot;&quot;")) ||
                verzoek.contains(QStringLiteral(">Korte probleembeschrijving \"\"")))
        << verzoek.toStdString();

    const QString ontvangen = QDir(o.vang.path()).filePath(calls.first().chopped(4) + QStringLiteral("-bijlage.bin"));
    EXPECT_EQ(leesBestand(ontvangen), leesBestand(bijlage)) << "the attachment byte for byte";
    const QString plat = QDir(map.path()).filePath(QStringLiteral("plat.xml"));
    ASSERT_TRUE(DecryptExchangeFile(ontvangen, plat, &fout)) << fout.toStdString();
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(leesBestand(plat)));
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("Dravelin"));
}

TEST(TarvoWebservice, TheBankGuaranteeMailCarriesTheOfficeAndTheApplication)
{
    BankgarantieGegevensT g{QStringLiteral("Demonstratie Advies B.V."), QStringLiteral("Jan"),
                            QStringLiteral("1234 AB"), QStringLiteral("Utrecht"), QStringLiteral("12345678"),
                            QStringLiteral("J. de Vries"), QStringLiteral("Stationsplein 1"),
                            QStringLiteral("Kerkstraat 2 Utrecht"), false, QString(), QString()};
    EXPECT_EQ(BankgarantieEmailBody(g),
              QStringLiteral("Dit is een garantie opdracht verstuurd vanuit \"TARVO\"\r\rTussenpersoon : Demonstratie "
                             "Advies B.V., adviseur Jan\r\rPC en plaats  : 1234 AB Utrecht\rAFM-nummer    : 12345678"));
    EXPECT_EQ(BankgarantieTerugbericht(g),
              QStringLiteral("\rEnkele gegevens uit de aanvraag \rNaam klant : J. de Vries\rAdres klant: "
                             "Stationsplein 1\rWoning     : Kerkstraat 2 Utrecht\r"));
    g.nieuwbouw = true;
    g.bouwnummer = QStringLiteral("17");
    g.situatienummer = QStringLiteral("B-3");
    EXPECT_TRUE(BankgarantieTerugbericht(g).endsWith(QStringLiteral("\rBouwnummer : 17\rSituatienmr: B-3")));

    CentraalOmgevingT o;
    ASSERT_TRUE(o.ca.goed());
    const soaptest::TestCaT::VertrouwT vertrouw(o.ca);
    centraaltest::CentraalDienstT dienst(&o.ca, QString(), o.vang.path());
    zetCentraal(dienst.host());
    QTemporaryDir map;
    const QString bericht = QDir(map.path()).filePath(QStringLiteral("garantie.xml"));
    schrijf(bericht, "<Garantie/>");
    SendBankgarantie(QStringLiteral("adviseur@kantoor.nl"), g, bericht);
    const QStringList calls = vangsten(o.vang, QStringLiteral("centraal-SendBankgarantieNaarNationaleWaarborg-*.txt"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(QString::fromUtf8(leesBestand(QDir(o.vang.path()).filePath(calls.first())))
                    .contains(QStringLiteral("Bouwnummer : 17")));
    EXPECT_EQ(leesBestand(QDir(o.vang.path()).filePath(calls.first().chopped(4) + QStringLiteral("-bijlage.bin"))),
              QByteArray("<Garantie/>"));

    // A failing service reaches the caller.
    centraaltest::CentraalDienstT fout(&o.ca, QStringLiteral("soap-fout"));
    zetCentraal(fout.host());
    EXPECT_THROW(SendBankgarantie(QStringLiteral("a@b.nl"), g, bericht), soap::SoapFoutT);
}

TEST(TarvoWebservice, LogosComeFromTheOrganisationOrTheDefaultSetAndAMissingFileIsOnlyLogged)
{
    CentraalOmgevingT o;
    ASSERT_TRUE(o.ca.goed());
    const soaptest::TestCaT::VertrouwT vertrouw(o.ca);
    QTemporaryDir server;
    for (const char *naam : kKantoorLogoBestanden)
        schrijf(QDir(server.path()).filePath(QStringLiteral("qdw/") + QLatin1String(naam)),
                QByteArray("qdw ") + naam);
    // "abc" has no logo of its own, nor "hkname.txt"; "xyz" has its own set.
    for (const char *naam : kKantoorLogoBestanden) {
        const QString bestand = QString::fromLatin1(naam);
        if (bestand != QLatin1String("logo.bmp") && bestand != QLatin1String("hkname.txt"))
            schrijf(QDir(server.path()).filePath(QStringLiteral("abc/") + bestand), QByteArray("abc ") + naam);
        schrijf(QDir(server.path()).filePath(QStringLiteral("xyz/") + bestand), QByteArray("xyz ") + naam);
    }
    centraaltest::CentraalDienstT dienst(&o.ca, QString(), QString(),
                                         {{QStringLiteral("SI_LOGO_MAP"), server.path()}});
    zetCentraal(QString(), dienst.host());
    EXPECT_EQ(KantoorLogoBasisAdres(), dienst.host() + QStringLiteral("/software/logo/"));

    const std::unique_ptr<LogoDownloaderT> downloader = MaakProgrammaLogoDownloader();
    QTemporaryDir doel;
    const QString doelMap = doel.path() + QLatin1Char('/');
    {
        centraaltest::LogOpnameT log;
        DownloadOfficeLogos(QStringLiteral("ABC-123"), *downloader, QString(), doelMap);
        EXPECT_TRUE(log.regels().join('|').contains(QStringLiteral("Link niet gevonden: ") + dienst.host() +
                                                    QStringLiteral("/software/logo/abc/hkname.txt")))
            << log.regels().join('|').toStdString();
    }
    EXPECT_EQ(leesBestand(doelMap + QStringLiteral("btnMedia.bmp")), QByteArray("qdw btnMedia.bmp"))
        << "without its own logo the organisation gets the default set";
    EXPECT_FALSE(QFileInfo::exists(doelMap + QStringLiteral("hkname.txt")));
    EXPECT_FALSE(QFileInfo::exists(doelMap + QStringLiteral("logo.bmp")));
    EXPECT_EQ(QDir(doelMap).entryList(QDir::Files).size(), 14) << "the other files still come";

    QTemporaryDir eigen;
    DownloadOfficeLogos(QStringLiteral("xyz"), *downloader, QString(), eigen.path() + QLatin1Char('/'));
    EXPECT_EQ(leesBestand(eigen.path() + QStringLiteral("/hkname.txt")), QByteArray("xyz hkname.txt"));
    EXPECT_EQ(QDir(eigen.path()).entryList(QDir::Files).size(), 16);

    // A code that is no plain folder name fetches nothing.
    QTemporaryDir niets;
    DownloadOfficeLogos(QStringLiteral("../"), *downloader, QString(), niets.path() + QLatin1Char('/'));
    EXPECT_TRUE(QDir(niets.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(KantoorLogoMap(QStringLiteral("a/b")).isEmpty());
    EXPECT_EQ(KantoorLogoMap(QStringLiteral("QDW1")), QStringLiteral("qdw"));
}

TEST(TarvoWebservice, LogosComeOnlyOverHttpsOrToThisMachine)
{
    soaptest::InstellingenT instellingen;
    zetCentraal(QString(), QStringLiteral("http://software.demonstratie.nl"));
    EXPECT_TRUE(KantoorLogoBasisAdres().isEmpty()) << "plain HTTP off loopback is refused";
    zetCentraal(QString(), QStringLiteral("software.demonstratie.nl"));
    EXPECT_EQ(KantoorLogoBasisAdres(), QStringLiteral("https://software.demonstratie.nl/software/logo/"));
}

// A kill -9 at the moment the record leaves (after it was sealed and
// written): the temporary folder holds no record in the clear, only the
// sealed file.
TEST(TarvoWebservice, AKillDuringTheUploadLeavesNoRecordInTheClear)
{
    CentraalOmgevingT o;
    zetCentraal(QStringLiteral("https://127.0.0.1:1"));
    ASSERT_EQ(EnvironmentInstellingenObjectT::getInstance().getUitwisselWachtwoord(), kWachtwoord);
    const TDWHAanvraag record = dwhtest::referentieDossier().record();
    QTemporaryDir tijdelijk;
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        qputenv("TMPDIR", tijdelijk.path().toLocal8Bit());
        // The fault point: the transport of the send.
        const soap::ScopedHttpVervoerT doodt([](const soap::HttpVerzoekT &) -> soap::HttpAntwoordT {
            raise(SIGKILL);
            return {};
        });
        UploadDWH(record);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the fault point was reached: " << status;

    const QFileInfoList achtergelaten = QDir(tijdelijk.path()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : achtergelaten) {
        const QByteArray inhoud = leesBestand(f.filePath());
        EXPECT_TRUE(inhoud.startsWith("TVX1")) << f.fileName().toStdString() << " is not sealed";
        EXPECT_FALSE(inhoud.contains("FDWH")) << f.fileName().toStdString();
        EXPECT_FALSE(inhoud.contains("PostcodeCijfer")) << f.fileName().toStdString();
        EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions())
            << f.fileName().toStdString();
    }
}

TEST(TarvoWebservice, WithoutAPassPhraseTheRecordIsNotSent)
{
    soaptest::InstellingenT instellingen;
    EnvironmentInstellingenObjectT::getInstance().getRegistry(true, true).deleteValue(
        QStringLiteral("UitwisselWachtwoord"));
    SecretStoreT::instance().remove(QString::fromLatin1(kUitwisselGeheim));
    zetCentraal(QStringLiteral("https://127.0.0.1:1"));
    int verzonden = 0;
    const soap::ScopedHttpVervoerT telt([&](const soap::HttpVerzoekT &) {
        ++verzonden;
        return soap::HttpAntwoordT{};
    });
    centraaltest::LogOpnameT log;
    UploadDWH(dwhtest::referentieDossier().record());
    EXPECT_EQ(verzonden, 0);
    EXPECT_TRUE(log.regels().join(QLatin1Char('\n')).contains(kGeenUitwisselWachtwoord))
        << log.regels().join(QLatin1Char('\n')).toStdString();
}
