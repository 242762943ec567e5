// The objects beside the employments and the construction: the advice's
// starter's loan, bridging loan and financed advice fee; the profit of an
// enterprise, other incomes, additions, deductions and credits; annuities;
// bank-savings policies and own-home investment rights; the return a
// saving/dissaving source gives accounts and policies.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "analysis/factory/CalculationArrayFromModelFactory.h"
#include "analysis/factory/HypotheekCalculator.h"
#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/CalculationArray.h"
#include "calculation/engine/ResultaatCategorieen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelLijfrente.h"
#include "products/contract/VerzekeringBlackbox.h"

#include <cmath>

using namespace factory_test;

namespace {

quint32 soort(int aSoort)
{
    return quint32(1) << aSoort;
}

double belastingPost(const CalculationYearResultsT &aJaar, int aSoort)
{
    return aJaar.getBelastingAmountForKinds(soort(aSoort), ResultaatPersoonT::Beide);
}

// What an annuity of B at the monthly rate r leaves after k payments over n.
double annuiteitRestschuld(double B, double r, int n, int k)
{
    const double P = B * r / (1.0 - std::pow(1.0 + r, -n));
    return B * std::pow(1.0 + r, k) - P * (std::pow(1.0 + r, k) - 1.0) / r;
}

class OverigeObjectenTest : public FactoryTest
{
protected:
    OverigeObjectenTest() : fCache([](const QString &) { return nullptr; })
    {
        maakReferentieHuishouden(fDossier);
    }

    std::unique_ptr<CalculationResultsT> draai(const HypotheekBerekeningItemDataT *anAdvies,
                                               int aJaren)
    {
        HypotheekCalculatorT calculator(fDossier.HuidigeSituatie, &fDossier, anAdvies);
        calculator.setBlackboxCache(&fCache);
        calculator.Bereken(aJaren, {}, false);
        return calculator.copyResults();
    }

    AnalyseBestaandeVoorzieningenDataT &voorzieningen()
    {
        return fDossier.HuidigeSituatie.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }

    BijAfVerItemDataT &bijAfVer() { return inkomen(fDossier).BijAfVersClient.getBijAfVerItem(); }

