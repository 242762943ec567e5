// The scenario grid shows a columns handler's table: every cell, the widths
// of the layout, hidden columns hidden and the shown ones in their order.

#include "pages/results/scenario/ScenarioGridControlAdapter.h"

#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngineColumnHandler.h"
#include "analysis/scenarios/ScenarioSoort.h"
#include "core/platform/PlatformPaths.h"
#include "pages/results/scenario/ScenarioGridBron.h"
#include "pages/results/scenario/ScenarioGridColumnsHandler.h"
#include "pages/results/scenario/ScenarioKolomHint.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/QuantumGridComponents.h"

#include <QHeaderView>
#include <QStyle>
#include <QFontMetrics>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace GridKolom = ResultaatKolom;

// Three years of a disability scenario; each cell names its column and row.
class GridTestBronT : public ScenarioGridBronT
{
public:
    GridTestBronT() : fCatalogus(false, false)
    {
        fCatalogus.setKind(ScenarioSoort::AO);
        fCatalogus.setKolomSet(fSet);
    }
    ResultaatScenarioBaseEngineColumnHandlerT &kolommen() override { return fCatalogus; }
    const ResultaatKolomSetT &kolomSet() const override { return fSet; }
    QString soortNaam() const override { return ResultaatScenarioBaseEngineT::scenarioNaam(ScenarioSoort::AO); }
    int rijen() const override { return 3; }
    QString celTekst(int aKolom, int aRij) const override
    {
        if (aKolom == GridKolom::JaarLeeftijd)
            return QStringLiteral("%1 (45)").arg(2026 + aRij);
        if (aKolom == GridKolom::Toetsinkomen)
            return aRij == 0 ? QStringLiteral("-150") : QStringLiteral("0");
        return QString::number(aKolom * 100 + aRij);
    }

private:
    ResultaatKolomSetT fSet{GridKolom::Jaar,       GridKolom::JaarLeeftijd, GridKolom::MinimaalInkomen,
                            GridKolom::Toetsinkomen, GridKolom::NBI,          GridKolom::Hypotheek};
    ResultaatScenarioBaseEngineColumnHandlerT fCatalogus;
};

