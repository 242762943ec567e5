#include "calculation/objects/KapitaalVerzekeringCalculationObject.h"

#include "calculation/engine/CalculationUtils.h"
#include "calculation/objects/SpaarCalculationObject.h"
#include "tests/calculation/RekenRunTestSupport.h"
#include "tests/calculation/objects/ObjectenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace objecten_test;
namespace C = Categorie;

namespace {

KapitaalVerzekeringT polis(double aPremie, int aMaanden, double aRendement)
{
    KapitaalVerzekeringT p;
    p.premie.naam = QStringLiteral("Kapitaalverzekering");
    p.premie.premie = aPremie;
    p.premie.startDatum = MakeDate(1, 1, 2026);
    p.premie.premieduurMaanden = aMaanden;
    p.looptijdMaanden = aMaanden;
    p.rendementPercentage = aRendement;
    return p;
}

std::unique_ptr<rekenrun_test::DatumLijstT> polisGebeurtenis(TDateTime aDatum, CalcEvent anEvent)
{
    return std::make_unique<rekenrun_test::DatumLijstT>(
        QStringLiteral("Scenario"), std::vector<TDateTime>{aDatum},
        [anEvent](rekenrun_test::DatumLijstT &z, TDateTime) { z.stuur(anEvent); });
}

} // namespace

TEST(KapitaalVerzekering, ZonderModuleUitPremieEnRendement)
{
    KapitaalVerzekeringT p = polis(200.0, 120, 4.0);
    p.kostenPercentage = 5.0;
    const KapitaalVerzekeringCalculationObjectT object(p);
    // Monthly premiums at the end of their month, as the formula counts them.
    EXPECT_NEAR(object.getEindkapitaal(),
                CalculationUtilsT::getKapitaalUitPremie(120, 0, 5.0, 12, 4.0, 200.0), 1e-6);
    EXPECT_NEAR(
        object.getWaardeNaMaand(12),
        KapitaalVerzekeringCalculationObjectT::getKapitaalUitPremie(12, 0, 5.0, 12, 4.0, 200.0),
        1e-6);
    // The statics invert each other.
    const double premie = KapitaalVerzekeringCalculationObjectT::getPremieVoorKapitaal(
        120, 0, 5.0, 12, 4.0, object.getEindkapitaal());
    EXPECT_NEAR(premie, 200.0, 1e-6);
    EXPECT_NEAR(KapitaalVerzekeringCalculationObjectT::getRendementVoorKapitaal(
                    120, 0, 200.0, 12, object.getEindkapitaal(), 5.0, 0.0),
                4.0, 0.1);

    // Yearly premiums and a start value grow alike: ten premiums at the end
    // of each year and 1,000 over ten years.
    KapitaalVerzekeringT jaarlijks = polis(1000.0, 120, 3.0);
    jaarlijks.premie.termijn = TermijnSoortT::Jaar;
    jaarlijks.startwaarde = 1000.0;
    EXPECT_NEAR(KapitaalVerzekeringCalculationObjectT(jaarlijks).getEindkapitaal(),
                CalculationUtilsT::getKapitaalUitPremie(10, 0, 0.0, 1, 3.0, 1000.0) +
                    1000.0 * std::pow(1.03, 10),
                1e-6);
}

TEST(KapitaalVerzekering, ModuleKapitalenWaardeEnUitkeringInHetEindjaar)
{
    KapitaalVerzekeringT p = polis(100.0, 36, 0.0);
    p.jaarKapitalen = {1250.0, 2600.0, 4000.0};
    p.eigenWoning = false;
    p.premie.eigenaarAandeel = 50.0;
    CalculationArrayT run;
    run.addObject(std::make_unique<KapitaalVerzekeringCalculationObjectT>(p));
    const JarenT jaren = draai(run, 2026, 4);
    EXPECT_NEAR(som(*jaren[0], C::PremieKapitaalverzekering), 1200.0, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::Uitgaven), 1200.0, 1e-6);
    EXPECT_EQ(som(*jaren[0], C::Bezit), 1250.0);
    EXPECT_EQ(som(*jaren[1], C::BezitSpecificatie), 2600.0);
    // A policy outside the own home is a box-3 asset at its value of
    // 1 January.
    EXPECT_EQ(belasting(*jaren[0], BelastingSoort::BezitBox3), 0.0);
    EXPECT_EQ(belasting(*jaren[1], BelastingSoort::BezitBox3), 1250.0);
    EXPECT_EQ(belasting(*jaren[2], BelastingSoort::BezitBox3), 2600.0);
    EXPECT_EQ(aantalItems(*jaren[2], C::UitkeringVerzekering), 0);
    // Paid on 1 January 2029, its end date.
    const CalculationYearResultsT &einde = *jaren[3];
    EXPECT_EQ(som(einde, C::UitkeringVerzekering), 4000.0);
    EXPECT_EQ(einde.getAmount(C::UitkeringVerzekering, ResultaatPersoonT::Client), 2000.0);
    EXPECT_EQ(som(einde, C::OnbelasteUitkeringKapitaal), 4000.0);
    EXPECT_EQ(aantalItems(einde, C::PremieKapitaalverzekering), 0);
    EXPECT_EQ(som(einde, C::Bezit), 0.0);

    // A taxed payout goes under 87.
    p.onbelast = false;
    CalculationArrayT belast;
    belast.addObject(std::make_unique<KapitaalVerzekeringCalculationObjectT>(p));
    const JarenT belasteJaren = draai(belast, 2026, 4);
    EXPECT_EQ(som(*belasteJaren[3], C::BelasteUitkeringIneens), 4000.0);
    EXPECT_EQ(aantalItems(*belasteJaren[3], C::OnbelasteUitkeringKapitaal), 0);
}

