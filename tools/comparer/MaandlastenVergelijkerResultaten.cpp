#include "tools/comparer/MaandlastenVergelijkerResultaten.h"

#include "calculation/engine/FormatBedrag.h"
#include "reports/charts/ReportChartStyler.h"
#include "tools/planners/PlannerController.h"
#include "tools/planners/PlannerGrafiek.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QActionGroup>
#include <QChart>
#include <QChartView>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVergelijkerKolommen = 10;
const QColor kNaPeriode(231, 229, 255);
const QColor kInPeriode(227, 241, 255);
const QColor kWanden(227, 241, 254);
const QColor kLijnKleuren[kVergelijkerConstructies] = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)};

QString centen(double aBedrag)
{
    return FormatBedragCenten(aBedrag, true);
}

QTableWidget *vergelijkerGrid(QWidget *aOuder, const QString &aNaam, int aKopRijen)
{
    auto *grid = new QTableWidget(aKopRijen, kVergelijkerKolommen, aOuder);
    grid->setObjectName(aNaam);
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setColumnWidth(0, 50);
    for (int k = 1; k < kVergelijkerKolommen; ++k)
        grid->setColumnWidth(k, 126);
    return grid;
}

void zetCel(QTableWidget *aGrid, int aRij, int aKolom, const QString &aTekst)
{
    if (QTableWidgetItem *cel = aGrid->item(aRij, aKolom)) {
        cel->setText(aTekst);
        return;
    }
    aGrid->setItem(aRij, aKolom, new QTableWidgetItem(aTekst));
}

void zetKoppen(QTableWidget *aGrid, int aRij, const QStringList &someKoppen)
{
    for (int k = 0; k < someKoppen.size(); ++k) {
        auto *kop = new QTableWidgetItem(someKoppen.at(k));
        QFont vet = kop->font();
        vet.setBold(true);
        kop->setFont(vet);
        aGrid->setItem(aRij, k, kop);
    }
}

} // namespace

// ---- the cell painter -------------------------------------------------------------------------

VergelijkerCelTekenaarT::VergelijkerCelTekenaarT(PeriodeT aRentevastePeriode, QObject *aParent)
    : QStyledItemDelegate(aParent), fPeriode(std::move(aRentevastePeriode))
{
}

QColor VergelijkerCelTekenaarT::Achtergrond(std::optional<int> aRentevastePeriode, int aMaand)
{
    if (aRentevastePeriode && aMaand > *aRentevastePeriode)
        return kNaPeriode;
    return kInPeriode;
}

bool VergelijkerCelTekenaarT::IsNegatief(const QString &aTekst)
{
    return aTekst.contains(QStringLiteral("€")) && aTekst.contains(QLatin1Char('-'));
}

void VergelijkerCelTekenaarT::paint(QPainter *aPainter, const QStyleOptionViewItem &anOption,
                                    const QModelIndex &anIndex) const
{
    bool isGetal = false;
    const int maand = anIndex.sibling(anIndex.row(), 0).data().toString().trimmed().toInt(&isGetal);
    aPainter->save();
    aPainter->fillRect(anOption.rect, Achtergrond(fPeriode(), isGetal ? maand : -1));
    const QString tekst = anIndex.data().toString();
    QFont font = anIndex.data(Qt::FontRole).isValid() ? anIndex.data(Qt::FontRole).value<QFont>() : anOption.font;
    if (IsNegatief(tekst)) {
        font.setBold(false);
        aPainter->setPen(Qt::red);
    } else {
        aPainter->setPen(anOption.palette.color(QPalette::Text));
    }
    aPainter->setFont(font);
    aPainter->drawText(anOption.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, tekst);
    aPainter->restore();
}

// ---- the window -------------------------------------------------------------------------------

