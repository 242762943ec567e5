#include "calculation/maximum/Executiewaarde.h"
#include "core/base/ProgramFormat.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A product database whose NHG margins make the purchase price visible: no
// cost surcharge on an existing home and 5 % above the value.
MaximaalProductDbBouwerT &margeDb()
{
    static MaximaalProductDbBouwerT theDb(QStringLiteral("UPDATE WaardenAllerlei SET waarde = 0 WHERE ID = 370;\n"
                                                         "UPDATE WaardenAllerlei SET waarde = 0.05 WHERE ID = 387;\n"));
    return theDb;
}

struct KostengrensT
{
    std::uint8_t soort = 0;
    bool kostenKoper = false;
    double koopsom = 0, woningwaarde = 0, verbouwing = 0, erfpacht = 0, kosten = 0, huidig = 0, restschuld = 0,
           exPartner = 0, overdracht = 0, energie = 0, marktwaarde = 0;
};

double kostengrens(BlackboxMaximaalT &aTest, const KostengrensT &k, double &aGrens)
{
    return aTest.BerekenNHGKostengrens(k.soort, k.kostenKoper, aGrens, k.koopsom, k.woningwaarde, k.verbouwing,
                                       k.erfpacht, k.kosten, k.huidig, k.restschuld, k.exPartner, k.overdracht,
                                       k.energie, k.marktwaarde);
}

} // namespace

// ---- NHG cost limit --------------------------------------------------------------------------

TEST(NHGKostengrens, AnExistingHomeCountsTheLowerOfValueAndPriceFreeOrWithBuyersCosts)
{
    NormToetsOmgevingT omgeving(&margeDb().db());
    double grens = 0;
    KostengrensT von{.soort = 2, .koopsom = 300000, .woningwaarde = 295000};
    EXPECT_DOUBLE_EQ(kostengrens(omgeving.test, von, grens), 291000);
    EXPECT_DOUBLE_EQ(grens, 1.05 * 295000);
    KostengrensT kk = von;
    kk.kostenKoper = true;
    EXPECT_DOUBLE_EQ(kostengrens(omgeving.test, kk, grens), 295000);
    // The residual debt comes on top; improvement costs and the ground-lease
    // buy-out join the base.
    kk.restschuld = 10000;
    kk.verbouwing = 5000;
    kk.erfpacht = 1000;
    EXPECT_DOUBLE_EQ(kostengrens(omgeving.test, kk, grens), 10000 + 301000);
}

