// The general annuity insurance ("ALIJF") and savings insurance ("ASP").

#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/Lijfrente.h"
#include "core/base/Dates.h"
#include "insurers/generic/AlgemeneLijfrente.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"

#include <cmath>

namespace {

// A man born 1 January 1976 who builds up from 1 January 2026 for ten years
// (yearly premium 1,000, deposit 5,000, 4 %) and takes the annuity from
// 1 January 2036 at 3 %.
std::unique_ptr<VerzekeringBlackboxT> lijfrenteGeval()
{
    auto m = maakModule("ALIJF");
    m->set(&InvoerT::invoerClientVerzekerd, true);
    m->set(&InvoerT::invoerGeslachtClient, 0);
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1976));
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    m->set(&InvoerT::invoerMaandenLooptijd, 120);
    m->set(&InvoerT::invoerPremieTermijn, 5);
    m->set(&InvoerT::invoerPremie, 1000.0);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.0);
    m->set(&InvoerT::invoerRendement, 4.0);
    InvoerT &in = m->invoerDirect();
    in.invoerlijfrenteBegindatumOpbouw = MakeDate(1, 1, 2026);
    in.invoerLijfrenteBeginDatumUitkering = MakeDate(1, 1, 2036);
    in.invoerLijfrenteRekenrente = 3;
    in.invoerLijfrenteLevenslang = true;
    in.invoerLijfrenteAantalVerz = 1;
    return m;
}

double euro(double aGulden)
{
    return aGulden / 2.20371;
}

double gulden(double anEuro)
{
    return anEuro * 2.20371;
}

} // namespace

TEST(AlgemeneLijfrente, TheModulesAndTheirCapabilities)
{
    auto l = maakModule("ALIJF");
    EXPECT_EQ(l->VerzekeringsNaam(), QStringLiteral("Algemene Lijfrente verzekering"));
    EXPECT_EQ(l->VerzekeringsVorm(), 6);
    EXPECT_TRUE(l->invoer().invoerLijfrente);
    EXPECT_EQ(l->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
    for (int p : {0, 14, 15, 22})
        EXPECT_TRUE(l->UitgangsPositie().mogelijk(p)) << p;
    EXPECT_FALSE(l->UitgangsPositie().mogelijk(21));
    const auto d = l->GetRisicoDekking(QStringLiteral("wat dan ook"));
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->bedrag);
    EXPECT_EQ(d->volgorde, 1);
    EXPECT_EQ(l->GetFondsController().Count(), 0);

    auto s = maakModule("ASP");
    EXPECT_EQ(s->VerzekeringsNaam(), QStringLiteral("Algemene Spaarverzekering"));
    EXPECT_EQ(s->VerzekeringsVorm(), 2);
    EXPECT_FALSE(s->info().infoPremieDepotMogelijk);
    EXPECT_EQ(s->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Liniear dalend naar 0")}));
    EXPECT_TRUE(s->UitgangsPositie().mogelijk(7));
    EXPECT_TRUE(s->UitgangsPositie().mogelijk(21));
    EXPECT_FALSE(s->UitgangsPositie().mogelijk(0));
    const auto lin = s->GetRisicoDekking(QStringLiteral("Liniear dalend naar 0"));
    ASSERT_TRUE(lin);
    EXPECT_EQ(lin->dekkingtype, 1);
    EXPECT_EQ(lin->volgorde, 2);
}

TEST(AlgemeneLijfrente, TheAnnuityOfTheBuiltUpCapital)
{
    auto m = lijfrenteGeval();
    ASSERT_EQ(m->berekenLijfrenteKoopsom(), 0) << m->foutmelding.toStdString();
    // 5,000 grown ten years plus ten yearly premiums of 1,000, each grown
    // from its payment.
    const double kapitaal = 5000 * std::pow(1.04, 10) + 1000 * (std::pow(1.04, 10) - 1) / 0.04;
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, kapitaal, 1e-6);
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, 19407.33, 0.01);
    EXPECT_NEAR(m->uitvoer().uitvoerLijfrenteUitkering,
                euro(UitkeringLevenslang(GeslachtT::Man, gulden(kapitaal), 60, 3)), 1e-6);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 1000);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, 5000);

    // Two insured for a temporary annuity: both temporary payouts less the
    // payout while both live.
    InvoerT &in = m->invoerDirect();
    in.invoerLijfrenteAantalVerz = 2;
    in.invoerLijfrenteLevenslang = false;
    in.invoerLijfrenteDuurInMaanden = 15 * 12 + 6;
    m->set(&InvoerT::invoerGeslachtPartner, 1);
    m->set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(2, 1, 1980));
    ASSERT_EQ(m->berekenLijfrenteKoopsom(), 0);
    const double k = gulden(kapitaal);
    const double verwacht = UitkeringTijdelijk(GeslachtT::Man, 15, k, 60, 3)
                            + UitkeringTijdelijk(GeslachtT::Vrouw, 15, k, 55, 3)
                            - UitkeringTweeLevens(GeslachtT::Man, GeslachtT::Vrouw, k, 55, 60, 3);
    EXPECT_NEAR(m->uitvoer().uitvoerLijfrenteUitkering, euro(verwacht), 1e-6);

    // Without dates the build-up starts at the start date and the payout the
    // term's years (of 365 days) later.
    in.invoerlijfrenteBegindatumOpbouw = 0;
    in.invoerLijfrenteBeginDatumUitkering = 0;
    auto &l = dynamic_cast<AlgemeenLijfrenteVerzBBT &>(*m);
    EXPECT_EQ(l.OpbouwStart(), MakeDate(1, 1, 2026));
    EXPECT_EQ(l.UitkeringStart(), MakeDate(1, 1, 2026) + 3650);
    EXPECT_EQ(l.OpbouwJaren(), 9);
}

