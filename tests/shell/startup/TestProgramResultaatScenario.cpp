// The scenario results in the running program: the reference household's
// calculation opened from the browse window, its scenario node on the main
// page's tree and forward: the tab "Scenario's" with the scenario result
// page, which the adviser turns to the death of the client in 2030, to the
// cost overview and back; and with the shortfalls solved by saving and
// dissaving, the saving page and the result page after it follow.

#include "analysis/scenarios/RecalculatieScenario.h"
#include "core/base/Dates.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomensvorming.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelRapportKeuzes.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelAOV.h"
#include "model/ModelHypConstructie.h"
#include "pages/products/incomeprotection/AOVCardifPage.h"
#include "pages/results/gaps/ScenarioGatenORV.h"
#include "pages/results/gaps/ScenarioGatenZAO.h"
#include "pages/results/gaps/ScenarioGatenLR.h"
#include "pages/products/annuities/LijfrenteUitkeringScenarioPage.h"
#include "pages/dashboard/InventarisatiePage.h"
#include "pages/hdn/HDNVerzendenPage.h"
#include "model/ModelLijfrente.h"
#include "model/ModelVermogen.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "model/VerplichtingNaam.h"
#include "pages/results/scenario/ResultaatScenarioBaseView.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include "pages/results/scenario/ScenarioKeuzes.h"
#include "pages/results/yearoverview/ResultaatJaarForms.h"
#include "calculation/engine/CalculationResults.h"
#include "core/base/Clock.h"
#include "ui/controls/FormRunner.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "shell/advice/NewDossierMain.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/WizardView.h"

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramResultaatScenario : public ProgramWizardTest
{
protected:
    ProgramResultaatScenario() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [this](NewDossierDataT &aDossier) {
            vulMetReferentie(aDossier);
            if (fExtra)
                fExtra(aDossier);
        });
    }

    // The reference household in the stored calculation, its advice gone
    // through; what the browse
    // window and the office know it by stays.
    static void vulMetReferentie(NewDossierDataT &aDossier)
    {
        const QString id = aDossier.HypotheekId.getValue();
        const QString kantoor = aDossier.TPKantoorId.getValue();
        const QString omschrijving = aDossier.BrowseOnlyOmschrijving.getValue();
        const QString naam = aDossier.BrowseOnlyNaamClient.getValue();
        aDossier.assign(referentie::referentieDossier());
        aDossier.HypotheekId.setValue(id);
        aDossier.TPKantoorId.setValue(kantoor);
        aDossier.BrowseOnlyOmschrijving.setValue(omschrijving);
        aDossier.BrowseOnlyNaamClient.setValue(naam);
        // The adviser went through the advice before: its scenarios may be
        // opened from the tree.
        referentie::referentieAdvies(aDossier).getScenariosVervolg().ready4Scenarios.setValue(true);
        // And the net income wished for after the pension.
        ScenarioInkomensVormingPeriodesFieldT &perioden = aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                                                              .getInstScenario(ScenarioSoort::LangLeven)
                                                              .getScenarioInstellingen()
                                                              ->Inkomensvorming.Periodes;
        if (perioden.getCount() == 0)
            perioden.addNew();
        perioden.getPeriodes(0).Omschrijving.setValue(QStringLiteral("Na het pensioen"));
        perioden.getPeriodes(0).GewenstOnderInkomen.setValue(referentie::kGewenstNettoInkomen);
    }

    // The advice's scenarios on the main page's tree, forward: the tab
    // "Scenario's" on the result page.
    ResultaatScenarioBasePageControllerT *naarScenarios()
    {
        openFromBrowse();
        pick(DossierNode::kScenarioAdvies);
        if (!wizard->View()->ForwardButton()->isEnabled())
            return nullptr;
        forward();
        return page<ResultaatScenarioBasePageControllerT>();
    }

    // The adviser picks an item of a combo box on the page.
    void kiesUit(ResultaatScenarioBasePageControllerT &aPagina, const QString &aCombo, const QString &anItem)
    {
        auto *combo = qobject_cast<QComboBox *>(aPagina.Plane().getForm().Controls().find(aCombo));
        ASSERT_NE(combo, nullptr) << aCombo.toStdString();
        const int index = combo->findText(anItem);
        ASSERT_GE(index, 0) << anItem.toStdString();
        combo->setCurrentIndex(index);
        run();
    }
    void kiesScenario(ResultaatScenarioBasePageControllerT &aPagina, const QString &aScenario)
    {
        kiesUit(aPagina, QStringLiteral("cmbScenarioKeuze"), aScenario);
    }

    // The page code of the page shown; the saving page is known by its own.
    QString paginaCode() const
    {
        return wizard && wizard->CurrentPage() ? wizard->CurrentPage()->GetView().Plane().getPageCode() : QString();
    }

    // The shipped lenders: the reference advice's arrangement is one.
    VerscheeptProductDbT fVerscheept;
    // What a test adds to the stored reference household.
    std::function<void(NewDossierDataT &)> fExtra;
};

