// The demonstration "CarXMLIF.dll" the build writes into the program folder,
// run through the Cardif modules.

#include "insurers/cardif/CardifExternePolis.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"


namespace {

std::unique_ptr<VerzekeringBlackboxT> cdfStandinGeval(const char *aCode)
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend / 110%"), 100000);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.0);
    return m;
}

} // namespace

TEST(CardifStandin, TheDemonstrationLibraryPricesSavingsAndHybrid)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("CarXMLIF.dll")), QStringLiteral("CarXMLIF.dll"));
    QTemporaryDir vang;
    const bridgetest::OmgevingT capture("SI_CAPTURE_DIR", vang.path().toUtf8());

    auto spaar = cdfStandinGeval("BNPSP");
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    // 100,000 in 20 years at 4 %: about 280 a month, plus the risk.
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(spaar->uitvoer().uitvoerPremie, 400);
    ASSERT_EQ(spaar->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(spaar->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 200);
    EXPECT_GT(spaar->uitvoerJaarResultaten().back().SomBetaaldePremies, 50000);
    EXPECT_EQ(bridgetest::gevangen(vang.path(), QStringLiteral("CarXMLIF"), QStringLiteral("BerekenCardifUL")).last(),
              static_cast<CardifExternePolisBBT &>(*spaar).BouwCardifIN());

    // The hybrid with its demonstration funds from the product database.
    auto hybride = cdfStandinGeval("BNPHYB");
    auto &fondsen = hybride->GetFondsController().fondsen();
    ASSERT_EQ(fondsen.size(), 3u);
    for (BlackBoxFondsT &f : fondsen)
        f.Deelname = f.IsSpaarFonds ? 40 : 30;
    ASSERT_EQ(hybride->bereken(8), 0) << hybride->foutmelding.toStdString();
    const QString verzoek = bridgetest::gevangen(vang.path(), QStringLiteral("CarXMLIF"), QStringLiteral("BerekenCardifUL")).last();
    EXPECT_TRUE(verzoek.contains(QStringLiteral("<FONDSCODE>BMIX</FONDSCODE><ALLOCATIE_PERC>50</ALLOCATIE_PERC>")))
        << verzoek.toStdString();
    EXPECT_GT(hybride->uitvoer().uitvoerPremie, 200);
}

TEST(CardifStandin, RefusalsAndBrokenAnswersFailWithAText)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("CarXMLIF.dll")), QStringLiteral("CarXMLIF.dll"));
    struct Geval
    {
        const char *scenario;
        QString tekst;
    };
    for (const Geval &g :
         {Geval{"weigering", QStringLiteral("De rekenkern geeft de volgende foutmelding: 42\rDemonstratie: CarXMLIF weigert deze berekening.")},
          Geval{"leeg", CardifExternePolisBBT::GeenResultatenTekst()},
          Geval{"ontbrekend", OntbrekendAntwoordTekst(QStringLiteral("CarXMLIF.dll"), QStringLiteral("LAGE_PREMIE"))},
          Geval{"te-lang", AntwoordTeLangTekst(QStringLiteral("CarXMLIF.dll"), 64000)}}) {
        const bridgetest::OmgevingT scenario("SI_SCENARIO", g.scenario);
        auto m = cdfStandinGeval("HTZWSP");
        EXPECT_EQ(m->bereken(7), 1) << g.scenario;
        EXPECT_EQ(m->foutmelding, g.tekst) << g.scenario;
    }
}
