// The purchase-subsidy calculator: the raised housing ratio, the weighted
// rate, the eligibility test with its refusal texts and the subsidy with its
// limits.

#include "analysis/maximum/Koopsubsidie.h"

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/Woonquote.h"
#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The limits of these tests: assets 20,000 per applicant, price 160,000,
// mortgage 175,000; the income threshold of the fraction is left to its
// default (17,878).
MaximaalProductDbBouwerT &koopsubsidieDb()
{
    static MaximaalProductDbBouwerT theDb(QStringLiteral(
        "INSERT OR REPLACE INTO WaardenAllerlei VALUES (280, 20000, 'test');\n"
        "INSERT OR REPLACE INTO WaardenAllerlei VALUES (281, 160000, 'test');\n"
        "INSERT OR REPLACE INTO WaardenAllerlei VALUES (282, 175000, 'test');\n"
        "DELETE FROM WaardenAllerlei WHERE ID = 283;\n"
        "INSERT OR REPLACE INTO WaardenAllerlei VALUES (308, 1.5, 'test');\n"
        "INSERT OR REPLACE INTO WaardenAllerlei VALUES (38, 1.5, 'test');\n"));
    return theDb;
}

// The same without any purchase-subsidy limit.
MaximaalProductDbBouwerT &zonderGrenzenDb()
{
    static MaximaalProductDbBouwerT theDb(
        QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID IN (280, 281, 282, 283);\n"));
    return theDb;
}

// A single client born 1 January 1996 (30 at the start date of 1 March
// 2026) with a yearly salary of 30,000, buying an existing home with one
// loan part; the general housing ratio is 25 % (27 % from the state-pension
// age) and the capital rate 5 %.
class KoopsubsidieTest : public ::testing::Test
{
protected:
    KoopsubsidieTest() : db(koopsubsidieDb().db())
    {
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron([](int, const HuidigeSituatieFieldT &) { return 0.0; });
        fVorigeKapitaalrente = BlackboxMaximaalT::setKapitaalrenteBron([](bool) { return 5.0; });
        VergeetWoonquoteTabellen();
        factory.perMaatschappij.try_emplace(0, 0);
        factory.perMaatschappij.at(0)
            .tabel(255, {woonquoteRij(0, 1e9, 25)})
            .tabel(259, {woonquoteRij(0, 1e9, 27)});

        AnalyseAlgemeenDataT &a = hs().AlgemeneGegevens.getObject();
        a.BurgerlijkeStaat.setValue(2);
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 1, 1996));
        a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 6, 1997));
        inkomen().maakStandaardLoonInkomens();
        zetSalaris(true, 30000);
        berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
        berekening.Ingangsdatum.setValue(MakeDate(1, 3, 2026));
        berekening.AflVerplClient1.setValue(1);
        berekening.AflVerplClient2.setValue(1);
        berekening.AflVerplPartner1.setValue(1);
        berekening.AflVerplPartner2.setValue(1);

        calc.HuidigeSituatie = &H;
        calc.Berekening = &berekening;
        calc.NHG = true;
        calc.Koopsom = 150000;
        calc.GevraagdeHypotheek = 150000;
    }
    ~KoopsubsidieTest() override
    {
        VergeetWoonquoteTabellen();
        BlackboxMaximaalT::setKapitaalrenteBron(fVorigeKapitaalrente);
        AOWCalculationObjectT::setMaandbedragInAOWJaarBron({});
    }

    HuidigeSituatieDataT &hs() { return H.getHuidigeSituatie(); }
    AnalyseInkomenDataT &inkomen() { return hs().InkomenGegevens.getAnalyseInkomen(); }

    void zetSalaris(bool aClient, double aJaarsalaris)
    {
        InkomenItemDataT &loon = (aClient ? inkomen().LoonInkomensClient : inkomen().LoonInkomensPartner).getItems(0);
        loon.Inkomen.setValue(aJaarsalaris);
        loon.InkomenTermijn.setValue(5);
        loon.Vakantiegeld.setValue(0.0);
        (aClient ? inkomen().SpecInkomenClient : inkomen().SpecInkomenPartner).InkomenLoon.setValue(true);
    }

    void metPartner(double aJaarsalaris)
    {
        AnalyseAlgemeenDataT &a = hs().AlgemeneGegevens.getObject();
        a.BurgerlijkeStaat.setValue(0);
        zetSalaris(false, aJaarsalaris);
    }

    LeningdeelDataT &leningdeel(int i)
    {
        LeningdeelArrayFieldT &delen = berekening.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() <= i)
            delen.addNew();
        return delen.getObjects(i);
    }

    void zetLeningdeel(int i, const QString &aPeriode, double aRente, double aBedrag, int aJaren)
    {
        LeningdeelDataT &d = leningdeel(i);
        d.Arrangement.setValue(QStringLiteral("KLANN"));
        d.RentevastPeriode.setValue(aPeriode);
        d.Rente.setValue(aRente);
        d.BedragBox1.setValue(aBedrag);
        d.Looptijd.setValue(aJaren);
    }

    // A mortgage-history row of the client or the partner.
    void historie(bool aClient, double aSchuld, TDateTime aDatum)
    {
        AnalyseHypotheekverledenDataT &v = (aClient ? hs().HypVerledenClient : hs().HypVerledenPartner)
                                               .getAnalyseHypotheekverleden();
        v.HeeftHypotheekverleden.setValue(1);
        HypotheekAftrekVerledenDataT &rij = v.HypotheekAftrekArray.addNew();
        rij.EigenwoningSchuld.setValue(aSchuld);
        rij.Ingangsdatum.setValue(aDatum);
    }

    ScopedClockOverrideT klok{MakeDate(15, 1, 2026)};
    RegelFactoryT factory;
    MaximaalProductDbT db;
    HuidigeSituatieFieldT H{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT berekening;
    TKoopsubsidieCalculator calc{&db};

private:
    BlackboxMaximaalT::KapitaalrenteBronT fVorigeKapitaalrente;
};

} // namespace

