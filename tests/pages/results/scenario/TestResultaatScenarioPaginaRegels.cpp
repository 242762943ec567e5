// The scenario result page's rules beside the table: the break-even figures
// of a refinancing, what gaps in box 3 and a self-employed person without a
// salary hide, the advice marked as run for the report, the print of the
// table, and a run that fails saying so on the page.

#include "pages/results/scenario/ResultaatScenarioPagina.h"

#include "analysis/factory/FactoryExtensions.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/base/Exceptions.h"
#include "core/platform/PlatformPaths.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelInkomensvorming.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelKlantProfiel.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"
#include "tests/pages/results/scenario/RsbPaginaTestSupport.h"
#include "tests/shell/startup/PageLayoutCheck.h"
#include "ui/controls/FormRunner.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using RsbViewT = ResultaatScenarioBaseViewPlaneT;

class RsbRegelsTest : public rsb_test::RsbPaginaTestT
{
protected:
    void kies(const QString &aScenario)
    {
        v().cmbScenarioKeuze->SetText(aScenario);
        fPagina.Changed(v().cmbScenarioKeuze);
    }
    HypotheekBerekeningItemDataT &adviesItem() { return referentie::referentieAdvies(*fDossier); }
};

// The refinancing of the reference home saves 25,000 within the ten fixed
// years against costs of 5,500, earned back after 26 months.
TEST_F(RsbRegelsTest, TheCostOverviewOfARefinancingShowsItsBreakEvenPoint)
{
    scenarios_test::maakOversluiting(*fDossier);
    open();
    ASSERT_EQ(v().cmbScenarioKeuze->GetText(), QStringLiteral("Lasten overzicht"));
    ASSERT_NE(fPagina.Resultaten(), nullptr) << fPagina.Fout().toStdString();
    EXPECT_TRUE(v().IsScenarioTabVisible(RsbViewT::kTabBreakEven));
    EXPECT_EQ(v().lblBesparingPerMaand->GetCaption(), FormatBedragKaal(19500.0 / 120, true));
    EXPECT_EQ(v().lblBesparingTotaal->GetCaption(),
              FormatBedragKaal(19500.0, true) + QStringLiteral("   (kortste RVP is 120 maanden)"));
    EXPECT_TRUE(v().lblBesparingTotaal->GetCaption().startsWith(QStringLiteral("€ 19.500")))
        << v().lblBesparingTotaal->GetCaption().toStdString();
    EXPECT_EQ(v().lblTerugVerdientijdInMaanden->GetCaption(), QStringLiteral("26"));
    EXPECT_TRUE(v().lblBepUitleg->GetCaption().startsWith(
        QStringLiteral("Het voordeel is de rentebesparing tot het einde van de kortste rentevaste periode "
                       "(€ 25.000) min de kosten van oversluiten (€ 5.500), verdeeld over 120 maanden.")))
        << v().lblBepUitleg->GetCaption().toStdString();

    // At 1280 x 800 every text of the tab is whole.
    TfrmResultaatScenarioBase &form = v().getForm();
    form.resize(1280, 800);
    form.show();
    auto *tab = form.findChild<QWidget *>(RsbViewT::kTabBreakEven);
    ASSERT_NE(tab, nullptr);
    form.pgScenControl->setCurrentWidget(tab);
    QApplication::processEvents();
    page_layout::expectTidy({form.findChild<QGroupBox *>(QStringLiteral("pnlBep"))});
    const QString schot = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!schot.isEmpty()) {
        EXPECT_TRUE(form.grab().save(schot));
    }
    form.hide();

    // Another scenario has no break-even figures.
    kies(QStringLiteral("Overlijden"));
    EXPECT_FALSE(v().IsScenarioTabVisible(RsbViewT::kTabBreakEven));
}

