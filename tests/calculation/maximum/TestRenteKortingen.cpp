#include "calculation/maximum/INGRenteService.h"
#include "core/base/ProgramFormat.h"
#include "tests/calculation/maximum/NormToetsTestSupport.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The product database with the lenders' actions switched on: the NN
// new-build action (value 246 left out, so its default counts), NN's action
// for movers at 0.3, the DB group's 60-day action at 0.1 with lender 60 in
// that group.
MaximaalProductDbBouwerT &actiesDb()
{
    static MaximaalProductDbBouwerT theDb(
        testGeldverstrekkers() +
        QStringLiteral("INSERT INTO WaardenAllerlei VALUES (245, 1, 'Actie nieuwbouw NN');\n"
                       "INSERT INTO WaardenAllerlei VALUES (330, 0.3, 'Actie doorstromers NN');\n"
                       "INSERT INTO WaardenAllerlei VALUES (181, 1, 'Actie 60 dagen');\n"
                       "INSERT INTO WaardenAllerlei VALUES (182, 0.1, 'Korting actie 60 dagen');\n"
                       "INSERT INTO Maatschappij (GUID, Naam, DisplayNaam, IconNaam, MaatspCode, HoofdCode, actief) "
                       "VALUES (450, 'Groep DB', 'Groep DB', '', 'GDB', 'DB', 1);\n"
                       "INSERT INTO MaatschappijRelatie VALUES (450, 60);\n"));
    return theDb;
}

// An ING rate-service binding that is never asked in these tests: only its
// presence counts.
class INGDienstAanwezigT
{
public:
    INGDienstAanwezigT()
    {
        fVorige = INGRenteWST::setFactory([](const INGRenteVraagT &) { return std::unique_ptr<INGRenteWST>(); });
        INGRenteWST::setInGebruik(true);
    }
    ~INGDienstAanwezigT()
    {
        INGRenteWST::setFactory(std::move(fVorige));
        INGRenteWST::setInGebruik(true);
    }
    INGDienstAanwezigT(const INGDienstAanwezigT &) = delete;
    INGDienstAanwezigT &operator=(const INGDienstAanwezigT &) = delete;

private:
    INGRenteWST::FactoryT fVorige;
};

class RenteKortingenTest : public ::testing::Test
{
protected:
    explicit RenteKortingenTest(ProductDb *aDb = nullptr) : omgeving(aDb) {}

    double kortingen(int aMaatschappijId, double anExecutiewaarde = 0)
    {
        omgeving.mij.GUID = aMaatschappijId;
        omgeving.mij.DisplayNaam = QStringLiteral("Bank %1").arg(aMaatschappijId);
        t.RenteOpslagTeksten.reset();
        t.RenteOpslagBerekend = false;
        return t.BepaalRenteKortingen(omgeving.mij, 0, 0, anExecutiewaarde);
    }
    QStringList regels() const { return t.RenteOpslagTeksten.value_or(QStringList()); }

    NormToetsOmgevingT omgeving;
    BlackboxMaximaalT &t = omgeving.test;
};

class RenteActiesTest : public RenteKortingenTest
{
protected:
    RenteActiesTest() : RenteKortingenTest(&actiesDb().db()) {}
};

} // namespace

TEST_F(RenteKortingenTest, Lender187AlwaysAddsItsSurchargeAndItsLine)
{
    EXPECT_DOUBLE_EQ(kortingen(187), 0.4);
    EXPECT_EQ(regels(), (QStringList{QStringLiteral("Rente opslag boetevrij aflossen bij verkoop = 0,15%"),
                                     QStringLiteral("Rente opslag Offerterente is niet passeerente = 0,25%.")}));
    EXPECT_TRUE(t.RenteOpslagBerekend);
}