TEST(NHGKostengrens, AnExistingHomeWithoutPriceAndValueGetsTheCostLimitAndLeavesTheMarketLimit)
{
    NormToetsOmgevingT omgeving;
    double grens = 123;
    KostengrensT leeg{.soort = 2};
    EXPECT_DOUBLE_EQ(kostengrens(omgeving.test, leeg, grens), 470000); // 2026
    EXPECT_DOUBLE_EQ(grens, 123);

    // A database without the row still tests at the 2026 limit, not at the
    // 350,000 of an earlier year.
    MaximaalProductDbBouwerT zonder(QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID = 287;"));
    NormToetsOmgevingT oud(&zonder.db());
    EXPECT_DOUBLE_EQ(kostengrens(oud.test, leeg, grens), 470000);
    EXPECT_DOUBLE_EQ(grens, 123);
}

TEST(NHGKostengrens, ANewBuildIsCappedAtTheEnergyMarginOnlyWithImprovementAndEnergySaving)
{
    // 2026: the costs without a surcharge, no margin above the value, 6 %
    // with energy saving.
    NormToetsOmgevingT omgeving;
    const struct
    {
        double verbouwing, energie, restschuld, verwacht, grens;
    } gevallen[] = {
        {20000, 0, 0, 320000, 300000},           // not capped by the market value
        {0, 5000, 0, 300000, 300000},            // energy saving alone changes nothing
        // Capped at the value plus the money spent on energy saving, not at
        // a flat 106 % of the value.
        {20000, 5000, 0, 305000, 305000},
        {20000, 5000, 12000, 12000 + 305000, 305000},
        {40000, 30000, 0, 318000, 318000}, // the energy money counts up to 6 % of the value
        {12000, 8000, 0, 308000, 308000},  // the meerwerk of which 8,000 energy saving
    };
    for (const auto &g : gevallen) {
        double grens = 0;
        KostengrensT k{.soort = 1, .koopsom = 300000, .woningwaarde = 300000, .verbouwing = g.verbouwing,
                       .restschuld = g.restschuld, .energie = g.energie};
        EXPECT_DOUBLE_EQ(kostengrens(omgeving.test, k, grens), g.verwacht) << g.verbouwing << " " << g.energie;
        EXPECT_DOUBLE_EQ(grens, g.grens);
    }
}

// A new build's value is its price with the extra work, as its costs are:
// 392.500 + 18.000 = 410.500. The money spent on energy-saving measures is
// lent above both, up to 6 % of the value (24.630):
//   none     410.500
//   6.500    410.500 + 6.500 = 417.000
//   30.000   410.500 + 24.630 = 435.130
TEST(NHGKostengrens, ANewBuildLendsTheEnergyMoneyAboveItsCostsUpToTheLimitOnTheValue)
{
    NormToetsOmgevingT omgeving;
    const struct
    {
        double energie, verwacht;
    } gevallen[] = {{0, 410500}, {6500, 417000}, {30000, 435130}};
    for (const auto &g : gevallen) {
        double grens = 0;
        KostengrensT k{.soort = 1, .koopsom = 392500, .woningwaarde = 410500, .verbouwing = 18000,
                       .energie = g.energie};
        EXPECT_DOUBLE_EQ(kostengrens(omgeving.test, k, grens), g.verwacht) << g.energie;
        EXPECT_DOUBLE_EQ(grens, g.verwacht) << g.energie;
    }
}

TEST(NHGKostengrens, ARefinancingCountsTheCurrentMortgageUpToTheValueAndTheCostsUpToTheMarketLimit)
{
    NormToetsOmgevingT omgeving;
    const struct
    {
        double huidig, woningwaarde, marktwaarde, energie, verwacht, grens;
    } gevallen[] = {
        {250000, 380000, 400000, 0, 265000, 424000}, // 250,000 + costs 5,000 + renovation 10,000
        {420000, 380000, 400000, 0, 395000, 424000}, // the current mortgage counts up to the value
        {310000, 320000, 300000, 0, 318000, 318000}, // lowered to the market limit
        {310000, 320000, 300000, 2000, 318000, 318000},
    };
    for (const auto &g : gevallen) {
        double grens = 0;
        KostengrensT k{.soort = 3, .woningwaarde = g.woningwaarde, .verbouwing = 10000, .kosten = 5000,
                       .huidig = g.huidig, .energie = g.energie, .marktwaarde = g.marktwaarde};
        EXPECT_DOUBLE_EQ(kostengrens(omgeving.test, k, grens), g.verwacht) << g.huidig;
        EXPECT_DOUBLE_EQ(grens, g.grens);
    }
    double grens = 7;
    EXPECT_DOUBLE_EQ(kostengrens(omgeving.test, KostengrensT{.soort = 0}, grens), 0);
    EXPECT_DOUBLE_EQ(grens, 7);
}

// ---- NHG explanation -----------------------------------------------------------------------

TEST(ToetsNHGNorm, AnExistingHomeExplainsTheCostsWithTheShareOfTheYear)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    t.SoortTransactie = 2;
    t.Starterslening = 20000;
    EXPECT_EQ(t.ToetsNHGNorm(470000, 300000, 0), 17);
    EXPECT_EQ(t.Uitleg.first(), QStringLiteral("<b>NHG-norm overschreden.</b><p>"));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral(
        "De maximale lening onder NHG is 106% van de kosten van verkrijgen van eigendom van het onderpand")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral(" plus € 20.000  aan starterslening.<br/>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("<li>Minimum van de marktwaarde en de 97% van de koopsom v.o.n.</li>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("vermeerderd met maximaal 6% voor bijkomende kosten, wordt dit "
                                                 "€ 490.000.<br/>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral(
        "Voorts geldt dat de lening niet meer mag bedragen dan 100% van de marktwaarde (na verbouwing) (100% = "
        "€ 320.000). Indien er sprake is van energiebesparende voorzieningen dan mag de lening maximaal 106% van de "
        "marktwaarde zijn.<br/>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("Hiervan is € 20.000 starterslening, dus het maximum bedrag is "
                                                 "€ 470.000<br/>")));
    // Two ways out: without NHG, or a loan within the NHG maximum.
    ASSERT_GE(t.Uitleg.size(), 2);
    EXPECT_EQ(t.Uitleg[t.Uitleg.size() - 2], QStringLiteral("<li>Vraag de hypotheek aan zonder NHG.<p>"));
    EXPECT_EQ(t.Uitleg.last(), QStringLiteral("<li>Of verlaag de hypotheek tot het maximum onder NHG, bijvoorbeeld met "
                                              "meer eigen middelen bij de financiering.<p>"));
}