TEST_F(ProgramResultaatScenario, TheScenarioNodeLeadsToTheResultPageOfTheChosenScenario)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    WizardViewT &view = *wizard->View();
    EXPECT_EQ(view.Tabs()->currentIndex(), tabResultaten);
    EXPECT_EQ(view.Tabs()->tabText(tabResultaten), QStringLiteral("Scenario's"));
    EXPECT_EQ(pagina->Plane().getPageCode(), QStringLiteral("RSB.1"));
    // The scenario mode offers all six.
    ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
    EXPECT_EQ(v.cmbScenarioKeuze->GetItemCount(), 6);
    EXPECT_TRUE(v.cmbScenarioKeuze->GetVisible());

    kiesScenario(*pagina, QStringLiteral("Overlijden"));
    EXPECT_EQ(wizard->ScenarioKind(), ScenarioSoort::Overlijden);
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    EXPECT_TRUE(pagina->Titel().startsWith(QStringLiteral("Resultaten "))) << pagina->Titel().toStdString();
    EXPECT_TRUE(pagina->Titel().endsWith(QStringLiteral(" bij Scenario Overlijden"))) << pagina->Titel().toStdString();
    EXPECT_TRUE(pagina->Omschrijving().startsWith(QStringLiteral("De heer "))) << pagina->Omschrijving().toStdString();
    EXPECT_EQ(v.cbScenarioJaar->GetText(), QString::number(referentie::kOverlijdenJaar));
    EXPECT_EQ(v.cmbxPersoon->GetValue(), 0);
    QTableView *tabel = v.Grid->Tabel();
    ASSERT_NE(tabel, nullptr);
    EXPECT_GE(tabel->model()->rowCount(), 20);
    // The adviser turns to net amounts: drawn again, not run again; the
    // chart shows the net income against the one wished for.
    const int runs = pagina->AantalBerekeningen();
    kiesUit(*pagina, QStringLiteral("cmbxNettoBruto"), QStringLiteral("Netto bedragen"));
    EXPECT_EQ(pagina->AantalBerekeningen(), runs);
    EXPECT_FALSE(v.Grafiek().series().isEmpty());
    EXPECT_EQ(v.Grafiek().title(), QStringLiteral("Scenario Overlijden grafisch"));
    EXPECT_TRUE(view.Tabs()->widget(tabResultaten)->isAncestorOf(v.getForm().pgCtrl)) << "the page stands on its tab";
    schermafdruk(QStringLiteral("-RSB1-overlijden"));

    // The cost overview and back: the death settings are as they were.
    kiesScenario(*pagina, QStringLiteral("Lasten overzicht"));
    EXPECT_TRUE(pagina->Titel().endsWith(QStringLiteral(" bij Lasten overzicht"))) << pagina->Titel().toStdString();
    EXPECT_FALSE(v.cbScenarioJaar->GetVisible());
    schermafdruk(QStringLiteral("-RSB1-lasten"));
    kiesScenario(*pagina, QStringLiteral("Overlijden"));
    EXPECT_TRUE(pagina->Titel().endsWith(QStringLiteral(" bij Scenario Overlijden")));
    EXPECT_EQ(v.cbScenarioJaar->GetText(), QString::number(referentie::kOverlijdenJaar));
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();

    closeAnalysis();
}

// The result page only looked at lets the adviser change tab without the
// warning that her input is lost; a choice she made there does warn.
TEST_F(ProgramResultaatScenario, ALookAtTheResultPageChangesTabWithoutAWarning)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    dialogs.clear();
    EXPECT_FALSE(pagina->Modified());
    EXPECT_TRUE(wizard->CanChangeTab());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    // Turning to the chart and back is looking too.
    QTabWidget &binnen = *pagina->Plane().getForm().pgCtrl;
    for (int tab = binnen.count() - 1; tab >= 0; --tab)
        if (binnen.isTabVisible(tab))
            binnen.setCurrentIndex(tab);
    run();
    zonderWaarschuwing(QStringLiteral("RSB.1, tabbladen"));

    kiesUit(*pagina, QStringLiteral("cmbxNettoBruto"), QStringLiteral("Netto bedragen"));
    metWaarschuwing(QStringLiteral("RSB.1"));
    closeAnalysis();
}

// Every tab of the reference household's current situation, of its advice
// and of its orientation, entered by a click on its tab and only looked at,
// lets the adviser click on to the next tab without the warning that her
// input is lost.
TEST_F(ProgramResultaatScenario, EachTabOnlyLookedAtIsLeftWithoutAWarning)
{
    // The node on the main page's tree and the tabs its road shows at least.
    const std::pair<int, int> wegen[] = {
        {DossierNode::kHuidigeSituatie, 6}, {DossierNode::kAdviesItem, 4}, {DossierNode::kOrientatie, 1}};
    for (const auto &[knoop, tabs] : wegen) {
        SCOPED_TRACE(knoop);
        openFromBrowse();
        pickAndGoForward(knoop);
        ASSERT_NE(wizard->CurrentPage(), nullptr) << dialogs.texts().join('|').toStdString();
        QStringList bezocht;
        for (int tab = tabKlantProfiel; tab <= tabRapportage; ++tab) {
            if (!wizard->View()->IsTabVisible(tab))
                continue;
            dialogs.clear();
            QTabBar *balk = wizard->View()->Tabs()->tabBar();
            QTest::mouseClick(balk, Qt::LeftButton, {}, balk->tabRect(tab).center());
            run();
            EXPECT_TRUE(dialogs.texts().isEmpty()) << "to " << tab << ": " << dialogs.texts().join('|').toStdString();
            ASSERT_EQ(wizard->View()->Tabs()->currentIndex(), tab) << bezocht.join('|').toStdString();
            const QString waar = wizard->View()->TabCaption(tab) + QLatin1Char(' ') + paginaCode();
            bezocht << waar;
            // With HDN validation off the tab shows the send page, which
            // says how to switch it on.
            if (tab == tabHDN) {
                auto *verzenden = page<HDNVerzendenPageControllerT>();
                ASSERT_NE(verzenden, nullptr) << waar.toStdString();
                EXPECT_TRUE(verzenden->Plane().NoSend->GetVisible()) << waar.toStdString();
            }
            zonderWaarschuwing(waar);
        }
        EXPECT_GE(bezocht.size(), tabs) << bezocht.join('|').toStdString();
        closeAnalysis();
    }
}

