// Page SPB.1 in the advice wizard, on the tab "Resultaten" of a dossier
// opened for its scenarios, as the scenario results will open it: passed
// over while the scenario's income forming is off; shown with its grid and
// chart, every group tidy in the window; left forward it stores the periods
// and the sources' settings and has the dossier saved, so a later opening
// finds them.

#include "pages/results/incomeplanning/SpaarOntspaarPage.h"

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/results/incomeplanning/SpaarOntspaarTestSupport.h"
#include "tests/shell/startup/PageLayoutCheck.h"

#include "model/ModelScenarioInstellingen.h"
#include "ui/controls/QuantumGridViews.h"

#include <QApplication>
#include <QChartView>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace page_test;

constexpr int kEerderStoppen = 6;

ScenarioInstellingenDataT &eerderStoppen(NewDossierDataT &aDossier)
{
    return *aDossier.RisicoEnLifeCycleScenario.getRisicoEnLifeCycleScenario()
                .getInstScenario(kEerderStoppen)
                .getScenarioInstellingen();
}

// Stands in for the scenario results on their tab: hands the process the
// dossier's settings of "stopping early" and a run's results.
class SpaarOntspaarStapT : public SpaarOntspaarProcessControllerT, public HuidigeSituatieStapT
{
public:
    SpaarOntspaarStapT(SpaarOntspaarDienstenT aDiensten, const CalculationResultsT &aResultaten)
        : SpaarOntspaarProcessControllerT(std::move(aDiensten)), fResultaten(aResultaten)
    {
    }
    void SetStapData(const HuidigeSituatieStapDataT &aData) override
    {
        SetData(aData.huidigeSituatieField, aData.berekening, 0, 0, kEerderStoppen, &fResultaten,
                &eerderStoppen(*aData.dossier).Inkomensvorming, false);
    }

private:
    const CalculationResultsT &fResultaten;
};

class SpaarOntspaarWizardT : public ::testing::Test
{
protected:
    SpaarOntspaarWizardT() : resultaten(spaarontspaar_test::resultaten(20, {36000, 30000, 0}))
    {
        w.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            SpaarOntspaarDienstenT diensten;
            diensten.uitvoerMap = [this] { return uitvoer.path(); };
            aSituatie.AddTab(tabResultaten, std::make_unique<SpaarOntspaarStapT>(diensten, *resultaten));
        };
        AnalyseBestaandeVoorzieningenDataT &v =
            w.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        v.BestaandeSpaartegoeden.addNew().HuidigeWaarde.setValue(25000);
        v.AantalBestaandeSpaartegoeden.setValue(1);
        ScenarioInkomensVormingPeriodeDataT &p = eerderStoppen(w.dossier()).Inkomensvorming.Periodes.addNew();
        p.Aan.setValue(true);
        p.Omschrijving.setValue(QStringLiteral("Eerder stoppen met werken"));
        p.BeginJaar.setValue(2026);
        p.EindJaar.setValue(2030);
        p.GewenstOnderInkomen.setValue(800);
        w.store().storage->save();
    }

    PageWizardT w;
    QTemporaryDir uitvoer;
    std::unique_ptr<CalculationResultsT> resultaten;
};

TEST_F(SpaarOntspaarWizardT, ThePageIsPassedOverWhileIncomeFormingIsOff)
{
    w.openOnTab(dmScenario, tabResultaten);
    EXPECT_EQ(w.page<SpaarOntspaarPageControllerT>(), nullptr);
}

TEST_F(SpaarOntspaarWizardT, ThePageShowsItsGridAndChartTidyAndStoresWhenLeft)
{
    eerderStoppen(w.dossier()).Inkomensvorming.Aan.setValue(true);
    w.store().storage->save();
    w.openOnTab(dmScenario, tabResultaten);
    auto *pagina = w.page<SpaarOntspaarPageControllerT>();
    ASSERT_NE(pagina, nullptr);
    SpaarOntspaarViewPlaneT &p = pagina->Plane();
    EXPECT_EQ(p.getPageCode(), QStringLiteral("SPB.1"));
    EXPECT_EQ(p.TitleCaption->GetCaption(), SpaarOntspaarPageControllerT::kTitel);

    // The grid: one source row under its two bands; the chart: three lines.
    ASSERT_EQ(p.Grid->ViewCount(), 1);
    QTableView *tabel = p.Grid->View(0)->Table();
    EXPECT_EQ(tabel->model()->rowCount(), 1);
    EXPECT_EQ(p.Grid->GetRawCellText(SpaarOntspaarBronGridControlAdapterT::kSaldo1, 0), QStringLiteral("25000"));
    TfrmSpaarOntspaarBronnen &form = p.getForm();
    EXPECT_EQ(form.Grafiek->chart()->series().size(), 3);
    EXPECT_TRUE(form.Grafiek->isVisible());
    EXPECT_TRUE(tabel->isVisible());

    // As the adviser sees it in a window of a usual size: every group
    // whole, nothing cut or overlapping (and a picture when asked for).
    w.wizard->View()->resize(1280, 800);
    QApplication::processEvents();
    page_layout::expectTidy({form.grpBronnen, form.pnlPerioden, form.grpGrafiek});
    const QImage beeld = w.wizard->View()->grab().toImage();
    ASSERT_FALSE(beeld.isNull());
    const QString scherm = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT");
    if (!scherm.isEmpty()) {
        EXPECT_TRUE(beeld.save(QString(scherm).replace(QStringLiteral(".png"), QStringLiteral("-SPB1.png"))));
    }
    // The chart's picture for the documents, in the dossier's folder.
    const QString id = w.dossier().HypotheekId.getValue();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(uitvoer.path() + QLatin1Char('/') + id + QStringLiteral("/pfa_temp/ES_SpaarOntspaar.png")));

    // The adviser lets the savings be drawn down and goes on.
    pagina->Plane().Grid->SelecteerRij(0);
    pagina->WerkBronnen().getItems(0).OntspaarInfo.Actief.setValue(true);
    PageWizardT::type(*p.Perioden[0].omschrijving, QStringLiteral("Met pensioen"));
    const int voor = w.saves;
    w.forward();
    EXPECT_GT(w.saves, voor) << "the dossier is saved after the page";

    w.reread();
    const ScenarioInkomensVormingFieldT &iv = eerderStoppen(w.dossier()).Inkomensvorming;
    EXPECT_EQ(iv.Periodes.getPeriodes(0).Omschrijving.getValue(), QStringLiteral("Met pensioen"));
    EXPECT_EQ(iv.Periodes.getPeriodes(0).BeginJaar.getValue(), 2026);
    ASSERT_EQ(iv.SpaarOntspaarBronnen.getCount(), 1);
    EXPECT_TRUE(iv.SpaarOntspaarBronnen.getItems(0).OntspaarInfo.Actief.getValue());
}

} // namespace
