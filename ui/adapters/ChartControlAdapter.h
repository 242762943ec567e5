#pragma once

// The adapter of a chart: gives the chart its popup menu (print, export,
// bar/line toggle, copy to the clipboard). Pages construct it directly.

#include "ui/adapters/ControlAdapterFramework.h"

#include <QPointer>

class QAction;
class QChartView;
class QMenu;

class ChartControlAdapterT : public ControlAdapterT
{
public:
    // With aChartItemsOnly the chart's own items stand in the menu itself,
    // else under "Grafiek" after "Afdrukken"; aWithTypeToggle adds the
    // bar/line item; with anOwnsChart the adapter frees the chart.
    ChartControlAdapterT(QChartView *aChart, bool aChartItemsOnly, bool aWithTypeToggle, bool anOwnsChart,
                         std::unique_ptr<CaptionControlAdapterT> aCaption = nullptr);
    ~ChartControlAdapterT() override;

    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;

    QMenu *PopupMenu() const { return fMenu; }
    // The bar/line item; none without the toggle.
    QAction *ChartTypeItem() const { return fChartTypeItem; }
    // Sets the toggle's caption from the first series ("Lijn-grafiek" while
    // it is a bar series, "Staaf-grafiek" otherwise); done whenever the menu opens.
    void UpdateChartTypeCaption();
    // Bars become lines and lines bars.
    void ToggleChartType();

private:
    QPointer<QChartView> fChart;
    QPointer<QMenu> fMenu;
    QPointer<QAction> fChartTypeItem;
    bool fOwnsChart;
};
