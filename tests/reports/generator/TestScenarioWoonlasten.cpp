// The starting points of the disability and unemployment chapters: which
// policies each person's text lists, the lines of a block, the switches of
// the main set and the texts at their bookmarks in a generated document.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Dates.h"
#include "model/ModelAOV.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "reports/generator/advice/ScenarioWoonlasten.h"

namespace {

using namespace generator_test;

// A filled policy: product 8 (free entry), one amount for the insured.
void woonlastPolis(AOVDataT &p, int aVerzekerden, int aDekking, double aBedrag)
{
    p.Product.setValue(8);
    p.Verzekerden.setValue(aVerzekerden);
    p.Dekking.setValue(aDekking);
    p.VerzekerdBedrag.setValue(aBedrag);
    p.UitkeringsduurAO.setValue(24);
    p.EigenRisicoDuur.setValue(3);
    p.PremieTermijn.setValue(termijnEenmalig);
    p.Contractduur.setValue(5);
    p.BestaandUitkeringduurWWClient.setValue(12);
}

class WoonlastTekstTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { registerDossierModelClasses(); }
    AOVDataT &losse(int n) { return (n == 1 ? constructie().WoonAOV : constructie().WoonAOV2).getAOV(); }
    HypConstructieItemDataT &constructie() { return item.HypotheekConstructie.getHypConstructie(); }
    AOVDataT &bestaande(int n)
    {
        bestaand.AantalBestaandeAOVPolissen.setValue(std::max(bestaand.AantalBestaandeAOVPolissen.getValue(), n));
        return bestaand.BestaandeAOVPolissen.getItems(n - 1);
    }
    std::vector<WoonlastPolisT> polissen() { return WoonlastPolissen(&item, bestaand); }
    QString tekst(WoonlastSituatieT s, bool aPartner, bool aJareneis = true)
    {
        return WoonlastTekst(polissen(), s, aPartner, aJareneis);
    }
    static QStringList titels(const QString &aTekst)
    {
        QStringList lijst;
        for (const QString &regel : aTekst.split(u'\r'))
            if (regel.contains(QStringLiteral("polis")))
                lijst << regel;
        return lijst;
    }

    HypotheekBerekeningItemDataT item;
    AnalyseBestaandeVoorzieningenDataT bestaand;
    static constexpr auto AO = WoonlastSituatieT::Arbeidsongeschiktheid;
    static constexpr auto WW = WoonlastSituatieT::Werkloosheid;
};

TEST_F(WoonlastTekstTest, ASingleClientsSeparatePolicyWithASinglePremium)
{
    woonlastPolis(losse(1), 0, 0, 750.0);
    EXPECT_EQ(tekst(AO, false), QStringLiteral("Losse polis 1\r"
                                               "Eigenaar\tcliënt\r"
                                               "Aanvullende uitkering\t€ 750,- per maand\r"
                                               "Uitkeringsduur AO\t24 maanden\r"
                                               "Eigenrisico AO\t3 maanden\r"
                                               "Contractduur\t5 jaar\r"));
    EXPECT_EQ(tekst(WW, false), QString());
    EXPECT_EQ(tekst(AO, true), QString());
    // A monthly premium has no contract-duration line.
    losse(1).PremieTermijn.setValue(termijnMaand);
    EXPECT_FALSE(tekst(AO, false).contains(QStringLiteral("Contractduur")));
}