TEST(ToetsNHGNorm, ANewBuildNamesTheResidualDebtAndEndsWithTheAdvice)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    t.SoortTransactie = 1;
    EXPECT_EQ(t.ToetsNHGNorm(420000, 300000, 15000), 17);
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral(".<br/>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("<li>Meerwerk</li>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("Hierbij wordt er vanuit gegaan dat de restschuld van  € 15.000 "
                                                 "meegefinancierd kan en mag worden.<br/>")));
    EXPECT_TRUE(heeftRegel(t.Uitleg, QStringLiteral("(100% = € 285.000)")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("<p>") + BlackboxMaximaalT::Vet(QStringLiteral("Advies")) +
                                  QStringLiteral("<p>")));
}

// Under the norms of 2026 a new build is guaranteed up to its costs, with
// no surcharge: the explanation says 100 %, and the limit is the price with
// the extra work (425.000 + 12.000), not 105 % of it.
TEST(ToetsNHGNorm, ANewBuildUnderTheShippedNormsIsGuaranteedUpToItsCosts)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    double grens = 0;
    EXPECT_DOUBLE_EQ(kostengrens(t, KostengrensT{.soort = 1, .koopsom = 425000, .woningwaarde = 437000,
                                                 .verbouwing = 12000},
                                 grens),
                     437000);
    t.SoortTransactie = 1;
    EXPECT_EQ(t.ToetsNHGNorm(450000, 437000, 0), 17);
    const QString uitleg = t.Uitleg.join(QString());
    EXPECT_TRUE(uitleg.contains(QStringLiteral(
        "De maximale lening onder NHG is 100% van de kosten van verkrijgen van eigendom van het onderpand")))
        << uitleg.toStdString();
    EXPECT_FALSE(uitleg.contains(QStringLiteral("105%"))) << uitleg.toStdString();
    EXPECT_FALSE(uitleg.contains(QStringLiteral("0% voor bijkomende kosten"))) << uitleg.toStdString();
    EXPECT_FALSE(uitleg.contains(QStringLiteral("rekent altijd met 0%"))) << uitleg.toStdString();
}

// A loan over the NHG limit of a new build of 410.500 with 6.500 of
// energy-saving measures: the limit 410.500 + 6.500 = 417.000 is named as
// what it is, not as 100 % of the value, and the measures are among the
// costs NHG lends.
TEST(ToetsNHGNorm, ANewBuildWithEnergyMoneyNamesTheValueAndTheMoneyItAdds)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    t.SoortTransactie = 1;
    t.WoningwaardeGebruikt = 410500;
    EXPECT_EQ(t.ToetsNHGNorm(417000, 417000, 0), 17);
    const QString uitleg = t.Uitleg.join(QString());
    EXPECT_TRUE(uitleg.contains(QStringLiteral(
        "Voorts geldt dat de lening niet meer mag bedragen dan 100% van de marktwaarde (€ 410.500) plus € 6.500 aan "
        "energiebesparende voorzieningen (ten hoogste 6% van de marktwaarde), samen € 417.000.<br/>")))
        << uitleg.toStdString();
    EXPECT_FALSE(uitleg.contains(QStringLiteral("(100% = € 417.000)"))) << uitleg.toStdString();
    EXPECT_TRUE(uitleg.contains(QStringLiteral("<li>Energiebesparende voorzieningen"))) << uitleg.toStdString();
}

// The share with energy-saving measures is the year's figure on every road
// the explanation names it, a purchase as well as an increase.
TEST(ToetsNHGNorm, ThePurchasesNameTheEnergySavingShareOfTheYear)
{
    static MaximaalProductDbBouwerT energieDb(QStringLiteral("UPDATE WaardenAllerlei SET waarde = 0.08 WHERE ID = 390;\n"));
    NormToetsOmgevingT omgeving(&energieDb.db());
    BlackboxMaximaalT &t = omgeving.test;
    for (std::uint8_t soort : {1, 2}) {
        t.SoortTransactie = soort;
        t.Koopsom = 300000;
        t.Uitleg.clear();
        EXPECT_EQ(t.ToetsNHGNorm(280000, 290000, 0), 17) << int(soort);
        const QString uitleg = t.Uitleg.join(QString());
        EXPECT_TRUE(uitleg.contains(QStringLiteral("dan mag de lening maximaal 108% van de marktwaarde zijn.")))
            << int(soort) << ": " << uitleg.toStdString();
        EXPECT_FALSE(uitleg.contains(QStringLiteral("maximaal 106% van de marktwaarde")))
            << int(soort) << ": " << uitleg.toStdString();
    }
}

