#include "calculation/maximum/NHGUitleg.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/Aflossingsvrij.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/KapitaalrenteBron.h"
#include "calculation/maximum/KostenHulp.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/platform/Log.h"
#include "products/productdb/ProductDb.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

MaximaalProductDbBouwerT &verscheept()
{
    static MaximaalProductDbBouwerT theDb;
    return theDb;
}

// The mortgage cost settings with the fee rate, VAT and transfer tax of a
// product database.
std::unique_ptr<HypInstellingenT> hypInstellingen(MaximaalProductDbT &aDb)
{
    HypInstellingenT::setProductWaardeLookup([&aDb](int anId, double aDefault) { return aDb.waarde(anId, aDefault); });
    auto hyp = std::make_unique<HypInstellingenT>(QString(), QString());
    HypInstellingenT::setProductWaardeLookup({});
    return hyp;
}

} // namespace

// ---- Numbered values -----------------------------------------------------------------------

// The NHG figures of 2026 as the shipped product data holds them, and the
// lenders' own values it lacks.
const struct
{
    int id;
    double waarde;
} kNormen2026[] = {
    {287, 470000}, {285, 470000}, {383, 470000}, {410, 498200}, {196, 0.004}, {387, 0},
    {386, 0},      {390, 0.06},   {370, 0.06},   {411, 1.0},    {369, 0.02},  {38, 1.5},
};

TEST(NormWaarden, TheDatabaseFirstThenTheShippedFigures)
{
    // The shipped data's own values, and of what it lacks the code's default.
    for (const auto &n : kNormen2026)
        EXPECT_DOUBLE_EQ(NormWaarde::Standaard(n.id), n.waarde) << n.id;
    EXPECT_DOUBLE_EQ(NormWaarde::Standaard(401), 30000);
    EXPECT_DOUBLE_EQ(NormWaarde::Standaard(4711), 0);

    MaximaalProductDbT db(verscheept().db());
    for (const auto &n : kNormen2026)
        EXPECT_DOUBLE_EQ(NormWaarde::Lees(db, n.id), n.waarde) << n.id;
    // Absent from the database: the default.
    EXPECT_DOUBLE_EQ(NormWaarde::Lees(db, 401), 30000);
    EXPECT_EQ(NormWaarde::LeesInt(db, 165), 3);

    // A database that holds other figures wins over the shipped ones.
    MaximaalProductDbBouwerT eigen(QStringLiteral("UPDATE WaardenAllerlei SET waarde = 400000 WHERE ID = 287;\n"));
    MaximaalProductDbT eigenDb(eigen.db());
    EXPECT_DOUBLE_EQ(NormWaarde::Lees(eigenDb, 287), 400000);
}

