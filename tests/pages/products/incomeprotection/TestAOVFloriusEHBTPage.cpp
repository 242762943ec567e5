// The Florius page EHBT.1: the worked premiums, the input checks (the last
// failing one is reported), the WW part of cover 8 and the refusal to leave
// without an EA premium.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"

#include "calculation/engine/FormatBedrag.h"
#include "pages/products/incomeprotection/AOVFloriusEHBTPage.h"

namespace {

using namespace aov_test;

class AOVFloriusEHBTPage : public ::testing::Test
{
protected:
    AOVFloriusEHBTPage()
    {
        // A man, non-smoker, 40 on the start date.
        zetHuishouden(t.hs(), MakeDate(15, 1, 1986), false);
        polis.Product.setValue(22);
        polis.Dekking.setValue(4);
        polis.VerzekerdKapitaalEA.setValue(100000.0);
        polis.ContractduurEA.setValue(20);
        polis.Verzekerden.setValue(0);
    }
    AOVFloriusEHBTPageControllerT &pagina()
    {
        fPagina = std::make_unique<AOVFloriusEHBTPageControllerT>();
        fPagina->SetHost(&meldingen);
        AOVPaginaDataT data;
        data.polis = &polis;
        data.huidigeSituatie = &t.dossier().HuidigeSituatie;
        data.peildatum = MakeDate(1, 3, 2026);
        fPagina->LaadAOV(data);
        fPagina->Activate();
        return *fPagina;
    }
    AOVfloriusEHBTViewPlaneT &p() { return fPagina->Plane(); }

    PageWizardT t;
    AOVDataT polis;
    housing_test::MeldingenT meldingen;
    std::unique_ptr<AOVFloriusEHBTPageControllerT> fPagina;
};

TEST_F(AOVFloriusEHBTPage, TheWorkedCasesArePriced)
{
    pagina();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("EHBT.1"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Florius Eerste Hulp Bij Tegenslagen"));
    EXPECT_FALSE(p().pnlWWinfo->GetVisible());
    fPagina->Bereken();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join('|').toStdString();
    EXPECT_DOUBLE_EQ(fPagina->PremieEA(), 45.67);
    EXPECT_EQ(p().lblPremieEA->GetCaption(), FormatBedragCenten(45.67, true));
    ASSERT_TRUE(fPagina->Validate());
    fPagina->BewaarAOV();
    EXPECT_DOUBLE_EQ(polis.PremieEA.getValue(), 45.67);
    EXPECT_EQ(polis.Contractduur.getValue(), 20);
    EXPECT_EQ(polis.PremieTermijn.getValue(), 1);
    EXPECT_EQ(polis.BestaandUitkeringduurWWClient.getValue(), 12);

    polis.Product.setValue(21);
    polis.Dekking.setValue(8);
    polis.VerzekerdBedragWW.setValue(400.0);
    polis.ContractduurWW.setValue(10);
    pagina();
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Florius Eerste Hulp Bij Tegenslagen (bruto) "));
    EXPECT_TRUE(p().pnlWWinfo->GetVisible());
    EXPECT_TRUE(p().edtVerzekerdBedragWW->GetEnabled());
    fPagina->Bereken();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join('|').toStdString();
    EXPECT_DOUBLE_EQ(fPagina->PremieEA(), 53.73);
    EXPECT_DOUBLE_EQ(fPagina->PremieWW(), 14.68);
    EXPECT_EQ(p().lblPremieTotaal->GetCaption(), FormatBedragCenten(68.41, true));
}

TEST_F(AOVFloriusEHBTPage, TheLastFailingCheckIsReported)
{
    struct GevalT
    {
        double ea;
        int dekking;
        double ww;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {150500.0, 4, 0.0, "Verzekerd bedrag EA moet tussen 10.000 en 150.000 euro liggen."},
        {10500.0, 4, 0.0, "Verzekerd bedrag EA moet een veelvoud van 1000 zijn."},
        {90000.0, 8, 1000.0, "Verzekerd bedrag WW mag maximaal 1% van het verzekerd bedrag EA zijn."},
        {90000.0, 8, 425.0, "Verzekerd bedrag WW moet een veelvoud van 50 zijn."},
        {10000.0, 4, 0.0, ""},
        {150000.0, 4, 0.0, ""},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.tekst);
        polis.VerzekerdKapitaalEA.setValue(g.ea);
        polis.Dekking.setValue(g.dekking);
        polis.VerzekerdBedragWW.setValue(g.ww);
        polis.ContractduurWW.setValue(10);
        pagina();
        EXPECT_EQ(fPagina->Controleer().toStdString(), g.tekst);
    }
}

// Ages 56 to 61 fail the page's age check, so leaving finds no EA premium.
TEST_F(AOVFloriusEHBTPage, LeavingWithoutAnEAPremiumIsRefused)
{
    zetHuishouden(t.hs(), MakeDate(1, 1, 1965), false);
    polis.ContractduurEA.setValue(5);
    pagina();
    fPagina->Bereken();
    // 61 fails the age range, and 61 + 5 the end age, which is reported.
    EXPECT_EQ(meldingen.teksten.value(0), QStringLiteral("Leeftijd verzekerde wordt ouder dan 65 gedurende de "
                                                         "verzekering. Dit is niet mogelijk. Verklein de contractduur."));
    meldingen.teksten.clear();
    EXPECT_FALSE(fPagina->Validate());
    EXPECT_EQ(meldingen.teksten, QStringList{AOVFloriusEHBTPageControllerT::kPremieEANul});
    EXPECT_EQ(fPagina->PremieEA(), 0.0);
}

} // namespace
