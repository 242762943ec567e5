#pragma once

// A table for a report: cell texts addressed as (column, row), with bold and
// a font-size adjustment per cell. The column widths are the table's own
// choice: a column answering 0 shares what the others leave equally.

#include <QString>

#include <vector>

class FilledInReportTableT
{
public:
    FilledInReportTableT(int aRows, int aColumns);
    virtual ~FilledInReportTableT() = default;
    FilledInReportTableT(const FilledInReportTableT &) = default;
    FilledInReportTableT &operator=(const FilledInReportTableT &) = default;

    int rowCount() const { return fRows; }
    int columnCount() const { return fColumns; }

    // A cell outside the table is an error (ETarvoError).
    void setCellTexts(int aColumn, int aRow, const QString &aText);
    void setCellTextsBold(int aColumn, int aRow, bool aBold);
    // Points added to (or, negative, taken from) the document's text size.
    void setCellFontSizeAdjustment(int aColumn, int aRow, int anAdjustment);

    QString cellText(int aColumn, int aRow) const { return cel(aColumn, aRow).text; }
    bool cellBold(int aColumn, int aRow) const { return cel(aColumn, aRow).bold; }
    int cellFontSizeAdjustment(int aColumn, int aRow) const { return cel(aColumn, aRow).sizeAdjustment; }

    // The width of a column in percent of the table; 0: an equal share of
    // the rest.
    virtual int getColumnWidthInPercentage(int aColumn) const;
    // The widths of all columns in percent, the shares filled in; they add
    // up to 100 unless the fixed widths already pass it.
    std::vector<double> columnWidths() const;

private:
    struct CellT
    {
        QString text;
        bool bold = false;
        int sizeAdjustment = 0;
    };
    const CellT &cel(int aColumn, int aRow) const;
    CellT &cel(int aColumn, int aRow);

    int fRows;
    int fColumns;
    std::vector<CellT> fCells; // row-major
};
