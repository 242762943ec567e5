// The income step: its skip table, the flags derived when it is left, the
// places of its pages, and the step in the advice wizard on a real dossier
// (the tab "Inkomen", forward to the other-income page, a save after every
// page, a tab jump stopping on the specification page).

#include "pages/income/InkomenProcess.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelInkomen.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/OverigInkomenPage.h"
#include "pages/income/SpecBox1Box3Page.h"

#include <QLabel>

namespace {

using namespace page_test;

// --- the skip table -------------------------------------------------------------------

struct InkomenSkipGevalT
{
    const char *naam;
    std::function<void(AnalyseInkomenDataT &)> zet;
    bool nonConforming;
    bool tabSprong;
    QList<InkomenKindT> getoond;
};

QList<InkomenKindT> getoondeKinden(const AnalyseInkomenDataT &anInkomen, bool aNonConforming, bool aTabSprong)
{
    InkomenSkipInvoerT invoer;
    invoer.client = &anInkomen.SpecInkomenClient;
    invoer.partner = &anInkomen.SpecInkomenPartner;
    invoer.nonConforming = aNonConforming;
    invoer.tabSprong = aTabSprong;
    invoer.heeftUPO = anInkomen.UPOCL.getCount() > 0 || anInkomen.UPOPA.getCount() > 0;
    QList<InkomenKindT> result;
    for (int k = 0; k < kInkomenKinderen; ++k)
        if (!InkomenKindOvergeslagen(InkomenKindT(k), invoer))
            result << InkomenKindT(k);
    return result;
}

TEST(InkomenSkipTabel, TheTicksOfTheSpecificationChooseThePages)
{
    const InkomenSkipGevalT gevallen[] = {
        {"nothing ticked", [](AnalyseInkomenDataT &) {}, false, false, {InkomenKindT::Specificatie}},
        {"only the client's second employment",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenClient.InkomenLoon1.setValue(true); }, false,
         false, {InkomenKindT::Specificatie, InkomenKindT::Loondienst2}},
        {"the partner's first and third",
         [](AnalyseInkomenDataT &i) {
             i.SpecInkomenPartner.InkomenLoon.setValue(true);
             i.SpecInkomenPartner.InkomenLoon2.setValue(true);
         },
         false, false, {InkomenKindT::Specificatie, InkomenKindT::Loondienst1, InkomenKindT::Loondienst3}},
        {"self-employed partner",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenPartner.InkomenZelfstandige.setValue(true); },
         false, false, {InkomenKindT::Specificatie, InkomenKindT::Zelfstandig}},
        {"other income",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenClient.InkomenOverig.setValue(true); }, false,
         false, {InkomenKindT::Specificatie, InkomenKindT::OverigInkomen}},
        {"other income, non-conforming",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenClient.InkomenOverig.setValue(true); }, true,
         false, {InkomenKindT::Specificatie}},
        {"child alimony received",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenPartner.bijKinderAli.setValue(true); }, false,
         false, {InkomenKindT::Specificatie, InkomenKindT::Bijtellingen}},
        {"other deductions",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenClient.AftrekpostOverig.setValue(true); },
         false, false, {InkomenKindT::Specificatie, InkomenKindT::Aftrekposten}},
        {"child alimony owed",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenPartner.VerplichtingAliKind.setValue(true); },
         false, false, {InkomenKindT::Specificatie, InkomenKindT::Verplichtingen}},
        {"the client's other obligations",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenClient.VerplichtingenOverig.setValue(true); },
         false, false, {InkomenKindT::Specificatie, InkomenKindT::VerplichtingenBKR}},
        {"only the partner's other obligations",
         [](AnalyseInkomenDataT &i) { i.SpecInkomenPartner.VerplichtingenOverig.setValue(true); },
         false, false, {InkomenKindT::Specificatie}},
        {"a statement of the partner's only",
         [](AnalyseInkomenDataT &i) { i.UPOPA.addNew(); }, false, false,
         {InkomenKindT::Specificatie, InkomenKindT::Upo}},
        {"everything, after a tab jump",
         [](AnalyseInkomenDataT &i) {
             i.SpecInkomenClient.InkomenLoon.setValue(true);
             i.SpecInkomenClient.InkomenOverig.setValue(true);
             i.UPOCL.addNew();
         },
         false, true, {InkomenKindT::Specificatie}},
    };
    for (const InkomenSkipGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        AnalyseInkomenDataT inkomen;
        // A new specification has its first employment ticked.
        inkomen.SpecInkomenClient.InkomenLoon.setValue(false);
        inkomen.SpecInkomenPartner.InkomenLoon.setValue(false);
        geval.zet(inkomen);
        EXPECT_EQ(getoondeKinden(inkomen, geval.nonConforming, geval.tabSprong), geval.getoond);
    }
}

