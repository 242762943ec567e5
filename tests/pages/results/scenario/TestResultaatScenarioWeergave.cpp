// What the scenario result page shows of a run: the header texts, and the
// reference dossier's scenarios drawn in the page's table and chart (the
// current-situation page at its own level and with its own layouts, the
// cost overview charting its first twenty years, a reset that brings the
// catalogue's layout back).

#include "pages/results/scenario/ResultaatScenarioWeergave.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "core/platform/PlatformPaths.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/results/scenario/ResultaatScenarioBaseView.h"
#include "pages/results/scenario/ScenarioGridColumnsHandler.h"
#include "pages/results/scenario/ScenarioGridControlAdapter.h"
#include "tests/analysis/scenarios/ResultaatTestSupport.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ResultaatScenarioWeergave, HeaderTextsOfTheResult)
{
    EXPECT_EQ(ResultaatScenarioWeergave::paginaTitel(QStringLiteral("Hypotheekberekening"), ScenarioSoort::Overlijden),
              QStringLiteral("Resultaten Hypotheekberekening bij Scenario Overlijden"));
    EXPECT_EQ(ResultaatScenarioWeergave::grafiekTitel(ScenarioSoort::LangLeven),
              QStringLiteral("Scenario Lang leven grafisch"));

    using namespace ResultaatKolom;
    EXPECT_EQ(ResultaatScenarioWeergave::weergaveKolommen(ScenarioSoort::Overlijden, true),
              (ResultaatKolomSetT{NBI, GrafiekGewenstNBI}));
    EXPECT_EQ(ResultaatScenarioWeergave::weergaveKolommen(ScenarioSoort::AO, false),
              (ResultaatKolomSetT{MinimaalInkomen, Toetsinkomen}));
    EXPECT_EQ(ResultaatScenarioWeergave::weergaveKolommen(ScenarioSoort::Geen, true, true),
              (ResultaatKolomSetT{BreakEvenTotaal, BreakEvenKosten}));
    EXPECT_EQ(ResultaatScenarioWeergave::weergaveKolommen(ScenarioSoort::Geen, false, true),
              (ResultaatKolomSetT{BreakEvenTotaal, BreakEvenKosten}));
    // Only a refinancing has a break-even: the cost overview of a purchase
    // draws its ordinary lines.
    EXPECT_EQ(ResultaatScenarioWeergave::weergaveKolommen(ScenarioSoort::Geen, true, false),
              (ResultaatKolomSetT{NBI, GrafiekGewenstNBI}));
    EXPECT_EQ(ResultaatScenarioWeergave::weergaveKolommen(ScenarioSoort::Geen, false, false),
              (ResultaatKolomSetT{MinimaalInkomen, Toetsinkomen}));

    PersoonsGegevensFieldT persoon(QStringLiteral("Client"));
    persoon.Voornaam.setValue(QStringLiteral("Jan"));
    persoon.Achternaam.setValue(QStringLiteral("Vries"));
    persoon.Voorvoegsel.setValue(QStringLiteral("de"));
    persoon.Geslacht.setValue(0);
    EXPECT_EQ(ResultaatScenarioWeergave::persoonNaam(persoon), QStringLiteral("De heer Jan de Vries"));
    persoon.Voornaam.setValue(QStringLiteral("Anna"));
    persoon.Voorvoegsel.setValue(QString());
    persoon.Geboortenaam.setValue(QStringLiteral("Jansen"));
    persoon.Geslacht.setValue(1);
    EXPECT_EQ(ResultaatScenarioWeergave::persoonNaam(persoon), QStringLiteral("Mevrouw Anna Vries-Jansen"));
}

TEST(ResultaatScenarioWeergave, TheScenarioChoiceAndTheYears)
{
    QTemporaryDir map;
    PlatformPathsT::setUserConfigFolder(map.filePath(QStringLiteral("config")));
    ResultaatScenarioBaseViewPlaneT view;
    StringControlAdapterT &keuze = *view.cmbScenarioKeuze;

    // The cost overview alone: the choice is hidden.
    ResultaatScenarioWeergave::zetScenarioKeuzes(view, 2, ScenarioSoort::Overlijden);
    ResultaatScenarioWeergave::toonScenarioKeuze(view);
    EXPECT_EQ(keuze.GetItems(), QStringList{QStringLiteral("Lasten overzicht")});
    EXPECT_EQ(keuze.GetText(), QStringLiteral("Lasten overzicht"));
    EXPECT_FALSE(keuze.GetVisible());

    // Any other single option shows it.
    ResultaatScenarioWeergave::zetScenarioKeuzes(view, 16, ScenarioSoort::Overlijden);
    ResultaatScenarioWeergave::toonScenarioKeuze(view);
    EXPECT_EQ(keuze.GetText(), QStringLiteral("Arbeidsongeschiktheid"));
    EXPECT_TRUE(keuze.GetVisible());

    // All six, the remembered kind selected; a kind without an option leaves
    // "Pensioen (lang leven)".
    ResultaatScenarioWeergave::zetScenarioKeuzes(view, 0, ScenarioSoort::WW);
    EXPECT_EQ(keuze.GetItemCount(), 6);
    EXPECT_EQ(keuze.GetText(), QStringLiteral("Werkloosheid"));
    ResultaatScenarioWeergave::zetScenarioKeuzes(view, 0, ScenarioSoort::AO50Benut0);
    EXPECT_EQ(keuze.GetText(), QStringLiteral("Pensioen (lang leven)"));

    ResultaatScenarioWeergave::zetScenarioJaren(view, 2026);
    ASSERT_EQ(view.cbScenarioJaar->GetItemCount(), 36);
    EXPECT_EQ(view.cbScenarioJaar->GetItem(0), QStringLiteral("2027"));
    EXPECT_EQ(view.cbScenarioJaar->GetItem(35), QStringLiteral("2062"));
    PlatformPathsT::resetOverrides();
}