TEST(AlgemeneLijfrente, ThePremiumForAWantedAnnuityBuildsItsCapital)
{
    auto m = lijfrenteGeval();
    ASSERT_EQ(m->berekenLijfrenteKoopsom(), 0);
    const double uitkering = m->uitvoer().uitvoerLijfrenteUitkering;
    m->invoerDirect().invoerLijfrenteUitkering = uitkering;
    m->set(&InvoerT::invoerPremieTermijn, 1);
    ASSERT_EQ(m->berekenPremie(), 0) << m->foutmelding.toStdString();
    // The same annuity needs the yearly 1,000 of the build-up, within the
    // euro the search allows on the capital.
    EXPECT_NEAR(m->uitvoer().uitvoerPremie * 12, 1000, 0.2);
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, 19407.33 - 5000 * std::pow(1.04, 10), 0.5);

    // A deposit that alone reaches the capital.
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 50000.0);
    m->invoerDirect().invoerLijfrenteUitkering = uitkering;
    EXPECT_EQ(m->berekenPremie(), 1);
    EXPECT_EQ(m->foutmelding,
              QStringLiteral("De premie kon niet berekend worden omdat de uitkering te laag of de aanvangsstorting te "
                             "hoog is.\r\nHet opgebouwde kapitaal wordt al bereikt met de aanvangsstorting (koopsom) "
                             "alleen."));
    EXPECT_LT(m->uitvoer().uitvoerKapitaal, 0);

    m->invoerDirect().invoerLijfrenteUitkering = 0;
    EXPECT_EQ(m->berekenPremie(), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Lijfrente uitkering is niet opgegeven"));

    // Payout and build-up in the same year: nothing to spread the premium
    // over.
    m->invoerDirect().invoerLijfrenteUitkering = uitkering;
    m->invoerDirect().invoerLijfrenteBeginDatumUitkering = MakeDate(1, 12, 2026);
    EXPECT_EQ(m->berekenPremie(), 1);
    EXPECT_FALSE(m->foutmelding.isEmpty());
}

