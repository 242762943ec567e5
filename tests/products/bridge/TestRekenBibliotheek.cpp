#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace bridgetest;

namespace {

int eenIngang()
{
    return 1;
}
int tweeIngang()
{
    return 2;
}

using MetaInfoF = int (*)(const TarvoUtf16 *, TarvoUtf16 *, int, int *);

} // namespace

TEST(RekenBibliotheek, LoadsAStandInFromDiskWithItsEntries)
{
    const ProgrammaMapT map;
    const QString pad = map.kopie(standin(QStringLiteral("aegon.dll")), QStringLiteral("aegon.dll"));
    RekenBibliotheekT bibliotheek;
    EXPECT_FALSE(bibliotheek.geprobeerd());
    ASSERT_TRUE(bibliotheek.laad(pad, {"MetaInfo", "StartBerekening"})) << bibliotheek.reden().toStdString();
    EXPECT_TRUE(bibliotheek.geladen());
    EXPECT_TRUE(bibliotheek.reden().isEmpty());
    EXPECT_EQ(bibliotheek.pad(), pad);

    const auto metaInfo = bibliotheek.functie<MetaInfoF>("MetaInfo");
    ASSERT_TRUE(metaInfo);
    const std::vector<TarvoUtf16> code = NaarUtf16(QStringLiteral("AEGSPR"));
    const ComponentAntwoordT antwoord = LeesUtf16Antwoord(
        65536, [&](TarvoUtf16 *b, int c, int *l) { return metaInfo(code.data(), b, c, l); });
    ASSERT_TRUE(antwoord.gereed());
    EXPECT_TRUE(antwoord.tekst.contains(QStringLiteral("<VerzekeringsCode>AEGSPR</VerzekeringsCode>")));
    EXPECT_FALSE(bibliotheek.ingang("Onbekend"));

    bibliotheek.ontlaad();
    EXPECT_FALSE(bibliotheek.geladen());
    EXPECT_FALSE(bibliotheek.ingang("MetaInfo"));
    EXPECT_TRUE(bibliotheek.geprobeerd());
}

TEST(RekenBibliotheek, ReleasingOneOpeningLeavesTheLibraryToTheOthers)
{
    // Two module objects of one family, each with the library loaded once
    // for its life: the one that goes first must not unload it for the
    // other.
    const ProgrammaMapT map;
    const QString pad = map.kopie(standin(QStringLiteral("aegon.dll")), QStringLiteral("aegon.dll"));
    RekenBibliotheekT blijft;
    ASSERT_TRUE(blijft.laad(pad, {"MetaInfo"})) << blijft.reden().toStdString();
    {
        RekenBibliotheekT gaat;
        ASSERT_TRUE(gaat.laad(pad, {"MetaInfo"})) << gaat.reden().toStdString();
        EXPECT_EQ(gaat.ingang("MetaInfo"), blijft.ingang("MetaInfo"));
    }
    const auto metaInfo = blijft.functie<MetaInfoF>("MetaInfo");
    const std::vector<TarvoUtf16> code = NaarUtf16(QStringLiteral("AEGSPR"));
    const ComponentAntwoordT antwoord = LeesUtf16Antwoord(
        65536, [&](TarvoUtf16 *b, int c, int *l) { return metaInfo(code.data(), b, c, l); });
    ASSERT_TRUE(antwoord.gereed());
    EXPECT_TRUE(antwoord.tekst.contains(QStringLiteral("<VerzekeringsCode>AEGSPR</VerzekeringsCode>")));
}

TEST(RekenBibliotheek, FailuresLeaveNothingLoadedAndSayWhy)
{
    const ProgrammaMapT map;
    struct Row
    {
        const char *naam;
        QString bestand;              // what lies in the folder under that name
        const char *reden;            // the start of the reason
        const char *ontbrekendeIngang;
    };
    const Row rows[] = {
        {"missing file", QString(), "niet gevonden", ""},
        {"no entries", standin(QStringLiteral("standins/zonder-ingangen.dll")), "ingang MetaInfo ontbreekt",
         "MetaInfo"},
        {"no library", QStringLiteral("leeg"), "", ""},
    };
    for (const Row &r : rows) {
        QString pad = map.map() + QStringLiteral("comp.dll");
        QFile::remove(pad);
        if (r.bestand == QLatin1String("leeg"))
            map.leegBestand(QStringLiteral("comp.dll"));
        else if (!r.bestand.isEmpty())
            map.kopie(r.bestand, QStringLiteral("comp.dll"));
        RekenBibliotheekT bibliotheek;
        EXPECT_FALSE(bibliotheek.laad(pad, {"MetaInfo", "StartBerekening"})) << r.naam;
        EXPECT_FALSE(bibliotheek.geladen()) << r.naam;
        EXPECT_TRUE(bibliotheek.geprobeerd()) << r.naam;
        EXPECT_FALSE(bibliotheek.reden().isEmpty()) << r.naam;
        EXPECT_TRUE(bibliotheek.reden().startsWith(QLatin1String(r.reden))) << r.naam << ": " << bibliotheek.reden();
        EXPECT_EQ(bibliotheek.ontbrekendeIngang(), QLatin1String(r.ontbrekendeIngang)) << r.naam;
    }
    RekenBibliotheekT zonderPad;
    EXPECT_FALSE(zonderPad.laad(QString(), {"MetaInfo"}));
    EXPECT_EQ(zonderPad.reden(), QStringLiteral("niet gevonden"));
}

