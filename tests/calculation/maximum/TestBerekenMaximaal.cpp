// The maximum-mortgage test of one lender: the start, the NHG limits of
// 2026, the negative test rates, the acceptance checks, the results, the
// energy exemption of 2026 and the explanation.

#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalRun.h"
#include "products/productdb/ProductDb.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"
#include "tests/calculation/maximum/SpecifiekTestSupport.h"

#include <optional>

#include <gtest/gtest.h>

#include <QLocale>
#include <QSqlQuery>
#include <QStringList>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Test lenders with rates for a ten-year period up to 125 % of the
// forced-sale value (with and without NHG): 1 "Testbank", 4 "Geen bestaand"
// (refuses existing homes), 240 (BOS Budget), 272 (an ING lender) and 45 of
// the NIB group (outside ZLBH); 2 has no ten-year period and 3 rates only up to
// 80 % of the forced-sale value.
MaximaalProductDbBouwerT &lenerRunDb()
{
    static MaximaalProductDbBouwerT theDb([] {
        QString sql = testGeldverstrekkers();
        const QList<QPair<int, QString>> leners = {{1, "Testbank"},    {2, "Zonder tienjaars"},
                                                   {3, "Smalle rente"}, {4, "Geen bestaand"},
                                                   {240, "BOS Budget"}, {272, "ING Test"},
                                                   {45, "NIB Bank"},    {46, "Argenta Test"}};
        for (const auto &[id, naam] : leners)
            sql += QStringLiteral("INSERT OR REPLACE INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, "
                                  "HDNMaatschappijNaam, HeeftValidatieInfo, actief) VALUES (%1, '%2', '%2', '', "
                                  "'L%1', 'L%1', 1, 1);\n"
                                  "INSERT INTO Lening VALUES ('TL%1', 'Annuiteit %1', %1, 1, 2, 46350, 0, 0, 0, 0, "
                                  "'TL', 'Annuiteit', 'TL%1', 0, 0, 0);\n")
                       .arg(id)
                       .arg(naam);
        // A lender as the shipped data describes one: an HDN code beside an HDN
        // name that begins with it.
        sql += QStringLiteral("INSERT OR REPLACE INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, "
                              "HDNcode, HDNMaatschappijNaam, HeeftValidatieInfo, actief) VALUES (47, 'Kustlicht Test', "
                              "'Kustlicht Test', '', 'L47', 'KL', 'KL Argenta', 1, 1);\n"
                              "INSERT INTO Lening VALUES ('TL47', 'Annuiteit 47', 47, 1, 2, 46350, 0, 0, 0, 0, "
                              "'TL', 'Annuiteit', 'TL47', 0, 0, 0);\n");
        // Lenders 18 and 86 of the shared test lenders get a product too.
        for (int id : {18, 86})
            sql += QStringLiteral("INSERT INTO Lening VALUES ('TL%1', 'Annuiteit %1', %1, 1, 2, 46350, 0, 0, 0, 0, "
                                  "'TL', 'Annuiteit', 'TL%1', 0, 0, 0);\n")
                       .arg(id);
        for (int id : {1, 3, 4, 240, 272, 45, 46, 47, 18, 86})
            sql += QStringLiteral("INSERT INTO RVP VALUES ('TL%1-10', 'TL%1', '10 jaar vast', 1, 0, 120, 0, 0, 0, 0, "
                                  "10);\n")
                       .arg(id);
        for (int id : {1, 4, 240, 272, 45, 46, 47, 18, 86})
            sql += QStringLiteral("INSERT INTO Rentes VALUES ('TL%1-10', 4.5, 0, 125, 0, 46023);\n"
                                  "INSERT INTO Rentes VALUES ('TL%1-10', 4.3, 0, 125, 1, 46023);\n")
                       .arg(id);
        sql += QStringLiteral("INSERT INTO RVP VALUES ('TL2-5', 'TL2', '5 jaar vast', 1, 0, 60, 0, 0, 0, 0, 5);\n"
                              "INSERT INTO Rentes VALUES ('TL2-5', 4.0, 0, 125, 0, 46023);\n"
                              "INSERT INTO Rentes VALUES ('TL3-10', 4.5, 0, 80, 0, 46023);\n"
                              "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HoofdCode, "
                              "actief) VALUES (460, 'Groep NIB', 'Groep NIB', '', 'GNIB', 'NIB', 1);\n"
                              "INSERT INTO MaatschappijRelatie VALUES (460, 45);\n"
                              "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HoofdCode, "
                              "actief) VALUES (461, 'Groep ARG', 'Groep ARG', '', 'GARG', 'ARG', 1);\n"
                              "INSERT INTO MaatschappijRelatie VALUES (461, 46);\n");
        // A product line of the ING lender under a label of its own.
        sql += QStringLiteral("INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID) VALUES "
                              "('OBT', 'Oranjebank Testhypotheek', 272, 272);\n");
        return sql;
    }());
    return theDb;
}

// A case that passes at the test lenders: an existing home bought for and
// worth 300,000 (forced-sale value 270,000 given), a loan of 250,000, a client
// born in 1985 with a salary of 80,000 who owns the home, a test rate of 5 %
// entered for ten years over thirty years. Every test lender (and lender 0)
// accepts every kind of transaction, NHG and renovation, lends 100 % of the
// forced-sale value and tests the housing cost at a flat 25 %.
class LenerRunT : public NormToetsOmgevingT
{
public:
    LenerRunT() : NormToetsOmgevingT(&lenerRunDb().db())
    {
        for (int id : {0, 900, 1, 2, 3, 4, 240, 272, 45, 46, 47, 18, 86}) {
            RegelTabelT &r = regels(id);
            r.tabel(255, {woonquoteRij(0, 1e9, 25)}).bedrag(18, 100);
            if (id != 86) // lender 86 lends on 85 % of the market value instead
                r.bedrag(15, 100);
            for (int ja : {9, 106, 107, 113, 114, 116, 150, 151, 152})
                r.ja(ja, true);
        }
        regels(0).bedrag(14, 470000);
        regels(900).bedrag(14, 470000);
        regels(4).ja(107, false);
        BlackboxMaximaalT &t = test;
        t.SoortTransactie = 2;
        t.Koopsom = 300000;
        t.Marktwaarde = 300000;
        t.MarktwaardeVoorVerbouwing = 300000;
        t.Executiewaarde = 270000;
        t.ExecutiewaardeBekend = true;
        t.Hypotheekbedrag = 250000;
        t.ToetsrenteVast = true;
        t.ToetsrenteOpgegeven = 5;
        t.ToetsRVPMaanden = 120;
        t.LooptijdJaren = 30;
        t.GeboortedatumClient = MakeDate(1, 6, 1985);
        t.ClientEigenaar = true;
        InkomenPartT &deel = t.InkomenClient.GetInkomenUitVerband(t.InkomenClient.AantalDienstverbanden++);
        deel.Salaris = 80000;
        deel.DertiendeMaand = false;
    }

    // An NHG case on the 2026 figures: lender 0, a loan of aBedrag.
    void nhg(double aBedrag)
    {
        test.NHG = true;
        test.Hypotheekbedrag = aBedrag;
    }

    std::uint8_t run(int anId, const MaximaalBerekeningT *aBerekening = nullptr, double anOudRegime = 0)
    {
        return test.BerekenMaximaal(anId, QString(), aBerekening, 0, anOudRegime, false);
    }
};

bool bevat(const QStringList &aLijst, const QString &aTekst)
{
    return heeftRegel(aLijst, aTekst);
}

// The construction of one annuity part of aBedrag at 5 %, ten years fixed
// over thirty years.
void eenAnnuiteit(BlackboxMaximaalT &t, double aBedrag)
{
    TLeningDeel deel;
    deel.Bedrag = aBedrag;
    deel.RVPMaanden = 120;
    deel.Rente = 5;
    deel.LooptijdMaanden = 360;
    deel.SoortHypotheek = 1;
    t.Leningdelen = {deel};
    t.HeeftLeningdelen = true;
}

} // namespace

// ---- The start of the run ---------------------------------------------------------------------

TEST(BerekenMaximaalStart, LenderZeroSwitchesNHGOnAndTestsTheGeneralOrTheNHGNormTables)
{
    {
        LenerRunT o;
        o.run(0);
        EXPECT_TRUE(o.test.NHG);
        EXPECT_EQ(o.test.MaatschappijId, 0);
    }
    {
        LenerRunT o;
        o.test.NHGNormToets = true;
        o.run(0);
        EXPECT_TRUE(o.test.NHG);
        EXPECT_EQ(o.test.MaatschappijId, 900);
    }
}

TEST(BerekenMaximaalStart, MissingTablesStopWithSevenAndNoMaximum)
{
    LenerRunT o;
    o.factory.foutBijMaken = QStringLiteral("Geen verbinding met de productdatabase");
    o.test.MaxHypotheek = 123;
    EXPECT_EQ(o.run(1), 7);
    EXPECT_EQ(o.test.Status, 7);
    EXPECT_EQ(o.test.ToetsUitkomst, 7);
    EXPECT_EQ(o.test.StatusTekst, QStringLiteral("Geen validatie aanwezig"));
    EXPECT_EQ(o.test.MaxHypotheek, 0);
    EXPECT_TRUE(o.test.InkomenUitleg.isEmpty());
}

TEST(BerekenMaximaalStart, AFictiveLenderReturnsAtOnce)
{
    LenerRunT o;
    std::uint8_t verwacht = 0;
    {
        LenerRunT ander;
        ASSERT_TRUE(ander.test.BerekenFictieveMaatschappij(135, verwacht));
    }
    EXPECT_EQ(o.run(135), verwacht);
    EXPECT_FALSE(bevat(o.test.Uitleg, QStringLiteral("MAXIMAALTOETS VOOR")));
    EXPECT_TRUE(o.test.InkomenUitleg.isEmpty());
    EXPECT_EQ(o.test.MaatschappijId, -1); // no tables were loaded
}

// ---- A passing run ------------------------------------------------------------------------------

