// The client of the universal calculation service against the demonstration
// service (started on a free port) and against a closed port, and the answer
// object on its own.

#include "core/platform/PlatformPaths.h"
#include "core/platform/ProxyInstellingen.h"
#include "core/platform/SecretStore.h"
#include "products/calculationservice/KPRAegon.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TKPRTekstRequest delaVerzoek()
{
    TKPRTekstRequest r = kprDelaDlp();
    r.XMLInvoer = QStringLiteral(
        "<DELA><PL69_IN><POLISBLOK><DEKKINGBLOK><ELEMENTAIR_PRODUCT_ID>411</ELEMENTAIR_PRODUCT_ID>"
        "<INGANGSDATUM_DEKKING>01-01-2030</INGANGSDATUM_DEKKING><EXPIRATIEDATUM_DEKKING>01-01-2040"
        "</EXPIRATIEDATUM_DEKKING><KAPITAAL_VERZEKERD>100000</KAPITAAL_VERZEKERD><VERZEKERDEBLOK><GEB_DAT>01-01-1980"
        "</GEB_DAT><ROKEN_JN>N</ROKEN_JN><GESLACHT>M</GESLACHT></VERZEKERDEBLOK></DEKKINGBLOK></POLISBLOK></PL69_IN>"
        "</DELA>");
    return r;
}

} // namespace

TEST(UniversalWebservice, AClosedPortIsReportedAsNotReached)
{
    TQDWUniversalWebservice client(uwstest::geslotenAdres());
    const TKPRResultaat r = client.Execute(delaVerzoek());
    EXPECT_FALSE(r.Success());
    EXPECT_EQ(r.Message(), QStringLiteral("De webservice voor de berekening kon niet worden bereikt. Controleer of u "
                                          "online bent."));
    EXPECT_TRUE(r.Data().isEmpty());
}

TEST(UniversalWebservice, PlainHttpToAnotherComputerIsRefusedBeforeAnythingIsSent)
{
    const TKPRResultaat r = TQDWUniversalWebservice(QStringLiteral("http://uws.demonstratie.invalid/UWS.svc")).Execute(delaVerzoek());
    EXPECT_FALSE(r.Success());
    EXPECT_TRUE(r.Message().contains(QStringLiteral("gegevens gaan alleen versleuteld (https)"))) << r.Message().toStdString();
    EXPECT_TRUE(r.Data().isEmpty());
}

TEST(UniversalWebservice, TheDefaultAddressIsTheLocalServiceAtPort48150)
{
    // Settings of a program folder of its own: walks of other test programs
    // set the service's address in the shared one while they run.
    QTemporaryDir map;
    PlatformPathsT::setUserConfigFolder(map.path());
    PlatformPathsT::setProgramFile(QDir(map.path()).filePath(QStringLiteral("tarvo")));
    struct TerugT
    {
        ~TerugT() { PlatformPathsT::resetOverrides(); }
    } terug;
    EXPECT_EQ(TQDWUniversalWebservice().adres(), QStringLiteral("http://127.0.0.1:48150/UWS.svc"));
    EXPECT_EQ(TQDWUniversalWebservice(QStringLiteral("http://uws.example:1/UWS.svc")).adres(),
              QStringLiteral("http://uws.example:1/UWS.svc"));
}

TEST(UniversalWebservice, ACallOfTheDemonstrationServiceAnswersItsResultDocument)
{
    QTemporaryDir vang;
    uwstest::UwsDienstT dienst(QString(), vang.path());
    const TKPRTekstRequest verzoek = delaVerzoek();
    TKPRResultaat r = TQDWUniversalWebservice(dienst.adres()).Execute(verzoek);
    ASSERT_TRUE(r.Success()) << r.Message().toStdString();
    EXPECT_EQ(r.Message(), QStringLiteral("Succes!"));
    EXPECT_EQ(r.ErrorCount(), 0);
    EXPECT_TRUE(r.FirstError().isEmpty());
    const std::optional<QDomDocument> xml = r.AsXML();
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->documentElement().tagName(), QStringLiteral("DELA"));
    const QString maand = xml->documentElement()
                              .firstChildElement(QStringLiteral("PL69_OUT"))
                              .firstChildElement(QStringLiteral("POLISBLOK"))
                              .firstChildElement(QStringLiteral("MAANDPREMIE_POL"))
                              .text();
    EXPECT_GT(maand.toDouble(), 0);

    // The service received the request's XML under its service function.
    QFile gevangen(QDir(vang.path()).filePath(QStringLiteral("uws-AANVRAAG_DELA_DLP-1.txt")));
    ASSERT_TRUE(gevangen.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(gevangen.readAll()), verzoek.GetXML());
}

