// The financing sheet and the arithmetic of the existing-home purchase
// without the page: rounding into the need, the registration default, the
// purchase condition "V.O.N.", the seven-step recalculation and the solver
// that moves own money to reach a desired need.

#include "pages/mortgage/financing/common/FinancieringsBlad.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "calculation/maximum/NormWaarden.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwBerekening.h"

#include "calculation/engine/HypInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/FinancieringsOverzicht.h"
#include "model/ModelFinanciering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace aankoop;

TEST(FinancieringsBlad, ANeedSplitsIntoWholeEurosAndTheCentsResidue)
{
    const BehoefteAfrondingT a = VerdeelAfronding(250123.47);
    EXPECT_DOUBLE_EQ(a.afronding, 0.47);
    EXPECT_DOUBLE_EQ(a.behoefte, 250123);
    EXPECT_DOUBLE_EQ(a.totaal, 250123.47);
}

TEST(FinancieringsBlad, ADefaultNeverReplacesATypedValue)
{
    FinancieringsBladT b;
    b.zetStandaard(QStringLiteral("Taxatiekosten"), 700);
    EXPECT_EQ(b.waarde(QStringLiteral("Taxatiekosten")), 700);
    b.typ(QStringLiteral("Taxatiekosten"), 650);
    EXPECT_TRUE(b.nietStandaard(QStringLiteral("Taxatiekosten")));
    b.zetStandaard(QStringLiteral("Taxatiekosten"), 720);
    EXPECT_EQ(b.waarde(QStringLiteral("Taxatiekosten")), 650);
    b.herstel(QStringLiteral("Taxatiekosten"));
    EXPECT_EQ(b.waarde(QStringLiteral("Taxatiekosten")), 720);
    b.typ(QStringLiteral("Taxatiekosten"), 720);
    EXPECT_FALSE(b.nietStandaard(QStringLiteral("Taxatiekosten"))) << "typing the default is no override";
    EXPECT_TRUE(b.isLeeg(QStringLiteral("Koopsom")));
    EXPECT_EQ(b.waarde(QStringLiteral("Koopsom")), 0) << "an empty amount counts as 0";
}

TEST(SituatieNormen, EnergyNeutralHomesGetTheHigherLimitFromLabelTwelve)
{
    EXPECT_FALSE(situatie::IsEnergieNeutraal(7));
    EXPECT_FALSE(situatie::IsEnergieNeutraal(11));
    EXPECT_TRUE(situatie::IsEnergieNeutraal(12)) << "\"0 Energie Neutraal\"";
    EXPECT_TRUE(situatie::IsEnergieNeutraal(13)) << "\"Nul-op-de-Meter\"";
}

// The pages' defaults of the norms they read are the year's figures the
// program ships, the same the maximum falls back on, not a cost limit of an
// earlier year (350,000).
TEST(SituatieNormen, TheDefaultsAreTheShippedFiguresOfTheYear)
{
    const struct
    {
        int id;
        double waarde;
    } normen[] = {{situatie::KostengrensNHG, 470000},
                  {situatie::ExecutiewaardeAflossingsvrij, 100},
                  {situatie::MaxEnergiebesparing, 8000},
                  {situatie::MaxEnergiebesparingNeutraal, 13500},
                  {situatie::KoopsubsidieBudgetOp, 0}};
    for (const auto &n : normen) {
        EXPECT_DOUBLE_EQ(situatie::Standaard(n.id), n.waarde) << n.id;
        EXPECT_DOUBLE_EQ(situatie::Standaard(n.id), NormWaarde::Standaard(n.id)) << n.id;
    }
}

TEST(SituatieNormen, NothingToBorrowForInvestmentStaysNothing)
{
    situatie::BeleggingsExtraInvoerT in;
    in.totaal = 200000;
    in.aflossingsvrij = 400000; // the interest-only part covers the whole loan
    in.rendement = 5;
    in.looptijd = 30;
    EXPECT_EQ(situatie::BerekenBeleggingsExtra(in).bedrag, 0);
    in.aflossingsvrij = 100000;
    const situatie::BeleggingsExtraT extra = situatie::BerekenBeleggingsExtra(in);
    EXPECT_GT(extra.bedrag, 0);
    // The extra amount grown over the term covers the loan less the
    // interest-only part (the closing fee is 0 here).
    EXPECT_NEAR((extra.bedrag - 1) * std::pow(1.05, 30), 200000 + extra.bedrag - 1 - 100000, 50);
}

