#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/MaatschappijDB.h"
#include "products/records/Arrangementen.h"
#include "products/records/BlackboxRecords.h"
#include "products/records/MijDBLookups.h"
#include "products/records/RateLookup.h"
#include "products/records/SNSlijsttarief.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

class RecordsTest : public ::testing::Test
{
protected:
    RecordsTest()
        : fDb(sharedTestProductDb()), fMij(fDb), fLookups(fDb, fMij, [this] { return fVandaag; })
    {
    }

    ProductDb &fDb;
    TMaatschappijDB fMij;
    TDateTime fVandaag = kTestVandaag;
    MijDBLookupsT fLookups;
    ScopedClockOverrideT fKlok{kTestVandaag + 0.4};
};

} // namespace

// ---- Reference rates of a lender --------------------------------------------

TEST_F(RecordsTest, ReferenceRateGivesMinusOneWithoutThePeriodAndMinusTwoWithoutABand)
{
    auto kustlicht = fMij.GetMaatschappij(86);
    ASSERT_TRUE(kustlicht);
    EXPECT_EQ(kustlicht->getReferentieRente(36, false, 0, QString(), 70, 70), -1);
    // Kustlicht bands by market value: 110 % of it has no rate.
    EXPECT_EQ(kustlicht->getReferentieRente(60, false, 0, QStringLiteral("KL"), 50, 110), -2);
    // The other arrangement's products are not this lender's.
    EXPECT_EQ(kustlicht->getReferentieRente(60, false, 0, QStringLiteral("OB"), 50, 50), -1);

    kustlicht->RenteIngangsdatum = 0;
    EXPECT_DOUBLE_EQ(kustlicht->getReferentieRente(60, false, 0, QStringLiteral("kl"), 150, 70), 3.85);
    EXPECT_DOUBLE_EQ(kustlicht->RenteIngangsdatum, 46023);
    EXPECT_DOUBLE_EQ(kustlicht->getReferentieRente(60, true, 0, QString(), 150, 150), 3.6);
    // Kind 1 asks the periods with RentebedenktijdVorm 1.
    EXPECT_DOUBLE_EQ(kustlicht->getReferentieRente(120, false, 1, QStringLiteral("KL"), 50, 50), 3.9);
    EXPECT_EQ(kustlicht->getReferentieRente(60, false, 1, QStringLiteral("KL"), 50, 50), -1);
}

TEST_F(RecordsTest, TheReferenceRateIsTheAnnuityProductsAsTheConstructionQuotesIt)
{
    // Kustlicht offers ten years fixed on its interest-only product too
    // (4.30 % without NHG, 4.00 % with); the maximum's rate is the annuity's,
    // the rate the construction gives the same lender, period and band.
    auto kustlicht = fMij.GetMaatschappij(86);
    ASSERT_TRUE(kustlicht);
    const struct
    {
        bool nhg;
        double percMW;
        double rente;
    } gevallen[] = {{false, 50, 3.8}, {false, 64.87, 3.95}, {false, 95, 4.1}, {true, 95, 3.6}};
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(kustlicht->getReferentieRente(120, g.nhg, 0, QStringLiteral("KL"), g.percMW, g.percMW),
                         g.rente)
            << g.percMW << (g.nhg ? " NHG" : "");
}

TEST_F(RecordsTest, ALoanBeyondTheAnnuitySheetHasNoRateThoughAnotherProductsSheetRunsFurther)
{
    // Kustlicht's annuity, ten years: 3,80 to 60 %, 3,95 to 80 %, 4,10 to
    // 100 %. Its linear product's ten-year sheet runs to 110 % (4,00), but
    // that is another product's band: 101 % of the value has no rate.
    RateLookup::VergeetCache();
    auto kustlicht = fMij.GetMaatschappij(86);
    ASSERT_TRUE(kustlicht);
    EXPECT_EQ(kustlicht->getReferentieRente(120, false, 0, QStringLiteral("KL"), 101, 101), -2);
    EXPECT_EQ(kustlicht->getReferentieRente(120, false, 0, QString(), 100.01, 100.01), -2);
    EXPECT_DOUBLE_EQ(kustlicht->getReferentieRente(120, false, 0, QString(), 100, 100), 4.1);
    // With NHG the 999 row holds every loan-to-value.
    EXPECT_DOUBLE_EQ(kustlicht->getReferentieRente(120, true, 0, QString(), 101, 101), 3.6);
}