TEST(UniversalWebservice, ScenariosOfTheServiceReachTheResult)
{
    {
        uwstest::UwsDienstT dienst(QStringLiteral("soap-fout"));
        const TKPRResultaat r = TQDWUniversalWebservice(dienst.adres()).Execute(delaVerzoek());
        EXPECT_FALSE(r.Success());
        EXPECT_EQ(r.Message(), QStringLiteral("Demonstratie: uws weigert deze berekening.")) << r.Message().toStdString();
    }
    {
        uwstest::UwsDienstT dienst(QStringLiteral("weigering"));
        TKPRResultaat r = TQDWUniversalWebservice(dienst.adres()).Execute(delaVerzoek());
        ASSERT_TRUE(r.Success());
        EXPECT_EQ(r.ErrorCount(), 1);
        EXPECT_EQ(r.FirstError(), QStringLiteral("Demonstratie: uws weigert deze berekening."));
    }
    {
        // An answer later than the time limit counts as not reached.
        uwstest::UwsDienstT dienst(QStringLiteral("hangt"));
        TQDWUniversalWebservice client(dienst.adres());
        client.tijdslimietMs = 300;
        const TKPRResultaat r = client.Execute(delaVerzoek());
        EXPECT_FALSE(r.Success());
        EXPECT_EQ(r.Message(), UwsNietBereiktTekst());
    }
}

TEST(KPRResultaat, ErrorCountAndErrorsReadTheErrorsPartOrFailTheResult)
{
    // Message: empty when the reader keeps Success; else how it begins.
    struct Geval
    {
        const char *data;
        int aantal;
        const char *eerste;
        const char *melding;
    };
    const char *kAantal = "Exception in TKPRResultaat.GetErrorCount: ";
    const char *kFouten = "Exception in TKPRResultaat.GetErrors: ";
    for (const Geval &g : {
             Geval{"<UWSAntwoord><UWSResult><a/></UWSResult></UWSAntwoord>", -1, "", kAantal},
             Geval{"<UWSAntwoord><Errors><ErrorCount>twee</ErrorCount></Errors></UWSAntwoord>", -1, "", kAantal},
             Geval{"geen xml", -1, "", kAantal},
             Geval{"", -1, "", kAantal},
             // Errors without a count: -1, and the result keeps its success.
             Geval{"<UWSAntwoord><Errors/></UWSAntwoord>", -1, "", ""},
             Geval{"<UWSAntwoord><Errors><ErrorCount>0</ErrorCount></Errors></UWSAntwoord>", 0, "", ""},
             Geval{"<UWSAntwoord><Errors><ErrorCount>2</ErrorCount><Error>een</Error><Error>twee</Error></Errors>"
                   "</UWSAntwoord>",
                   2, "een", ""},
         }) {
        TKPRResultaat r(true, QStringLiteral("Succes!"), QString::fromUtf8(g.data));
        EXPECT_EQ(r.ErrorCount(), g.aantal) << g.data;
        EXPECT_EQ(r.Success(), *g.melding == 0) << g.data;
        EXPECT_TRUE(*g.melding == 0 ? r.Message() == QStringLiteral("Succes!")
                                    : r.Message().startsWith(QString::fromUtf8(g.melding)))
            << g.data << ": " << r.Message().toStdString();

        TKPRResultaat f(true, QStringLiteral("Succes!"), QString::fromUtf8(g.data));
        EXPECT_EQ(f.FirstError(), QString::fromUtf8(g.eerste)) << g.data;
        // Errors fails only where the Errors part itself is missing.
        const bool zonderErrors = !QByteArray(g.data).contains("<Errors");
        EXPECT_EQ(f.Success(), !zonderErrors) << g.data;
        if (zonderErrors) {
            EXPECT_TRUE(f.Message().startsWith(QString::fromUtf8(kFouten))) << f.Message().toStdString();
        }
    }
    TKPRResultaat twee(true, QString(),
                       QStringLiteral("<X><Errors><ErrorCount>2</ErrorCount><Error>een</Error><Error>twee</Error>"
                                      "</Errors></X>"));
    EXPECT_EQ(twee.Errors(), (QStringList{QStringLiteral("een"), QStringLiteral("twee")}));
    TKPRResultaat zonder(true, QString(), QStringLiteral("<X/>"));
    EXPECT_FALSE(zonder.Errors());

    // A call that failed keeps its own reason through the readers.
    TKPRResultaat onbereikbaar(false, UwsNietBereiktTekst());
    EXPECT_EQ(onbereikbaar.ErrorCount(), -1);
    EXPECT_FALSE(onbereikbaar.Errors());
    EXPECT_FALSE(onbereikbaar.AsXML());
    EXPECT_EQ(onbereikbaar.Message(), UwsNietBereiktTekst());
}

