// The demonstration Falcon program's logic: the record it rewrites, the
// overviews and the reports.

#include "core/base/Windows1252.h"
#include "standins/falcon/FalconStandin.h"
#include "tests/core/base/QtPrinters.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QByteArray falconStandinRecord(const std::vector<std::pair<int, const char *>> &aVelden)
{
    QStringList regels;
    for (int i = 0; i < 6000; ++i)
        regels << QString();
    for (const auto &[veld, waarde] : aVelden)
        regels[veld - 1] = QString::fromUtf8(waarde);
    return Windows1252T::encode(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString falconStandinVeld(const QByteArray &aRecord, int aVeld)
{
    return Windows1252T::decode(aRecord).split(QStringLiteral("\r\n")).value(aVeld - 1);
}

const std::vector<std::pair<int, const char *>> kFalconKapitaal = {
    {15, "01-06-1986"}, {16, "M"}, {17, "N"}, {36, "1-2026"}, {39, "20"}, {42, "12"},
    {91, "100000"},     {94, "P"}, {111, "4"}, {10, "Renée"}};

} // namespace

TEST(FalconStandinLogica, ACapitalInsuranceSavesTheCapitalAtTheChosenReturn)
{
    const si::falcon::UitkomstT u = si::falcon::reken(falconStandinRecord(kFalconKapitaal), QString());
    ASSERT_FALSE(u.record.isEmpty());
    bool ok = false;
    const double jaarpremie = falconStandinVeld(u.record, 258).toDouble(&ok);
    ASSERT_TRUE(ok);
    // 240 months at 4 % with 3 % costs: about 100,000 / 367 a month.
    EXPECT_NEAR(jaarpremie / 12, 100000 / 367.0, 15);
    EXPECT_EQ(falconStandinVeld(u.record, 91), QStringLiteral("100000"));
    EXPECT_EQ(falconStandinVeld(u.record, 10), QStringLiteral("Renée")); // the rest unchanged
    ASSERT_TRUE(u.bestanden.count(QStringLiteral("WaardeOverzicht.dat")));
    const QStringList regels =
        QString::fromLatin1(u.bestanden.at(QStringLiteral("WaardeOverzicht.dat"))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(regels.value(1), QStringLiteral("Maand,Inleg,TotaalHR,TotaalSTD,TotaalPR,TotaalEVR"));
    EXPECT_EQ(regels.size(), 2 + 240 + 1);
    const QStringList laatste = regels.value(241).split(QLatin1Char(','));
    EXPECT_NEAR(laatste.value(5).toDouble(), 100000, 50); // at the chosen 4 %
    EXPECT_EQ(u.bestanden.count(QStringLiteral("kosten4.dat")), 0u);
}

TEST(FalconStandinLogica, TheGuaranteeTheCostOverviewAndATermLifeCover)
{
    auto velden = kFalconKapitaal;
    velden.push_back({44, "J"});
    velden.push_back({4062, "J"});
    const double zonder =
        falconStandinVeld(si::falcon::reken(falconStandinRecord(kFalconKapitaal), QString()).record, 258).toDouble();
    const si::falcon::UitkomstT u = si::falcon::reken(falconStandinRecord(velden), QString());
    const double met = falconStandinVeld(u.record, 258).toDouble();
    EXPECT_NEAR(met, zonder * 1.02, 0.02);
    ASSERT_TRUE(u.bestanden.count(QStringLiteral("kosten4.dat")));
    const QStringList kosten =
        QString::fromLatin1(u.bestanden.at(QStringLiteral("kosten4.dat"))).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(kosten.value(3).contains(QStringLiteral("Polispremie op jaarbasis")));
    EXPECT_NEAR(kosten.value(4).split(QLatin1Char(',')).value(4).toDouble(), met + 30, 0.01);

    const si::falcon::UitkomstT risico = si::falcon::reken(
        falconStandinRecord({{15, "01-06-1986"}, {16, "V"}, {17, "J"}, {36, "1-2026"}, {39, "20"}, {94, "M"}, {63, "200000"}}),
        QString());
    EXPECT_GT(falconStandinVeld(risico.record, 258).toDouble(), 100);
    EXPECT_EQ(falconStandinVeld(risico.record, 91), QStringLiteral("200000"));
}

TEST(FalconStandinLogica, ReportsByScenario)
{
    const QByteArray record = falconStandinRecord(kFalconKapitaal);
    const si::falcon::UitkomstT afgebroken = si::falcon::reken(record, QStringLiteral("abort"));
    EXPECT_TRUE(afgebroken.record.isEmpty());
    EXPECT_EQ(afgebroken.bestanden.count(QStringLiteral("abort")), 1u);
    const si::falcon::UitkomstT fout = si::falcon::reken(record, QStringLiteral("fout"));
    EXPECT_EQ(fout.bestanden.count(QStringLiteral("error.txt")), 1u);
    const si::falcon::UitkomstT weigering = si::falcon::reken(record, QString(), si::ScenarioT::Weigering);
    EXPECT_EQ(weigering.bestanden.count(QStringLiteral("error.txt")), 1u);
    const si::falcon::UitkomstT waarschuwing = si::falcon::reken(record, QStringLiteral("waarschuwing"));
    EXPECT_FALSE(waarschuwing.record.isEmpty());
    EXPECT_TRUE(waarschuwing.bestanden.at(QStringLiteral("warning.uit")).contains("Kapitaalverzekering Eigen Woning"));
    const si::falcon::UitkomstT leeg = si::falcon::reken(record, QString(), si::ScenarioT::Leeg);
    EXPECT_TRUE(falconStandinVeld(leeg.record, 258).isEmpty());
    const si::falcon::UitkomstT zonderLooptijd = si::falcon::reken(falconStandinRecord({{15, "01-06-1986"}}), QString());
    EXPECT_TRUE(zonderLooptijd.record.isEmpty());
    EXPECT_EQ(zonderLooptijd.bestanden.count(QStringLiteral("error.txt")), 1u);
}
