#include "analysis/accounts/BeleggingRekeningBasicCalculator.h"

#include "core/enum/Enumerations.h"
#include "model/ModelBeleggingsrekening.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr int kBrtMaand = 1;
constexpr int kBrtJaar = 5;

const QString kBrtPeriodiekVoldoende = QStringLiteral(
    "De periodieke storting alleen is al voldoende om het doelvermogen te verkrijgen. Een "
    "storting op ingangsdatum is niet nodig.");
const QString kBrtEenmaligVoldoende = QStringLiteral(
    "De aanvangsstorting alleen is al voldoende om het doelvermogen te verkrijgen. Een "
    "periodieke storting is niet nodig.");

// An account with a single deposit, a periodic deposit and optionally a
// periodic withdrawal, the way the page stores them.
struct BrtRekening
{
    int jaren = 10;
    int maanden = 0;
    double rendement = 0;
    double aankoop = 0;
    double verkoop = 0;
    double beheer = 0;
    double eenmalig = 0;
    double periodiek = 0;
    int termijn = kBrtMaand;
    double onttrekking = 0;
    int onttrekkingTermijn = kBrtMaand;
    double doel = 0;
    QString product = QStringLiteral("BRTEST");

    std::unique_ptr<BeleggingsrekeningDataT> maak() const
    {
        auto r = std::make_unique<BeleggingsrekeningDataT>();
        r->Product.setValue(product);
        r->Looptijd.setValue(jaren);
        r->LooptijdInMnd.setValue(maanden);
        r->Koerswinst.setValue(rendement);
        r->Aankoopkosten.setValue(aankoop);
        r->Verkoopkosten.setValue(verkoop);
        r->JaarlijkseKosten.setValue(beheer);
        r->Einddoel.setValue(doel);
        r->StortingTermijn.setValue(static_cast<TermijnT>(termijn));
        voegToe(*r, 0, 0, eenmalig);
        voegToe(*r, 0, termijn, periodiek);
        if (onttrekking != 0)
            voegToe(*r, 1, onttrekkingTermijn, onttrekking);
        return r;
    }

    static void voegToe(BeleggingsrekeningDataT &aRekening, int aSoort, int aTermijn,
                        double aBedrag)
    {
        ExtraStortingDataT &e = aRekening.ExtraStortingen.addNew();
        e.OpnameStorting.setValue(aSoort);
        e.Termijn.setValue(static_cast<TermijnT>(aTermijn));
        e.Bedrag.setValue(aBedrag);
    }
};

int brtLaatsteJaar(const BrtRekening &aR)
{
    return aR.jaren + (aR.maanden > 0 ? 1 : 0);
}

} // namespace

TEST(BeleggingRekeningBasicCalculator, ADurationBeyond99YearsIsCutInTheAccountItself)
{
    struct Geval
    {
        int jaren, maanden, verwachtJaren, verwachtMaanden;
    };
    for (const Geval g : {Geval{100, 0, 99, 0}, Geval{99, 1, 99, 0}, Geval{99, 0, 99, 0},
                          Geval{50, 5, 50, 5}}) {
        BrtRekening opzet;
        opzet.jaren = g.jaren;
        opzet.maanden = g.maanden;
        auto r = opzet.maak();
        const BeleggingRekeningBasicCalculatorT calculator(*r);
        EXPECT_EQ(r->Looptijd.getValue(), g.verwachtJaren) << g.jaren << "/" << g.maanden;
        EXPECT_EQ(r->LooptijdInMnd.getValue(), g.verwachtMaanden) << g.jaren << "/" << g.maanden;
    }
}

