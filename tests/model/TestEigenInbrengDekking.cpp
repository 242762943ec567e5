// How far the inventory's savings and shares cover a situation's own money:
// the balances counted, what the construction spends elsewhere, and the
// uncovered part of this situation's own money.

#include "model/EigenInbrengDekking.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void vul(AnalyseHuidigVermogenArrayFieldT &aLijst, DataIntegerFieldT &anAantal, std::initializer_list<double> aWaarden)
{
    int n = 0;
    for (double w : aWaarden)
        aLijst.getItems(n++).HuidigeWaarde.setValue(w);
    anAantal.setValue(n);
}

TEST(EigenInbrengDekking, TheBalancesAreSavingsAndSharesAboveZeroWithinTheirCounts)
{
    AnalyseBestaandeVoorzieningenDataT v;
    vul(v.BestaandeSpaartegoeden, v.AantalBestaandeSpaartegoeden, {5000, 0, -100, 2500});
    vul(v.BestaandeAandelentegoeden, v.AantalBestaandeAandelentegoeden, {1000});
    EXPECT_EQ(TegoedenVoorInbreng(v), 8500);
    // An item beyond the count is not the household's.
    v.AantalBestaandeSpaartegoeden.setValue(1);
    EXPECT_EQ(TegoedenVoorInbreng(v), 6000);
}

TEST(EigenInbrengDekking, TheUncoveredPartOfTheOwnMoney)
{
    struct GevalT
    {
        const char *wat;
        std::initializer_list<double> spaar;
        double storting; // the construction's own policy's first deposit
        double eigenGeld;
        double nietGedekt;
    };
    const GevalT gevallen[] = {
        {"no savings at all: all of it", {}, 0, 20000, 20000},
        {"savings cover it", {15000, 10000}, 0, 20000, 0},
        {"savings cover part", {12500}, 0, 20000, 7500},
        {"a deposit elsewhere eats the savings first", {25000}, 10000, 20000, 5000},
        {"never more than the own money itself", {}, 10000, 20000, 20000},
        {"no own money, nothing uncovered", {}, 10000, 0, 0},
    };
    for (const GevalT &g : gevallen) {
        AnalyseBestaandeVoorzieningenDataT v;
        vul(v.BestaandeSpaartegoeden, v.AantalBestaandeSpaartegoeden, g.spaar);
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(ssAankoopNieuwbouw);
        b.AankoopNieuwbouw.getNieuwbouw().EigenGeld.setValue(g.eigenGeld);
        GemengdeVerzekeringDataT &polis = b.HypotheekConstructie.getHypConstructie().GemengdeVerzekering.getObject();
        polis.Product.setValue(QStringLiteral("GV"));
        polis.Aanvangsstorting.setValue(g.storting);
        EXPECT_EQ(EigenGeldElders(b), g.storting) << g.wat;
        EXPECT_EQ(GebruiktEigenGeld(b), g.storting + g.eigenGeld) << g.wat;
        EXPECT_EQ(NietGedektEigenGeld(v, b, g.eigenGeld), g.nietGedekt) << g.wat;
    }
}

// The part of each balance the calculation puts into the home: the own
// money taken from the savings, then the shares, in their order; what S.10
// specified per item when the adviser specified any.
TEST(EigenInbrengDekking, ThePartOfEachBalanceThatGoesIntoTheHome)
{
    struct GevalT
    {
        const char *wat;
        std::initializer_list<double> spaar;
        std::initializer_list<double> aandelen;
        std::initializer_list<double> gespecificeerd; // S.10's amount per savings item
        double eigenGeld;
        std::vector<double> deel; // per savings item, then per share item
    };
    const GevalT gevallen[] = {
        {"the issue's household: € 40.000 of € 40.367", {40367}, {}, {}, 40000, {40000}},
        {"the first savings first, then the next", {15000, 10000}, {}, {}, 20000, {15000, 5000}},
        {"the shares after the savings", {5000}, {8000}, {}, 9000, {5000, 4000}},
        {"own money above the balances: each balance whole", {5000}, {}, {}, 9000, {5000}},
        {"no own money: nothing", {5000}, {}, {}, 0, {0}},
        {"S.10's specification wins", {15000, 10000}, {}, {0, 7000}, 20000, {0, 7000}},
        {"never above the balance", {15000}, {}, {18000}, 20000, {15000}},
    };
    for (const GevalT &g : gevallen) {
        AnalyseBestaandeVoorzieningenDataT v;
        vul(v.BestaandeSpaartegoeden, v.AantalBestaandeSpaartegoeden, g.spaar);
        vul(v.BestaandeAandelentegoeden, v.AantalBestaandeAandelentegoeden, g.aandelen);
        int n = 0;
        for (double d : g.gespecificeerd)
            v.BestaandeSpaartegoeden.getItems(n++).DeelVerlagenHypo.setValue(d);
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(ssAankoopNieuwbouw);
        b.AankoopNieuwbouw.getNieuwbouw().EigenGeld.setValue(g.eigenGeld);
        std::vector<double> deel;
        for (int k = 0; k < int(g.spaar.size()); ++k)
            deel.push_back(InbrengUitTegoed(v, b, v.BestaandeSpaartegoeden.getItems(k)));
        for (int k = 0; k < int(g.aandelen.size()); ++k)
            deel.push_back(InbrengUitTegoed(v, b, v.BestaandeAandelentegoeden.getItems(k)));
        EXPECT_EQ(deel, g.deel) << g.wat;
    }
    // An item beyond its list's count is not one of the balances.
    AnalyseBestaandeVoorzieningenDataT v;
    vul(v.BestaandeSpaartegoeden, v.AantalBestaandeSpaartegoeden, {5000, 5000});
    v.AantalBestaandeSpaartegoeden.setValue(1);
    HypotheekBerekeningItemDataT b;
    b.SoortScenario.setValue(ssAankoopNieuwbouw);
    b.AankoopNieuwbouw.getNieuwbouw().EigenGeld.setValue(8000);
    EXPECT_EQ(InbrengUitTegoed(v, b, v.BestaandeSpaartegoeden.getItems(1)), 0);
}

} // namespace