TfrmMaandlastenVergelijkerResultaten::TfrmMaandlastenVergelijkerResultaten(OpenerT anOpener, QWidget *aParent)
    : QDialog(aParent), fOpener(std::move(anOpener))
{
    if (!fOpener)
        fOpener = [](const QString &aBestand) { return QDesktopServices::openUrl(QUrl::fromLocalFile(aBestand)); };
    setObjectName(QStringLiteral("frmMaandlastenVergelijkerResultaten"));
    setWindowTitle(QStringLiteral("Maandlasten vergelijker - resultaten"));
    setModal(true);
    auto *hoofd = new QVBoxLayout(this);

    auto *menu = new QMenuBar(this);
    QMenu *toon = menu->addMenu(QStringLiteral("Toon jaren"));
    auto *modi = new QActionGroup(this);
    const std::pair<QAction **, const char *> modusItems[] = {
        {&EnkeleJaren1, "Enkele jaren"}, {&Allejaren1, "Alle jaren"}, {&Allemaanden1, "Alle maanden"}};
    int modus = 0;
    for (const auto &[actie, tekst] : modusItems) {
        *actie = toon->addAction(QString::fromUtf8(tekst));
        (*actie)->setCheckable(true);
        modi->addAction(*actie);
        const auto m = ToonModusT(modus++);
        connect(*actie, &QAction::triggered, this, [this, m] { ZetModus(m); });
    }
    Allejaren1->setChecked(true);
    QMenu *printen = menu->addMenu(QStringLiteral("Printen"));
    QAction **constructieItems[] = {&Constructie11, &Constructie21, &Constructie31};
    for (int n = 1; n <= kVergelijkerConstructies; ++n) {
        *constructieItems[n - 1] = printen->addAction(QStringLiteral("Constructie %1").arg(n));
        connect(*constructieItems[n - 1], &QAction::triggered, this, [this, n] { PrintConstructie(n); });
    }
    NettoLastenvergelijking1 = printen->addAction(QStringLiteral("Netto lasten vergelijking + grafiek"));
    BrutoLastenvergelijking1 = printen->addAction(QStringLiteral("Bruto lasten vergelijking + grafiek"));
    connect(NettoLastenvergelijking1, &QAction::triggered, this, [this] { PrintLastenvergelijking(true); });
    connect(BrutoLastenvergelijking1, &QAction::triggered, this, [this] { PrintLastenvergelijking(false); });
    hoofd->setMenuBar(menu);

    auto *kop = new QGridLayout;
    kop->addWidget(new QLabel(QStringLiteral("Annuitair gedeelte"), this), 1, 0);
    kop->addWidget(new QLabel(QStringLiteral("Lineair gedeelte"), this), 2, 0);
    for (int n = 0; n < kVergelijkerConstructies; ++n) {
        auto *titel = new QLabel(QStringLiteral("Constructie %1").arg(n + 1), this);
        QFont vet = titel->font();
        vet.setBold(true);
        titel->setFont(vet);
        kop->addWidget(titel, 0, 1 + 2 * n, 1, 2);
        QLabel **labels[] = {&lblAnnuiteit[n], &lblAnnPercentage[n], &lblLineair[n], &lblLinPercentage[n]};
        const char *namen[] = {"lblAnnuiteit", "lblAnnPercentage", "lblLineair", "lblLinPercentage"};
        for (int l = 0; l < 4; ++l) {
            *labels[l] = new QLabel(this);
            (*labels[l])->setObjectName(QString::fromLatin1(namen[l]) + QString::number(n + 1));
            kop->addWidget(*labels[l], 1 + l / 2, 1 + 2 * n + l % 2);
        }
    }
    kop->setColumnStretch(7, 1);
    hoofd->addLayout(kop);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    QTableWidget **constructieGrids[] = {&gridConstructie1, &gridConstructie2, &gridConstructie3};
    for (int n = 0; n < kVergelijkerConstructies; ++n) {
        *constructieGrids[n] = vergelijkerGrid(this, QStringLiteral("gridConstructie%1").arg(n + 1), 1);
        PageControl->addTab(*constructieGrids[n], QStringLiteral("Constructie %1").arg(n + 1));
    }
    gridNetto = vergelijkerGrid(this, QStringLiteral("gridNetto"), 2);
    gridBruto = vergelijkerGrid(this, QStringLiteral("gridBruto"), 2);
    PageControl->addTab(gridNetto, QStringLiteral("Netto lasten vergelijking"));
    PageControl->addTab(gridBruto, QStringLiteral("Bruto lasten vergelijking"));
    const std::pair<QChartView **, const char *> grafieken[] = {
        {&GrafiekNetto, "Netto maandlast van de drie constructies"},
        {&grafiekBruto, "Bruto maandlast van de drie constructies"}};
    const char *tabs[] = {"Grafiek netto lasten", "Grafiek bruto lasten"};
    int g = 0;
    for (const auto &[view, titel] : grafieken) {
        auto *chart = new QChart;
        chart->setTitle(QString::fromUtf8(titel));
        ZetNederlandseGetallen(*chart); // "1.250", not "1250"
        *view = new QChartView(chart, this);
        (*view)->setObjectName(g == 0 ? QStringLiteral("GrafiekNetto") : QStringLiteral("grafiekBruto"));
        (*view)->setRenderHint(QPainter::Antialiasing);
        (*view)->setMinimumSize(1000, 460);
        PageControl->addTab(*view, QString::fromUtf8(tabs[g++]));
    }
    hoofd->addWidget(PageControl);

    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    auto *sluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("btnSluiten"));
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    knoppen->addWidget(sluiten);
    hoofd->addLayout(knoppen);
    resize(1240, 700);
    FormCreate();
}