TEST(BerekenMaximaal, APassingCaseReportsTheLowestMaximumAndKeepsTheInputAsGiven)
{
    LenerRunT o;
    const MaximaalInvoerT voor = o.test.invoer();
    EXPECT_EQ(o.run(1), 0) << o.test.StatusTekst.toStdString();
    const BlackboxMaximaalT &t = o.test;
    EXPECT_EQ(t.Status, 0);
    EXPECT_GT(t.MaxHypotheek, 0);
    EXPECT_LE(t.MaxHypotheek, t.MaxHypotheekInkomenNorm);
    // 100 % of the market value of 300,000 (the 2026 margin is 0).
    EXPECT_DOUBLE_EQ(t.MaxHypotheekMarktwaarde, 300000);
    EXPECT_LE(t.MaxHypotheek, 300000);
    EXPECT_DOUBLE_EQ(t.MaxHypotheekOnderpand, 270000); // 100 % of the given forced-sale value
    EXPECT_DOUBLE_EQ(t.ExecutiewaardeGebruikt, 270000);
    EXPECT_DOUBLE_EQ(t.ToetsinkomenTotaal, 80000);
    EXPECT_DOUBLE_EQ(t.Toetsrente, 5.0);
    EXPECT_DOUBLE_EQ(t.RenteMaatschappij, 4.5); // the lender's own rate
    EXPECT_TRUE(t.ToetsActief);
    EXPECT_EQ(t.LooptijdJarenToets, 30);
    ASSERT_FALSE(t.Uitleg.isEmpty());
    EXPECT_EQ(t.Uitleg.first(), QStringLiteral("<hr/><b>MAXIMAALTOETS VOOR Testbank</b><p>"));
    EXPECT_TRUE(bevat(t.Uitleg, QStringLiteral("Maximaaltoets 2026")));
    // The test income writes into its income object: the run works on copies.
    EXPECT_TRUE(o.test.InkomenClient == voor.InkomenClient);
    EXPECT_DOUBLE_EQ(o.test.PercentageMarktwaarde, 250000.0 / 300000 * 100);
}

// A purchase valued above its price: the loan is measured against the
// valuation's market value unless the lender's own rule says the price.
TEST(BerekenMaximaal, TheLoanToValueOfAPurchaseIsMeasuredAgainstTheValuation)
{
    const struct
    {
        const char *naam;
        std::optional<int> keuze; // rule 158, absent when not set
        double waarde;
    } gevallen[] = {{"no rule of the lender", std::nullopt, 385000},
                    {"the lender counts the price", 1, 372500},
                    {"the lender counts the lower", 3, 372500},
                    {"the lender counts the market value", 2, 385000}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam);
        LenerRunT o;
        if (g.keuze)
            o.regels(1).integer(158, *g.keuze);
        o.test.Koopsom = 372500;
        o.test.Marktwaarde = 385000;
        o.test.MarktwaardeVoorVerbouwing = 385000;
        o.test.Hypotheekbedrag = 372500;
        o.run(1);
        EXPECT_DOUBLE_EQ(o.test.WoningwaardeGebruikt, g.waarde);
        EXPECT_DOUBLE_EQ(o.test.PercentageMarktwaarde, 372500 / g.waarde * 100);
        EXPECT_DOUBLE_EQ(o.test.MaxHypotheekMarktwaarde, g.waarde); // the 2026 margin is 0
    }
}

TEST(BerekenMaximaal, ASecondRunWithUnchangedInputAnswersFromTheCacheAndRebuildsTheCriteria)
{
    LenerRunT o;
    ASSERT_EQ(o.run(1), 0);
    // Mark the kept result: a recomputation would not give these.
    o.test.ToetsUitkomst = 42;
    o.test.AantalCriteria = 7;
    o.test.BewaarResultaat(1, QString());
    o.test.ToetsUitkomst = 0;
    EXPECT_EQ(o.run(1), 42);
    EXPECT_EQ(o.test.AantalCriteria, 0); // the criteria ran again
    // A changed input computes again.
    o.test.Hypotheekbedrag += 1;
    EXPECT_EQ(o.run(1), 0);
}

// ---- NHG on the figures of 2026 ------------------------------------------------------------------

TEST(BerekenMaximaalNHG, AnExistingHomeAbove470000IsCappedAtTheLimit)
{
    LenerRunT o;
    o.test.Koopsom = o.test.Marktwaarde = o.test.MarktwaardeVoorVerbouwing = 500000;
    o.test.Executiewaarde = 450000;
    o.nhg(480000);
    EXPECT_EQ(o.run(0), 17);
    EXPECT_DOUBLE_EQ(o.test.MaxHypotheek, 470000);
    EXPECT_EQ(o.test.StatusTekst, QStringLiteral("Max.waarde onderpand overschreden"));
}

// The cost limit bounds the loan, not the price: a new build of 480.000 (a
// new build's value is its price) costs 480.000 x 1,05 = 504.000 under NHG's
// norm, above the 470.000. Loans of 460.000 and 470.000 are within the limit
// and within 100 % of the value and are guaranteed, the NHG maximum
// min(504.000, 480.000, 470.000) = 470.000; 475.000 is above the limit and
// stops there.
TEST(BerekenMaximaalNHG, ANewBuildWhoseCostsExceedTheLimitTakesALoanWithinIt)
{
    const struct
    {
        double lening;
        std::uint8_t status;
        const char *tekst;
    } gevallen[] = {{460000, 0, ""}, {470000, 0, ""}, {475000, 17, "Max.waarde onderpand overschreden"}};
    for (const auto &g : gevallen) {
        LenerRunT o;
        BlackboxMaximaalT &t = o.test;
        t.SoortTransactie = 1;
        t.Koopsom = t.Marktwaarde = t.MarktwaardeVoorVerbouwing = 480000;
        t.Executiewaarde = 450000;
        // An income whose own maximum lies far above the guarantee's.
        t.InkomenClient.GetInkomenUitVerband(0).Salaris = 200000;
        o.nhg(g.lening);
        EXPECT_EQ(o.run(0), g.status) << g.lening << ": " << t.StatusTekst.toStdString();
        EXPECT_EQ(t.StatusTekst.toStdString(), g.tekst) << g.lening;
        EXPECT_DOUBLE_EQ(t.MaxHypotheek, 470000) << g.lening;
    }
}

TEST(BerekenMaximaalNHG, ARefinancingAboveTheLimitWithoutResidualDebtStopsWithMaxEqualsTheLimit)
{
    LenerRunT o;
    BlackboxMaximaalT &t = o.test;
    t.SoortTransactie = 3;
    t.Koopsom = 0;
    t.HuidigeHypotheek = 400000;
    t.MarktwaardeVoorVerbouwing = 500000;
    t.Marktwaarde = 560000;
    t.Executiewaarde = 500000;
    t.Verbouwingskosten = 60000;
    t.Kosten = 20000;
    o.nhg(480000);
    EXPECT_EQ(o.run(0), 3);
    EXPECT_EQ(t.StatusTekst, QStringLiteral("max = € 470.000"));
    EXPECT_TRUE(t.StatusUitleg.contains(QStringLiteral(
        "Indien een hogere hypotheek gewenst is zal deze zonder NHG-garantie moeten worden aangevraagd.")));
    EXPECT_LE(t.MaxHypotheek, 470000);
}

// Above the cost limit of 470.000 NHG lends only the money the measures
// cost, up to 498.200: 20.000 spent gives 490.000, 30.000 the top.
TEST(BerekenMaximaalNHG, EnergySavingMeasuresRaiseTheLimitByTheirAmountUpTo498200)
{
    const struct
    {
        double energie, grens;
    } gevallen[] = {{20000, 490000}, {30000, 498200}};
    for (const auto &g : gevallen) {
        LenerRunT o;
        BlackboxMaximaalT &t = o.test;
        t.Koopsom = t.Marktwaarde = t.MarktwaardeVoorVerbouwing = 500000;
        t.Executiewaarde = 450000;
        t.Verbouwingskosten = g.energie;
        t.EnergieBesparendeVoorzieningen = g.energie;
        o.nhg(520000);
        o.run(0);
        EXPECT_DOUBLE_EQ(t.MaxHypotheek, g.grens) << g.energie;
        EXPECT_DOUBLE_EQ(t.EnergieBesparendeVoorzieningen, g.energie);
    }
}

// A loan within both limits (470.000 + 28.200 of measures = 498.200, and
// 480.000 + 28.200 = 508.200 on the value) gets NHG, though the costs NHG
// admits are above the cost limit: that only caps the guarantee.
TEST(BerekenMaximaalNHG, ALoanWithinTheLimitsIsNotRefusedForCostsAboveThem)
{
    const struct
    {
        double energie;  // spent on energy-saving measures, the renovation itself
        double lening;   // the loan asked under NHG
        bool geweigerd;  // refused on the cost limit (status 17)
        double maximum;  // the maximum then: the cost limit with the measures
    } gevallen[] = {
        {28200, 498200, false, 0},
        // One euro more is over the cost limit with measures.
        {28200, 498201, true, 498200},
        // With 18.200 spent the limit is 488.200: 498.200 is over it.
        {18200, 498200, true, 488200},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.energie << " / " << g.lening);
        LenerRunT o;
        BlackboxMaximaalT &t = o.test;
        t.Koopsom = t.Marktwaarde = t.MarktwaardeVoorVerbouwing = 480000;
        t.Executiewaarde = 450000;
        t.Verbouwingskosten = t.EnergieBesparendeVoorzieningen = g.energie;
        o.nhg(g.lening);
        if (g.geweigerd) {
            EXPECT_EQ(o.run(0), 17);
            EXPECT_DOUBLE_EQ(t.MaxHypotheek, g.maximum);
        } else {
            EXPECT_NE(o.run(0), 17) << t.StatusTekst.toStdString();
            EXPECT_GT(t.MaxHypotheekInkomen, 0);
        }
    }
}