TEST(ReferenceRate, APeriodThatQuotesNothingOfTheKindTodayPassesToTheNext)
{
    // The annuity's ten-year sheet keeps only its NHG rows and the rates it
    // announces for later: without NHG it quotes nothing today, and the
    // next period, the annuity's "2plusX" (3,65 to 100 %), answers; its
    // sheet ends at 100 % too, so 101 % has no rate rather than the linear
    // product's 4,00.
    RateLookup::VergeetCache();
    TestProductDbT db(QStringLiteral(
        "DELETE FROM Rentes WHERE RVPGUID = 'KLANN-10' AND NHG = 0 AND NieuweRenteIngangsDatum = 46023;\n"));
    TMaatschappijDB mij(db.db());
    {
        ScopedClockOverrideT klok{kTestVandaag + 0.4};
        auto kustlicht = mij.GetMaatschappij(86);
        ASSERT_TRUE(kustlicht);
        EXPECT_DOUBLE_EQ(kustlicht->getReferentieRente(120, false, 0, QStringLiteral("KL"), 95, 95), 3.65);
        EXPECT_EQ(kustlicht->getReferentieRente(120, false, 0, QStringLiteral("KL"), 101, 101), -2);
        // The NHG rows of the annuity's sheet still answer.
        EXPECT_DOUBLE_EQ(kustlicht->getReferentieRente(120, true, 0, QStringLiteral("KL"), 95, 95), 3.6);
    }
    RateLookup::VergeetCache();
}

// ---- Bands -------------------------------------------------------------------

