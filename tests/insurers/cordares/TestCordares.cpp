// The Cordares Hypotheek Risico Plan: the monthly projection and its checks.

#include "insurers/cordares/Cordares.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

const QString kMislukt = QStringLiteral("Berekening van Cordares HRP is niet succesvol.");

TPersoon persoon(int aLeeftijd, bool aMan = true, bool aRoker = false, float aFactor = 0)
{
    return TPersoon{aLeeftijd, aMan, aRoker, aFactor};
}

// A man born on aGeboorte, a level cover of 200,000 over 20 years from 1
// January 2026, monthly premium.
std::unique_ptr<VerzekeringBlackboxT> chrp(TDateTime aGeboorte, const QString &aDekking = QStringLiteral("Gelijkblijvend"))
{
    auto m = maakModule("CHRP");
    zetClient(*m, 0, aGeboorte, aDekking, 200000);
    zetLooptijd(*m, 240);
    return m;
}

} // namespace

TEST(CordaresProjectie, PremiumPayingMonths)
{
    struct Case
    {
        bool dalend;
        int maanden;
        float verwacht;
    };
    for (const Case &c : {Case{true, 360, 300}, Case{true, 120, 84}, Case{true, 168, 108}, Case{true, 240, 180},
                          Case{true, 60, 36}, Case{false, 360, 360}, Case{false, 127, 127}})
        EXPECT_EQ(CordaresBBT::premieBetaalMaanden(c.dalend, c.maanden), c.verwacht) << c.maanden;
}

TEST(CordaresProjectie, PremiumFractions)
{
    struct Case
    {
        int i, t;
        float N;
        float verwacht;
    };
    for (const Case &c : {Case{0, 1, 240, 0.78f / 12}, Case{120, 1, 240, 1.0f / 12}, Case{119, 1, 240, 0.78f / 12},
                          Case{240, 1, 240, 0}, Case{3, 3, 240, 0.78f * 3 / 12}, Case{4, 3, 240, 0},
                          Case{6, 4, 240, 0.78f * 6 / 12}, Case{12, 5, 240, 0.78f},
                          // A yearly premium on 18 months: the second payment covers 6.
                          Case{12, 5, 18, 0.78f * 6 / 12}, Case{0, 0, 240, 0}, Case{0, 2, 240, 0},
                          Case{0, 6, 240, 0}})
        EXPECT_FLOAT_EQ(CordaresBBT::premieFractie(c.i, c.t, c.N), c.verwacht) << c.i << " " << c.t;
}

TEST(CordaresProjectie, TablesAndOccupationFactors)
{
    EXPECT_DOUBLE_EQ(CordaresBBT::sterfteKans(40, true, false), 0.00009211);
    EXPECT_DOUBLE_EQ(CordaresBBT::sterfteKans(90, false, true), 0.01721696);
    EXPECT_EQ(CordaresBBT::sterfteKans(90, true, false), 1);
    EXPECT_EQ(CordaresBBT::sterfteKans(15, true, false), -1);
    EXPECT_EQ(CordaresBBT::sterfteKans(120, true, true), -1);
    EXPECT_FLOAT_EQ(float(CordaresBBT::arbeidsongeschiktheidsKans(64)), 0.0601f);
    EXPECT_EQ(CordaresBBT::arbeidsongeschiktheidsKans(29), -1);
    EXPECT_EQ(CordaresBBT::arbeidsongeschiktheidsKans(76), -1);
    struct Case
    {
        const char *klasse;
        float factor;
    };
    for (const Case &c : {Case{"2", 0.65f}, Case{"3", 0.8f}, Case{"4", 1.0f}, Case{"5", 1.25f}, Case{"6", 1.5f},
                          Case{"1", 0}, Case{"", 0}, Case{"x", 0}})
        EXPECT_EQ(CordaresBBT::beroepsFactor(QString::fromLatin1(c.klasse)), c.factor) << c.klasse;
}

TEST(CordaresProjectie, MonthsOfADecreasingCover)
{
    const auto regels = CordaresBBT::maandRegels({persoon(40, true, false, 1.0f)}, 120, 0.0, 1, 100000);
    ASSERT_EQ(regels.size(), 120u);
    // Linear decrease: the benefit falls by 1/120 of the amount a month.
    EXPECT_DOUBLE_EQ(regels[0].uitkering, 100000);
    EXPECT_NEAR(regels[60].uitkering, 50000, 1e-6);
    EXPECT_NEAR(regels[119].uitkering, 100000.0 / 120, 1e-6);
    EXPECT_EQ(regels[0].overleving, 1);
    EXPECT_NEAR(regels[1].overleving, 1 - regels[0].eersteSterfte, 1e-15);
    // Premium over 84 months; the waiver runs while premium is paid, at the
    // disability rate of the end age 47.
    EXPECT_GT(regels[83].premieFractie, 0);
    EXPECT_EQ(regels[84].premieFractie, 0);
    EXPECT_FLOAT_EQ(regels[83].vrijstellingFractie1, 1.0f / 12);
    EXPECT_EQ(regels[84].vrijstellingFractie1, 0);
    EXPECT_FLOAT_EQ(float(regels[0].aoKans1), 0.0425f);
    // An annuity decrease at 5 %: the benefit follows the remaining annuity.
    const auto annuitair = CordaresBBT::maandRegels({persoon(40)}, 120, 0.05, 1, 100000);
    const double v = std::pow(1.05, 1.0 / 12);
    EXPECT_NEAR(annuitair[119].annuiteitFactor, 1 / v, 1e-12);
    EXPECT_NEAR(annuitair[118].annuiteitFactor, (1 / v + 1) / v, 1e-12);
    EXPECT_GT(annuitair[60].uitkering, regels[60].uitkering);
}

