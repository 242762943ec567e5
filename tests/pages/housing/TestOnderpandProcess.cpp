// The housing step: its skip rules for the nine places, and the step in the
// advice wizard on a real dossier (the tab "Onderpand", the pages of the
// housing choices in order, a save after every leave, forwards and back).

#include "pages/housing/OnderpandProcess.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelHuidigeSituatie.h"
#include "pages/housing/BankgarantiePage.h"
#include "pages/housing/EWRPage.h"
#include "pages/housing/HSKoopPage.h"
#include "pages/housing/HuurPage.h"
#include "pages/housing/HypotheekAftrekVerledenPage.h"
#include "pages/housing/OnderpandItemPage.h"
#include "pages/persons/PersoonAdapters.h"

#include <QLabel>

namespace {

using namespace page_test;
using K = OnderpandKindT;
using namespace Woonsituatie;

// The places shown, numbered 1 to 9 as the step counts them.
QList<int> getoond(const OnderpandSkipInvoerT &anInvoer)
{
    QList<int> result;
    for (int k = 0; k < kOnderpandKinderen; ++k)
        if (!OnderpandKindOvergeslagen(K(k), anInvoer))
            result << k + 1;
    return result;
}

struct SkipGevalT
{
    const char *naam;
    OnderpandSkipInvoerT invoer;
    QList<int> getoond;
};

OnderpandSkipInvoerT invoer(int aClient, int aPartner, bool aPartnerAanwezig)
{
    OnderpandSkipInvoerT i;
    i.woonsituatieClient = aClient;
    i.woonsituatiePartner = aPartner;
    i.heeftPartner = aPartnerAanwezig;
    return i;
}

template <class F> OnderpandSkipInvoerT met(OnderpandSkipInvoerT anInvoer, F aZet)
{
    aZet(anInvoer);
    return anInvoer;
}

TEST(OnderpandSkipRegels, TheHousingChoicesModesAndTabJumpChooseThePages)
{
    const OnderpandSkipInvoerT koopHuur = invoer(kKoopwoning, kHuurwoning, true);
    const auto verleden = [](OnderpandSkipInvoerT &i) { i.hypotheekverledenClient = true; };
    const auto garantie = [](OnderpandSkipInvoerT &i) { i.bankgarantie = true; };
    const SkipGevalT gevallen[] = {
        {"client owns, partner rents, a history", met(koopHuur, verleden), {2, 4, 5, 6, 7, 9}},
        {"client owns, partner rents, no history", koopHuur, {2, 4, 5, 6, 7}},
        {"only the partner's history counts with a partner",
         met(koopHuur, [](OnderpandSkipInvoerT &i) { i.hypotheekverledenPartner = true; }),
         {2, 4, 5, 6, 7, 9}},
        {"the partner's history without a partner",
         met(invoer(kInwonend, kKoopwoning, false), [](OnderpandSkipInvoerT &i) { i.hypotheekverledenPartner = true; }),
         {5, 7}},
        {"both rent: the client's page carries both", invoer(kHuurwoning, kHuurwoning, true), {1, 5, 6, 7}},
        {"both own", invoer(kKoopwoning, kKoopwoning, true), {2, 3, 5, 6, 7}},
        {"the partner shares the client's home", invoer(kKoopwoning, kIdentiekAanClient, true), {2, 5, 6, 7}},
        {"living in, single", invoer(kInwonend, kInwonend, false), {5, 7}},
        {"living in, single, a history", met(invoer(kInwonend, kInwonend, false), verleden), {5, 7, 9}},
        {"a partner's situation without a partner", invoer(kInwonend, kKoopwoning, false), {5, 7}},
        {"mode 5 with the guarantee", met(met(koopHuur, garantie), [](auto &i) { i.wizardMode = 5; }), {7, 8}},
        {"mode 5 without it", met(met(koopHuur, verleden), [](auto &i) { i.wizardMode = 5; }), {7}},
        {"mode 3 never the property, guarantee or reserve",
         met(met(met(koopHuur, verleden), garantie), [](auto &i) { i.wizardMode = 3; }), {2, 4, 5, 6}},
        {"a future situation with both guarantee boxes", met(invoer(kInwonend, kInwonend, false), garantie),
         {5, 7, 8}},
        {"the present situation never shows the guarantee",
         met(met(invoer(kInwonend, kInwonend, false), garantie), [](auto &i) { i.isHuidigeSituatie = true; }),
         {5, 7}},
    };
    for (const SkipGevalT &geval : gevallen)
        EXPECT_EQ(getoond(geval.invoer), geval.getoond) << geval.naam;
}

TEST(OnderpandSkipRegels, ATabJumpShowsOnePage)
{
    const auto sprong = [](int aClient, int aPartner, bool aPartnerAanwezig) {
        return met(invoer(aClient, aPartner, aPartnerAanwezig), [](auto &i) {
            i.tabSprong = true;
            i.hypotheekverledenClient = true;
            i.bankgarantie = true;
        });
    };
    const SkipGevalT gevallen[] = {
        {"client owns", sprong(kKoopwoning, kHuurwoning, true), {2}},
        {"client rents", sprong(kHuurwoning, kKoopwoning, true), {1}},
        {"partner owns", sprong(kInwonend, kKoopwoning, true), {3}},
        {"partner rents", sprong(kIdentiekAanClient, kHuurwoning, true), {4}},
        {"client identical to the client", sprong(kIdentiekAanClient, kKoopwoning, false), {5}},
        {"client living in", sprong(kInwonend, kInwonend, true), {5}},
    };
    for (const SkipGevalT &geval : gevallen)
        EXPECT_EQ(getoond(geval.invoer), geval.getoond) << geval.naam;
}

TEST(OnderpandProcess, APlaceTakesOnePageInItsOrder)
{
    OnderpandGegevensProcessControllerT stap;
    stap.Create();
    EXPECT_EQ(stap.ChildCount(), 9);
    EXPECT_TRUE(stap.Heeft(K::HuurPartner));
    for (const K kind : {K::OnderpandItem, K::Bankgarantie, K::EigenWoningReserve})
        EXPECT_TRUE(stap.Heeft(kind));
    EXPECT_NE(dynamic_cast<const OnderpandItemPageControllerT *>(stap.getPages(6).page()), nullptr);
    EXPECT_NE(dynamic_cast<const NatWaarborgBankgarantiePageControllerT *>(stap.getPages(7).page()), nullptr);
    EXPECT_NE(dynamic_cast<const EWRPageControllerT *>(stap.getPages(8).page()), nullptr);
    EXPECT_FALSE(stap.Koop(true).IsPartnerPagina());
    EXPECT_TRUE(stap.Koop(false).IsPartnerPagina());
    EXPECT_TRUE(stap.AftrekVerleden(true).IsClient());
    EXPECT_FALSE(stap.AftrekVerleden(false).IsClient());
    EXPECT_THROW(stap.VoegToe(K::KoopClient, std::make_unique<HSKoopGegevensPageControllerT>(false)), ETarvoError);
}

// --- in the advice wizard -------------------------------------------------------------

class OnderpandStap : public ::testing::Test
{
public:
    OnderpandStap()
    {
        algemeen().BurgerlijkeStaat.setValue(3); // living together: a partner
        algemeen().ClientGegevens.GeboorteDatum.setValue(MakeDate(1, 5, 1980));
        algemeen().PartnerGegevens.GeboorteDatum.setValue(MakeDate(1, 8, 1982));
    }
    AnalyseAlgemeenDataT &algemeen() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }
    SpecificatieOnderpandFieldT &specificatie() { return t.hs().OnderpandGegevens.getSpecificatiegegevens(); }
    HSKoopFieldT &koopClient() { return t.hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    HSHuurFieldT &huurPartner() { return t.hs().HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Huur; }

    template <class P> P &pagina()
    {
        P *page = t.page<P>();
        if (!page)
            throw ETarvoError(QStringLiteral("niet getoond: ") + t.dialogs.texts().join(QLatin1Char('|')));
        return *page;
    }
    void vulKoopwoning()
    {
        koopClient().VVW.setValue(300000);
        koopClient().EigendomsPercentageClient.setValue(50);
        koopClient().EigendomsPercentagePartner.setValue(50);
    }

    PageWizardT t;
};

// Client owns, partner rents: o.2 of the client, the partner's rent, then
// both past-deduction pages; each leave stores and saves.
TEST_F(OnderpandStap, TheCurrentHomePagesFollowTheChoicesAndEachLeaveSaves)
{
    specificatie().HuidigeWoonSituatieClient.setValue(kKoopwoning);
    specificatie().HuidigeWoonSituatiePartner.setValue(kHuurwoning);
    vulKoopwoning();
    huurPartner().Huur.setValue(950);
    t.openOnTab(dmHuidigeSituatie, tabOnderpand);

    HSKoopGegevensPageControllerT &koop = pagina<HSKoopGegevensPageControllerT>();
    EXPECT_FALSE(koop.IsPartnerPagina());
    EXPECT_EQ(koop.Plane().Form().lblFrmNummer()->text(), QStringLiteral("o.2"));
    PageWizardT::type(*koop.Plane().VVW, 320000);
    int voor = t.saves;
    t.forward();
    EXPECT_EQ(koopClient().VVW.getValue(), 320000) << "stored on leaving";
    EXPECT_EQ(t.saves, voor + 1);

    HuurGegevensPageControllerT &huur = pagina<HuurGegevensPageControllerT>();
    EXPECT_FALSE(huur.Plane().Groep(0).groep->GetVisible());
    EXPECT_EQ(huur.Plane().Groep(1).huur->GetValue(), 950);
    PageWizardT::type(*huur.Plane().Groep(1).huur, 1010);
    t.forward();
    EXPECT_EQ(huurPartner().Huur.getValue(), 1010);
    EXPECT_DOUBLE_EQ(huurPartner().Stijging.getValue(), 3.0);

    HypotheekAftrekVerledenPageControllerT &client = pagina<HypotheekAftrekVerledenPageControllerT>();
    EXPECT_TRUE(client.IsClient());
    client.Plane().HeeftAftrek->SetValue(2);
    t.forward();
    HypotheekAftrekVerledenPageControllerT &partner = pagina<HypotheekAftrekVerledenPageControllerT>();
    EXPECT_FALSE(partner.IsClient());
    EXPECT_EQ(t.hs().HypVerledenClient.getAnalyseHypotheekverleden().HeeftHypotheekverleden.getValue(), 2);

    // Back stores too.
    partner.Plane().HeeftAftrek->SetValue(1);
    voor = t.saves;
    t.back();
    EXPECT_EQ(t.hs().HypVerledenPartner.getAnalyseHypotheekverleden().HeeftHypotheekverleden.getValue(), 1);
    EXPECT_EQ(t.saves, voor + 1);
    EXPECT_TRUE(pagina<HypotheekAftrekVerledenPageControllerT>().IsClient());
}

TEST_F(OnderpandStap, BothRentingShowsOneRentPageWithBothRents)
{
    specificatie().HuidigeWoonSituatieClient.setValue(kHuurwoning);
    specificatie().HuidigeWoonSituatiePartner.setValue(kHuurwoning);
    t.openOnTab(dmHuidigeSituatie, tabOnderpand);
    HuurGegevensPageControllerT &huur = pagina<HuurGegevensPageControllerT>();
    EXPECT_TRUE(huur.Plane().Groep(0).groep->GetVisible());
    EXPECT_TRUE(huur.Plane().Groep(1).groep->GetVisible());
    PageWizardT::type(*huur.Plane().Groep(0).huur, 800);
    PageWizardT::type(*huur.Plane().Groep(1).huur, 700);
    t.forward();
    EXPECT_NE(t.page<HypotheekAftrekVerledenPageControllerT>(), nullptr) << "the partner's rent page is passed over";
    EXPECT_EQ(t.hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.getValue(), 800);
    EXPECT_EQ(huurPartner().Huur.getValue(), 700);
}

// A tab jump with the client living in stops on the client's past deduction.
TEST_F(OnderpandStap, ATabJumpWithoutOwnOrRentedHomeStopsOnThePastDeduction)
{
    specificatie().HuidigeWoonSituatieClient.setValue(kInwonend);
    specificatie().HuidigeWoonSituatiePartner.setValue(kHuurwoning);
    algemeen().BurgerlijkeStaat.setValue(2);
    algemeen().PartnerAanwezig.setValue(false);
    t.openOnTab(dmHuidigeSituatie, tabOnderpand);
    EXPECT_TRUE(pagina<HypotheekAftrekVerledenPageControllerT>().IsClient());
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabOnderpand);
}

} // namespace
