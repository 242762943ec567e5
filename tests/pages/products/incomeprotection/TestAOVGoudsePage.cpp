// The Goudse page AO.1: motorcycling free from 23, the occupation taken
// from the income, the premium per term or the single premium of each
// person, a refused person keeping the page, and the partner's end age kept.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"

#include "analysis/incomeprotection/GoudseAOVHandler.h"
#include "pages/products/incomeprotection/AOVGoudsePage.h"

namespace {

using namespace aov_test;

class AOVGoudsePage : public ::testing::Test
{
protected:
    AOVGoudsePage()
    {
        zetHuishouden(t.hs(), MakeDate(1, 1, 1994), true); // 30; the partner 28
        inkomen(0, QStringLiteral("Accountant"));
        polis.Product.setValue(1);
        polis.VerzekerdBedrag.setValue(1000.0);
        polis.Looptijd.setValue(60);
        polis.Contractduur.setValue(5);
        polis.Variatie.setValue(0);
        polis.PremieTermijn.setValue(TermijnT(1));
    }
    // The occupation of the person's first income item.
    void inkomen(int aPersoon, const QString &aBeroep)
    {
        AnalyseInkomenDataT &i = t.hs().InkomenGegevens.getAnalyseInkomen();
        InkomenArrayFieldT &lijst = aPersoon == 0 ? i.LoonInkomensClient : i.LoonInkomensPartner;
        (lijst.getCount() > 0 ? lijst.getItems(0) : lijst.addNew()).Beroep.setValue(aBeroep);
    }
    AOVGoudsePageControllerT &pagina(int aPaginaModus)
    {
        fPagina = std::make_unique<AOVGoudsePageControllerT>(aPaginaModus);
        fPagina->SetHost(&meldingen);
        AOVPaginaDataT data;
        data.polis = &polis;
        data.huidigeSituatie = &t.dossier().HuidigeSituatie;
        data.peildatum = MakeDate(1, 7, 2024);
        fPagina->LaadAOV(data);
        fPagina->Activate();
        return *fPagina;
    }
    AOVGoudseViewPlaneT &p() { return fPagina->Plane(); }

    PageWizardT t;
    AOVDataT polis;
    housing_test::MeldingenT meldingen;
    std::unique_ptr<AOVGoudsePageControllerT> fPagina;
};

TEST_F(AOVGoudsePage, MotorcyclingIsCheckedAndLockedFromTwentyThree)
{
    for (const auto &[geboren, vast] : {std::pair{MakeDate(1, 1, 2001), true}, std::pair{MakeDate(1, 1, 2002), false}}) {
        zetHuishouden(t.hs(), geboren, false);
        pagina(1);
        EXPECT_EQ(p().client.chkbxMotorrijden->GetEnabled(), !vast);
        if (vast) {
            EXPECT_TRUE(p().client.chkbxMotorrijden->GetValue());
        }
    }
}

TEST_F(AOVGoudsePage, TheIncomesGoudseOccupationIsTakenAndLocked)
{
    pagina(1);
    EXPECT_EQ(p().client.cmbxBeroep->GetText(), QStringLiteral("Accountant"));
    EXPECT_FALSE(p().client.cmbxBeroep->GetEnabled());
    EXPECT_EQ(p().client.cmbxBeroep->GetItemCount(), 891);
    EXPECT_EQ(p().client.cmbxEindLeeftijd->GetItems(), (QStringList{"40", "45", "55", "60", "62", "65"}));
    EXPECT_EQ(p().client.cmbxContractDuur->GetItems(), (QStringList{"1", "3", "5"}));
    EXPECT_EQ(p().client.lbllblBerekendeKoopsom->GetCaption(), QStringLiteral("Premie"));
    EXPECT_FALSE(p().grpPartner->GetVisible());

    // Monthly, 5 years: the handler's premium of 48.70.
    ASSERT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    EXPECT_NEAR(fPagina->Bedrag(0), 48.7, 1e-9);
    fPagina->BewaarAOV();
    EXPECT_NEAR(polis.Premie.getValue(), 48.7, 1e-9);
    EXPECT_EQ(polis.Beroep.getValue(), QStringLiteral("Accountant"));
}

TEST_F(AOVGoudsePage, AnotherOccupationStaysFreeAndIsRefused)
{
    inkomen(0, QStringLiteral("Overig"));
    polis.Beroep.setValue(QStringLiteral("Overig"));
    pagina(1);
    EXPECT_TRUE(p().client.cmbxBeroep->GetEnabled());
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_TRUE(meldingen.teksten.contains(QStringLiteral("Geen geldig beroep geselecteerd")))
        << meldingen.teksten.join('|').toStdString();
    EXPECT_EQ(p().client.lblBerekendeKoopsom->GetCaption(), AOVGoudsePageControllerT::kIncorrect);
}

TEST_F(AOVGoudsePage, ARefusedPartnerKeepsThePageWhileTheClientIsPriced)
{
    inkomen(1, QStringLiteral("Edelsmid")); // highest end age 55
    polis.MetPartner.setValue(true);
    polis.PartnerVerzekerdBedrag.setValue(800.0);
    polis.PartnerLooptijd.setValue(60);
    polis.PartnerContractduur.setValue(5);
    polis.PartnerVariatie.setValue(0);
    polis.PartnerPremieTermijn.setValue(TermijnT(1));
    pagina(1);
    EXPECT_TRUE(p().grpPartner->GetVisible());
    EXPECT_EQ(p().partner.cmbxBeroep->GetText(), QStringLiteral("Edelsmid"));
    EXPECT_EQ(p().partner.cmbxEindLeeftijd->GetText(), QStringLiteral("60")) << "kept in PartnerLooptijd";
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_NEAR(fPagina->Bedrag(0), 48.7, 1e-9);
    EXPECT_EQ(p().client.lblBerekendeKoopsom->GetCaption(), QStringLiteral("€ 48,70"));
    EXPECT_EQ(p().partner.lblBerekendeKoopsom->GetCaption(), AOVGoudsePageControllerT::kIncorrect);
    EXPECT_TRUE(meldingen.teksten.contains(
        QStringLiteral("Maximaal toegestane eindleeftijd bij dit beroep is 55 jaar.")));

    p().partner.cmbxEindLeeftijd->SetText(QStringLiteral("55"));
    EXPECT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    fPagina->BewaarAOV();
    EXPECT_EQ(polis.PartnerLooptijd.getValue(), 55);
    EXPECT_GT(polis.PartnerPremie.getValue(), 0.0);
}

TEST_F(AOVGoudsePage, PageModeZeroPricesTheSinglePremium)
{
    polis.Looptijd.setValue(55); // 25 years
    pagina(0);
    EXPECT_FALSE(p().client.cmbxPremieTermijn->GetVisible());
    EXPECT_EQ(p().client.lbllblBerekendeKoopsom->GetCaption(), QStringLiteral("Koopsom"));
    ASSERT_TRUE(fPagina->Validate()) << meldingen.teksten.join('|').toStdString();
    fPagina->BewaarAOV();
    EXPECT_GT(polis.Koopsom.getValue(), 0.0);
    EXPECT_EQ(polis.Koopsom.getValue(), fPagina->Bedrag(0));
    EXPECT_EQ(polis.Koopsom.getValue(), std::nearbyint(polis.Koopsom.getValue()));
}

} // namespace
