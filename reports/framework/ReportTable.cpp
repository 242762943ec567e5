#include "reports/framework/ReportTable.h"

#include "core/base/Exceptions.h"

#include <algorithm>

FilledInReportTableT::FilledInReportTableT(int aRows, int aColumns)
    : fRows(std::max(0, aRows)), fColumns(std::max(0, aColumns)), fCells(size_t(fRows) * size_t(fColumns))
{
}

const FilledInReportTableT::CellT &FilledInReportTableT::cel(int aColumn, int aRow) const
{
    if (aColumn < 0 || aColumn >= fColumns || aRow < 0 || aRow >= fRows)
        throw ETarvoError(QStringLiteral("Cel (%1, %2) valt buiten de tabel van %3 kolommen en %4 rijen")
                              .arg(aColumn)
                              .arg(aRow)
                              .arg(fColumns)
                              .arg(fRows));
    return fCells[size_t(aRow) * size_t(fColumns) + size_t(aColumn)];
}

FilledInReportTableT::CellT &FilledInReportTableT::cel(int aColumn, int aRow)
{
    return const_cast<CellT &>(std::as_const(*this).cel(aColumn, aRow));
}

void FilledInReportTableT::setCellTexts(int aColumn, int aRow, const QString &aText) { cel(aColumn, aRow).text = aText; }

void FilledInReportTableT::setCellTextsBold(int aColumn, int aRow, bool aBold) { cel(aColumn, aRow).bold = aBold; }

void FilledInReportTableT::setCellFontSizeAdjustment(int aColumn, int aRow, int anAdjustment)
{
    cel(aColumn, aRow).sizeAdjustment = anAdjustment;
}

int FilledInReportTableT::getColumnWidthInPercentage(int aColumn) const
{
    Q_UNUSED(aColumn);
    return 0;
}

std::vector<double> FilledInReportTableT::columnWidths() const
{
    std::vector<double> widths(size_t(fColumns), 0.0);
    double fixed = 0;
    int shares = 0;
    for (int c = 0; c < fColumns; ++c) {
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
