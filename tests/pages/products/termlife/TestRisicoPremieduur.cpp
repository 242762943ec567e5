// The premium terms the term-life policy page imposes per product, and the
// term it reads back from a module.

#include "pages/products/termlife/RisicoPremieduur.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace risico_premieduur;

constexpr int kDuurGelijk = 0;
constexpr int kDuurLineair = 1;
constexpr int kDuurAnnuitair = 2;

struct DuurGevalT
{
    const char *naam;
    std::function<PremieduurT()> regel;
    PremieduurT verwacht;
};

// The rules applied before a calculation, by module code or product; the
// page's premium term (7 years 4 months) is what a rule leaves alone.
PremieduurT bijBerekenen(const char *aCode, int aJaren, int aMaanden, int aType)
{
    return *BijBerekenen(QString::fromLatin1(aCode), QString::fromLatin1(aCode), {aJaren, aMaanden}, aType, {7, 4});
}

const DuurGevalT kDuurGevallen[] = {
    {"CordaresDecreasing20", [] { return bijBerekenen("CHRP", 20, 0, kDuurAnnuitair); }, {15, 4}},
    {"CordaresDecreasing10", [] { return bijBerekenen("CHRP", 10, 0, kDuurLineair); }, {7, 4}},
    {"CordaresLevel20", [] { return bijBerekenen("CHRP", 20, 0, kDuurGelijk); }, {20, 4}},
    {"UniversalLevenDecreasing10", [] { return bijBerekenen("ULRV", 10, 0, kDuurLineair); }, {7, 0}},
    {"UniversalLevenDecreasing20", [] { return bijBerekenen("ULRV", 20, 0, kDuurLineair); }, {15, 0}},
    {"UniversalLevenDecreasing7HalfToEven", [] { return bijBerekenen("ULRV", 7, 0, kDuurLineair); }, {5, 0}},
    {"DbvDecreasing12", [] { return bijBerekenen("DBVRV", 12, 0, kDuurLineair); }, {8, 4}},
    {"DbvDecreasing13", [] { return bijBerekenen("DBVRV", 13, 0, kDuurAnnuitair); }, {8, 4}},
    {"DbvLevel13", [] { return bijBerekenen("DBVRV", 13, 0, kDuurGelijk); }, {13, 4}},
    {"GoudseDecreasing9", [] { return bijBerekenen("GDSRIS", 9, 3, kDuurLineair); }, {6, 0}},
    {"GoudseDecreasing20", [] { return bijBerekenen("GDSRIS", 20, 0, kDuurLineair); }, {15, 0}},
    {"LegalGeneralDecreasing30", [] { return LegalGeneralVerkort({30, 0}); }, {25, 0}},
    {"LegalGeneralDecreasing12", [] { return LegalGeneralVerkort({12, 0}); }, {8, 0}},
    {"AsrDecreasing20", [] { return PremieduurT{AsrPremieJaren({20, 0}), 0}; }, {15, 0}},
    {"AsrDecreasing12TwoThirds", [] { return PremieduurT{AsrPremieJaren({12, 0}), 0}; }, {8, 0}},
    {"DeltaLloydLinear8y6m", [] { return DeltaLloydBand({8, 6}, kDuurLineair); }, {5, 6}},
    {"DeltaLloydLinear13", [] { return DeltaLloydBand({13, 0}, kDuurLineair); }, {8, 0}},
    {"DeltaLloydAnnuity2", [] { return DeltaLloydBand({2, 0}, kDuurAnnuitair); }, {1, 0}},
    {"DeltaLloydLevel8y6mUnchanged", [] { return DeltaLloydBand({8, 6}, kDuurGelijk); }, {8, 6}},
    {"Module125MonthsWithoutMonthFields", [] { return UitModule(125, false); }, {11, 0}},
    {"Module125MonthsWithMonthFields", [] { return UitModule(125, true); }, {10, 5}},
};

class RisicoPremieduur : public ::testing::TestWithParam<DuurGevalT>
{
};

TEST_P(RisicoPremieduur, IsTheProductsTerm)
{
    const PremieduurT d = GetParam().regel();
    EXPECT_EQ(d.jaren, GetParam().verwacht.jaren);
    EXPECT_EQ(d.maanden, GetParam().verwacht.maanden);
}

INSTANTIATE_TEST_SUITE_P(Producten, RisicoPremieduur, ::testing::ValuesIn(kDuurGevallen),
                         [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(RisicoPremieduurRegel, OtherProductsKeepTheirTermAndTheGoudseRuleGoesByProduct)
{
    EXPECT_FALSE(BijBerekenen(QStringLiteral("ARIS"), QStringLiteral("ARIS"), {20, 0}, kDuurLineair, {20, 0}));
    // The Goudse rule follows the policy's product, the others the module.
    EXPECT_TRUE(BijBerekenen(QStringLiteral("XXXX"), QStringLiteral("GDSRIS"), {20, 0}, kDuurLineair, {20, 0}));
    EXPECT_FALSE(BijBerekenen(QStringLiteral("XXXX"), QStringLiteral("CHRP"), {20, 0}, kDuurLineair, {20, 0}));
    // A level Goudse cover keeps its years and loses its months.
    EXPECT_EQ(*BijBerekenen(QStringLiteral("GDSRIS"), QStringLiteral("GDSRIS"), {9, 0}, kDuurGelijk, {9, 5}),
              (PremieduurT{9, 0}));
}

} // namespace
