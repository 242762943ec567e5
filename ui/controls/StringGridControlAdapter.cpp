#include "ui/controls/StringGridControlAdapter.h"
#include "ui/controls/WeergaveNamen.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/ControlHelpers.h"
#include "ui/controls/FormHint.h"
#include "ui/controls/FormRunner.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <functional>

namespace {

const QString kSgCategorie = QStringLiteral("Categorie");
const QString kSgBedrag = QStringLiteral("Bedrag");
const QString kSgInspringing = QStringLiteral("   ");
const QColor kSgMarkerKleur(255, 0, 0); // colour value 255: red

QFont stringGridFont(QFont aFont, TFontStyles aStyle)
{
    if (aStyle.testFlag(FontStyleT::fsBold))
        aFont.setBold(true);
    if (aStyle.testFlag(FontStyleT::fsItalic))
        aFont.setItalic(true);
    if (aStyle.testFlag(FontStyleT::fsUnderline))
        aFont.setUnderline(true);
    if (aStyle.testFlag(FontStyleT::fsStrikeOut))
        aFont.setStrikeOut(true);
    return aFont;
}

bool stringGridHeeftUitleg(const GridRowT &aRow, int aColumn)
{
    if (aColumn < 0 || aColumn >= aRow.CellCount())
        return false;
    const StringHolderT &lines = aRow.getCells(aColumn).explanation;
    return lines.lines != nullptr && !lines.lines->isEmpty();
}

// Draws every cell of the grid as the adapter says: fill, then the text.
class StringGridPainterT : public QStyledItemDelegate
{
public:
    StringGridPainterT(StringGridControlAdapterT &anAdapter, QObject *aParent)
        : QStyledItemDelegate(aParent), fAdapter(anAdapter)
    {
    }