// The general norm runs on NHG's tables for every household, but a loan
// without NHG is not held to NHG's limits: 540.000 on 600.000 is over the
// cost limit, and the norm still gives its maximum on income.
TEST(BerekenMaximaalNHG, TheGeneralNormHoldsOnlyALoanWithNHGToItsLimits)
{
    LenerRunT zonder;
    zonder.test.Koopsom = zonder.test.Marktwaarde = zonder.test.MarktwaardeVoorVerbouwing = 600000;
    zonder.test.Executiewaarde = 540000;
    zonder.test.Hypotheekbedrag = 540000;
    EXPECT_NE(zonder.run(0), 17) << zonder.test.StatusTekst.toStdString();
    EXPECT_GT(zonder.test.MaxHypotheekInkomen, 0);

    LenerRunT met;
    met.test.Koopsom = met.test.Marktwaarde = met.test.MarktwaardeVoorVerbouwing = 600000;
    met.test.Executiewaarde = 540000;
    met.nhg(540000);
    EXPECT_EQ(met.run(0), 17);
    EXPECT_DOUBLE_EQ(met.test.MaxHypotheek, 470000);
}

// The general norm is no lender: an increase of a mortgage held elsewhere is
// no obstacle to it, while a lender refuses it.
TEST(BerekenMaximaalNHG, AnIncreaseElsewhereIsNoObstacleToTheGeneralNorm)
{
    for (int id : {0, 1}) {
        LenerRunT o;
        o.test.SoortTransactie = 4;
        o.test.HuidigeHypotheek = 150000;
        o.test.HDNMaatschappijCode = QStringLiteral("ANDERE");
        o.test.Verbouwingskosten = 40000;
        o.test.Hypotheekbedrag = 190000;
        o.run(id);
        if (id == 0) {
            EXPECT_NE(o.test.StatusTekst, QStringLiteral("Verhoging niet mogelijk"));
            EXPECT_GT(o.test.MaxHypotheekInkomen, 0) << o.test.StatusTekst.toStdString();
        }
        else
            EXPECT_EQ(o.test.StatusTekst, QStringLiteral("Verhoging niet mogelijk"));
    }
}

// ---- Negative test rates ------------------------------------------------------------------------

TEST(BerekenMaximaalRente, AMissingFixedRatePeriodGivesEightWithATestRateOfZero)
{
    LenerRunT o;
    EXPECT_EQ(o.run(2), 8);
    EXPECT_EQ(o.test.Toetsrente, 0);
    EXPECT_EQ(o.test.StatusTekst, QStringLiteral("RVP niet aanwezig"));
    EXPECT_TRUE(o.test.StatusUitleg.contains(
        QStringLiteral("<b>Deze rentevastperiode is niet mogelijk bij deze maatschappij</b><p>")));
}

TEST(BerekenMaximaalRente, APeriodTheLenderDoesNotOfferShowsNoMaximum)
{
    // Lender 1 offers ten years: a maximum of the income (80.000 at 25 %).
    LenerRunT metPeriode;
    metPeriode.run(1);
    ASSERT_GT(metPeriode.test.MaxHypotheekInkomenNorm, 0);
    // Lender 2 does not: the text says so and no figure stands beside it.
    LenerRunT o;
    EXPECT_EQ(o.run(2), 8);
    EXPECT_EQ(o.test.StatusTekst, QStringLiteral("RVP niet aanwezig"));
    EXPECT_DOUBLE_EQ(o.test.MaxHypotheek, 0);
    EXPECT_DOUBLE_EQ(o.test.MaxHypotheekInkomen, 0);
    EXPECT_DOUBLE_EQ(o.test.MaxHypotheekInkomenNorm, 0);
    EXPECT_DOUBLE_EQ(o.test.MaxHypotheekScenario, 0);
}

TEST(BerekenMaximaalRente, NoRateForTheLoanToValueGivesNine)
{
    {
        // Without a forced-sale value.
        LenerRunT o;
        o.test.Executiewaarde = 0;
        o.test.ExecutiewaardeBekend = false;
        EXPECT_EQ(o.run(3), 9);
        EXPECT_EQ(o.test.StatusTekst, QStringLiteral("EW = 0"));
        EXPECT_TRUE(o.test.StatusUitleg.contains(QStringLiteral("Te doen: Geef een executiewaarde op.")));
        EXPECT_EQ(o.test.Toetsrente, 0);
    }
    {
        // With one: the loan is 93 % of it, and the lender stops at 80 %.
        LenerRunT o;
        EXPECT_EQ(o.run(3), 9);
        EXPECT_EQ(o.test.StatusTekst, QStringLiteral("Bovengrens %EW overschreden"));
        EXPECT_TRUE(o.test.StatusUitleg.contains(
            QStringLiteral("<b>Boven 93%EW is geen rentetarief aanwezig bij deze maatschappij</b><p>")));
    }
}

// ---- Acceptance checks ---------------------------------------------------------------------------

TEST(BerekenMaximaalControles, AnIncreaseBelow10000AtANIBLenderIsForRenovationOnly)
{
    struct GevalT
    {
        double verbouwing;
        bool alleenVerbouw;
    };
    for (const GevalT &g : {GevalT{8000, false}, GevalT{7000, true}, GevalT{8001, true}}) {
        LenerRunT o;
        BlackboxMaximaalT &t = o.test;
        t.SoortTransactie = 4;
        t.HuidigeHypotheek = 200000;
        t.Hypotheekbedrag = 209000;
        t.Kosten = 1000;
        t.Verbouwingskosten = g.verbouwing;
        t.HDNMaatschappijCode = QStringLiteral("L45");
        o.run(45);
        EXPECT_EQ(t.StatusTekst == QStringLiteral("Alleen verbouw"), g.alleenVerbouw) << g.verbouwing;
        if (g.alleenVerbouw) {
            EXPECT_EQ(t.Status, 15);
            EXPECT_EQ(t.MaxHypotheek, 0);
            EXPECT_TRUE(t.StatusUitleg.contains(QStringLiteral(
                "€ 10.000,00.<br/>Alleen als de lening aantoonbaar voor verbouwing wordt gebruikt is een lagere "
                "lening mogelijk.<br/>")));
        }
    }
}

TEST(BerekenMaximaalControles, ASecondMortgageAtINGBesideAnotherBanksFirstIsTestedAgainstTheForcedSaleValue)
{
    struct GevalT
    {
        double hypotheek;
        double executiewaarde;
        QString regel; // empty: check 5 passes
    };
    const QString minimum = QStringLiteral("€ 25.000,00.");
    const GevalT gevallen[] = {
        {124999, 200000, minimum},
        {125000, 140000, QStringLiteral("Executiewaarde - (Schuldrest hypotheek + 20%)  = € 20.000")},
        {125000, 150000, QString()},
    };
    for (const GevalT &g : gevallen) {
        LenerRunT o;
        BlackboxMaximaalT &t = o.test;
        t.SoortTransactie = 5;
        t.HuidigeHypotheek = 100000;
        t.HDNMaatschappijId = 50; // not a first-mortgage lender of ING
        t.HDNMaatschappijCode = QStringLiteral("L272");
        t.Hypotheekbedrag = g.hypotheek;
        t.Executiewaarde = g.executiewaarde;
        o.run(272);
        if (g.regel.isEmpty()) {
            EXPECT_NE(t.StatusTekst, QStringLiteral("2de hypotheek niet mogelijk"));
        } else {
            EXPECT_EQ(t.StatusTekst, QStringLiteral("2de hypotheek niet mogelijk"));
            EXPECT_EQ(t.Status, 15);
            EXPECT_TRUE(t.StatusUitleg.contains(g.regel)) << t.StatusUitleg.join('|').toStdString();
        }
    }
}

TEST(BerekenMaximaalControles, ARefusedTransactionKindStillReportsTheChosenMaximum)
{
    LenerRunT gewoon;
    ASSERT_EQ(gewoon.run(1), 0);
    LenerRunT geweigerd;
    EXPECT_EQ(geweigerd.run(4), 15);
    EXPECT_EQ(geweigerd.test.StatusTekst, QStringLiteral("Geen aankoop bestaande bouw"));
    EXPECT_TRUE(geweigerd.test.StatusUitleg.contains(
        QStringLiteral("Bij deze geldverstrekker kan geen hypotheek worden afgesloten voor aankoop bestaande bouw.")));
    EXPECT_GT(geweigerd.test.MaxHypotheek, 0);
    EXPECT_DOUBLE_EQ(geweigerd.test.MaxHypotheek, gewoon.test.MaxHypotheek);
}

TEST(BerekenMaximaalControles, RenovationAtALenderThatRefusesItStops)
{
    LenerRunT o;
    o.regels(1).ja(116, false);
    o.test.Verbouwingskosten = 10000;
    EXPECT_EQ(o.run(1), 15);
    EXPECT_EQ(o.test.StatusTekst, QStringLiteral("Verbouw niet mogelijk"));
    EXPECT_EQ(o.test.MaxHypotheek, 0);
}

TEST(BerekenMaximaalControles, MinimumIncomeOfTheLender)
{
    LenerRunT o;
    o.regels(1).bedrag(80, 90000);
    EXPECT_EQ(o.run(1), 1);
    EXPECT_EQ(o.test.StatusTekst, QStringLiteral("Inkomen te laag"));
    EXPECT_TRUE(o.test.StatusUitleg.contains(QStringLiteral(
        "Door deze geldverstrekker wordt geen hypotheek verstrekt bij een inkomen kleiner dan € 90.000 per jaar")));
}

// ---- Results ---------------------------------------------------------------------------------------

TEST(BerekenMaximaalResultaten, TheInterestOnlyMaximumIsAtMostHalfTheProperty)
{
    {
        LenerRunT o;
        MaximaalBerekeningT berekening;
        o.run(1, &berekening, 400000);
        EXPECT_DOUBLE_EQ(o.test.MaxAflossingsvrij, 150000);
    }
    {
        // Without a calculation there is no old-regime balance to keep.
        LenerRunT o;
        o.run(1, nullptr, 400000);
        EXPECT_DOUBLE_EQ(o.test.MaxAflossingsvrij, 0);
    }
}

