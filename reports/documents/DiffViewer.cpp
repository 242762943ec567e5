#include "reports/documents/DiffViewer.h"

#include "ui/controls/FormHint.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/StringGridControlAdapter.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor kDiffGroen(0, 128, 0);
const QColor kDiffRood(255, 0, 0);

} // namespace

TDiffForm::TDiffForm(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("TDiffForm"));
    setWindowTitle(QStringLiteral("Vergelijkingsrapport"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(625, 522);
    if (QScreen *scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    fGrid = new QTableWidget(this);
    fGrid->setObjectName(QStringLiteral("DiffStringGrid"));
    layout->addWidget(fGrid, 1);

    auto *panel = new QWidget(this);
    panel->setFixedHeight(41);
    auto *buttons = new QHBoxLayout(panel);
    buttons->addStretch();
    fOK = new QPushButton(QStringLiteral("OK"), panel);
    fOK->setDefault(true);
    buttons->addWidget(fOK);
    buttons->addStretch();
    layout->addWidget(panel);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
}

DiffViewerT::DiffViewerT()
    : fForm(std::make_unique<TDiffForm>()), fAdapter(std::make_unique<StringGridControlAdapterT>(fForm->DiffStringGrid()))
{
    QTableWidget *grid = fForm->DiffStringGrid();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setColumnCount(3);
    grid->setShowGrid(true);
    grid->verticalHeader()->setDefaultSectionSize(13 + 4); // the row height plus the text's margins
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    grid->setFont(font);
}

DiffViewerT::~DiffViewerT()
{
    fAdapter.reset();
}

void DiffViewerT::fill(DiffItemListT aRows, const QString &aTitle1, const QString &aTitle2)
{
    fRows = std::move(aRows);
    QTableWidget *grid = fForm->DiffStringGrid();
    grid->setRowCount(int(fRows.size()) + 1);
    const QString titels[] = {QStringLiteral("Beschrijving"), aTitle1, aTitle2};
    const int breedtes[] = {270, 170, 170};
    for (int kolom = 0; kolom < 3; ++kolom) {
        grid->setItem(0, kolom, new QTableWidgetItem(titels[kolom]));
        grid->setColumnWidth(kolom, breedtes[kolom]);
    }
    for (int r = 1; r <= int(fRows.size()); ++r) {
        const DiffItemT &item = fRows[size_t(r - 1)];
        const QString cellen[] = {item.description, item.ownValue, item.otherValue};
        for (int kolom = 0; kolom < 3; ++kolom) {
            grid->setItem(r, kolom, new QTableWidgetItem(cellen[kolom]));
            if (item.kind == DiffItemT::OnlyHere)
                fAdapter->AddCellStyle(kolom, r, {}, kDiffGroen);
            else if (item.kind == DiffItemT::OnlyOther)
                fAdapter->AddCellStyle(kolom, r, {}, kDiffRood);
        }
        if (!item.description.startsWith(u' '))
            fAdapter->AddCellStyle(0, r, FontStyleT::fsBold, Qt::black);
    }
}

void DiffViewerT::show(DiffItemListT aRows, const QString &aTitle1, const QString &aTitle2)
{
    fill(std::move(aRows), aTitle1, aTitle2);
    GetFormRunner().run(*fForm);
}
