#include "calculation/objects/OnroerendGoedCalculationObject.h"

#include "calculation/engine/CalculationLening.h"
#include "calculation/engine/InkomstenBelastingCalculationObject.h"
#include "calculation/objects/InflatieCalculationObject.h"
#include "calculation/objects/InkomenCalculationObjects.h"
#include "calculation/objects/LeningdeelCalculationObject.h"
#include "tests/calculation/objects/ObjectenTestSupport.h"

#include "core/base/Numbers.h"

#include <gtest/gtest.h>

using namespace objecten_test;
namespace C = Categorie;

namespace {

OnroerendGoedT woning(double aWOZ)
{
    OnroerendGoedT w;
    w.naam = QStringLiteral("Dorpsstraat 1");
    w.marktwaarde = aWOZ;
    w.wozWaarde = aWOZ;
    return w;
}

} // namespace

TEST(OnroerendGoed, WaardeForfaitEnOZB)
{
    CalculationArrayT run;
    OnroerendGoedT w = woning(350000.0);
    w.marktwaarde = 360000.0;
    w.eigenaarAandeel = 50.0;
    run.addObject(std::make_unique<OnroerendGoedCalculationObjectT>(w, &cijfers2026()));
    const CalculationYearResultsT &jaar = *draai(run, 2026, 1)[0];
    EXPECT_EQ(som(jaar, C::Bezit), 360000.0);
    EXPECT_EQ(som(jaar, C::BezitSpecificatie), 360000.0);
    EXPECT_EQ(jaar.getAmount(C::Bezit, ResultaatPersoonT::Client), 180000.0);
    // The forfait of the WOZ value is the joint own-home component.
    EXPECT_NEAR(belasting(jaar, BelastingSoort::Eigenwoningforfait), 1225.00, 1e-6);
    ASSERT_EQ(jaar.getIBelastingItemCount(), 1);
    EXPECT_EQ(jaar.getIBelastingItems(0).getEigenaarAandeel(), 50.0);
    // The property tax by default: 350,000 / 2500 × 2.75 = 385, a municipal
    // charge and an expense.
    EXPECT_NEAR(som(jaar, C::GemeentelijkeLasten), 385.0, 1e-6);
    EXPECT_NEAR(som(jaar, C::Uitgaven), 385.0, 1e-6);
    EXPECT_EQ(OnroerendGoedCalculationObjectT::BerekenOZB(cijfers2026(), 300000.0), 330.0);
    EXPECT_EQ(OnroerendGoedCalculationObjectT::BerekenOZB(cijfers2026(), 301000.0), 331.0);
}

TEST(OnroerendGoed, GekochtEnVerkochtBinnenHetJaarEnIndexatie)
{
    OnroerendGoedT w = woning(350000.0);
    w.startDatum = MakeDate(1, 7, 2026);
    w.eindDatum = MakeDate(1, 7, 2028);
    w.ozbPerJaar = 600.0;
    CalculationArrayT run;
    run.addPreProcessor(std::make_unique<InflatieCalculationObjectT>(true, [](TDateTime) {
        IndexatiePercentagesT p;
        p.perOnderdeel = true;
        p.zet(IndexatieOnderdeelT::Marktwaarde, 2.0);
        p.zet(IndexatieOnderdeelT::OZB, 5.0);
        return std::optional<IndexatiePercentagesT>(p);
    }));
    run.addObject(std::make_unique<OnroerendGoedCalculationObjectT>(w, &cijfers2026()));
    const JarenT jaren = draai(run, 2026, 4);
    EXPECT_NEAR(belasting(*jaren[0], BelastingSoort::Eigenwoningforfait), 1225.0 / 2, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::GemeentelijkeLasten), 300.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::Bezit), 357000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::GemeentelijkeLasten), 630.0, 1e-6);
    EXPECT_NEAR(
        belasting(*jaren[1], BelastingSoort::Eigenwoningforfait),
        OnroerendGoedCalculationObjectT::getEigenwoningforfait(cijfers2026(), false, 0.0, 357000.0),
        1e-6);
    // Sold on 1 July 2028: half a year, nothing at the year end.
    EXPECT_EQ(som(*jaren[2], C::Bezit), 0.0);
    EXPECT_NEAR(som(*jaren[2], C::GemeentelijkeLasten), 630.0 * 1.05 / 2, 1e-6);
    EXPECT_EQ(jaren[3]->getResultItemCount(), 0);
    EXPECT_EQ(jaren[3]->getIBelastingItemCount(), 0);

    // No forfait for a home that is not the own home.
    OnroerendGoedT verhuurd = woning(350000.0);
    verhuurd.geenForfait = true;
    CalculationArrayT tweede;
    tweede.addObject(std::make_unique<OnroerendGoedCalculationObjectT>(verhuurd, &cijfers2026()));
    EXPECT_EQ(draai(tweede, 2026, 1)[0]->getIBelastingItemCount(), 0);
}

