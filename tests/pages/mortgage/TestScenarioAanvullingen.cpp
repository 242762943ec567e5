// The add-on pages in the calculation's step as the program fills its
// slots: the starter loan after H.1 when it was ticked, the advice fee, the
// renovation and tax page and the soft criteria, each bound to the
// calculation.

#include "pages/mortgage/ScenarioItemProcess.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "ui/adapters/AdapterWidgets.h"
#include "pages/mortgage/addon/StartersleningPage.h"
#include "pages/mortgage/addon/VerbouwinggegevensPage.h"
#include "pages/mortgage/addon/ZachteCriteriaPage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "model/ModelFinanciering.h"

namespace {

using namespace page_test;

TEST(ScenarioAanvullingen, TheProgramFillsTheAddOnSlots)
{
    const ScenarioKinderenT &k = ScenarioKinderenT::programma();
    for (int slot : {slotStarterslening, slotAdviesVergoeding, slotAankoopBestaandeBouw, slotVerbouwing,
                     slotZachteCriteria, slotMaximaal})
        EXPECT_TRUE(k.heeft(slot)) << slot;
}

class ScenarioAanvullingenWalk : public ::testing::Test
{
protected:
    ScenarioAanvullingenWalk()
    {
        OnderpandItemDataT &hoofd =
            t.hs().OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        hoofd.Straat.setValue(QStringLiteral("Museumstraat"));
        hoofd.Huisnummer.setValue(QStringLiteral("1"));
        hoofd.Plaats.setValue(QStringLiteral("Amsterdam"));
        // Under the NHG cost limit, and bought below its value so that the
        // loan with its costs stays within the value NHG guarantees: the
        // starter loan keeps its NHG on H.2.
        hoofd.VVW.setValue(340000);
        BestaandeBouwDataT &aankoop = berekening().AankoopBestaandeBouw.getObject();
        aankoop.Koopsom.setValue(300000);
        aankoop.KoopsomNotDefault.setValue(true);
        berekening().Omschrijving.setValue(QStringLiteral("Aankoop"));
        berekening().Ingangsdatum.setValue(Today() + 60);
        t.hs().HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
        t.extraStappen = [](HuidigeSituatieProcessControllerT &aSituatie) {
            AddScenarioStap(aSituatie);
        };
    }
    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    void kiesOnderpand()
    {
        auto *keuze = t.page<OnderpandKeuzePageControllerT>();
        ASSERT_TRUE(keuze);
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Museumstraat")))
                keuze->KiesOnderpand(i);
        t.forward();
    }
    QString pagina() const
    {
        if (t.page<ScenarioSelectiePageControllerT>())
            return QStringLiteral("H.1");
        if (t.page<StartersleningPageControllerT>())
            return QStringLiteral("H.sl1");
        if (t.page<AdviesVergoedingPageControllerT>())
            return QStringLiteral("av.0");
        if (t.page<AankoopBestaandeBouwGegevensPageControllerT>())
            return QStringLiteral("H.2");
        if (t.page<VerbouwinggegevensPageControllerT>())
            return QStringLiteral("H.7");
        if (t.page<ZachteCriteriaInventarisatiePage1ControllerT>())
            return QStringLiteral("ZC.1");
        if (t.page<MaximaalPageControllerT>())
            return QStringLiteral("M.1");
        return QString();
    }

    PageWizardT t;
};

TEST_F(ScenarioAanvullingenWalk, TheAddOnPagesFollowUnderTheirConditions)
{
    HypotheekBerekeningVervolgItemDataT &v = berekening().getScenariosVervolg();
    v.Starterslening.setValue(true);
    v.StartersleningBedrag.setValue(25000);
    v.StartersleningRente.setValue(2.0);
    t.openAndEnter(dmHypotheekberekening);
    kiesOnderpand();
    QStringList weg{pagina()};
    for (int i = 0; i < 8 && !pagina().isEmpty(); ++i) {
        if (auto *fee = t.page<AdviesVergoedingPageControllerT>())
            fee->Plane().VastBedrag1->SetValue(1000);
        t.forward();
        if (pagina().isEmpty() || pagina() == weg.last())
            break;
        weg << pagina();
    }
    EXPECT_EQ(weg, (QStringList{"H.1", "H.sl1", "av.0", "H.2", "H.7", "ZC.1", "M.1"}))
        << t.dialogs.texts().join('|').toStdString();
    EXPECT_EQ(v.StartersleningLooptijd.getValue(), 30)
        << "the starter loan page stored its default term";
    EXPECT_EQ(berekening().ZachteCriteria.getObject().RenteMiddeling.getValue(), 4);
    const BestaandeBouwDataT &aankoop = berekening().AankoopBestaandeBouw.getObject();
    EXPECT_EQ(aankoop.Koopsom.getValue(), 300000) << "H.2 stored its purchase price when it was left";
    EXPECT_TRUE(aankoop.NHG.getValue()) << "the starter loan ticked NHG";
    EXPECT_GT(aankoop.HypothecaireInschrijving.getValue(), 0);
}

} // namespace