// --- the flags derived on leaving -----------------------------------------------------

struct AOWGevalT
{
    const char *naam;
    std::function<void(AnalyseInkomenDataT &)> zet;
    bool heeftPartner;
    bool dossierWizard;
    std::array<bool, 3> client;
    std::array<bool, 3> partner;
};

std::array<bool, 3> geenAOW(const InkomenArrayFieldT &someInkomens)
{
    return {someInkomens.getItems(0).GeenAOWmeerekenen.getValue(),
            someInkomens.getItems(1).GeenAOWmeerekenen.getValue(),
            someInkomens.getItems(2).GeenAOWmeerekenen.getValue()};
}

void pensioenInclAOW(SpecificatieInkomenFieldT &aSpec, InkomenArrayFieldT &someInkomens, int i)
{
    aSpec.getInkLoon(i).setValue(true);
    someInkomens.getItems(i).PensioenIsInclAOW.setValue(true);
}

TEST(InkomenVlaggen, TheStatePensionCountsWithOneIncomePerPerson)
{
    constexpr bool T = true, F = false;
    // The partner's items start as "not counted" so a change is seen.
    const AOWGevalT gevallen[] = {
        {"client's third includes it",
         [](AnalyseInkomenDataT &i) {
             i.SpecInkomenClient.InkomenLoon.setValue(true);
             pensioenInclAOW(i.SpecInkomenClient, i.LoonInkomensClient, 2);
         },
         true, false, {T, T, F}, {F, T, T}},
        {"none includes it", [](AnalyseInkomenDataT &) {}, true, false, {F, T, T}, {F, T, T}},
        {"partner's second includes it",
         [](AnalyseInkomenDataT &i) { pensioenInclAOW(i.SpecInkomenPartner, i.LoonInkomensPartner, 1); },
         true, false, {F, T, T}, {T, F, T}},
        {"ticked off: the mark does not count",
         [](AnalyseInkomenDataT &i) { i.LoonInkomensClient.getItems(1).PensioenIsInclAOW.setValue(true); },
         true, false, {F, T, T}, {F, T, T}},
        {"both first and third: the highest wins",
         [](AnalyseInkomenDataT &i) {
             pensioenInclAOW(i.SpecInkomenClient, i.LoonInkomensClient, 0);
             pensioenInclAOW(i.SpecInkomenClient, i.LoonInkomensClient, 2);
         },
         true, false, {T, T, F}, {F, T, T}},
        {"dossier wizard: the partner's items are left alone", [](AnalyseInkomenDataT &) {}, true,
         true, {F, T, T}, {T, T, T}},
        {"no partner: the partner's items are left alone",
         [](AnalyseInkomenDataT &i) { pensioenInclAOW(i.SpecInkomenPartner, i.LoonInkomensPartner, 1); },
         false, false, {F, T, T}, {T, T, T}},
    };
    for (const AOWGevalT &geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        AnalyseInkomenDataT inkomen;
        inkomen.maakStandaardLoonInkomens();
        for (int i = 0; i < 3; ++i)
            inkomen.LoonInkomensPartner.getItems(i).GeenAOWmeerekenen.setValue(true);
        geval.zet(inkomen);
        LeidInkomenVlaggenAf(inkomen, geval.heeftPartner, geval.dossierWizard);
        EXPECT_EQ(geenAOW(inkomen.LoonInkomensClient), geval.client);
        EXPECT_EQ(geenAOW(inkomen.LoonInkomensPartner), geval.partner);
    }
}

