// The construction step's rules: which of its children is passed over, the
// loan-to-value percentages and the last loan part.

#include "pages/construction/ConstructieRegels.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelVermogen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One loan part filled: the usual advice.
ConstructieSkipInvoerT constructieEenDeel()
{
    ConstructieSkipInvoerT i;
    i.leningdeelLeeg = {false, true, true, true, true};
    i.soortScenario = 1;
    return i;
}

struct ConstructieSkipGevalT
{
    std::string naam;
    std::function<void(ConstructieSkipInvoerT &)> zet;
    int slot;
    bool overgeslagen;
};

TEST(ConstructieSkip, TheRulesPerChild)
{
    const std::vector<ConstructieSkipGevalT> gevallen = {
        {"one loan part skips C.1a", [](auto &) {}, slotLeningdeelVerdeling, true},
        {"a staff arrangement shows C.1a", [](auto &i) { i.arrangementId = "asrb_pam"; }, slotLeningdeelVerdeling,
         false},
        {"two loan parts show C.1a", [](auto &i) { i.leningdeelLeeg[1] = false; }, slotLeningdeelVerdeling, false},
        {"loan part 1 filled is shown", [](auto &) {}, slotLeningdeel1, false},
        {"part 2 empty, part 3 filled: 2 skipped",
         [](auto &i) { i.leningdeelLeeg[2] = false; }, slotLeningdeel2, true},
        {"part 2 empty, part 3 filled: 3 shown",
         [](auto &i) { i.leningdeelLeeg[2] = false; }, slotLeningdeel3, false},
        {"kind 7 shows kl.0", [](auto &i) { i.soortScenario = 7; }, slotKoppelingLeningdelen, false},
        {"kind 1 skips kl.0", [](auto &) {}, slotKoppelingLeningdelen, true},
        {"no existing provisions skip kb.0", [](auto &) {}, slotKoppelingBestaande, true},
        {"existing provisions show kb.0", [](auto &i) { i.bestaandeVoorzieningen = true; }, slotKoppelingBestaande,
         false},
        {"current situation: kb.0 with provisions",
         [](auto &i) { i.huidigeSituatieModus = true; i.bestaandeVoorzieningen = true; }, slotKoppelingBestaande,
         false},
        {"current situation: quality mark with KFDMotivatie",
         [](auto &i) { i.huidigeSituatieModus = true; i.kfdMotivatie = true; }, slotKeurmerk, false},
        {"current situation: quality mark without KFDMotivatie",
         [](auto &i) { i.huidigeSituatieModus = true; }, slotKeurmerk, true},
        {"current situation: C.1 skipped", [](auto &i) { i.huidigeSituatieModus = true; }, slotConstructieOverzicht,
         true},
        {"current situation: loan part skipped", [](auto &i) { i.huidigeSituatieModus = true; }, slotLeningdeel1,
         true},
        {"current situation: advice report skipped", [](auto &i) { i.huidigeSituatieModus = true; },
         slotRapportageAdvies, true},
        {"jump: C.1 shown", [](auto &i) { i.sprong = true; }, slotConstructieOverzicht, false},
        {"jump: loan part skipped", [](auto &i) { i.sprong = true; }, slotLeningdeel1, true},
        {"jump: advice report skipped", [](auto &i) { i.sprong = true; }, slotRapportageAdvies, true},
        {"jump in current situation: kb.0 with provisions",
         [](auto &i) { i.sprong = true; i.huidigeSituatieModus = true; i.bestaandeVoorzieningen = true; },
         slotKoppelingBestaande, false},
        {"jump in current situation: C.1 skipped",
         [](auto &i) { i.sprong = true; i.huidigeSituatieModus = true; }, slotConstructieOverzicht, true},
        {"Ka.1 never", [](auto &) {}, slotAandachtsPunten, true},
        {"Ka.2 never", [](auto &) {}, slotDisclaimer, true},
        {"advice report always", [](auto &) {}, slotRapportageAdvies, false},
        {"NHG motivation always", [](auto &) {}, slotCHF, false},
        {"free-standing term life without product", [](auto &) {}, slotLosseRisicoverzekering, true},
        {"free-standing term life with product", [](auto &i) { i.losseRisicoProduct = "ORV"; },
         slotLosseRisicoverzekering, false},
        {"free-standing term life linked",
         [](auto &i) { i.losseRisicoProduct = "XXXXRIS"; i.losseRisicoGekoppeld = true; },
         slotLosseRisicoverzekering, true},
        {"bridging loan off", [](auto &) {}, slotOverbrugging, true},
        {"bridging loan on", [](auto &i) { i.overbrugging = true; }, slotOverbrugging, false},
        {"investment account without product", [](auto &) {}, slotBeleggen, true},
        {"investment account with product", [](auto &i) { i.rekeningProduct = "BRALG"; }, slotBeleggen, false},
        {"client income protection none", [](auto &) {}, slotAOVClient, true},
        {"client income protection chosen", [](auto &i) { i.aovClient = 2; }, slotAOVClient, false},
        {"partner income protection none", [](auto &i) { i.aovClient = 2; }, slotAOVPartner, true},
        {"partner income protection chosen", [](auto &i) { i.aovPartner = 8; }, slotAOVPartner, false},
        {"NHB.1 off", [](auto &) {}, slotNatHypBond, true},
        {"NHB.1 on", [](auto &i) { i.natHypoBondAan = true; }, slotNatHypBond, false},
        {"KS.1 without subsidy", [](auto &) {}, slotKoopsubsidie, true},
        {"KS.1 with subsidy", [](auto &i) { i.koopsubsidie = true; }, slotKoopsubsidie, false},
        {"C.4, CV.1, B.4 by their own answer", [](auto &i) { i.kindOverbodig = true; }, slotConstructieValidatie,
         true},
        {"CV.1 with messages", [](auto &) {}, slotConstructieValidatie, false},
        {"C.4 superfluous", [](auto &i) { i.kindOverbodig = true; }, slotConstructieSpecifiek, true},
        {"B.4 with questions", [](auto &) {}, slotCompliance, false},
        {"quality mark without KFDMotivatie", [](auto &) {}, slotKeurmerk, true},
        {"quality mark with KFDMotivatie", [](auto &i) { i.kfdMotivatie = true; }, slotKeurmerk, false},
        // The current loan parts in the construction.
        {"purchase, mortgage stays behind", [](auto &) {}, slotHuidigeLeningdelen, true},
        {"purchase, mortgage moves along", [](auto &i) { i.hypotheekMeeverhuizen = true; }, slotHuidigeLeningdelen,
         false},
        {"conversion, every filled part converted",
         [](auto &i) {
             i.soortScenario = 7;
             i.huidigDeelIngevuld = {true, true, false, false};
             i.huidigDeelOmzetten = {true, true, false, false};
         },
         slotHuidigeLeningdelen, true},
        {"conversion, one filled part stays",
         [](auto &i) {
             i.soortScenario = 7;
             i.huidigDeelIngevuld = {true, true, false, false};
             i.huidigDeelOmzetten = {true, false, false, false};
         },
         slotHuidigeLeningdelen, false},
        {"conversion, an unfilled part unconverted does not count",
         [](auto &i) {
             i.soortScenario = 7;
             i.huidigDeelIngevuld = {true, false, false, false};
             i.huidigDeelOmzetten = {true, false, false, false};
         },
         slotHuidigeLeningdelen, true},
        {"conversion without a filled part", [](auto &i) { i.soortScenario = 7; }, slotHuidigeLeningdelen, true},
        {"refinancing skips HLIC.1", [](auto &i) { i.soortScenario = 3; i.hypotheekMeeverhuizen = true; },
         slotHuidigeLeningdelen, true},
        {"outside the slots", [](auto &) {}, 26, true},
    };
    for (const ConstructieSkipGevalT &g : gevallen) {
        ConstructieSkipInvoerT i = constructieEenDeel();
        g.zet(i);
        EXPECT_EQ(ConstructieSlotOvergeslagen(g.slot, i), g.overgeslagen) << g.naam;
    }
}

