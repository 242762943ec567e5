#include "ui/adapters/ControlAdapters.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/Log.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/Hourglass.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QUrl>

#include <cmath>

// ---------------------------------------------------------------------------
// Lists

ListBoxControlAdapterT::ListBoxControlAdapterT(QListWidget *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : ListControlAdapterT(std::move(aCaption))
    , fBox(aBox)
{
    QObject::connect(aBox, &QAbstractItemView::clicked, this, [this] { Click(); });
    Name = aBox->objectName();
}

bool ListBoxControlAdapterT::IsEmpty() const { return fBox->currentRow() < 0; }
void ListBoxControlAdapterT::ClearSelection() { fBox->setCurrentRow(-1); }
void ListBoxControlAdapterT::Clear() { fBox->clear(); }

void ListBoxControlAdapterT::Refresh()
{
    const int selected = fBox->currentRow();
    fBox->clear();
    const int count = GetRowCount();
    for (int i = 0; i < count; ++i) {
        const QStringList row = GetRow(i);
        fBox->addItem(row.isEmpty() ? QString() : row.first());
    }
    if (selected >= 0 && selected < fBox->count())
        fBox->setCurrentRow(selected);
    if (fBox->currentRow() < 0 && fBox->count() > 0)
        fBox->setCurrentRow(0);
}

int ListBoxControlAdapterT::GetItemIndex() const { return fBox->currentRow(); }
void ListBoxControlAdapterT::SetItemIndex(int anIndex) { fBox->setCurrentRow(anIndex); }

QString ListBoxControlAdapterT::GetItem(int anIndex) const
{
    if (anIndex < 0 || anIndex >= fBox->count())
        throw EListError(anIndex);
    return fBox->item(anIndex)->text();
}

int ListBoxControlAdapterT::GetItemCount() const { return fBox->count(); }
void ListBoxControlAdapterT::AddItem(const QString &aText) { fBox->addItem(aText); }

void ListBoxControlAdapterT::DeleteItem(int anIndex)
{
    if (anIndex < 0 || anIndex >= fBox->count())
        throw EListError(anIndex);
    delete fBox->takeItem(anIndex);
}

void ListBoxControlAdapterT::SetEnabled(bool aValue)
{
    ListControlAdapterT::SetEnabled(aValue);
    fBox->setEnabled(aValue);
    SetBackgroundColor(StateColour(aValue));
}

void ListBoxControlAdapterT::SetVisible(bool aValue)
{
    ListControlAdapterT::SetVisible(aValue);
    fBox->setVisible(aValue);
}

void ListBoxControlAdapterT::SetBackgroundColor(const QColor &aColour) { PaintControlBackground(fBox, aColour); }

ListViewControlAdapterT::ListViewControlAdapterT(QTreeWidget *aView, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : ListControlAdapterT(std::move(aCaption))
    , fView(aView)
{
    QObject::connect(aView, &QAbstractItemView::clicked, this, [this] { Click(); });
    Name = aView->objectName();
}

bool ListViewControlAdapterT::IsEmpty() const { return GetItemIndex() < 0; }
void ListViewControlAdapterT::ClearSelection() { SetItemIndex(-1); }
void ListViewControlAdapterT::Clear() { fView->clear(); }

void ListViewControlAdapterT::Refresh()
{
    const int selected = GetItemIndex();
    fView->clear();
    const int count = GetRowCount();
    for (int i = 0; i < count; ++i)
        fView->addTopLevelItem(new QTreeWidgetItem(GetRow(i)));
    if (selected >= 0 && selected < fView->topLevelItemCount())
        SetItemIndex(selected);
    if (GetItemIndex() < 0 && fView->topLevelItemCount() > 0)
        SetItemIndex(0);
}

int ListViewControlAdapterT::GetItemIndex() const
{
    QTreeWidgetItem *item = fView->currentItem();
    return item ? fView->indexOfTopLevelItem(item) : -1;
}

void ListViewControlAdapterT::SetItemIndex(int anIndex)
{
    QTreeWidgetItem *item = anIndex >= 0 ? fView->topLevelItem(anIndex) : nullptr;
    fView->setCurrentItem(item);
    if (!item)
        fView->clearSelection();
}

QString ListViewControlAdapterT::GetItem(int) const { RaiseAbstractError("ListViewControlAdapterT.GetItem"); }
int ListViewControlAdapterT::GetItemCount() const { RaiseAbstractError("ListViewControlAdapterT.GetItemCount"); }
void ListViewControlAdapterT::AddItem(const QString &) { RaiseAbstractError("ListViewControlAdapterT.AddItem"); }
void ListViewControlAdapterT::DeleteItem(int) { RaiseAbstractError("ListViewControlAdapterT.DeleteItem"); }

void ListViewControlAdapterT::SetEnabled(bool aValue)
{
    ListControlAdapterT::SetEnabled(aValue);
    fView->setEnabled(aValue);
    SetBackgroundColor(StateColour(aValue));
}

void ListViewControlAdapterT::SetVisible(bool aValue)
{
    ListControlAdapterT::SetVisible(aValue);
    fView->setVisible(aValue);
}

void ListViewControlAdapterT::SetBackgroundColor(const QColor &aColour) { PaintControlBackground(fView, aColour); }

