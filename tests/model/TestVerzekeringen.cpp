// Term-life, income-protection and mixed insurances.

#include "calculation/engine/CalculationUtils.h"
#include "core/enum/Enumerations.h"
#include "model/ModelAOV.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"

#include <gtest/gtest.h>

namespace {

struct VerdelingCaseT
{
    int verzekerden;
    int product;
    int verdeelSleutel;
    bool bestaand;
    double client;
    double partner;
};

class AOVVerzekerdBedrag : public ::testing::TestWithParam<VerdelingCaseT>
{
};

} // namespace

TEST_P(AOVVerzekerdBedrag, PerPerson)
{
    const VerdelingCaseT &c = GetParam();
    AOVDataT aov;
    aov.Verzekerden.setValue(c.verzekerden);
    aov.Product.setValue(c.product);
    aov.VerdeelSleutel.setValue(c.verdeelSleutel);
    aov.VerzekerdBedrag.setValue(1000.0);
    aov.BestaandVerzekerdBedragClient.setValue(800.0);
    aov.BestaandVerzekerdBedragPartner.setValue(600.0);
    EXPECT_DOUBLE_EQ(aov.getVerzekerdBedragClient(c.bestaand), c.client);
    EXPECT_DOUBLE_EQ(aov.getVerzekerdBedragPartner(c.bestaand), c.partner);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, AOVVerzekerdBedrag,
    ::testing::Values(
        // Both insured with a product that divides one amount.
        VerdelingCaseT{2, 9, 1, false, 700.0, 300.0}, VerdelingCaseT{2, 3, 2, false, 500.0, 500.0},
        VerdelingCaseT{2, 20, 1, false, 700.0, 300.0},
        VerdelingCaseT{2, 10, 0, false, 1000.0, 1000.0},
        // Another product gives each person the whole amount.
        VerdelingCaseT{2, 1, 1, false, 1000.0, 1000.0},
        // One person insured.
        VerdelingCaseT{0, 9, 1, false, 1000.0, 0.0}, VerdelingCaseT{1, 9, 1, false, 0.0, 1000.0},
        VerdelingCaseT{3, 1, 0, false, 0.0, 0.0},
        // Existing policy: each person's own existing amount, and the split
        // divides the existing amount, not the new one.
        VerdelingCaseT{0, 1, 0, true, 800.0, 0.0}, VerdelingCaseT{1, 1, 0, true, 0.0, 600.0},
        VerdelingCaseT{2, 1, 0, true, 800.0, 600.0}, VerdelingCaseT{2, 9, 1, true, 560.0, 240.0}));

// The existing-policy page stores one amount, in BestaandVerzekerdBedragClient,
// whoever the policy insures: that amount pays the partner as well. A dossier
// stored with the partner's own amount in BestaandVerzekerdBedragPartner
// keeps it (the parametrised cases above have one).
TEST(AOV, TheExistingPolicysOneAmountPaysWhoeverThePolicyInsures)
{
    const struct
    {
        int verzekerden;
        int product;
        int verdeelSleutel;
        double veldClient;  // 0: not filled
        double veldPartner; // 0: not filled
        double client;
        double partner;
    } gevallen[] = {
        {1, 1, 0, 800, 0, 0, 800},   // the partner's policy as the page stores it
        {2, 1, 0, 800, 0, 800, 800}, // both insured, the whole amount each
        {2, 9, 1, 800, 0, 560, 240}, // a product that divides its amount 70/30
        {0, 1, 0, 800, 0, 800, 0},   // the client's alone
        {1, 1, 0, 0, 600, 0, 600},   // stored before: the partner's own field
    };
    for (const auto &g : gevallen) {
        AOVDataT aov;
        aov.Verzekerden.setValue(g.verzekerden);
        aov.Product.setValue(g.product);
        aov.VerdeelSleutel.setValue(g.verdeelSleutel);
        if (g.veldClient > 0)
            aov.BestaandVerzekerdBedragClient.setValue(g.veldClient);
        if (g.veldPartner > 0)
            aov.BestaandVerzekerdBedragPartner.setValue(g.veldPartner);
        EXPECT_DOUBLE_EQ(aov.getVerzekerdBedragClient(true), g.client) << g.verzekerden << ' ' << g.veldPartner;
        EXPECT_DOUBLE_EQ(aov.getVerzekerdBedragPartner(true), g.partner) << g.verzekerden << ' ' << g.veldPartner;
        EXPECT_DOUBLE_EQ(aov.getBestaandMaandbedragAO(true), g.veldPartner > 0 ? g.veldPartner : g.veldClient);
    }
}

