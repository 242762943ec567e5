#pragma once

#include <functional>

class QChartView;
class QTableWidget;
class QWidget;

// Small window helpers the whole user interface shares.

// Puts a new control in the place of a designed one: same parent, position
// in the parent's layout, bounds, visibility, tab order and name; the old
// control is deleted. Nothing else is carried over (text, font, colours,
// signals): the caller copies what it needs. When creating the new control
// fails, the exception passes before the old control is touched.
QWidget *ReplaceControl(QWidget *anOld, const std::function<QWidget *()> &aCreate);

template <class NewT>
NewT *ReplaceControl(QWidget *anOld)
{
    return static_cast<NewT *>(ReplaceControl(anOld, [] { return new NewT(); }));
}

// Every cell becomes empty text; the grid scrolls back to its first column.
void ClearStringGrid(QTableWidget *aGrid);

// Copies the chart as a picture with a transparent background to the
// clipboard; the chart's own background is restored whatever happens.
void CopyChartToClipboard(QChartView *aChart);

// Suspends painting of a control while it is rebuilt; switching it back on
// repaints it fully. No control, or one without parent: nothing happens.
void SetRedrawSuspended(QWidget *aControl, bool anOn);

// Restores a minimised window and brings it to the front.
void ForceForegroundWindow(QWidget *aWindow);