class ResultaatScenarioTabelTest : public scenarios_test::ResultaatTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("config")));
        fDossier = referentie::kopieReferentieDossier();
    }
    void TearDown() override { PlatformPathsT::resetOverrides(); }

    QTemporaryDir fMap;
    std::unique_ptr<NewDossierDataT> fDossier;
};

TEST_F(ResultaatScenarioTabelTest, DrawsTheRunInTableAndChartAndResetsTheLayout)
{
    auto e = engine(*fDossier, ScenarioSoort::Overlijden);
    ResultaatScenarioBaseViewPlaneT view;
    ResultaatScenarioTabelT tabel;
    EXPECT_EQ(tabel.handler(), nullptr);
    tabel.toon(view, *e, ScenarioSoort::Overlijden, true, false);
    ScenarioGridColumnsHandlerT *handler = tabel.handler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(view.Grid->ColumnsHandler(), handler);
    EXPECT_EQ(handler->level(), SOL_SAMENVATTING);
    EXPECT_TRUE(handler->isHintsAan());
    EXPECT_FALSE(handler->isPlain());
    EXPECT_EQ(handler->indeling().sleutel(), QStringLiteral("Software\\Dravelin\\ScenarioKolommen\\Overlijden"));
    ASSERT_NE(view.Grid->Tabel(), nullptr);
    EXPECT_EQ(view.Grid->Tabel()->model()->rowCount(), e->getRowCount());
    EXPECT_EQ(view.Grafiek().title(), QStringLiteral("Scenario Overlijden grafisch"));
    ASSERT_FALSE(view.Grafiek().series().isEmpty());
    EXPECT_EQ(qobject_cast<QLineSeries *>(view.Grafiek().series().first())->count(), e->getRowCount());

    // The adviser hid a shown column and stored it; a reset brings it back.
    ScenarioGridKolomT *kolom = nullptr;
    for (ScenarioGridKolomT &k : handler->gridKolommen())
        if (k.zichtbaar && k.nummer != 0) {
            kolom = &k;
            break;
        }
    ASSERT_NE(kolom, nullptr);
    const int nummer = kolom->nummer;
    kolom->zichtbaar = false;
    handler->saveColumnLayout();
    tabel.toon(view, *e, ScenarioSoort::Overlijden, true, false);
    EXPECT_FALSE(tabel.handler()->zoekKolom(nummer)->zichtbaar);
    tabel.herstelIndeling(view);
    EXPECT_TRUE(tabel.handler()->zoekKolom(nummer)->zichtbaar);
    EXPECT_EQ(view.Grid->ColumnsHandler(), tabel.handler());
}

TEST_F(ResultaatScenarioTabelTest, TheCurrentSituationAndTheCostOverview)
{
    auto e = engine(*fDossier, ScenarioSoort::Geen);
    ASSERT_GT(e->getRowCount(), ResultaatScenarioWeergave::kLastenGrafiekJaren);
    e->setKolomSet(ResultaatKolomSetT{ResultaatKolom::BreakEvenTotaal, ResultaatKolom::BreakEvenKosten});
    ResultaatScenarioBaseViewPlaneT view;
    ResultaatScenarioTabelT tabel;
    tabel.toon(view, *e, ScenarioSoort::Geen, false, true);
    ScenarioGridColumnsHandlerT *handler = tabel.handler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->level(), SOLLOS_SAMENVATTING);
    EXPECT_FALSE(handler->isNetto());
    EXPECT_EQ(handler->indeling().sleutel(), QStringLiteral("Software\\Dravelin\\ScenarioKolommenLos\\BrutoNetto"));
    EXPECT_EQ(view.Grafiek().title(), QStringLiteral("Lasten overzicht grafisch"));
    // The years on the chart's axis (this advice has no break-even figures
    // to draw).
    const auto *jaren = qobject_cast<QBarCategoryAxis *>(view.Grafiek().axes(Qt::Horizontal).value(0));
    ASSERT_NE(jaren, nullptr);
    EXPECT_EQ(jaren->count(), ResultaatScenarioWeergave::kLastenGrafiekJaren);
    for (QAbstractSeries *s : view.Grafiek().series())
        EXPECT_EQ(qobject_cast<QLineSeries *>(s)->count(), ResultaatScenarioWeergave::kLastenGrafiekJaren);
}

TEST_F(ResultaatScenarioTabelTest, TheCostOverviewOfAnAdviceWithoutBreakEvenDrawsItsLines)
{
    // Advice that is no refinancing has no break-even figures: with the
    // break-even set the chart stayed empty; its own lines show.
    auto e = engine(*fDossier, ScenarioSoort::Geen);
    for (const bool netto : {true, false}) {
        e->setKolomSet(ResultaatScenarioWeergave::weergaveKolommen(ScenarioSoort::Geen, netto, false));
        e->setNettoModus(netto);
        ResultaatScenarioBaseViewPlaneT view;
        ResultaatScenarioTabelT tabel;
        tabel.toon(view, *e, ScenarioSoort::Geen, netto, false);
        EXPECT_FALSE(view.Grafiek().series().isEmpty()) << (netto ? "netto" : "bruto");
        for (QAbstractSeries *s : view.Grafiek().series())
            EXPECT_EQ(qobject_cast<QLineSeries *>(s)->count(), e->getRowCount());
    }
}

} // namespace
