#include "calculation/engine/Instellingen.h"
#include "calculation/objects/AOWCalculationObject.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void schrijf(const QString &aBestand, const QByteArray &aInhoud)
{
    QFile file(aBestand);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aInhoud);
}

QString k(const char *aSleutel)
{
    return QString::fromLatin1(aSleutel);
}

TEST(Cijfers, IngebouwdeCijfersVan2026)
{
    const InstellingenObjectT c{QString()};
    // The law's first bracket ends at 38,883 (38,884 is where the second one
    // starts in whole euros).
    EXPECT_EQ(c.getWaarde(k(Cijfer::Schijf1BelastbareSom)), 38883.0);
    EXPECT_EQ(c.getBelastingjaar(), 2026);
    EXPECT_EQ(c.getWaarde(k(Cijfer::Schijf2BelastbareSom)), 78426.0);
    // Below the state-pension age both parts, past it the AOW rate alone.
    EXPECT_NEAR(c.getWaarde(k(Cijfer::Schijf1AOWPercentage)) + c.getWaarde(k(Cijfer::Schijf1BelastingPercentage)),
                35.75, 1e-9);
    EXPECT_EQ(c.getWaarde(k(Cijfer::Schijf1AOWPercentage)), 17.85);
    EXPECT_NEAR(c.getWaarde(k(Cijfer::Schijf2AOWPercentage)) + c.getWaarde(k(Cijfer::Schijf2BelastingPercentage)),
                37.56, 1e-9);
    EXPECT_EQ(c.getWaarde(k(Cijfer::Schijf4BelastingPercentage)), 49.50);
    EXPECT_EQ(c.getWaarde(k(Cijfer::AlgemeneHeffingskortingMax)), 3115.0);
    EXPECT_EQ(c.getWaarde(k(Cijfer::AlgemeneHeffingskortingAfbouwVanaf)), 29736.0);
    EXPECT_EQ(c.getWaarde(k(Cijfer::AlgemeneHeffingskortingAfbouwPercentage)), 6.398);
    EXPECT_EQ(c.getWaarde(k(Cijfer::ArbeidskortingMax)), 5685.0);
    EXPECT_EQ(c.getWaarde(k(Cijfer::ArbeidskortingAfbouwVanaf)), 45592.0);
    EXPECT_EQ(c.getWaarde(k(Cijfer::ArbeidskortingAfbouwPercentage)), 6.51);
    // The labour credit's build-up reaches its maximum at the phase-out limit,
    // and each bracket's base amount is the previous bracket's end, in whole
    // euros as the law writes them.
    const double g1 = c.getWaarde(k(Cijfer::ArbeidskortingOpbouwGrens1));
    const double g2 = c.getWaarde(k(Cijfer::ArbeidskortingOpbouwGrens2));
    const double opgebouwd = g1 * c.getWaarde(k(Cijfer::ArbeidskortingOpbouwPercentage1)) / 100 +
                             (g2 - g1) * c.getWaarde(k(Cijfer::ArbeidskortingOpbouwPercentage2)) / 100 +
                             (45592.0 - g2) * c.getWaarde(k(Cijfer::ArbeidskortingOpbouwPercentage3)) / 100;
    EXPECT_NEAR(opgebouwd, 5685.0, 1.0);
    EXPECT_NEAR(c.getWaarde(k(Cijfer::ArbeidskortingOpbouwBasis2)),
                g1 * c.getWaarde(k(Cijfer::ArbeidskortingOpbouwPercentage1)) / 100, 0.5);
    EXPECT_NEAR(c.getWaarde(k(Cijfer::ArbeidskortingOpbouwBasis3)),
                c.getWaarde(k(Cijfer::ArbeidskortingOpbouwBasis2)) +
                    (g2 - g1) * c.getWaarde(k(Cijfer::ArbeidskortingOpbouwPercentage2)) / 100,
                0.5);
    // Every key the callers name has a built-in value.
    for (const char *sleutel :
         {Cijfer::Schijf3BelastbareSom, Cijfer::Schijf2BelastingPercentage, Cijfer::Schijf3BelastingPercentage,
          Cijfer::Schijf2AOWPercentage, Cijfer::OZBPer2500Default, Cijfer::MeetelVerbouwExecutiewaardePercentage,
          Cijfer::RekenrenteLijfrente, Cijfer::VrijstellingKVEigenWoning15, Cijfer::MaximumHuurwaarde,
          Cijfer::BrutoMinimumloon, Cijfer::MAXDAGLOON, "_Pensioenfranchise", "_MaxPensioengrondslag",
          "_MaxReserveringsruimte", Cijfer::MaxReserveringsruimte55, Cijfer::VrijstellingKVEigenWoning,
          "_VrijstellingForfaitairRendement",
          "_VrijstellingBox3Kinderen", "_BelastPercentageVermogen", "_BelastingsPercentageVermogen",
          Cijfer::AOWJaarbedragAlleenstaand, Cijfer::AOWJaarbedragSamenwonend, Cijfer::AOWVakantiegeldAlleenstaand,
          Cijfer::AOWVakantiegeldSamenwonend, Cijfer::OuderenkortingMax, Cijfer::AlleenstaandeOuderenkorting})
        EXPECT_TRUE(c.heeftWaarde(k(sleutel))) << sleutel;
    for (int schijf = 1; schijf <= 6; ++schijf) {
        EXPECT_TRUE(c.heeftWaarde(Cijfer::huurwaardeOndergrens(schijf))) << schijf;
        EXPECT_TRUE(c.heeftWaarde(Cijfer::huurwaardePercentage(schijf))) << schijf;
    }
}