TEST(NormWaarden, ADatabaseWithoutTheNormRowsGivesThe2026Norms)
{
    // An older database that lacks the rows must not fall back on a norm of
    // an earlier year (a cost limit of 350,000, a margin of 5 % above the
    // value, a third of the lower income).
    QString zonder = QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID IN (");
    for (const auto &n : kNormen2026)
        zonder += QString::number(n.id) + QLatin1Char(',');
    zonder.chop(1);
    zonder += QStringLiteral(");\n");
    MaximaalProductDbBouwerT oud(zonder);
    MaximaalProductDbT db(oud.db());
    for (const auto &n : kNormen2026) {
        ASSERT_DOUBLE_EQ(db.waarde(n.id, -1), -1) << n.id << " is still in the database";
        EXPECT_DOUBLE_EQ(NormWaarde::Lees(db, n.id), n.waarde) << n.id;
    }
    // The rule that reads them gives the 2026 limit: 100 % of the value.
    EXPECT_DOUBLE_EQ(NormWaarde::LeengrensOpWaarde(db, 397000, 0), 397000);
}

TEST(NormWaarden, TheLoanLimitOnTheValueAddsOnlyTheEnergyMoneyUpToItsShare)
{
    MaximaalProductDbT db(verscheept().db());
    // A database with a margin above the value: the energy money lifts the
    // limit only where it passes that margin.
    MaximaalProductDbBouwerT metMarge(QStringLiteral("UPDATE WaardenAllerlei SET waarde = 0.02 WHERE ID = 387;\n"));
    MaximaalProductDbT marge(metMarge.db());
    const struct
    {
        MaximaalProductDbT *db;
        double waarde, energie, verwacht;
    } gevallen[] = {
        {&db, 397000, 0, 397000},                 // 2026: 100 % of the value
        {&db, 397000, 8000, 405000},              // only the 8,000 spent, not 106 %
        {&db, 397000, 30000, 397000 + 0.06 * 397000}, // the energy money up to 6 % of the value
        {&db, 397000, -500, 397000},              // a negative entry is no measures
        {&db, 0, 8000, 0},                        // no value, no room above it
        {&marge, 300000, 0, 306000},
        {&marge, 300000, 4000, 306000},           // within the margin: no more
        {&marge, 300000, 15000, 315000},
    };
    for (const auto &g : gevallen)
        EXPECT_DOUBLE_EQ(NormWaarde::LeengrensOpWaarde(*g.db, g.waarde, g.energie), g.verwacht)
            << g.waarde << " " << g.energie;
}

TEST(NHGUitleg, TheYearsNHGFiguresFromTheDatabaseWithTheYearNamed)
{
    MaximaalProductDbT db(verscheept().db());
    EXPECT_EQ(NHGUitlegTekst(&db),
              QStringLiteral("NHG 2026: de lening met Nationale Hypotheek Garantie is ten hoogste € 470.000 (de "
                             "kostengrens), plus het bedrag voor energiebesparende voorzieningen tot € 498.200 "
                             "(6% meer). De lening is ten hoogste 100% van de marktwaarde, plus het bedrag voor "
                             "energiebesparende voorzieningen tot 6% van de marktwaarde. De borgtochtprovisie is eenmalig 0,4% van de lening."));
    // Another year's data change the text, not the code.
    MaximaalProductDbBouwerT ander(QStringLiteral("UPDATE WaardenAllerlei SET waarde = 500000 WHERE ID = 287;\n"
                                                  "UPDATE WaardenAllerlei SET waarde = 0.006 WHERE ID = 196;\n"));
    MaximaalProductDbT anderDb(ander.db());
    const QString tekst = NHGUitlegTekst(&anderDb);
    EXPECT_TRUE(tekst.contains(QStringLiteral("ten hoogste € 500.000 (de kostengrens)"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("eenmalig 0,6% van de lening"))) << tekst.toStdString();
}

// ---- Cost helpers ----------------------------------------------------------------------------

TEST(KostenHulp, TheNHGFeeIsCappedAtValue287WithThe2026LimitWithoutItsRow)
{
    MaximaalProductDbBouwerT zonder287(QStringLiteral("DELETE FROM WaardenAllerlei WHERE ID = 287;\n"));
    MaximaalProductDbT db(zonder287.db());
    auto hyp = hypInstellingen(db);
    hyp->BorgtochtprovisieNHG = 0.01;
    const KostenBronnenT bronnen{&db, hyp.get(), nullptr};
    // Computed on at most 470000, the 2026 limit of value 287 (not the
    // 350000 of an earlier year).
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHG(1, 500000, bronnen), 4700.00);
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHG(1, 400000, bronnen), 4000.00);
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHG(1, 200000, bronnen), 2000.00);
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHG(2, 200000, bronnen), 4000.00);
}

TEST(KostenHulp, TheNHGFeeOnThe2026Figures)
{
    MaximaalProductDbT db(verscheept().db());
    auto hyp = hypInstellingen(db);
    ASSERT_DOUBLE_EQ(hyp->BorgtochtprovisieNHG, 0.004);
    const KostenBronnenT bronnen{&db, hyp.get(), nullptr};
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHG(1, 400000, bronnen), 1600.00);
    // Capped at the cost limit of 470000.
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHG(1, 500000, bronnen), 1880.00);
    // The argument orders of the other callers.
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHGVanBedrag(400000, 1, bronnen), 1600.00);
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHGMetVlag(true, 400000, bronnen), 1600.00);
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHGMetVlag(false, 400000, bronnen), 0);
    // Rounded to cents, halves to even: 0.004 × 123456.375 = 493.8255.
    EXPECT_DOUBLE_EQ(BerekenBorgtochtprovisieNHG(1, 123456.375, bronnen), 493.83);
}

