#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/engine/CalculationError.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Every category set the scenario result table reads, with the row or item
// field it fills.
struct GelezenSetT
{
    const char *veld;
    std::vector<int> categorieen;
};

const GelezenSetT kScenarioTabel[] = {
    {"mortgage", {15}},
    {"bridging loan", {16}},
    {"box-3 mortgage", {17}},
    {"box-3 levy", {34}},
    {"category totals", {0, 1}},
    {"child benefit", {74}},
    {"untaxed income", {79}},
    {"untaxed insurance payouts", {36, 40}},
    {"periodic untaxed payouts", {38}},
    {"scenario person's income", {4, 5, 6, 7, 39, 41, 42, 71, 83, 100}},
    {"other person's income", {4, 5, 6, 7, 39, 41, 42, 71, 84}},
    {"expenses", {85}},
    {"accumulation value", {80}},
    {"savings value for saving/dissaving", {94}},
    {"obligations (row)", {77}},
    {"premiums and deposits", {21, 22, 23, 24}},
    {"subscription costs", {98, 99}},
    {"repayment", {19}},
    {"annuity premium", {86}},
    {"figures 101..104", {101, 102, 103, 104}},
    {"AOW", {41, 42}},
    {"ANW compensation", {95}},
    {"ANW for the partner", {8}},
    {"ANW for the children", {81}},
    {"ANW gap payout", {83}},
    {"pension part 1", {7, 71}},
    {"pension part 2", {82}},
    {"annuity payouts", {4, 5}},
    {"periodic payouts", {4, 5, 39}},
    {"mortgage interest", {18}},
    {"housing cost", {72, 18, 19, 21, 22, 23, 24, 107}},
    {"other housing costs", {97, 89}},
    {"obligations (item)", {75, 76}},
    {"box-1 income", {78}},
    {"total income", {2, 78, 79}},
    {"net disposable income", {2, 3, 93}},
    {"unemployment benefits", {54, 55, 57, 58}},
    {"disability benefits", {53, 51, 52, 47, 48, 46, 88, 49, 50, 44, 45}},
    {"fiscal advantage", {18, 20, 25}},
    {"the asset and debt specifications", {105, 106}},
};

TEST(ResultaatCategorieen, IederGetalVanDeScenariotabelHeeftEenRegel)
{
    for (const GelezenSetT &set : kScenarioTabel)
        for (int categorie : set.categorieen) {
            const CatalogusRegelT *regel = zoekResultaatCategorie(categorie);
            ASSERT_NE(regel, nullptr) << set.veld << ": " << categorie;
            EXPECT_EQ(regel->nummer, categorie);
            EXPECT_STRNE(regel->naam, "") << categorie;
            EXPECT_STRNE(regel->betekenis, "") << categorie;
        }
}

TEST(ResultaatCategorieen, PreciesDeGebruikteGetallenPlusDeSpaarpot)
{
    // Every number an object writes or a reader reads, and the savings pot
    // that keeps 18 free for mortgage interest; nothing else.
    std::set<int> verwacht;
    for (auto [van, tot] : {std::pair{0, 8},
                            {13, 13},
                            {15, 25},
                            {32, 32},
                            {34, 34},
                            {36, 36},
                            {38, 55},
                            {57, 58},
                            {71, 89},
                            {92, 107}})
        for (int c = van; c <= tot; ++c)
            verwacht.insert(c);
    verwacht.insert(Categorie::SpaarpotSparenOntsparen);

    std::set<int> inCatalogus;
    for (const CatalogusRegelT &regel : resultaatCategorieen())
        inCatalogus.insert(regel.nummer);
    EXPECT_EQ(inCatalogus, verwacht);
    for (int c = 0; c < kAantalResultaatCategorieen; ++c)
        EXPECT_EQ(zoekResultaatCategorie(c) != nullptr, verwacht.count(c) == 1) << c;
}

TEST(ResultaatCategorieen, VasteBetekenissen)
{
    EXPECT_STREQ(zoekResultaatCategorie(0)->naam, "Bezit");
    EXPECT_STREQ(zoekResultaatCategorie(1)->naam, "Schuld");
    EXPECT_STREQ(zoekResultaatCategorie(18)->naam, "Hypotheekrente");
    EXPECT_EQ(Categorie::Hypotheekrente, 18);
    EXPECT_NE(Categorie::SpaarpotSparenOntsparen, Categorie::Hypotheekrente);
    EXPECT_EQ(Categorie::BelastInkomen, 78);
    EXPECT_EQ(Categorie::OnbelastInkomen, 79);
    EXPECT_EQ(zoekResultaatCategorie(-1), nullptr);
    EXPECT_EQ(zoekResultaatCategorie(108), nullptr);
    EXPECT_EQ(zoekResultaatCategorie(9), nullptr);
}

TEST(ResultaatCategorieen, BelastingSoorten)
{
    std::set<int> inCatalogus;
    for (const CatalogusRegelT &regel : belastingItemSoorten()) {
        inCatalogus.insert(regel.nummer);
        EXPECT_STRNE(regel.naam, "");
    }
    EXPECT_EQ(inCatalogus, (std::set<int>{0, 1, 4, 9, 14, 15, 16, 17, 18, 19, 26, 27, 30}));
    EXPECT_STREQ(zoekBelastingItemSoort(BelastingSoort::Eigenwoningforfait)->naam,
                 "Eigenwoningforfait");
    EXPECT_EQ(zoekBelastingItemSoort(31), nullptr);
}

TEST(ResultaatCategorieen, GetallenBuitenHetBereikWordenGeweigerd)
{
    for (int c : {-1, 108, 1000})
        EXPECT_THROW(controleerCategorie(c), ECalculationError) << c;
    for (int c : {0, 107})
        EXPECT_NO_THROW(controleerCategorie(c)) << c;
    for (int s : {-1, 32})
        EXPECT_THROW(controleerBelastingSoort(s), ECalculationError) << s;
    EXPECT_NO_THROW(controleerBelastingSoort(31));

    EXPECT_THROW((CategorieSetT{2, 108}), ECalculationError);
    CategorieSetT set;
    EXPECT_THROW(set.voegToe(-3), ECalculationError);
    EXPECT_TRUE(set.isLeeg());
    EXPECT_THROW(belastingMasker({0, 32}), ECalculationError);
}

TEST(ResultaatCategorieen, SetEnMasker)
{
    const CategorieSetT set{0, 18, 107, 18};
    EXPECT_EQ(set.aantal(), 3);
    EXPECT_TRUE(set.bevat(107));
    EXPECT_FALSE(set.bevat(19));
    EXPECT_FALSE(set.bevat(108));
    EXPECT_EQ(set, (CategorieSetT{107, 18, 0}));
    EXPECT_EQ(belastingMasker({0, 4, 31}), (1U << 0) | (1U << 4) | (1U << 31));
}

} // namespace
