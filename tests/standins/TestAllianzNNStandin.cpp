// The demonstration Allianz engine (its wrapper program's logic and the
// service's Allianz functions), the NN savings programs and the service's NN
// functions, in-process and, for the programs, as built.

#include "standins/allianz/AllianzStandin.h"
#include "tests/support/TestSupport.h"
#include "standins/core/SiKern.h"
#include "standins/nn/NNStandin.h"
#include "standins/uws/UwsStandin.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace si;

namespace {

QString alsTekstVerzoek(const QString &aBericht)
{
    return QStringLiteral("<KPR>\r\n<VERSIE>1.0.0.0</VERSIE>\r\n<XMLINVOER>") + aBericht.toHtmlEscaped()
        + QStringLiteral("</XMLINVOER>\r\n</KPR>\r\n");
}

QDomDocument leesDoc(const QString &aTekst)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(aTekst)) << aTekst.toStdString();
    return doc;
}

QString eerste(const QDomDocument &aDoc, const QString &aNaam)
{
    return aDoc.elementsByTagName(aNaam).at(0).toElement().text();
}

const QByteArray kRisico =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<actie xmlns=\"rkAPI\" commando=\"berekenRisico\" rekenkern=\"1\">\r\n"
    "<offerte id=\"1\" aanmaakdatum=\"2026-01-01\">\r\n"
    "<persoon id=\"1\" geboortedatum=\"1986-01-01\" geslacht=\"M\" opleidingsnivo=\"0\" roker=\"false\"/>\r\n"
    "<risico_nieuw_leven id=\"1\" ingangsdatum=\"2026-01-01\" einddatum=\"2036-01-01\" betalingsfrequentie=\"J\">\r\n"
    "<risico_dekking_nieuw_leven id=\"1\" persoon_id=\"1\" verzekerdbedrag=\"100000\" daaltermijn=\"M\" eindbedrag=\"0\" "
    "schema=\"1\"/>\r\n</risico_nieuw_leven>\r\n</offerte></actie>\r\n";

} // namespace

TEST(AllianzStandinLogica, TheTermLifePremiumFollowsTheCore)
{
    const QDomDocument a = leesDoc(QString::fromUtf8(allianz::risicoAntwoord(kRisico)));
    const QDomElement risico = a.documentElement().firstChildElement(QStringLiteral("risico_nieuw_leven"));
    ASSERT_FALSE(risico.isNull());
    PersoonT man;
    man.leeftijd = QDate(1986, 1, 1).daysTo(QDate(2026, 1, 1)) / 365.25;
    DekkingT d;
    d.bedrag = 100000;
    d.maanden = 120;
    EXPECT_NEAR(risico.attribute(QStringLiteral("premie")).toDouble(), risicoJaarpremie(man, d, 120), 0.01);
    EXPECT_EQ(a.documentElement().firstChildElement(QStringLiteral("rekenkern")).attribute(QStringLiteral("versienummer")),
              versie(QStringLiteral("allianz")));
    // Refusal, no answer, and an answer without the premium.
    const QDomDocument weigering = leesDoc(QString::fromUtf8(allianz::risicoAntwoord(kRisico, ScenarioT::Weigering)));
    EXPECT_EQ(weigering.documentElement().firstChildElement(QStringLiteral("fout")).attribute(QStringLiteral("tekst")),
              weigeringTekst(QStringLiteral("allianz")));
    EXPECT_TRUE(allianz::risicoAntwoord(kRisico, ScenarioT::Leeg).isEmpty());
    EXPECT_FALSE(allianz::risicoAntwoord(kRisico, ScenarioT::Ontbrekend).contains("premie="));
    EXPECT_TRUE(allianz::risicoAntwoord("geen xml").contains("<fout"));
}

TEST(AllianzStandinLogica, TheWrapperProgramAnswersBesideItsRequest)
{
    QTemporaryDir map;
    const QString verzoek = map.filePath(QStringLiteral("ABC.xml"));
    QFile f(verzoek);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kRisico);
    f.close();
    const int code = QProcess::execute(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("Allianz/AllianzWrapperQDW.exe")),
                                       {verzoek});
    EXPECT_EQ(code, 0);
    QFile antwoord(map.filePath(QStringLiteral("ABC.out.xml")));
    ASSERT_TRUE(antwoord.open(QIODevice::ReadOnly));
    EXPECT_TRUE(antwoord.readAll().contains("premie=\""));
}

TEST(UwsStandinAllianz, TheVersionAndTheScenarios)
{
    const QDomDocument v = leesDoc(uws::voerUit(QStringLiteral("VERSIE_ALLIANZ"), alsTekstVerzoek(QString())));
    EXPECT_EQ(v.elementsByTagName(QStringLiteral("rekenkernversie")).at(0).toElement().attribute(QStringLiteral("versienummer")),
              versie(QStringLiteral("allianz")));
    const QString plus = QStringLiteral(
        "<actie xmlns=\"rkAPI\" commando=\"berekenScenarios\"><offerte><verzekering betalingsfrequentie=\"J\" "
        "doelkapitaal=\"10000\" einddatum=\"2031-01-01\" ingangsdatum=\"2026-01-01\"><rendementscenario rendement=\"0.04\"/>"
        "</verzekering></offerte></actie>");
    const QString a = uws::voerUit(QStringLiteral("AANVRAAG_ALLIANZ"), alsTekstVerzoek(plus));
    const QDomElement verzekering = leesDoc(a).elementsByTagName(QStringLiteral("verzekering")).at(0).toElement();
    const double premie = verzekering.attribute(QStringLiteral("termijnpremie")).toDouble();
    // Five yearly payments, less 3 % costs, growing at 4 %.
    std::vector<BetalingT> b;
    for (int j = 0; j < 5; ++j)
        b.push_back({12 * j, premie});
    EXPECT_NEAR(waarde(b, 4.0, 60), 10000, 0.05);
    const QStringList verloop = verzekering.attribute(QStringLiteral("waardeverloop")).split(QLatin1Char(';'));
    EXPECT_EQ(verloop.size(), 6);
    EXPECT_NEAR(verloop.last().toDouble(), 10000, 0.05);
    EXPECT_FALSE(uws::voerUit(QStringLiteral("AANVRAAG_ALLIANZ"), alsTekstVerzoek(plus), ScenarioT::Ontbrekend)
                     .contains(QLatin1String("termijnpremie")));
}

