#include "reports/framework/ReportTable.h"

#include "core/base/Exceptions.h"

#include <algorithm>
#include <utility>

// ---- ReportTableT

int ReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    Q_UNUSED(aColumn);
    return 0;
}

TColor ReportTableT::getCellTextsColor(int aColumn, int aRow) const
{
    Q_UNUSED(aColumn);
    Q_UNUSED(aRow);
    return 0;
}

bool ReportTableT::getCellTextsBold(int aColumn, int aRow) const
{
    Q_UNUSED(aColumn);
    Q_UNUSED(aRow);
    return false;
}

bool ReportTableT::getCellTextsItalic(int aColumn, int aRow) const
{
    Q_UNUSED(aColumn);
    Q_UNUSED(aRow);
    return false;
}

bool ReportTableT::getCellTextsUnderline(int aColumn, int aRow) const
{
    Q_UNUSED(aColumn);
    Q_UNUSED(aRow);
    return false;
}

int ReportTableT::getCellFontSizeAdjustment(int aColumn, int aRow) const
{
    Q_UNUSED(aColumn);
    Q_UNUSED(aRow);
    return 0;
}

bool ReportTableT::isColumnHidden(int aColumn) const
{
    Q_UNUSED(aColumn);
    return false;
}

bool ReportTableT::hasColumnWidths() const
{
    for (int c = 0; c < getColumnCount(); ++c)
        if (getColumnWidthInPercentage(c) >= 1)
            return true;
    return false;
}

std::vector<double> ReportTableT::columnWidths() const
{
    const int kolommen = getColumnCount();
    std::vector<double> widths(size_t(std::max(0, kolommen)), 0.0);
    double fixed = 0;
    int shares = 0;
    for (int c = 0; c < kolommen; ++c) {
        widths[size_t(c)] = std::max(0, getColumnWidthInPercentage(c));
        fixed += widths[size_t(c)];
        shares += widths[size_t(c)] == 0;
    }
    if (shares > 0) {
        const double share = std::max(0.0, 100.0 - fixed) / shares;
        for (double &w : widths)
            if (w == 0)
                w = share;
    }
    return widths;
}

// ---- FilledInReportTableT

FilledInReportTableT::FilledInReportTableT(int aRows, int aColumns)
    : fRows(std::max(0, aRows)), fColumns(std::max(0, aColumns)), fCells(size_t(fRows) * size_t(fColumns))
{
}

void FilledInReportTableT::AddRows(int aCount)
{
    if (aCount < 1 || fColumns < 1)
        return;
    fCells.resize(fCells.size() + size_t(aCount) * size_t(fColumns));
    fRows += aCount;
}

const FilledInTableCellT &FilledInReportTableT::getCells(int aColumn, int aRow) const
{
    // Row and column are checked each: a column past the last must not
    // land in the next row's first cells.
    if (aColumn < 0 || aColumn >= fColumns || aRow < 0 || aRow >= fRows)
        throw ETarvoError(QStringLiteral("Cel (%1, %2) valt buiten de tabel van %3 kolommen en %4 rijen")
                              .arg(aColumn)
                              .arg(aRow)
                              .arg(fColumns)
                              .arg(fRows));
    return fCells[size_t(aRow) * size_t(fColumns) + size_t(aColumn)];
}

FilledInTableCellT &FilledInReportTableT::getCells(int aColumn, int aRow)
{
    return const_cast<FilledInTableCellT &>(std::as_const(*this).getCells(aColumn, aRow));
}

void FilledInReportTableT::setCellTexts(int aColumn, int aRow, const QString &aText)
{
    getCells(aColumn, aRow).Text = aText;
}

void FilledInReportTableT::setCellImageTexts(int aColumn, int aRow, const QString &aFile)
{
    getCells(aColumn, aRow).ImageText = aFile;
}

void FilledInReportTableT::setCellTextsBold(int aColumn, int aRow, bool aBold)
{
    getCells(aColumn, aRow).Bold = aBold;
}

void FilledInReportTableT::setCellTextsItalic(int aColumn, int aRow, bool anItalic)
{
    getCells(aColumn, aRow).Italic = anItalic;
}

void FilledInReportTableT::setCellTextsUnderline(int aColumn, int aRow, bool anUnderline)
{
    getCells(aColumn, aRow).Underline = anUnderline;
}

void FilledInReportTableT::setCellTextsColor(int aColumn, int aRow, TColor aColor)
{
    getCells(aColumn, aRow).Color = aColor;
}

