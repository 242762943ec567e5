// The annuities of the current situation after their premium phase: the
// capital while building up, the payout it buys with the life-annuity
// factors, and the survivor's share of a payout after the insured's death.
// Expected figures are worked out here from the deposits, the mortality
// table's numbers and the months, not from the engine's own formulas.

#include "tests/analysis/factory/FactoryTestSupport.h"

#include "calculation/engine/ResultaatCategorieen.h"
#include "calculation/engine/Sterftetafel.h"
#include "model/ModelLijfrente.h"

#include <cmath>
#include <map>

using namespace factory_test;

namespace {

constexpr int kEersteJaar = 2026;

class LijfrenteNaOpbouwTest : public FactoryTest
{
protected:
    LijfrenteNaOpbouwTest() { maakReferentieHuishouden(fDossier); }

    AnalyseBestaandeVoorzieningenDataT &voorzieningen()
    {
        return fDossier.HuidigeSituatie.getHuidigeSituatie()
            .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    }

    LijfrenteDataT &nieuweLijfrente()
    {
        AnalyseBestaandeVoorzieningenDataT &bv = voorzieningen();
        LijfrenteDataT &l = bv.BestaandeLijfrentesNew.addNew();
        bv.AantalBestaandeLijfrentesNew.setValue(bv.BestaandeLijfrentesNew.getCount());
        return l;
    }

    // The current situation from 2026 up to the year, with the deaths
    // given (person, date).
    void draai(int aTotJaar, std::map<int, TDateTime> aOverlijdens = {})
    {
        std::vector<GebeurtenisT> gebeurtenissen;
        for (const auto &[persoon, datum] : aOverlijdens)
            gebeurtenissen.emplace_back(datum, CalcEvent::overlijden(persoon));
        fJaren = draaiHuidigeSituatie(fDossier, aTotJaar, gebeurtenissen);
    }

    const CalculationYearResultsT &jaar(int aJaar) const { return *fJaren.at(aJaar - kEersteJaar); }

    // The item of a category with the text in the year; nullptr when none.
    const CalculationResultItemT *item(int aJaar, int aCategorie, const QString &aTekst) const
    {
        const CalculationYearResultsT &j = jaar(aJaar);
        for (int i = 0; i < j.getResultItemCount(); ++i)
            if (j.getResultItems(i).getCategorie() == aCategorie &&
                j.getResultItems(i).getTekst() == aTekst)
                return &j.getResultItems(i);
        return nullptr;
    }

    double bedrag(int aJaar, int aCategorie, ResultaatPersoonT aPersoon) const
    {
        return jaar(aJaar).getAmount(aCategorie, aPersoon);
    }

    double belastingInkomen(int aJaar, const QString &aTekst, ResultaatPersoonT aPersoon) const
    {
        const CalculationYearResultsT &j = jaar(aJaar);
        double som = 0.0;
        for (int i = 0; i < j.getIBelastingItemCount(); ++i)
            if (j.getIBelastingItems(i).getSoort() == BelastingSoort::PersoonlijkInkomen &&
                j.getIBelastingItems(i).getTekst() == aTekst)
                som += j.getIBelastingItems(i).getBedragVoor(aPersoon);
        return som;
    }

    NewDossierDataT fDossier;
    std::vector<std::unique_ptr<CalculationYearResultsT>> fJaren;
};

// 100 a month for 20 years at 3 % a year: each deposit at the start of its
// month grows to the end, the last one for one month.
double somVanDeStortingen()
{
    const double maandRente = std::pow(1.03, 1.0 / 12.0) - 1.0;
    double som = 0.0;
    for (int maandenTotEinde = 1; maandenTotEinde <= 240; ++maandenTotEinde)
        som += 100.0 * std::pow(1.0 + maandRente, maandenTotEinde);
    return som;
}

// The temporary life-annuity factor read off the mortality table: the
// survival chances to each payment, discounted.
double lijfrenteFactor(int aLeeftijd, int aJaren, double aRente)
{
    const SterftetafelT &tafel = SterftetafelsT::getInstance()->uniseks();
    double factor = 0.0;
    for (int t = 0; t < aJaren; ++t)
        factor += tafel.levenden(aLeeftijd + t) / tafel.levenden(aLeeftijd) / std::pow(1.0 + aRente, t);
    return factor;
}

} // namespace