class AankoopBerekening : public ::testing::Test
{
protected:
    AankoopBerekening()
    {
        HypInstellingenT::setProductWaardeLookup({});
        item().SoortScenario.setValue(1);
        AankoopOmgevingT o;
        o.aankoop = &aankoop();
        o.huidig = &dossier.HuidigeSituatie;
        o.berekening = &item();
        o.instellingen = &inst;
        reken = std::make_unique<AankoopBestaandeBouwBerekeningT>(o);
        behoefte = std::make_unique<FinancieringsbehoefteT>(b, *reken);
        // Every cost that depends on the amounts is fixed, so the need moves
        // one for one with the own money.
        for (const QString &naam : {kNotariskostenHypotheek, kNotariskostenLevering, kTaxatiekosten,
                                    kOverdrachtsbelasting, kMakelaarscourtage})
            vast(naam, 0.0);
        vast(kHypothecaireInschrijving, 1000000);
    }
    // The adviser's own amount, kept against every default.
    void vast(const QString &aNaam, double aWaarde)
    {
        b.typ(aNaam, aWaarde);
        b.zetNietStandaard(aNaam, true);
    }
    HypotheekBerekeningItemDataT &item() { return dossier.getTijdelijkAdvies(); }
    BestaandeBouwDataT &aankoop() { return item().AankoopBestaandeBouw.getObject(); }

    NewDossierDataT dossier;
    HypInstellingenT inst{QString(), QString()};
    FinancieringsBladT b;
    std::unique_ptr<AankoopBestaandeBouwBerekeningT> reken;
    std::unique_ptr<FinancieringsbehoefteT> behoefte;
};

TEST_F(AankoopBerekening, TheTotalShowsTheCentsAsExtraContributionAndTheNeedInWholeEuros)
{
    b.typ(kKoopsom, 250000);
    b.typ(kOverigeAankoopkosten, 123.47);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kTotaal), 250123.47);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAfronding), 0.47);
    EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), 250123);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kBasis), 250000);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAankoop), 123.47);
    EXPECT_DOUBLE_EQ(aankoop().Koopsom.getValue(), 250000) << "the totals store into the purchase";
}

TEST_F(AankoopBerekening, ARegistrationBelowNeedAndStarterLoanIsRaised)
{
    HypotheekBerekeningVervolgItemDataT &v = item().getScenariosVervolg();
    v.Starterslening.setValue(true);
    v.StartersleningBedrag.setValue(20000);
    b.typ(kKoopsom, 250000);
    vast(kHypothecaireInschrijving, 100000);
    behoefte->Herbereken();
    const double netto = v.getStartersleningCorrectie();
    EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), 250000 - netto) << "the need less the starter loan's net amount";
    EXPECT_DOUBLE_EQ(b.waarde(kHypothecaireInschrijving), 250000 - netto + 20000);
    EXPECT_TRUE(b.nietStandaard(kHypothecaireInschrijving));
}

TEST_F(AankoopBerekening, TheRegistrationDefaultFollowsTheNeedWithoutAnOverride)
{
    b.herstel(kHypothecaireInschrijving);
    b.typ(kKoopsom, 250000);
    b.typ(kOverigeAankoopkosten, 123.47);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.waarde(kHypothecaireInschrijving), 250123);
}

TEST_F(AankoopBerekening, FreeOfBuyersCostsLeavesTransferTaxAndDeedOutOfThePurchaseCosts)
{
    b.herstel(kOverdrachtsbelasting);
    b.typ(kKoopsom, 300000);
    vast(kNotariskostenLevering, 1500);
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.waarde(kOverdrachtsbelasting), 18000) << "6 % of the purchase price";
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAankoop), 19500);
    reken->keuzes.von = true;
    behoefte->Herbereken();
    EXPECT_DOUBLE_EQ(b.waarde(kOverdrachtsbelasting), 0);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAankoop), 0);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kTotaal), 300000);
}

TEST_F(AankoopBerekening, OneRecalculationIsSevenStepsEachTotalStoringThePurchase)
{
    b.typ(kKoopsom, 250000);
    behoefte->Herbereken();
    EXPECT_EQ(reken->opslagen, 4) << "totals, then three rounds of defaults and totals";
    reken->laden = true;
    behoefte->Herbereken();
    EXPECT_EQ(reken->opslagen, 4) << "nothing is stored while values are loaded";
}

TEST_F(AankoopBerekening, ALowerDesiredNeedTakesTheExtraAmountFirstThenOwnMoney)
{
    b.typ(kKoopsom, 250000);
    b.typ(kExtraBedrag, 2000);
    b.typ(kEigenGeld, 10000);
    behoefte->Herbereken();
    const double berekend = b.waarde(blad::kBehoefte);
    b.typ(blad::kBehoefte, berekend - 5000);
    const auto uit = behoefte->ZoekFinancieringsbehoefte();
    EXPECT_TRUE(uit.bereikt);
    EXPECT_EQ(b.waarde(kExtraBedrag), 0);
    EXPECT_EQ(b.waarde(kEigenGeld), 13000);
    EXPECT_EQ(b.waarde(blad::kBehoefte), berekend - 5000);
}

