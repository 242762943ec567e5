#include "calculation/scenario/ANWCalculationObjects.h"
#include "calculation/scenario/Inkomensvorming.h"
#include "calculation/scenario/ScenarioGebeurtenissen.h"

#include "calculation/engine/InkomstenBelastingCalculationObject.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"
#include "calculation/objects/LeningdeelCalculationObject.h"
#include "calculation/objects/OverlijdensrisicoVerzekeringCalculationObject.h"
#include "tests/calculation/scenario/ScenarioTestSupport.h"

using namespace scenario_test;
namespace C = Categorie;

namespace {

LeningdeelT aflossingsvrij(double aBedrag)
{
    LeningdeelT d;
    d.naam = QStringLiteral("Leningdeel 1");
    d.soort = shAflossingsvrijeHypotheek;
    d.ingangsDatum = datum(1, 1, 2026);
    d.bedragBox1 = aBedrag;
    d.rentePercentage = 4.0;
    return d;
}

OverlijdensrisicoVerzekeringT orv(double aKapitaal, bool aClient, bool aPartner)
{
    OverlijdensrisicoVerzekeringT p;
    p.premie.naam = QStringLiteral("Overlijdensrisicoverzekering");
    p.premie.premie = 25.0;
    p.premie.startDatum = datum(1, 1, 2026);
    p.premie.premieduurMaanden = 360;
    p.premie.verzekerdClient = aClient;
    p.premie.verzekerdPartner = aPartner;
    p.verzekerdKapitaal = aKapitaal;
    p.looptijdMaanden = 360;
    return p;
}

} // namespace

// The client of a couple dies on 1 January 2030; their child was born on
// 1 January 2020, so the ANW runs to the child's 18th birthday.
TEST_F(ScenarioTest, OverlijdenClientStoptInkomenBetaaltANWEnOverlijdensrisico)
{
    const TDateTime geborenPartner = datum(1, 6, 1992);
    const TDateTime aowPartner = cijfers2026().getAOWDatum(geborenPartner);
    const TDateTime achttien = ANWRecht::getAchttiendeVerjaardag(datum(1, 1, 2020));
    const TDateTime anwEinde = ANWRecht::getEindDatum(geborenPartner, aowPartner, achttien);
    const TDateTime overlijden = datum(1, 1, 2030);
    EXPECT_EQ(anwEinde, datum(1, 1, 2038));
    ASSERT_TRUE(ANWRecht::heeftRecht(geborenPartner, achttien, overlijden));

    CalculationArrayT run;
    run.addPreProcessor(
        std::make_unique<OverlijdenCalculationObjectT>(0, 1, geborenPartner, overlijden));
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon(60000.0, 0)));
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon(30000.0, 1)));
    auto *deel =
        run.addObject(std::make_unique<LeningdeelCalculationObjectT>(aflossingsvrij(200000.0)));
    OverlijdensrisicoVerzekeringT polis = orv(100000.0, true, false);
    polis.bestemming = deel->getProxy();
    run.addObject(std::make_unique<OverlijdensrisicoVerzekeringCalculationObjectT>(polis));
    run.addObject(std::make_unique<ANWCalculationObjectT>(
        QStringLiteral("ANW uitkering client"), false, 0.0, 30000.0, achttien, anwEinde, aowPartner,
        overlijden, ANWCijfersT::uitInstellingen(&cijfers2026())));
    const JarenT jaren = draai(run, 2026, 14);

    const CalculationYearResultsT &voor = jaar(jaren, 2029);
    EXPECT_NEAR(client(voor, C::Arbeidsinkomen), 60000.0, 1e-6);
    EXPECT_NEAR(som(voor, C::PremieOverlijdensrisico), 300.0, 1e-6);
    EXPECT_EQ(som(voor, C::Hypotheek), 200000.0);
    EXPECT_EQ(som(voor, C::ANWPartner), 0.0);

    const CalculationYearResultsT &dood = jaar(jaren, 2030);
    EXPECT_EQ(client(dood, C::Arbeidsinkomen), 0.0);
    EXPECT_NEAR(partner(dood, C::Arbeidsinkomen), 30000.0, 1e-6);
    // The premium stops, the cover pays and repays its loan part.
    EXPECT_EQ(som(dood, C::PremieOverlijdensrisico), 0.0);
    EXPECT_EQ(som(dood, C::UitkeringVerzekering), 100000.0);
    EXPECT_EQ(som(dood, C::UitkeringOverlijdensrisico), 100000.0);
    EXPECT_NEAR(som(dood, C::Hypotheek), 100000.0, 1e-6);
    EXPECT_NEAR(som(dood, C::Hypotheekrente), 4000.0, 1e-6);
    // ANW: 18,240 + 1,098 less two thirds of what the partner earns above
    // half the minimum wage: (30,000 − 15,298.50) × 2/3 = 9,801.
    EXPECT_NEAR(partner(dood, C::ANWPartner), 9537.0, 1e-6);
    EXPECT_EQ(client(dood, C::ANWPartner), 0.0);
    EXPECT_NEAR(partner(dood, C::BelastInkomen), 30000.0 + 9537.0, 1e-6);

    const CalculationYearResultsT &daarna = jaar(jaren, 2031);
    EXPECT_EQ(som(daarna, C::UitkeringVerzekering), 0.0);
    EXPECT_NEAR(som(jaar(jaren, 2037), C::ANWPartner), 9537.0, 1e-6);
    EXPECT_EQ(som(jaar(jaren, 2038), C::ANWPartner), 0.0);
    EXPECT_EQ(aantalItems(jaar(jaren, 2038), C::ANWPartner), 0);
}

