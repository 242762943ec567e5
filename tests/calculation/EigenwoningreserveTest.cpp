// The borrowing rule after the sale of an own home, by hand: the sale
// balance, each owner's part and the own-home debt a next home may carry.

#include "calculation/engine/Eigenwoningreserve.h"

#include <gtest/gtest.h>

namespace {

struct VerkoopGevalT
{
    const char *naam;
    double verkoopprijs;
    double verkoopkosten;
    double eigenwoningschuld;
    double saldo;
};

TEST(Eigenwoningreserve, TheSaleBalanceIsThePriceLessTheCostsLessTheOwnHomeDebt)
{
    const VerkoopGevalT gevallen[] = {
        // 380.000 - 4.000 - 205.000.
        {"a profit", 380000, 4000, 205000, 171000},
        {"no selling costs", 350000, 0, 200000, 150000},
        {"debt and costs above the price", 200000, 5000, 250000, -55000},
        {"no mortgage left", 300000, 6000, 0, 294000},
        {"exactly even", 250000, 10000, 240000, 0},
    };
    for (const VerkoopGevalT &g : gevallen)
        EXPECT_DOUBLE_EQ(eigenwoningreserve::Vervreemdingssaldo(g.verkoopprijs, g.verkoopkosten, g.eigenwoningschuld),
                         g.saldo)
            << g.naam;
}

TEST(Eigenwoningreserve, EachOwnerTakesThePartOfHisShare)
{
    const struct
    {
        double saldo;
        double percentage;
        double aandeel;
    } gevallen[] = {
        {171000, 50, 85500}, {171000, 100, 171000}, {171000, 0, 0}, {70000, 30, 21000}, {-55000, 50, -27500},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(eigenwoningreserve::Aandeel(g.saldo, g.percentage), g.aandeel)
            << g.saldo << " at " << g.percentage << " %";
}

TEST(Eigenwoningreserve, TheReserveLowersTheOwnHomeDebtOfTheNextHome)
{
    const struct
    {
        const char *naam;
        double verwervingskosten;
        double reserve;
        double maximum;
    } gevallen[] = {
        // 543.295 - 171.000: the rest of a loan of 543.295 falls in box 3.
        {"a reserve", 543295, 171000, 372295},
        {"no reserve", 400000, 0, 400000},
        {"a negative balance lowers nothing", 300000, -55000, 300000},
        {"a reserve above the cost", 150000, 171000, 0},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(eigenwoningreserve::MaximaleEigenwoningschuld(g.verwervingskosten, g.reserve), g.maximum)
            << g.naam;
}

} // namespace
