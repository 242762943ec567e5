#include "modules/savingscheck/BankpakketGrid.h"

#include "calculation/engine/FormatBedrag.h"

#include <QBarCategoryAxis>
#include <QStackedBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLineSeries>
#include <QPainter>
#include <QTableView>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRijHoogte = 20;
constexpr int kKopHoogte = 45;
constexpr int kKolomBreedte = 75;

// The bar colours from the second bar on; the first bar and any bar after
// these take the chart's own.
const QColor kStaafKleuren[] = {QColor(0x45, 0x72, 0xA7), QColor(0xAA, 0x46, 0x43), QColor(0x89, 0xA5, 0x4E),
                                QColor(0x71, 0x58, 0x8F), QColor(0x41, 0x98, 0xAF), QColor(0xDB, 0x84, 0x3D)};
const QColor kEersteStaaf(0x2F, 0x7E, 0xD8);

} // namespace

// ---- model ---------------------------------------------------------------

BankGridModelT::BankGridModelT(const BankGridOpzetT &anOpzet, QObject *aParent)
    : QAbstractTableModel(aParent), fOpzet(anOpzet)
{
    fCellen.assign(size_t(fOpzet.rijen), QStringList(fOpzet.kolommen, QString()));
    fCellen[0][0] = fOpzet.hoek;
    for (int r = 1; r < fOpzet.rijen && r - 1 < fOpzet.rijLabels.size(); ++r)
        fCellen[size_t(r)][0] = fOpzet.rijLabels.at(r - 1);
}

int BankGridModelT::rowCount(const QModelIndex &aParent) const { return aParent.isValid() ? 0 : fOpzet.rijen; }

int BankGridModelT::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : fOpzet.kolommen;
}

QVariant BankGridModelT::data(const QModelIndex &anIndex, int aRol) const
{
    if (!anIndex.isValid() || (aRol != Qt::DisplayRole && aRol != Qt::ToolTipRole))
        return {};
    return fCellen.at(size_t(anIndex.row())).at(anIndex.column());
}

void BankGridModelT::ZetTekst(int aRij, int aKolom, const QString &aTekst)
{
    fCellen.at(size_t(aRij))[aKolom] = aTekst;
    emit dataChanged(index(aRij, aKolom), index(aRij, aKolom));
}

void BankGridModelT::LeegKolommen(int vanRij, int vanKolom, int totKolom)
{
    for (int r = vanRij; r < fOpzet.rijen; ++r)
        for (int k = vanKolom; k <= totKolom && k < fOpzet.kolommen; ++k)
            fCellen[size_t(r)][k] = QString();
    emit dataChanged(index(0, vanKolom), index(fOpzet.rijen - 1, totKolom));
}

// ---- drawing -------------------------------------------------------------

BankGridDelegateT::BankGridDelegateT(const BankGridOpzetT &anOpzet, QColor aVerplichtKleur, QObject *aParent)
    : QStyledItemDelegate(aParent), fOpzet(anOpzet), fVerplicht(aVerplichtKleur)
{
}

QStringList BankGridDelegateT::KopRegels(const QString &aNaam)
{
    const qsizetype blanco = aNaam.indexOf(QLatin1Char(' '));
    const QString eerste = blanco < 0 ? QString() : aNaam.left(blanco);
    const QString rest = (blanco < 0 ? aNaam : aNaam.mid(blanco + 1)).left(40).trimmed();
    const qsizetype tweedeBlanco = rest.indexOf(QLatin1Char(' '));
    if (tweedeBlanco < 0)
        return {eerste, rest, QString()};
    return {eerste, rest.left(tweedeBlanco), rest.mid(tweedeBlanco + 1).left(40).trimmed()};
}

QColor BankGridDelegateT::VerschilKleur(const QString &aTekst)
{
    return aTekst.contains(QLatin1Char('-')) ? QColor(Qt::darkGreen) : QColor(Qt::red);
}

void BankGridDelegateT::paint(QPainter *aPainter, const QStyleOptionViewItem &anOptie,
                              const QModelIndex &anIndex) const
{
    const int rij = anIndex.row();
    const int kolom = anIndex.column();
    const bool vast = rij == 0 || kolom == 0 || rij == fOpzet.kleurRij;
    const bool gekozen = anOptie.state.testFlag(QStyle::State_Selected);
    QRect vlak = anOptie.rect.adjusted(gekozen ? -4 : -2, 0, 0, gekozen ? 1 : 0);
    aPainter->save();
    aPainter->setClipRect(anOptie.rect);
    aPainter->fillRect(vlak, vast ? fVerplicht : anOptie.palette.color(QPalette::Base));
    const QString tekst = anIndex.data().toString();
    QColor kleur(Qt::black);
    if (rij == fOpzet.verschilRij && kolom > 0 && !tekst.isEmpty())
        kleur = VerschilKleur(tekst);
    aPainter->setPen(kleur);
    const QFontMetrics fm(anOptie.font);
    if (rij == 0 && kolom > 0) {
        const QStringList regels = KopRegels(tekst);
        for (int i = 0; i < regels.size(); ++i)
            aPainter->drawText(anOptie.rect.left() + 3, anOptie.rect.top() + 1 + 15 * i + fm.ascent(), regels.at(i));
    } else {
        aPainter->drawText(anOptie.rect.left() + 2, anOptie.rect.top() + 4 + fm.ascent() - 2, tekst);
    }
    aPainter->restore();
}

