#pragma once

// The tables of a report. A document back end asks a ReportTableT for its
// size, the text or picture of each cell, the look of each cell and the
// width of each column, and writes the table at a bookmark. Cells are
// addressed (column, row), both counted from 0, column first.
//
// Most tables are FilledInReportTableT: a builder creates one, sets the
// table settings (basic, frame, fontsize, width) when it wants to, fills
// the cells (AddRows where the number of rows shows only while filling)
// and hands it to the report. Tables that compute their cells on demand
// derive from ReportTableT directly. Fixed layouts only add column widths
// and alignment.

#include <QString>

#include <vector>

// Written into the document description as its number.
enum CellAlignmentT
{
    catLeftJustify = 0,
    catRightJustify = 1,
    catCenter = 2
};

// Kept for the interface; every table answers ccNormal and the back ends
// take a cell's colour from getCellTextsColor.
enum CellColorT
{
    ccNormal = 0,
    ccRed = 1,
    ccBlue = 2
};

// A colour as Windows writes it: $00BBGGRR. 0 is the default (black).
using TColor = unsigned int;

class ReportTableT
{
public:
    virtual ~ReportTableT() = default;

    // The settings a builder may change before handing the table over.
    bool basic = false; // the document's plain table style
    bool frame = false; // a frame around the table
    int fontsize = 0;   // points for the whole table; 0 keeps the template's
    int width = 100;    // percent of the available width; 1 to 99 only are passed on

    virtual int getRowCount() const = 0;
    virtual int getColumnCount() const = 0;
    virtual QString getCellTexts(int aColumn, int aRow) const = 0;
    // Percent of the table's width; 0: not given.
    virtual int getColumnWidthInPercentage(int aColumn) const;
    virtual TColor getCellTextsColor(int aColumn, int aRow) const;
    virtual bool getCellTextsBold(int aColumn, int aRow) const;
    virtual bool getCellTextsItalic(int aColumn, int aRow) const;
    virtual bool getCellTextsUnderline(int aColumn, int aRow) const;
    // The file of a picture shown in the cell instead of text; empty for a
    // text cell.
    virtual QString getCellImageTexts(int aColumn, int aRow) const = 0;
    virtual CellColorT getCellColors(int aColumn, int aRow) const = 0;
    // Signed steps added to the font size; 0: none.
    virtual int getCellFontSizeAdjustment(int aColumn, int aRow) const;
    virtual CellAlignmentT getCellAlignments(int aColumn, int aRow) const = 0;
    // A hidden column is left out of the document.
    virtual bool isColumnHidden(int aColumn) const;

    // True when the column widths are passed on: at least one column gives
    // a width of 1 or more (then every column's width is passed, 0 too).
    bool hasColumnWidths() const;
    // The table's width when it is passed on (1 to 99), else 0.
    int passedWidth() const { return width > 0 && width < 100 ? width : 0; }
    // The widths of all columns in percent, the columns without a width
    // sharing what the others leave equally; they add up to 100 unless the
    // given widths already pass it.
    std::vector<double> columnWidths() const;

protected:
    ReportTableT() = default;
    ReportTableT(const ReportTableT &) = default;
    ReportTableT &operator=(const ReportTableT &) = default;
};

// One cell of a filled-in table.
struct FilledInTableCellT
{
    QString Text;
    QString ImageText; // picture file
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = 0;
    int FontSizeAdjustment = 0;
};

class FilledInReportTableT : public ReportTableT
{
public:
    // aRows × aColumns empty cells; 0 rows is a valid start for AddRows.
    FilledInReportTableT(int aRows, int aColumns);
    FilledInReportTableT(const FilledInReportTableT &) = default;
    FilledInReportTableT &operator=(const FilledInReportTableT &) = default;

    // Nothing when aCount is below 1 or the table has no columns.
    void AddRows(int aCount);

    // A cell outside the table is an error (ETarvoError); the table stays
    // as it was.
    FilledInTableCellT &getCells(int aColumn, int aRow);
    const FilledInTableCellT &getCells(int aColumn, int aRow) const;

    void setCellTexts(int aColumn, int aRow, const QString &aText);
    void setCellImageTexts(int aColumn, int aRow, const QString &aFile);
    void setCellTextsBold(int aColumn, int aRow, bool aBold);
    void setCellTextsItalic(int aColumn, int aRow, bool anItalic);
    void setCellTextsUnderline(int aColumn, int aRow, bool anUnderline);
    void setCellTextsColor(int aColumn, int aRow, TColor aColor);
    // Points added to (or, negative, taken from) the document's text size.
    void setCellFontSizeAdjustment(int aColumn, int aRow, int anAdjustment);