TEST(BeleggingRekeningBasicCalculator, WholeYearsEndOnTheCapitalAfterExitCosts)
{
    BrtRekening opzet;
    opzet.rendement = 5;
    opzet.periodiek = 100;
    auto zonder = opzet.maak();
    opzet.verkoop = 1;
    auto met = opzet.maak();
    BeleggingRekeningBasicCalculatorT a(*zonder);
    BeleggingRekeningBasicCalculatorT b(*met);
    a.bereken(16);
    b.bereken(16);
    ASSERT_TRUE(b.getMessage().isEmpty());
    const int n = brtLaatsteJaar(opzet);
    EXPECT_NEAR(b.getKapitaal()[n], a.getKapitaal()[n] * 0.99, 1e-6);
    EXPECT_DOUBLE_EQ(b.getNettoWaarde()[n], b.getKapitaal()[n]);
    EXPECT_DOUBLE_EQ(b.getEndCapital(), b.getKapitaal()[n]);
    EXPECT_DOUBLE_EQ(met->Einddoel.getValue(), b.getEndCapital());
    // Earlier years keep their own capital; their net value is after costs.
    for (int k = 1; k < n; ++k) {
        EXPECT_DOUBLE_EQ(b.getKapitaal()[k], a.getKapitaal()[k]) << k;
        EXPECT_NEAR(b.getNettoWaarde()[k], b.getKapitaal()[k] * 0.99, 1e-6) << k;
    }
}

TEST(BeleggingRekeningBasicCalculator, DepositsAtTheStartOfThePeriodGrowFromMonthOne)
{
    BrtRekening opzet;
    opzet.jaren = 1;
    opzet.rendement = 6;
    opzet.periodiek = 1200;
    opzet.termijn = kBrtJaar;
    auto vooraf = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*vooraf);
    calculator.bereken(16);
    const double maandFactor = std::pow(1.06, 0.0833333);
    EXPECT_NEAR(calculator.getKapitaal()[1], 1200 * std::pow(maandFactor, 12), 1e-9);
    EXPECT_DOUBLE_EQ(calculator.getStortingen()[1], 1200);

    // At the end of the period the deposit comes after the year's growth.
    auto achteraf = opzet.maak();
    BeleggingRekeningBasicCalculatorT laat(*achteraf);
    laat.setOptions(true, true, 0, 0, true);
    laat.bereken(16);
    EXPECT_NEAR(laat.getKapitaal()[1], 1200, 1e-9);
    EXPECT_DOUBLE_EQ(laat.getStortingen()[1], 1200);
}

TEST(BeleggingRekeningBasicCalculator, TwelveMonthlyFactorsGiveSlightlyLessThanTheYearlyReturn)
{
    BrtRekening opzet;
    opzet.jaren = 1;
    opzet.rendement = 6;
    opzet.eenmalig = 1000;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.bereken(17);
    EXPECT_LT(calculator.getKapitaal()[1], 1060.0);
    EXPECT_GT(calculator.getKapitaal()[1], 1059.99);

    // Without a yearly-effective return the month is a twelfth of the rate.
    auto nominaal = opzet.maak();
    BeleggingRekeningBasicCalculatorT n(*nominaal);
    n.setOptions(false, true, 0, 0, false);
    n.bereken(17);
    EXPECT_NEAR(n.getKapitaal()[1], 1000 * std::pow(1.005, 12), 1e-9);
}

TEST(BeleggingRekeningBasicCalculator, TermsWithoutPeriodsMakeNoPeriodicDeposits)
{
    for (const int termijn : {0, 2, 6}) {
        BrtRekening opzet;
        opzet.termijn = termijn;
        opzet.eenmalig = 500;
        auto r = opzet.maak();
        // A deposit entry with term 0 is the initial deposit, so the
        // periodic one is simulated with the account's deposit term.
        BeleggingRekeningBasicCalculatorT calculator(*r);
        calculator.bereken(18);
        calculator.simulate(500, 100);
        for (int k = 1; k <= opzet.jaren; ++k)
            EXPECT_DOUBLE_EQ(calculator.getStortingen()[k], 0) << termijn << " " << k;
        EXPECT_DOUBLE_EQ(calculator.getKapitaal()[opzet.jaren], 500) << termijn;
    }
}