TfrmMaandlastenVergelijkerResultaten::~TfrmMaandlastenVergelijkerResultaten() = default;

void TfrmMaandlastenVergelijkerResultaten::FormCreate()
{
    const QStringList constructieKoppen{
        QStringLiteral("Maand"),           QStringLiteral("Netto Rente [p/m]"), QStringLiteral("Netto Last [p/m]"),
        QStringLiteral("Aflossing [p/m]"), QStringLiteral("Bruto Rente [p/m]"), QStringLiteral("Bruto Last [p/m]"),
        QStringLiteral("Totaal netto"),    QStringLiteral("Totaal bruto"),      QStringLiteral("Restschuld"),
        QStringLiteral("Afgelost")};
    for (QTableWidget *grid : {gridConstructie1, gridConstructie2, gridConstructie3})
        zetKoppen(grid, 0, constructieKoppen);
    const QString c1 = QStringLiteral("Constructie 1"), c2 = QStringLiteral("Constructie 2"),
                  c3 = QStringLiteral("Constructie 3");
    const QString netto = QStringLiteral("Netto last [p/m]");
    zetKoppen(gridNetto, 0,
              {QStringLiteral("Maand"), netto, netto, QStringLiteral("netto last [p/m]"), QStringLiteral("1 vs 2"),
               QStringLiteral("1 vs 3"), QStringLiteral("2 vs 3"), QStringLiteral("Totaal netto"),
               QStringLiteral("Totaal netto"), QStringLiteral("Totaal netto")});
    const QString bruto = QStringLiteral("Bruto last [p/m]");
    zetKoppen(gridBruto, 0,
              {QStringLiteral("Maand"), bruto, bruto, bruto, QStringLiteral("1 vs 2"), QStringLiteral("1 vs 3"),
               QStringLiteral("2 vs 3"), QStringLiteral("Totaal Bruto"), QStringLiteral("Totaal Bruto"),
               QStringLiteral("Totaal Bruto")});
    for (QTableWidget *grid : {gridNetto, gridBruto})
        zetKoppen(grid, 1, {QString(), c1, c2, c3, QString(), QString(), QString(), c1, c2, c3});
}