TEST(AOV, EmptyPolicyAndDefaults)
{
    AOVDataT aov;
    EXPECT_TRUE(aov.isLeeg());
    aov.Product.setValue(0);
    aov.Koopsom.setValue(5000.0);
    EXPECT_TRUE(aov.isLeeg());
    aov.Product.setValue(9);
    EXPECT_FALSE(aov.isLeeg());
    EXPECT_TRUE(aov.AOaftrekken.getValue());
    EXPECT_FALSE(aov.CombinatieBetaling.isNull());
    EXPECT_FALSE(aov.CombinatieBetaling.getValue());
    EXPECT_FALSE(aov.DekkingPsychischeKlachten.getValue());
    EXPECT_TRUE(aov.Looptijd.isNull());
}

TEST(AOV, TotalsLeaveOutThePartnersOwnCover)
{
    AOVDataT aov;
    aov.Koopsom.setValue(100.0);
    aov.KoopsomWW.setValue(20.0);
    aov.KoopsomEA.setValue(3.0);
    aov.KoopsomNB.setValue(0.5);
    aov.PartnerKoopsom.setValue(1000.0);
    aov.Premie.setValue(10.0);
    aov.PremieNB.setValue(1.0);
    aov.PartnerPremie.setValue(99.0);
    EXPECT_DOUBLE_EQ(aov.getKoopsomTotaal(), 123.5);
    EXPECT_DOUBLE_EQ(aov.getPremieTotaal(), 11.0);
    EXPECT_FALSE(aov.heeftVerzekerdBedrag());
    aov.PartnerVerzekerdBedrag.setValue(1.0);
    EXPECT_TRUE(aov.heeftVerzekerdBedrag());
}

TEST(RisicoVerzekering, CoverAndEmptiness)
{
    RisicoVerzekeringDataT orv;
    EXPECT_TRUE(orv.isLeeg());
    orv.BedragClient.setValue(0.0);
    orv.BedragPartner.setValue(0.0);
    EXPECT_FALSE(orv.heeftDekking());
    orv.BedragPartner.setValue(150000.0);
    EXPECT_TRUE(orv.heeftDekking());
    orv.HDNStatusRisicoVerz.setValue(128 + 83);
    EXPECT_EQ(orv.HDNStatusRisicoVerz.getDisplayName(),
              QStringLiteral("Risico aanvraag klaargezet"));
}

TEST(RisicoVerzekering, EmptyAndFilledPoliciesCompare)
{
    RisicoVerzekeringDataT een;
    RisicoVerzekeringDataT twee;
    een.Premie.setValue(10.0);
    twee.Premie.setValue(20.0);
    EXPECT_FALSE(een.differs(twee, nullptr));

    een.Product.setValue("ORV1");
    DataDiffListT verschillen;
    EXPECT_TRUE(een.differs(twee, &verschillen));
    ASSERT_EQ(verschillen.size(), 1u);
    EXPECT_EQ(verschillen[0].kind, DataDiffT::OtherNull);
    EXPECT_EQ(verschillen[0].ownObject, &een);

    twee.Product.setValue("ORV1");
    verschillen.clear();
    EXPECT_TRUE(een.differs(twee, &verschillen));
    ASSERT_GE(verschillen.size(), 2u);
    EXPECT_EQ(verschillen[0].kind, DataDiffT::ValueChanged);
    EXPECT_EQ(verschillen[0].ownObject, &een);
    EXPECT_EQ(verschillen[0].otherObject, &twee);
    twee.Premie.setValue(10.0);
    EXPECT_FALSE(een.differs(twee, nullptr));
}

TEST(ProductLijsten, IndexedGettersAppendEmptyPolicies)
{
    RisicoVerzekeringArrayFieldT orvs(QStringLiteral("Orvs"));
    EXPECT_TRUE(orvs.getItems(1).isLeeg());
    EXPECT_EQ(orvs.getCount(), 2);
    AOVArrayFieldT aovs(QStringLiteral("Aovs"));
    aovs.getItems(0);
    aovs.getItems(0);
    EXPECT_EQ(aovs.getCount(), 1);
    GemengdeVerzekeringArrayFieldT polissen(QStringLiteral("Polissen"));
    polissen.getItems(2);
    EXPECT_EQ(polissen.getCount(), 3);
}