// An ING lender tests at the 2015 test rate (here the capital rate of 5 %)
// and reports its own rate for the part beside it, as every lender does:
// the rate column is the construction's rate of the part, not the test rate.
TEST(BerekenMaximaalResultaten, AnINGLenderReportsItsRateBesideThe2015TestRate)
{
    LenerRunT o;
    o.run(272);
    EXPECT_DOUBLE_EQ(o.test.Toetsrente, 5.0);
    EXPECT_DOUBLE_EQ(o.test.RenteMaatschappij, 4.15) << "the sheet's rate of the test's period and band";
}

// The rate of Oranjebank's new part carries the run's surcharges (0,25 %
// without an active current account) as the test's stand-in part and the
// construction carry them. A run without a requested amount shows the sheet's
// rate bare; the part's rate is kept beside it. With an amount the shown rate
// bears them itself.
TEST(BerekenMaximaalResultaten, TheNewPartsRateBearsTheSurchargesAlsoWithoutARequestedAmount)
{
    // With the amount the loan lies in the 4,15 % band and the shown rate
    // bears the surcharges itself.
    LenerRunT met;
    met.test.ToetsrenteVast = false;
    met.run(272);
    const double opslag = met.test.RenteOpslag;
    ASSERT_GT(opslag, 0) << "Oranjebank's surcharges apply";
    EXPECT_NEAR(met.test.RenteMaatschappij, 4.15 + opslag, 1e-9);
    EXPECT_EQ(met.test.RenteNieuwLeningdeel, 0) << "the shown rate is the part's";
    // Without it the sheet's rate of the band is shown bare; the part's rate
    // beside it bears the same surcharges.
    LenerRunT zonder;
    zonder.test.ToetsrenteVast = false;
    zonder.test.Hypotheekbedrag = 0;
    zonder.run(272);
    ASSERT_DOUBLE_EQ(zonder.test.RenteOpslag, opslag);
    ASSERT_GT(zonder.test.RenteMaatschappij, 0);
    EXPECT_NEAR(zonder.test.RenteNieuwLeningdeel, zonder.test.RenteMaatschappij + opslag, 1e-9);
}

// ---- The energy exemption of 2026 -----------------------------------------------------------------

TEST(BerekenMaximaalEnergie, TheLabelAndTheMeasuresOfAnExistingHomeStayOutsideTheTest)
{
    struct GevalT
    {
        std::uint8_t soort;
        std::uint8_t label;
        double voorzieningen;
        double vrijstelling;
        const char *regel;
    };
    const GevalT gevallen[] = {
        {1, 9, 0, 20000,
         "<hr/>Vanwege energielabel A++ van de woning is een bedrag van € 20.000 buiten beschouwing van de toets "
         "gehouden.<br/>"},
        {2, 3, 25000, 20000,
         "<hr/>Vanwege energielabel E van de woning en de energiebesparende voorzieningen (€ 20.000) is een bedrag van "
         "€ 20.000 buiten beschouwing van de toets gehouden.<br/>"},
        {2, 10, 0, 25000, nullptr},
        {2, 10, 15000, 25000, nullptr}, // A+++: 25,000 and since 2026 no measures on top
        {2, 11, 15000, 30000, nullptr}, // no measures on top for A++++
        {2, 5, 12000, 17000, nullptr},  // C: 5,000 and the measures up to 15,000
        {2, 0, 15000, 10000, nullptr},  // no label: only measures, up to 10,000
        {1, 3, 20000, 0, nullptr},      // a new build: no measures on top
        {1, 13, 0, 40000, nullptr},     // "Nul-op-de-Meter" with its guarantee
    };
    for (const GevalT &g : gevallen) {
        auto geval = [&g](std::uint8_t aLabel, double aVoorzieningen) {
            auto o = std::make_unique<LenerRunT>();
            o->test.SoortTransactie = g.soort;
            o->test.Energielabel = aLabel;
            o->test.EnergieBesparendeVoorzieningen = aVoorzieningen;
            o->run(1);
            return o;
        };
        const auto zonder = geval(0, 0);
        const auto met = geval(g.label, g.voorzieningen);
        EXPECT_DOUBLE_EQ(met->test.MaxHypotheekInkomenNorm - zonder->test.MaxHypotheekInkomenNorm, g.vrijstelling)
            << int(g.label);
        EXPECT_DOUBLE_EQ(met->test.EnergieBesparendeVoorzieningen, g.voorzieningen);
        if (g.regel) {
            // The line, then what the exemption does to the test below it:
            // the maximum on income it raises, in figures.
            EXPECT_EQ(met->test.Uitleg.first(),
                      QString::fromUtf8(g.regel)
                          + QStringLiteral("De toets hieronder telt dit bedrag zonder woonlast mee; het maximum op "
                                           "basis van inkomen komt daarmee op ")
                          + FormatBedragKaal(met->test.MaxHypotheekInkomenNorm, true) + QStringLiteral(".<br/><br/>"));
        }
        if (g.vrijstelling == 0) {
            EXPECT_FALSE(bevat(met->test.Uitleg, QStringLiteral("buiten beschouwing van de toets")));
        }
    }
}

// The label's amount (art. 4, third paragraph) plus the measures up to the
// label's room (fourth paragraph), worked by hand from the 2026 tables, on
// the roads that finance measures on an existing home, the purchase (2) and
// the refinancing (3); an increase reads the label and measures of the
// current home the same way (TestEnergieInvoer).
TEST(BerekenMaximaalEnergie, MeasuresCountOnEveryRoadOnTopOfTheLabelsAmount)
{
    const struct
    {
        std::uint8_t soort;
        std::uint8_t label;
        double voorzieningen;
        double vrijstelling;
    } gevallen[] = {
        {2, 1, 25000, 20000}, // existing home at G: 0 + the measures up to 20.000
        {2, 1, 12000, 12000}, // G with 12.000: 0 + 12.000
        {3, 4, 15000, 20000}, // the single parent's home at D: 5.000 + the measures up to 15.000
        {3, 4, 18000, 20000}, // D with 18.000: still 5.000 + 15.000
        {3, 7, 12000, 20000}, // refinancing at A: 10.000 + the measures up to 10.000
        {3, 8, 12000, 30000}, // A+: 20.000 + up to 10.000
    };
    for (const auto &g : gevallen) {
        auto run = [&g](std::uint8_t aLabel, double aVoorzieningen) {
            auto o = std::make_unique<LenerRunT>();
            o->test.SoortTransactie = g.soort;
            o->test.Energielabel = aLabel;
            o->test.EnergieBesparendeVoorzieningen = aVoorzieningen;
            o->run(1);
            return o;
        };
        const auto zonder = run(0, 0);
        const auto met = run(g.label, g.voorzieningen);
        EXPECT_DOUBLE_EQ(met->test.MaxHypotheekInkomenNorm - zonder->test.MaxHypotheekInkomenNorm, g.vrijstelling)
            << int(g.soort) << "/" << int(g.label);
    }
}