TEST(KPRResultaat, AsXMLGivesTheFirstChildOfTheResultOrAFailure)
{
    TKPRResultaat leeg(true, QStringLiteral("Succes!"), QStringLiteral("<UWSAntwoord><UWSResult/></UWSAntwoord>"));
    EXPECT_FALSE(leeg.AsXML());
    EXPECT_TRUE(leeg.Success());

    TKPRResultaat kapot(true, QStringLiteral("Succes!"), QStringLiteral("<UWSAntwoord><UWSResult>"));
    EXPECT_FALSE(kapot.AsXML());
    EXPECT_FALSE(kapot.Success());
    EXPECT_TRUE(kapot.Message().startsWith(QStringLiteral("Exception in TKPRResultaat.GetAsXML: ")))
        << kapot.Message().toStdString();

    TKPRResultaat goed(true, QStringLiteral("Succes!"),
                       QStringLiteral("<UWSAntwoord><UWSResult><r xmlns=\"urn:x\"><c>1</c></r><tweede/></UWSResult>"
                                      "</UWSAntwoord>"));
    const std::optional<QDomDocument> xml = goed.AsXML();
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->documentElement().localName(), QStringLiteral("r"));
    EXPECT_EQ(xml->documentElement().namespaceURI(), QStringLiteral("urn:x"));
}

TEST(ExecuteKPRRequest, NeverRaisesAndUsesAnInstalledFake)
{
    {
        ScopedKPRUitvoerderT nep([](const IKPRRequest &) -> TKPRResultaat { throw std::runtime_error("kapot"); });
        const TKPRResultaat r = ExecuteKPRRequest(delaVerzoek());
        EXPECT_FALSE(r.Success());
        EXPECT_EQ(r.Message(), QStringLiteral("kapot"));
    }
    QString functie;
    ScopedKPRUitvoerderT nep([&](const IKPRRequest &aRequest) {
        functie = aRequest.ServiceFunctie();
        return TKPRResultaat(true, QStringLiteral("Succes!"), QStringLiteral("<a/>"));
    });
    EXPECT_TRUE(ExecuteKPRRequest(*maakKPRAegonGKS()).Success());
    EXPECT_EQ(functie, QStringLiteral("AANVRAAG_AEGON_GKS"));
}

