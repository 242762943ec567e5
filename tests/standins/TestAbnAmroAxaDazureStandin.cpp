// The demonstration ABN AMRO, AXA and Dazure programs: their logic in-process
// and one run of each as built.

#include "standins/abnamro/AbnAmroStandin.h"
#include "tests/support/TestSupport.h"
#include "standins/axa/AxaStandin.h"
#include "standins/core/SiKern.h"
#include "standins/dazure/DazureStandin.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace si;

namespace {

const QByteArray kAbnVerzoek = "[Contract]\r\nRekenrichting=Premie\r\nBegindatum=01012026\r\nEinddatum=01012036\r\n"
                               "[Rendement1]\r\nSparen=4.00\r\nBeleggen=0\r\n"
                               "[Premie1]\r\nBedrag=0\r\nSpaardeel=1\r\nTermijn=Maand\r\nBegindatum=01012026\r\n"
                               "Einddatum=01012036\r\n[Doelkapitaal]\r\nKapitaal=50000\r\n";

QString abnWaarde(const QString &anAntwoord, const QString &aNaam)
{
    for (const QString &r : anAntwoord.split(QStringLiteral("\r\n")))
        if (r.startsWith(aNaam + QLatin1Char(':')))
            return r.mid(aNaam.size() + 1).trimmed();
    return QStringLiteral("<geen>");
}

QDomElement siWortel(const QByteArray &aTekst)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(aTekst)) << aTekst.toStdString();
    return doc.documentElement();
}

} // namespace

TEST(AbnAmroStandin, ThePremiumReachesTheTargetAndEachYearHasItsLine)
{
    const QString uit = QString::fromLatin1(abnamro::antwoord(kAbnVerzoek));
    EXPECT_EQ(abnWaarde(uit, QStringLiteral("Return_Code")), QStringLiteral("0"));
    EXPECT_EQ(abnWaarde(uit, QStringLiteral("Versie_Nr")), QStringLiteral("Demonstratie AOB23w32 1.0"));
    const double premie = abnWaarde(uit, QStringLiteral("Premie Laag")).toDouble();
    // 120 monthly payments less 3 % costs at 4 %, reaching 50,000.
    std::vector<BetalingT> betalingen;
    for (int m : betaalMaanden(12, 120))
        betalingen.push_back({m, premie});
    EXPECT_NEAR(waarde(betalingen, 4.0, 120), 50000, 1.0);
    EXPECT_EQ(abnWaarde(uit, QStringLiteral("01012036")), QStringLiteral("50000"));
    EXPECT_LT(uit.indexOf(QStringLiteral("Premie Laag")), uit.indexOf(QStringLiteral("01012027")));
    EXPECT_LT(uit.indexOf(QStringLiteral("01012036")), uit.indexOf(QStringLiteral("AO Premie")));

    const QString fout = QString::fromLatin1(abnamro::antwoord("[Anders]\r\n"));
    EXPECT_EQ(abnWaarde(fout, QStringLiteral("Return_Code")), QStringLiteral("2"));
    EXPECT_EQ(abnamro::antwoord(kAbnVerzoek, ScenarioT::Ontbrekend).indexOf("AO Premie"), -1);
}

