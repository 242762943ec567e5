// The arithmetic of the new-build purchase without the page: the overview
// with only a purchase price, the purchase condition, the interest loss in
// the estimated forced-sale value, rounding, the registration, negative
// equity as residual debt and the solver's dead band.

#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwBerekening.h"

#include "calculation/engine/HypInstellingen.h"
#include "calculation/maximum/KostenHulp.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"

#include <gtest/gtest.h>

namespace {

using namespace aankoop;
using namespace nieuwbouw;

class NieuwbouwBerekening : public ::testing::Test
{
protected:
    NieuwbouwBerekening()
    {
        HypInstellingenT::setProductWaardeLookup({});
        item().SoortScenario.setValue(0);
        AankoopOmgevingT o;
        o.huidig = &dossier.HuidigeSituatie;
        o.berekening = &item();
        o.instellingen = &inst;
        reken = std::make_unique<AankoopNieuwbouwBerekeningT>(&nieuwbouwObject(), o);
        reken->keuzes.von = true;
        behoefte = std::make_unique<FinancieringsbehoefteT>(b, *reken);
    }
    void vast(const QString &aNaam, double aWaarde)
    {
        b.typ(aNaam, aWaarde);
        b.zetNietStandaard(aNaam, true);
    }
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }
    NieuwbouwDataT &nieuwbouwObject() { return item().AankoopNieuwbouw.getObject(); }

    NewDossierDataT dossier;
    HypInstellingenT inst{QString(), QString()};
    FinancieringsBladT b;
    std::unique_ptr<AankoopNieuwbouwBerekeningT> reken;
    std::unique_ptr<FinancieringsbehoefteT> behoefte;
};

TEST_F(NieuwbouwBerekening, OnlyAPriceWithVONGivesThePriceAndTheInterestLossAndMortgageDeedDefaults)
{
    b.typ(kAanneemsom, 300000);
    behoefte->Herbereken();
    const double renteverlies = BerekenRenteverlies(300000);
    EXPECT_GT(renteverlies, 0);
    EXPECT_DOUBLE_EQ(b.waarde(kRenteverlies), renteverlies);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kBasis), 300000);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAankoop), 0);
    EXPECT_EQ(b.waarde(kNotariskostenLevering), 0) << "no transfer deed under V.O.N.";
    const double hypotheekakte = b.waarde(kNotariskostenHypotheek);
    EXPECT_GT(hypotheekakte, 0);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kFinanciering), renteverlies + hypotheekakte);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kTotaal), 300000 + renteverlies + hypotheekakte);
    EXPECT_DOUBLE_EQ(nieuwbouwObject().Aanneemsom.getValue(), 300000) << "the totals store into the new build";
    EXPECT_EQ(reken->opslagen, 4);
}

TEST_F(NieuwbouwBerekening, CostsOfTheBuyerAddBrokerageAndTransferDeedToPurchaseCostsAndForcedSaleValue)
{
    b.typ(kAanneemsom, 300000);
    vast(kMakelaarscourtage, 2000);
    vast(kNotariskostenLevering, 800);
    vast(kNotariskostenHypotheek, 900);
    vast(kRenteverlies, 5000);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAankoop), 0);
    const double vonWaarde = reken->GetGeschatteExecutiewaarde(b);
    EXPECT_DOUBLE_EQ(vonWaarde, 300000 + 900 + 5000 + b.waarde(kAfsluitprovisieBedrag));

    reken->keuzes.von = false;
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAankoop), 2800);
    EXPECT_DOUBLE_EQ(reken->GetGeschatteExecutiewaarde(b), vonWaarde + 2800);
}

TEST_F(NieuwbouwBerekening, TheInterestLossCountsInTheForcedSaleValueUpToThreePercentOfThePrice)
{
    struct
    {
        double renteverlies;
        double telt;
    } gevallen[] = {{5000, 5000}, {6000, 6000}, {9000, 6000}};
    for (const auto &g : gevallen) {
        FinancieringsBladT blad;
        blad.typ(kAanneemsom, 200000);
        blad.typ(kRenteverlies, g.renteverlies);
        EXPECT_DOUBLE_EQ(reken->GetGeschatteExecutiewaarde(blad), 200000 + g.telt) << g.renteverlies;
    }
}

TEST_F(NieuwbouwBerekening, ATotalWithCentsShowsTheCentsAndTheNeedInWholeEuros)
{
    b.typ(kAanneemsom, 250000);
    vast(kNotariskostenHypotheek, 0);
    vast(kRenteverlies, 0);
    b.typ(kOverigeFinancieringskosten, 0.37);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kTotaal), 250000.37);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAfronding), 0.37);
    EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), 250000);
    EXPECT_DOUBLE_EQ(b.waarde(kHypothecaireInschrijving), 250000) << "the default follows the need";
}

