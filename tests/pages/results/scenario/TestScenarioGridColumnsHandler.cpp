// The scenario table's columns: the catalogue's layout without stored
// settings, the adviser's layout kept per kind of scenario (and apart for
// the current-situation page) in the user's settings file, the header styles
// of amounts that do not follow the gross or net view, and the chart made of
// the table's chart columns, also by a plain handler without a window.

#include "pages/results/scenario/ScenarioGridColumnsHandler.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "pages/results/scenario/ScenarioGridBron.h"
#include "tests/reports/charts/ChartTestSupport.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

namespace KolomNr = ResultaatKolom;

// Rows of a scenario of one kind: the year in column 0, the given texts in
// the given columns, "0" elsewhere.
class TabelBronT : public ScenarioGridBronT
{
public:
    TabelBronT(int aSoort, bool isHuidigeSituatie, ResultaatKolomSetT aSet, int aRijen)
        : fSoort(aSoort), fSet(aSet), fRijen(aRijen), fKolommen(isHuidigeSituatie, false)
    {
        fKolommen.setKind(aSoort);
        fKolommen.setKolomSet(aSet);
    }

    void zet(int aKolom, const QString &aTekst) { fTeksten[aKolom] = aTekst; }

    ResultaatScenarioBaseEngineColumnHandlerT &kolommen() override { return fKolommen; }
    const ResultaatKolomSetT &kolomSet() const override { return fSet; }
    QString soortNaam() const override { return ResultaatScenarioBaseEngineT::scenarioNaam(fSoort); }
    int rijen() const override { return fRijen; }
    QString celTekst(int aKolom, int aRij) const override
    {
        if (aKolom == KolomNr::Jaar)
            return QString::number(2026 + aRij);
        const auto plek = fTeksten.find(aKolom);
        return plek != fTeksten.end() ? plek->second : QStringLiteral("0");
    }

private:
    int fSoort;
    ResultaatKolomSetT fSet;
    int fRijen;
    ResultaatScenarioBaseEngineColumnHandlerT fKolommen;
    std::map<int, QString> fTeksten;
};

ResultaatKolomSetT scenarioKolommen()
{
    return {KolomNr::Jaar, KolomNr::TekortNBI, KolomNr::TekortToetsinkomen, KolomNr::JaarLeeftijd, KolomNr::MinimaalInkomen, KolomNr::Toetsinkomen,
            KolomNr::NBI, KolomNr::Hypotheek, KolomNr::MaximaleHypotheek, KolomNr::Woonlast, KolomNr::GrafiekGewenstNBI,
            KolomNr::GrafiekMinimaalInkomen, KolomNr::GrafiekToetsinkomen, KolomNr::GrafiekNBI};
}

class ScenarioGridColumnsHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fMap.isValid());
        PlatformPathsT::setUserConfigFolder(fMap.filePath(QStringLiteral("config")));
    }
    void TearDown() override { PlatformPathsT::resetOverrides(); }

    // The settings file read back as it lies on disk.
    QStringList opgeslagenSleutels() const
    {
        QSettings ini(RegistryRootFile(HKEY_CURRENT_USER), QSettings::IniFormat);
        return ini.allKeys();
    }

    QTemporaryDir fMap;
};

void verwachtCatalogusIndeling(ScenarioGridColumnsHandlerT &aHandler, TabelBronT &aBron)
{
    for (const ScenarioGridKolomT &kolom : aHandler.gridKolommen()) {
        const ResultaatScenarioBaseEngineColumnItemT &item = aBron.kolommen().getHeaderItems(kolom.nummer);
        SCOPED_TRACE(kolom.nummer);
        EXPECT_EQ(kolom.zichtbaar, item.isStandaardZichtbaar());
        EXPECT_EQ(kolom.positie, item.getStandaardPositie());
        if (kolom.zichtbaar) {
            EXPECT_EQ(kolom.breedte, ScenarioGridColumnsHandlerT::kStandaardBreedte);
        }
    }
}

