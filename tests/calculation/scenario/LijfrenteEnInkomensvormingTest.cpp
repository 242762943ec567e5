#include "calculation/scenario/Inkomensvorming.h"
#include "calculation/scenario/LijfrenteUitkeringCalculationObjects.h"
#include "calculation/scenario/ScenarioGebeurtenissen.h"

#include "calculation/engine/Lijfrente.h"
#include "core/base/Numbers.h"
#include "tests/calculation/scenario/ScenarioTestSupport.h"

#include <cmath>

using namespace scenario_test;
namespace C = Categorie;

TEST_F(ScenarioTest, LijfrenteUitkeringPerTermijnTussenZijnDatums)
{
    CalculationArrayT run;
    // Term kind 5: once a year, on the start date's anniversary.
    run.addObject(std::make_unique<LijfrenteUitkeringOpbouwFaseCalculationObjectT>(
        QStringLiteral("Inkomen uit lijfrente Polis"), 12000.0, LijfrenteOvergangT::Geen,
        C::LijfrenteUitkeringOpbouw, 100.0, TermijnSoortT::Jaar, datum(1, 3, 2030),
        datum(1, 3, 2040)));
    run.addObject(std::make_unique<LijfrenteUitkeringOpbouwFaseCalculationObjectT>(
        QStringLiteral("Maandelijks"), 12000.0, LijfrenteOvergangT::Geen,
        C::LijfrenteUitkeringOpbouw, 0.0, TermijnSoortT::Maand, datum(1, 7, 2030),
        datum(1, 7, 2031)));
    const JarenT jaren = draai(run, 2029, 12);
    EXPECT_EQ(som(jaar(jaren, 2029), C::LijfrenteUitkeringOpbouw), 0.0);
    EXPECT_NEAR(client(jaar(jaren, 2030), C::LijfrenteUitkeringOpbouw), 12000.0, 1e-6);
    EXPECT_NEAR(client(jaar(jaren, 2039), C::LijfrenteUitkeringOpbouw), 12000.0, 1e-6);
    EXPECT_EQ(client(jaar(jaren, 2040), C::LijfrenteUitkeringOpbouw), 0.0);
    EXPECT_NEAR(partner(jaar(jaren, 2030), C::LijfrenteUitkeringOpbouw), 6000.0, 1e-6);
    EXPECT_NEAR(partner(jaar(jaren, 2031), C::LijfrenteUitkeringOpbouw), 6000.0, 1e-6);
    EXPECT_NEAR(som(jaar(jaren, 2030), C::BelastInkomen), 18000.0, 1e-6);
    EXPECT_NEAR(belasting(jaar(jaren, 2030), BelastingSoort::PersoonlijkInkomen), 18000.0, 1e-6);
}

// The client's annuity of 12,000 a year, monthly; one of the two dies on
// 1 January 2032.
TEST_F(ScenarioTest, LijfrenteOvergangNaOverlijden)
{
    struct Geval
    {
        LijfrenteOvergangT overgang;
        int overledene;
        double client2032;
        double partner2032;
    };
    const Geval gevallen[] = {
        {LijfrenteOvergangT::Geen, 0, 0.0, 0.0},
        {LijfrenteOvergangT::Client100Partner100, 0, 0.0, 12000.0},
        {LijfrenteOvergangT::Client100Partner70, 0, 0.0, 8400.0},
        {LijfrenteOvergangT::Client70Partner70, 0, 0.0, 8400.0},
        {LijfrenteOvergangT::Geen, 1, 12000.0, 0.0},
        {LijfrenteOvergangT::Client100Partner70, 1, 12000.0, 0.0},
        {LijfrenteOvergangT::Client70Partner70, 1, 8400.0, 0.0},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.overgang) * 10 + g.overledene);
        CalculationArrayT run;
        run.addPreProcessor(std::make_unique<OverlijdenCalculationObjectT>(g.overledene, 0, 0.0,
                                                                           datum(1, 1, 2032)));
        run.addObject(std::make_unique<LijfrenteUitkeringOpbouwFaseCalculationObjectT>(
            QStringLiteral("Lijfrente"), 12000.0, g.overgang, C::LijfrenteUitkeringOpbouw, 100.0,
            TermijnSoortT::Maand, datum(1, 1, 2030), datum(1, 1, 2050)));
        const JarenT jaren = draai(run, 2031, 2);
        EXPECT_NEAR(client(*jaren[0], C::LijfrenteUitkeringOpbouw), 12000.0, 1e-6);
        EXPECT_NEAR(client(*jaren[1], C::LijfrenteUitkeringOpbouw), g.client2032, 1e-6);
        EXPECT_NEAR(partner(*jaren[1], C::LijfrenteUitkeringOpbouw), g.partner2032, 1e-6);
    }
}

