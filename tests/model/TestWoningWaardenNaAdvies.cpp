// What the home is worth once the advice is in force: the values after a
// renovation the advice finances, the property tax of the WOZ value after
// it, and the current home's values where the advice renovates nothing.

#include "model/WoningWaardenNaAdvies.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "tests/calculation/Cijfers2026.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class WoningWaardenNaAdviesTest : public ::testing::Test
{
public:
    void SetUp() override { FinancieringWaardenT::setLookup([](int, double aDefault) { return aDefault; }); }
    void TearDown() override { FinancieringWaardenT::setLookup({}); }

    // The current home (€ 400.000, WOZ € 380.000, the tax its default) and
    // the collateral of a purchase (€ 300.000, WOZ € 280.000).
    void bouwWoningen()
    {
        HuidigeSituatieDataT &hs = fHuidig.getHuidigeSituatie();
        hs.OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = koopwoning();
        koop.VVW.setValue(400000.0);
        koop.WOZwaarde.setValue(380000.0);
        OnderpandItemDataT &o = onderpand();
        o.VVW.setValue(300000.0);
        o.WOZwaarde.setValue(280000.0);
        koop.OZBNotDefault.setValue(false);
    }

    HSKoopFieldT &koopwoning() { return fHuidig.getHuidigeSituatie().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    OnderpandItemDataT &onderpand()
    {
        return fHuidig.getHuidigeSituatie().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    }

    HuidigeSituatieFieldT fHuidig{QStringLiteral("HuidigeSituatie")};
};

// The property tax is € 2,75 per € 2.500 of WOZ value, whole euros down:
// 380.000 → 418, 420.000 → 462, 300.000 → 330.
TEST_F(WoningWaardenNaAdviesTest, TheValuesAfterTheRenovationHoldWithTheTaxOfTheirWOZValue)
{
    struct RijT
    {
        const char *naam;
        int soort;
        std::function<void(WoningWaardenNaAdviesTest &, HypotheekBerekeningItemDataT &)> vul;
        WoningWaardenT verwacht;
        bool verbouwtHuidige;
    };
    const auto verbouwing = [](VerhogenDataT &v, double aWOZ) {
        v.Verbouwingsbedrag.setValue(40000.0);
        v.VOVWaardeNaVerbouwing.setValue(440000.0);
        v.WOZWaardeNaVerbouwing.setValue(aWOZ);
    };
    const RijT rijen[] = {
        {"increase without renovation: the page's old values after it are stale", ssVerhogen,
         [](WoningWaardenNaAdviesTest &, HypotheekBerekeningItemDataT &b) {
             b.Verhogen.getVerhogen().VOVWaardeNaVerbouwing.setValue(440000.0);
             b.Verhogen.getVerhogen().WOZWaardeNaVerbouwing.setValue(420000.0);
         },
         {400000.0, 380000.0, 418.0}, false},
        {"increase for a renovation", ssVerhogen,
         [&](WoningWaardenNaAdviesTest &, HypotheekBerekeningItemDataT &b) { verbouwing(b.Verhogen.getVerhogen(), 420000.0); },
         {440000.0, 420000.0, 462.0}, true},
        {"renovation with the tax typed after it", ssVerhogen,
         [&](WoningWaardenNaAdviesTest &, HypotheekBerekeningItemDataT &b) {
             verbouwing(b.Verhogen.getVerhogen(), 420000.0);
             b.Verhogen.getVerhogen().OZBWaardeNaVerbouwing.setValue(500.0);
             b.Verhogen.getVerhogen().OZBWaardeNaVerbouwingNotDefault.setValue(true);
         },
         {440000.0, 420000.0, 500.0}, true},
        {"renovation leaving the WOZ value: the tax typed on the home holds", ssVerhogen,
         [&](WoningWaardenNaAdviesTest &t, HypotheekBerekeningItemDataT &b) {
             verbouwing(b.Verhogen.getVerhogen(), 380000.0);
             t.koopwoning().OZB.setValue(450.0);
             t.koopwoning().OZBNotDefault.setValue(true);
         },
         {440000.0, 380000.0, 450.0}, true},
        {"renovation with a new WOZ value: the tax typed for the old one no longer", ssVerhogen,
         [&](WoningWaardenNaAdviesTest &t, HypotheekBerekeningItemDataT &b) {
             verbouwing(b.Verhogen.getVerhogen(), 420000.0);
             t.koopwoning().OZB.setValue(450.0);
             t.koopwoning().OZBNotDefault.setValue(true);
         },
         {440000.0, 420000.0, 462.0}, true},
        {"second mortgage for a renovation", ssTweedeHypotheek,
         [](WoningWaardenNaAdviesTest &, HypotheekBerekeningItemDataT &b) {
             TweedeHypotheekDataT &t = b.TweedeHypotheek.getTweedeHypotheek();
             t.Verbouwingsbedrag.setValue(20000.0);
             t.VOVWaardeNaVerbouwing.setValue(415000.0);
             t.WOZWaardeNaVerbouwing.setValue(420000.0);
         },
         {415000.0, 420000.0, 462.0}, true},
        {"existing home bought and renovated: the bought home, not the current one", ssAankoopBestaandeBouw,
         [](WoningWaardenNaAdviesTest &, HypotheekBerekeningItemDataT &b) {
             BestaandeBouwDataT &a = b.AankoopBestaandeBouw.getBestaandeBouw();
             a.Verbouwingskosten.setValue(25000.0);
             a.VOVWaardeNaVerbouwing.setValue(330000.0);
             a.WOZWaardeNaVerbouwing.setValue(300000.0);
         },
         {330000.0, 300000.0, 330.0}, false},
        {"no financing object: the current home", ssLosScenario,
         [](WoningWaardenNaAdviesTest &, HypotheekBerekeningItemDataT &) {}, {400000.0, 380000.0, 418.0}, false},
    };
    for (const RijT &rij : rijen) {
        SCOPED_TRACE(rij.naam);
        bouwWoningen();
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(rij.soort);
        rij.vul(*this, b);
        const WoningWaardenT w = WoningWaardenNaAdvies(b, fHuidig, cijfers2026());
        EXPECT_DOUBLE_EQ(w.marktwaarde, rij.verwacht.marktwaarde);
        EXPECT_DOUBLE_EQ(w.wozWaarde, rij.verwacht.wozWaarde);
        EXPECT_DOUBLE_EQ(w.ozbPerJaar, rij.verwacht.ozbPerJaar);
        EXPECT_EQ(VerbouwtHuidigeWoning(b), rij.verbouwtHuidige);
    }
    // Today's home beside it, whatever the advice.
    bouwWoningen();
    const WoningWaardenT vandaag = HuidigeWoningWaarden(fHuidig, cijfers2026());
    EXPECT_DOUBLE_EQ(vandaag.marktwaarde, 400000.0);
    EXPECT_DOUBLE_EQ(vandaag.wozWaarde, 380000.0);
    EXPECT_DOUBLE_EQ(vandaag.ozbPerJaar, 418.0);
}

// The label of the home the advice finances: a change of the current home
// has the one typed with it, a purchase the bought home's.
TEST_F(WoningWaardenNaAdviesTest, TheLabelIsTheOneOfTheHomeTheAdviceFinances)
{
    bouwWoningen();
    koopwoning().EnergieLabel.setValue(4);  // "D"
    onderpand().EnergieLabel.setValue(7);   // "A"
    const struct
    {
        const char *naam;
        int soort;
        const char *label;
    } gevallen[] = {{"increase", ssVerhogen, "D"},
                    {"second mortgage", ssTweedeHypotheek, "D"},
                    {"refinancing", ssOversluiten, "D"},
                    {"purchase", ssAankoopBestaandeBouw, "A"}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(g.soort);
        EXPECT_EQ(OnderpandEnergielabel(b, fHuidig).getDisplayName().toStdString(), g.label);
    }
}

} // namespace
