// The code of conduct's chapter: the limit that binds is the lower of the
// code's two (at the income, at the home's value), the sentence names it and
// which it is with the other beside it, and the verdict is the loan beside
// that limit.

#include "reports/pfa/PFAGedragscode.h"

#include "analysis/maximum/MaximaalCalculationResult.h"

#include <gtest/gtest.h>

namespace {

struct GrensGevalT
{
    const char *naam;
    double inkomen;
    double waarde;
    double lening;
    bool binnen;
    const char *zin;
};

class PFAGedragscodeGrenzen : public ::testing::TestWithParam<GrensGevalT>
{
};

TEST_P(PFAGedragscodeGrenzen, TheLowerLimitBindsAndIsNamedAsWhich)
{
    const GrensGevalT &g = GetParam();
    MaximaalCalculationResultT uitkomst;
    uitkomst.MaxHypotheekInkomen = g.inkomen;
    uitkomst.MaxHypotheekMarktwaardeInclRestschuld = g.waarde;
    // The lender's own maximum (here its forced-sale value limit) is none of
    // the code's limits.
    uitkomst.MaxHypotheek = 328500;
    uitkomst.MaxHypotheekScenario = 328500;
    const std::optional<GedragscodeGrenzenT> grenzen = GedragscodeGrenzen(uitkomst, g.lening);
    ASSERT_TRUE(grenzen.has_value());
    EXPECT_EQ(grenzen->binnen(), g.binnen);
    EXPECT_EQ(GedragscodeGrensZin(*grenzen).toStdString(), g.zin);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, PFAGedragscodeGrenzen,
    ::testing::Values(
        // The walk's loan of 351.200 above the lender's 328.500 on the
        // forced-sale value, within both of the code's limits.
        GrensGevalT{"WaardeBindtBinnen", 472636, 400000, 351200, true,
                    "De grens die de Gedragscode voor u stelt, is die bij de waarde van uw woning: een hypotheek tot "
                    "€ 400.000,-. Bij uw inkomen noemt de Gedragscode een hypotheek tot € 472.636,- verantwoord."},
        GrensGevalT{"InkomenBindtErboven", 255999, 400000, 280000, false,
                    "De grens die de Gedragscode voor u stelt, is die bij uw inkomen: een hypotheek tot € 255.999,-. "
                    "Bij de waarde van uw woning noemt de Gedragscode een hypotheek tot € 400.000,- verantwoord."},
        // The loan on the limit is within it.
        GrensGevalT{"OpDeGrens", 400000, 400000, 400000, true,
                    "De grens die de Gedragscode voor u stelt, is die bij uw inkomen: een hypotheek tot € 400.000,-. "
                    "Bij de waarde van uw woning noemt de Gedragscode een hypotheek tot € 400.000,- verantwoord."},
        // One limit found: it binds, nothing beside it.
        GrensGevalT{"AlleenWaarde", 0, 300000, 310000, false,
                    "De grens die de Gedragscode voor u stelt, is die bij de waarde van uw woning: een hypotheek tot "
                    "€ 300.000,-."},
        GrensGevalT{"AlleenInkomen", 250000, 0, 240000, true,
                    "De grens die de Gedragscode voor u stelt, is die bij uw inkomen: een hypotheek tot € 250.000,-."}),
    [](const ::testing::TestParamInfo<GrensGevalT> &anInfo) { return std::string(anInfo.param.naam); });

// A test that found neither limit gives no verdict to print: the chapter
// keeps the calculation's own.
TEST(PFAGedragscode, WithoutEitherLimitThereIsNone)
{
    MaximaalCalculationResultT uitkomst;
    uitkomst.MaxHypotheek = 328500;
    EXPECT_FALSE(GedragscodeGrenzen(uitkomst, 300000).has_value());
}

} // namespace
