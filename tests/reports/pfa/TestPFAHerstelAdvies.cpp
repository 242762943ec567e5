// The restoration advice of a mixed insurance: its variables from the
// policy, the proposal's product and the restoration graph's outcome, and
// the document fill that writes them.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHerstelAdvies.h"
#include "reports/pfa/PFAGenerator.h"
#include "reports/pfa/PFAHerstelAdvies.h"

namespace {

class PFAHerstelAdvies : public generator_test::GeneratorTest
{
protected:
    void SetUp() override
    {
        generator_test::GeneratorTest::SetUp();
        polis.KapitaalBijLeven.setValue(100000);
        polis.BestaandePolisGeschatDoelvermogen.setValue(80000);
        polis.Garantiekapitaalgedeelte.setValue(30000);
        polis.Premie.setValue(200);
        polis.Termijn.setValue(TermijnT(1)); // a month: the outlay is 200 a month
        polis.Verzekeringnemers.setValue(1);
        product.naam = QStringLiteral("Gemengde verzekering");
        product.maatschappij = QStringLiteral("De Onderlinge");
        product.premie = 150;
        product.risicoPremie = 20;
        product.looptijd = 15;
        product.eindKapitaal = 80000;
        product.verzekeringnemers = 1; // the new product insures the partner
        uitkomst.verwachtRendement = 4;
        uitkomst.adviesVerwachtEindkapitaal = 95000;
        uitkomst.adviesExtraInleg = 50;
        uitkomst.adviesEindkapitaalNieuwePolis = 15000;
        uitkomst.polisGegarandeerdRendement = 3;
        uitkomst.polisInleg = 120;
    }
    std::unique_ptr<DocVarHerstelAdviesT> vul(HerstelAanpakT anAanpak)
    {
        uitkomst.aanpak = anAanpak;
        auto v = std::make_unique<DocVarHerstelAdviesT>();
        VulHerstelAdvies(*v, polis, product, uitkomst);
        return v;
    }