TEST(RsbBreakEvenUitleg, AnAdvantageOfZeroSaysWhyBesideTheSavingAndTheCosts)
{
    ResultaatOversluitenT o;
    o.actief = true;
    o.maanden = 120;
    o.besparingEindeRVP = 6812;
    o.kosten = 9483;
    const QString tekst = ResultaatScenarioBasePageControllerT::BreakEvenUitleg(o);
    EXPECT_TRUE(tekst.contains(QStringLiteral("(€ 6.812) min de kosten van oversluiten (€ 9.483)"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("daarom is het voordeel € 0"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("telt hier niet mee")));
    o.besparingEindeRVP = 25000;
    o.kosten = 5500;
    o.voordeel = 19500;
    EXPECT_FALSE(ResultaatScenarioBasePageControllerT::BreakEvenUitleg(o).contains(QStringLiteral("daarom")));
    // The line ends with the rate assumed for the old loan after its period.
    o.huidigeRenteTekst = QStringLiteral("Voor de huidige hypotheek is ... daarna met 3,80 %, de rente na de rentevaste periode.");
    EXPECT_TRUE(ResultaatScenarioBasePageControllerT::BreakEvenUitleg(o).endsWith(QStringLiteral(" ") + o.huidigeRenteTekst));
}

TEST_F(RsbRegelsTest, APurchaseHasNoBreakEvenPoint)
{
    open();
    ASSERT_NE(fPagina.Resultaten(), nullptr) << fPagina.Fout().toStdString();
    EXPECT_FALSE(v().IsScenarioTabVisible(RsbViewT::kTabBreakEven));
}

// Gaps in box 3: the income after the pension comes from the saving and
// dissaving periods, not from the desired income of the table.
TEST_F(RsbRegelsTest, GapsInBox3HideTheDesiredIncomeOfStoppingEarlyAndLongLife)
{
    const struct
    {
        bool box3;
        const char *scenario;
        bool gewenstInkomen;
        bool sparen;
        bool gaten;
    } gevallen[] = {
        {true, "Pensioen (lang leven)", false, true, false},
        {true, "Eerder stoppen met werken", false, true, false},
        {false, "Pensioen (lang leven)", true, true, false},
        {true, "Overlijden", true, false, true},
        {true, "Lasten overzicht", true, false, false},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(std::string(g.scenario) + (g.box3 ? " met box 3" : ""));
        adviesItem().getScenariosVervolg().Heeftbox3gaten.setValue(g.box3);
        open();
        kies(QString::fromUtf8(g.scenario));
        EXPECT_EQ(v().edtGewenstInkomen->GetVisible(), g.gewenstInkomen);
        EXPECT_EQ(v().chkbxSparenOntsparen->GetVisible(), g.sparen);
        EXPECT_EQ(v().chkbxGaten->GetVisible(), g.gaten);
        EXPECT_EQ(v().IsScenarioTabVisible(RsbViewT::kTabGewenstNBI),
                  QString::fromUtf8(g.scenario) != QStringLiteral("Lasten overzicht"));
    }
}

// A self-employed person without a salary has no employee's disability
// insurance: its panel stays hidden; the disability tab stays.
TEST_F(RsbRegelsTest, DisabilityOfASelfEmployedPersonWithoutSalaryHidesTheEmployeePanel)
{
    open();
    kies(QStringLiteral("Arbeidsongeschiktheid"));
    EXPECT_TRUE(v().pnlAO->GetVisible());
    EXPECT_TRUE(v().IsScenarioTabVisible(RsbViewT::kTabScenariosAO));

    SpecificatieInkomenFieldT &spec = fDossier->HuidigeSituatie.getHuidigeSituatie()
                                          .InkomenGegevens.getAnalyseInkomen()
                                          .SpecInkomenClient;
    spec.InkomenZelfstandige.setValue(true);
    spec.InkomenLoon.setValue(false);
    open();
    kies(QStringLiteral("Arbeidsongeschiktheid"));
    EXPECT_FALSE(v().pnlAO->GetVisible());
    EXPECT_TRUE(v().IsScenarioTabVisible(RsbViewT::kTabScenariosAO));

    // With a salary beside the business the panel is back.
    spec.InkomenLoon.setValue(true);
    fPagina.Changed(nullptr);
    EXPECT_TRUE(v().pnlAO->GetVisible());
    kies(QStringLiteral("Overlijden"));
    EXPECT_FALSE(v().IsScenarioTabVisible(RsbViewT::kTabScenariosAO));
}

// Once run, the advice's scenarios may be opened on their own and reported.
TEST_F(RsbRegelsTest, ARunMarksTheAdviceReadyForItsScenarios)
{
    ASSERT_FALSE(adviesItem().getScenariosVervolg().ready4Scenarios.getValue());
    open();
    ASSERT_NE(fPagina.Resultaten(), nullptr) << fPagina.Fout().toStdString();
    EXPECT_TRUE(adviesItem().getScenariosVervolg().ready4Scenarios.getValue());
    // The page on the advice leaves the current situation's own mark alone.
    EXPECT_FALSE(fDossier->HuidigeSituatie.getHuidigeSituatie().ready4Scenarios.getValue());
}

// Shown, the page asks the standard client profile with its motivations.
TEST_F(RsbRegelsTest, ShownThePageTurnsTheStandardProfileAndItsMotivationsOn)
{
    AnalyseAlgemeenDataT &algemeen = fDossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    KlantProfielNewDataT &profiel = algemeen.KlantProfielNew.getKlantProfielNew();
    ASSERT_FALSE(profiel.KFDMotivatie.getValue());
    fPagina.initPage(QStringLiteral("Hypotheekberekening"), *fDossier, &profiel, 0, false, &adviesItem(),
                     &fDossier->HuidigeSituatie, &fDossier->RisicoEnLifeCycleScenario);
    fPagina.Activate();
    EXPECT_TRUE(profiel.KFDMotivatie.getValue());
    EXPECT_TRUE(algemeen.KlantProfiel.getKlantProfiel().KlantProfielOnNew.getValue());
}

// The income periods of "Gewenst N.B.I." come from the kind's income
// forming and go back to it with "Herberekenen".
TEST_F(RsbRegelsTest, TheIncomePeriodsOfTheKindAreShownAndStored)
{
    ScenarioInkomensVormingPeriodesFieldT &perioden = fDossier->RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                                                          .getInstScenario(ScenarioSoort::LangLeven)
                                                          .getScenarioInstellingen()
                                                          ->Inkomensvorming.Periodes;
    if (perioden.getCount() == 0)
        perioden.addNew();
    perioden.getPeriodes(0).Omschrijving.setValue(QStringLiteral("Na het pensioen"));
    perioden.getPeriodes(0).GewenstOnderInkomen.setValue(2500.0);
    open();
    kies(QStringLiteral("Pensioen (lang leven)"));
    const PeriodeAdaptersT &eerste = v().Perioden[0];
    EXPECT_EQ(eerste.omschrijving->GetText(), QStringLiteral("Na het pensioen"));
    EXPECT_EQ(eerste.gewenstOnder->GetValue(), 2500.0);
    EXPECT_GT(eerste.beginJaar->GetItemCount(), 0) << "the year lists are filled";
    EXPECT_EQ(perioden.getCount(), 3) << "three periods always exist";

    eerste.gewenstOnder->SetValue(2800.0);
    fPagina.Changed(eerste.gewenstOnder);
    EXPECT_TRUE(fPagina.Knippert());
    v().btnUpdate->Click();
    EXPECT_EQ(perioden.getPeriodes(0).GewenstOnderInkomen.getValue(), 2800.0);
    // Another kind has periods of its own.
    kies(QStringLiteral("Overlijden"));
    EXPECT_NE(v().Perioden[0].gewenstOnder->GetValue(), 2800.0);
}

TEST_F(RsbRegelsTest, PrintOpensThePreviewOfTheTable)
{
    open();
    ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Rejected); });
    v().btnPrint->Click();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("PrintPreview")});
}

