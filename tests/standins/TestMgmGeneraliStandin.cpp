// The demonstration MGM and Generali calculators' logic: the plan's growth
// and withdrawals, the term-life library's checks and premium, and the
// savings calculator's two premiums.

#include "standins/core/SiKern.h"
#include "standins/generali/GeneraliStandin.h"
#include "standins/mgm/MgmStandin.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MgmStandin, TheDepositGrowsAndWithdrawalsAreTakenByTheirFrequency)
{
    si::mgm::PlanT plan;
    plan.storting = 200000;
    plan.looptijd = 120;
    plan.groei = 0.05;
    ASSERT_EQ(plan.bereken(), 0);
    EXPECT_EQ(plan.aantalMaanden(), 132);
    std::array<double, 4> w{};
    ASSERT_EQ(plan.projectie(12, w), 0);
    EXPECT_NEAR(w[0], 200000 * 0.97 * 1.02, 1e-6);
    EXPECT_NEAR(w[1], 200000 * 0.97 * 1.05, 1e-6);
    EXPECT_DOUBLE_EQ(w[2], 200000);
    EXPECT_DOUBLE_EQ(w[3], 0);
    EXPECT_EQ(plan.projectie(133, w), si::mgm::kOngeldig);
    EXPECT_EQ(plan.projectie(0, w), si::mgm::kOngeldig);

    // Four quarterly withdrawals in the second year; mode 2 ignores them.
    plan.onttrekkingen = {{1000, 13, 24, QStringLiteral("Q"), 1}};
    ASSERT_EQ(plan.bereken(), 0);
    std::array<double, 4> zonder{};
    plan.projectie(24, zonder);
    plan.modus = 1;
    ASSERT_EQ(plan.bereken(), 0);
    plan.projectie(24, w);
    EXPECT_DOUBLE_EQ(w[3], 4000);
    EXPECT_LT(w[1], zonder[1] - 4000);
    EXPECT_GT(w[1], zonder[1] - 4200); // with the growth they lose

    EXPECT_EQ(plan.bereken(si::ScenarioT::Weigering), si::mgm::kFout);
    EXPECT_EQ(plan.bereken(si::ScenarioT::Leeg), 0);
    EXPECT_EQ(plan.aantalMaanden(), 0);
    plan.storting = 0;
    EXPECT_EQ(plan.bereken(), si::mgm::kOngeldig);
}

namespace {

// A man born 1 January 1986, 150,000 level from 1 January 2026 for 15 years,
// monthly.
si::generali::RisicoVraagT generaliVraag()
{
    si::generali::RisicoVraagT v;
    v.geboorte1 = QStringLiteral("01-01-1986");
    v.geboorte2 = QStringLiteral("30-12-1899");
    v.ingang = QStringLiteral("01-01-2026");
    v.einde = QStringLiteral("01-01-2041");
    v.bedrag = 150000;
    return v;
}

} // namespace

TEST(GeneraliStandin, TheTermLifeChecksGiveTheLibrarysCodes)
{
    const auto code = [](auto aWijzig) {
        si::generali::RisicoVraagT v = generaliVraag();
        aWijzig(v);
        return si::generali::risico(v).code;
    };
    using V = si::generali::RisicoVraagT;
    EXPECT_EQ(code([](V &) {}), 0);
    EXPECT_EQ(code([](V &v) { v.ingang = QStringLiteral("15-01-2026"); }), -11);
    EXPECT_EQ(code([](V &v) { v.einde = QStringLiteral("geen"); }), -12);
    EXPECT_EQ(code([](V &v) { v.geslacht2 = 2; }), -17);
    EXPECT_EQ(code([](V &v) { v.daling = 51; }), -19);
    EXPECT_EQ(code([](V &v) { v.geboorte1 = QStringLiteral("01-06-2008"); }), -20);
    EXPECT_EQ(code([](V &v) { v.einde = QStringLiteral("01-12-2030"); }), -22);
    EXPECT_EQ(code([](V &v) { v.einde = QStringLiteral("01-02-2067"); }), -23);
    EXPECT_EQ(code([](V &v) { v.termijn = 'W'; }), -26);
    EXPECT_EQ(code([](V &v) { v.product = 'Z'; }), -27);
    EXPECT_EQ(code([](V &v) { v.bedrag = 5000; }), -28);

    const si::generali::RisicoAntwoordT weigering = si::generali::risico(generaliVraag(), si::ScenarioT::Weigering);
    EXPECT_EQ(weigering.code, -99);
    EXPECT_FALSE(weigering.melding.isEmpty());
}

