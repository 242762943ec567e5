#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "products/bridge/BestandUitwisseling.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenProgramma.h"
#include "products/bridge/Werkmap.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace bridgetest;

namespace {

using StatusT = RekenProgrammaT::UitkomstT::StatusT;

QString programma()
{
    return standin(QStringLiteral("standins/si-rekenprogramma"));
}

// The request of the demonstration program for a man born 1 January 1986,
// 250,000 insured for 20 years, monthly, written with the settings given.
QByteArray verzoek(const ProgramFormatSettingsT &aSettings, const QString &aNaam = QStringLiteral("Zo\u00EB de Vri\u00EBs"))
{
    const ProgramFormatT f(aSettings);
    const QStringList regels = {
        QStringLiteral("[Verzoek]"),
        QStringLiteral("Naam=") + aNaam,
        QStringLiteral("Geboortedatum=") + f.datum(MakeDate(1, 1, 1986), QStringLiteral("dd-mm-yyyy")),
        QStringLiteral("Geslacht=M"),
        QStringLiteral("Roker=N"),
        QStringLiteral("Bedrag=") + f.getal(250000, 2),
        QStringLiteral("Looptijd=240"),
        QStringLiteral("Termijnen=12"),
    };
    return Windows1252T::encode(regels.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The value of a key in an answer.
QString waarde(const QByteArray &anAntwoord, const QString &aSleutel)
{
    for (const QString &regel : Windows1252T::decode(anAntwoord).split(QStringLiteral("\r\n")))
        if (regel.startsWith(aSleutel + u'='))
            return regel.mid(aSleutel.size() + 1);
    return QString();
}

BestandUitwisselingT::UitkomstT wissel(WerkmapT &aWerkmap, const QByteArray &aVerzoek, int aLimietMs = 30000)
{
    const RekenProgrammaT run(programma(), {aWerkmap.pad(QStringLiteral("invoer.ini")),
                                            aWerkmap.pad(QStringLiteral("uitvoer.ini"))});
    return BestandUitwisselingT::voerUit(aWerkmap, RekenProgrammaT(run).inMap(aWerkmap.map()).metTijdslimiet(aLimietMs),
                                         {{QStringLiteral("invoer.ini"), aVerzoek}}, QStringLiteral("uitvoer.ini"),
                                         QStringLiteral("si-rekenprogramma"));
}

} // namespace

TEST(RekenProgramma, AFileExchangeRoundTripInWindows1252WithEitherSeparator)
{
    double premie = 0;
    for (const ProgramFormatSettingsT &settings : {ProgramFormatSettingsT::nederlands(), ProgramFormatSettingsT::metPunt()}) {
        WerkmapT werkmap;
        const QString huidig = QDir::currentPath();
        const BestandUitwisselingT::UitkomstT uitkomst = wissel(werkmap, verzoek(settings));
        ASSERT_TRUE(uitkomst.gelukt) << uitkomst.melding;
        EXPECT_EQ(uitkomst.run.exitCode, 0);
        EXPECT_EQ(waarde(uitkomst.antwoord, QStringLiteral("Naam")), QStringLiteral("Zo\u00EB de Vri\u00EBs"));
        EXPECT_EQ(waarde(uitkomst.antwoord, QStringLiteral("Versie")),
                  QStringLiteral("Demonstratie si-rekenprogramma 1.0"));
        const double gelezen = ProgramFormatT::leesGetalOf0(waarde(uitkomst.antwoord, QStringLiteral("Premie")));
        EXPECT_GT(gelezen, 5);
        EXPECT_LT(gelezen, 200);
        // Both separators price the same case alike.
        if (premie > 0) {
            EXPECT_EQ(gelezen, premie);
        }
        premie = gelezen;
        // Nothing of the exchange stays behind, and the process's folder
        // never changed.
        EXPECT_TRUE(QDir(werkmap.map()).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(QDir::currentPath(), huidig);
    }
}

TEST(RekenProgramma, AStaleAnswerIsNeverRead)
{
    WerkmapT werkmap;
    ASSERT_TRUE(werkmap.schrijf(QStringLiteral("uitvoer.ini"), QByteArray("[Antwoord]\r\nPremie=999,99\r\n")));
    // The program is given a request that is not there: it ends with code 2
    // and writes no answer.
    const RekenProgrammaT run = RekenProgrammaT(programma(), {werkmap.pad(QStringLiteral("ontbreekt.ini")),
                                                              werkmap.pad(QStringLiteral("uitvoer.ini"))})
                                    .inMap(werkmap.map());
    const BestandUitwisselingT::UitkomstT uitkomst =
        BestandUitwisselingT::voerUit(werkmap, run, {}, QStringLiteral("uitvoer.ini"), QStringLiteral("si-rekenprogramma"));
    EXPECT_FALSE(uitkomst.gelukt);
    EXPECT_EQ(uitkomst.run.status, StatusT::Klaar);
    EXPECT_EQ(uitkomst.run.exitCode, 2);
    EXPECT_EQ(uitkomst.melding, GeenAntwoordTekst(QStringLiteral("si-rekenprogramma")));
    EXPECT_TRUE(uitkomst.antwoord.isEmpty());
}

TEST(RekenProgramma, AHangingProgramIsStoppedAtItsTimeLimit)
{
    const OmgevingT scenario("SI_SCENARIO", "hangt");
    WerkmapT werkmap;
    QElapsedTimer klok;
    klok.start();
    const BestandUitwisselingT::UitkomstT uitkomst = wissel(werkmap, verzoek(ProgramFormatSettingsT::nederlands()), 1500);
    EXPECT_LT(klok.elapsed(), 20000);
    EXPECT_FALSE(uitkomst.gelukt);
    EXPECT_EQ(uitkomst.run.status, StatusT::TijdVerstreken);
    EXPECT_EQ(uitkomst.melding, QStringLiteral("Het rekenprogramma si-rekenprogramma heeft binnen 2 seconden geen "
                                               "antwoord gegeven en is gestopt."));
    EXPECT_TRUE(QDir(werkmap.map()).entryList(QDir::Files).isEmpty());

    ASSERT_TRUE(werkmap.schrijf(QStringLiteral("x"), verzoek(ProgramFormatSettingsT::nederlands())));
    const RekenProgrammaT::UitkomstT kort =
        RekenProgrammaT(programma(), {werkmap.pad(QStringLiteral("x")), werkmap.pad(QStringLiteral("y"))})
            .metTijdslimiet(300)
            .metNaam(QStringLiteral("LvnCalc.exe"))
            .voerUit();
    EXPECT_EQ(kort.melding, QStringLiteral("Het rekenprogramma LvnCalc.exe heeft binnen 1 seconde geen antwoord "
                                           "gegeven en is gestopt."));
}

TEST(RekenProgramma, EndingsOtherThanAnAnswer)
{
    {
        const OmgevingT scenario("SI_SCENARIO", "crash");
        WerkmapT werkmap;
        const BestandUitwisselingT::UitkomstT uitkomst = wissel(werkmap, verzoek(ProgramFormatSettingsT::nederlands()));
        EXPECT_EQ(uitkomst.run.status, StatusT::Afgebroken);
        EXPECT_EQ(uitkomst.melding, QStringLiteral("Het rekenprogramma si-rekenprogramma is onverwacht gestopt."));
    }
    {
        const OmgevingT scenario("SI_SCENARIO", "leeg");
        WerkmapT werkmap;
        const BestandUitwisselingT::UitkomstT uitkomst = wissel(werkmap, verzoek(ProgramFormatSettingsT::nederlands()));
        // An empty answer is an answer; its reading is the family's.
        EXPECT_TRUE(uitkomst.gelukt);
        EXPECT_TRUE(uitkomst.antwoord.isEmpty());
    }
    const QTemporaryDir map;
    const QString nergens = map.filePath(QStringLiteral("nergens.exe"));
    const RekenProgrammaT::UitkomstT ontbreekt = RekenProgrammaT(nergens, {}).voerUit();
    EXPECT_EQ(ontbreekt.status, StatusT::NietGevonden);
    EXPECT_EQ(ontbreekt.melding, QStringLiteral("Het rekenprogramma %1 is niet gevonden.").arg(nergens));

    // A file that is no program.
    const QString geenProgramma = map.filePath(QStringLiteral("LvnCalc.exe"));
    QFile file(geenProgramma);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MZ");
    file.close();
    const RekenProgrammaT::UitkomstT nietGestart = RekenProgrammaT(geenProgramma, {}).voerUit();
    EXPECT_EQ(nietGestart.status, StatusT::NietGestart);
    EXPECT_TRUE(nietGestart.melding.startsWith(QStringLiteral("Het rekenprogramma LvnCalc.exe kon niet worden gestart: ")))
        << nietGestart.melding;
}

TEST(RekenProgramma, ArgumentsGoAsTheyAreNeverThroughAShell)
{
    const QTemporaryDir vang;
    const OmgevingT capture("SI_CAPTURE_DIR", vang.path().toLocal8Bit());
    WerkmapT werkmap;
    // A file name that a shell would take apart.
    const QString naam = QStringLiteral("verzoek $(touch gehackt); echo \"x\".ini");
    const QByteArray inhoud = verzoek(ProgramFormatSettingsT::nederlands(), QStringLiteral("O'Brien & \"zn\""));
    ASSERT_TRUE(werkmap.schrijf(naam, inhoud));
    const RekenProgrammaT::UitkomstT uitkomst =
        RekenProgrammaT(programma(), {werkmap.pad(naam), werkmap.pad(QStringLiteral("uit.ini"))})
            .inMap(werkmap.map())
            .voerUit();
    ASSERT_TRUE(uitkomst.klaar()) << uitkomst.melding;
    EXPECT_EQ(uitkomst.exitCode, 0);
    EXPECT_EQ(gevangen(vang.path(), QStringLiteral("si-rekenprogramma"), QStringLiteral("verzoek")),
              QStringList{QString::fromUtf8(inhoud)});
    EXPECT_FALSE(QFileInfo::exists(werkmap.pad(QStringLiteral("gehackt"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(vang.path()).filePath(QStringLiteral("gehackt"))));
    EXPECT_EQ(waarde(*werkmap.leesEnWis(QStringLiteral("uit.ini")), QStringLiteral("Naam")),
              QStringLiteral("O'Brien & \"zn\""));
}
