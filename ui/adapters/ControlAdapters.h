#pragma once

// The concrete control adapters, by family. They are normally built by the
// make factories of ControlAdapterFramework.h, which choose the class from
// the control's class.

#include "ui/adapters/ControlAdapterFramework.h"

#include <QPointer>

#include "ui/adapters/AdapterWidgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeWidget>

class TDateEdit;
class TEuroControlEx;
class TNumericEditEx;
class TQDWCustomDateEdit;
class TQDWCustomNumEdit;

// ---- captions, links -----------------------------------------------------

class LabelCaptionControlAdapterT : public CaptionControlAdapterT
{
public:
    LabelCaptionControlAdapterT(QLabel *aLabel, std::unique_ptr<CaptionControlAdapterT> aCaption);
    int GetLeft() const override;
    void SetLeft(int aValue) override;
    int GetWidth() const override;
    void SetWidth(int aValue) override;
    int GetTop() const override;
    void SetTop(int aValue) override;
    int GetHeight() const override;
    void SetHeight(int aValue) override;
    QString GetCaption() const override;
    void SetCaption(const QString &aText) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    // The label's text colour.
    void SetColor(const QColor &aColour) override;
    QLabel *Label() const { return fLabel; }

protected:
    QPointer<QLabel> fLabel;
};

// A label that opens an address; red with a hand cursor while the mouse is
// over it.
class WWWlinkControlAdapterT : public LabelCaptionControlAdapterT
{
public:
    // The opener is what hands the address to the desktop; tests give their own.
    using OpenerT = std::function<bool(const QString &)>;
    WWWlinkControlAdapterT(QLabel *aLabel, std::unique_ptr<CaptionControlAdapterT> aCaption,
                           QString anAddress, OpenerT anOpener = {});
    const QString &Address() const { return fAddress; }
    void Open();

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    QString fAddress;
    OpenerT fOpener;
};

class CaptionThruStringControlAdapterT : public CaptionControlAdapterT
{
public:
    CaptionThruStringControlAdapterT(std::unique_ptr<StringControlAdapterT> anInner,
                                     std::unique_ptr<CaptionControlAdapterT> aCaption);
    int GetLeft() const override { return -1; }
    void SetLeft(int) override {}
    int GetWidth() const override { return -1; }
    void SetWidth(int) override {}
    int GetTop() const override { return -1; }
    void SetTop(int) override {}
    int GetHeight() const override { return -1; }
    void SetHeight(int) override {}
    QString GetCaption() const override;
    void SetCaption(const QString &aText) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    StringControlAdapterT &Inner() const { return *fInner; }

private:
    std::unique_ptr<StringControlAdapterT> fInner;
};

// ---- geometry shared by the adapters of one widget ------------------------

// Position and size read from and written to a widget.
template <class Base>
class WidgetSizedT : public Base
{
public:
    using Base::Base;
    int GetLeft() const override { return widget()->x(); }
    void SetLeft(int aValue) override { widget()->move(aValue, widget()->y()); }
    int GetWidth() const override { return widget()->width(); }
    void SetWidth(int aValue) override { widget()->resize(aValue, widget()->height()); }
    int GetTop() const override { return widget()->y(); }
    void SetTop(int aValue) override { widget()->move(widget()->x(), aValue); }
    int GetHeight() const override { return widget()->height(); }
    void SetHeight(int aValue) override { widget()->resize(widget()->width(), aValue); }

protected:
    virtual QWidget *widget() const = 0;
};

// ---- actions --------------------------------------------------------------

class ButtonControlAdapterT : public WidgetSizedT<ActionControlAdapterT>
{
public:
    ButtonControlAdapterT(QAbstractButton *aButton, std::unique_ptr<CaptionControlAdapterT> aCaption);
    QString GetCaption() const override;
    void SetCaption(const QString &aText) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    QAbstractButton *Button() const { return fButton; }

protected:
    QWidget *widget() const override;

private:
    void buttonClicked();
    QPointer<QAbstractButton> fButton;
};

// A menu item has no position or caption of its own here.
class MenuItemControlAdapterT : public ActionControlAdapterT
{
public:
    explicit MenuItemControlAdapterT(QAction *anItem);
    int GetLeft() const override;
    void SetLeft(int) override;
    int GetWidth() const override;
    void SetWidth(int) override;
    int GetTop() const override;
    void SetTop(int) override;
    int GetHeight() const override;
    void SetHeight(int) override;
    QString GetCaption() const override;
    void SetCaption(const QString &) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;

private:
    QPointer<QAction> fItem;
};

// ---- containers -----------------------------------------------------------

