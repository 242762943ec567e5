// The demonstration "FortisASR/BPLeven.DLL" and "FortisASR/ASRVbO.dll" the
// build writes into the program folder, run through the ASR modules.

#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/asr/AsrTestSupport.h"

namespace {

class AsrStandinMapT
{
public:
    AsrStandinMapT()
    {
        for (const char *naam : {"FortisASR/BPLeven.DLL", "FortisASR/ASRVbO.dll"})
            fMap.kopie(bridgetest::standin(QString::fromLatin1(naam)), QString::fromLatin1(naam));
    }

private:
    bridgetest::ProgrammaMapT fMap;
};

} // namespace

TEST(AsrStandin, TheDemonstrationLibraryPricesTheProducts)
{
    const AsrStandinMapT map;
    QTemporaryDir vang;
    const bridgetest::OmgevingT capture("SI_CAPTURE_DIR", vang.path().toUtf8());

    auto spaar = asrtest::asrModule("FOSH");
    zetClient(*spaar, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 50000);
    zetLooptijd(*spaar, 240);
    spaar->set(&InvoerT::invoerKapitaal, 100000.0);
    spaar->set(&InvoerT::invoerRendement, 4.0);
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(spaar->uitvoer().uitvoerPremie, 350);
    ASSERT_EQ(spaar->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(spaar->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 500);
    EXPECT_EQ(bridgetest::gevangen(vang.path(), QStringLiteral("BPLeven"), QStringLiteral("BPLevenDLLIngang")).last(),
              spaar->invoerTekst());

    auto risico = asrtest::asrModule("FORV");
    zetClient(*risico, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 200000);
    zetLooptijd(*risico, 240);
    ASSERT_EQ(risico->bereken(22), 0) << risico->foutmelding.toStdString();
    EXPECT_GT(risico->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(risico->uitvoer().uitvoerPremie, 100);

    auto garantie = asrtest::asrModule("FOHG");
    zetClient(*garantie, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 50000);
    zetLooptijd(*garantie, 240);
    garantie->set(&InvoerT::invoerKapitaal, 100000.0);
    garantie->set(&InvoerT::invoerRendement, 4.0);
    ASSERT_EQ(garantie->bereken(7), 0) << garantie->foutmelding.toStdString();
    EXPECT_GT(garantie->uitvoer().uitvoerGarantieKapitaal, 0);

    auto vbo = maakModule("ASRVBO");
    zetClient(*vbo, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 200000);
    zetLooptijd(*vbo, 240, 5);
    vbo->set(&InvoerT::invoerEenjarigRisico, true);
    ASSERT_EQ(vbo->bereken(22), 0) << vbo->foutmelding.toStdString();
    EXPECT_GT(vbo->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(vbo->invoer().invoerMaandenLooptijdPremieBetalen, 240);
    EXPECT_TRUE(vbo->uitvoer().uitvoerJaarPremies.contains(QStringLiteral("#20=")));
}

TEST(AsrStandin, RefusalsAndMissingAnswersFailWithAText)
{
    const AsrStandinMapT map;
    struct Geval
    {
        const char *scenario;
        QString tekst;
    };
    const QString bib = QStringLiteral("BPLeven.DLL");
    for (const Geval &g : {Geval{"weigering", QStringLiteral("Demonstratie: BPLeven weigert deze berekening.")},
                           Geval{"leeg", OntbrekendAntwoordTekst(bib, QStringLiteral("Premie.dBedrag[1]"))},
                           Geval{"ontbrekend", OntbrekendAntwoordTekst(bib, QStringLiteral("Premie.dBedrag[1]"))},
                           Geval{"te-lang", AntwoordTeLangTekst(bib, 262144)}}) {
        const bridgetest::OmgevingT scenario("SI_SCENARIO", g.scenario);
        auto m = asrtest::asrModule("FORV");
        zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 200000);
        zetLooptijd(*m, 240);
        EXPECT_EQ(m->bereken(22), 1) << g.scenario;
        EXPECT_EQ(m->foutmelding, g.tekst) << g.scenario;
    }
    const bridgetest::OmgevingT scenario("SI_SCENARIO", "weigering");
    auto vbo = maakModule("ASRVBO");
    zetClient(*vbo, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 200000);
    zetLooptijd(*vbo, 240);
    EXPECT_EQ(vbo->bereken(22), 1);
    EXPECT_EQ(vbo->foutmelding, QStringLiteral("Demonstratie: ASRVbO weigert deze berekening."));
}