TEST_F(WoonlastTekstTest, APolicyForBothIsInBothTextsWithEachPersonsBenefit)
{
    AOVDataT &p = bestaande(1);
    woonlastPolis(p, 2, 3, 0.0);
    p.BestaandVerzekerdBedragClient.setValue(600.0);
    p.BestaandVerzekerdBedragPartner.setValue(400.0);
    p.BestaandBegindatum.setValue(MakeDate(15, 3, 2024));
    p.BestaandLooptijd.setValue(20);
    const QString client = tekst(AO, false);
    const QString partner = tekst(AO, true);
    EXPECT_EQ(client, QStringLiteral("Bestaande polis 1\r"
                                     "Eigenaar\tcliënt\r"
                                     "Aanvullende uitkering\t€ 600,- per maand\r"
                                     "Uitkeringsduur AO\t24 maanden\r"
                                     "Duur eigen risico AO\t3 maanden\r"
                                     "Einddatum\t15-03-2044\r"));
    EXPECT_TRUE(partner.contains(QStringLiteral("Eigenaar\tpartner\r")));
    EXPECT_TRUE(partner.contains(QStringLiteral("Aanvullende uitkering\t€ 400,- per maand\r")));
    // Unemployment: no owner line, the client's unemployment duration for both.
    EXPECT_EQ(tekst(WW, true), QStringLiteral("Bestaande polis 1\r"
                                              "Aanvullende uitkering\t€ 400,- per maand\r"
                                              "Uitkeringsduur WW\t12 maanden\r"
                                              "Duur eigen risico WW\t3 maanden\r"
                                              "Einddatum\t15-03-2044\r"));
    EXPECT_TRUE(tekst(WW, false).contains(QStringLiteral("€ 600,- per maand")));
}

TEST_F(WoonlastTekstTest, BlocksInTheirOrderSeparatedByACarriageReturn)
{
    item.AOVKoopsomMeeFinancieren.setValue(true);
    woonlastPolis(item.WoonAOVKoopsomPolis1.getAOV(), 2, 1, 100.0);
    woonlastPolis(item.WoonAOVKoopsomPolis2.getAOV(), 2, 1, 200.0);
    woonlastPolis(losse(1), 2, 1, 300.0);
    woonlastPolis(losse(2), 2, 1, 400.0);
    woonlastPolis(bestaande(1), 2, 1, 0.0);
    woonlastPolis(bestaande(2), 2, 1, 0.0);
    const QString client = tekst(AO, false);
    EXPECT_EQ(titels(client), (QStringList{"Koopsompolis 1", "Koopsompolis 2", "Losse polis 1", "Losse polis 2",
                                           "Bestaande polis 1", "Bestaande polis 2"}));
    EXPECT_TRUE(client.contains(QStringLiteral("jaar\r\rKoopsompolis 2\r")));
    // The client's second existing policy spells its own-risk line with a capital.
    EXPECT_TRUE(client.contains(QStringLiteral("Bestaande polis 2\rEigenaar\tcliënt\r")));
    EXPECT_TRUE(client.contains(QStringLiteral("Duur Eigen risico AO\t3 maanden")));
    EXPECT_FALSE(tekst(AO, true).contains(QStringLiteral("Duur Eigen risico")));
    EXPECT_TRUE(tekst(WW, false).contains(QStringLiteral("Duur Eigen risico WW")));
    // Without financing the single-premium policies are not listed.
    item.AOVKoopsomMeeFinancieren.setValue(false);
    EXPECT_EQ(titels(tekst(AO, false)).size(), 4);
}

TEST_F(WoonlastTekstTest, CoversPerSituationForBothPersons)
{
    struct GevalT
    {
        int dekking;
        bool ao, ww;
    };
    // 7 pays on disability and on unemployment; 5 on unemployment only, for
    // the partner too; 0, 2 and 6 never on unemployment.
    const GevalT gevallen[] = {{0, true, false}, {1, true, true}, {2, true, false}, {3, true, true},
                               {4, false, false}, {5, false, true}, {6, true, false}, {7, true, true},
                               {8, false, true}};
    woonlastPolis(losse(1), 2, 0, 500.0);
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.dekking);
        losse(1).Dekking.setValue(g.dekking);
        EXPECT_EQ(WoonlastDekkingTelt(AO, g.dekking), g.ao);
        EXPECT_EQ(WoonlastDekkingTelt(WW, g.dekking), g.ww);
        for (bool partner : {false, true}) {
            EXPECT_EQ(!tekst(AO, partner).isEmpty(), g.ao) << partner;
            EXPECT_EQ(!tekst(WW, partner).isEmpty(), g.ww) << partner;
        }
    }
}