TEST(ConstructieSkip, TheModelIsReadIntoTheRule)
{
    HypotheekBerekeningItemDataT berekening;
    HypConstructieItemDataT &c = berekening.HypotheekConstructie.getHypConstructie();
    while (c.LeningDelen.getCount() < 5)
        c.LeningDelen.addNew();
    c.LeningDelen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
    c.LeningDelen.getItems(2).Arrangement.setValue(QStringLiteral("KLAF"));
    c.WoonAOV2.getAOV().Product.setValue(8);
    c.Overbrugging.setValue(true);
    berekening.SoortScenario.setValue(7);
    HuidigeSituatieFieldT veld(QStringLiteral("HuidigeSituatie"));
    HuidigeSituatieDataT &hs = veld.getHuidigeSituatie();
    veld.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen().AantalBestaandeAOVPolissen.setValue(1);
    hs.AlgemeneGegevens.getAnalyseAlgemeen().KlantProfielNew.getKlantProfielNew().KFDMotivatie.setValue(true);
    HSKoopFieldT &koop = hs.getHuidigeWoonsituatie().Koop;
    koop.deel(2).IngangsDatum->setValue(40000);
    koop.Deel2Omzetten.setValue(true);

    const ConstructieSkipInvoerT i = ConstructieSkipInvoer(berekening, &veld);
    EXPECT_EQ(i.leningdeelLeeg, (std::array<bool, 5>{false, true, false, true, true}));
    EXPECT_EQ(i.soortScenario, 7);
    EXPECT_EQ(i.aovPartner, 8);
    EXPECT_EQ(i.aovClient, 0);
    EXPECT_TRUE(i.overbrugging);
    EXPECT_TRUE(i.bestaandeVoorzieningen);
    EXPECT_TRUE(i.kfdMotivatie);
    EXPECT_FALSE(IsConstructieVanToepassing(hs));
    EXPECT_EQ(i.huidigDeelIngevuld, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_EQ(i.huidigDeelOmzetten, (std::array<bool, 4>{false, true, false, false}));
    EXPECT_TRUE(ConstructieSlotOvergeslagen(slotHuidigeLeningdelen, i)) << "the one filled part is converted";
}

TEST(ConstructiePercentage, ThreeDecimalsHalvesToEven)
{
    struct ConstructiePercentageGevalT
    {
        double bedrag, waarde;
        bool nhg;
        double verwacht;
    };
    const ConstructiePercentageGevalT gevallen[] = {
        {300000, 250000, false, 120.0},
        {300000, 250000, true, 0.0},
        {300000, 0, false, 0.0},
        {1, 200000, false, 0.0},
        {3, 200000, false, 0.002},
        {5, 200000, false, 0.002},
        {7, 200000, false, 0.004},
        {200000, 300000, false, 66.667},
    };
    for (const ConstructiePercentageGevalT &g : gevallen)
        EXPECT_DOUBLE_EQ(ConstructiePercentage(g.bedrag, g.waarde, g.nhg), g.verwacht)
            << g.bedrag << " / " << g.waarde << (g.nhg ? " NHG" : "");
}

TEST(ConstructieLaatsteLeningdeel, TheFirstEmptyPartEndsTheList)
{
    const QString a = QStringLiteral("A");
    const std::array<QString, 5> eenEnDrie{a, QString(), a, QString(), QString()};
    EXPECT_TRUE(IsLaatsteLeningdeel(eenEnDrie, 0));
    EXPECT_FALSE(IsLaatsteLeningdeel(eenEnDrie, 2));
    const std::array<QString, 5> drie{a, a, a, QString(), QString()};
    EXPECT_FALSE(IsLaatsteLeningdeel(drie, 0));
    EXPECT_TRUE(IsLaatsteLeningdeel(drie, 2));
    const std::array<QString, 5> alle{a, a, a, a, a};
    EXPECT_TRUE(IsLaatsteLeningdeel(alle, 4));
    EXPECT_FALSE(IsLaatsteLeningdeel(alle, 3));
}

} // namespace
