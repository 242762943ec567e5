// The logic of the demonstration term-life libraries: their pricing method
// and the codes they answer, without the program's modules.

#include "standins/argentaorv/ArgentaOrvStandin.h"
#include "standins/callas/CallasStandin.h"
#include "standins/cardifrisico/CardifRisicoStandin.h"
#include "standins/dbvrisico/DbvRisicoStandin.h"
#include "standins/erasmus/ErasmusStandin.h"

#include <gtest/gtest.h>

TEST(DbvRisicoStandinLogica, ChecksMarkersAndCommission)
{
    si::dbvrisico::VraagT v;
    v.leeftijd1 = 40;
    v.duurJaren = 20;
    v.bedrag = 200000;
    v.termijn = 0;
    const si::dbvrisico::AntwoordT netto = si::dbvrisico::bereken(v);
    EXPECT_EQ(netto.status, 0);
    v.provisiePercentage = 17.5;
    const si::dbvrisico::AntwoordT bruto = si::dbvrisico::bereken(v);
    EXPECT_NEAR(bruto.premie, netto.premie * 1.175, 0.02);
    v.termijn = 3;
    EXPECT_NEAR(si::dbvrisico::bereken(v).premie, bruto.premie / 12, 0.02);
    v.bedrag = 99933;
    EXPECT_EQ(si::dbvrisico::bereken(v).status, -33);
    v.bedrag = 1000001;
    EXPECT_EQ(si::dbvrisico::bereken(v).status, -16);
    v.bedrag = 200000;
    v.leeftijd1 = 61;
    EXPECT_EQ(si::dbvrisico::bereken(v).status, -19);
}

TEST(ErasmusStandinLogica, PricesRefusesAndLeavesOutWhatTheScenarioSays)
{
    const QString invoer = QStringLiteral(
        "<risicoInvoer xmlns=\"x\"><ingangsdatum>2026-01-01</ingangsdatum><einddatum>2046-01-01</einddatum>"
        "<soortOvldekking>gelijkblijvend</soortOvldekking><annuiteitenperc>0</annuiteitenperc><verzekerden>"
        "<verzekerde><geboortedatum>1986-01-01</geboortedatum><verzekerdKapitaal>%1</verzekerdKapitaal>"
        "<roker>false</roker></verzekerde></verzekerden><premiebetaling><premiebedrag>0</premiebedrag>"
        "<premietermijn>Jaar</premietermijn><einddatum>2041-01-01</einddatum></premiebetaling></risicoInvoer>");
    const QString a = si::erasmus::antwoord(invoer.arg(200000));
    EXPECT_TRUE(a.startsWith(QStringLiteral("<risicoUitvoer><status>true</status>"))) << a.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("<einddatum>2041-01-01</einddatum>"))) << a.toStdString();
    EXPECT_TRUE(a.contains(QStringLiteral("<premiebedrag>"))) << a.toStdString();
    EXPECT_EQ(si::erasmus::antwoord(invoer.arg(99905)),
              QStringLiteral("<risicoUitvoer><status>false</status><statusmelding>Demonstratie: weigering 5</statusmelding>"
                             "</risicoUitvoer>"));
    EXPECT_FALSE(si::erasmus::antwoord(invoer.arg(200000), si::ScenarioT::Ontbrekend).contains(QStringLiteral("premiebedrag")));
    EXPECT_TRUE(si::erasmus::antwoord(invoer.arg(200000), si::ScenarioT::Leeg).isEmpty());
}

TEST(CallasStandinLogica, TheShortenedPremiumDurationAndTheCodes)
{
    si::callas::VraagT v;
    v.bedrag = 200000;
    v.aantalVerzekerden = 1;
    v.ingangsdatum = QStringLiteral("01012026");
    v.looptijdMaanden = 300;
    v.geboortedatum = QStringLiteral("01011986");
    const si::callas::AntwoordT vol = si::callas::bereken(v);
    EXPECT_EQ(vol.foutcode, 0);
    EXPECT_EQ(vol.premieduurMaanden, 300);
    v.verkortePremieduur = 1;
    const si::callas::AntwoordT kort = si::callas::bereken(v);
    EXPECT_EQ(kort.premieduurMaanden, 180);
    EXPECT_GT(kort.premie, vol.premie);
    v.bedrag = 99918;
    EXPECT_EQ(si::callas::bereken(v).foutcode, 18);
    v.bedrag = 200000;
    v.geboortedatum = QStringLiteral("1986-01-01");
    EXPECT_EQ(si::callas::bereken(v).foutcode, 8);
}

TEST(CardifRisicoStandinLogica, BudgetLifeAndLifeCare)
{
    si::cardifrisico::VraagT v;
    v.ingangsdatum = QStringLiteral("01-01-2026");
    v.looptijdMaanden = 240;
    v.bedrag = 200000;
    v.dekking = QLatin1Char('L');
    v.persoon1 = {true, QStringLiteral("01-01-1986"), false, false};
    const si::cardifrisico::AntwoordT bb = si::cardifrisico::budgetLife(v);
    EXPECT_FALSE(bb.geweigerd);
    EXPECT_EQ(bb.premieduurMaanden, 180);
    EXPECT_NEAR(bb.premieMaand, bb.premieJaar / 12, 0.01);
    const si::cardifrisico::AntwoordT lc = si::cardifrisico::lifeCare(v);
    EXPECT_EQ(lc.code, 0);
    EXPECT_EQ(lc.premieduurMaanden, 240);
    v.bedrag = 99999;
    EXPECT_EQ(si::cardifrisico::lifeCare(v).code, 99);
    EXPECT_EQ(si::cardifrisico::budgetLife(v).tekst2, QStringLiteral("weigering 99"));
}

TEST(ArgentaOrvStandinLogica, RefusesAStartThatIsNoFirstOfTheMonth)
{
    si::argentaorv::VraagT v;
    v.geboortedatum1 = QStringLiteral("01-01-1986");
    v.ingangsdatum = QStringLiteral("01-01-2026");
    v.einddatum = QStringLiteral("01-01-2046");
    v.bedrag = 200000;
    v.annuiteitPercentage = 5;
    const si::argentaorv::AntwoordT a = si::argentaorv::bereken(v);
    EXPECT_EQ(a.resultaat, 0);
    EXPECT_EQ(a.premieduurMaanden, 240);
    EXPECT_GT(a.premie, 0);
    v.ingangsdatum = QStringLiteral("02-01-2026");
    EXPECT_EQ(si::argentaorv::bereken(v).resultaat, 1);
    v.ingangsdatum = QStringLiteral("01-01-2026");
    v.bedrag = 24000;
    EXPECT_EQ(si::argentaorv::bereken(v).resultaat, 2);
}
