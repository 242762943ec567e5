// The program's road to the conversion page: a calculation that converts
// the current mortgage's first loan part, opened from the browse window, its
// advice item picked and the tab "Constructie" chosen; after the overview
// C.1 the construction shows kl.0, where the new loan part is tied to the
// converted part.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/KoppelingLeningdelenPage.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "ui/adapters/ControlAdapters.h"

#include <QTemporaryDir>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramKoppelingLeningdelen : public ProgramWizardTest
{
protected:
    ProgramKoppelingLeningdelen() : ProgramWizardTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        ASSERT_TRUE(fData.isValid());
        fVorigePad = ProductDb::instance().path();
        ProductDb::instance().setPath(ProductDbInstallerT::install(fData.path() + QStringLiteral("/")));
        startMetDossier(QStringLiteral("Omzetten De Vries"), QStringLiteral("De Vries"), &vul);
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        ProductDb::instance().setPath(fVorigePad);
    }
    // The client's own home at Argenta with two loan parts; the first is
    // converted into the new loan part "KLANN", the second continues.
    static void vul(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &b = constructie_walk::vulAankoopKerkstraat(dossier);
        b.Omschrijving.setValue(QStringLiteral("Omzetten"));
        b.SoortScenario.setValue(7);
        LeningdeelArrayFieldT &delen = b.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(1);
        HSKoopFieldT &koop = hs.HuidigeWoonsituatieClient.getAnalyseOnderpand().HuidigeWoonsituatie.Koop;
        koop.Geldverstrekker.setValue(QStringLiteral("Argenta"));
        koop.VVW.setValue(350000);
        for (const KoopLeningdeelVeldenT *d : {&koop.Deel1, &koop.Deel2}) {
            d->BedragBox1->setValue(100000);
            d->IngangsDatum->setValue(MakeDate(1, 3, 2010));
            d->Looptijd->setValue(360);
            d->SoortHypotheek->setValue(static_cast<SoortHypotheekT>(1));
        }
        koop.Deel1Omzetten.setValue(true);
    }

    QTemporaryDir fData;
    QString fVorigePad;
};

TEST_F(ProgramKoppelingLeningdelen, AConversionShowsTheConversionPageAfterTheOverview)
{
    const auto meldingen = [this] { return dialogs.texts().join('|').toStdString(); };
    const auto code = [this] {
        return wizard->CurrentPage() ? wizard->CurrentPage()->GetView().Plane().getPageCode().toStdString()
                                     : std::string("-");
    };
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    selectTab(tabConstructie);
    ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << code() << " " << meldingen();
    forward();
    auto *kl = page<KoppelingLeningdelenPageControllerT>();
    ASSERT_NE(kl, nullptr) << code() << " " << meldingen();
    KoppelingLeningdelenViewPlaneT &p = kl->Plane();
    EXPECT_EQ(p.TitleCaption->GetCaption(), KoppelingLeningdelenPageControllerT::kTitel);
    EXPECT_EQ(p.cmbbxleningdeel[0]->GetItems(),
              QStringList{QStringLiteral("Omzetting van bestaand leningdeel 1 (Argenta - Annuiteitenhypotheek)")});
    EXPECT_EQ(p.lblleningdeel[0]->GetCaption(), QStringLiteral("Kustlicht Annuiteitenhypotheek"));
    EXPECT_EQ(p.cmbbxleningdeel[1]->GetItems(), QStringList{KoppelingLeningdelenPageControllerT::kNietOmgezet});
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-kl0.png"));
    // Forward without a choice is refused.
    dialogs.clear();
    forward();
    EXPECT_NE(page<KoppelingLeningdelenPageControllerT>(), nullptr);
    p.cmbbxleningdeel[0]->SetItemIndex(0);
    dynamic_cast<SimpleDataControlAdapterT *>(p.cmbbxleningdeel[0])->DoChange();
    dialogs.clear();
    forward();
    EXPECT_EQ(page<KoppelingLeningdelenPageControllerT>(), nullptr) << code() << " " << meldingen();
    HypotheekBerekeningItemDataT *b = wizard->GetBerekeningItem();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).BestaandLeningdeelNrOmzetting.getValue(),
              1);
}

} // namespace