// The shipped tables against the Wijzigingsregeling hypothecair krediet
// 2026 (Stcrt. 2025, 36471), article I under B: per label row of article 4,
// paragraph 3 (every home) and paragraph 4 (the measures of an existing home),
// every label code of the row, with the year and the source in the data.
TEST(BerekenMaximaalEnergie, TheShippedTablesAreThoseOfTheRegulationOf2026)
{
    const struct
    {
        std::vector<int> labels; // the program's codes of the regulation's row
        double bedrag;           // paragraph 3
        double voorzieningen;    // paragraph 4
    } rijen[] = {
        {{3, 2, 1}, 0, 20000},     // E, F, G
        {{5, 4}, 5000, 15000},     // C, D
        {{7, 6}, 10000, 10000},    // A, B
        {{8, 9}, 20000, 10000},    // A+, A++
        {{10}, 25000, 0},          // A+++
        {{11, 12}, 30000, 0},      // A++++ (and an energy-neutral home, which counts as one)
        {{13}, 40000, 0},          // A++++ with a guarantee of at least ten years
    };
    MaximaalProductDbT db(verscheepteNormen().db());
    for (const auto &rij : rijen) {
        for (int label : rij.labels) {
            const auto v = db.energieVrijstelling(label);
            ASSERT_TRUE(v.has_value()) << label;
            EXPECT_DOUBLE_EQ(v->bedrag, rij.bedrag) << label;
            EXPECT_DOUBLE_EQ(v->maxVoorzieningen, rij.voorzieningen) << label;
        }
    }
    QSqlQuery q(verscheepteNormen().db().database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Label, Jaar, Bron FROM EnergieVrijstelling ORDER BY Label")));
    int aantal = 0;
    while (q.next()) {
        ++aantal;
        const QString bron = q.value(2).toString();
        EXPECT_EQ(q.value(1).toInt(), 2026) << q.value(0).toInt();
        EXPECT_TRUE(bron.contains(QStringLiteral("Stcrt. 2025, 36471"))) << bron.toStdString();
        EXPECT_FALSE(bron.contains(QStringLiteral("SCHATTING"))) << bron.toStdString();
    }
    EXPECT_EQ(aantal, 14); // no label, G up to A++++, energy neutral, with the guarantee
}

// A couple buys a new-build A++++ home: the maximum on income is what the
// ratio carries plus the 2026 amount of the label, 30,000 without and 40,000
// with the guarantee. Worked by hand: incomes 80,000 and 40,000 at the
// fixture's flat 25 %, one annuity part at the entered 5 % over thirty
// years; the part's own cost comes back in full, so the maximum is the
// yearly room of 30,000 as a loan at 5 % over 360 months (465,704) plus the
// amount: 495,704 and 505,704.
TEST(BerekenMaximaalEnergie, ACoupleBuyingANewA4PlusHomeGetsThe2026AmountInItsMaximum)
{
    const double i = 5.0 / 1200;
    const double cw = (1 - std::pow(1 + i, -360)) / i;
    const struct
    {
        std::uint8_t label;
        double bedrag;
        const char *naam;
    } cases[] = {{11, 30000, "A++++"},
                 {13, 40000, "A++++ met energieprestatiegarantie van ten minste tien jaar (Nul-op-de-Meter)"}};
    for (const auto &c : cases) {
        LenerRunT o;
        BlackboxMaximaalT &t = o.test;
        t.SoortTransactie = 1;
        t.Energielabel = c.label;
        t.MetPartner = true;
        t.GeboortedatumPartner = MakeDate(1, 6, 1987);
        t.PartnerEigenaar = true;
        InkomenPartT &deel = t.InkomenPartner.GetInkomenUitVerband(t.InkomenPartner.AantalDienstverbanden++);
        deel.Salaris = 40000;
        deel.DertiendeMaand = false;
        eenAnnuiteit(t, 250000);
        o.run(1);
        ASSERT_DOUBLE_EQ(t.WoonquoteGebruikt, 25) << int(c.label);
        const double ruimte = (80000 + 40000) * 0.25; // a year
        EXPECT_NEAR(t.MaxHypotheekInkomenNorm, ruimte / 12 * cw + c.bedrag, 0.01) << int(c.label);
        EXPECT_NEAR(t.MaxHypotheekInkomenNorm, 465704.04 + c.bedrag, 0.01) << int(c.label);
        EXPECT_EQ(t.Uitleg.first(),
                  QStringLiteral("<hr/>Vanwege energielabel ") + QString::fromUtf8(c.naam) +
                      QStringLiteral(" van de woning is een bedrag van ") + FormatBedragKaal(c.bedrag, true) +
                      QStringLiteral(" buiten beschouwing van de toets gehouden.<br/>De toets hieronder telt dit "
                                     "bedrag zonder woonlast mee; het maximum op basis van inkomen komt daarmee op ") +
                      FormatBedragKaal(t.MaxHypotheekInkomenNorm, true) + QStringLiteral(".<br/><br/>"))
            << int(c.label);
    }
}

TEST(BerekenMaximaalEnergie, TheEnergyLineComesAboveTheBuildingDepositNotice)
{
    LenerRunT o;
    o.test.SoortTransactie = 1;
    o.test.Energielabel = 9;
    o.run(240);
    ASSERT_GE(o.test.Uitleg.size(), 3);
    EXPECT_TRUE(o.test.Uitleg[0].startsWith(QStringLiteral("<hr/>Vanwege energielabel A++")));
    EXPECT_EQ(o.test.Uitleg[1], QStringLiteral("<b>Wij attenderen u er op dat bij BOS Budget € 500,- extra in "
                                               "rekening wordt gebracht voor een bouwdepot.</b><p>"));
    EXPECT_EQ(o.test.Uitleg[2], QStringLiteral("<hr/><b>MAXIMAALTOETS VOOR BOS Budget</b><p>"));
}

// A single client buying a new A++ home: the label's 20,000 and the single
// person's 17,000 both stay outside the test, and the energy line names the
// maximum with both, the figure the results table shows. By hand at the
// fixture's 25 % and 5 % over 360 months: 80,000 x 25 % / 12 x cw plus both.
TEST(BerekenMaximaalEnergie, ForASingleTheEnergyLineNamesTheMaximumWithTheSinglePersonsAmount)
{
    const double i = 5.0 / 1200;
    const double cw = (1 - std::pow(1 + i, -360)) / i;
    LenerRunT o;
    BlackboxMaximaalT &t = o.test;
    t.SoortTransactie = 1;
    t.Energielabel = 9;
    t.Alleenstaand = true;
    eenAnnuiteit(t, 250000);
    o.run(1);
    const double maximum = 80000 * 0.25 / 12 * cw + 20000 + 17000;
    EXPECT_NEAR(t.MaxHypotheekInkomenNorm, maximum, 0.01);
    ASSERT_GE(t.Uitleg.size(), 2);
    EXPECT_TRUE(t.Uitleg[0].startsWith(QStringLiteral("<hr/>Omdat de aanvrager alleenstaand is"))) << t.Uitleg[0].toStdString();
    EXPECT_EQ(t.Uitleg[1], QStringLiteral("<hr/>Vanwege energielabel A++ van de woning is een bedrag van € 20.000 "
                                          "buiten beschouwing van de toets gehouden.<br/>De toets hieronder telt dit "
                                          "bedrag zonder woonlast mee; het maximum op basis van inkomen komt daarmee "
                                          "op ") +
                               FormatBedragKaal(maximum, true) + QStringLiteral(".<br/><br/>"));
}

// ---- The single person's amount and the reduced income ---------------------------------------------

// A single client of 61 with a salary of 80,000 who retires four years on
// on a pre-pension of 2,600 a month (31,200 a year), before the state
// pension. The loan, one annuity part at the entered 5 % over thirty years,
// lies 10,000 above what the ratio carries and so within it plus the single
// person's 17,000 (test income above 30,000): the maximum counts the amount,
// and the reduced-income check weighs the loan against that maximum and
// shows its finding, its later maximum with the amount as well (31,200 is
// above 30,000 too). By hand, at the fixture's 25 % and a euro a month worth
// cw at 5 % over 360 months: now 80,000 x 25 % / 12 x cw = 310,462 plain;
// later 31,200 x 25 % / 12 x cw = 121,080 plain, 138,080 with the amount.
TEST(BerekenMaximaalAlleenstaand, ALoanWithinTheSingleAmountGetsTheReducedIncomeCheck)
{
    auto geval = [](bool anAlleenstaand, double aLening) {
        auto o = std::make_unique<LenerRunT>();
        BlackboxMaximaalT &t = o->test;
        t.Alleenstaand = anAlleenstaand;
        t.GeboortedatumClient = MakeDate(1, 6, 1964);
        TInkomenMaandData nu;
        nu.VanafMaand = 0;
        nu.Salaris = 80000.0 / 12;
        TInkomenMaandData later;
        later.VanafMaand = 48;
        later.Prepensioen = 2600;
        t.InkomenVerloopClient.voegToe(nu);
        t.InkomenVerloopClient.voegToe(later);
        t.Koopsom = t.Marktwaarde = t.MarktwaardeVoorVerbouwing = 500000;
        t.Executiewaarde = 450000;
        t.Hypotheekbedrag = aLening;
        eenAnnuiteit(t, aLening);
        o->run(1);
        return o;
    };
    // What the ratio carries, and what the later income carries, for the
    // same client counted without the amount (a loan within it, so the check runs).
    const auto peil = geval(false, 200000);
    const double i = 5.0 / 1200;
    const double cw = (1 - std::pow(1 + i, -360)) / i;
    const double gewoon = peil->test.MaxHypotheekInkomenNorm;
    ASSERT_NEAR(gewoon, 80000 * 0.25 / 12 * cw, 0.01);
    ASSERT_TRUE(bevat(peil->test.Uitleg, QStringLiteral("<b>VERMINDERD INKOMEN</b><br>")));
    const double laterGewoon = peil->test.VerminderdInkomenMaximum;
    ASSERT_NEAR(laterGewoon, 31200 * 0.25 / 12 * cw, 0.01);

    const double lening = std::round(gewoon) + 10000;
    const auto alleen = geval(true, lening);
    const BlackboxMaximaalT &t = alleen->test;
    EXPECT_NEAR(t.MaxHypotheekInkomenNorm, gewoon + 17000, 0.01);
    EXPECT_TRUE(bevat(t.Uitleg, QStringLiteral("is een bedrag van € 17.000 buiten beschouwing van de financieringslast")));
    // The check ran on the loan and the maximum with the amount.
    EXPECT_EQ(t.MaandenTotVerminderdInkomen, 48);
    EXPECT_DOUBLE_EQ(t.VerminderdInkomenClient, 31200);
    EXPECT_NEAR(t.VerminderdInkomenMaximum, laterGewoon + 17000, 0.01);
    ASSERT_TRUE(bevat(t.Uitleg, QStringLiteral("<b>VERMINDERD INKOMEN</b><br>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("Met dit inkomen is een maximale hypotheek mogelijk van ") +
                                  FormatBedragKaal(t.VerminderdInkomenMaximum, true) + QStringLiteral("<br>")));
    // 31,200 carries far less than the loan: the finding is an objection,
    // with what must be repaid in the four years before the drop.
    ASSERT_LT(t.VerminderdInkomenMaximum, lening);
    EXPECT_FALSE(t.VerminderdInkomenGeenBezwaar);
    // The objection names the figure that makes it: the mortgage asked.
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("De gewenste hypotheek is ") + FormatBedragKaal(lening, true) +
                                  QStringLiteral(", dat is ") +
                                  FormatBedragKaal(lening - t.VerminderdInkomenMaximum, true) +
                                  QStringLiteral(" meer dan met dit inkomen mogelijk is.<br>")));
    EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("Dit betekent dat er in de komende 48 maanden, een totaal bedrag van ") +
                                  FormatBedragKaal(lening - t.VerminderdInkomenMaximum, true) +
                                  QStringLiteral(" moet worden afgelost.<br>")));
    EXPECT_EQ(t.StatusTekst, QStringLiteral("Pas op, verminderd inkomen"));
}

// ---- Explanation -----------------------------------------------------------------------------------

// The header names the product line the adviser chose, which may carry a
// label unlike its company's name; without one (or an unknown one) the company.
TEST(BerekenMaximaalUitleg, TheHeaderNamesTheChosenProductLineAndTheNormsYear)
{
    const struct
    {
        const char *arrangement;
        const char *kop;
    } cases[] = {
        {"OBT", "<hr/><b>MAXIMAALTOETS VOOR Oranjebank Testhypotheek</b><p>"},
        {"", "<hr/><b>MAXIMAALTOETS VOOR ING Test</b><p>"},
        {"ONBEKEND", "<hr/><b>MAXIMAALTOETS VOOR ING Test</b><p>"},
    };
    for (const auto &c : cases) {
        LenerRunT o;
        o.test.BerekenMaximaal(272, QString::fromLatin1(c.arrangement), nullptr, 0, 0, false);
        ASSERT_FALSE(o.test.Uitleg.isEmpty()) << c.arrangement;
        EXPECT_EQ(o.test.Uitleg.first(), QString::fromUtf8(c.kop)) << c.arrangement;
        EXPECT_TRUE(bevat(o.test.Uitleg, QStringLiteral("Maximaaltoets 2026"))) << c.arrangement;
    }
}

