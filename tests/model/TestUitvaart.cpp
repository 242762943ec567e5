// The funeral model: growing and fixed lists, the defaults of a new insured,
// the insured's name as the documents show it, the Yarden pricing age, and
// a policy with two insured and its cost calculation saved and read back.

#include "core/base/Dates.h"
#include "insurers/yarden/UitvaartYarden.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelUitvaart.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Uitvaart, GetItemsGrowsThePolicyListTheInsuredListDoesNot)
{
    UitvaartVerzekeringArrayFieldT polissen(QStringLiteral("Uitvaarten"));
    UitvaartVerzekeringDataT &vierde = polissen.getItems(3);
    EXPECT_EQ(polissen.getCount(), 4);
    EXPECT_EQ(&polissen.getItems(3), &vierde);
    EXPECT_EQ(polissen.getCount(), 4);

    UitvaartVerzekeringDataT polis;
    EXPECT_EQ(polis.UitvaartDekkingPerVerzekerde.getCount(), 0);
    EXPECT_ANY_THROW(polis.UitvaartDekkingPerVerzekerde.getUitvaartDekkingPerVerzekerde(0));
    EXPECT_EQ(polis.UitvaartDekkingPerVerzekerde.getCount(), 0);
}

TEST(Uitvaart, NewInsuredIsAChildPolicyAndNothingElse)
{
    UitvaartDekkingPerVerzekerdeDataT verzekerde;
    EXPECT_TRUE(verzekerde.Kinderpolis.getValue());
    for (const DataBooleanFieldT *vlag :
         {&verzekerde.Acceptatie, &verzekerde.Diensten, &verzekerde.tot65polis,
          &verzekerde.tot85polis, &verzekerde.eenmaligpolis})
        EXPECT_FALSE(vlag->getValue()) << vlag->getName().toStdString();
    EXPECT_EQ(verzekerde.Geslacht.getValue(), uitvaart::GeslachtEnumerationT::Onbekend);
}

TEST(Uitvaart, NameOfTheInsured)
{
    const struct
    {
        const char *achternaam;
        const char *voorletters;
        const char *naam;
    } gevallen[] = {
        {"Berg, van den", "J.P.", "Berg, J.P., van den"},
        {"Jansen", "J.P.", "Jansen, J.P."},
        {"Jansen", "", "Jansen"},
        {"Berg, van den", "", "Berg, van den"},
        {"", "", ""},
    };
    for (const auto &geval : gevallen) {
        UitvaartDekkingPerVerzekerdeDataT verzekerde;
        verzekerde.Achternaam.setValue(QString::fromUtf8(geval.achternaam));
        verzekerde.Voorletters.setValue(QString::fromUtf8(geval.voorletters));
        EXPECT_EQ(verzekerde.getNaam(), QString::fromUtf8(geval.naam))
            << geval.achternaam << "/" << geval.voorletters;
    }
}

TEST(Uitvaart, YardenAgeRaisesBySevenMonthsForSingleAndYearlyPremiumsOnly)
{
    const TDateTime nu = MakeDate(16, 12, 2026) + 0.5; // time of day plays no part
    const TDateTime geboren = AddMonths(-(40 * 12 + 7), MakeDate(16, 12, 2026));
    using S = YardenLeeftijdT::SoortT;
    const struct
    {
        S soort;
        int jaren;
        int maanden;
    } gevallen[] = {{S::Koopsom, 41, 7}, {S::PerJaar, 41, 7}, {S::PerMaand, 40, 7}};
    for (const auto &geval : gevallen) {
        const YardenLeeftijdT leeftijd = YardenLeeftijdT::op(geboren, nu, geval.soort);
        EXPECT_EQ(leeftijd.jaren, geval.jaren) << int(geval.soort);
        EXPECT_EQ(leeftijd.maanden, geval.maanden) << int(geval.soort);
    }
    // Six months keep the age for both.
    const TDateTime zesMaanden = AddMonths(-(40 * 12 + 6), MakeDate(16, 12, 2026));
    EXPECT_EQ(YardenLeeftijdT::op(zesMaanden, nu, S::Koopsom).jaren, 40);
    EXPECT_EQ(YardenLeeftijdT::op(zesMaanden, nu, S::PerJaar).jaren, 40);
    // Days are ignored: the day before the birthday already counts 12
    // months, which the monthly tables read as the next age at month 0.
    const TDateTime morgenJarig = AddMonths(-41 * 12, MakeDate(17, 12, 2026));
    const YardenLeeftijdT perMaand = YardenLeeftijdT::op(morgenJarig, nu, S::PerMaand);
    EXPECT_EQ(perMaand.jaren, 41);
    EXPECT_EQ(perMaand.maanden, 0);
    EXPECT_EQ(YardenLeeftijdT::op(morgenJarig, nu, S::Koopsom).jaren, 41);
}