    NewDossierDataT fDossier;
    VerzekeringBlackboxCacheT fCache;
};

TEST_F(OverigeObjectenTest, StarterLoanIsFreeThenInterestOnlyThenAnAnnuity)
{
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    advies.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    const auto zonder = draai(&advies, 7);

    HypotheekBerekeningVervolgItemDataT &vervolg = advies.getScenariosVervolg();
    vervolg.Starterslening.setValue(true);
    vervolg.StartersleningBedrag.setValue(30000.0);
    vervolg.StartersleningLooptijd.setValue(30);
    vervolg.StartersleningRente.setValue(2.0);
    vervolg.StartersleningRenteBetaling.setValue(3);     // interest from year 4
    vervolg.StartersleningAflossingBetaling.setValue(6); // repayment from year 7
    const auto met = draai(&advies, 7);

    const auto verschil = [&](int aJaar, int aCategorie) {
        return som(met->getYears(aJaar), aCategorie) - som(zonder->getYears(aJaar), aCategorie);
    };
    const double r = 0.02 / 12.0;
    for (int jaar = 0; jaar <= 6; ++jaar) {
        SCOPED_TRACE(2026 + jaar);
        const double rente = jaar < 3 ? 0.0 : (jaar < 6 ? 600.0 : -1.0);
        if (rente >= 0.0) {
            EXPECT_NEAR(verschil(jaar, Categorie::Hypotheekrente), rente, 0.005);
            EXPECT_NEAR(verschil(jaar, Categorie::Aflossing), 0.0, 0.005);
            EXPECT_NEAR(som(met->getYears(jaar), Categorie::Starterslening), 30000.0, 0.005);
        }
    }
    // Year 7: an annuity over the 288 months left, twelve terms of it.
    const double schuld = annuiteitRestschuld(30000.0, r, 288, 12);
    EXPECT_NEAR(som(met->getYears(6), Categorie::Starterslening), schuld, 0.01);
    EXPECT_NEAR(verschil(6, Categorie::Aflossing), 30000.0 - schuld, 0.01);
    // The loan counts as mortgage debt, and its interest is deductible.
    EXPECT_NEAR(verschil(6, Categorie::Hypotheek), schuld, 0.01);
    EXPECT_NEAR(belastingPost(met->getYears(4), BelastingSoort::AftrekEigenWoning) -
                    belastingPost(zonder->getYears(4), BelastingSoort::AftrekEigenWoning),
                600.0, 0.005);
    // Its costs are deducted once, in the start year.
    EXPECT_NEAR(verschil(0, Categorie::OverigeAftrekbareKosten),
                30000.0 - vervolg.getStartersleningCorrectie(), 0.005);
    EXPECT_NEAR(verschil(1, Categorie::OverigeAftrekbareKosten), 0.0, 0.005);

    // Without NHG there is no starter's loan.
    advies.AankoopBestaandeBouw.getObject().NHG.setValue(false);
    EXPECT_EQ(som(draai(&advies, 0)->getYears(0), Categorie::Starterslening), 0.0);
}

TEST_F(OverigeObjectenTest, BridgingLoanRunsUntilTheSaleOfTheCurrentHome)
{
    // The household owns its home (250,000) without a mortgage.
    HuidigeSituatieDataT &hs = fDossier.HuidigeSituatie.getHuidigeSituatie();
    hs.OnderpandGegevens.getAnalyseOnderpand()
        .Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
    HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop;
    koop.VVW.setValue(250000.0);
    koop.WOZwaarde.setValue(250000.0);
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    const auto zonder = draai(&advies, 2);

    advies.Overbrugging.setValue(true);
    advies.OverbruggingBedrag.setValue(100000.0);
    advies.OverbruggingDuur.setValue(18);
    advies.OverbruggingRente.setValue(5.0);
    advies.OverbruggingKosten.setValue(400.0);
    const auto met = draai(&advies, 2);

    const auto verschil = [&](int aJaar, int aCategorie) {
        return som(met->getYears(aJaar), aCategorie) - som(zonder->getYears(aJaar), aCategorie);
    };
    const double maand = 100000.0 * 0.05 / 12.0;
    // 2026: twelve months of interest; the loan and the home still there.
    EXPECT_NEAR(verschil(0, Categorie::Hypotheekrente), 12 * maand, 0.005);
    EXPECT_NEAR(som(met->getYears(0), Categorie::Overbruggingskrediet), 100000.0, 0.005);
    EXPECT_NEAR(verschil(0, Categorie::Hypotheek), 100000.0, 0.005);
    EXPECT_NEAR(verschil(0, Categorie::Bezit), 250000.0, 0.01);
    EXPECT_NEAR(verschil(0, Categorie::OverigeAftrekbareKosten), 400.0, 0.005);
    // 2027: six months until the sale on 1 July repays it; the sale pays,
    // not the household.
    EXPECT_NEAR(verschil(1, Categorie::Hypotheekrente), 6 * maand, 0.005);
    EXPECT_NEAR(verschil(1, Categorie::Aflossing), 100000.0, 0.005);
    const auto belasting = [](const CalculationYearResultsT &aJaar) {
        return aJaar.getInkomstenBelastingen().client.totaal +
               aJaar.getInkomstenBelastingen().partner.totaal;
    };
    // The household's expenses grow by the interest alone (beside the
    // municipal charges and the tax of the home kept longer).
    EXPECT_NEAR(verschil(1, Categorie::Uitgaven) - verschil(1, Categorie::GemeentelijkeLasten) -
                    (belasting(met->getYears(1)) - belasting(zonder->getYears(1))),
                6 * maand, 0.005);
    EXPECT_EQ(som(met->getYears(1), Categorie::Overbruggingskrediet), 0.0);
    EXPECT_NEAR(verschil(1, Categorie::Bezit), 0.0, 0.01);
}

TEST_F(OverigeObjectenTest, FinancedAdviceFeeIsPaidInMonthlyTerms)
{
    HypotheekBerekeningItemDataT &advies = maakReferentieAdvies(fDossier);
    advies.Adviesvergoedingen.addNew().VastBedragBox3.setValue(3000.0);
    HypotheekBerekeningVervolgItemDataT &vervolg = advies.getScenariosVervolg();
    vervolg.EDRHeleBedrag.setValue(true);
    vervolg.EDRtermijn.setValue(24);
    const auto uit = draai(&advies, 2);
    EXPECT_EQ(som(uit->getYears(0), Categorie::VerplichtingenKredieten), 0.0);

    vervolg.EDRfinanciering.setValue(true);
    const auto r = draai(&advies, 2);
    const int jaren[] = {0, 1, 2};
    const double verwacht[] = {1500.0, 1500.0, 0.0};
    for (int i : jaren)
        EXPECT_NEAR(som(r->getYears(i), Categorie::VerplichtingenKredieten), verwacht[i], 0.005)
            << 2026 + i;
    // An agreed term amount is what is paid.
    vervolg.EDRtermijnbetaling.setValue(140.0);
    EXPECT_NEAR(som(draai(&advies, 0)->getYears(0), Categorie::VerplichtingenKredieten), 12 * 140.0,
                0.005);
}

TEST_F(OverigeObjectenTest, EnterpriseOtherIncomesAdditionsDeductionsAndCredits)
{
    SpecificatieInkomenFieldT &spec = inkomen(fDossier).SpecInkomenClient;
    // The profit: the average of three years unless the latest is lower.
    spec.InkomenZelfstandige.setValue(true);
    ZelfstandigInkomenGegevensFieldT &z =
        inkomen(fDossier).ZelfstandigInkomenGegevens.getObject().ClientGegevens;
    z.Bedrag1.setValue(40000.0);
    z.Bedrag2.setValue(45000.0);
    z.Bedrag3.setValue(50000.0);
    // Other incomes: rent received for two more years, and a gift.
    spec.InkomenOverig.setValue(true);
    bijAfVer().OverigInkomen1.Soort.setValue(15);
    bijAfVer().OverigInkomen1.Bedrag.setValue(5000.0);
    bijAfVer().OverigInkomen1.Duur.setValue(24);
    bijAfVer().OverigInkomen2.Soort.setValue(21);
    bijAfVer().OverigInkomen2.Bedrag.setValue(1000.0);
    // A company car of 40,000 at 22 % with an own contribution of 50 a month.
    spec.BijtellingAuto.setValue(true);
    bijAfVer().AutoCatalogusWaarde.setValue(40000.0);
    bijAfVer().AutoPercentage.setValue(22);
    bijAfVer().AutoEigenBijdrage.setValue(50.0);
    // Annuity premiums and another deduction; a personal loan.
    spec.AftrekpostLijfrente.setValue(true);
    bijAfVer().Lijfrentepremies.Bedrag.setValue(1200.0);
    bijAfVer().Lijfrentepremies.Duur.setValue(12);
    spec.AftrekpostOverig.setValue(true);
    bijAfVer().OverigeAftrekposten.Bedrag.setValue(300.0);
    bijAfVer().OverigeAftrekposten.Omschrijving.setValue(QStringLiteral("Giften"));
    spec.VerplichtingPL.setValue(true);
    bijAfVer().ConsumptiefKrediet2.Bedrag.setValue(200.0);
    bijAfVer().ConsumptiefKrediet2.Duur.setValue(18);

    const auto r = draai(nullptr, 2);
    const CalculationYearResultsT &y = r->getYears(0);
    EXPECT_NEAR(som(y, Categorie::Arbeidsinkomen), 60000.0 + 45000.0, 0.005);
    // Gross income: labour, profit, rent received and the gift; the gift
    // alone is untaxed.
    EXPECT_NEAR(som(y, Categorie::Inkomen), 60000.0 + 45000.0 + 5000.0 + 1000.0, 0.005);
    EXPECT_NEAR(som(y, Categorie::OnbelastInkomen), 1000.0, 0.005);
    EXPECT_NEAR(som(r->getYears(2), Categorie::Inkomen), 60000.0 + 45000.0 + 1000.0, 0.005);
    // Taxed as income: the car's addition too, though nothing is paid.
    EXPECT_NEAR(belastingPost(y, BelastingSoort::PersoonlijkInkomen),
                60000.0 + 45000.0 + 5000.0 + (0.22 * 40000.0 - 600.0), 0.005);
    // The profit is labour income for the labour credit.
    EXPECT_GT(y.getInkomstenBelastingen().client.arbeidskorting, 0.0);
    // Deductions: the premiums are paid, the gifts only deducted.
    EXPECT_NEAR(som(y, Categorie::PremieLijfrente), 1200.0, 0.005);
    EXPECT_NEAR(belastingPost(y, BelastingSoort::PersoonlijkeAftrek), 1200.0 + 300.0, 0.005);
    EXPECT_EQ(som(r->getYears(1), Categorie::PremieLijfrente), 0.0);
    // The loan: 200 a month for 18 months.
    EXPECT_NEAR(som(y, Categorie::VerplichtingenKredieten), 2400.0, 0.005);
    EXPECT_NEAR(som(r->getYears(1), Categorie::VerplichtingenKredieten), 1200.0, 0.005);
    // A switched-off block counts for nothing.
    spec.InkomenOverig.setValue(false);
    spec.BijtellingAuto.setValue(false);
    EXPECT_NEAR(som(draai(nullptr, 0)->getYears(0), Categorie::Inkomen), 60000.0 + 45000.0, 0.005);
}

TEST_F(OverigeObjectenTest, AlimonyRunsForItsRemainingDuration)
{
    SpecificatieInkomenFieldT &spec = inkomen(fDossier).SpecInkomenClient;
    spec.BijtellingAlimentatie.setValue(true);
    bijAfVer().AlimentatieOntvangsten.Bedrag.setValue(6000.0);
    bijAfVer().AlimentatieOntvangsten.Duur.setValue(18);
    spec.AftrekpostAlimentatie.setValue(true);
    bijAfVer().AlimentatieVerplichtingen.Bedrag.setValue(2400.0);
    bijAfVer().AlimentatieVerplichtingen.Duur.setValue(6);
    const auto r = draai(nullptr, 2);
    // The months left count from today, 15 March 2026, through the month
    // they end in: the 18 received through September 2027, the 6 paid
    // through September 2026 (the run's year opens in January).
    const double ontvangen[] = {6000.0, 4500.0, 0.0};
    const double betaald[] = {1800.0, 0.0, 0.0};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(2026 + j);
        EXPECT_NEAR(som(r->getYears(j), Categorie::Inkomen), 60000.0 + ontvangen[j], 0.005);
        EXPECT_NEAR(som(r->getYears(j), Categorie::Alimentatie), betaald[j], 0.005);
    }
    // Without a duration it does not end.
    bijAfVer().AlimentatieOntvangsten.Duur.setValue(0);
    EXPECT_NEAR(som(draai(nullptr, 2)->getYears(2), Categorie::Inkomen), 66000.0, 0.005);
}