TEST(KapitaalVerzekering, PremievrijstellingEnOverlijden)
{
    KapitaalVerzekeringT p = polis(100.0, 120, 3.0);
    p.premie.premievrijstellingAOClient = true;
    p.premie.verzekerdPartner = true;
    CalculationArrayT run;
    run.addPreProcessor(
        polisGebeurtenis(MakeDate(1, 7, 2026), CalcEvent::arbeidsongeschiktheid(0, 50.0, false)));
    run.addPreProcessor(polisGebeurtenis(MakeDate(1, 1, 2028), CalcEvent::overlijden(1)));
    auto *object = run.addObject(std::make_unique<KapitaalVerzekeringCalculationObjectT>(p));
    const JarenT jaren = draai(run, 2026, 3);
    // Half waived from July; the value is what it would have been.
    EXPECT_NEAR(som(*jaren[0], C::PremieKapitaalverzekering), 600.0 + 300.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::PremieKapitaalverzekering), 600.0, 1e-6);
    EXPECT_NEAR(som(*jaren[1], C::Bezit), object->getWaardeNaMaand(24), 1e-6);
    // The insured partner's death ends the premiums.
    EXPECT_EQ(aantalItems(*jaren[2], C::PremieKapitaalverzekering), 0);

    // Without the waiver a disability changes nothing.
    KapitaalVerzekeringT zonder = polis(100.0, 120, 3.0);
    CalculationArrayT gewoon;
    gewoon.addPreProcessor(
        polisGebeurtenis(MakeDate(1, 7, 2026), CalcEvent::arbeidsongeschiktheid(0, 50.0, false)));
    gewoon.addObject(std::make_unique<KapitaalVerzekeringCalculationObjectT>(zonder));
    EXPECT_NEAR(som(*draai(gewoon, 2026, 1)[0], C::PremieKapitaalverzekering), 1200.0, 1e-6);
}

TEST(Premie, TermijnEnPremieduur)
{
    struct Geval
    {
        TermijnSoortT termijn;
        int premieduur;
        double premie;
        int categorie;
        double verwacht2026;
        double verwacht2027;
    };
    const Geval gevallen[] = {
        {TermijnSoortT::Maand, 18, 50.0, C::PremieOverlijdensrisico, 600.0, 300.0},
        {TermijnSoortT::Kwartaal, 120, 300.0, C::PremieArbeidsongeschiktheid, 1200.0, 1200.0},
        {TermijnSoortT::Jaar, 12, 900.0, C::Inleg, 900.0, 0.0},
        {TermijnSoortT::Eenmalig, 120, 5000.0, C::PremieKapitaalverzekering, 5000.0, 0.0},
        {TermijnSoortT::Premievrij, 120, 5000.0, C::PremieKapitaalverzekering, 0.0, 0.0},
    };
    for (const Geval &g : gevallen) {
        PremieT p;
        p.naam = QStringLiteral("Premie");
        p.categorie = g.categorie;
        p.premie = g.premie;
        p.termijn = g.termijn;
        p.startDatum = MakeDate(1, 1, 2026);
        p.premieduurMaanden = g.premieduur;
        CalculationArrayT run;
        run.addObject(std::make_unique<PremieCalculationObjectT>(p));
        const JarenT jaren = draai(run, 2026, 2);
        EXPECT_NEAR(som(*jaren[0], g.categorie), g.verwacht2026, 1e-6) << int(g.termijn);
        EXPECT_NEAR(som(*jaren[1], g.categorie), g.verwacht2027, 1e-6) << int(g.termijn);
        EXPECT_NEAR(som(*jaren[0], C::Uitgaven), g.verwacht2026, 1e-6) << int(g.termijn);
    }
}

