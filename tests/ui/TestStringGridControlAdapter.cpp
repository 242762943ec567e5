// The table of categories and amounts: header and empty grid, a category
// opened and closed by a double-click (and remembered over new data), the
// underline of a total line, the explanation window "Berekening" and the
// help cursor, and the row model's look-ups. The fixture window holds the
// grid as a result page would.

#include "ui/controls/FormHint.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/StringGridControlAdapter.h"
#include "ui/controls/WeergaveNamen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace stringgrid_test {

const QColor kRood(255, 0, 0);

// A result page's window with one grid of three value columns.
class GridVensterT
{
public:
    GridVensterT()
    {
        auto *layout = new QVBoxLayout(&venster);
        grid = new QTableWidget(2, 5, &venster);
        layout->addWidget(grid);
        venster.resize(640, 400);
        adapter = std::make_unique<StringGridControlAdapterT>(grid);
        venster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&venster));
    }

    // Income with wages (collapsed: employers A and B below it) and a total line.
    void vul(int aWaardeKolommen = 1, std::unique_ptr<QStringList> aTitels = nullptr)
    {
        std::vector<std::unique_ptr<GridRowT>> rijen;
        auto inkomen = GridRowT::Top(QStringLiteral("Inkomsten"), false);
        GridRowT &loon = inkomen->Child(QStringLiteral("Loon"), false, 40000);
        loon.Child(QStringLiteral("Werkgever A"), false, 30000).getCells(2).SetExplanation(&uitleg);
        loon.Child(QStringLiteral("Werkgever B"), false, 10000);
        inkomen->Child(QStringLiteral("Totaal"), true, 40000);
        rijen.push_back(std::move(inkomen));
        auto data = std::make_unique<GridDataT>(std::move(rijen), aWaardeKolommen, *adapter);
        data->SetTitles(std::move(aTitels));
        GridDataT *raw = data.get();
        adapter->SetGridData(std::move(data));
        raw->Fill();
    }

    QString tekst(int aRow, int aColumn) const
    {
        const QTableWidgetItem *item = grid->item(aRow, aColumn);
        return item ? item->text() : QString();
    }

    void dubbelklik(int aRow, int aColumn)
    {
        const QRect cel = grid->visualRect(grid->model()->index(aRow, aColumn));
        // As the platform delivers one: press, release, double-click, release.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cel.center());
    }

    QWidget venster;
    QTableWidget *grid;
    std::unique_ptr<StringGridControlAdapterT> adapter;
    QStringList uitleg{QStringLiteral("Loon 2.500 x 12"), QStringLiteral("= 30.000")};
};

TEST(StringGridControlAdapter, TheHeaderRowAndAtLeastOneDataRow)
{
    struct CaseT
    {
        const char *naam;
        int kolommen;
        std::optional<QStringList> titels;
        QStringList kop; // columns 1 and up
    } cases[] = {
        {"no rows, no titles", 1, std::nullopt, {"Categorie", ""}},
        {"two titles", 2, QStringList{"2026", "2027"}, {"Categorie", "2026", "2027"}},
        {"one title for two columns", 2, QStringList{"2026"}, {"Categorie", "2026", "Bedrag"}},
    };
    for (const CaseT &c : cases) {
        GridVensterT v;
        auto data = std::make_unique<GridDataT>(std::vector<std::unique_ptr<GridRowT>>{}, c.kolommen, *v.adapter);
        if (c.titels)
            data->SetTitles(std::make_unique<QStringList>(*c.titels));
        GridDataT *raw = data.get();
        v.adapter->SetGridData(std::move(data));
        raw->Fill();
        EXPECT_EQ(v.grid->rowCount(), 2) << c.naam;
        QStringList kop;
        for (int k = 1; k < 2 + c.kolommen; ++k)
            kop << v.tekst(0, k);
        EXPECT_EQ(kop, c.kop) << c.naam;
        EXPECT_EQ(v.tekst(1, 1), QString()) << c.naam;
        EXPECT_EQ(v.adapter->GetColumnAlignment(2), 1) << "value columns are right-aligned";
        EXPECT_EQ(v.adapter->GetColumnAlignment(1), 0);
    }
}