TEST_F(WoonlastTekstTest, WhoseTextAPolicyJoinsByItsInsured)
{
    struct GevalT
    {
        int verzekerden;
        bool client, partner;
    };
    const GevalT gevallen[] = {{0, true, false}, {1, false, true}, {2, true, true}, {4, true, true}};
    woonlastPolis(losse(1), 0, 1, 500.0);
    for (const GevalT &g : gevallen) {
        losse(1).Verzekerden.setValue(g.verzekerden);
        EXPECT_EQ(!tekst(AO, false).isEmpty(), g.client) << g.verzekerden;
        EXPECT_EQ(!tekst(AO, true).isEmpty(), g.partner) << g.verzekerden;
    }
}

TEST_F(WoonlastTekstTest, WithoutTheYearsRequirementThePartnerLosesTheFirstSinglePremiumPolicy)
{
    item.AOVKoopsomMeeFinancieren.setValue(true);
    woonlastPolis(item.WoonAOVKoopsomPolis1.getAOV(), 2, 3, 100.0);
    woonlastPolis(item.WoonAOVKoopsomPolis2.getAOV(), 2, 3, 200.0);
    woonlastPolis(losse(1), 2, 3, 300.0);
    EXPECT_EQ(titels(tekst(WW, true, false)), (QStringList{"Koopsompolis 2", "Losse polis 1"}));
    EXPECT_EQ(titels(tekst(WW, true, true)), (QStringList{"Koopsompolis 1", "Koopsompolis 2", "Losse polis 1"}));
    EXPECT_EQ(titels(tekst(WW, false, false)), (QStringList{"Koopsompolis 1", "Koopsompolis 2", "Losse polis 1"}));
    EXPECT_EQ(titels(tekst(AO, true, false)), (QStringList{"Koopsompolis 1", "Koopsompolis 2", "Losse polis 1"}));
}

TEST_F(WoonlastTekstTest, OnlyTheEnteredExistingPoliciesCount)
{
    woonlastPolis(bestaande(1), 0, 0, 0.0);
    woonlastPolis(bestaande(2), 0, 0, 0.0);
    bestaand.AantalBestaandeAOVPolissen.setValue(1);
    EXPECT_EQ(titels(tekst(AO, false)), QStringList{"Bestaande polis 1"});
    // A count beyond the list reads nothing that is not there.
    bestaand.AantalBestaandeAOVPolissen.setValue(5);
    EXPECT_EQ(polissen().size(), 2u);
    EXPECT_EQ(WoonlastPolissen(nullptr, bestaand).size(), 2u);
}

// ---- In the generator.

class WoonlastenGenerator : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        // No policy of the reference advice: each test adds its own.
        advies().AOVKoopsomMeeFinancieren.setValue(false);
        constructie().WoonAOV.getAOV().Product.setValue(0);
        constructie().WoonAOV2.getAOV().Product.setValue(0);
        voorzieningen().AantalBestaandeAOVPolissen.setValue(0);
    }
    HypConstructieItemDataT &constructie() { return advies().HypotheekConstructie.getHypConstructie(); }
    AnalyseBestaandeVoorzieningenDataT &voorzieningen()
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    }
    ScenarioInstellingenDataT &instellingen(bool aWW)
    {
        RisicoEnLifeCycleScenarioDataT &s = dossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario();
        return *(aWW ? s.InstScenarioWerkloosheid : s.InstScenarioArbeidsongeschiktheid).getScenarioInstellingen();
    }
    static QStringList bladwijzers()
    {
        return {"ScenarioZAOuitgangspuntenClient", "ScenarioZAOuitgangspuntenPartner", "ScenarioWWClientOverzicht",
                "ScenarioWWPartnerOverzicht"};
    }
};