TEST_F(ProgramResultaatScenario, SavingAndDissavingOnLeadsToTheSavingPageAndTheResultAfterIt)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
    kiesScenario(*pagina, QStringLiteral("Pensioen (lang leven)"));
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    ASSERT_TRUE(v.chkbxSparenOntsparen->GetVisible());
    auto *vinkje = qobject_cast<QCheckBox *>(v.getForm().Controls().find(QStringLiteral("chkbxSparenOntsparen")));
    ASSERT_NE(vinkje, nullptr);
    vinkje->click();
    run();
    EXPECT_TRUE(v.chkbxSparenOntsparen->GetValue());

    forward();
    ASSERT_EQ(paginaCode(), QStringLiteral("SPB.1")) << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("sparen"));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabResultaten);
    schermafdruk(QStringLiteral("-SPB1"));
    // The saving pages end on the result after saving and dissaving.
    for (int stap = 0; stap < 5 && paginaCode() == QStringLiteral("SPB.1"); ++stap) {
        forward();
        if (paginaCode() == QStringLiteral("SPB.1"))
            zonderWaarschuwing(QStringLiteral("sparen, stap ") + QString::number(stap + 1));
    }
    auto *na = page<ResultaatScenarioBaseSpaarOntspaarPageControllerT>();
    ASSERT_NE(na, nullptr) << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("na sparen"));
    EXPECT_TRUE(na->Titel().endsWith(ResultaatScenarioBaseSpaarOntspaarPageControllerT::kNaSparen))
        << na->Titel().toStdString();
    EXPECT_FALSE(na->Plane().cmbScenarioKeuze->GetEnabled());
    schermafdruk(QStringLiteral("-RSB1-na-sparen"));

    closeAnalysis();
}

// The death scenario with "Tekorten oplossen door verzekeren" ticked: the
// choice of term-life insurances follows, the chosen policy's pages, and
// the death scenario again with the policy in it. The adviser entered the
// policy's figures before; the free-input product is chosen again.
class ProgramGatenORV : public ProgramResultaatScenario
{
protected:
    ProgramGatenORV()
    {
        fExtra = [](NewDossierDataT &aDossier) {
            RisicoVerzekeringDataT &polis = referentie::referentieAdvies(aDossier)
                                                .ScenarioOverlijden.getScenarioOverlijden()
                                                .specGaten.ORVConstructieLening1.getRisicoVerzekering();
            polis.Product.setValue(QStringLiteral("VIRV"));
            polis.Verzekerden.setValue(0);
            polis.BedragClient.setValue(100000.0);
            polis.DekkingClient.setValue(QStringLiteral("Gelijkblijvend"));
            polis.Premie.setValue(20.0);
            polis.Looptijd.setValue(20);
            polis.VrijeProduktnaam.setValue(QStringLiteral("Tekort ORV"));
            polis.BestaandMaatschappij.setValue(QStringLiteral("Demonstratie"));
        };
    }
};

TEST_F(ProgramGatenORV, TheDeathShortfallIsClosedWithATermLifePolicyAndShownAgain)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
    kiesScenario(*pagina, QStringLiteral("Overlijden"));
    ASSERT_TRUE(v.chkbxGaten->GetVisible());
    auto *vinkje = qobject_cast<QCheckBox *>(v.getForm().Controls().find(QStringLiteral("chkbxGaten")));
    ASSERT_NE(vinkje, nullptr);
    vinkje->click();
    run();
    EXPECT_TRUE(v.chkbxGaten->GetValue());

    forward();
    auto *keuze = page<SpecScenarioLosGatenORVPageControllerT>();
    ASSERT_NE(keuze, nullptr) << paginaCode().toStdString() << " " << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(paginaCode(), QStringLiteral("SGOL.1"));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabResultaten);
    StringControlAdapterT &ris1 = *keuze->Plane().cmbxRis1;
    ASSERT_GE(ris1.GetItemCount(), 2) << "the program's term-life products are offered";
    EXPECT_EQ(ris1.GetItems().front(), SpecScenarioLosGatenORVPageControllerT::kGeenSelectie);
    EXPECT_NE(ris1.GetItemIndex(), 0) << "the stored product is selected";
    EXPECT_EQ(keuze->Plane().cmbxRis2->GetItemIndex(), 0);
    schermafdruk(QStringLiteral("-SGOL1"));
    zonderWaarschuwing(QStringLiteral("keuze ORV"));

    // The policy's pages, then the result with the policy.
    QStringList codes;
    for (int stap = 0; stap < 6 && !page<ResultaatScenarioGatenORVPageControllerT>(); ++stap) {
        const WizardPageControllerT *voor = wizard->CurrentPage();
        forward();
        codes << paginaCode();
        zonderWaarschuwing(codes.last());
        ASSERT_NE(wizard->CurrentPage(), voor) << "the page refused: " << codes.join(',').toStdString() << " "
                                               << dialogs.texts().join('|').toStdString();
        if (codes.size() == 1)
            schermafdruk(QStringLiteral("-SGOL1-polis"));
    }
    auto *na = page<ResultaatScenarioGatenORVPageControllerT>();
    ASSERT_NE(na, nullptr) << codes.join(',').toStdString() << " " << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("na tekorten ORV"));
    EXPECT_TRUE(codes.front().startsWith(QStringLiteral("RV."))) << codes.join(',').toStdString();
    EXPECT_TRUE(na->Titel().endsWith(ResultaatScenarioGatenORVPageControllerT::kNaTekorten)) << na->Titel().toStdString();
    EXPECT_TRUE(na->Titel().contains(ScenarioLosGatenORVProcessControllerT::kTitel)) << na->Titel().toStdString();
    EXPECT_EQ(paginaCode(), QStringLiteral("RSB.1"));
    EXPECT_FALSE(na->Plane().cmbScenarioKeuze->GetEnabled());
    ASSERT_NE(na->Recalculatie(), nullptr);
    const SpecificatieORVGatenFieldT *gaten = na->Recalculatie()->ORVGaten;
    ASSERT_NE(gaten, nullptr) << "the run takes the policies";
    EXPECT_FALSE(gaten->ORVConstructieLening1.getRisicoVerzekering().Product.getValue().isEmpty());
    EXPECT_TRUE(gaten->ORVConstructieLening2.getRisicoVerzekering().Product.getValue().isEmpty());
    schermafdruk(QStringLiteral("-RSB1-na-tekorten"));

    closeAnalysis();
}

