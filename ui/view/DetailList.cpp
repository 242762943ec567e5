#include "ui/view/DetailList.h"

#include "core/model/ModelFields.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"
#include "ui/view/ViewFramework.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Positions in the small button images.
constexpr int kGlyphPlus = 0;
constexpr int kGlyphDelete = 3;

} // namespace

// --- form ---------------------------------------------------------------------------

TBaseSelectForm::TBaseSelectForm(QWidget *aParent)
    : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("BaseSelectForm"));
    QGroupBox *panel = referentiePanel();
    auto *stack = new QVBoxLayout(panel);
    stack->setContentsMargins(8, 8, 8, 8);

    fSelecteren = new QGroupBox(QStringLiteral("Selecteren"), panel);
    fSelecteren->setObjectName(QStringLiteral("grpSelecteren"));
    auto *selecteer = new QHBoxLayout(fSelecteren);
    fLijst = new QListWidget(fSelecteren);
    fLijst->setObjectName(QStringLiteral("lstbxSelecteren"));
    fLijst->setMinimumHeight(90);
    auto *knoppen = new QVBoxLayout;
    fNieuw = new QPushButton(QStringLiteral("&Toevoegen"), fSelecteren);
    fNieuw->setObjectName(QStringLiteral("btnNieuw"));
    fVerwijder = new QPushButton(QStringLiteral("Verwijderen"), fSelecteren);
    fVerwijder->setObjectName(QStringLiteral("btnVerwijder"));
    fVerwijder->setEnabled(false);
    const TImageListT &plaatjes = TdmGlyphsEnIconen::getInstance().GetSmallButtonImages();
    fNieuw->setIcon(plaatjes.icon(kGlyphPlus));
    fVerwijder->setIcon(plaatjes.icon(kGlyphDelete));
    knoppen->addWidget(fNieuw);
    knoppen->addWidget(fVerwijder);
    knoppen->addStretch(1);
    selecteer->addWidget(fLijst, 1);
    selecteer->addLayout(knoppen);
    stack->addWidget(fSelecteren);

    fGeselecteerd = new QGroupBox(QStringLiteral("Geselecteerd"), panel);
    fGeselecteerd->setObjectName(QStringLiteral("grpGeselecteerd"));
    fGrid = new QGridLayout(fGeselecteerd);
    stack->addWidget(fGeselecteerd);
    stack->addStretch(1);
}

// --- controller ---------------------------------------------------------------------

const QString DetailListControllerT::kVerwijderVraag =
    QStringLiteral("Weet u zeker dat u deze gegevens wilt verwijderen?");

DetailListControllerT::DetailListControllerT(ViewPlaneT &aView, ListControlAdapterT &aList,
                                             ActionControlAdapterT *aNieuw, ActionControlAdapterT *aVerwijder,
                                             ActionControlAdapterT *anExtra)
    : fView(aView), fListAdapter(aList), fNieuw(aNieuw), fVerwijder(aVerwijder), fExtra(anExtra)
{
    fListAdapter.SetEnabled(true);
    fView.OnControlChange = [this](ControlAdapterT *anAdapter) { ControlChanged(anAdapter); };
    fView.OnControlExit = [this](ControlAdapterT *anAdapter) { ControlExit(anAdapter); };
    fListAdapter.OnClick = [this](ControlAdapterT *) { Select(fListAdapter.GetItemIndex()); };
    fListAdapter.OnGetRow = [this](int anIndex) { return rowTexts(anIndex); };
    fListAdapter.OnGetRowCount = [this] { return Count(); };
    for (ActionControlAdapterT *knop : {fNieuw, fVerwijder, fExtra})
        if (knop)
            knop->OnClick = [this](ControlAdapterT *anAdapter) { ActionClicked(anAdapter); };
}

DetailListControllerT::~DetailListControllerT()
{
    fListAdapter.OnClick = nullptr;
    fListAdapter.OnGetRow = nullptr;
    fListAdapter.OnGetRowCount = nullptr;
    fView.OnControlChange = nullptr;
    fView.OnControlExit = nullptr;
}