// Born before 1950 the survivor keeps the ANW without a child; from 1950
// only while a child is under 18; a child who is 18 already gives none.
TEST(ANWRecht, GeboortejaarEnJongsteKind)
{
    const TDateTime overlijden = datum(1, 1, 2030);
    const TDateTime aow = datum(1, 3, 2016);
    struct Geval
    {
        TDateTime geboren;
        TDateTime kind; // 0: none
        bool recht;
        TDateTime einde;
    };
    const TDateTime kind2020 = ANWRecht::getAchttiendeVerjaardag(datum(1, 1, 2020));
    const TDateTime kind2010 = ANWRecht::getAchttiendeVerjaardag(datum(1, 1, 2010));
    const Geval gevallen[] = {
        {datum(31, 12, 1949), 0.0, true, aow},
        {datum(31, 12, 1949), kind2020, true, aow},
        {datum(1, 1, 1950), 0.0, false, 0.0},
        {datum(1, 1, 1950), kind2020, true, aow}, // the AOW date comes first
        {datum(1, 1, 1990), kind2020, true, datum(1, 1, 2038)},
        {datum(1, 1, 1990), kind2010, false, datum(1, 1, 2028)},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(DateToText(g.geboren).toStdString());
        const TDateTime aowDatum = g.geboren < datum(1, 1, 1960) ? aow : datum(1, 4, 2057);
        EXPECT_EQ(ANWRecht::heeftRecht(g.geboren, g.kind, overlijden), g.recht);
        EXPECT_EQ(ANWRecht::getEindDatum(g.geboren, aowDatum, g.kind), g.einde);
    }
}

TEST(ANWCijfers, InkomenstoetsHalfMinimumloonEnEenDerdeVrij)
{
    const ANWCijfersT c = ANWCijfersT::uitInstellingen(&cijfers2026());
    EXPECT_EQ(c.getVolledigJaarbedrag(), 19338.0);
    struct Geval
    {
        double inkomen;
        double anw;
    };
    const Geval gevallen[] = {
        {0.0, 19338.0},     {15298.5, 19338.0}, // half the minimum wage is free
        {18298.5, 17338.0},                     // of 3,000 more a third is free
        {30000.0, 9537.0},  {60000.0, 0.0},     // never below 0
    };
    for (const Geval &g : gevallen)
        EXPECT_NEAR(c.getJaarbedrag(g.inkomen), g.anw, 1e-6) << g.inkomen;
}