// ---- The raised housing ratio -------------------------------------------------------------

TEST(VerhoogdeWoonquote, AnIncomeOnABoundTakesThatRowsRatio)
{
    struct GevalT
    {
        double inkomen;
        bool ouderDan65;
        double quote;
    };
    const GevalT gevallen[] = {
        {0, false, 7.11},      {17499, false, 7.11},  {31499, false, 7.11}, {31500, false, 6.53},
        {37500, false, 0.85},  {37501, false, 0.41},  {37982, false, 0.41}, {37983, false, 0},
        {100000, false, 0},    {100001, false, 0},    {35499, true, 2.71},  {35500, true, 0},
        {31500, true, 6.53},
    };
    for (const GevalT &g : gevallen)
        EXPECT_DOUBLE_EQ(TKoopsubsidieCalculator::VerhoogdeWoonquote(g.inkomen, g.ouderDan65), g.quote)
            << g.inkomen << (g.ouderDan65 ? " (65+)" : "");
}

// ---- The weighted rate ----------------------------------------------------------------------

TEST_F(KoopsubsidieTest, WithoutLoanPartsTheRateIsTheCapitalRate)
{
    EXPECT_DOUBLE_EQ(calc.BepaalRente(), 5.0);
}

TEST_F(KoopsubsidieTest, ShortAndUnknownFixedRatePeriodsCountAtTheCapitalRate)
{
    // 100,000 over 30 years at 4 % fixed for ten years, 50,000 over 20 years
    // fixed for five (at 5 %), 50,000 over 10 years with a period the
    // product does not know (at 5 %):
    // (100000*4*360 + 50000*5*240 + 50000*5*120) / (360*100000 + 240*50000 + 120*50000) = 4.333...
    zetLeningdeel(0, QStringLiteral("10 jaar vast"), 4.0, 100000, 30);
    zetLeningdeel(1, QStringLiteral("5 jaar vast"), 3.0, 50000, 20);
    zetLeningdeel(2, QStringLiteral("7 jaar vast"), 2.0, 50000, 10);
    EXPECT_DOUBLE_EQ(calc.BepaalRente(), 4.33);

    // Only the parts with an arrangement count.
    leningdeel(1).Arrangement.setValue(QString());
    leningdeel(2).Arrangement.setValue(QString());
    EXPECT_DOUBLE_EQ(calc.BepaalRente(), 4.0);
}

