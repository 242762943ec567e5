#include "ui/controls/ControlHelpers.h"

#include <QApplication>
#include <QBoxLayout>
#include <QChartView>
#include <QClipboard>
#include <QGridLayout>
#include <QFormLayout>
#include <QLayout>
#include <QPixmap>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// The layout (possibly nested) of the parent that holds the widget.
QLayout *layoutHolding(QLayout *aLayout, const QWidget *aWidget)
{
    if (aLayout == nullptr)
        return nullptr;
    for (int i = 0; i < aLayout->count(); ++i) {
        QLayoutItem *item = aLayout->itemAt(i);
        if (item->widget() == aWidget)
            return aLayout;
        if (QLayout *inner = layoutHolding(item->layout(), aWidget))
            return inner;
    }
    return nullptr;
}

// Restores a chart's background when the copy ends, also on failure.
class BackgroundGuardT
{
public:
    explicit BackgroundGuardT(QChart *aChart)
        : fChart(aChart), fVisible(aChart->isBackgroundVisible()), fBrush(aChart->backgroundBrush())
    {
    }
    ~BackgroundGuardT()
    {
        fChart->setBackgroundBrush(fBrush);
        fChart->setBackgroundVisible(fVisible);
    }

private:
    QChart *fChart;
    bool fVisible;
    QBrush fBrush;
};

} // namespace

QWidget *ReplaceControl(QWidget *anOld, const std::function<QWidget *()> &aCreate)
{
    QWidget *created = aCreate();
    if (anOld == nullptr)
        return created;
    const QString name = anOld->objectName();
    const bool visible = !anOld->isHidden();
    QWidget *parent = anOld->parentWidget();
    created->setParent(parent);
    if (QLayout *layout = parent != nullptr ? layoutHolding(parent->layout(), anOld) : nullptr)
        delete layout->replaceWidget(anOld, created);
    else
        created->setGeometry(anOld->geometry());
    created->setVisible(visible);
    // Right behind the old control in the focus chain; once the old one is
    // gone the new one holds its place.
    if (parent != nullptr)
        QWidget::setTabOrder(anOld, created);
    delete anOld;
    created->setObjectName(name);
    return created;
}

void ClearStringGrid(QTableWidget *aGrid)
{
    if (aGrid == nullptr)
        return;
    for (int row = 0; row < aGrid->rowCount(); ++row) {
        for (int column = 0; column < aGrid->columnCount(); ++column) {
            if (QTableWidgetItem *item = aGrid->item(row, column))
                item->setText(QString());
        }
    }
    aGrid->horizontalScrollBar()->setValue(aGrid->horizontalScrollBar()->minimum());
}

void CopyChartToClipboard(QChartView *aChart)
{
    if (aChart == nullptr || aChart->chart() == nullptr)
        return;
    QPixmap picture;
    {
        BackgroundGuardT guard(aChart->chart());
        aChart->chart()->setBackgroundVisible(false);
        picture = QPixmap(aChart->viewport()->size());
        picture.fill(Qt::transparent);
        aChart->viewport()->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    QApplication::clipboard()->setPixmap(picture);
}

void SetRedrawSuspended(QWidget *aControl, bool anOn)
{
    if (aControl == nullptr || aControl->parentWidget() == nullptr)
        return;
    aControl->setUpdatesEnabled(!anOn);
    if (!anOn)
        aControl->update();
}

void ForceForegroundWindow(QWidget *aWindow)
{
    if (aWindow == nullptr)
        return;
    QWidget *window = aWindow->window();
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
}
