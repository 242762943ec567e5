// Which children the mixed-insurance process shows for a policy, the
// investor-profile code it hands the questionnaire, the policies the premium
// pages edit, and the process in the wizard: the questionnaire and the HDN
// page as the policy asks for them.

#include "tests/pages/products/mixed/GemVerzTestSupport.h"

#include "pages/products/investment/BeleggingProfielGeneriek.h"
#include "pages/products/mixed/GemVerzHDN.h"
#include "pages/products/mixed/GemVerzInventarisatie.h"
#include "pages/products/mixed/GemVerzPremie.h"
#include "pages/products/mixed/GemVerzRisico.h"
#include "ui/advice/AdviceDossier.h"

namespace {

using namespace gemverz_test;
using S = GemVerzKindSoortT;

struct GvRegelGevalT
{
    const char *naam;
    const char *code;       // the policy's product
    const char *module;     // the module's code; none when empty
    int fondsen = 0;        // funds added to the module's list
    bool winstKeuze = false;
    int winstdeling = 1;
    bool partner = false;
    int startSoort = 0;
    bool hdn = false;
    bool controle = false;
    int stortingen = 0;
    std::vector<S> getoond;
};

std::string gvSoortNamen(const std::vector<S> &someSoorten)
{
    static const char *const kNamen[] = {"BS.1", "profiel", "vrij", "NV.1", "F.1", "NV.2", "series", "NV.3a", "NV.3b", "NV.4"};
    std::string r;
    for (S s : someSoorten)
        r += std::string(kNamen[int(s)]) + " ";
    return r;
}

class GemVerzOverslaan : public ::testing::TestWithParam<GvRegelGevalT>
{
protected:
    GemVerzOverslaan() { mogelijkheden().clear(); }
    PolisControllerOverrideT producten{testController()};
};

TEST_P(GemVerzOverslaan, TheChildrenShownForAPolicy)
{
    const GvRegelGevalT &g = GetParam();
    GemengdeVerzekeringDataT polis;
    polis.Product.setValue(QString::fromLatin1(g.code));
    polis.Winstdeling.setValue(g.winstdeling);
    polis.HDNLevenaanvraag.setValue(g.hdn);
    for (int i = 0; i < g.stortingen; ++i)
        polis.ExtraStortingen.addNew();
    HuidigeSituatieFieldT hs{QStringLiteral("HuidigeSituatie")};
    if (g.partner)
        hs.getAlgemeneGegevens().getAnalyseAlgemeen().BurgerlijkeStaat.setValue(0);
    ASSERT_EQ(hs.heeftPartner(), g.partner);

    std::unique_ptr<VerzekeringBlackboxT> module;
    if (*g.module) {
        MogelijkhedenT &m = mogelijkheden()[QString::fromLatin1(g.module)];
        m.info.infoWinstdeling = g.winstKeuze;
        module = testController().CreateVerzekeringBlackbox(QString::fromLatin1(g.module));
        ASSERT_NE(module, nullptr);
        module->GetFondsController();
        for (int i = 0; i < g.fondsen; ++i)
            module->GetFondsController().voegToe(BlackBoxFondsT{});
    }
    GemVerzKindDataT data;
    data.polis = &polis;
    data.huidigeSituatie = &hs;
    data.module = module.get();
    data.startSoort = g.startSoort;
    data.controleVerplicht = g.controle;

    std::vector<S> getoond;
    for (int k = int(S::BankspaarVergelijk); k <= int(S::HDN); ++k)
        if (!GemVerzKindOvergeslagen(S(k), data))
            getoond.push_back(S(k));
    EXPECT_EQ(gvSoortNamen(getoond), gvSoortNamen(g.getoond)) << g.naam;
}

INSTANTIATE_TEST_SUITE_P(
    Regels, GemVerzOverslaan,
    ::testing::Values(
        GvRegelGevalT{.naam = "free input never has funds", .code = "VIAV", .module = "TSTGV", .fondsen = 1, .getoond = {S::VrijeInvoer, S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "bank savings has no death cover", .code = "TSTBS", .module = "TSTBS", .fondsen = 1, .getoond = {S::Inventarisatie, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "AZPH has no death cover", .code = "AZPH", .module = "TSTGV", .fondsen = 1, .getoond = {S::Inventarisatie, S::Spaarfondsen, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "SNSSPP shows funds without funds", .code = "SNSSPP", .module = "TSTBS", .fondsen = 0, .getoond = {S::Inventarisatie, S::Spaarfondsen, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "SRBSPP too", .code = "SRBSPP", .module = "", .fondsen = 0, .getoond = {S::Inventarisatie, S::Spaarfondsen, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "profit in interest: no funds", .code = "TSTGV", .module = "TSTGV", .fondsen = 1, .winstKeuze = true, .winstdeling = 0, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "profit in investments: funds", .code = "TSTGV", .module = "TSTGV", .fondsen = 1, .winstKeuze = true, .winstdeling = 1, .getoond = {S::Inventarisatie, S::Spaarfondsen, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "an empty fund list: no funds", .code = "TSTGV", .module = "TSTGV", .fondsen = 0, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "two policies without a partner", .code = "AEGBSX2", .module = "TSTGV", .fondsen = 0, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "two policies with a partner", .code = "INGSEWV2X2", .module = "TSTGV", .fondsen = 0, .partner = true, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis, S::PremieTweedePolis}},
        GvRegelGevalT{.naam = "one policy with a partner", .code = "TSTGV", .module = "TSTGV", .fondsen = 0, .partner = true, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "a new separate product compares bank savings", .code = "", .module = "", .fondsen = 0, .startSoort = dmLosProduct, .getoond = {S::BankspaarVergelijk, S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "a new policy of an advice does not", .code = "", .module = "", .fondsen = 0, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "a chosen separate product does not", .code = "TSTBS", .module = "TSTBS", .fondsen = 0, .startSoort = dmLosProduct, .getoond = {S::Inventarisatie, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "AAMG asks for a profile", .code = "AAMG", .module = "TSTGV", .fondsen = 0, .getoond = {S::BeleggingsProfiel, S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "FALP+ asks for a profile", .code = "FALP+", .module = "", .fondsen = 0, .getoond = {S::BeleggingsProfiel, S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "HDN with the required check", .code = "TSTGV", .module = "TSTGV", .fondsen = 0, .hdn = true, .controle = true, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis, S::HDN}},
        GvRegelGevalT{.naam = "HDN without the required check", .code = "TSTGV", .module = "TSTGV", .fondsen = 0, .hdn = true, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "the required check without HDN", .code = "TSTGV", .module = "TSTGV", .fondsen = 0, .controle = true, .getoond = {S::Inventarisatie, S::Risico, S::PremieEerstePolis}},
        GvRegelGevalT{.naam = "extra deposits", .code = "TSTGV", .module = "TSTGV", .fondsen = 0, .stortingen = 1, .getoond = {S::Inventarisatie, S::Risico, S::StortEnOnttrek, S::PremieEerstePolis}}));

TEST(GemVerzProfielCode, TheQuestionnaireOfAProduct)
{
    const std::pair<const char *, const char *> gevallen[] = {
        {"FOHB", "FORTIS"},    {"INGMWH", "INGMWH"}, {"FALP", "FALCON"}, {"FALP+", "FALCON"},
        {"FABP", "INTL"},      {"FABP+", "INTL"},    {"AEGLHV", "AEGLEV"}, {"AEGLLH", "AEGLEV"},
        {"AEGVBW", "AEGVBW"},  {"AEGVBWGHYP", "AEGVBW"}, {"DLFVP", "DLVPMF"}, {"DLCP", "DLVPMF"},
        {"AAMG", "ABN"},       {"falp", "ABN"}};
    for (const auto &[product, profiel] : gevallen)
        EXPECT_EQ(GemVerzBeleggingsProfielCode(QString::fromLatin1(product)), QString::fromLatin1(profiel)) << product;
}

TEST(GemVerzPremiePolissen, TheSecondPolicyStartsAsACopyOfTheFirst)
{
    LeningdeelDataT deel;
    GemengdeVerzekeringDataT &eerste = deel.GemengdeVerzekeringen.getItems(0);
    eerste.Product.setValue(QStringLiteral("TSTGV"));
    eerste.KapitaalBijLeven.setValue(50000);
    GemVerzKindDataT data;
    data.leningdeel = &deel;
    data.polis = &eerste;
    GemengdeVerzekeringDataT *tweede = GemVerzTweedePremiePolis(data);
    ASSERT_EQ(tweede, &deel.GemengdeVerzekeringen.getItems(1));
    EXPECT_EQ(tweede->Product.getValue(), QStringLiteral("TSTGV"));
    EXPECT_DOUBLE_EQ(tweede->KapitaalBijLeven.getValue(), 50000);
    // A second policy of its own is kept.
    tweede->KapitaalBijLeven.setValue(20000);
    eerste.KapitaalBijLeven.setValue(60000);
    EXPECT_DOUBLE_EQ(GemVerzTweedePremiePolis(data)->KapitaalBijLeven.getValue(), 20000);
    // Without a loan part there is no second policy.
    data.leningdeel = nullptr;
    EXPECT_EQ(GemVerzTweedePremiePolis(data), nullptr);
}

TEST(GemVerzPremiePolissen, TheFirstPremiePageOfTheOwnTwoPolicyProductsEditsItemZero)
{
    LeningdeelDataT deel;
    GemengdeVerzekeringDataT &derde = deel.GemengdeVerzekeringen.getItems(2);
    GemVerzKindDataT data;
    data.leningdeel = &deel;
    data.polis = &derde;
    for (const char *code : {"INGSEWV2X2", "AEGBSX2"}) {
        derde.Product.setValue(QString::fromLatin1(code));
        EXPECT_EQ(GemVerzEerstePremiePolis(data), &deel.GemengdeVerzekeringen.getItems(0)) << code;
    }
    derde.Product.setValue(QStringLiteral("TSTGV"));
    EXPECT_EQ(GemVerzEerstePremiePolis(data), &derde);
    data.leningdeel = nullptr;
    derde.Product.setValue(QStringLiteral("AEGBSX2"));
    EXPECT_EQ(GemVerzEerstePremiePolis(data), &derde) << "a separate product has no loan part";
}

class GemVerzProcesInWizard : public ::testing::Test
{
protected:
    GemVerzProcesInWizard()
    {
        mogelijkheden().clear();
        auto &delen = t.berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 1)
            delen.addNew();
    }
    GemVerzWizardT t;
};

TEST_F(GemVerzProcesInWizard, AnHdnApplicationEndsOnNv4WithItsCheck)
{
    t.polis().Product.setValue(QStringLiteral("TSTGV"));
    t.polis().HDNLevenaanvraag.setValue(true);
    t.polis().HDNLXLopendePolisJN.setValue(true);
    t.polis().HDNLXNaamPolis1.setValue(QStringLiteral("Polder Leven"));
    t.polis().Rendement.setValue(4.0);
    // A premium page the checks let pass.
    t.polis().KapitaalBijLeven.setValue(100000);
    t.polis().Looptijd.setValue(30);
    t.polis().LooptijdPremie.setValue(30);
    t.deel().Looptijd.setValue(30);
    mogelijkheden()[QStringLiteral("TSTGV")].info.infoTermijnen = {1, 5};
    t.naarPolis();
    ASSERT_NE(t.page<GemVerzInventarisatiePageControllerT>(), nullptr) << t.meldingen();
    t.wizard->SetRequiredCheck(true);
    t.forward();
    // The death-risk cover, then the premium page before the HDN application.
    ASSERT_NE(t.page<GemVerzRisicoPageControllerT>(), nullptr) << t.meldingen();
    t.forward();
    ASSERT_NE(t.page<GemVerzPremieDoelvermogenPageControllerT>(), nullptr) << t.meldingen();
    t.forward();
    auto *nv4 = t.page<GemVerzHDNPageControllerT>();
    ASSERT_NE(nv4, nullptr) << t.meldingen();
    EXPECT_EQ(nv4->Plane().getPageCode(), QStringLiteral("NV.4"));
    EXPECT_EQ(nv4->Plane().edtHDNLXNaamPolis1->GetText(), QStringLiteral("Polder Leven"));
    t.dialogs.clear();
    t.forward();
    EXPECT_EQ(t.page<GemVerzHDNPageControllerT>(), nv4) << "the policy number is missing";
    EXPECT_EQ(t.dialogs.texts().value(0), QStringLiteral("Polisnaam en nummer zijn verplicht"));
    page_test::PageWizardT::type(*nv4->Plane().edtHDNLXPolisnummer1, QStringLiteral("P-1"));
    t.dialogs.clear();
    t.forward();
    EXPECT_TRUE(t.leftTheLastStep()) << t.meldingen();
    EXPECT_EQ(t.polis().HDNLXPolisnummer1.getValue(), QStringLiteral("P-1"));

    // Without the required check the page is passed over.
    t.naarPolis();
    t.wizard->SetRequiredCheck(false);
    ASSERT_NE(t.page<GemVerzInventarisatiePageControllerT>(), nullptr) << t.meldingen();
    t.forward();
    EXPECT_EQ(t.page<GemVerzHDNPageControllerT>(), nullptr);
}

} // namespace