// ---- The eligibility test -----------------------------------------------------------------

TEST_F(KoopsubsidieTest, APriceOrMortgageAtItsLimitPassesOneEuroAboveFails)
{
    calc.Koopsom = 160000;
    calc.GevraagdeHypotheek = 175000;
    EXPECT_TRUE(calc.IsKoopsubsidieMogelijk()) << calc.Meldingen.toStdString();
    EXPECT_EQ(calc.Meldingen, QString());

    calc.Koopsom = 160001;
    calc.GevraagdeHypotheek = 175001;
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen, QStringLiteral("De koopsom (excl. roerende goederen) is groter dan € 160.000\r"
                                             "De gevraagde hypotheek is groter dan € 175.000\r"));

    // A new build tests its purchase-and-building price, not the price.
    calc.Nieuwbouw = true;
    calc.GevraagdeHypotheek = 175000;
    calc.KoopAanneemsom = 160000;
    EXPECT_TRUE(calc.IsKoopsubsidieMogelijk());
    calc.KoopAanneemsom = 160001;
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen, QStringLiteral("De koop-aanneemsom (excl. meerwerk) is groter dan € 160.000\r"));
}

TEST_F(KoopsubsidieTest, EveryReasonIsListedInTheOrderOfTheChecks)
{
    calc.NHG = false;
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    inkomen().SpecInkomenClient.VerplichtingPL.setValue(true);
    berekening.AflVerplClient1.setValue(0);
    berekening.AflVerplClient2.setValue(2);
    for (int aflossen : {1, 0, 0}) {
        VerplichtingBKRDataT &v = inkomen().Verplichtingen.addNew();
        v.Aflossen.setValue(aflossen);
    }
    hs().VermogenGegevens.getObject().Specificatiegegevens.VermogenClient.setValue(20001);

    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen,
              QStringLiteral("NHG garantie is vereist voor aanvragen van koopsubsidie.\r"
                             "Het doorlopende krediet van de cliënt wordt niet vóór passeren afgelost.\r"
                             "Het aflopende krediet van de cliënt wordt niet vóór passeren afgelost.\r"
                             "Één of meer van de lopende kredieten worden niet vóór het passeren van de hypotheek "
                             "afgelost.\r"
                             "Het vermogen van de cliënt is groter dan € 20.000\r"));
}

TEST_F(KoopsubsidieTest, ASingleApplicantWithAnIncomeAboveTheTableIsRefused)
{
    zetSalaris(true, 37982);
    EXPECT_TRUE(calc.IsKoopsubsidieMogelijk()) << calc.Meldingen.toStdString();
    zetSalaris(true, 37983);
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen, QStringLiteral("Het inkomen van de cliënt is dusdanig hoog dat er geen verhoogde "
                                             "woonquote geldt, en er dus ook geen subsidie zal worden gegeven\r"));
}

TEST_F(KoopsubsidieTest, ACoupleIsTestedOnJointAssetsAndThePartnersCreditsButNotOnIncome)
{
    metPartner(60000);
    zetSalaris(true, 60000);
    inkomen().SpecInkomenPartner.VerplichtingDK.setValue(true);
    berekening.AflVerplPartner1.setValue(0);
    auto &vermogen = hs().VermogenGegevens.getObject().Specificatiegegevens;
    vermogen.VermogenClient.setValue(25000);
    vermogen.VermogenPartner.setValue(15000);
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen, QStringLiteral("Het doorlopende krediet van de partner wordt niet vóór passeren "
                                             "afgelost.\r"));

    vermogen.VermogenPartner.setValue(15001);
    berekening.AflVerplPartner1.setValue(1);
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen, QStringLiteral("Het vermogen van de cliënt en partner samen is groter dan € 40.000\r"));
}