TEST_F(OverigeObjectenTest, AnnuitiesOfTheCurrentSituation)
{
    AnalyseBestaandeVoorzieningenDataT &bv = voorzieningen();
    // Building up: 100 a month, deductible, until 1 January 2028; then
    // paying 500 a month for ten years.
    LijfrenteDataT &l = bv.BestaandeLijfrentesNew.addNew();
    bv.AantalBestaandeLijfrentesNew.setValue(1);
    l.isOpbouw.setValue(true);
    l.OpbouwProductNaam.setValue(QStringLiteral("Oudedag"));
    l.OpbouwVerzekerden.setValue(0);
    l.OpbouwAankoopPremie.setValue(100.0);
    l.OpbouwTermijn.setValue(4);
    l.OpbouwFiscaleRegeling.setValue(0);
    l.OpbouwEindDatum.setValue(datum(1, 1, 2028));
    l.isUitkering.setValue(true);
    l.UitkeringBedrag.setValue(500.0);
    l.UitkeringUitkeringsTermijn.setValue(0);
    l.UitkeringIngangsDatum.setValue(datum(1, 1, 2028));
    l.UitkeringEindeDatum.setValue(datum(1, 1, 2038));
    // A deferred bank annuity paying 1,200 a year from 2027.
    LijfrenteUitkeringDataT &u = bv.BestaandeUitgesteldeLijfrentes.addNew();
    bv.AantalBestaandeUitgesteldeLijfrentes.setValue(1);
    u.ProductNaam.setValue(QStringLiteral("Uitgesteld"));
    u.isBancair.setValue(true);
    u.UitkeringBedrag.setValue(1200.0);
    u.UitkeringsTermijn.setValue(3);
    u.UitkeringIngangsDatum.setValue(datum(1, 1, 2027));

    const auto r = draai(nullptr, 2);
    const CalculationYearResultsT &y2026 = r->getYears(0);
    EXPECT_NEAR(som(y2026, Categorie::PremieLijfrente), 1200.0, 0.005);
    EXPECT_NEAR(belastingPost(y2026, BelastingSoort::PersoonlijkeAftrek), 1200.0, 0.005);
    EXPECT_EQ(som(y2026, Categorie::LijfrenteUitkering), 0.0);
    EXPECT_EQ(som(y2026, Categorie::LijfrenteUitkeringBancair), 0.0);
    EXPECT_NEAR(som(r->getYears(1), Categorie::LijfrenteUitkeringBancair), 1200.0, 0.005);
    const CalculationYearResultsT &y2028 = r->getYears(2);
    EXPECT_EQ(som(y2028, Categorie::PremieLijfrente), 0.0);
    EXPECT_NEAR(som(y2028, Categorie::LijfrenteUitkering), 6000.0, 0.005);
    EXPECT_NEAR(belastingPost(y2028, BelastingSoort::PersoonlijkInkomen), 60000.0 + 6000.0 + 1200.0,
                0.005);

    // Premiums in box 3 are not deducted; a box-3 payout is untaxed.
    l.OpbouwPremieBox3.setValue(true);
    l.UitkeringFiscaleRegelingUitkering.setValue(11);
    const auto box3 = draai(nullptr, 2);
    EXPECT_EQ(belastingPost(box3->getYears(0), BelastingSoort::PersoonlijkeAftrek), 0.0);
    EXPECT_NEAR(belastingPost(box3->getYears(2), BelastingSoort::PersoonlijkInkomen),
                60000.0 + 1200.0, 0.005);
}