TEST(CordaresProjectie, OneSmokerRatesBothLivesAsSmokers)
{
    const double eenRoker = CordaresBBT::berekenJaarPremie({persoon(40, true, true), persoon(38, false, false)}, 240,
                                                           -1, 0.03, 5, 200000);
    const double beideRokers = CordaresBBT::berekenJaarPremie({persoon(40, true, true), persoon(38, false, true)},
                                                              240, -1, 0.03, 5, 200000);
    const double geenRokers = CordaresBBT::berekenJaarPremie({persoon(40, true, false), persoon(38, false, false)},
                                                             240, -1, 0.03, 5, 200000);
    EXPECT_EQ(eenRoker, beideRokers);
    EXPECT_GT(eenRoker, geenRokers);
    EXPECT_GT(geenRokers, CordaresBBT::berekenJaarPremie({persoon(40)}, 240, -1, 0.03, 5, 200000));
}

TEST(CordaresProjectie, PremiumPerTermAndShapeOfCover)
{
    const std::vector<TPersoon> een{persoon(40)};
    const double jaar = CordaresBBT::berekenJaarPremie(een, 240, -1, 0.03, 5, 200000);
    EXPECT_GT(jaar, 0);
    // Monthly payments come in later than a yearly one in advance: twelve
    // cost a little more than the year.
    const double maand = CordaresBBT::berekenJaarPremie(een, 240, -1, 0.03, 1, 200000);
    EXPECT_GT(maand * 12, jaar);
    EXPECT_LT(maand * 12, jaar * 1.05);
    // A decreasing cover costs less than a level one, a linear decrease less
    // than an annuity decrease; twice the amount costs more than once.
    const double lineair = CordaresBBT::berekenJaarPremie(een, 240, 0, 0.03, 5, 200000);
    const double annuitair = CordaresBBT::berekenJaarPremie(een, 240, 0.06, 0.03, 5, 200000);
    EXPECT_LT(lineair, annuitair);
    EXPECT_LT(annuitair, jaar);
    EXPECT_GT(CordaresBBT::berekenJaarPremie(een, 240, -1, 0.03, 5, 400000), jaar);
    // Without payments the projection fails.
    for (int t : {0, 2, 6})
        EXPECT_EQ(CordaresBBT::berekenJaarPremie(een, 240, -1, 0.03, t, 200000), -1) << t;
    // With a waiver a term without payments would price negatively: fails too.
    EXPECT_EQ(CordaresBBT::berekenJaarPremie({persoon(40, true, false, 1.5f)}, 240, -1, 0.03, 0, 200000), -1);
}

TEST(CordaresProjectie, AnEndAgeBelowThirtyTakesTheDisabilityRateOfThirty)
{
    // 18 with 10 years decreasing: premium for 84 months, end age 25.
    const auto regels = CordaresBBT::maandRegels({persoon(18, true, false, 1.25f)}, 120, 0.0, 1, 100000);
    ASSERT_FALSE(regels.empty());
    EXPECT_FLOAT_EQ(float(regels[0].aoKans1), 0.0425f * 1.25f);
    EXPECT_GT(regels[0].vrijstellingsKosten, 0);
    EXPECT_GT(CordaresBBT::berekenJaarPremie({persoon(18, true, false, 1.25f)}, 120, 0.0, 0.03, 1, 100000),
              CordaresBBT::berekenJaarPremie({persoon(18)}, 120, 0.0, 0.03, 1, 100000));
}

