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
// Numbers

FloatThruStringControlAdapterT::FloatThruStringControlAdapterT(std::unique_ptr<StringControlAdapterT> anInner,
                                                               std::unique_ptr<CaptionControlAdapterT> aCaption)
    : FloatControlAdapterT(std::move(aCaption))
    , fInner(std::move(anInner))
{
    takeOverEvents(*fInner);
    Name = QStringLiteral("FloatThruString-") + fInner->Name;
}

double FloatThruStringControlAdapterT::GetValue() const
{
    const QString text = fInner->GetText();
    double value = 0;
    if (text.trimmed().isEmpty() || !TryTextToFloatWith(text, value, u','))
        return 0;
    return value;
}

void FloatThruStringControlAdapterT::SetValue(double aValue)
{
    fInner->SetText(FloatToText(aValue));
    UpdateResetButton();
}

bool FloatThruStringControlAdapterT::IsWellFormed() const
{
    double value = 0;
    return fInner->IsEmpty() || TryTextToFloatWith(fInner->GetText(), value, u',');
}

bool FloatThruStringControlAdapterT::IsEmpty() const { return !IsWellFormed() || fInner->IsEmpty(); }
void FloatThruStringControlAdapterT::Clear() { fInner->Clear(); }

void FloatThruStringControlAdapterT::SetFocus()
{
    if (fInner->GetEnabled())
        fInner->SetFocus();
}

void FloatThruStringControlAdapterT::SetEnabled(bool aValue)
{
    FloatControlAdapterT::SetEnabled(aValue);
    fInner->SetEnabled(aValue);
    fInner->SetBackgroundColor(StateColour(aValue));
}

void FloatThruStringControlAdapterT::SetVisible(bool aValue)
{
    FloatControlAdapterT::SetVisible(aValue);
    fInner->SetVisible(aValue);
}

void FloatThruStringControlAdapterT::SetReadOnly(bool aFlag)
{
    FloatControlAdapterT::SetReadOnly(aFlag);
    fInner->SetReadOnly(aFlag);
    fInner->SetBackgroundColor(aFlag ? AdapterColours::btnFace() : AdapterColours::window());
}

namespace {

double round2(double aValue)
{
    return std::nearbyint(aValue * 100.0) / 100.0;
}

// Only the user's typing and the calculator's result count as a change.
template <class Adapter>
void hookNumberEdit(Adapter *anAdapter, TQDWCustomNumEdit *anEdit, const std::function<void()> &aChanged)
{
    QObject::connect(anEdit, &QLineEdit::textEdited, anAdapter, aChanged);
    if (anEdit->calculator())
        QObject::connect(anEdit->calculator(), &TCalculatorPopupT::resultTaken, anAdapter, aChanged);
}

} // namespace

FloatThruNumericControlAdapterT::FloatThruNumericControlAdapterT(TNumericEditEx *anEdit,
                                                                 std::unique_ptr<CaptionControlAdapterT> aCaption)
    : FloatControlAdapterT(std::move(aCaption))
    , fEdit(anEdit)
{
    hookNumberEdit(this, anEdit, [this] { controlChanged(); });
    watchFocus(anEdit);
    Name = anEdit->objectName();
}

double FloatThruNumericControlAdapterT::GetValue() const
{
    return fEdit ? fEdit->Value() : 0.0;
}

QWidget *FloatThruNumericControlAdapterT::GetControl() const { return fEdit; }

QString FloatThruNumericControlAdapterT::GetResetHint() const
{
    return QStringLiteral("Standaardwaarde herstellen (") + FloatToText(DefaultValue()) + QStringLiteral(")");
}

bool FloatThruNumericControlAdapterT::Differs(double a, double b) const
{
    return round2(a) != round2(b);
}

void FloatThruNumericControlAdapterT::SetValue(double aValue)
{
    {
        SuppressT suppress(*this);
        fEdit->setValue(aValue);
    }
    UpdateResetButton();
}

bool FloatThruNumericControlAdapterT::IsEmpty() const { return fEdit->text().isEmpty(); }

void FloatThruNumericControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    fEdit->setEditValue(std::nullopt);
}

void FloatThruNumericControlAdapterT::SetFocus()
{
    if (fEdit->isEnabled())
        fEdit->setFocus();
}

void FloatThruNumericControlAdapterT::SetEnabled(bool aValue)
{
    FloatControlAdapterT::SetEnabled(aValue);
    fEdit->setEnabled(aValue);
    SetBackgroundColor(StateColour(aValue));
}

void FloatThruNumericControlAdapterT::SetVisible(bool aValue)
{
    FloatControlAdapterT::SetVisible(aValue);
    fEdit->setVisible(aValue);
}

