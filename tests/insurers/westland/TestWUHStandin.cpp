// The demonstration "WU/WURekInt.dll" the build writes into the program
// folder, run through the Westland Utrecht modules.

#include "insurers/westland/WUHbase.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"


namespace {

const QString kWUStandinPad = QStringLiteral("WU/WURekInt.dll");

std::unique_ptr<VerzekeringBlackboxT> wuGeval(const char *aCode, const QString &aDekking)
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, MakeDate(1, 1, 1986), aDekking, 100000);
    zetLooptijd(*m, 300);
    m->set(&InvoerT::invoerKapitaal, 150000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.5);
    m->set(&InvoerT::invoerRendement, 4.0);
    return m;
}

} // namespace

TEST(WUHStandin, TheDemonstrationLibraryPricesTermLifeAndSavings)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(kWUStandinPad), kWUStandinPad);
    QTemporaryDir vang;
    const bridgetest::OmgevingT capture("SI_CAPTURE_DIR", vang.path().toUtf8());

    auto risico = wuGeval("WUHORV", QStringLiteral("Gelijkblijvend"));
    ASSERT_EQ(risico->bereken(7), 0) << risico->foutmelding.toStdString();
    const double gelijk = risico->uitvoer().uitvoerPremie;
    EXPECT_GT(gelijk, 5);
    EXPECT_LT(gelijk, 80);
    EXPECT_EQ(risico->invoer().invoerMaandenLooptijdPremieBetalen, 300);
    risico->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend tot nul"));
    ASSERT_EQ(risico->bereken(7), 0) << risico->foutmelding.toStdString();
    EXPECT_LT(risico->uitvoer().uitvoerPremie, gelijk);

    auto spaar = wuGeval("WUHSPX", QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    // 150,000 in 25 years at 4 %: about 300 a month.
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(spaar->uitvoer().uitvoerPremie, 350);
    ASSERT_EQ(spaar->uitvoerJaarResultaten().size(), 26u);
    EXPECT_NEAR(spaar->uitvoer().uitvoerKapitaal, 150000, 100);

    // The library received exactly the modules' requests.
    const QStringList verzoeken = bridgetest::gevangen(vang.path(), QStringLiteral("WURekInt"), QStringLiteral("BerekenTotaalXML"));
    ASSERT_EQ(verzoeken.size(), 3);
    EXPECT_EQ(verzoeken.last(), static_cast<WUHbaseBBT &>(*spaar).VerzoekTekst());
}

TEST(WUHStandin, RefusalsAndBrokenAnswersFailWithAText)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(kWUStandinPad), kWUStandinPad);
    struct Geval
    {
        const char *scenario;
        QString tekst;
    };
    for (const Geval &g :
         {Geval{"weigering", QStringLiteral("WUB foutcode: 12\rBerekening niet mogelijk.")},
          Geval{"ontbrekend", OntbrekendAntwoordTekst(QStringLiteral("WURekInt.dll"), QStringLiteral("SXHPolis"))},
          Geval{"te-lang", AntwoordTeLangTekst(QStringLiteral("WURekInt.dll"), 32768)}}) {
        const bridgetest::OmgevingT scenario("SI_SCENARIO", g.scenario);
        auto m = wuGeval("WUHSPX", QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
        EXPECT_EQ(m->bereken(7), 1) << g.scenario;
        EXPECT_EQ(m->foutmelding, g.tekst) << g.scenario;
    }
    const bridgetest::OmgevingT leeg("SI_SCENARIO", "leeg");
    auto m = wuGeval("WUHSPX", QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("Het antwoord van WURekInt.dll"))) << m->foutmelding.toStdString();
}