TEST(RekenBibliotheek, AllEntriesOrNoneAndATestsOwnLibraries)
{
    const ProgrammaMapT map;
    const QString pad = map.leegBestand(QStringLiteral("Nep.DLL"));
    NepOpenerT nep;
    nep.voegToe(QStringLiteral("nep.dll"), {{"een", reinterpret_cast<void *>(&eenIngang)},
                                            {"twee", reinterpret_cast<void *>(&tweeIngang)}});
    const ScopedBibliotheekOpenerT scoped(nep);
    EXPECT_EQ(&GetBibliotheekOpener(), &nep);

    RekenBibliotheekT bibliotheek;
    ASSERT_TRUE(bibliotheek.laad(pad, {"een", "twee"}));
    EXPECT_EQ(bibliotheek.functie<int (*)()>("twee")(), 2);
    EXPECT_EQ(nep.geopend, QStringList{pad});

    // A missing entry: the entries found before it are not kept either.
    EXPECT_FALSE(bibliotheek.laad(pad, {"een", "drie", "twee"}));
    EXPECT_EQ(bibliotheek.ontbrekendeIngang(), QStringLiteral("drie"));
    EXPECT_FALSE(bibliotheek.geladen());
    EXPECT_FALSE(bibliotheek.ingang("een"));
    // Tried again, it loads.
    EXPECT_TRUE(bibliotheek.laad(pad, {"een"}));
    EXPECT_EQ(bibliotheek.functie<int (*)()>("een")(), 1);
}

// Each entry looked up for a call counts on its own thread; loading, a
// failed load and an entry that is not there count nothing.
TEST(RekenBibliotheek, EveryEntryLookedUpCountsAsACallOnItsThread)
{
    const ProgrammaMapT map;
    const QString pad = map.leegBestand(QStringLiteral("Nep.DLL"));
    NepOpenerT nep;
    nep.voegToe(QStringLiteral("nep.dll"), {{"een", reinterpret_cast<void *>(&eenIngang)}});
    const ScopedBibliotheekOpenerT scoped(nep);

    const unsigned long long voor = RekenBibliotheekT::aanroepenOpDezeDraad();
    RekenBibliotheekT bibliotheek;
    EXPECT_FALSE(bibliotheek.laad(pad, {"een", "twee"}));
    ASSERT_TRUE(bibliotheek.laad(pad, {"een"}));
    EXPECT_EQ(RekenBibliotheekT::aanroepenOpDezeDraad(), voor);

    EXPECT_EQ(bibliotheek.functie<int (*)()>("een")(), 1);
    EXPECT_EQ(bibliotheek.functie<int (*)()>("een")(), 1);
    EXPECT_EQ(RekenBibliotheekT::aanroepenOpDezeDraad(), voor + 2);

    unsigned long long opAndereDraad = 0;
    std::thread([&] {
        const unsigned long long daarVoor = RekenBibliotheekT::aanroepenOpDezeDraad();
        bibliotheek.ingang("een");
        opAndereDraad = RekenBibliotheekT::aanroepenOpDezeDraad() - daarVoor;
    }).join();
    EXPECT_EQ(opAndereDraad, 1u);
    EXPECT_EQ(RekenBibliotheekT::aanroepenOpDezeDraad(), voor + 2);
}

TEST(RekenBibliotheek, TheProgramsOpenerIsBackAfterTheTest)
{
    NepOpenerT nep;
    BibliotheekOpenerT *programma = &GetBibliotheekOpener();
    {
        const ScopedBibliotheekOpenerT scoped(nep);
        EXPECT_NE(&GetBibliotheekOpener(), programma);
    }
    EXPECT_EQ(&GetBibliotheekOpener(), programma);
}
