#pragma once

// Tables of categories and amounts on the result pages: income and
// expenditure, assets, taxes, per year or per calculation side by side. A
// category can be opened to show its sub-categories, and an amount can carry
// the lines that explain how it was computed.
//
// The pages' composers build a tree of GridRowT rows; GridDataT lays that
// tree out on a plain QTableWidget, and StringGridControlAdapterT draws every
// cell itself (colour, font style and alignment per cell and per column).
// Layout of the grid: row 0 and column 0 are the fixed header row and marker
// column; column 1 holds the category text, columns 2 and up the amounts.
// The adapter stands beside the control adapters and is none of them.

#include <QColor>
#include <QCursor>
#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTableWidget;
class QDialog;
class GridDataT;
class StringGridControlAdapterT;
class TFormHint;

enum class FontStyleT { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
Q_DECLARE_FLAGS(TFontStyles, FontStyleT)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// Lines that explain an amount, owned by whoever built the rows; they must
// outlive the grid data.
struct StringHolderT
{
    const QStringList *lines = nullptr;
};

class GridCellT
{
public:
    QString text;
    double amount = 0;
    QColor colour;      // invalid: unset (clNone)
    TFontStyles style;  // empty: unset
    StringHolderT explanation;

    // The text, amount 0.
    void SetText(const QString &aText);
    // The amount, shown in whole euros with the currency sign ("€ 12.345").
    void SetAmount(double anAmount);
    // Attaches the lines when given.
    void SetExplanation(const QStringList *aLines);
};

// One category: cell 0 the expand marker, cell 1 the category text, cells 2
// and up the amounts of the value columns.
class GridRowT
{
public:
    // A row without a parent; the caller hands it to GridDataT. It starts
    // expanded.
    static std::unique_ptr<GridRowT> Top(const QString &aText, bool anUnderlinePrevious);
    static std::unique_ptr<GridRowT> Top(const QString &aText, bool anUnderlinePrevious, double anAmount);
    // A row without a parent whose cells all get one font style.
    static std::unique_ptr<GridRowT> Top(const QString &aText, TFontStyles aStyle);
    static std::unique_ptr<GridRowT> Top(const QString &aText, TFontStyles aStyle, double anAmount);

    // A child row of this row (owned by it); it starts collapsed.
    GridRowT &Child(const QString &aText, bool anUnderlinePrevious);
    GridRowT &Child(const QString &aText, bool anUnderlinePrevious, double anAmount);

    ~GridRowT();
    GridRowT(const GridRowT &) = delete;
    GridRowT &operator=(const GridRowT &) = delete;

    int CellCount() const { return int(fCells.size()); }
    GridCellT &getCells(int anIndex) { return *fCells.at(size_t(anIndex)); }
    const GridCellT &getCells(int anIndex) const { return *fCells.at(size_t(anIndex)); }
    int RowCount() const { return int(fRows.size()); }
    GridRowT &getRows(int anIndex) { return *fRows.at(size_t(anIndex)); }
    const GridRowT &getRows(int anIndex) const { return *fRows.at(size_t(anIndex)); }

    // The category text (cell 1; empty when the row has no such cell).
    QString Text() const;
    // The child whose category text equals aText; a text that is not blank
    // is compared with both sides trimmed. The last match counts; none: null.
    GridRowT *FindChild(const QString &aText) const;
    // Cell aColumn gets the amount; missing cells before it are appended empty.
    void SetAmount(int aColumn, double anAmount);
    void SetColour(const QColor &aColour);
    void SetStyle(TFontStyles aStyle);
    // This row and every row below it expanded.
    void ExpandAll();

    bool underlinePrevious = false;
    bool collapsed = true;
    // A figure of its own that its children explain rather than add up to
    // (a tax levied, below it the corrections of the income it was levied
    // on): it keeps its amounts when opened.
    bool ownAmounts = false;

private:
    GridRowT(const QString &aText, bool anUnderlinePrevious);
    GridCellT &addCell();