TEST(Cijfers, InstallatieEnLokaalBestandOverschrijven)
{
    QTemporaryDir map;
    schrijf(map.filePath("CIJFERS.INI"), "[Cijfers]\r\n_BrutoMinimumloon=20000\r\n_OZBPer2500Default=3,5\r\n"
                                         "_Schijf1BelastbareSom2001=40000\r\n_Nieuw=onleesbaar\r\n");
    // A file name in other case is the same file.
    schrijf(map.filePath("lcijfers.ini"), "[Lokaal]\r\n_brutominimumloon=21000.5\r\n");
    const InstellingenObjectT c(map.path());
    EXPECT_EQ(c.getWaarde(k(Cijfer::BrutoMinimumloon)), 21000.5);
    EXPECT_EQ(c.getWaarde(k(Cijfer::OZBPer2500Default)), 3.5);
    EXPECT_EQ(c.getWaarde(k(Cijfer::Schijf1BelastbareSom)), 40000.0);
    // A figure the installed file lacks keeps its built-in value.
    EXPECT_EQ(c.getWaarde(k(Cijfer::Schijf2BelastbareSom)), 78426.0);
    EXPECT_FALSE(c.heeftWaarde(QStringLiteral("_Nieuw")));
}

TEST(Cijfers, OnbekendCijfer)
{
    const InstellingenObjectT c{QString()};
    EXPECT_THROW(c.getWaarde(QStringLiteral("_BestaatNiet")), ECijferOntbreekt);
    EXPECT_EQ(c.getWaarde(QStringLiteral("_BestaatNiet"), 7.0), 7.0);
    try {
        c.getWaarde(QStringLiteral("_BestaatNiet"));
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Het cijfer _BestaatNiet ontbreekt in CIJFERS.INI"));
    }
}

struct AOWKlasseGeval
{
    int dag, maand, jaar;
    int maanden;
};

class AOWKlassen : public ::testing::TestWithParam<AOWKlasseGeval>
{
};

TEST_P(AOWKlassen, LeeftijdPerGeboortedatum)
{
    const InstellingenObjectT c{QString()};
    const AOWKlasseGeval &g = GetParam();
    const TDateTime geboren = MakeDate(g.dag, g.maand, g.jaar);
    EXPECT_EQ(c.getAOWLeeftijdMaanden(geboren), g.maanden);
    EXPECT_DOUBLE_EQ(c.getAOWLeeftijd(geboren), g.maanden / 12.0);
    EXPECT_EQ(c.getAOWDatum(geboren), AddMonths(g.maanden, geboren));
}