    int getRowCount() const override { return fRows; }
    int getColumnCount() const override { return fColumns; }
    QString getCellTexts(int aColumn, int aRow) const override { return getCells(aColumn, aRow).Text; }
    TColor getCellTextsColor(int aColumn, int aRow) const override { return getCells(aColumn, aRow).Color; }
    bool getCellTextsBold(int aColumn, int aRow) const override { return getCells(aColumn, aRow).Bold; }
    bool getCellTextsItalic(int aColumn, int aRow) const override { return getCells(aColumn, aRow).Italic; }
    bool getCellTextsUnderline(int aColumn, int aRow) const override { return getCells(aColumn, aRow).Underline; }
    QString getCellImageTexts(int aColumn, int aRow) const override { return getCells(aColumn, aRow).ImageText; }
    CellColorT getCellColors(int aColumn, int aRow) const override;
    int getCellFontSizeAdjustment(int aColumn, int aRow) const override
    {
        return getCells(aColumn, aRow).FontSizeAdjustment;
    }
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;

    // Shorter names the report code reads with.
    int rowCount() const { return fRows; }
    int columnCount() const { return fColumns; }
    QString cellText(int aColumn, int aRow) const { return getCellTexts(aColumn, aRow); }
    bool cellBold(int aColumn, int aRow) const { return getCellTextsBold(aColumn, aRow); }
    int cellFontSizeAdjustment(int aColumn, int aRow) const { return getCellFontSizeAdjustment(aColumn, aRow); }

private:
    int fRows;
    int fColumns;
    std::vector<FilledInTableCellT> fCells; // row after row
};

// A filled-in table with fixed column widths, all cells left-aligned. The
// number of columns is the number of widths; 0 is "not given".
class FixedWidthReportTableT : public FilledInReportTableT
{
public:
    int getColumnWidthInPercentage(int aColumn) const override;

protected:
    FixedWidthReportTableT(int aRows, std::vector<int> aWidths);

private:
    std::vector<int> fWidths;
};

// A column of 3% (a bullet or number) and the text.
class FilledIn2Col1FixedReportTableT : public FixedWidthReportTableT
{
public:
    explicit FilledIn2Col1FixedReportTableT(int aRows) : FixedWidthReportTableT(aRows, {3, 0}) {}
};

class FilledIn2Col2FixedReportTableT : public FixedWidthReportTableT
{
public:
    explicit FilledIn2Col2FixedReportTableT(int aRows) : FixedWidthReportTableT(aRows, {65, 35}) {}
};

class FilledIn3Col2FixedReportTableT : public FixedWidthReportTableT
{
public:
    explicit FilledIn3Col2FixedReportTableT(int aRows) : FixedWidthReportTableT(aRows, {30, 40, 0}) {}
};

class FilledIn3Col3FixedReportTableT : public FixedWidthReportTableT
{
public:
    explicit FilledIn3Col3FixedReportTableT(int aRows) : FixedWidthReportTableT(aRows, {50, 25, 25}) {}
};

class FilledIn5Col5FixedReportTableT : public FixedWidthReportTableT
{
public:
    explicit FilledIn5Col5FixedReportTableT(int aRows) : FixedWidthReportTableT(aRows, {20, 30, 15, 20, 15}) {}
};

// The maximum-mortgage overview: a label column of 30% and columns of 10%.
class MaxFilledInReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    int getColumnWidthInPercentage(int aColumn) const override;
};

// Scenario results: a label column of 12%, left; the amounts right.
class MaxFilledInScenarioReportTableT : public FilledInReportTableT
{
public:
    using FilledInReportTableT::FilledInReportTableT;
    int getColumnWidthInPercentage(int aColumn) const override;
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;
};

// A table that keeps every answer as data: a copy of any table taken at one
// moment (so the report can keep it after the builder's table is gone,
// whatever its class), or a table read back from a document description.
class StoredReportTableT : public FilledInReportTableT
{
public:
    StoredReportTableT(int aRows, int aColumns);
    explicit StoredReportTableT(const ReportTableT &aTable);

    void setColumnWidth(int aColumn, int aPercentage);
    void setColumnHidden(int aColumn, bool aHidden);
    void setCellAlignments(int aColumn, int aRow, CellAlignmentT anAlignment);

    int getColumnWidthInPercentage(int aColumn) const override;
    CellAlignmentT getCellAlignments(int aColumn, int aRow) const override;
    bool isColumnHidden(int aColumn) const override;

private:
    std::vector<int> fWidths;
    std::vector<bool> fHidden;
    std::vector<CellAlignmentT> fAlignments; // row after row
};