TEST(ToetsNHGNorm, AnIncreaseOrRefinancingExplainsOnlyWhenTheMaximumIsBelowTheMortgage)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    t.Hypotheekbedrag = 300000;
    t.Verbouwingskosten = 20000;
    t.Kosten = 4000;
    for (std::uint8_t soort : {3, 4, 5, 6}) {
        t.SoortTransactie = soort;
        t.Uitleg.clear();
        EXPECT_EQ(t.ToetsNHGNorm(300000, 320000, 0), 0) << int(soort);
        EXPECT_TRUE(t.Uitleg.isEmpty());
        EXPECT_EQ(t.ToetsNHGNorm(250000, 320000, 0), 17) << int(soort);
        // The shares follow the year's margins: 100 % of the value, 106 % with energy saving.
        EXPECT_TRUE(heeftRegel(t.Uitleg, QStringLiteral("niet meer mag bedragen dan 100% van de marktwaarde en in "
                                                        "combinatie met verbouwing, niet meer dan 100% van de "
                                                        "marktwaarde NA verbouwing.<p>")));
        EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("Indien er sprake is van energiebesparende voorzieningen dan mag "
                                                     "de lening maximaal 106% van de marktwaarde zijn.<br/>")));
    }
    t.SoortTransactie = 4;
    t.Uitleg.clear();
    t.ToetsNHGNorm(250000, 320000, 0);
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("De maximale aanvullende lening bij NHG is € 24.000.<p>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("tot een maximum van € 320.000 (incl. huidige restschuld box 1)<p>")));

    t.SoortTransactie = 3;
    t.HuidigeHypotheek = 350000;
    t.Marktwaarde = 330000;
    t.Uitleg.clear();
    t.ToetsNHGNorm(250000, 320000, 0);
    EXPECT_TRUE(heeftRegel(t.Uitleg, QStringLiteral("De aanwezig ONDERWAARDE op het onderpand")));
    EXPECT_EQ(t.Uitleg.last(), QStringLiteral("Het is wel mogelijk om bestaande hypothecaire leningen die in box 1 "
                                              "vallen, over te sluiten.<p>"));

    for (std::uint8_t soort : {0, 7}) {
        t.SoortTransactie = soort;
        t.Uitleg.clear();
        EXPECT_EQ(t.ToetsNHGNorm(100000, 320000, 0), 0);
        EXPECT_TRUE(t.Uitleg.isEmpty());
    }
}

// ---- Forced-sale value -------------------------------------------------------------------------

TEST(ExecutiewaardeMaatschappij, Lender294CountsExtraWorkUpToItsScale)
{
    NormToetsOmgevingT omgeving;
    omgeving.regels(294).bedrag(27, 100);
    BlackboxMaximaalT &t = omgeving.test;
    t.SoortTransactie = 1;
    t.Marktwaarde = 400000;
    t.Meerwerk = 200000;
    // (400,000 - 300,000) × 0.15 + 75,000 = 90,000 of the extra work counts.
    EXPECT_DOUBLE_EQ(t.BerekenExecutiewaardeMaatschappij(294, false), 490000);
    EXPECT_DOUBLE_EQ(t.ExecutiewaardeGebruikt, 490000);
    EXPECT_EQ(t.MaatschappijId, 294);

    // Below 300,000 a quarter of the value, with the lender's factor.
    omgeving.regels(294).bedrag(26, 0.9);
    t.MaatschappijId = -1;
    t.Marktwaarde = 200000;
    t.Meerwerk = 80000;
    EXPECT_DOUBLE_EQ(t.BerekenExecutiewaardeMaatschappij(294, false), 0.9 * 250000);
}