// The worked example: 100 a month from 1 January 2026 to 1 January 2046 at
// 3 %, no payout phase, on the life of the client (born 1 June 1986).
TEST_F(LijfrenteNaOpbouwTest, CapitalAfterThePremiumPhaseBuysAPayoutThatEndsAtDeath)
{
    LijfrenteDataT &l = nieuweLijfrente();
    l.isOpbouw.setValue(true);
    l.OpbouwProductNaam.setValue(QStringLiteral("Oudedag"));
    l.OpbouwVerzekerden.setValue(0);
    l.OpbouwAankoopPremie.setValue(100.0);
    l.OpbouwTermijn.setValue(4); // "Maand"
    l.OpbouwAankoopRendement.setValue(3.0);
    l.OpbouwAankoopDatum.setValue(datum(1, 1, 2026));
    l.OpbouwEindDatum.setValue(datum(1, 1, 2046));
    l.OpbouwFiscaleRegeling.setValue(0);

    draai(2052, {{0, datum(1, 7, 2050)}});
    const QString naam = QStringLiteral("Oudedag");
    const double kapitaal = somVanDeStortingen();
    EXPECT_NEAR(kapitaal, 32766.06, 0.01);

    // Building up: the capital stands among the assets, growing; premiums
    // are paid.
    ASSERT_NE(item(2026, Categorie::Bezit, naam), nullptr);
    EXPECT_NEAR(bedrag(2026, Categorie::PremieLijfrente, ResultaatPersoonT::Client), 1200.0, 0.005);
    const double maandRente = std::pow(1.03, 1.0 / 12.0) - 1.0;
    // At the end of 2045 the December deposit has not grown yet.
    EXPECT_NEAR(item(2045, Categorie::Bezit, naam)->getBedrag(), kapitaal / (1.0 + maandRente),
                0.01);
    // On 1 January 2046 the capital leaves the assets for the payout.
    const CalculationResultItemT *laatste = item(2046, Categorie::Bezit, naam);
    ASSERT_NE(laatste, nullptr);
    EXPECT_EQ(laatste->getBedrag(), 0.0);
    ASSERT_EQ(laatste->getMutaties().size(), 1);
    EXPECT_NEAR(laatste->getMutaties().front().bedrag, kapitaal, 0.01);
    EXPECT_EQ(item(2047, Categorie::Bezit, naam), nullptr);
    EXPECT_EQ(bedrag(2046, Categorie::PremieLijfrente, ResultaatPersoonT::Beide), 0.0);
    // Under the premium-deduction regime the capital is no box-3 asset.
    EXPECT_EQ(jaar(2030).getBelastingAmountForKinds(1u << BelastingSoort::BezitBox3,
                                                    ResultaatPersoonT::Beide),
              0.0);

    // The payout: the capital over the life-annuity factor of 10 years at
    // the age of 59 and the annuity interest of 1 %, in whole euros; from
    // 1 January 2046, a taxed income of the client.
    const double perJaar = std::trunc(kapitaal / lijfrenteFactor(59, 10, 0.01));
    // Mortality lowers the factor below that of ten certain payments
    // (9.566 at 1 %), so the payout lies above what those would pay.
    EXPECT_GT(perJaar, kapitaal / 9.566);
    EXPECT_LT(perJaar, kapitaal / 9.0);
    const QString uitkering = QStringLiteral("Uitkering Oudedag");
    EXPECT_EQ(bedrag(2045, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), 0.0);
    EXPECT_NEAR(bedrag(2046, Categorie::LijfrenteUitkering, ResultaatPersoonT::Client), perJaar,
                0.01);
    EXPECT_NEAR(belastingInkomen(2046, uitkering, ResultaatPersoonT::Client), perJaar, 0.01);
    // The client dies on 1 July 2050: six months paid, then nothing.
    EXPECT_NEAR(bedrag(2050, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), perJaar / 2,
                0.01);
    EXPECT_EQ(bedrag(2051, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), 0.0);
}

