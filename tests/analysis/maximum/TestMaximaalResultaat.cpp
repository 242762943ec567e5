// The result record of one lender, the runs for one lender on a dossier and
// the housing-cost questions of the documents and the loan-part page.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/engine/CalculationLening.h"
#include "tests/analysis/maximum/MaximaalDossierTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class ResultaatTest : public NormToetsOmgevingT, public ::testing::Test
{
};

} // namespace

TEST_F(ResultaatTest, TheLowestIncomeMaximumTakesOnlyMaximaAbove0)
{
    struct GevalT
    {
        double inkomen, norm, verwacht;
    };
    for (const GevalT &g : {GevalT{200000, 150000, 150000}, GevalT{150000, 200000, 150000},
                            GevalT{150000, 150000, 150000}, GevalT{0, 150000, 150000}, GevalT{200000, 0, 200000},
                            GevalT{-5, 100000, 100000}, GevalT{0, 0, 0}, GevalT{-1, -2, 0}}) {
        test.MaxHypotheekInkomen = g.inkomen;
        test.MaxHypotheekInkomenNorm = g.norm;
        EXPECT_DOUBLE_EQ(MaximaleHypotheekCalculationT::MaakResultaat(test)->LaagsteMaxHypotheekInkomen, g.verwacht)
            << g.inkomen << " / " << g.norm;
    }
}

TEST_F(ResultaatTest, TheShareOfTheForcedSaleValueIs0WithoutAForcedSaleValue)
{
    test.Hypotheekbedrag = 250000;
    test.ExecutiewaardeGebruikt = 0;
    EXPECT_EQ(MaximaleHypotheekCalculationT::MaakResultaat(test)->PercentageVanExecutiewaarde, 0.0);
    test.ExecutiewaardeGebruikt = 200000;
    EXPECT_DOUBLE_EQ(MaximaleHypotheekCalculationT::MaakResultaat(test)->PercentageVanExecutiewaarde, 125.0);
}

TEST_F(ResultaatTest, TheTermOfAReducedIncomeIsItsOwnOnlyWhenTheDropMatters)
{
    test.LooptijdJaren = 30;
    test.LooptijdVerminderdInkomen = 12;
    test.VerminderdInkomen = true;
    EXPECT_EQ(MaximaleHypotheekCalculationT::MaakResultaat(test)->LooptijdVerminderdInkomen, 12);
    test.VerminderdInkomenGeenBezwaar = true;
    EXPECT_EQ(MaximaleHypotheekCalculationT::MaakResultaat(test)->LooptijdVerminderdInkomen, 30);
    test.VerminderdInkomen = test.VerminderdInkomenGeenBezwaar = false;
    EXPECT_EQ(MaximaleHypotheekCalculationT::MaakResultaat(test)->LooptijdVerminderdInkomen, 30);
}

TEST_F(ResultaatTest, RateSurchargeLinesAreCopiedOnlyWhenTheRunMadeThem)
{
    test.RenteOpslagTeksten = QStringList{QStringLiteral("Opslag a"), QStringLiteral("Korting b")};
    test.RenteOpslagBerekend = false;
    std::unique_ptr<MaximaalCalculationResultT> zonder = MaximaleHypotheekCalculationT::MaakResultaat(test);
    EXPECT_FALSE(zonder->HeeftRenteOpslagTeksten);
    EXPECT_FALSE(zonder->RenteOpslagTeksten.has_value());
    EXPECT_TRUE(zonder->RenteOpslagTekst.isEmpty());

    test.RenteOpslagBerekend = true;
    std::unique_ptr<MaximaalCalculationResultT> met = MaximaleHypotheekCalculationT::MaakResultaat(test);
    EXPECT_TRUE(met->HeeftExtraInfo());
    EXPECT_EQ(met->ExtraInfoRegels(), *test.RenteOpslagTeksten);
    EXPECT_EQ(met->RenteEffectTekst(), QStringLiteral("Opslag a\rKorting b\r"));
}