TEST_F(OverigeObjectenTest, BankSavingsPolicyAndOwnHomeInvestmentRight)
{
    AnalyseBestaandeVoorzieningenDataT &bv = voorzieningen();
    GemengdeVerzekeringDataT &polis = bv.BestaandeSpaarPolissen.addNew();
    bv.AantalBestaandeSpaarPolissen.setValue(1);
    polis.Product.setValue(QStringLiteral("BANKSPAAR"));
    polis.Premie.setValue(100.0);
    polis.Termijn.setValue(termijnMaand);
    polis.Looptijd.setValue(20);
    polis.BestaandePolisWaarde.setValue(5000.0);
    BeleggingsrekeningDataT &rekening = bv.BestaandeBeleggingsRekeningen.addNew();
    bv.AantalBestaandeBeleggingsRekeningen.setValue(1);
    rekening.Product.setValue(QStringLiteral("BELEGGEN"));
    rekening.BestaandePolisWaarde.setValue(80000.0);
    rekening.Looptijd.setValue(20);

    // As an insurance and an ordinary account: a premium (22), and the
    // account is a box-3 asset.
    const auto gewoon = draai(nullptr, 1);
    EXPECT_NEAR(som(gewoon->getYears(0), Categorie::PremieKapitaalverzekering), 1200.0, 0.005);
    const double box3Gewoon = belastingPost(gewoon->getYears(1), BelastingSoort::BezitBox3);
    EXPECT_GE(box3Gewoon, 80000.0);

    polis.IsBankspaar.setValue(true);
    rekening.isBEW.setValue(true);
    const auto eigenWoning = draai(nullptr, 1);
    // Bank savings: deposits (23), no premium.
    EXPECT_EQ(som(eigenWoning->getYears(0), Categorie::PremieKapitaalverzekering), 0.0);
    EXPECT_NEAR(som(eigenWoning->getYears(0), Categorie::Inleg), 1200.0, 0.005);
    // The investment right and the bank savings stay out of box 3.
    EXPECT_LT(belastingPost(eigenWoning->getYears(1), BelastingSoort::BezitBox3), 1.0);
}