// The disability scenario with "Tekorten oplossen door verzekeren" ticked:
// the choice of housing-cost insurances follows, the chosen Cardif policy's
// page, and the disability scenario again with the policy in it; the
// advice's own income protection stays as it was.
class ProgramGatenZAO : public ProgramResultaatScenario
{
protected:
    ProgramGatenZAO()
    {
        fExtra = [](NewDossierDataT &aDossier) {
            AOVDataT &polis = referentie::referentieAdvies(aDossier)
                                  .ScenarioZAO.getScenarioZAO()
                                  .specGaten.AOVConstructieLos1.getAOV();
            polis.Verzekerden.setValue(0);
            polis.Dekking.setValue(0);
            polis.VerzekerdBedrag.setValue(700.0);
            polis.Looptijd.setValue(10);
            polis.Contractduur.setValue(10);
        };
    }
};

TEST_F(ProgramGatenZAO, TheDisabilityShortfallIsClosedWithACardifPolicyAndShownAgain)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
    kiesScenario(*pagina, QStringLiteral("Arbeidsongeschiktheid"));
    ASSERT_NE(pagina->Recalculatie(), nullptr);
    const HypotheekBerekeningItemDataT *advies = pagina->Recalculatie()->AdviesItem;
    ASSERT_NE(advies, nullptr);
    const AOVDataT &eigen = advies->HypotheekConstructie.getHypConstructie().WoonAOV.getAOV();
    const int eigenProduct = eigen.Product.getValue();
    const double eigenBedrag = eigen.VerzekerdBedrag.getValue();
    ASSERT_TRUE(v.chkbxGaten->GetVisible());
    auto *vinkje = qobject_cast<QCheckBox *>(v.getForm().Controls().find(QStringLiteral("chkbxGaten")));
    ASSERT_NE(vinkje, nullptr);
    vinkje->click();
    run();
    EXPECT_TRUE(v.chkbxGaten->GetValue());

    forward();
    auto *keuze = page<SpecScenarioLosGatenZAOPageControllerT>();
    ASSERT_NE(keuze, nullptr) << paginaCode().toStdString() << " " << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(paginaCode(), QStringLiteral("SGZL.1"));
    zonderWaarschuwing(QStringLiteral("keuze AOV"));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabResultaten);
    auto *aov1 = qobject_cast<QComboBox *>(keuze->Plane().Form().Controls().find(QStringLiteral("cmbxAOV1")));
    ASSERT_NE(aov1, nullptr);
    EXPECT_EQ(aov1->count(), 8) << "the housing-cost products of the disability scenario";
    EXPECT_FALSE(keuze->Plane().cmbxAOV2->GetEnabled()) << "the second waits for the first";
    const int cardif = aov1->findText(QStringLiteral("Cardif Hypotheek Opvang Polis"));
    ASSERT_GE(cardif, 0);
    aov1->setCurrentIndex(cardif);
    run();
    EXPECT_TRUE(keuze->Plane().cmbxAOV2->GetEnabled());
    schermafdruk(QStringLiteral("-SGZL1"));

    // The policy's page, then the result with the policy.
    QStringList codes;
    for (int stap = 0; stap < 6 && !page<ResultaatScenarioGatenAOVPageControllerT>(); ++stap) {
        const WizardPageControllerT *voor = wizard->CurrentPage();
        forward();
        codes << paginaCode();
        zonderWaarschuwing(codes.last());
        ASSERT_NE(wizard->CurrentPage(), voor) << "the page refused: " << codes.join(',').toStdString() << " "
                                               << dialogs.texts().join('|').toStdString();
        if (page<AOVCardifPageControllerT>())
            schermafdruk(QStringLiteral("-SGZL1-polis"));
    }
    auto *na = page<ResultaatScenarioGatenAOVPageControllerT>();
    ASSERT_NE(na, nullptr) << codes.join(',').toStdString() << " " << dialogs.texts().join('|').toStdString();
    zonderWaarschuwing(QStringLiteral("na tekorten AOV"));
    EXPECT_EQ(codes.front(), QStringLiteral("AO.3")) << codes.join(',').toStdString();
    EXPECT_TRUE(na->Titel().endsWith(ResultaatScenarioGatenAOVPageControllerT::kNaTekorten)) << na->Titel().toStdString();
    EXPECT_TRUE(na->Titel().contains(ScenarioLosGatenZAOProcessControllerT::kTitel)) << na->Titel().toStdString();
    EXPECT_EQ(paginaCode(), QStringLiteral("RSB.1"));
    EXPECT_FALSE(na->Plane().cmbScenarioKeuze->GetEnabled());
    ASSERT_NE(na->Recalculatie(), nullptr);
    ASSERT_NE(na->Resultaten(), nullptr) << na->Fout().toStdString();
    const SpecificatieAOVGatenFieldT *gaten = na->Recalculatie()->AOVGaten;
    ASSERT_NE(gaten, nullptr) << "the run takes the policies";
    EXPECT_EQ(gaten->AOVConstructieLos1.getAOV().Product.getValue(), 2);
    EXPECT_TRUE(gaten->AOVConstructieLos2.getAOV().isLeeg());
    EXPECT_NE(na->Recalculatie()->AdviesItem, advies) << "the run works on a copy";
    EXPECT_EQ(eigen.Product.getValue(), eigenProduct);
    EXPECT_EQ(eigen.VerzekerdBedrag.getValue(), eigenBedrag);
    schermafdruk(QStringLiteral("-RSB1-na-tekorten-ao"));

    closeAnalysis();
}

