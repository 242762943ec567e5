#include "calculation/objects/LeningdeelCalculationObject.h"

#include "calculation/engine/CalculationLening.h"
#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"
#include "tests/calculation/objects/ObjectenTestSupport.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace objecten_test;
namespace C = Categorie;

namespace {

LeningdeelT deel(SoortHypotheekT aSoort, double aBedrag, double aRente, int aMaanden = 360,
                 TDateTime aStart = MakeDate(1, 1, 2026))
{
    LeningdeelT d;
    d.naam = QStringLiteral("Leningdeel 1");
    d.soort = aSoort;
    d.ingangsDatum = aStart;
    d.looptijdMaanden = aMaanden;
    d.bedragBox1 = aBedrag;
    d.rentePercentage = aRente;
    return d;
}

JarenT draaiDeel(const LeningdeelT &aDeel, int aJaren, int aStartjaar = 2026)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<LeningdeelCalculationObjectT>(aDeel));
    return draai(run, aStartjaar, aJaren);
}

} // namespace

TEST(Leningdeel, AflossingsvrijBetaaltAlleenRente)
{
    const JarenT jaren = draaiDeel(deel(shAflossingsvrijeHypotheek, 200000.0, 4.0), 2);
    for (const auto &jaar : jaren) {
        EXPECT_NEAR(som(*jaar, C::Hypotheekrente), 8000.0, 1e-6);
        EXPECT_EQ(aantalItems(*jaar, C::Aflossing), 0);
        EXPECT_EQ(som(*jaar, C::Hypotheek), 200000.0);
        EXPECT_EQ(som(*jaar, C::Schuld), 200000.0);
        EXPECT_EQ(som(*jaar, C::SchuldSpecificatie), 200000.0);
        EXPECT_EQ(aantalItems(*jaar, C::NietAftrekbareRente), 0);
        EXPECT_NEAR(som(*jaar, C::Uitgaven), 8000.0, 1e-6);
        EXPECT_NEAR(belasting(*jaar, BelastingSoort::AftrekEigenWoning), 8000.0, 1e-6);
    }
}

TEST(Leningdeel, AnnuiteitVolgtHetSchemaMaandVoorMaand)
{
    const JarenT jaren = draaiDeel(deel(shAnnuiteitenHypotheek, 300000.0, 4.0), 31);
    const AnnuiteitCalculationT schema(360, 0.04 / 12.0, 300000.0);
    EXPECT_NEAR(schema.getBrutoMaandlast(), 1432.25, 0.005);

    const CalculationYearResultsT &eerste = *jaren[0];
    EXPECT_EQ(eerste.getJaar(), 2026);
    EXPECT_NEAR(som(eerste, C::Hypotheekrente), 11903.84, 0.005);
    EXPECT_NEAR(som(eerste, C::Aflossing), 5283.11, 0.005);
    EXPECT_NEAR(som(eerste, C::Hypotheek), 294716.89, 0.005);
    EXPECT_NEAR(som(eerste, C::Uitgaven), 12 * schema.getBrutoMaandlast(), 1e-6);

    double afgelost = 0.0;
    for (int j = 0; j < 30; ++j) {
        const CalculationYearResultsT &jaar = *jaren[static_cast<std::size_t>(j)];
        double rente = 0.0;
        double aflossing = 0.0;
        for (int maand = 12 * j + 1; maand <= 12 * j + 12; ++maand) {
            rente += schema.getRente(maand);
            aflossing += schema.getAflossing(maand);
        }
        EXPECT_NEAR(som(jaar, C::Hypotheekrente), rente, 1e-6) << jaar.getJaar();
        EXPECT_NEAR(som(jaar, C::Aflossing), aflossing, 1e-6) << jaar.getJaar();
        EXPECT_NEAR(som(jaar, C::Hypotheek), schema.getRestschuld(12 * j + 12), 1e-6)
            << jaar.getJaar();
        afgelost += som(jaar, C::Aflossing);
    }
    EXPECT_NEAR(afgelost, 300000.00, 0.005);
    EXPECT_EQ(jaren[29]->getJaar(), 2055);
    EXPECT_EQ(som(*jaren[29], C::Hypotheek), 0.0);
    // After its term the part writes nothing.
    EXPECT_EQ(jaren[30]->getResultItemCount(), 0);
    EXPECT_EQ(jaren[30]->getIBelastingItemCount(), 0);
}

