#include "calculation/engine/CalculationLening.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/ToetsLeningdelen.h"
#include "core/base/ProgramFormat.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kKapitaal2026 = 5.0; // the AFM test rate of the shipped data

TLeningDeel deel(double aBedrag, int aRVP, double aRente, int aMaanden, std::uint8_t aSoort = 1, bool aBox3 = false)
{
    TLeningDeel d;
    d.Bedrag = aBedrag;
    d.RVPMaanden = aRVP;
    d.Rente = aRente;
    d.LooptijdMaanden = aMaanden;
    d.SoortHypotheek = aSoort;
    d.Box3 = aBox3;
    return d;
}

void metDelen(BlackboxMaximaalT &aTest, std::vector<TLeningDeel> aDelen)
{
    aTest.Leningdelen = std::move(aDelen);
    aTest.HeeftLeningdelen = true;
}

} // namespace

// ---- Loan parts of the income test -------------------------------------------------------------

TEST(ToetsLeningdelen, AFixedPeriodUnderTenYearsTestsAtTheHigherOfTheAFMRateAndItsOwn)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    ASSERT_DOUBLE_EQ(t.Kapitaalrente, kKapitaal2026);
    const struct
    {
        int rvp;
        double rente, toetsrente, renteNa;
    } gevallen[] = {
        {60, 4.2, 5.0, 4.2},  // five years at 4.2 % tests at 5.0
        {60, 5.4, 5.4, 5.4},  // ... at 5.4 % at its own rate
        {120, 4.2, 4.2, 4.2}, // ten years: its own rate
        {120, 0, 5.0, 5.0},   // a rate of 0 takes the capital rate
        {119, 0, 5.0, 5.0},
    };
    std::vector<TLeningDeel> delen;
    for (const auto &g : gevallen)
        delen.push_back(deel(100000, g.rvp, g.rente, 360));
    metDelen(t, delen);
    ToetsLeningdelenT lijst;
    t.getToetsLeningdelen(true, omgeving.mij, lijst, 0);
    ASSERT_EQ(lijst.aantal(), 5);
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        // The items are the test object's own and keep their test rate.
        EXPECT_EQ(lijst.items()[i], &t.Leningdelen[i]);
        EXPECT_DOUBLE_EQ(t.Leningdelen[i].Toetsrente, gevallen[i].toetsrente) << i;
        EXPECT_DOUBLE_EQ(t.Leningdelen[i].Rente, gevallen[i].renteNa) << i;
        EXPECT_EQ(t.Leningdelen[i].Omschrijving, QStringLiteral("leningdeel %1").arg(i + 1));
    }
}

TEST(ToetsLeningdelen, NewPartsGetTheirTermAndTheLastCanBeLeftOut)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    metDelen(t, {deel(1, 120, 4, 240, 1), deel(1, 120, 4, 240, 3), deel(1, 120, 4, 0, 1), deel(1, 120, 4, -5, 2),
                 deel(1, 120, 4, 400, 3), deel(1, 120, 4, 100, 1)});
    t.ZonderLaatsteLeningdeel = true;
    ToetsLeningdelenT lijst;
    t.getToetsLeningdelen(true, omgeving.mij, lijst, 0);
    ASSERT_EQ(lijst.aantal(), 5);
    const int verwacht[] = {240, 360, 360, 360, 400};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lijst.items()[std::size_t(i)]->LooptijdMaanden, verwacht[i]) << i;
    EXPECT_EQ(t.Leningdelen.back().LooptijdMaanden, 100);
}

