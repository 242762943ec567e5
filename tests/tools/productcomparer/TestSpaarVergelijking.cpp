// The savings-insurance and bank-savings tabs without their window: the
// lender's rate by band and period (every value a bound parameter), the
// loans of each form, the starting situation of an initial deposit, the net
// monthly cost and the remarks.

#include "tests/tools/productcomparer/SpaarTestSupport.h"

#include "products/productdb/ProductDbError.h"

namespace {

using namespace spaar_test;

TEST(SpaarKeuzes, BandsAndPeriodsGiveTheirBoundsAndMonths)
{
    struct GevalT
    {
        int index;
        int grens;
        int maanden;
    };
    const GevalT gevallen[] = {{0, 999, 1},   {1, 59, 12},   {2, 74, 24},   {3, 89, 36},  {4, 99, 48},
                               {5, 109, 60},  {6, 124, 72},  {7, 125, 84},  {8, 126, 96}, {-1, 999, -1},
                               {10, 999, 120}, {13, 999, 180}, {16, 999, 360}, {17, 999, 17}};
    for (const GevalT &g : gevallen) {
        EXPECT_EQ(SpaarMaximumTovEW(g.index), g.grens) << g.index;
        EXPECT_EQ(SpaarRVPMaanden(g.index), g.maanden) << g.index;
    }
    EXPECT_EQ(SpaarBanden().value(1), QStringLiteral("<60% EW"));
    EXPECT_EQ(SpaarRentevastePerioden().value(10), QStringLiteral("10 jaar vast"));
    EXPECT_EQ(SpaarRentevastePerioden().size(), 17);
}

class SpaarRente : public SpaarTest
{
protected:
    ProductDb &db() { return spaarController().db(); }
};

TEST_F(SpaarRente, TheLendersRateByBandAndPeriod)
{
    struct GevalT
    {
        const char *lening;
        int periode;
        int band;
        double rente;
    };
    // "<60% EW": MaximumTovEW >= 59, MinimumTovEW < 59 and not the NHG rows;
    // the inactive period of 120 months is passed by.
    const GevalT gevallen[] = {{"TSPL1", 10, 1, 4.3}, {"TSPL1", 10, 0, 4.1}, {"TSPL1", 10, 2, 4.6},
                               {"TSPL1", 10, 8, 0},   {"TSPL1", 5, 0, 3.9},  {"TSPL1", 3, 0, 0},
                               {"TSPL1", -1, 0, 0},   {"TBSL1", 10, 0, 3.5}, {"GEEN", 10, 0, 0}};
    for (const GevalT &g : gevallen)
        EXPECT_DOUBLE_EQ(::SpaarRente(db(), QString::fromLatin1(g.lening), SpaarRVPMaanden(g.periode),
                                      SpaarMaximumTovEW(g.band)),
                         g.rente)
            << g.lening << " " << g.periode << " " << g.band;
}

TEST_F(SpaarRente, ALoanIdWithAQuoteReachesTheDatabaseOnlyAsAValue)
{
    EXPECT_DOUBLE_EQ(::SpaarRente(db(), QStringLiteral("Q'UOTE"), 120, 999), 6.1);
    EXPECT_DOUBLE_EQ(::SpaarRente(db(), QStringLiteral("X' OR '1'='1"), 120, 999), 0);
    EXPECT_DOUBLE_EQ(::SpaarRente(db(), QStringLiteral("TSPL1' --"), 120, 999), 0);
}

TEST_F(SpaarRente, TheLoansOfAFormAreTheActiveOnes)
{
    EXPECT_EQ(SpaarLeningen(db(), 4), (QStringList{QStringLiteral("TSPL1"), QStringLiteral("TSPL347")}));
    EXPECT_EQ(SpaarLeningen(db(), 10), (QStringList{QStringLiteral("TBSL1"), QStringLiteral("AZPHSEW")}));
}

TEST_F(SpaarRente, AFailingQueryRaisesTheProductDatabasesError)
{
    TestProductDbT kapot(QStringLiteral("DROP TABLE RVP;"));
    try {
        ::SpaarRente(kapot.db(), QStringLiteral("TSPL1"), 120, 999);
        FAIL() << "a query on a missing table";
    } catch (const ProductDbError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Deze sql-query kan niet worden uitgevoerd"))) << e.message().toStdString();
    }
}

class SpaarVergelijking : public SpaarTest
{
protected:
    std::vector<SpaarVergelijkingRijT> spaar(const SpaarVergelijkingInvoerT &anInvoer)
    {
        std::vector<SpaarVergelijkingRijT> rijen;
        SpaarVergelijkingVolgT volg;
        volg.rij = [&](const SpaarVergelijkingRijT &r) { rijen.push_back(r); };
        VergelijkSpaarverzekeringen(anInvoer, spaarBron(), volg);
        return rijen;
    }
    std::vector<SpaarVergelijkingRijT> bank(const BankspaarVergelijkingInvoerT &anInvoer)
    {
        std::vector<SpaarVergelijkingRijT> rijen;
        SpaarVergelijkingVolgT volg;
        volg.rij = [&](const SpaarVergelijkingRijT &r) { rijen.push_back(r); };
        VergelijkBankspaarrekeningen(anInvoer, spaarBron(), volg);
        return rijen;
    }
    static SpaarVergelijkingInvoerT spaarInvoer()
    {
        SpaarVergelijkingInvoerT in;
        in.gegevens = VergelijkerGegevens(nullptr);
        return in;
    }
    static BankspaarVergelijkingInvoerT bankInvoer()
    {
        BankspaarVergelijkingInvoerT in;
        in.gegevens = VergelijkerGegevens(nullptr);
        return in;
    }
};

TEST_F(SpaarVergelijking, TheEnteredRateGivesThePremiumAndTheRate)
{
    const std::vector<SpaarVergelijkingRijT> rijen = spaar(spaarInvoer());
    ASSERT_EQ(rijen.size(), 2u);
    const SpaarVergelijkingRijT &r = rijen.front();
    EXPECT_EQ(VergelijkerZichtbareTekst(r.cellen[spVerzekering]), QStringLiteral("Test Spaarhypotheek"));
    // 200,000 over 360 months: 555.56, whole euros.
    EXPECT_EQ(r.cellen[spPremie], QStringLiteral("556"));
    EXPECT_EQ(r.cellen[spRente], QStringLiteral("5,00%"));
    EXPECT_TRUE(r.cellen[spOpmerking].isEmpty());
    const InvoerT &in = modules()[QStringLiteral("TSPV1")].gezien.front();
    EXPECT_DOUBLE_EQ(in.invoerHypotheekRente, 5);
    EXPECT_DOUBLE_EQ(in.invoerRendement, 5);
    EXPECT_DOUBLE_EQ(in.invoerClientBedrag, 200000);
    EXPECT_EQ(in.invoerClientDekkingMethode, QStringLiteral("Eerste dekking"));
    EXPECT_EQ(in.invoerAanvangstDatum, MakeDate(1, 7, 2026));
    EXPECT_EQ(modules()[QStringLiteral("TSPV1")].situaties, std::vector<int>{7});
}

TEST_F(SpaarVergelijking, TheLendersRateForTheBandAndPeriodOrNoneWithoutAPeriod)
{
    SpaarVergelijkingInvoerT in = spaarInvoer();
    in.rente.werkelijk = true;
    in.rente.band = 1;
    in.rente.periode = 10;
    std::vector<SpaarVergelijkingRijT> rijen = spaar(in);
    ASSERT_FALSE(rijen.empty());
    EXPECT_EQ(rijen.front().cellen[spRente], QStringLiteral("4,30%"));
    EXPECT_DOUBLE_EQ(modules()[QStringLiteral("TSPV1")].gezien.back().invoerHypotheekRente, 4.3);
    EXPECT_EQ(modules()[QStringLiteral("TSPV1")].gezien.back().invoerRentevastMaanden, 120);

    in.rente.periode = -1; // no period chosen
    rijen = spaar(in);
    ASSERT_FALSE(rijen.empty());
    EXPECT_EQ(rijen.front().cellen[spRente], QStringLiteral("n.v.t."));
    EXPECT_EQ(rijen.front().cellen[spOpmerking], QStringLiteral("RVP niet aanwezig"));
}

TEST_F(SpaarVergelijking, InsurerThreeFortySevenGivesBothPersonsTheSecondCover)
{
    SpaarVergelijkingInvoerT in = spaarInvoer();
    in.gegevens.heeftPartner = true;
    in.verzekerden = 2; // "Beiden"
    spaar(in);
    const InvoerT &tweede = modules()[QStringLiteral("TSPV347")].gezien.front();
    EXPECT_EQ(tweede.invoerClientDekkingMethode, QStringLiteral("Tweede dekking"));
    EXPECT_EQ(tweede.invoerPartnerDekkingMethode, QStringLiteral("Tweede dekking"));
    EXPECT_TRUE(tweede.invoerClientVerzekerd);
    EXPECT_TRUE(tweede.invoerPartnerVerzekerd);
    EXPECT_EQ(modules()[QStringLiteral("TSPV1")].gezien.front().invoerClientDekkingMethode, QStringLiteral("Eerste dekking"));
}

TEST_F(SpaarVergelijking, AnInitialDepositOfOneSwitchesBothTabsToSituationEight)
{
    SpaarVergelijkingInvoerT spaarIn = spaarInvoer();
    spaarIn.aanvangsStorting = 1;
    spaar(spaarIn);
    BankspaarVergelijkingInvoerT bankIn = bankInvoer();
    bankIn.aanvangsStorting = 1;
    bank(bankIn);
    EXPECT_EQ(modules()[QStringLiteral("TSPV1")].situaties, std::vector<int>{8});
    EXPECT_EQ(modules()[QStringLiteral("TBSR1")].situaties, (std::vector<int>{8, 8}));
    EXPECT_DOUBLE_EQ(modules()[QStringLiteral("TBSR1")].gezien.front().invoerAanvangsStortingZonderInbreng, 1);
}

TEST_F(SpaarVergelijking, RefusalsAndAMissingCoreGetTheirRemarks)
{
    modules()[QStringLiteral("TSPV1")].weigering = QStringLiteral("Looptijd te lang");
    modules()[QStringLiteral("TSPV347")].gooit = true;
    const std::vector<SpaarVergelijkingRijT> rijen = spaar(spaarInvoer());
    ASSERT_EQ(rijen.size(), 2u);
    EXPECT_TRUE(rijen[0].cellen[spPremie].isEmpty());
    EXPECT_EQ(rijen[0].cellen[spOpmerking], QStringLiteral("Looptijd te lang"));
    EXPECT_EQ(rijen[1].cellen[spOpmerking], QStringLiteral("Rekenkern niet aanwezig"));
}

TEST_F(SpaarVergelijking, BankSavingsNetCostAndDepositCells)
{
    struct GevalT
    {
        const char *code;
        double storting;
        double belasting;
        double netto;
        const char *stortingTekst;
        const char *opmerking;
    };
    // 200,000 x 5 % / 12 = 833.33 interest a month, less the tax share.
    const GevalT gevallen[] = {
        {"TBSR1", 300, 0, 200000 * 0.05 / 12 + 300, "€ 300,00", ""},
        {"TBSR1", 50, 0, 200000 * 0.05 / 12 + 50, "€  50,00", ""},
        {"TBSR1", 8, 0, 200000 * 0.05 / 12 + 8, "€   8,00", ""},
        {"TBSR1", 1200, 37.48, 200000 * 0.05 * (1 - 0.3748) / 12 + 1200, "€ 1.200,00", ""},
        {"TBSRAZ", 300, 0, 200000 * 0.05 / 12 + 308, "€ 308,00", "Incl. administratiekosten 8 euro per maand"},
    };
    for (const GevalT &g : gevallen) {
        const QString code = QString::fromLatin1(g.code);
        modules()[code].storting = g.storting;
        BankspaarVergelijkingInvoerT in = bankInvoer();
        in.belastingPercentage = g.belasting;
        const std::vector<SpaarVergelijkingRijT> rijen = bank(in);
        ASSERT_EQ(rijen.size(), 2u);
        const SpaarVergelijkingRijT &r = rijen[code == QLatin1String("TBSR1") ? 0 : 1];
        EXPECT_NEAR(ProgramFormatT::leesGetalOf0(r.cellen[bsNettolast]), g.netto, 1e-9) << g.code << " " << g.storting;
        EXPECT_FALSE(r.cellen[bsNettolast].contains(QLatin1Char('.'))) << "a plain number, no grouping";
        EXPECT_EQ(r.cellen[bsStorting], QString::fromUtf8(g.stortingTekst));
        EXPECT_EQ(r.cellen[bsOpmerking], QString::fromUtf8(g.opmerking));
        EXPECT_EQ(r.cellen[bsRente], QStringLiteral("5,00%"));
    }
    // The worked example: 1133.33... shown unformatted.
    modules()[QStringLiteral("TBSR1")].storting = 300;
    const std::vector<SpaarVergelijkingRijT> rijen = bank(bankInvoer());
    EXPECT_TRUE(rijen.front().cellen[bsNettolast].startsWith(QStringLiteral("1133,3333")))
        << rijen.front().cellen[bsNettolast].toStdString();
}

TEST_F(SpaarVergelijking, BankSavingsWithoutALendersRateShowNotApplicable)
{
    BankspaarVergelijkingInvoerT in = bankInvoer();
    in.rente.werkelijk = true;
    in.rente.band = 0;
    in.rente.periode = 10;
    const std::vector<SpaarVergelijkingRijT> rijen = bank(in);
    ASSERT_EQ(rijen.size(), 2u);
    // The test loan has an NHG rate of 3.5 for ten years; the other none.
    EXPECT_EQ(rijen[0].cellen[bsRente], QStringLiteral("3,50%"));
    EXPECT_NEAR(ProgramFormatT::leesGetalOf0(rijen[0].cellen[bsNettolast]), 200000 * 0.035 / 12 + 300, 1e-9);
    EXPECT_EQ(rijen[1].cellen[bsNettolast], QStringLiteral("-"));
    EXPECT_EQ(rijen[1].cellen[bsStorting], QStringLiteral("-"));
    EXPECT_EQ(rijen[1].cellen[bsRente], QStringLiteral("n.v.t."));
    EXPECT_EQ(rijen[1].cellen[bsOpmerking], QStringLiteral("RVP niet aanwezig"));
}

TEST_F(SpaarVergelijking, ABankModuleThatRaisesShowsTheLoanWithoutAPeriod)
{
    modules()[QStringLiteral("TBSR1")].gooit = true;
    const std::vector<SpaarVergelijkingRijT> rijen = bank(bankInvoer());
    ASSERT_EQ(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].cellen[bsBank], QStringLiteral("Test Bankspaarhypotheek"));
    EXPECT_EQ(rijen[0].cellen[bsOpmerking], QStringLiteral("RVP niet aanwezig"));
    EXPECT_EQ(rijen[0].cellen[bsRente], QStringLiteral("n.v.t."));
}

} // namespace