    std::vector<std::unique_ptr<GridCellT>> fCells;
    std::vector<std::unique_ptr<GridRowT>> fRows;
};

// Colour and font style of one cell, added to what the cell itself says.
struct KleurEnFontT
{
    int column = 0;
    int row = 0;
    QColor colour;
    TFontStyles style;
};

// Alignment of one column: 0 left, 1 right.
struct GridAlignmentItemT
{
    int column = 0;
    int alignment = 0;
};

// The rows of one calculation's table, laid out on the adapter's grid.
class GridDataT : public QObject
{
public:
    // Remembers the grid's cursor and takes over its double-click and mouse
    // moves. The caller then sets the titles and calls Fill.
    GridDataT(std::vector<std::unique_ptr<GridRowT>> aRows, int aValueColumns, StringGridControlAdapterT &anAdapter);
    ~GridDataT() override;

    int RowCount() const { return int(fRows.size()); }
    GridRowT &getRows(int anIndex) { return *fRows.at(size_t(anIndex)); }
    int ValueColumns() const { return fValueColumns; }
    // Titles of the value columns; none: the value columns get no header text.
    void SetTitles(std::unique_ptr<QStringList> aTitles) { fTitles = std::move(aTitles); }

    // Rebuilds the whole grid.
    void Fill();
    // The double-click on the grid's current cell: open or close the row, or
    // show the explanation of a cell of a row without children.
    void DoubleClick();
    // The explanation of the current cell ("Berekening"), when it has one.
    void ShowExplanation();
    // The explanation window, once it was needed.
    TFormHint *ExplanationWindow() const { return fHint; }

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    void applyRemembered();
    void fillRow(GridRowT &aRow, int aLevel);
    void setText(int aRow, int aColumn, const QString &aText);
    void mouseMoved(const QPoint &aPosition);

    std::vector<std::unique_ptr<GridRowT>> fRows;
    StringGridControlAdapterT &fAdapter;
    int fValueColumns;
    std::unique_ptr<QStringList> fTitles;
    QPointer<TFormHint> fHint;
    QCursor fCursor;
    int fCounter = 0;
};

class StringGridControlAdapterT : public QObject
{
public:
    // Takes over the drawing of the grid (not owned).
    explicit StringGridControlAdapterT(QTableWidget *aGrid);
    ~StringGridControlAdapterT() override;

    QTableWidget *Grid() const { return fGrid; }

    // Frees the previous data and keeps the new one.
    void SetGridData(std::unique_ptr<GridDataT> aData);
    GridDataT *Data() const { return fData.get(); }

    void SetColumnAlignment(int aColumn, int anAlignment);
    int GetColumnAlignment(int aColumn) const;
    void AddCellStyle(int aColumn, int aRow, TFontStyles aStyle, const QColor &aColour);

    // The row of the table a grid row shows; none for the header and empty rows.
    GridRowT *RowAt(int aGridRow) const;

    // What the drawing of a cell uses; public for the delegate and tests.
    struct CellLookT
    {
        QColor background;
        QColor text;
        TFontStyles style;
        bool rightAligned = false;
    };
    CellLookT LookOf(int aRow, int aColumn, bool aSelected) const;

    // The categories the user collapsed and expanded, by trimmed text.
    QStringList &Collapsed() { return fCollapsed; }
    QStringList &Expanded() { return fExpanded; }
    const QStringList &Collapsed() const { return fCollapsed; }
    const QStringList &Expanded() const { return fExpanded; }

private:
    friend class GridDataT;

    QPointer<QTableWidget> fGrid;
    std::vector<GridAlignmentItemT> fAlignments;
    std::vector<KleurEnFontT> fCellStyles;
    std::vector<GridRowT *> fRowObjects; // per grid row
    std::unique_ptr<GridDataT> fData;
    QStringList fCollapsed;
    QStringList fExpanded;
};
