// Both insurers' zone tables swept: every range's first and last number
// gives its zone, every number from 1000 to 9999 lies in exactly one range,
// and numbers outside give the insurer's "no zone". Spot values are read
// off the insurers' tariff sheets.

#include "modules/nonlife/premiums/SchadeGoudseConstants.h"
#include "modules/nonlife/premiums/SchadeUnigarantConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <span>

namespace {

struct ZoneTabelT
{
    const char *naam;
    std::span<const PostcodeZoneBereikT> tabel;
    std::function<int(int)> zone;
    int geenZone;
    int hoogsteZone;
};

// A failing case names itself.
void PrintTo(const ZoneTabelT &aGeval, std::ostream *aStroom)
{
    *aStroom << aGeval.naam;
}

class PostcodeZones : public testing::TestWithParam<ZoneTabelT>
{
};

TEST_P(PostcodeZones, EveryRangeEndGivesItsZone)
{
    for (const PostcodeZoneBereikT &bereik : GetParam().tabel) {
        EXPECT_EQ(GetParam().zone(bereik.van), bereik.zone) << bereik.van;
        EXPECT_EQ(GetParam().zone(bereik.tot), bereik.zone) << bereik.tot;
    }
}

TEST_P(PostcodeZones, RangesCoverTheFourDigitNumbersOnce)
{
    const auto tabel = GetParam().tabel;
    ASSERT_FALSE(tabel.empty());
    EXPECT_EQ(tabel.front().van, 1000);
    EXPECT_EQ(tabel.back().tot, 9999);
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        EXPECT_LE(tabel[i].van, tabel[i].tot) << tabel[i].van;
        EXPECT_GE(tabel[i].zone, 0);
        EXPECT_LE(tabel[i].zone, GetParam().hoogsteZone);
        if (i > 0) {
            EXPECT_EQ(tabel[i].van, tabel[i - 1].tot + 1)
                << "gap or overlap before " << tabel[i].van;
        }
    }
    for (int nummer = 1000; nummer <= 9999; ++nummer) {
        const int zone = GetParam().zone(nummer);
        ASSERT_GE(zone, 0) << nummer;
        ASSERT_LE(zone, GetParam().hoogsteZone) << nummer;
    }
}

TEST_P(PostcodeZones, NumbersOutsideHaveNoZone)
{
    for (const int nummer : {-1, 0, 999, 10000, 99999})
        EXPECT_EQ(GetParam().zone(nummer), GetParam().geenZone) << nummer;
}

INSTANTIATE_TEST_SUITE_P(
    Verzekeraars, PostcodeZones,
    testing::Values(ZoneTabelT{"Unigarant", unigarant::kPostcodeZones, UnigarantPostcodeZone, 5, 4},
                    ZoneTabelT{"Goudse", goudse::kPostcodeZones, GoudsePostcodeZone, -1, 9}),
    [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST(UnigarantPostcodeZone, SpotValues)
{
    const std::pair<int, int> waarden[] = {
        {1000, 3}, {1010, 3}, {1011, 2}, {1013, 4}, {1117, 1}, {1720, 0}, {2548, 1}, {2563, 3},
        {3059, 1}, {4675, 0}, {5654, 4}, {6536, 4}, {7100, 0}, {8200, 2}, {9749, 0}, {9999, 0}};
    for (const auto &[nummer, zone] : waarden)
        EXPECT_EQ(UnigarantPostcodeZone(nummer), zone) << nummer;
}

TEST(GoudsePostcodeZone, SpotValues)
{
    const std::pair<int, int> waarden[] = {{1000, 9}, {1109, 9}, {1110, 3}, {1520, 5}, {2517, 0},
                                           {2518, 9}, {3209, 1}, {4300, 1}, {4800, 7}, {5000, 8},
                                           {6400, 8}, {7700, 1}, {8200, 6}, {9749, 1}, {9999, 1}};
    for (const auto &[nummer, zone] : waarden)
        EXPECT_EQ(GoudsePostcodeZone(nummer), zone) << nummer;
}

TEST(IsGroteStadPostcode, TheFourCities)
{
    const std::pair<int, bool> waarden[] = {
        {999, false},  {1000, true},  {1109, true},  {1110, false}, {2499, false}, {2500, true},
        {2599, true},  {2600, false}, {2999, false}, {3000, true},  {3099, true},  {3100, false},
        {3499, false}, {3500, true},  {3599, true},  {3600, false}, {10000, false}};
    for (const auto &[nummer, grootStad] : waarden)
        EXPECT_EQ(IsGroteStadPostcode(nummer), grootStad) << nummer;
}

} // namespace
