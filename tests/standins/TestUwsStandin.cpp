// The demonstration universal calculation service in-process: its answer per
// service function, its scenarios and its HTTP handling.

#include "standins/core/SiKern.h"
#include "standins/core/SiTekst.h"
#include "standins/uws/UwsStandin.h"

#include <QDomDocument>
#include <cmath>

#include <gtest/gtest.h>

using namespace si;

namespace {

// The text request object as the program sends it, around a message.
QString tekstVerzoek(const QString &aBericht)
{
    return QStringLiteral("<KPR>\r\n<VERSIE>1.0.0.0</VERSIE>\r\n<XMLINVOER>") + aBericht.toHtmlEscaped()
        + QStringLiteral("</XMLINVOER>\r\n</KPR>\r\n");
}

QDomDocument lees(const QString &aTekst)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(aTekst)) << aTekst.toStdString();
    return doc;
}

QString waarde(const QDomDocument &aDoc, const QString &aNaam)
{
    return aDoc.elementsByTagName(aNaam).at(0).toElement().text();
}

const QString kDela = QStringLiteral(
    "<DELA><PL69_IN><POLISBLOK><DEKKINGBLOK><ELEMENTAIR_PRODUCT_ID>411</ELEMENTAIR_PRODUCT_ID>"
    "<INGANGSDATUM_DEKKING>01-01-2030</INGANGSDATUM_DEKKING><EXPIRATIEDATUM_DEKKING>01-01-2040</EXPIRATIEDATUM_DEKKING>"
    "<KAPITAAL_VERZEKERD>100000</KAPITAAL_VERZEKERD><VERZEKERDEBLOK><GEB_DAT>01-01-1990</GEB_DAT><ROKEN_JN>N</ROKEN_JN>"
    "<GESLACHT>M</GESLACHT></VERZEKERDEBLOK></DEKKINGBLOK></POLISBLOK></PL69_IN></DELA>");

} // namespace

TEST(UwsStandin, DelaPremiumsFollowTheCoresMethod)
{
    const QDomDocument a = lees(uws::voerUit(QStringLiteral("AANVRAAG_DELA_DLP"), tekstVerzoek(kDela)));
    EXPECT_EQ(waarde(a, QStringLiteral("ErrorCount")), QStringLiteral("0"));
    // A man of 40 (1990 to 2030), level 100,000 for ten years.
    PersoonT man;
    man.leeftijd = 40.0;
    DekkingT d;
    d.bedrag = 100000;
    d.maanden = 120;
    const double jaar = risicoJaarpremie(man, d, 120);
    EXPECT_NEAR(waarde(a, QStringLiteral("JAARPREMIE_POL")).toDouble(), jaar, 0.5);
    EXPECT_NEAR(waarde(a, QStringLiteral("MAANDPREMIE_POL")).toDouble(), jaar / 12, 0.05);
}

