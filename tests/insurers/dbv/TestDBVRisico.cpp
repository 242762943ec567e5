// DBV's term life through its library: the arguments, the status texts and
// the premium-paying term rule, run against the demonstration library the
// build writes into the program folder.

#include "insurers/dbv/DBVRisico.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QTemporaryDir>

namespace {

// A program folder with the demonstration library in "DBV", and a capture
// folder for what the library receives.
struct DbvOmgevingT
{
    DbvOmgevingT()
    {
        map.kopie(bridgetest::standin(QStringLiteral("DBV/DBVRisico.DLL")), QStringLiteral("DBV/DBVRisico.DLL"));
    }
    QString laatste() const
    {
        const QStringList v = bridgetest::gevangen(vang.path(), QStringLiteral("DBVRisico"), QStringLiteral("BrkDBVRisico"));
        return v.isEmpty() ? QString() : v.last();
    }
    bridgetest::ProgrammaMapT map;
    QTemporaryDir vang;
    bridgetest::OmgevingT capture{"SI_CAPTURE_DIR", vang.path().toUtf8()};
};

std::unique_ptr<VerzekeringBlackboxT> dbvGeval(double aBedrag = 200000)
{
    auto m = maakModule("DBVRV");
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), aBedrag);
    zetLooptijd(*m, 181);
    return m;
}

} // namespace

TEST(DBVRisico, SendsTheArgumentsAndTakesThePremium)
{
    DbvOmgevingT omgeving;
    auto m = dbvGeval();
    m->set(&InvoerT::invoerKapitaal, 200000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    // No partner: age 0 and gender -1; 15 years and 1 month is 16 years;
    // gross premium: commission kind 1 at 17.5 %.
    EXPECT_EQ(omgeving.laatste(),
              QStringLiteral("leeftijd1=40;geslacht1=0;rookt1=0;leeftijd2=0;geslacht2=-1;rookt2=0;duur=16;"
                             "provisiesoort=1;provisie=17.5;bedrag=200000;dekking=0;daling=0;termijn=3"));
    const double bruto = m->uitvoer().uitvoerPremie;
    EXPECT_GT(bruto, 5);
    EXPECT_LT(bruto, 100);
    EXPECT_EQ(m->uitvoer().uitvoerKapitaal, 200000);

    // Net premium: no commission.
    m->set(&InvoerT::invoerPremieSoort, 1);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_TRUE(omgeving.laatste().contains(QStringLiteral("provisiesoort=0;provisie=0;"))) << omgeving.laatste().toStdString();
    EXPECT_LT(m->uitvoer().uitvoerPremie, bruto);

    // A woman smoker with her partner, annuity-shaped at 5 %, paid yearly.
    zetPartner(*m, 0, geborenOpLeeftijd(45), QStringLiteral("Annuitair dalend"), 200000);
    m->set(&InvoerT::invoerGeslachtClient, 1);
    m->set(&InvoerT::invoerRookgedragClient, 4);
    m->set(&InvoerT::invoerRookgedragPartner, 3);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 5.0);
    m->set(&InvoerT::invoerPremieTermijn, 5);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(omgeving.laatste(),
              QStringLiteral("leeftijd1=40;geslacht1=1;rookt1=1;leeftijd2=45;geslacht2=0;rookt2=1;duur=16;"
                             "provisiesoort=0;provisie=0;bedrag=200000;dekking=2;daling=5;termijn=0"));
}

TEST(DBVRisico, APartnerInsuredAloneIsTheFirstInsured)
{
    DbvOmgevingT omgeving;
    auto m = dbvGeval();
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, geborenOpLeeftijd(35), QStringLiteral("Lineair dalend"), 150000);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(omgeving.laatste(),
              QStringLiteral("leeftijd1=35;geslacht1=1;rookt1=0;leeftijd2=0;geslacht2=-1;rookt2=0;duur=16;"
                             "provisiesoort=1;provisie=17.5;bedrag=150000;dekking=1;daling=0;termijn=3"));
}

TEST(DBVRisico, StatusCodesGiveTheirTexts)
{
    DbvOmgevingT omgeving;
    struct Geval
    {
        double bedrag;
        QString tekst;
    };
    // The stand-in answers status -n for 99,900 + n; -20 is no code of the
    // table, so its library text comes with it.
    for (const Geval &g : {Geval{99920, QStringLiteral("Fout-20 - Demonstratie: status -20")},
                           Geval{99914, QStringLiteral("Risicokapitaal minimaal 25.000")},
                           Geval{99931, QStringLiteral("Doorlopende provisie is maximaal 17,5%")},
                           Geval{99936, QStringLiteral("Premie te laag min 10.")},
                           Geval{99911, QStringLiteral("Geslacht 2e verz. alleen 0 (man) of 1 (vrouw) of -1 (geen 2e verz.)")},
                           Geval{20000, QStringLiteral("Risicokapitaal minimaal 25.000")}}) {
        auto m = dbvGeval(g.bedrag);
        EXPECT_EQ(m->bereken(7), 1) << g.bedrag;
        EXPECT_EQ(m->foutmelding, g.tekst) << g.bedrag;
        EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    }
    EXPECT_EQ(DBVRisicoBBT::statusTekst(-99, QStringLiteral("onbekend")), QStringLiteral("Fout-99 - onbekend"));
}

TEST(DBVRisico, AMessageThatDoesNotFitIsNotRead)
{
    DbvOmgevingT omgeving;
    const bridgetest::OmgevingT scenario("SI_SCENARIO", "te-lang");
    auto m = dbvGeval();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Fout-20 - "));
}

TEST(DBVRisico, AMissingLibraryFailsAndIsLookedForAgain)
{
    bridgetest::ProgrammaMapT map;
    auto m = dbvGeval();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand ") + map.map()
                                  + QStringLiteral("DBV/DBVRisico.DLL kan niet worden benaderd.\rHierdoor kunnen "
                                                   "berekeningen voor DBV niet worden gemaakt."));
    // The file name is matched without regard to case.
    map.kopie(bridgetest::standin(QStringLiteral("DBV/DBVRisico.DLL")), QStringLiteral("dbv/dbvrisico.dll"));
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_GT(m->uitvoer().uitvoerPremie, 0);
}

TEST(DBVRisico, ThePremiumPayingTermOfADecreasingCover)
{
    EXPECT_EQ(DBVRisicoBBT::DBVPremieDuur(20, true), 15);
    EXPECT_EQ(DBVRisicoBBT::DBVPremieDuur(13, true), 8);
    EXPECT_EQ(DBVRisicoBBT::DBVPremieDuur(12, true), 8);
    EXPECT_EQ(DBVRisicoBBT::DBVPremieDuur(20, false), 20);
}

TEST(DBVRisico, OffersItsCoversAndOnlyThePremiumPosition)
{
    auto m = maakModule("DBVRV");
    EXPECT_EQ(m->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"), QStringLiteral("Annuitair dalend")}));
    const auto annuitair = m->GetRisicoDekking(QStringLiteral("Annuitair dalend"));
    ASSERT_TRUE(annuitair);
    EXPECT_TRUE(annuitair->percentage);
    EXPECT_EQ(annuitair->dekkinginvoertype, 4);
    EXPECT_EQ(annuitair->volgorde, 2);
    EXPECT_EQ(m->GetRisicoDekking(QStringLiteral("Lineair dalend"))->volgorde, 3);
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("gelijkblijvend")));
    EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_TRUE(m->UitgangsPositie().mogelijk(7));
    EXPECT_TRUE(m->UitgangsPositie().mogelijk(21));
    EXPECT_FALSE(m->UitgangsPositie().mogelijk(8));
}