    GemengdeVerzekeringDataT polis;
    HerstelAdviesProductT product;
    HerstelAdviesUitkomstT uitkomst;
};

TEST_F(PFAHerstelAdvies, EachApproachSetsItsFlagAndTheSecondRefinancingActsAsTheFirst)
{
    struct GevalT
    {
        HerstelAanpakT aanpak;
        bool oversluiten, aanpassen, aanvullen, nietsDoen;
        double totaalInleg, inlegNieuwePolis, risicoPremie;
    };
    // Without a refinancing the cover premium stays blank.
    constexpr double kLeeg = DocVarBasisT::kEmpty;
    for (const GevalT &g : {GevalT{HerstelAanpakT::NietsDoen, false, false, false, true, 150, 150, kLeeg},
                            GevalT{HerstelAanpakT::Oversluiten, true, false, false, false, 150, 150, 20},
                            GevalT{HerstelAanpakT::Aanpassen, false, true, false, false, 150, 30, kLeeg},
                            GevalT{HerstelAanpakT::Aanvullen, false, false, true, false, 270, 150, kLeeg},
                            GevalT{HerstelAanpakT::OversluitenAnders, true, false, false, false, 150, 150, 20}}) {
        SCOPED_TRACE(static_cast<int>(g.aanpak));
        const auto pv = vul(g.aanpak);
        const DocVarHerstelAdviesT &v = *pv;
        EXPECT_EQ(v.isOversluiten, g.oversluiten);
        EXPECT_EQ(v.isAanpassen, g.aanpassen);
        EXPECT_EQ(v.isAanvullen, g.aanvullen);
        EXPECT_EQ(v.isNietsDoen, g.nietsDoen);
        EXPECT_DOUBLE_EQ(v.c_totaalInleg, g.totaalInleg);
        EXPECT_DOUBLE_EQ(v.c_inlegNieuwePolis, g.inlegNieuwePolis);
        EXPECT_DOUBLE_EQ(v.c_risicoPremie, g.risicoPremie);
        EXPECT_EQ(v.isOversluitenMetDekking, g.oversluiten);
        // The estimate equals the new product's end capital and the new
        // charges are lower: a saving on a refinancing only.
        EXPECT_EQ(v.isBesparing, g.oversluiten);
        EXPECT_DOUBLE_EQ(v.b_besparingMaand, g.oversluiten ? 30.0 : 0.0);
        EXPECT_DOUBLE_EQ(v.b_besparingLooptijd, g.oversluiten ? 30.0 * 180 : 0.0);
        EXPECT_FALSE(v.isLijfrente);
    }
}

TEST_F(PFAHerstelAdvies, TheFiguresOfThePolicyTheProductAndTheGraph)
{
    const auto pv = vul(HerstelAanpakT::Oversluiten);
    const DocVarHerstelAdviesT &v = *pv;
    EXPECT_EQ(v.nieuwePolisMijNaam, QStringLiteral("Gemengde verzekering  van De Onderlinge"));
    EXPECT_EQ(v.orgverwachtrendement, QStringLiteral("4,0 %"));
    EXPECT_EQ(v.orggegarandeerdrendement, QStringLiteral("3,0 %"));
    EXPECT_DOUBLE_EQ(v.b_orgtekorthuidigtovgewensteindkapitaal, 20000);
    EXPECT_DOUBLE_EQ(v.b_orgtekortgarantietovgewensteindkapitaal, 70000);
    EXPECT_DOUBLE_EQ(v.b_tekortorgverwachttovnieuwindkapitaal, 5000);
    EXPECT_TRUE(v.IsTekortNaAdvies);
    EXPECT_EQ(v.looptijd, 180);
    EXPECT_TRUE(v.isVerpand);
    EXPECT_TRUE(v.isGarantie);
    EXPECT_FALSE(v.isExtraBetalen);

    // The advice reaches the desired capital: no shortfall after it.
    uitkomst.adviesVerwachtEindkapitaal = 100000;
    EXPECT_FALSE(vul(HerstelAanpakT::Oversluiten)->IsTekortNaAdvies);
    // The new product insures nobody: no cover with the refinancing, its
    // premium blank, whoever holds the current policy.
    product.verzekeringnemers = 3;
    const auto zonderDekking = vul(HerstelAanpakT::Oversluiten);
    EXPECT_DOUBLE_EQ(zonderDekking->c_risicoPremie, DocVarBasisT::kEmpty);
    EXPECT_FALSE(zonderDekking->isOversluitenMetDekking);
}

TEST_F(PFAHerstelAdvies, ExtraPaymentWhenTheProductReachesTheDesiredCapitalAtHigherCharges)
{
    product.eindKapitaal = 100000;
    product.premie = 230;
    const auto pv = vul(HerstelAanpakT::Aanvullen);
    const DocVarHerstelAdviesT &v = *pv;
    EXPECT_TRUE(v.isExtraBetalen);
    EXPECT_DOUBLE_EQ(v.c_ExtraBetalenMaand, 50);
    EXPECT_DOUBLE_EQ(v.b_ExtraBetalenLooptijd, 50.0 * 180);
    EXPECT_FALSE(v.isBesparing);
}

TEST_F(PFAHerstelAdvies, TheProductComesFromTheFirstProposal)
{
    EXPECT_TRUE(HerstelAdviesProduct(polis).naam.isEmpty());
    HerstelAdviesItemDataT &voorstel = polis.HerstelAdvies.addNew();
    HerstelAdviesGenericProductItemDataT &p = voorstel.GenericProduct.getHerstelAdviesGenericProductItem();
    p.ProductMaatschappij.setValue(QStringLiteral("NN"));
    p.Premie.setValue(99);
    p.Looptijd.setValue(12);
    const HerstelAdviesProductT gelezen = HerstelAdviesProduct(polis);
    EXPECT_EQ(gelezen.maatschappij, QStringLiteral("NN"));
    EXPECT_EQ(gelezen.naam, p.ProductKeuze.getDisplayName());
    EXPECT_DOUBLE_EQ(gelezen.premie, 99);
    EXPECT_EQ(gelezen.looptijd, 12);
    EXPECT_EQ(polis.HerstelAdvies.getCount(), 1);
}

TEST_F(PFAHerstelAdvies, TheDocumentGetsTheSetWithoutPrefix)
{
    generator_test::GeneratorOpnameT opname({"DocVarBasis"});
    PFAGeneratorT g(nullptr, *opname.medium, QStringLiteral("Herstel advies.dotx"), dossier->HuidigeSituatie, nullptr,
                    nullptr, QStringLiteral("TP1"), QStringLiteral("Herstel"), opname.diensten);
    uitkomst.aanpak = HerstelAanpakT::OversluitenAnders;
    ASSERT_TRUE(g.FillRestorationAdvice(polis, uitkomst, {}));
    EXPECT_TRUE(g.PFAMode);
    EXPECT_TRUE(opname.waarden->value(QStringLiteral("isOversluiten")).toBool());
    // An amount is written under its name without type prefix.
    EXPECT_EQ(opname.waarden->value(QStringLiteral("orgverwachteindkapitaal")).toString(),
              QStringLiteral("€ 100.000,-"));
    EXPECT_EQ(opname.waarden->value(QStringLiteral("orgverwachtrendement")).toString(), QStringLiteral("4,0 %"));

    // Without document nothing is written.
    generator_test::GeneratorOpnameT zonder({"DocVarBasis"}, false);
    PFAGeneratorT h(nullptr, *zonder.medium, QStringLiteral("Herstel advies.dotx"), dossier->HuidigeSituatie, nullptr,
                    nullptr, QStringLiteral("TP1"), QStringLiteral("Herstel"), zonder.diensten);
    EXPECT_TRUE(h.FillRestorationAdvice(polis, uitkomst, {}));
    EXPECT_TRUE(zonder.log->calls.isEmpty());
}

} // namespace