TEST_F(RecordsTest, BandEdgesFollowTheLendersUpperBoundRule)
{
    struct Case { const char *product; double ew; double mw; double expected; };
    // Kustlicht: upper bounds inclusive, banded by market value.
    // Oranjebank: upper bounds exclusive, banded by forced-sale value.
    const Case cases[] = {
        {"KLANN", 999, 0, 3.7},     {"KLANN", 999, 60, 3.7},    {"KLANN", 999, 60.01, 3.85},
        {"KLANN", 999, 80, 3.85},   {"KLANN", 999, 80.5, 4.0},  {"KLANN", 999, 100, 4.0},
        {"KLANN", 999, 100.01, 0},  {"KLANN", 50, 120, 0},
        {"OBAN", 0, 999, 3.8},      {"OBAN", 59.99, 999, 3.8},  {"OBAN", 60, 999, 3.95},
        {"OBAN", 79.99, 999, 3.95}, {"OBAN", 80, 999, 0},       {"OBAN", 120, 10, 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(fLookups.GetRente(QString::fromLatin1(c.product), QStringLiteral("5 jaar vast"), false, c.ew, c.mw),
                         c.expected)
            << c.product << " EW " << c.ew << " MW " << c.mw;
}

TEST_F(RecordsTest, NHGUsesThe999RowUnlessAnNHGBandHoldsTheLoan)
{
    // 5 years has only the 999 row for NHG, whatever the loan-to-value.
    for (double ltv : {0.0, 50.0, 95.0, 130.0})
        EXPECT_DOUBLE_EQ(fLookups.GetRente(QStringLiteral("KLANN"), QStringLiteral("5 jaar vast"), true, ltv, ltv), 3.6)
            << ltv;
    EXPECT_DOUBLE_EQ(fLookups.GetRente(QStringLiteral("OBAN"), QStringLiteral("5 jaar vast"), true, 75, 75), 3.65);
    // 10 years adds an NHG band up to 90 % of the market value.
    EXPECT_DOUBLE_EQ(fLookups.GetRente(QStringLiteral("KLANN"), QStringLiteral("10 jaar vast"), true, 50, 90), 3.55);
    EXPECT_DOUBLE_EQ(fLookups.GetRente(QStringLiteral("KLANN"), QStringLiteral("10 jaar vast"), true, 50, 998), 3.6);

    const std::vector<RenteRijT> rijen{{4.0, 0, 100, false, 0}, {3.5, 0, 999, true, 0}};
    EXPECT_DOUBLE_EQ(RateLookup::kiesRij(rijen, true, 50, true, RenteSoortT::Huidig, kTestVandaag)->rente, 3.5);
    EXPECT_DOUBLE_EQ(RateLookup::kiesRij(rijen, false, 50, true, RenteSoortT::Huidig, kTestVandaag)->rente, 4.0);
    // Without NHG the 999 row is never taken.
    EXPECT_FALSE(RateLookup::kiesRij(rijen, false, 150, true, RenteSoortT::Huidig, kTestVandaag));
}

TEST_F(RecordsTest, AnnouncedRatesStartOnTheirDate)
{
    const QString tienJaar = QStringLiteral("10 jaar vast");
    EXPECT_DOUBLE_EQ(fLookups.GetRente(QStringLiteral("KLANN"), tienJaar, false, 0, 50), 3.8);
    EXPECT_DOUBLE_EQ(fLookups.GetNieuweRente(QStringLiteral("KLANN"), tienJaar, false, 0, 50), 3.75);
    EXPECT_DOUBLE_EQ(fLookups.GetNieuweRente(QStringLiteral("KLANN"), tienJaar, false, 0, 90), 0);
    EXPECT_DOUBLE_EQ(fLookups.GetNieuweRente(QStringLiteral("KLANN"), QStringLiteral("5 jaar vast"), false, 0, 50), 0);

    fVandaag = aangekondigdeIngang(fDb, QStringLiteral("KLANN-10")); // the announced rate is now in force
    ASSERT_GT(fVandaag, kTestVandaag);
    EXPECT_DOUBLE_EQ(fLookups.GetRente(QStringLiteral("KLANN"), tienJaar, false, 0, 50), 3.75);
    EXPECT_DOUBLE_EQ(fLookups.GetNieuweRente(QStringLiteral("KLANN"), tienJaar, false, 0, 50), 0);
}

TEST_F(RecordsTest, RateAndTextCarryTheCapAndTheAnnouncement)
{
    const RenteEnTekstT demper =
        fLookups.GetRenteEnTekst(QStringLiteral("KLANN"), QStringLiteral("5 jaar rentedemper"), false, 74, 60);
    EXPECT_DOUBLE_EQ(demper.rente, 3.45);
    EXPECT_DOUBLE_EQ(demper.renteplafond, 4.7);
    EXPECT_TRUE(demper.opmerking.isEmpty());

    const RenteEnTekstT tien = fLookups.GetRenteEnTekst(QStringLiteral("KLANN"), QStringLiteral("10 jaar vast"), false, 60, 70);
    EXPECT_DOUBLE_EQ(tien.rente, 3.95);
    EXPECT_DOUBLE_EQ(tien.renteplafond, 0);
    EXPECT_EQ(tien.opmerking,
              QStringLiteral("Per %1 wordt de rente 3,90%.")
                  .arg(FormatDateTimeText(QStringLiteral("dd-mm-yyyy"), aangekondigdeIngang(fDb, QStringLiteral("KLANN-10")))));

    const RenteEnTekstT geen = fLookups.GetRenteEnTekst(QStringLiteral("KLANN"), QStringLiteral("7 jaar vast"), false, 74, 60);
    EXPECT_DOUBLE_EQ(geen.rente, 0);
    EXPECT_FALSE(geen.waarschuwing.isEmpty());
    EXPECT_DOUBLE_EQ(fLookups.GetRente(QStringLiteral("ONBEKEND"), QStringLiteral("10 jaar vast"), false, 50, 50), 0);
}

// ---- Periods -------------------------------------------------------------------

TEST_F(RecordsTest, PeriodNamesComeInProductOrderWithoutForms6And7)
{
    const QStringList basis{QStringLiteral("Variabel"),
                            QStringLiteral("1 jaar vast"),
                            QStringLiteral("5 jaar vast"),
                            QStringLiteral("10 jaar vast"),
                            QStringLiteral("10 jaar vast met bedenktijd"),
                            QStringLiteral("5 jaar rentedemper"),
                            QStringLiteral("10 jaar \"2plusX\"")};
    EXPECT_EQ(fLookups.GetRVPNamen(QStringLiteral("KLANN")), basis);
    EXPECT_EQ(fLookups.GetRVPNamen(QStringLiteral("klann"), true, false), (basis + QStringList{"Overbrugging"}));
    EXPECT_EQ(fLookups.GetRVPNamen(QStringLiteral("KLANN"), false, true), (basis + QStringList{"Bouwdepot"}));
    EXPECT_EQ(fLookups.GetRVPNamen(QStringLiteral("KLANN"), true, true),
              (basis + QStringList{"Overbrugging", "Bouwdepot"}));
    EXPECT_TRUE(fLookups.GetRVPNamen(QStringLiteral("ONBEKEND")).isEmpty());
    EXPECT_TRUE(fLookups.GetRVPNamen(QStringLiteral("KLANN' OR '1'='1")).isEmpty());
}

TEST_F(RecordsTest, PeriodByNameAndItsLength)
{
    const auto rvp = fLookups.GetRVP(QStringLiteral("klann"), QStringLiteral("5 JAAR VAST"));
    ASSERT_TRUE(rvp);
    EXPECT_EQ(rvp->GUID, QStringLiteral("KLANN-5"));
    EXPECT_EQ(rvp->LooptijdInMaanden, 60);
    EXPECT_EQ(rvp->Rentebedenktijd, 14);
    EXPECT_EQ(rvp->getHDNRenteAfspraak(), QStringLiteral("01 rentevast"));
    EXPECT_FALSE(fLookups.GetRVP(QStringLiteral("KLANN"), QStringLiteral("7 jaar vast")));
    EXPECT_EQ(fLookups.GetRVPLooptijd(QStringLiteral("KLANN"), QStringLiteral("10 jaar vast"), 0), 120);
    EXPECT_EQ(fLookups.GetRVPLooptijd(QStringLiteral("KLANN"), QStringLiteral("7 jaar vast"), 84), 84);
}

// Every fixed period a demonstration lender ships lasts its years in months:
// the loan part page, the AX and the toetsrente all take the months from
// here, so a row that says otherwise gives a wrong fixed period everywhere.
TEST_F(RecordsTest, EveryShippedFixedPeriodOfADemonstrationLenderLastsItsYearsInMonths)
{
    productdb::TControllerDB reader(QStringLiteral("perioden"), true, fDb);
    auto rs = reader.OpenQuery(QStringLiteral("SELECT RVP.GUID, RVP.Naam, RVP.LooptijdInMaanden FROM RVP "
                                              "JOIN Lening ON Lening.GUID = RVP.LeningGUID "
                                              "WHERE Lening.MaatschappijGUID IN (86, 272, 167, 290, 355, 431) "
                                              "AND RVP.vorm = 1 AND IFNULL(RVP.inactief, 0) = 0"));
    const QRegularExpression jaren(QStringLiteral("^(\\d+) jaar"));
    int gezien = 0;
    for (; !rs->Eof(); rs->Next()) {
        const QString naam = rs->textValue(QStringLiteral("Naam"));
        const QRegularExpressionMatch m = jaren.match(naam);
        ASSERT_TRUE(m.hasMatch()) << naam.toStdString();
        EXPECT_EQ(rs->intValue(QStringLiteral("LooptijdInMaanden")), m.captured(1).toInt() * 12)
            << rs->textValue(QStringLiteral("GUID")).toStdString();
        ++gezien;
    }
    EXPECT_GE(gezien, 10);
}

// The periods each demonstration lender quotes to the adviser, with their
// months. Oranjebank's list is the one its price tool offers (a variable
// rate and 1 to 30 years), so each of those must be a period of its product:
// a name the product does not know gives the loan part page's default of one
// month and the AX's twelve.
TEST_F(RecordsTest, EveryQuotedPeriodOfADemonstrationLenderIsAPeriodOfItsProduct)
{
    const struct
    {
        const char *product;
        const char *periode;
        int maanden;
    } gevallen[] = {
        {"KLANN", "Variabel", 1},      {"KLANN", "1 jaar vast", 12},   {"KLANN", "5 jaar vast", 60},
        {"KLANN", "10 jaar vast", 120}, {"OBAN", "Variabel", 1},       {"OBAN", "1 jaar vast", 12},
        {"OBAN", "5 jaar vast", 60},    {"OBAN", "10 jaar vast", 120}, {"OBAN", "20 jaar vast", 240},
        {"OBAN", "30 jaar vast", 360},  {"NRANN", "10 jaar vast", 120}, {"NRANN", "20 jaar vast", 240},
        {"ZBBSP", "10 jaar vast", 120}, {"VHAN", "10 jaar vast", 120}, {"DNAN", "10 jaar vast", 120},
    };
    for (const auto &g : gevallen) {
        const QString product = QString::fromLatin1(g.product);
        const QString periode = QString::fromLatin1(g.periode);
        EXPECT_EQ(fLookups.GetRVPLooptijd(product, periode, -1), g.maanden) << g.product << " " << g.periode;
        EXPECT_TRUE(fLookups.GetRVPNamen(product).contains(periode)) << g.product << " " << g.periode;
        EXPECT_GT(fLookups.GetRente(product, periode, false, 50, 50), 0) << g.product << " " << g.periode;
    }
}

TEST_F(RecordsTest, BridgingRateIsTheFirstRateOfTheBridgingPeriodElseMinusOne)
{
    EXPECT_DOUBLE_EQ(fLookups.GetOverbruggingsRente(QStringLiteral("KLANN")), 5.25);
    EXPECT_DOUBLE_EQ(fLookups.GetOverbruggingsRente(QStringLiteral("OBAN")), -1);
    EXPECT_DOUBLE_EQ(fLookups.GetOverbruggingsRente(QStringLiteral("ONBEKEND")), -1);
}

TEST(MijDBLookupsT, TwoPlusXNeedsTheQuotedMarker)
{
    EXPECT_TRUE(MijDBLookupsT::Is2plusX(QStringLiteral("10 jaar \"2plusX\"")));
    EXPECT_FALSE(MijDBLookupsT::Is2plusX(QStringLiteral("10 jaar 2plusX")));
    EXPECT_FALSE(MijDBLookupsT::Is2plusX(QStringLiteral("10 jaar \"2PLUSX\"")));
}

// ---- HDN mappings ----------------------------------------------------------------

TEST(HypotheekBlackboxT, HDNRepaymentTextForEveryForm)
{
    const std::pair<int, const char *> cases[] = {
        {0, ""},
        {1, "05 Aflossingsvrij"},
        {2, "01 Annuiteit"},
        {3, "02 Lineair"},
        {4, "03 Levensverzekering"},
        {5, "03 Levensverzekering"},
        {6, "10 Beleggingshypotheek"},
        {7, "03 Levensverzekering"},
        {8, "03 Levensverzekering"},
        {9, "03 Levensverzekering"},
        {10, "13 Spaarrekening"},
        {11, "10 Beleggingshypotheek"},
        {12, "09 Krediet of bankhypotheek"},
        {13, ""},
        {-1, ""},
    };
    for (const auto &[vorm, tekst] : cases) {
        HypotheekBlackboxT h;
        h.Hypotheekvorm = vorm;
        EXPECT_EQ(h.getHDNAflossingsVorm(), QString::fromLatin1(tekst)) << vorm;
    }
}

TEST(BlackboxRVPT, HDNRateAgreementTextForEveryForm)
{
    const std::pair<int, const char *> cases[] = {
        {0, ""},
        {1, "01 rentevast"},
        {2, "03 continu variabel"},
        {3, "02 rentedempend systeem"},
        {4, "02 rentedempend systeem"},
        {5, "02 rentedempend systeem"},
        {6, "GEEN GELDIGE RENTEAFSPRAAKCODE VOOR HDN !!!"},
        {7, "GEEN GELDIGE RENTEAFSPRAAKCODE VOOR HDN !!!"},
        {8, ""},
    };
    for (const auto &[vorm, tekst] : cases) {
        BlackboxRVPT rvp;
        rvp.Vorm = vorm;
        EXPECT_EQ(rvp.getHDNRenteAfspraak(), QString::fromLatin1(tekst)) << vorm;
    }
}

// ---- Loan products ---------------------------------------------------------------

TEST_F(RecordsTest, LoanProductWithItsPeriodsAndABadIndexRaises)
{
    const auto h = HypotheekBlackboxT::load(fDb, QStringLiteral("klann"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->GUID, QStringLiteral("KLANN"));
    EXPECT_EQ(h->MaatschappijID, 86);
    EXPECT_TRUE(h->RenteobvMW);
    EXPECT_TRUE(h->RVP_EWinclbovengrens);
    EXPECT_TRUE(h->BeleggingNietToestaan);
    EXPECT_EQ(h->getHDNAflossingsVorm(), QStringLiteral("01 Annuiteit"));
    ASSERT_EQ(h->getAantalRVP(), 9); // the inactive period is left out
    EXPECT_EQ(h->getInfoRVP(0).Naam, QStringLiteral("Variabel"));
    EXPECT_EQ(h->getInfoRVP(8).Naam, QStringLiteral("Bouwdepot"));
    for (int bad : {-1, 9, 100}) {
        try {
            h->getInfoRVP(bad);
            ADD_FAILURE() << "index " << bad;
        } catch (const EBlackboxError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Geen geldige index opgegeven"));
        }
    }
    const auto oranje = HypotheekBlackboxT::load(fDb, QStringLiteral("OBAN"));
    ASSERT_TRUE(oranje);
    EXPECT_FALSE(oranje->RVP_EWinclbovengrens);
    EXPECT_FALSE(HypotheekBlackboxT::load(fDb, QStringLiteral("ONBEKEND")));
}

TEST_F(RecordsTest, ShortLoanRecordOnlyForActiveProducts)
{
    const auto kort = HypotheekVerkortT::load(fDb, QStringLiteral(" zbbsp "));
    ASSERT_TRUE(kort);
    EXPECT_EQ(kort->key, QStringLiteral("ZBBSP"));
    EXPECT_EQ(kort->naam, QStringLiteral("SNS Bank Bankspaarhypotheek"));
    EXPECT_EQ(kort->hypotheekvorm, 10);
    EXPECT_EQ(kort->maatschappijGUID, 167);
    EXPECT_TRUE(kort->BelegRekPerLeningVerplicht);
    EXPECT_FALSE(kort->RenteobvMW);
    EXPECT_FALSE(HypotheekVerkortT::load(fDb, QStringLiteral("OBOUD")));
    // A wildcard in a key is a character, not a pattern.
    EXPECT_FALSE(HypotheekVerkortT::load(fDb, QStringLiteral("%")));
    EXPECT_FALSE(HypotheekVerkortT::load(fDb, QStringLiteral("KL%")));
}

// ---- Arrangements and lenders ------------------------------------------------------

TEST(ArrangementenCache, AnotherDatabaseFileIsReadAfresh)
{
    TestProductDbT verscheept;
    TestProductDbT uitgebreid(QStringLiteral("INSERT INTO ArrangementLening VALUES ('ZB', 'EXTRA', 2);\n"
                                             "UPDATE Maatschappij SET Naam = 'Ander' WHERE GUID = 86;"));
    ProductDb db(verscheept.path());
    TMaatschappijDB mij(db);
    ArrangementenT arrangementen(db, mij);
    const auto eerst = arrangementen.GetArrangement(QStringLiteral("ZB"));
    ASSERT_TRUE(eerst);
    EXPECT_EQ(eerst->leningen, QStringList{QStringLiteral("ZBBSP")});
    EXPECT_EQ(arrangementen.GetArrangement(QStringLiteral("zb")), eerst) << "kept while the file stays";
    const BlackboxMaatschappijP lender = mij.GetMaatschappij(86);
    ASSERT_TRUE(lender);
    EXPECT_EQ(mij.GetMaatschappij(86), lender) << "kept while the file stays";

    db.setPath(uitgebreid.path());
    const auto daarna = arrangementen.GetArrangement(QStringLiteral("ZB"));
    ASSERT_TRUE(daarna);
    EXPECT_EQ(daarna->leningen, (QStringList{QStringLiteral("ZBBSP"), QStringLiteral("EXTRA")}));
    // The lenders follow the file too.
    EXPECT_EQ(mij.GetMaatschappij(86)->Naam, QStringLiteral("Ander"));
    EXPECT_NE(lender->Naam, QStringLiteral("Ander"));
}

TEST_F(RecordsTest, UnknownArrangementGivesNoneAndKeepsTheText)
{
    ArrangementenT arrangementen(fDb, fMij);
    EXPECT_EQ(arrangementen.GetArrangement(QStringLiteral("XYZ")), nullptr);
    EXPECT_EQ(arrangementen.lastError(), QStringLiteral("Fout bij inlezen van Arrangement met ID XYZ."));
    EXPECT_EQ(arrangementen.GetArrangement(QString()), nullptr);
    EXPECT_EQ(arrangementen.lastError(), QStringLiteral("Fout bij inlezen van Arrangement met ID ."));
    EXPECT_EQ(arrangementen.GetArrangement(QStringLiteral("KL' OR '1'='1")), nullptr);

    const auto kl = arrangementen.GetArrangement(QStringLiteral("kl"));
    ASSERT_TRUE(kl);
    EXPECT_EQ(kl, arrangementen.GetArrangement(QStringLiteral("KL")));
    EXPECT_EQ(kl->Naam, QStringLiteral("Kustlicht Woonhypotheek"));
    EXPECT_EQ(kl->leningen, (QStringList{"KLANN", "KLAF", "KLLIN"}));
    EXPECT_EQ(kl->criterium(ArrangementCriteriumT::Renteopslag), 2);
    EXPECT_EQ(kl->criterium(ArrangementCriteriumT::Aflossingsvrij), 1);
    EXPECT_EQ(kl->criterium(ArrangementCriteriumT::Passantenrente), 0);
    ASSERT_TRUE(kl->maatschappij);
    EXPECT_EQ(kl->maatschappij->Naam, QStringLiteral("Kustlicht"));

    const auto dn = arrangementen.GetArrangement(QStringLiteral("DN"));
    ASSERT_TRUE(dn);
    EXPECT_EQ(dn->maatschappij->GUID, 410);
    EXPECT_EQ(dn->leningMaatschappij->GUID, 290);
    EXPECT_TRUE(dn->leningMaatschappij->VerouderdProduct);
    EXPECT_EQ(arrangementen.GetArrangementLijst(), (QStringList{"KL", "OB", "ZB", "VH", "DN", "NR"}));
}

TEST_F(RecordsTest, CompanyRecordsByIdNameAndLenderList)
{
    const auto polder = fLookups.GetMaatschappijObject(320);
    ASSERT_TRUE(polder);
    EXPECT_EQ(polder->Naam, QStringLiteral("ASR Woongerust"));
    EXPECT_EQ(fLookups.GetMaatschappijObject(320, true), nullptr); // an insurer, no lender
    const auto kustlicht = fLookups.GetMaatschappijObject(86, true);
    ASSERT_TRUE(kustlicht);
    EXPECT_EQ(fLookups.GetMaatschappijObject(86, true), kustlicht);
    EXPECT_EQ(fMij.GetMaatschappij(86), kustlicht);
    EXPECT_EQ(kustlicht->HDNMaatschappijNaam, QStringLiteral("KL Kustlicht"));
    EXPECT_EQ(kustlicht->NatHypBondBankID, 4101);
    EXPECT_EQ(kustlicht->getIconNaam(), QStringLiteral("Kustlicht.bmp"));
    EXPECT_EQ(fLookups.GetMaatschappijObject(355)->getIconNaam(), QStringLiteral("Algemeen.bmp"));
    EXPECT_TRUE(fLookups.GetMaatschappijObject(0, true));
    EXPECT_EQ(fLookups.GetMaatschappijObject(4711), nullptr);

    EXPECT_EQ(fLookups.GetMaatschappijObjectOpNaam(QStringLiteral("  ARGENTA ")), kustlicht);
    EXPECT_EQ(fLookups.GetMaatschappijObjectOpNaam(QStringLiteral("Niemand")), nullptr);

    EXPECT_EQ(fLookups.GetHoofdkantoorAdres(1), QStringLiteral("https://hk-midden.example.nl/tarvo/service"));
    EXPECT_EQ(fLookups.GetHoofdkantoorAdres(99), QString());
}

namespace {

class RegelsSpyT : public MaatschappijRegelsT
{
public:
    void setMaatschappij(int anId) override { maatschappij = anId; }
    void setValidatieAanwezig(bool aFlag) override { validatie = aFlag; }
    int maatschappij = -1;
    bool validatie = false;
};

} // namespace

TEST_F(RecordsTest, EachLenderGetsItsRuleSet)
{
    TMaatschappijDB::setRegelsFactory([] { return std::make_unique<RegelsSpyT>(); });
    TMaatschappijDB eigen(fDb);
    const auto kustlicht = eigen.GetMaatschappij(86);
    const auto zuider = eigen.GetMaatschappij(167);
    TMaatschappijDB::setRegelsFactory({});
    ASSERT_TRUE(kustlicht && zuider);
    const auto *spyK = dynamic_cast<RegelsSpyT *>(kustlicht->regels.get());
    const auto *spyZ = dynamic_cast<RegelsSpyT *>(zuider->regels.get());
    ASSERT_TRUE(spyK && spyZ);
    EXPECT_EQ(spyK->maatschappij, 86);
    EXPECT_TRUE(spyK->validatie);
    EXPECT_EQ(spyZ->maatschappij, 167);
    EXPECT_FALSE(spyZ->validatie);
    EXPECT_EQ(eigen.booleanConditie(QStringLiteral("actief"), false), QStringLiteral("actief=false"));
    eigen.setExpliciteBooleans(false);
    EXPECT_EQ(eigen.booleanConditie(QStringLiteral("actief"), false), QStringLiteral("not actief"));
}

// ---- List tariff -----------------------------------------------------------------

TEST_F(RecordsTest, ListTariffAddsTheBandSurchargeToTheBaseRate)
{
    TSNSlijsttarief tarief(fDb);
    EXPECT_DOUBLE_EQ(tarief.GetTarief(QStringLiteral("10 jaar vast"), false, 75, 4.0), 4.2);
    EXPECT_DOUBLE_EQ(tarief.GetTarief(QStringLiteral("10 JAAR VAST"), false, 80, 4.0), 4.2);
    EXPECT_DOUBLE_EQ(tarief.GetTarief(QStringLiteral("10 jaar vast"), false, 90, 4.0), 4.35);
    EXPECT_DOUBLE_EQ(tarief.GetTarief(QStringLiteral("10 jaar vast"), true, 0, 4.0), 4.1);
    EXPECT_DOUBLE_EQ(tarief.GetLijstTarief(120, false, 75, 4.0), 4.2);
    EXPECT_DOUBLE_EQ(tarief.GetLijstTarief(60, false, 50, 3.0), 3.15);
    EXPECT_DOUBLE_EQ(tarief.GetLijstTarief(240, false, 50, 3.0), 3.0);
    EXPECT_DOUBLE_EQ(tarief.GetTarief(QStringLiteral("20 jaar vast"), false, 50, 3.0), 3.0);
}

TEST(RateLookupCache, RowsAndPeriodsAreKeptPerDatabaseFile)
{
    RateLookup::VergeetCache();
    TestProductDbT ander(QStringLiteral("UPDATE Rentes SET Rente = Rente + 1 WHERE RVPGUID = 'KLANN-5';\n"
                                        "UPDATE RVP SET inactief = 1 WHERE GUID = 'KLANN-10';\n"));
    const RateLookup gedeeld(sharedTestProductDb());
    const RateLookup eigen(ander.db());
    const std::vector<RenteRijT> eerst = gedeeld.rijen(QStringLiteral("KLANN-5"));
    ASSERT_FALSE(eerst.empty());
    // Another file answers from its own rows, and the first again from its.
    const std::vector<RenteRijT> anders = eigen.rijen(QStringLiteral("klann-5"));
    ASSERT_EQ(anders.size(), eerst.size());
    EXPECT_DOUBLE_EQ(anders.front().rente, eerst.front().rente + 1);
    EXPECT_DOUBLE_EQ(gedeeld.rijen(QStringLiteral("KLANN-5")).front().rente, eerst.front().rente);

    // The annuity product's periods first.
    const QStringList tienJaar{QStringLiteral("KLANN-10"), QStringLiteral("KLANN-2X"), QStringLiteral("KLAF-10"),
                               QStringLiteral("KLLIN-10")};
    EXPECT_EQ(gedeeld.referentiePeriodes(86, 120, 0, QStringLiteral("KL")), tienJaar);
    EXPECT_EQ(eigen.referentiePeriodes(86, 120, 0, QStringLiteral("kl")),
              (QStringList{QStringLiteral("KLANN-2X"), QStringLiteral("KLAF-10"), QStringLiteral("KLLIN-10")}));
    EXPECT_EQ(gedeeld.referentiePeriodes(86, 120, 0, QStringLiteral("kl")), tienJaar);
    RateLookup::VergeetCache();
}
