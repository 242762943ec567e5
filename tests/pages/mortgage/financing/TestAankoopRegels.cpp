// The rules both purchase pages share: residual debt under NHG per present
// home, and what the purchase-subsidy test shows.

#include "pages/mortgage/financing/common/AankoopRegels.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"

#include <gtest/gtest.h>

namespace {

struct ArWoningT
{
    bool eigen = false;
    double box1 = 0;
    double box3 = 0;
    bool nhg = false;
};

struct ArRestschuldGevalT
{
    const char *naam;
    bool partner;
    ArWoningT client;
    ArWoningT partnerWoning;
    bool buitenNHG;
};

// Each home is worth 200,000 and costs 5,000 to sell.
class RestschuldOnderNHG : public ::testing::TestWithParam<ArRestschuldGevalT>
{
protected:
    void zet(bool isClient, const ArWoningT &w)
    {
        HuidigeSituatieDataT &h = dossier.HuidigeSituatie.getHuidigeSituatie();
        auto &spec = h.OnderpandGegevens.getSpecificatiegegevens();
        (isClient ? spec.HuidigeWoonSituatieClient : spec.HuidigeWoonSituatiePartner).setValue(w.eigen ? 1 : 2);
        HSKoopFieldT &koop = const_cast<HSKoopFieldT &>(h.koop(isClient));
        koop.VVW.setValue(200000);
        koop.VerkoopKosten.setValue(5000);
        koop.deel(1).BedragBox1->setValue(w.box1);
        koop.deel(1).BedragBox3->setValue(w.box3);
        koop.NHGgarantie.setValue(w.nhg);
    }
    NewDossierDataT dossier;
};

TEST_P(RestschuldOnderNHG, AHomeWithAShortfallAndNoNHGFails)
{
    const ArRestschuldGevalT &g = GetParam();
    dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(
        g.partner ? 1 : 2);
    zet(true, g.client);
    zet(false, g.partnerWoning);
    EXPECT_EQ(situatie::RestschuldBuitenNHG(dossier.HuidigeSituatie), g.buitenNHG);
}

INSTANTIATE_TEST_SUITE_P(
    Woningen, RestschuldOnderNHG,
    ::testing::Values(
        ArRestschuldGevalT{"ClientShortfallWithoutNHG", false, {true, 220000, 0, false}, {}, true},
        ArRestschuldGevalT{"ClientShortfallWithNHG", false, {true, 220000, 0, true}, {}, false},
        ArRestschuldGevalT{"SellingCostsMakeTheShortfall", false, {true, 197000, 0, false}, {}, true},
        ArRestschuldGevalT{"NoShortfall", false, {true, 190000, 0, false}, {}, false},
        // The box-3 part moves to the new mortgage on its own line.
        ArRestschuldGevalT{"OnlyTheBox3PartIsShort", false, {true, 150000, 80000, false}, {}, false},
        ArRestschuldGevalT{"ARentedHomeDoesNotCount", false, {false, 220000, 0, false}, {}, false},
        // Two shortfalls of which one had NHG: the other's part of the debt
        // did not come from an NHG mortgage.
        ArRestschuldGevalT{"TwoShortfallsOneWithNHG", true, {true, 220000, 0, true}, {true, 230000, 0, false}, true},
        ArRestschuldGevalT{"TwoShortfallsBothWithNHG", true, {true, 220000, 0, true}, {true, 230000, 0, true}, false},
        ArRestschuldGevalT{"ThePartnersHomeWithoutAPartner", false, {true, 190000, 0, false}, {true, 230000, 0, false},
                         false}),
    [](const ::testing::TestParamInfo<ArRestschuldGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST(Koopsubsidie, TheSpentBudgetDisablesTheBoxWhateverTheTest)
{
    const situatie::KoopsubsidieUitslagT op = situatie::BepaalKoopsubsidie(true, true, QString(), true);
    EXPECT_FALSE(op.aan);
    EXPECT_TRUE(op.redenKnop);
    EXPECT_EQ(op.label, QStringLiteral("Het beschikbare budget voor koopsubsidie is op."));

    const situatie::KoopsubsidieUitslagT mogelijk = situatie::BepaalKoopsubsidie(false, true, QString(), false);
    EXPECT_TRUE(mogelijk.aan);
    EXPECT_TRUE(mogelijk.icoon);
    EXPECT_FALSE(mogelijk.redenKnop);
    EXPECT_EQ(mogelijk.label, QStringLiteral("Aanvrager komt mogelijk in aanmerking voor koopsubsidie"));

    const situatie::KoopsubsidieUitslagT niet =
        situatie::BepaalKoopsubsidie(false, false, QStringLiteral("Te hoog inkomen\r"), true);
    EXPECT_FALSE(niet.aan);
    EXPECT_EQ(niet.reden, QStringLiteral("Te hoog inkomen\r"));
    EXPECT_EQ(niet.label, QStringLiteral("Aanvragers komen niet in aanmerking voor koopsubsidie"));
}

TEST(Koopsubsidie, TheReasonTextNamesThePriceOfTheKindOfPurchaseAndTheJointCapital)
{
    const auto waarde = [](int anId) { return anId == 280 ? 30000.0 : anId == 281 ? 250000.0 : 200000.0; };
    const QString nieuw = situatie::KoopsubsidieRedenTekst(QStringLiteral("Leeftijd\r"), true, true, waarde);
    EXPECT_TRUE(nieuw.startsWith(QStringLiteral("Een aanvraag voor koopsubsidie zal worden afgewezen.\r\r")));
    EXPECT_TRUE(nieuw.contains(QStringLiteral("voorwaarde(n): \rLeeftijd\r\r\r")));
    EXPECT_TRUE(nieuw.contains(QStringLiteral("- Gezamenlijk vermogen kleiner of gelijk aan € 60.000\r")));
    EXPECT_TRUE(nieuw.contains(QStringLiteral("- Koopsom (excl. meerwerk) kleiner dan € 250.000\r")));
    EXPECT_TRUE(nieuw.endsWith(QStringLiteral("De \"hoofdaanvrager\" is diegene met het hoogste bruto (toets) "
                                              "inkomen.\r\r")));
    const QString bestaand = situatie::KoopsubsidieRedenTekst(QString(), false, false, waarde);
    EXPECT_TRUE(bestaand.contains(QStringLiteral("- Vermogen kleiner of gelijk aan € 30.000\r")));
    EXPECT_TRUE(bestaand.contains(QStringLiteral("- Koopsom (excl. roerende goederen) kleiner dan ")));
    EXPECT_TRUE(bestaand.endsWith(QStringLiteral("- NHG garantie is vereist.\r\r\r")));
}

// The page's test: a spent budget answers before the calculator is asked;
// otherwise the calculator's refusal (here: no NHG) is shown with its
// reasons behind "Reden...".
TEST(Koopsubsidie, ThePagesTestAsksTheCalculatorOnlyWhileTheBudgetLasts)
{
    NewDossierDataT dossier;
    situatie::KoopsubsidieVraagT vraag;
    vraag.koopsom = 240000;
    vraag.gevraagdeHypotheek = 230000;
    vraag.huidig = &dossier.HuidigeSituatie;
    vraag.berekening = &dossier.getTijdelijkAdvies();

    const situatie::KoopsubsidieUitslagT op = situatie::ToetsKoopsubsidie(true, vraag, false);
    EXPECT_FALSE(op.aan);
    EXPECT_EQ(op.label, QStringLiteral("Het beschikbare budget voor koopsubsidie is op."));

    for (bool nieuwbouw : {false, true}) {
        vraag.nieuwbouw = nieuwbouw;
        const situatie::KoopsubsidieUitslagT zonderNHG = situatie::ToetsKoopsubsidie(false, vraag, false);
        EXPECT_FALSE(zonderNHG.aan) << nieuwbouw;
        EXPECT_TRUE(zonderNHG.redenKnop) << nieuwbouw;
        EXPECT_FALSE(zonderNHG.reden.isEmpty()) << nieuwbouw;
        EXPECT_EQ(zonderNHG.label, QStringLiteral("Aanvrager komt niet in aanmerking voor koopsubsidie")) << nieuwbouw;
    }
}

} // namespace