TEST(InkomenVlaggen, DGAFollowsATickedEmploymentOfThatKind)
{
    AnalyseInkomenDataT inkomen;
    inkomen.maakStandaardLoonInkomens();
    inkomen.SpecInkomenClient.DGA.setValue(true);
    inkomen.LoonInkomensClient.getItems(1).SoortDienstverband.setValue(12);
    inkomen.SpecInkomenPartner.InkomenLoon2.setValue(true);
    inkomen.LoonInkomensPartner.getItems(2).SoortDienstverband.setValue(12);
    LeidInkomenVlaggenAf(inkomen, false, false);
    EXPECT_FALSE(inkomen.SpecInkomenClient.DGA.getValue()) << "employment 2 is not ticked";
    EXPECT_TRUE(inkomen.SpecInkomenPartner.DGA.getValue()) << "no partner check";
    inkomen.SpecInkomenClient.InkomenLoon1.setValue(true);
    LeidInkomenVlaggenAf(inkomen, false, false);
    EXPECT_TRUE(inkomen.SpecInkomenClient.DGA.getValue());
}

// A dossier read from the database may lack employments that are addressed
// by index; the step makes them before anything reads them.
TEST(InkomenVlaggen, MissingEmploymentsAreMadeNotIndexedPast)
{
    AnalyseInkomenDataT inkomen;
    inkomen.LoonInkomensClient.addNew();
    EXPECT_NO_THROW(LeidInkomenVlaggenAf(inkomen, true, false));
    EXPECT_EQ(inkomen.LoonInkomensClient.getCount(), 3);
    EXPECT_EQ(inkomen.LoonInkomensPartner.getCount(), 3);
}

// --- the places ----------------------------------------------------------------------------

TEST(InkomenPlaatsen, PagesStandInTheirPlacesWhateverTheOrderTheyCome)
{
    InkomenGegevensProcessControllerT proces;
    proces.VoegToe(InkomenKindT::OverigInkomen, std::make_unique<OverigInkomenPageControllerT>());
    proces.VoegToe(InkomenKindT::Specificatie, std::make_unique<SpecBox1Box3PageControllerT>());
    ASSERT_EQ(proces.ChildCount(), 2);
    EXPECT_EQ(proces.KindVan(proces.getPages(0)), InkomenKindT::Specificatie);
    EXPECT_EQ(proces.KindVan(proces.getPages(1)), InkomenKindT::OverigInkomen);
    EXPECT_THROW(proces.VoegToe(InkomenKindT::Specificatie, std::make_unique<SpecBox1Box3PageControllerT>()),
                 ETarvoError);

    InkomenGegevensProcessControllerT stap;
    stap.Create(false, true);
    EXPECT_TRUE(stap.Heeft(InkomenKindT::Specificatie));
    EXPECT_TRUE(stap.Heeft(InkomenKindT::OverigInkomen));
    // The three employment pages stand after the specification, the
    // statements last.
    ASSERT_TRUE(stap.Heeft(InkomenKindT::Loondienst1));
    EXPECT_EQ(stap.KindVan(stap.getPages(1)), InkomenKindT::Loondienst1);
    EXPECT_EQ(stap.KindVan(stap.getPages(2)), InkomenKindT::Loondienst2);
    EXPECT_EQ(stap.KindVan(stap.getPages(3)), InkomenKindT::Loondienst3);
    EXPECT_EQ(stap.KindVan(stap.getPages(stap.ChildCount() - 1)), InkomenKindT::Upo);
}

TEST(InkomenPlaatsen, SetDataMakesTheEmploymentsOfAStoredDossier)
{
    HuidigeSituatieDataT situatie;
    InkomenGegevensProcessControllerT stap;
    stap.SetData(&situatie);
    const AnalyseInkomenDataT &inkomen = situatie.InkomenGegevens.getAnalyseInkomen();
    EXPECT_EQ(inkomen.LoonInkomensClient.getCount(), 3);
    EXPECT_EQ(inkomen.LoonInkomensPartner.getCount(), 3);
    stap.ClearData(&situatie);
    EXPECT_EQ(stap.Situatie(), nullptr);
}

// --- in the advice wizard ----------------------------------------------------------------

class InkomenStap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.hs().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens.GeboorteDatum.setValue(
            MakeDate(1, 1, 1980));
        inkomen().SpecInkomenClient.ArbeidsverledenFeitelijk.setValue(2);
    }
    AnalyseInkomenDataT &inkomen() { return t.hs().InkomenGegevens.getAnalyseInkomen(); }

    PageWizardT t{MakeDate(14, 6, 2026) + 0.4};
};