TEST(StringGridControlAdapter, ACollapsedCategoryOpensOnADoubleClickAndStaysOpen)
{
    GridVensterT v;
    v.venster.show();
    v.vul();
    // Row 1 Inkomsten (open), 2 Loon (closed, its own amount), 3 Totaal.
    EXPECT_EQ(v.tekst(1, 0), QStringLiteral(" -"));
    EXPECT_EQ(v.tekst(2, 0), QStringLiteral(" +"));
    EXPECT_EQ(v.tekst(2, 1), QStringLiteral("      Loon"));
    EXPECT_EQ(v.tekst(2, 2), QStringLiteral("€ 40.000"));
    EXPECT_EQ(v.tekst(3, 1), QStringLiteral("      Totaal"));
    EXPECT_EQ(v.grid->rowCount(), 4);
    const auto marker = v.adapter->LookOf(2, 0, false);
    EXPECT_EQ(marker.text, kRood);
    EXPECT_TRUE(marker.style.testFlag(FontStyleT::fsBold));

    v.dubbelklik(2, 1);
    EXPECT_EQ(v.tekst(2, 0), QStringLiteral(" -"));
    EXPECT_EQ(v.tekst(2, 2), QString()) << "the amounts move to the children";
    EXPECT_EQ(v.tekst(3, 1), QStringLiteral("         Werkgever A"));
    EXPECT_EQ(v.tekst(3, 2), QStringLiteral("€ 30.000"));
    EXPECT_EQ(v.tekst(4, 1), QStringLiteral("         Werkgever B"));
    EXPECT_EQ(v.tekst(5, 1), QStringLiteral("      Totaal"));
    EXPECT_EQ(v.adapter->Expanded(), QStringList{QStringLiteral("Loon")});

    // A recalculation: new rows with the same texts.
    v.vul();
    EXPECT_EQ(v.tekst(2, 0), QStringLiteral(" -"));
    EXPECT_EQ(v.tekst(3, 1), QStringLiteral("         Werkgever A"));

    v.dubbelklik(2, 1);
    EXPECT_EQ(v.tekst(2, 0), QStringLiteral(" +"));
    EXPECT_EQ(v.tekst(3, 1), QStringLiteral("      Totaal"));
    EXPECT_EQ(v.grid->rowCount(), 4);
    EXPECT_EQ(v.adapter->Collapsed(), QStringList{QStringLiteral("Loon")});
    EXPECT_TRUE(v.adapter->Expanded().isEmpty());
}

// The run's items keep their stored names ("Persoonlijke lening client");
// the table shows them as the adviser reads them, and a row opened by its
// shown name stays open after a recalculation.
TEST(StringGridControlAdapter, StoredNamesReadAsDutchAndStayOpenByTheirOwnText)
{
    GridVensterT v;
    std::vector<std::unique_ptr<GridRowT>> rijen;
    auto lasten = GridRowT::Top(QStringLiteral("Uitgaven"), false);
    GridRowT &lening = lasten->Child(QStringLiteral("Persoonlijke lening client"), false, 3840);
    lening.Child(QStringLiteral("Rente Client"), false, 840);
    lasten->Child(QStringLiteral("Annuitair leningdeel"), false, 12000);
    rijen.push_back(std::move(lasten));
    auto data = std::make_unique<GridDataT>(std::move(rijen), 1, *v.adapter);
    GridDataT *raw = data.get();
    v.adapter->SetGridData(std::move(data));
    raw->Fill();
    EXPECT_EQ(v.tekst(2, 1).trimmed(), QStringLiteral("Persoonlijke lening cliënt"));
    EXPECT_EQ(v.tekst(3, 1).trimmed(), QStringLiteral("Annuïtair leningdeel"));
    v.dubbelklik(2, 1);
    EXPECT_EQ(v.tekst(3, 1).trimmed(), QStringLiteral("Rente Cliënt"));
    EXPECT_EQ(v.adapter->Expanded(), QStringList{QStringLiteral("Persoonlijke lening client")});
    raw->Fill();
    EXPECT_EQ(v.tekst(3, 1).trimmed(), QStringLiteral("Rente Cliënt")) << "still open after a refill";
}

TEST(WeergaveNaam, StoredNamesAsTheAdviserReadsThem)
{
    const std::pair<const char *, const char *> gevallen[] = {
        {"Persoonlijke lening client", "Persoonlijke lening cliënt"},
        {"Client - Doorlopend krediet", "Cliënt - Doorlopend krediet"},
        {"Annuitair dalend", "Annuïtair dalend"},
        {"Annuitair dalend tot nul", "Annuïtair dalend tot nul"},
        {"een niet-annuitaire lening", "een niet-annuïtaire lening"},
        {"Annuiteitenhypotheek", "Annuïteitenhypotheek"},
        {"Hypotheek Break Even Point", "Hypotheek Terugverdienpunt"},
        // Other words and names stay.
        {"Clientprofiel", "Clientprofiel"},
        {"TarvoClient", "TarvoClient"},
        {"Lineair dalend", "Lineair dalend"},
        {"Cliënt", "Cliënt"},
        {"", ""},
    };
    for (const auto &[naam, weergave] : gevallen)
        EXPECT_EQ(WeergaveNaam(QString::fromUtf8(naam)), QString::fromUtf8(weergave)) << naam;
}