TEST(Leningdeel, LineairLostGelijkAf)
{
    const JarenT jaren = draaiDeel(deel(shLineaireHypotheek, 120000.0, 5.0), 30);
    EXPECT_NEAR(som(*jaren[0], C::Aflossing), 4000.00, 0.005);
    EXPECT_NEAR(som(*jaren[0], C::Hypotheekrente), 5908.33, 0.005);
    // Each year the interest follows the schedule of the yearly rate / 12.
    const LineairCalculationT schema(360, 0.05, 120000.0);
    EXPECT_NEAR(som(*jaren[9], C::Hypotheekrente),
                schema.getRentetotaal(120) - schema.getRentetotaal(108), 1e-6);
    EXPECT_NEAR(som(*jaren[29], C::Hypotheek), 0.0, 1e-6);
}

TEST(Leningdeel, EenDeelVan480MaandenHoudtZijnLooptijd)
{
    // The schedule classes stop at 360 months; the part does not.
    EXPECT_EQ(AnnuiteitCalculationT(480, 0.04 / 12.0, 300000.0).getLooptijd(), 360);

    const JarenT jaren = draaiDeel(deel(shAnnuiteitenHypotheek, 300000.0, 4.0, 480), 41);
    const double maandlast = AnnuiteitCalculationT::berekenMaandlast(300000.0, 0.04 / 12.0, 480);
    EXPECT_NEAR(som(*jaren[0], C::Uitgaven), 12 * maandlast, 1e-6);
    EXPECT_GT(som(*jaren[29], C::Hypotheek), 100000.0);    // 2055: a third of the term to go
    EXPECT_NEAR(som(*jaren[39], C::Hypotheek), 0.0, 1e-6); // 2065: the 480th month
    double afgelost = 0.0;
    for (const auto &jaar : jaren)
        afgelost += som(*jaar, C::Aflossing);
    EXPECT_NEAR(afgelost, 300000.0, 1e-6);
    // The last year pays its twelve payments and no lump.
    EXPECT_NEAR(som(*jaren[39], C::Aflossing) + som(*jaren[39], C::Hypotheekrente), 12 * maandlast,
                1e-6);
    EXPECT_EQ(jaren[40]->getResultItemCount(), 0);

    // Linear over 480 months repays 1/480 a month.
    const JarenT lineair = draaiDeel(deel(shLineaireHypotheek, 480000.0, 5.0, 480), 1);
    EXPECT_NEAR(som(*lineair[0], C::Aflossing), 12000.0, 1e-6);
}

TEST(Leningdeel, RenteNaDeRentevastePeriode)
{
    LeningdeelT d = deel(shAnnuiteitenHypotheek, 300000.0, 4.0);
    d.duurRVPMaanden = 120;
    d.renteNaRVPPercentage = 5.0;
    const JarenT jaren = draaiDeel(d, 11);
    const AnnuiteitCalculationT schema(360, 0.04 / 12.0, 300000.0);
    // Ten years as the schedule, then the payment on the remaining debt and
    // 240 months at 5 %.
    EXPECT_NEAR(som(*jaren[9], C::Hypotheek), schema.getRestschuld(120), 1e-6);
    const double rest = schema.getRestschuld(120);
    const AnnuiteitCalculationT vervolg(240, 0.05 / 12.0, rest);
    EXPECT_NEAR(som(*jaren[10], C::Hypotheekrente), vervolg.getRentetotaal(12), 1e-6);
    EXPECT_NEAR(som(*jaren[10], C::Aflossing), vervolg.getAfgelost(12), 1e-6);

    LeningdeelCalculationObjectT object(d);
    EXPECT_EQ(object.getRentePercentage(120), 4.0);
    EXPECT_EQ(object.getRentePercentage(121), 5.0);
    // Without a rate after the period the rate stays.
    d.renteNaRVPPercentage = -1.0;
    EXPECT_EQ(LeningdeelCalculationObjectT(d).getRentePercentage(121), 4.0);
}

