#pragma once

// Reading a built table back in the tests of the dossier tables.

#include "reports/framework/ReportTable.h"

#include <QStringList>

namespace tabel_test {

// The texts of one row, its columns joined by "|".
inline QString Rij(const ReportTableT &aTabel, int aRij)
{
    QStringList cellen;
    for (int kolom = 0; kolom < aTabel.getColumnCount(); ++kolom)
        cellen << aTabel.getCellTexts(kolom, aRij);
    return cellen.join(QLatin1Char('|'));
}

// The texts of one column, row after row.
inline QStringList Kolom(const ReportTableT &aTabel, int aKolom)
{
    QStringList teksten;
    for (int rij = 0; rij < aTabel.getRowCount(); ++rij)
        teksten << aTabel.getCellTexts(aKolom, rij);
    return teksten;
}

} // namespace tabel_test
