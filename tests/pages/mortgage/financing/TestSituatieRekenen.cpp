// The rule the refinancing and second-mortgage sheets share: extra box-3
// borrowing and own money exclude each other, the amount left last wins.

#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/SituatieRekenen.h"
#include "pages/mortgage/financing/common/SituatieVelden.h"

#include <gtest/gtest.h>

namespace {

struct UitsluitingGevalT
{
    const char *naam;
    double extra;
    double eigenGeld;
    situatie::VerlatenBedragT verlaten;
    double extraNa;
    double eigenGeldNa;
    bool gewist;
};

class ExtraBox3EnEigenGeld : public ::testing::TestWithParam<UitsluitingGevalT>
{
};

TEST_P(ExtraBox3EnEigenGeld, TheAmountLeftLastKeepsItsValue)
{
    const UitsluitingGevalT &g = GetParam();
    FinancieringsBladT blad;
    blad.zet(situatieveld::kExtraBedragBox3, g.extra);
    blad.zet(situatieveld::kEigenGeld, g.eigenGeld);
    EXPECT_EQ(situatie::SluitExtraBox3EnEigenGeldUit(blad, g.verlaten), g.gewist);
    EXPECT_DOUBLE_EQ(blad.waarde(situatieveld::kExtraBedragBox3), g.extraNa);
    EXPECT_DOUBLE_EQ(blad.waarde(situatieveld::kEigenGeld), g.eigenGeldNa);
}

using V = situatie::VerlatenBedragT;
INSTANTIATE_TEST_SUITE_P(
    Gevallen, ExtraBox3EnEigenGeld,
    ::testing::Values(UitsluitingGevalT{"ExtraLeftClearsOwnMoney", 20000, 5000, V::ExtraBox3, 20000, 0, true},
                      UitsluitingGevalT{"OwnMoneyLeftClearsExtra", 20000, 5000, V::EigenGeld, 0, 5000, true},
                      UitsluitingGevalT{"OnlyExtraStays", 20000, 0, V::EigenGeld, 20000, 0, false},
                      UitsluitingGevalT{"OnlyOwnMoneyStays", 0, 5000, V::ExtraBox3, 0, 5000, false},
                      UitsluitingGevalT{"NegativeOwnMoneyIsNoOwnMoney", 20000, -10, V::ExtraBox3, 20000, -10, false}),
    [](const ::testing::TestParamInfo<UitsluitingGevalT> &anInfo) { return std::string(anInfo.param.naam); });

} // namespace