TEST_F(RenteKortingenTest, SeveralRulesOfOneLenderWriteTheirLinesInRuleOrder)
{
    // A second mortgage whose first lies outside the ING group, the offer
    // rate chosen as the passing rate.
    t.SoortTransactie = 5;
    t.HDNMaatschappijId = 50;
    t.OpslagPostbankOfferteRente = 0.25;
    EXPECT_DOUBLE_EQ(kortingen(187), 0.4 + 0.2 - 0.25);
    EXPECT_EQ(regels(), (QStringList{QStringLiteral("Rente opslag 1ste hypotheek niet bij ING Groep = 0,2%"),
                                     QStringLiteral("Rente opslag boetevrij aflossen bij verkoop = 0,15%"),
                                     QStringLiteral("Rente Korting Offerterente is passeerente = -0,25%.")}));

    // The first mortgage at an ING lender, or at an unknown one, adds nothing.
    for (int eerste : {43, -1}) {
        t.HDNMaatschappijId = eerste;
        EXPECT_DOUBLE_EQ(kortingen(187), 0.4 - 0.25) << eerste;
    }

    // Lender 167: holiday home, passing soon, a current account.
    t.SoortTransactie = 2;
    t.SoortWoning = 9;
    t.ProductKenmerk72 = true;
    t.OpslagSNSSpaarrekening = 0.1;
    EXPECT_NEAR(kortingen(167), 0.4 + 0.2 - 0.1 - 0.1, 1e-12);
    EXPECT_EQ(regels(), (QStringList{QStringLiteral("Rente opslag recreatiewoning = 0,4%"),
                                     QStringLiteral("Rente korting Passeren binnen 3 maanden = -0,1%"),
                                     QStringLiteral("Rente Korting SNS Betaalrekening aanwezig = -0,1% (niet bij "
                                                    "Plafondrente en bandbreedte)")}));
}

// The surcharges the ING rate tool's answer holds are left out only for a
// rate that came from the tool: a tool in use that did not answer left the
// product database's rate, which bears them all.
TEST_F(RenteKortingenTest, Lender272EndsAtZeroWhenItsRateCameFromTheINGRateTool)
{
    t.SoortTransactie = 5;
    t.HDNMaatschappijId = 50;
    t.HDNMaatschappijCode = QStringLiteral("ANDER");
    // Without the service: the day-rate surcharge, the current-account
    // surcharge and the second-mortgage surcharge.
    ASSERT_FALSE(INGRenteWST::isBeschikbaar());
    EXPECT_NEAR(kortingen(272), 0.25 + 0.25 + 0.2, 1e-12);
    EXPECT_EQ(regels(),
              (QStringList{
                  QStringLiteral("Renteopslag dagrente = +0,25%. (geldt niet voor variabele- en Krediethypotheekrente)"),
                  QStringLiteral("Afzien van Actieve Betaalrekening Korting 0,25% (geldt niet voor variabele rente)"),
                  QStringLiteral("Rente opslag: Tweede Hypotheek en 1ste hypotheek niet bij Bank 272 Groep = 0,2%")}));

    const INGDienstAanwezigT dienst;
    ASSERT_TRUE(INGRenteWST::isBeschikbaar());
    EXPECT_NEAR(kortingen(272), 0.25 + 0.25 + 0.2, 1e-12) << "the tool is in use, the rate is the sheet's";
    EXPECT_TRUE(regels().contains(
        QStringLiteral("Afzien van Actieve Betaalrekening Korting 0,25% (geldt niet voor variabele rente)")));

    t.RenteUitRentetool = true;
    EXPECT_DOUBLE_EQ(kortingen(272), 0);
    EXPECT_EQ(regels(), QStringList{QStringLiteral(
                            "Rente opslag: Tweede Hypotheek en 1ste hypotheek niet bij Bank 272 Groep = 0,2%")});
    EXPECT_DOUBLE_EQ(kortingen(275), 0);
    // Lender 276 keeps its surcharges, with the closing lines after its own.
    EXPECT_NEAR(kortingen(276), 0.25 + 0.2, 1e-12);
    EXPECT_EQ(regels(),
              (QStringList{
                  QStringLiteral("Renteopslag dagrente = +0,25%. (geldt niet voor variabele- en Krediethypotheekrente)"),
                  QString(),
                  QStringLiteral("(Genoemde kortingen zijn standaard al verwerkt in het tarief. Genoemde opslagen "
                                 "worden verrekend.)"),
                  QStringLiteral("Rente opslag: Tweede Hypotheek en 1ste hypotheek niet bij Bank 276 Groep = 0,2%")}));
}