void FilledInReportTableT::setCellFontSizeAdjustment(int aColumn, int aRow, int anAdjustment)
{
    getCells(aColumn, aRow).FontSizeAdjustment = anAdjustment;
}

CellColorT FilledInReportTableT::getCellColors(int aColumn, int aRow) const
{
    getCells(aColumn, aRow);
    return ccNormal;
}

CellAlignmentT FilledInReportTableT::getCellAlignments(int aColumn, int aRow) const
{
    getCells(aColumn, aRow);
    return catLeftJustify;
}

// ---- the fixed layouts

FixedWidthReportTableT::FixedWidthReportTableT(int aRows, std::vector<int> aWidths)
    : FilledInReportTableT(aRows, int(aWidths.size())), fWidths(std::move(aWidths))
{
}

int FixedWidthReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    return aColumn >= 0 && size_t(aColumn) < fWidths.size() ? fWidths[size_t(aColumn)] : 0;
}

int MaxFilledInReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    return aColumn == 0 ? 30 : 10;
}

int MaxFilledInScenarioReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    return aColumn == 0 ? 12 : 0;
}

CellAlignmentT MaxFilledInScenarioReportTableT::getCellAlignments(int aColumn, int aRow) const
{
    getCells(aColumn, aRow);
    return aColumn == 0 ? catLeftJustify : catRightJustify;
}

// ---- StoredReportTableT

StoredReportTableT::StoredReportTableT(int aRows, int aColumns) : FilledInReportTableT(aRows, aColumns)
{
    fWidths.assign(size_t(getColumnCount()), 0);
    fHidden.assign(size_t(getColumnCount()), false);
}

StoredReportTableT::StoredReportTableT(const ReportTableT &aTable)
    : StoredReportTableT(aTable.getRowCount(), aTable.getColumnCount())
{
    basic = aTable.basic;
    frame = aTable.frame;
    fontsize = aTable.fontsize;
    width = aTable.width;
    for (int c = 0; c < getColumnCount(); ++c) {
        fWidths[size_t(c)] = aTable.getColumnWidthInPercentage(c);
        fHidden[size_t(c)] = aTable.isColumnHidden(c);
    }
    for (int r = 0; r < getRowCount(); ++r)
        for (int c = 0; c < getColumnCount(); ++c) {
            FilledInTableCellT &cel = getCells(c, r);
            cel.Text = aTable.getCellTexts(c, r);
            cel.ImageText = aTable.getCellImageTexts(c, r);
            cel.Bold = aTable.getCellTextsBold(c, r);
            cel.Italic = aTable.getCellTextsItalic(c, r);
            cel.Underline = aTable.getCellTextsUnderline(c, r);
            cel.Color = aTable.getCellTextsColor(c, r);
            cel.FontSizeAdjustment = aTable.getCellFontSizeAdjustment(c, r);
            setCellAlignments(c, r, aTable.getCellAlignments(c, r));
        }
}

void StoredReportTableT::setColumnWidth(int aColumn, int aPercentage)
{
    getCells(aColumn, 0);
    fWidths[size_t(aColumn)] = aPercentage;
}

void StoredReportTableT::setColumnHidden(int aColumn, bool aHidden)
{
    if (aColumn < 0 || aColumn >= getColumnCount())
        throw ETarvoError(QStringLiteral("Kolom %1 valt buiten de tabel van %2 kolommen").arg(aColumn).arg(getColumnCount()));
    fHidden[size_t(aColumn)] = aHidden;
}

void StoredReportTableT::setCellAlignments(int aColumn, int aRow, CellAlignmentT anAlignment)
{
    getCells(aColumn, aRow);
    const size_t index = size_t(aRow) * size_t(getColumnCount()) + size_t(aColumn);
    if (fAlignments.size() <= index)
        fAlignments.resize(size_t(getRowCount()) * size_t(getColumnCount()), catLeftJustify);
    fAlignments[index] = anAlignment;
}

int StoredReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    return aColumn >= 0 && size_t(aColumn) < fWidths.size() ? fWidths[size_t(aColumn)] : 0;
}

CellAlignmentT StoredReportTableT::getCellAlignments(int aColumn, int aRow) const
{
    getCells(aColumn, aRow);
    const size_t index = size_t(aRow) * size_t(getColumnCount()) + size_t(aColumn);
    return index < fAlignments.size() ? fAlignments[index] : catLeftJustify;
}

bool StoredReportTableT::isColumnHidden(int aColumn) const
{
    return aColumn >= 0 && size_t(aColumn) < fHidden.size() && fHidden[size_t(aColumn)];
}