TEST(UwsStandinNN, TheThreeFunctionsAnswerUnderTheirRoots)
{
    const QDomDocument normen =
        leesDoc(uws::voerUit(QStringLiteral("AANVRAAG_NN_NORMEN"), alsTekstVerzoek(QStringLiteral("<NN><CAS_3325>BANKSPAREN</CAS_3325></NN>"))));
    EXPECT_EQ(eerste(normen, QStringLiteral("CAS_0453_4303")), QStringLiteral("50"));
    const QString opbouw = QStringLiteral(
        "<AL><AL_FUNCTIE>13</AL_FUNCTIE></AL><DP><DP_SPRDSRT>01</DP_SPRDSRT><DP_INGDAT>20260101</DP_INGDAT>"
        "<DP_ENDOPB>20351231</DP_ENDOPB><RF><PR><PR_SRTPRM>00013</PR_SRTPRM><SE><SE_RNTPERC>4.000</SE_RNTPERC>"
        "<SE_INLEG>10000,5</SE_INLEG></SE></PR></RF></DP>");
    const QDomDocument o = leesDoc(uws::voerUit(QStringLiteral("AANVRAAG_NN_BEREKEN_BS"), alsTekstVerzoek(opbouw)));
    EXPECT_NEAR(eerste(o, QStringLiteral("DP_TINLEGD")).toDouble(), waarde({{0, 10000.5}}, 4.0, 120), 0.01);
    const QString orv = QStringLiteral(
        "<AL/><PP><PP_INGDAT>20260101</PP_INGDAT><PP_EXPDAT>20460101</PP_EXPDAT><PP_BETTERM>12</PP_BETTERM><VZ>"
        "<VZ_GEBDAT>19860101</VZ_GEBDAT><VZ_GESLACH>M</VZ_GESLACH><DO><DO_MYCODE>10201</DO_MYCODE>"
        "<DO_VERZSOM>100000</DO_VERZSOM></DO><GV><GV_ROKEN>N</GV_ROKEN></GV></VZ></PP>");
    const QDomDocument r = leesDoc(uws::voerUit(QStringLiteral("AANVRAAG_NN_BEREKEN_ORV"), alsTekstVerzoek(orv)));
    PersoonT man;
    man.leeftijd = QDate(1986, 1, 1).daysTo(QDate(2026, 1, 1)) / 365.25;
    DekkingT d;
    d.bedrag = 100000;
    d.maanden = 240;
    EXPECT_NEAR(eerste(r, QStringLiteral("PP_BTP")).toDouble(), risicoJaarpremie(man, d, 240), 0.01);
    EXPECT_EQ(r.documentElement().firstChildElement(QStringLiteral("UWSResult")).firstChildElement().tagName(),
              QStringLiteral("L76HB740outType"));
}

TEST(NNStandinLogica, TheSavingsProgramsSaveTheInsuredAmount)
{
    EXPECT_EQ(nn::programmaVan(QStringLiteral("L76HB680")), nn::ProgrammaT::Spaar);
    EXPECT_EQ(nn::programmaVan(QStringLiteral("l76hb170")), nn::ProgrammaT::Spaar);
    EXPECT_EQ(nn::programmaVan(QStringLiteral("L76HB130")), nn::ProgrammaT::LevenHypotheek);
    EXPECT_EQ(nn::programmaVan(QStringLiteral("L76HB160")), nn::ProgrammaT::Risico);
    const QByteArray verzoek = "1:SXH;\r\n98:4.00;\r\n22:20260101;\r\n23:20360101;\r\n128:50000.00;\r\n18:19860101;\r\n"
                               "19:MAN;\r\n101:1.50;\r\n100:JA;\r\n121:12;\r\n";
    const QString a = QString::fromLatin1(nn::antwoord(nn::ProgrammaT::Spaar, verzoek));
    QMap<QString, double> w;
    for (const QString &r : a.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        w.insert(r.section(QLatin1Char(':'), 0, 0), r.section(QLatin1Char(':'), 1).chopped(1).toDouble());
    EXPECT_NEAR(w.value(QStringLiteral("113[10]")), 50000, 0.5);
    EXPECT_LT(w.value(QStringLiteral("113[1]")), 6000);
    EXPECT_NEAR(w.value(QStringLiteral("44")), 1.5 * w.value(QStringLiteral("108")), 0.02);
    EXPECT_GT(w.value(QStringLiteral("117[1]")), 0);
}