    void paint(QPainter *aPainter, const QStyleOptionViewItem &anOption, const QModelIndex &anIndex) const override
    {
        const bool selected = anOption.state.testFlag(QStyle::State_Selected);
        const auto look = fAdapter.LookOf(anIndex.row(), anIndex.column(), selected);
        aPainter->save();
        aPainter->fillRect(anOption.rect, look.background);
        aPainter->setFont(stringGridFont(anOption.font, look.style));
        aPainter->setPen(look.text);
        const int flags = Qt::AlignVCenter | (look.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        aPainter->drawText(anOption.rect.adjusted(2, 0, -2, 0), flags, anIndex.data(Qt::DisplayRole).toString());
        aPainter->restore();
    }

private:
    StringGridControlAdapterT &fAdapter;
};

} // namespace

// ---------------------------------------------------------------------------
// GridCellT

void GridCellT::SetText(const QString &aText)
{
    text = aText;
    amount = 0;
}

void GridCellT::SetAmount(double anAmount)
{
    amount = anAmount;
    const bool euro = EnvironmentInstellingenObjectT::getInstance().getValuta() == 1;
    text = FormatBedragKaal(euro, true, anAmount);
}

void GridCellT::SetExplanation(const QStringList *aLines)
{
    if (aLines)
        explanation.lines = aLines;
}

// ---------------------------------------------------------------------------
// GridRowT

GridRowT::GridRowT(const QString &aText, bool anUnderlinePrevious)
    : underlinePrevious(anUnderlinePrevious)
{
    addCell();
    addCell().SetText(aText);
}

GridRowT::~GridRowT() = default;

GridCellT &GridRowT::addCell()
{
    fCells.push_back(std::make_unique<GridCellT>());
    return *fCells.back();
}

std::unique_ptr<GridRowT> GridRowT::Top(const QString &aText, bool anUnderlinePrevious)
{
    std::unique_ptr<GridRowT> row(new GridRowT(aText, anUnderlinePrevious));
    row->collapsed = false;
    return row;
}

std::unique_ptr<GridRowT> GridRowT::Top(const QString &aText, bool anUnderlinePrevious, double anAmount)
{
    auto row = Top(aText, anUnderlinePrevious);
    row->addCell().SetAmount(anAmount);
    return row;
}

std::unique_ptr<GridRowT> GridRowT::Top(const QString &aText, TFontStyles aStyle)
{
    auto row = Top(aText, false);
    row->SetStyle(aStyle);
    return row;
}

std::unique_ptr<GridRowT> GridRowT::Top(const QString &aText, TFontStyles aStyle, double anAmount)
{
    auto row = Top(aText, false, anAmount);
    row->SetStyle(aStyle);
    return row;
}

GridRowT &GridRowT::Child(const QString &aText, bool anUnderlinePrevious)
{
    fRows.push_back(std::unique_ptr<GridRowT>(new GridRowT(aText, anUnderlinePrevious)));
    return *fRows.back();
}

GridRowT &GridRowT::Child(const QString &aText, bool anUnderlinePrevious, double anAmount)
{
    GridRowT &row = Child(aText, anUnderlinePrevious);
    row.addCell().SetAmount(anAmount);
    return row;
}

QString GridRowT::Text() const { return fCells.size() > 1 ? fCells[1]->text : QString(); }

GridRowT *GridRowT::FindChild(const QString &aText) const
{
    const bool trim = !aText.trimmed().isEmpty();
    GridRowT *found = nullptr;
    for (const auto &child : fRows) {
        const QString text = child->Text();
        if (trim ? text.trimmed() == aText.trimmed() : text == aText)
            found = child.get();
    }
    return found;
}

void GridRowT::SetAmount(int aColumn, double anAmount)
{
    while (CellCount() <= aColumn)
        addCell();
    fCells[size_t(aColumn)]->SetAmount(anAmount);
}

void GridRowT::SetColour(const QColor &aColour)
{
    for (auto &cell : fCells)
        cell->colour = aColour;
}

void GridRowT::SetStyle(TFontStyles aStyle)
{
    for (auto &cell : fCells)
        cell->style = aStyle;
}

void GridRowT::ExpandAll()
{
    collapsed = false;
    for (auto &child : fRows)
        child->ExpandAll();
}

// ---------------------------------------------------------------------------
// GridDataT

GridDataT::GridDataT(std::vector<std::unique_ptr<GridRowT>> aRows, int aValueColumns,
                     StringGridControlAdapterT &anAdapter)
    : fRows(std::move(aRows)), fAdapter(anAdapter), fValueColumns(std::max(0, aValueColumns))
{
    QTableWidget *grid = fAdapter.Grid();
    fCursor = grid->viewport()->cursor();
    grid->viewport()->installEventFilter(this);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { DoubleClick(); });
}

GridDataT::~GridDataT()
{
    if (fAdapter.Grid())
        fAdapter.Grid()->viewport()->removeEventFilter(this);
    delete fHint;
}

void GridDataT::setText(int aRow, int aColumn, const QString &aText)
{
    QTableWidget *grid = fAdapter.Grid();
    if (grid->columnCount() <= aColumn)
        grid->setColumnCount(aColumn + 1);
    if (grid->rowCount() <= aRow)
        grid->setRowCount(aRow + 1);
    QTableWidgetItem *item = grid->item(aRow, aColumn);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(aRow, aColumn, item);
    }
    item->setText(aText);
}

void GridDataT::Fill()
{
    QTableWidget *grid = fAdapter.Grid();
    if (!grid)
        return;
    ClearStringGrid(grid);
    std::fill(fAdapter.fRowObjects.begin(), fAdapter.fRowObjects.end(), nullptr);
    fAdapter.fCellStyles.clear();
    setText(0, 1, kSgCategorie);
    for (int k = 0; k < fValueColumns; ++k) {
        const int column = k + 2;
        fAdapter.SetColumnAlignment(column, 1);
        QString title;
        if (fTitles)
            title = k < fTitles->size() ? fTitles->at(k) : kSgBedrag;
        setText(0, column, title);
    }
    fCounter = 0;
    applyRemembered();
    for (auto &row : fRows)
        fillRow(*row, 0);
    grid->setRowCount(std::max(2, fCounter + 1));
    fAdapter.fRowObjects.resize(size_t(grid->rowCount()), nullptr);
}