void ZetBankGridOp(QTableView &aView, const BankGridOpzetT &anOpzet)
{
    aView.horizontalHeader()->hide();
    aView.verticalHeader()->hide();
    aView.setSelectionMode(QAbstractItemView::SingleSelection);
    aView.setSelectionBehavior(QAbstractItemView::SelectItems);
    aView.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The sizes are those of a grid in 8 points; a larger screen font would
    // cut the labels and names.
    QFont klein = aView.font();
    klein.setPointSizeF(8);
    aView.setFont(klein);
    for (int r = 0; r < anOpzet.rijen; ++r)
        aView.setRowHeight(r, r == 0 ? kKopHoogte : kRijHoogte);
    // The widths were made for a font whose characters are 5 pixels wide on
    // average; a wider font widens the columns with it.
    const double schaal = std::max(1.0, QFontMetrics(klein).averageCharWidth() / 5.0);
    for (int k = 0; k < anOpzet.kolommen; ++k)
        aView.setColumnWidth(k, int(std::lround((k == 0 ? anOpzet.eersteKolomBreedte : kKolomBreedte) * schaal)));
    int breedte = 2 * aView.frameWidth();
    for (int k = 0; k < anOpzet.kolommen; ++k)
        breedte += aView.columnWidth(k);
    int hoogte = 2 * aView.frameWidth();
    for (int r = 0; r < anOpzet.rijen; ++r)
        hoogte += aView.rowHeight(r);
    aView.setMinimumSize(std::min(breedte, 1200), hoogte);
}

QString BedragOfStreepje(double anAmount)
{
    return anAmount == 0.0 ? QStringLiteral("-") : FormatBedragCenten(true, true, false, anAmount);
}

QString BankAsLabel(const QString &aNaam)
{
    const qsizetype blanco = aNaam.indexOf(QLatin1Char(' '));
    if (blanco < 0)
        return QStringLiteral("\r") + aNaam.left(60);
    return aNaam.left(blanco + 1) + QStringLiteral("\r") + aNaam.mid(blanco + 1).left(60);
}

// ---- the chart -----------------------------------------------------------

void ZetBankGrafiekOp(QChart &aGrafiek)
{
    aGrafiek.setPlotAreaBackgroundBrush(QColor(0xE3, 0xF1, 0xFE));
    aGrafiek.setPlotAreaBackgroundVisible(true);
    // Room on the left for the upright " € ".
    aGrafiek.setMargins(QMargins(24, 5, 1, 0));
    aGrafiek.legend()->hide();
    aGrafiek.setLocalizeNumbers(true);
    aGrafiek.setLocale(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // The left axis's title " € " stands upright beside the plot area; an
    // axis title of the chart would be turned a quarter.
    auto *euro = new QGraphicsSimpleTextItem(QStringLiteral(" € "), &aGrafiek);
    QObject::connect(&aGrafiek, &QChart::plotAreaChanged, &aGrafiek, [euro](const QRectF &aVlak) {
        euro->setPos(aVlak.left() - euro->boundingRect().width() - 4, aVlak.center().y() - euro->boundingRect().height() / 2);
    });
}

void VulBankGrafiek(QChart &aGrafiek, const std::vector<BankStaafT> &aStaven)
{
    aGrafiek.removeAllSeries();
    for (QAbstractAxis *as : aGrafiek.axes())
        aGrafiek.removeAxis(as);
    if (aStaven.empty())
        return;
    auto *staven = new QStackedBarSeries;
    staven->setBarWidth(0.5);
    staven->setLabelsVisible(true);
    staven->setLabelsPosition(QAbstractBarSeries::LabelsCenter);
    staven->setLabelsFormat(QStringLiteral("@value"));
    // One stacked set per bank, each holding only its own category, so that
    // every bar has its colour.
    QStringList labels;
    for (const BankStaafT &s : aStaven)
        labels << QString(BankAsLabel(s.naam).toHtmlEscaped()).replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    double laagste = 0;
    double hoogste = 0;
    for (size_t i = 0; i < aStaven.size(); ++i) {
        auto *set = new QBarSet(aStaven[i].naam);
        for (size_t j = 0; j < aStaven.size(); ++j)
            *set << (i == j ? aStaven[i].waarde : 0.0);
        const QColor kleur = i == 0 ? kEersteStaaf
                                    : (i - 1 < std::size(kStaafKleuren) ? kStaafKleuren[i - 1] : kEersteStaaf);
        set->setColor(kleur);
        set->setBorderColor(kleur);
        set->setLabelColor(Qt::black);
        staven->append(set);
        laagste = std::min(laagste, aStaven[i].waarde);
        hoogste = std::max(hoogste, aStaven[i].waarde);
    }
    aGrafiek.addSeries(staven);
    auto *nul = new QLineSeries;
    nul->setPen(QPen(Qt::black, 1));
    for (size_t i = 0; i < aStaven.size(); ++i)
        nul->append(double(i), 0.0);
    aGrafiek.addSeries(nul);

    auto *onder = new QBarCategoryAxis;
    onder->append(labels);
    QFont klein = onder->labelsFont();
    klein.setPointSizeF(klein.pointSizeF() * 0.8);
    onder->setLabelsFont(klein);
    aGrafiek.addAxis(onder, Qt::AlignBottom);
    auto *links = new QValueAxis;
    links->setGridLineVisible(true);
    links->setLabelsVisible(false);
    const double marge = std::max(1.0, (hoogste - laagste) * 0.1);
    links->setRange(laagste - marge, hoogste + marge);
    aGrafiek.addAxis(links, Qt::AlignLeft);
    staven->attachAxis(onder);
    staven->attachAxis(links);
    nul->attachAxis(onder);
    nul->attachAxis(links);
}