TEST(BeleggingRekeningBasicCalculator, AWithdrawalWithoutTermIsIgnored)
{
    BrtRekening opzet;
    opzet.rendement = 4;
    opzet.eenmalig = 10000;
    auto zonder = opzet.maak();
    opzet.onttrekking = 50;
    opzet.onttrekkingTermijn = 0;
    auto met = opzet.maak();
    BeleggingRekeningBasicCalculatorT a(*zonder);
    BeleggingRekeningBasicCalculatorT b(*met);
    a.bereken(17);
    b.bereken(17);
    EXPECT_EQ(a.getKapitaal(), b.getKapitaal());
    for (double w : b.getOnttrekkingen())
        EXPECT_DOUBLE_EQ(w, 0);
}

TEST(BeleggingRekeningBasicCalculator, MonthlyWithdrawalsSkipTheClosingMonth)
{
    BrtRekening opzet;
    opzet.jaren = 2;
    opzet.eenmalig = 10000;
    opzet.onttrekking = 10;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.bereken(17);
    EXPECT_DOUBLE_EQ(calculator.getOnttrekkingen()[0], 10);
    EXPECT_DOUBLE_EQ(calculator.getOnttrekkingen()[1], 120);
    EXPECT_DOUBLE_EQ(calculator.getOnttrekkingen()[2], 110);
    EXPECT_DOUBLE_EQ(calculator.getEndCapital(), 10000 - 10 * (1 + 12 + 11));
}

TEST(BeleggingRekeningBasicCalculator, ExtraMonthsRunOnlyThoseMonthsInTheLastYear)
{
    BrtRekening opzet;
    opzet.jaren = 30;
    opzet.maanden = 6;
    opzet.periodiek = 100;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.bereken(16);
    EXPECT_DOUBLE_EQ(calculator.getEndCapital(), 100.0 * (30 * 12 + 6));
    EXPECT_DOUBLE_EQ(calculator.getKapitaal()[31], calculator.getEndCapital());
    // Year 30 keeps its own capital.
    EXPECT_DOUBLE_EQ(calculator.getKapitaal()[30], 100.0 * 360);
    EXPECT_DOUBLE_EQ(calculator.getStortingen()[31], 600);
}

TEST(BeleggingRekeningBasicCalculator, ExtraMonthsEndAfterExitCostsToo)
{
    BrtRekening opzet;
    opzet.jaren = 30;
    opzet.maanden = 6;
    opzet.rendement = 5;
    opzet.verkoop = 2;
    opzet.periodiek = 100;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.bereken(16);
    // The same account without exit costs gives the capital before them.
    opzet.verkoop = 0;
    auto bruto = opzet.maak();
    BeleggingRekeningBasicCalculatorT zonder(*bruto);
    zonder.bereken(16);
    EXPECT_NEAR(calculator.getEndCapital(), zonder.getEndCapital() * 0.98, 1e-6);
    EXPECT_DOUBLE_EQ(calculator.getKapitaal()[30], zonder.getKapitaal()[30]);
}

TEST(BeleggingRekeningBasicCalculator, ATargetCoveredByThePeriodicDepositNeedsNoInitialDeposit)
{
    BrtRekening opzet;
    opzet.rendement = 4;
    opzet.periodiek = 100;
    opzet.doel = 1000;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.bereken(19);
    EXPECT_EQ(calculator.getMessage(), kBrtPeriodiekVoldoende);
    EXPECT_DOUBLE_EQ(calculator.getEersteStorting(), 0);
    // The tables hold the run with the zero deposit.
    auto vergelijk = opzet.maak();
    BeleggingRekeningBasicCalculatorT alleen(*vergelijk);
    alleen.bereken(16);
    EXPECT_EQ(calculator.getKapitaal(), alleen.getKapitaal());
    EXPECT_EQ(calculator.getStortingen(), alleen.getStortingen());
}