TEST_F(ScenarioTest, ANWAlleenCompensatieEnHiaat)
{
    const TDateTime overlijden = datum(1, 1, 2030);
    const TDateTime achttien = datum(1, 1, 2038);
    const TDateTime aow = datum(1, 4, 2057);
    const ANWCijfersT cijfers = ANWCijfersT::uitInstellingen(&cijfers2026());
    CalculationArrayT run;
    // Alone: no surviving partner, nothing paid.
    run.addObject(std::make_unique<ANWCalculationObjectT>(QStringLiteral("ANW uitkering client"),
                                                          true, 0.0, 0.0, achttien, achttien, aow,
                                                          overlijden, cijfers));
    // A pension scheme's compensation of 2,400 a year for five years.
    run.addObject(std::make_unique<ANWCalculationObjectT>(QStringLiteral("ANW compensatie client"),
                                                          2400.0, 5, false, 0.0, achttien, achttien,
                                                          aow, overlijden));
    // The gap insurance pays the full benefit, whatever the income.
    run.addObject(std::make_unique<ANWHiaatCalculationObjectT>(
        QStringLiteral("ANWHiaat uitkering client"), 0.0, 60000.0, achttien, achttien, aow,
        overlijden, cijfers));
    const JarenT jaren = draai(run, 2029, 10);

    EXPECT_EQ(som(jaar(jaren, 2029), C::Inkomen), 0.0);
    for (int j = 2030; j <= 2037; ++j) {
        const CalculationYearResultsT &y = jaar(jaren, j);
        EXPECT_EQ(som(y, C::ANWPartner), 0.0) << j;
        EXPECT_NEAR(partner(y, C::ANWCompensatie), j < 2035 ? 2400.0 : 0.0, 1e-6) << j;
        EXPECT_NEAR(partner(y, C::ANWHiaatUitkering), 19338.0, 1e-6) << j;
        EXPECT_NEAR(partner(y, C::OnbelastInkomen), 19338.0, 1e-6) << j;
    }
    EXPECT_EQ(som(jaar(jaren, 2038), C::ANWHiaatUitkering), 0.0);
}

TEST_F(ScenarioTest, ANWCompensatieZonderDuurTotDeAOWEnStoptBijOverlijdenNabestaande)
{
    // The AOW starts on 15 July 2033: July is its month, no longer the ANW's.
    const TDateTime aow = datum(15, 7, 2033);
    CalculationArrayT run;
    run.addObject(std::make_unique<ANWCalculationObjectT>(QStringLiteral("ANW compensatie"), 1200.0,
                                                          0, false, 100.0, 0.0, 0.0, aow,
                                                          datum(1, 1, 2030)));
    run.addObject(std::make_unique<ANWCalculationObjectT>(QStringLiteral("ANW compensatie 2"),
                                                          1200.0, 0, false, 100.0, 0.0, 0.0, aow,
                                                          datum(1, 1, 2030)));
    const JarenT zonder = draai(run, 2030, 5);
    EXPECT_NEAR(client(jaar(zonder, 2033), C::ANWCompensatie), 2 * 600.0, 1e-6);
    EXPECT_EQ(som(jaar(zonder, 2034), C::ANWCompensatie), 0.0);

    // The survivor (the client, share 100) dies on 1 July 2031.
    CalculationArrayT run2;
    run2.addPreProcessor(
        std::make_unique<OverlijdenCalculationObjectT>(0, 0, 0.0, datum(1, 7, 2031)));
    run2.addObject(std::make_unique<ANWCalculationObjectT>(QStringLiteral("ANW compensatie"),
                                                           1200.0, 0, false, 100.0, 0.0, 0.0, aow,
                                                           datum(1, 1, 2030)));
    const JarenT met = draai(run2, 2030, 3);
    EXPECT_NEAR(client(jaar(met, 2031), C::ANWCompensatie), 600.0, 1e-6);
    EXPECT_EQ(som(jaar(met, 2032), C::ANWCompensatie), 0.0);
}

// An older couple: the client dies; his AOW stops, the partner's becomes the
// single amount and the partner's pension starts.
TEST_F(ScenarioTest, OverlijdenAOWAlleenstaandEnPartnerpensioen)
{
    CalculationArrayT run;
    run.addPreProcessor(
        std::make_unique<OverlijdenCalculationObjectT>(0, 1, datum(1, 1, 1950), datum(1, 1, 2030)));
    run.addObject(
        std::make_unique<AOWCalculationObjectT>(0, datum(1, 1, 1950), true, 0, &cijfers2026()));
    run.addObject(
        std::make_unique<AOWCalculationObjectT>(1, datum(1, 1, 1950), true, 0, &cijfers2026()));
    PensioenOpgaveT opgave;
    opgave.naam = QStringLiteral("ABP");
    opgave.persoon = 0;
    opgave.geboorteDatum = datum(1, 1, 1950);
    opgave.pensioenLeeftijdMaanden = 780;
    opgave.nabestaandenNaPensioendatum = 6000.0;
    for (auto &object : maakPensioenObjecten(opgave))
        run.addObject(std::move(object));
    const JarenT jaren = draai(run, 2029, 2);

    const CalculationYearResultsT &voor = *jaren[0];
    // The shipped 2026 amounts: (1.122,12 + 76,10) x 12 for each of a couple,
    // (1.637,57 + 106,55) x 12 for the survivor.
    EXPECT_NEAR(client(voor, C::AOW) + client(voor, C::AOWVakantiegeld), 14378.64, 1e-6);
    EXPECT_NEAR(partner(voor, C::AOW) + partner(voor, C::AOWVakantiegeld), 14378.64, 1e-6);
    EXPECT_EQ(som(voor, C::Nabestaandenpensioen), 0.0);
    const CalculationYearResultsT &na = *jaren[1];
    EXPECT_EQ(client(na, C::AOW), 0.0);
    EXPECT_NEAR(partner(na, C::AOW) + partner(na, C::AOWVakantiegeld), 20929.44, 1e-6);
    EXPECT_NEAR(partner(na, C::Nabestaandenpensioen), 6000.0, 1e-6);
}

