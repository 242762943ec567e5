// The demonstration "HHBlackBox.dll" the build writes into the program
// folder, and the demonstration universal calculation service, run through
// the Reaal modules.

#include "products/bridge/ComponentMelding.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/insurers/reaal/ReaalTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

using namespace reaaltest;
using namespace bridgetest;

TEST(ReaalStandin, TheDemonstrationLibraryPricesAndRefuses)
{
    ProgrammaMapT map;
    map.kopie(standin(QStringLiteral("HHBlackBox.dll")), QStringLiteral("HHBlackBox.dll"));
    QTemporaryDir vang;
    const OmgevingT capture("SI_CAPTURE_DIR", vang.path().toUtf8());
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    // 100,000 over 20 years at 4 % needs about 300 a month, plus the risk.
    EXPECT_GT(m->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(m->uitvoer().uitvoerPremie, 450);
    EXPECT_EQ(m->GetVersie(), QStringLiteral("Demonstratie HHBlackBox 1.0"));
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(m->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 1000);
    EXPECT_LT(m->uitvoerJaarResultaten().front().KapitaalKeuze, m->uitvoerJaarResultaten().back().KapitaalKeuze);
    // The library received exactly the module's key text.
    EXPECT_EQ(gevangen(vang.path(), QStringLiteral("HHBlackBox"), QStringLiteral("fBB_Interface")),
              QStringList{m->InvoerTekst()});

    const OmgevingT weigering("SI_SCENARIO", "weigering");
    auto tweede = reaalModule("REALOPST");
    standaardGeval(*tweede);
    EXPECT_EQ(tweede->bereken(7), 1);
    EXPECT_EQ(tweede->foutmelding, QStringLiteral("Demonstratie: HHBlackBox weigert deze berekening."));
}

TEST(ReaalStandin, AnAnswerLongerThanTheBufferFails)
{
    ProgrammaMapT map;
    map.kopie(standin(QStringLiteral("HHBlackBox.dll")), QStringLiteral("HHBlackBox.dll"));
    const OmgevingT scenario("SI_SCENARIO", "te-lang");
    auto m = reaalModule("REALOPST");
    standaardGeval(*m);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, AntwoordTeLangTekst(QStringLiteral("HHBlackBox.dll"), 50000));
}

TEST(ReaalStandin, TheServiceTermLifePricesThroughTheDemonstrationService)
{
    uwstest::UwsDienstT dienst;
    const QString adres = dienst.adres();
    ScopedKPRUitvoerderT echt([adres](const IKPRRequest &r) { return TQDWUniversalWebservice(adres).Execute(r); });
    auto m = reaalModule("REALHYPRIS");
    standaardGeval(*m);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const double gelijk = m->uitvoer().uitvoerPremie;
    EXPECT_GT(gelijk, 5);
    EXPECT_LT(gelijk, 60);
    EXPECT_EQ(m->invoer().invoerMaandenLooptijdPremieBetalen, 240);
    // A decreasing cover costs less.
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend tot nul"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_LT(m->uitvoer().uitvoerPremie, gelijk);
}