TEST(ExecutiewaardeMaatschappij, TheLendersCapsAndGroups)
{
    const struct
    {
        int id;
        const char *groep;
        double marktwaarde, meerwerk, renteverlies, verwacht;
    } gevallen[] = {
        // x at most 0.1 × m, interest part 5 % of m + x.
        {18, "", 300000, 50000, 0, 330000 * 1.05},
        // Head lender BOS: (m + min(0.2 m, extra work) + min(5 % of that, interest loss)) / 1.2.
        {500, "BOS", 300000, 100000, 10000, 370000 / 1.2},
        // A UCB lender counts extra work up to a quarter and the interest loss up to 5 % of m.
        {501, "UCB", 200000, 80000, 20000, 200000 + 10000 + 50000},
        // Lender 86 rounds 108 % to thousands.
        {86, "", 301234, 0, 0, 325000},
    };
    for (const auto &g : gevallen) {
        NormToetsOmgevingT omgeving;
        RegelTabelT &regels = omgeving.regels(g.id);
        regels.bedrag(27, 100).bedrag(125, 10);
        if (*g.groep)
            regels.groep(QString::fromLatin1(g.groep));
        BlackboxMaximaalT &t = omgeving.test;
        t.SoortTransactie = 1;
        t.Marktwaarde = g.marktwaarde;
        t.Meerwerk = g.meerwerk;
        t.Renteverlies = g.renteverlies;
        EXPECT_NEAR(t.BerekenExecutiewaardeMaatschappij(g.id, false), g.verwacht, 1e-6) << g.id;
    }
}

TEST(ExecutiewaardeMaatschappij, GivenValuesReportsAndMissingTablesTakeTheirOwnRoute)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    t.SoortTransactie = 1;
    t.Marktwaarde = 300000;
    t.Meerwerk = 30000;
    t.Renteverlies = 6000;
    t.VolumeMeerwerk = 24000;
    t.Executiewaarde = 250000;
    EXPECT_DOUBLE_EQ(t.BerekenExecutiewaardeMaatschappij(294, true), 250000);

    t.TaxatieRapportAanwezig = true;
    EXPECT_DOUBLE_EQ(t.BerekenExecutiewaardeMaatschappij(294, false), 250000);

    // Tables that cannot be loaded: the fixed formulas.
    t.TaxatieRapportAanwezig = false;
    t.MaatschappijId = -1;
    omgeving.factory.foutBijMaken = QStringLiteral("geen verbinding");
    EXPECT_DOUBLE_EQ(t.BerekenExecutiewaardeMaatschappij(294, false), 360000 / 1.2);
    t.SoortTransactie = 2;
    t.Verbouwingskosten = 20000;
    t.MaatschappijId = -1;
    EXPECT_DOUBLE_EQ(t.BerekenExecutiewaardeMaatschappij(294, false), 310000 * 0.9);
    EXPECT_DOUBLE_EQ(t.ExecutiewaardeGebruikt, 310000 * 0.9);
}

TEST(Executiewaarde, TheFormsOfTheCallers)
{
    // Lender -1: market value, extra work and interest loss × 100 / 120.
    EXPECT_DOUBLE_EQ(BerekenExecutiewaarde(true, kGeenGeldverstrekker, false, 100000, 15000, 5000, 0, 0, 0, 0),
                     100000);
    // A valuation report's value, rounded to whole euros.
    EXPECT_DOUBLE_EQ(BerekenExecutiewaarde(true, 294, true, 100000, 0, 0, 0, 0, 250000.5, 0), 250000);
    // Without calculating: the market value with the renovation's share ×
    // the settings' percentage (shipped: 100 % and 0.9).
    EXPECT_DOUBLE_EQ(BerekenExecutiewaarde(false, 294, false, 200000, 0, 0, 20000, 0, 0, 0), 198000);

    // Through the lender's rules, with the new-build amounts in place.
    NormToetsOmgevingT omgeving;
    omgeving.regels(294).bedrag(27, 100);
    ExecutiewaardeInvoerT invoer;
    invoer.marktwaarde = 400000;
    invoer.meerwerkNieuwbouw = 200000;
    EXPECT_DOUBLE_EQ(BerekenExecutiewaarde(true, 294, false, invoer, KostenBronnenT{&omgeving.productDb}), 490000);

    // The collateral page's proposal.
    EXPECT_DOUBLE_EQ(BerekenExecutiewaardeOnderpand(false, false, 300000, 0), 270000);
    EXPECT_DOUBLE_EQ(BerekenExecutiewaardeOnderpand(true, true, 300000, 255555.5), 255556);
    EXPECT_DOUBLE_EQ(BerekenExecutiewaardeOnderpand(true, false, 300000, 0), 250000);

    // The construction-value window.
    BlackboxMaximaalT &t = omgeving.test;
    t.Marktwaarde = 400000;
    t.Meerwerk = 200000;
    EXPECT_DOUBLE_EQ(t.getExecutiewaarde(false, 294, false), 490000);
    EXPECT_DOUBLE_EQ(t.getExecutiewaarde(false, kGeenGeldverstrekker, false), 500000);
}

// ---- The lender's housing-cost table ---------------------------------------------------------