// The survivors' annuity: the earlier death does not touch it, the
// survivor's own death ends it.
TEST_F(ScenarioTest, NabestaandenlijfrenteStoptBijOverlijdenNabestaande)
{
    CalculationArrayT run;
    run.addPreProcessor(
        std::make_unique<OverlijdenCalculationObjectT>(0, 1, 0.0, datum(1, 1, 2030)));
    run.addPreProcessor(
        std::make_unique<OverlijdenCalculationObjectT>(1, 0, 0.0, datum(1, 7, 2033)));
    run.addObject(std::make_unique<LijfrenteUitkeringOpbouwFaseNabestaandeCalculationObjectT>(
        QStringLiteral("Inkomen uit nabestaandenlijfrente 'Polis'"), 6000.0,
        C::LijfrenteUitkeringOpbouw, 0.0, TermijnSoortT::Maand, datum(1, 1, 2030),
        datum(1, 1, 2040)));
    const JarenT jaren = draai(run, 2030, 5);
    EXPECT_NEAR(partner(jaar(jaren, 2030), C::LijfrenteUitkeringOpbouw), 6000.0, 1e-6);
    EXPECT_NEAR(partner(jaar(jaren, 2033), C::LijfrenteUitkeringOpbouw), 3000.0, 1e-6);
    EXPECT_EQ(som(jaar(jaren, 2034), C::LijfrenteUitkeringOpbouw), 0.0);
}

// ---------------------------------------------------------------------------

namespace {

struct RekeningT
{
    SpaarOntspaarVermogenCalculationObjectT *object = nullptr;
    std::shared_ptr<OpnameStortingProxyT> proxy;
};

RekeningT lijfrenteRekening(CalculationArrayT &aRun, const QString &aNaam, double aSaldo)
{
    RekeningT r;
    r.proxy = std::make_shared<OpnameStortingProxyT>();
    r.object = aRun.addObject(std::make_unique<SpaarOntspaarVermogenCalculationObjectT>(
        aNaam, datum(1, 1, 2027), kGeenDatum, aSaldo, 0.0, 100.0, r.proxy));
    return r;
}

PeriodiekBedragT kosten(double aJaarbedrag)
{
    return PeriodiekeBedragen::kostenLevensonderhoud(QStringLiteral("Kosten"), aJaarbedrag, 100.0);
}

} // namespace

// Income 30,000, expenses 40,000: 10,000 short, and 20,000 more to reach the
// lower bound. The sources are drawn by priority (1, 2, 3), not in the order
// given, each down to its limit.
TEST_F(ScenarioTest, InkomensvormingOntspaartOpPrioriteitTotDeLimieten)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon(30000.0)));
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(kosten(40000.0)));
    const RekeningT a = lijfrenteRekening(run, QStringLiteral("A"), 10000.0);
    const RekeningT b = lijfrenteRekening(run, QStringLiteral("B"), 15000.0);
    const RekeningT c = lijfrenteRekening(run, QStringLiteral("C"), 100000.0);
    run.addPostProcessor(std::make_unique<InkomensvormingCalculationObjectT>(
        QStringLiteral("Periode \"Pensioen\""), 0.0, 25000.0, 20000.0, datum(31, 12, 2027),
        datum(1, 12, 2026),
        InkomensvormingBronnenT{{a.proxy, 2, 2000.0}, {c.proxy, 3, 0.0}, {b.proxy, 1, 5000.0}},
        InkomensvormingBronnenT{}));
    const JarenT jaren = draai(run, 2027, 2);

    const CalculationYearResultsT &j2027 = *jaren[0];
    EXPECT_NEAR(som(j2027, C::Opname), 30000.0, 1e-6);
    EXPECT_NEAR(som(j2027, C::OnbelastInkomen), 30000.0, 1e-6);
    EXPECT_NEAR(som(j2027, C::Inkomen), 60000.0, 1e-6);
    EXPECT_NEAR(b.proxy->getSaldo(), 5000.0, 1e-6);
    EXPECT_NEAR(a.proxy->getSaldo(), 2000.0, 1e-6);
    EXPECT_NEAR(c.proxy->getSaldo(), 88000.0, 1e-6);
    // 2028 lies outside the period: nothing more.
    EXPECT_EQ(som(*jaren[1], C::Opname), 0.0);
    EXPECT_NEAR(c.proxy->getSaldo(), 88000.0, 1e-6);
}

