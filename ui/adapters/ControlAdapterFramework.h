#pragma once

// The control adapters: one object per control of a page that carries a value
// or must be switched on and off. Page code talks to adapters, never to the
// widgets. An adapter
//  - offers one typed interface per kind of value (text, whole number,
//    amount, date, yes/no, enumeration choice, list row, action);
//  - keeps the enabled, visible, read-only, required and highlighted state
//    and paints the control's background from it (AdapterColours below);
//  - carries its caption label (and a second label) along: hiding or
//    disabling the data control hides or disables its labels;
//  - reports the user's changes, and the focus entering and leaving the
//    control, as adapter events. Values the program puts into a control are
//    never reported as a change.
// Adapters keep no copy of a control's value: every read goes to the control.
// An adapter refers to its control without owning it (the form does); it
// owns its caption adapter and, for composite adapters, its inner adapter.

#include "core/base/Exceptions.h"
#include "core/base/Types.h"
#include "core/enum/Enumeration.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractScrollArea;
class QAction;
class QPixmap;
class QScrollBar;
class QWidget;
class EnumerationT;

// The framework's own failure (bad factory input, a misused adapter).
class EASPControlAdapter : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// The fixed colours of input controls.
namespace AdapterColours {
// Background of a disabled or read-only control (the classic button face).
QColor btnFace();
// Background of an enabled control without a special state.
QColor window();
// A highlighted control: light blue ($F4DAC3 in the classic BGR notation).
QColor highlight();
// An enabled required control while the required-field check is on: yellow.
QColor required();
QColor red();
QColor windowText();
QColor activeCaption();
} // namespace AdapterColours

// Paints a widget's background (input area and window area).
void PaintControlBackground(QWidget *aControl, const QColor &aColour);
// The colour last painted with PaintControlBackground (the input area).
QColor ControlBackground(const QWidget *aControl);
// Sets a widget's text colour.
void PaintControlText(QWidget *aControl, const QColor &aColour);

class CaptionControlAdapterT;

// Notification with the adapter as sender.
class ControlAdapterT;
using AdapterNotifyEventT = std::function<void(ControlAdapterT *)>;

class ControlAdapterT : public QObject
{
public:
    explicit ControlAdapterT(std::unique_ptr<CaptionControlAdapterT> aCaptionAdapter = nullptr);
    ~ControlAdapterT() override;

    // Name of the bound control; page code of the view that registered it.
    QString Name;
    QString PageCode;
    // Free for pages to tell their adapters apart.
    int Tag = -1;

    CaptionControlAdapterT *CaptionAdapter() const { return fCaptionAdapter.get(); }

    virtual bool GetEnabled() const;
    virtual void SetEnabled(bool aValue);
    virtual bool GetVisible() const;
    virtual void SetVisible(bool aValue);
    virtual void SetColor(const QColor &aColour);
    virtual QColor GetColor() const;
    virtual void SetDeviatesFromDefault(bool aFlag);
    virtual void SetReadOnly(bool aFlag);
    virtual void SetRequired(bool aFlag);
    virtual void SetRequiredCheck(bool aFlag);
    virtual void SetBackgroundColor(const QColor &aColour);
    virtual void Highlight();
    virtual void Unhighlight();
    // A page refilled the items of a list-like control.
    virtual void ItemsChanged() {}

    bool IsEnabledField() const { return fEnabled; }
    bool IsVisibleField() const { return fVisible; }
    bool IsReadOnly() const { return fReadOnly; }
    bool IsHighlighted() const { return fHighlighted; }
    bool IsRequired() const { return fRequired; }
    bool GetRequiredCheck() const { return fRequiredCheck; }
    bool DeviatesFromDefault() const { return fDeviatesFromDefault; }

    // The background the colour rule gives for an enabled state: button face
    // when disabled, else highlight, else required (while the check is on),
    // else window.
    QColor StateColour(bool anEnabled) const;

protected:
    // Sets the caption adapter after construction (composites that wrap an
    // adapter built without one).
    void setCaptionAdapter(std::unique_ptr<CaptionControlAdapterT> aCaption);

    bool fReadOnly = false;
    bool fEnabled = true;
    QColor fColor;
    bool fVisible = true;
    bool fHighlighted = false;
    bool fRequired = false;
    bool fRequiredCheck = false;
    bool fDeviatesFromDefault = false;

private:
    std::unique_ptr<CaptionControlAdapterT> fCaptionAdapter;
};

