// The construction's overview checks and the purchase-subsidy page in the
// running program: a construction without a loan product stops on C.1 with
// its first message, and a purchase with a subsidy reaches KS.1 after the
// loan parts.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/KoopsubsidiePage.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "ui/adapters/AdapterWidgets.h"

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramKoopsubsidie : public ProgramVerscheeptTest
{
protected:
    ProgramKoopsubsidie() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"),
                        [](NewDossierDataT &d) { constructie_walk::vulAankoopKerkstraat(d); });
    }
    // From the browse window past the collateral choice, H.1 and the advice
    // fee to the construction's overview C.1.
    void naarOverzicht()
    {
        openFromBrowseWithoutMessages();
        wizard->View()->resize(1280, 800);
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << waar();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Kerkstraat")))
                keuze->KiesOnderpand(i);
        forward();
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << waar();
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
        dashboard_walk::voorbijAanvullingen(*this);
    }
};

TEST_F(ProgramKoopsubsidie, APurchaseWithASubsidyReachesThePageAfterTheLoanParts)
{
    naarOverzicht();
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << waar();
    // The purchase carries a subsidy (the financing sheet sets it only for
    // applicants who qualify).
    wizard->GetBerekeningItem()->AankoopBestaandeBouw.getBestaandeBouw().HeeftKoopsubsidie.setValue(true);
    overzicht->KiesLening(0, QStringLiteral("KLANN"));
    forward();
    ASSERT_NE(page<LeningdeelPageControllerT>(), nullptr) << waar();
    forward();
    constructie_walk::voorbijNormtoets(*this);
    auto *ks = page<KoopsubsidiePageControllerT>();
    ASSERT_NE(ks, nullptr) << waar();
    KoopsubsidieViewPlaneT &p = ks->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    EXPECT_EQ(p.getPageCode(), QStringLiteral("KS.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Koopsubsidie"));
    EXPECT_TRUE(wizard->View()->Tabs()->widget(tabConstructie)->isAncestorOf(p.Form().Label1))
        << "the page stands on its tab";
    EXPECT_EQ(p.Form().Label5->text(), KoopsubsidieDienstenT::kStandaardAdres);
    constructie_walk::expectNetjes(*this, p.Form().referentiePanel(), QStringLiteral("-ks1.png"));
}

TEST_F(ProgramKoopsubsidie, AConstructionWithoutALoanProductStopsOnTheOverview)
{
    naarOverzicht();
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << waar();
    dialogs.clear();
    forward();
    EXPECT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << "C.1 is kept";
    EXPECT_EQ(dialogs.texts().value(0), QStringLiteral("Er moet minimaal één leningdeel worden geselecteerd"));
}

} // namespace