TEST(KostenHulp, TransferTaxPropertyTaxAnnuityRateAndConstructionInterest)
{
    MaximaalProductDbT db(verscheept().db());
    auto hyp = hypInstellingen(db);
    hyp->Overdrachtsbelasting = 0.02;
    const InstellingenObjectT cijfers{QString()};
    const KostenBronnenT bronnen{&db, hyp.get(), &cijfers};
    EXPECT_DOUBLE_EQ(BerekenOverdrachtsbelasting(300000, bronnen), 6000);
    EXPECT_DOUBLE_EQ(BerekenOverdrachtsbelasting(300025, bronnen), 6000); // 6000.5: half to even
    EXPECT_DOUBLE_EQ(BerekenOverdrachtsbelasting(300075, bronnen), 6002); // 6001.5
    // 2.75 per 2500 of value, truncated: 410000 / 2500 × 2.75 = 451.
    EXPECT_DOUBLE_EQ(BerekenOZB(410000, bronnen), 451);
    EXPECT_DOUBLE_EQ(BerekenOZB(411000, bronnen), 452); // 452.1
    // 3 % of the amount, whole euros.
    EXPECT_DOUBLE_EQ(BerekenLijfrenteRekenrenteBedrag(10050, bronnen), 302); // 301.5
    // The construction-interest percentage of the yearly figures (2.5).
    EXPECT_DOUBLE_EQ(BerekenRenteverlies(300000, bronnen), 7500);
}

TEST(KostenHulp, TheBox3CostFactorAndItsUnsafeDenominator)
{
    MaximaalProductDbT db(verscheept().db());
    // 25 / (25 − 1.5 × 5 + 1.5)
    ASSERT_TRUE(Box3Kostenfactor(25, 5, &db));
    EXPECT_DOUBLE_EQ(*Box3Kostenfactor(25, 5, &db), 25.0 / 19.0);
    // 10 − 1.5 × 8 + 1.5 = −0.5: no factor.
    EXPECT_FALSE(Box3Kostenfactor(10, 8, &db));
    EXPECT_FALSE(Box3Kostenfactor(10.5, 8, &db)); // exactly 0
}

// ---- Interest-only -----------------------------------------------------------------------------

TEST(Aflossingsvrij, TheRulesOfTheLendersAndTheShareAlwaysAPercentage)
{
    RegelTabelT regels(1);
    regels.bedrag(17, 60).bedrag(18, 50).bedrag(26, 1.25);

    AflossingsvrijVraagT v;
    v.metMelding = true;
    v.plafond = 1e9;
    v.marktwaarde = 400000;
    v.hypotheekbedrag = 300000;
    v.maatschappijId = 1;

    // Rule 18's percentage of the market value; the share a percentage.
    AflossingsvrijUitkomstT u = BepaalMaximaalAflossingsvrij(v, regels);
    EXPECT_DOUBLE_EQ(u.bedrag, 200000);
    EXPECT_DOUBLE_EQ(u.aandeel, 50);
    EXPECT_FALSE(u.melding);

    // A loan at no more than rule 17's share of the value: rule 17.
    v.hypotheekbedrag = 240000;
    u = BepaalMaximaalAflossingsvrij(v, regels);
    EXPECT_DOUBLE_EQ(u.bedrag, 240000);
    EXPECT_DOUBLE_EQ(u.aandeel, 60);

    // Capped.
    v.plafond = 100000;
    EXPECT_DOUBLE_EQ(BepaalMaximaalAflossingsvrij(v, regels).bedrag, 100000);
    v.plafond = 1e9;

    // The fixed half-rule lenders: half the mortgage, with the notice.
    v.maatschappijId = 386;
    u = BepaalMaximaalAflossingsvrij(v, regels);
    EXPECT_DOUBLE_EQ(u.bedrag, 120000);
    EXPECT_DOUBLE_EQ(u.aandeel, 50);
    EXPECT_TRUE(u.melding);

    // Lender 185: 75 %.
    v.maatschappijId = 185;
    u = BepaalMaximaalAflossingsvrij(v, regels);
    EXPECT_DOUBLE_EQ(u.bedrag, 180000);
    EXPECT_DOUBLE_EQ(u.aandeel, 75);

    // Lender 202 above the value: the mortgage less 50000, as a percentage.
    v.maatschappijId = 202;
    v.hypotheekbedrag = 450000;
    u = BepaalMaximaalAflossingsvrij(v, regels);
    EXPECT_DOUBLE_EQ(u.bedrag, 400000);
    EXPECT_DOUBLE_EQ(u.aandeel, 100);
    v.marktwaarde = 600000;
    EXPECT_DOUBLE_EQ(BepaalMaximaalAflossingsvrij(v, regels).bedrag, 540000);
}

