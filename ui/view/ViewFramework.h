#pragma once

// The view of one page: wraps the controls of a designed form in control
// adapters, owns them, routes their change, exit and enter events to one set
// of view events and acts on all of them at once. Each page derives a view
// that passes its page code to this base (the code must be known while the
// base is built: it is stamped on every adapter and shown on the form).

#include "ui/adapters/ControlAdapterFramework.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QAbstractButton;
class TbaseForm;

class ViewPlaneT
{
public:
    // With anOwnsForm the view releases the form when it goes and registers
    // the adapters of the form's header (title, description, header and
    // reference panels); aForm must then be a TbaseForm.
    ViewPlaneT(QWidget *aForm, bool anOwnsForm, QString aPageCode = QString());
    virtual ~ViewPlaneT();
    ViewPlaneT(const ViewPlaneT &) = delete;
    ViewPlaneT &operator=(const ViewPlaneT &) = delete;

    const QString &getPageCode() const { return fPageCode; }
    QWidget *Form() const { return fForm; }
    bool OwnsForm() const { return fOwnsForm; }

    // Takes the adapter over; simple adapters get their events routed to the
    // view. Returns the adapter.
    template <class A>
    A *AddControl(std::unique_ptr<A> anAdapter)
    {
        A *adapter = anAdapter.get();
        addControl(std::unique_ptr<ControlAdapterT>(anAdapter.release()));
        return adapter;
    }
    int getControlCount() const { return int(fAdapters.size()); }
    // EListError outside the list.
    ControlAdapterT *getControls(int anIndex) const;

    StringControlAdapterT *AddString(QWidget *aControl, QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);
    IntegerControlAdapterT *AddInteger(QWidget *aControl, QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);
    FloatControlAdapterT *AddFloat(QWidget *aControl, QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);
    DateTimeControlAdapterT *AddDateTime(QWidget *aControl, bool aWithDate, bool aWithTime,
                                         QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);
    DateTimeControlAdapterT *AddDate(QWidget *aControl, QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);
    BooleanControlAdapterT *AddBoolean(QWidget *aControl, QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);
    // The control must be present.
    CaptionControlAdapterT *AddCaption(QWidget *aControl, QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);
    ListControlAdapterT *AddList(QWidget *aControl, QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);
    ActionControlAdapterT *AddAction(QObject *aButtonOrAction);
    ContainerControlAdapterT *AddContainer(QWidget *aControl, QWidget *aLabel = nullptr, QWidget *aSecondLabel = nullptr);

    void ClearAll();
    void DisableAll();
    void EnableAll();
    // Stores the flag in every adapter; the colours follow when the page
    // re-applies the adapters' enabled state.
    void SetRequiredCheck(bool aFlag);
    bool RequiredCheck() const { return fRequiredCheck; }
    void SetPanelVisible(bool aFlag);
    // Shows the form's content inside a host widget, at 0,0; TakeBack gives
    // it back to the form.
    void ShowIn(QWidget *aHost);
    void TakeBack();
    // Empties every plain line edit of the form.
    void ClearEdits();
    // The part of the form that is shown in the wizard: its child named
    // "basePanel", else the form itself.
    QWidget *BasePanel() const;

    AdapterNotifyEventT OnControlChange;
    AdapterNotifyEventT OnControlExit;
    AdapterNotifyEventT OnControlEnter;

    CaptionControlAdapterT *TitleCaption = nullptr;
    CaptionControlAdapterT *DescriptionCaption = nullptr;
    ContainerControlAdapterT *HeaderContainer = nullptr;
    ContainerControlAdapterT *ReferenceContainer = nullptr;

private:
    void addControl(std::unique_ptr<ControlAdapterT> anAdapter);
    void restyle();

    QPointer<QWidget> fForm;
    bool fOwnsForm;
    QString fPageCode;
    std::vector<std::unique_ptr<ControlAdapterT>> fAdapters;
    bool fRequiredCheck = false;
    QPointer<QWidget> fShownIn;
    // Found once: while the page is shown its panel is no child of the form.
    QPointer<QWidget> fBasePanel;
};