void FloatThruNumericControlAdapterT::SetReadOnly(bool aFlag)
{
    FloatControlAdapterT::SetReadOnly(aFlag);
    fEdit->setReadOnly(aFlag);
    SetBackgroundColor(aFlag ? AdapterColours::btnFace() : AdapterColours::window());
}

void FloatThruNumericControlAdapterT::SetColor(const QColor &aColour)
{
    FloatControlAdapterT::SetColor(aColour);
    PaintControlText(fEdit, aColour);
}

void FloatThruNumericControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    PaintControlBackground(fEdit, aColour);
}

void FloatThruNumericControlAdapterT::controlExited()
{
    DoExit();
    UpdateResetButton();
}

FloatThruEuroControlAdapterT::FloatThruEuroControlAdapterT(TEuroControlEx *aControl,
                                                           std::unique_ptr<CaptionControlAdapterT> aCaption)
    : FloatControlAdapterT(std::move(aCaption))
    , fControl(aControl)
{
    hookNumberEdit(this, aControl, [this] { controlChanged(); });
    watchFocus(aControl);
    Name = aControl->objectName();
}

double FloatThruEuroControlAdapterT::GetValue() const
{
    if (!fControl)
        return 0;
    // The text being typed counts before the control is left.
    if (fControl->hasFocus())
        fControl->postEditValue();
    return fControl->GetFloatValue();
}

QWidget *FloatThruEuroControlAdapterT::GetControl() const { return fControl; }

void FloatThruEuroControlAdapterT::SetValue(double aValue)
{
    {
        SuppressT suppress(*this);
        fControl->SetFloatValue(aValue);
    }
    UpdateResetButton();
}

bool FloatThruEuroControlAdapterT::GetShowDecimals() const { return fControl->ShowDecimals(); }

void FloatThruEuroControlAdapterT::SetShowDecimals(bool aFlag)
{
    FloatControlAdapterT::SetShowDecimals(aFlag);
    fControl->setShowDecimals(aFlag);
}

bool FloatThruEuroControlAdapterT::IsEmpty() const { return fControl->IsEmpty(); }

void FloatThruEuroControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    fControl->Clear();
}

void FloatThruEuroControlAdapterT::SetFocus()
{
    if (fControl->isEnabled())
        fControl->setFocus();
}

void FloatThruEuroControlAdapterT::SetEnabled(bool aValue)
{
    FloatControlAdapterT::SetEnabled(aValue);
    fControl->setEnabled(aValue);
    SetBackgroundColor(StateColour(aValue));
}

void FloatThruEuroControlAdapterT::SetVisible(bool aValue)
{
    FloatControlAdapterT::SetVisible(aValue);
    fControl->setVisible(aValue);
}

void FloatThruEuroControlAdapterT::SetReadOnly(bool aFlag)
{
    FloatControlAdapterT::SetReadOnly(aFlag);
    fControl->setReadOnly(aFlag);
    fControl->setFocusPolicy(aFlag ? Qt::NoFocus : Qt::StrongFocus);
    if (aFlag)
        SetBackgroundColor(AdapterColours::btnFace());
    else
        SetBackgroundColor(fHighlighted ? AdapterColours::highlight() : AdapterColours::window());
}

void FloatThruEuroControlAdapterT::SetColor(const QColor &aColour)
{
    FloatControlAdapterT::SetColor(aColour);
    PaintControlText(fControl, aColour);
}

void FloatThruEuroControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    PaintControlBackground(fControl, aColour);
}

void FloatThruEuroControlAdapterT::controlExited()
{
    UpdateResetButton();
    DoExit();
}

IntegerThruStringControlAdapterT::IntegerThruStringControlAdapterT(std::unique_ptr<StringControlAdapterT> anInner,
                                                                   std::unique_ptr<CaptionControlAdapterT> aCaption)
    : IntegerControlAdapterT(std::move(aCaption))
    , fInner(std::move(anInner))
{
    takeOverEvents(*fInner);
    Name = QStringLiteral("IntegerThruString-") + fInner->Name;
}

qint32 IntegerThruStringControlAdapterT::GetValue() const
{
    int value = 0;
    return TryTextToInt(fInner->GetText(), value) ? value : 0;
}

void IntegerThruStringControlAdapterT::SetValue(qint32 aValue) { fInner->SetText(IntToText(aValue)); }

bool IntegerThruStringControlAdapterT::IsWellFormed() const
{
    int value = 0;
    return fInner->IsEmpty() || TryTextToInt(fInner->GetText(), value);
}

bool IntegerThruStringControlAdapterT::IsEmpty() const { return fInner->IsEmpty(); }
void IntegerThruStringControlAdapterT::Clear() { fInner->Clear(); }