class PanelControlAdapterT : public WidgetSizedT<ContainerControlAdapterT>
{
public:
    PanelControlAdapterT(QFrame *aPanel, std::unique_ptr<CaptionControlAdapterT> aCaption);
    QString GetCaption() const override;
    void SetCaption(const QString &aText) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetBackgroundColor(const QColor &aColour) override;
    // Also paints the panel (pages mark panels with the highlight colour).
    void SetColor(const QColor &aColour) override;

protected:
    QWidget *widget() const override;

private:
    QPointer<QFrame> fPanel;
};

class GroupboxControlAdapterT : public WidgetSizedT<ContainerControlAdapterT>
{
public:
    GroupboxControlAdapterT(QGroupBox *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption);
    QString GetCaption() const override;
    void SetCaption(const QString &aText) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetBackgroundColor(const QColor &aColour) override;

protected:
    QWidget *widget() const override;

private:
    QPointer<QGroupBox> fBox;
};

class ScrollBoxControlAdapterT : public WidgetSizedT<ScrollControlAdapterT>
{
public:
    ScrollBoxControlAdapterT(QScrollArea *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption);
    int GetControlCount() const override;
    QWidget *GetControl(int anIndex) const override;
    QScrollBar *GetHorzScrollBar() const override;
    QScrollBar *GetVertScrollBar() const override;
    void AddControl(QObject *aControl) override;
    void RemoveControl(QObject *aControl) override;

protected:
    QWidget *widget() const override;

private:
    QWidget *content() const;
    QPointer<QScrollArea> fBox;
};

// ---- text -----------------------------------------------------------------

// A plain edit, a masked edit (an edit with an input mask), a memo, or a
// number edit used for text.
class StringEditControlAdapterT : public StringControlAdapterT
{
public:
    StringEditControlAdapterT(QWidget *anEdit, std::unique_ptr<CaptionControlAdapterT> aCaption);

    QString GetText() const override;
    void SetText(const QString &aText) override;
    int GetItemIndex() const override { return 0; }
    void SetItemIndex(int) override {}
    QStringList GetItems() const override { return {GetText()}; }
    int GetItemCount() const override { return 1; }
    QString GetItem(int) const override { return GetText(); }
    void ClearItems() override;
    bool IsEmpty() const override;
    void SetFocus() override;
    void Clear() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    void SetBackgroundColor(const QColor &aColour) override;

    QWidget *Control() const { return fControl; }
    bool IsMasked() const;
    bool IsMemo() const { return fMemo != nullptr; }

protected:
    void controlEntered() override;

private:
    QPointer<QWidget> fControl;
    QPointer<QLineEdit> fLineEdit;
    QPointer<QPlainTextEdit> fMemo;
    QString fEmptyText;
};

// A combo box in which any text may be typed.
class StringComboboxControlAdapterT : public StringControlAdapterT
{
public:
    StringComboboxControlAdapterT(QComboBox *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption);

    QString GetText() const override;
    void SetText(const QString &aText) override;
    int GetItemIndex() const override;
    void SetItemIndex(int anIndex) override;
    QStringList GetItems() const override;
    int GetItemCount() const override;
    QString GetItem(int anIndex) const override;
    void ClearItems() override;
    bool IsEmpty() const override;
    void SetFocus() override;
    void Clear() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetColor(const QColor &aColour) override;
    void SetReadOnly(bool aFlag) override;
    void SetBackgroundColor(const QColor &aColour) override;
    void ItemsChanged() override;

    QComboBox *Box() const { return fBox; }

protected:
    QPointer<QComboBox> fBox;
};

// A combo box whose typing only selects items of the list.
class StringEnumComboboxControlAdapterT : public StringComboboxControlAdapterT
{
public:
    StringEnumComboboxControlAdapterT(QComboBox *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption);
    QString GetText() const override;
    bool IsEmpty() const override;
    void Clear() override;
    // Selects the first item equal to the text, ignoring case and the blanks
    // around; nothing when no item is.
    void SetText(const QString &aText) override;
    void AddItem(const QString &aText) override;
    void AddNumberItem(int aNumber) override;
};

// Widens a combo box's drop-down list so that its longest item fits (each
// text's width times 1.1); the box keeps its own width.
void WidenDropDown(QComboBox *aBox);

// ---- numbers and dates ----------------------------------------------------

class FloatThruStringControlAdapterT : public FloatControlAdapterT
{
public:
    FloatThruStringControlAdapterT(std::unique_ptr<StringControlAdapterT> anInner,
                                   std::unique_ptr<CaptionControlAdapterT> aCaption);
    double GetValue() const override;
    QWidget *GetControl() const override { return nullptr; }
    void SetValue(double aValue) override;
    bool IsWellFormed() const override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    StringControlAdapterT &Inner() const { return *fInner; }

private:
    std::unique_ptr<StringControlAdapterT> fInner;
};