// The annuity shortfall of the calculation: on the dashboard the adviser
// turns the tile of the annuities on, the tab "Lijfrente" shows and offers
// the choice SGLR.1; with the household's annuity being built up the
// payout definition leads to LU.1.
class ProgramGatenLR : public ProgramResultaatScenario
{
protected:
    ProgramGatenLR()
    {
        fExtra = [](NewDossierDataT &aDossier) {
            referentie::referentieAdvies(aDossier).getScenariosVervolg().Heeftlijfrentegaten.setValue(true);
            AnalyseBestaandeVoorzieningenDataT &bv =
                aDossier.HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
            LijfrenteDataT &lijfrente = bv.BestaandeLijfrentesNew.addNew();
            lijfrente.isOpbouw.setValue(true);
            lijfrente.OpbouwGUID.setValue(QStringLiteral("{bestaande-lijfrente}"));
            lijfrente.OpbouwProductNaam.setValue(QStringLiteral("Polder Lijfrente Opbouw"));
            lijfrente.OpbouwEindkapitaal.setValue(60000.0);
            lijfrente.OpbouwEindDatum.setValue(MakeDate(1, 6, 2040));
            bv.AantalBestaandeLijfrentesNew.setValue(bv.BestaandeLijfrentesNew.getCount());
        };
    }
};

TEST_F(ProgramGatenLR, TheAnnuityTileShowsTheTabWithTheChoiceAndThePayoutPage)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    auto *dashboard = page<InventarisatiePageControllerT>();
    ASSERT_NE(dashboard, nullptr) << paginaCode().toStdString() << " " << dialogs.texts().join('|').toStdString();
    TegelKnopT *tegel = dashboard->Plane().Form().Knop(QStringLiteral("chkbxSparenOntsparenBox1"));
    ASSERT_NE(tegel, nullptr);
    if (!tegel->aan())
        tegel->click();
    run();
    selectTab(tabLijfrente);
    auto *keuze = page<SpecScenarioGatenLRPageControllerT>();
    ASSERT_NE(keuze, nullptr) << paginaCode().toStdString() << " " << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(paginaCode(), QStringLiteral("SGLR.1"));
    zonderWaarschuwing(QStringLiteral("keuze LR"));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabLijfrente);
    EXPECT_EQ(wizard->View()->TabCaption(tabLijfrente), QStringLiteral("Lijfrente"));
    TfrmScenarioLRGatenSelectie &f = keuze->Plane().Form();
    ASSERT_TRUE(f.btnDefinitie->isEnabled()) << "the household builds up an annuity";
    f.btnDefinitie->click();
    run();
    schermafdruk(QStringLiteral("-SGLR1"));

    forward();
    auto *uitkering = page<LijfrenteUitkeringPageControllerT>();
    ASSERT_NE(uitkering, nullptr) << paginaCode().toStdString() << " " << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(paginaCode(), QStringLiteral("LU.1"));
    zonderWaarschuwing(QStringLiteral("uitkering LR"));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabLijfrente);
    // The reference household's own annuity and the one added here.
    const QStringList lijfrentes = uitkering->Plane().cmbxLijfrenteKeuze->GetItems();
    EXPECT_EQ(lijfrentes.size(), 2) << lijfrentes.join('|').toStdString();
    EXPECT_TRUE(lijfrentes.contains(QStringLiteral("Polder Lijfrente Opbouw"))) << lijfrentes.join('|').toStdString();
    EXPECT_NE(uitkering->Plane().lblUitkering->GetCaption(), LijfrenteUitkeringPageControllerT::kGeenUitkering);
    schermafdruk(QStringLiteral("-LU1"));
}

// The disability section of the household's profile is on: its tab beside
// the table of the disability scenario, filled and left, asks the question
// still open first, and keeps what was answered.
class ProgramProfielTabs : public ProgramResultaatScenario
{
protected:
    ProgramProfielTabs()
    {
        fExtra = [](NewDossierDataT &aDossier) {
            aDossier.HuidigeSituatie.getHuidigeSituatie()
                .AlgemeneGegevens.getAnalyseAlgemeen()
                .KlantProfielNew.getKlantProfielNew()
                .Arbeidsongeschiktheid.setValue(true);
        };
    }
};