TEST(KPRRequest, TextRequestsCarryTheirServiceFunctionAndTheMessage)
{
    struct Geval
    {
        TKPRTekstRequest verzoek;
        const char *functie;
        const char *tag;
    };
    for (const Geval &g : {Geval{kprDeltaLloydORV(), "AANVRAAG_DELTA_LLOYD_BEREKEN_ORV", "KPRDeltaLloydORV"},
                           Geval{kprDeltaLloydHSV(), "AANVRAAG_DELTA_LLOYD_BEREKEN_HSV", "KPRDeltaLloydHSV"},
                           Geval{kprDelaDlp(), "AANVRAAG_DELA_DLP", "KPRDELA_DLP"},
                           Geval{kprDelaDup(), "AANVRAAG_DELA_DUP", "KPRDELA_DUP"},
                           Geval{kprReaalLUR(), "AANVRAAG_REAAL_BEREKEN_LUR", "KPRReaalLUR"},
                           Geval{kprReaalLOR(), "AANVRAAG_REAAL_BEREKEN_LOR", "KPRReaalLOR"},
                           Geval{kprReaalULR(), "AANVRAAG_REAAL_BEREKEN_ULR", "KPRReaalULR"},
                           Geval{kprReaalDIL(), "AANVRAAG_REAAL_BEREKEN_DIL", "KPRReaalDIL"},
                           Geval{kprReaalCombi(), "AANVRAAG_REAAL_COMBI", "KPRReaalCombi"},
                           Geval{kprAllianz(), "AANVRAAG_ALLIANZ", "KPRAllianz"},
                           Geval{kprAllianzVersie(), "VERSIE_ALLIANZ", "KPRAllianzVersie"},
                           Geval{kprErasmus(), "AANVRAAG_ERASMUS", "KPRErasmus"}}) {
        EXPECT_EQ(g.verzoek.ServiceFunctie(), QString::fromLatin1(g.functie));
        EXPECT_TRUE(g.verzoek.GetXML().startsWith(QLatin1Char('<') + QLatin1String(g.tag) + QLatin1Char('>')));
    }

    // An input document stands as markup; text that is no markup is escaped.
    const QString v = TBaseKPRRequestObject::programmaVersie();
    const QString kop = QStringLiteral("<KPRReaalLUR>\r\n<VERSIE>") + v
        + QStringLiteral("</VERSIE>\r\n<SERVICEFUNCTIE>AANVRAAG_REAAL_BEREKEN_LUR</SERVICEFUNCTIE>\r\n");
    struct Invoer
    {
        const char *invoer;
        const char *xmlinvoer;
    };
    for (const Invoer &g : {
             Invoer{"<LUR><Koopsom>100000.00</Koopsom><Naam>A &amp; B</Naam></LUR>",
                    "<XMLINVOER><LUR><Koopsom>100000.00</Koopsom><Naam>A &amp; B</Naam></LUR></XMLINVOER>"},
             Invoer{"", "<XMLINVOER></XMLINVOER>"},
             Invoer{"<a/><b>1</b>", "<XMLINVOER><a/><b>1</b></XMLINVOER>"},
             Invoer{"<DELA>a & b</DELA>", "<XMLINVOER>&lt;DELA&gt;a &amp; b&lt;/DELA&gt;</XMLINVOER>"},
             Invoer{"<?xml version=\"1.0\"?><a/>", "<XMLINVOER>&lt;?xml version=&quot;1.0&quot;?&gt;&lt;a/&gt;</XMLINVOER>"},
             Invoer{"berekenRisico 1 2", "<XMLINVOER>berekenRisico 1 2</XMLINVOER>"},
         }) {
        TKPRTekstRequest r = kprReaalLUR();
        r.XMLInvoer = QString::fromUtf8(g.invoer);
        EXPECT_EQ(r.GetXML(), kop + QString::fromUtf8(g.xmlinvoer) + QStringLiteral("\r\n</KPRReaalLUR>\r\n")) << g.invoer;
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(r.GetXML())) << g.invoer;
    }

    // The version request holds only VERSIE and SERVICEFUNCTIE.
    TKPRTekstRequest versie = kprAllianzVersie();
    versie.XMLInvoer = QStringLiteral("<genegeerd/>");
    EXPECT_EQ(versie.GetXML(), QStringLiteral("<KPRAllianzVersie>\r\n<VERSIE>") + v
                                   + QStringLiteral("</VERSIE>\r\n<SERVICEFUNCTIE>VERSIE_ALLIANZ</SERVICEFUNCTIE>\r\n"
                                                    "</KPRAllianzVersie>\r\n"));
}

TEST(KPRRequest, AegonRequestsWriteEveryPublishedPropertyInOrder)
{
    auto gks = maakKPRAegonGKS();
    gks->AILHeader().zetTekst("ClientID", QStringLiteral("Dravelin"));
    KPRObjectT &polis = gks->Aanvraag().object("DOSSIER").object("CONTRACT_POLIS");
    polis.zetTekst("PRODUCT", QStringLiteral("GKS2"));
    polis.object("STORTING_INLEG").zetGetal("_AE_KOOPSM", 25000.5);
    const QString xml = gks->GetXML();
    EXPECT_TRUE(xml.contains(QStringLiteral("<AILHEADER>\r\n<CLIENTID>Dravelin</CLIENTID>\r\n<CORRELATIONID></CORRELATIONID>"
                                            "\r\n<ERRORCODE></ERRORCODE>\r\n<ERRORDESCRIPTION></ERRORDESCRIPTION>\r\n"
                                            "</AILHEADER>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<CONTRACT_POLIS>\r\n<EXPDAT></EXPDAT>\r\n<INGDAT></INGDAT>\r\n<PRODUCT>GKS2"
                                            "</PRODUCT>\r\n<_AE_VERZEKERD_OBJECT>\r\n<_AE_OVERIG>\r\n<_AE_OBJECT_PERSOON>"
                                            "\r\n<VOLGNUM>0</VOLGNUM>\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<STORTING_INLEG>\r\n<_AE_KOOPSM>25000.5</_AE_KOOPSM>\r\n<KOOPHRK></KOOPHRK>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<TAP>0</TAP>\r\n<_AE_DIGITAALAANLEVER></_AE_DIGITAALAANLEVER>\r\n</CONTRACT_POLIS>")));

    // A collection: one element per item, each with its sub-objects.
    auto uvl = maakKPRAegonUvl(AegonUvlProductT::ORV);
    EXPECT_EQ(uvl->ServiceFunctie(), QStringLiteral("AANVRAAG_AEGON_ORV"));
    KPRObjectT &dossier = uvl->Aanvraag().object("DOSSIER");
    EXPECT_FALSE(uvl->GetXML().contains(QStringLiteral("<PARTIJ>")));
    dossier.voegToe("PARTIJ").object("_AE_PERSOON").object("GEZONDHEID").zetJaNee("ROKER", true);
    dossier.voegToe("PARTIJ").zetGeheel("VOLGNUM", 2);
    EXPECT_EQ(dossier.aantal("PARTIJ"), 2u);
    EXPECT_EQ(uvl->GetXML().count(QStringLiteral("<PARTIJ>")), 2);
    EXPECT_TRUE(uvl->GetXML().contains(QStringLiteral("<ROKER>true</ROKER>")));
    EXPECT_THROW(dossier.zetTekst("ONBEKEND", QString()), std::logic_error);
    EXPECT_THROW(dossier.zetTekst("PARTIJ", QString()), std::logic_error);
    EXPECT_EQ(maakKPRAegonUvl(AegonUvlProductT::SPAAR)->ServiceFunctie(), QStringLiteral("AANVRAAG_AEGON_SPAAR"));
    EXPECT_EQ(maakKPRAegonUvl(AegonUvlProductT::VERZEKERENBELEGGENWONEN)->ServiceFunctie(),
              QStringLiteral("AANVRAAG_AEGON_VERZEKERENBELEGGENWONEN"));
    EXPECT_EQ(maakKPRAegonGKI()->ServiceFunctie(), QStringLiteral("AANVRAAG_AEGON_GKI"));
}