// A renovation done on 15 March 2027 (the advice's start): the months
// from 1 March carry the values after it, the months before today's; the
// year end shows the value after it, and indexation goes on from there. A
// property tax typed for after the renovation holds as typed; without one
// the default of the new WOZ value.
TEST(OnroerendGoed, NaEenVerbouwingGeldenDeNieuweWaardenVanafDeMaandVanDeWijziging)
{
    struct GevalT
    {
        const char *naam;
        double ozbNa;      // typed after the renovation; below 0: the default
        double ozbPerJaar; // of the months after it
    } gevallen[] = {
        // 440.000 / 2.500 × 2,75 = 484.
        {"standaard", -1.0, 484.0},
        {"getypt", 520.0, 520.0},
    };
    for (const GevalT &g : gevallen) {
        OnroerendGoedT w = woning(398000.0);
        w.marktwaarde = 425000.0;
        w.wijzigingsDatum = MakeDate(15, 3, 2027);
        w.marktwaardeNa = 475000.0;
        w.wozWaardeNa = 440000.0;
        w.ozbPerJaarNa = g.ozbNa;
        CalculationArrayT run;
        run.addPreProcessor(std::make_unique<InflatieCalculationObjectT>(true, [](TDateTime) {
            IndexatiePercentagesT p;
            p.perOnderdeel = true;
            p.zet(IndexatieOnderdeelT::Marktwaarde, 2.0);
            return std::optional<IndexatiePercentagesT>(p);
        }));
        run.addObject(std::make_unique<OnroerendGoedCalculationObjectT>(w, &cijfers2026()));
        const JarenT jaren = draai(run, 2026, 3);
        const auto forfait = [](double aWOZ) {
            return OnroerendGoedCalculationObjectT::getEigenwoningforfait(cijfers2026(), false, 0.0, aWOZ);
        };
        // 2026: today's home, indexed at the year's turn into 2027.
        EXPECT_NEAR(som(*jaren[0], C::Bezit), 425000.0, 1e-6) << g.naam;
        EXPECT_NEAR(belasting(*jaren[0], BelastingSoort::Eigenwoningforfait), forfait(398000.0), 1e-6) << g.naam;
        // 398.000 / 2.500 × 2,75 = 437,8, whole euros down.
        EXPECT_NEAR(som(*jaren[0], C::GemeentelijkeLasten), 437.0, 1e-6) << g.naam;
        // 2027: two months of today's home (its WOZ indexed by 2 %), ten of
        // the renovated one.
        EXPECT_NEAR(som(*jaren[1], C::Bezit), 475000.0, 1e-6) << g.naam;
        EXPECT_NEAR(belasting(*jaren[1], BelastingSoort::Eigenwoningforfait),
                    (2 * forfait(398000.0 * 1.02) + 10 * forfait(440000.0)) / 12, 1e-6)
            << g.naam;
        EXPECT_NEAR(som(*jaren[1], C::GemeentelijkeLasten), (2 * 437.0 + 10 * g.ozbPerJaar) / 12, 1e-6) << g.naam;
        // 2028: indexed from the values after it.
        EXPECT_NEAR(som(*jaren[2], C::Bezit), 475000.0 * 1.02, 1e-6) << g.naam;
        EXPECT_NEAR(belasting(*jaren[2], BelastingSoort::Eigenwoningforfait), forfait(440000.0 * 1.02), 1e-6)
            << g.naam;
        EXPECT_NEAR(som(*jaren[2], C::GemeentelijkeLasten), g.ozbPerJaar, 1e-6) << g.naam;
    }
}