class SizedControlAdapterT : public ControlAdapterT
{
public:
    using ControlAdapterT::ControlAdapterT;
    virtual int GetLeft() const = 0;
    virtual void SetLeft(int aValue) = 0;
    virtual int GetWidth() const = 0;
    virtual void SetWidth(int aValue) = 0;
    virtual int GetTop() const = 0;
    virtual void SetTop(int aValue) = 0;
    virtual int GetHeight() const = 0;
    virtual void SetHeight(int aValue) = 0;
};

class SizedTextControlAdapterT : public SizedControlAdapterT
{
public:
    using SizedControlAdapterT::SizedControlAdapterT;
    virtual QString GetCaption() const = 0;
    virtual void SetCaption(const QString &aText) = 0;
};

class CaptionControlAdapterT : public SizedTextControlAdapterT
{
public:
    using SizedTextControlAdapterT::SizedTextControlAdapterT;

    // The adapter whose label this is.
    ControlAdapterT *Owner = nullptr;

    // No control: no adapter. A label is shown as is; a group box is refused
    // (it is a container); any other control shows its caption through a
    // text adapter.
    static std::unique_ptr<CaptionControlAdapterT> make(QWidget *aLabel, QWidget *aSecondLabel,
                                                        QWidget *aThird = nullptr);
};

class ActionControlAdapterT : public SizedTextControlAdapterT
{
public:
    using SizedTextControlAdapterT::SizedTextControlAdapterT;
    AdapterNotifyEventT OnClick;
    void Click();

    // A button or a menu action.
    static std::unique_ptr<ActionControlAdapterT> make(QObject *aControl);
};

class ContainerControlAdapterT : public SizedTextControlAdapterT
{
public:
    using SizedTextControlAdapterT::SizedTextControlAdapterT;
    static std::unique_ptr<ContainerControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                          QWidget *aSecondLabel);
};

class ScrollControlAdapterT : public SizedControlAdapterT
{
public:
    using SizedControlAdapterT::SizedControlAdapterT;
    virtual int GetControlCount() const = 0;
    virtual QWidget *GetControl(int anIndex) const = 0;
    virtual QScrollBar *GetHorzScrollBar() const = 0;
    virtual QScrollBar *GetVertScrollBar() const = 0;
    virtual void AddControl(QObject *aControl) = 0;
    virtual void RemoveControl(QObject *aControl) = 0;
    void RemoveAllControls();

    static std::unique_ptr<ScrollControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                       QWidget *aSecondLabel);
};

// Base of the value adapters.
class SimpleDataControlAdapterT : public ControlAdapterT
{
public:
    using ControlAdapterT::ControlAdapterT;

    AdapterNotifyEventT OnExit;
    AdapterNotifyEventT OnEnter;
    AdapterNotifyEventT OnChange;

    // The control's text parses as a value of the adapter's kind (an empty
    // control is well-formed).
    virtual bool IsWellFormed() const { return true; }
    virtual bool IsEmpty() const = 0;
    virtual void SetFocus() = 0;
    virtual void Clear() = 0;

    void DoChange();
    void DoExit();
    void DoEnter();

    // True while the adapter itself is setting its control.
    bool ChangeSuppressed() const { return fSuppress > 0; }

protected:
    // Counts the adapter's own writes to its control, also across an
    // exception, so that the change they cause is not reported.
    class SuppressT
    {
    public:
        explicit SuppressT(SimpleDataControlAdapterT &anAdapter) : fAdapter(anAdapter) { ++fAdapter.fSuppress; }
        ~SuppressT() { --fAdapter.fSuppress; }
        SuppressT(const SuppressT &) = delete;
        SuppressT &operator=(const SuppressT &) = delete;

    private:
        SimpleDataControlAdapterT &fAdapter;
    };

    // The control reported a change: a user's change unless the adapter is
    // writing to it.
    void controlChanged();
    // Reports the focus entering and leaving aControl (or a child of it).
    void watchFocus(QWidget *aControl);
    virtual void controlEntered() { DoEnter(); }
    virtual void controlExited() { DoExit(); }
    // An inner adapter's events become this adapter's.
    void takeOverEvents(SimpleDataControlAdapterT &anInner);

private:
    int fSuppress = 0;
};

class StringControlAdapterT : public SimpleDataControlAdapterT
{
public:
    using SimpleDataControlAdapterT::SimpleDataControlAdapterT;
    virtual QString GetText() const = 0;
    virtual void SetText(const QString &aText) = 0;
    virtual int GetItemIndex() const = 0;
    virtual void SetItemIndex(int anIndex) = 0;
    virtual QStringList GetItems() const = 0;
    virtual int GetItemCount() const = 0;
    virtual QString GetItem(int anIndex) const = 0;
    virtual void ClearItems() = 0;
    virtual void AddItem(const QString &aText) { Q_UNUSED(aText); }
    virtual void AddNumberItem(int aNumber) { Q_UNUSED(aNumber); }