TEST_F(RenteKortingenTest, WestlandUtrechtDiscountsByTheLoanAmount)
{
    struct GevalT
    {
        double bedrag;
        std::uint8_t soort;
        double huidig;
        double totaal;
    };
    const GevalT gevallen[] = {
        {250000, 2, 0, -0.2}, {300000, 2, 0, -0.3}, {40000, 2, 0, 0.2},    {200000, 2, 0, 0},
        {50000, 2, 0, 0},     {45000, 4, 10000, 0}, {45000, 2, 10000, 0.2},
    };
    for (int mij : {80, 363}) {
        for (const GevalT &g : gevallen) {
            t.Hypotheekbedrag = g.bedrag;
            t.SoortTransactie = g.soort;
            t.HuidigeHypotheek = g.huidig;
            EXPECT_DOUBLE_EQ(kortingen(mij), g.totaal) << mij << " " << g.bedrag;
        }
    }
    t.Hypotheekbedrag = 250000;
    kortingen(80);
    EXPECT_EQ(regels(), QStringList{QStringLiteral("Hoofdsomkorting: hypotheekbedrag tussen € 200.000 en € 300.000 = "
                                                   "-0,2% (bij rentevastperiode groter/gelijk 10 jaar.)")});
    t.OpslagWUDepotkorting = 0.2;
    EXPECT_NEAR(kortingen(363), -0.4, 1e-12);
    EXPECT_EQ(regels().size(), 4); // the two lines of lender 363, the deposit and the amount
}

TEST_F(RenteActiesTest, TheNNNewBuildDiscountTakesItsDefaultWhenItsValueIsAbsent)
{
    t.SoortTransactie = 1;
    t.PercentageMarktwaarde = 80;
    EXPECT_DOUBLE_EQ(kortingen(7), -0.2);
    EXPECT_EQ(regels(), QStringList{QStringLiteral("Rentekortingactie Nieuwbouw =-0,2%.")});
    {
        const ScopedProgramFormatSettingsT punt(ProgramFormatSettingsT::metPunt());
        kortingen(7);
        EXPECT_EQ(regels(), QStringList{QStringLiteral("Rentekortingactie Nieuwbouw =-0.2%.")});
    }
    // Lender 256 is an NN lender and has the discount of its own as well.
    EXPECT_DOUBLE_EQ(kortingen(256), -0.4);
    EXPECT_EQ(regels().size(), 2);

    // Above 90 % of the market value without NHG the new-build rates are
    // corrected too.
    t.PercentageMarktwaarde = 95;
    EXPECT_NEAR(kortingen(7), -0.2 - 0.4, 1e-12);
    EXPECT_EQ(regels().first(),
              QStringLiteral("Rente correctie: Nieuwbouw tarieven zijn gelijk aan risicoklasse <=90% marktwaarde."));
}

TEST_F(RenteActiesTest, NNsMoversActionCountsOnlyForItsFixedPeriods)
{
    t.SoortTransactie = 3;
    t.ToetsRVPMaanden = 60;
    EXPECT_DOUBLE_EQ(kortingen(7), 0.3);
    EXPECT_TRUE(regels().first().endsWith(QStringLiteral("oversluitingen [NN03125].")));
    t.ToetsRVPMaanden = 120;
    EXPECT_DOUBLE_EQ(kortingen(7), 0);
    EXPECT_TRUE(regels().first().endsWith(QStringLiteral("verhogingen en oversluitingen.")));
}

TEST_F(RenteActiesTest, TheLendersOfAHeadLenderShareItsRules)
{
    t.SoortWoning = 5;
    t.Ingangsdatum = Today() + 30;
    EXPECT_NEAR(kortingen(60), 0.5 - 0.1, 1e-12);
    EXPECT_EQ(regels(), (QStringList{QStringLiteral("Rente opslag woon-winkelpand of woon-bedrijfspand = 0,5%"),
                                     QStringLiteral("Actie rente korting voor passeren binnen 60 dagen = -0,1% (geldt "
                                                    "niet voor variabel)")}));
    // Passing later than 60 days from today: no action.
    t.Ingangsdatum = Today() + 61;
    EXPECT_DOUBLE_EQ(kortingen(60), 0.5);
    // A lender outside the group.
    EXPECT_DOUBLE_EQ(kortingen(61), 0);
}