namespace {

BlackboxValidatieArrayT rij(double aMin, double aMax, double aPercentage, double aRenteMin = -100,
                            double aRenteMax = 100)
{
    BlackboxValidatieArrayT r;
    r.MinBedrag = aMin;
    r.MaxBedrag = aMax;
    r.Percentage = aPercentage;
    r.GrensMin = aRenteMin;
    r.GrensMax = aRenteMax;
    return r;
}

} // namespace

TEST(WoonquoteMaatschappij, RowsBandsProgressionAndCaps)
{
    NormToetsOmgevingT omgeving;
    RegelTabelT &regels = omgeving.regels(128);
    regels.tabel(255, {rij(10000, 30000, 20), rij(30000, 60000, 25), rij(60000, 100000, 30),
                       rij(40000, 50000, 40, 5, 100), rij(120000, 200000, 35)});
    omgeving.laad(128);
    BlackboxMaximaalT &t = omgeving.test;
    t.GeboortedatumClient = MakeDate(1, 1, 1980);
    const struct
    {
        double inkomen, rente, verwacht;
    } gevallen[] = {
        {45000, 4, 25},   // the rate band leaves out the row from 5 %
        {45000, 5.5, 40}, // inside it the last matching row wins
        {30000, 4, 25},   // a lower bound belongs to its row
        {5000, 4, 20},    // below every row: the lowest
        {200000, 4, 35},  // at the highest upper bound: that row
        {110000, 4, 0},   // in a gap
        {0, 4, 0},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(t.getWoonquoteMaatschappij(false, g.inkomen, g.rente, 1, 2, 0), g.verwacht) << g.inkomen;

    // Progressive: each slice at its own row, lender 128 to one decimal:
    // (20,000 × 20 % + 15,000 × 25 %) / 45,000 = 17.2 %.
    regels.ja(56, true);
    omgeving.laad(128);
    EXPECT_DOUBLE_EQ(t.getWoonquoteMaatschappij(false, 45000, 4, 0, 0, 0), 17.2);

    // Rule 59 caps the percentage.
    regels.ja(56, false).bedrag(59, 22);
    omgeving.laad(128);
    EXPECT_DOUBLE_EQ(t.getWoonquoteMaatschappij(false, 45000, 4, 0, 0, 0), 22);
}

TEST(WoonquoteMaatschappij, TheTablesOfRule257AndOfTheStatePensionAge)
{
    NormToetsOmgevingT omgeving;
    RegelTabelT &regels = omgeving.regels(43);
    regels.tabel(255, {rij(0, 1000000, 20)}).tabel(257, {rij(0, 1000000, 25)}).tabel(259, {rij(0, 50000, 30),
                                                                                          rij(50000, 1000000, 33)});
    omgeving.laad(43);
    BlackboxMaximaalT &t = omgeving.test;
    t.GeboortedatumClient = MakeDate(1, 1, 1980);
    EXPECT_DOUBLE_EQ(t.getWoonquoteMaatschappij(false, 40000, 4, 0, 0, 20000), 20);
    EXPECT_DOUBLE_EQ(t.getWoonquoteMaatschappij(true, 40000, 4, 0, 0, 20000), 25);
    // Past the state-pension age at the reference date; lender 43 adds the
    // extra income.
    t.GeboortedatumClient = MakeDate(1, 1, 1950);
    EXPECT_DOUBLE_EQ(t.getWoonquoteMaatschappij(false, 40000, 4, 0, 0, 20000), 33);
    t.Peildatum = MakeDate(1, 1, 2000);
    EXPECT_DOUBLE_EQ(t.getWoonquoteMaatschappij(false, 40000, 4, 0, 0, 20000), 20);
}

// ---- Charges of the credits -----------------------------------------------------------------------

TEST(LastenVerplichtingen, CreditsAndStudentLoansByTheNormsOf2026)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    double client = -1;
    double partner = -1;
    t.DoorlopendKredietClient = 10000;
    t.AflopendKredietClient = 5000;
    t.DoorlopendKredietPartner = -300; // not above 0: left out
    t.getLastenVerplichtingen(client, partner);
    EXPECT_DOUBLE_EQ(client, 3600);
    EXPECT_DOUBLE_EQ(partner, 0);

    t.NHG = true;
    t.LastenKredietenClient = 100;
    t.LastenKredietenPartner = 50;
    t.getLastenVerplichtingen(client, partner);
    EXPECT_DOUBLE_EQ(client, 1200);
    EXPECT_DOUBLE_EQ(partner, 600);

    // A student loan: 12 × the DUO instalment × the factor of the mortgage's
    // debit rate (≤ 1,5 %: 1,05; ≤ 2 %: 1,10; ≤ 2,5 %: 1,15; ... > 6,5 %:
    // 1,45). A debt without an instalment weighs nothing: the old rule of a
    // share of the original debt is gone.
    t.NHG = false;
    t.DoorlopendKredietClient = 0;
    t.AflopendKredietClient = 0;
    t.StudieschuldMaandlastClient = 150;
    t.StudieschuldClient = 40000;
    t.StudieschuldPartner = 20000;
    const struct
    {
        double rente, client;
    } gevallen[] = {{1.5, 12 * 150 * 1.05}, {1.9, 12 * 150 * 1.10}, {2.0, 12 * 150 * 1.10},
                    {2.3, 12 * 150 * 1.15}, {4.1, 12 * 150 * 1.30}, {9.0, 12 * 150 * 1.45}};
    for (const auto &g : gevallen) {
        t.getLastenVerplichtingen(client, partner, g.rente);
        EXPECT_NEAR(client, g.client, 1e-9) << g.rente;
        EXPECT_DOUBLE_EQ(partner, 0) << "a debt without an instalment";
    }
    // Without a rate given: the new loan parts' rate weighted by amount,
    // else the test rate of the run, else the capital rate (5,0 in 2026).
    t.getLastenVerplichtingen(client, partner);
    EXPECT_NEAR(client, 12 * 150 * 1.30, 1e-9);
    t.Toetsrente = 1.5;
    t.getLastenVerplichtingen(client, partner);
    EXPECT_NEAR(client, 1890, 1e-9);
    // 100.000 at 3,4 % and 300.000 at 4,2 %: (340 + 1.260) / 4.000 = 4,0 %,
    // factor 1,25: 12 × 150 × 1,25 = 2.250.
    t.Leningdelen.resize(2);
    t.Leningdelen[0].Bedrag = 100000;
    t.Leningdelen[0].Rente = 3.4;
    t.Leningdelen[1].Bedrag = 300000;
    t.Leningdelen[1].Rente = 4.2;
    EXPECT_NEAR(t.getDebetrenteHypotheek(), 4.0, 1e-12);
    t.getLastenVerplichtingen(client, partner);
    EXPECT_NEAR(client, 2250, 1e-9);
    EXPECT_NEAR(t.StudieschuldFactorGebruikt, 1.25, 1e-12);
    EXPECT_NEAR(t.StudieschuldLastClient, 2250, 1e-9);
}