TEST_F(AankoopBerekening, AHigherDesiredNeedTakesOwnMoneyFirstThenTheExtraAmount)
{
    b.typ(kKoopsom, 250000);
    b.typ(kEigenGeld, 3000);
    b.typ(kExtraBedrag, 1000);
    behoefte->Herbereken();
    const double berekend = b.waarde(blad::kBehoefte);
    b.typ(blad::kBehoefte, berekend + 5000);
    behoefte->ZoekFinancieringsbehoefte();
    EXPECT_EQ(b.waarde(kEigenGeld), 0);
    EXPECT_EQ(b.waarde(kExtraBedrag), 3000);
    EXPECT_EQ(b.waarde(blad::kBehoefte), berekend + 5000);
}

TEST_F(AankoopBerekening, AnUnreachableNeedWarnsAndPutsTheDesiredNeedBack)
{
    b.typ(kKoopsom, 250000);
    behoefte->Herbereken();
    b.typ(blad::kBehoefte, -1000);
    QStringList meldingen;
    const auto uit = behoefte->ZoekFinancieringsbehoefte([&](const QString &t) { meldingen << t; });
    EXPECT_FALSE(uit.bereikt);
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_EQ(meldingen.first(), kBehoefteNietBereikt);
    EXPECT_EQ(b.waarde(blad::kBehoefte), -1000);
}

// The self-employed buyer of the walk: a home of 380.000 with 40.000 of her
// own, the buyer's costs and 2.500 of advice fee, all of it or part of it
// paid through EDR Works. The fee EDR Works pays is not borrowed: the page's
// total, the registration and the mortgage amount the purchase object gives
// the construction, the application and the documents are one amount.
struct EDRGevalT
{
    const char *naam;
    double vastBox1;   // the fixed fee
    double vastBox3;   // the fixed fee in box 3
    double uren;       // hours at 100 an hour
    bool gefinancierd; // EDR Works pays
    bool heleBedrag;   // all of the fee, else EDRBedrag
    double edrBedrag;
    double behoefte;   // the need the page shows
};

class AankoopMetEDR : public AankoopBerekening, public ::testing::WithParamInterface<EDRGevalT>
{
};

TEST_P(AankoopMetEDR, TheFeeEDRWorksPaysLeavesTheNeedTheRegistrationAndTheLoanAlike)
{
    const EDRGevalT &g = GetParam();
    AdviesVergoedingDataT &fee = item().Adviesvergoedingen.addNew();
    fee.VastBedrag.setValue(g.vastBox1);
    fee.VastBedragBox3.setValue(g.vastBox3);
    fee.AantalUur.setValue(g.uren / 100);
    fee.Uurtarief.setValue(g.uren > 0 ? 100 : 0);
    HypotheekBerekeningVervolgItemDataT &v = item().getScenariosVervolg();
    v.EDRfinanciering.setValue(g.gefinancierd);
    v.EDRHeleBedrag.setValue(g.heleBedrag);
    v.EDRBedrag.setValue(g.edrBedrag);
    b.herstel(kHypothecaireInschrijving);
    b.typ(kKoopsom, 380000);
    b.typ(kEigenGeld, 40000);
    vast(kOverdrachtsbelasting, 7600);
    vast(kNotariskostenLevering, 2515);
    vast(kNotariskostenHypotheek, 1365);
    vast(kTaxatiekosten, 720);
    behoefte->Herbereken();

    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kBasis), 340000);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kAankoop), 10115);
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kFinanciering), 2085 + 2500) << "the fee is a financing cost";
    EXPECT_DOUBLE_EQ(b.uitkomst(blad::kTotaal), g.behoefte);
    EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), g.behoefte);
    EXPECT_DOUBLE_EQ(b.waarde(kHypothecaireInschrijving), g.behoefte);
    EXPECT_DOUBLE_EQ(aankoop().getHypotheekbedrag(), g.behoefte);
    EXPECT_DOUBLE_EQ(item().getHypotheekbedrag(), g.behoefte);
    EXPECT_DOUBLE_EQ(aankoop().EDRgefinancieerdBox1.getValue() + aankoop().EDRgefinancieerdBox3.getValue(),
                     item().getEDRBedragBox1() + item().getEDRBedragBox3());
    EXPECT_DOUBLE_EQ(item().getEDRBedragBox1() + item().getEDRBedragBox3(), 352200 + 2500 - g.behoefte);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, AankoopMetEDR,
    ::testing::Values(EDRGevalT{"DeHeleVasteVergoeding", 2500, 0, 0, true, true, 0, 352200},
                      EDRGevalT{"DeHeleVergoedingInUren", 0, 0, 2500, true, true, 0, 352200},
                      EDRGevalT{"EenDeelVanUrenEnBox3", 0, 1000, 1500, true, false, 2000, 352700},
                      EDRGevalT{"NietViaEDR", 2500, 0, 0, false, true, 0, 354700}),
    [](const auto &anInfo) { return std::string(anInfo.param.naam); });

