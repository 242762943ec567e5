// Annuities.

#include "model/ModelLijfrente.h"

#include <gtest/gtest.h>

namespace {

struct IngevuldCaseT
{
    const char *opbouwProduct;
    const char *uitkeringProduct;
    bool isOpbouw;
    double eindkapitaal;
    bool isUitkering;
    double uitkering;
    bool ingevuld;
};

class LijfrenteIngevuld : public ::testing::TestWithParam<IngevuldCaseT>
{
};

} // namespace

TEST_P(LijfrenteIngevuld, NeedsAProductAndAnAmountOfAChosenPhase)
{
    const IngevuldCaseT &c = GetParam();
    LijfrenteDataT lijfrente;
    lijfrente.OpbouwProductID.setValue(c.opbouwProduct);
    lijfrente.UitkeringProductID.setValue(c.uitkeringProduct);
    lijfrente.isOpbouw.setValue(c.isOpbouw);
    lijfrente.OpbouwEindkapitaal.setValue(c.eindkapitaal);
    lijfrente.isUitkering.setValue(c.isUitkering);
    lijfrente.UitkeringBedrag.setValue(c.uitkering);
    EXPECT_EQ(lijfrente.isIngevuld(), c.ingevuld);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, LijfrenteIngevuld,
    ::testing::Values(IngevuldCaseT{"P1", "", false, 0.0, true, 500.0, true},
                      IngevuldCaseT{"P1", "", false, 0.0, true, 0.0, false},
                      IngevuldCaseT{"", "", true, 9000.0, true, 500.0, false},
                      IngevuldCaseT{"", "U7", true, 9000.0, false, 0.0, true},
                      // An amount of a phase that is not chosen does not count.
                      IngevuldCaseT{"P1", "U7", false, 9000.0, false, 500.0, false}));

TEST(Lijfrente, OnlyTheAnnuityListAppendsItems)
{
    LijfrenteArrayFieldT lijst(QStringLiteral("Lijfrentes"));
    lijst.getItems(1).UitkeringBedrag.setValue(10.0);
    EXPECT_EQ(lijst.getCount(), 2);
    EXPECT_FALSE(lijst.getItems(0).isIngevuld());

    LijfrenteOpbouwArrayFieldT opbouw(QStringLiteral("Opbouw"));
    EXPECT_THROW(opbouw.getItems(0), EListError);
    EXPECT_EQ(opbouw.getCount(), 0);
}
