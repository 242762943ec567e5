// The purchase of a new build in the running program: a dossier whose
// property is a new build, opened from the browse window; its advice item
// on the tab "Hypotheek" leads past the collateral choice, page H.1 and the
// advice fee to page H.3, whose "Tonen" shows the forced-sale value of every
// lender. Left forward, the page is stored and the dossier saved.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/FormRunner.h"

#include <QGroupBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTabWidget>

#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramNieuwbouw : public ProgramWizardTest
{
protected:
    ProgramNieuwbouw() : ProgramWizardTest(MakeDate(14, 6, 2024) + 0.4) {}

    void SetUp() override
    {
        // The shipped product database, with its lenders' arrangements, as
        // the program's start-up installs it.
        ASSERT_TRUE(fData.isValid());
        fVorigePad = ProductDb::instance().path();
        ProductDb::instance().setPath(ProductDbInstallerT::install(fData.path() + QStringLiteral("/")));
        startMetDossier(QStringLiteral("Nieuwbouw De Vries"), QStringLiteral("De Vries"), [](NewDossierDataT &d) {
            HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
            AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
            h.ClientGegevens.Achternaam.setValue(QStringLiteral("De Vries"));
            h.ClientGegevens.GeboorteDatum.setValue(MakeDate(3, 3, 1990));
            h.BurgerlijkeStaat.setValue(2);
            hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
            OnderpandItemDataT &bouw = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
            bouw.Straat.setValue(QStringLiteral("Bouwkavel"));
            bouw.Huisnummer.setValue(QStringLiteral("7"));
            bouw.Plaats.setValue(QStringLiteral("Almere"));
            bouw.VVW.setValue(380000);
            bouw.Nieuwbouw.setValue(true);
            hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
            auto &item = static_cast<HypotheekBerekeningItemDataT &>(d.Scenarios.addNew());
            item.Omschrijving.setValue(QStringLiteral("Nieuwbouw Almere"));
            item.Ingangsdatum.setValue(MakeDate(1, 9, 2024));
        });
    }

    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        ProductDb::instance().setPath(fVorigePad);
    }

    // Browse, advice item, collateral choice (the new build decides the kind
    // of calculation), H.1 and the advice fee: on to the situation page.
    void naarSituatiepagina()
    {
        openFromBrowseWithoutMessages();
        pickAndGoForward(DossierNode::kAdviesItem);
        dashboard_walk::voorbijDashboard(*this);
        auto *keuze = page<OnderpandKeuzePageControllerT>();
        ASSERT_NE(keuze, nullptr) << dialogs.texts().join('|').toStdString();
        const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
        for (int i = 0; i < items.size(); ++i)
            if (items.at(i).startsWith(QStringLiteral("Bouwkavel")))
                keuze->KiesOnderpand(i);
        forward();
        auto *selectie = page<ScenarioSelectiePageControllerT>();
        ASSERT_NE(selectie, nullptr) << dialogs.texts().join('|').toStdString();
        EXPECT_EQ(selectie->Plane().GroupBox3->GetCaption(), QStringLiteral("Hypotheek (Aankoop nieuwbouw)"));
        forward();
        auto *fee = page<AdviesVergoedingPageControllerT>();
        ASSERT_NE(fee, nullptr) << dialogs.texts().join('|').toStdString();
        fee->Plane().VastBedrag1->SetValue(1000);
        forward();
    }

    QTemporaryDir fData;
    QString fVorigePad;
};

TEST_F(ProgramNieuwbouw, TheNewBuildPageShowsTheForcedSaleValuesAndIsSavedWhenLeft)
{
    naarSituatiepagina();
    auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    AankoopNieuwbouwViewPlaneT &p = h3->Plane();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabHypotheek);
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Kosten aankoop nieuwbouw"));
    EXPECT_EQ(p.edtAanneemsom->GetValue(), 380000) << "the price starts at the property's value";
    EXPECT_EQ(p.rdgrpKoopvoorwaarde->GetValue(), 1) << "V.O.N.";
    EXPECT_EQ(p.chckbxNiaNotarisService->GetCaption(), QStringLiteral("Notarisservice."))
        << "the box carries the service's name";
    QApplication::processEvents();
    page_layout::expectTidy(wizard->View()->Tabs()->widget(tabHypotheek)->findChildren<QGroupBox *>());

    p.edtAanneemsom->SetValue(350000);
    p.edtAanneemsom->DoExit();
    p.chckbxNHG->SetValue(false);
    p.chckbxNHG->DoChange();
    int rijen = -1;
    {
        ScopedFormRunnerT runner([&rijen](QDialog &aDialoog) {
            if (auto *grid = aDialoog.findChild<QTableWidget *>(QStringLiteral("Gridmain")))
                rijen = grid->rowCount();
            return int(QDialog::Accepted);
        });
        p.btnToonEW->Click();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmTonenNieuwbouwEW")});
    }
    EXPECT_GT(rijen, 0) << "one row per arrangement of the product database";

    const QString behoefte = p.lblTotaalBedrag->GetCaption();
    forward();
    EXPECT_EQ(page<AankoopNieuwbouwGegevensPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    closeAnalysis();
    dialogs.clear();
    naarSituatiepagina();
    h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
    ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(h3->Plane().edtAanneemsom->GetValue(), 350000);
    EXPECT_FALSE(h3->Plane().chckbxNHG->GetValue());
    EXPECT_EQ(h3->Plane().lblTotaalBedrag->GetCaption(), behoefte);
}

} // namespace