class FloatThruNumericControlAdapterT : public FloatControlAdapterT
{
public:
    FloatThruNumericControlAdapterT(TNumericEditEx *anEdit, std::unique_ptr<CaptionControlAdapterT> aCaption);
    double GetValue() const override;
    QWidget *GetControl() const override;
    QString GetResetHint() const override;
    bool Differs(double a, double b) const override;
    void SetValue(double aValue) override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    void SetColor(const QColor &aColour) override;
    void SetBackgroundColor(const QColor &aColour) override;

protected:
    void controlExited() override;

private:
    QPointer<TNumericEditEx> fEdit;
};

class FloatThruEuroControlAdapterT : public FloatControlAdapterT
{
public:
    FloatThruEuroControlAdapterT(TEuroControlEx *aControl, std::unique_ptr<CaptionControlAdapterT> aCaption);
    double GetValue() const override;
    QWidget *GetControl() const override;
    void SetValue(double aValue) override;
    bool GetShowDecimals() const override;
    void SetShowDecimals(bool aFlag) override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    void SetColor(const QColor &aColour) override;
    void SetBackgroundColor(const QColor &aColour) override;

protected:
    void controlExited() override;

private:
    QPointer<TEuroControlEx> fControl;
};

class IntegerThruStringControlAdapterT : public IntegerControlAdapterT
{
public:
    IntegerThruStringControlAdapterT(std::unique_ptr<StringControlAdapterT> anInner,
                                     std::unique_ptr<CaptionControlAdapterT> aCaption);
    qint32 GetValue() const override;
    void SetValue(qint32 aValue) override;
    bool IsWellFormed() const override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    void SetBackgroundColor(const QColor &aColour) override;

private:
    std::unique_ptr<StringControlAdapterT> fInner;
};

class IntegerThruNumericControlAdapterT : public IntegerControlAdapterT
{
public:
    IntegerThruNumericControlAdapterT(TNumericEditEx *anEdit, std::unique_ptr<CaptionControlAdapterT> aCaption);
    qint32 GetValue() const override;
    void SetValue(qint32 aValue) override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    void SetColor(const QColor &aColour) override;
    void SetBackgroundColor(const QColor &aColour) override;

private:
    QPointer<TNumericEditEx> fEdit;
};

class DateTimeThruStringControlAdapterT : public DateTimeControlAdapterT
{
public:
    DateTimeThruStringControlAdapterT(std::unique_ptr<StringControlAdapterT> anInner, bool aWithDate,
                                      bool aWithTime, std::unique_ptr<CaptionControlAdapterT> aCaption);
    TDateTime GetValue() const override;
    void SetValue(TDateTime aValue) override;
    bool IsWellFormed() const override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;

private:
    std::unique_ptr<StringControlAdapterT> fInner;
};

// A date edit: the program's own TDateEdit (typed short forms) or the Qt
// date editor TQDWCustomDateEdit. Both can be empty.
class DateEditControlAdapterT : public DateTimeControlAdapterT
{
public:
    DateEditControlAdapterT(QWidget *anEdit, bool aWithDate, bool aWithTime,
                            std::unique_ptr<CaptionControlAdapterT> aCaption);
    // 0 when empty; a date not after 1 January 1900 reads as 1 January 1900.
    TDateTime GetValue() const override;
    void SetValue(TDateTime aValue) override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    void SetBackgroundColor(const QColor &aColour) override;
    QWidget *Control() const { return fControl; }

private:
    void recomputeColours();
    TDateTime rawDate() const;
    QPointer<QWidget> fControl;
    QPointer<TDateEdit> fDateEdit;
    QPointer<TQDWCustomDateEdit> fQtDateEdit;
};

// ---- yes/no ----------------------------------------------------------------

class CheckboxControlAdapterT : public BooleanControlAdapterT
{
public:
    CheckboxControlAdapterT(QCheckBox *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption);
    bool GetValue() const override;
    void SetValue(bool aValue) override;
    bool IsEmpty() const override { return false; }
    void Clear() override { SetValue(false); }
    void SetFocus() override;
    QString GetCaption() const override;
    void SetCaption(const QString &aText) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetBackgroundColor(const QColor &aColour) override;

private:
    QPointer<QCheckBox> fBox;
};

class BooleanEnumerationControlAdapterDecoratorT;

class BooleanThruEnumerationControlAdapterT : public BooleanControlAdapterT
{
public:
    BooleanThruEnumerationControlAdapterT(std::unique_ptr<EnumerationControlAdapterT> anInner,
                                          std::unique_ptr<CaptionControlAdapterT> aCaption);
    ~BooleanThruEnumerationControlAdapterT() override;
    bool GetValue() const override;
    void SetValue(bool aValue) override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    EnumerationControlAdapterDecoratorT &Decorator() const;

private:
    std::unique_ptr<EnumerationControlAdapterDecoratorT> fDecorator;
};

