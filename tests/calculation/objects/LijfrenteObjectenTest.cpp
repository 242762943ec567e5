// The annuity objects on their own: the capital of a build-up with a
// purchase sum and quarterly premiums that began before the run, and a
// payout that passes in full to the survivor.

#include "tests/calculation/objects/ObjectenTestSupport.h"

#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/objects/LijfrenteCalculationObjects.h"
#include "calculation/scenario/ScenarioGebeurtenissen.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace objecten_test;

namespace {

// 1,000 bought on 15 February 2024, then 300 a quarter (February, May,
// August, November) while the term date lies before 15 February 2027, at
// 4 % a year.
LijfrenteOpbouwT kwartaalOpbouw()
{
    LijfrenteOpbouwT o;
    o.naam = QStringLiteral("Kwartaal");
    o.aankoopDatum = datum(15, 2, 2024);
    o.koopsom = 1000.0;
    o.premie = 300.0;
    o.termijnenPerJaar = 4;
    o.premieTot = datum(15, 2, 2027);
    o.rendementPercentage = 4.0;
    o.eindDatum = datum(15, 2, 2027);
    return o;
}

// Each deposit grown over the months from its month to the one given
// (months as year × 12 + month − 1).
double opgerent(int aTotMaand)
{
    const double i = std::pow(1.04, 1.0 / 12.0) - 1.0;
    const int februari2024 = 2024 * 12 + 1;
    double som = 1000.0 * std::pow(1.0 + i, aTotMaand - februari2024);
    for (int kwartaal = 0; kwartaal < 12; ++kwartaal) { // the last in November 2026
        const int maand = februari2024 + 3 * kwartaal;
        if (maand <= aTotMaand)
            som += 300.0 * std::pow(1.0 + i, aTotMaand - maand);
    }
    return som;
}

} // namespace

TEST(LijfrenteOpbouw, ProjectsTheDepositsMonthByMonth)
{
    const LijfrenteOpbouwT o = kwartaalOpbouw();
    // The end falls within February 2027: the capital grows through it.
    EXPECT_NEAR(LijfrenteOpbouw::eindkapitaal(o), opgerent(2027 * 12 + 2), 1e-6);
    EXPECT_NEAR(LijfrenteOpbouw::waarde(o, datum(1, 1, 2026)), opgerent(2026 * 12), 1e-6);
    EXPECT_EQ(LijfrenteOpbouw::waarde(o, datum(1, 2, 2024)), 0.0);
    LijfrenteOpbouwT zonderEinde = o;
    zonderEinde.eindDatum = kGeenDatum;
    EXPECT_EQ(LijfrenteOpbouw::eindkapitaal(zonderEinde), 0.0);

    CalculationArrayT run;
    run.addObject(std::make_unique<LijfrenteOpbouwCalculationObjectT>(o));
    const JarenT jaren = draai(run, 2026, 3);
    // At the end of 2026 the value after December's deposits (none).
    EXPECT_NEAR(som(*jaren[0], Categorie::Bezit), opgerent(2026 * 12 + 11), 1e-6);
    EXPECT_NEAR(som(*jaren[0], Categorie::BezitSpecificatie), opgerent(2026 * 12 + 11), 1e-6);
    // Not a box-3 annuity: no asset for the tax.
    EXPECT_EQ(belasting(*jaren[0], BelastingSoort::BezitBox3), 0.0);
    // It closes on 15 February 2027 with the end capital.
    EXPECT_EQ(som(*jaren[1], Categorie::Bezit), 0.0);
    ASSERT_EQ(jaren[1]->getResultItems(0).getMutaties().size(), 1);
    EXPECT_NEAR(jaren[1]->getResultItems(0).getMutaties().front().bedrag,
                opgerent(2027 * 12 + 2), 1e-6);
    EXPECT_EQ(aantalItems(*jaren[2], Categorie::Bezit), 0);
}

TEST(LijfrenteOpbouw, Box3AnnuityIsAnAssetAtItsValueOnTheFirstOfJanuary)
{
    LijfrenteOpbouwT o = kwartaalOpbouw();
    o.box3 = true;
    o.eigenaarAandeel = 0.0;
    CalculationArrayT run;
    run.addObject(std::make_unique<LijfrenteOpbouwCalculationObjectT>(o));
    const JarenT jaren = draai(run, 2026, 2);
    EXPECT_NEAR(jaren[0]->getBelastingAmountForKinds(1u << BelastingSoort::BezitBox3,
                                                     ResultaatPersoonT::Partner),
                opgerent(2026 * 12), 1e-6);
    // For 2027 the value at the end of 2026, after December's deposits.
    EXPECT_NEAR(belasting(*jaren[1], BelastingSoort::BezitBox3), opgerent(2026 * 12 + 11), 1e-6);
}

// A payout of 1,200 a year on the partner's life with 100 % for the client
// after the partner's death on 1 May 2027.
TEST(LijfrenteUitkering, FullShareKeepsTheAmountForTheSurvivor)
{
    PeriodiekBedragT b;
    b.naam = QStringLiteral("Uitkering");
    b.categorie = Categorie::LijfrenteUitkering;
    b.belastingSoort = BelastingSoort::PersoonlijkInkomen;
    b.indexatie = IndexatieOnderdeelT::Geen;
    b.persoon = 1;
    b.eigenaarAandeel = 0.0;
    b.jaarbedrag = 1200.0;
    b.startDatum = datum(1, 1, 2026);
    CalculationArrayT run;
    run.addPreProcessor(std::make_unique<GebeurtenisCalculationObjectT>(
        QStringLiteral("Overlijden"), datum(1, 5, 2027), CalcEvent::overlijden(1)));
    run.addObject(std::make_unique<LijfrenteUitkeringCalculationObjectT>(b, 100.0));
    const JarenT jaren = draai(run, 2026, 3);
    EXPECT_NEAR(jaren[0]->getAmount(Categorie::LijfrenteUitkering, ResultaatPersoonT::Partner),
                1200.0, 1e-9);
    EXPECT_NEAR(jaren[1]->getAmount(Categorie::LijfrenteUitkering, ResultaatPersoonT::Partner),
                400.0, 1e-9);
    EXPECT_NEAR(jaren[1]->getAmount(Categorie::LijfrenteUitkering, ResultaatPersoonT::Client),
                800.0, 1e-9);
    EXPECT_NEAR(jaren[2]->getBelastingAmountForKinds(1u << BelastingSoort::PersoonlijkInkomen,
                                                     ResultaatPersoonT::Client),
                1200.0, 1e-9);
}