TEST(Aflossingsvrij, HalfTheValuesOutsideNHGAndTheDivisorOfSomeLenders)
{
    RegelTabelT regels(10);
    regels.bedrag(18, 50).bedrag(26, 1.25);
    AflossingsvrijVraagT v;
    v.plafond = 1e9;
    v.waardeA = 20000;
    v.waardeB = 300000;
    v.meerwerk = 10000;
    v.hypotheekbedrag = 330000;
    v.aankoop = true;
    AflossingsvrijUitkomstT u = BepaalMaximaalAflossingsvrij(v, regels);
    EXPECT_DOUBLE_EQ(u.bedrag, 165000);
    EXPECT_DOUBLE_EQ(u.aandeel, 50);
    // An existing interest-only amount is taken off; no share then.
    v.bestaandAflossingsvrij = 200000;
    u = BepaalMaximaalAflossingsvrij(v, regels);
    EXPECT_DOUBLE_EQ(u.bedrag, 0);
    EXPECT_FALSE(u.aandeelGezet);

    // Lender 10 under NHG, not a purchase: the value divided by rule 26.
    AflossingsvrijVraagT n;
    n.metMelding = true;
    n.plafond = 1e9;
    n.maatschappijId = 10;
    n.marktwaarde = 400000;
    n.hypotheekbedrag = 390000;
    EXPECT_DOUBLE_EQ(BepaalMaximaalAflossingsvrij(n, regels).bedrag, 160000);
    // Without rule 26 the value is not divided (never by 0).
    RegelTabelT zonderDeler(10);
    zonderDeler.bedrag(18, 50);
    EXPECT_DOUBLE_EQ(BepaalMaximaalAflossingsvrij(n, zonderDeler).bedrag, 200000);

    // The argument orders of the loan distribution and the loan-part checks.
    EXPECT_DOUBLE_EQ(BerekenMaxAflossingsvrij(true, false, regels, 1e9, 0, 400000, 10, 0, 0, 0, 390000), 160000);
    bool melding = false;
    EXPECT_DOUBLE_EQ(getMaximaalAflossingsvrijNHG(false, regels, 0, 1e9, 0, 400000, 386, 0, 300000, melding), 150000);
    EXPECT_TRUE(melding);

    EXPECT_DOUBLE_EQ(BeperkTotHelft(300000, 200000), 150000);
    EXPECT_DOUBLE_EQ(MinHalfMarktwaarde(300000, 100000), 100000);
}

// ---- Small helpers of the test -----------------------------------------------------------------

TEST(BlackboxMaximaalHulp, AgesAtTheReferenceDate)
{
    MaximaalProductDbT db(verscheept().db());
    BlackboxMaximaalT test(&db);
    test.GeboortedatumClient = MakeDate(15, 6, 1980);
    test.GeboortedatumPartner = MakeDate(1, 3, 1990);
    test.Peildatum = MakeDate(14, 6, 2026);
    EXPECT_EQ(test.getLeeftijdClient(), 45); // the day before the birthday
    test.Peildatum = MakeDate(15, 6, 2026);
    EXPECT_EQ(test.getLeeftijdClient(), 46);
    EXPECT_EQ(test.getLeeftijdPartner(), 36);
    // Without a reference date: the start date, else the first of next month.
    test.Peildatum = 0;
    test.Ingangsdatum = MakeDate(1, 2, 2026);
    EXPECT_EQ(test.getLeeftijdPartner(), 35);
    test.Ingangsdatum = 0;
    const ScopedClockOverrideT klok(MakeDate(28, 2, 2026));
    EXPECT_EQ(test.getLeeftijdPartner(), 36); // 1 March 2026
}

