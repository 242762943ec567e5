// The demonstration "Bbmain32.dll" of De Goudse, in-process: its answers to
// the commands the program writes.

#include "standins/core/SiKern.h"
#include "standins/tielutrecht/TielUtrechtStandin.h"

#include <gtest/gtest.h>

namespace tu = si::tielutrecht;

TEST(TielUtrechtStandin, TheVersionAndTheRefusal)
{
    EXPECT_EQ(tu::reken(QStringLiteral("((NAME BBOXINFO))")).antwoord, QStringLiteral("(VERSIE Demonstratie Bbmain32 1.0)"));
    const tu::AntwoordT w = tu::reken(QStringLiteral("((NAME QUOTTL01)\r\n)"), si::ScenarioT::Weigering);
    EXPECT_FALSE(w.indicatie.trimmed().isEmpty());
    EXPECT_FALSE(w.melding.isEmpty());
    EXPECT_FALSE(tu::reken(QStringLiteral("((NAME ONBEKEND))")).indicatie.isEmpty());
}

TEST(TielUtrechtStandin, TermLifePremiumPerPerson)
{
    const QString commando = QStringLiteral(
        "((NAME QUOTTL01)\r\n(VERZEKERDE1 M 19860101 0 N)\r\n(VERZEKERDE2 V 19880101 0 R)\r\n"
        "(DEKKING (TRGB 150000 B CALCIT B  ))\r\n(SPLITSING J)\r\n(TERM JAAR)\r\n(INRUIL 0)\r\n(INGDATUM 20260101)\r\n"
        "(EINDDATUM 20460101)\r\n(PREMIEDATUM CALCIT)\r\n(VERZORGING N)\r\n(PREMIE CALCIT)\r\n)");
    const QString a = tu::reken(commando).antwoord;
    si::DekkingT d;
    d.bedrag = 150000;
    d.maanden = 240;
    const double man = si::risicoJaarpremie({40, false, false}, d, 240);
    const double vrouw = si::risicoJaarpremie({38, true, true}, d, 240);
    EXPECT_TRUE(a.contains(QStringLiteral("(TRAS 1 L 150000) (TRAS 2 J 150000)"))) << a.toStdString();
    // The ages come from the birth dates in days / 365.25, a hair below
    // the whole ages.
    EXPECT_NEAR(a.section(QStringLiteral("(PREMIE "), 1).section(u')', 0, 0).toDouble(), man + vrouw, 0.5)
        << a.toStdString();
}

TEST(TielUtrechtStandin, UnitLinkedCapitalAndPremiumAgree)
{
    const QString basis = QStringLiteral(
        "((NAME QUOTUL03)\r\n(VERZEKERDE1 M 19860101 N)\r\n(DEKKING (PERCENTAGE 90) )\r\n(INGDATUM 20260101)\r\n"
        "(EINDDATUM 20460101)\r\n(FONDS (TUMIX 100 5) )\r\n(PRODNAME UL31)\r\n(TERM MAAND)\r\n");
    const tu::AntwoordT premie = tu::reken(basis + QStringLiteral("(KAPITAAL 60000)\r\n(LPREMIE CALCIT) )"));
    const QString totaal = premie.antwoord.section(QStringLiteral("(LPREMIE (TOTAAL "), 1).section(u')', 0, 0);
    ASSERT_FALSE(totaal.isEmpty()) << premie.antwoord.toStdString();
    // Paying that premium builds the target back at the chosen return.
    const tu::AntwoordT kapitaal =
        tu::reken(basis + QStringLiteral("(LPREMIE ") + totaal + QStringLiteral(")\r\n(KAPITAAL CALCIT) )"));
    const double usr = kapitaal.antwoord.section(QStringLiteral("(USR "), 1).section(u' ', 0, 0).toDouble();
    EXPECT_NEAR(usr, 60000, 5);
    EXPECT_EQ(kapitaal.antwoord.count(QStringLiteral("0101 ")), 40); // 20 VERLOOP and 20 EXTRAVERLOOP lines
}
