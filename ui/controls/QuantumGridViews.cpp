#include "ui/controls/QuantumGridViews.h"

#include <QFileInfo>
#include <QStyleOptionViewItem>
#include <QFrame>
#include <QHeaderView>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {

const QString kQgBestandMarker = QStringLiteral("##");
const QString kQgDonkerMarker = QStringLiteral("@@");

// The picture a cell names: only an existing local file is read.
QPixmap qgPlaatjeVan(const QString &aFile)
{
    if (aFile.isEmpty() || aFile.contains(QStringLiteral("://")))
        return {};
    const QFileInfo info(aFile);
    if (!info.exists() || !info.isFile())
        return {};
    QImageReader reader(info.absoluteFilePath());
    return QPixmap::fromImage(reader.read());
}

} // namespace

QuantumCelTekstT ParseQuantumCelTekst(const QString &aDisplayText)
{
    QuantumCelTekstT cel;
    QString text = aDisplayText;
    if (text.startsWith(kQgBestandMarker)) {
        text.remove(0, kQgBestandMarker.size());
        const int end = text.indexOf(kQgBestandMarker);
        if (end < 0) {
            cel.file = text.trimmed();
            text.clear();
        } else {
            cel.file = text.left(end).trimmed();
            text.remove(0, end + kQgBestandMarker.size());
        }
    }
    if (text.startsWith(kQgDonkerMarker)) {
        text.remove(0, kQgDonkerMarker.size());
        cel.darker = true;
    }
    cel.text = text;
    return cel;
}

QColor QuantumDarker(const QColor &aColour)
{
    // The colour as the number 0x00BBGGRR, less 100.
    const qint64 bgr = qint64(aColour.red()) | qint64(aColour.green()) << 8 | qint64(aColour.blue()) << 16;
    const qint64 darker = std::max<qint64>(0, bgr - 100);
    return QColor(int(darker & 0xFF), int((darker >> 8) & 0xFF), int((darker >> 16) & 0xFF));
}

// ---------------------------------------------------------------------------

QuantumBandRowT::QuantumBandRowT(QHeaderView *aHeader, QWidget *aParent)
    : QWidget(aParent), fHeader(aHeader)
{
    setObjectName(QStringLiteral("BandRow"));
    setAutoFillBackground(true);
    connect(aHeader, &QHeaderView::sectionResized, this, [this] { update(); });
    connect(aHeader, &QHeaderView::sectionMoved, this, [this] { update(); });
    connect(aHeader, &QHeaderView::geometriesChanged, this, [this] { update(); });
}

void QuantumBandRowT::SetBands(std::vector<BandT> aBands)
{
    fBands = std::move(aBands);
    update();
}

QRect QuantumBandRowT::BandRect(int aBand) const
{
    const BandT &band = fBands.at(size_t(aBand));
    if (band.columnCount <= 0)
        return {};
    int left = INT_MAX;
    int right = INT_MIN;
    for (int c = band.firstColumn; c < band.firstColumn + band.columnCount; ++c) {
        if (fHeader->isSectionHidden(c))
            continue;
        const int x = fHeader->sectionViewportPosition(c) + fHeader->x();
        left = std::min(left, x);
        right = std::max(right, x + fHeader->sectionSize(c));
    }
    if (left == INT_MAX)
        return {};
    return QRect(left, 0, right - left, height());
}

QSize QuantumBandRowT::sizeHint() const { return {100, fontMetrics().height() + 6}; }

void QuantumBandRowT::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < int(fBands.size()); ++i) {
        const QRect area = BandRect(i);
        if (area.isEmpty())
            continue;
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, fBands[size_t(i)].caption);
    }
}

// ---------------------------------------------------------------------------

QuantumBandedViewT::QuantumBandedViewT(QWidget *aParent)
    : QWidget(aParent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    fTable = new QTableView(this);
    fTable->setObjectName(QStringLiteral("BandedView"));
    fBandRow = new QuantumBandRowT(fTable->horizontalHeader(), this);
    fBandRow->hide();
    fFooter = new QFrame(this);
    fFooter->setObjectName(QStringLiteral("Footer"));
    fFooter->setFrameShape(QFrame::StyledPanel);
    fFooter->setMinimumHeight(fFooter->fontMetrics().height() + 6);
    fFooter->hide();
    layout->addWidget(fBandRow);
    layout->addWidget(fTable, 1);
    layout->addWidget(fFooter);
}

// ---------------------------------------------------------------------------

QuantumCellPainterT::QuantumCellPainterT(const bool &aShowNegative, QObject *aParent)
    : QStyledItemDelegate(aParent), fShowNegative(aShowNegative)
{
}

void QuantumCellPainterT::paint(QPainter *aPainter, const QStyleOptionViewItem &anOption,
                                const QModelIndex &anIndex) const
{
    const bool selected = anOption.state.testFlag(QStyle::State_Selected);
    const QPalette &palette = anOption.palette;
    const QColor background = selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base);
    const QColor fontColour = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    const QRect cell = anOption.rect;

    aPainter->save();
    aPainter->fillRect(cell, background);
    aPainter->setPen(Qt::black);
    aPainter->drawRect(QRect(cell.left() - 1, cell.top() - 1, cell.width(), cell.height()));

    const QuantumCelTekstT cel = ParseQuantumCelTekst(anIndex.data(Qt::DisplayRole).toString());
    int left = cell.left();
    if (!cel.file.isEmpty()) {
        const QPixmap picture = qgPlaatjeVan(cel.file);
        if (!picture.isNull()) {
            aPainter->drawPixmap(cell.topLeft(), picture);
            left += 20;
        }
    }
    const QRect textArea(left, cell.top(), cell.right() - left + 1, cell.height());
    if (cel.darker)
        aPainter->fillRect(textArea.adjusted(0, 0, -1, -1), QuantumDarker(background)); // inside the frame

    aPainter->setFont(anOption.font);
    aPainter->setPen(cel.text.startsWith(QLatin1Char('-')) && fShowNegative ? QColor(Qt::red) : fontColour);
    const int textWidth = anOption.fontMetrics.horizontalAdvance(cel.text);
    const int alignment = anIndex.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
    int x = textArea.left() + 1;
    if (alignment & Qt::AlignRight)
        x = textArea.right() + 1 - 4 - textWidth;
    else if (alignment & Qt::AlignHCenter)
        x = textArea.left() + (textArea.width() - textWidth) / 2;
    aPainter->drawText(QPoint(x, cell.top() + 3 + anOption.fontMetrics.ascent()), cel.text);
    aPainter->restore();
}

QSize QuantumCellPainterT::sizeHint(const QStyleOptionViewItem &anOption, const QModelIndex &anIndex) const
{
    QSize size = QStyledItemDelegate::sizeHint(anOption, anIndex);
    const QuantumCelTekstT cel = ParseQuantumCelTekst(anIndex.data(Qt::DisplayRole).toString());
    // One pixel before a left-aligned text, four after a right-aligned one,
    // the frame's line and a little air on both sides.
    const int picture = cel.file.isEmpty() ? 0 : 20;
    size.setWidth(picture + anOption.fontMetrics.horizontalAdvance(cel.text) + 8);
    return size;
}
