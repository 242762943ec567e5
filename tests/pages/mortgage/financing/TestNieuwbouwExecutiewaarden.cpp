// The forced-sale values per lender of a new build: the loan percentage
// and its text, the orders of the table (values compared as numbers, also
// above a hundred million), and the rows over the shipped product database.

#include "pages/mortgage/financing/newbuild/NieuwbouwExecutiewaarden.h"

#include "calculation/maximum/MaximaalProductDb.h"
#include "tests/calculation/maximum/MaximaalTestSupport.h"

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

QStringList kolom(const QTableWidget &aGrid, int aKolom)
{
    QStringList uit;
    for (int i = 0; i < aGrid.rowCount(); ++i)
        uit << aGrid.item(i, aKolom)->text();
    return uit;
}

std::vector<NieuwbouwEWRijT> voorbeeldRijen()
{
    return {MaakNieuwbouwEWRij(QStringLiteral("Bank B"), 310000, 300000),
            MaakNieuwbouwEWRij(QStringLiteral("aegon"), 0, 300000),
            MaakNieuwbouwEWRij(QStringLiteral("Zeeland"), 150000000, 300000),
            MaakNieuwbouwEWRij(QStringLiteral("Cera"), 310000, 300000),
            MaakNieuwbouwEWRij(QStringLiteral("Delta"), 99000000, 300000)};
}

TEST(NieuwbouwExecutiewaarden, NoForcedSaleValueGivesALoanPercentageOfNought)
{
    EXPECT_EQ(MaakNieuwbouwEWRij(QStringLiteral("A"), 0, 250000).percentage, 0);
    EXPECT_EQ(MaakNieuwbouwEWRij(QStringLiteral("A"), -10, 250000).percentage, 0);
    EXPECT_EQ(NieuwbouwEWPercentageTekst(0), QStringLiteral("  0,00 %EW"));
    EXPECT_EQ(NieuwbouwEWPercentageTekst(MaakNieuwbouwEWRij(QStringLiteral("A"), 320000, 300000).percentage),
              QStringLiteral("  93,80 %EW"))
        << "93.75 to three significant digits";
    EXPECT_EQ(NieuwbouwEWBedragTekst(310000), QStringLiteral("  € 310.000,-"));
}

TEST(NieuwbouwExecutiewaarden, ValueClicksAlternateAndEqualValuesBothAppear)
{
    NieuwbouwExecutiewaardenDialoogT dialoog(NieuwbouwBedragenT{}, voorbeeldRijen());
    QTableWidget &grid = *dialoog.grid();
    const QStringList hoogsteEerst = {QStringLiteral("Zeeland"), QStringLiteral("Delta"), QStringLiteral("Bank B"),
                                      QStringLiteral("Cera"), QStringLiteral("aegon")};
    QStringList laagsteEerst = {QStringLiteral("aegon"), QStringLiteral("Bank B"), QStringLiteral("Cera"),
                                QStringLiteral("Delta"), QStringLiteral("Zeeland")};
    EXPECT_EQ(kolom(grid, 0), hoogsteEerst) << "opens highest first; 150 million above 99 million";
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(kolom(grid, 0), laagsteEerst);
    emit grid.horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(kolom(grid, 0), hoogsteEerst);
    emit grid.horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(kolom(grid, 0), laagsteEerst) << "the percentage column continues the same alternation";
    EXPECT_EQ(grid.item(0, 2)->text(), QStringLiteral("  0,00 %EW"));
}

TEST(NieuwbouwExecutiewaarden, TheLenderColumnStartsAToZThenZToAByFirstLetter)
{
    NieuwbouwExecutiewaardenDialoogT dialoog(NieuwbouwBedragenT{}, voorbeeldRijen());
    QTableWidget &grid = *dialoog.grid();
    emit grid.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(kolom(grid, 0), (QStringList{QStringLiteral("aegon"), QStringLiteral("Bank B"), QStringLiteral("Cera"),
                                           QStringLiteral("Delta"), QStringLiteral("Zeeland")}));
    emit grid.horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(kolom(grid, 0), (QStringList{QStringLiteral("Zeeland"), QStringLiteral("Delta"), QStringLiteral("Cera"),
                                           QStringLiteral("Bank B"), QStringLiteral("aegon")}));
    EXPECT_EQ(dialoog.width(), 615);
}

TEST(NieuwbouwExecutiewaarden, OneRowPerArrangementOfTheProductDatabase)
{
    static MaximaalProductDbBouwerT bouwer(QStringLiteral(
        "INSERT INTO Arrangement (GUID, Naam, MaatschappijGUID, LeningMaatschappijID) VALUES\n"
        "('EWA', 'Eerste arrangement', 86, 86),\n"
        "('EWB', 'Tweede arrangement', 86, 86);\n"));
    MaximaalProductDbT db{bouwer.db()};
    NieuwbouwBedragenT b;
    b.koopsom = 300000;
    b.meerwerk = 10000;
    b.renteverlies = 6000;
    b.financieringskosten = 3000;
    b.behoefte = 320000;
    const std::vector<NieuwbouwEWRijT> rijen = BerekenNieuwbouwExecutiewaarden(b, &db);
    const QStringList codes = db.arrangementLijst();
    ASSERT_GE(codes.size(), 2);
    ASSERT_EQ(rijen.size(), size_t(codes.size()));
    EXPECT_EQ(rijen.back().executiewaarde, rijen[rijen.size() - 2].executiewaarde) << "one lender, one rule";
    for (const NieuwbouwEWRijT &r : rijen) {
        EXPECT_GT(r.executiewaarde, 0);
        EXPECT_FALSE(r.geldverstrekker.isEmpty());
        if (r.executiewaarde > 0) {
            EXPECT_NEAR(r.percentage, 320000 / r.executiewaarde * 100, 1e-9) << r.geldverstrekker.toStdString();
        }
    }
}

} // namespace
