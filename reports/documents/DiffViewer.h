#pragma once

// The window of the difference report ("Vergelijkingsrapport"): the rows in
// three columns, a description and the value in each version. Rows only in
// this version are green, rows only in the other version red; rows of the
// outer level have a bold black description.

#include "reports/documents/DiffReporter.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QTableWidget;
class StringGridControlAdapterT;

class TDiffForm : public QDialog
{
public:
    explicit TDiffForm(QWidget *aParent = nullptr);

    QTableWidget *DiffStringGrid() const { return fGrid; }
    QPushButton *btnOK() const { return fOK; }

private:
    QTableWidget *fGrid;
    QPushButton *fOK;
};

class DiffViewerT
{
public:
    DiffViewerT();
    ~DiffViewerT();
    DiffViewerT(const DiffViewerT &) = delete;
    DiffViewerT &operator=(const DiffViewerT &) = delete;

    // Fills the grid with the rows (kept until the viewer goes) under the two
    // value-column titles and shows the window modally (through the form
    // runner); returns when the user closes it.
    void show(DiffItemListT aRows, const QString &aTitle1, const QString &aTitle2);
    // Only fills the grid.
    void fill(DiffItemListT aRows, const QString &aTitle1, const QString &aTitle2);

    TDiffForm &form() const { return *fForm; }
    const StringGridControlAdapterT &adapter() const { return *fAdapter; }

private:
    std::unique_ptr<TDiffForm> fForm;
    std::unique_ptr<StringGridControlAdapterT> fAdapter;
    DiffItemListT fRows;
};
