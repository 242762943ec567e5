// The program's roads to the term-life pages, with the product modules of
// the shipped product database: a loan part's policy follows the loan
// part's C.2 on the tab "Constructie"; a free-standing policy opens on the
// tab "Losse Producten" when the adviser picks it on the dossier's main
// page, on the comparison "Risico keuze" while it has no product. Each page
// after the health discount RV.0: the policy page RV.1, where "Bereken" asks
// the product's module for the premium, and the HDN screen RV.2 after "Ja"
// to the HDN question, which a dossier asks only while it validates for HDN.
// Every page stands uncut in a usual window.

#include "analysis/lenderrules/ValidatieFactories.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "model/ModelRisicoVerzekering.h"
#include "insurers/ModuleFamilies.h"
#include "pages/products/termlife/RisVergelijkGegevensPage.h"
#include "pages/products/termlife/RisicoverzekeringDifferentatiePage.h"
#include "pages/products/termlife/RisicoverzekeringHDNPage.h"
#include "pages/products/termlife/RisicoverzekeringPage.h"
#include "pages/provisions/PolisProductBron.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/BlackboxRegistry.h"
#include "products/productdb/ProductDb.h"
#include "shell/advice/NewDossierMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

const QString kProduct = QStringLiteral("ARIS");

class ProgramRisicoverzekering : public ProgramVerscheeptTest
{
protected:
    ProgramRisicoverzekering() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        // The lenders' rules as the start-up installs them: a loan part
        // checked for HDN reads its lender with them.
        InstalleerValidatieFactories();
        // The program's product families on the installed database, as the
        // program's start builds them.
        BlackboxRegistryT registry;
        registry.registreerFamilies({&registreerAlleFamilies});
        fController = std::make_unique<BlackboxControllerT>(ProductDb::instance(), std::move(registry));
        fProducten = std::make_unique<PolisControllerOverrideT>(*fController);
    }
    void TearDown() override
    {
        ProgramVerscheeptTest::TearDown();
        fProducten.reset();
    }

    // The purchase of the construction's walk; loan part 1 carries the
    // term-life policy.
    static RisicoVerzekeringDataT &vulLeningdeelPolis(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        LeningdeelArrayFieldT &delen = item.HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 5)
            delen.addNew();
        // The overview shows a loan part's policies beside its loan product.
        delen.getItems(0).Arrangement.setValue(QStringLiteral("KLANN"));
        RisicoVerzekeringDataT &polis = delen.getItems(0).RisicoVerzekering.getRisicoVerzekering();
        polis.Product.setValue(kProduct);
        polis.BedragClient.setValue(250000.0);
        // The general tariff insures up to 70: 25 years for a client of 41.
        polis.Looptijd.setValue(25);
        return polis;
    }
    static void metLeningdeelPolis(NewDossierDataT &dossier) { vulLeningdeelPolis(dossier); }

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

    // A free-standing policy without a product, for a client alone.
    static void metLossePolisZonderProduct(NewDossierDataT &dossier)
    {
        metLossePolis(dossier);
        RisicoVerzekeringDataT &polis = dossier.LosseProducten.getObject().Risicos.getItems(0);
        polis.Product.setValue(QString());
        polis.Looptijd.setValue(20);
        polis.LooptijdPremie.setValue(20);
        polis.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
    }

    // Loan part 1 carries Florius's policy for one life, in a dossier that
    // validates for HDN: the policy page asks its HDN question only then.
    static void metHdnLeningdeelPolis(NewDossierDataT &dossier)
    {
        RisicoVerzekeringDataT &polis = vulLeningdeelPolis(dossier);
        dossier.HDNActief.setValue(true);
        // The price the purchase pages would have stored, so the loan part
        // has a mortgage to share.
        dossier.Scenarios.getHypotheekBerekening(0)
            .AankoopBestaandeBouw.getBestaandeBouw()
            .Koopsom.setValue(250000.0);
        polis.Product.setValue(QStringLiteral("FLRRN"));
        polis.Looptijd.setValue(20);
        polis.LooptijdPremie.setValue(20);
    }

    // The health discount RV.0, which every policy passes on its way to RV.1.
    void voorbijRv0(const QString &aScreenshot, int aTab)
    {
        auto *rv0 = page<RisicoverzekeringDifferentatiePageControllerT>();
        ASSERT_NE(rv0, nullptr) << waar();
        EXPECT_EQ(rv0->Plane().getForm().lblFrmNummer()->text(), QStringLiteral("RV.0"));
        constructie_walk::expectNetjes(*this, rv0->Plane().getForm().referentiePanel(), aScreenshot, aTab);
        forward();
    }

    // "Bereken" as the adviser clicks it: the premium comes from the module.
    void bereken(RisicoverzekeringPageControllerT &aPagina)
    {
        QPushButton *knop = aPagina.Plane().getForm().btnBereken;
        ASSERT_TRUE(knop->isVisible());
        knop->click();
        run();
        ASSERT_FALSE(aPagina.Plane().edtPremie->IsEmpty()) << waar();
        EXPECT_GT(aPagina.Plane().edtPremie->GetValue(), 0) << waar();
    }

    std::unique_ptr<BlackboxControllerT> fController;
    std::unique_ptr<PolisControllerOverrideT> fProducten;
};