TEST_F(ScenarioTest, GemengdeVerzekeringKeertUitBijOverlijdenEnLostAf)
{
    struct Geval
    {
        double kapitaalBijOverlijden;
        double premie; // a large premium builds a value above the cover
        int overledene;
        double uitkering; // 0: none
    };
    const Geval gevallen[] = {
        {150000.0, 100.0, 0, 150000.0}, // the cover
        {150000.0, 100.0, 1, 0.0},      // not on the partner's life
        {1000.0, 1000.0, 0, -1.0},      // the value, higher than the cover
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.kapitaalBijOverlijden);
        CalculationArrayT run;
        run.addPreProcessor(std::make_unique<OverlijdenCalculationObjectT>(g.overledene, 1, 0.0,
                                                                           datum(1, 1, 2030)));
        auto *deel =
            run.addObject(std::make_unique<LeningdeelCalculationObjectT>(aflossingsvrij(200000.0)));
        KapitaalVerzekeringT polis;
        polis.premie.naam = QStringLiteral("Spaarpolis");
        polis.premie.premie = g.premie;
        polis.premie.startDatum = datum(1, 1, 2026);
        polis.premie.premieduurMaanden = 240;
        polis.looptijdMaanden = 240;
        polis.kapitaalBijOverlijden = g.kapitaalBijOverlijden;
        polis.eindbestemming = deel->getProxy();
        auto *object =
            run.addObject(std::make_unique<KapitaalVerzekeringCalculationObjectT>(polis));
        const double waarde = object->getWaardeNaMaand(48);
        const JarenT jaren = draai(run, 2029, 2);
        const double verwacht = g.uitkering < 0.0 ? waarde : g.uitkering;
        ASSERT_GT(waarde, 0.0);
        if (g.uitkering < 0.0) {
            ASSERT_GT(waarde, g.kapitaalBijOverlijden);
        }
        EXPECT_NEAR(som(*jaren[1], C::UitkeringVerzekering), verwacht, 1e-6);
        EXPECT_NEAR(som(*jaren[1], C::OnbelasteUitkeringKapitaal), verwacht, 1e-6);
        EXPECT_NEAR(som(*jaren[1], C::Hypotheek), 200000.0 - verwacht, 1e-6);
        EXPECT_EQ(object->isUitgekeerd(), verwacht > 0.0);
    }
}

TEST(OverlijdensrisicoVerzekering, DekkingsverloopOverDeLooptijd)
{
    OverlijdensrisicoVerzekeringT p = orv(120000.0, true, false);
    p.looptijdMaanden = 120;
    struct Geval
    {
        DekkingsverloopT verloop;
        double rente;
        int maand;
        double kapitaal;
    };
    const Geval gevallen[] = {
        {DekkingsverloopT::Gelijkblijvend, 0.0, 60, 120000.0},
        {DekkingsverloopT::LineairDalend, 0.0, 60, 60000.0},
        {DekkingsverloopT::LineairDalend, 0.0, 0, 120000.0},
        {DekkingsverloopT::AnnuitairDalend, 0.0, 30, 90000.0}, // no rate: linear
        // Annuity at 6 %: the remaining debt after 60 of 120 months.
        {DekkingsverloopT::AnnuitairDalend, 6.0, 60,
         120000.0 * (std::pow(1.005, 120) - std::pow(1.005, 60)) / (std::pow(1.005, 120) - 1.0)},
        {DekkingsverloopT::Gelijkblijvend, 0.0, 120, 0.0}, // the end: no cover
    };
    for (const Geval &g : gevallen) {
        p.verloop = g.verloop;
        p.annuitairRentePercentage = g.rente;
        const OverlijdensrisicoVerzekeringCalculationObjectT object(p);
        EXPECT_NEAR(object.getKapitaal(AddMonths(g.maand, p.premie.startDatum)), g.kapitaal, 1e-6)
            << static_cast<int>(g.verloop) << " " << g.maand;
    }
    EXPECT_EQ(OverlijdensrisicoVerzekeringCalculationObjectT(p).getKapitaal(datum(31, 12, 2025)),
              0.0);
}