namespace {

// One earner of 2026 born in 1986, with or without the home of WOZ 350,000
// and the annuity of 300,000 at 4 % over 360 months from 1 January 2026.
struct Huishouden
{
    double belasting = 0.0;
    double rente = 0.0;
    double aflossing = 0.0;
};

Huishouden rekenHuishouden(double anInkomen, bool aMetWoning)
{
    CalculationArrayT run;
    LoonInkomenT loon;
    loon.naam = QStringLiteral("Werkgever");
    loon.brutoJaarinkomen = anInkomen;
    loon.inDienst = MakeDate(1, 1, 2015);
    loon.aowDatum = MakeDate(1, 4, 2053);
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon));
    if (aMetWoning) {
        OnroerendGoedT w;
        w.naam = QStringLiteral("Woning");
        w.marktwaarde = 350000.0;
        w.wozWaarde = 350000.0;
        run.addObject(std::make_unique<OnroerendGoedCalculationObjectT>(w, &cijfers2026()));
        LeningdeelT deel;
        deel.naam = QStringLiteral("Annuïteit");
        deel.soort = shAnnuiteitenHypotheek;
        deel.ingangsDatum = MakeDate(1, 1, 2026);
        deel.looptijdMaanden = 360;
        deel.bedragBox1 = 300000.0;
        deel.rentePercentage = 4.0;
        run.addObject(std::make_unique<LeningdeelCalculationObjectT>(deel));
    }
    BelastingHuishoudenT huishouden;
    huishouden.geboorteDatumClient = MakeDate(1, 1, 1986);
    run.addPostProcessor(
        std::make_unique<InkomstenBelastingCalculationObjectT>(huishouden, &cijfers2026()));
    const JarenT jaren = draai(run, 2026, 1);
    const CalculationYearResultsT &jaar = *jaren[0];
    Huishouden h;
    h.belasting = jaar.getInkomstenBelastingen().client.totaal;
    h.rente = som(jaar, C::Hypotheekrente);
    h.aflossing = som(jaar, C::Aflossing);
    // The tax is written as the year's expense besides interest and
    // repayment.
    EXPECT_NEAR(som(jaar, C::Uitgaven),
                h.belasting + h.rente + h.aflossing + (aMetWoning ? 385.0 : 0.0), 1e-6);
    return h;
}

double nettoMaandlast(double anInkomen)
{
    const Huishouden zonder = rekenHuishouden(anInkomen, false);
    const Huishouden met = rekenHuishouden(anInkomen, true);
    const double bruto = (met.rente + met.aflossing) / 12.0;
    return RoundHalfEven(bruto - (zonder.belasting - met.belasting) / 12.0, 2);
}

} // namespace

// The worked case of the tax rules, now from the objects of a run: the
// income, the home's forfait and the loan part's interest reach the tax
// post-processor as the year's tax items.
TEST(RunMetBelasting, EenVerdienerMetWoningEnAnnuiteit)
{
    const Huishouden zonder = rekenHuishouden(60000.0, false);
    const Huishouden met = rekenHuishouden(60000.0, true);
    EXPECT_NEAR(zonder.belasting, 15906.47, 0.005);
    EXPECT_NEAR(met.belasting, 11212.26, 0.005);
    EXPECT_NEAR(zonder.belasting - met.belasting, 4694.21, 0.01);
    EXPECT_NEAR((met.rente + met.aflossing) / 12.0, 1432.25, 0.005);
    EXPECT_EQ(nettoMaandlast(60000.0), 1041.06);
    // At 120,000 the deduction is worth 37.56 %: 4,010.97 a year.
    EXPECT_NEAR(rekenHuishouden(120000.0, false).belasting -
                    rekenHuishouden(120000.0, true).belasting,
                4010.97, 0.005);
    EXPECT_EQ(nettoMaandlast(120000.0), 1098.00);
}