    static std::unique_ptr<StringControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                       QWidget *aSecondLabel);
};

class IntegerControlAdapterT : public SimpleDataControlAdapterT
{
public:
    using SimpleDataControlAdapterT::SimpleDataControlAdapterT;
    virtual qint32 GetValue() const = 0;
    virtual void SetValue(qint32 aValue) = 0;

    static std::unique_ptr<IntegerControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                        QWidget *aSecondLabel);
};

class DateTimeControlAdapterT : public SimpleDataControlAdapterT
{
public:
    DateTimeControlAdapterT(bool aWithDate, bool aWithTime,
                            std::unique_ptr<CaptionControlAdapterT> aCaption);
    const bool WithTime;
    const bool WithDate;
    virtual TDateTime GetValue() const = 0;
    virtual void SetValue(TDateTime aValue) = 0;

    static std::unique_ptr<DateTimeControlAdapterT> make(QWidget *aControl, bool aWithDate,
                                                         bool aWithTime, QWidget *aLabel,
                                                         QWidget *aSecondLabel);
};

class QPushButton;

class FloatControlAdapterT : public SimpleDataControlAdapterT
{
public:
    using SimpleDataControlAdapterT::SimpleDataControlAdapterT;
    ~FloatControlAdapterT() override;

    virtual double GetValue() const = 0;
    // The control a reset button stands beside; none for text controls.
    virtual QWidget *GetControl() const = 0;
    virtual QString GetResetHint() const;
    virtual void SetValue(double aValue) = 0;
    // The two values differ in whole units.
    virtual bool Differs(double a, double b) const;
    virtual bool GetShowDecimals() const { return fShowDecimals; }
    virtual void SetShowDecimals(bool aFlag) { fShowDecimals = aFlag; }
    virtual void ResetToDefault();

    void SetDefaultValue(double aValue);
    void SetResetButtonSpacing(int aPixels) { fResetButtonSpacing = aPixels; }
    void UpdateResetButton();
    void SetDeviatesFromDefault(bool aFlag) override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;

    double DefaultValue() const { return fDefaultValue; }
    bool HasDefault() const { return fHasDefault; }
    QPushButton *ResetButton() const;
    int ResetButtonSpacing() const { return fResetButtonSpacing; }

    static std::unique_ptr<FloatControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                      QWidget *aSecondLabel);

protected:
    bool fShowDecimals = false;

private:
    void createResetButton();

    double fDefaultValue = 0;
    bool fHasDefault = false;
    QPointer<QPushButton> fResetButton;
    int fResetButtonSpacing = 25;
};

class BooleanControlAdapterT : public SimpleDataControlAdapterT
{
public:
    using SimpleDataControlAdapterT::SimpleDataControlAdapterT;
    virtual bool GetValue() const = 0;
    virtual void SetValue(bool aValue) = 0;
    virtual QString GetCaption() const { return {}; }
    virtual void SetCaption(const QString &aText) { Q_UNUSED(aText); }

    static std::unique_ptr<BooleanControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                        QWidget *aSecondLabel);
};

class EnumerationControlAdapterT : public SimpleDataControlAdapterT
{
public:
    using SimpleDataControlAdapterT::SimpleDataControlAdapterT;

    // The selected value; with nothing selected the value of the
    // enumeration's first member (test IsEmpty first).
    virtual int GetValue() const = 0;
    // A value that is not offered clears the selection.
    virtual void SetValue(int aValue) = 0;
    virtual void ApplyAllowedValues(const ValueSetT &aSet) = 0;
    virtual void SetEnumeration(const EnumerationT &anEnumeration);
    virtual ValueSetT GetCheckedValues() const { return {}; }
    virtual void SelectFirst();
    virtual ValueSetT GetAllowedValues() const { return {}; }

    // Offers exactly the enumeration's values that are in the set.
    void SetAllowedValues(const ValueSetT &aSet);
    QString GetValueName() const;
    const EnumerationT *Enumeration() const { return fEnumeration; }

    static std::unique_ptr<EnumerationControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                            QWidget *aSecondLabel);

protected:
    const EnumerationT *fEnumeration = nullptr;
};

