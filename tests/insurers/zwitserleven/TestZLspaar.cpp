// The Zwitserleven savings insurance: premium, risk part and year values.

#include "core/base/Dates.h"
#include "insurers/TariefTabel.h"
#include "insurers/zwitserleven/ZLspaar.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

const TariefTabelT &zlTabel(const char *aNaam)
{
    static const TariefBestandT theBestand = TariefBestandT::uitResource(QStringLiteral("zwitserleven-spaar.tarief"));
    return theBestand.tabel(QLatin1String(aNaam));
}

// A man of the age on 1 January 2026 saving 100,000 over the years at 4 %,
// monthly.
std::unique_ptr<VerzekeringBlackboxT> zlGeval(int aLeeftijd, int aJaren = 20, int aGeslacht = 0)
{
    auto m = maakModule("ZLSP");
    zetClient(*m, aGeslacht, geborenOpLeeftijd(aLeeftijd), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*m, aJaren * 12);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.0);
    return m;
}

ZLspaarBBT &zl(VerzekeringBlackboxT &aModule)
{
    return dynamic_cast<ZLspaarBBT &>(aModule);
}

} // namespace

TEST(ZLspaar, TheTwoRowsAndTheirCapabilities)
{
    for (const char *code : {"ZLSP", "ZLSPBVH"}) {
        auto m = maakModule(code);
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Zwitserleven"));
        EXPECT_EQ(m->MaatschappijID(), 83);
        EXPECT_EQ(m->VerzekeringsVorm(), 2);
        EXPECT_EQ(m->info().infoRisicoDekkingen, QStringList{QStringLiteral("Gelijkblijvend")});
        EXPECT_FALSE(m->info().infoPremieDepotMogelijk);
        for (int p : {7, 8, 22})
            EXPECT_TRUE(m->UitgangsPositie().mogelijk(p)) << p;
        ASSERT_TRUE(m->GetRisicoDekking(QStringLiteral("Gelijkblijvend")));
        EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("Lineair dalend")));
    }
    EXPECT_EQ(maakModule("ZLSPBVH")->VerzekeringsNaam(), QStringLiteral("Zwitserleven BVH spaarverzekering"));
}

TEST(ZLspaar, TheTariffHoldsTheKnownValues)
{
    struct GevalT
    {
        const char *tabel;
        int leeftijd;
        double waarden[4];
    };
    const GevalT gevallen[] = {
        {"eenleven", 30, {1.41, 1.32, 1.41, 1.50}},         {"eenleven", 60, {7.04, 9.24, 12.14, 14.34}},
        {"eenleven-roker", 45, {2.99, 3.61, 4.49, 5.28}},   {"tweelevens", 45, {3.70, 4.49, 5.63, 6.69}},
        {"tweelevens-roker", 60, {19.45, 26.05, 33.35, 37.05}},
    };
    for (const GevalT &g : gevallen)
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ(zlTabel(g.tabel).enkel(g.leeftijd, 15 + 5 * k), double(float(g.waarden[k])))
                << g.tabel << " " << g.leeftijd;
    EXPECT_EQ(zlTabel("eenleven").eersteLeeftijd(), 12);
    EXPECT_EQ(zlTabel("tweelevens").eersteLeeftijd(), 16);
    EXPECT_EQ(zlTabel("tweelevens").laatsteLeeftijd(), 75);
    EXPECT_FALSE(zlTabel("eenleven").bevat(40, 31));
}

TEST(ZLspaar, RatingAgesOfOneAndTwoLives)
{
    // A man of 45 over 20 years: 100,000 × 2.73 / 10,000 a month.
    auto m = zlGeval(45);
    bool ok = false;
    EXPECT_NEAR(zl(*m).risicoPremie(100000, ok), 27.30, 1e-4);
    EXPECT_TRUE(ok);
    // A woman of 49 is rated 45.
    auto v = zlGeval(49, 20, 1);
    EXPECT_NEAR(zl(*v).risicoPremie(100000, ok), 27.30, 1e-4);
    // A woman of 40 is rated 36.
    auto v40 = zlGeval(40, 20, 1);
    EXPECT_DOUBLE_EQ(zl(*v40).risicoPremie(10000, ok), zlTabel("eenleven").enkel(36, 20));
    // A smoker (code 4) uses the smokers' table; a yearly term pays twelve
    // months.
    m->set(&InvoerT::invoerRookgedragClient, 4);
    m->set(&InvoerT::invoerPremieTermijn, 5);
    EXPECT_NEAR(zl(*m).risicoPremie(100000, ok), 12 * 36.10, 1e-3);

    // Two men of 30 and 34: difference 4, reduction 2, rated 32 jointly.
    auto twee = zlGeval(30);
    zetPartner(*twee, 0, geborenOpLeeftijd(34), QStringLiteral("Gelijkblijvend"), 100000);
    EXPECT_DOUBLE_EQ(zl(*twee).risicoPremie(10000, ok), zlTabel("tweelevens").enkel(32, 20));
    // Two of 45: the joint rate at 45.
    auto gelijk = zlGeval(45);
    zetPartner(*gelijk, 0, geborenOpLeeftijd(45), QStringLiteral("Gelijkblijvend"), 100000);
    EXPECT_NEAR(zl(*gelijk).risicoPremie(100000, ok), 44.90, 1e-4);

    struct VerlagingT
    {
        int verschil, verlaging;
    };
    for (const VerlagingT t : {VerlagingT{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 4},
                               {13, 4}, {14, 5}, {19, 5}, {20, 6}, {34, 6}, {35, 7}, {36, 0}})
        EXPECT_EQ(ZLspaarBBT::leeftijdsVerlaging(t.verschil), t.verlaging) << t.verschil;
}