TEST(Leningdeel, Box3EnHetEindeVanDeRenteaftrek)
{
    // Half of the part in box 3: half the interest is not deductible; the
    // box-3 debt at the start of the year is a box-3 debt item.
    LeningdeelT d = deel(shAflossingsvrijeHypotheek, 100000.0, 4.0);
    d.bedragBox3 = 100000.0;
    JarenT jaren = draaiDeel(d, 1);
    EXPECT_NEAR(som(*jaren[0], C::Hypotheekrente), 8000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::NietAftrekbareRente), 4000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::HypotheekBox3), 100000.0, 1e-6);
    EXPECT_NEAR(belasting(*jaren[0], BelastingSoort::AftrekEigenWoning), 4000.0, 1e-6);
    EXPECT_NEAR(belasting(*jaren[0], BelastingSoort::SchuldBox3), 100000.0, 1e-6);

    // A debt that used 354 months of deduction deducts six more.
    LeningdeelT oud = deel(shAflossingsvrijeHypotheek, 120000.0, 5.0);
    oud.aftrekMaandenGebruikt = 354;
    jaren = draaiDeel(oud, 2);
    EXPECT_NEAR(som(*jaren[0], C::NietAftrekbareRente), 3000.0, 1e-6);
    EXPECT_NEAR(belasting(*jaren[0], BelastingSoort::AftrekEigenWoning), 3000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::NietAftrekbareRente), 6000.0, 1e-6);
    EXPECT_EQ(belasting(*jaren[1], BelastingSoort::AftrekEigenWoning), 0.0);
}

TEST(Leningdeel, FinancieringskostenInHetStartjaar)
{
    LeningdeelT d = deel(shAflossingsvrijeHypotheek, 100000.0, 3.0);
    d.aftrekbareKosten = 2500.0;
    const JarenT jaren = draaiDeel(d, 2);
    EXPECT_EQ(som(*jaren[0], C::OverigeAftrekbareKosten), 2500.0);
    EXPECT_NEAR(belasting(*jaren[0], BelastingSoort::AftrekEigenWoning), 3000.0 + 2500.0, 1e-6);
    EXPECT_EQ(aantalItems(*jaren[1], C::OverigeAftrekbareKosten), 0);
    EXPECT_NEAR(belasting(*jaren[1], BelastingSoort::AftrekEigenWoning), 3000.0, 1e-6);
}

TEST(Leningdeel, EenLopendDeelPaktDeDraadOp)
{
    // A part from 1 January 2016 enters a run of 2026 in its 121st month.
    const JarenT jaren =
        draaiDeel(deel(shAnnuiteitenHypotheek, 300000.0, 4.0, 360, MakeDate(1, 1, 2016)), 1);
    const AnnuiteitCalculationT schema(360, 0.04 / 12.0, 300000.0);
    EXPECT_NEAR(som(*jaren[0], C::Hypotheekrente),
                schema.getRentetotaal(132) - schema.getRentetotaal(120), 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::Hypotheek), schema.getRestschuld(132), 1e-6);
    // No financing costs outside the start year, no box-3 debt.
    EXPECT_EQ(aantalItems(*jaren[0], C::OverigeAftrekbareKosten), 0);

    // A part that starts later shows from its start year.
    const JarenT later =
        draaiDeel(deel(shAflossingsvrijeHypotheek, 100000.0, 6.0, 360, MakeDate(1, 7, 2027)), 2);
    EXPECT_EQ(later[0]->getResultItemCount(), 0);
    EXPECT_NEAR(som(*later[1], C::Hypotheekrente), 3000.0, 1e-6);
}

TEST(Leningdeel, PolisLostHetDeelAfOpDeEinddatum)
{
    // A savings mortgage of 100,000 over 10 years with a policy that builds
    // 60,000: the policy repays 60,000, the household the remaining 40,000.
    CalculationArrayT run;
    LeningdeelT d = deel(shSpaarHypotheek, 100000.0, 4.0, 120);
    auto *leningdeel = run.addObject(std::make_unique<LeningdeelCalculationObjectT>(d));
    KapitaalVerzekeringT polis;
    polis.premie.naam = QStringLiteral("Spaarpolis");
    polis.premie.premie = 400.0;
    polis.premie.startDatum = d.ingangsDatum;
    polis.premie.premieduurMaanden = 120;
    polis.looptijdMaanden = 120;
    polis.jaarKapitalen = {5000, 10500, 16000, 21800, 28000, 34500, 41000, 47000, 53500, 60000};
    polis.eindbestemming = leningdeel->getProxy();
    run.addObject(std::make_unique<KapitaalVerzekeringCalculationObjectT>(polis));
    const JarenT jaren = draai(run, 2026, 11);

    const CalculationYearResultsT &laatste = *jaren[9];
    EXPECT_EQ(laatste.getJaar(), 2035);
    EXPECT_NEAR(som(laatste, C::Hypotheekrente), 4000.0, 1e-6);
    EXPECT_EQ(som(laatste, C::Hypotheek), 100000.0);
    const CalculationYearResultsT &einde = *jaren[10];
    EXPECT_EQ(som(einde, C::UitkeringVerzekering), 60000.0);
    EXPECT_EQ(som(einde, C::OnbelasteUitkeringKapitaal), 60000.0);
    EXPECT_EQ(som(einde, C::Aflossing), 100000.0);
    // Only what the household paid itself is an expense.
    EXPECT_EQ(som(einde, C::Uitgaven), 40000.0);
    EXPECT_EQ(som(einde, C::Hypotheek), 0.0);
    EXPECT_EQ(leningdeel->getRestschuld(), 0.0);
}