TEST(BeleggingRekeningBasicCalculator, ATargetCoveredByTheInitialDepositNeedsNoPeriodicDeposit)
{
    BrtRekening opzet;
    opzet.rendement = 4;
    opzet.eenmalig = 50000;
    opzet.periodiek = 100;
    opzet.doel = 1000;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.bereken(20);
    EXPECT_EQ(calculator.getMessage(), kBrtEenmaligVoldoende);
    EXPECT_DOUBLE_EQ(calculator.getPeriodiekeStorting(), 0);
    auto vergelijk = opzet.maak();
    BeleggingRekeningBasicCalculatorT alleen(*vergelijk);
    alleen.bereken(17);
    EXPECT_EQ(calculator.getKapitaal(), alleen.getKapitaal());
    // The zero deposit is written back into the account.
    EXPECT_DOUBLE_EQ(r->ExtraStortingen.getExtraStortingen(1).Bedrag.getValue(), 0);
}

TEST(BeleggingRekeningBasicCalculator, ASolvedDepositReproducesTheTargetWhenSimulatedAgain)
{
    struct Geval
    {
        int situatie; // 27 solves the periodic deposit, 28 the initial one
        int jaren, maanden, termijn;
    };
    for (const Geval g : {Geval{27, 30, 0, kBrtMaand}, Geval{27, 30, 6, kBrtMaand},
                          Geval{27, 20, 0, 3}, Geval{27, 15, 3, kBrtJaar}, Geval{28, 30, 0, 1},
                          Geval{28, 12, 7, 1}}) {
        BrtRekening opzet;
        opzet.jaren = g.jaren;
        opzet.maanden = g.maanden;
        opzet.termijn = g.termijn;
        opzet.rendement = 6;
        opzet.aankoop = 1;
        opzet.verkoop = 0.5;
        opzet.beheer = 0.4;
        opzet.doel = 150000;
        auto r = opzet.maak();
        BeleggingRekeningBasicCalculatorT calculator(*r);
        calculator.bereken(g.situatie);
        ASSERT_TRUE(calculator.getMessage().isEmpty()) << calculator.getMessage().toStdString();
        EXPECT_NEAR(calculator.getEndCapital(), 150000, 150000 * 0.0001) << g.situatie << " "
                                                                          << g.jaren;

        // Simulating the solved deposits as input gives the same target.
        BrtRekening weer = opzet;
        weer.periodiek = calculator.getPeriodiekeStorting();
        weer.eenmalig = calculator.getEersteStorting();
        weer.doel = 0;
        auto r2 = weer.maak();
        BeleggingRekeningBasicCalculatorT controle(*r2);
        controle.bereken(18);
        EXPECT_NEAR(controle.getEndCapital(), 150000, 150000 * 0.0001)
            << g.situatie << " " << g.jaren;
    }
}

TEST(BeleggingRekeningBasicCalculator, ATargetBeyondTheSearchBoundFailsWithTheSolverMessage)
{
    // Without growth and with 5 % entry costs the initial deposit needed is
    // more than the shortfall itself, the search's upper bound.
    BrtRekening opzet;
    opzet.aankoop = 5;
    opzet.periodiek = 0;
    opzet.doel = 10000;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.bereken(28);
    EXPECT_TRUE(calculator.getMessage().startsWith(
        QStringLiteral("De berekening van de aanvangsstorting is mislukt.")));
    EXPECT_DOUBLE_EQ(calculator.getKapitaal()[opzet.jaren], 0);
}