TEST(BlackboxMaximaalHulp, TheHDNNumberIsLookedUpWithTheCodeBound)
{
    MaximaalProductDbT db(verscheept().db());
    BlackboxMaximaalT test(&db);
    EXPECT_EQ(test.getHDNnummer(QStringLiteral("ZB")), 22);
    EXPECT_EQ(test.getHDNnummer(QStringLiteral("zb")), 22);
    EXPECT_EQ(test.getHDNnummer(QStringLiteral("QQ")), 0);
    // A code that would change the query is only a code.
    EXPECT_EQ(test.getHDNnummer(QStringLiteral("x' OR '1'='1")), 0);
    EXPECT_EQ(test.getHDNnummer(QStringLiteral("ZB'; DROP TABLE HDNmaatschappijen; --")), 0);
    EXPECT_EQ(test.getHDNnummer(QStringLiteral("KL")), 21);

    QTemporaryDir map;
    ProductDb kapot(map.filePath(QStringLiteral("bestaat-niet.db")));
    MaximaalProductDbT kapotDb(kapot);
    EXPECT_EQ(BlackboxMaximaalT(&kapotDb).getHDNnummer(QStringLiteral("ZB")), 0);
}

TEST(BlackboxMaximaalHulp, TheIncomeCourseFingerprintSeesEveryAmountInWholeEuros)
{
    InkomenVerloopLijstT verloop;
    EXPECT_EQ(BlackboxMaximaalT::getInkomenVerloopKenmerk(verloop), 0);
    TInkomenMaandData maand;
    maand.VanafMaand = 3;
    maand.Salaris = 4000.99;
    maand.Pensioen = 100.5;
    verloop.voegToe(maand);
    // 1 entry + month 3 + 4000 + 100.
    EXPECT_EQ(BlackboxMaximaalT::getInkomenVerloopKenmerk(verloop), 4104);
    InkomenVerloopLijstT ander = verloop;
    ander.Maanden[0].Salaris = 4000.01; // the same whole euros
    EXPECT_EQ(BlackboxMaximaalT::getInkomenVerloopKenmerk(ander), 4104);
    ander.Maanden[0].WGAUitkering = 1;
    EXPECT_NE(BlackboxMaximaalT::getInkomenVerloopKenmerk(ander), 4104);
}

// ---- Capital rate -------------------------------------------------------------------------------

TEST(Kapitaalrente, TheShippedRateTheUsersOwnAnd53WhenUnreadable)
{
    ProductDb &db = verscheept().db();
    std::optional<double> eigen;
    const auto vorige =
        BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(db, [&eigen]() { return eigen; }));
    EXPECT_DOUBLE_EQ(BlackboxMaximaalT::getKapitaalrente(true), 5.0);
    EXPECT_DOUBLE_EQ(BlackboxMaximaalT::getKapitaalrente(false), 5.0);
    eigen = 4.6;
    EXPECT_DOUBLE_EQ(BlackboxMaximaalT::getKapitaalrente(true), 4.6);
    EXPECT_DOUBLE_EQ(BlackboxMaximaalT::getKapitaalrente(false), 5.0);

    // A database without the table: 5.3, and the reason in the log.
    QTemporaryDir map;
    ProductDb kapot(map.filePath(QStringLiteral("bestaat-niet.db")));
    BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(kapot, {}));
    EXPECT_DOUBLE_EQ(BlackboxMaximaalT::getKapitaalrente(true), 5.3);
    GetLog().flush();
    QFile log(GetLog().getFileName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(tekst.contains(QStringLiteral("Kapitaalrente niet te bepalen"))) << tekst.right(400).toStdString();

    // A table without the field: 5.3 as well.
    MaximaalProductDbBouwerT zonderVeld(
        QStringLiteral("DROP TABLE Kapitaalrente10jaar;\nCREATE TABLE Kapitaalrente10jaar (rente REAL);\n"
                       "INSERT INTO Kapitaalrente10jaar VALUES (4.0);\n"));
    BlackboxMaximaalT::setKapitaalrenteBron(MaakKapitaalrenteBron(zonderVeld.db(), {}));
    EXPECT_DOUBLE_EQ(BlackboxMaximaalT::getKapitaalrente(true), 5.3);
    BlackboxMaximaalT::setKapitaalrenteBron(vorige);
}