TEST_F(ProgramProfielTabs, TheDisabilityProfileTabIsFilledAndLeftWithTheOpenQuestionAskedFirst)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    kiesScenario(*pagina, QStringLiteral("Arbeidsongeschiktheid"));
    QTabWidget &tabs = *pagina->Plane().getForm().pgCtrl;
    const int profielTab = TfrmResultaatScenarioBase::tabKlantprofielAO;
    ASSERT_TRUE(tabs.isTabVisible(profielTab));
    EXPECT_EQ(tabs.tabText(profielTab), QStringLiteral("Klantprofiel Arbeidsongeschiktheid"));
    tabs.setCurrentIndex(profielTab);
    run();

    const ProfielAdaptersT &adapters = pagina->ProfielTabs().adapters();
    const std::pair<const char *, int> antwoorden[] = {{"rgpAOQ1", 1}, {"rgpAOQ2", 2}, {"rgpAOQ3", 5},
                                                       {"rgpAOQ5", 11}, {"rgpAOQ6", 15}, {"rgpAOQ7", 18}};
    for (const auto &[control, waarde] : antwoorden) {
        EnumerationControlAdapterT *vraag = adapters.vragen.at(QLatin1String(control));
        vraag->SetValue(waarde);
        pagina->Changed(vraag);
    }
    schermafdruk(QStringLiteral("-RSB1-klantprofiel-ao"));
    dialogs.clear();
    dialogs.addAnswer(IDNO);
    tabs.setCurrentIndex(TfrmResultaatScenarioBase::tabTabel);
    run();
    ASSERT_GE(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts().front(), QStringLiteral("Vraag ao.4 is nog niet beantwoord. Doorgaan?"));
    EXPECT_EQ(tabs.currentIndex(), profielTab);

    EnumerationControlAdapterT *ao4 = adapters.vragen.at(QStringLiteral("rgpAOQ4"));
    ao4->SetValue(8);
    pagina->Changed(ao4);
    dialogs.clear();
    tabs.setCurrentIndex(TfrmResultaatScenarioBase::tabTabel);
    run();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(tabs.currentIndex(), int(TfrmResultaatScenarioBase::tabTabel));
    // Back on the tab, the answers come from the dossier.
    tabs.setCurrentIndex(profielTab);
    run();
    EXPECT_EQ(ao4->GetValue(), 8);

    closeAnalysis();
}

TEST_F(ProgramResultaatScenario, TheNumbersButtonsOpenTheYearOverviewAndTheYearComparison)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
    kiesScenario(*pagina, QStringLiteral("Overlijden"));
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    const int clientLeeftijd = pagina->Resultaten()->getClientLeeftijd();
    QTableView *tabel = v.Grid->Tabel();
    ASSERT_NE(tabel, nullptr);
    // The adviser selects the fifth year of the table.
    tabel->setCurrentIndex(tabel->model()->index(4, 0));

    QString titel, jaar, paginaCode, kolom1, kolom2;
    int kolommen = 0;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        QApplication::processEvents();
        const QString file = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
        auto *venster = qobject_cast<TResultaatJaarFormBase *>(&aVenster);
        if (!venster)
            return int(QDialog::Rejected);
        if (!file.isEmpty()) {
            EXPECT_TRUE(venster->grab().save(QString(file).replace(
                QStringLiteral(".png"), QStringLiteral("-") + venster->objectName() + QStringLiteral(".png"))));
        }
        titel = venster->windowTitle();
        jaar = venster->jaarEdit->text();
        paginaCode = venster->lblFrmNummer()->text();
        QTableWidget *grid = venster->grdVermogenOverzicht;
        kolommen = grid->columnCount();
        kolom1 = grid->item(0, 2) ? grid->item(0, 2)->text() : QString();
        kolom2 = grid->item(0, 3) ? grid->item(0, 3)->text() : QString();
        return int(QDialog::Accepted);
    });

    qobject_cast<QPushButton *>(v.getForm().btnGetallen)->click();
    run();
    ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("ResultaatJaarOverzichtForm")});
    EXPECT_EQ(paginaCode, QStringLiteral("JR.1"));
    EXPECT_EQ(jaar, QString::number(CurrentYear() + 4));
    EXPECT_TRUE(titel.contains(QStringLiteral(" - Jaaroverzicht (leeftijd cliënt: ") +
                               QString::number(clientLeeftijd + 4)))
        << titel.toStdString();
    EXPECT_EQ(kolommen, 10);
    EXPECT_EQ(kolom1, QString::number(CurrentYear() + 4));

    qobject_cast<QPushButton *>(v.getForm().btnVergelijk)->click();
    run();
    ASSERT_EQ(runner.shown().size(), 2);
    EXPECT_EQ(runner.shown().at(1), QStringLiteral("ResultaatJaarVergelijkenForm"));
    EXPECT_EQ(kolommen, 4) << "two runs side by side";
    EXPECT_EQ(kolom1, QStringLiteral("Situatie zonder Scenario"));
    EXPECT_EQ(kolom2, QStringLiteral("Situatie met Scenario"));
    EXPECT_EQ(jaar, QString::number(CurrentYear() + 4));

    // The plain scenario compares the current situation with the advice.
    kiesScenario(*pagina, QStringLiteral("Lasten overzicht"));
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    qobject_cast<QPushButton *>(v.getForm().btnVergelijk)->click();
    run();
    ASSERT_EQ(runner.shown().size(), 3);
    EXPECT_EQ(kolommen, 4);
    EXPECT_EQ(kolom1, QStringLiteral("Huidige situatie"));
    EXPECT_EQ(kolom2, QStringLiteral("Nieuwe situatie"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();

    closeAnalysis();
}


// The reference household with the partner's DUO loan (SF35, 32.000 taken
// up from 2020, 27.500 left at 2,29 %): in the death of the client the loan
// stays hers, and the year overview of the scenario tab owes it as a debt
// beside the loan parts, as the documents' year table does.
class ProgramJaaroverzichtStudieschuld : public ProgramResultaatScenario
{
protected:
    ProgramJaaroverzichtStudieschuld()
    {
        fExtra = [](NewDossierDataT &aDossier) {
            AnalyseInkomenDataT &inkomen = aDossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getObject();
            VerplichtingBKRDataT &duo = inkomen.Verplichtingen.addNew();
            duo.Soort.setValue(7);
            duo.Contractant.setValue(1);
            duo.Limiet.setValue(32000.0);
            duo.UitstaandSaldo.setValue(27500.0);
            duo.Rente.setValue(2.29);
            duo.StudieAflossysteem.setValue(0);
            duo.Ingangsdatum.setValue(MakeDate(1, 1, 2020));
            inkomen.SpecInkomenPartner.VerplichtingenOverig.setValue(true);
        };
    }
};

TEST_F(ProgramJaaroverzichtStudieschuld, TheYearOverviewOwesTheStudentLoanBesideTheLoanParts)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    kiesScenario(*pagina, QStringLiteral("Overlijden"));
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    QTableView *tabel = pagina->Plane().Grid->Tabel();
    ASSERT_NE(tabel, nullptr);
    tabel->setCurrentIndex(tabel->model()->index(4, 0));

    QStringList namen;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        QApplication::processEvents();
        auto *venster = qobject_cast<TResultaatJaarFormBase *>(&aVenster);
        if (!venster)
            return int(QDialog::Rejected);
        QTableWidget *grid = venster->grdVermogenOverzicht;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int k = 0; k < 2; ++k)
                if (grid->item(r, k))
                    namen << grid->item(r, k)->text().trimmed();
        return int(QDialog::Accepted);
    });
    qobject_cast<QPushButton *>(pagina->Plane().getForm().btnGetallen)->click();
    run();
    ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("ResultaatJaarOverzichtForm")});

    const VerplichtingenBKRFieldT &kredieten =
        pagina->getHuidigeSituatieField()->getHuidigeSituatie().InkomenGegevens.getVerplichtingen();
    ASSERT_GT(kredieten.getCount(), 0);
    const QString duo = VerplichtingNaam(kredieten.getItems(kredieten.getCount() - 1));
    ASSERT_FALSE(duo.isEmpty());
    EXPECT_TRUE(namen.contains(duo)) << duo.toStdString() << '\n' << namen.join('|').toStdString();
    EXPECT_TRUE(namen.contains(QStringLiteral("Schuld"))) << namen.join('|').toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();

    closeAnalysis();
}