TEST_F(ScenarioGridColumnsHandler, WithoutStoredSettingsEveryColumnTakesTheCatalogueLayout)
{
    TabelBronT bron(ScenarioSoort::AO, false, scenarioKolommen(), 5);
    ScenarioGridColumnsHandlerT handler(bron, true, false, false);
    handler.fillGrid(SOL_SAMENVATTING, true);

    // Every catalogue column with a column of its own, in ascending number.
    int eigen = 0;
    for (int nummer = 0; nummer < KolomNr::kAantal; ++nummer)
        eigen += bron.kolommen().getHeaderItems(nummer).heeftKolom() ? 1 : 0;
    ASSERT_EQ(handler.kolomAantal(), eigen);
    EXPECT_EQ(handler.gridKolommen().front().nummer, KolomNr::Jaar);
    EXPECT_EQ(handler.gridKolommen().back().nummer, KolomNr::Hypotheekrente);
    EXPECT_EQ(handler.zoekKolom(36), nullptr);
    EXPECT_EQ(handler.rijAantal(), 5);
    verwachtCatalogusIndeling(handler, bron);

    const LevelInfoT level = handler.getLevelInfo(SOL_SAMENVATTING);
    EXPECT_EQ(level.caption, QStringLiteral("Samenvatting"));
    ASSERT_EQ(level.bands.size(), 1u);
    EXPECT_EQ(level.bands[0].caption, QStringLiteral("Samenvatting"));
    EXPECT_EQ(level.bands[0].width, ScenarioGridColumnsHandlerT::kBandBreedte);
    EXPECT_EQ(level.ColumnCount(), eigen);
    EXPECT_EQ(handler.getLevelInfo(SOLLOS_SAMENVATTING).bands[0].caption, QStringLiteral("Samenvatting los"));

    const HeaderInfoT kop = handler.getHeaderInfo(SOL_SAMENVATTING, KolomNr::JaarLeeftijd);
    EXPECT_EQ(kop.kind, qhkTekst);
    EXPECT_EQ(kop.sourceColumn, KolomNr::JaarLeeftijd);
    EXPECT_EQ(kop.caption, bron.kolommen().getCaption(KolomNr::JaarLeeftijd));
    EXPECT_EQ(handler.getHeaderInfo(SOL_SAMENVATTING, KolomNr::Hypotheek).kind, qhkBedrag);
    EXPECT_TRUE(opgeslagenSleutels().isEmpty());
}

