#include "shell/browse/BrowseDialogs.h"


#include "shell/browse/BrowseForm.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// ---- history -------------------------------------------------------------------------------------

TGeschiedenisDlg::TGeschiedenisDlg(QWidget *aParent) : QDialog(aParent)
{
    setWindowTitle(QStringLiteral("Historie hypotheekberekening"));
    auto *layout = new QVBoxLayout(this);
    fList = new QTreeWidget(this);
    fList->setRootIsDecorated(false);
    fList->setUniformRowHeights(true);
    fList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fList->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("TP acceptant"), QStringLiteral("HK acceptant"),
                            QStringLiteral("TP Status"), QStringLiteral("HK Status"), QStringLiteral("Momentopname"),
                            QStringLiteral("Begeleidende informatie")});
    const int widths[] = {150, 100, 100, 110, 110, 70};
    for (int i = 0; i < 6; ++i)
        fList->setColumnWidth(i, widths[i]);
    fList->header()->setStretchLastSection(true);
    const QString hint = QStringLiteral("Dubbelclick op een regel om de complete begeleidende informatie te zien.");
    fList->setToolTip(hint);
    layout->addWidget(fList, 1);
    auto *bottom = new QHBoxLayout;
    auto *hintLabel = new QLabel(hint, this);
    hintLabel->setWordWrap(true);
    bottom->addWidget(hintLabel, 1);
    fVerschillen = new QPushButton(GlyphIcon(QStringLiteral("search"), 16), QStringLiteral("Toon verschillen"), this);
    fOK = new QPushButton(GlyphIcon(QStringLiteral("ok"), 16), QStringLiteral("OK"), this);
    fOK->setDefault(true);
    bottom->addWidget(fVerschillen);
    bottom->addWidget(fOK);
    layout->addLayout(bottom);
    resize(900, 420);

    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fVerschillen, &QPushButton::clicked, this, [this] { showDifferences(); });
    connect(fList, &QTreeWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    connect(fList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *anItem) {
        if (selectedRows().size() == 1)
            showInfoOf(fList->indexOfTopLevelItem(anItem));
    });
    updateButtons();
}

void TGeschiedenisDlg::setCalculation(const QString &aNaamClient, const QString &anOmschrijving)
{
    setWindowTitle(QStringLiteral("Historie  ") + aNaamClient + QStringLiteral(", ") + anOmschrijving);
}

void TGeschiedenisDlg::fill(HistoryArrayFieldT &aHistory)
{
    fList->clear();
    fItems.clear();
    QList<NewDossierHistoryDataT *> items;
    for (int i = 0; i < aHistory.getCount(); ++i)
        if (auto *item = dynamic_cast<NewDossierHistoryDataT *>(&aHistory.getObjects(i)))
            items << item;
    // Newest first; items of the same moment in reverse order of adding.
    std::reverse(items.begin(), items.end());
    std::stable_sort(items.begin(), items.end(), [](const NewDossierHistoryDataT *a, const NewDossierHistoryDataT *b) {
        return a->Datum.getValue() > b->Datum.getValue();
    });
    const QIcon icon = GlyphIcon(QStringLiteral("document"), 16);
    for (NewDossierHistoryDataT *item : std::as_const(items)) {
        auto *row = new QTreeWidgetItem(fList);
        row->setIcon(colDatum, icon);
        row->setText(colDatum, item->Datum.isNull() ? QString() : DateTimeToText(item->Datum.getValue()));
        row->setText(colTPAcceptant, item->TPAcceptant.getValue());
        row->setText(colHKAcceptant, item->HKAcceptant.getValue());
        row->setText(colTPStatus, item->TPStatus.getDisplayName());
        row->setText(colHKStatus, item->HKStatus.getDisplayName());
        row->setText(colSnapshot, item->heeftScenarios() ? QStringLiteral("Ja") : QStringLiteral("Nee"));
        // The list shows the first line; the double click shows everything.
        const QString info = item->Info.getValue();
        row->setText(colInfo, info.section(QRegularExpression(QStringLiteral("[\r\n]+")), 0, 0, QString::SectionSkipEmpty));
        row->setToolTip(colInfo, info);
        fItems << item;
    }
    updateButtons();
}

NewDossierHistoryDataT *TGeschiedenisDlg::itemAt(int aRow) const { return fItems.value(aRow, nullptr); }

QList<int> TGeschiedenisDlg::selectedRows() const
{
    QList<int> rows;
    for (QTreeWidgetItem *item : fList->selectedItems())
        rows << fList->indexOfTopLevelItem(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TGeschiedenisDlg::updateButtons()
{
    const QList<int> rows = selectedRows();
    bool snapshots = rows.size() == 2;
    for (int row : rows)
        snapshots = snapshots && itemAt(row) && itemAt(row)->heeftScenarios();
    fVerschillen->setEnabled(snapshots && bool(onShowDifferences));
    fVerschillen->setToolTip(onShowDifferences ? QStringLiteral("Selecteer twee regels met een momentopname.")
                                               : kGeenVergelijking);
}

void TGeschiedenisDlg::showInfoOf(int aRow)
{
    const NewDossierHistoryDataT *item = itemAt(aRow);
    if (!item)
        return;
    MessageBoxEx(item->Info.getValue(),
                 QStringLiteral("Begeleidende informatie betreffende \"") + item->HKAcceptant.getValue() + QLatin1Char('"'),
                 MB_OK);
}

void TGeschiedenisDlg::showDifferences()
{
    updateButtons();
    if (!fVerschillen->isEnabled())
        return;
    const QList<int> rows = selectedRows();
    // The list is newest first: the lower row is the older snapshot.
    onShowDifferences(*itemAt(rows.at(1)), *itemAt(rows.at(0)));
}

int TGeschiedenisDlg::execute() { return RunBrowseDialog(*this); }

// ---- selection -----------------------------------------------------------------------------------

TfrmMaatschappijSelectie::TfrmMaatschappijSelectie(const QString &aCaption, const QString &aText, QWidget *aParent)
    : QDialog(aParent)
{
    setWindowTitle(aCaption);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(aText, this);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addWidget(new QLabel(QStringLiteral("Omschrijving"), this));
    fList = new QListWidget(this);
    fList->setSortingEnabled(true);
    fList->setMinimumSize(300, 320);
    layout->addWidget(fList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    fOK = new QPushButton(QStringLiteral("OK"), this);
    fOK->setDefault(true);
    fAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    buttons->addWidget(fOK);
    buttons->addWidget(fAnnuleren);
    layout->addLayout(buttons);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmMaatschappijSelectie::addItem(const QString &aText, bool aChecked, const QString &aKey)
{
    auto *item = new QListWidgetItem(aText);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(aChecked ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, aKey.isEmpty() ? aText : aKey);
    fList->addItem(item);
}

QStringList TfrmMaatschappijSelectie::checkedKeys() const
{
    QStringList keys;
    for (int i = 0; i < fList->count(); ++i)
        if (fList->item(i)->checkState() == Qt::Checked)
            keys << fList->item(i)->data(Qt::UserRole).toString();
    return keys;
}

int TfrmMaatschappijSelectie::execute() { return RunBrowseDialog(*this); }
