// The banded results grid: descriptions and their growth rules, the band
// row, caption stripping, the amount and percentage formats with the
// negative amounts, the cell drawing ("@@" darker, "##file##" pictures,
// red negatives), the funds under a row, the formatted cell texts, the form
// constructor and the print preview. The fixture window holds the grid as a
// result form would.

#include "ui/controls/FormRunner.h"
#include "ui/controls/QuantumGridComponents.h"
#include "ui/controls/QuantumGridControlAdapter.h"
#include "ui/controls/QuantumGridStyles.h"
#include "ui/controls/QuantumGridViews.h"

#include <QHeaderView>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace quantumgrid_test {

// A result form: layout control with the grid, style repository, printer.
QWidget *resultaatForm(bool aMetPrinter = true)
{
    auto *form = new QWidget;
    auto *layout = new QuantumLayoutT(form);
    auto *grid = new QuantumGridT(layout);
    auto *box = new QVBoxLayout(layout);
    box->addWidget(grid);
    auto *vorm = new QVBoxLayout(form);
    vorm->addWidget(layout);
    new QuantumStyleRepositoryT(form);
    if (aMetPrinter)
        new QuantumPrinterT(form);
    form->resize(800, 500);
    return form;
}

std::unique_ptr<HeaderInfoT> header(int aKind, const char *aCaption, int aSource, int aWidth = -1)
{
    auto h = std::make_unique<HeaderInfoT>();
    h->kind = aKind;
    h->caption = QString::fromUtf8(aCaption);
    h->sourceColumn = aSource;
    h->width = aWidth;
    return h;
}