TEST(BeleggingRekeningBasicCalculator, AZeroTargetOrDurationFailsInsteadOfDividing)
{
    struct Geval
    {
        int situatie, jaren;
        double doel;
        const char *begin;
    };
    for (const Geval g :
         {Geval{27, 10, 0, "De berekening van de periodieke storting is mislukt."},
          Geval{27, 0, 5000, "De berekening van de periodieke storting is mislukt."},
          Geval{28, 10, 0, "De berekening van de aanvangsstorting is mislukt."}}) {
        BrtRekening opzet;
        opzet.jaren = g.jaren;
        opzet.doel = g.doel;
        opzet.onttrekking = 10; // a negative capital without deposits
        opzet.periodiek = 0;
        auto r = opzet.maak();
        BeleggingRekeningBasicCalculatorT calculator(*r);
        calculator.bereken(g.situatie);
        EXPECT_TRUE(calculator.getMessage().startsWith(QString::fromUtf8(g.begin)))
            << calculator.getMessage().toStdString();
    }
}

TEST(BeleggingRekeningBasicCalculator, CostsFollowTheirMinimums)
{
    BrtRekening opzet;
    opzet.aankoop = 1;
    opzet.verkoop = 2;
    opzet.beheer = 3;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.setOptions(true, true, 25, 40, false);
    EXPECT_DOUBLE_EQ(calculator.netOfEntryCosts(1000), 975);  // 10 raised to 25
    EXPECT_DOUBLE_EQ(calculator.netOfEntryCosts(5000), 4950); // 50
    EXPECT_DOUBLE_EQ(calculator.netOfEntryCosts(-5), 0);
    EXPECT_DOUBLE_EQ(calculator.exitCosts(true, 1000), 40);
    EXPECT_DOUBLE_EQ(calculator.exitCosts(false, 1000), 0);
    EXPECT_DOUBLE_EQ(calculator.netOfExitCosts(5000), 4900);
    EXPECT_DOUBLE_EQ(calculator.netOfAnnualCosts(1000), 970);
}

TEST(BeleggingRekeningBasicCalculator, AllianzPlusTakesItsDepositAndCapitalsFromTheModule)
{
    BeleggingRekeningBasicCalculatorT::AllianzVraagT gevraagd;
    BeleggingRekeningBasicCalculatorT::setAllianzRekenaar(
        [&gevraagd](const BeleggingRekeningBasicCalculatorT::AllianzVraagT &aVraag) {
            gevraagd = aVraag;
            BeleggingRekeningBasicCalculatorT::AllianzAntwoordT a;
            a.periodiekeStorting = 87.5;
            for (int k = 0; k < 100; ++k)
                a.kapitaal[std::size_t(k)] = 1000.0 * k;
            return a;
        });
    BrtRekening opzet;
    opzet.product = QStringLiteral("AZPHBEL");
    opzet.jaren = 20;
    opzet.maanden = 4;
    opzet.rendement = 5;
    opzet.beheer = 1;
    opzet.eenmalig = 2000;
    opzet.doel = 60000;
    auto r = opzet.maak();
    BeleggingRekeningBasicCalculatorT calculator(*r);
    calculator.bereken(20);
    BeleggingRekeningBasicCalculatorT::setAllianzRekenaar({});
    EXPECT_TRUE(calculator.getMessage().isEmpty());
    EXPECT_DOUBLE_EQ(calculator.getPeriodiekeStorting(), 87.5);
    EXPECT_DOUBLE_EQ(gevraagd.rendement, 0.05);
    EXPECT_DOUBLE_EQ(gevraagd.jaarlijkseKosten, 0.01);
    EXPECT_DOUBLE_EQ(gevraagd.storting, 2000);
    EXPECT_EQ(gevraagd.looptijdMaanden, 12 * 20 + 4);
    EXPECT_DOUBLE_EQ(calculator.getKapitaal()[7], 7000);
    EXPECT_DOUBLE_EQ(calculator.getStortingen()[1], 12 * 87.5 + 2000);
    EXPECT_DOUBLE_EQ(calculator.getStortingen()[21], 12 * 87.5);
    EXPECT_DOUBLE_EQ(calculator.getEndCapital(), 21000);
}