TEST_F(OverigeObjectenTest, ReturnPerSourceForAccountsAndPolicies)
{
    AnalyseBestaandeVoorzieningenDataT &bv = voorzieningen();
    BeleggingsrekeningDataT &rekening = bv.BestaandeBeleggingsRekeningen.addNew();
    bv.AantalBestaandeBeleggingsRekeningen.setValue(1);
    rekening.BestaandePolisWaarde.setValue(80000.0);
    rekening.Looptijd.setValue(20);
    // An own product with a table of its own: the source's return replaces it.
    rekening.Product.setValue(QStringLiteral("VSMOBL"));
    GemengdeVerzekeringDataT &polis = bv.BestaandeLevenPolissen.addNew();
    bv.AantalBestaandeLevenPolissen.setValue(1);
    polis.Premie.setValue(50.0);
    polis.Termijn.setValue(termijnMaand);
    polis.Looptijd.setValue(20);
    polis.BestaandePolisWaarde.setValue(10000.0);

    const auto bezit = [&](double aRekening, double aPolis, bool aPerBron) {
        rekening.Rente.setValue(aPerBron ? 1.0 : aRekening);
        polis.Rendement.setValue(aPerBron ? 1.0 : aPolis);
        CalculationArrayFromModelFactoryT fabriek(&fDossier, 0);
        fabriek.setBlackboxCache(&fCache);
        if (aPerBron) {
            fabriek.setRendementVoorBron(&rekening, aRekening);
            fabriek.setRendementVoorBron(&polis, aPolis);
        }
        auto run =
            fabriek.build(fDossier.HuidigeSituatie, nullptr, 0, 0.0, 0.0, 0.0, 0.0, 8, nullptr);
        run->start(CalculationArrayFromModelFactoryT::getStartDatum());
        run->nextYear();
        return som(*run->nextYear(), Categorie::Bezit);
    };
    const double eigen = bezit(6.0, 4.0, false);
    EXPECT_GT(eigen, bezit(1.0, 1.0, false) + 1000.0);
    // The sources' returns give what the products' own returns of the same
    // size give.
    EXPECT_NEAR(bezit(6.0, 4.0, true), eigen, 0.01);
}

} // namespace

