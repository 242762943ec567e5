// The demonstration "aegon.dll" that the build writes into the program folder,
// run through the Aegon modules from a temporary module folder.

#include "products/bridge/ComponentMelding.h"
#include "tests/insurers/aegon/AegonTestSupport.h"

#include <QTemporaryDir>

using namespace aegontest;
using namespace bridgetest;

namespace {

// A temporary module folder holding a copy of the stand-in.
class StandinMapT
{
public:
    explicit StandinMapT(const QString &aBron = standin(QStringLiteral("aegon.dll")))
    {
        fMap.kopie(aBron, QStringLiteral("aegon.dll"));
    }
    const ProgrammaMapT &map() const { return fMap; }

private:
    ProgrammaMapT fMap;
};

// The savings mortgage policy: 20 years towards 100,000, monthly.
std::unique_ptr<AegonBaseBBT> spaarHypotheek()
{
    auto m = aegonModule("AEGSPR");
    standaardGeval(*m);
    return m;
}

} // namespace

TEST(AegonStandin, PricesASavingsMortgagePolicy)
{
    const StandinMapT map;
    auto m = spaarHypotheek();
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    const UitvoerT &u = m->uitvoer();
    // 100,000 at 3 % (the module sends 3.0 for this product) over 240 months
    // needs about 300 a month, plus the risk premium of 150,000 level cover.
    EXPECT_GT(u.uitvoerPremie, 250);
    EXPECT_LT(u.uitvoerPremie, 400);
    EXPECT_NEAR(u.uitvoerKapitaal, 100000, 1);
    EXPECT_EQ(m->GetVersie(), QStringLiteral("Demonstratie aegon.dll 1.0"));
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(m->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 1);
    EXPECT_LT(m->uitvoerJaarResultaten().front().KapitaalKeuze, m->uitvoerJaarResultaten().back().KapitaalKeuze);
    EXPECT_TRUE(m->foutmelding.isEmpty());

    // More cover costs more.
    auto meer = spaarHypotheek();
    meer->set(&InvoerT::invoerClientBedrag, 300000.0);
    ASSERT_EQ(meer->bereken(7), 0) << meer->foutmelding;
    EXPECT_GT(meer->GetUitvoerPremie(), u.uitvoerPremie);
}

TEST(AegonStandin, TermLifeAndAnInvestmentPolicyWithFunds)
{
    const StandinMapT map;
    auto ovr = aegonModule("AEGOVR");
    standaardGeval(*ovr);
    ovr->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    ovr->set(&InvoerT::invoerClientBedrag, 250000.0);
    ASSERT_EQ(ovr->bereken(7), 0) << ovr->foutmelding;
    EXPECT_GT(ovr->GetUitvoerPremie(), 5);
    EXPECT_LT(ovr->GetUitvoerPremie(), 100);

    auto llw = aegonModule("AEGLLW");
    standaardGeval(*llw);
    for (BlackBoxFondsT &fonds : llw->GetFondsController().fondsen())
        fonds.Deelname = 50;
    ASSERT_EQ(llw->bereken(7), 0) << llw->foutmelding;
    const BlackBoxFondsT *mix = llw->GetFondsController().ZoekOpNaam(QStringLiteral("Aegon Mixfonds"));
    ASSERT_TRUE(mix);
    EXPECT_NEAR(mix->KapitaalKeuze, 50000, 1);
    EXPECT_GT(mix->KapitaalGemiddeld, mix->KapitaalPessimistisch);

    // A starting situation the product does not allow, from its meta-info.
    auto vbw = aegonModule("AEGVBWG");
    standaardGeval(*vbw);
    vbw->set(&InvoerT::invoerPremie, 200.0);
    EXPECT_EQ(vbw->bereken(2), 0) << vbw->foutmelding;
    auto spr = spaarHypotheek();
    spr->set(&InvoerT::invoerPremie, 200.0);
    spr->UitgangsPositie().zet(0);
    EXPECT_EQ(spr->bereken(0), 1);
    EXPECT_EQ(spr->foutmelding, QStringLiteral("1 is geen mogelijke uitgangssituatie bij deze verzekering."));
}