void IntegerThruStringControlAdapterT::SetFocus()
{
    if (fInner->GetEnabled())
        fInner->SetFocus();
}

void IntegerThruStringControlAdapterT::SetEnabled(bool aValue)
{
    IntegerControlAdapterT::SetEnabled(aValue);
    fInner->SetEnabled(aValue);
    fInner->SetBackgroundColor(StateColour(aValue));
}

void IntegerThruStringControlAdapterT::SetVisible(bool aValue)
{
    IntegerControlAdapterT::SetVisible(aValue);
    fInner->SetVisible(aValue);
}

void IntegerThruStringControlAdapterT::SetReadOnly(bool aFlag)
{
    IntegerControlAdapterT::SetReadOnly(aFlag);
    fInner->SetReadOnly(aFlag);
    fInner->SetBackgroundColor(aFlag ? AdapterColours::btnFace() : AdapterColours::window());
}

void IntegerThruStringControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    fInner->SetBackgroundColor(aColour);
}

IntegerThruNumericControlAdapterT::IntegerThruNumericControlAdapterT(TNumericEditEx *anEdit,
                                                                     std::unique_ptr<CaptionControlAdapterT> aCaption)
    : IntegerControlAdapterT(std::move(aCaption))
    , fEdit(anEdit)
{
    hookNumberEdit(this, anEdit, [this] { controlChanged(); });
    watchFocus(anEdit);
    Name = anEdit->objectName();
}

qint32 IntegerThruNumericControlAdapterT::GetValue() const
{
    return fEdit ? qint32(std::nearbyint(fEdit->Value())) : 0;
}

void IntegerThruNumericControlAdapterT::SetValue(qint32 aValue)
{
    SuppressT suppress(*this);
    fEdit->setValue(aValue);
}

bool IntegerThruNumericControlAdapterT::IsEmpty() const { return fEdit->text().isEmpty(); }

void IntegerThruNumericControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    fEdit->setEditValue(std::nullopt);
}

void IntegerThruNumericControlAdapterT::SetFocus()
{
    if (fEdit->isEnabled())
        fEdit->setFocus();
}

void IntegerThruNumericControlAdapterT::SetEnabled(bool aValue)
{
    IntegerControlAdapterT::SetEnabled(aValue);
    fEdit->setEnabled(aValue);
    SetBackgroundColor(StateColour(aValue));
}

void IntegerThruNumericControlAdapterT::SetVisible(bool aValue)
{
    IntegerControlAdapterT::SetVisible(aValue);
    fEdit->setVisible(aValue);
}

void IntegerThruNumericControlAdapterT::SetReadOnly(bool aFlag)
{
    IntegerControlAdapterT::SetReadOnly(aFlag);
    fEdit->setReadOnly(aFlag);
    SetBackgroundColor(aFlag ? AdapterColours::btnFace() : AdapterColours::window());
}

void IntegerThruNumericControlAdapterT::SetColor(const QColor &aColour)
{
    IntegerControlAdapterT::SetColor(aColour);
    PaintControlText(fEdit, aColour);
}

void IntegerThruNumericControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    PaintControlBackground(fEdit, aColour);
}

// ---------------------------------------------------------------------------
// Dates

DateTimeThruStringControlAdapterT::DateTimeThruStringControlAdapterT(std::unique_ptr<StringControlAdapterT> anInner,
                                                                     bool aWithDate, bool aWithTime,
                                                                     std::unique_ptr<CaptionControlAdapterT> aCaption)
    : DateTimeControlAdapterT(aWithDate, aWithTime, std::move(aCaption))
    , fInner(std::move(anInner))
{
    takeOverEvents(*fInner);
    // Leaving rewrites a readable text in the program's format.
    fInner->OnExit = [this](ControlAdapterT *) {
        if (IsWellFormed() && !IsEmpty())
            SetValue(GetValue());
        DoExit();
    };
    Name = QStringLiteral("DateTimeThruString-") + fInner->Name;
}

TDateTime DateTimeThruStringControlAdapterT::GetValue() const
{
    TDateTime value = 0;
    return TryTextToDateTime(fInner->GetText().trimmed(), value, WithDate, WithTime) ? value : 0;
}

void DateTimeThruStringControlAdapterT::SetValue(TDateTime aValue)
{
    QString text;
    DateTimeToTextAs(WithDate, WithTime, text, aValue);
    fInner->SetText(text);
}

bool DateTimeThruStringControlAdapterT::IsWellFormed() const
{
    TDateTime value = 0;
    return fInner->IsEmpty() || TryTextToDateTime(fInner->GetText().trimmed(), value, WithDate, WithTime);
}