TEST(Sparen, GroeitMetRendementEnStortingen)
{
    SpaarT s;
    s.rekening.naam = QStringLiteral("Spaarrekening");
    s.rekening.startDatum = MakeDate(1, 1, 2026);
    s.rekening.startwaarde = 10000.0;
    s.rendementPercentage = 2.0;
    s.storting = 100.0;
    CalculationArrayT run;
    auto *rekening = run.addObject(std::make_unique<SpaarCalculationObjectT>(s));
    const JarenT jaren = draai(run, 2026, 2);
    // Twelve deposits; eleven months of growth in the first year (the
    // first deposit and the start value come on 1 January).
    const double i = CalculationUtilsT::getPeriodeRente(2.0, 12);
    double waarde = 10000.0 + 100.0;
    for (int maand = 2; maand <= 12; ++maand)
        waarde = waarde * (1 + i) + 100.0;
    EXPECT_NEAR(som(*jaren[0], C::Bezit), waarde, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::Inleg), 1200.0, 1e-6);
    EXPECT_NEAR(som(*jaren[0], C::Uitgaven), 1200.0, 1e-6);
    // Box 3: the value of 1 January, as a bank balance.
    EXPECT_NEAR(belasting(*jaren[0], BelastingSoort::BezitBox3), 10000.0, 1e-6);
    ASSERT_EQ(jaren[1]->getIBelastingItemCount(), 1);
    EXPECT_NEAR(jaren[1]->getIBelastingItems(0).getBedrag(), waarde, 1e-6);
    EXPECT_EQ(jaren[1]->getIBelastingItems(0).getKenmerk(), BelastingKenmerkT::Banktegoed);
    EXPECT_NEAR(rekening->getWaarde(), som(*jaren[1], C::Bezit), 1e-6);

    // Quarterly deposits until the end of 2026, another asset, no box 3.
    SpaarT k = s;
    k.stortingTermijn = TermijnSoortT::Kwartaal;
    k.stortingTot = MakeDate(1, 1, 2027);
    k.rendementPercentage = 0.0;
    k.banktegoed = false;
    CalculationArrayT kwartaal;
    kwartaal.addObject(std::make_unique<SpaarCalculationObjectT>(k));
    const JarenT kwartaalJaren = draai(kwartaal, 2026, 2);
    EXPECT_NEAR(som(*kwartaalJaren[0], C::Inleg), 400.0, 1e-6);
    EXPECT_EQ(aantalItems(*kwartaalJaren[1], C::Inleg), 0);
    EXPECT_EQ(kwartaalJaren[1]->getIBelastingItems(0).getKenmerk(), BelastingKenmerkT::Geen);
    k.box3 = false;
    CalculationArrayT eigenWoning;
    eigenWoning.addObject(std::make_unique<SpaarCalculationObjectT>(k));
    EXPECT_EQ(draai(eigenWoning, 2026, 1)[0]->getIBelastingItemCount(), 0);
}

// The own money a home takes out of the savings on the advice's start date
// earns nothing after it: 35.000 at 1,5 %, 20.000 out on 1 April, is
// (35.000 × (1 + i)^3 − 20.000) × (1 + i)^8 at the year end, not
// 35.000 × (1 + i)^11 − 20.000 (the withdrawal still earning).
TEST(Sparen, OwnMoneyTakenOutOfTheValueEarnsNothingAfterwards)
{
    class OpnameT : public CalculationObjectT
    {
    public:
        OpnameT(BeleggenSparenCalculationObjectT &aRekening, TDateTime aDatum)
            : CalculationObjectT(QStringLiteral("Eigen geld in de woning")), fRekening(aRekening), fDatum(aDatum)
        {
        }
        TDateTime nextDate(TDateTime aNa) const override { return aNa < fDatum ? fDatum : kGeenDatum; }
        void doTerm(TDateTime aDatum) override { geboekt = fRekening.onttrekUitWaarde(aDatum, getNaam(), 20000.0); }
        double geboekt = 0.0;

    private:
        BeleggenSparenCalculationObjectT &fRekening;
        TDateTime fDatum;
    };
    SpaarT s;
    s.rekening.naam = QStringLiteral("Spaarrekening");
    s.rekening.startDatum = MakeDate(1, 1, 2026);
    s.rekening.startwaarde = 35000.0;
    s.rendementPercentage = 1.5;
    CalculationArrayT run;
    auto *rekening = run.addObject(std::make_unique<SpaarCalculationObjectT>(s));
    auto *opname = run.addObject(std::make_unique<OpnameT>(*rekening, MakeDate(1, 4, 2026)));
    const JarenT jaren = draai(run, 2026, 1);
    const double i = CalculationUtilsT::getPeriodeRente(1.5, 12);
    EXPECT_DOUBLE_EQ(opname->geboekt, 20000.0);
    EXPECT_NEAR(som(*jaren[0], C::Bezit), (35000.0 * std::pow(1 + i, 3) - 20000.0) * std::pow(1 + i, 8), 1e-6);
}