TEST_F(ProgramRisicoverzekering, ALoanPartsPolicyFollowsItsC2AndBerekenShowsThePremium)
{
    startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), metLeningdeelPolis);
    constructie_walk::voorbijLeningdeel1(*this);
    voorbijRv0(QStringLiteral("-rv0.png"), tabConstructie);
    auto *rv1 = page<RisicoverzekeringPageControllerT>();
    ASSERT_NE(rv1, nullptr) << waar();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabConstructie);
    RisicoverzekeringViewPlaneT &p = rv1->Plane();
    EXPECT_EQ(p.getForm().lblFrmNummer()->text(), QStringLiteral("RV.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Risicoverzekering Algemene Risico Verzekering"));
    EXPECT_DOUBLE_EQ(p.Client.edtBedrag->GetValue(), 250000);
    bereken(*rv1);
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-rv1.png"));
    const double premie = p.edtPremie->GetValue();
    // Left back to C.2 past RV.0: the page is stored whichever way it is
    // left.
    wizard->View()->BackButton()->click();
    run();
    ASSERT_NE(page<RisicoverzekeringDifferentatiePageControllerT>(), nullptr) << waar();
    wizard->View()->BackButton()->click();
    run();
    ASSERT_NE(page<LeningdeelPageControllerT>(), nullptr) << waar();
    const RisicoVerzekeringDataT &polis = wizard->GetBerekeningItem()
                                              ->HypotheekConstructie.getHypConstructie()
                                              .LeningDelen.getItems(0)
                                              .RisicoVerzekering.getRisicoVerzekering();
    EXPECT_DOUBLE_EQ(polis.Premie.getValue(), premie) << waar();
    EXPECT_FALSE(polis.DekkingClient.getValue().isEmpty());
}

TEST_F(ProgramRisicoverzekering, AFreeStandingPolicyOpensOnTheSeparateProductsTab)
{
    startMetDossier(QStringLiteral("Risicoverzekering De Vries"), QStringLiteral("De Vries"), metLossePolis);
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kLosProduct);
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabLosseProducten);
    voorbijRv0(QStringLiteral("-rv0-los.png"), tabLosseProducten);
    auto *rv1 = page<RisicoverzekeringPageControllerT>();
    ASSERT_NE(rv1, nullptr) << waar();
    RisicoverzekeringViewPlaneT &p = rv1->Plane();
    EXPECT_EQ(p.edtLooptijdInJaren->GetValue(), 25);
    EXPECT_EQ(p.DescriptionCaption->GetCaption(), QStringLiteral("Gerekend wordt met niet-rokerstarief voor cliënt"));
    bereken(*rv1);
    constructie_walk::expectNetjes(*this, p.getForm().referentiePanel(), QStringLiteral("-rv1-los.png"),
                                   tabLosseProducten);
}

// A free-standing policy without a product: the comparison lists the
// shipped modules, the adviser picks Florius's policy for one life and passes
// RV.0 to the policy page RV.1 of the chosen product.
TEST_F(ProgramRisicoverzekering, AFreeStandingPolicyWithoutProductIsChosenOnTheComparison)
{
    startMetDossier(QStringLiteral("Risicokeuze De Vries"), QStringLiteral("De Vries"), metLossePolisZonderProduct);
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kLosProduct);
    auto *keuze = page<RisVergelijkGegevensPageControllerT>();
    ASSERT_NE(keuze, nullptr) << waar();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabLosseProducten);
    RisVergelijkGegevensViewPlaneT &v = keuze->Plane();
    EXPECT_EQ(v.getForm().lblFrmNummer()->text(), QStringLiteral("RV.1"));
    EXPECT_EQ(v.TitleCaption->GetCaption(), QStringLiteral("Risico keuze"));
    QStringList codes;
    int florius = 0;
    for (int r = 1; r <= keuze->Rijen(); ++r) {
        codes << keuze->getcells(TfrmRisVergelijk::kolCode, r);
        if (codes.last() == QStringLiteral("FLRRN"))
            florius = r;
    }
    EXPECT_GT(codes.size(), 20) << codes.join(' ').toStdString();
    EXPECT_FALSE(codes.contains(QStringLiteral("FLRR2L"))) << "a client alone";
    ASSERT_GT(florius, 0) << codes.join(' ').toStdString();
    EXPECT_TRUE(keuze->getcells(TfrmRisVergelijk::kolPremie, florius).startsWith(QStringLiteral("€ ")))
        << keuze->getcells(TfrmRisVergelijk::kolOpmerking, florius).toStdString();
    EXPECT_FALSE(keuze->getcells(TfrmRisVergelijk::kolVerzekering, florius).isEmpty());
    constructie_walk::expectNetjes(*this, v.getForm().referentiePanel(), QStringLiteral("-risicokeuze.png"),
                                   tabLosseProducten);
    // The adviser clicks the row.
    QTableWidget *grid = v.getForm().MainGrid;
    grid->scrollToItem(grid->item(florius - 1, TfrmRisVergelijk::kolVerzekering));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(florius - 1, TfrmRisVergelijk::kolVerzekering)).center());
    EXPECT_EQ(keuze->GekozenProduct(), QStringLiteral("FLRRN"));
    forward();
    voorbijRv0(QStringLiteral("-rv0-florius.png"), tabLosseProducten);
    auto *rv1 = page<RisicoverzekeringPageControllerT>();
    ASSERT_NE(rv1, nullptr) << waar();
    RisicoverzekeringViewPlaneT &p = rv1->Plane();
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Risicoverzekering Florius risicoverzekering voor 1 leven"));
    // A dossier opened on a separate product never validates for HDN, so
    // the policy page does not ask its HDN question there.
    EXPECT_FALSE(p.grpHDN->GetVisible());
    EXPECT_EQ(wizard->GetDossierData()->LosseProducten.getObject().Risicos.getItems(0).Product.getValue(),
              QStringLiteral("FLRRN"));
}