// Base of the adapter class of every enumeration: an inner choice adapter
// bound to one enumeration. See EnumerationControlDecorators.h for the
// per-enumeration classes.
class EnumerationControlAdapterDecoratorT : public EnumerationControlAdapterT
{
public:
    EnumerationControlAdapterDecoratorT(std::unique_ptr<EnumerationControlAdapterT> anInner,
                                        const EnumerationT &anEnumeration,
                                        std::unique_ptr<CaptionControlAdapterT> aCaption);

    EnumerationControlAdapterT &Inner() const { return *fInner; }

    bool GetVisible() const override;
    bool IsEmpty() const override;
    void SetFocus() override;
    void Clear() override;
    int GetValue() const override;
    void SetValue(int aValue) override;
    void ApplyAllowedValues(const ValueSetT &aSet) override;
    ValueSetT GetCheckedValues() const override;
    ValueSetT GetAllowedValues() const override;
    void SelectFirst() override;
    void SetEnabled(bool aValue) override;
    void SetVisible(bool aValue) override;
    void SetReadOnly(bool aFlag) override;
    void SetRequired(bool aFlag) override;
    void Highlight() override;
    void Unhighlight() override;

    // Selects the first value whose display name is exactly the text;
    // unchanged when none is.
    void SetValueByName(const QString &aText);

    // Builds the caption adapter and the inner adapter of the control, then
    // the decorator class D over them.
    template <class D>
    static std::unique_ptr<D> make(QWidget *aControl, QWidget *aLabel, QWidget *aSecondLabel)
    {
        requireControl(aControl);
        auto caption = CaptionControlAdapterT::make(aLabel, aSecondLabel);
        auto inner = EnumerationControlAdapterT::make(aControl, nullptr, nullptr);
        return std::make_unique<D>(std::move(inner), std::move(caption));
    }

private:
    static void requireControl(QWidget *aControl);
    std::unique_ptr<EnumerationControlAdapterT> fInner;
};

class BaseListControlAdapterT : public ControlAdapterT
{
public:
    using ControlAdapterT::ControlAdapterT;
    AdapterNotifyEventT OnClick;
    std::function<QStringList(int)> OnGetRow;
    std::function<int()> OnGetRowCount;

    virtual void Click();
    virtual bool IsEmpty() const = 0;
    virtual void ClearSelection() = 0;
    virtual void Clear() = 0;
    virtual void Refresh() = 0;

    // OnGetRow's texts, or the single text "???" without it.
    QStringList GetRow(int anIndex) const;
    int GetRowCount() const;
};

class ListControlAdapterT : public BaseListControlAdapterT
{
public:
    using BaseListControlAdapterT::BaseListControlAdapterT;
    virtual int GetItemIndex() const = 0;
    virtual void SetItemIndex(int anIndex) = 0;
    virtual QString GetItem(int anIndex) const = 0;
    virtual int GetItemCount() const = 0;
    virtual void AddItem(const QString &aText) = 0;
    virtual void DeleteItem(int anIndex) = 0;

    static std::unique_ptr<ListControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                     QWidget *aSecondLabel);
};

class ImageControlAdapterT : public ControlAdapterT
{
public:
    using ControlAdapterT::ControlAdapterT;
    virtual void SetFileName(const QString &aName) { FileName = aName; }
    virtual QPixmap GetPicture() const = 0;
    virtual void SetPicture(const QPixmap *aPicture) = 0;
    virtual void Repaint() {}
    QString FileName;

    static std::unique_ptr<ImageControlAdapterT> make(QWidget *aControl, QWidget *aLabel,
                                                      QWidget *aSecondLabel);
};

// Cell texts and cell objects from which a grid adapter fills its grid.
class BaseGridControlAdapterT : public ControlAdapterT
{
public:
    BaseGridControlAdapterT(bool anOwnsTextRows, bool anOwnsObjectRows);
    ~BaseGridControlAdapterT() override;

    void FreeData();
    void CreateData();
    virtual int GetColumnCount() const = 0;
    int GetRowCount() const { return int(fTextRows.size()); }
    int GetCellCount(int aRow) const;
    // The cell's text, trimmed; a grid may show it formatted.
    virtual QString GetCellText(int aColumn, int aRow) const;
    void SetCellText(int aColumn, int aRow, const QString &aText);
    QObject *GetCellObject(int aColumn, int aRow) const;
    void SetCellObject(int aColumn, int aRow, QObject *anObject);

    const bool OwnsTextRows;
    const bool OwnsObjectRows;

private:
    std::vector<QStringList> fTextRows;
    std::vector<std::vector<QObject *>> fObjectRows;
};
