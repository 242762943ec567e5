#pragma once

// A master/detail list on a page: a list box shows one row per model object
// of a list field, and one detail area on the same page edits the selected
// object. DetailListControllerT handles the selection, adding, deleting after
// a confirmation, moving the edits of the detail area into the model before
// another row is chosen, and enabling and clearing the detail area. It is no
// page controller: a page creates one over its detail view and list box and
// supplies the object-specific parts by deriving from it.
//
// TBaseSelectForm is the matching form: a group "Selecteren" with the list
// box and the add and delete buttons, and an empty group "Geselecteerd" that
// a derived form fills with the detail controls.

#include "ui/controls/BaseForm.h"

#include <QString>
#include <QStringList>

#include <functional>

class ActionControlAdapterT;
class ControlAdapterT;
class DataArrayFieldT;
class DataObjectT;
class ListControlAdapterT;
class QGridLayout;
class QListWidget;
class QPushButton;
class SimpleDataControlAdapterT;
class ViewPlaneT;

class TBaseSelectForm : public TbaseForm
{
    Q_OBJECT
public:
    explicit TBaseSelectForm(QWidget *aParent = nullptr);

    QGroupBox *grpSelecteren() const { return fSelecteren; }
    QListWidget *lstbxSelecteren() const { return fLijst; }
    QPushButton *btnNieuw() const { return fNieuw; }
    QPushButton *btnVerwijder() const { return fVerwijder; }
    // The detail group; derived forms put their controls in its grid.
    QGroupBox *grpGeselecteerd() const { return fGeselecteerd; }
    QGridLayout *GeselecteerdGrid() const { return fGrid; }

private:
    QGroupBox *fSelecteren;
    QListWidget *fLijst;
    QPushButton *fNieuw;
    QPushButton *fVerwijder;
    QGroupBox *fGeselecteerd;
    QGridLayout *fGrid;
};

class DetailListControllerT
{
public:
    // The view holds the detail controls (and nothing else); the buttons may
    // be absent. Routes the view's change and exit events and the list's and
    // buttons' events to this controller; none of them is owned.
    DetailListControllerT(ViewPlaneT &aView, ListControlAdapterT &aList, ActionControlAdapterT *aNieuw,
                          ActionControlAdapterT *aVerwijder, ActionControlAdapterT *anExtra = nullptr);
    virtual ~DetailListControllerT();
    DetailListControllerT(const DetailListControllerT &) = delete;
    DetailListControllerT &operator=(const DetailListControllerT &) = delete;

    // Binds the list (none: an empty list) and selects the row that was
    // current when the detail was last stored. The page calls it when it is
    // loaded.
    void SetList(DataArrayFieldT *aList);
    DataArrayFieldT *List() const { return fList; }
    int Count() const;
    int CurrentIndex() const { return fCurrent; }
    // The object at the current index; none outside the list.
    DataObjectT *CurrentItem() const;
    // Stores the detail into the current object and remembers its index.
    // The page calls it when it is stored.
    void StoreCurrent();

    // Selecting a row stores the current detail first, unless it may not be
    // left: then the list keeps the current row.
    void Select(int anIndex);
    // The list box selects the row, then Select.
    void SelectRow(int anIndex);
    // Rebuilds the rows; the delete (and third) action is enabled only with
    // a current object; without one the detail is cleared and disabled.
    void Refresh();

    // Passes a message (with the control to focus) to OnMessage.
    void ShowMessage(const QString &aText, SimpleDataControlAdapterT *anAdapter);
    std::function<void(const QString &, SimpleDataControlAdapterT *)> OnMessage;

    // "Bevestiging" with yes and no; true for yes.
    virtual bool Confirm(const QString &aText);
    void ActionClicked(ControlAdapterT *anAdapter);

    virtual void AddItem();
    // With aConfirm the adviser is asked first (the delete button always asks).
    virtual void DeleteItem(bool aConfirm);

    static const QString kVerwijderVraag;

protected:
    // The column texts of an object's row.
    virtual QStringList GetRowTexts(const DataObjectT &anObject) = 0;
    // The detail controls into the current object.
    virtual void StoreDetail() = 0;
    // Shows the current object: the base enables and clears every control of
    // the view; a derived class calls it first, then loads its values.
    virtual void LoadDetail();
    // The defaults of a newly added object.
    virtual void InitNewItem() = 0;
    // A detail control changed (base: Refresh) or was left (base: nothing).
    virtual void ControlChanged(ControlAdapterT *anAdapter);
    virtual void ControlExit(ControlAdapterT *anAdapter);
    // Whether the current detail may be left.
    virtual bool ValidateDetail() = 0;
    virtual bool MayLeaveItem();
    // The third action; the base hides the view's content panel.
    virtual void ExtraAction();

    ViewPlaneT &View() const { return fView; }
    ListControlAdapterT &ListAdapter() const { return fListAdapter; }

private:
    QStringList rowTexts(int anIndex);

    ViewPlaneT &fView;
    ListControlAdapterT &fListAdapter;
    ActionControlAdapterT *fNieuw;
    ActionControlAdapterT *fVerwijder;
    ActionControlAdapterT *fExtra;
    DataArrayFieldT *fList = nullptr;
    int fCurrent = -1;
    int fRemembered = -1;
};