TEST(BerekenMaximaalUitleg, AStopBeforeTheIncomeStepLeavesOnlyTheHeader)
{
    for (int id : {1, 240}) {
        LenerRunT o;
        o.regels(id).ja(114, false);
        o.test.NHG = true; // the lender accepts no NHG
        EXPECT_EQ(o.run(id), 15);
        EXPECT_EQ(o.test.StatusTekst, QStringLiteral("NHG niet mogelijk"));
        EXPECT_TRUE(o.test.InkomenUitleg.isEmpty());
        QStringList verwacht;
        if (id == 240)
            verwacht << QStringLiteral("<b>Wij attenderen u er op dat bij BOS Budget € 500,- extra in rekening wordt "
                                       "gebracht voor een bouwdepot.</b><p>");
        verwacht << QStringLiteral("<hr/><b>MAXIMAALTOETS VOOR %1</b><p>")
                        .arg(id == 240 ? QStringLiteral("BOS Budget") : QStringLiteral("Testbank"));
        EXPECT_EQ(o.test.Uitleg, verwacht);
    }
}

TEST(BerekenMaximaalUitleg, UnderNHGTheIncomeOfAClientWhoOwnsNoShareDoesNotCount)
{
    LenerRunT o;
    o.test.ClientEigenaar = false;
    o.nhg(250000);
    o.run(0);
    const QStringList &u = o.test.InkomenUitleg;
    const int einde = int(u.indexOf(QStringLiteral("</table>")));
    ASSERT_GE(einde, 0);
    EXPECT_EQ(u[einde - 1], QStringLiteral("<td> Mee te rekenen bedrag </td></thead>")); // no rows
    EXPECT_EQ(u[einde + 1],
              QStringLiteral("Inkomen van cliënt wordt niet meegerekend omdat de cliënt geen eigenaar is van de "
                             "woning.<br>Inkomen van een persoon dat nodig is voor de hypotheek met NHG moet én een "
                             "bewoner, én eigenaar én hoofdelijk aansprakelijk zijn.<br>"));
    EXPECT_EQ(u[einde + 2], QStringLiteral("<hr/>Totaal toetsinkomen cliënt: € 0"));
    EXPECT_EQ(u.last(), QStringLiteral("<hr/><p>"));
    EXPECT_FALSE(bevat(u, QStringLiteral("PARTNER")));
}

TEST(BerekenMaximaalUitleg, TheIncomeTableOfAPassingCaseWithAPartner)
{
    LenerRunT o;
    o.test.MetPartner = true;
    o.test.GeboortedatumPartner = MakeDate(1, 6, 1987);
    o.test.PartnerEigenaar = true;
    o.run(1);
    const QStringList &u = o.test.InkomenUitleg;
    ASSERT_FALSE(u.isEmpty());
    EXPECT_EQ(u.first(), QStringLiteral("<H3><b>CLIËNT</b></H3><br/>"));
    EXPECT_EQ(u[1], QStringLiteral("<hr/><b>Het toetsinkomen volgens de normen van Testbank komt tot stand op deze "
                                   "manier:</b>"));
    EXPECT_TRUE(u.contains(QStringLiteral("<hr/>Totaal toetsinkomen cliënt: € 80.000")));
    EXPECT_TRUE(u.contains(QStringLiteral("<br/><p><H3><b>PARTNER</b></H3><br/>")));
    EXPECT_TRUE(u.contains(QStringLiteral("Totaal toetsinkomen partner: € 0")));
    EXPECT_EQ(u.last(), QStringLiteral("<hr/><p>"));
}

// A loan above what the income carries: the shortfall the income test
// shows ("Nog beschikbare woonlast") counts the amount the energy label keeps
// outside the test, on a line of its own, at the test's rate and term; and
// the shortfall turned into a loan is exactly the gap between the loan and
// the maximum the run reports, with or without the amount.
TEST(BerekenMaximaalUitleg, TheShortfallCountsTheEnergyLabelAmountTheMaximumCounts)
{
    // A home of 500,000 (forced-sale value 450,000) with one annuity part of
    // 400,000 at 5 % for ten years fixed over thirty years: the collateral
    // carries it, 80,000 x 25 % carries about 311,000.
    auto hogeLening = [](BlackboxMaximaalT &t) {
        t.Koopsom = t.Marktwaarde = t.MarktwaardeVoorVerbouwing = 500000;
        t.Executiewaarde = 450000;
        t.Hypotheekbedrag = 400000;
        eenAnnuiteit(t, 400000);
    };
    const struct
    {
        std::uint8_t soort;
        std::uint8_t label;
        double voorzieningen;
        double buiten; // the amount of the 2026 table kept outside the test
    } cases[] = {
        {2, 0, 0, 0},         // no label: nothing outside the test
        {2, 3, 0, 0},         // E: no amount without measures
        {1, 9, 0, 20000},     // a new A++ home
        {2, 5, 12000, 17000}, // C: 5,000 and the measures up to 15,000
        {1, 3, 20000, 0},     // a new build: no measures on top
    };
    // The present value of a euro a month at the case's 5 % over thirty years.
    const double i = 5.0 / 1200;
    const double cw = (1 - std::pow(1 + i, -360)) / i;
    for (const auto &c : cases) {
        LenerRunT o;
        o.test.SoortTransactie = c.soort;
        o.test.Energielabel = c.label;
        o.test.EnergieBesparendeVoorzieningen = c.voorzieningen;
        hogeLening(o.test);
        o.run(1);
        const BlackboxMaximaalT &t = o.test;
        const double last = c.buiten / cw * 12;
        const QString bij = QStringLiteral("Bij: waarvan voor energielabel en energiebesparende voorzieningen ") +
                            FormatBedragKaal(c.buiten, true) + QStringLiteral(" buiten de toets, woonlast van ") +
                            FormatBedragKaal(last, true) + QStringLiteral("<br/>");
        EXPECT_EQ(t.Uitleg.contains(bij), c.buiten > 0) << int(c.label);
        EXPECT_EQ(bevat(t.Uitleg, QStringLiteral("Bij: waarvan")), c.buiten > 0) << int(c.label);
        // Still short with the amount: the red line states the figure kept.
        ASSERT_LT(t.ResterendeWoonlast, 0) << int(c.label);
        EXPECT_TRUE(t.Uitleg.contains(QStringLiteral("Nog beschikbare woonlast ná alle aftrek = <font color=red>") +
                                      FormatBedragKaal(t.ResterendeWoonlast, true) + QStringLiteral("</font><br/>")))
            << int(c.label);
        EXPECT_NEAR(t.Hypotheekbedrag - t.MaxHypotheekInkomenNorm, -t.ResterendeWoonlast / 12 * cw, 0.01)
            << int(c.label);
    }
    // The same loan without and with the A++ amount: the housing cost left
    // grows by exactly the amount's cost, the maximum by the amount.
    LenerRunT zonder;
    zonder.test.SoortTransactie = 1;
    hogeLening(zonder.test);
    zonder.run(1);
    LenerRunT met;
    met.test.SoortTransactie = 1;
    met.test.Energielabel = 9;
    hogeLening(met.test);
    met.run(1);
    EXPECT_NEAR(met.test.ResterendeWoonlast - zonder.test.ResterendeWoonlast, 20000 / cw * 12, 1e-6);
    EXPECT_DOUBLE_EQ(met.test.MaxHypotheekInkomenNorm - zonder.test.MaxHypotheekInkomenNorm, 20000);
}

TEST(BerekenMaximaalUitleg, TheNationalitySet)
{
    struct GevalT
    {
        int code;
        bool telt;
    };
    for (const GevalT &g : {GevalT{2, true}, GevalT{3, false}, GevalT{4, true}, GevalT{15, true}, GevalT{16, false},
                            GevalT{33, true}, GevalT{34, false}, GevalT{96, true}, GevalT{127, true},
                            GevalT{128, false}, GevalT{-1, false}})
        EXPECT_EQ(maximaal_uitleg::NationaliteitTelt(g.code), g.telt) << g.code;
}

// ---- The acceptance checks as a table ------------------------------------------------------------

namespace {

struct ControleGevalT
{
    const char *naam;
    int lener;
    std::function<void(LenerRunT &, MaximaalBerekeningT &)> zet;
    int status;
    const char *statusTekst;
    const char *regel;     // a line of StatusUitleg (or Uitleg for the NHG norm checks)
    double maxHypotheek;   // -1: not looked at
};

} // namespace