namespace {

// The texts of the asset items of a year.
QStringList bezitTeksten(const CalculationYearResultsT &aJaar)
{
    QStringList teksten;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i)
        if (aJaar.getResultItems(i).getCategorie() == Categorie::Bezit)
            teksten << aJaar.getResultItems(i).getTekst();
    return teksten;
}

TEST_F(OverigeObjectenTest, AnAccountWithANameOfItsOwnKeepsItAtTheSourcesReturn)
{
    AnalyseBestaandeVoorzieningenDataT &bv = voorzieningen();
    BeleggingsrekeningDataT &rekening = bv.BestaandeBeleggingsRekeningen.addNew();
    bv.AantalBestaandeBeleggingsRekeningen.setValue(1);
    rekening.BestaandePolisWaarde.setValue(25000.0);
    rekening.Looptijd.setValue(20);
    rekening.Koerswinst.setValue(4.0);
    const struct
    {
        const char *code;
        const char *naam;
    } gevallen[] = {{"MAXNAV", "88% Max Nav Fund"}, {"VSMOBL", "VSM obligaties"}, {"BRLMBF", "LMBF"}};
    for (const auto &g : gevallen)
        for (const bool perBron : {false, true}) {
            SCOPED_TRACE(std::string(g.code) + (perBron ? " at the source's return" : " at its own"));
            rekening.Product.setValue(QString::fromLatin1(g.code));
            CalculationArrayFromModelFactoryT fabriek(&fDossier, 0);
            fabriek.setBlackboxCache(&fCache);
            // The income-building scenario gives the account the return of its
            // saving/dissaving source.
            if (perBron)
                fabriek.setRendementVoorBron(&rekening, 3.0);
            auto run = fabriek.build(fDossier.HuidigeSituatie, nullptr, 0, 0.0, 0.0, 0.0, 0.0, 8, nullptr);
            run->start(CalculationArrayFromModelFactoryT::getStartDatum());
            run->nextYear();
            const QStringList teksten = bezitTeksten(*run->nextYear());
            EXPECT_TRUE(teksten.contains(QString::fromUtf8(g.naam))) << teksten.join(QLatin1Char('|')).toStdString();
            EXPECT_FALSE(teksten.contains(QStringLiteral("Beleggingsrekening")));
        }
}

} // namespace