TEST_F(AankoopBerekening, TheSheetComesFromThePurchaseAndGoesBackWithItsMarks)
{
    aankoop().Koopsom.setValue(275000);
    aankoop().KoopsomNotDefault.setValue(true);
    aankoop().NHG.setValue(true);
    aankoop().Koopvoorwaarde.DataEnumerationFieldT::setValue(1);
    FinancieringsBladT geladen;
    reken->Laad(geladen);
    EXPECT_EQ(geladen.waarde(kKoopsom), 275000);
    EXPECT_TRUE(geladen.nietStandaard(kKoopsom));
    EXPECT_TRUE(geladen.isLeeg(kMakelaarscourtage));
    EXPECT_TRUE(reken->keuzes.nhg);
    EXPECT_TRUE(reken->keuzes.von);
    geladen.typ(kMakelaarscourtage, 3100);
    reken->keuzes.nhg = false;
    reken->Bewaar(geladen);
    EXPECT_EQ(aankoop().Makelaarscourtage.getValue(), 3100);
    EXPECT_FALSE(aankoop().NHG.getValue());
    EXPECT_TRUE(aankoop().KoopsomNotDefault.getValue());
}

} // namespace

// Generated households: whatever the sheet holds, the total it shows to
// the cent is the loan and rounding the stored purchase gives, and the own
// funds of the calculation are the own money as typed and the reserves:
// the cents the loan drops are no money of the client's. A starter loan, a fee financed by EDR Works and fixed or
// hourly fees are among them.
TEST_F(AankoopBerekening, TheSheetShowsTheSummaryOfTheStoredPurchase)
{
    std::mt19937 random(346);
    std::uniform_real_distribution<double> bedrag(0.0, 1.0);
    const auto centen = [&](double aMax) { return std::round(bedrag(random) * aMax * 100.0) / 100.0; };
    AdviesVergoedingDataT &vergoeding = item().Adviesvergoedingen.addNew();
    HypotheekBerekeningVervolgItemDataT &v = item().getScenariosVervolg();
    for (int ronde = 0; ronde < 40; ++ronde) {
        SCOPED_TRACE(ronde);
        v.Starterslening.setValue(ronde % 3 == 0);
        v.StartersleningBedrag.setValue(ronde % 3 == 0 ? 20000 : 0);
        v.EDRfinanciering.setValue(ronde % 2 == 1);
        v.EDRHeleBedrag.setValue(true);
        vergoeding.VastBedragBox3.setValue(ronde % 4 == 0 ? 0.0 : centen(3000));
        vergoeding.AantalUur.setValue(ronde % 5);
        vergoeding.Uurtarief.setValue(125);
        b.typ(kKoopsom, 150000 + centen(400000));
        b.typ(kOverigeAankoopkosten, centen(2000));
        b.typ(kMakelaarscourtage, centen(5000));
        b.typ(kNotariskostenHypotheek, centen(1500));
        b.typ(kEigenGeld, ronde % 2 == 0 ? centen(30000) : 0.0);
        behoefte->Herbereken();

        const FinancieringsOverzichtT o = BerekenFinancieringsOverzicht(aankoop());
        EXPECT_NEAR(b.uitkomst(blad::kTotaal), o.hypotheek + o.afronding, 0.001);
        EXPECT_NEAR(b.uitkomst(blad::kAfronding), o.afronding, 0.001);
        EXPECT_DOUBLE_EQ(b.waarde(blad::kBehoefte), o.hypotheek);
        EXPECT_DOUBLE_EQ(item().getHypotheekbedrag(), o.hypotheek);
        EXPECT_NEAR(item().getEigenMiddelen(), b.waarde(kEigenGeld), 0.001);
        EXPECT_NEAR(o.startersleningCorrectie, v.Starterslening.getValue() ? v.getStartersleningCorrectie() : 0.0,
                    0.001);
        EXPECT_NEAR(o.edrGefinancierd, item().getEDRBedragBox1() + item().getEDRBedragBox3(), 0.001);
    }
}