QTableWidget *TfrmMaandlastenVergelijkerResultaten::grid(int aIndex) const
{
    QTableWidget *const grids[] = {gridConstructie1, gridConstructie2, gridConstructie3, gridNetto, gridBruto};
    return grids[aIndex];
}

void TfrmMaandlastenVergelijkerResultaten::SetInvoer(int aLooptijd, int aRvp1, double aBelasting, int aRvp2, int aRvp3,
                                                     double aHoofdsom, double aRen1, double aRen2, double aRen3,
                                                     double aRenNa1, double aRenNa2, double aRenNa3)
{
    fInvoer.looptijd = std::clamp(aLooptijd, 0, kMaandlastenMaxPerioden);
    fInvoer.belasting = aBelasting;
    fInvoer.aftrek = -1.0;
    fInvoer.hoofdsom = aHoofdsom;
    fInvoer.rentevastePeriode = {aRvp1, aRvp2, aRvp3};
    fInvoer.rente = {aRen1, aRen2, aRen3};
    fInvoer.renteNa = {aRenNa1, aRenNa2, aRenNa3};
    for (int i = 0; i < 5; ++i) {
        const bool constructie = i < kVergelijkerConstructies;
        auto periode = [this, i, constructie]() -> std::optional<int> {
            if (!constructie)
                return std::nullopt;
            return fInvoer.rentevastePeriode[std::size_t(i)];
        };
        QAbstractItemDelegate *oud = grid(i)->itemDelegate();
        grid(i)->setItemDelegate(new VergelijkerCelTekenaarT(periode, grid(i)));
        if (oud && oud->parent() == grid(i))
            oud->deleteLater();
    }
    fConstructies = {};
    fModus = toonAlleJaren;
    Allejaren1->setChecked(true);
}

void TfrmMaandlastenVergelijkerResultaten::SetConstructie(const MaandlastenReeksT &aRijen, int n, int aPercentage,
                                                          double anAnnuiteit)
{
    if (n < 1 || n > kVergelijkerConstructies)
        return;
    VergelijkerConstructieT &c = fConstructies[std::size_t(n - 1)];
    c.berekend = true;
    c.percentage = aPercentage;
    c.annuiteit = anAnnuiteit;
    c.rijen = aRijen;
    // Never read past the rows handed over.
    if (int(c.rijen.size()) < fInvoer.looptijd)
        c.rijen.resize(std::size_t(fInvoer.looptijd));
}

void TfrmMaandlastenVergelijkerResultaten::ZetModus(ToonModusT aModus)
{
    fModus = aModus;
    QAction *const items[] = {EnkeleJaren1, Allejaren1, Allemaanden1};
    items[aModus]->setChecked(true);
    Toon();
}

void TfrmMaandlastenVergelijkerResultaten::Toon()
{
    setUpdatesEnabled(false);
    for (int n = 0; n < kVergelijkerConstructies; ++n) {
        const VergelijkerConstructieT &c = fConstructies[std::size_t(n)];
        lblAnnuiteit[n]->setText(FormatBedragKaal(c.annuiteit, true));
        lblLineair[n]->setText(FormatBedragKaal(fInvoer.hoofdsom - c.annuiteit, true));
        lblAnnPercentage[n]->setText(QStringLiteral("(%1% )").arg(c.percentage));
        lblLinPercentage[n]->setText(QStringLiteral("(%1% )").arg(100 - c.percentage));
    }
    const std::vector<int> maanden = VergelijkerMaanden(fModus, fInvoer.looptijd);
    for (int n = 1; n <= kVergelijkerConstructies; ++n)
        vulConstructieGrid(n, maanden);
    vulVergelijking(gridNetto, true, maanden);
    vulVergelijking(gridBruto, false, maanden);
    VulGrafiek(GrafiekNetto, true);
    VulGrafiek(grafiekBruto, false);
    setUpdatesEnabled(true);
}