TEST(Leningdeel, RentevrijeEnAflossingsvrijeMaandenVanafDeStart)
{
    // 30,000 at 2 %: three years free, three years interest only, then an
    // annuity over the 288 months left; the debt also stands under 103.
    LeningdeelT d = deel(shAnnuiteitenHypotheek, 30000.0, 2.0);
    d.renteVrijeMaanden = 36;
    d.aflossingsVrijeMaanden = 72;
    d.schuldCategorie = C::Starterslening;
    const JarenT jaren = draaiDeel(d, 30);
    const AnnuiteitCalculationT schema(288, 0.02 / 12.0, 30000.0);
    for (int j = 0; j < 30; ++j) {
        const CalculationYearResultsT &jaar = *jaren[static_cast<std::size_t>(j)];
        SCOPED_TRACE(jaar.getJaar());
        double rente = j < 3 ? 0.0 : 600.0;
        double schuld = 30000.0;
        if (j >= 6) {
            rente = 0.0;
            for (int maand = 12 * (j - 6) + 1; maand <= 12 * (j - 6) + 12; ++maand)
                rente += schema.getRente(maand);
            schuld = schema.getRestschuld(12 * (j - 6) + 12);
        }
        EXPECT_NEAR(som(jaar, C::Hypotheekrente), rente, 1e-6);
        EXPECT_NEAR(som(jaar, C::Hypotheek), schuld, 1e-6);
        EXPECT_NEAR(som(jaar, C::Starterslening), schuld, 1e-6);
        EXPECT_NEAR(belasting(jaar, BelastingSoort::AftrekEigenWoning), rente, 1e-6);
    }
    EXPECT_NEAR(som(*jaren[29], C::Hypotheek), 0.0, 0.005);

    // A linear part repays over the months after its free ones.
    LeningdeelT l = deel(shLineaireHypotheek, 24000.0, 0.0, 36);
    l.aflossingsVrijeMaanden = 12;
    const JarenT lineair = draaiDeel(l, 3);
    EXPECT_EQ(som(*lineair[0], C::Aflossing), 0.0);
    EXPECT_NEAR(som(*lineair[1], C::Aflossing), 12000.0, 1e-6);
    EXPECT_NEAR(som(*lineair[2], C::Aflossing), 12000.0, 1e-6);
    // Without a category of its own the debt stands under none.
    EXPECT_EQ(aantalItems(*lineair[0], C::Starterslening), 0);
}

