#pragma once

// The banded grid of the scenario result page: shows the table of a
// columns handler and gives each built column the handler's layout (width
// when the column is added; shown or hidden and its place once all columns
// are placed). Negative amounts show with their minus and in red, and a zero
// amount as an amount.

// The grid adapter's inline accessors need the components complete.
#include "ui/controls/QuantumGridComponents.h"
#include "ui/controls/QuantumGridControlAdapter.h"

#include <functional>

class ScenarioGridColumnsHandlerT;
class ScenarioKolomHintT;

class ScenarioGridControlAdapterT : public QuantumGridControlAdapterT
{
public:
    ScenarioGridControlAdapterT(QuantumLayoutT *aLayout, QuantumPrinterT *aPrinter,
                                QuantumStyleRepositoryT *aRepository, QuantumGridT *aGrid);

    // The handler whose table the grid shows; none before the first redraw.
    ScenarioGridColumnsHandlerT *ColumnsHandler() const { return fHandler; }

    // Replaces the grid's descriptions and rows by the handler's table and
    // builds the views; the handler must outlive the next redraw.
    void ToonTabel(ScenarioGridColumnsHandlerT &aHandler);

    // The page's layout-changed event: takes what the adviser did to the
    // table (columns hidden, moved, widened) into the handler's columns and
    // stores the layout.
    void BewaarIndeling();

    // The print preview of the shown table (A4 portrait, date and time in
    // the header, page numbers in the footer); nothing before ToonTabel.
    void PrintTabel();

    // Called when the adviser drags a column of the shown table to another
    // place (the columns of a table that is not plain can be moved).
    std::function<void()> OnKolomVerplaatst;

    // The table view of the summary level; none before ToonTabel.
    QTableView *Tabel() const;
    // The column explanations of the shown table; none when the handler's
    // hints are off or it is plain.
    ScenarioKolomHintT *KolomHint() const { return fHint; }

protected:
    void ColumnCreated(ColumnInfoT &aColumn) override;

private:
    // Hides the hidden columns and puts the shown ones in their order.
    void ColumnsPlaced();

    ScenarioGridColumnsHandlerT *fHandler = nullptr;
    ScenarioKolomHintT *fHint = nullptr; // owned by the table's header
};
