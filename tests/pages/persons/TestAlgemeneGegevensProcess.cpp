// The step "Persoon" of the advice wizard: which of the client's page, the
// partner's page and the children page it shows, in which order, that each
// page is loaded from and stored into the household and the dossier saved
// after it, and that a jump to the step's tab stops at the client's page.

#include "pages/persons/AlgemeneGegevensProcess.h"

#include "tests/pages/PageTestSupport.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/persons/KinderenPage.h"
#include "pages/persons/PersoonPage.h"
#include "model/databases/PostcodeDatabase.h"

namespace {

using namespace page_test;

// A page on a later tab, so the step can be entered going back.
class AlgemeneGegevensProcess : public ::testing::Test
{
protected:
    AnalyseAlgemeenDataT &h() { return t.hs().AlgemeneGegevens.getAnalyseAlgemeen(); }

    // A household whose pages can all be left.
    void huishouden(bool aPartner, int aKinderen)
    {
        PersoonsGegevensFieldT &c = h().ClientGegevens;
        c.Achternaam.setValue(QStringLiteral("Jansen"));
        c.Voornaam.setValue(QStringLiteral("J."));
        c.Geslacht.setValue(0);
        c.GeboorteDatum.setValue(MakeDate(1, 3, 1980));
        h().BurgerlijkeStaat.setValue(aPartner ? 0 : 2);
        h().BurgerlijkeStaatToekomst.setValue(7);
        auto &specificatie = t.hs().OnderpandGegevens.getSpecificatiegegevens();
        specificatie.HuidigeWoonSituatieClient.setValue(1);
        if (aPartner) {
            PersoonsGegevensFieldT &p = h().PartnerGegevens;
            p.Achternaam.setValue(QStringLiteral("Visser"));
            p.Voornaam.setValue(QStringLiteral("A."));
            p.GeboorteDatum.setValue(MakeDate(2, 4, 1982));
            specificatie.HuidigeWoonSituatiePartner.setValue(1);
        }
        c.HOKinderAantal.setValue(aKinderen);
        for (int i = 0; i < aKinderen; ++i) {
            KindDataT &kind = h().KinderenGegevens.addNew();
            kind.Roepnaam.setValue(QStringLiteral("Kind%1").arg(i + 1));
            kind.Achternaam.setValue(QStringLiteral("Jansen"));
            kind.Voorletters.setValue(QStringLiteral("K."));
            kind.GeboorteDatum.setValue(MakeDate(1, 1, 2015 + i));
        }
    }

    // What the wizard shows: "C" and "P" for the person pages, "K" for the
    // children page, "-" for anything else.
    QString getoond()
    {
        if (auto *persoon = t.page<PersoonPageControllerT>())
            return persoon->IsClient() ? QStringLiteral("C") : QStringLiteral("P");
        if (t.page<KinderenPageControllerT>())
            return QStringLiteral("K");
        return QStringLiteral("-");
    }

    // Forward while the step shows its pages; the pages on the way.
    QString doorloop()
    {
        QString weg = getoond();
        for (int i = 0; i < 5; ++i) {
            WizardPageControllerT *voor = t.wizard->CurrentPage();
            t.forward();
            if (t.wizard->CurrentPage() == voor || getoond() == QStringLiteral("-"))
                break;
            weg += getoond();
        }
        return weg;
    }

    // The pages write the shipped flags beside the layout folder of the data
    // folder: one of the test's own, as the build's belongs to the program.
    struct EigenDataMapT
    {
        QTemporaryDir map;
        EigenDataMapT()
        {
            EnvironmentInstellingenObjectT::setDataMapProvider(
                [pad = map.path()] { return pad + QStringLiteral("/data/database/"); });
        }
        ~EigenDataMapT() { EnvironmentInstellingenObjectT::setDataMapProvider({}); }
    } fDataMap;
    QTemporaryDir fPostcodeMap;
    ScopedPostcodeDatabaseT fPostcodes{PostcodeDatabaseT::install(fPostcodeMap.path())};
    PageWizardT t;
};

TEST_F(AlgemeneGegevensProcess, ASingleClientWithoutChildrenSeesOnlyTheClientPage)
{
    huishouden(false, 0);
    t.openAndEnter(dmHuidigeSituatie);
    t.saves = 0;
    EXPECT_EQ(doorloop(), QStringLiteral("C"));
    EXPECT_GE(t.saves, 1) << "saved after the page";
    EXPECT_TRUE(t.leftTheStepOn(tabPersoon)) << t.dialogs.texts().join('|').toStdString();
}

TEST_F(AlgemeneGegevensProcess, PartnerAndChildrenFollowTheClientAndEachPageIsSaved)
{
    huishouden(true, 2);
    t.openAndEnter(dmHuidigeSituatie);
    t.saves = 0;
    t.forward();
    EXPECT_EQ(t.saves, 1) << "saved after the client's page";
    t.forward();
    EXPECT_EQ(t.saves, 2) << "saved after the partner's page";
    t.back();
    t.back();
    EXPECT_EQ(doorloop(), QStringLiteral("CPK"));
    t.reread();
    EXPECT_EQ(h().PartnerGegevens.HOKinderAantal.getValue(), 2) << "the children page counted for both";
    EXPECT_EQ(h().KinderenGegevens.getCount(), 2);
}

TEST_F(AlgemeneGegevensProcess, GoingBackFromTheChildrenReachesThePartnerThenTheClient)
{
    huishouden(true, 1);
    t.openAndEnter(dmHuidigeSituatie);
    t.forward();
    t.forward();
    ASSERT_EQ(getoond(), QStringLiteral("K"));
    t.back();
    EXPECT_EQ(getoond(), QStringLiteral("P"));
    t.back();
    EXPECT_EQ(getoond(), QStringLiteral("C"));
}

TEST_F(AlgemeneGegevensProcess, TickingChildrenOnTheClientPageBringsTheChildrenPage)
{
    huishouden(false, 0);
    t.openAndEnter(dmHuidigeSituatie);
    auto *client = t.page<PersoonPageControllerT>();
    ASSERT_TRUE(client);
    PageWizardT::tick(*client->Plane().Kinderen, true);
    t.forward();
    ASSERT_EQ(getoond(), QStringLiteral("K"));
    EXPECT_EQ(t.page<KinderenPageControllerT>()->AantalGetoond(), 1);
}

TEST_F(AlgemeneGegevensProcess, AJumpToTheTabStopsAtTheClientPage)
{
    huishouden(true, 2);
    t.open(dmHuidigeSituatie);
    t.forward();
    t.forward();
    t.forward();
    t.forward();
    ASSERT_EQ(t.wizard->View()->GetSelectedTab(), tabInkomen) << "the income step after the children"
                                                             << getoond().toStdString();
    ASSERT_TRUE(t.wizard->CanChangeTab());
    t.wizard->SelectTabPage(tabPersoon);
    t.run();
    EXPECT_EQ(getoond(), QStringLiteral("C")) << "entered going back, yet at the client's page";
}

} // namespace
