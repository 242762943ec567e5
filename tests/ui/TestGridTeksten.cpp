// The one Dutch form of numbers in grids and the documents lists' sizes.

#include "ui/controls/GridTeksten.h"

#include <QHeaderView>
#include <QLocale>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(GridTeksten, PlainNumbersGetThousandsPointsOtherTextsStay)
{
    const struct
    {
        const char *cel;
        const char *getoond;
    } gevallen[] = {
        {"209571", "209.571"},       {"  209571", "  209.571"}, {"1234", "1.234"},
        {"-1234567,50", "-1.234.567,50"}, {"€ 58000", "€ 58.000"}, {"999", "999"},
        {"12,5%", "12,5%"},          {"100%", "100%"},         {"2026-12-30 Adviesrapport.docx", "2026-12-30 Adviesrapport.docx"},
        {"1071 XX", "1071 XX"},      {"4,10", "4,10"},         {"209.571", "209.571"},
        {"", ""},                    {"NL91ABNA0417164300", "NL91ABNA0417164300"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(MetDuizendtallen(QString::fromUtf8(g.cel)), QString::fromUtf8(g.getoond)) << g.cel;
}

TEST(GridTeksten, TheDelegateShowsDutchWhateverTheLocale)
{
    TDuizendtallenDelegateT d;
    const QLocale engels(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(d.displayText(QStringLiteral("201188"), engels), QStringLiteral("201.188"));
    EXPECT_EQ(d.displayText(201188, engels), QStringLiteral("201.188"));
    EXPECT_EQ(d.displayText(1234.5, engels), QStringLiteral("1.234,50"));
    EXPECT_EQ(d.displayText(QStringLiteral("Kustlicht"), engels), QStringLiteral("Kustlicht"));
}

TEST(GridTeksten, FileSizesInKilobytesWithTheUnit)
{
    EXPECT_EQ(BestandsGrootteTekst(1339923), QStringLiteral("1.309 kB"));
    EXPECT_EQ(BestandsGrootteTekst(1), QStringLiteral("1 kB"));
    EXPECT_EQ(BestandsGrootteTekst(0), QStringLiteral("0 kB"));
    EXPECT_EQ(BestandsGrootteTekst(2048), QStringLiteral("2 kB"));
}

TEST(GridTeksten, TheNameColumnOfADocumentsListTakesTheRoom)
{
    QTreeWidget lijst;
    lijst.setHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Datum"), QStringLiteral("Grootte")});
    RichtDocumentenLijstIn(lijst);
    EXPECT_EQ(lijst.header()->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(lijst.header()->sectionResizeMode(1), QHeaderView::ResizeToContents);
    EXPECT_EQ(lijst.header()->sectionResizeMode(2), QHeaderView::ResizeToContents);
    EXPECT_EQ(lijst.headerItem()->textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter));
}