TEST_F(RenteKortingenTest, Lender91ChargesItsSelfDeclaredBands)
{
    t.InkomenClient.BrutoToetsen = true;
    struct GevalT
    {
        double bedrag;
        bool nhg;
        double totaal;
    };
    // Forced-sale value 500,000: up to 70 % the first band, up to 90 % the second.
    const GevalT gevallen[] = {{350000, false, 0.15}, {400000, false, 0.6}, {460000, false, 0}, {300000, true, 0}};
    for (const GevalT &g : gevallen) {
        t.Hypotheekbedrag = g.bedrag;
        t.NHG = g.nhg;
        EXPECT_DOUBLE_EQ(kortingen(91, 500000), g.totaal) << g.bedrag;
    }
    t.NHG = false;
    t.Hypotheekbedrag = 350000;
    t.InkomenClient.BrutoToetsen = false;
    EXPECT_DOUBLE_EQ(kortingen(91, 500000), 0);
    // The partner's statement counts only with a partner.
    t.InkomenPartner.BrutoToetsen = true;
    EXPECT_DOUBLE_EQ(kortingen(91, 500000), 0);
    t.MetPartner = true;
    EXPECT_DOUBLE_EQ(kortingen(91, 500000), 0.15);
}

TEST_F(RenteKortingenTest, Lender18ExplainsTheRateChoice)
{
    t.Hypotheekbedrag = 200000;
    struct GevalT
    {
        int keuze;
        double totaal;
        const char *regel;
    };
    const GevalT gevallen[] = {
        {1, 0, "Uw rentekeuze is offerterente."},
        {3, 0, "Uw rentekeuze is dagrente."},
        {0, 0.2, "Rente opslag vanwege keuze dalrente = +0,20%(geldt niet voor variabele rente)."},
    };
    for (const GevalT &g : gevallen) {
        t.ProductKenmerk60 = g.keuze;
        EXPECT_DOUBLE_EQ(kortingen(18), g.totaal) << g.keuze;
        EXPECT_EQ(regels(), QStringList{QString::fromUtf8(g.regel)});
    }
    t.ProductKenmerk60 = 2;
    EXPECT_DOUBLE_EQ(kortingen(18), 0);
    EXPECT_TRUE(regels().isEmpty());
    EXPECT_FALSE(t.RenteOpslagBerekend);
}

// ---- ELQ --------------------------------------------------------------------------------------------

namespace {

struct ElqGevalT
{
    int klasse;
    bool zelfstandig;
    int percentage; // loan against the forced-sale value
    double opslag;
};

} // namespace

TEST_F(RenteKortingenTest, TheELQSurchargeFollowsTheProductClassAndTheBand)
{
    const ElqGevalT gevallen[] = {
        // Self-employed.
        {2, true, 75, 0.25},  {2, true, 76, 0.5},   {2, true, 100, 0.75}, {2, true, 110, 1.0},
        {2, true, 111, 1.25}, {3, true, 111, 1.25}, {10, true, 80, 0.5},  {11, true, 101, 1.0},
        {12, true, 60, 0.25}, {4, true, 103, 1.0},  {4, true, 111, 1.5},  {13, true, 111, 1.5},
        {5, true, 96, 1.0},   {5, true, 105, 1.25}, {5, true, 106, 1.5},  {14, true, 95, 0.75},
        {6, true, 90, 0.75},  {6, true, 91, 1.0},   {6, true, 96, 1.25},  {15, true, 91, 1.0},
        {7, true, 65, 0.25},  {7, true, 66, 0.5},   {7, true, 81, 1.0},   {7, true, 86, 1.25},
        {16, true, 80, 0.75}, {8, true, 65, 0.5},   {8, true, 70, 0.75},  {8, true, 71, 1.0},
        {8, true, 76, 1.25},  {17, true, 75, 1.0},
        // Self-declared.
        {2, false, 101, 1.0}, {3, false, 100, 0.75}, {10, false, 90, 0.75}, {11, false, 85, 0.5},
        {12, false, 120, 1.0}, {4, false, 105, 0.75}, {4, false, 106, 1.25}, {13, false, 86, 0.75},
        {5, false, 96, 1.0},  {14, false, 95, 0.75}, {6, false, 91, 1.0},  {6, false, 76, 0.75},
        {6, false, 75, 0.25}, {15, false, 90, 0.75}, {7, false, 76, 0.75}, {7, false, 86, 1.25},
        {16, false, 81, 1.0}, {8, false, 70, 0.5},   {8, false, 71, 0},    {17, false, 50, 0.5},
        // Classes without surcharges.
        {0, true, 100, 0},    {1, true, 100, 0},     {9, false, 100, 0},   {18, true, 100, 0},
    };
    for (const ElqGevalT &g : gevallen) {
        t.ProductKlasse = std::uint8_t(g.klasse);
        t.InkomenClient = InkomenT();
        if (g.zelfstandig) {
            t.InkomenClient.Ondernemer.Jaarcijfers = {40000, 35000, 0, 0};
        } else {
            t.InkomenClient.BrutoToetsen = true;
        }
        t.Hypotheekbedrag = g.percentage * 1000.0;
        t.RenteOpslagTeksten.reset();
        EXPECT_DOUBLE_EQ(t.getRenteOpslagELQ(100000), g.opslag)
            << "klasse " << g.klasse << (g.zelfstandig ? " zelfstandig " : " eigen verklaring ") << g.percentage;
    }
}