TEST(ToetsLeningdelen, TheExistingPartsThatStayAreTested)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    HuidigeWoonsituatieT huidig;
    BestaandLeningdeelT &eerste = huidig.Delen[0];
    eerste.BedragBox1 = 100000;
    eerste.BedragBox3 = 20000;
    eerste.Rente = 3.0;
    eerste.RVP = 60;
    eerste.Looptijd = 360;
    eerste.IngangsDatum = AddMonths(-120, t.Ingangsdatum);
    eerste.SoortHypotheek = 1;
    BestaandLeningdeelT &tweede = huidig.Delen[1];
    tweede.BedragBox1 = 50000;
    tweede.Rente = 4.5;
    tweede.RVP = 120;
    tweede.Looptijd = 120;
    tweede.IngangsDatum = t.Ingangsdatum;
    tweede.SoortHypotheek = 3; // interest-only: 360 months
    t.HuidigeWoonsituatie = huidig;

    t.SoortTransactie = 2; // a purchase: nothing stays
    ToetsLeningdelenT leeg;
    t.getToetsLeningdelen(true, omgeving.mij, leeg, 0);
    EXPECT_TRUE(leeg.leeg());

    t.SoortTransactie = 4; // an increase: every existing part stays
    ToetsLeningdelenT lijst;
    t.getToetsLeningdelen(true, omgeving.mij, lijst, 0);
    ASSERT_EQ(lijst.aantal(), 3);
    const TLeningDeel &box1 = *lijst.items()[0];
    const TLeningDeel &box3 = *lijst.items()[1];
    const TLeningDeel &ander = *lijst.items()[2];
    EXPECT_EQ(box1.Omschrijving, QStringLiteral("Bestaand eerste leningdeel"));
    EXPECT_FALSE(box1.Box3);
    EXPECT_TRUE(box3.Box3);
    EXPECT_TRUE(box1.Tijdelijk);
    EXPECT_DOUBLE_EQ(box3.Bedrag, 20000);
    EXPECT_NEAR(box1.LooptijdMaanden, 240, 1);
    EXPECT_DOUBLE_EQ(box1.Toetsrente, 5.0); // five years at 3 %: the AFM rate
    EXPECT_EQ(ander.Omschrijving, QStringLiteral("Bestaand tweede leningdeel"));
    EXPECT_EQ(ander.LooptijdMaanden, 360);
    EXPECT_DOUBLE_EQ(ander.Toetsrente, 4.5);
}

TEST(ToetsLeningdelen, OneExistingPart)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    ToetsLeningdelenT lijst;
    // None of the three reasons to keep it, or nothing to keep.
    EXPECT_EQ(t.VoegBestaandLeningdeelToe(lijst, 100, 120, false, 1000, 0, 4, 3, false, false, 1, "x"), nullptr);
    EXPECT_EQ(t.VoegBestaandLeningdeelToe(lijst, 100, 120, true, 0, 0, 4, 3, false, false, 1, "x"), nullptr);
    EXPECT_TRUE(lijst.leeg());

    // Moving along with new parts: the rate after moving; the last item comes back.
    t.HeeftLeningdelen = true;
    TLeningDeel *laatste = t.VoegBestaandLeningdeelToe(lijst, 100, 120, true, 1000, 500, 4, 3.5, false, false, 2,
                                                      QStringLiteral("Bestaand"));
    ASSERT_NE(laatste, nullptr);
    EXPECT_EQ(lijst.aantal(), 2);
    EXPECT_EQ(laatste, lijst.items().back());
    EXPECT_TRUE(laatste->Box3);
    EXPECT_DOUBLE_EQ(laatste->Rente, 3.5);
    EXPECT_EQ(laatste->LooptijdMaanden, 100);

    // No months left and no rate: 360 months at the capital rate, never a division by zero.
    laatste = t.VoegBestaandLeningdeelToe(lijst, 0, 120, false, 1000, 0, 0, 0, false, true, 1, "y");
    EXPECT_EQ(laatste->LooptijdMaanden, 360);
    EXPECT_DOUBLE_EQ(laatste->Rente, kKapitaal2026);
    // A short fixed period at a rate above the AFM rate keeps its own.
    laatste = t.VoegBestaandLeningdeelToe(lijst, 200, 12, false, 1000, 0, 6.1, 0, false, true, 1, "z");
    EXPECT_DOUBLE_EQ(laatste->Rente, 6.1);
}