TEST(GemengdeVerzekering, PremiumPerYearAndPerMonth)
{
    const struct
    {
        TermijnT termijn;
        double premie;
        double perJaar;
        double perMaand;
    } gevallen[] = {
        {termijn4Week, 100.0, 1300.0, 1300.0 / 12.0},
        {termijnKwartaal, 300.0, 1200.0, 100.0},
        {termijnMaand, 50.0, 600.0, 50.0},
        {termijnHalfJaar, 600.0, 1200.0, 100.0},
        {termijnJaar, 1200.0, 1200.0, 100.0},
        {termijnEenmalig, 5000.0, 0.0, 0.0},
        {TermijnPremieVrij, 100.0, 0.0, 0.0},
    };
    for (const auto &geval : gevallen) {
        GemengdeVerzekeringDataT polis;
        polis.Premie.setValue(geval.premie);
        polis.Termijn.setValue(geval.termijn);
        EXPECT_DOUBLE_EQ(polis.getPremiePerJaar(), geval.perJaar) << geval.termijn;
        EXPECT_DOUBLE_EQ(polis.getPremiePerMaand(), geval.perMaand) << geval.termijn;
    }
    GemengdeVerzekeringDataT polis;
    polis.Premie.setValue(100.0);
    polis.Termijn.setValue(termijn4Week);
    EXPECT_NEAR(polis.getPremiePerMaand(), 108.33, 0.005);
}

TEST(GemengdeVerzekering, SubproductNameFromTheFourthCharacter)
{
    GemengdeVerzekeringDataT polis;
    polis.Subproduct.setValue("ABCDEFG  ");
    EXPECT_EQ(polis.getSubproductNaam(), QStringLiteral("DEFG"));
    polis.Subproduct.setValue("ABC");
    EXPECT_EQ(polis.getSubproductNaam(), QString());
    polis.Subproduct.setValue("123 Een heel lange productnaam hier");
    EXPECT_EQ(polis.getSubproductNaam(), QStringLiteral("Een heel lange prod"));
}

TEST(GemengdeVerzekering, LinkedToAnExistingLoanPart)
{
    GemengdeVerzekeringDataT polis;
    for (int verwerking : {1, 21, 26}) {
        polis.BestaandePolisVerwerking.setValue(verwerking);
        EXPECT_FALSE(polis.isGekoppeldAanBestaandLeningdeel()) << verwerking;
    }
    for (int verwerking : {22, 23, 24, 25}) {
        polis.BestaandePolisVerwerking.setValue(verwerking);
        EXPECT_TRUE(polis.isGekoppeldAanBestaandLeningdeel()) << verwerking;
    }
}

TEST(GemengdeVerzekering, CreatedEmptyExceptBothInsured)
{
    GemengdeVerzekeringDataT polis;
    EXPECT_TRUE(polis.isLeeg());
    EXPECT_EQ(polis.Verzekerden.getValue(), 2);
    EXPECT_TRUE(polis.Premie.isNull());
}

TEST(GemengdeVerzekering, PairedPolicyLinkIsClearedWhenItGoes)
{
    GemengdeVerzekeringDataT polis;
    auto partner = std::make_unique<GemengdeVerzekeringDataT>();
    EXPECT_EQ(getGekoppeldePolis(polis.Linked), nullptr);
    setGekoppeldePolis(polis.Linked, partner.get());
    EXPECT_EQ(getGekoppeldePolis(polis.Linked), partner.get());
    setGekoppeldePolis(polis.Linked, nullptr);
    EXPECT_EQ(getGekoppeldePolis(polis.Linked), nullptr);
    setGekoppeldePolis(polis.Linked, partner.get());
    partner.reset();
    EXPECT_EQ(getGekoppeldePolis(polis.Linked), nullptr);
}

TEST(GemengdeVerzekering, RequiredReturn)
{
    GemengdeVerzekeringDataT polis;
    polis.Looptijd.setValue(20);
    polis.LooptijdPremie.setValue(15);
    polis.Premie.setValue(100.0);
    polis.Termijn.setValue(termijnKwartaal);
    polis.KapitaalBijLeven.setValue(12000.0);
    const double verwacht =
        CalculationUtilsT::getRendementVoorKapitaal(252, 60, 100.0, 4, 12000.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(polis.getBenodigdRendement(),
                     verwacht == CalculationUtilsT::kRendementNietGevonden ? 6.0 : verwacht);

    polis.Premie.setValue(0.0); // no premium never reaches the capital
    EXPECT_DOUBLE_EQ(polis.getBenodigdRendement(), 6.0);
}