TEST_F(KoopsubsidieTest, ASingleApplicantWhoseLastRowEndsTheDebtAfterTheBoundaryGetsTheEmptyQualifier)
{
    // Start 1 March 2026: the boundary is 1 April 2026 less 36 months.
    historie(true, 120000, MakeDate(1, 5, 2015));
    historie(true, 0, MakeDate(1, 6, 2024));
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen,
              QStringLiteral("De hoofdaanvrager  heeft na 01-04-2023 een koopwoning gehad. Dit is niet toegestaan.\r"));
}

TEST_F(KoopsubsidieTest, TheMortgageHistoryDecidesByItsLastRow)
{
    // A debt that ended before the boundary, then unused rows of the grid.
    historie(true, 120000, MakeDate(1, 5, 2015));
    historie(true, 0, MakeDate(1, 3, 2023));
    historie(true, 0, 0);
    EXPECT_TRUE(calc.IsKoopsubsidieMogelijk()) << calc.Meldingen.toStdString();

    // A last row with a debt refuses whatever its date.
    historie(true, 50000, MakeDate(1, 1, 2000));
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());

    // A history of zero-debt rows never refuses, and without "Ja" the rows
    // are not read.
    HuidigeSituatieFieldT ander{QStringLiteral("HuidigeSituatie")};
    ander.getHuidigeSituatie().AlgemeneGegevens.getObject().BurgerlijkeStaat.setValue(2);
    AnalyseHypotheekverledenDataT &v = ander.getHuidigeSituatie().HypVerledenClient.getAnalyseHypotheekverleden();
    v.HeeftHypotheekverleden.setValue(1);
    v.HypotheekAftrekArray.addNew().Ingangsdatum.setValue(MakeDate(1, 1, 2026));
    calc.HuidigeSituatie = &ander;
    EXPECT_TRUE(calc.IsKoopsubsidieMogelijk()) << calc.Meldingen.toStdString();
    v.HypotheekAftrekArray.addNew().EigenwoningSchuld.setValue(1000);
    v.HeeftHypotheekverleden.setValue(2);
    EXPECT_TRUE(calc.IsKoopsubsidieMogelijk()) << calc.Meldingen.toStdString();
}

TEST_F(KoopsubsidieTest, EqualTestIncomesMakeThePartnerTheMainApplicant)
{
    metPartner(30000);
    historie(false, 100000, MakeDate(1, 1, 2020));
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen, QStringLiteral("De hoofdaanvrager (partner) heeft na 01-04-2023 een koopwoning "
                                             "gehad. Dit is niet toegestaan.\r"));

    // A client with the higher income is the main applicant; an under-age
    // one is refused.
    zetSalaris(true, 30001);
    hs().AlgemeneGegevens.getObject().ClientGegevens.GeboorteDatum.setValue(MakeDate(2, 3, 2008));
    EXPECT_FALSE(calc.IsKoopsubsidieMogelijk());
    EXPECT_EQ(calc.Meldingen, QStringLiteral("De hoofdaanvrager (cliënt) is jonger dan 18\r"));
}

// ---- The subsidy ------------------------------------------------------------------------

TEST_F(KoopsubsidieTest, WithoutInputsTheOutputsStayZero)
{
    TKoopsubsidieCalculator leeg(&db);
    leeg.Maandbijdrage = leeg.BrutoContanteWaarde = leeg.MaxHypotheek = 1;
    leeg.Bereken();
    EXPECT_EQ(leeg.Maandbijdrage, 0);
    EXPECT_EQ(leeg.BrutoContanteWaarde, 0);
    EXPECT_EQ(leeg.MaxHypotheek, 0);
}

