// The quick maximum beside a dossier starts from its household: the partner
// or none, the gross yearly incomes, who has reached the state-pension date;
// what the dossier leaves unknown keeps the adviser's last input. The home
// comes from the dossier's calculation: its price, market value, NHG and
// whether it is a new build; the term stays hers.

#include "tools/quicktests/SneltoetsHuishouden.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "tools/planners/PlannerHuishouden.h"

#include <gtest/gtest.h>

namespace {

class SneltoetsHuishoudenTest : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }
    const ScopedClockOverrideT fKlok{MakeDate(15, 6, 2026) + 0.4};

    // The inputs the adviser left last time: a couple, the home and term.
    static SneltoetsWaardenT vorige()
    {
        SneltoetsWaardenT w;
        w.heeftPartner = true;
        w.client.inkomen = 40000;
        w.partner.inkomen = 30000;
        w.partner.aowPlus = true;
        w.koopsom = 350000;
        w.looptijd = QStringLiteral("25");
        return w;
    }
};

TEST_F(SneltoetsHuishoudenTest, ASingleClientWithHisIncome)
{
    PlannerHuishoudenT alleen;
    alleen.client = {MakeDate(12, 5, 1988), 58000.0 / 12, std::nullopt};
    const SneltoetsWaardenT w = SneltoetsMetHuishouden(vorige(), alleen);
    EXPECT_FALSE(w.heeftPartner);
    EXPECT_EQ(w.client.inkomen, 58000);
    EXPECT_FALSE(w.client.aowPlus);
    EXPECT_EQ(w.partner, SneltoetsPersoonT{}) << "no partner's income from last time";
    EXPECT_EQ(w.koopsom, 350000);
    EXPECT_EQ(w.looptijd, QStringLiteral("25"));
}

TEST_F(SneltoetsHuishoudenTest, ACoupleOneOfWhomHasReachedTheStatePensionDate)
{
    PlannerHuishoudenT samen;
    samen.client = {MakeDate(3, 2, 1957), 1500.0, std::nullopt};   // 69: past the state-pension date
    samen.partner = PlannerPersoonT{MakeDate(3, 9, 1971), 2000.0, std::nullopt};
    const SneltoetsWaardenT w = SneltoetsMetHuishouden(SneltoetsWaardenT{}, samen);
    EXPECT_TRUE(w.heeftPartner);
    EXPECT_EQ(w.client.inkomen, 18000);
    EXPECT_TRUE(w.client.aowPlus);
    EXPECT_EQ(w.partner.inkomen, 24000);
    EXPECT_FALSE(w.partner.aowPlus);
}

TEST_F(SneltoetsHuishoudenTest, WhatTheDossierLeavesUnknownKeepsTheLastInput)
{
    PlannerHuishoudenT leeg;
    leeg.partner = PlannerPersoonT{};
    const SneltoetsWaardenT w = SneltoetsMetHuishouden(vorige(), leeg);
    EXPECT_TRUE(w.heeftPartner);
    EXPECT_EQ(w.client.inkomen, 40000);
    EXPECT_EQ(w.partner.inkomen, 30000);
    EXPECT_TRUE(w.partner.aowPlus);
}

// The home of the dossier's calculation, read with its household: a new
// build's price and its value with the extra work, an existing home's price,
// NHG and the new-build choice as the calculation has them.
struct WoningGevalT
{
    const char *naam;
    int soort;
    double prijs;
    double meerwerk;
    bool nhg;
    std::optional<double> koopsom;
    std::optional<double> marktwaarde;
};

TEST_F(SneltoetsHuishoudenTest, TheHomeOfTheDossiersCalculation)
{
    const WoningGevalT gevallen[] = {
        {"new build", ssAankoopNieuwbouw, 380000, 12500, true, 380000, 392500},
        {"existing home", ssAankoopBestaandeBouw, 315000, 0, false, 315000, std::nullopt},
    };
    for (const WoningGevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewDossierDataT dossier;
        dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen().SpecInkomenClient.InkomenLoon.setValue(false);
        dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen().SpecInkomenClient.Inkomen.setValue(61000);
        auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
        item.SoortScenario.setValue(g.soort);
        if (g.soort == ssAankoopNieuwbouw) {
            NieuwbouwDataT &nb = item.AankoopNieuwbouw.getNieuwbouw();
            nb.Aanneemsom.setValue(g.prijs);
            nb.Meerwerk.setValue(g.meerwerk);
            nb.NHG.setValue(g.nhg);
        } else {
            BestaandeBouwDataT &bb = item.AankoopBestaandeBouw.getBestaandeBouw();
            bb.Koopsom.setValue(g.prijs);
            bb.NHG.setValue(g.nhg);
        }
        SneltoetsWaardenT vorig = vorige();
        vorig.marktwaarde = 300000;
        vorig.nhg = !g.nhg;
        vorig.nieuwbouw = g.soort != ssAankoopNieuwbouw;
        const SneltoetsWaardenT w = SneltoetsMetDossier(vorig, dossier);
        EXPECT_EQ(w.client.inkomen, 61000) << "the income, read as before";
        EXPECT_EQ(w.koopsom, g.koopsom);
        EXPECT_EQ(w.marktwaarde, g.marktwaarde.value_or(300000)) << "a value the calculation lacks stays the last one";
        EXPECT_EQ(w.nhg, g.nhg);
        EXPECT_EQ(w.nieuwbouw, g.soort == ssAankoopNieuwbouw);
        EXPECT_EQ(w.looptijd, QStringLiteral("25")) << "the term stays the adviser's";
    }
}

// A dossier without a calculation, or one whose kind is not chosen yet,
// tells nothing of a home: the adviser's last input stays.
TEST_F(SneltoetsHuishoudenTest, NoCalculationLeavesTheHomeAsTypedLast)
{
    NewDossierDataT zonder;
    EXPECT_FALSE(SneltoetsWoningVan(zonder));
    SneltoetsWaardenT vorig = vorige();
    vorig.nhg = true;
    const SneltoetsWaardenT w = SneltoetsMetDossier(vorig, zonder);
    EXPECT_EQ(w.koopsom, 350000);
    EXPECT_TRUE(w.nhg);

    NewDossierDataT nogGeenSoort;
    static_cast<HypotheekBerekeningItemDataT &>(nogGeenSoort.Scenarios.addNew()).SoortScenario.setNull();
    EXPECT_FALSE(SneltoetsWoningVan(nogGeenSoort));
}

} // namespace
