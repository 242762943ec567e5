// The housing income-protection policies of a run: one handler per policy
// from the extensions, benefits only from the insured person's disability
// or unemployment in the run, after the waiting period.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/scenario/ScenarioGebeurtenissen.h"
#include "calculation/scenario/WoonAOVUitkeringCalculationObject.h"
#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <vector>

using namespace factory_test;

namespace {

// 700 a month of disability and 400 of unemployment for the client, asked
// questions written down.
class KlantHandlerT : public AOVUitkeringHandlerT
{
public:
    double GetUitkeringAO(int aPersoon, double anAOPercentage, TDateTime,
                          TDateTime anUitkeringStart) const override
    {
        percentages.push_back(anAOPercentage);
        starts.push_back(anUitkeringStart);
        return aPersoon == 0 ? 700.0 : 0.0;
    }
    double GetUitkeringWW(int aPersoon, double, TDateTime, TDateTime) const override
    {
        return aPersoon == 0 ? 400.0 : 0.0;
    }
    mutable std::vector<double> percentages;
    mutable std::vector<TDateTime> starts;
};

struct GebeurtenisGevalT
{
    const char *naam;
    int dekking;
    int eigenRisico;
    CalcEventSoortT soort; // Indexatie: no event
    int persoon;
    double ao2028; // the year's disability and unemployment benefits
    double ww2028;
};

class WoonAOVTest : public FactoryTest
{
protected:
    WoonAOVTest() : fCache([](const QString &) { return nullptr; })
    {
        maakReferentieHuishouden(fDossier);
        maakPartner(fDossier, datum(1, 3, 1988), 30000.0);
        fAdvies = &maakReferentieAdvies(fDossier);
        fPolis = &fAdvies->HypotheekConstructie.getHypConstructie().WoonAOV.getObject();
        fPolis->Product.setValue(8);
        fPolis->Verzekerden.setValue(2);
        fPolis->VerzekerdBedrag.setValue(700.0);
        fPolis->VerzekerdBedragWW.setValue(400.0);
        fPolis->Looptijd.setValue(10);
        fExtensies.setAOVHandlerBron([this](const AOVHandlerVraagT &aVraag) {
            ++fGevraagd;
            EXPECT_EQ(&aVraag.polis, fPolis);
            EXPECT_EQ(aVraag.ingangsDatum, datum(1, 1, 2026));
            aVraag.meldingen.append(QStringLiteral("gezien"));
            return fHandler;
        });
    }

    std::unique_ptr<CalculationArrayT> bouw(CalculationArrayFromModelFactoryT &aFabriek)
    {
        aFabriek.setExtensies(&fExtensies);
        aFabriek.setBlackboxCache(&fCache);
        return aFabriek.build(fDossier.HuidigeSituatie, fAdvies, 0, 0.0, 70.0, 100.0, 0.0, 8,
                              nullptr);
    }

    static double uitkering(const CalculationYearResultsT &aJaar)
    {
        return aJaar.getAmount(Categorie::PeriodiekeOnbelasteUitkering, ResultaatPersoonT::Beide);
    }

