#include "ui/adapters/ChartControlAdapter.h"

#include "ui/controls/ControlHelpers.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMenu>

namespace {

QIcon wizardIcon(int anIndex)
{
    const TImageListT &images = TdmGlyphsEnIconen::getInstance().GetWizardImages();
    return anIndex < images.count() ? images.icon(anIndex) : QIcon();
}

} // namespace

ChartControlAdapterT::ChartControlAdapterT(QChartView *aChart, bool aChartItemsOnly, bool aWithTypeToggle,
                                           bool anOwnsChart, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : ControlAdapterT(std::move(aCaption))
    , fChart(aChart)
    , fOwnsChart(anOwnsChart)
{
    Name = aChart->objectName();
    fMenu = new QMenu(aChart);
    QMenu *items = fMenu;
    if (!aChartItemsOnly) {
        fMenu->addAction(QStringLiteral("Afdrukken"));
        fMenu->addSeparator();
        items = fMenu->addMenu(QStringLiteral("Grafiek"));
    }
    items->addAction(wizardIcon(5), QStringLiteral("Afdrukken"));
    items->addAction(wizardIcon(4), QStringLiteral("Afdrukvoorbeeld"));
    items->addAction(QStringLiteral("Exporteren"));
    if (aWithTypeToggle) {
        fChartTypeItem = items->addAction(QStringLiteral("Lijn-grafiek"));
        QObject::connect(fChartTypeItem, &QAction::triggered, this, [this] { ToggleChartType(); });
    }
    QAction *copy = items->addAction(wizardIcon(1), QStringLiteral("Kopiëren naar clipboard"));
    QObject::connect(copy, &QAction::triggered, this, [this] {
        if (fChart)
            CopyChartToClipboard(fChart);
    });
    QObject::connect(fMenu, &QMenu::aboutToShow, this, [this] { UpdateChartTypeCaption(); });
    aChart->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(aChart, &QWidget::customContextMenuRequested, this, [this](const QPoint &aPoint) {
        if (fChart && fMenu)
            fMenu->popup(fChart->mapToGlobal(aPoint));
    });
}

ChartControlAdapterT::~ChartControlAdapterT()
{
    delete fMenu.data();
    if (fOwnsChart)
        delete fChart.data();
}

void ChartControlAdapterT::SetEnabled(bool aValue)
{
    ControlAdapterT::SetEnabled(aValue);
    if (fChart)
        fChart->setEnabled(aValue);
}

void ChartControlAdapterT::SetVisible(bool aValue)
{
    ControlAdapterT::SetVisible(aValue);
    if (fChart)
        fChart->setVisible(aValue);
}

void ChartControlAdapterT::UpdateChartTypeCaption()
{
    if (!fChartTypeItem || !fChart)
        return;
    const auto series = fChart->chart()->series();
    const bool bars = !series.isEmpty() && qobject_cast<QBarSeries *>(series.first());
    fChartTypeItem->setText(bars ? QStringLiteral("Lijn-grafiek") : QStringLiteral("Staaf-grafiek"));
}

void ChartControlAdapterT::ToggleChartType()
{
    if (!fChart)
        return;
    QChart *chart = fChart->chart();
    const auto old = chart->series();
    QList<QAbstractSeries *> converted;
    for (QAbstractSeries *series : old) {
        if (auto *bars = qobject_cast<QBarSeries *>(series)) {
            for (QBarSet *set : bars->barSets()) {
                auto *line = new QLineSeries;
                line->setName(set->label());
                for (int i = 0; i < set->count(); ++i)
                    line->append(i, set->at(i));
                converted.append(line);
            }
        } else if (auto *line = qobject_cast<QLineSeries *>(series)) {
            auto *newBars = new QBarSeries;
            auto *set = new QBarSet(line->name());
            set->setPen(Qt::NoPen);
            for (const QPointF &point : line->points())
                set->append(point.y());
            newBars->append(set);
            converted.append(newBars);
        } else {
            continue;
        }
        chart->removeSeries(series);
        delete series;
    }
    for (QAbstractSeries *series : converted)
        chart->addSeries(series);
    for (QAbstractAxis *axis : chart->axes())
        chart->removeAxis(axis);
    chart->createDefaultAxes();
    UpdateChartTypeCaption();
}
