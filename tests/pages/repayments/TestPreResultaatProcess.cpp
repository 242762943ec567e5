// The "Aflossen/Onttrekken" step: which of its two pages a dossier shows,
// and that every leave stores the page and saves the dossier.

#include "pages/repayments/PreResultaatProcess.h"

#include "tests/pages/PageTestSupport.h"

#include "pages/repayments/SpecialeUitgavenPage.h"
#include "pages/repayments/TussentijdsAflossenPage.h"

namespace {

using namespace page_test;

TEST(PreResultaatProcess, TheModeChoosesThePage)
{
    struct CaseT
    {
        int mode;
        bool aflossen;
        bool onttrekkingen;
    };
    PageWizardT t;
    for (const CaseT &c :
         {CaseT{dmAflossenHypotheek, true, false}, CaseT{dmOnttrekkingen, false, true}}) {
        SCOPED_TRACE(c.mode);
        t.openAndEnter(c.mode);
        EXPECT_EQ(t.page<TussentijdsAflossenPageControllerT>() != nullptr, c.aflossen);
        EXPECT_EQ(t.page<SpecialeUitgavenPageControllerT>() != nullptr, c.onttrekkingen);
        EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabPreResultaten);
        EXPECT_TRUE(t.wizard->View()->IsTabVisible(tabPreResultaten));
        // Back goes to the dossier tab: the other page is skipped that way too.
        t.back();
        EXPECT_NE(t.page<DossierStapT>(), nullptr);
        EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabInventarisatie);
    }
    // In any other mode the step is passed over.
    t.open(dmHypotheekberekening);
    EXPECT_FALSE(t.wizard->Root().Situatie().CanGoForward());
}

TEST(PreResultaatProcess, EveryLeaveStoresThePageAndSavesTheDossier)
{
    PageWizardT t;
    t.openAndEnter(dmOnttrekkingen);
    auto *page = t.page<SpecialeUitgavenPageControllerT>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Dossier(), &t.dossier());
    EXPECT_EQ(page->Berekening(), &t.dossier().getTijdelijkAdvies())
        << "the wizard's current calculation";
    const int before = t.saves;
    PageWizardT::type(*page->Plane().Rij(0).omschrijving, QStringLiteral("Studie"));
    PageWizardT::choose(*page->Plane().Rij(0).vanJaar, 2026);
    t.back();
    EXPECT_GE(t.saves, before + 1);
    {
        auto gelezen = t.store().readAgain();
        auto &dossier = static_cast<NewDossierDataT &>(*gelezen->getObject());
        const SpecialeUitgavenArrayFieldT &lijst =
            dossier.ScenarioSpecialeUitgaven.getScenarioSpecialeUitgaven().SpecialeUitgaven;
        ASSERT_EQ(lijst.getCount(), 1) << "stored and saved going back";
        EXPECT_EQ(lijst.getItems(0).VanJaar.getValue(), 2026);
    }

    t.forward();
    page = t.page<SpecialeUitgavenPageControllerT>();
    ASSERT_NE(page, nullptr);
    PageWizardT::choose(*page->Plane().Rij(0).vanJaar, 2027);
    const int voor = t.saves;
    t.dialogs.addAnswer(IDNO); // after the last step: close the analysis? no
    t.forward();
    EXPECT_GE(t.saves, voor + 1);
    auto gelezen = t.store().readAgain();
    auto &dossier = static_cast<NewDossierDataT &>(*gelezen->getObject());
    EXPECT_EQ(dossier.ScenarioSpecialeUitgaven.getScenarioSpecialeUitgaven()
                  .SpecialeUitgaven.getItems(0)
                  .VanJaar.getValue(),
              2027)
        << "stored and saved going forward";
}

} // namespace