    NewDossierDataT fDossier;
    HypotheekBerekeningItemDataT *fAdvies = nullptr;
    AOVDataT *fPolis = nullptr;
    VerzekeringBlackboxCacheT fCache;
    FactoryExtensions fExtensies;
    std::shared_ptr<KlantHandlerT> fHandler = std::make_shared<KlantHandlerT>();
    int fGevraagd = 0;
};

class WoonAOVGebeurtenisTest : public WoonAOVTest,
                               public ::testing::WithParamInterface<GebeurtenisGevalT>
{
};

TEST_P(WoonAOVGebeurtenisTest, BenefitsFromTheInsuredEventOn)
{
    const GebeurtenisGevalT &g = GetParam();
    fPolis->Dekking.setValue(g.dekking);
    fPolis->EigenRisicoDuur.setValue(g.eigenRisico);
    CalculationArrayFromModelFactoryT fabriek(&fDossier, 0);
    auto run = bouw(fabriek);
    // One handler for the policy, whatever the persons and benefits; the
    // source's message stays with the run.
    EXPECT_EQ(fGevraagd, 1);
    EXPECT_TRUE(fabriek.getMeldingen().contains(QStringLiteral("gezien")));
    if (g.soort == CalcEventSoortT::Arbeidsongeschiktheid)
        run->addPreProcessor(std::make_unique<GebeurtenisCalculationObjectT>(
            QStringLiteral("AO"), datum(1, 1, 2028),
            CalcEvent::arbeidsongeschiktheid(g.persoon, 80.0, false)));
    else if (g.soort == CalcEventSoortT::Werkloosheid)
        run->addPreProcessor(std::make_unique<GebeurtenisCalculationObjectT>(
            QStringLiteral("WW"), datum(1, 1, 2028), CalcEvent::werkloosheid(g.persoon)));

    run->start(CalculationArrayFromModelFactoryT::getStartDatum());
    EXPECT_EQ(uitkering(*run->nextYear()), 0.0) << "2026";
    EXPECT_EQ(uitkering(*run->nextYear()), 0.0) << "2027";
    const auto j2028 = run->nextYear();
    EXPECT_NEAR(uitkering(*j2028), g.ao2028 + g.ww2028, 1e-6);
    if (g.ao2028 > 0.0) {
        // Asked at the event's degree, from the end of the waiting period.
        EXPECT_EQ(fHandler->percentages.front(), 80.0);
        EXPECT_EQ(fHandler->starts.front(), AddMonths(g.eigenRisico, datum(1, 1, 2028)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, WoonAOVGebeurtenisTest,
    ::testing::Values(
        GebeurtenisGevalT{"GeenScenario", 1, 0, CalcEventSoortT::Indexatie, 0, 0.0, 0.0},
        GebeurtenisGevalT{"AOClient", 1, 0, CalcEventSoortT::Arbeidsongeschiktheid, 0, 12 * 700.0, 0.0},
        GebeurtenisGevalT{"AONaEigenRisico", 0, 3, CalcEventSoortT::Arbeidsongeschiktheid, 0, 9 * 700.0, 0.0},
        GebeurtenisGevalT{"AOPartnerHandlerZegtNul", 1, 0, CalcEventSoortT::Arbeidsongeschiktheid, 1, 0.0, 0.0},
        GebeurtenisGevalT{"WWMetWWDekking", 1, 0, CalcEventSoortT::Werkloosheid, 0, 0.0, 12 * 400.0},
        GebeurtenisGevalT{"WWZonderWWDekking", 0, 0, CalcEventSoortT::Werkloosheid, 0, 0.0, 0.0},
        GebeurtenisGevalT{"AOBijAlleenWW", 5, 0, CalcEventSoortT::Arbeidsongeschiktheid, 0, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<GebeurtenisGevalT> &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(WoonAOVTest, NoHandlerNoBenefitObject)
{
    fPolis->Dekking.setValue(1);
    CalculationArrayFromModelFactoryT fabriek(&fDossier, 0);
    auto metHandler = bouw(fabriek);
    // Client and partner (both insured), disability and unemployment.
    const int met = metHandler->getAantalDeelnemers();
    fHandler = nullptr;
    auto zonder = bouw(fabriek);
    EXPECT_EQ(zonder->getAantalDeelnemers(), met - 4);
}

// The calculation's policies whose single premium the mortgage finances:
// insured from the advice's start while the premium is financed.
TEST_F(WoonAOVTest, FinancedPoliciesOfTheCalculationInsureWhileFinanced)
{
    fPolis->VerzekerdBedrag.setValue(0.0); // the construction's cover insures nothing
    fPolis->VerzekerdBedragWW.setValue(0.0);
    std::vector<const AOVDataT *> gevraagd;
    fExtensies.setAOVHandlerBron([&](const AOVHandlerVraagT &aVraag) {
        gevraagd.push_back(&aVraag.polis);
        EXPECT_EQ(aVraag.ingangsDatum, datum(1, 1, 2026));
        return fHandler;
    });
    AOVDataT &eerste = fAdvies->WoonAOVKoopsomPolis1.getObject();
    eerste.Product.setValue(9);
    eerste.Dekking.setValue(0);
    eerste.VerzekerdBedrag.setValue(700.0);
    AOVDataT &tweede = fAdvies->WoonAOVKoopsomPolis2.getObject(); // "(Geen selectie)"

    for (const bool gefinancierd : {false, true}) {
        gevraagd.clear();
        fAdvies->AOVKoopsomMeeFinancieren.setValue(gefinancierd);
        CalculationArrayFromModelFactoryT fabriek(&fDossier, 0);
        auto run = bouw(fabriek);
        run->addPreProcessor(std::make_unique<GebeurtenisCalculationObjectT>(
            QStringLiteral("AO"), datum(1, 1, 2028), CalcEvent::arbeidsongeschiktheid(0, 80.0, false)));
        run->start(CalculationArrayFromModelFactoryT::getStartDatum());
        run->nextYear();
        run->nextYear();
        const double ao2028 = uitkering(*run->nextYear());
        if (gefinancierd) {
            EXPECT_EQ(gevraagd, std::vector<const AOVDataT *>{&eerste});
            EXPECT_NEAR(ao2028, 12 * 700.0, 1e-6);
        } else {
            EXPECT_TRUE(gevraagd.empty());
            EXPECT_EQ(ao2028, 0.0);
        }
    }
    EXPECT_TRUE(tweede.isLeeg());
}

} // namespace

// An existing housing-cost policy as page BA.2 stores it: the disability
// amount in BestaandVerzekerdBedragClient, nothing in VerzekerdBedrag. It
// pays without a product handler, in proportion to the degree, for its
// benefit duration and within its own term.
TEST_F(WoonAOVTest, AnExistingPolicyPaysItsEnteredAmountInTheDisabilityScenario)
{
    fPolis->VerzekerdBedrag.setValue(0.0); // the construction's cover insures nothing
    fPolis->VerzekerdBedragWW.setValue(0.0);
    AnalyseBestaandeVoorzieningenDataT &bv =
        fDossier.HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    AOVDataT &aov = bv.BestaandeAOVPolissen.addNew();
    bv.AantalBestaandeAOVPolissen.setValue(1);
    aov.BestaandEigenaar.setValue(0);
    aov.Verzekerden.setValue(0);
    aov.Dekking.setValue(0); // disability only
    aov.BestaandVerzekerdBedragClient.setValue(1200.0);
    aov.UitkeringsduurAO.setValue(24);
    aov.EigenRisicoDuur.setValue(2);
    aov.BestaandBegindatum.setValue(datum(1, 1, 2021));
    aov.BestaandLooptijd.setValue(10);
    ASSERT_EQ(aov.VerzekerdBedrag.getValue(), 0.0);

    CalculationArrayFromModelFactoryT fabriek(&fDossier, 0);
    auto run = bouw(fabriek);
    run->addPreProcessor(std::make_unique<GebeurtenisCalculationObjectT>(
        QStringLiteral("AO"), datum(1, 1, 2028), CalcEvent::arbeidsongeschiktheid(0, 80.0, false)));
    run->start(CalculationArrayFromModelFactoryT::getStartDatum());
    EXPECT_EQ(uitkering(*run->nextYear()), 0.0) << "2026";
    EXPECT_EQ(uitkering(*run->nextYear()), 0.0) << "2027";
    // From March 2028 (two months' waiting): 80 % of 1,200 = 960 a month,
    // ten months = 9,600.
    EXPECT_NEAR(uitkering(*run->nextYear()), 9600.0, 1e-6) << "2028";
    EXPECT_NEAR(uitkering(*run->nextYear()), 12 * 960.0, 1e-6) << "2029";
    // The 24 months end with February 2030: two months.
    EXPECT_NEAR(uitkering(*run->nextYear()), 2 * 960.0, 1e-6) << "2030";
    EXPECT_EQ(uitkering(*run->nextYear()), 0.0) << "2031";
}

// Without a disability event, and for a partner who is not insured, the
// existing policy pays nothing.
TEST_F(WoonAOVTest, AnExistingPolicyPaysOnlyForTheInsuredPersonsEvent)
{
    fPolis->VerzekerdBedrag.setValue(0.0);
    fPolis->VerzekerdBedragWW.setValue(0.0);
    AnalyseBestaandeVoorzieningenDataT &bv =
        fDossier.HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    AOVDataT &aov = bv.BestaandeAOVPolissen.addNew();
    bv.AantalBestaandeAOVPolissen.setValue(1);
    aov.Verzekerden.setValue(0);
    aov.Dekking.setValue(0);
    aov.BestaandVerzekerdBedragClient.setValue(1200.0);
    for (const int persoon : {-1, 1}) {
        CalculationArrayFromModelFactoryT fabriek(&fDossier, 0);
        auto run = bouw(fabriek);
        if (persoon >= 0)
            run->addPreProcessor(std::make_unique<GebeurtenisCalculationObjectT>(
                QStringLiteral("AO"), datum(1, 1, 2028), CalcEvent::arbeidsongeschiktheid(persoon, 100.0, false)));
        run->start(CalculationArrayFromModelFactoryT::getStartDatum());
        for (int jaar = 2026; jaar <= 2029; ++jaar)
            EXPECT_EQ(uitkering(*run->nextYear()), 0.0) << jaar << " persoon " << persoon;
    }
}