namespace {

// A part with months of a fixed balance: what one year of it gives.
struct VasteSchuldGevalT
{
    const char *naam;
    SoortHypotheekT soort;
    int vast;
    // By hand for the first year, and the balance and repayment under the
    // part's own name at its end.
    double rente;
    double aflossingVast;
    double aflossingEigen;
    double schuldEinde;
};

// The repayments of the year under a text.
double aflossingVan(const CalculationYearResultsT &aJaar, const QString &aTekst)
{
    double uit = 0.0;
    for (int i = 0; i < aJaar.getResultItemCount(); ++i)
        if (aJaar.getResultItems(i).getCategorie() == C::Aflossing && aJaar.getResultItems(i).getTekst() == aTekst)
            uit += aJaar.getResultItems(i).getBedrag();
    return uit;
}

class LeningdeelVasteSchuld : public ::testing::TestWithParam<VasteSchuldGevalT>
{
};

// 120.000 at 3 % over 120 months, the balance fixed for the first months:
// those months pay the instalment the part pays after them, the annuity of
// 120.000 over the 120 − vast months left (or a linear part's 120.000 over
// them), and leave the balance; their repayments are a 19 item of their
// own, so the part's own 19 item is what its balance fell by.
TEST_P(LeningdeelVasteSchuld, TheMonthsOfAFixedBalancePayTheInstalmentAndLeaveTheBalance)
{
    const VasteSchuldGevalT &g = GetParam();
    LeningdeelT d = deel(g.soort, 120000.0, 3.0, 120);
    d.vasteSchuldMaanden = g.vast;
    const JarenT jaren = draaiDeel(d, 2);
    const CalculationYearResultsT &jaar = *jaren[0];
    SCOPED_TRACE(g.naam);
    EXPECT_NEAR(som(jaar, C::Hypotheekrente), g.rente, 0.01);
    EXPECT_NEAR(som(jaar, C::Aflossing), g.aflossingVast + g.aflossingEigen, 0.01);
    EXPECT_NEAR(aflossingVan(jaar, d.naam + LeningdeelCalculationObjectT::kVoorVasteSchuld), g.aflossingVast, 0.01);
    EXPECT_NEAR(aflossingVan(jaar, d.naam), g.aflossingEigen, 0.01);
    EXPECT_NEAR(som(jaar, C::Hypotheek), g.schuldEinde, 0.01);
    // What the year began with is its end and what its own name repaid.
    EXPECT_NEAR(som(jaar, C::Hypotheek) + aflossingVan(jaar, d.naam), 120000.0, 0.01);
    // The household pays every month's instalment.
    EXPECT_NEAR(som(jaar, C::Uitgaven), g.rente + g.aflossingVast + g.aflossingEigen, 0.01);
}

// By hand, r = 0,0025 a month. Annuity, 14 months fixed (the run's year and
// the advice's two months after it): the instalment 120.000 × r / (1 −
// (1 + r)^−106) = 1.366,3475, interest 300 a month, so 12 × 1.066,3475
// repaid in the balance. Annuity, 2 months fixed: the instalment over 118
// months 1.175,7186, two fixed months (2 × 875,7186), then ten months
// amortising from 120.000. Linear, 4 months fixed: 120.000 / 116 a month.
double tienMaandenAnnuiteit(double aTermijn, double *aRente)
{
    double schuld = 120000.0;
    double rente = 0.0;
    for (int i = 0; i < 10; ++i) {
        rente += schuld * 0.0025;
        schuld -= aTermijn - schuld * 0.0025;
    }
    *aRente = rente;
    return schuld;
}

const VasteSchuldGevalT annuiteitTweeMaanden()
{
    const double termijn = 120000.0 * 0.0025 / (1 - std::pow(1.0025, -118));
    double rente = 0.0;
    const double schuld = tienMaandenAnnuiteit(termijn, &rente);
    return {"annuitair, 2 maanden vast", shAnnuiteitenHypotheek, 2, 600.0 + rente, 2 * (termijn - 300.0),
            120000.0 - schuld, schuld};
}

const VasteSchuldGevalT lineairVierMaanden()
{
    const double aflossing = 120000.0 / 116;
    double rente = 4 * 300.0;
    double schuld = 120000.0;
    for (int i = 0; i < 8; ++i) {
        rente += schuld * 0.0025;
        schuld -= aflossing;
    }
    return {"lineair, 4 maanden vast", shLineaireHypotheek, 4, rente, 4 * aflossing, 8 * aflossing, schuld};
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, LeningdeelVasteSchuld,
    ::testing::Values(
        VasteSchuldGevalT{"annuitair, 14 maanden vast", shAnnuiteitenHypotheek, 14, 3600.0,
                          12 * (120000.0 * 0.0025 / (1 - std::pow(1.0025, -106)) - 300.0), 0.0, 120000.0},
        annuiteitTweeMaanden(), lineairVierMaanden(),
        VasteSchuldGevalT{"aflossingsvrij, 14 maanden vast", shAflossingsvrijeHypotheek, 14, 3600.0, 0.0, 0.0,
                          120000.0}),
    [](const ::testing::TestParamInfo<VasteSchuldGevalT> &anInfo) { return std::to_string(anInfo.index); });

} // namespace