void TfrmMaandlastenVergelijkerResultaten::vulConstructieGrid(int n, const std::vector<int> &someMaanden)
{
    QTableWidget *g = grid(n - 1);
    const VergelijkerConstructieT &c = fConstructies[std::size_t(n - 1)];
    g->setRowCount(1 + int(someMaanden.size()));
    for (int r = 0; r < int(someMaanden.size()); ++r) {
        const int maand = someMaanden[std::size_t(r)];
        QStringList cellen{QString::number(maand)};
        if (c.berekend) {
            const TResultData &d = c.rijen[std::size_t(maand - 1)];
            cellen << centen(d.NettoRente) << centen(d.nettoLast()) << centen(d.Aflossing) << centen(d.Rente)
                   << centen(d.brutoLast()) << centen(d.TotaalNettoRente + d.TotaalAflossing)
                   << centen(d.TotaalRente + d.TotaalAflossing) << centen(d.Restschuld) << centen(d.TotaalAflossing);
        }
        for (int k = 0; k < kVergelijkerKolommen; ++k)
            zetCel(g, r + 1, k, cellen.value(k));
    }
}

void TfrmMaandlastenVergelijkerResultaten::vulVergelijking(QTableWidget *aGrid, bool aNetto,
                                                          const std::vector<int> &someMaanden)
{
    aGrid->setRowCount(2 + int(someMaanden.size()));
    static const std::pair<int, int> verschillen[] = {{0, 1}, {0, 2}, {1, 2}};
    for (int r = 0; r < int(someMaanden.size()); ++r) {
        const int maand = someMaanden[std::size_t(r)];
        const int rij = r + 2;
        QStringList cellen(kVergelijkerKolommen);
        cellen[0] = QString::number(maand);
        std::array<std::optional<double>, kVergelijkerConstructies> last;
        for (int n = 0; n < kVergelijkerConstructies; ++n) {
            const VergelijkerConstructieT &c = fConstructies[std::size_t(n)];
            if (!c.berekend)
                continue;
            const TResultData &d = c.rijen[std::size_t(maand - 1)];
            last[std::size_t(n)] = aNetto ? d.nettoLast() : d.brutoLast();
            cellen[1 + n] = centen(*last[std::size_t(n)]);
            cellen[7 + n] = centen(aNetto ? d.TotaalNettoLast : d.TotaalBrutoLast);
        }
        for (int v = 0; v < 3; ++v) {
            const auto &[a, b] = verschillen[v];
            if (last[std::size_t(a)] && last[std::size_t(b)])
                cellen[4 + v] = centen(*last[std::size_t(a)] - *last[std::size_t(b)]);
        }
        for (int k = 0; k < kVergelijkerKolommen; ++k)
            zetCel(aGrid, rij, k, cellen[k]);
    }
}

void TfrmMaandlastenVergelijkerResultaten::VulGrafiek(QChartView *aGrafiek, bool aNetto)
{
    QChart *chart = aGrafiek->chart();
    chart->removeAllSeries();
    for (QAbstractAxis *as : chart->axes())
        chart->removeAxis(as);
    chart->setPlotAreaBackgroundBrush(kWanden);
    chart->setPlotAreaBackgroundVisible(true);
    double hoogste = 10.0;
    double laagste = 100000.0;
    std::vector<QLineSeries *> lijnen;
    for (int n = 0; n < kVergelijkerConstructies; ++n) {
        auto *lijn = new QLineSeries;
        lijn->setName(QStringLiteral("Constructie %1").arg(n + 1));
        QPen pen(kLijnKleuren[n]);
        pen.setWidth(2);
        lijn->setPen(pen);
        lijn->setPointsVisible(false);
        const VergelijkerConstructieT &c = fConstructies[std::size_t(n)];
        if (c.berekend) {
            QList<QPointF> punten;
            punten.reserve(fInvoer.looptijd);
            for (int m = 1; m <= fInvoer.looptijd; ++m) {
                const TResultData &d = c.rijen[std::size_t(m - 1)];
                const double waarde = aNetto ? d.nettoLast() : d.brutoLast();
                hoogste = std::max(hoogste, waarde);
                laagste = std::min(laagste, waarde);
                punten << QPointF(m, waarde);
            }
            lijn->replace(punten);
        }
        chart->addSeries(lijn);
        lijnen.push_back(lijn);
    }
    auto *links = new QValueAxis;
    links->setTitleText(QStringLiteral("€"));
    links->setGridLineVisible(false);
    links->setLabelFormat(QStringLiteral("%.0f"));
    links->setRange(std::trunc(0.9 * std::min(laagste, hoogste)), hoogste);
    auto *onder = new QValueAxis;
    onder->setTitleText(QStringLiteral("Maanden"));
    onder->setLabelFormat(QStringLiteral("%.0f")); // "%d" draws no marks in Dutch
    onder->setRange(0, fInvoer.looptijd + 20);
    chart->addAxis(links, Qt::AlignLeft);
    chart->addAxis(onder, Qt::AlignBottom);
    for (QLineSeries *lijn : lijnen) {
        lijn->attachAxis(links);
        lijn->attachAxis(onder);
    }
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignRight);
}