TEST(LastenVerplichtingen, WithoutTheFactorTableTheInstalmentCountsAsItIs)
{
    MaximaalProductDbBouwerT zonder(QStringLiteral("DROP TABLE StudieschuldFactor;"));
    NormToetsOmgevingT omgeving(&zonder.db());
    BlackboxMaximaalT &t = omgeving.test;
    t.StudieschuldMaandlastClient = 150;
    t.StudieschuldClient = 40000;
    double client = 0;
    double partner = 0;
    t.getLastenVerplichtingen(client, partner, 1.9);
    EXPECT_DOUBLE_EQ(client, 1800);
}

// ---- Offer validity -------------------------------------------------------------------------------

namespace {

class OfferteTest : public ::testing::Test
{
protected:
    OfferteTest() { omgeving.regels(50).integer(76, 6).integer(87, 3).integer(28, 14); }

    std::uint8_t toets(int aMaandenVooruit)
    {
        omgeving.test.Ingangsdatum = AddMonths(aMaandenVooruit, Today());
        tekst.clear();
        return omgeving.test.ToetsOfferteGeldigheid(tekst, omgeving.mij);
    }

    NormToetsOmgevingT omgeving;
    QString tekst;
};

} // namespace

TEST_F(OfferteTest, APassingDateBeyondTheValidityNeedsAnExtensionOrIsTooFar)
{
    omgeving.test.Uitleg << QStringLiteral("oud");
    EXPECT_EQ(toets(7), 0);
    EXPECT_EQ(tekst, QStringLiteral("Offerteverlenging nodig"));
    EXPECT_EQ(omgeving.test.Uitleg,
              (QStringList{QStringLiteral("<b>Deze offerte moet verlengd worden om de passeerdatum te halen.</b><p>"),
                           QStringLiteral("Deze geldverstrekker kent een offerte acceptatie duur van 14 dagen."),
                           QStringLiteral("Een geaccepteerde offerte heeft een geldigheid van 6 maanden.<br/>"),
                           QStringLiteral("Maximale passeerdatum zonder verlenging: 15-07-2026<p>"),
                           QStringLiteral("Als deze periode verstreken is, is er nog een verlenging mogelijk van  3 "
                                          "maanden."),
                           QStringLiteral("Let op, verlengen van een offerte brengt vaak extra kosten met zich mee "
                                          "en/of een afname verplichting.<br/>"),
                           QStringLiteral("Maximale passeerdatum met verlenging: 15-10-2026<p>")}));

    EXPECT_EQ(toets(10), 19);
    EXPECT_EQ(tekst, QStringLiteral("Passeerdatum te ver"));
    EXPECT_EQ(omgeving.test.Uitleg.first(),
              QStringLiteral("<b>De passeerdatum ligt te ver in de toekomst voor deze geldverstrekker. Deze offerte "
                             "zal niet worden geaccepteerd.</b><p>"));
}