TEST(UwsStandin, EveryFunctionTheModulesCallIsAnswered)
{
    struct Geval
    {
        const char *functie;
        QString invoer;
        const char *element;
    };
    const QString uvl = QStringLiteral(
        "<KPR><AANVRAAG><DOSSIER><PARTIJ><VOLGNUM>1</VOLGNUM><_AE_PERSOON><GESLACH>M</GESLACH><GEBDAT>1986-01-01</GEBDAT>"
        "</_AE_PERSOON></PARTIJ><CONTRACT_LEVEN><INGANGSDATUM>2026-01-01</INGANGSDATUM><EINDDATUM_DOELBEDRAG>2046-01-01"
        "</EINDDATUM_DOELBEDRAG><DEKKING_LEVEN><VERZEKERD_BEDRAG>150000</VERZEKERD_BEDRAG><VERZEKERDE>"
        "<_AE_PARTIJ_VOLGNUM>1</_AE_PARTIJ_VOLGNUM></VERZEKERDE><DEKKING_LEVEN_VORM><VERLOOP>G</VERLOOP>"
        "</DEKKING_LEVEN_VORM></DEKKING_LEVEN><PRODUCT_LEVEN><CODE>194</CODE></PRODUCT_LEVEN><BETALINGSAFSPRAAK>"
        "<EINDDATUM>2046-01-01</EINDDATUM><AFSPRAAK_TYPE>C</AFSPRAAK_TYPE></BETALINGSAFSPRAAK><PREMIEREGELING><CODE>1"
        "</CODE></PREMIEREGELING></CONTRACT_LEVEN></DOSSIER></AANVRAAG></KPR>");
    const QString gks = QStringLiteral("<KPR><AANVRAAG><DOSSIER><CONTRACT_POLIS><INGDAT>01-01-2026</INGDAT><EXPDAT>"
                                       "01-01-2036</EXPDAT><STORTING_INLEG><_AE_KOOPSM>50000</_AE_KOOPSM></STORTING_INLEG>"
                                       "</CONTRACT_POLIS></DOSSIER></AANVRAAG></KPR>");
    for (const Geval &g : {Geval{"AANVRAAG_AEGON_ORV", uvl, "BEDRAG"}, Geval{"AANVRAAG_AEGON_GKS", gks, "VERZSOM"},
                           Geval{"AANVRAAG_DELA_DLP", tekstVerzoek(kDela), "MAANDPREMIE_POL"}}) {
        const QDomDocument a = lees(uws::voerUit(QString::fromLatin1(g.functie), g.invoer));
        EXPECT_GT(waarde(a, QString::fromLatin1(g.element)).toDouble(), 0) << g.functie;
        // The scenario "ontbrekend" leaves out what the modules read.
        const QDomDocument leeg = lees(uws::voerUit(QString::fromLatin1(g.functie), g.invoer, ScenarioT::Ontbrekend));
        EXPECT_TRUE(leeg.elementsByTagName(QString::fromLatin1(g.element)).isEmpty()) << g.functie;
    }
    const QDomDocument onbekend = lees(uws::voerUit(QStringLiteral("AANVRAAG_ONBEKEND"), uvl));
    EXPECT_EQ(waarde(onbekend, QStringLiteral("ErrorCount")), QStringLiteral("1"));
    EXPECT_EQ(waarde(onbekend, QStringLiteral("Error")), QStringLiteral("Onbekende servicefunctie: AANVRAAG_ONBEKEND"));
    const QDomDocument weigering = lees(uws::voerUit(QStringLiteral("AANVRAAG_DELA_DLP"), uvl, ScenarioT::Weigering));
    EXPECT_EQ(waarde(weigering, QStringLiteral("Error")), weigeringTekst(QStringLiteral("uws")));
    EXPECT_TRUE(uws::voerUit(QStringLiteral("AANVRAAG_DELA_DLP"), uvl, ScenarioT::Leeg).isEmpty());
}