TEST(StringGridControlAdapter, ATotalLineUnderlinesTheAmountsAboveIt)
{
    GridVensterT v;
    v.vul();
    v.dubbelklik(2, 1);
    // Row 4 Werkgever B lies above row 5 Totaal.
    EXPECT_TRUE(v.adapter->LookOf(4, 2, false).style.testFlag(FontStyleT::fsUnderline));
    EXPECT_FALSE(v.adapter->LookOf(5, 2, false).style.testFlag(FontStyleT::fsUnderline));
    EXPECT_FALSE(v.adapter->LookOf(3, 2, false).style.testFlag(FontStyleT::fsUnderline));
}

TEST(StringGridControlAdapter, AnAmountWithLinesExplainsItselfOthersDoNot)
{
    GridVensterT v;
    v.venster.show();
    v.vul();
    v.dubbelklik(2, 1);
    QString titel;
    QString regels;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto &hint = dynamic_cast<TFormHint &>(aForm);
        titel = hint.windowTitle();
        regels = hint.hintMemo()->toPlainText();
        hint.BtnOk()->click();
        return hint.result();
    });
    v.dubbelklik(4, 2); // Werkgever B: no lines
    EXPECT_TRUE(runner.shown().isEmpty());
    v.dubbelklik(3, 2); // Werkgever A
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("FormHint")});
    EXPECT_EQ(titel, QStringLiteral("Berekening"));
    EXPECT_EQ(regels, QStringLiteral("Loon 2.500 x 12\n= 30.000"));
    v.dubbelklik(3, 1); // the category text of that row has no lines
    EXPECT_EQ(runner.shown().size(), 1);
}

TEST(StringGridControlAdapter, TheHelpCursorShowsOverACellWithAnExplanation)
{
    GridVensterT v;
    v.venster.show();
    v.vul();
    v.dubbelklik(2, 1);
    const auto beweeg = [&](int aRow, int aColumn) {
        const QPoint punt = v.grid->visualRect(v.grid->model()->index(aRow, aColumn)).center();
        QMouseEvent move(QEvent::MouseMove, punt, v.grid->viewport()->mapToGlobal(punt), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v.grid->viewport(), &move);
        return v.grid->viewport()->cursor().shape();
    };
    EXPECT_EQ(beweeg(3, 2), Qt::WhatsThisCursor);
    EXPECT_NE(beweeg(4, 2), Qt::WhatsThisCursor);
    EXPECT_NE(beweeg(3, 1), Qt::WhatsThisCursor);
}

TEST(StringGridControlAdapter, CellStylesAndRowLookUps)
{
    GridVensterT v;
    v.vul(2);
    v.adapter->AddCellStyle(1, 1, FontStyleT::fsItalic, QColor(Qt::blue));
    const auto look = v.adapter->LookOf(1, 1, false);
    EXPECT_EQ(look.text, QColor(Qt::blue));
    EXPECT_TRUE(look.style.testFlag(FontStyleT::fsItalic));
    EXPECT_FALSE(v.adapter->LookOf(1, 1, true).background == v.adapter->LookOf(1, 1, false).background);

    auto top = GridRowT::Top(QStringLiteral("Lasten"), false);
    top->Child(QStringLiteral(" Rente "), false);
    GridRowT &tweede = top->Child(QStringLiteral("Rente"), false);
    top->Child(QStringLiteral(""), false);
    EXPECT_EQ(top->FindChild(QStringLiteral("Rente  ")), &tweede) << "trimmed, the last match";
    EXPECT_EQ(top->FindChild(QStringLiteral("Premie")), nullptr);
    EXPECT_EQ(top->FindChild(QString()), &top->getRows(2));
    tweede.SetAmount(4, 1234.4);
    EXPECT_EQ(tweede.CellCount(), 5);
    EXPECT_EQ(tweede.getCells(3).text, QString());
    EXPECT_EQ(tweede.getCells(4).text, QStringLiteral("€ 1.234"));
    EXPECT_TRUE(tweede.collapsed);
    top->ExpandAll();
    EXPECT_FALSE(tweede.collapsed);
}

} // namespace