void GridDataT::applyRemembered()
{
    QStringList collapsed;
    QStringList expanded;
    std::function<void(GridRowT &)> walk = [&](GridRowT &aRow) {
        const QString text = aRow.Text().trimmed();
        if (fAdapter.fCollapsed.contains(text)) {
            aRow.collapsed = true;
            collapsed << text;
        }
        if (fAdapter.fExpanded.contains(text)) {
            aRow.collapsed = false;
            expanded << text;
        }
        for (int i = 0; i < aRow.RowCount(); ++i)
            walk(aRow.getRows(i));
    };
    for (auto &row : fRows)
        walk(*row);
    fAdapter.fCollapsed = collapsed;
    fAdapter.fExpanded = expanded;
}

void GridDataT::fillRow(GridRowT &aRow, int aLevel)
{
    auto &objects = fAdapter.fRowObjects;
    ++fCounter;
    if (int(objects.size()) <= fCounter)
        objects.resize(size_t(fCounter) + 1, nullptr);
    objects[size_t(fCounter)] = &aRow;
    if (fAdapter.Grid()->rowCount() <= fCounter)
        fAdapter.Grid()->setRowCount(fCounter + 1);
    if (aRow.CellCount() > 0)
        setText(fCounter, 1, kSgInspringing.repeated(aLevel + 1) + WeergaveNaam(aRow.Text()));
    for (int k = 0; k < fValueColumns; ++k) {
        const int column = k + 2;
        if (column < aRow.CellCount())
            setText(fCounter, column, aRow.getCells(column).text);
        if (aRow.underlinePrevious) {
            // A total line: the amounts shown just above it are underlined.
            GridRowT *above = objects[size_t(fCounter - 1)];
            if (above && column < above->CellCount())
                above->getCells(column).style |= FontStyleT::fsUnderline;
        }
    }
    if (aRow.RowCount() == 0)
        return;
    GridCellT &marker = aRow.getCells(0);
    marker.style |= FontStyleT::fsBold;
    marker.colour = kSgMarkerKleur;
    if (aRow.collapsed) {
        setText(fCounter, 0, QStringLiteral(" +"));
        return;
    }
    setText(fCounter, 0, QStringLiteral(" -"));
    // Opened: the amounts appear on the children.
    if (!aRow.ownAmounts)
        for (int k = 0; k < fValueColumns; ++k)
            setText(fCounter, k + 2, QString());
    for (int i = 0; i < aRow.RowCount(); ++i)
        fillRow(aRow.getRows(i), aLevel + 1);
}

void GridDataT::DoubleClick()
{
    QTableWidget *grid = fAdapter.Grid();
    if (!grid)
        return;
    const int gridRow = grid->currentRow();
    GridRowT *row = fAdapter.RowAt(gridRow);
    if (!row)
        return;
    row->collapsed = !row->collapsed;
    // Remembered by the row's own text, as the filling looks it up (the
    // cell shows it as the adviser reads it).
    const QString text = row->Text().trimmed();
    QStringList &from = row->collapsed ? fAdapter.fExpanded : fAdapter.fCollapsed;
    QStringList &to = row->collapsed ? fAdapter.fCollapsed : fAdapter.fExpanded;
    from.removeOne(text);
    to << text;
    if (row->RowCount() == 0)
        ShowExplanation();
    else
        Fill();
}

void GridDataT::ShowExplanation()
{
    QTableWidget *grid = fAdapter.Grid();
    if (!grid)
        return;
    const GridRowT *row = fAdapter.RowAt(grid->currentRow());
    const int column = grid->currentColumn();
    if (!row || !stringGridHeeftUitleg(*row, column))
        return;
    if (!fHint)
        fHint = new TFormHint(grid->window());
    if (fHint->isVisible())
        return;
    grid->viewport()->setCursor(fCursor);
    fHint->SetLines(*row->getCells(column).explanation.lines);
    GetFormRunner().run(*fHint);
}