TEST(AxaStandin, TwoInsuredShareTheSavingsPremiumAndEachPaysTheirCover)
{
    const QByteArray verzoek =
        "<accparameters><relaties><verzekerde1><geboortedatum>1986-01-01</geboortedatum><geslacht>M</geslacht>"
        "</verzekerde1><verzekerde2><geboortedatum>1988-01-01</geboortedatum><geslacht>V</geslacht></verzekerde2>"
        "</relaties><verzekering><ingangsdatum>2026-01-01</ingangsdatum><einddatum>2036-01-01</einddatum>"
        "<uldepot><doelkapitaal>50000.00</doelkapitaal><extraaanvangsstorting>1000.00</extraaanvangsstorting>"
        "<depot><fondsdepot><rekenrendement>4.00</rekenrendement></fondsdepot></depot></uldepot><dekkingen>"
        "<financiering><betalingstermijn>M</betalingstermijn><einddatumpremie>2036-01-01</einddatumpremie>"
        "</financiering><overlijdensrisico><uitkovlvz1>100000.00</uitkovlvz1><uitkovlvz2>0.00</uitkovlvz2>"
        "</overlijdensrisico></dekkingen></verzekering></accparameters>";
    const QByteArray uit = axa::antwoord(verzoek);
    EXPECT_TRUE(uit.contains("AXAcc.exe vDemonstratie axacc 1.0 Copyright")) << uit.toStdString();
    const QDomElement premies =
        siWortel(uit).firstChildElement("dekkingen").firstChildElement("depotrendementen").firstChildElement("premies");
    const double vast1 = premies.firstChildElement("vast").firstChildElement("verzekerde1").text().toDouble();
    const double vast2 = premies.firstChildElement("vast").firstChildElement("verzekerde2").text().toDouble();
    // The first pays the savings half and the cover, the second only half.
    EXPECT_GT(vast2, 100);
    EXPECT_GT(vast1, vast2 + 5);
    EXPECT_DOUBLE_EQ(premies.firstChildElement("extrastorting").firstChildElement("verzekerde2").text().toDouble(), 500);
    const QDomElement verloop = siWortel(uit).firstChildElement("dekkingen").firstChildElement("depotrendementen")
                                    .firstChildElement("waardeverlopen");
    EXPECT_EQ(verloop.elementsByTagName("waardeverloop").size(), 10);
    EXPECT_TRUE(axa::antwoord(verzoek, ScenarioT::Weigering).isEmpty());
}

TEST(DazureStandin, TheProgramAnswersBesideItsInputAsBuilt)
{
    QTemporaryDir map;
    const QString invoer = map.filePath(QStringLiteral("ABC.xml"));
    QFile f(invoer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<InputParams><IngangsdatumContract>2026-01-01</IngangsdatumContract><Betaalvorm>jaarpremie</Betaalvorm>"
            "<verzekeringsvorm>Gelijkblijvenrisico</verzekeringsvorm><Verz1OverlijdensrisicoBedrag>100000"
            "</Verz1OverlijdensrisicoBedrag><Verz1Geboortedatum>1986-01-01</Verz1Geboortedatum><Verz1Geslacht>Man"
            "</Verz1Geslacht><Verz1Roker>False</Verz1Roker><looptijd>20</looptijd></InputParams>");
    f.close();
    QProcess proces;
    proces.setWorkingDirectory(map.path());
    proces.start(QDir(tarvo::test::programmaMap()).filePath(QStringLiteral("Dazure/Verne.ORVblackbox.exe")),
                 {QStringLiteral("-F:") + invoer});
    ASSERT_TRUE(proces.waitForFinished(30000));
    EXPECT_EQ(proces.exitCode(), 0);
    QFile antwoord(map.filePath(QStringLiteral("ABC_out.xml")));
    ASSERT_TRUE(antwoord.open(QIODevice::ReadOnly));
    const QDomElement uit = siWortel(antwoord.readAll());
    EXPECT_EQ(uit.tagName(), QStringLiteral("OutputParams"));
    EXPECT_TRUE(uit.firstChildElement("ErrorInfo").text().isEmpty());
    EXPECT_EQ(uit.firstChildElement("DurationPremiumPayment").text(), QStringLiteral("20"));
    // A yearly premium of the core's tariff for 100,000 level over 20 years.
    DekkingT dekking;
    dekking.bedrag = 100000;
    dekking.maanden = 240;
    PersoonT persoon;
    persoon.leeftijd = QDate(1986, 1, 1).daysTo(QDate(2026, 1, 1)) / 365.25;
    EXPECT_EQ(uit.firstChildElement("InsurancePremium").text(), bedrag(risicoJaarpremie(persoon, dekking, 240)));
}