INSTANTIATE_TEST_SUITE_P(
    Tabel, AOWKlassen,
    ::testing::Values(AOWKlasseGeval{31, 12, 1947, 780}, AOWKlasseGeval{1, 1, 1948, 781},
                      AOWKlasseGeval{30, 11, 1948, 781}, AOWKlasseGeval{1, 12, 1948, 782},
                      AOWKlasseGeval{31, 10, 1949, 782}, AOWKlasseGeval{1, 11, 1949, 783},
                      AOWKlasseGeval{1, 10, 1950, 786}, AOWKlasseGeval{1, 7, 1951, 789},
                      AOWKlasseGeval{31, 3, 1952, 789}, AOWKlasseGeval{1, 4, 1952, 792},
                      AOWKlasseGeval{31, 12, 1952, 792}, AOWKlasseGeval{1, 1, 1953, 796},
                      AOWKlasseGeval{31, 8, 1955, 796}, AOWKlasseGeval{1, 9, 1955, 799},
                      AOWKlasseGeval{31, 5, 1956, 799}, AOWKlasseGeval{1, 6, 1956, 802},
                      AOWKlasseGeval{28, 2, 1957, 802}, AOWKlasseGeval{1, 3, 1957, 804},
                      AOWKlasseGeval{15, 6, 1959, 804}, AOWKlasseGeval{31, 12, 1960, 804},
                      AOWKlasseGeval{1, 1, 1961, 807}, AOWKlasseGeval{31, 12, 1962, 807},
                      AOWKlasseGeval{1, 1, 1963, 807}, AOWKlasseGeval{1, 1, 1990, 807}));

class AOW : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        schrijf(fMap.filePath("CIJFERS.INI"), "[Cijfers]\r\n_AOWJaarbedragAlleenstaand=15000\r\n"
                                              "_AOWVakantiegeldAlleenstaand=1200\r\n"
                                              "_AOWJaarbedragSamenwonend=10200\r\n"
                                              "_AOWVakantiegeldSamenwonend=840\r\n");
        InstellingenObjectT::herlaad(fMap.path());
    }
    void TearDown() override { InstellingenObjectT::vergeet(); }

    QTemporaryDir fMap;
};

TEST_F(AOW, DatumIsDeEersteVanDeMaand)
{
    // Born 15-6-1959: 67 years, so 15-6-2026 exactly and 1-6-2026 as start.
    const TDateTime geboren = MakeDate(15, 6, 1959);
    EXPECT_EQ(InstellingenObjectT::getInstance().getAOWDatum(geboren), MakeDate(15, 6, 2026));
    EXPECT_EQ(AOWCalculationObjectT::getAOWDatum(geboren), MakeDate(1, 6, 2026));
    // 28-2-1957 (66 years and 10 months) ends on 28-12-2023.
    EXPECT_EQ(AOWCalculationObjectT::getAOWDatum(MakeDate(28, 2, 1957)), MakeDate(1, 12, 2023));
}

TEST_F(AOW, LegeGeboortedatumNeemtVandaag)
{
    const ScopedClockOverrideT klok(MakeDate(10, 3, 2026));
    EXPECT_EQ(AOWCalculationObjectT::getAOWDatum(0.0), MakeDate(1, 6, 2093)); // 67 years and 3 months
}

TEST_F(AOW, GerechtigdVanafDeEersteDag)
{
    const Geboortedatum geboren(MakeDate(15, 6, 1959));
    EXPECT_FALSE(AOWCalculationObjectT::isAOWGerechtigd(geboren, Peildatum(MakeDate(31, 5, 2026))));
    EXPECT_TRUE(AOWCalculationObjectT::isAOWGerechtigd(geboren, Peildatum(MakeDate(1, 6, 2026))));
    EXPECT_TRUE(AOWCalculationObjectT::isAOWGerechtigd(Peildatum(MakeDate(1, 6, 2026)), geboren));
    EXPECT_FALSE(AOWCalculationObjectT::isAOWGerechtigd(Peildatum(MakeDate(31, 5, 2026)), geboren));
    // No reference date: never entitled.
    EXPECT_FALSE(AOWCalculationObjectT::isAOWGerechtigd(geboren, Peildatum(0.0)));
    EXPECT_FALSE(AOWCalculationObjectT::isAOWGerechtigd(Geboortedatum(MakeDate(1, 1, 1900)), Peildatum(1.0)));
}

TEST_F(AOW, MaandbedragMetOntbrekendeJaren)
{
    EXPECT_DOUBLE_EQ(AOWCalculationObjectT::getAOWPerMaand(0, false), 1250.0 + 100.0);
    EXPECT_DOUBLE_EQ(AOWCalculationObjectT::getAOWPerMaand(10, false), 0.8 * 15000.0 / 12 + 1200.0 / 12);
    EXPECT_DOUBLE_EQ(AOWCalculationObjectT::getAOWPerMaand(10, true), 0.8 * 10200.0 / 12 + 840.0 / 12);
    // Missing years stay within 0..50.
    EXPECT_DOUBLE_EQ(AOWCalculationObjectT::getAOWPerMaand(-5, false), 1350.0);
    EXPECT_DOUBLE_EQ(AOWCalculationObjectT::getAOWPerMaand(60, false), 100.0);
}

} // namespace