// A stated end capital is what the payout starts from; a box-3 annuity is a
// box-3 asset while it builds up; a death during the build-up ends it with
// no payout after.
TEST_F(LijfrenteNaOpbouwTest, StatedCapitalBox3AndDeathDuringTheBuildUp)
{
    LijfrenteDataT &l = nieuweLijfrente();
    l.isOpbouw.setValue(true);
    l.OpbouwProductNaam.setValue(QStringLiteral("Box drie"));
    l.OpbouwVerzekerden.setValue(0);
    l.OpbouwAankoopBedrag.setValue(10000.0);
    l.OpbouwAankoopDatum.setValue(datum(1, 1, 2020));
    l.OpbouwAankoopRendement.setValue(2.0);
    l.OpbouwEindDatum.setValue(datum(1, 1, 2030));
    l.OpbouwEindkapitaal.setValue(15000.0);
    l.OpbouwFiscaleRegeling.setValue(11);

    draai(2031);
    const QString naam = QStringLiteral("Box drie");
    // Bought on 1 January 2020: six years at 2 % by 1 January 2026.
    const double begin2026 = 10000.0 * std::pow(1.02, 6.0);
    EXPECT_NEAR(jaar(2026).getBelastingAmountForKinds(1u << BelastingSoort::BezitBox3,
                                                      ResultaatPersoonT::Client),
                begin2026, 0.01);
    EXPECT_NEAR(item(2030, Categorie::Bezit, naam)->getMutaties().front().bedrag, 15000.0, 0.005);
    const double perJaar = std::trunc(15000.0 / lijfrenteFactor(43, 10, 0.01));
    // A box-3 annuity's payout is untaxed.
    EXPECT_NEAR(bedrag(2030, Categorie::LijfrenteUitkering, ResultaatPersoonT::Client), perJaar,
                0.01);
    EXPECT_EQ(belastingInkomen(2030, QStringLiteral("Uitkering Box drie"), ResultaatPersoonT::Beide),
              0.0);
    EXPECT_NEAR(bedrag(2030, Categorie::OnbelastInkomen, ResultaatPersoonT::Client), perJaar, 0.01);

    draai(2031, {{0, datum(1, 6, 2028)}});
    EXPECT_NE(item(2028, Categorie::Bezit, naam), nullptr);
    EXPECT_EQ(item(2028, Categorie::Bezit, naam)->getBedrag(), 0.0);
    EXPECT_EQ(item(2029, Categorie::Bezit, naam), nullptr);
    EXPECT_EQ(bedrag(2030, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), 0.0);
}

// An annuity bought after the run's start pays its premiums, and builds its
// capital, from its purchase: July to December.
TEST_F(LijfrenteNaOpbouwTest, AnnuityBoughtLaterStartsAtItsPurchase)
{
    LijfrenteDataT &l = nieuweLijfrente();
    l.isOpbouw.setValue(true);
    l.OpbouwProductNaam.setValue(QStringLiteral("Later"));
    l.OpbouwAankoopPremie.setValue(100.0);
    l.OpbouwTermijn.setValue(4);
    l.OpbouwAankoopDatum.setValue(datum(1, 7, 2026));
    l.OpbouwEindDatum.setValue(datum(1, 7, 2036));
    draai(2027);
    EXPECT_NEAR(bedrag(2026, Categorie::PremieLijfrente, ResultaatPersoonT::Client), 600.0, 0.005);
    EXPECT_NEAR(item(2026, Categorie::Bezit, QStringLiteral("Later"))->getBedrag(), 600.0, 0.005);
    EXPECT_NEAR(bedrag(2027, Categorie::PremieLijfrente, ResultaatPersoonT::Client), 1200.0, 0.005);
}

