// The program's roads to the term-life policy page RV.1, with the general
// term-life product of the shipped product database ("ARIS"): a loan part's
// policy follows the loan part's C.2 on the tab "Constructie"; a
// free-standing policy opens on the tab "Losse Producten" when the adviser
// picks it on the dossier's main page. On both "Bereken" asks the product's
// module for the premium and the page stands uncut in a usual window.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelRisicoVerzekering.h"
#include "insurers/ModuleFamilies.h"
#include "pages/products/termlife/RisicoverzekeringPage.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "shell/advice/NewDossierMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

const QString kProduct = QStringLiteral("ARIS");

class ProgramRisicoverzekering : public ProgramWizardTest
{
protected:
    ProgramRisicoverzekering() : ProgramWizardTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        ASSERT_TRUE(fData.isValid());
        fVorigePad = ProductDb::instance().path();
        ProductDb::instance().setPath(ProductDbInstallerT::install(fData.path() + QStringLiteral("/")));
        // The program's product families on the installed database, as the
        // program's start builds them.
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerAlleFamilies});
        fController = std::make_unique<BlackboxControllerT>(ProductDb::instance(), std::move(registry));
        fProducten = std::make_unique<PolisControllerOverrideT>(*fController);
    }
    void TearDown() override
    {
        ProgramWizardTest::TearDown();
        fProducten.reset();
        ProductDb::instance().setPath(fVorigePad);
    }

    // The purchase of the construction's walk; loan part 1 carries the
    // term-life policy.
    static void metLeningdeelPolis(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        RisicoVerzekeringDataT &polis = delen.getItems(0).RisicoVerzekering.getRisicoVerzekering();
        polis.Product.setValue(kProduct);
        polis.BedragClient.setValue(250000.0);
        // The general tariff insures up to 70: 25 years for a client of 41.
        polis.Looptijd.setValue(25);
    }

    // The household without a calculation, with a free-standing policy.
    static void metLossePolis(NewDossierDataT &dossier)
    {
        AnalyseAlgemeenDataT &a = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
        a.ClientGegevens.Achternaam.setValue(QStringLiteral("De Vries"));
        a.ClientGegevens.GeboorteDatum.setValue(MakeDate(5, 5, 1985));
        a.BurgerlijkeStaat.setValue(2);
        RisicoVerzekeringDataT &polis = dossier.LosseProducten.getObject().Risicos.getItems(0);
        polis.Product.setValue(kProduct);
        polis.BedragClient.setValue(150000.0);
        polis.Looptijd.setValue(25);
    }

    std::string meldingen() const { return dialogs.texts().join('|').toStdString(); }

    // "Bereken" as the adviser clicks it: the premium comes from the module.
    void bereken(RisicoverzekeringPageControllerT &aPagina)
    {
        QPushButton *knop = aPagina.Plane().getForm().btnBereken;
        ASSERT_TRUE(knop->isVisible());
        knop->click();
        run();
        ASSERT_FALSE(aPagina.Plane().edtPremie->IsEmpty()) << meldingen();
        EXPECT_GT(aPagina.Plane().edtPremie->GetValue(), 0) << meldingen();
    }

    QTemporaryDir fData;
    QString fVorigePad;
    std::unique_ptr<BlackboxControllerT> fController;
    std::unique_ptr<PolisControllerOverrideT> fProducten;
};

TEST_F(ProgramRisicoverzekering, ALoanPartsPolicyFollowsItsC2AndBerekenShowsThePremium)
{
    startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), metLeningdeelPolis);
    constructie_walk::voorbijLeningdeel1(*this);
    auto *rv1 = page<RisicoverzekeringPageControllerT>();
    ASSERT_NE(rv1, nullptr) << meldingen();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    RisicoverzekeringViewPlaneT &p = rv1->Plane();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("RV.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Risicoverzekering Algemene Risico Verzekering"));
    EXPECT_DOUBLE_EQ(p.Client.edtBedrag->GetValue(), 250000);
    bereken(*rv1);
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-rv1.png"));
    const double premie = p.edtPremie->GetValue();
    // Left back to C.2: the page is stored whichever way it is left.
    wizard->View()->BackButton()->click();
    run();
    ASSERT_NE(page<LeningdeelPageControllerT>(), nullptr) << meldingen();
    const RisicoVerzekeringDataT &polis = wizard->GetBerekeningItem()
                                              ->HypotheekConstructie.getHypConstructie()
                                              .LeningDelen.getItems(0)
                                              .RisicoVerzekering.getRisicoVerzekering();
    EXPECT_DOUBLE_EQ(polis.Premie.getValue(), premie) << meldingen();
    EXPECT_FALSE(polis.DekkingClient.getValue().isEmpty());
}

TEST_F(ProgramRisicoverzekering, AFreeStandingPolicyOpensOnTheSeparateProductsTab)
{
    startMetDossier(QStringLiteral("Risicoverzekering De Vries"), QStringLiteral("De Vries"), metLossePolis);
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kLosProduct);
    auto *rv1 = page<RisicoverzekeringPageControllerT>();
    ASSERT_NE(rv1, nullptr) << meldingen();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabLosseProducten);
    RisicoverzekeringViewPlaneT &p = rv1->Plane();
    EXPECT_EQ(p.edtLooptijdInJaren->GetValue(), 25);
    EXPECT_EQ(p.DescriptionCaption->GetCaption(), QStringLiteral("Gerekend wordt met niet-rokerstarief voor client"));
    bereken(*rv1);
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-rv1-los.png"),
                                   tabLosseProducten);
}

} // namespace