TEST(CordaresHRP, TheTariffAgeCountsFromTheFirstOfTheBirthMonth)
{
    // Born on 20 January 1986: 39 on 1 January 2026 by the contract, but 40
    // from the first of the birth month.
    auto m = chrp(MakeDate(20, 1, 1986));
    EXPECT_EQ(m->invoer().invoerLeeftijdClient, 39);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const double premie = m->uitvoer().uitvoerPremie;
    EXPECT_DOUBLE_EQ(premie, CordaresBBT::berekenJaarPremie({persoon(40)}, 240, -1, 0.03, 1, 200000));
    auto een = chrp(MakeDate(1, 1, 1986));
    ASSERT_EQ(een->bereken(7), 0);
    EXPECT_DOUBLE_EQ(een->uitvoer().uitvoerPremie, premie);
    auto later = chrp(MakeDate(1, 2, 1986));
    ASSERT_EQ(later->bereken(7), 0);
    EXPECT_LT(later->uitvoer().uitvoerPremie, premie);

    // The age checks use the contract's age: born 20 January 2010 is 15 and
    // refused, although the tariff age would be 16.
    auto jong = chrp(MakeDate(20, 1, 2010));
    EXPECT_EQ(jong->bereken(7), 1);
    EXPECT_EQ(jong->foutmelding, QStringLiteral("De minimale leeftijd is 16 jaar."));
}

TEST(CordaresHRP, AgeChecksTheLastOneStands)
{
    auto m = chrp(MakeDate(1, 1, 2011)); // 15
    zetPartner(*m, 1, MakeDate(1, 1, 1905), QStringLiteral("Gelijkblijvend"), 200000); // 121
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De maximale leeftijd is 119 jaar."));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    m->set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(1, 1, 1980));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De minimale leeftijd is 16 jaar."));
}

TEST(CordaresHRP, CoverTermsWaiverAndNetPremium)
{
    // Decreasing covers pay 300, 84 and 108 months; level covers the whole
    // term: the premium of the module is the projection's with those inputs.
    struct Case
    {
        const char *dekking;
        int maanden;
        double annuiteit;
    };
    for (const Case &c : {Case{"Lineair dalend", 360, 0}, Case{"Annuitair dalend", 120, 0.04},
                          Case{"Annuitair dalend", 168, 0.04}, Case{"Gelijkblijvend", 360, -1}}) {
        auto m = chrp(MakeDate(1, 1, 1986), QString::fromLatin1(c.dekking));
        m->set(&InvoerT::invoerClientPercentage, 4.0);
        zetLooptijd(*m, c.maanden);
        ASSERT_EQ(m->bereken(7), 0) << c.dekking;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie,
                         CordaresBBT::berekenJaarPremie({persoon(40)}, c.maanden, c.annuiteit, 0.03, 1, 200000))
            << c.dekking << " " << c.maanden;
    }

    // Without the waiver the occupation class does not matter; with it, a
    // heavier class costs more.
    auto m = chrp(MakeDate(1, 1, 1986));
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("6"));
    ASSERT_EQ(m->bereken(7), 0);
    const double zonder = m->uitvoer().uitvoerPremie;
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("2"));
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, zonder);
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    ASSERT_EQ(m->bereken(7), 0);
    const double klasse2 = m->uitvoer().uitvoerPremie;
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("6"));
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_GT(m->uitvoer().uitvoerPremie, klasse2);
    EXPECT_GT(klasse2, zonder);

    // Term codes without payments and no waiver fail with the text.
    for (int t : {0, 2, 6}) {
        auto n = chrp(MakeDate(1, 1, 1986));
        n->set(&InvoerT::invoerPremieTermijn, t);
        EXPECT_EQ(n->bereken(7), 1) << t;
        EXPECT_EQ(n->foutmelding, kMislukt) << t;
    }
    // No net tariff: refused without a message.
    auto netto = chrp(MakeDate(1, 1, 1986));
    netto->set(&InvoerT::invoerPremieSoort, 1);
    EXPECT_EQ(netto->bereken(7), 1);
    EXPECT_TRUE(netto->foutmelding.isEmpty());
    EXPECT_EQ(netto->uitvoer().uitvoerPremie, 0);
}

TEST(CordaresHRP, ClassValuesAndCovers)
{
    auto m = maakModule("CHRP");
    EXPECT_EQ(m->MaatschappijID(), 182);
    EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Cordares Levensverzekeringen N.V."));
    EXPECT_EQ(m->info().infoBeroepsKlassen, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                                          QStringLiteral("5"), QStringLiteral("6")}));
    EXPECT_TRUE(m->VerzekerdeBedragenGelijk(QString()));
    EXPECT_TRUE(m->BedragenGelijkHouden(QString()));
    struct Case
    {
        const char *naam;
        bool percentage;
        int invoerType, type, volgorde;
    };
    for (const Case &c : {Case{"Gelijkblijvend", false, 2, 0, 1}, Case{"Lineair dalend", false, 2, 1, 3},
                          Case{"Annuitair dalend", true, 4, 2, 2}}) {
        const auto d = m->GetRisicoDekking(QString::fromLatin1(c.naam));
        ASSERT_TRUE(d) << c.naam;
        EXPECT_EQ(d->percentage, c.percentage);
        EXPECT_EQ(d->dekkinginvoertype, c.invoerType);
        EXPECT_EQ(d->dekkingtype, c.type);
        EXPECT_EQ(d->volgorde, c.volgorde);
    }
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("annuitair dalend")));
}
