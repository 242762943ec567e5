// The demonstration "Raadll.dll" the build writes into the program folder,
// run through the Avero Achmea modules.

#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/avero/AveroTestSupport.h"

namespace {

std::unique_ptr<AveroAchmeaBaseBBT> averoStandinGeval(const char *aCode, const QString &aDekking)
{
    auto m = averotest::averoModule(aCode);
    zetClient(*m, 0, MakeDate(1, 1, 1986), aDekking, 50000);
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerRendement, 4.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.0);
    return m;
}

} // namespace

TEST(AveroStandin, TheDemonstrationLibraryPricesBothRequests)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("Raadll.dll")), QStringLiteral("Raadll.dll"));
    QTemporaryDir vang;
    const bridgetest::OmgevingT capture("SI_CAPTURE_DIR", vang.path().toUtf8());

    auto spaar = averoStandinGeval("AVESP", QStringLiteral("Gelijkblijvend"));
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    // 100,000 in 20 years at 4 %: about 280 a month.
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(spaar->uitvoer().uitvoerPremie, 350);
    ASSERT_EQ(spaar->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(spaar->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 500);
    EXPECT_EQ(bridgetest::gevangen(vang.path(), QStringLiteral("Raadll"), QStringLiteral("raaReken")).last(),
              spaar->AveroInvoerTekst());

    auto vh = averoStandinGeval("AVEVH", QStringLiteral("110% u.w. / vast minimum"));
    auto &fondsen = vh->GetFondsController().fondsen();
    ASSERT_FALSE(fondsen.empty());
    fondsen[0].Deelname = 100;
    ASSERT_EQ(vh->bereken(7), 0) << vh->foutmelding.toStdString();
    EXPECT_GT(vh->uitvoer().uitvoerPremie, 200);
    EXPECT_GT(fondsen[0].KapitaalStandaard, 0);
    EXPECT_GT(vh->uitvoerTotaalResultaat().KapitaalGemiddeld, vh->uitvoerTotaalResultaat().KapitaalPessimistisch);
}

TEST(AveroStandin, RefusalsAndMissingAnswersFailWithAText)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("Raadll.dll")), QStringLiteral("Raadll.dll"));
    struct Geval
    {
        const char *scenario;
        QString tekst;
    };
    for (const Geval &g :
         {Geval{"weigering", QStringLiteral("De rekenmodule van Avero Achmea geeft de volgende foutmelding:\r\nSTR: De premie "
                                            "is te laag voor de gekozen dekkingen.\r\nDe berekening kan niet worden uitgevoerd.")},
          Geval{"ontbrekend", QStringLiteral("Het bestand dat de resultaten zou moeten bevatten, bestaat niet.\r\nAveroUit.xml")},
          Geval{"leeg", OntbrekendAntwoordTekst(QStringLiteral("AveroUit.xml"), QStringLiteral("REKENSET_UITVOER"))}}) {
        const bridgetest::OmgevingT scenario("SI_SCENARIO", g.scenario);
        auto m = averoStandinGeval("WFSP", QStringLiteral("Gelijkblijvend"));
        EXPECT_EQ(m->bereken(7), 1) << g.scenario;
        EXPECT_EQ(m->foutmelding, g.tekst) << g.scenario;
    }
}