TEST(AegonStandin, ALibraryWithoutItsEntries)
{
    const StandinMapT map(standin(QStringLiteral("standins/zonder-ingangen.dll")));
    auto m = spaarHypotheek();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, kLaadFout + map.map().map());
}

TEST(AegonStandin, TheFakeAndTheStandInReceiveTheSameRequest)
{
    const auto geval = [] {
        auto m = aegonModule("AEGVBWHYP");
        standaardGeval(*m, 121);
        zetPartner(*m, 1, MakeDate(2, 2, 1988), QStringLiteral("Fondswaarde bij overlijden"), 0);
        m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 5000.0);
        m->set(&InvoerT::invoerIngebrachteAfkoopwaarde, 2500.0);
        return m;
    };
    QString viaNep;
    {
        NepBibliotheekT bibliotheek;
        bibliotheek.staToe(QStringLiteral("AEGVBWHYP"));
        auto m = geval();
        ASSERT_EQ(m->bereken(8), 0) << m->foutmelding;
        ASSERT_EQ(bibliotheek.nep().verzoeken.size(), 1);
        viaNep = bibliotheek.nep().verzoeken.first();
    }
    const QTemporaryDir vang;
    const OmgevingT capture("SI_CAPTURE_DIR", vang.path().toLocal8Bit());
    const StandinMapT map;
    auto m = geval();
    ASSERT_EQ(m->bereken(8), 0) << m->foutmelding;
    EXPECT_EQ(gevangen(vang.path(), QStringLiteral("aegon.dll"), QStringLiteral("StartBerekening")), QStringList{viaNep});
    EXPECT_EQ(gevangen(vang.path(), QStringLiteral("aegon.dll"), QStringLiteral("MetaInfo")),
              QStringList{QStringLiteral("AEGVBWHYP")});
    // 121 months: 11 policy years; the deposit reported less the brought-in
    // value.
    EXPECT_EQ(m->uitvoerJaarResultaten().size(), 11u);
    EXPECT_NEAR(m->uitvoer().uitvoerAanvangsStorting, 5000, 0.01);
    EXPECT_FALSE(m->Invoerdata()->is_kew);
}

TEST(AegonStandin, TheScenariosOfTheStandIn)
{
    const StandinMapT map;
    const QString aegon = QStringLiteral("aegon.dll");
    struct Row
    {
        const char *scenario;
        QString fout;
    };
    const Row rows[] = {
        {"weigering", QStringLiteral("Demonstratie: aegon.dll weigert deze berekening.")},
        {"leeg", OnleesbaarAntwoordTekst(aegon, QStringLiteral("het antwoord is leeg"))},
        {"ontbrekend", OntbrekendAntwoordTekst(aegon, QStringLiteral("de premie"))},
        {"te-lang", AntwoordTeLangTekst(aegon, AegonBaseBBT::kAntwoordCapaciteit)},
    };
    for (const Row &r : rows) {
        const OmgevingT scenario("SI_SCENARIO", r.scenario);
        auto m = spaarHypotheek();
        EXPECT_EQ(m->bereken(7), 1) << r.scenario;
        EXPECT_EQ(m->foutmelding, r.fout) << r.scenario;
        EXPECT_EQ(m->GetUitvoerPremie(), 0) << r.scenario;
    }
    // The stand-in's own refusal: an end age above 75.
    auto oud = spaarHypotheek();
    zetClient(*oud, 0, MakeDate(1, 1, 1960), QStringLiteral("Gelijkblijvend"), 150000);
    EXPECT_EQ(oud->bereken(7), 1);
    EXPECT_EQ(oud->foutmelding, QStringLiteral("De eindleeftijd van een verzekerde mag niet hoger zijn dan 75 jaar."));
}
