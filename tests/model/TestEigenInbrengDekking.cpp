// How far the inventory's savings and shares cover a situation's own money:
// the balances counted, what the construction spends elsewhere, and the
// uncovered part of this situation's own money.

#include "model/EigenInbrengDekking.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"

#include <gtest/gtest.h>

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

} // namespace
