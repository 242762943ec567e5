// The demonstration Delta Lloyd box ("ITM.dll") in-process: it prices an
// itm-message by the stand-in core, refuses in the box's own way and writes
// the offer documents; and the Allianz wrapper's answer as the term-life
// product reads it.

#include "standins/allianz/AllianzStandin.h"
#include "standins/deltalloyd/DeltaLloydStandin.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString dlParameter(const char *aNaam, const QString &aWaarde)
{
    return QStringLiteral("<parameter name=\"%1\"  type=\"num\">%2</parameter>\r\n").arg(QLatin1String(aNaam), aWaarde);
}

// A request of the group, for a man born in 1986, 20 years from 2026.
QString dlVerzoek(const char *aGroep, const QString &aExtra, const char *anActie = "BRP")
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><itm-message>\r\n<head><status>0</status>"
                          "<mode>1</mode><process>OFFNW</process>\r\n<action>%1</action>\r\n<group>%2</group>\r\n"
                          "<id>DL</id>\r\n</head>\r\n<body type=\"itm-c\"><data>\r\n")
               .arg(QLatin1String(anActie), QLatin1String(aGroep))
        + dlParameter("rol.vz1", QStringLiteral("CONTAINER_ON")) + dlParameter("rol.vz1.geslacht", QStringLiteral("m"))
        + dlParameter("rol.vz1.geboortedatum", QStringLiteral("19860101"))
        + dlParameter("prd.alg.ingangsdatum", QStringLiteral("20260101"))
        + dlParameter("prd.alg.einddatum", QStringLiteral("20460101"))
        + dlParameter("bet.alg.einddatum", QStringLiteral("20460101")) + dlParameter("bet.alg.termijn", QStringLiteral("12"))
        + aExtra + QStringLiteral("</data></body>\r\n</itm-message>");
}

double dlWaarde(const QString &anAntwoord, const QString &aNaam)
{
    const QRegularExpression re(QStringLiteral("<parameter name=\"%1\"[^>]*>([^<]*)</parameter>")
                                    .arg(QRegularExpression::escape(aNaam)));
    return re.match(anAntwoord).captured(1).toDouble();
}

} // namespace

TEST(DeltaLloydStandin, PricesTermLifeAndCapitalInsurances)
{
    const QString orv = si::deltalloyd::voerUit(
        dlVerzoek("ORV_S", dlParameter("dkh.alg.verzekeringsvorm", QStringLiteral("1"))
                               + dlParameter("dkh.alg.kapitaal", QStringLiteral("100000"))));
    EXPECT_TRUE(orv.contains(QStringLiteral("<status>0</status>")));
    const double risico = dlWaarde(orv, QStringLiteral("res.alg.premie"));
    EXPECT_GT(risico, 5);
    EXPECT_LT(risico, 60);
    EXPECT_DOUBLE_EQ(dlWaarde(orv, QStringLiteral("bet.rego.bedrag")), risico);
    // A falling cover costs less.
    const QString lineair = si::deltalloyd::voerUit(
        dlVerzoek("ORV_S", dlParameter("dkh.alg.verzekeringsvorm", QStringLiteral("2"))
                               + dlParameter("dkh.alg.dalend_kapitaal", QStringLiteral("100000"))));
    EXPECT_LT(dlWaarde(lineair, QStringLiteral("res.alg.premie")), risico);

    const QString fvp = si::deltalloyd::voerUit(dlVerzoek(
        "FVP_H", dlParameter("prd.ug.opbrengst", QStringLiteral("100000"))
                     + dlParameter("dkh.ris", QStringLiteral("CONTAINER_ON")) + dlParameter("dkh.ris.ak", QStringLiteral("50000"))
                     + dlParameter("fnd.F120.extra_pct", QStringLiteral("4"))));
    const double premie = dlWaarde(fvp, QStringLiteral("res.alg.premie"));
    EXPECT_GT(premie, 250);
    EXPECT_LT(premie, 400);
    EXPECT_NEAR(dlWaarde(fvp, QStringLiteral("res.ovz.waarde[20]")), 100000, 1);
    EXPECT_GT(dlWaarde(fvp, QStringLiteral("res.ovz.waarde[1]")), 0);
}

TEST(DeltaLloydStandin, RefusesInTheBoxsOwnWay)
{
    const QString weigering = si::deltalloyd::voerUit(dlVerzoek("FVP_H", QString()), si::ScenarioT::Weigering);
    EXPECT_TRUE(weigering.contains(QStringLiteral("<status>1</status>")));
    EXPECT_TRUE(weigering.contains(QStringLiteral("<error number=\"12\">")));
    // Too old at the end of the term.
    QString oud = dlVerzoek("ORV_S", dlParameter("dkh.alg.kapitaal", QStringLiteral("100000")));
    oud.replace(QStringLiteral("19860101"), QStringLiteral("19500101"));
    EXPECT_TRUE(si::deltalloyd::voerUit(oud).contains(QStringLiteral("<status>1</status>")));
    EXPECT_FALSE(si::deltalloyd::voerUit(dlVerzoek("FVP_H", QString()), si::ScenarioT::Ontbrekend)
                     .contains(QStringLiteral("res.alg.premie")));
}

TEST(DeltaLloydStandin, TheDocumentsRunWritesTheOffer)
{
    QTemporaryDir map;
    const QString verzoek = dlVerzoek("FVP_H",
                                      QStringLiteral("<parameter name=\"itm.blackbox.printdir\">") + map.path()
                                          + QStringLiteral("/</parameter>\r\n")
                                          + dlParameter("rol.int.kantoornaam", QStringLiteral("A &amp; B")),
                                      "PRINTBOX");
    EXPECT_TRUE(si::deltalloyd::voerUit(verzoek).contains(QStringLiteral("<status>0</status>")));
    QFile offerte(QDir(map.path()).filePath(QStringLiteral("Offerte Delta Lloyd.txt")));
    ASSERT_TRUE(offerte.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(offerte.readAll()).contains(QStringLiteral("Kantoor: A & B")));
}

TEST(AllianzStandin, TheRiskAnswerCarriesTheTermPremiumAndTheYearlyPremiums)
{
    const QByteArray verzoek =
        "<actie xmlns=\"rkAPI\" commando=\"berekenRisico\" rekenkern=\"1\">\r\n<offerte id=\"1\">\r\n"
        "<persoon id=\"1\" geboortedatum=\"1986-01-01\" geslacht=\"M\" roker=\"false\"/>\r\n"
        "<risico_nieuw_leven id=\"1\" ingangsdatum=\"2026-01-01\" einddatum=\"2046-01-01\" betalingsfrequentie=\"M\">\r\n"
        "<risico_dekking_nieuw_leven id=\"1\" persoon_id=\"1\" verzekerdbedrag=\"100000\" schema=\"1\"/>\r\n"
        "</risico_nieuw_leven>\r\n</offerte></actie>";
    const QString antwoord = QString::fromUtf8(si::allianz::risicoAntwoord(verzoek));
    const QRegularExpression termijn(QStringLiteral("<termijnpremie>([^<]*)</termijnpremie>"));
    const QRegularExpression jaren(QStringLiteral("<jaarpremies>([^<]*)</jaarpremies>"));
    const double premie = termijn.match(antwoord).captured(1).toDouble();
    EXPECT_GT(premie, 5);
    const QStringList lijst = jaren.match(antwoord).captured(1).split(QLatin1Char(';'));
    ASSERT_EQ(lijst.size(), 20);
    EXPECT_NEAR(lijst.first().toDouble(), premie * 12, 0.1);
}
