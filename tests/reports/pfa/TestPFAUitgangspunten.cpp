// The scenario chapters' starting points in the personal financial advice:
// written by the document's own chapter contents for the chapters whose
// bookmarks it holds, their variables at once.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "calculation/objects/AOWCalculationObject.h"
#include "model/ModelHuidigeSituatie.h"
#include "reports/pfa/PFAGenerator.h"
#include "reports/pfa/PFAUitgangspunten.h"

namespace {

using namespace generator_test;

class PFAUitgangspunten : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int aPersoon, const HuidigeSituatieFieldT &) {
            return aPersoon == 0 ? 250.0 : 0.0;
        });
    }
    void TearDown() override { AOWCalculationObjectT::setMaandbedragInAOWJaarBron({}); }

    std::unique_ptr<PFAGeneratorT> generator(GeneratorOpnameT &anOpname, HypotheekBerekeningItemDataT *anItem)
    {
        return std::make_unique<PFAGeneratorT>(nullptr, *anOpname.medium, QStringLiteral("PFA_Basis.dotx"),
                                               dossier->HuidigeSituatie, anItem, nullptr, QStringLiteral("TP1"),
                                               QStringLiteral("PFA"), anOpname.diensten);
    }
};

TEST_F(PFAUitgangspunten, TheDocumentsOwnChapterContentsWriteTheChaptersItHolds)
{
    GeneratorOpnameT opname({"TabelSOUitgangspuntenLeningdelen", "TabelSOUitgangspuntenVerzekeringen",
                             "ScenarioZAOuitgangspuntenClient", "ScenarioWWClientOverzicht"});
    const auto g = generator(opname, &advies());
    // The chapter contents the program gives a run.
    const PFADienstenT diensten = PFAGeneratorT::MetProgrammaDiensten({});
    ASSERT_TRUE(diensten.vulHoofdstukken(*g, true));
    EXPECT_TRUE(g->PFAMode);
    EXPECT_TRUE(opname.log->text("TabelSOUitgangspuntenLeningdelen").startsWith("Totale hypotheeksom: \t\t\t€ 300.000\r"));
    EXPECT_NE(opname.log->text("TabelSOUitgangspuntenVerzekeringen"), QStringLiteral("<leeg>"));
    EXPECT_NE(opname.log->text("ScenarioZAOuitgangspuntenClient"), QStringLiteral("<leeg>"));
    EXPECT_NE(opname.log->text("ScenarioWWClientOverzicht"), QStringLiteral("<leeg>"));
    // The partner's chapters are not in this document.
    EXPECT_EQ(opname.log->text("ScenarioZAOuitgangspuntenPartner"), QStringLiteral("<leeg>"));

    // The variables reach the document at once: the state-pension totals of
    // both persons and the chapters' switches.
    const QHash<QString, QVariant> &w = *opname.waarden;
    const DocVarT &v = g->DocVar();
    ASSERT_NE(v.ClientSet(), nullptr);
    ASSERT_NE(v.PartnerSet(), nullptr);
    EXPECT_DOUBLE_EQ(v.ClientSet()->b_AOWTotaal, 3000.0);
    EXPECT_DOUBLE_EQ(v.PartnerSet()->b_AOWTotaal, 0.0);
    EXPECT_GT(v.ClientSet()->b_UPOAOWTotaal, 3000.0);
    int aowVariabelen = 0;
    for (auto it = w.cbegin(); it != w.cend(); ++it)
        aowVariabelen += it.key().contains(QStringLiteral("UPOAOWTotaal")) ? 1 : 0;
    EXPECT_EQ(aowVariabelen, 2);
    EXPECT_TRUE(w.value("ZAOHeeftZAOObjectClient").toBool());
    EXPECT_EQ(w.value("ZAOStartJaarAOClient").toString(), QString::number(referentie::kAOJaar));
    EXPECT_TRUE(w.value("WWHeeftWWObjectClient").toBool());
}

TEST_F(PFAUitgangspunten, NothingWithoutTheBookmarksOrWithoutACalculation)
{
    AOWCalculationObjectT::setMaandbedragInAOWJaarBron({});
    GeneratorOpnameT zonder({"DocVarBasis"});
    const auto g = generator(zonder, &advies());
    FillPFAScenarioUitgangspunten(*g);
    EXPECT_TRUE(zonder.log->texts.empty());
    EXPECT_EQ(g->DocVar().ClientSet(), nullptr);

    GeneratorOpnameT metBladwijzers({"TabelSOUitgangspuntenVerzekeringen", "ScenarioZAOuitgangspuntenClient"});
    const auto zonderItem = generator(metBladwijzers, nullptr);
    FillPFAScenarioUitgangspunten(*zonderItem);
    EXPECT_TRUE(metBladwijzers.log->texts.empty());
}

} // namespace