TEST(Uitvaart, CalculationStartsInSingleModeAndUnsetChoicesCostNothingButABurial)
{
    UitvaartDataT berekening;
    EXPECT_TRUE(berekening.koopsomModus);
    EXPECT_EQ(berekening.UitvaartType.getValue(), 0);
    EXPECT_EQ(berekening.UitvaartType.getEnumeration().displayNameForValue(0),
              QStringLiteral("Begrafenis"));
    EXPECT_EQ(berekening.Lijkwade.getValue(), 0);
    EXPECT_EQ(&berekening.Aflegvereniging.getEnumeration(),
              &AflegVerenigingEnumerationT::getInstance());
}

TEST(Uitvaart, InsurerCodesAndMonthsOfTheSmallLists)
{
    const char *codes[] = {"YUV", "NWUV", "CUV", "KBUV", "DLUV", "OGUV"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(UitvaartVerzekeraarEnumerationT::codeVoor(i), QString::fromUtf8(codes[i]));
    EXPECT_EQ(UitvaartVerzekeraarEnumerationT::codeVoor(6), QString());
    const auto &termijn = UitvaartPremieTermijnEnumerationT::getInstance();
    EXPECT_EQ(termijn.assignedValueForIndex(UitvaartPremieTermijnEnumerationT::Halfjaar), 6.0);
    EXPECT_EQ(termijn.assignedValueForIndex(UitvaartPremieTermijnEnumerationT::Jaar), 12.0);
    const auto &duur = UitvaartPremieduurEnumerationT::getInstance();
    EXPECT_EQ(duur.count(), 12);
    EXPECT_EQ(duur.assignedValueForIndex(11), UitvaartPremieduurEnumerationT::kLevenslang);
    EXPECT_EQ(duur.displayNameForValue(10), QStringLiteral("Tot leeftijd 65"));
    EXPECT_EQ(uitvaart::GeslachtEnumerationT::getInstance().displayNameForValue(2),
              QStringLiteral("Vrouw"));
}

TEST(Uitvaart, YardenPremiumsPriceAtTheAgeOfTheirKind)
{
    const TDateTime nu = MakeDate(16, 12, 2026) + 0.5;
    const TDateTime geboren = AddMonths(-(40 * 12 + 7), MakeDate(16, 12, 2026));
    UitvaartDataT berekening;
    berekening.Grafkosten.setValue(5000);

    // Each premium equals the Yarden module's at the age its rule gives.
    const auto module = [](int aJaren, int aMaanden) {
        auto yarden = std::make_unique<YardenBBT>();
        yarden->setKapitaal(5000);
        yarden->Leeftijd = aJaren;
        yarden->MaandenSindsVerjaardag = aMaanden;
        return yarden;
    };
    EXPECT_EQ(berekening.berekenKoopsom(geboren, nu), module(41, 7)->koopsom());
    EXPECT_EQ(berekening.berekenPeriodiekePremie(true, true, geboren, nu),
              module(41, 7)->premieJaarTot65());
    EXPECT_EQ(berekening.berekenPeriodiekePremie(false, true, geboren, nu),
              module(41, 7)->premieJaarTot85());
    EXPECT_EQ(berekening.berekenPeriodiekePremie(true, false, geboren, nu),
              module(40, 7)->premieMaandTot65());
    EXPECT_EQ(berekening.berekenPeriodiekePremie(false, false, geboren, nu),
              module(40, 7)->premieMaandTot85());
    EXPECT_NE(module(41, 7)->koopsom(), module(40, 7)->koopsom());
    EXPECT_NE(module(40, 7)->premieMaandTot65(), module(41, 7)->premieMaandTot65());
    EXPECT_GT(berekening.berekenKoopsom(geboren, nu), 0.0);

    berekening.Grafkosten.setValue(0);
    EXPECT_EQ(berekening.berekenKoopsom(geboren, nu), 0.0);
    EXPECT_EQ(berekening.berekenPeriodiekePremie(true, false, geboren, nu), 0.0);
}