TEST_F(ScenarioTest, InkomensvormingTekortGroterDanDeBronnen)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(kosten(40000.0)));
    const RekeningT a = lijfrenteRekening(run, QStringLiteral("A"), 10000.0);
    run.addPostProcessor(std::make_unique<InkomensvormingCalculationObjectT>(
        QStringLiteral("Periode"), 0.0, 0.0, 0.0, kGeenDatum, datum(1, 1, 2027),
        InkomensvormingBronnenT{{a.proxy, 1, 1000.0}}, InkomensvormingBronnenT{}));
    const JarenT jaren = draai(run, 2027, 2);
    EXPECT_NEAR(som(*jaren[0], C::Opname), 9000.0, 1e-6);
    EXPECT_EQ(som(*jaren[1], C::Opname), 0.0);
    EXPECT_NEAR(a.proxy->getSaldo(), 1000.0, 1e-6);
}

// Income 60,000, expenses 20,000: 10,000 above the upper bound, saved in
// priority order up to each limit.
TEST_F(ScenarioTest, InkomensvormingSpaartOverschotTotDeLimieten)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon(60000.0)));
    run.addObject(std::make_unique<PeriodiekBedragCalculationObjectT>(kosten(20000.0)));
    const RekeningT s1 = lijfrenteRekening(run, QStringLiteral("S1"), 0.0);
    const RekeningT s2 = lijfrenteRekening(run, QStringLiteral("S2"), 0.0);
    run.addPostProcessor(std::make_unique<InkomensvormingCalculationObjectT>(
        QStringLiteral("Periode"), 0.0, 30000.0, 20000.0, kGeenDatum, datum(1, 1, 2027),
        InkomensvormingBronnenT{},
        InkomensvormingBronnenT{{s2.proxy, 2, 100000000.0}, {s1.proxy, 1, 4000.0}}));
    const JarenT jaren = draai(run, 2027, 2);
    const CalculationYearResultsT &j2027 = *jaren[0];
    EXPECT_NEAR(som(j2027, C::Inleg), 10000.0, 1e-6);
    EXPECT_NEAR(som(j2027, C::SparenVoorGewenstInkomen), 10000.0, 1e-6);
    EXPECT_EQ(som(j2027, C::Opname), 0.0);
    // S1 is full after the first year; the next surplus all goes to S2.
    EXPECT_NEAR(s1.proxy->getSaldo(), 4000.0, 1e-6);
    EXPECT_NEAR(s2.proxy->getSaldo(), 16000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::Inleg), 10000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::VermogenSparenOntsparen), 10000.0, 1e-6);
}

// A planned dissaving amount is taken even when the income lies between the
// bounds.
TEST_F(ScenarioTest, InkomensvormingOntspaarbedrag)
{
    CalculationArrayT run;
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon(30000.0)));
    const RekeningT a = lijfrenteRekening(run, QStringLiteral("A"), 20000.0);
    run.addPostProcessor(std::make_unique<InkomensvormingCalculationObjectT>(
        QStringLiteral("Periode"), 5000.0, 40000.0, 20000.0, kGeenDatum, datum(1, 1, 2027),
        InkomensvormingBronnenT{{a.proxy, 1, 0.0}}, InkomensvormingBronnenT{}));
    const JarenT jaren = draai(run, 2027, 1);
    EXPECT_NEAR(som(*jaren[0], C::Opname), 5000.0, 1e-6);
    EXPECT_NEAR(a.proxy->getSaldo(), 15000.0, 1e-6);
}