GridTekstenT TfrmMaandlastenVergelijkerResultaten::GridTeksten(const QTableWidget &aGrid)
{
    GridTekstenT rijen;
    for (int r = 0; r < aGrid.rowCount(); ++r) {
        QStringList cellen;
        for (int k = 0; k < aGrid.columnCount(); ++k) {
            const QTableWidgetItem *cel = aGrid.item(r, k);
            cellen << (cel ? cel->text() : QString());
        }
        rijen.push_back(cellen);
    }
    return rijen;
}

bool TfrmMaandlastenVergelijkerResultaten::schrijfPagina(
    const QString &aStap, const std::function<QStringList(const QString &aPagina)> &someRegels)
{
    bool geopend = false;
    QString geschreven;
    QString fout;
    const bool ok = PlannerBewaakt(aStap, [&] {
        const QString pagina = PlannerTijdelijkBestand(QStringLiteral(".html"));
        if (pagina.isEmpty())
            return;
        const QStringList regels = someRegels(pagina);
        if (regels.isEmpty() || !SchrijfPlannerPagina(pagina, regels))
            return;
        fPagina = geschreven = pagina;
        geopend = fOpener(pagina);
    }, &fout);
    // The button says why nothing opened.
    if (!ok)
        ShowMessageEx(kAfdrukMislukt + fout);
    else if (!geopend)
        ShowMessageEx(AfdrukNietGetoond(geschreven));
    return ok && geopend;
}

bool TfrmMaandlastenVergelijkerResultaten::PrintConstructie(int n)
{
    if (n < 1 || n > kVergelijkerConstructies)
        return false;
    return schrijfPagina(QStringLiteral("Afdruk van constructie %1").arg(n), [this, n](const QString &) {
        return VergelijkerConstructieAfdruk(fInvoer, fConstructies[std::size_t(n - 1)], n,
                                            GridTeksten(*grid(n - 1)));
    });
}

bool TfrmMaandlastenVergelijkerResultaten::PrintLastenvergelijking(bool aNetto)
{
    return schrijfPagina(QStringLiteral("Afdruk van de lastenvergelijking"), [this, aNetto](const QString &aPagina) {
        // The chart goes beside the page, under its name.
        const QString afbeelding =
            QFileInfo(aPagina).path() + QLatin1Char('/') + QFileInfo(aPagina).completeBaseName() + QStringLiteral(".bmp");
        QChartView *view = aNetto ? GrafiekNetto : grafiekBruto;
        if (!view->grab().save(afbeelding, "BMP"))
            return QStringList();
        fAfbeelding = afbeelding;
        return VergelijkerLastenAfdruk(fInvoer, fConstructies, aNetto, GridTeksten(aNetto ? *gridNetto : *gridBruto),
                                       afbeelding);
    });
}