TEST(UniversalWebservice, TheServiceIsReachedDirectlyNotThroughTheOfficesProxy)
{
    // An office proxy that is on, at a port where nothing listens: a call
    // through it could never arrive.
    // The user's own file comes first.
    QTemporaryDir map;
    PlatformPathsT::setUserConfigFolder(map.path());
    struct TerugT
    {
        ~TerugT() { PlatformPathsT::resetOverrides(); }
    } terug;
    const QUrl gesloten(uwstest::geslotenAdres());
    {
        QSettings ini(map.filePath(QStringLiteral("ProxySetting.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Proxy/Actief"), 1);
        ini.setValue(QStringLiteral("Proxy/URL"), gesloten.host());
        ini.setValue(QStringLiteral("Proxy/Port"), gesloten.port());
    }
    ASSERT_TRUE(ReadProxySettings().actief);
    QTemporaryDir vang;
    uwstest::UwsDienstT dienst(QString(), vang.path());
    const TKPRResultaat r = TQDWUniversalWebservice(dienst.adres()).Execute(delaVerzoek());
    EXPECT_TRUE(r.Success()) << r.Message().toStdString();
}

TEST(ApplyProxySettings, AppliesTheProxyAndMovesAPasswordOutOfTheFile)
{
    QTemporaryDir map;
    PlatformPathsT::setUserConfigFolder(map.path());
    {
        QSettings ini(map.filePath(QStringLiteral("ProxySetting.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Proxy/Aan"), true);
        ini.setValue(QStringLiteral("Proxy/Host"), QStringLiteral("proxy.kantoor"));
        ini.setValue(QStringLiteral("Proxy/Poort"), 3128);
        ini.setValue(QStringLiteral("Proxy/Gebruiker"), QStringLiteral("adviseur"));
        ini.setValue(QStringLiteral("Proxy/Wachtwoord"), QStringLiteral("geheim"));
    }
    QNetworkAccessManager transport;
    ApplyProxySettings(transport);
    EXPECT_EQ(transport.proxy().type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(transport.proxy().hostName(), QStringLiteral("proxy.kantoor"));
    EXPECT_EQ(transport.proxy().port(), 3128);
    EXPECT_EQ(transport.proxy().user(), QStringLiteral("adviseur"));
    EXPECT_EQ(transport.proxy().password(), QStringLiteral("geheim"));
    QFile file(map.filePath(QStringLiteral("ProxySetting.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("geheim"));
    EXPECT_EQ(SecretStoreT::instance().get(QString::fromLatin1(kProxyWachtwoordSleutel)), QStringLiteral("geheim"));

    {
        QSettings ini(map.filePath(QStringLiteral("ProxySetting.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Proxy/Aan"), false);
    }
    ApplyProxySettings(transport);
    EXPECT_EQ(transport.proxy().type(), QNetworkProxy::NoProxy);
    PlatformPathsT::resetOverrides();
}