TEST_F(ScenarioTest, SpaarOntspaarVermogenStortingsschemaEnRendement)
{
    CalculationArrayT run;
    auto *lijfrenteRekening = run.addObject(std::make_unique<SpaarOntspaarVermogenCalculationObjectT>(
        QStringLiteral("Spaarrekening (sparen/ontsparen)"), datum(1, 1, 2027), kGeenDatum, 0.0, 0.0,
        100.0));
    lijfrenteRekening->addStorting(QStringLiteral("Sparen voor gewenst inkomen (Pensioen)"),
                          datum(1, 1, 2027), datum(31, 12, 2028), 12000.0);
    const JarenT jaren = draai(run, 2027, 3);
    EXPECT_NEAR(som(*jaren[0], C::SparenVoorGewenstInkomen), 12000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::VermogenSparenOntsparen), 12000.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::VermogenSparenOntsparen), 24000.0, 1e-6);
    EXPECT_EQ(som(*jaren[2], C::SparenVoorGewenstInkomen), 0.0);
    EXPECT_NEAR(som(*jaren[2], C::VermogenSparenOntsparen), 24000.0, 1e-6);
    // The value at the start of a year is a box-3 bank balance.
    EXPECT_NEAR(belasting(*jaren[2], BelastingSoort::BezitBox3), 24000.0, 1e-6);

    // With a return, what others deposit grows too.
    CalculationArrayT run2;
    auto proxy = std::make_shared<OpnameStortingProxyT>();
    run2.addObject(std::make_unique<SpaarOntspaarVermogenCalculationObjectT>(
        QStringLiteral("Spaarrekening"), datum(1, 1, 2027), kGeenDatum, 0.0, 12.0, 100.0, proxy));
    const JarenT eerste = draai(run2, 2027, 1);
    proxy->storting(datum(31, 12, 2027), QStringLiteral("Storting"), 10000.0);
    run2.nextYear();
    EXPECT_NEAR(proxy->getSaldo(), 11200.0, 1e-6);
}

TEST(LijfrenteUitkeringBedrag, KostenfactorEnJaarbedrag)
{
    using namespace LijfrenteUitkeringBedrag;
    EXPECT_NEAR(getKostenfactor(LijfrenteOvergangT::Client100Partner100, 10), 0.08, 1e-12);
    EXPECT_NEAR(getKostenfactor(LijfrenteOvergangT::Client100Partner70, 10), 0.06, 1e-12);
    EXPECT_NEAR(getKostenfactor(LijfrenteOvergangT::Client70Partner70, 10), 0.052, 1e-12);
    EXPECT_EQ(getKostenfactor(LijfrenteOvergangT::Geen, 10), 0.0);

    // Without interest: the capital over the years (at least one).
    EXPECT_EQ(getJaarbedragUitKapitaal(100000.0, 10, 0.0, false, 67, LijfrenteOvergangT::Geen),
              10000.0);
    EXPECT_EQ(getJaarbedragUitKapitaal(100005.0, 0, 0.0, false, 67, LijfrenteOvergangT::Geen),
              100005.0);
    EXPECT_NEAR(getJaarbedragUitKapitaal(100000.0, 10, 0.0, false, 67,
                                         LijfrenteOvergangT::Client100Partner100),
                10000.0 / 1.08, 1e-9);
    // A bank annuity on the certain factor (8.10782168 at 5 % over ten
    // years), truncated; an insured one on the life factor.
    EXPECT_EQ(getJaarbedragUitKapitaal(100000.0, 10, 5.0, true, 67, LijfrenteOvergangT::Geen),
              12333.0);
    EXPECT_EQ(getJaarbedragUitKapitaal(100000.0, 10, 3.0, false, 67, LijfrenteOvergangT::Geen),
              std::trunc(100000.0 / TijdelijkeLijfrenteFactor(67, 10, 0.03)));

    EXPECT_EQ(getNabestaandenJaarbedrag(50000.0, 45, 0, 3.0), 0.0);
    EXPECT_EQ(getNabestaandenJaarbedrag(50000.0, 45, 10, 3.0),
              RoundHalfEven(50000.0 / TijdelijkeLijfrenteFactor(45, 10, 0.03)));
}
