// The rules the kinds' sheets share: extra box-3 borrowing and own money
// exclude each other (the amount left last wins), the extra borrowing of an
// investor or fund-mix mortgage, and the repayments' defaults.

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

// An arithmetic's own fields as the kinds have them.
struct ExtraRekenT
{
    double extraBeleggersHypotheek = 0;
    double extraFondsenMix = 0;
    QString extraLenenTekst = QStringLiteral("oud");
    double extraLenenBedrag = -1;
};

TEST(ExtraLenen, TheInvestorMortgageGoesBeforeTheFundMixAndReachesTheSheetsLine)
{
    FinancieringsBladT blad;
    ExtraRekenT r;
    r.extraBeleggersHypotheek = 40000;
    r.extraFondsenMix = 15000;
    EXPECT_DOUBLE_EQ(situatie::NeemExtraLenenOp(blad, r), 40000);
    EXPECT_EQ(r.extraLenenTekst, QStringLiteral("Extra lenen (ING Beleggershypotheek)"));
    EXPECT_DOUBLE_EQ(r.extraLenenBedrag, 40000);
    EXPECT_DOUBLE_EQ(blad.uitkomst(situatieveld::kExtraLenen), 40000);

    r.extraBeleggersHypotheek = 0;
    EXPECT_DOUBLE_EQ(situatie::NeemExtraLenenOp(blad, r), 15000);
    EXPECT_EQ(r.extraLenenTekst, QStringLiteral("Extra lenen (ING Fondsenmixhypotheek)"));
    EXPECT_DOUBLE_EQ(blad.uitkomst(situatieveld::kExtraLenen), 15000);

    // Neither: no caption, and the line a former total left is cleared.
    r.extraFondsenMix = 0;
    EXPECT_DOUBLE_EQ(situatie::NeemExtraLenenOp(blad, r), 0);
    EXPECT_TRUE(r.extraLenenTekst.isEmpty());
    EXPECT_DOUBLE_EQ(r.extraLenenBedrag, 0);
    EXPECT_DOUBLE_EQ(blad.uitkomst(situatieveld::kExtraLenen), 0);
}

TEST(InlosStandaarden, TheRepaymentDefaultsOnlyWithRepaymentsTheCreditsAlways)
{
    ScenarioTotalenT t;
    t.inTeLossenBedrag = 12500;
    t.heeftInTeLossen = false;
    t.box1VerplichtingClient = 3000;
    t.box1VerplichtingPartner = 1500;
    FinancieringsBladT zonder;
    situatie::ZetInlosStandaarden(zonder, t);
    EXPECT_FALSE(zonder.standaard(situatieveld::kInlosBedragVerplichtingen).has_value());
    EXPECT_EQ(zonder.standaard(situatieveld::kInlosBox1Client), 3000);
    EXPECT_EQ(zonder.standaard(situatieveld::kInlosBox1Partner), 1500);

    t.heeftInTeLossen = true;
    FinancieringsBladT met;
    situatie::ZetInlosStandaarden(met, t);
    EXPECT_EQ(met.standaard(situatieveld::kInlosBedragVerplichtingen), 12500);
    EXPECT_DOUBLE_EQ(met.waarde(situatieveld::kInlosBedragVerplichtingen), 12500);
}

} // namespace
