// Argenta Life's term life through "ArgentaORV.DLL": the minimum amount, the
// start moved to a first of the month, the fourteen arguments and the
// library's message, against the demonstration library the build writes
// into the program folder.

#include "insurers/argenta/ArgentaORV.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QTemporaryDir>

namespace {

struct ArlOmgevingT
{
    ArlOmgevingT()
    {
        map.kopie(bridgetest::standin(QStringLiteral("Argenta/ArgentaORV.DLL")), QStringLiteral("Argenta/ArgentaORV.DLL"));
    }
    QString laatste() const
    {
        const QStringList v =
            bridgetest::gevangen(vang.path(), QStringLiteral("ArgentaORV"), QStringLiteral("BrkArgentaOverlijdensRisico"));
        return v.isEmpty() ? QString() : v.last();
    }
    int aantal() const
    {
        return int(bridgetest::gevangen(vang.path(), QStringLiteral("ArgentaORV"), QStringLiteral("BrkArgentaOverlijdensRisico"))
                       .size());
    }
    bridgetest::ProgrammaMapT map;
    QTemporaryDir vang;
    bridgetest::OmgevingT capture{"SI_CAPTURE_DIR", vang.path().toUtf8()};
};

std::unique_ptr<VerzekeringBlackboxT> arlGeval(double aBedrag = 200000)
{
    auto m = maakModule("ARLORV");
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Annuitair dalend"), aBedrag);
    m->set(&InvoerT::invoerClientPercentage, 5.0);
    zetLooptijd(*m, 240);
    return m;
}

} // namespace

TEST(ArgentaORV, TheMinimumAmountIsCheckedBeforeTheLibrary)
{
    ArlOmgevingT omgeving;
    auto m = arlGeval(24999);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het minimaal verzekerde kapitaal mag niet kleiner zijn dan € 25.000,-"));
    EXPECT_EQ(omgeving.aantal(), 0);
    auto p = arlGeval(25000);
    ASSERT_EQ(p->bereken(7), 0) << p->foutmelding.toStdString();
    EXPECT_GT(p->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(p->invoer().invoerMaandenLooptijdPremieBetalen, 240);
    // A partner below the minimum fails as well.
    zetPartner(*p, 1, geborenOpLeeftijd(38), QStringLiteral("Annuitair dalend"), 20000);
    EXPECT_EQ(p->bereken(7), 1);
}

TEST(ArgentaORV, TheStartMovesToAFirstOfTheMonth)
{
    ArlOmgevingT omgeving;
    auto m = arlGeval();
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(2, 5, 2026));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(m->invoer().invoerAanvangstDatum, MakeDate(1, 6, 2026));
    EXPECT_TRUE(omgeving.laatste().contains(QStringLiteral("ingang=01-06-2026;eind=01-06-2046;")))
        << omgeving.laatste().toStdString();
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 5, 2026));
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(m->invoer().invoerAanvangstDatum, MakeDate(1, 5, 2026));
    EXPECT_TRUE(omgeving.laatste().contains(QStringLiteral("ingang=01-05-2026;eind=01-05-2046;")));
}

TEST(ArgentaORV, TheArguments)
{
    ArlOmgevingT omgeving;
    auto m = arlGeval();
    m->set(&InvoerT::invoerPremieTermijn, 3);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(omgeving.laatste(),
              QStringLiteral("geboorte1=01-01-1986;rookt1=0;tweede=0;geboorte2=(null);rookt2=0;ingang=01-01-2026;"
                             "eind=01-01-2046;termijn=K;bedrag=200000;vast=1;annuiteit=5"));
    // Both insured: the partner's percentage goes out.
    zetPartner(*m, 1, MakeDate(15, 6, 1990), QStringLiteral("Annuitair dalend"), 200000);
    m->set(&InvoerT::invoerPartnerPercentage, 6.5);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    m->set(&InvoerT::invoerPremieTermijn, 5);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(omgeving.laatste(),
              QStringLiteral("geboorte1=01-01-1986;rookt1=0;tweede=1;geboorte2=15-06-1990;rookt2=1;ingang=01-01-2026;"
                             "eind=01-01-2046;termijn=J;bedrag=200000;vast=1;annuiteit=6.5"));
    // Only the partner: the partner's values, no second insured.
    m->set(&InvoerT::invoerClientVerzekerd, false);
    m->set(&InvoerT::invoerPartnerBedrag, 150000.0);
    m->set(&InvoerT::invoerPremieTermijn, 4);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(omgeving.laatste(),
              QStringLiteral("geboorte1=15-06-1990;rookt1=1;tweede=0;geboorte2=(null);rookt2=0;ingang=01-01-2026;"
                             "eind=01-01-2046;termijn=H;bedrag=150000;vast=1;annuiteit=6.5"));
}

TEST(ArgentaORV, TheLibrarysRefusal)
{
    ArlOmgevingT omgeving;
    auto m = arlGeval(99917);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Demonstratie: weigering 17"));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    const bridgetest::OmgevingT scenario("SI_SCENARIO", "te-lang");
    auto t = arlGeval();
    EXPECT_EQ(t->bereken(7), 1);
    EXPECT_EQ(t->foutmelding, QStringLiteral("De rekenmodule van Argenta Life weigert de berekening (code 99)."));
}

TEST(ArgentaORV, AMissingLibraryFailsAndIsLookedForAgain)
{
    bridgetest::ProgrammaMapT map;
    auto m = arlGeval();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand ") + map.map()
                                  + QStringLiteral("Argenta/ArgentaORV.DLL kan niet worden benaderd.\rHierdoor kunnen "
                                                   "berekeningen voor Argenta Life niet worden gemaakt."));
    map.kopie(bridgetest::standin(QStringLiteral("Argenta/ArgentaORV.DLL")), QStringLiteral("Argenta/ArgentaORV.DLL"));
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
}