TEST_F(ScenarioGridColumnsHandler, ASavedLayoutComesBackAfterARestartAndResetGivesTheCatalogueAgain)
{
    TabelBronT bron(ScenarioSoort::AO, false, scenarioKolommen(), 3);
    {
        ScenarioGridColumnsHandlerT handler(bron, true, false, false);
        handler.fillGrid(SOL_SAMENVATTING, true);
        ASSERT_TRUE(handler.zoekKolom(KolomNr::Hypotheek)->zichtbaar);
        handler.zoekKolom(KolomNr::Hypotheek)->zichtbaar = false;
        handler.zoekKolom(KolomNr::NBI)->zichtbaar = true;
        handler.zoekKolom(KolomNr::NBI)->positie = 0; // dragged to the front
        handler.zoekKolom(KolomNr::MinimaalInkomen)->breedte = 120;
        handler.saveColumnLayout();
    }
    EXPECT_TRUE(opgeslagenSleutels().contains(
        QStringLiteral("Software/Dravelin/ScenarioKolommen/AO/KolomBreedte/4")));

    ScenarioGridColumnsHandlerT opnieuw(bron, true, false, false);
    opnieuw.fillGrid(SOL_SAMENVATTING, true);
    EXPECT_FALSE(opnieuw.zoekKolom(KolomNr::Hypotheek)->zichtbaar);
    EXPECT_TRUE(opnieuw.zoekKolom(KolomNr::NBI)->zichtbaar);
    EXPECT_EQ(opnieuw.zoekKolom(KolomNr::MinimaalInkomen)->breedte, 120);
    ASSERT_FALSE(opnieuw.getoondeKolommen().empty());
    EXPECT_EQ(opnieuw.getoondeKolommen().front()->nummer, KolomNr::NBI);

    opnieuw.resetColumnLayout();
    EXPECT_FALSE(RegistryT::keyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Dravelin\\ScenarioKolommen\\AO")));
    ScenarioGridColumnsHandlerT hersteld(bron, true, false, false);
    hersteld.fillGrid(SOL_SAMENVATTING, true);
    verwachtCatalogusIndeling(hersteld, bron);
}

struct SoortSleutelGeval
{
    int soort;
    bool huidigeSituatie;
    const char *sleutel;
};

TEST_F(ScenarioGridColumnsHandler, EachKindKeepsItsOwnLayoutAndTheCurrentSituationPageItsOwnGroup)
{
    const SoortSleutelGeval gevallen[] = {
        {ScenarioSoort::Overlijden, false, "Software\\Dravelin\\ScenarioKolommen\\Overlijden"},
        {ScenarioSoort::AO, false, "Software\\Dravelin\\ScenarioKolommen\\AO"},
        {ScenarioSoort::AO50Benut0, false, "Software\\Dravelin\\ScenarioKolommen\\AO"},
        {ScenarioSoort::WW, false, "Software\\Dravelin\\ScenarioKolommen\\WW"},
        {ScenarioSoort::EerderStoppen, false, "Software\\Dravelin\\ScenarioKolommen\\Normaal"},
        {ScenarioSoort::AOEigenPercentages, false, "Software\\Dravelin\\ScenarioKolommen\\Normaal"},
        {ScenarioSoort::LangLeven, false, "Software\\Dravelin\\ScenarioKolommen\\LangLeven"},
        {ScenarioSoort::Geen, false, "Software\\Dravelin\\ScenarioKolommen\\BrutoNetto"},
        {ScenarioSoort::AO, true, "Software\\Dravelin\\ScenarioKolommenLos\\AO"},
    };
    for (const SoortSleutelGeval &geval : gevallen) {
        TabelBronT bron(geval.soort, geval.huidigeSituatie, scenarioKolommen(), 1);
        ScenarioGridColumnsHandlerT handler(bron, false, false, geval.huidigeSituatie);
        EXPECT_EQ(handler.indeling().sleutel(), QString::fromLatin1(geval.sleutel)) << geval.soort;
    }

    // Hiding a column on the disability page leaves death and unemployment
    // alone; stopping early shares its layout with the other kinds of "Normaal".
    const auto verberg = [](int aSoort, int aKolom) {
        TabelBronT bron(aSoort, false, scenarioKolommen(), 1);
        ScenarioGridColumnsHandlerT handler(bron, false, false, false);
        handler.fillGrid(SOL_SAMENVATTING, true);
        handler.zoekKolom(aKolom)->zichtbaar = false;
        handler.saveColumnLayout();
    };
    const auto zichtbaar = [](int aSoort, bool isHuidigeSituatie, int aKolom) {
        TabelBronT bron(aSoort, isHuidigeSituatie, scenarioKolommen(), 1);
        ScenarioGridColumnsHandlerT handler(bron, false, false, isHuidigeSituatie);
        handler.fillGrid(isHuidigeSituatie ? SOLLOS_SAMENVATTING : SOL_SAMENVATTING, true);
        return handler.zoekKolom(aKolom)->zichtbaar;
    };
    verberg(ScenarioSoort::AO, KolomNr::Hypotheek);
    verberg(ScenarioSoort::EerderStoppen, KolomNr::Woonlast);
    EXPECT_FALSE(zichtbaar(ScenarioSoort::AO, false, KolomNr::Hypotheek));
    EXPECT_TRUE(zichtbaar(ScenarioSoort::Overlijden, false, KolomNr::Hypotheek));
    EXPECT_TRUE(zichtbaar(ScenarioSoort::WW, false, KolomNr::Hypotheek));
    EXPECT_TRUE(zichtbaar(ScenarioSoort::AO, false, KolomNr::Woonlast));
    EXPECT_FALSE(zichtbaar(ScenarioSoort::AOEigenPercentages, false, KolomNr::Woonlast));

    // The current-situation page neither reads nor writes the page's layouts.
    TabelBronT los(ScenarioSoort::AO, true, scenarioKolommen(), 1);
    ScenarioGridColumnsHandlerT handlerLos(los, false, false, true);
    handlerLos.fillGrid(SOLLOS_SAMENVATTING, true);
    handlerLos.zoekKolom(KolomNr::NBI)->zichtbaar = false;
    handlerLos.saveColumnLayout();
    EXPECT_TRUE(opgeslagenSleutels().contains(QStringLiteral("Software/Dravelin/ScenarioKolommenLos/AO/KolomZichtbaar/6")));
    EXPECT_EQ(opgeslagenSleutels().count(QStringLiteral("Software/Dravelin/ScenarioKolommen/AO/KolomZichtbaar/6")), 1);
    EXPECT_FALSE(zichtbaar(ScenarioSoort::AO, true, KolomNr::NBI));
}

TEST_F(ScenarioGridColumnsHandler, AnAmountOutsideTheChosenViewGetsTheAlwaysGrossStyle)
{
    TabelBronT bron(ScenarioSoort::AO, false, scenarioKolommen(), 1);
    ScenarioKolomIndelingT(false, QStringLiteral("AO")).bewaar(KolomNr::NBI, true, 2, 60);
    ScenarioGridColumnsHandlerT handler(bron, false, false, false);

    handler.fillGrid(SOL_SAMENVATTING, false); // gross view
    EXPECT_EQ(handler.zoekKolom(KolomNr::NBI)->kopStijl, ScenarioGridColumnsHandlerT::kStijlAltijdBruto);
    EXPECT_EQ(handler.zoekKolom(KolomNr::Toetsinkomen)->kopStijl, ScenarioGridColumnsHandlerT::kStijlKop);
    EXPECT_EQ(handler.zoekKolom(KolomNr::Hypotheek)->kopStijl, ScenarioGridColumnsHandlerT::kStijlKop);
    EXPECT_EQ(handler.zoekKolom(KolomNr::NBI)->breedte, 60);
    EXPECT_EQ(handler.zoekKolom(KolomNr::NBI)->positie, 3);

    handler.fillGrid(SOL_SAMENVATTING, true); // net view
    EXPECT_EQ(handler.zoekKolom(KolomNr::NBI)->kopStijl, ScenarioGridColumnsHandlerT::kStijlKop);
    EXPECT_EQ(handler.zoekKolom(KolomNr::Toetsinkomen)->kopStijl, ScenarioGridColumnsHandlerT::kStijlAltijdBruto);
}

TEST_F(ScenarioGridColumnsHandler, AColumnWhoseCaptionTheCatalogueLacksIsLeftAlone)
{
    TabelBronT bron(ScenarioSoort::AO, false, scenarioKolommen(), 1);
    ScenarioGridColumnsHandlerT handler(bron, false, false, false);
    ScenarioGridKolomT vreemd;
    vreemd.header.caption = QStringLiteral("Geen kolom van de catalogus");
    vreemd.zichtbaar = false;
    vreemd.positie = 7;
    vreemd.breedte = 33;
    handler.applyColumnLayout(vreemd);
    handler.applyColumnPosition(vreemd);
    EXPECT_FALSE(vreemd.zichtbaar);
    EXPECT_EQ(vreemd.positie, 7);
    EXPECT_EQ(vreemd.breedte, 33);
    EXPECT_TRUE(vreemd.kopStijl.isEmpty());
}

// Over 30 years the desired and minimum income lines carry amounts, the two
// shortfall columns are all "0" or empty.
void vulGrafiekBron(TabelBronT &bron)
{
    bron.zet(KolomNr::GrafiekGewenstNBI, QStringLiteral("3000"));
    bron.zet(KolomNr::GrafiekMinimaalInkomen, QStringLiteral("2500"));
    bron.zet(KolomNr::GrafiekToetsinkomen, QStringLiteral("-150"));
    bron.zet(KolomNr::TekortToetsinkomen, QString());
}

TEST_F(ScenarioGridColumnsHandler, TheChartLeavesOutEmptyColumnsChartsTheFirstTwentyYearsAndDrawsThickLines)
{
    TabelBronT bron(ScenarioSoort::AO, false, scenarioKolommen(), 30);
    vulGrafiekBron(bron);
    ScenarioGridColumnsHandlerT handler(bron, false, false, false);
    const std::vector<ScenarioGrafiekReeksT> reeksen = handler.grafiekReeksen(20);

    ASSERT_FALSE(reeksen.empty());
    EXPECT_EQ(reeksen.front().kolom, KolomNr::Jaar);
    EXPECT_FALSE(reeksen.front().tonen);
    std::map<int, const ScenarioGrafiekReeksT *> perKolom;
    for (const ScenarioGrafiekReeksT &reeks : reeksen) {
        EXPECT_EQ(reeks.waarden.size(), 20) << reeks.kolom;
        perKolom[reeks.kolom] = &reeks;
    }
    ASSERT_TRUE(perKolom.count(KolomNr::TekortNBI) && perKolom.count(KolomNr::TekortToetsinkomen));
    EXPECT_FALSE(perKolom[KolomNr::TekortNBI]->tonen);
    EXPECT_FALSE(perKolom[KolomNr::TekortToetsinkomen]->tonen);
    EXPECT_TRUE(perKolom[KolomNr::GrafiekGewenstNBI]->tonen);
    EXPECT_EQ(perKolom[KolomNr::GrafiekGewenstNBI]->lijnDikte, 6);
    EXPECT_EQ(perKolom[KolomNr::GrafiekToetsinkomen]->lijnDikte, 1);
    EXPECT_EQ(perKolom[KolomNr::GrafiekGewenstNBI]->kleur, bron.kolommen().getKleur(KolomNr::GrafiekGewenstNBI));
    EXPECT_EQ(reeksen.front().waardenTekst().section(QLatin1Char(','), 19, 19), QStringLiteral("2045"));

    QChart chart;
    handler.buildChart(chart, 20, QStringLiteral("Arbeidsongeschiktheid"));
    EXPECT_EQ(chart.title(), QStringLiteral("Arbeidsongeschiktheid"));
    const QList<QAbstractSeries *> series = chart.series();
    std::map<QString, int> breedtes;
    for (QAbstractSeries *s : series) {
        auto *lijn = qobject_cast<QLineSeries *>(s);
        ASSERT_NE(lijn, nullptr);
        EXPECT_EQ(lijn->count(), 20);
        breedtes[lijn->name()] = lijn->pen().width();
    }
    EXPECT_EQ(breedtes.size(), 3u);
    EXPECT_EQ(breedtes[bron.kolommen().getCaption(KolomNr::GrafiekGewenstNBI)], 6);
    EXPECT_EQ(breedtes[bron.kolommen().getCaption(KolomNr::GrafiekMinimaalInkomen)], 6);
    EXPECT_EQ(breedtes[bron.kolommen().getCaption(KolomNr::GrafiekToetsinkomen)], 1);
    const auto *jaren = qobject_cast<QBarCategoryAxis *>(chart.axes(Qt::Horizontal).value(0));
    ASSERT_NE(jaren, nullptr);
    EXPECT_EQ(jaren->count(), 20);
    EXPECT_EQ(jaren->at(0), QStringLiteral("2026"));

    // All rows when no limit is given; a redraw replaces the series.
    handler.buildChart(chart, -1, QString());
    EXPECT_EQ(qobject_cast<QLineSeries *>(chart.series().value(0))->count(), 30);
    EXPECT_EQ(chart.series().size(), 3);
}

TEST_F(ScenarioGridColumnsHandler, TheBreakEvenLinesAreDrawnThickToo)
{
    TabelBronT bron(ScenarioSoort::Geen, false, {KolomNr::Jaar, KolomNr::BreakEvenTotaal, KolomNr::BreakEvenKosten}, 4);
    bron.zet(KolomNr::BreakEvenTotaal, QStringLiteral("1200"));
    bron.zet(KolomNr::BreakEvenKosten, QStringLiteral("900"));
    ScenarioGridColumnsHandlerT handler(bron, false, true, false);
    QChart chart;
    handler.buildChart(chart, -1, QString());
    ASSERT_EQ(chart.series().size(), 2);
    for (QAbstractSeries *s : chart.series())
        EXPECT_EQ(qobject_cast<QLineSeries *>(s)->pen().width(), 6);
}

// On the page the chart is low (the walk's "…" at each amount mark): the
// marks are written in full, as Dutch euro amounts, under an axis title.
TEST_F(ScenarioGridColumnsHandler, TheCostOverviewsAmountMarksAreWholeAtThePagesHeight)
{
    TabelBronT bron(ScenarioSoort::Geen, false, {KolomNr::Jaar, KolomNr::BreakEvenTotaal, KolomNr::BreakEvenKosten}, 20);
    bron.zet(KolomNr::BreakEvenTotaal, QStringLiteral("-24500"));
    bron.zet(KolomNr::BreakEvenKosten, QStringLiteral("3500"));
    ScenarioGridColumnsHandlerT handler(bron, false, true, false);
    auto *chart = new QChart;
    QChartView view(chart);
    // The page shows its (empty) chart before the run fills it.
    view.resize(1160, 240);
    view.show();
    view.grab();
    QApplication::processEvents();
    handler.buildChart(*chart, 20, QStringLiteral("Lasten overzicht grafisch"));
    view.grab();
    QApplication::processEvents();
    // A recalculation draws it again.
    handler.buildChart(*chart, 20, QStringLiteral("Lasten overzicht grafisch"));
    const QStringList teksten = chart_test::GetoondeTeksten(view, QSize(1160, 240));
    const QString alles = teksten.join(u'|');
    EXPECT_FALSE(alles.contains(QChar(0x2026))) << alles.toStdString();
    EXPECT_FALSE(alles.contains(QStringLiteral("..."))) << alles.toStdString();
    EXPECT_TRUE(teksten.contains(QStringLiteral("\u20ac 0"))) << alles.toStdString();
    EXPECT_TRUE(teksten.contains(QStringLiteral("\u20ac -30.000"))) << alles.toStdString();
    EXPECT_TRUE(teksten.contains(QStringLiteral("Euro"))) << alles.toStdString();
    EXPECT_EQ(chart_test::EngelseGetallen(teksten), QStringList());
}

TEST_F(ScenarioGridColumnsHandler, APlainHandlerGivesTheSameCellsWithoutLayoutAndRendersTheChartToAPicture)
{
    TabelBronT bron(ScenarioSoort::AO, false, scenarioKolommen(), 30);
    vulGrafiekBron(bron);
    ScenarioGridColumnsHandlerT pagina(bron, true, false, false);
    ScenarioGridColumnsHandlerT plain(bron, true, true, false);
    pagina.fillGrid(SOL_SAMENVATTING, true);
    plain.fillGrid(SOL_SAMENVATTING, true);

    ASSERT_EQ(plain.kolomAantal(), pagina.kolomAantal());
    ASSERT_EQ(plain.rijAantal(), 30);
    for (int rij = 0; rij < plain.rijAantal(); ++rij)
        for (int i = 0; i < plain.kolomAantal(); ++i)
            EXPECT_EQ(plain.gridCel(i, rij), pagina.gridCel(i, rij));
    EXPECT_EQ(plain.gridCel(0, 29), QStringLiteral("2055"));
    for (const ScenarioGridKolomT &kolom : plain.gridKolommen()) {
        EXPECT_TRUE(kolom.kopStijl.isEmpty());
        EXPECT_EQ(kolom.breedte, -1);
    }
    EXPECT_TRUE(opgeslagenSleutels().isEmpty());

    QChart chart;
    plain.buildChart(chart, 20, QStringLiteral("Scenario arbeidsongeschiktheid"));
    const QImage beeld = ScenarioGrafiek::teken(chart, QSize(640, 400));
    ASSERT_EQ(beeld.size(), QSize(640, 400));
    const QString pad = fMap.filePath(QStringLiteral("grafiek.png"));
    ASSERT_TRUE(beeld.save(pad));
    QImage terug(pad);
    ASSERT_FALSE(terug.isNull());
    // The gradient's lower blue reaches the picture, and the lines are drawn.
    bool blauw = false;
    bool lijn = false;
    const QColor minimaal(bron.kolommen().getKleur(KolomNr::GrafiekMinimaalInkomen));
    for (int y = 0; y < terug.height(); y += 2)
        for (int x = 0; x < terug.width(); x += 2) {
            const QColor c = terug.pixelColor(x, y);
            blauw = blauw || (c.blue() > c.red() + 20);
            lijn = lijn || c.rgb() == minimaal.rgb();
        }
    EXPECT_TRUE(blauw);
    EXPECT_TRUE(lijn);
}

} // namespace