TEST(GeneraliStandin, TheTermLifePremiumFollowsAmountTermAndCommission)
{
    si::generali::RisicoVraagT v = generaliVraag();
    const si::generali::RisicoAntwoordT maand = si::generali::risico(v);
    ASSERT_EQ(maand.code, 0);
    EXPECT_DOUBLE_EQ(maand.premieMaanden, 180);
    EXPECT_GT(maand.premie, 10);
    EXPECT_LT(maand.premie, 60);
    v.termijn = 'K';
    EXPECT_NEAR(si::generali::risico(v).premie, 3 * maand.premie, 0.02);
    v.termijn = 'M';
    v.bedrag = 300000;
    EXPECT_NEAR(si::generali::risico(v).premie, 2 * maand.premie, 0.02);
    v.bedrag = 150000;
    v.doorlopendeProvisie = 50;
    EXPECT_NEAR(si::generali::risico(v).premie, 1.1 * maand.premie, 0.02);
    // A second insured adds a premium of her own.
    v.doorlopendeProvisie = 0;
    v.geslacht2 = 1;
    v.geboorte2 = QStringLiteral("01-01-1986");
    const double samen = si::generali::risico(v).premie;
    EXPECT_GT(samen, maand.premie);
    EXPECT_LT(samen, 2 * maand.premie);
}

TEST(GeneraliStandin, TheSavingsCalculatorGivesBothPremiums)
{
    si::generali::SpaarT spaar;
    spaar.zet(QStringLiteral("DuurVerzekering"), 20.0);
    spaar.zet(QStringLiteral("VerzekerdKapitaal"), 90000.0);
    spaar.zet(QStringLiteral("STHEindkapitaal"), 12000.0);
    spaar.zet(QStringLiteral("SthHypRente"), 0.0);
    spaar.zet(QStringLiteral("FondsInleg.22"), 100);
    spaar.zet(QStringLiteral("FondsVoorbeeld.22"), 4.0);
    spaar.zet(QStringLiteral("OverlijdensDekking1"), QStringLiteral("geen overlijdensdekking"));
    // Not labelled: refused.
    EXPECT_EQ(spaar.bereken(), si::generali::kFout);
    spaar.label = QStringLiteral("Generali GTV");
    ASSERT_EQ(spaar.bereken(), 0);
    double termijn = 0, sth = 0;
    ASSERT_EQ(spaar.lees(QStringLiteral("Termijnpremie"), termijn), 0);
    ASSERT_EQ(spaar.lees(QStringLiteral("SthTermijnPremie"), sth), 0);
    // 12,000 in 240 months without interest.
    EXPECT_DOUBLE_EQ(sth, 50);
    // 240 payments less costs at 4 %: between the plain share and half of it.
    EXPECT_LT(termijn, 90000.0 / 240);
    EXPECT_GT(termijn, 90000.0 / 240 / 2);

    // A level risk capital adds its premium.
    spaar.zet(QStringLiteral("OverlijdensDekking1"), QStringLiteral("gelijkblijvend risicokapitaal"));
    spaar.zet(QStringLiteral("GelijkRisKap1"), 100000.0);
    spaar.zet(QStringLiteral("GbtDat"), QStringLiteral("01-01-1986"));
    spaar.zet(QStringLiteral("Ingangsdatum"), QStringLiteral("01-01-2026"));
    ASSERT_EQ(spaar.bereken(), 0);
    double metRisico = 0;
    spaar.lees(QStringLiteral("Termijnpremie"), metRisico);
    EXPECT_GT(metRisico, termijn + 5);

    ASSERT_EQ(spaar.bereken(si::ScenarioT::Ontbrekend), 0);
    EXPECT_EQ(spaar.lees(QStringLiteral("SthTermijnPremie"), sth), si::generali::kOnbekendeNaam);
    EXPECT_TRUE(spaar.verzoek().startsWith(QStringLiteral("label=Generali GTV\nDuurVerzekering=20\n")));
}