TEST(BerekenMaximaalControles, EachCheckGivesItsStatusTextsAndMaximum)
{
    const ControleGevalT gevallen[] = {
        {"verouderd product", 1,
         [](LenerRunT &o, MaximaalBerekeningT &b) {
             o.regels(1).ja(134, true);
             b.SoortScenario = 1;
         },
         22, "Verouderd product",
         "Dit is een verouderd product en kan niet meer worden aangevraagd.<br/>Het is aanwezig om oude berekeningen "
         "te kunnen blijven ondersteunen.<br/>U kunt dit product uitzetten in het menu Beeld / geldverstrekkers "
         "instellen.",
         -1},
        {"NHG zuiver oversluiten", 0,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.test.SoortTransactie = 3;
             o.test.HuidigeHypotheek = 240000;
             o.nhg(250000);
         },
         15, "NHG niet mogelijk", "Bij NHG is zuivere oversluiting niet mogelijk.<br/>", 0},
        {"NHG afkoop ex-partner", 0,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.test.SoortTransactie = 3;
             o.test.HuidigeHypotheek = 280000;
             o.test.AfkoopExPartner = true;
             o.test.BedragAfkoopExPartner = 50000;
             o.nhg(330000);
         },
         15, "NHG niet mogelijk",
         "De som van de restantschuld (€ 280.000) en het bedrag van de afkoop ex-partner (€ 50.000) mag ", 0},
        {"alleen bestaande klanten", 46,
         [](LenerRunT &o, MaximaalBerekeningT &) { o.test.HDNMaatschappijCode = QStringLiteral("ANDERE"); }, 15,
         "Alleen bestaande klanten", "Geef, als dit zo is, geef bij de huidige hypotheek aan dat de geldverstrekker "
                                     "Argenta is.",
         -1},
        // The text names the lender as the product database does.
        {"tweede hypotheek, de eerste niet in de groep van de geldverstrekker", 272,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.test.SoortTransactie = 5;
             o.test.HuidigeHypotheek = 240000;
             o.test.HDNMaatschappijId = 50;
             o.test.HDNMaatschappijCode = QStringLiteral("ANDERE");
         },
         15, "2de hypotheek niet mogelijk",
         "Bij een tweede hypotheek, waarbij de eerste hypotheek niet bij ING Test is afgesloten, is de minimale "
         "hoofdsom",
         0},
        {"tweede hypotheek alleen bij de eerste geldverstrekker", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.regels(1).ja(9, false);
             o.test.SoortTransactie = 5;
             o.test.HuidigeHypotheek = 150000;
             o.test.HDNMaatschappijCode = QStringLiteral("ANDERE");
         },
         15, "2de hypotheek onmogelijk",
         "Bij deze geldverstrekker kan alleen een tweede hypotheek worden afgesloten als de eerste hypotheek ook bij "
         "deze geldverstrekker is afgesloten.",
         0},
        {"verhoging bij een andere geldverstrekker", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.test.SoortTransactie = 4;
             o.test.HuidigeHypotheek = 150000;
             o.test.HDNMaatschappijCode = QStringLiteral("ANDERE");
         },
         15, "Verhoging niet mogelijk",
         "Verhoging is <b>alleen</b> mogelijk bij de geldverstrekker van de huidige hypotheek.", 0},
        {"NHG aanvullende lening boven de marktwaarde", 0,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.test.SoortTransactie = 4;
             o.test.HuidigeHypotheek = 320000;
             o.test.Verbouwingskosten = 10000;
             o.test.HDNMaatschappijCode = QStringLiteral("ZZ"); // the general lender's own code
             o.nhg(330000);
         },
         15, "NHG niet mogelijk", "is dat de marktwaarde van het onderpand vóór kwaliteitsverbetering.", 300000},
        {"NHG lening plus starterslening", 0,
         [](LenerRunT &o, MaximaalBerekeningT &b) {
             b.Starterslening = true;
             b.StartersleningBedrag = 30000;
             o.nhg(280000);
         },
         17, "Lening + starterslening > 100% marktwaarde",
         "De gewenste lening plus de starterslening mag niet boven 100% marktwaarde komen. (€ 300.000)", 270000},
        {"NHG minimale marktwaarde", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.regels(1).bedrag(121, 400000);
             o.test.NHG = true;
         },
         14, "Marktwaarde te laag",
         "Door deze geldverstrekker wordt geen hypotheek verstekt bij een marktwaarde kleiner dan € 400.000.<p>", -1},
        {"box 3 te hoog", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.regels(1).bedrag(115, 10000);
             o.test.HypotheekBox3 = 20000;
         },
         3, "Box3 te hoog", "Het box3-deel van uw hypotheek is gelijk aan: € 20.000.<p>", -1},
        {"oudere debiteur met hoofdinkomen", 18,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.test.GeboortedatumClient = MakeDate(1, 6, 1960);
             o.test.Hypotheekbedrag = 280000;
         },
         15, "Leeftijd debiteur met hoofdinkomen groter dan 60 jaar", "De maximale lening is hierdoor € 270.000.", 0},
        {"te hoog extra leenbedrag", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.regels(1).bedrag(118, 10000);
             o.test.ExtraLeenbedragBox3 = 15000;
         },
         15, "Te hoog extra leenbedrag", "Er mag maximaal tot € 10.000 extra geld worden meegefinancierd bij Testbank.",
         0},
        {"geen verhoogde inschrijving", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.regels(1).ja(124, false);
             o.test.HypothecaireInschrijving = 300000;
         },
         15, "GEEN verhoogde inschrijving !",
         "<p><hr/>Deze geldverstrekker accepteert GEEN verhoogde inschrijving !<hr/><p>", -1},
        {"boven de grens van de geldverstrekker", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) { o.regels(1).bedrag(14, 200000); }, 16,
         "Maximale hypotheek alleen mogelijk na akkoord geldverstrekker",
         "Door de hoogte van de gewenste hypotheek valt deze hypotheek in een klasse die eerst gevalideerd moet "
         "worden door de geldverstrekker.<br/>Neem contact op met de geldverstrekker.",
         -1},
        {"85 % van de marktwaarde", 86, [](LenerRunT &o, MaximaalBerekeningT &) { o.test.Hypotheekbedrag = 260000; },
         3, "Marktwaarde te laag",
         "De maximale hypotheek die verstrekt wordt door deze geldverstrekker is 85% van de marktwaarde (85% = € "
         "255.000)",
         255000},
        {"woonlast te hoog", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.test.InkomenClient.Dienstverbanden[0].Salaris = 40000;
         },
         11, "Woonlast te hoog", nullptr, -1},
        {"gezamenlijk inkomen te laag", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.regels(1).bedrag(79, 100000).bedrag(80, 20000);
             o.test.MetPartner = true;
             o.test.GeboortedatumPartner = MakeDate(1, 6, 1987);
         },
         1, "Inkomen te laag", "en geen hypotheek bij een hoofdinkomen kleiner dan € 20.000 per jaar", -1},
        {"executiewaarde te laag", 1, [](LenerRunT &o, MaximaalBerekeningT &) { o.regels(1).bedrag(81, 300000); }, 12,
         "EW te laag", "Door deze geldverstrekker wordt geen hypotheek verstekt bij een executiewaarde kleiner dan € "
                       "300.000.",
         -1},
        {"vrije verkoopwaarde te laag", 1, [](LenerRunT &o, MaximaalBerekeningT &) { o.regels(1).bedrag(89, 400000); },
         14, "VOV te laag",
         "Door deze geldverstrekker wordt geen hypotheek verstekt bij een WOZ en/of vrije verkoopwaarde kleiner dan € "
         "400.000.",
         -1},
        {"boven de marktwaarde", 1,
         [](LenerRunT &o, MaximaalBerekeningT &) {
             o.test.InkomenClient.Dienstverbanden[0].Salaris = 120000;
             o.test.Hypotheekbedrag = 310000;
         },
         24, "%MW te hoog",
         "De financieringsbehoefte mag maximaal € 300.000 zijn, en moet zodoende dalen met € 10.000.", 300000},
    };
    for (const ControleGevalT &g : gevallen) {
        LenerRunT o;
        MaximaalBerekeningT berekening;
        g.zet(o, berekening);
        const std::uint8_t status = o.run(g.lener, &berekening);
        const BlackboxMaximaalT &t = o.test;
        EXPECT_EQ(status, g.status) << g.naam << ": " << t.StatusTekst.toStdString();
        EXPECT_EQ(t.Status, g.status) << g.naam;
        EXPECT_EQ(t.StatusTekst, QString::fromUtf8(g.statusTekst)) << g.naam;
        if (g.regel) {
            EXPECT_TRUE(t.StatusUitleg.contains(QString::fromUtf8(g.regel)) ||
                        t.Uitleg.contains(QString::fromUtf8(g.regel)))
                << g.naam << ": " << t.StatusUitleg.join(QStringLiteral(" | ")).toStdString();
        }
        if (g.maxHypotheek >= 0) {
            EXPECT_DOUBLE_EQ(t.MaxHypotheek, g.maxHypotheek) << g.naam;
        }
    }
}

// An outdated product is one rule for every maximum: the calculation of a new
// application and the quick tools' test without a calculation (the quick
// maximum priced Delta Noval where the calculation said "Verouderd product");
// a calculation of an existing mortgage still counts with it.
TEST(BerekenMaximaalControles, AnOutdatedProductIsOutdatedForTheQuickToolsAsForTheCalculation)
{
    struct GevalT
    {
        const char *naam;
        bool regel134;
        std::optional<int> soortScenario; // none: the quick tools' test
        bool verouderd;
    };
    const GevalT gevallen[] = {
        {"quick tools", true, std::nullopt, true},
        {"new purchase", true, 1, true},
        {"scenario 0", true, 0, true},
        {"scenario 4", true, 4, true},
        {"scenario 9", true, 9, true},
        {"existing mortgage", true, 2, false},
        {"current product, quick tools", false, std::nullopt, false},
        {"current product, new purchase", false, 1, false},
    };
    for (const GevalT &g : gevallen) {
        LenerRunT o;
        o.regels(1).ja(134, g.regel134);
        MaximaalBerekeningT berekening;
        if (g.soortScenario)
            berekening.SoortScenario = *g.soortScenario;
        const std::uint8_t status = o.run(1, g.soortScenario ? &berekening : nullptr);
        EXPECT_EQ(status == 22, g.verouderd) << g.naam << ": " << int(status);
        EXPECT_EQ(o.test.StatusTekst == QStringLiteral("Verouderd product"), g.verouderd)
            << g.naam << ": " << o.test.StatusTekst.toStdString();
    }
}