TEST_F(KoopsubsidieTest, AWorkedSubsidyOfASingleApplicant)
{
    // Price 150,000 without costs: the mortgage the purchase needs is the
    // model's; one part of that amount at 4 % fixed for ten years over 30
    // years. Salary 30,000, ratio 25 %, raised ratio 7.11.
    BestaandeBouwDataT &koop = berekening.AankoopBestaandeBouw.getBestaandeBouw();
    koop.Koopsom.setValue(150000);
    const double hypotheek = berekening.getHypotheekbedrag();
    ASSERT_GT(hypotheek, 0);
    zetLeningdeel(0, QStringLiteral("10 jaar vast"), 4.0, hypotheek, 30);

    calc.BerekenKoopsubsidie();
    ASSERT_TRUE(calc.isBerekenbaar()) << calc.NietBerekenbaarReden.toStdString();
    // F = (1.00333..^360 - 1) / (0.00333.. x 1.00333..^360) = 209.4612;
    // C = 12 x hypotheek / F; d = C / 30000 - 0.25 rounded up to 4 decimals;
    // fraction 0.67 (income above 17,878).
    const double F = 209.46124;
    const double C = 12 * hypotheek / F;
    const double d = std::ceil((C / 30000 - 0.25) * 10000 - 1e-6) / 10000;
    ASSERT_GT(d, 0);
    EXPECT_NEAR(calc.Maandbijdrage, std::ceil(d * 0.67 * 30000 / 12 * 100 - 1e-6) / 100, 0.005);
    EXPECT_NEAR(calc.BrutoContanteWaarde, d * 30000 / 12 * F, 0.05);
    // (0.0711 + 0.25) x 30000 / 12 x F = 168,145.
    EXPECT_EQ(calc.MaxHypotheek, 168145);
}

TEST_F(KoopsubsidieTest, ANegativeRatioGapGivesNoSubsidy)
{
    zetSalaris(true, 90000);
    BestaandeBouwDataT &koop = berekening.AankoopBestaandeBouw.getBestaandeBouw();
    koop.Koopsom.setValue(100000);
    zetLeningdeel(0, QStringLiteral("10 jaar vast"), 4.0, berekening.getHypotheekbedrag(), 30);
    calc.BerekenKoopsubsidie();
    ASSERT_TRUE(calc.isBerekenbaar());
    EXPECT_EQ(calc.Maandbijdrage, 0);
    EXPECT_EQ(calc.BrutoContanteWaarde, 0);
    EXPECT_GT(calc.MaxHypotheek, 0);
}

TEST_F(KoopsubsidieTest, TheMaximumNeverExceedsValue282)
{
    zetSalaris(true, 90000);
    calc.BerekenKoopsubsidie();
    EXPECT_EQ(calc.MaxHypotheek, 175000);

    MaximaalProductDbT zonder(zonderGrenzenDb().db());
    TKoopsubsidieCalculator zonderGrens(&zonder);
    zonderGrens.HuidigeSituatie = &H;
    zonderGrens.Berekening = &berekening;
    zonderGrens.BerekenKoopsubsidie();
    EXPECT_EQ(zonderGrens.MaxHypotheek, 180684);
}

TEST_F(KoopsubsidieTest, NoIncomeGivesZeroWithAReasonInsteadOfADivisionByZero)
{
    zetSalaris(true, 0);
    calc.BerekenKoopsubsidie();
    EXPECT_FALSE(calc.isBerekenbaar());
    EXPECT_EQ(calc.NietBerekenbaarReden, QStringLiteral("Zonder inkomen kan de koopsubsidie niet worden berekend."));
    EXPECT_EQ(calc.Maandbijdrage, 0);
    EXPECT_EQ(calc.BrutoContanteWaarde, 0);
    EXPECT_EQ(calc.MaxHypotheek, 0);

    // A next calculation with an income clears the reason.
    zetSalaris(true, 30000);
    calc.BerekenKoopsubsidie();
    EXPECT_TRUE(calc.isBerekenbaar());
    EXPECT_GT(calc.MaxHypotheek, 0);
}

TEST_F(KoopsubsidieTest, ARatioTooLowForTheBox3CorrectionIsNotComputable)
{
    // With 2 % as the general ratio, 2 - 1.5 x 5 - 1.5 is below 0.
    VergeetWoonquoteTabellen();
    factory.perMaatschappij.at(0).tabel(255, {woonquoteRij(0, 1e9, 2)});
    berekening.BijzondereFiscaleSituatie.setValue(true);
    berekening.OverruledBox3.setValue(10000);
    calc.BerekenKoopsubsidie();
    EXPECT_EQ(calc.NietBerekenbaarReden, QStringLiteral("De woonquote is te laag voor de correctie van het box "
                                                        "3-deel; de koopsubsidie kan niet worden berekend."));
    EXPECT_EQ(calc.MaxHypotheek, 0);
}