TEST(ToetsLeningdelen, WithoutNewPartsStandInsForTheMortgageAndTheResidualDebt)
{
    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    t.HypotheekBox1 = 200000;
    t.HypotheekBox3 = 50000;
    t.Restschuld = 20000;
    t.LooptijdJaren = 30;
    t.ToetsRVPMaanden = 60;
    ToetsLeningdelenT lijst;
    t.getToetsLeningdelen(true, omgeving.mij, lijst, 0.2);
    ASSERT_EQ(lijst.aantal(), 3);
    const struct
    {
        const char *naam;
        double bedrag;
        int maanden;
        bool box3;
    } verwacht[] = {{"Leningdeel", 180000, 360, false}, {"Restschuld", 20000, 180, false},
                    {"Leningdeel", 50000, 360, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        const TLeningDeel &d = *lijst.items()[i];
        EXPECT_EQ(d.Omschrijving, QString::fromLatin1(verwacht[i].naam));
        EXPECT_DOUBLE_EQ(d.Bedrag, verwacht[i].bedrag);
        EXPECT_EQ(d.LooptijdMaanden, verwacht[i].maanden);
        EXPECT_EQ(d.Box3, verwacht[i].box3);
        EXPECT_TRUE(d.Tijdelijk);
        EXPECT_DOUBLE_EQ(d.Toetsrente, kKapitaal2026) << i; // the lender has no rates
    }
}

// ---- The 2015 income test ------------------------------------------------------------------------

namespace {

class Maximaaltoets2015Test : public ::testing::Test
{
protected:
    Maximaaltoets2015Test() : Maximaaltoets2015Test(nullptr) {}
    explicit Maximaaltoets2015Test(ProductDb *aDb) : omgeving(aDb)
    {
        t.LooptijdJarenToets = 30;
        metDelen(t, {deel(200000, 120, 4.0, 360)});
    }

    std::unique_ptr<TMaximaalResultaat> toets(double c, double p, double ac = 0, double ap = 0, double aLastenClient = 0,
                                              double aLastenPartner = 0)
    {
        uitleg.clear();
        return t.Maximaaltoets2015(omgeving.mij, false, 0, c, p, ac, ap, false, 0, aLastenClient, aLastenPartner, 0,
                                   uitleg);
    }

    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    QStringList uitleg;
};

} // namespace

TEST_F(Maximaaltoets2015Test, TheTestRateOfTheLoanPartsIsShownWithTwoDecimals)
{
    {
        ScopedProgramFormatSettingsT punt(ProgramFormatSettingsT::metPunt());
        const auto r = toets(60000, 0);
        EXPECT_EQ(uitleg.first(), QStringLiteral("<hr/><b>Maximaaltoets 2026</b><p>"));
        EXPECT_TRUE(uitleg.contains(QStringLiteral("Toetsrente = 4.00%<br/><br/>")));
        EXPECT_DOUBLE_EQ(r->Toetsrente, 4.0);
        EXPECT_DOUBLE_EQ(r->Toetsrente2, 4.0);
    }
    toets(60000, 0);
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Toetsrente = 4,00%<br/><br/>")));

    // Weighted by amount and term: (100,000 × 360 × 4 + 100,000 × 120 × 6) / (100,000 × 480).
    metDelen(t, {deel(100000, 120, 4.0, 360), deel(100000, 120, 6.0, 120)});
    EXPECT_DOUBLE_EQ(toets(60000, 0)->Toetsrente, 4.5);
}

TEST_F(Maximaaltoets2015Test, TheHousingCostLeftAndTheMaximum)
{
    const auto r = toets(60000, 0, 0, 0, 1200, 600);
    const double e = r->WoonquoteGebruikt;
    ASSERT_GT(e, 0);
    EXPECT_DOUBLE_EQ(r->ToetsinkomenTotaal, 60000);
    EXPECT_DOUBLE_EQ(r->MaximaleWoonlast, 60000 * e / 100);
    // 200,000 at 4 % over 30 years costs 954.83 a month.
    const double annuiteit = 12 * 954.830617;
    EXPECT_NEAR(r->ResterendeWoonlast, 60000 * e / 100 - annuiteit - 1200, 0.01);
    // Without a partner the partner's charges stay out of what is left, not
    // out of the maximum after deduction.
    EXPECT_NEAR(r->MaximaleWoonlastNaAftrek, 60000 * e / 100 - 1800, 1e-6);
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Af: Lasten van verplichtingen = € 1.200<br/>")));
    EXPECT_FALSE(heeftRegel(uitleg, QStringLiteral("verplichtingen partner")));
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Af: Box1 leningdeel 1, groot € 200.000 heeft woonlast van € 11.458<br/>")));
    EXPECT_EQ(uitleg.last(), QStringLiteral("<p>"));

    // A part at the test rate over the test's term costs exactly what it adds:
    // the maximum does not depend on its amount.
    metDelen(t, {deel(100000, 120, 4.0, 360)});
    const auto kleiner = toets(60000, 0, 0, 0, 1200, 600);
    EXPECT_NEAR(kleiner->MaxHypotheek, r->MaxHypotheek, 1e-6);
    EXPECT_DOUBLE_EQ(r->MaxHypotheekInkomenNorm, r->MaxHypotheek);
    EXPECT_GT(r->MaxHypotheek, 200000);

    // Too little income: the red verdict.
    const auto krap = toets(15000, 0);
    EXPECT_LT(krap->ResterendeWoonlast, 0);
    EXPECT_EQ(uitleg[uitleg.size() - 2],
              QStringLiteral("<font color=red>-->  Hypotheek niet mogelijk  <--</font>"));
}

TEST_F(Maximaaltoets2015Test, TheRatioIncomeCountsTheLowerIncomeIn2026)
{
    t.MetPartner = true;
    EXPECT_DOUBLE_EQ(toets(40000, 20000)->InkomenWoonquote, 60000);
    EXPECT_DOUBLE_EQ(toets(20000, 40000)->InkomenWoonquote, 60000);
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Inkomen2 = € 40.000<br/>")));
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Inkomen gebruikt voor bepaling woonquote = € 60.000<br/>")));
}

TEST(Maximaaltoets2015, ADatabaseWithAThirdOfTheLowerIncomeCountsThatThird)
{
    // An older database's share; without the row the 2026 share of the
    // shipped data (the whole) counts, as TheRatioIncomeCountsTheLowerIncomeIn2026.
    MaximaalProductDbBouwerT zonder(testGeldverstrekkers() +
                                    QStringLiteral("UPDATE WaardenAllerlei SET waarde = 1.0 / 3.0 WHERE ID = 411;"));
    NormToetsOmgevingT omgeving(&zonder.db());
    BlackboxMaximaalT &t = omgeving.test;
    t.MetPartner = true;
    metDelen(t, {deel(200000, 120, 4.0, 360)});
    QStringList uitleg;
    const auto r = t.Maximaaltoets2015(omgeving.mij, false, 0, 40000, 20000, 0, 0, false, 0, 0, 0, 0, uitleg);
    EXPECT_NEAR(r->InkomenWoonquote, 46666.67, 0.005);

    MaximaalProductDbBouwerT oud(testGeldverstrekkers() +
                                 QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID = 411;"));
    NormToetsOmgevingT zonderRij(&oud.db());
    BlackboxMaximaalT &t2 = zonderRij.test;
    t2.MetPartner = true;
    metDelen(t2, {deel(200000, 120, 4.0, 360)});
    const auto r2 = t2.Maximaaltoets2015(zonderRij.mij, false, 0, 40000, 20000, 0, 0, false, 0, 0, 0, 0, uitleg);
    EXPECT_DOUBLE_EQ(r2->InkomenWoonquote, 60000) << "without the row: the 2026 share, not a third";
}

TEST_F(Maximaaltoets2015Test, AOneIncomeHouseholdInTheBandIsNotRaised)
{
    const QString niet = QStringLiteral("De woonquote is NIET opgehoogd met 3%-punt omdat er sprake is van een één "
                                        "inkomens huishouden en deze zijn hiervoor uitgesloten.");
    t.MetPartner = true;
    toets(25000, 0);
    EXPECT_TRUE(uitleg.contains(niet));
    toets(0, 25000);
    EXPECT_TRUE(uitleg.contains(niet));
    toets(60000, 0); // above the band
    EXPECT_FALSE(uitleg.contains(niet));
    t.MetPartner = false;
    toets(25000, 0);
    EXPECT_FALSE(uitleg.contains(niet));
}

TEST_F(Maximaaltoets2015Test, AlimonyPaidByThePartnerAloneIsStillDeducted)
{
    // Partner alimony paid lowers the payer's test income: 50.000 + (10.000
    // - 2.000) = 58.000 for the ratio and for the housing cost; it is never
    // added first and taken off as a charge after.
    t.MetPartner = true;
    const auto r = toets(50000, 10000, 0, 2000);
    EXPECT_DOUBLE_EQ(r->ToetsinkomenTotaal, 58000);
    EXPECT_DOUBLE_EQ(r->InkomenWoonquote, 58000);
    EXPECT_DOUBLE_EQ(r->MaximaleWoonlast, 58000 * r->WoonquoteGebruikt / 100);
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Inkomen2 = € 8.000<br/>")));
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Toetsinkomen2 € 10.000 min betaalde partneralimentatie € 2.000<br/>")));
    EXPECT_FALSE(heeftRegel(uitleg, QStringLiteral("Ex-partner alimentatie")));
    toets(50000, 10000);
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Inkomen2 = € 10.000<br/>")));
    EXPECT_FALSE(heeftRegel(uitleg, QStringLiteral("partneralimentatie")));
}

TEST_F(Maximaaltoets2015Test, TheHouseholdsOfAlimonyAndStudentLoans)
{
    // Every case: one loan part of 200.000 at 4 % over 30 years (woonlast
    // 12 × 954,83 = 11.457,97 a year); the ratio e is the 2026 table's for
    // the income the case names, read from the result, so the checks are the
    // arithmetic of the rule around it.
    struct GevalT
    {
        const char *naam;
        bool partner;
        double c, p, ac, ap, lastenClient, lastenPartner;
        double inkomen; // the test income after alimony, by hand
        const char *regel;
    };
    const GevalT gevallen[] = {
        // The single parent: 48.000, 300 a month partner alimony paid:
        // 48.000 - 3.600 = 44.400, the one figure of ratio and housing cost.
        {"a single parent paying 300 a month", false, 48000, 0, 3600, 0, 0, 0, 44400,
         "Inkomen1 = € 44.400<br/>"},
        // The couple: 41.000 and 36.000, lower income counted in full in 2026:
        // 77.000; the partner's DUO loan 25.000 on SF35 at 0,46 % is 64,455 a
        // month, at a debit rate of 4 % (factor 1,25): 12 × 64,455 × 1,25 =
        // 966,83 a year off what is left.
        {"the couple with the partner's student loan", true, 41000, 36000, 0, 0, 0, 966.83, 77000,
         "Inkomen gebruikt voor bepaling woonquote = € 77.000<br/>"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        t.MetPartner = g.partner;
        const auto r = toets(g.c, g.p, g.ac, g.ap, g.lastenClient, g.lastenPartner);
        const double e = r->WoonquoteGebruikt;
        ASSERT_GT(e, 0);
        EXPECT_DOUBLE_EQ(r->InkomenWoonquote, g.inkomen);
        EXPECT_DOUBLE_EQ(r->ToetsinkomenTotaal, g.inkomen);
        EXPECT_NEAR(r->MaximaleWoonlast, g.inkomen * e / 100, 1e-6);
        EXPECT_NEAR(r->ResterendeWoonlast,
                    g.inkomen * e / 100 - 12 * 954.830617 - g.lastenClient - g.lastenPartner, 0.01);
        EXPECT_TRUE(uitleg.contains(QString::fromUtf8(g.regel))) << uitleg.join(QLatin1Char('\n')).toStdString();
        // The maximum: the part plus the present value of what is left at 4 %
        // over 360 months (a = (1 - 1,04/12^-360) / (0,04/12) = 209,461).
        EXPECT_NEAR(r->MaxHypotheek, 200000 + r->ResterendeWoonlast / 12 * 209.461, 1.0);
    }
    // The couple's student loan costs its present value: 966,83 / 12 ×
    // 209,461 = 16.876 off the maximum.
    t.MetPartner = true;
    const double zonder = toets(41000, 36000)->MaxHypotheek;
    const double met = toets(41000, 36000, 0, 0, 0, 966.83)->MaxHypotheek;
    EXPECT_NEAR(zonder - met, 16876, 1.0);
}

TEST_F(Maximaaltoets2015Test, TheStudentLoanLineShowsInstalmentAndFactor)
{
    // 12 × 64,46 × 1,25 = 966,90: the explanation names the instalment and
    // the factor that make the charge.
    t.MetPartner = true;
    t.StudieschuldMaandlastPartner = 64.455;
    double client = 0;
    double partner = 0;
    t.getLastenVerplichtingen(client, partner, 4.0);
    EXPECT_NEAR(partner, 12 * 64.455 * 1.25, 1e-9);
    toets(41000, 36000, 0, 0, client, partner);
    EXPECT_TRUE(uitleg.contains(QStringLiteral(
        "&nbsp;&nbsp;waarvan studielening partner: maandtermijn DUO € 64,46 x 12 x factor 1,25 = € 967<br/>")))
        << uitleg.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Maximaaltoets2015Test, TheStudentLoanFactorFollowsTheRateTheTestLendsAt)
{
    // M.1 reckons the charges before it knows the lender's rate: without a
    // construction at the capital rate of 5 % (factor 1,30). The test itself
    // lends at the lender's 3,60 % for ten years, whose factor (3,501 to
    // 4,000 %) is 1,25: 12 x 119,54 x 1,25 = 1.793,10 a year, not 1.864,82.
    t.MetPartner = false;
    t.StudieschuldMaandlastClient = 119.54;
    metDelen(t, {deel(200000, 120, 3.6, 360)});
    double client = 0;
    double partner = 0;
    t.getLastenVerplichtingen(client, partner, kKapitaal2026);
    ASSERT_NEAR(client, 12 * 119.54 * 1.30, 1e-9);
    const auto r = toets(53200, 0, 0, 0, client, partner);
    EXPECT_DOUBLE_EQ(t.StudieschuldFactorGebruikt, 1.25);
    EXPECT_NEAR(t.StudieschuldLastClient, 12 * 119.54 * 1.25, 1e-9);
    // The housing cost after the charges holds the charge at 1,25.
    EXPECT_NEAR(r->MaximaleWoonlastNaAftrek, r->MaximaleWoonlast - 12 * 119.54 * 1.25, 0.01);
    EXPECT_TRUE(uitleg.contains(QStringLiteral(
        "&nbsp;&nbsp;waarvan studielening: maandtermijn DUO € 119,54 x 12 x factor 1,25 = € 1.793<br/>")))
        << uitleg.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Af: Lasten van verplichtingen = € 1.793<br/>")))
        << uitleg.join(QLatin1Char('\n')).toStdString();
}

TEST(WoonlastOordeel, ALaterAmountOutsideTheTestRewritesTheVerdict)
{
    QStringList uitleg{QStringLiteral("<p>")};
    BlackboxMaximaalT::ZetWoonlastOordeel(uitleg, -1200);
    ASSERT_EQ(uitleg.size(), 4);
    EXPECT_EQ(uitleg[3], QStringLiteral("<font color=red>-->  Hypotheek niet mogelijk  <--</font>"));
    uitleg << QStringLiteral("<p>");
    BlackboxMaximaalT::ZetWoonlastOordeel(uitleg, 300, QStringLiteral("Bij: alleenstaandenbedrag"));
    EXPECT_EQ(uitleg, (QStringList{QStringLiteral("<p>"), QStringLiteral("Bij: alleenstaandenbedrag"),
                                   QStringLiteral("Nog beschikbare woonlast ná alle aftrek = <font color=green>€ "
                                                  "300</font><br/>"),
                                   QStringLiteral("<br/>"),
                                   QStringLiteral("<font color=green>-->  Hypotheek op basis van huidige inkomen "
                                                  "mogelijk  <--</font>"),
                                   QStringLiteral("<p>")}));
    EXPECT_FALSE(uitleg.join(QString()).contains(QStringLiteral("niet mogelijk")));
}

TEST_F(Maximaaltoets2015Test, NoRateOrTermOfZeroReachesTheAnnuities)
{
    // A part without rate or term, and no parts at all with an entered rate of 0.
    metDelen(t, {deel(200000, 120, 0, 0)});
    auto r = toets(60000, 0);
    EXPECT_DOUBLE_EQ(r->Toetsrente, kKapitaal2026);
    EXPECT_TRUE(std::isfinite(r->MaxHypotheek));
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Toetsrente = 5,00%<br/><br/>")));

    t.Leningdelen.clear();
    t.HeeftLeningdelen = false;
    t.ToetsrenteVast = true;
    t.ToetsrenteOpgegeven = 0;
    r = toets(60000, 0);
    EXPECT_DOUBLE_EQ(r->Toetsrente, kKapitaal2026);
    EXPECT_TRUE(std::isfinite(r->MaxHypotheek));
    EXPECT_GT(r->MaxHypotheek, 0);
}

TEST_F(Maximaaltoets2015Test, ABox3PartCostsMoreThanItsAnnuity)
{
    metDelen(t, {deel(150000, 120, 4.0, 360), deel(50000, 120, 4.0, 360, 1, true)});
    const auto r = toets(60000, 0);
    EXPECT_TRUE(heeftRegel(uitleg, QStringLiteral("Af: Box3 leningdeel 2, groot € 50.000 heeft woonlast van € ")));
    metDelen(t, {deel(200000, 120, 4.0, 360)});
    const auto alleenBox1 = toets(60000, 0);
    EXPECT_LT(r->ResterendeWoonlast, alleenBox1->ResterendeWoonlast);
}

// ---- Income course and reduced income --------------------------------------------------------

namespace {

TInkomenMaandData maand(int aVanaf, double aSalaris)
{
    TInkomenMaandData m;
    m.VanafMaand = aVanaf;
    m.Salaris = aSalaris;
    return m;
}

class InkomensverloopTest : public ::testing::Test
{
protected:
    InkomensverloopTest()
    {
        t.GeboortedatumClient = MakeDate(1, 6, 1980);
        t.GeboortedatumPartner = MakeDate(1, 6, 1982);
        omgeving.laad(50);
    }

    void verloop(std::initializer_list<std::pair<int, double>> aClient)
    {
        t.InkomenVerloopClient.Leegmaken();
        for (const auto &[vanaf, salaris] : aClient)
            t.InkomenVerloopClient.voegToe(maand(vanaf, salaris));
    }

    void toets()
    {
        client = -1;
        partner = -1;
        t.ToetsInkomensverloop(50, client, partner);
    }

    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
    double client = 0;
    double partner = 0;
};

} // namespace

TEST_F(InkomensverloopTest, ADropAfterThirtyOrEighteenMonthsIsTwoYearsAway)
{
    const struct
    {
        int maand;
        int jaren;
    } gevallen[] = {{30, 2}, {18, 2}, {42, 4}, {6, 0}};
    for (const auto &g : gevallen) {
        verloop({{0, 5000}, {g.maand, 2000}});
        toets();
        EXPECT_EQ(t.MaandenTotVerminderdInkomen, g.maand);
        EXPECT_EQ(t.JarenTotVerminderdInkomen, g.jaren) << g.maand;
        EXPECT_EQ(t.LooptijdVerminderdInkomen, g.jaren);
        EXPECT_FALSE(t.GeenInkomensdaling);
        EXPECT_FALSE(t.VerminderdInkomenGeenBezwaar);
    }
    EXPECT_DOUBLE_EQ(client, 24000);
    EXPECT_DOUBLE_EQ(partner, 0);
    EXPECT_DOUBLE_EQ(t.VerminderdInkomenClient, 24000);
    EXPECT_DOUBLE_EQ(t.LaagsteInkomen, 24000);
    EXPECT_DOUBLE_EQ(t.VerminderdInkomenTotaal, 24000);
    EXPECT_EQ(t.LeeftijdClientVerminderdInkomen, 46); // born June 1980, at September 2026
}

TEST_F(InkomensverloopTest, TheHeadingIsWrittenOncePerList)
{
    verloop({{0, 5000}, {30, 2000}});
    toets();
    toets();
    const QString kop = QStringLiteral("<p><hr><h2>Verloop van het gezamenlijke inkomen</h2><br>");
    EXPECT_EQ(t.InkomenUitleg.count(kop), 1);
    EXPECT_EQ(t.InkomenUitleg.first(), kop);
    EXPECT_EQ(t.InkomenUitleg[1], QStringLiteral("Vanaf maand: &nbsp0 &nbsp &nbsp Inkomen cliënt: € 60.000 &nbsp "
                                                 "&nbsp leeftijd cliënt: 45"));
    EXPECT_EQ(t.InkomenUitleg[2], QStringLiteral("<br>"));
}

TEST_F(InkomensverloopTest, TheLowestPointIsTheFirstOfTheLowestTotals)
{
    verloop({{0, 5000}, {12, 3000}, {24, 4000}, {36, 2500}, {48, 2500}});
    toets();
    EXPECT_EQ(t.MaandenTotVerminderdInkomen, 36);
    verloop({{0, 5000}, {12, 3000}, {24, 3000}});
    toets();
    EXPECT_EQ(t.MaandenTotVerminderdInkomen, 12);
}

TEST_F(InkomensverloopTest, ACourseThatOnlyRisesHasNoDrop)
{
    verloop({{0, 2000}, {30, 5000}});
    toets();
    EXPECT_EQ(t.MaandenTotVerminderdInkomen, 0);
    EXPECT_EQ(t.JarenTotVerminderdInkomen, 0);
    EXPECT_TRUE(t.GeenInkomensdaling);
    EXPECT_TRUE(t.VerminderdInkomenGeenBezwaar);
    EXPECT_DOUBLE_EQ(t.LaagsteInkomen, 24000);
    EXPECT_DOUBLE_EQ(client, 0);
    EXPECT_TRUE(t.InkomenUitleg.isEmpty());

    // Entries beyond ten years give no month points.
    verloop({{130, 2000}});
    toets();
    EXPECT_TRUE(t.GeenInkomensdaling);
    EXPECT_DOUBLE_EQ(t.LaagsteInkomen, 0);
}

TEST_F(InkomensverloopTest, APartnerWithoutCourseStopsTheTestAndOneWithACourseCounts)
{
    verloop({{0, 5000}, {30, 2000}});
    t.MetPartner = true;
    t.MaandenTotVerminderdInkomen = 77;
    toets();
    EXPECT_EQ(t.MaandenTotVerminderdInkomen, 77);
    EXPECT_DOUBLE_EQ(client, -1);

    // The partner's rise outweighs the client's drop at 30 months; at 40 the joint income drops.
    t.InkomenVerloopPartner.voegToe(maand(0, 1000));
    t.InkomenVerloopPartner.voegToe(maand(30, 4500));
    t.InkomenVerloopPartner.voegToe(maand(40, 500));
    toets();
    EXPECT_EQ(t.MaandenTotVerminderdInkomen, 40);
    EXPECT_DOUBLE_EQ(client, 24000);
    EXPECT_DOUBLE_EQ(partner, 6000);
    EXPECT_TRUE(heeftRegel(t.InkomenUitleg, QStringLiteral(" &nbsp &nbsp Inkomen Partner: € 54.000 &nbsp &nbsp "
                                                           "leeftijd partner: ")));
}

TEST_F(InkomensverloopTest, AReducedIncomeThatCannotCarryTheMortgageIsExplained)
{
    verloop({{0, 8000}, {30, 2000}});
    t.Hypotheekbedrag = 400000;
    t.LooptijdJarenToets = 30;
    QStringList uitleg{QStringLiteral("oud")};
    EXPECT_EQ(t.ToetsVerminderdInkomen(omgeving.mij, uitleg, 100000), 0);
    EXPECT_TRUE(t.VerminderdInkomen);
    EXPECT_FALSE(t.VerminderdInkomenGeenBezwaar);
    EXPECT_LT(t.VerminderdInkomenMaximum, 400000);
    EXPECT_DOUBLE_EQ(t.MaxHypotheekVerminderdInkomen, t.VerminderdInkomenMaximum);
    EXPECT_DOUBLE_EQ(t.VerminderdInkomenTotaal, 24000);
    ASSERT_GE(uitleg.size(), 4);
    EXPECT_EQ(uitleg[0], QStringLiteral("<hr>"));
    EXPECT_EQ(uitleg[1], QStringLiteral("<b>VERMINDERD INKOMEN</b><br>"));
    EXPECT_FALSE(heeftRegel(uitleg, QStringLiteral("Maximaaltoets 2026")));
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Over 30 maanden wordt dit verminderde inkomen verwacht.<br>")));
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Voor de cliënt geldt op dat moment een inkomen van € 24.000<br>")));
    EXPECT_TRUE(uitleg.contains(QStringLiteral("- De rente gelijk is aan: 5,000% <br>")));
    // The repayment before the drop as a yearly annuity over the 30 months.
    const double b = 400000 - t.VerminderdInkomenMaximum;
    const double a = 12 * AnnuiteitCalculationT::berekenMaandlast(b, 5.0 / 1200, 30);
    EXPECT_TRUE(uitleg.contains(QStringLiteral("Als dit via een annuitaire lening gedaan wordt, betekent dit een extra "
                                               "jaarlast van ") +
                                FormatBedragKaal(a, true) + QStringLiteral(" in de veronderstelling dat: <br>")));
    const bool draagbaar = 100000 - a >= 0;
    EXPECT_EQ(heeftRegel(uitleg, QStringLiteral("<font color=green>")), draagbaar);

    t.ToetsVerminderdInkomen(omgeving.mij, uitleg, 10);
    EXPECT_EQ(uitleg.last(), QStringLiteral("dit kan betekenen dat de hypotheekaanvraag wordt afgewezen.</font></b>"));
}

TEST_F(InkomensverloopTest, AReducedIncomeThatCarriesTheMortgageIsNoObjection)
{
    verloop({{0, 8000}, {30, 6000}});
    t.Hypotheekbedrag = 50000;
    t.LooptijdJarenToets = 30;
    QStringList uitleg;
    EXPECT_EQ(t.ToetsVerminderdInkomen(omgeving.mij, uitleg, 0), 0);
    EXPECT_FALSE(t.VerminderdInkomen);
    EXPECT_TRUE(t.VerminderdInkomenGeenBezwaar);
    EXPECT_EQ(uitleg.last(), QStringLiteral("De gewenste hypotheek is € 50.000 en dit kan dus ook worden gedragen met "
                                            "het verminderde inkomen.<br><p>"));
}