bool GridDataT::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (anEvent->type() == QEvent::MouseMove && fAdapter.Grid() && aWatched == fAdapter.Grid()->viewport())
        mouseMoved(static_cast<QMouseEvent *>(anEvent)->position().toPoint());
    return QObject::eventFilter(aWatched, anEvent);
}

void GridDataT::mouseMoved(const QPoint &aPosition)
{
    QTableWidget *grid = fAdapter.Grid();
    grid->viewport()->setCursor(fCursor);
    const QModelIndex index = grid->indexAt(aPosition);
    if (!index.isValid())
        return;
    const GridRowT *row = fAdapter.RowAt(index.row());
    if (row && stringGridHeeftUitleg(*row, index.column()))
        grid->viewport()->setCursor(Qt::WhatsThisCursor);
}

// ---------------------------------------------------------------------------
// StringGridControlAdapterT

StringGridControlAdapterT::StringGridControlAdapterT(QTableWidget *aGrid)
    : fGrid(aGrid)
{
    // The first row and column are the grid's own fixed header cells.
    aGrid->horizontalHeader()->hide();
    aGrid->verticalHeader()->hide();
    aGrid->setShowGrid(false);
    aGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    aGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    aGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    aGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    aGrid->horizontalScrollBar()->setTracking(true);
    aGrid->verticalScrollBar()->setTracking(true);
    aGrid->setMouseTracking(true);
    aGrid->viewport()->setMouseTracking(true);
    aGrid->setItemDelegate(new StringGridPainterT(*this, aGrid));
}

StringGridControlAdapterT::~StringGridControlAdapterT()
{
    // The grid may outlive the adapter: it gets a plain painter back.
    fData.reset();
    if (fGrid) {
        QAbstractItemDelegate *painter = fGrid->itemDelegate();
        fGrid->setItemDelegate(new QStyledItemDelegate(fGrid));
        delete painter;
    }
}

void StringGridControlAdapterT::SetGridData(std::unique_ptr<GridDataT> aData)
{
    fData = std::move(aData);
}

void StringGridControlAdapterT::SetColumnAlignment(int aColumn, int anAlignment)
{
    for (auto &item : fAlignments)
        if (item.column == aColumn) {
            item.alignment = anAlignment;
            return;
        }
    fAlignments.push_back({aColumn, anAlignment});
}

int StringGridControlAdapterT::GetColumnAlignment(int aColumn) const
{
    for (const auto &item : fAlignments)
        if (item.column == aColumn)
            return item.alignment;
    return 0;
}

void StringGridControlAdapterT::AddCellStyle(int aColumn, int aRow, TFontStyles aStyle, const QColor &aColour)
{
    fCellStyles.push_back({aColumn, aRow, aColour, aStyle});
}

GridRowT *StringGridControlAdapterT::RowAt(int aGridRow) const
{
    if (!fData || aGridRow < 0 || aGridRow >= int(fRowObjects.size()))
        return nullptr;
    return fRowObjects[size_t(aGridRow)];
}

StringGridControlAdapterT::CellLookT StringGridControlAdapterT::LookOf(int aRow, int aColumn, bool aSelected) const
{
    CellLookT look;
    const QPalette palette = fGrid ? fGrid->palette() : QPalette();
    if (aSelected) {
        look.background = palette.color(QPalette::Highlight);
        look.text = palette.color(QPalette::HighlightedText);
    } else if (aRow == 0 || aColumn == 0) {
        look.background = AdapterColours::btnFace();
        look.text = palette.color(QPalette::ButtonText);
    } else {
        look.background = palette.color(QPalette::Base);
        look.text = palette.color(QPalette::Text);
    }
    for (const auto &style : fCellStyles) {
        if (style.column != aColumn || style.row != aRow)
            continue;
        if (style.colour.isValid())
            look.text = style.colour;
        look.style |= style.style;
    }
    if (const GridRowT *row = RowAt(aRow); row && aColumn < row->CellCount()) {
        const GridCellT &cell = row->getCells(aColumn);
        if (cell.colour.isValid())
            look.text = cell.colour;
        look.style |= cell.style;
    }
    look.rightAligned = GetColumnAlignment(aColumn) == 1;
    return look;
}