TEST_F(WoonlastenGenerator, NothingForEitherTellsTheClientNoneWasTakenOut)
{
    GeneratorOpnameT opname(bladwijzers());
    const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
    FillScenarioZAOUitgangspunten(*g);
    FillScenarioWWUitgangspunten(*g);
    const DocVarT &v = g->DocVar();
    EXPECT_TRUE(v.ZAOHeeftZAOObjectClient);
    EXPECT_TRUE(v.ZAOHeeftZAOObjectPartner);
    EXPECT_EQ(v.ZAOStartJaarAOClient, referentie::kAOJaar);
    EXPECT_EQ(v.ZAOStartJaarAOPartner, referentie::kAOJaar);
    const AnalyseInkomenFieldT &inkomen = dossier->HuidigeSituatie.getHuidigeSituatie().InkomenGegevens;
    EXPECT_EQ(v.ZAOArbeidsverledenClient, inkomen.getSpecInkomenClient().ArbeidsverledenFeitelijk.getValue());
    EXPECT_EQ(v.ZAOArbeidsverledenPartner, inkomen.getSpecInkomenPartner().ArbeidsverledenFeitelijk.getValue());
    EXPECT_TRUE(v.WWHeeftWWObjectClient);
    EXPECT_TRUE(v.WWHeeftWWObjectPartner);
    EXPECT_EQ(opname.log->text("ScenarioZAOuitgangspuntenClient"),
              QStringLiteral("Er zijn geen woonlastenverzekeringen afgesloten."));
    EXPECT_EQ(opname.log->text("ScenarioZAOuitgangspuntenPartner"), QString());
    EXPECT_EQ(opname.log->text("ScenarioWWClientOverzicht"), QString());
    EXPECT_EQ(opname.log->text("ScenarioWWPartnerOverzicht"), QString());
}

TEST_F(WoonlastenGenerator, OnlyAPartnerPolicyLeavesTheClientTextEmpty)
{
    woonlastPolis(constructie().WoonAOV.getAOV(), 1, 1, 450.0);
    GeneratorOpnameT opname(bladwijzers());
    const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
    FillScenarioZAOUitgangspunten(*g);
    FillScenarioWWUitgangspunten(*g);
    EXPECT_EQ(opname.log->text("ScenarioZAOuitgangspuntenClient"), QString());
    EXPECT_TRUE(opname.log->text("ScenarioZAOuitgangspuntenPartner").startsWith("Losse polis 1\rEigenaar\tpartner\r"));
    EXPECT_EQ(opname.log->text("ScenarioWWClientOverzicht"), QString());
    EXPECT_TRUE(opname.log->text("ScenarioWWPartnerOverzicht").contains("€ 450,- per maand"));
}

TEST_F(WoonlastenGenerator, WithoutScenarioYearsThePartnersTextsAreNotWritten)
{
    instellingen(false).ScenarioJaar.setValue(0);
    instellingen(true).ScenarioJaar.setValue(0);
    woonlastPolis(constructie().WoonAOV.getAOV(), 1, 1, 450.0);
    GeneratorOpnameT opname(bladwijzers());
    const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
    FillScenarioZAOUitgangspunten(*g);
    FillScenarioWWUitgangspunten(*g);
    const DocVarT &v = g->DocVar();
    EXPECT_FALSE(v.ZAOHeeftZAOObjectClient);
    EXPECT_FALSE(v.ZAOHeeftZAOObjectPartner);
    EXPECT_FALSE(v.WWHeeftWWObjectPartner);
    EXPECT_EQ(opname.log->text("ScenarioZAOuitgangspuntenPartner"), QStringLiteral("<leeg>"));
    EXPECT_EQ(opname.log->text("ScenarioWWPartnerOverzicht"), QStringLiteral("<leeg>"));
    // Not even a partner block counts then: the client reads that none was taken out.
    EXPECT_EQ(opname.log->text("ScenarioZAOuitgangspuntenClient"),
              QStringLiteral("Er zijn geen woonlastenverzekeringen afgesloten."));
}

TEST_F(WoonlastenGenerator, ThePassWritesTheDisabilityStartingPointsForThePersonalFinancialAdvice)
{
    woonlastPolis(constructie().WoonAOV.getAOV(), 0, 7, 800.0);
    QStringList namen = bladwijzers();
    namen << QStringLiteral("DocVarPersoonlijkFinancieelAdvies");
    GeneratorOpnameT opname(namen);
    const auto g = opname.generator(QStringLiteral("PFA.dotx"), *dossier, &advies());
    ASSERT_TRUE(g->Fill(67, -1, QString()));
    EXPECT_TRUE(opname.log->text("ScenarioZAOuitgangspuntenClient").contains("€ 800,- per maand"));
    // The pass runs the disability part only.
    EXPECT_EQ(opname.log->text("ScenarioWWClientOverzicht"), QStringLiteral("<leeg>"));
}

} // namespace
