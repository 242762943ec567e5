// The selection page AO.4: the second policy offered only after the first,
// the page held while the first has no product, and a changed product that
// takes its policy's amounts away.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"

#include "pages/products/incomeprotection/AOVSelectiePage.h"

#include <QComboBox>

namespace {

using namespace aov_test;

class AOVSelectiePage : public ::testing::Test
{
protected:
    AOVSelectiePage()
    {
        for (AOVDataT *polis : {&polis1, &polis2}) {
            polis->Koopsom.setValue(1500.0);
            polis->KoopsomWW.setValue(300.0);
            polis->KoopsomNB.setValue(20.0);
            polis->Premie.setValue(12.0);
            polis->MetPartner.setValue(true);
        }
        polis1.Product.setValue(9);
        polis2.Product.setValue(19);
        pagina.SetHost(&meldingen);
    }
    AOVSelectieViewPlaneT &p() { return pagina.Plane(); }
    void toon()
    {
        pagina.LoadData(&polis1, &polis2);
        pagina.Activate();
    }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }

    AOVDataT polis1;
    AOVDataT polis2;
    AOVSelectiePageControllerT pagina;
    housing_test::MeldingenT meldingen;
};

TEST_F(AOVSelectiePage, ClearingTheFirstPolicyClearsAndDisablesTheSecond)
{
    toon();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("AO.4"));
    EXPECT_EQ(p().Form().titleLabel()->text(), QStringLiteral("AOV en/of WLV selectie"));
    EXPECT_EQ(p().Form().Controls().get<QComboBox>(QStringLiteral("cmbxAOV1"))->count(), 16);
    EXPECT_TRUE(p().cmbxAOV2->GetEnabled());
    EXPECT_EQ(p().cmbxAOV2->GetValue(), 19);
    kies(*p().cmbxAOV1, 0);
    EXPECT_FALSE(p().cmbxAOV2->GetEnabled());
    EXPECT_EQ(p().cmbxAOV2->GetValue(), 0);
    EXPECT_EQ(p().cmbxAOV2->GetValueName(), QStringLiteral("(Geen selectie)"));
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(meldingen.teksten.value(0), AOVSelectiePageControllerT::kMinstensEen);
}

TEST_F(AOVSelectiePage, AnEmptyPolicyShowsNoSelection)
{
    polis1.Product.setNull();
    polis2.Product.setNull();
    toon();
    EXPECT_EQ(p().cmbxAOV1->GetValue(), 0);
    EXPECT_FALSE(p().cmbxAOV1->IsEmpty());
    EXPECT_FALSE(p().cmbxAOV2->GetEnabled());
}

TEST_F(AOVSelectiePage, AChangedProductTakesItsPolicysAmountsAway)
{
    toon();
    EXPECT_FALSE(polis1.MetPartner.getValue());
    kies(*p().cmbxAOV1, 10);
    EXPECT_TRUE(pagina.Validate());
    pagina.StoreData();
    EXPECT_EQ(polis1.Product.getValue(), 10);
    for (double bedrag : {polis1.Koopsom.getValue(), polis1.KoopsomWW.getValue(), polis1.KoopsomNB.getValue(),
                          polis1.Premie.getValue()})
        EXPECT_EQ(bedrag, 0.0);
    EXPECT_EQ(polis2.Product.getValue(), 19);
    EXPECT_EQ(polis2.Koopsom.getValue(), 1500.0) << "an unchanged policy keeps its amounts";
    EXPECT_EQ(polis2.Premie.getValue(), 12.0);
}

TEST_F(AOVSelectiePage, AProductOutsideTheChoiceIsKeptWithItsAmounts)
{
    polis1.Product.setValue(11); // AEGON, which the choice does not offer
    toon();
    EXPECT_EQ(p().cmbxAOV1->GetValue(), 11);
    EXPECT_EQ(p().cmbxAOV1->GetValueName(), QStringLiteral("AEGON Woonlastenverzekering"));
    EXPECT_EQ(p().Form().Controls().get<QComboBox>(QStringLiteral("cmbxAOV2"))->count(), 16);
    EXPECT_TRUE(pagina.Validate());
    pagina.StoreData();
    EXPECT_EQ(polis1.Product.getValue(), 11);
    EXPECT_EQ(polis1.Koopsom.getValue(), 1500.0);
}

} // namespace