// The reference household's calculation itself, opened from the main page's
// tree, with the death, disability and unemployment checklists chosen for
// the report: its tab "Scenario's" offers the scenarios switched on at the
// calculation's start, each with its person and year, and each chosen
// checklist beside the table of its scenario.
class ProgramScenariosVanBerekening : public ProgramResultaatScenario
{
protected:
    ProgramScenariosVanBerekening()
    {
        fExtra = [](NewDossierDataT &aDossier) {
            RapportageAdviesDataT &keuzes = referentie::referentieAdvies(aDossier).RapportageAdvies.getRapportageAdvies();
            keuzes.AFMAdviesInPFAVerwerken.setValue(1);
            keuzes.AFMOverlijdensrisicoverzekering.setValue(true);
            keuzes.AFMArbeidsongeschiktheidsverzekering.setValue(true);
            keuzes.AFMWerkeloosheidsverzekering.setValue(true);
        };
    }
};

TEST_F(ProgramScenariosVanBerekening, TheTabOffersEachScenarioWithItsPersonYearAndChecklist)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kAdviesItem);
    ASSERT_NE(wizard->CurrentPage(), nullptr) << dialogs.texts().join('|').toStdString();
    QTabBar *balk = wizard->View()->Tabs()->tabBar();
    QTest::mouseClick(balk, Qt::LeftButton, {}, balk->tabRect(tabResultaten).center());
    run();
    auto *pagina = page<ResultaatScenarioBasePageControllerT>();
    ASSERT_NE(pagina, nullptr) << paginaCode().toStdString() << " " << dialogs.texts().join('|').toStdString();
    ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
    EXPECT_TRUE(pagina->Titel().startsWith(QStringLiteral("Resultaten Hypotheekberekening")))
        << pagina->Titel().toStdString();
    ASSERT_TRUE(v.cmbScenarioKeuze->GetVisible()) << "the scenario is picked on the page";
    EXPECT_EQ(v.cmbScenarioKeuze->GetItems(),
              (QStringList{QStringLiteral("Lasten overzicht"), QStringLiteral("Pensioen (lang leven)"),
                           QStringLiteral("Arbeidsongeschiktheid"), QStringLiteral("Overlijden"),
                           QStringLiteral("Eerder stoppen met werken"), QStringLiteral("Werkloosheid")}));

    const struct
    {
        const char *scenario;
        int soort;
        int checklist;
    } gevallen[] = {
        {"Overlijden", ScenarioSoort::Overlijden, TfrmResultaatScenarioBase::tabChecklistOL},
        {"Arbeidsongeschiktheid", ScenarioSoort::AO, TfrmResultaatScenarioBase::tabChecklistAO},
        {"Werkloosheid", ScenarioSoort::WW, TfrmResultaatScenarioBase::tabChecklistWW},
    };
    QTabWidget &tabs = *v.getForm().pgCtrl;
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.scenario);
        kiesScenario(*pagina, QString::fromLatin1(g.scenario));
        EXPECT_EQ(wizard->ScenarioKind(), g.soort);
        ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
        EXPECT_TRUE(pagina->Titel().endsWith(ScenarioKeuzes::kopNaam(g.soort))) << pagina->Titel().toStdString();
        EXPECT_TRUE(v.cmbxPersoon->GetVisible());
        EXPECT_TRUE(v.cbScenarioJaar->GetVisible());
        for (const int checklist : {int(TfrmResultaatScenarioBase::tabChecklistOL),
                                    int(TfrmResultaatScenarioBase::tabChecklistAO),
                                    int(TfrmResultaatScenarioBase::tabChecklistWW)})
            EXPECT_EQ(tabs.isTabVisible(checklist), checklist == g.checklist) << checklist;
    }

    // The partner and another year, run again with "Herberekenen".
    auto *persoon = qobject_cast<QComboBox *>(v.getForm().Controls().find(QStringLiteral("cmbxPersoon")));
    ASSERT_NE(persoon, nullptr);
    ASSERT_GE(persoon->count(), 2) << "the household has a partner";
    persoon->setCurrentIndex(1);
    run();
    EXPECT_EQ(pagina->Persoon(), 1);
    const QString jaar = QString::number(referentie::kWWJaar + 2);
    kiesUit(*pagina, QStringLiteral("cbScenarioJaar"), jaar);
    const int runs = pagina->AantalBerekeningen();
    auto *herberekenen = qobject_cast<QPushButton *>(v.getForm().btnUpdate);
    ASSERT_NE(herberekenen, nullptr);
    herberekenen->click();
    run();
    EXPECT_GT(pagina->AantalBerekeningen(), runs);
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    EXPECT_EQ(v.cbScenarioJaar->GetText(), jaar);
    schermafdruk(QStringLiteral("-RSB1-berekening-ww-partner"));

    closeAnalysis();
}

