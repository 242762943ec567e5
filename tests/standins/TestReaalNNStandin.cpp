// The demonstration components of the Reaal group and NN in-process: their
// answers and scenarios.

#include "standins/nn/NNStandin.h"
#include "standins/reaal/ReaalStandin.h"
#include "standins/uws/UwsStandin.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString kSleuteltekst = QStringLiteral(
    "[SUFFIX]=RISIC\r\n[INGANGSDATUM VERZEKERING]=01012026\r\n[VERZEKERINGSDUUR JRN]=20\r\n[VERZEKERINGSDUUR MND]=0\r\n"
    "[PREMIEDUUR JRN]=20\r\n[PREMIEDUUR MND]=0\r\n[PREMIEFREQUENTIE]=K\r\n[DEKKING SOORT]=G\r\n"
    "[GESLACHT VZ1]=M\r\n[GEBOORTEDATUM VZ1]=01011986\r\n[ROOKGEDRAG VZ1]=N\r\n[VERZEKERD BEDRAG VZ1]=200000\r\n"
    "[KEUZERENDEMENT]=4.00\r\n[UITGANGSPUNT]=VERZEKERDBEDRAG\r\n");

double sleutelGetal(const QString &aTekst, const QString &aSleutel)
{
    const QRegularExpression re(QStringLiteral("\\[") + QRegularExpression::escape(aSleutel) + QStringLiteral("\\]=([^\\r]*)"));
    return re.match(aTekst).captured(1).toDouble();
}

} // namespace

TEST(ReaalStandinLogica, PricesTheRiskAndEchoesTheFrequency)
{
    const QString a = si::reaal::bereken(kSleuteltekst);
    EXPECT_TRUE(a.startsWith(QStringLiteral("[PREMIE FREQUENTIE]=K\r\n")));
    const double premie = sleutelGetal(a, QStringLiteral("PREMIE"));
    EXPECT_GT(premie, 10);
    EXPECT_EQ(premie, sleutelGetal(a, QStringLiteral("RISICOPREMIE VZ1")));
    EXPECT_TRUE(a.contains(QStringLiteral("[JAAR  1 KEUZERENDEMENT]=")));
    EXPECT_TRUE(a.contains(QStringLiteral("[JAAR 20 KEUZERENDEMENT]=")));
    EXPECT_FALSE(a.contains(QStringLiteral("[JAAR 21 ")));
    // A smoker pays more.
    QString roker = kSleuteltekst;
    roker.replace(QStringLiteral("[ROOKGEDRAG VZ1]=N"), QStringLiteral("[ROOKGEDRAG VZ1]=J"));
    EXPECT_GT(sleutelGetal(si::reaal::bereken(roker), QStringLiteral("PREMIE")), premie);

    EXPECT_EQ(si::reaal::bereken(kSleuteltekst, si::ScenarioT::Weigering),
              QStringLiteral("[FOUT]=Demonstratie: HHBlackBox weigert deze berekening.\r\n"));
    EXPECT_TRUE(si::reaal::bereken(kSleuteltekst, si::ScenarioT::Leeg).isEmpty());
    EXPECT_FALSE(si::reaal::bereken(kSleuteltekst, si::ScenarioT::Ontbrekend).contains(QStringLiteral("[PREMIE]")));
}

TEST(NNStandinLogica, BothProgramsAnswerTheirKeys)
{
    const QByteArray verzoek = "1:RISICO;\r\n22:20260101;\r\n23:20460101;\r\n9:200000.00;\r\n18:19860101;\r\n19:MAN;\r\n"
                               "15:MAAND;\r\n165:ORV_20;\r\n3633:0;\r\n";
    const QString risico = QString::fromLatin1(si::nn::antwoord(si::nn::ProgrammaT::Risico, verzoek));
    EXPECT_TRUE(risico.startsWith(QStringLiteral("40:0;")));
    const QRegularExpression premie(QStringLiteral("\\n44:([0-9.]+);"));
    ASSERT_TRUE(premie.match(risico).hasMatch()) << risico.toStdString();
    EXPECT_GT(premie.match(risico).captured(1).toDouble(), 10);

    const QString lh = QString::fromLatin1(si::nn::antwoord(si::nn::ProgrammaT::LevenHypotheek, verzoek));
    EXPECT_TRUE(lh.contains(QStringLiteral("\n131:")));
    EXPECT_TRUE(lh.contains(QStringLiteral("\n1751:200000;")) || lh.contains(QStringLiteral("\n1751:200000.00;")))
        << lh.toStdString();

    const QString fout = QString::fromLatin1(si::nn::antwoord(si::nn::ProgrammaT::Risico, verzoek, si::ScenarioT::Weigering));
    EXPECT_TRUE(fout.startsWith(QStringLiteral("40:17;\r\n1178:Demonstratie: nn weigert deze berekening.;")));
}

TEST(UwsStandinReaal, TheTermLifeServiceAnswersPremiumAndEndDate)
{
    const QString bericht = QStringLiteral(
        "<OVL_IN><ALGEMEEN><PRODUCTCODE>REAR1</PRODUCTCODE><INGANGSDATUM_VERZ>20260101</INGANGSDATUM_VERZ>"
        "<EINDDATUM_VERZ>20460101</EINDDATUM_VERZ><BETAALTERMIJN>3</BETAALTERMIJN><RISICOVORM>1</RISICOVORM></ALGEMEEN>"
        "<VERZEKERDEN><VERZEKERDE VOLGNR=\"1\"><GEBOORTEDATUM>19860101</GEBOORTEDATUM><GESLACHT>0</GESLACHT><ROKER>0</ROKER>"
        "<RISICODEKKING><RISKAP_BEGIN>200000</RISKAP_BEGIN></RISICODEKKING></VERZEKERDE></VERZEKERDEN></OVL_IN>");
    const QString verzoek = QStringLiteral("<KPRReaalCombi><VERSIE>1</VERSIE><XMLINVOER>") + bericht.toHtmlEscaped()
        + QStringLiteral("</XMLINVOER></KPRReaalCombi>");
    const QString a = si::uws::voerUit(QStringLiteral("AANVRAAG_REAAL_COMBI"), verzoek);
    EXPECT_TRUE(a.contains(QStringLiteral("<EINDDATUM_PREMIE>20460101</EINDDATUM_PREMIE>"))) << a.toStdString();
    const QRegularExpression premie(QStringLiteral("<PREMIE_LAAG>([0-9.]+)</PREMIE_LAAG>"));
    ASSERT_TRUE(premie.match(a).hasMatch()) << a.toStdString();
    EXPECT_GT(premie.match(a).captured(1).toDouble(), 5);
    EXPECT_TRUE(a.contains(QStringLiteral("<ErrorCount>0</ErrorCount>")));
}