// ---- enumeration choices --------------------------------------------------

class ComboBoxControlAdapterT : public EnumerationControlAdapterT
{
public:
    ComboBoxControlAdapterT(QComboBox *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption);
    int GetValue() const override;
    void SetValue(int aValue) override;
    void ApplyAllowedValues(const ValueSetT &aSet) override;
    ValueSetT GetAllowedValues() const override { return fAllowed; }
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetColor(const QColor &aColour) override;
    void SetBackgroundColor(const QColor &aColour) override;
    void ItemsChanged() override;
    QComboBox *Box() const { return fBox; }

private:
    QPointer<QComboBox> fBox;
    ValueSetT fAllowed;
};

class RadioGroupControlAdapterT : public EnumerationControlAdapterT
{
public:
    RadioGroupControlAdapterT(TRadioGroup *aGroup, std::unique_ptr<CaptionControlAdapterT> aCaption);
    int GetValue() const override;
    void SetValue(int aValue) override;
    void ApplyAllowedValues(const ValueSetT &aSet) override;
    ValueSetT GetAllowedValues() const override { return fAllowed; }
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    TRadioGroup *Group() const { return fGroup; }

private:
    QPointer<TRadioGroup> fGroup;
    ValueSetT fAllowed;
};

// Radio buttons or check boxes standing directly on a panel; the button at
// position p is the p-th of its kind among the panel's children.
class RadioPanelControlAdapterT : public EnumerationControlAdapterT
{
public:
    RadioPanelControlAdapterT(QFrame *aPanel, std::unique_ptr<CaptionControlAdapterT> aCaption);
    int GetValue() const override;
    void SetValue(int aValue) override;
    void ApplyAllowedValues(const ValueSetT &aSet) override;
    ValueSetT GetAllowedValues() const override { return fAllowed; }
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    QList<QRadioButton *> Buttons() const;

private:
    int checkedPosition() const;
    void hookButton(QRadioButton *aButton);
    QPointer<QFrame> fPanel;
    ValueSetT fAllowed;
};

class CheckPanelControlAdapterT : public EnumerationControlAdapterT
{
public:
    CheckPanelControlAdapterT(QFrame *aPanel, std::unique_ptr<CaptionControlAdapterT> aCaption);
    int GetValue() const override;
    void SetValue(int aValue) override;
    void ApplyAllowedValues(const ValueSetT &aSet) override;
    ValueSetT GetAllowedValues() const override { return fAllowed; }
    ValueSetT GetCheckedValues() const override;
    bool IsEmpty() const override;
    void Clear() override;
    void SetFocus() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    QList<QCheckBox *> Boxes() const;

private:
    QPointer<QFrame> fPanel;
    ValueSetT fAllowed;
};

// ---- lists, images -------------------------------------------------------

class ListBoxControlAdapterT : public ListControlAdapterT
{
public:
    ListBoxControlAdapterT(QListWidget *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption);
    bool IsEmpty() const override;
    void ClearSelection() override;
    void Clear() override;
    void Refresh() override;
    int GetItemIndex() const override;
    void SetItemIndex(int anIndex) override;
    QString GetItem(int anIndex) const override;
    int GetItemCount() const override;
    void AddItem(const QString &aText) override;
    void DeleteItem(int anIndex) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetBackgroundColor(const QColor &aColour) override;

private:
    QPointer<QListWidget> fBox;
};

// Rows with columns; single items are not reachable through this adapter.
class ListViewControlAdapterT : public ListControlAdapterT
{
public:
    ListViewControlAdapterT(QTreeWidget *aView, std::unique_ptr<CaptionControlAdapterT> aCaption);
    bool IsEmpty() const override;
    void ClearSelection() override;
    void Clear() override;
    void Refresh() override;
    int GetItemIndex() const override;
    void SetItemIndex(int anIndex) override;
    QString GetItem(int) const override;
    int GetItemCount() const override;
    void AddItem(const QString &) override;
    void DeleteItem(int) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetBackgroundColor(const QColor &aColour) override;
    QTreeWidget *View() const { return fView; }

private:
    QPointer<QTreeWidget> fView;
};

class MaatschappijImageControlAdapterT : public ImageControlAdapterT
{
public:
    MaatschappijImageControlAdapterT(TImage *anImage, std::unique_ptr<CaptionControlAdapterT> aCaption);
    // Loads the picture when the file exists; a missing file keeps the old one.
    void SetFileName(const QString &aName) override;
    QPixmap GetPicture() const override;
    // No picture also empties the file name.
    void SetPicture(const QPixmap *aPicture) override;
    void Repaint() override;

private:
    QPointer<TImage> fImage;
};

// An operation this adapter class does not offer was called.
[[noreturn]] void RaiseAbstractError(const char *anOperation);
