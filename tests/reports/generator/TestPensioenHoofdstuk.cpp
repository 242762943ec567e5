// The state-pension age as the advice report's retirement chapter writes
// it: whole years alone, else the months beside them, one month singular.

#include "reports/generator/advice/PensioenHoofdstuk.h"

#include <gtest/gtest.h>

namespace {

struct AOWLeeftijdGevalT
{
    int maanden;
    const char *tekst;
};

class AOWLeeftijdTekstTest : public ::testing::TestWithParam<AOWLeeftijdGevalT>
{
};

TEST_P(AOWLeeftijdTekstTest, WritesTheYearsAndTheMonthsBesideThem)
{
    EXPECT_EQ(AOWLeeftijdTekst(GetParam().maanden).toStdString(), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(Leeftijden, AOWLeeftijdTekstTest,
                         ::testing::Values(AOWLeeftijdGevalT{67 * 12, "67 jaar"},
                                           AOWLeeftijdGevalT{67 * 12 + 3, "67 jaar en 3 maanden"},
                                           AOWLeeftijdGevalT{65 * 12 + 1, "65 jaar en 1 maand"},
                                           AOWLeeftijdGevalT{66 * 12 + 11, "66 jaar en 11 maanden"}));

} // namespace
