#include "ui/adapters/ChartControlAdapter.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

QStringList captions(QMenu *aMenu)
{
    QStringList result;
    for (QAction *action : aMenu->actions())
        result.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

TEST(ChartControlAdapter, MenuItemsInOrder)
{
    auto *view = new QChartView;
    ChartControlAdapterT adapter(view, false, true, true);
    ASSERT_EQ(captions(adapter.PopupMenu()),
              (QStringList{QStringLiteral("Afdrukken"), QStringLiteral("-"), QStringLiteral("Grafiek")}));
    QMenu *chartItems = adapter.PopupMenu()->actions().at(2)->menu();
    ASSERT_NE(chartItems, nullptr);
    EXPECT_EQ(captions(chartItems),
              (QStringList{QStringLiteral("Afdrukken"), QStringLiteral("Afdrukvoorbeeld"), QStringLiteral("Exporteren"),
                           QStringLiteral("Lijn-grafiek"), QStringLiteral("Kopiëren naar clipboard")}));

    auto *itemsOnly = new QChartView;
    ChartControlAdapterT plain(itemsOnly, true, false, true);
    EXPECT_EQ(captions(plain.PopupMenu()),
              (QStringList{QStringLiteral("Afdrukken"), QStringLiteral("Afdrukvoorbeeld"), QStringLiteral("Exporteren"),
                           QStringLiteral("Kopiëren naar clipboard")}));
    EXPECT_EQ(plain.ChartTypeItem(), nullptr);
}

TEST(ChartControlAdapter, ToggleTurnsLinesIntoBarsAndBack)
{
    auto *view = new QChartView;
    auto *line = new QLineSeries;
    line->append(0, 3);
    line->append(1, 5);
    view->chart()->addSeries(line);
    ChartControlAdapterT adapter(view, true, true, true);
    adapter.UpdateChartTypeCaption();
    EXPECT_EQ(adapter.ChartTypeItem()->text(), QStringLiteral("Staaf-grafiek"));
    adapter.ChartTypeItem()->trigger();
    ASSERT_EQ(view->chart()->series().size(), 1);
    auto *bars = qobject_cast<QBarSeries *>(view->chart()->series().first());
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets().first()->at(1), 5.0);
    EXPECT_EQ(adapter.ChartTypeItem()->text(), QStringLiteral("Lijn-grafiek"));
    adapter.ToggleChartType();
    EXPECT_NE(qobject_cast<QLineSeries *>(view->chart()->series().first()), nullptr);
}

} // namespace