TEST_F(InkomenStap, TheCurrentSituationGoesToTheSpecificationOnItsTab)
{
    // No employment: the employment pages stay out of the way.
    inkomen().SpecInkomenClient.InkomenLoon.setValue(false);
    t.openOnTab(dmHuidigeSituatie, tabInkomen);
    auto *spec = t.page<SpecBox1Box3PageControllerT>();
    ASSERT_NE(spec, nullptr) << "I.1 on the tab Inkomen" << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabInkomen);
    EXPECT_EQ(spec->Plane().Form().lblFrmNummer()->text(), QStringLiteral("I.1"));

    // Ticking other income leads to I.3; its blocks are open for the client.
    PageWizardT::tick(*spec->Plane().Kolom(0).overig, true);
    t.forward();
    auto *overig = t.page<OverigInkomenPageControllerT>();
    ASSERT_NE(overig, nullptr) << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabInkomen);
    EXPECT_TRUE(overig->Plane().Blok(0, 0).soort->GetEnabled());
    EXPECT_TRUE(inkomen().SpecInkomenClient.InkomenOverig.getValue()) << "stored on the way";

    // Back and forward again without the tick: I.3 is passed over and the
    // step ends.
    t.back();
    spec = t.page<SpecBox1Box3PageControllerT>();
    ASSERT_NE(spec, nullptr);
    PageWizardT::tick(*spec->Plane().Kolom(0).overig, false);
    PageWizardT::tick(*spec->Plane().Kolom(0).loon[0], true);
    t.dialogs.addAnswer(IDNO);
    t.forward();
    EXPECT_EQ(t.page<OverigInkomenPageControllerT>(), nullptr);
}

TEST_F(InkomenStap, EveryPageLeftIsSavedAndLeavingTheStepDerivesTheFlags)
{
    inkomen().maakStandaardLoonInkomens();
    inkomen().LoonInkomensClient.getItems(2).PensioenIsInclAOW.setValue(true);
    inkomen().SpecInkomenClient.InkomenLoon.setValue(true);
    inkomen().SpecInkomenClient.InkomenLoon1.setValue(true);
    inkomen().SpecInkomenClient.InkomenLoon2.setValue(true);
    t.openOnTab(dmHuidigeSituatie, tabInkomen);
    ASSERT_NE(t.page<SpecBox1Box3PageControllerT>(), nullptr);
    const int voor = t.saves;
    t.dialogs.addAnswer(IDNO);
    t.forward();
    // The three employment pages, each with a salary and its hours.
    for (int i = 0; i < 3; ++i) {
        auto *dienstverband = t.page<InkomenGegevensPageControllerT>();
        ASSERT_NE(dienstverband, nullptr) << i << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
        const InkomenViewPlaneT::KolomT &kolom = dienstverband->Plane().Kolom(0);
        PageWizardT::type(*kolom.inkomen, 1000);
        kolom.uren->SetValue(12);
        kolom.uren->DoChange();
        t.forward();
    }
    EXPECT_GE(t.saves, voor + 2) << "the page, then the step's flags";
    auto gelezen = t.store().readAgain();
    auto &dossier = static_cast<NewDossierDataT &>(*gelezen->getObject());
    const AnalyseInkomenDataT &opgeslagen =
        dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    EXPECT_EQ(geenAOW(opgeslagen.LoonInkomensClient), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(opgeslagen.SpecInkomenClient.ArbeidsverledenFictief.getValue(), 0);
}

TEST_F(InkomenStap, ATabJumpStopsOnTheSpecification)
{
    inkomen().SpecInkomenClient.InkomenLoon.setValue(false);
    inkomen().SpecInkomenClient.InkomenOverig.setValue(true);
    t.openOnTab(dmHuidigeSituatie, tabInkomen);
    t.forward();
    ASSERT_NE(t.page<OverigInkomenPageControllerT>(), nullptr);
    // Picking the tab of the step it is in enters the step afresh, going
    // back: without the jump that would open on its last page.
    t.wizard->SelectTabPage(tabInkomen);
    t.run();
    EXPECT_NE(t.page<SpecBox1Box3PageControllerT>(), nullptr);
    EXPECT_FALSE(t.wizard->TabJumpMode()) << "the jump is used up";
    t.forward();
    EXPECT_NE(t.page<OverigInkomenPageControllerT>(), nullptr);
}

} // namespace