// A payout in payment on the client's life with 70 % on the partner's life:
// after the client's death on 1 April 2030 the partner receives 700 of the
// 1,000 a month, taxed as the partner's income.
class OvergangOpPartnerTest : public LijfrenteNaOpbouwTest
{
protected:
    OvergangOpPartnerTest()
    {
        maakPartner(fDossier, datum(1, 1, 1988), 30000.0);
        LijfrenteUitkeringDataT &u =
            voorzieningen().BestaandeUitgesteldeLijfrentes.addNew();
        voorzieningen().AantalBestaandeUitgesteldeLijfrentes.setValue(1);
        u.ProductNaam.setValue(QStringLiteral("Gouden handdruk"));
        u.Verzekerden.setValue(0);
        u.UitkeringBedrag.setValue(1000.0);
        u.UitkeringsTermijn.setValue(0); // "Maand"
        u.UitkeringIngangsDatum.setValue(datum(1, 1, 2020));
        u.UitkeringOvergangOpPartner.setValue(70.0);
        fUitkering = &u;
    }

    const QString fNaam = QStringLiteral("Uitkering Gouden handdruk");
    LijfrenteUitkeringDataT *fUitkering = nullptr;
};

TEST_F(OvergangOpPartnerTest, PartnerReceivesTheShareAsOwnIncome)
{
    draai(2031, {{0, datum(1, 4, 2030)}});
    using P = ResultaatPersoonT;
    EXPECT_NEAR(bedrag(2029, Categorie::LijfrenteUitkering, P::Client), 12000.0, 0.005);
    EXPECT_EQ(bedrag(2029, Categorie::LijfrenteUitkering, P::Partner), 0.0);
    // January to March the client's, April to December 70 % the partner's.
    EXPECT_NEAR(bedrag(2030, Categorie::LijfrenteUitkering, P::Client), 3000.0, 0.005);
    EXPECT_NEAR(bedrag(2030, Categorie::LijfrenteUitkering, P::Partner), 9 * 700.0, 0.005);
    EXPECT_NEAR(belastingInkomen(2030, fNaam, P::Client), 3000.0, 0.005);
    EXPECT_NEAR(belastingInkomen(2030, fNaam, P::Partner), 6300.0, 0.005);
    EXPECT_EQ(bedrag(2031, Categorie::LijfrenteUitkering, P::Client), 0.0);
    EXPECT_NEAR(bedrag(2031, Categorie::LijfrenteUitkering, P::Partner), 8400.0, 0.005);
    EXPECT_NEAR(belastingInkomen(2031, fNaam, P::Partner), 8400.0, 0.005);
}

TEST_F(OvergangOpPartnerTest, WithoutShareOrSurvivorTheDeathEndsIt)
{
    // The partner died first: nobody is left to receive the share.
    draai(2031, {{1, datum(1, 1, 2029)}, {0, datum(1, 4, 2030)}});
    EXPECT_NEAR(bedrag(2030, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), 3000.0,
                0.005);
    EXPECT_EQ(bedrag(2031, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), 0.0);

    // No share at all.
    fUitkering->UitkeringOvergangOpPartner.setValue(0.0);
    draai(2031, {{0, datum(1, 4, 2030)}});
    EXPECT_NEAR(bedrag(2030, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), 3000.0,
                0.005);
    EXPECT_EQ(bedrag(2031, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), 0.0);

    // The partner's own death ends the partner's share too.
    fUitkering->UitkeringOvergangOpPartner.setValue(70.0);
    draai(2031, {{0, datum(1, 4, 2030)}, {1, datum(1, 1, 2031)}});
    EXPECT_NEAR(bedrag(2030, Categorie::LijfrenteUitkering, ResultaatPersoonT::Partner), 6300.0,
                0.005);
    EXPECT_EQ(bedrag(2031, Categorie::LijfrenteUitkering, ResultaatPersoonT::Beide), 0.0);
}
