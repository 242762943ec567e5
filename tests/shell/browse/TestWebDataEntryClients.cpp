// The pick list of the online import: the period filter fetches again, the
// count and the rows follow, "Selecteer" needs a row and a double click
// chooses one.

#include "shell/browse/WebDataEntryClients.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

TEST(WebDataEntryClients, ThePeriodFilterFetchesAgainAndAnEmptyListChoosesNothing)
{
    QList<int> gevraagd;
    TfrmWebDataEntryClients lijst(
        QStringLiteral("Selecteer de klant voor de import van het klantprofiel"),
        [&](int aPeriode) {
            gevraagd << aPeriode;
            std::vector<WebDataRijT> rijen;
            if (aPeriode == 0)
                rijen = {{7, QStringLiteral("K. Referentie"), QStringLiteral("Dorpsstraat 12"), QStringLiteral("3511AB"),
                          QStringLiteral("Utrecht"), QStringLiteral("07-12-2026")},
                         {8, QStringLiteral("J. Bakker"), QStringLiteral("Molenweg 7"), QStringLiteral("1234AB"),
                          QStringLiteral("Amersfoort"), QStringLiteral("08-09-2026")}};
            return rijen;
        },
        3);
    EXPECT_EQ(gevraagd, QList<int>{3});
    EXPECT_EQ(lijst.filter()->currentText(), QStringLiteral("Laatste maand"));
    EXPECT_EQ(lijst.aantal()->text(), QStringLiteral("0"));
    EXPECT_EQ(lijst.grid()->rowCount(), 0);
    EXPECT_EQ(lijst.grid()->horizontalHeaderItem(4)->text(), QStringLiteral("Aanmaakdatum"));
    lijst.findChild<QPushButton *>(QStringLiteral("btnSelect"))->click();
    EXPECT_EQ(lijst.gekozen(), -1) << "no row: nothing chosen";

    lijst.filter()->setCurrentIndex(0);
    EXPECT_EQ(gevraagd, (QList<int>{3, 0}));
    EXPECT_EQ(lijst.aantal()->text(), QStringLiteral("2"));
    ASSERT_EQ(lijst.grid()->rowCount(), 2);
    EXPECT_EQ(lijst.grid()->item(1, 1)->text(), QStringLiteral("Molenweg 7"));
    emit lijst.grid()->cellDoubleClicked(1, 2);
    EXPECT_EQ(lijst.gekozen(), 8);
    EXPECT_EQ(lijst.result(), QDialog::Accepted);
}

} // namespace
