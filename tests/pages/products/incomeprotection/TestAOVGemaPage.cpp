// The tariff page AO.2: the contract list of product 20 with its added
// loan term, the fields stored by cover and payment term, the split key of
// two insured, the rounding of single premiums, the captions of page mode 0
// and the refused calculation that keeps the adviser on the page.

#include "tests/pages/products/incomeprotection/AOVTestSupport.h"

#include "model/ModelHypConstructie.h"
#include "pages/products/incomeprotection/AOVGemaPage.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"

#include <QComboBox>

namespace {

using namespace aov_test;

class AOVGemaPage : public ::testing::Test
{
protected:
    AOVGemaPage()
    {
        berekening().Ingangsdatum.setValue(MakeDate(1, 1, 2026));
        zetHuishouden(t.hs(), MakeDate(1, 1, 1986), false);
        polis.Dekking.setValue(0);
        polis.VerzekerdBedrag.setValue(1000.0);
        polis.EigenRisicoDuur.setValue(12);
        polis.Contractduur.setValue(5);
        polis.Verzekerden.setValue(0);
        polis.PremieTermijn.setValue(TermijnT(0));
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    void leningdeel(int aJaren)
    {
        LeningdeelDataT &deel = berekening().HypotheekConstructie.getHypConstructie().LeningDelen.addNew();
        deel.Looptijd.setValue(aJaren);
        deel.LooptijdInMnd.setValue(0);
    }
    // The page of the product in the mode, loaded with the insurance and
    // shown.
    AOVGemaPageControllerT &pagina(int aPaginaModus, int aProduct)
    {
        polis.Product.setValue(aProduct);
        fPagina = std::make_unique<AOVGemaPageControllerT>(aPaginaModus, aProduct);
        fPagina->SetHost(&meldingen);
        AOVPaginaDataT data;
        data.polis = &polis;
        data.huidigeSituatie = &t.dossier().HuidigeSituatie;
        data.berekening = &berekening();
        data.peildatum = MakeDate(1, 1, 2026);
        fPagina->LaadAOV(data);
        fPagina->Activate();
        return *fPagina;
    }
    AOVGemaViewPlaneT &p() { return fPagina->Plane(); }
    void bewaar() { fPagina->BewaarAOV(); }
    bool valideer() { return fPagina->Validate(); }
    double ao() const { return fPagina->BedragAO(); }
    static void kies(EnumerationControlAdapterT &aKeuze, int aWaarde)
    {
        aKeuze.SetValue(aWaarde);
        aKeuze.DoChange();
    }

    PageWizardT t;
    AOVDataT polis;
    housing_test::MeldingenT meldingen;

private:
    std::unique_ptr<AOVGemaPageControllerT> fPagina;
};

TEST_F(AOVGemaPage, ProductTwentyMonthlyAddsTheLoanTermUpToSixtyFive)
{
    leningdeel(20);
    leningdeel(30);
    pagina(1, 20);
    EXPECT_EQ(p().cmbxContractDuur->GetItems(), (QStringList{"5", "10"}));
    EXPECT_EQ(p().cmbxContractDuur->GetText(), QStringLiteral("5"));
    kies(*p().cmbxPremieTermijn, 1);
    EXPECT_EQ(p().cmbxContractDuur->GetItems(), (QStringList{"5", "10", "25"})) << "65 - 40 is shorter than 30";
    EXPECT_EQ(p().cmbxContractDuur->GetText(), QStringLiteral("25"));
    EXPECT_FALSE(p().cmbxContractDuur->GetEnabled());
    EXPECT_EQ(p().lbllblBerekendeAO->GetCaption(), QStringLiteral("Maandpremie arbeidsongeschiktheid"));
    EXPECT_EQ(p().grpPremie->GetCaption(), QStringLiteral("Maandpremie"));
    // Another change keeps the list and the choice.
    p().edtVerzekerdBedrag->SetValue(1200.0);
    p().edtVerzekerdBedrag->DoChange();
    EXPECT_EQ(p().cmbxContractDuur->GetText(), QStringLiteral("25"));
    kies(*p().cmbxPremieTermijn, 0);
    EXPECT_EQ(p().cmbxContractDuur->GetItems(), (QStringList{"5", "10"}));
    EXPECT_EQ(p().cmbxContractDuur->GetText(), QStringLiteral("5"));
    EXPECT_TRUE(p().cmbxContractDuur->GetEnabled());
    EXPECT_EQ(p().lbllblBerekendeTOT->GetCaption(), QStringLiteral("Koopsom totaal"));
}

TEST_F(AOVGemaPage, AStoredContractSurvivesTheActivation)
{
    polis.Contractduur.setValue(10);
    pagina(1, 20);
    EXPECT_EQ(p().cmbxContractDuur->GetText(), QStringLiteral("10"));
    EXPECT_FALSE(p().chkbxFiscaalAftrekken->GetVisible()) << "product 20 has no tax deduction";
}

struct UitkeringsduurGevalT
{
    int product;
    int termijn;
    int contract;
    int uitkeringsduur;
};

TEST_F(AOVGemaPage, TheBenefitDurationOfProductTwentyFollowsPaymentAndContract)
{
    leningdeel(30);
    for (const UitkeringsduurGevalT &g : {UitkeringsduurGevalT{20, 0, 5, 48}, UitkeringsduurGevalT{20, 1, 5, 60},
                                          UitkeringsduurGevalT{20, 0, 10, 60}, UitkeringsduurGevalT{3, 0, 5, 60}}) {
        polis.PremieTermijn.setValue(TermijnT(g.termijn));
        polis.Contractduur.setValue(g.contract);
        pagina(1, g.product);
        if (g.termijn == 0)
            p().cmbxContractDuur->SetText(QString::number(g.contract));
        bewaar();
        EXPECT_EQ(polis.UitkeringsduurAO.getValue(), g.uitkeringsduur)
            << g.product << " term " << g.termijn << " contract " << g.contract;
    }
}

TEST_F(AOVGemaPage, CoverWithUnemploymentCopiesTheAmountToTheUnemploymentCover)
{
    for (const auto &[product, wwDuur] : {std::pair{3, 12}, std::pair{20, 18}}) {
        polis.Dekking.setValue(1);
        polis.BestaandUitkeringduurWWClient.setValue(0);
        pagina(1, product);
        bewaar();
        EXPECT_EQ(polis.VerzekerdBedragWW.getValue(), 1000.0);
        EXPECT_EQ(polis.ContractduurWW.getValue(), 5);
        EXPECT_EQ(polis.BestaandUitkeringduurWWClient.getValue(), wwDuur) << product;
    }
    polis.Dekking.setValue(0);
    pagina(1, 3);
    bewaar();
    EXPECT_EQ(polis.VerzekerdBedragWW.getValue(), 0.0);
    EXPECT_EQ(polis.ContractduurWW.getValue(), 0);
    EXPECT_FALSE(polis.CombinatieBetaling.getValue());
}

TEST_F(AOVGemaPage, BothInsuredAskForTheSplitKeyOfTwoChoices)
{
    zetHuishouden(t.hs(), MakeDate(1, 1, 1986), true);
    pagina(1, 3);
    EXPECT_FALSE(p().cmbxVerdeelSleutel->GetVisible());
    kies(*p().cmbbxVerzekerde, 2);
    EXPECT_TRUE(p().cmbxVerdeelSleutel->GetVisible());
    const auto *lijst = p().Form().Controls().get<QComboBox>(QStringLiteral("cmbxVerdeelSleutel"));
    QStringList keuzes;
    for (int i = 0; i < lijst->count(); ++i)
        keuzes << lijst->itemText(i);
    EXPECT_EQ(keuzes, (QStringList{"70% aan verz.1 en 30% aan verz.2", "50% aan verz.1 en 50% aan verz.2"}));
    meldingen.teksten.clear();
    EXPECT_FALSE(valideer());
    EXPECT_EQ(meldingen.teksten.value(0),
              WizardRules::Format(WizardRules::kVeldIngevuld, QStringLiteral("Verdeelsleutel")));
    kies(*p().cmbbxVerzekerde, 0);
    EXPECT_FALSE(p().cmbxVerdeelSleutel->GetVisible());
    EXPECT_EQ(p().cmbxVerdeelSleutel->GetValue(), 0);
}

TEST_F(AOVGemaPage, WithoutAPartnerOnlyTheClientIsOffered)
{
    polis.Verzekerden.setValue(1);
    pagina(1, 3);
    EXPECT_EQ(p().cmbbxVerzekerde->GetValue(), 0);
    EXPECT_EQ(p().Form().Controls().get<QComboBox>(QStringLiteral("cmbbxVerzekerde"))->count(), 1);
}

TEST_F(AOVGemaPage, SinglePremiumsAreStoredInWholeEurosPeriodicPremiumsAsTheyAre)
{
    polis.Koopsom.setValue(1234.5);
    polis.KoopsomWW.setValue(100.0);
    polis.Premie.setValue(7.0);
    pagina(1, 3);
    bewaar();
    EXPECT_EQ(polis.Koopsom.getValue(), 1234.0);
    EXPECT_EQ(polis.KoopsomWW.getValue(), 100.0);
    EXPECT_EQ(polis.Premie.getValue(), 0.0) << "a single premium leaves no premium";

    polis.PremieTermijn.setValue(TermijnT(1));
    polis.Premie.setValue(12.345);
    polis.PremieWW.setValue(0.0);
    pagina(1, 3);
    EXPECT_EQ(p().lblBerekendeAO->GetCaption(), FormatBedragCenten(12.345, true));
    bewaar();
    EXPECT_EQ(polis.Premie.getValue(), 12.345);
    EXPECT_EQ(polis.Koopsom.getValue(), 0.0);
}

TEST_F(AOVGemaPage, PageModeZeroOffersOnlyASinglePremium)
{
    polis.PremieTermijn.setNull();
    pagina(0, 9);
    EXPECT_EQ(p().Form().Controls().get<QComboBox>(QStringLiteral("cmbxPremieTermijn"))->count(), 1);
    EXPECT_EQ(p().cmbxPremieTermijn->GetValue(), 0);
    EXPECT_EQ(p().lbllblBerekendeAO->GetCaption(), QStringLiteral("Koopsom arbeidsongeschiktheid"));
    EXPECT_EQ(p().lbllblBerekendeWW->GetCaption(), QStringLiteral("Koopsom werkloosheid"));
    EXPECT_EQ(p().grpPremie->GetCaption(), QStringLiteral("Koopsom"));
    EXPECT_EQ(p().getPageCode(), QStringLiteral("AO.2"));
}

// The handler's refusal is shown and keeps the page; the amounts are 0
// until a calculation passes.
TEST_F(AOVGemaPage, ARefusedCalculationKeepsThePage)
{
    polis.VerzekerdBedrag.setValue(5000.0);
    pagina(1, 9);
    meldingen.teksten.clear();
    EXPECT_FALSE(valideer());
    ASSERT_EQ(meldingen.teksten.size(), 1);
    EXPECT_TRUE(meldingen.teksten[0].startsWith(QStringLiteral("Hypotheek-AOV: "))) << meldingen.teksten[0].toStdString();
    EXPECT_EQ(p().lblBerekendeTOT->GetCaption(), AOVGemaPageControllerT::kIncorrect);
    EXPECT_EQ(ao(), 0.0);

    p().edtVerzekerdBedrag->SetValue(1000.0);
    p().edtVerzekerdBedrag->DoChange();
    meldingen.teksten.clear();
    EXPECT_TRUE(valideer()) << meldingen.teksten.join('|').toStdString();
    EXPECT_GT(ao(), 0.0);
    EXPECT_EQ(ao(), RoundHalfEven(ao())) << "a single premium in whole euros";
    bewaar();
    EXPECT_EQ(polis.Koopsom.getValue(), ao());
}

} // namespace