TEST_F(RenteKortingenTest, TheELQLinesGetTheirHeadingAtThePositionOfTheLastLine)
{
    t.ProductKlasse = 6;
    t.MetPartner = true;
    t.InkomenClient.Ondernemer.Jaarcijfers = {30000, 20000, 0, 0};
    t.InkomenPartner.BrutoToetsen = true;
    t.Hypotheekbedrag = 91000;
    t.RenteOpslagTeksten = QStringList{QStringLiteral("eerder")};
    EXPECT_DOUBLE_EQ(t.getRenteOpslagELQ(100000), 2.0);
    EXPECT_EQ(*t.RenteOpslagTeksten,
              (QStringList{QString(73, QLatin1Char('-')), QStringLiteral("Rente opslagen ELQ Hypotheken"),
                           QStringLiteral("eerder"), QStringLiteral("Opslag Zelfstandige bij 91% EW    : 1%."),
                           QStringLiteral("Dit is de maximale opslag. De opslag wordt berekend afhankelijk van het "
                                          "gedeelte zelfstandige inkomen"),
                           QStringLiteral("Opslag eigen verklaring bij 91% EW    : 1%."),
                           QStringLiteral("Dit is de maximale opslag. De opslag wordt berekend afhankelijk van het "
                                          "gedeelte inkomen met eigen verklaring"),
                           QString(), QString()}));
    EXPECT_TRUE(t.RenteOpslagBerekend);

    // The self-employed income counts as the lower of its two figures.
    t.InkomenClient.Ondernemer.Jaarcijfers = {30000, 0, 0, 0};
    t.InkomenPartner.BrutoToetsen = false;
    t.RenteOpslagTeksten.reset();
    EXPECT_DOUBLE_EQ(t.getRenteOpslagELQ(100000), 0);
    EXPECT_TRUE(t.RenteOpslagTeksten->isEmpty());
}

TEST_F(RenteKortingenTest, ForLenders133And239TheELQSurchargeIsTheTotal)
{
    t.ProductKlasse = 4;
    t.InkomenClient.Ondernemer.Jaarcijfers = {50000, 45000, 0, 0};
    t.Hypotheekbedrag = 103000;
    for (int mij : {133, 239}) {
        EXPECT_DOUBLE_EQ(kortingen(mij, 100000), 1.0) << mij;
        EXPECT_EQ(regels().size(), 6);
        EXPECT_EQ(regels().at(2), QStringLiteral("Opslag Zelfstandige bij 103% EW    : 1%."));
    }
    // No forced-sale value: nothing, and no lines.
    t.RenteOpslagBerekend = true;
    t.RenteOpslagTeksten.reset();
    EXPECT_DOUBLE_EQ(t.getRenteOpslagELQ(0), 0);
    EXPECT_FALSE(t.RenteOpslagBerekend);
    EXPECT_FALSE(t.RenteOpslagTeksten.has_value());
    EXPECT_DOUBLE_EQ(kortingen(133, 0), 0);
    EXPECT_TRUE(regels().isEmpty());
}