TEST_F(ResultaatTest, TheResultTakesTheTestFieldsUnderTheNamesItsReadersUse)
{
    test.MaxHypotheek = 310000;
    test.MaxHypotheekInkomen = 320000;
    test.MaxHypotheekScenario = 300000;
    test.MaxHypotheekMarktwaarde = 330000;
    test.Toetsrente = 5.0;
    test.Toetsrente2 = 4.8;
    test.RenteMaatschappij = 4.1;
    test.RenteMaatschappij2 = 4.3;
    test.RenteOpslag = 0.2;
    test.ResterendeWoonlast = 1234;
    test.WoningwaardeGebruikt = 350000;
    test.Status = 21;
    test.StatusTekst = QStringLiteral("Pas op, verminderd inkomen");
    test.Uitleg = QStringList{QStringLiteral("u")};
    test.GedragscodeUitleg = QStringList{QStringLiteral("g")};
    test.StatusUitleg = QStringList{QStringLiteral("s")};
    test.AantalCriteria = 5;
    test.AantalCriteriaOvereen = 3;

    std::unique_ptr<MaximaalCalculationResultT> r = MaximaleHypotheekCalculationT::MaakResultaat(test);
    EXPECT_DOUBLE_EQ(r->MaxLening(), 310000);
    EXPECT_DOUBLE_EQ(r->MaxLeningInkomen(), 320000);
    EXPECT_DOUBLE_EQ(r->MaxLeningGHF(), 300000);
    EXPECT_DOUBLE_EQ(r->GHFNormOnderpand(), 330000);
    EXPECT_DOUBLE_EQ(r->ToetsRente(), 5.0);
    EXPECT_DOUBLE_EQ(r->ToetsRenteGHF(), 4.8);
    EXPECT_DOUBLE_EQ(r->AnnuiteitenRente(), 4.1);
    EXPECT_DOUBLE_EQ(r->NieuweRente(), 4.3);
    EXPECT_DOUBLE_EQ(r->RenteEffect, 0.2);
    EXPECT_DOUBLE_EQ(r->BeschikbareWoonlast(), 1234);
    EXPECT_DOUBLE_EQ(r->MarktwaardeOnderpand(), 350000);
    EXPECT_EQ(r->GHFStatus(), 21); // the test's own status; the pass sets Status
    EXPECT_EQ(r->StatusTekst, QStringLiteral("Pas op, verminderd inkomen"));
    EXPECT_EQ(r->NormRegels(), QStringList{QStringLiteral("u")});
    EXPECT_EQ(r->ChfRegels(), QStringList{QStringLiteral("g")});
    EXPECT_EQ(r->ValRegels(), QStringList{QStringLiteral("s")});
    EXPECT_EQ(r->SelectieCriteriaAantal(), 5);
    EXPECT_EQ(r->SelectieCriteriaVoldaan(), 3);
    EXPECT_TRUE(r->Logo.isNull());
}

TEST(ResultaatVerzameling, OwnsItsResultsAndAnswersNoneOutsideItsRange)
{
    MaximaalCalculationResultInfoT info(QString(), 120, 600, true, 280000);
    auto r = std::make_unique<MaximaalCalculationResultT>();
    r->ArrangementCode = QStringLiteral("KL");
    info.Add(std::move(r));
    info.Add(nullptr);
    ASSERT_EQ(info.Count(), 1);
    EXPECT_EQ(info.GetResult(0)->ArrangementCode, QStringLiteral("KL"));
    EXPECT_EQ(info.GetResult(-1), nullptr);
    EXPECT_EQ(info.GetResult(1), nullptr);
    EXPECT_DOUBLE_EQ(info.GewensteHypotheek(), 280000);
}

// ---- Runs for one lender on the reference dossier -------------------------------------------------