// A loan part's term-life policy with Florius's product in a dossier that
// validates for HDN: past RV.0 the policy page asks "Risicoverzekering met HDN
// aanvragen?"; "Ja" brings the HDN screen RV.2, which Florius's explanation
// fills and its Yes lets go.
TEST_F(ProgramRisicoverzekering, ALoanPartsPolicyAppliedForThroughHdnReachesTheHdnScreen)
{
    startMetDossier(QStringLiteral("Aankoop HDN De Vries"), QStringLiteral("De Vries"), metHdnLeningdeelPolis);
    openFromBrowseWithoutMessages();
    wizard->View()->resize(1280, 800);
    pickAndGoForward(DossierNode::kAdviesItem);
    // With HDN validation on the walk goes through the HDN pages first; the
    // adviser clicks the tab "Constructie" instead.
    selectTab(tabConstructie);
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << waar();
    overzicht->KiesLening(0, QStringLiteral("KLANN"));
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    c2->Plane().getForm().btnRestantBox1->click();
    run();
    EXPECT_GT(c2->Plane().edtBedragBox1->GetValue(), 0);
    forward();
    voorbijRv0(QStringLiteral("-rv0-hdn.png"), tabConstructie);
    auto *rv1 = page<RisicoverzekeringPageControllerT>();
    ASSERT_NE(rv1, nullptr) << waar();
    RisicoverzekeringViewPlaneT &p = rv1->Plane();
    EXPECT_EQ(p.TitleCaption->GetCaption(), QStringLiteral("Risicoverzekering Florius risicoverzekering voor 1 leven"));
    ASSERT_TRUE(p.grpHDN->GetVisible()) << "Florius takes applications through HDN";
    p.cmbHDNRisicoAanvraag->SetValue(1);
    p.cmbHDNRisicoAanvraag->DoChange();
    bereken(*rv1);
    forward();
    auto *rv2 = page<RisicoverzekeringHDNPageControllerT>();
    ASSERT_NE(rv2, nullptr) << waar();
    RisicoVerzekeringHDNT &h = rv2->Plane();
    EXPECT_EQ(h.getForm().lblFrmNummer()->text(), QStringLiteral("RV.2"));
    EXPECT_EQ(h.edtHeaderHDNRisicoaanvraag->GetText(), RisicoverzekeringHDNPageControllerT::kFloriusToelichting);
    constructie_walk::expectNetjes(*this, h.getForm().referentiePanel(), QStringLiteral("-rv2.png"), tabConstructie);
    h.cmbxHDNSoortAanvraag->SetValue(0);
    h.cmbxHDNSoortAanvraag->DoChange();
    dialogs.clear();
    dialogs.addAnswer(IDYES);
    forward();
    EXPECT_EQ(dialogs.texts().value(0), RisicoverzekeringHDNPageControllerT::kFloriusVraag);
    ASSERT_EQ(page<RisicoverzekeringHDNPageControllerT>(), nullptr) << waar();
    const RisicoVerzekeringDataT &polis = wizard->GetBerekeningItem()
                                              ->HypotheekConstructie.getHypConstructie()
                                              .LeningDelen.getItems(0)
                                              .RisicoVerzekering.getRisicoVerzekering();
    EXPECT_EQ(polis.HDNRisicoaanvraag.getValue(), 1);
    EXPECT_EQ(polis.HDNSoortAanvraag.getValue(), 0);
    EXPECT_EQ(polis.HeaderHDNRisicoaanvraag.getValue(), RisicoverzekeringHDNPageControllerT::kFloriusToelichting);
}

} // namespace