TEST_F(ScenarioTest, OverlijdensrisicoOpAnderLevenKeertNietUit)
{
    CalculationArrayT run;
    run.addPreProcessor(
        std::make_unique<OverlijdenCalculationObjectT>(0, 1, 0.0, datum(1, 3, 2030)));
    auto *polis = run.addObject(std::make_unique<OverlijdensrisicoVerzekeringCalculationObjectT>(
        orv(100000.0, false, true)));
    const JarenT jaren = draai(run, 2030, 1);
    EXPECT_FALSE(polis->isUitgekeerd());
    EXPECT_EQ(som(*jaren[0], C::UitkeringOverlijdensrisico), 0.0);
    // The premium on the partner's life goes on.
    EXPECT_NEAR(som(*jaren[0], C::PremieOverlijdensrisico), 300.0, 1e-6);
}

// An event dated before the run has happened when the run begins.
TEST_F(ScenarioTest, GebeurtenisVoorDeStartKomtOpDeEersteDag)
{
    CalculationArrayT run;
    auto *dood = run.addPreProcessor(
        std::make_unique<OverlijdenCalculationObjectT>(0, 1, 0.0, datum(1, 6, 2020)));
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon(60000.0, 0)));
    const JarenT jaren = draai(run, 2026, 1);
    EXPECT_TRUE(dood->isVerstuurd());
    EXPECT_EQ(som(*jaren[0], C::Arbeidsinkomen), 0.0);
}

// The period after death: the survivor's income formation, after the income
// tax, draws the savings up to the desired income, so that what is left
// after expenses and tax is exactly that income.
TEST_F(ScenarioTest, PeriodeNaOverlijdenVultAanTotHetGewensteInkomenNaBelasting)
{
    const TDateTime overlijden = datum(1, 1, 2030);
    CalculationArrayT run;
    run.addPreProcessor(
        std::make_unique<OverlijdenCalculationObjectT>(0, 1, datum(1, 6, 1992), overlijden));
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon(60000.0, 0)));
    run.addObject(std::make_unique<LoonInkomenCalculationObjectT>(loon(30000.0, 1)));
    auto proxy = std::make_shared<OpnameStortingProxyT>();
    run.addObject(std::make_unique<SpaarOntspaarVermogenCalculationObjectT>(
        QStringLiteral("Spaarrekening (sparen/ontsparen)"), datum(1, 1, 2026), kGeenDatum, 200000.0,
        0.0, 0.0, proxy));
    BelastingHuishoudenT huishouden;
    huishouden.geboorteDatumClient = datum(1, 1, 1990);
    huishouden.geboorteDatumPartner = datum(1, 6, 1992);
    huishouden.heeftPartner = true;
    run.addPostProcessor(
        std::make_unique<InkomstenBelastingCalculationObjectT>(huishouden, &cijfers2026()));
    run.addPostProcessor(std::make_unique<InkomensvormingCalculationObjectT>(
        QStringLiteral("Periode na overlijden"), 0.0, 36000.0, 36000.0, AddMonths(1200, overlijden),
        overlijden, InkomensvormingBronnenT{{proxy, 1, 0.0}}, InkomensvormingBronnenT{}));
    const JarenT jaren = draai(run, 2029, 2);

    // Before the death nothing is drawn.
    EXPECT_EQ(som(*jaren[0], C::Opname), 0.0);
    const CalculationYearResultsT &na = *jaren[1];
    const double belasting = som(na, C::Uitgaven);
    ASSERT_GT(belasting, 0.0);
    const double opname = som(na, C::Opname);
    EXPECT_NEAR(opname, 36000.0 - (30000.0 - belasting), 1e-6);
    EXPECT_NEAR(som(na, C::Inkomen) - som(na, C::Uitgaven) - som(na, C::SparenVoorGewenstInkomen),
                36000.0, 1e-6);
    EXPECT_NEAR(proxy->getSaldo(), 200000.0 - opname, 1e-6);
}
