// The Onderlinge funeral insurance as a funeral module: its inputs reach the
// engine in the engine's codes, a premium comes back in Premie, and a
// failure or a term the engine does not have comes back as 1 with its text,
// without any message shown.

#include "insurers/onderlinge/OnderlingeBegrafenisverzekering.h"
#include "tests/insurers/onderlinge/OnderlingeTestSupport.h"

namespace ogtest {
namespace {

std::unique_ptr<OnderlingeBegrafenisverzekeringBBT> begrafenis()
{
    return std::make_unique<OnderlingeBegrafenisverzekeringBBT>(sharedTestProductDb());
}

void antwoordMetPremie(NepBibliotheekT &aNep)
{
    aNep.nep().sjabloon =
        tekst("DATUM_INGANG|BEDRAG_UITGANGSPUNT|CODE_TERMIJN|CODE_TARIEF_WINST|CODE_CLAUSULERING|"
              "DATUM_EIND_PREMIEBET|");
    aNep.nep().bereken = [](const QString &, const QString &, const QString &) {
        return AntwoordT{0, QString(),
                         tekst("BEDRAG_KOOPSOM=3150.40|BEDRAG_PREMIE_PERIODIEK=18.75|"), QString()};
    };
}

} // namespace

TEST(OnderlingeBegrafenisverzekering, InputsReachTheEngineInItsCodes)
{
    NepBibliotheekT nep;
    auto m = begrafenis();
    const InvoerT &motor = m->engine().invoer();
    for (int geslacht : {0, 1, 2}) {
        m->setGeslacht(geslacht);
        EXPECT_EQ(m->Geslacht, geslacht);
        EXPECT_EQ(motor.invoerGeslachtClient, geslacht == 2 ? 1 : 0) << geslacht;
    }
    m->setKapitaal(7500).setPremieduur(240).setIngangsdatum(MakeDate(1, 1, 2026));
    m->setGeboortedatum(MakeDate(1, 3, 1985));
    EXPECT_EQ(motor.invoerClientBedrag, 7500.0);
    EXPECT_EQ(motor.invoerMaandenLooptijd, 240);
    EXPECT_EQ(motor.invoerMaandenLooptijdPremieBetalen, 240);
    EXPECT_EQ(motor.invoerAanvangstDatum, MakeDate(1, 1, 2026));
    EXPECT_EQ(motor.invoerGeboorteDatumClient, MakeDate(1, 3, 1985));
    EXPECT_EQ(m->Geboortedatum, MakeDate(1, 3, 1985));

    const struct
    {
        int termijn;
        int motorTermijn;
    } termijnen[] = {{0, 0}, {1, 1}, {4, 5}, {2, 5}, {3, 5}};
    for (const auto &t : termijnen) {
        m->setPremieTermijn(t.termijn);
        EXPECT_EQ(m->PremieTermijn, t.termijn);
        EXPECT_EQ(motor.invoerPremieTermijn, t.motorTermijn) << t.termijn;
    }
}

TEST(OnderlingeBegrafenisverzekering, PremiumOfTheEngine)
{
    for (int termijn : {0, 1}) {
        NepBibliotheekT nep;
        antwoordMetPremie(nep);
        MeldingenT meldingen;
        auto m = begrafenis();
        m->setKapitaal(7500).setPremieduur(240).setPremieTermijn(termijn).setIngangsdatum(
            MakeDate(1, 1, 2026));
        m->setGeboortedatum(MakeDate(1, 3, 1985));
        ASSERT_EQ(m->berekenPremie(), 0) << m->Foutmelding.toStdString();
        EXPECT_DOUBLE_EQ(m->Premie, termijn == 0 ? 3150.40 : 18.75);
        EXPECT_TRUE(m->Foutmelding.isEmpty());
        EXPECT_TRUE(meldingen.teksten.isEmpty());
    }
}

TEST(OnderlingeBegrafenisverzekering, EngineFailureComesBackQuietly)
{
    NepBibliotheekT nep;
    antwoordMetPremie(nep);
    nep.nep().foutIngang = QStringLiteral(PD_INGANG_PRODUCTINVOER);
    MeldingenT meldingen;
    auto m = begrafenis();
    m->setKapitaal(7500).setPremieduur(240).setPremieTermijn(1);
    m->setGeboortedatum(MakeDate(1, 3, 1985));
    m->Premie = 12; // left from before: cleared
    EXPECT_EQ(m->berekenPremie(), 1);
    EXPECT_EQ(m->Premie, 0.0);
    EXPECT_EQ(m->Foutmelding,
              QStringLiteral("Fout tijdens de aanroep van de onderlinge rekenmodule.(BepaalInvoerFunction)"));
    EXPECT_TRUE(meldingen.teksten.isEmpty())
        << meldingen.teksten.join(QLatin1Char('/')).toStdString();
}

TEST(OnderlingeBegrafenisverzekering, QuarterAndHalfYearAreRefusedNotPricedAsAnotherTerm)
{
    for (int termijn : {2, 3}) {
        NepBibliotheekT nep;
        antwoordMetPremie(nep);
        MeldingenT meldingen;
        auto m = begrafenis();
        m->setKapitaal(7500).setPremieduur(240).setPremieTermijn(1).setPremieTermijn(termijn);
        EXPECT_EQ(m->berekenPremie(), 1);
        EXPECT_EQ(m->Foutmelding,
                  QStringLiteral("Deze premietermijn is bij deze verzekeraar niet mogelijk."));
        EXPECT_EQ(m->Premie, 0.0);
        EXPECT_FALSE(nep.nep().aanroepen.contains(QStringLiteral(PD_INGANG_BEREKEN)));
        EXPECT_TRUE(meldingen.teksten.isEmpty());
    }
}

} // namespace ogtest