TEST_F(NieuwbouwBerekening, ARegistrationBelowNeedPlusStarterLoanIsRaisedOneAboveStays)
{
    HypotheekBerekeningVervolgItemDataT &v = item().getScenariosVervolg();
    v.Starterslening.setValue(true);
    v.StartersleningBedrag.setValue(20000);
    b.typ(kAanneemsom, 250000);
    vast(kNotariskostenHypotheek, 0);
    vast(kRenteverlies, 0);
    vast(kHypothecaireInschrijving, 100000);
    behoefte->Herbereken();
    const double netto = v.getStartersleningCorrectie();
    EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), std::round(250000 - netto));
    EXPECT_DOUBLE_EQ(b.waarde(kHypothecaireInschrijving), b.waarde(blad::kBehoefte) + 20000);
    vast(kHypothecaireInschrijving, 500000);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.waarde(kHypothecaireInschrijving), 500000);
}

TEST_F(NieuwbouwBerekening, NegativeEquityOnThePresentHomeBecomesResidualDebtWithANoReserveDefault)
{
    // Selling the present home left the client a negative own-home reserve.
    AnalyseHypotheekverledenDataT &verleden =
        dossier.HuidigeSituatie.getHuidigeSituatie().HypVerledenClient.getAnalyseHypotheekverleden();
    verleden.HeeftHypotheekverleden.setValue(1);
    verleden.Eigenwoningreserve.setValue(-15000);
    b.typ(kAanneemsom, 300000);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.standaard(kRestschuld).value_or(-1), 15000);
    EXPECT_DOUBLE_EQ(b.waarde(kRestschuld), 15000);
    EXPECT_DOUBLE_EQ(b.standaard(kEigenWoningReserve).value_or(-1), 0);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kBasis), 315000) << "the residual debt is financed";
}

TEST_F(NieuwbouwBerekening, ADesiredNeedWithinTwoEurosChangesOnlyTheResidue)
{
    b.typ(kAanneemsom, 250000);
    b.typ(kEigenGeld, 5000);
    behoefte->Herbereken();
    const double berekend = b.waarde(blad::kBehoefte);
    b.typ(blad::kBehoefte, berekend + 1);
    const auto uit = behoefte->ZoekFinancieringsbehoefte();
    EXPECT_TRUE(uit.bereikt);
    EXPECT_EQ(b.waarde(kEigenGeld), 4999) << "only the residue step moves own money";
    EXPECT_EQ(b.waarde(kExtraBedrag), 0);
}

TEST_F(NieuwbouwBerekening, OwnMoneyAndTheExtraAmountExcludeEachOtherWhenLeft)
{
    b.typ(kEigenGeld, 5000);
    b.typ(kExtraBedrag, 2000);
    AankoopNieuwbouwBerekeningT::VeldVerlaten(b, kEigenGeld);
    EXPECT_EQ(b.waarde(kExtraBedrag), 0);
    EXPECT_EQ(b.waarde(kEigenGeld), 5000);
    b.typ(kExtraBedrag, 2000);
    AankoopNieuwbouwBerekeningT::VeldVerlaten(b, kExtraBedrag);
    EXPECT_EQ(b.waarde(kEigenGeld), 0);
    b.typ(kEigenGeld, 0.0);
    AankoopNieuwbouwBerekeningT::VeldVerlaten(b, kEigenGeld);
    EXPECT_EQ(b.waarde(kExtraBedrag), 2000) << "leaving with 0 changes nothing";
}

TEST_F(NieuwbouwBerekening, TheSheetComesFromTheNewBuildAndGoesBackWithItsMarks)
{
    nieuwbouwObject().Aanneemsom.setValue(275000);
    nieuwbouwObject().Meerwerk.setValue(12000);
    nieuwbouwObject().RenteverliesNotDefault.setValue(true);
    nieuwbouwObject().Renteverlies.setValue(4321);
    nieuwbouwObject().Koopvoorwaarde.DataEnumerationFieldT::setValue(0);
    FinancieringsBladT geladen;
    reken->Laad(geladen);
    EXPECT_EQ(geladen.waarde(kAanneemsom), 275000);
    EXPECT_EQ(geladen.waarde(kMeerwerk), 12000);
    EXPECT_TRUE(geladen.nietStandaard(kRenteverlies));
    EXPECT_FALSE(reken->keuzes.von);
    reken->ZetStandaardwaarden(geladen);
    EXPECT_EQ(geladen.waarde(kRenteverlies), 4321) << "an overridden interest loss stays";
    geladen.typ(kVolumeMeerwerk, 3000);
    reken->keuzes.von = true;
    reken->Bewaar(geladen);
    EXPECT_EQ(nieuwbouwObject().VolumeMeerwerk.getValue(), 3000);
    EXPECT_EQ(nieuwbouwObject().Koopvoorwaarde.DataEnumerationFieldT::getValue(), 1);
    EXPECT_TRUE(nieuwbouwObject().RenteverliesNotDefault.getValue());
}

} // namespace
