// The demonstration ING library's logic: it answers the elements the module
// reads, priced by the stand-in core, and plays its scenarios.

#include "standins/ing/IngStandin.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString ingVerzoek(const QString &aProduct, const QString &anElementen)
{
    return QStringLiteral("<?xml version = '1.0'?><Functionrequest naam = 'BerekenXML' product='") + aProduct
        + QStringLiteral("'>") + anElementen + QStringLiteral("<PrintAanvraag>N</PrintAanvraag></Functionrequest>");
}

double ingPremie(const QString &anAntwoord, const QString &aNaam)
{
    const QRegularExpression re(QLatin1Char('<') + aNaam + QStringLiteral(">([^<]*)<"));
    return re.match(anAntwoord).captured(1).toDouble();
}

const QString kIngPersoon = QStringLiteral("<AantalVerzekerden>1</AantalVerzekerden><GebDatum1>01011986</GebDatum1>"
                                           "<LftOpslag1>0</LftOpslag1><Sexe1>M</Sexe1>");

} // namespace

TEST(IngStandin, TheTermLifePremiumGrowsWithTheAmount)
{
    const auto premie = [](int aBedrag) {
        const QString antwoord = si::ing::bereken(ingVerzoek(
            QStringLiteral("OR"), kIngPersoon + QStringLiteral("<ROKENVERZEKERDE1>N</ROKENVERZEKERDE1><Tarief>GL</Tarief>"
                                                               "<IngangsDatum>01012026</IngangsDatum><DuurInJaren>20</DuurInJaren>"
                                                               "<Termijnen1>12</Termijnen1><Kapitaal1>%1</Kapitaal1>")
                                      .arg(aBedrag)));
        EXPECT_TRUE(antwoord.contains(QStringLiteral("<status>3</status>"))) << antwoord.toStdString();
        return ingPremie(antwoord, QStringLiteral("TotaalPremieOut"));
    };
    const double klein = premie(100000);
    EXPECT_GT(klein, 0);
    EXPECT_NEAR(premie(200000), 2 * klein, 0.02);
}

TEST(IngStandin, TheCapitalInsuranceSavesTowardsItsTarget)
{
    const QString antwoord = si::ing::bereken(
        ingVerzoek(QStringLiteral("MWH"), kIngPersoon + QStringLiteral("<RisicoDekkingen>3</RisicoDekkingen>"
                                                                       "<IngangsDatum>01012026</IngangsDatum><DuurInJaren>20</DuurInJaren>"
                                                                       "<Termijnen1>12</Termijnen1><InitieleVerzekerdeSom1>100000"
                                                                       "</InitieleVerzekerdeSom1><DoelKapitaal>100000</DoelKapitaal>")));
    const double premie = ingPremie(antwoord, QStringLiteral("TermijnPremieOut"));
    // 240 payments less 3 % costs at 4 %: between the plain share and the
    // share without any return.
    EXPECT_GT(premie, 100000.0 / 240 / 2);
    EXPECT_LT(premie, 100000.0 / 240);
}

TEST(IngStandin, ScenariosRefuseOrLeaveOut)
{
    const QString verzoek = ingVerzoek(QStringLiteral("OR"), kIngPersoon);
    EXPECT_TRUE(si::ing::bereken(verzoek, si::ScenarioT::Weigering).contains(QStringLiteral("<melding>")));
    EXPECT_TRUE(si::ing::bereken(verzoek, si::ScenarioT::Leeg).isEmpty());
    EXPECT_FALSE(si::ing::bereken(verzoek, si::ScenarioT::Ontbrekend).contains(QStringLiteral("PremieOut")));
    EXPECT_GT(si::ing::bereken(verzoek, si::ScenarioT::TeLang).size(), 65536);
}
