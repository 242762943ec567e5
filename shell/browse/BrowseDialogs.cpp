#include "shell/browse/BrowseDialogs.h"

#include "core/platform/PlatformPaths.h"

#include "shell/browse/BrowseForm.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QDesktopServices>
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
#include <QUrl>
#include <QUuid>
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
                            QStringLiteral("TP Status"), QStringLiteral("HK Status"), QStringLiteral("Snapshot"),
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
    fVerschillen->setToolTip(onShowDifferences ? QStringLiteral("Selecteer twee regels met een snapshot.")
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

// ---- received documents ---------------------------------------------------------------------------

TfrmOntvangenDocumenten::TfrmOntvangenDocumenten(QWidget *aParent) : QDialog(aParent)
{
    setWindowTitle(QStringLiteral("Ontvangen documenten verwerken"));
    auto *layout = new QVBoxLayout(this);
    fList = new QTreeWidget(this);
    fList->setRootIsDecorated(false);
    fList->setUniformRowHeights(true);
    fList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fList->setHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Wijzigingsdatum")});
    fList->setColumnWidth(0, 340);
    layout->addWidget(fList, 1);
    auto *buttons = new QHBoxLayout;
    fOpenen = new QPushButton(GlyphIcon(QStringLiteral("folder_open"), 16), QStringLiteral("&Openen"), this);
    fVerplaatsen = new QPushButton(GlyphIcon(QStringLiteral("export"), 16), QStringLiteral("&Verplaatsten naar uitvoermap"), this);
    fOK = new QPushButton(QStringLiteral("O&K"), this);
    fOK->setDefault(true);
    buttons->addWidget(fOpenen);
    buttons->addWidget(fVerplaatsen);
    buttons->addStretch();
    buttons->addWidget(fOK);
    layout->addLayout(buttons);
    resize(620, 380);

    openFile = [](const QString &aPath) { QDesktopServices::openUrl(QUrl::fromLocalFile(aPath)); };
    moveFile = [](const QString &aFrom, const QString &aTo) { return QFile::rename(aFrom, aTo); };

    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fOpenen, &QPushButton::clicked, this, [this] { openSelected(); });
    connect(fVerplaatsen, &QPushButton::clicked, this, [this] { moveSelected(); });
    connect(fList, &QTreeWidget::itemSelectionChanged, this, [this] { updateButtons(); });
    connect(fList, &QTreeWidget::itemDoubleClicked, this, [this] { openSelected(); });
    updateButtons();
}

QList<ReceivedDocumentT> TfrmOntvangenDocumenten::listFolder(const QString &aFolder)
{
    QList<ReceivedDocumentT> documents;
    if (aFolder.isEmpty())
        return documents;
    const QFileInfoList files = QDir(aFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files)
        documents << ReceivedDocumentT{file.fileName(), file.lastModified()};
    return documents;
}

void TfrmOntvangenDocumenten::fillFromFolder(const QString &aReceivedFolder, const QString &anOutputFolder)
{
    fReceived = aReceivedFolder;
    fOutput = anOutputFolder;
    fill(listFolder(aReceivedFolder));
}

void TfrmOntvangenDocumenten::fill(const QList<ReceivedDocumentT> &aDocuments)
{
    fList->clear();
    for (const ReceivedDocumentT &document : aDocuments) {
        auto *row = new QTreeWidgetItem(fList);
        row->setText(0, document.name);
        row->setText(1, document.modified.isValid() ? document.modified.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))
                                                    : QString());
    }
    updateButtons();
}

void TfrmOntvangenDocumenten::updateButtons()
{
    const bool any = !fList->selectedItems().isEmpty();
    fOpenen->setEnabled(any);
    fVerplaatsen->setEnabled(any && !fOutput.isEmpty());
}

QStringList TfrmOntvangenDocumenten::selectedNames() const
{
    QStringList names;
    for (int i = 0; i < fList->topLevelItemCount(); ++i)
        if (fList->topLevelItem(i)->isSelected())
            names << fList->topLevelItem(i)->text(0);
    return names;
}

void TfrmOntvangenDocumenten::openSelected()
{
    for (const QString &name : selectedNames()) {
        if (!PlatformPathsT::isPlainFileName(name)) {
            MessageBoxEx(QStringLiteral("De bestandsnaam \"%1\" is ongeldig; het document wordt niet geopend.").arg(name),
                         QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
            continue;
        }
        if (openFile)
            openFile(QDir(fReceived).filePath(name));
    }
}

bool TfrmOntvangenDocumenten::moveOne(const QString &aName)
{
    if (!PlatformPathsT::isPlainFileName(aName)) {
        MessageBoxEx(QStringLiteral("De bestandsnaam \"%1\" is ongeldig; het document wordt niet verplaatst.").arg(aName),
                     QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
        return false;
    }
    const QString from = QDir(fReceived).filePath(aName);
    const QString to = QDir(fOutput).filePath(aName);
    QString kept; // the file that was in the way, until the move succeeded
    if (QFileInfo::exists(to)) {
        if (MessageBoxEx(QStringLiteral("Het bestand \"%1\" bestaat al in de uitvoermap.\r\nWilt u het vervangen?").arg(aName),
                         QStringLiteral("Bevestiging"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        kept = to + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".bak");
        if (!QFile::rename(to, kept)) {
            MessageBoxEx(QStringLiteral("Het bestand \"%1\" in de uitvoermap kan niet worden vervangen.").arg(aName),
                         QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
            return false;
        }
    }
    if (!moveFile || !moveFile(from, to)) {
        if (!kept.isEmpty())
            QFile::rename(kept, to);
        MessageBoxEx(QStringLiteral("Het document \"%1\" kan niet worden verplaatst naar de uitvoermap.").arg(aName),
                     QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
        return false;
    }
    if (!kept.isEmpty())
        QFile::remove(kept);
    return true;
}

void TfrmOntvangenDocumenten::moveSelected()
{
    if (fOutput.isEmpty())
        return;
    QDir().mkpath(fOutput);
    for (const QString &name : selectedNames())
        moveOne(name);
    // What is left in the received folder.
    fill(listFolder(fReceived));
}

int TfrmOntvangenDocumenten::execute() { return RunBrowseDialog(*this); }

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