TEST_F(OfferteTest, WithinTheValidityOrWithoutItsRuleNothingIsWritten)
{
    EXPECT_EQ(toets(6), 0);
    EXPECT_TRUE(tekst.isEmpty());
    EXPECT_EQ(toets(-1), 0);
    EXPECT_TRUE(omgeving.test.Uitleg.isEmpty());

    omgeving.mij.GUID = 60;
    omgeving.regels(60).integer(76, 0);
    EXPECT_EQ(toets(12), 0);
    EXPECT_TRUE(tekst.isEmpty());
}

TEST_F(OfferteTest, TheExtensionRuleOfANewBuildAndLendersWithoutExtension)
{
    omgeving.test.SoortTransactie = 1;
    // The new build's own extension rule: absent, 0 and 2 months.
    const struct
    {
        int id;
        int verlenging; // -1: absent
        std::uint8_t status;
        const char *regel;
    } gevallen[] = {
        {51, -1, 19, "Het is niet bekend of deze geldverstrekker mogelijkheid tot verlenging heeft.<p>"},
        {52, 0, 19, "Deze geldverstrekker heeft GEEN mogelijkheid tot verlenging.<p>"},
        {53, 2, 0, "Als deze periode verstreken is, is er nog een verlenging mogelijk van  2 maanden."},
    };
    for (const auto &g : gevallen) {
        omgeving.mij.GUID = g.id;
        RegelTabelT &regels = omgeving.regels(g.id);
        regels.integer(76, 6).integer(87, 3);
        if (g.verlenging >= 0)
            regels.integer(135, g.verlenging);
        EXPECT_EQ(toets(7), g.status) << g.id;
        EXPECT_TRUE(omgeving.test.Uitleg.contains(QString::fromUtf8(g.regel))) << g.id;
    }
}

TEST_F(OfferteTest, TheTwoOrFourMonthOffers)
{
    omgeving.mij.GUID = 211;
    omgeving.regels(211).integer(76, 6).integer(87, 3);
    EXPECT_EQ(toets(3), 19);
    EXPECT_EQ(tekst, QStringLiteral("Kies 4 maanden !"));
    EXPECT_EQ(omgeving.test.Uitleg.last(), QStringLiteral("Geef dit aan bij de productkenmerken van Leefmeer.<p>"));

    // With the four-month option the offer runs its six months.
    omgeving.test.OpslagTransparantOfferteLengte = 0.1;
    EXPECT_EQ(toets(3), 0);
    EXPECT_TRUE(tekst.isEmpty());

    // Four months chosen, but past the extension.
    omgeving.mij.GUID = 267;
    omgeving.regels(267).integer(76, 2).integer(87, 1);
    omgeving.test.ProductKenmerk34 = true;
    EXPECT_EQ(toets(4), 19);
    EXPECT_EQ(tekst, QStringLiteral("4 maanden gekozen"));
    EXPECT_TRUE(heeftRegel(omgeving.test.Uitleg, QStringLiteral("MoneYou Easy Hypotheek maar deze hypotheek is dan "
                                                                "niet op de gewenste passeerdatum mogelijk.<p>")));
}

TEST_F(OfferteTest, Lender177ExplainsItsDrawingArrangement)
{
    omgeving.mij.GUID = 177;
    omgeving.regels(177).integer(76, 6).integer(87, 3);
    EXPECT_EQ(toets(8), 0);
    EXPECT_EQ(omgeving.test.Uitleg.last(), QStringLiteral("De vergoeding over het depot bedraagt hypotheekrente minus "
                                                          "1%.<br/>"));
}
