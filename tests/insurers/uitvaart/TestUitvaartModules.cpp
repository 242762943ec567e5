// The funeral product modules: the base without input, the chained setters,
// the log lines, the several-insured variant, and the Yarden and NorthWest
// tariff look-ups at their known rows and beyond their tables.

#include "core/base/Clock.h"
#include "insurers/TariefTabel.h"
#include "insurers/northwest/UitvaartNorthWest.h"
#include "insurers/yarden/UitvaartYarden.h"
#include "products/productdb/BlackboxSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using PremieT = double (UitvaartBlackboxT::*)();
constexpr PremieT kAllePremies[] = {&UitvaartBlackboxT::premieMaandTot65,
                                    &UitvaartBlackboxT::premieMaandTot85,
                                    &UitvaartBlackboxT::premieKwartaalTot65,
                                    &UitvaartBlackboxT::premieKwartaalTot85,
                                    &UitvaartBlackboxT::premieJaarTot65,
                                    &UitvaartBlackboxT::premieJaarTot85,
                                    &UitvaartBlackboxT::koopsom};

} // namespace

TEST(UitvaartModules, NewModuleWithoutInputGivesNothing)
{
    const std::function<std::unique_ptr<UitvaartBlackboxT>()> modules[] = {
        [] { return std::make_unique<UitvaartBlackboxT>(); },
        [] { return std::make_unique<UitvaartBlackboxMultiVerzekerdenT>(); },
        [] { return std::make_unique<YardenBBT>(); },
        [] { return std::make_unique<NorthWestBBT>(); },
    };
    for (const auto &maak : modules) {
        auto module = maak();
        for (PremieT premie : kAllePremies)
            EXPECT_EQ(((*module).*premie)(), 0.0);
        EXPECT_EQ(module->Geslacht, 0);
        EXPECT_TRUE(module->Foutmelding.isEmpty());
    }
}

TEST(UitvaartModules, SettersChainAndStartDateIsTheMomentOfCreation)
{
    ScopedClockOverrideT klok(46007.25);
    UitvaartBlackboxT module;
    EXPECT_EQ(module.Ingangsdatum, 46007.25);
    UitvaartBlackboxT &zelfde =
        module.setKapitaal(5000).setPremieduur(120).setGeslacht(2).setPremieTermijn(4);
    EXPECT_EQ(&zelfde, &module);
    EXPECT_EQ(module.Kapitaal, 5000.0);
    EXPECT_EQ(module.Premieduur, 120);
    EXPECT_EQ(module.Geslacht, 2);
    EXPECT_EQ(module.PremieTermijn, 4);
    module.setIngangsdatum(46023);
    EXPECT_EQ(module.Ingangsdatum, 46023.0);
}

TEST(UitvaartModules, SeveralInsuredStartAsWomenWithoutCapital)
{
    UitvaartBlackboxMultiVerzekerdenT module;
    for (int i = 0; i < UitvaartBlackboxMultiVerzekerdenT::kMaxVerzekerden; ++i) {
        EXPECT_EQ(module.Geslachten[i], 2);
        EXPECT_EQ(module.Kapitalen[i], 0.0);
        EXPECT_EQ(module.Geboortedatums[i], 0.0);
        EXPECT_FALSE(module.NaturaDekkingen[i]);
        EXPECT_FALSE(module.Kinderpolissen[i]);
    }
}