TEST(AlgemeneLijfrente, TheSinglePremiumAndTheChoiceBetweenThem)
{
    auto m = lijfrenteGeval();
    m->invoerDirect().invoerLijfrenteUitkering = 6000;
    ASSERT_EQ(m->berekenPremieEenmalig(), 0);
    const double nodig = euro(KoopsomLevenslang(GeslachtT::Man, gulden(6000), 60, 3));
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, nodig, 1e-6);
    EXPECT_NEAR(m->uitvoer().uitvoerAanvangsStorting, nodig / std::pow(1.04, 10), 1e-6);

    // With a deposit the periodic premium is computed; the wanted annuity is
    // the result either way.
    ASSERT_EQ(m->berekenLijfrentePremie(), 0) << m->foutmelding.toStdString();
    EXPECT_GT(m->uitvoer().uitvoerPremie, 0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteUitkering, 6000);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 0.0);
    m->invoerDirect().invoerLijfrenteUitkering = 6000;
    ASSERT_EQ(m->berekenLijfrentePremie(), 0);
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, nodig, 1e-6) << "a premium without a deposit: the single premium";
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerLijfrenteUitkering, 6000);
}

TEST(AlgemeneLijfrente, TheDepositOfAMonthlyPremium)
{
    auto m = lijfrenteGeval();
    m->set(&InvoerT::invoerPremieTermijn, 1);
    m->set(&InvoerT::invoerPremie, 100.0);
    m->set(&InvoerT::invoerMaandenLooptijd, 12);
    m->set(&InvoerT::invoerPremieDepotRente, 12.0);
    ASSERT_EQ(m->berekenPremieDepot(), 0);
    EXPECT_NEAR(m->uitvoer().uitvoerDepotBedrag, 100 * (std::pow(1.01, 12) - 1) / 0.01, 1e-9);
    EXPECT_NEAR(m->uitvoer().uitvoerDepotBedrag, 1268.25, 0.005);
    m->set(&InvoerT::invoerPremie, 0.0);
    EXPECT_EQ(m->berekenPremieDepot(), 1);
    EXPECT_EQ(m->foutmelding,
              QStringLiteral("Er is geen premie opgegeven die betaald moet worden. Er is dus geen depot nodig."));
}

TEST(AlgemeneSpaarverzekering, TermLifePlusTheSavingsPremium)
{
    auto m = maakModule("ASP");
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerKapitaal, 50000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.0);
    auto aris = maakModule("ARIS");
    zetClient(*aris, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*aris, 240);
    ASSERT_EQ(aris->berekenPremie(), 0);
    const double r = aris->uitvoer().uitvoerPremie;
    const double e = CalculationUtilsT::getPremieVoorKapitaal(240, 0, 0, 12, 4.0, 50000);

    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, r + e, 1e-9);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 50000);
    const auto &jaren = m->uitvoerJaarResultaten();
    ASSERT_EQ(jaren.size(), 20u);
    EXPECT_EQ(jaren[0].Jaar, 1);
    EXPECT_NEAR(jaren[0].SomBetaaldePremies, 12 * (r + e), 1e-6);
    EXPECT_NEAR(jaren[9].SomBetaaldePremies, 120 * (r + e), 1e-6) << "premiums paid so far";
    EXPECT_GT(jaren[19].KapitaalKeuze, jaren[18].KapitaalKeuze);
    EXPECT_DOUBLE_EQ(jaren[19].EindkapitaalPremievrij, jaren[19].KapitaalKeuze);

    EXPECT_EQ(m->berekenKapitaal(), 1);
    EXPECT_EQ(m->foutmelding, VerzekeringBlackboxT::nietBeschikbaarTekst());
    EXPECT_EQ(m->berekenPremieDepot(), 1);

    // A refused risk premium refuses the whole premium.
    m->set(&InvoerT::invoerPremieSoort, 1);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(
        QStringLiteral("Fout in het berekenen van de risicopremie voor de Algemene spaarhypotheek. \r\n")));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0);
    EXPECT_TRUE(m->uitvoerJaarResultaten().empty());
}