// The current lender is known by its HDN code ("KL"); the lender under test is
// the same one when its own code matches, whatever its HDN name ("KL Argenta").
TEST(BerekenMaximaalControles, TheFirstLendersOwnChecksCompareHdnCodes)
{
    struct GevalT
    {
        const char *naam;
        int lener;
        int soort; // 5 a second mortgage, 4 an increase
        const char *huidigeCode;
        const char *geweigerd; // the status text when refused, else nullptr
    };
    const GevalT gevallen[] = {
        {"tweede hypotheek bij de eigen geldverstrekker", 47, 5, "KL", nullptr},
        {"tweede hypotheek bij een andere", 47, 5, "ANDERE", "2de hypotheek onmogelijk"},
        {"tweede hypotheek, HDN-naam zonder code", 1, 5, "L1", nullptr},
        {"tweede hypotheek, HDN-naam zonder code, andere", 1, 5, "ANDERE", "2de hypotheek onmogelijk"},
        {"verhoging bij de eigen geldverstrekker", 47, 4, "KL", nullptr},
        {"verhoging bij een andere", 47, 4, "ANDERE", "Verhoging niet mogelijk"},
    };
    for (const GevalT &g : gevallen) {
        LenerRunT o;
        o.regels(g.lener).ja(9, false);
        o.test.SoortTransactie = g.soort;
        o.test.HuidigeHypotheek = 150000;
        o.test.HDNMaatschappijCode = QString::fromLatin1(g.huidigeCode);
        o.run(g.lener);
        if (g.geweigerd) {
            EXPECT_EQ(o.test.StatusTekst, QString::fromUtf8(g.geweigerd)) << g.naam;
            EXPECT_DOUBLE_EQ(o.test.MaxHypotheek, 0) << g.naam;
        } else {
            EXPECT_NE(o.test.StatusTekst, QStringLiteral("2de hypotheek onmogelijk")) << g.naam;
            EXPECT_NE(o.test.StatusTekst, QStringLiteral("Verhoging niet mogelijk")) << g.naam;
            EXPECT_GT(o.test.MaxHypotheek, 0) << g.naam << ": " << o.test.StatusTekst.toStdString();
        }
    }
}

TEST(BerekenMaximaalControles, TheExistingCustomerRequirementCanBeSkipped)
{
    LenerRunT o;
    o.test.HDNMaatschappijCode = QStringLiteral("ANDERE");
    o.test.BerekenMaximaal(46, QString(), nullptr, 0, 0, true);
    EXPECT_NE(o.test.StatusTekst, QStringLiteral("Alleen bestaande klanten"));
}

TEST(BerekenMaximaalUitleg, TheNHGExplanationOfAnExistingHome)
{
    LenerRunT o;
    o.test.InkomenClient.Dienstverbanden[0].Salaris = 120000;
    o.nhg(250000);
    EXPECT_EQ(o.run(0), 0) << o.test.StatusTekst.toStdString();
    EXPECT_DOUBLE_EQ(o.test.MaxHypotheek, 300000);
    const QStringList &u = o.test.Uitleg;
    const int begin = int(u.indexOf(QStringLiteral("<hr/><b>Maximaalbedrag t.o.v. het onderpand</b><p>")));
    ASSERT_GE(begin, 0) << u.join('\n').toStdString();
    const QStringList verwacht = {
        QStringLiteral("<hr/><b>Maximaalbedrag t.o.v. het onderpand</b><p>"),
        QStringLiteral("De maximum lening volgens de NHG-normen is gelijk aan de som van<p>"),
        QStringLiteral("<ul>"),
        QStringLiteral("<li>Minimum van de marktwaarde en de 97% van de koopsom v.o.n.</li>"),
        QStringLiteral("<li>Verbouwings kosten</li>"),
        QStringLiteral("<li>Afkoop canon verplichting</li>"),
        QStringLiteral("</ul>"),
        QStringLiteral("vermeerderd met 6% met een maximum van € 470.000<p><p>"),
        QStringLiteral("Tevens geldt dat de maximale lening begrensd is door 100% van de marktwaarde (€ 300.000) .<p>"),
        QStringLiteral("<b>Dit bedrag kan niet worden verhoogd. Buiten NHG kan wellicht wel meer worden geleend.</b><p>"),
        QStringLiteral("Naast dit bedrag kan mogelijk nog wel een restschuld-financiering worden meegenomen, indien van "
                       "toepassing. <p>"),
        QStringLiteral("<p><p><hr/><font color=red><b>"),
        QStringLiteral("LET OP:<br/>"),
        QStringLiteral("Volgens de gedragscode hypothecaire financieringen is de maximale lening op onderpand gelijk "
                       "aan 100% marktwaarde.<br/>"),
        QStringLiteral("De maximale lening in deze aanvraag is daarom € 300.000 (marktwaarde = € 300.000).<p></font></b>"),
    };
    EXPECT_EQ(u.mid(begin), verwacht);
}

TEST(BerekenMaximaalUitleg, TheExplanationOfALoanAboveTheForcedSaleShare)
{
    LenerRunT o;
    o.laad(1);
    BlackboxMaximaalT &t = o.test;
    t.Hypotheekbedrag = 250000;
    t.MaxHypotheekOnderpand = 200000;
    t.MaxHypotheekInkomen = 260000;
    MaximaalRunT run(t, 1, QString(), nullptr, 0, false);
    run.uitvoeringswaarde = 200000;
    maximaal_uitleg::Executiewaarde(run);
    const QString r = QStringLiteral("125,0");
    const QStringList verwacht = {
        QStringLiteral("<b>De lening is ") + r + QStringLiteral("% van de executiewaarde.</b><p>"),
        QStringLiteral("<b>De maximaal mogelijke lening is 100%EW. </b>Dit is € 200.000<p>"),
        QStringLiteral("Soms wordt meer verstrekt, maar dan moet het meerdere gebruikt worden voor een Woon-AOV of"),
        QStringLiteral("gestort worden in een beleggingsrekening.<p>"),
        QStringLiteral("<p>Advies:"),
        QStringLiteral("<ul>"),
        QStringLiteral("<li>Verlaag de financieringsbehoefte met € 50.000<br/>Dit kan bijvoorbeeld door eigen geld te "
                       "gebruiken. Eventueel m.b.v. een persoonlijke lening in box3</li>"),
        QStringLiteral("<li>Gebruik de exacte executiewaarde van het taxatie-rapport indien deze hoger is dan € "
                       "200.000</li>"),
        QStringLiteral("<li>Standaard wordt de executiewaarde gesteld op 90% van de verkoopwaarde van het onderpand. "
                       "Indien een onderpand bijvoorbeeld in uitzonderlijk goede staat is, kan wellicht een hogere "
                       "executiewaarde gebruikt worden.</li>"),
        QStringLiteral("<li>Verklein de afsluitprovisie</li>"),
        QStringLiteral("<li>Overweeg een deel van de koopsom van de woning als roerende goederen op te nemen.<br/>Dit "
                       "scheelt overdrachtbelasting waardoor de financieringsbehoefte daalt. <br/>Dit veroorzaakt wel "
                       "hogere maandlasten voor de cliënt.</li>"),
        QStringLiteral("</ul>"),
        QStringLiteral("<p><p><b>Als de executiewaarde buiten beschouwing gelaten wordt, kan op basis van het inkomen € "
                       "260.000 verstrekt worden.</b>"),
    };
    EXPECT_EQ(t.Uitleg, verwacht);
}

TEST(BerekenMaximaalNHG, ARefinancingWithoutBuyOutsIsCappedAtValue285)
{
    // With the norm tables (no limit of 287) a refinancing still keeps to 285.
    LenerRunT o;
    BlackboxMaximaalT &t = o.test;
    t.NHGNormToets = true;
    t.SoortTransactie = 3;
    t.Koopsom = 0;
    t.HuidigeHypotheek = 400000;
    t.MarktwaardeVoorVerbouwing = 500000;
    t.Marktwaarde = 560000;
    t.Executiewaarde = 500000;
    t.Verbouwingskosten = 60000;
    t.Kosten = 20000;
    t.InkomenClient.Dienstverbanden[0].Salaris = 200000;
    o.nhg(480000);
    o.run(0);
    EXPECT_LE(t.MaxHypotheek, 470000);
}

// ---- The lender-specific route ----------------------------------------------------------------

TEST(BerekenMaximaalSpecifiek, TheLendersOwnRouteDecidesForItsLender)
{
    // SNS maatwerk: a loan of 130 % of the forced-sale value.
    SpecifiekOmgevingT o(174);
    for (int ja : {106, 107, 113, 114, 116})
        o.regels(174).ja(ja, true);
    o.test.Hypotheekbedrag = 520000;
    EXPECT_EQ(o.test.BerekenMaximaal(174), 12);
    EXPECT_EQ(o.test.Status, 12);
    EXPECT_EQ(o.test.StatusTekst, QStringLiteral("Executiewaarde te laag"));
    EXPECT_DOUBLE_EQ(o.test.MaxHypotheek, 500000);
    ASSERT_GE(o.test.Uitleg.size(), 2);
    EXPECT_EQ(o.test.Uitleg[0], QStringLiteral("<hr/><b>MAXIMAALTOETS VOOR Bank 174</b><p>"));
    EXPECT_EQ(o.test.Uitleg[1], QStringLiteral("Een hypotheek van € 520.000 is <b>niet</b> mogelijk bij Bank 174 "
                                               "vanwege een te hoge bevoorschotting op het onderpand (130,00% EW).<p>"));
    // Under NHG the route is not asked.
    SpecifiekOmgevingT nhg(174);
    nhg.test.NHG = true;
    nhg.test.Hypotheekbedrag = 520000;
    nhg.test.BerekenMaximaal(174);
    EXPECT_FALSE(heeftRegel(nhg.test.Uitleg, QStringLiteral("te hoge bevoorschotting")));
}

// ---- The ground lease ------------------------------------------------------------------------

// The quick NHG test states a ground value beside the canon; the income test
// counts the yearly canon only. At 5 % over 30 years a canon of 1,200 a
// year takes 100 a month of room: 100 x A(5 %, 360) = 100 x 186.28161 =
// 18,628.16 less; the ground value changes nothing.
TEST(BerekenMaximaalErfpacht, TheCanonCountsAndTheGroundValueDoesNot)
{
    auto run = [](double aCanon, double aWaarde) {
        auto o = std::make_unique<LenerRunT>();
        o->nhg(250000);
        o->test.Erfpachtcanon = aCanon;
        o->test.ErfpachtWaarde = aWaarde;
        o->run(0);
        return o->test.MaxHypotheekInkomen;
    };
    const double zonder = run(0, 0);
    ASSERT_GT(zonder, 0);
    EXPECT_NEAR(zonder - run(1200, 100000), 18628.16, 0.01);
    EXPECT_DOUBLE_EQ(run(1200, 100000), run(1200, 0));
    EXPECT_DOUBLE_EQ(run(0, 100000), zonder);
}