TEST(ZLspaar, TheRiskPartsRefusals)
{
    struct GevalT
    {
        int leeftijd, jaren, partner;
        double partnerBedrag;
        const char *tekst;
    };
    const GevalT gevallen[] = {
        {40, 14, 0, 0, "De looptijd moet liggen tussen de 15 en 30 jaar."},
        {40, 31, 0, 0, "De looptijd moet liggen tussen de 15 en 30 jaar."},
        {76, 20, 0, 0, "De maximum leeftijd voor het afsluiten van een Zwitserleven spaarverzekering is 75."},
        {15, 20, 0, 0, "De minimum leeftijd voor het afsluiten van een Zwitserleven spaarverzekering is 16."},
        {40, 20, 30, 90000, "De bedragen voor overlijdensrisico moeten gelijk zijn."},
        {20, 20, 56, 100000,
         "Het verschil in leeftijden is te groot. Tarieven voor de Zwitserleven spaarverzekering zijn voor deze "
         "situatie alleen op aanvraag beschikbaar."},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.tekst);
        auto m = zlGeval(g.leeftijd, g.jaren);
        if (g.partner > 0)
            zetPartner(*m, 0, geborenOpLeeftijd(g.partner), QStringLiteral("Gelijkblijvend"), g.partnerBedrag);
        bool ok = true;
        EXPECT_EQ(zl(*m).risicoPremie(100000, ok), 0);
        EXPECT_FALSE(ok);
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst));
    }
    // Two women of 17 are rated 13 jointly: below the joint tariff.
    auto jong = zlGeval(17, 20, 1);
    zetPartner(*jong, 1, geborenOpLeeftijd(17), QStringLiteral("Gelijkblijvend"), 100000);
    bool ok = true;
    EXPECT_EQ(zl(*jong).risicoPremie(100000, ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(jong->foutmelding, QStringLiteral("Voor deze leeftijden heeft de Zwitserleven spaarverzekering geen tarief."));

    // Through the premium calculation: its own lead text and no premium.
    auto kort = zlGeval(40, 14);
    EXPECT_EQ(kort->bereken(7), 1);
    EXPECT_EQ(kort->foutmelding, QStringLiteral("Fout in het berekenen van de risicopremie voor de Zwitserleven "
                                                "spaarhypotheek. \r\nDe looptijd moet liggen tussen de 15 en 30 jaar."));
    EXPECT_DOUBLE_EQ(kort->uitvoer().uitvoerPremie, 0);
}

TEST(ZLspaar, ThePremiumAndItsChecks)
{
    auto m = zlGeval(45);
    m->set(&InvoerT::invoerHypotheekRente, 0.0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Hypotheek rente is nul. Hier kan niet mee worden gerekend."));
    m->set(&InvoerT::invoerHypotheekRente, 4.0);
    m->set(&InvoerT::invoerClientBedrag, 90000.0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Risicodekking cliënt moet gelijk zijn aan het doelkapitaal."));

    // The mortgage amount replaces the target and the covers.
    m->set(&InvoerT::invoerClientBedrag, 100000.0);
    m->set(&InvoerT::invoerLeningBedrag, 120000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->invoer().invoerKapitaal, 120000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerClientBedrag, 120000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 120000);
    // The premium: the risk part of 120,000 plus the savings premium that
    // builds 120,000 at 4 % a year compounded monthly.
    bool ok = false;
    const double risico = zl(*m).risicoPremie(120000, ok);
    const double i = 0.04 / 12;
    EXPECT_NEAR(m->uitvoer().uitvoerPremie - risico, 120000 * i / (std::pow(1 + i, 240) - 1), 1e-9);
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(m->uitvoerJaarResultaten().back().KapitaalKeuze, 120000, 0.005);
    EXPECT_NEAR(m->uitvoerJaarResultaten().back().SomBetaaldePremies, 240 * m->uitvoer().uitvoerPremie, 1e-6);
}

TEST(ZLspaar, AQuarterlyPremiumReachesTheTargetToTheCent)
{
    auto m = zlGeval(45);
    m->set(&InvoerT::invoerPremieTermijn, 3);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    // Each quarter earns a quarter's interest at the same yearly yield.
    const auto &jaren = m->uitvoerJaarResultaten();
    ASSERT_EQ(jaren.size(), 20u);
    EXPECT_NEAR(jaren.back().KapitaalKeuze, 100000, 0.005);
    EXPECT_EQ(jaren.front().Jaar, 1);

    // With a deposit the high-low ratio counts four payments a year.
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 10000.0);
    ASSERT_EQ(m->bereken(7), 0);
    const double p = m->uitvoer().uitvoerPremie;
    EXPECT_NEAR(m->uitvoer().uitvoerHoogLaagVerhouding, (10000 + 4 * p) / (4 * p), 1e-12);
    EXPECT_NEAR(m->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 0.005);

    // A deposit that alone reaches the target.
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 90000.0);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(
        QStringLiteral("De eerste storting is al genoeg om het doelkapitaal te halen.\r"
                       "Verlaag de eerste storting zodat premiebetaling mogelijk wordt.")));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0);
}
