// The logic of ASR's demonstration libraries, in-process.

#include "standins/asr/AsrStandin.h"
#include "standins/core/SiKern.h"

#include <gtest/gtest.h>

namespace {

QString asrWaardeIn(const QString &anAntwoord, const QString &aSleutel)
{
    for (const QString &r : anAntwoord.split(QStringLiteral("\r\n")))
        if (r.startsWith(aSleutel + QLatin1Char('=')))
            return r.mid(aSleutel.size() + 1);
    return QStringLiteral("<ontbreekt>");
}

double asrGetalIn(const QString &anAntwoord, const QString &aSleutel)
{
    return QString(asrWaardeIn(anAntwoord, aSleutel)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A savings request of 100,000 in 20 years at 4 %, a level cover of 50,000.
QString asrSpaarVerzoek()
{
    return QStringLiteral("Alg.IngangsDatVerz=20260101\r\nAlg.EindDatVerz=20460101\r\nAlg.Format.Decimal=,\r\n"
                          "Alg.dVoorbeeldOpbrengst=100000\r\nFondsen.sNaam[1]=HPV\r\nFondsen.dGarPerc[1]=4\r\n"
                          "Premie.iBetalingstermPerJaar[1]=12\r\nPremie.Einddatum[1]=20460101\r\n"
                          "Verzekerde.Geboortedatum[1]=19860101\r\nVerzekerde.cGeslacht[1]=M\r\n"
                          "Verzekerde.sRisVorm[1]=GELIJK_BLIJVEND\r\nVerzekerde.dRisKap[1]=50000\r\n"
                          "Verzekerde.dRisKapEind[1]=50000\r\n");
}

} // namespace

TEST(AsrStandinLogica, TheSavingsPremiumBuildsTheTarget)
{
    const QString a = si::asr::berekenBPLeven(asrSpaarVerzoek());
    const double premie = asrGetalIn(a, QStringLiteral("Premie.dBedrag[1]"));
    // 100,000 in 20 years at 4 % less 3 % costs: about 280 a month, plus risk.
    EXPECT_GT(premie, 270);
    EXPECT_LT(premie, 320);
    EXPECT_TRUE(asrWaardeIn(a, QStringLiteral("Premie.dBedrag[1]")).contains(QLatin1Char(',')));
    EXPECT_NEAR(asrGetalIn(a, QStringLiteral("dGarMndBedrag[1][240]")), 100000, 5);
    EXPECT_EQ(asrWaardeIn(a, QStringLiteral("dGarMndBedrag[1][252]")), QStringLiteral("<ontbreekt>"));
    EXPECT_GT(asrGetalIn(a, QStringLiteral("dVbldKapMndBedrag[1][240]")), asrGetalIn(a, QStringLiteral("dVbldKapMndBedrag[3][240]")));
    EXPECT_EQ(asrWaardeIn(a, QStringLiteral("error.serror[1]")), QStringLiteral("0"));
}

TEST(AsrStandinLogica, TheScenarios)
{
    EXPECT_TRUE(si::asr::berekenBPLeven(asrSpaarVerzoek(), si::ScenarioT::Leeg).isEmpty());
    EXPECT_EQ(asrWaardeIn(si::asr::berekenBPLeven(asrSpaarVerzoek(), si::ScenarioT::Ontbrekend),
                          QStringLiteral("Premie.dBedrag[1]")),
              QStringLiteral("<ontbreekt>"));
    EXPECT_EQ(asrWaardeIn(si::asr::berekenBPLeven(asrSpaarVerzoek(), si::ScenarioT::Weigering),
                          QStringLiteral("error.serror[1]")),
              si::weigeringTekst(QStringLiteral("BPLeven")));
}

TEST(AsrStandinLogica, TheTermLifeMonthTable)
{
    si::asr::VbOInvoerT in;
    in.geboorte1 = QStringLiteral("01-01-1986");
    in.start = QStringLiteral("01-01-2026");
    in.einde = QStringLiteral("01-01-2046");
    in.bedrag1 = in.eind1 = 200000;
    const si::asr::VbOUitvoerT niveau = si::asr::berekenVbO(in);
    ASSERT_EQ(niveau.resultaat, 0);
    EXPECT_GT(niveau.premies[0], 0);
    EXPECT_DOUBLE_EQ(niveau.premies[239], niveau.premies[0]);
    EXPECT_EQ(niveau.premies[240], 0);

    in.soort = 'E';
    in.termijn = 'J';
    const si::asr::VbOUitvoerT variabel = si::asr::berekenVbO(in);
    EXPECT_GT(variabel.premies[12 * 19], variabel.premies[0]);
    EXPECT_EQ(variabel.premies[240], 0);

    in.einde = QStringLiteral("01-01-2066");
    const si::asr::VbOUitvoerT teOud = si::asr::berekenVbO(in);
    EXPECT_NE(teOud.resultaat, 0);
    EXPECT_FALSE(teOud.melding.isEmpty());
}
