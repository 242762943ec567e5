// The income course of the maximum test: its months, its change-only records
// and the course of a dossier.

#include "analysis/maximum/InkomenVerloopBouwer.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"

#include <gtest/gtest.h>

TEST(InkomenVerloop, TheTermOfTheCourse)
{
    EXPECT_EQ(VerloopLooptijd(0), 360);
    EXPECT_EQ(VerloopLooptijd(40), 360);
    EXPECT_EQ(VerloopLooptijd(25), 300);
    // k = 0 to n: a term of 0 years gives 361 months.
    EXPECT_EQ(VerloopMaanden(VerloopLooptijd(0), MakeDate(1, 1, 2026), 1).size(), 361u);
}

TEST(InkomenVerloop, AStartOnThe15thMovesTheMonthsToThe15thFromTheFirstMarch)
{
    const std::vector<TDateTime> m = VerloopMaanden(4, MakeDate(1, 1, 2026), 15);
    const std::vector<TDateTime> verwacht = {MakeDate(1, 1, 2026), MakeDate(1, 2, 2026), MakeDate(15, 3, 2026),
                                             MakeDate(15, 4, 2026), MakeDate(15, 5, 2026)};
    EXPECT_EQ(m, verwacht);
    const std::vector<TDateTime> najaar = VerloopMaanden(5, MakeDate(1, 11, 2026), 15);
    EXPECT_DOUBLE_EQ(najaar[3], MakeDate(1, 2, 2027));
    EXPECT_DOUBLE_EQ(najaar[4], MakeDate(15, 3, 2027));
    EXPECT_DOUBLE_EQ(najaar[5], MakeDate(15, 4, 2027));
}

TEST(InkomenVerloop, OnlyChangesAreKept)
{
    const std::vector<TDateTime> maanden = VerloopMaanden(10, MakeDate(1, 1, 2026), 1);
    const InkomenVerloopLijstT gelijk =
        BouwVerloop(maanden, [](int, TDateTime, TInkomenMaandData &r) { r.Salaris = 3000; });
    ASSERT_EQ(gelijk.getAantal(), 1);
    EXPECT_EQ(gelijk.Maanden[0].VanafMaand, 0);
    EXPECT_DOUBLE_EQ(gelijk.Maanden[0].Ingangsdatum, MakeDate(1, 1, 2026));

    const InkomenVerloopLijstT wissel =
        BouwVerloop(maanden, [](int k, TDateTime, TInkomenMaandData &r) { r.Salaris = k >= 1 ? 2000 : 3000; });
    ASSERT_EQ(wissel.getAantal(), 2);
    EXPECT_EQ(wissel.Maanden[1].VanafMaand, 2);
    EXPECT_DOUBLE_EQ(wissel.Maanden[1].Salaris, 2000);
}

namespace {

class DossierVerloopTest : public ::testing::Test
{
protected:
    DossierVerloopTest()
    {
        HuidigeSituatieDataT &d = hs.getObject();
        d.AlgemeneGegevens.getObject().BurgerlijkeStaat.setValue(2);
        d.AlgemeneGegevens.getObject().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 2000)); // AOW after the term
        AnalyseInkomenDataT &ink = d.InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(3000.0);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(0.0);
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        vraag.huidigeSituatie = &hs;
        vraag.looptijdJaren = 30;
        vraag.ingangsdatum = MakeDate(1, 3, 2026);
    }

    AnalyseInkomenDataT &inkomen() { return hs.getObject().InkomenGegevens.getAnalyseInkomen(); }

    ScopedClockOverrideT klok{MakeDate(15, 1, 2026)};
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    InkomenVerloopVraagT vraag;
    InkomenVerloopLijstT client;
    InkomenVerloopLijstT partner;
};

} // namespace

TEST_F(DossierVerloopTest, AnUnchangingSalaryIsOneRecord)
{
    BouwInkomenVerloop(vraag, client, partner);
    ASSERT_EQ(client.getAantal(), 1);
    EXPECT_EQ(client.Maanden[0].VanafMaand, 0);
    EXPECT_DOUBLE_EQ(client.Maanden[0].Ingangsdatum, MakeDate(1, 1, 2026)); // the month that holds tomorrow
    EXPECT_DOUBLE_EQ(client.Maanden[0].Salaris, 3000);
    EXPECT_EQ(partner.getAantal(), 0); // no partner in the dossier
}

TEST_F(DossierVerloopTest, AlimonyStopsAfterItsDurationUnlessItIsLong)
{
    AnalyseInkomenDataT &ink = inkomen();
    ink.SpecInkomenClient.BijtellingAlimentatie.setValue(true);
    DuurBedragFieldT &a = ink.BijAfVersClient.getBijAfVerItem().AlimentatieOntvangsten;
    a.Bedrag.setValue(6000.0);
    a.Duur.setValue(121);
    BouwInkomenVerloop(vraag, client, partner);
    ASSERT_EQ(client.getAantal(), 1);
    EXPECT_DOUBLE_EQ(client.Maanden[0].AlimentatieOntvangen, 500);

    a.Duur.setValue(24);
    BouwInkomenVerloop(vraag, client, partner);
    ASSERT_EQ(client.getAantal(), 2);
    EXPECT_EQ(client.Maanden[1].VanafMaand, 26); // k = 25 is the first month without
    EXPECT_DOUBLE_EQ(client.Maanden[1].AlimentatieOntvangen, 0);
}

TEST_F(DossierVerloopTest, AnEmploymentThatEndsLeavesTheCourse)
{
    inkomen().LoonInkomensClient.getItems(0).EindDatum.setValue(MakeDate(1, 6, 2026));
    BouwInkomenVerloop(vraag, client, partner);
    ASSERT_EQ(client.getAantal(), 2);
    EXPECT_DOUBLE_EQ(client.Maanden[1].Salaris, 0);
    EXPECT_DOUBLE_EQ(client.Maanden[1].Ingangsdatum, MakeDate(1, 6, 2026));
}

// The income page keeps a pension in its own yearly field, the salary
// fields empty: before the state-pension age its twelfth is the pension of
// each month.
TEST_F(DossierVerloopTest, APensionBeforeTheStatePensionAgePaysATwelfthOfItsOwnField)
{
    InkomenItemDataT &d = inkomen().LoonInkomensClient.getItems(0);
    d.SoortDienstverband.setValue(decltype(d.SoortDienstverband.getValue())(7));
    d.Inkomen.setValue(0.0);
    d.Pensioen.setValue(15000.0);
    BouwInkomenVerloop(vraag, client, partner);
    ASSERT_EQ(client.getAantal(), 1);
    EXPECT_DOUBLE_EQ(client.Maanden[0].Pensioen, 1250);
    EXPECT_DOUBLE_EQ(client.Maanden[0].Salaris, 0);
}
