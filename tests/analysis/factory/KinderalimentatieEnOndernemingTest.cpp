// Alimony for each child with its own end, and the profit of an enterprise
// under the self-employed person's disability and loss of work, with and
// without the enterprise's own disability insurance. Expected figures are
// months times amounts, worked out here.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "calculation/engine/ResultaatCategorieen.h"
#include "model/ModelAOV.h"

using namespace factory_test;

namespace {

double belastingSoort(const CalculationYearResultsT &aJaar, int aSoort)
{
    return aJaar.getBelastingAmountForKinds(quint32(1) << aSoort, ResultaatPersoonT::Beide);
}

class KinderalimentatieTest : public FactoryTest
{
protected:
    KinderalimentatieTest() { maakReferentieHuishouden(fDossier); }

    KindDataT &kind(const char *aNaam, TDateTime aGeboren)
    {
        KindDataT &k = algemeen(fDossier).KinderenGegevens.addNew();
        k.Roepnaam.setValue(QString::fromLatin1(aNaam));
        k.GeboorteDatum.setValue(aGeboren);
        return k;
    }

    NewDossierDataT fDossier;
};

} // namespace

// Two children paid for at 250 a month; Anna turns 18 on 15 May 2028, her
// alimony's end date. From June 2028 only Bram's is paid; his runs to his
// 21st birthday when no end date is given. Child alimony is an expense, not
// deductible.
TEST_F(KinderalimentatieTest, PaidAlimonyDropsByAChildsAmountAfterItsEnd)
{
    inkomen(fDossier).SpecInkomenClient.VerplichtingAliKind.setValue(true);
    KindDataT &anna = kind("Anna", datum(15, 5, 2010));
    anna.AlimentatieBedrag.setValue(250.0);
    anna.AlimentatieBetaler.setValue(0);
    anna.AlimentatieEinddatum.setValue(datum(15, 5, 2028));
    KindDataT &bram = kind("Bram", datum(10, 3, 2012));
    bram.AlimentatieBedrag.setValue(250.0);
    bram.AlimentatieBetaler.setValue(0);

    const auto jaren = draaiHuidigeSituatie(fDossier, 2034);
    const auto alimentatie = [&](int aJaar) {
        return som(*jaren.at(aJaar - 2026), Categorie::Alimentatie);
    };
    EXPECT_NEAR(alimentatie(2027), 2 * 12 * 250.0, 0.005);
    // January to May for Anna, the whole year for Bram.
    EXPECT_NEAR(alimentatie(2028), 5 * 250.0 + 12 * 250.0, 0.005);
    EXPECT_NEAR(alimentatie(2029), 12 * 250.0, 0.005);
    // Bram turns 21 on 10 March 2033: paid through March.
    EXPECT_NEAR(alimentatie(2033), 3 * 250.0, 0.005);
    EXPECT_EQ(alimentatie(2034), 0.0);
    // Each child an item of its own, among the expenses too.
    const CalculationYearResultsT &j2028 = *jaren.at(2);
    double annaUitgave = 0.0;
    for (int i = 0; i < j2028.getResultItemCount(); ++i)
        if (j2028.getResultItems(i).getCategorie() == Categorie::Uitgaven &&
            j2028.getResultItems(i).getTekst() == QStringLiteral("Kinderalimentatie Anna"))
            annaUitgave += j2028.getResultItems(i).getBedrag();
    EXPECT_NEAR(annaUitgave, 5 * 250.0, 0.005);
    EXPECT_EQ(belastingSoort(*jaren.at(1), BelastingSoort::PersoonlijkeAftrek), 0.0);

    // The paying parent's death ends it: January to June 2029.
    const auto dood = draaiHuidigeSituatie(fDossier, 2030,
                                           {{datum(1, 7, 2029), CalcEvent::overlijden(0)}});
    EXPECT_NEAR(som(*dood.at(3), Categorie::Alimentatie), 6 * 250.0, 0.005);
    EXPECT_EQ(som(*dood.at(4), Categorie::Alimentatie), 0.0);

    // Without the obligations' children switch nothing is paid.
    inkomen(fDossier).SpecInkomenClient.VerplichtingAliKind.setValue(false);
    EXPECT_EQ(som(*draaiHuidigeSituatie(fDossier, 2026).at(0), Categorie::Alimentatie), 0.0);
}

// Received for a child until its 18th birthday (no end date given): an
// untaxed income of the one receiving it.
TEST_F(KinderalimentatieTest, ReceivedAlimonyIsUntaxedUntilTheEighteenthBirthday)
{
    inkomen(fDossier).SpecInkomenClient.bijKinderAli.setValue(true);
    KindDataT &cas = kind("Cas", datum(1, 9, 2012));
    cas.AlimentatieInkomstenBedrag.setValue(200.0);
    cas.AlimentatieInkomstenOntvanger.setValue(0);

    const auto jaren = draaiHuidigeSituatie(fDossier, 2031);
    const CalculationYearResultsT &j2026 = *jaren.at(0);
    EXPECT_NEAR(som(j2026, Categorie::OnbelastInkomen), 2400.0, 0.005);
    EXPECT_NEAR(som(j2026, Categorie::Inkomen), 60000.0 + 2400.0, 0.005);
    EXPECT_NEAR(belastingSoort(j2026, BelastingSoort::PersoonlijkInkomen), 60000.0, 0.005);
    // 18 on 1 September 2030: January to September.
    EXPECT_NEAR(som(*jaren.at(4), Categorie::OnbelastInkomen), 9 * 200.0, 0.005);
    EXPECT_EQ(som(*jaren.at(5), Categorie::OnbelastInkomen), 0.0);
}