TEST(UitvaartModules, CreationAndDestructionAreLogged)
{
    QTemporaryDir map;
    BlackboxLogT::setFolderForTests(map.path());
    BlackboxSettingsT::setLogging(true);
    {
        UitvaartBlackboxT module;
    }
    {
        UitvaartBlackboxMultiVerzekerdenT meer;
    }
    BlackboxSettingsT::setLogging(false);
    BlackboxLogT::setFolderForTests(QString());
    QFile log(map.filePath(QString::fromLatin1(BlackboxLogT::kFileName)));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    QStringList teksten;
    for (const QString &regel :
         QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        teksten << regel.section(QLatin1Char(' '), 1);
    EXPECT_EQ(
        teksten,
        (QStringList{"Create uitvaartBlackbox", "Create uitvaartBlackbox succesvol",
                     "Destroy uitvaartBlackbox", "Create uitvaartBlackboxMultiVerzekerden",
                     "Create uitvaartBlackboxMultiVerzekerden succesvol",
                     "Destroy uitvaartBlackboxMultiVerzekerden", "Destroy uitvaartBlackbox"}));
}

TEST(UitvaartModules, YardenReadsItsKnownRowsAndNothingBeyond)
{
    YardenBBT yarden;
    yarden.setKapitaal(5000);
    yarden.Leeftijd = 64;
    yarden.MaandenSindsVerjaardag = 11;
    EXPECT_DOUBLE_EQ(yarden.premieMaandTot65(), 3903.13);
    EXPECT_EQ(yarden.premieKwartaalTot65(), 0.0);
    yarden.Leeftijd = 65;
    EXPECT_EQ(yarden.premieMaandTot65(), 0.0);
    EXPECT_EQ(yarden.premieJaarTot65(), 0.0);
    EXPECT_GT(yarden.premieMaandTot85(), 0.0);
    yarden.MaandenSindsVerjaardag = 12;
    EXPECT_EQ(yarden.premieMaandTot85(), 0.0);

    yarden.setKapitaal(1000);
    const struct
    {
        int leeftijd;
        int maanden;
        PremieT premie;
        double perDuizend;
    } bekend[] = {
        {0, 0, &UitvaartBlackboxT::premieMaandTot65, 0.947},
        {30, 11, &UitvaartBlackboxT::premieMaandTot65, 1.824},
        {0, 3, &UitvaartBlackboxT::premieMaandTot85, 0.901},
        {0, 4, &UitvaartBlackboxT::premieMaandTot85, 0.902},
        {84, 11, &UitvaartBlackboxT::premieMaandTot85, 990.123},
        {30, 0, &UitvaartBlackboxT::premieJaarTot65, 21.275},
        {84, 0, &UitvaartBlackboxT::premieJaarTot85, 990.123},
        {0, 0, &UitvaartBlackboxT::koopsom, 261.337},
        {85, 0, &UitvaartBlackboxT::koopsom, 886.377},
        {100, 0, &UitvaartBlackboxT::koopsom, 963.432},
    };
    for (const auto &rij : bekend) {
        yarden.Leeftijd = rij.leeftijd;
        yarden.MaandenSindsVerjaardag = rij.maanden;
        EXPECT_DOUBLE_EQ((yarden.*rij.premie)(), rij.perDuizend)
            << rij.leeftijd << "/" << rij.maanden;
    }
    yarden.Leeftijd = 101;
    EXPECT_EQ(yarden.koopsom(), 0.0);
}

TEST(UitvaartModules, NorthWestColumnsAndTerms)
{
    NorthWestBBT nw;
    nw.setKapitaal(2000);
    nw.Leeftijd = 76;
    EXPECT_EQ(nw.premieMaandTot85(), 0.0);
    EXPECT_GT(nw.koopsom(), 0.0);

    nw.Leeftijd = 30;
    nw.ProvisiePremieKolom = 24;
    EXPECT_DOUBLE_EQ(nw.premieMaandTot65(), 1.34 * 2);
    EXPECT_EQ(nw.premieJaarTot65(), 12 * nw.premieMaandTot65());
    EXPECT_EQ(nw.premieKwartaalTot85(), 3 * nw.premieMaandTot85());
    nw.ProvisiePremieKolom = 25;
    EXPECT_EQ(nw.premieMaandTot65(), 0.0);

    // 5 % commission reads column 0, 0 % column 5.
    nw.ProvisieKoopsomKolom = 5 - 5;
    EXPECT_DOUBLE_EQ(nw.koopsom(), 206 * 2);
    nw.ProvisieKoopsomKolom = 5 - 0;
    EXPECT_DOUBLE_EQ(nw.koopsom(), 256 * 2);
    nw.Leeftijd = 105;
    EXPECT_DOUBLE_EQ(nw.koopsom(), 976 * 2);
    nw.Leeftijd = 0;
    nw.ProvisiePremieKolom = 0;
    EXPECT_DOUBLE_EQ(nw.premieMaandTot65(), 0.89 * 2);
    nw.ProvisiePremieKolom = 24;
    EXPECT_DOUBLE_EQ(nw.premieMaandTot85(), 0.65 * 2);
}

// The placeholder tables rise with age in every column, and the shipped
// files read without a fault.
TEST(UitvaartModules, PlaceholderTablesAreCompleteAndRiseWithAge)
{
    for (const char *naam : {"yarden-uitvaart.tarief", "northwest-uitvaart.tarief"}) {
        const TariefBestandT bestand = TariefBestandT::uitResource(QString::fromLatin1(naam));
        EXPECT_TRUE(bestand.fouten().isEmpty()) << naam << bestand.fouten().toStdString();
        EXPECT_EQ(bestand.aantal(), naam[0] == 'y' ? 5 : 3);
        for (const char *tabelNaam :
             {"maand-tot-65", "maand-tot-85", "jaar-tot-65", "jaar-tot-85", "koopsom"}) {
            if (!bestand.heeft(QString::fromLatin1(tabelNaam)))
                continue;
            const TariefTabelT &t = bestand.tabel(QString::fromLatin1(tabelNaam));
            for (int k = t.eersteDuur(); k <= t.laatsteDuur(); ++k)
                for (int l = t.eersteLeeftijd() + 1; l <= t.laatsteLeeftijd(); ++l)
                    ASSERT_GE(t.waarde(l, k), t.waarde(l - 1, k))
                        << naam << " " << tabelNaam << " " << l << "/" << k;
        }
    }
}