// The years of a savings account: "Jaar", "Inleg" and "Waarde" in the band
// "Inleg o.b.v. bruto fondsrendement" and a percentage in a second band.
class QuantumVensterT
{
public:
    explicit QuantumVensterT(bool aFullChrome = true, int aBanden = 2)
    {
        adapter = QuantumGridControlAdapterT::CreateFromForm([] { return resultaatForm(); }, aFullChrome, false);
        adapter->SetHeader(0, header(qhkGeheel, "Jaar", 0));
        adapter->SetHeader(1, header(qhkBedrag, "Inleg", 1));
        adapter->SetHeader(2, header(qhkBedrag, "Waarde inleg o.b.v. bruto fondsrendement", 2));
        adapter->SetHeader(3, header(qhkPercentage, "Rendement", 3));
        adapter->SetHeader(4, header(qhkTekst, "Toelichting", 4, 120));
        auto level = std::make_unique<LevelInfoT>();
        level->caption = QStringLiteral("Jaaroverzicht");
        BandInfoT inleg{QStringLiteral("Inleg o.b.v. bruto fondsrendement"), -1,
                        {adapter->GetHeader(0), adapter->GetHeader(1), adapter->GetHeader(2)}};
        BandInfoT rendement{QStringLiteral("Rendement"), 200, {adapter->GetHeader(3), adapter->GetHeader(4)}};
        if (aBanden == 1) {
            inleg.headers.push_back(adapter->GetHeader(3));
            inleg.headers.push_back(adapter->GetHeader(4));
            level->bands = {inleg};
        } else {
            level->bands = {inleg, rendement};
        }
        adapter->SetLevel(0, std::move(level));
        const char *rijen[][5] = {{"2026", "1250", "-1250", "4,6", "@@123"},
                                  {"2027", "abc", "2500", "-1", "gewoon"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                adapter->SetCellText(c, r, QString::fromUtf8(rijen[r][c]));
        adapter->Form()->show();
    }

    QTableView *tabel(int aLevel = 0) const;
    QString getoond(int aRow, int aColumn, int aLevel = 0) const
    {
        return tabel(aLevel)->model()->index(aRow, aColumn).data(Qt::DisplayRole).toString();
    }
    QImage beeld(int aRow, int aColumn, QRect &aCel) const
    {
        QTableView *t = tabel();
        aCel = t->visualRect(t->model()->index(aRow, aColumn));
        return t->viewport()->grab().toImage();
    }

    std::unique_ptr<QuantumGridControlAdapterT> adapter;
};

QTableView *QuantumVensterT::tabel(int aLevel) const { return adapter->View(aLevel)->Table(); }

bool heeftRood(const QImage &anImage, const QRect &aCel)
{
    for (int x = aCel.left() + 1; x < aCel.right(); ++x)
        for (int y = aCel.top() + 1; y < aCel.bottom(); ++y) {
            const QColor c = anImage.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

TEST(QuantumGridControlAdapter, HeadersGrowToTheIndexAndCountAtLeastTwenty)
{
    QuantumGridControlAdapterT adapter(nullptr, true, true, nullptr, nullptr, nullptr);
    adapter.SetHeader(0, header(qhkBedrag, "Inleg", 3));
    adapter.SetHeader(1, header(qhkBedrag, "Waarde", 4));
    adapter.SetHeader(5, header(qhkPercentage, "Rendement", 7));
    ASSERT_EQ(adapter.GetHeaderCount(true), 6);
    for (int i = 2; i <= 4; ++i) {
        const HeaderInfoT *h = adapter.GetHeader(i);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->kind, qhkTekst);
        EXPECT_EQ(h->sourceColumn, 0);
        EXPECT_TRUE(h->caption.isEmpty());
        EXPECT_FALSE(h->footer);
    }
    EXPECT_EQ(adapter.GetHeader(5)->caption, QStringLiteral("Rendement"));
    EXPECT_EQ(adapter.GetHeader(6), nullptr);
    EXPECT_EQ(adapter.GetColumnCount(), 20);
    EXPECT_EQ(adapter.GetHeaderCount(), 20);
    adapter.SetHeader(1, header(qhkGeheel, "Jaar", 0));
    EXPECT_EQ(adapter.GetHeader(1)->caption, QStringLiteral("Jaar"));
    adapter.SetHeader(24, header(qhkTekst, "Laatste", 24));
    EXPECT_EQ(adapter.GetColumnCount(), 25);

    adapter.SetLevel(2, std::make_unique<LevelInfoT>());
    EXPECT_EQ(adapter.GetLevelCount(), 3);
    EXPECT_TRUE(adapter.GetLevel(0)->bands.empty());
    EXPECT_EQ(adapter.GetLevel(3), nullptr);

    adapter.SetCellText(19, 0, QStringLiteral("x"));
    EXPECT_EQ(adapter.GetCellCount(0), 25) << "a text row has a cell per column";
}

TEST(QuantumGridControlAdapter, ABandRowOnlyForMoreThanOneBandAndCaptionsWithoutTheBand)
{
    for (int banden : {1, 2}) {
        QuantumVensterT v(true, banden);
        v.adapter->Refresh();
        QuantumBandRowT *rij = v.adapter->View(0)->BandRow();
        EXPECT_EQ(rij->isVisible(), banden == 2) << banden;
        QStringList captions;
        for (const auto &band : rij->Bands())
            captions << band.caption;
        if (banden == 2) {
            EXPECT_EQ(captions, (QStringList{"Inleg o.b.v. bruto fondsrendement", "Rendement"}));
            EXPECT_FALSE(rij->BandRect(0).isEmpty());
            EXPECT_LE(rij->BandRect(0).right(), rij->BandRect(1).left());
        }
        QStringList kop;
        for (int c = 0; c < 5; ++c)
            kop << v.tabel()->model()->headerData(c, Qt::Horizontal).toString();
        // In the band "Rendement" the column "Rendement" loses its whole caption.
        const QString rendement = banden == 2 ? QString() : QStringLiteral("Rendement");
        EXPECT_EQ(kop, (QStringList{"Jaar", "Inleg", "Waarde ", rendement, "Toelichting"})) << banden;
    }
}

TEST(QuantumGridControlAdapter, CaptionsLoseTheBandsCaptionIgnoringCase)
{
    EXPECT_EQ(QuantumGridControlAdapterT::ColumnCaption(QStringLiteral("Inleg"),
                                                         QStringLiteral("Inleg o.b.v. bruto fondsrendement")),
              QStringLiteral("Inleg"));
    EXPECT_EQ(QuantumGridControlAdapterT::ColumnCaption(QStringLiteral("Waarde INLEG O.B.V. bruto fondsrendement"),
                                                         QStringLiteral("Inleg o.b.v. bruto fondsrendement")),
              QStringLiteral("Waarde "));
    const struct
    {
        const char *caption;
        int breedte;
    } breedtes[] = {{"Jaar", 30}, {"NBI", 50}, {"Netto last", 50}, {"NBI incl. budgettering", 80}, {"Inleg", -1}};
    for (const auto &b : breedtes)
        EXPECT_EQ(QuantumGridControlAdapterT::WidthByCaption(QString::fromUtf8(b.caption)), b.breedte) << b.caption;
}

TEST(QuantumGridControlAdapter, WidthsFromTheHeaderOrTheCaptionOrABestFit)
{
    QuantumVensterT v;
    v.adapter->Refresh();
    // "Jaar" gets the 30 of its caption, widened to the room its bold
    // caption takes once the grid is drawn; no wider than that.
    QFont vet = v.tabel()->horizontalHeader()->font();
    vet.setBold(true);
    const int jaar = QFontMetrics(vet).horizontalAdvance(QStringLiteral("Jaar"));
    EXPECT_GE(v.tabel()->columnWidth(0), std::max(30, jaar)) << "Jaar";
    EXPECT_LE(v.tabel()->columnWidth(0), std::max(30, jaar + 30)) << "Jaar";
    EXPECT_LE(v.tabel()->columnWidth(1), QuantumGridControlAdapterT::kBestFitMax);
    const auto &infos = v.adapter->ColumnInfos();
    ASSERT_EQ(infos.size(), 5u);
    EXPECT_EQ(infos[4].width, 120);
    EXPECT_EQ(infos[3].band, 1);
    EXPECT_EQ(infos[3].position, 3);
}

TEST(QuantumGridControlAdapter, NegativeAmountsShowAsADashUnlessShownThenInRed)
{
    {
        QuantumVensterT v;
        v.adapter->Refresh();
        EXPECT_EQ(v.getoond(0, 2), QStringLiteral("-"));
        EXPECT_EQ(v.getoond(0, 1), QStringLiteral("€ 1.250"));
        EXPECT_EQ(v.getoond(1, 1), QStringLiteral("-")) << "no number: -9999, shown as a dash";
        EXPECT_EQ(v.adapter->DataSource(0)->Value(1, 1).toDouble(), kGeenGetal);
        EXPECT_EQ(v.getoond(0, 3), QStringLiteral("4,6%"));
        EXPECT_EQ(v.getoond(1, 3), QStringLiteral("-"));
        EXPECT_EQ(v.getoond(0, 0), QStringLiteral("2026"));
        QRect cel;
        const QImage beeld = v.beeld(0, 2, cel);
        EXPECT_FALSE(heeftRood(beeld, cel));
    }
    {
        QuantumVensterT v;
        v.adapter->ShowNegativeAmounts = true;
        v.adapter->Refresh();
        EXPECT_EQ(v.getoond(0, 2), QStringLiteral("-1250")) << "the text as given";
        EXPECT_TRUE(v.adapter->DataSource(0)->TextMode());
        QRect cel;
        const QImage beeld = v.beeld(0, 2, cel);
        EXPECT_TRUE(heeftRood(beeld, cel));
        QRect andere;
        EXPECT_FALSE(heeftRood(v.beeld(1, 2, andere), andere)) << "2500 is not red";
    }
}

TEST(QuantumGridControlAdapter, MarkedCellsAreDrawnDarkerOrWithTheirPicture)
{
    QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("vlag.png"));
    QImage plaatje(12, 12, QImage::Format_RGB32);
    plaatje.fill(QColor(0, 200, 0));
    ASSERT_TRUE(plaatje.save(bestand));

    QuantumVensterT v;
    v.adapter->SetCellText(4, 1, QStringLiteral("##") + bestand + QStringLiteral("##Tekst"));
    v.adapter->Refresh();
    QRect cel;
    QImage beeld = v.beeld(0, 4, cel);
    const QColor donker = QuantumDarker(QColor(217, 234, 247));
    EXPECT_EQ(donker, QColor(117, 234, 247));
    EXPECT_EQ(beeld.pixelColor(cel.right() - 2, cel.bottom() - 2), donker) << "\"@@123\"";

    beeld = v.beeld(1, 4, cel);
    EXPECT_EQ(beeld.pixelColor(cel.left() + 3, cel.top() + 3), QColor(0, 200, 0)) << "the picture at the top-left";

    const struct
    {
        const char *tekst;
        QuantumCelTekstT cel;
    } cases[] = {
        {"@@123", {{}, "123", true}},
        {"##c:/x.bmp##@@7", {"c:/x.bmp", "7", true}},
        {"## a.png ##Tekst", {"a.png", "Tekst", false}},
        {"##zonder einde", {"zonder einde", "", false}},
        {"tekst @@", {{}, "tekst @@", false}},
    };
    for (const auto &c : cases) {
        const QuantumCelTekstT uit = ParseQuantumCelTekst(QString::fromUtf8(c.tekst));
        EXPECT_EQ(uit.file, c.cel.file) << c.tekst;
        EXPECT_EQ(uit.text, c.cel.text) << c.tekst;
        EXPECT_EQ(uit.darker, c.cel.darker) << c.tekst;
    }
}

TEST(QuantumGridControlAdapter, AMissingOrRemotePictureIsOnlyText)
{
    QuantumVensterT v;
    v.adapter->SetCellText(4, 0, QStringLiteral("##/bestaat/niet.png##Een"));
    v.adapter->SetCellText(4, 1, QStringLiteral("##http://voorbeeld.nl/a.png##Twee"));
    v.adapter->Refresh();
    for (int r = 0; r < 2; ++r) {
        QRect cel;
        const QImage beeld = v.beeld(r, 4, cel);
        EXPECT_EQ(beeld.pixelColor(cel.left() + 1, cel.top() + 1), QColor(217, 234, 247)) << r;
    }
}

TEST(QuantumGridControlAdapter, FundsRowsUnderTheSelectedRow)
{
    QuantumVensterT v;
    v.adapter->SetSubCellText(1, 1, 4, QStringLiteral("  Defensief "));
    v.adapter->SetSubCellText(1, 0, 0, QStringLiteral("Wereldfonds"));
    v.adapter->Refresh();
    ASSERT_EQ(v.adapter->FundsViews().size(), 1u);
    QTableView *fondsen = v.adapter->FundsViews().front();
    QStringList kop;
    for (int c = 0; c < fondsen->model()->columnCount(); ++c)
        kop << fondsen->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(kop, (QStringList{"Fondsnaam", "Gemiddeld Hist. rendement", "Beheerkosten", "Verdeling", "Profiel"}));

    v.tabel()->setCurrentIndex(v.tabel()->model()->index(0, 0));
    EXPECT_FALSE(fondsen->isVisible()) << "row 0 has no funds";
    v.tabel()->setCurrentIndex(v.tabel()->model()->index(1, 0));
    EXPECT_TRUE(fondsen->isVisible());
    EXPECT_EQ(fondsen->model()->rowCount(), 2);
    EXPECT_EQ(fondsen->model()->index(1, 4).data().toString(), QStringLiteral("Defensief"));
    EXPECT_EQ(fondsen->model()->index(1, 0).data().toString(), QString());
    EXPECT_EQ(fondsen->model()->index(0, 0).data().toString(), QStringLiteral("Wereldfonds"));
}

TEST(QuantumGridControlAdapter, LevelsAreTabsAndEachComposesItsOwnColumns)
{
    QuantumVensterT v;
    auto tweede = std::make_unique<LevelInfoT>();
    tweede->caption = QStringLiteral("Waarde");
    tweede->bands = {BandInfoT{QStringLiteral("Waarde"), -1, {v.adapter->GetHeader(2), v.adapter->GetHeader(0)}}};
    v.adapter->SetLevel(1, std::move(tweede));
    int aangemaakt = 0;
    v.adapter->Refresh();
    aangemaakt = int(v.adapter->ColumnInfos().size());
    EXPECT_EQ(aangemaakt, 7);
    EXPECT_EQ(v.adapter->Grid()->count(), 2);
    EXPECT_EQ(v.adapter->Grid()->tabText(1), QStringLiteral("Waarde"));
    EXPECT_EQ(v.getoond(1, 0, 1), QStringLiteral("€ 2.500"));
    EXPECT_EQ(v.getoond(1, 1, 1), QStringLiteral("2027"));
    EXPECT_EQ(v.adapter->FundsViews().size(), 1u) << "one funds list, under the first level";
    EXPECT_EQ(v.adapter->CurrentDataSource(), v.adapter->DataSource(1));

    // Later refreshes only reload.
    v.adapter->SetCellText(0, 1, QStringLiteral("2030"));
    v.adapter->Refresh();
    EXPECT_EQ(v.getoond(1, 1, 1), QStringLiteral("2030"));
    EXPECT_EQ(v.adapter->ColumnInfos().size(), 7u);
}

// A page's own adapter sees every column through the two hooks.
class TellendeAdapterT : public QuantumGridControlAdapterT
{
public:
    using QuantumGridControlAdapterT::QuantumGridControlAdapterT;
    QStringList gemaakt;
    int naLevel = 0;

protected:
    void ColumnCreated(ColumnInfoT &aColumn) override { gemaakt << aColumn.caption; }
    void ColumnsCreated(ColumnInfoT &) override { ++naLevel; }
};

TEST(QuantumGridControlAdapter, TheColumnHooksSeeEveryColumn)
{
    QuantumGridT grid;
    QuantumLayoutT layout;
    TellendeAdapterT adapter(&layout, false, false, nullptr, nullptr, &grid);
    adapter.SetHeader(0, header(qhkGeheel, "Jaar", 0));
    adapter.SetHeader(1, header(qhkBedrag, "NBI", 1));
    for (int i = 0; i < 2; ++i) {
        auto level = std::make_unique<LevelInfoT>();
        level->bands = {BandInfoT{QString(), -1, {adapter.GetHeader(0), adapter.GetHeader(1)}}};
        adapter.SetLevel(i, std::move(level));
    }
    adapter.Refresh();
    EXPECT_EQ(adapter.gemaakt, (QStringList{"Jaar", "NBI", "Jaar", "NBI"}));
    EXPECT_EQ(adapter.naLevel, 2 + 4) << "after each level, every column made so far";
    EXPECT_TRUE(adapter.View(0)->Table()->horizontalHeader()->isHidden()) << "without full chrome";
    EXPECT_TRUE(grid.Tabs()->isHidden());
}

TEST(QuantumGridControlAdapter, CellTextsAreFormattedByTheirColumn)
{
    QuantumVensterT v;
    v.adapter->SetCellText(7, 0, QStringLiteral("3000"));
    v.adapter->SetCellText(5, 0, QStringLiteral("-"));
    // Before any view: every column but 0 counts as an amount.
    EXPECT_EQ(v.adapter->GetCellText(0, 0), QStringLiteral("2026"));
    EXPECT_EQ(v.adapter->GetCellText(4, 1), QStringLiteral("-"));
    EXPECT_EQ(v.adapter->GetCellText(2, 1), QStringLiteral("€ 2.500"));
    v.adapter->Refresh();
    const struct
    {
        int kolom, rij;
        const char *tekst;
    } cases[] = {
        {0, 0, "2026"},        // whole number
        {1, 0, "€ 1.250"},     // amount
        {1, 1, "-"},           // amount, no number
        {3, 0, "€ 5"},         // percentage column: formatted as the amounts are
        {4, 1, "gewoon"},      // text
        {5, 0, "-"},           // a dash stays
        {7, 0, "€ 3.000"},     // beyond the built columns
        {6, 0, ""},            // empty stays empty
    };
    for (const auto &c : cases)
        EXPECT_EQ(v.adapter->GetCellText(c.kolom, c.rij), QString::fromUtf8(c.tekst)) << c.kolom << "," << c.rij;
    EXPECT_EQ(v.adapter->GetRawCellText(1, 1), QStringLiteral("abc"));
}

TEST(QuantumGridControlAdapter, AFormWithoutAllComponentsIsRefused)
{
    try {
        QuantumGridControlAdapterT::CreateFromForm([] { return resultaatForm(false); }, true, false);
        FAIL() << "no printer on the form";
    } catch (const EQuantumGrid &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Niet alle componenten gevonden voor constructie van QuantumGridControlAdapter"));
    }
    auto adapter = QuantumGridControlAdapterT::CreateFromForm([] { return resultaatForm(); }, true, false);
    ASSERT_NE(adapter->Form(), nullptr);
    EXPECT_EQ(adapter->Printer()->CurrentLink(), &adapter->Printer()->FirstLink());
    EXPECT_TRUE(adapter->Printer()->FirstLink().autoDateTime);
    EXPECT_FALSE(adapter->ShowNegativeAmounts);
    ASSERT_NE(adapter->Styles(), nullptr);
    EXPECT_EQ(adapter->Styles()->Repository().objectName(), QStringLiteral("StyleRepository"));
    EXPECT_EQ(adapter->Styles()->Repository().Count(), 9);
    EXPECT_EQ(adapter->Styles()->Style("stGold").background, QColor(254, 213, 71));
}

TEST(QuantumGridControlAdapter, ThePrintPreviewOpensHeadlessOnA4)
{
    QuantumVensterT v;
    v.adapter->Refresh();
    int paginas = 0;
    bool a4 = false;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto &preview = dynamic_cast<QPrintPreviewDialog &>(aForm);
        auto *widget = preview.findChild<QPrintPreviewWidget *>();
        if (widget) {
            widget->updatePreview();
            paginas = widget->pageCount();
        }
        a4 = preview.printer()->pageLayout().pageSize().id() == QPageSize::A4;
        return int(QDialog::Rejected);
    });
    v.adapter->PrintPreview();
    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("PrintPreview")});
    EXPECT_EQ(paginas, 1);
    EXPECT_TRUE(a4);
    const QuantumReportLinkT &link = v.adapter->Printer()->FirstLink();
    EXPECT_TRUE(link.fitToPage && link.centreHorizontally && link.centreVertically);
    EXPECT_EQ(link.titleFont.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(link.titleFont.pointSize(), 14);
    EXPECT_TRUE(link.titleFont.bold());
    EXPECT_EQ(link.bodyFont.pointSize(), 8);
    EXPECT_EQ(link.headerFooterFont.pointSize(), 8);
    EXPECT_TRUE(link.expandMasterRows && link.expandGroupRows);
}

} // namespace