namespace {

// A self-employed client (profit 48,000 a year, the average of three equal
// years), disabled on 1 January 2030.
class OndernemingTest : public FactoryTest
{
protected:
    OndernemingTest()
    {
        algemeen(fDossier).ClientGegevens.GeboorteDatum.setValue(datum(1, 6, 1986));
        SpecificatieInkomenFieldT &spec = inkomen(fDossier).SpecInkomenClient;
        spec.InkomenLoon.setValue(false);
        spec.InkomenZelfstandige.setValue(true);
        ZelfstandigInkomenGegevensFieldT &z =
            inkomen(fDossier).ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen().ClientGegevens;
        z.Bedrag1.setValue(48000.0);
        z.Bedrag2.setValue(48000.0);
        z.Bedrag3.setValue(48000.0);
    }

    // The enterprise's own disability insurance: 3,000 a month after one
    // month, premium deducted.
    AOVDataT &dekking()
    {
        AnalyseBestaandeVoorzieningenDataT &bv =
            fDossier.HuidigeSituatie.getHuidigeSituatie()
                .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        AOVDataT &aov = bv.BestaandeAOVPolissen.addNew();
        bv.AantalBestaandeAOVPolissen.setValue(1);
        aov.PolisZelfstandige.setValue(true);
        aov.Verzekerden.setValue(0);
        aov.BestaandEigenaar.setValue(0);
        aov.Dekking.setValue(0);
        aov.BestaandVerzekerdBedragClient.setValue(3000.0);
        aov.EigenRisicoDuur.setValue(1);
        aov.AOaftrekken.setValue(true);
        aov.BestaandBegindatum.setValue(datum(1, 1, 2020));
        aov.BestaandLooptijd.setValue(30);
        return aov;
    }

    std::vector<std::unique_ptr<CalculationYearResultsT>> arbeidsongeschikt(double aPercentage)
    {
        return draaiHuidigeSituatie(
            fDossier, 2031,
            {{datum(1, 1, 2030), CalcEvent::arbeidsongeschiktheid(0, aPercentage, false)}});
    }

    static double winst(const std::vector<std::unique_ptr<CalculationYearResultsT>> &aJaren,
                        int aJaar)
    {
        return som(*aJaren.at(aJaar - 2026), Categorie::Arbeidsinkomen);
    }

    static double uitkering(const std::vector<std::unique_ptr<CalculationYearResultsT>> &aJaren,
                            int aJaar, int aCategorie)
    {
        return som(*aJaren.at(aJaar - 2026), aCategorie);
    }

    NewDossierDataT fDossier;
};

} // namespace

TEST_F(OndernemingTest, DisabilityWithoutCoverStopsTheProfit)
{
    const auto jaren = arbeidsongeschikt(100.0);
    EXPECT_NEAR(winst(jaren, 2029), 48000.0, 0.005);
    EXPECT_EQ(winst(jaren, 2030), 0.0);
    EXPECT_EQ(winst(jaren, 2031), 0.0);
    EXPECT_EQ(uitkering(jaren, 2030, Categorie::PeriodiekeBelasteUitkering), 0.0);
}

TEST_F(OndernemingTest, WithCoverTheBenefitReplacesTheProfit)
{
    dekking();
    const auto jaren = arbeidsongeschikt(100.0);
    EXPECT_EQ(winst(jaren, 2030), 0.0);
    // From 1 February 2030, after one month: eleven months, then twelve;
    // taxed since the premium was deducted.
    EXPECT_NEAR(uitkering(jaren, 2030, Categorie::PeriodiekeBelasteUitkering), 11 * 3000.0, 0.005);
    EXPECT_NEAR(uitkering(jaren, 2031, Categorie::PeriodiekeBelasteUitkering), 12 * 3000.0, 0.005);
    EXPECT_NEAR(belastingSoort(*jaren.at(5), BelastingSoort::PersoonlijkInkomen), 36000.0, 0.005);
    // Before the disability the cover pays nothing.
    EXPECT_EQ(uitkering(jaren, 2029, Categorie::PeriodiekeBelasteUitkering), 0.0);
}

TEST_F(OndernemingTest, PartialDisabilityLowersProfitAndBenefitByTheDegree)
{
    AOVDataT &aov = dekking();
    aov.AOaftrekken.setValue(false);
    aov.UitkeringsduurAO.setValue(6);
    const auto jaren = arbeidsongeschikt(60.0);
    EXPECT_NEAR(winst(jaren, 2030), 0.4 * 48000.0, 0.005);
    // 60 % of 3,000 for the six months of its duration, untaxed.
    EXPECT_NEAR(uitkering(jaren, 2030, Categorie::PeriodiekeOnbelasteUitkering), 6 * 1800.0, 0.005);
    EXPECT_EQ(uitkering(jaren, 2030, Categorie::PeriodiekeBelasteUitkering), 0.0);
    EXPECT_EQ(uitkering(jaren, 2031, Categorie::PeriodiekeOnbelasteUitkering), 0.0);
}

// Losing work ends the profit (a self-employed person cannot insure it);
// the disability cover does not pay for it.
TEST_F(OndernemingTest, LosingWorkEndsTheProfit)
{
    dekking();
    const auto jaren = draaiHuidigeSituatie(
        fDossier, 2031, {{datum(1, 7, 2030), CalcEvent::werkloosheid(0)}});
    EXPECT_NEAR(winst(jaren, 2030), 24000.0, 0.005);
    EXPECT_EQ(winst(jaren, 2031), 0.0);
    EXPECT_EQ(uitkering(jaren, 2031, Categorie::PeriodiekeBelasteUitkering), 0.0);
}