namespace {

class EenMaatschappijTest : public ReferentieDossierT, public ::testing::Test
{
protected:
    std::unique_ptr<MaximaleHypotheekCalculationT> maak()
    {
        return MaximaleHypotheekCalculationT::Create(H, berekening, false, false, true, &productDb);
    }
};

} // namespace

TEST_F(EenMaatschappijTest, ALenderThatAppliesGivesAResultWithTheRunsStatus)
{
    std::unique_ptr<MaximaleHypotheekCalculationT> c = maak();
    std::unique_ptr<MaximaalCalculationResultT> r = c->BerekenVoorMaatschappij(kLener, QStringLiteral("KL"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Status, 0) << r->StatusTekst.toStdString();
    EXPECT_EQ(r->MaatschappijId, kLener);
    EXPECT_GT(r->MaxHypotheek, 0);
    EXPECT_DOUBLE_EQ(r->MaxHypotheek, c->Blackbox().MaxHypotheek);
    EXPECT_FALSE(r->Uitleg.isEmpty());
}

TEST_F(EenMaatschappijTest, ALenderThatDoesNotApplyGivesNoResult)
{
    // A lender whose rule tables cannot be read does not apply (status 7).
    factory.foutBijMaken = QStringLiteral("Geen regels");
    std::unique_ptr<MaximaleHypotheekCalculationT> c = maak();
    EXPECT_FALSE(c->BerekenVoorMaatschappij(4242, QString()));
    EXPECT_EQ(c->Blackbox().Status, 7) << c->Blackbox().StatusTekst.toStdString();
}

TEST_F(EenMaatschappijTest, WithoutTheLastLoanPartTheRoomLeftGrowsAndTheSwitchIsClearedAfterwards)
{
    vulLeningdeel(1, 20000, 15);
    std::unique_ptr<MaximaleHypotheekCalculationT> c = maak();

    std::unique_ptr<MaximaalCalculationResultT> met = c->BerekenVoorMaatschappij(kLener, QStringLiteral("KL"));
    std::unique_ptr<MaximaalCalculationResultT> zonder = c->BerekenZonderLaatsteLeningdeel(kLener, QStringLiteral("KL"));
    ASSERT_TRUE(met && zonder);
    EXPECT_FALSE(c->Blackbox().ZonderLaatsteLeningdeel);
    EXPECT_GT(zonder->ResterendeWoonlast, met->ResterendeWoonlast);

    std::unique_ptr<MaximaalCalculationResultT> restschuld =
        c->BerekenRestschuldVoorMaatschappij(kLener, QStringLiteral("KL"));
    ASSERT_TRUE(restschuld);
    EXPECT_DOUBLE_EQ(restschuld->ResterendeWoonlast, zonder->ResterendeWoonlast);
    EXPECT_FALSE(c->Blackbox().ZonderLaatsteLeningdeel);
}

TEST_F(EenMaatschappijTest, TheHousingRoomIsTheResultsRoomLeftAtTheLender)
{
    std::unique_ptr<MaximaalCalculationResultT> r = maak()->BerekenVoorMaatschappij(kLener, berekening.ArrangementId.getValue());
    ASSERT_TRUE(r);
    double maxHypotheek = 0;
    double perMaand = 0;
    const double perJaar = BepaalWoonlastRuimte(H, berekening, true, true, maxHypotheek, perMaand, kLener, &productDb);
    EXPECT_DOUBLE_EQ(perJaar, r->ResterendeWoonlast);
    EXPECT_DOUBLE_EQ(perMaand, r->ResterendeWoonlast / 12);
    EXPECT_DOUBLE_EQ(maxHypotheek, r->MaxHypotheekScenario);

    // The responsible burden is the housing cost the norm allows after the
    // obligations, not the room left beside the calculation's loan parts.
    const VerantwoordT v = BerekenVerantwoordeHypotheek(H, berekening, true, true, kLener, &productDb);
    EXPECT_DOUBLE_EQ(v.maandlast, std::floor(std::max(0.0, r->MaximaleWoonlastNaAftrek / 12)));
    EXPECT_DOUBLE_EQ(v.hypotheek, std::floor(std::max(0.0, maxHypotheek)));
    EXPECT_GE(v.maandlast, std::floor(perMaand)) << "the room is what the loan parts leave of the burden";

    // A lender that does not apply leaves nothing, not a stale figure.
    factory.foutBijMaken = QStringLiteral("Geen regels");
    EXPECT_EQ(BepaalWoonlastRuimte(H, berekening, true, true, maxHypotheek, perMaand, 4242, &productDb), 0.0);
    EXPECT_EQ(maxHypotheek, 0.0);
    EXPECT_EQ(perMaand, 0.0);
}

// ---- The housing cost already taken ---------------------------------------------------------------

namespace {

double jaarlast(double aBedrag, double aRente, int aMaanden)
{
    return 12 * AnnuiteitCalculationT::berekenMaandlast(aBedrag, aRente / 1200, aMaanden);
}

class VerbruiktTest : public ReferentieDossierT, public ::testing::Test
{
protected:
    double verbruikt(double aWoonquote = 25)
    {
        return MaximaleHypotheekCalculationT::getVerbruikteWoonlast(H, berekening, aWoonquote, &productDb);
    }
    AnalyseInkomenDataT &inkomen() { return H.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen(); }
};

} // namespace

TEST_F(VerbruiktTest, ALoanPartCostsItsAnnuityAtItsRateForTenYearsOrMore)
{
    EXPECT_NEAR(verbruikt(), jaarlast(250000, 4.5, 360), 1e-6);
    EXPECT_NEAR(jaarlast(250000, 4.5, 360), 15200.56, 0.01); // 1,266.71 a month
}

TEST_F(VerbruiktTest, AShorterFixedRatePeriodCountsAtTheCapitalRate)
{
    leningdeel(0).RentevastPeriode.setValue(QStringLiteral("5 jaar vast"));
    EXPECT_NEAR(verbruikt(), jaarlast(250000, BlackboxMaximaalT::getKapitaalrente(), 360), 1e-6);
}

TEST_F(VerbruiktTest, OtherRepaymentFormsCountOverThirtyYears)
{
    leningdeel(0).Looptijd.setValue(20);
    EXPECT_NEAR(verbruikt(), jaarlast(250000, 4.5, 240), 1e-6);
    leningdeel(0).Soort.setValue(SoortHypotheekT(0)); // interest only
    EXPECT_NEAR(verbruikt(), jaarlast(250000, 4.5, 360), 1e-6);
}

TEST_F(VerbruiktTest, TheBox3PartIsAYearlyTermWeightedByTheBox3CostFactor)
{
    leningdeel(0).BedragBox1.setValue(0.0);
    leningdeel(0).BedragBox3.setValue(50000.0);
    // Values 308 and 38 are 1.5 each: 25 / (25 - 1.5 x 4.5 + 1.5) = 25 / 19.75.
    EXPECT_NEAR(verbruikt(25), jaarlast(50000, 4.5, 360) * 25 / 19.75, 1e-6);
    EXPECT_GT(verbruikt(25), 3000); // a yearly figure, not a monthly one
}

TEST_F(VerbruiktTest, TheResidualDebtPartAndEverythingAfterAnEmptyPartAreLeftOut)
{
    leningdeel(1); // no product: the walk stops here
    vulLeningdeel(2, 40000, 30);
    EXPECT_NEAR(verbruikt(), jaarlast(250000, 4.5, 360), 1e-6);

    // Filled, the third part is the residual-debt loan part once a residual
    // debt is financed.
    vulLeningdeel(1, 10000, 30);
    const double drieDelen = verbruikt();
    berekening.AankoopBestaandeBouw.getObject().Restschuld.setValue(40000.0);
    EXPECT_NEAR(verbruikt(), jaarlast(250000, 4.5, 360) + jaarlast(10000, 4.5, 360), 1e-6);
    EXPECT_GT(drieDelen, verbruikt());
}

TEST_F(VerbruiktTest, GroundRentCountsUntilTheLeaseIsBoughtOff)
{
    const double basis = verbruikt();
    OnderpandItemDataT &p = H.getHuidigeSituatie().OnderpandGegevens.getObject().Onderpand.getObject();
    p.Erfpacht.setValue(true);
    p.Erfpachtcanon.setValue(1200.0);
    p.ErfpachtAfgekochtTot.setValue(MakeDate(1, 1, 2020));
    EXPECT_NEAR(verbruikt(), basis + 1200, 1e-6);
    p.ErfpachtAfgekochtTot.setValue(MakeDate(1, 1, 2040));
    EXPECT_NEAR(verbruikt(), basis, 1e-6);
}

TEST_F(VerbruiktTest, CreditsNotPaidOffCostTheirAmountUnderNHGElseAQuarterOfTheirLimit)
{
    const double basis = verbruikt();
    AnalyseInkomenDataT &ink = inkomen();
    ink.SpecInkomenClient.VerplichtingDK.setValue(true);
    VerplichtingFieldT &krediet = ink.BijAfVersClient.getBijAfVerItem().ConsumptiefKrediet1;
    krediet.Limiet.setValue(10000.0);
    krediet.Bedrag.setValue(150.0);
    EXPECT_NEAR(verbruikt() - basis, 2400, 1e-6); // 24 % of the limit without NHG

    berekening.AankoopBestaandeBouw.getObject().NHG.setValue(true);
    EXPECT_NEAR(verbruikt() - basis, 1800, 1e-6); // 12 x the monthly amount under NHG
    krediet.Bedrag.setValue(0.0);
    EXPECT_NEAR(verbruikt() - basis, 2400, 1e-6); // no amount entered: the limit again

    berekening.AflVerplClient1.setValue(1); // paid off before passing
    EXPECT_NEAR(verbruikt(), basis, 1e-6);
}

TEST_F(VerbruiktTest, AlimonyToAnExPartnerCountsPerYear)
{
    const double basis = verbruikt();
    AnalyseInkomenDataT &ink = inkomen();
    ink.SpecInkomenClient.AftrekpostAlimentatie.setValue(true);
    ink.BijAfVersClient.getBijAfVerItem().AlimentatieVerplichtingen.Bedrag.setValue(6000.0);
    EXPECT_NEAR(verbruikt() - basis, H.getHuidigeSituatie().InkomenGegevens.getAlimentatieClient(true), 1e-6);
    EXPECT_GT(verbruikt() - basis, 0);
}

// Tested on the construction's parts, the result keeps each part's own rate
// beside their mean weighted by amount: (300.000 × 3,60 + 97.841 × 3,45) /
// 397.841 = 3,5631, rounded 3,56.
TEST_F(ResultaatTest, ATestOnThePartsKeepsEachPartsRateBesideTheirWeightedMean)
{
    test.RenteMaatschappij = 4.1;
    std::unique_ptr<MaximaalCalculationResultT> zonderDelen = MaximaleHypotheekCalculationT::MaakResultaat(test);
    EXPECT_DOUBLE_EQ(zonderDelen->AnnuiteitenRente(), 4.1);
    EXPECT_TRUE(zonderDelen->LeningdeelRentes.empty());

    TLeningDeel eerste;
    eerste.Bedrag = 300000;
    eerste.Rente = 3.60;
    TLeningDeel tweede;
    tweede.Bedrag = 97841;
    tweede.Rente = 3.45;
    test.Leningdelen = {eerste, tweede};
    test.HeeftLeningdelen = true;
    std::unique_ptr<MaximaalCalculationResultT> r = MaximaleHypotheekCalculationT::MaakResultaat(test);
    EXPECT_DOUBLE_EQ(r->AnnuiteitenRente(), 3.56);
    EXPECT_EQ(r->LeningdeelRentes, (std::vector<double>{3.60, 3.45}));
}