// An insurer's module that cannot be reached: the page says the run failed
// and why, shows no rows, and may still be left.
TEST_F(RsbRegelsTest, AFailedRunSaysSoOnThePageWithTheReason)
{
    const FactoryExtensions::AOVHandlerBronT bereikbaar = fExtensies.getAOVHandlerBron();
    fExtensies.setAOVHandlerBron([](const AOVHandlerVraagT &) -> std::shared_ptr<const AOVUitkeringHandlerT> {
        throw ETarvoError(QStringLiteral("De verzekeraar is niet bereikbaar."));
    });
    open();
    kies(QStringLiteral("Arbeidsongeschiktheid"));
    EXPECT_EQ(fPagina.Resultaten(), nullptr);
    EXPECT_TRUE(fPagina.Omschrijving().startsWith(ResultaatScenarioBasePageControllerT::kMislukt))
        << fPagina.Omschrijving().toStdString();
    EXPECT_TRUE(fPagina.Omschrijving().contains(QStringLiteral("niet bereikbaar")))
        << fPagina.Omschrijving().toStdString();
    EXPECT_FALSE(v().IsScenarioTabVisible(RsbViewT::kTabBreakEven));
    EXPECT_TRUE(fPagina.Validate());

    // The module is back: the next run draws again and the line is the
    // person's name.
    fExtensies.setAOVHandlerBron(bereikbaar);
    v().btnUpdate->Click();
    ASSERT_NE(fPagina.Resultaten(), nullptr) << fPagina.Fout().toStdString();
    EXPECT_TRUE(fPagina.Omschrijving().startsWith(QStringLiteral("De heer "))) << fPagina.Omschrijving().toStdString();
}

} // namespace