TEST(UwsStandin, HttpAnswersTheOperationItsFaultsAndOtherPaths)
{
    const QByteArray oproep =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ExecuteReq xmlns=\"http://tempuri.org/\">"
        "<CommandStr>AANVRAAG_DELA_DLP</CommandStr><XmlInput>" + tekstVerzoek(kDela).toHtmlEscaped().toUtf8()
        + "</XmlInput></ExecuteReq></s:Body></s:Envelope>";
    const QByteArray goed = uws::httpAntwoord("POST", "/UWS.svc", oproep, ScenarioT::Normaal);
    EXPECT_TRUE(goed.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(goed.contains("ExecuteReqResult"));
    EXPECT_TRUE(goed.contains("MAANDPREMIE_POL"));
    const QByteArray fout = uws::httpAntwoord("POST", "/UWS.svc", oproep, ScenarioT::SoapFout);
    EXPECT_TRUE(fout.startsWith("HTTP/1.1 500"));
    EXPECT_TRUE(fout.contains("<faultstring>"));
    EXPECT_TRUE(uws::httpAntwoord("POST", "/UWS.svc", "geen soap", ScenarioT::Normaal).startsWith("HTTP/1.1 500"));
    EXPECT_TRUE(uws::httpAntwoord("GET", "/UWS.svc", oproep, ScenarioT::Normaal).startsWith("HTTP/1.1 404"));
    EXPECT_TRUE(uws::httpAntwoord("POST", "/ander", oproep, ScenarioT::Normaal).startsWith("HTTP/1.1 404"));
}

TEST(UwsStandin, TheReaalAnnuitiesAnswerTheirMonthlyAmount)
{
    // 100,000 paid out monthly over 20 years at 3 %.
    const QString lur = QStringLiteral("<objLijfrenteUitkeringsRekening><LooptijdInMaanden>0</LooptijdInMaanden>"
                                       "<LooptijdInJaren>20</LooptijdInJaren><EenmaligeInleg>100000,5</EenmaligeInleg>"
                                       "</objLijfrenteUitkeringsRekening>");
    const double r = 0.03 / 12;
    const double maand = 100000.5 * r / (1 - std::pow(1 + r, -240));
    const QDomDocument a = lees(uws::voerUit(QStringLiteral("AANVRAAG_REAAL_BEREKEN_LUR"), tekstVerzoek(lur)));
    EXPECT_NEAR(waarde(a, QStringLiteral("MaandbedragMetActueleRente")).toDouble(), maand, 0.01);
    const QString ulr = QStringLiteral("<objUitgesteldeLijfrenteUitkeringsRekening><LooptijdInMaanden>0</LooptijdInMaanden>"
                                       "<LooptijdInJaren>20</LooptijdInJaren><Deposito><EenmaligeInleg>100000,5</EenmaligeInleg>"
                                       "</Deposito></objUitgesteldeLijfrenteUitkeringsRekening>");
    const QDomDocument b = lees(uws::voerUit(QStringLiteral("AANVRAAG_REAAL_BEREKEN_ULR"), tekstVerzoek(ulr)));
    EXPECT_NEAR(waarde(b, QStringLiteral("MaandbedragMetActueleRente")).toDouble(), maand, 0.01);
    const QString lor = QStringLiteral("<objLijfrenteOpbouwRekening><LooptijdInMaanden>0</LooptijdInMaanden>"
                                       "<LooptijdInJaren>10</LooptijdInJaren><EenmaligeInleg>0</EenmaligeInleg>"
                                       "<PeriodiekeInleg>100</PeriodiekeInleg></objLijfrenteOpbouwRekening>");
    const QDomDocument c = lees(uws::voerUit(QStringLiteral("AANVRAAG_REAAL_BEREKEN_LOR"), tekstVerzoek(lor)));
    const double opbouw = waarde(c, QStringLiteral("MaandbedragMetActueleRente")).toDouble();
    EXPECT_GT(opbouw, 12000 * 0.97);
    EXPECT_LT(opbouw, 12000 * 1.3);
    const QDomDocument leeg =
        lees(uws::voerUit(QStringLiteral("AANVRAAG_REAAL_BEREKEN_DIL"), tekstVerzoek(QStringLiteral("<DILPremieAanvraag/>")),
                          ScenarioT::Ontbrekend));
    EXPECT_TRUE(leeg.elementsByTagName(QStringLiteral("MaandbedragMetActueleRente")).isEmpty());
}

// NorthWest's funeral application: taken with an id under the default
// login, refused with a reason for another login or an empty application,
// and without id in the scenario "ontbrekend".
TEST(UwsStandin, TheNorthWestApplicationIsTakenOrRefusedWithAReason)
{
    const auto verzoek = [](const char *aGebruiker, const char *aVerzekerden) {
        return QStringLiteral("<KPRNorthWest><VERSIE>1.0.0.0</VERSIE><SERVICEFUNCTIE>AANVRAAG_NORTHWEST</SERVICEFUNCTIE>"
                              "<USERNAME>%1</USERNAME><PASSWORD>Demonstratie-2026</PASSWORD><AANVRAAG>"
                              "<TUSSENPERSOONID>4711</TUSSENPERSOONID>%2<VERZEKERINGNEMER/></AANVRAAG></KPRNorthWest>")
            .arg(QString::fromLatin1(aGebruiker), QString::fromLatin1(aVerzekerden));
    };
    const char *eenVerzekerde = "<VERZEKERDEN><PERSOON/></VERZEKERDEN>";
    const QDomDocument genomen = lees(uws::voerUit(QStringLiteral("AANVRAAG_NORTHWEST"), verzoek("demonstratie", eenVerzekerde)));
    const QDomElement resultaat = genomen.elementsByTagName(QStringLiteral("NorthWest")).at(0).toElement();
    EXPECT_EQ(resultaat.firstChildElement(QStringLiteral("ErrorCount")).text(), QStringLiteral("0"));
    EXPECT_TRUE(resultaat.firstChildElement(QStringLiteral("AanvraagID")).text().startsWith(QStringLiteral("DEMO-")));

    const QDomDocument vreemd = lees(uws::voerUit(QStringLiteral("AANVRAAG_NORTHWEST"), verzoek("Tarvo", eenVerzekerde)));
    EXPECT_EQ(waarde(vreemd, QStringLiteral("Bericht")), QStringLiteral("Demonstratie: onbekende gebruiker of wachtwoord."));
    const QDomDocument leeg = lees(uws::voerUit(QStringLiteral("AANVRAAG_NORTHWEST"), verzoek("demonstratie", "")));
    EXPECT_EQ(waarde(leeg, QStringLiteral("Bericht")), QStringLiteral("Demonstratie: de aanvraag heeft geen verzekerden."));

    const QDomDocument zonderId = lees(uws::voerUit(QStringLiteral("AANVRAAG_NORTHWEST"), verzoek("demonstratie", eenVerzekerde),
                                                    ScenarioT::Ontbrekend));
    EXPECT_TRUE(zonderId.elementsByTagName(QStringLiteral("AanvraagID")).isEmpty());
}