// The couple's joint savings of € 25.000 (no interest) in the death
// scenario's year overview (button "Getallen"), tab "Belastingoverzicht":
// each has half in box 3 while both live; from the year after the client's death in 2030 the
// partner owns all of it, as the tax counts it, and the client's column
// holds none.
class ProgramOverlijdenBox3 : public ProgramResultaatScenario
{
protected:
    ProgramOverlijdenBox3()
    {
        fExtra = [](NewDossierDataT &aDossier) {
            AnalyseHuidigVermogenDataT &spaar = aDossier.HuidigeSituatie.getHuidigeSituatie()
                                                    .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                                                    .BestaandeSpaartegoeden.addNew();
            spaar.Omschrijving.setValue(QStringLiteral("Spaarrekening"));
            spaar.Eigenaar.setValue(2);
            spaar.HuidigeWaarde.setValue(25000.0);
            spaar.Rendement.setValue(0.0);
            aDossier.HuidigeSituatie.getHuidigeSituatie()
                .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen()
                .AantalBestaandeSpaartegoeden.setValue(1);
        };
    }
};

TEST_F(ProgramOverlijdenBox3, AfterTheClientsDeathTheJointSavingsStandUnderThePartner)
{
    ResultaatScenarioBasePageControllerT *pagina = naarScenarios();
    ASSERT_NE(pagina, nullptr) << dialogs.texts().join('|').toStdString();
    ResultaatScenarioBaseViewPlaneT &v = pagina->Plane();
    kiesScenario(*pagina, QStringLiteral("Overlijden"));
    ASSERT_NE(pagina->Resultaten(), nullptr) << pagina->Fout().toStdString();
    QTableView *tabel = v.Grid->Tabel();
    ASSERT_NE(tabel, nullptr);
    // The year of the death and the year after, in the overview's first two
    // columns.
    const int eerste = referentie::kOverlijdenJaar - CurrentYear();
    ASSERT_GE(eerste, 0);
    tabel->setCurrentIndex(tabel->model()->index(eerste, 0));

    // Each person's box-3 assets, the line "Vermogensbestanddelen voor
    // forfaitair rendement": the cells of its two columns.
    QMap<QString, QStringList> spaargeld;
    QStringList jaren;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        QApplication::processEvents();
        auto *venster = qobject_cast<TResultaatJaarFormBase *>(&aVenster);
        if (!venster)
            return int(QDialog::Rejected);
        // The adviser turns to the tab "Belastingoverzicht".
        venster->pgctrl->setCurrentWidget(venster->tbshtBelasting);
        QApplication::processEvents();
        QTableWidget *grid = venster->grdBelastingOverzicht;
        const auto tekst = [grid](int aRij, int aKolom) {
            return grid->item(aRij, aKolom) ? grid->item(aRij, aKolom)->text().trimmed() : QString();
        };
        for (int k = 2; k < 4; ++k)
            jaren << (venster->grdVermogenOverzicht->item(0, k) ? venster->grdVermogenOverzicht->item(0, k)->text()
                                                                 : QString());
        QString persoon;
        for (int r = 0; r < grid->rowCount(); ++r) {
            for (int k = 0; k < 2; ++k)
                if (tekst(r, k) == QStringLiteral("Cliënt") || tekst(r, k) == QStringLiteral("Partner"))
                    persoon = tekst(r, k);
            if (tekst(r, 1) == QStringLiteral("Vermogensbestanddelen voor forfaitair rendement"))
                spaargeld[persoon] = QStringList{tekst(r, 2), tekst(r, 3)};
        }
        return int(QDialog::Accepted);
    });
    qobject_cast<QPushButton *>(v.getForm().btnGetallen)->click();
    run();
    ASSERT_EQ(runner.shown(), QStringList{QStringLiteral("ResultaatJaarOverzichtForm")});
    ASSERT_EQ(jaren, (QStringList{QString::number(referentie::kOverlijdenJaar),
                                  QString::number(referentie::kOverlijdenJaar + 1)}));
    EXPECT_EQ(spaargeld.value(QStringLiteral("Cliënt")).join('|').toStdString(), "€ 12.500|€ 0")
        << "the client's half in the year of his death, none after it";
    EXPECT_EQ(spaargeld.value(QStringLiteral("Partner")).join('|').toStdString(), "€ 12.500|€ 25.000");
    closeAnalysis();
}

} // namespace