int DetailListControllerT::Count() const
{
    return fList ? fList->getCount() : 0;
}

DataObjectT *DetailListControllerT::CurrentItem() const
{
    if (!fList || fCurrent < 0 || fCurrent >= fList->getCount())
        return nullptr;
    return &fList->getObjects(fCurrent);
}

QStringList DetailListControllerT::rowTexts(int anIndex)
{
    if (!fList || anIndex < 0 || anIndex >= fList->getCount())
        return {QStringLiteral("??")};
    return GetRowTexts(fList->getObjects(anIndex));
}

void DetailListControllerT::SetList(DataArrayFieldT *aList)
{
    fListAdapter.SetEnabled(true);
    // The previous list may be gone by now: the page stored its detail when
    // it was left, so the old selection is dropped without storing.
    fCurrent = -1;
    fList = aList;
    Select(fRemembered);
    Refresh();
}

void DetailListControllerT::StoreCurrent()
{
    if (!CurrentItem())
        return;
    StoreDetail();
    fRemembered = fCurrent;
}

void DetailListControllerT::Select(int anIndex)
{
    if (anIndex == fCurrent)
        return;
    if (!CurrentItem() || MayLeaveItem()) {
        if (CurrentItem())
            StoreDetail();
        fCurrent = anIndex;
        if (CurrentItem())
            LoadDetail();
    } else {
        fListAdapter.SetItemIndex(fCurrent);
    }
    Refresh();
}

void DetailListControllerT::SelectRow(int anIndex)
{
    fListAdapter.SetItemIndex(anIndex);
    Select(anIndex);
}

void DetailListControllerT::Refresh()
{
    fListAdapter.Refresh();
    fListAdapter.SetItemIndex(CurrentItem() ? fCurrent : -1);
    const bool heeftItem = CurrentItem() != nullptr;
    if (fVerwijder)
        fVerwijder->SetEnabled(heeftItem);
    if (fExtra)
        fExtra->SetEnabled(heeftItem);
    if (!heeftItem) {
        fView.ClearAll();
        fView.DisableAll();
    }
}

void DetailListControllerT::ShowMessage(const QString &aText, SimpleDataControlAdapterT *anAdapter)
{
    if (OnMessage)
        OnMessage(aText, anAdapter);
}

bool DetailListControllerT::Confirm(const QString &aText)
{
    return MessageBoxEx(aText, QStringLiteral("Bevestiging"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void DetailListControllerT::ActionClicked(ControlAdapterT *anAdapter)
{
    if (anAdapter == nullptr)
        return;
    if (anAdapter == fNieuw)
        AddItem();
    else if (anAdapter == fVerwijder)
        DeleteItem(true);
    else if (anAdapter == fExtra)
        ExtraAction();
}

void DetailListControllerT::LoadDetail()
{
    fView.EnableAll();
    fView.ClearAll();
}

void DetailListControllerT::ControlChanged(ControlAdapterT *)
{
    Refresh();
}

void DetailListControllerT::ControlExit(ControlAdapterT *) {}

bool DetailListControllerT::MayLeaveItem()
{
    return CurrentItem() ? ValidateDetail() : true;
}

void DetailListControllerT::AddItem()
{
    if (!fList)
        return;
    if (CurrentItem() && !MayLeaveItem())
        return;
    if (CurrentItem())
        StoreDetail();
    fList->addNew();
    fCurrent = fList->getCount() - 1;
    InitNewItem();
    LoadDetail();
    Refresh();
}

void DetailListControllerT::DeleteItem(bool aConfirm)
{
    DataObjectT *item = CurrentItem();
    if (!item)
        return;
    if (aConfirm && !Confirm(kVerwijderVraag))
        return;
    fList->remove(item);
    const int count = fList->getCount();
    if (count == 0)
        fCurrent = -1;
    else if (fCurrent >= count)
        fCurrent = count - 1;
    // Otherwise the object that moved up into the index becomes current,
    // without being stored first.
    if (CurrentItem())
        LoadDetail();
    Refresh();
}

void DetailListControllerT::ExtraAction()
{
    if (QWidget *paneel = fView.BasePanel())
        paneel->hide();
}