TEST(ScenarioGridControlAdapter, ShowsTheHandlersTableWithItsLayout)
{
    QTemporaryDir map;
    PlatformPathsT::setUserConfigFolder(map.filePath(QStringLiteral("config")));
    QWidget form;
    auto *layout = new QuantumLayoutT(&form);
    auto *grid = new QuantumGridT(layout);
    auto *printer = new QuantumPrinterT(&form);
    auto *stijlen = new QuantumStyleRepositoryT(&form);
    ScenarioGridControlAdapterT adapter(layout, printer, stijlen, grid);

    GridTestBronT bron;
    ScenarioGridColumnsHandlerT handler(bron, true, false, false);
    handler.fillGrid(SOL_SAMENVATTING, true);
    handler.zoekKolom(GridKolom::Hypotheek)->positie = 0; // dragged to the front
    handler.zoekKolom(GridKolom::MinimaalInkomen)->breedte = 90;
    adapter.ToonTabel(handler);

    QTableView *tabel = adapter.Tabel();
    ASSERT_NE(tabel, nullptr);
    ASSERT_EQ(tabel->model()->columnCount(), handler.kolomAantal());
    // Below 36 a column's place in the table is its number.
    ASSERT_EQ(handler.gridKolommen()[size_t(GridKolom::Hypotheek)].nummer, GridKolom::Hypotheek);
    ASSERT_EQ(tabel->model()->rowCount(), 3);
    EXPECT_EQ(adapter.GetRawCellText(GridKolom::JaarLeeftijd, 2), QStringLiteral("2028 (45)"));
    EXPECT_EQ(adapter.GetRawCellText(GridKolom::Hypotheek, 1), QStringLiteral("2.201"));

    for (int i = 0; i < handler.kolomAantal(); ++i)
        EXPECT_EQ(tabel->isColumnHidden(i), !handler.gridKolommen()[size_t(i)].zichtbaar) << i;
    EXPECT_TRUE(tabel->isColumnHidden(GridKolom::NBI)); // not shown by default
    // The layout's widths, never narrower than the caption: neither its
    // size now nor the bold caption the grid's style draws once shown.
    const QHeaderView *kopLayout = tabel->horizontalHeader();
    QFont vet = kopLayout->font();
    vet.setBold(true);
    const int marge = 2 * kopLayout->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopLayout) + 6;
    const auto verwacht = [&](int aKolom, int aLayout) {
        const QString kop = tabel->model()->headerData(aKolom, Qt::Horizontal, Qt::DisplayRole).toString();
        int vetBreedte = 0;
        for (const QString &regel : kop.split(u'\n'))
            vetBreedte = std::max(vetBreedte, QFontMetrics(vet).horizontalAdvance(regel) + marge);
        return std::max({aLayout, kopLayout->sectionSizeHint(aKolom), vetBreedte});
    };
    EXPECT_EQ(tabel->columnWidth(GridKolom::MinimaalInkomen), verwacht(GridKolom::MinimaalInkomen, 90));
    EXPECT_EQ(tabel->columnWidth(GridKolom::Toetsinkomen),
              verwacht(GridKolom::Toetsinkomen, ScenarioGridColumnsHandlerT::kStandaardBreedte));
    for (int i = 0; i < handler.kolomAantal(); ++i)
        if (!tabel->isColumnHidden(i)) {
            EXPECT_GE(tabel->columnWidth(i), kopLayout->sectionSizeHint(i)) << i;
        }
    EXPECT_EQ(tabel->horizontalHeader()->logicalIndex(0), GridKolom::Hypotheek);

    // A negative amount keeps its minus and is drawn red; a zero amount
    // shows as an amount.
    const QModelIndex negatief = tabel->model()->index(0, GridKolom::Toetsinkomen);
    const QString negatiefTekst = negatief.data().toString();
    EXPECT_TRUE(negatiefTekst.startsWith(QLatin1Char('-'))) << negatiefTekst.toStdString();
    EXPECT_TRUE(negatiefTekst.contains(QStringLiteral("150"))) << negatiefTekst.toStdString();
    const QString nulTekst = tabel->model()->index(1, GridKolom::Toetsinkomen).data().toString();
    EXPECT_NE(nulTekst, QStringLiteral("-"));
    EXPECT_TRUE(nulTekst.contains(QLatin1Char('0'))) << nulTekst.toStdString();
    form.resize(900, 300);
    layout->resize(900, 300);
    grid->resize(900, 300);
    form.show();
    const QImage beeld = tabel->viewport()->grab(tabel->visualRect(negatief)).toImage();
    bool rood = false;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            rood = rood || (c.red() > 200 && c.green() < 80 && c.blue() < 80);
        }
    EXPECT_TRUE(rood);

    // The column's explanation shows at the header for five seconds.
    ScenarioKolomHintT *hint = adapter.KolomHint();
    ASSERT_NE(hint, nullptr);
    hint->beweeg(GridKolom::Hypotheek, QPoint(10, 10));
    EXPECT_TRUE(hint->venster()->isVisible());
    EXPECT_EQ(hint->venster()->text(), bron.kolommen().getHint(bron.kolommen().getCaption(GridKolom::Hypotheek)));
    EXPECT_NE(hint->venster()->text(), QStringLiteral("onbekende kolom voor hints"));
    EXPECT_LE(hint->venster()->width(), ScenarioKolomHintT::kMaxBreedte);
    EXPECT_TRUE(hint->timer()->isActive());
    EXPECT_EQ(hint->timer()->interval(), ScenarioKolomHintT::kDuurMs);
    hint->beweeg(-1, QPoint(10, 10)); // off the headers
    EXPECT_FALSE(hint->venster()->isVisible());
    EXPECT_FALSE(hint->timer()->isActive());

    // Print opens the preview of the table's pages.
    {
        int paginas = 0;
        ScopedFormRunnerT runner([&paginas](QDialog &aDialog) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(&aDialog);
            if (preview) {
                preview->show(); // lays the pages out
                paginas = preview->findChild<QPrintPreviewWidget *>()->pageCount();
            }
            return int(QDialog::Rejected);
        });
        adapter.PrintTabel();
        EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("PrintPreview")});
        EXPECT_EQ(paginas, 1);
    }

    // The adviser moves the required income to the front, widens it and
    // hides the mortgage; the next table has it so.
    QHeaderView *kop = tabel->horizontalHeader();
    kop->moveSection(kop->visualIndex(GridKolom::MinimaalInkomen), 0);
    tabel->setColumnWidth(GridKolom::MinimaalInkomen, 140);
    tabel->setColumnHidden(GridKolom::Hypotheek, true);
    adapter.BewaarIndeling();
    {
        ScenarioGridColumnsHandlerT volgende(bron, false, false, false);
        volgende.fillGrid(SOL_SAMENVATTING, true);
        QWidget tweedeForm; // a page of its own, as after a restart
        auto *tweedeLayout = new QuantumLayoutT(&tweedeForm);
        ScenarioGridControlAdapterT tweede(tweedeLayout, new QuantumPrinterT(&tweedeForm),
                                           new QuantumStyleRepositoryT(&tweedeForm), new QuantumGridT(tweedeLayout));
        tweede.ToonTabel(volgende);
        QTableView *nieuw = tweede.Tabel();
        ASSERT_NE(nieuw, nullptr);
        EXPECT_EQ(nieuw->horizontalHeader()->logicalIndex(0), GridKolom::MinimaalInkomen);
        EXPECT_EQ(nieuw->columnWidth(GridKolom::MinimaalInkomen), 140);
        EXPECT_TRUE(nieuw->isColumnHidden(GridKolom::Hypotheek));
        EXPECT_FALSE(nieuw->isColumnHidden(GridKolom::Toetsinkomen));
    }

    // A second redraw replaces the table.
    handler.fillGrid(SOL_SAMENVATTING, false);
    adapter.ToonTabel(handler);
    ASSERT_NE(adapter.Tabel(), nullptr);
    EXPECT_EQ(adapter.Tabel()->model()->columnCount(), handler.kolomAantal());
    EXPECT_EQ(adapter.ViewCount(), 1);
    PlatformPathsT::resetOverrides();
}

} // namespace