bool DateTimeThruStringControlAdapterT::IsEmpty() const { return !IsWellFormed() || fInner->IsEmpty(); }
void DateTimeThruStringControlAdapterT::Clear() { fInner->Clear(); }

void DateTimeThruStringControlAdapterT::SetFocus()
{
    if (fInner->GetEnabled())
        fInner->SetFocus();
}

void DateTimeThruStringControlAdapterT::SetEnabled(bool aValue)
{
    DateTimeControlAdapterT::SetEnabled(aValue);
    fInner->SetEnabled(aValue);
    fInner->SetBackgroundColor(StateColour(aValue));
}

void DateTimeThruStringControlAdapterT::SetVisible(bool aValue)
{
    DateTimeControlAdapterT::SetVisible(aValue);
    fInner->SetVisible(aValue);
}

void DateTimeThruStringControlAdapterT::SetReadOnly(bool aFlag)
{
    DateTimeControlAdapterT::SetReadOnly(aFlag);
    fInner->SetReadOnly(aFlag);
    fInner->SetBackgroundColor(aFlag ? AdapterColours::btnFace() : AdapterColours::window());
}

DateEditControlAdapterT::DateEditControlAdapterT(QWidget *anEdit, bool aWithDate, bool aWithTime,
                                                 std::unique_ptr<CaptionControlAdapterT> aCaption)
    : DateTimeControlAdapterT(aWithDate, aWithTime, std::move(aCaption))
    , fControl(anEdit)
    , fDateEdit(qobject_cast<TDateEdit *>(anEdit))
    , fQtDateEdit(qobject_cast<TQDWCustomDateEdit *>(anEdit))
{
    auto changed = [this] {
        recomputeColours();
        controlChanged();
    };
    if (fDateEdit)
        QObject::connect(fDateEdit, &TDateEdit::OnChange, this, changed);
    else if (fQtDateEdit)
        QObject::connect(fQtDateEdit, &TQDWCustomDateEdit::OnChange, this, changed);
    watchFocus(anEdit);
    Name = anEdit->objectName();
    Clear();
    recomputeColours();
}

TDateTime DateEditControlAdapterT::rawDate() const
{
    if (fDateEdit)
        return fDateEdit->Datum();
    return fQtDateEdit ? fQtDateEdit->Datum() : 0;
}

TDateTime DateEditControlAdapterT::GetValue() const
{
    if (IsEmpty())
        return 0;
    const TDateTime date = rawDate();
    return date <= 2 ? 2 : date;
}

void DateEditControlAdapterT::SetValue(TDateTime aValue)
{
    {
        SuppressT suppress(*this);
        if (fDateEdit)
            fDateEdit->setDatum(aValue);
        else if (fQtDateEdit)
            fQtDateEdit->setDatum(aValue);
    }
    recomputeColours();
}

bool DateEditControlAdapterT::IsEmpty() const
{
    if (fDateEdit)
        return fDateEdit->IsNull();
    return !fQtDateEdit || fQtDateEdit->IsNull();
}

void DateEditControlAdapterT::Clear()
{
    {
        SuppressT suppress(*this);
        if (fDateEdit)
            fDateEdit->setIsNull(true);
        else if (fQtDateEdit)
            fQtDateEdit->setIsNull(true);
    }
    recomputeColours();
}

void DateEditControlAdapterT::SetFocus()
{
    if (fControl && fControl->isEnabled())
        fControl->setFocus();
}

void DateEditControlAdapterT::SetEnabled(bool aValue)
{
    DateTimeControlAdapterT::SetEnabled(aValue);
    if (fControl)
        fControl->setEnabled(aValue);
    recomputeColours();
}

void DateEditControlAdapterT::SetVisible(bool aValue)
{
    DateTimeControlAdapterT::SetVisible(aValue);
    if (fControl)
        fControl->setVisible(aValue);
}

void DateEditControlAdapterT::SetReadOnly(bool aFlag)
{
    DateTimeControlAdapterT::SetReadOnly(aFlag);
    // The date edit has no read-only mode of its own: it is disabled instead.
    if (fControl)
        fControl->setEnabled(!aFlag);
    SetBackgroundColor(aFlag ? AdapterColours::btnFace() : AdapterColours::window());
    recomputeColours();
}

void DateEditControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    PaintControlBackground(fControl, aColour);
    if (fDateEdit)
        PaintControlBackground(fDateEdit->editBox(), aColour);
}

void DateEditControlAdapterT::recomputeColours()
{
    if (!fControl)
        return;
    if (fReadOnly || !fControl->isEnabled())
        SetBackgroundColor(AdapterColours::btnFace());
    else
        SetBackgroundColor(StateColour(true));
}

