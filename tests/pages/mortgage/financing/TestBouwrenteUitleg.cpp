// The line under the interest lost during construction: the rule's
// percentage and basis, and the building time as far as the dates allow.

#include "core/base/Dates.h"
#include "pages/mortgage/financing/newbuild/BouwrenteUitleg.h"

#include <gtest/gtest.h>

namespace {

BouwrenteGrondslagT wolters()
{
    BouwrenteGrondslagT g;
    g.percentage = 2.5;
    g.grondslag = 437000;
    g.schatting = 10925;
    g.bedrag = 10925;
    g.ingang = MakeDate(1, 2, 2026);
    g.oplevering = MakeDate(1, 10, 2027);
    return g;
}

struct BouwtijdGevalT
{
    const char *naam;
    std::optional<TDateTime> ingang;
    std::optional<TDateTime> oplevering;
    std::optional<int> maanden;
    const char *zin;
};

class BouwrenteBouwtijd : public testing::TestWithParam<BouwtijdGevalT>
{
};

TEST_P(BouwrenteBouwtijd, TheBuildingTimeIsSaidAsFarAsTheDatesGo)
{
    const BouwtijdGevalT &geval = GetParam();
    BouwrenteGrondslagT g = wolters();
    g.ingang = geval.ingang;
    g.oplevering = geval.oplevering;
    EXPECT_EQ(BouwMaanden(g), geval.maanden);
    const QString uitleg = BouwrenteUitleg(g);
    EXPECT_TRUE(uitleg.contains(QString::fromUtf8(geval.zin))) << uitleg.toStdString();
    EXPECT_TRUE(uitleg.startsWith(QStringLiteral("Vaste schatting: 2,5 % van € 437.000 (koopsom en meerwerk)")))
        << uitleg.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Data, BouwrenteBouwtijd,
    testing::Values(
        BouwtijdGevalT{"delivered", MakeDate(1, 2, 2026), MakeDate(1, 10, 2027), 20,
                       "Oplevering 01-10-2027: 20 maanden na de ingangsdatum 01-02-2026."},
        BouwtijdGevalT{"oneMonth", MakeDate(1, 2, 2026), MakeDate(1, 3, 2026), 1,
                       "Oplevering 01-03-2026: 1 maand na de ingangsdatum 01-02-2026."},
        BouwtijdGevalT{"noDelivery", MakeDate(1, 2, 2026), std::nullopt, std::nullopt,
                       "Er is nog geen opleverdatum ingevuld (bij het onderpand, \"Opleverdatum\")."},
        BouwtijdGevalT{"deliveredBeforeStart", MakeDate(1, 2, 2026), MakeDate(1, 12, 2025), std::nullopt,
                       "De opleverdatum 01-12-2025 ligt vóór de ingangsdatum van het advies."}),
    [](const testing::TestParamInfo<BouwtijdGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST(BouwrenteUitleg, TheAdvisersOwnAmountIsSaidWithTheEstimateBesideIt)
{
    BouwrenteGrondslagT g = wolters();
    g.bedrag = 6000;
    g.doorAdviseur = true;
    const QString uitleg = BouwrenteUitleg(g);
    EXPECT_TRUE(uitleg.startsWith(QStringLiteral("Door u ingevuld. De vaste schatting is 2,5 % van € 437.000 "
                                                 "(koopsom en meerwerk) = € 10.925")))
        << uitleg.toStdString();
    EXPECT_FALSE(uitleg.contains(QStringLiteral("vul dan dat bedrag hier in"))) << "she already did";
}

} // namespace
