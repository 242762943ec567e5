#include "ui/framework/adapters/ControlAdapters.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/Log.h"
#include "ui/framework/adapters/AdapterWidgets.h"
#include "ui/framework/adapters/EnumerationControlDecorators.h"
#include "ui/framework/controls/DateEdit.h"
#include "ui/framework/controls/DravelinControls.h"
#include "ui/framework/controls/Hourglass.h"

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

void RaiseAbstractError(const char *anOperation)
{
    throw EASPControlAdapter(QStringLiteral("Abstract error: %1").arg(QLatin1String(anOperation)));
}

// ---------------------------------------------------------------------------
// Captions and links

LabelCaptionControlAdapterT::LabelCaptionControlAdapterT(QLabel *aLabel,
                                                         std::unique_ptr<CaptionControlAdapterT> aCaption)
    : CaptionControlAdapterT(std::move(aCaption))
    , fLabel(aLabel)
{
    Name = aLabel->objectName();
}

int LabelCaptionControlAdapterT::GetLeft() const { return fLabel ? fLabel->x() : -1; }
void LabelCaptionControlAdapterT::SetLeft(int aValue) { if (fLabel) fLabel->move(aValue, fLabel->y()); }
int LabelCaptionControlAdapterT::GetWidth() const { return fLabel ? fLabel->width() : -1; }
void LabelCaptionControlAdapterT::SetWidth(int aValue) { if (fLabel) fLabel->resize(aValue, fLabel->height()); }
int LabelCaptionControlAdapterT::GetTop() const { return fLabel ? fLabel->y() : -1; }
void LabelCaptionControlAdapterT::SetTop(int aValue) { if (fLabel) fLabel->move(fLabel->x(), aValue); }
int LabelCaptionControlAdapterT::GetHeight() const { return fLabel ? fLabel->height() : -1; }
void LabelCaptionControlAdapterT::SetHeight(int aValue) { if (fLabel) fLabel->resize(fLabel->width(), aValue); }
QString LabelCaptionControlAdapterT::GetCaption() const { return fLabel ? fLabel->text() : QString(); }
void LabelCaptionControlAdapterT::SetCaption(const QString &aText) { if (fLabel) fLabel->setText(aText); }

void LabelCaptionControlAdapterT::SetEnabled(bool aValue)
{
    CaptionControlAdapterT::SetEnabled(aValue);
    if (fLabel)
        fLabel->setEnabled(GetEnabled());
}

void LabelCaptionControlAdapterT::SetVisible(bool aValue)
{
    CaptionControlAdapterT::SetVisible(aValue);
    if (fLabel)
        fLabel->setVisible(aValue);
}

void LabelCaptionControlAdapterT::SetColor(const QColor &aColour)
{
    CaptionControlAdapterT::SetColor(aColour);
    if (fLabel && fLabel->palette().color(QPalette::WindowText) != aColour)
        PaintControlText(fLabel, aColour);
}

WWWlinkControlAdapterT::WWWlinkControlAdapterT(QLabel *aLabel, std::unique_ptr<CaptionControlAdapterT> aCaption,
                                               QString anAddress, OpenerT anOpener)
    : LabelCaptionControlAdapterT(aLabel, std::move(aCaption))
    , fAddress(std::move(anAddress))
    , fOpener(std::move(anOpener))
{
    if (!fOpener)
        fOpener = [](const QString &anAddress) { return QDesktopServices::openUrl(QUrl::fromUserInput(anAddress)); };
    aLabel->installEventFilter(this);
    aLabel->setAttribute(Qt::WA_Hover, true);
    aLabel->setEnabled(true);
    PaintControlText(aLabel, AdapterColours::activeCaption());
    QFont font = aLabel->font();
    font.setUnderline(true);
    aLabel->setFont(font);
}

void WWWlinkControlAdapterT::Open()
{
    HourglassGuardT busy;
    // Nothing is reported when no program takes the address.
    fOpener(fAddress);
}

bool WWWlinkControlAdapterT::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (aWatched == fLabel) {
        switch (anEvent->type()) {
        case QEvent::MouseButtonRelease:
            Open();
            break;
        case QEvent::Enter:
            fLabel->setCursor(Qt::PointingHandCursor);
            PaintControlText(fLabel, AdapterColours::red());
            break;
        case QEvent::Leave:
            fLabel->unsetCursor();
            PaintControlText(fLabel, AdapterColours::activeCaption());
            break;
        default:
            break;
        }
    }
    return LabelCaptionControlAdapterT::eventFilter(aWatched, anEvent);
}

CaptionThruStringControlAdapterT::CaptionThruStringControlAdapterT(std::unique_ptr<StringControlAdapterT> anInner,
                                                                   std::unique_ptr<CaptionControlAdapterT> aCaption)
    : CaptionControlAdapterT(std::move(aCaption))
    , fInner(std::move(anInner))
{
    Name = QStringLiteral("CaptionThruString-") + fInner->Name;
}

QString CaptionThruStringControlAdapterT::GetCaption() const { return fInner->GetText(); }
void CaptionThruStringControlAdapterT::SetCaption(const QString &aText) { fInner->SetText(aText); }

void CaptionThruStringControlAdapterT::SetEnabled(bool aValue)
{
    CaptionControlAdapterT::SetEnabled(aValue);
    fInner->SetEnabled(aValue);
}

void CaptionThruStringControlAdapterT::SetVisible(bool aValue)
{
    CaptionControlAdapterT::SetVisible(aValue);
    fInner->SetVisible(aValue);
}

// ---------------------------------------------------------------------------
// Actions

ButtonControlAdapterT::ButtonControlAdapterT(QAbstractButton *aButton,
                                             std::unique_ptr<CaptionControlAdapterT> aCaption)
    : WidgetSizedT<ActionControlAdapterT>(std::move(aCaption))
    , fButton(aButton)
{
    QObject::connect(aButton, &QAbstractButton::clicked, this, [this] { buttonClicked(); });
    Name = aButton->objectName();
}

QWidget *ButtonControlAdapterT::widget() const { return fButton; }
QString ButtonControlAdapterT::GetCaption() const { return fButton ? fButton->text() : QString(); }
void ButtonControlAdapterT::SetCaption(const QString &aText) { if (fButton) fButton->setText(aText); }

void ButtonControlAdapterT::SetEnabled(bool aValue)
{
    ActionControlAdapterT::SetEnabled(aValue);
    if (fButton)
        fButton->setEnabled(aValue);
}

void ButtonControlAdapterT::SetVisible(bool aValue)
{
    ActionControlAdapterT::SetVisible(aValue);
    if (fButton)
        fButton->setVisible(aValue);
}

void ButtonControlAdapterT::buttonClicked()
{
    if (!fButton)
        return;
    if (fButton->focusPolicy() == Qt::NoFocus) {
        Click();
        return;
    }
    // Taking the focus runs the exit handling of the control that had it;
    // when that handling keeps the focus, the click is dropped.
    fButton->setFocus(Qt::MouseFocusReason);
    if (fButton->hasFocus())
        Click();
}

MenuItemControlAdapterT::MenuItemControlAdapterT(QAction *anItem)
    : ActionControlAdapterT(nullptr)
    , fItem(anItem)
{
    QObject::connect(anItem, &QAction::triggered, this, [this] { Click(); });
    Name = anItem->objectName();
}

int MenuItemControlAdapterT::GetLeft() const { RaiseAbstractError("MenuItemControlAdapterT.GetLeft"); }
void MenuItemControlAdapterT::SetLeft(int) { RaiseAbstractError("MenuItemControlAdapterT.SetLeft"); }
int MenuItemControlAdapterT::GetWidth() const { RaiseAbstractError("MenuItemControlAdapterT.GetWidth"); }
void MenuItemControlAdapterT::SetWidth(int) { RaiseAbstractError("MenuItemControlAdapterT.SetWidth"); }
int MenuItemControlAdapterT::GetTop() const { RaiseAbstractError("MenuItemControlAdapterT.GetTop"); }
void MenuItemControlAdapterT::SetTop(int) { RaiseAbstractError("MenuItemControlAdapterT.SetTop"); }
int MenuItemControlAdapterT::GetHeight() const { RaiseAbstractError("MenuItemControlAdapterT.GetHeight"); }
void MenuItemControlAdapterT::SetHeight(int) { RaiseAbstractError("MenuItemControlAdapterT.SetHeight"); }
QString MenuItemControlAdapterT::GetCaption() const { RaiseAbstractError("MenuItemControlAdapterT.GetCaption"); }
void MenuItemControlAdapterT::SetCaption(const QString &) { RaiseAbstractError("MenuItemControlAdapterT.SetCaption"); }

void MenuItemControlAdapterT::SetEnabled(bool aValue)
{
    ActionControlAdapterT::SetEnabled(aValue);
    if (fItem)
        fItem->setEnabled(aValue);
}

void MenuItemControlAdapterT::SetVisible(bool aValue)
{
    ActionControlAdapterT::SetVisible(aValue);
    if (fItem)
        fItem->setVisible(aValue);
}

// ---------------------------------------------------------------------------
// Containers

PanelControlAdapterT::PanelControlAdapterT(QFrame *aPanel, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : WidgetSizedT<ContainerControlAdapterT>(std::move(aCaption))
    , fPanel(aPanel)
{
    Name = aPanel->objectName();
}

QWidget *PanelControlAdapterT::widget() const { return fPanel; }
QString PanelControlAdapterT::GetCaption() const { return fPanel ? fPanel->property("caption").toString() : QString(); }
void PanelControlAdapterT::SetCaption(const QString &aText) { if (fPanel) fPanel->setProperty("caption", aText); }

void PanelControlAdapterT::SetEnabled(bool aValue)
{
    ContainerControlAdapterT::SetEnabled(aValue);
    if (fPanel)
        fPanel->setEnabled(aValue);
}

void PanelControlAdapterT::SetVisible(bool aValue)
{
    ContainerControlAdapterT::SetVisible(aValue);
    if (fPanel)
        fPanel->setVisible(aValue);
}

void PanelControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    if (!fPanel)
        return;
    fPanel->setAutoFillBackground(true);
    PaintControlBackground(fPanel, aColour);
}

void PanelControlAdapterT::SetColor(const QColor &aColour)
{
    ContainerControlAdapterT::SetColor(aColour);
    SetBackgroundColor(aColour);
}

GroupboxControlAdapterT::GroupboxControlAdapterT(QGroupBox *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : WidgetSizedT<ContainerControlAdapterT>(std::move(aCaption))
    , fBox(aBox)
{
    Name = aBox->objectName();
}

QWidget *GroupboxControlAdapterT::widget() const { return fBox; }
QString GroupboxControlAdapterT::GetCaption() const { return fBox ? fBox->title() : QString(); }
void GroupboxControlAdapterT::SetCaption(const QString &aText) { if (fBox) fBox->setTitle(aText); }

void GroupboxControlAdapterT::SetEnabled(bool aValue)
{
    ContainerControlAdapterT::SetEnabled(aValue);
    if (fBox)
        fBox->setEnabled(aValue);
}

void GroupboxControlAdapterT::SetVisible(bool aValue)
{
    ContainerControlAdapterT::SetVisible(aValue);
    if (fBox)
        fBox->setVisible(aValue);
}

void GroupboxControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    if (!fBox)
        return;
    fBox->setAutoFillBackground(true);
    PaintControlBackground(fBox, aColour);
}

ScrollBoxControlAdapterT::ScrollBoxControlAdapterT(QScrollArea *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : WidgetSizedT<ScrollControlAdapterT>(std::move(aCaption))
    , fBox(aBox)
{
    Name = aBox->objectName();
}

QWidget *ScrollBoxControlAdapterT::widget() const { return fBox; }

QWidget *ScrollBoxControlAdapterT::content() const
{
    if (!fBox->widget()) {
        fBox->setWidget(new QWidget);
        fBox->setWidgetResizable(true);
    }
    return fBox->widget();
}

int ScrollBoxControlAdapterT::GetControlCount() const
{
    return int(content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());
}

QWidget *ScrollBoxControlAdapterT::GetControl(int anIndex) const
{
    const auto controls = content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    if (anIndex < 0 || anIndex >= controls.size())
        throw EListError(anIndex);
    return controls.at(anIndex);
}

QScrollBar *ScrollBoxControlAdapterT::GetHorzScrollBar() const { return fBox->horizontalScrollBar(); }
QScrollBar *ScrollBoxControlAdapterT::GetVertScrollBar() const { return fBox->verticalScrollBar(); }

void ScrollBoxControlAdapterT::AddControl(QObject *aControl)
{
    auto *control = qobject_cast<QWidget *>(aControl);
    if (!control) {
        TDebug::Log(QStringLiteral("aControl gebruikt in ScrollBoxControlAdapterT is not a TControl"),
                    QStringLiteral("ScrollBoxControlAdapterT.AddControl"));
        throw EASPControlAdapter(QStringLiteral("aControl gebruikt in ScrollBoxControlAdapterT.AddControl is not a TControl"));
    }
    control->setParent(content());
    control->show();
}

void ScrollBoxControlAdapterT::RemoveControl(QObject *aControl)
{
    auto *control = qobject_cast<QWidget *>(aControl);
    if (!control) {
        TDebug::Log(QStringLiteral("aControl gebruikt in ScrollBoxControlAdapterT is not a TControl"),
                    QStringLiteral("ScrollBoxControlAdapterT.RemoveControl"));
        throw EASPControlAdapter(QStringLiteral("aControl gebruikt in ScrollBoxControlAdapterT.RemoveControl is not a TControl"));
    }
    if (control->parentWidget() == content())
        control->setParent(nullptr);
}

// ---------------------------------------------------------------------------
// Text

namespace {

// Control characters other than tab, line feed and carriage return become
// blanks: they would break the texts the model writes.
QString withoutControlCharacters(QString aText)
{
    for (QChar &c : aText) {
        const char16_t code = c.unicode();
        if (code < 32 && code != 9 && code != 10 && code != 13)
            c = u' ';
    }
    return aText;
}

QString withoutBlanksAndPoints(QString aText)
{
    aText.remove(u' ');
    aText.remove(u'.');
    return aText;
}

} // namespace

StringEditControlAdapterT::StringEditControlAdapterT(QWidget *anEdit, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : StringControlAdapterT(std::move(aCaption))
    , fControl(anEdit)
    , fLineEdit(qobject_cast<QLineEdit *>(anEdit))
    , fMemo(qobject_cast<QPlainTextEdit *>(anEdit))
{
    if (fLineEdit) {
        // textEdited is the user's typing only.
        QObject::connect(fLineEdit, &QLineEdit::textEdited, this, [this] { controlChanged(); });
        fLineEdit->clear();
        fEmptyText = fLineEdit->text();
    } else if (fMemo) {
        QObject::connect(fMemo, &QPlainTextEdit::textChanged, this, [this] { controlChanged(); });
        SuppressT suppress(*this);
        fMemo->clear();
    }
    watchFocus(anEdit);
    Name = anEdit->objectName();
}

bool StringEditControlAdapterT::IsMasked() const
{
    return fLineEdit && !fLineEdit->inputMask().isEmpty();
}

QString StringEditControlAdapterT::GetText() const
{
    if (fMemo)
        return withoutControlCharacters(fMemo->toPlainText());
    return fLineEdit ? fLineEdit->text() : QString();
}

void StringEditControlAdapterT::SetText(const QString &aText)
{
    SuppressT suppress(*this);
    if (fMemo)
        fMemo->setPlainText(aText);
    else if (fLineEdit)
        fLineEdit->setText(aText);
}

void StringEditControlAdapterT::ClearItems()
{
    SetText(QString());
}

bool StringEditControlAdapterT::IsEmpty() const
{
    if (IsMasked())
        return fLineEdit->text().trimmed() == fEmptyText.trimmed();
    return GetText().trimmed().isEmpty();
}

void StringEditControlAdapterT::SetFocus()
{
    if (fControl && fControl->isEnabled())
        fControl->setFocus();
}

void StringEditControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    if (fMemo)
        fMemo->clear();
    else if (fLineEdit)
        fLineEdit->clear();
}

void StringEditControlAdapterT::SetEnabled(bool aValue)
{
    StringControlAdapterT::SetEnabled(aValue);
    if (!fControl)
        return;
    fControl->setEnabled(aValue);
    SetBackgroundColor(StateColour(aValue));
}

void StringEditControlAdapterT::SetVisible(bool aValue)
{
    StringControlAdapterT::SetVisible(aValue);
    if (fControl)
        fControl->setVisible(aValue);
}

void StringEditControlAdapterT::SetReadOnly(bool aFlag)
{
    StringControlAdapterT::SetReadOnly(aFlag);
    if (fLineEdit)
        fLineEdit->setReadOnly(aFlag);
    if (fMemo)
        fMemo->setReadOnly(aFlag);
    SetBackgroundColor(aFlag ? AdapterColours::btnFace() : AdapterColours::window());
}

void StringEditControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    PaintControlBackground(fControl, aColour);
}

void StringEditControlAdapterT::controlEntered()
{
    // Typing in an empty masked edit starts at the first position.
    if (IsMasked() && withoutBlanksAndPoints(fLineEdit->text()).isEmpty())
        fLineEdit->home(false);
    StringControlAdapterT::controlEntered();
}

void WidenDropDown(QComboBox *aBox)
{
    if (!aBox)
        return;
    const QFontMetrics metrics(aBox->font());
    int wanted = 0;
    for (int i = 0; i < aBox->count(); ++i)
        wanted = std::max(wanted, int(metrics.horizontalAdvance(aBox->itemText(i)) * 1.1));
    if (aBox->width() < wanted)
        aBox->view()->setMinimumWidth(wanted);
}

StringComboboxControlAdapterT::StringComboboxControlAdapterT(QComboBox *aBox,
                                                             std::unique_ptr<CaptionControlAdapterT> aCaption)
    : StringControlAdapterT(std::move(aCaption))
    , fBox(aBox)
{
    SuppressT suppress(*this);
    aBox->setEditable(true);
    aBox->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(aBox, &QComboBox::editTextChanged, this, [this] {
        if (fBox && fBox->isEditable())
            controlChanged();
    });
    QObject::connect(aBox, &QComboBox::currentIndexChanged, this, [this] {
        if (fBox && !fBox->isEditable())
            controlChanged();
    });
    aBox->setCurrentIndex(-1);
    aBox->setEditText(QString());
    watchFocus(aBox);
    Name = aBox->objectName();
}

QString StringComboboxControlAdapterT::GetText() const { return fBox ? fBox->currentText() : QString(); }

void StringComboboxControlAdapterT::SetText(const QString &aText)
{
    SuppressT suppress(*this);
    fBox->setEditText(aText);
}

int StringComboboxControlAdapterT::GetItemIndex() const { return fBox->currentIndex(); }

void StringComboboxControlAdapterT::SetItemIndex(int anIndex)
{
    if (fBox->count() == 0)
        return;
    if (anIndex < -1 || anIndex >= fBox->count())
        throw EListError(anIndex);
    SuppressT suppress(*this);
    fBox->setCurrentIndex(anIndex);
}

QStringList StringComboboxControlAdapterT::GetItems() const
{
    QStringList items;
    for (int i = 0; i < fBox->count(); ++i)
        items.append(fBox->itemText(i));
    return items;
}

int StringComboboxControlAdapterT::GetItemCount() const { return fBox->count(); }

QString StringComboboxControlAdapterT::GetItem(int anIndex) const
{
    if (anIndex < 0 || anIndex >= fBox->count())
        throw EListError(anIndex);
    return fBox->itemText(anIndex);
}

void StringComboboxControlAdapterT::ClearItems()
{
    SuppressT suppress(*this);
    fBox->clear();
    if (fBox->isEditable())
        fBox->setEditText(QString());
}

bool StringComboboxControlAdapterT::IsEmpty() const { return GetText().isEmpty(); }

void StringComboboxControlAdapterT::SetFocus()
{
    if (fBox && fBox->isEnabled())
        fBox->setFocus();
}

void StringComboboxControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    fBox->setCurrentIndex(-1);
    if (fBox->isEditable())
        fBox->setEditText(QString());
}

void StringComboboxControlAdapterT::SetEnabled(bool aValue)
{
    StringControlAdapterT::SetEnabled(aValue);
    fBox->setEnabled(aValue);
    SetBackgroundColor(StateColour(aValue));
}

void StringComboboxControlAdapterT::SetVisible(bool aValue)
{
    StringControlAdapterT::SetVisible(aValue);
    fBox->setVisible(aValue);
}

void StringComboboxControlAdapterT::SetColor(const QColor &aColour)
{
    StringControlAdapterT::SetColor(aColour);
    SetBackgroundColor(aColour);
}

void StringComboboxControlAdapterT::SetReadOnly(bool aFlag)
{
    StringControlAdapterT::SetReadOnly(aFlag);
    fBox->setEnabled(!aFlag);
    SetBackgroundColor(aFlag ? AdapterColours::btnFace() : AdapterColours::window());
}

void StringComboboxControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    PaintControlBackground(fBox, aColour);
    if (fBox && fBox->lineEdit())
        PaintControlBackground(fBox->lineEdit(), aColour);
}

void StringComboboxControlAdapterT::ItemsChanged()
{
    WidenDropDown(fBox);
}

StringEnumComboboxControlAdapterT::StringEnumComboboxControlAdapterT(QComboBox *aBox,
                                                                     std::unique_ptr<CaptionControlAdapterT> aCaption)
    : StringComboboxControlAdapterT(aBox, std::move(aCaption))
{
    SuppressT suppress(*this);
    aBox->setEditable(false);
    aBox->setCurrentIndex(-1);
}

QString StringEnumComboboxControlAdapterT::GetText() const
{
    return fBox->currentIndex() < 0 ? QString() : fBox->currentText();
}

bool StringEnumComboboxControlAdapterT::IsEmpty() const { return GetText().isEmpty(); }

void StringEnumComboboxControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    fBox->setCurrentIndex(-1);
}

void StringEnumComboboxControlAdapterT::SetText(const QString &aText)
{
    SuppressT suppress(*this);
    const QString wanted = aText.trimmed().toUpper();
    for (int i = 0; i < fBox->count(); ++i) {
        if (fBox->itemText(i).trimmed().toUpper() == wanted) {
            fBox->setCurrentIndex(i);
            return;
        }
    }
    // A fixed list cannot show a text that is not one of its items.
    fBox->setCurrentIndex(-1);
}

void StringEnumComboboxControlAdapterT::AddItem(const QString &aText)
{
    SuppressT suppress(*this);
    fBox->addItem(aText);
    WidenDropDown(fBox);
}

void StringEnumComboboxControlAdapterT::AddNumberItem(int aNumber)
{
    AddItem(QString::number(aNumber));
}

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
    return QStringLiteral("Herstellen standaard waarde (") + FloatToText(DefaultValue()) + QStringLiteral(")");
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

// ---------------------------------------------------------------------------
// Yes/no

CheckboxControlAdapterT::CheckboxControlAdapterT(QCheckBox *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : BooleanControlAdapterT(std::move(aCaption))
    , fBox(aBox)
{
    QObject::connect(aBox, &QCheckBox::clicked, this, [this] { controlChanged(); });
    watchFocus(aBox);
    Name = aBox->objectName();
}

bool CheckboxControlAdapterT::GetValue() const { return fBox && fBox->isChecked(); }

void CheckboxControlAdapterT::SetValue(bool aValue)
{
    SuppressT suppress(*this);
    fBox->setChecked(aValue);
}

void CheckboxControlAdapterT::SetFocus()
{
    if (fBox->isEnabled())
        fBox->setFocus();
}

QString CheckboxControlAdapterT::GetCaption() const { return fBox->text(); }
void CheckboxControlAdapterT::SetCaption(const QString &aText) { fBox->setText(aText); }

void CheckboxControlAdapterT::SetEnabled(bool aValue)
{
    BooleanControlAdapterT::SetEnabled(aValue);
    fBox->setEnabled(aValue);
}

void CheckboxControlAdapterT::SetVisible(bool aValue)
{
    BooleanControlAdapterT::SetVisible(aValue);
    fBox->setVisible(aValue);
}

void CheckboxControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    PaintControlBackground(fBox, aColour);
}

BooleanThruEnumerationControlAdapterT::BooleanThruEnumerationControlAdapterT(
    std::unique_ptr<EnumerationControlAdapterT> anInner, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : BooleanControlAdapterT(std::move(aCaption))
    , fDecorator(std::make_unique<BooleanEnumerationControlAdapterDecoratorT>(std::move(anInner), nullptr))
{
    takeOverEvents(*fDecorator);
    Name = QStringLiteral("BooleanThruEnumeration-") + fDecorator->Name;
}

BooleanThruEnumerationControlAdapterT::~BooleanThruEnumerationControlAdapterT() = default;

EnumerationControlAdapterDecoratorT &BooleanThruEnumerationControlAdapterT::Decorator() const { return *fDecorator; }
bool BooleanThruEnumerationControlAdapterT::GetValue() const { return fDecorator->GetValue() == 1; }
void BooleanThruEnumerationControlAdapterT::SetValue(bool aValue) { fDecorator->SetValue(aValue ? 1 : 0); }
bool BooleanThruEnumerationControlAdapterT::IsEmpty() const { return fDecorator->IsEmpty(); }
void BooleanThruEnumerationControlAdapterT::Clear() { fDecorator->Clear(); }

void BooleanThruEnumerationControlAdapterT::SetFocus()
{
    if (fDecorator->GetEnabled())
        fDecorator->SetFocus();
}

void BooleanThruEnumerationControlAdapterT::SetEnabled(bool aValue)
{
    BooleanControlAdapterT::SetEnabled(aValue);
    fDecorator->SetEnabled(aValue);
}

void BooleanThruEnumerationControlAdapterT::SetVisible(bool aValue)
{
    BooleanControlAdapterT::SetVisible(aValue);
    fDecorator->SetVisible(aValue);
}

void BooleanThruEnumerationControlAdapterT::SetReadOnly(bool aFlag)
{
    BooleanControlAdapterT::SetReadOnly(aFlag);
    fDecorator->SetReadOnly(aFlag);
}

// ---------------------------------------------------------------------------
// Enumeration choices

namespace {

// Remembers the selection, lets the items be rebuilt, and selects the old
// value again when it is still offered.
template <class Adapter, class Rebuild>
void applyAllowed(Adapter &anAdapter, ValueSetT &anAllowed, const ValueSetT &aSet, Rebuild aRebuild)
{
    const bool wasEmpty = anAdapter.IsEmpty();
    const int oldValue = wasEmpty ? 0 : anAdapter.GetValue();
    anAllowed = aSet;
    aRebuild();
    if (wasEmpty)
        anAdapter.Clear();
    else
        anAdapter.SetValue(oldValue);
}

// Unchecks every button of a set, also where Qt keeps one checked.
template <class Button>
void uncheckAll(const QList<Button *> &someButtons)
{
    for (Button *button : someButtons) {
        if (!button->isChecked())
            continue;
        const bool exclusive = button->autoExclusive();
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
}

template <class Child>
QList<Child *> directChildren(QWidget *aParent)
{
    QList<Child *> result;
    if (!aParent)
        return result;
    for (QObject *child : aParent->children())
        if (auto *typed = qobject_cast<Child *>(child))
            result.append(typed);
    return result;
}

} // namespace

ComboBoxControlAdapterT::ComboBoxControlAdapterT(QComboBox *aBox, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : EnumerationControlAdapterT(std::move(aCaption))
    , fBox(aBox)
{
    SuppressT suppress(*this);
    // Typing only selects items of the list.
    aBox->setEditable(false);
    QObject::connect(aBox, &QComboBox::currentIndexChanged, this, [this] { controlChanged(); });
    watchFocus(aBox);
    Name = aBox->objectName();
}

int ComboBoxControlAdapterT::GetValue() const
{
    if (!fEnumeration)
        return 0;
    return ValueAtSetPosition(*fEnumeration, fBox->currentIndex(), fAllowed);
}

void ComboBoxControlAdapterT::SetValue(int aValue)
{
    SuppressT suppress(*this);
    const int position = fEnumeration && fAllowed.contains(aValue)
        ? SetPositionOfValue(*fEnumeration, aValue, fAllowed)
        : -1;
    fBox->setCurrentIndex(position < fBox->count() ? position : -1);
}

void ComboBoxControlAdapterT::ApplyAllowedValues(const ValueSetT &aSet)
{
    SuppressT suppress(*this);
    applyAllowed(*this, fAllowed, aSet, [this] {
        QStringList names;
        if (fEnumeration)
            FillDisplayNamesForSet(*fEnumeration, fAllowed, names);
        fBox->clear();
        fBox->addItems(names);
        fBox->setCurrentIndex(-1);
    });
    WidenDropDown(fBox);
}

bool ComboBoxControlAdapterT::IsEmpty() const { return fBox->currentIndex() < 0; }

void ComboBoxControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    fBox->setCurrentIndex(-1);
}

void ComboBoxControlAdapterT::SetFocus()
{
    if (fBox->isEnabled())
        fBox->setFocus();
}

void ComboBoxControlAdapterT::SetEnabled(bool aValue)
{
    EnumerationControlAdapterT::SetEnabled(aValue);
    fBox->setEnabled(aValue);
    SetBackgroundColor(StateColour(aValue));
}

void ComboBoxControlAdapterT::SetVisible(bool aValue)
{
    EnumerationControlAdapterT::SetVisible(aValue);
    fBox->setVisible(aValue);
}

void ComboBoxControlAdapterT::SetColor(const QColor &aColour)
{
    EnumerationControlAdapterT::SetColor(aColour);
    SetBackgroundColor(aColour);
}

void ComboBoxControlAdapterT::SetBackgroundColor(const QColor &aColour)
{
    PaintControlBackground(fBox, aColour);
}

void ComboBoxControlAdapterT::ItemsChanged() { WidenDropDown(fBox); }

RadioGroupControlAdapterT::RadioGroupControlAdapterT(TRadioGroup *aGroup,
                                                     std::unique_ptr<CaptionControlAdapterT> aCaption)
    : EnumerationControlAdapterT(std::move(aCaption))
    , fGroup(aGroup)
{
    QObject::connect(aGroup, &TRadioGroup::itemClicked, this, [this] { controlChanged(); });
    watchFocus(aGroup);
    Name = aGroup->objectName();
}

int RadioGroupControlAdapterT::GetValue() const
{
    return fEnumeration ? ValueAtSetPosition(*fEnumeration, fGroup->itemIndex(), fAllowed) : 0;
}

void RadioGroupControlAdapterT::SetValue(int aValue)
{
    SuppressT suppress(*this);
    if (!fEnumeration || !fAllowed.contains(aValue)) {
        Clear();
        return;
    }
    fGroup->setItemIndex(SetPositionOfValue(*fEnumeration, aValue, fAllowed));
}

void RadioGroupControlAdapterT::ApplyAllowedValues(const ValueSetT &aSet)
{
    SuppressT suppress(*this);
    applyAllowed(*this, fAllowed, aSet, [this] {
        QStringList names;
        if (fEnumeration)
            FillDisplayNamesForSet(*fEnumeration, fAllowed, names);
        fGroup->setItems(names);
    });
}

bool RadioGroupControlAdapterT::IsEmpty() const { return fGroup->itemIndex() < 0; }

void RadioGroupControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    fGroup->setItemIndex(-1);
}

void RadioGroupControlAdapterT::SetFocus() { fGroup->setFocus(); }

void RadioGroupControlAdapterT::SetEnabled(bool aValue)
{
    EnumerationControlAdapterT::SetEnabled(aValue);
    fGroup->setEnabled(aValue);
}

void RadioGroupControlAdapterT::SetVisible(bool aValue)
{
    EnumerationControlAdapterT::SetVisible(aValue);
    fGroup->setVisible(aValue);
}

RadioPanelControlAdapterT::RadioPanelControlAdapterT(QFrame *aPanel, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : EnumerationControlAdapterT(std::move(aCaption))
    , fPanel(aPanel)
{
    for (QRadioButton *button : Buttons())
        hookButton(button);
    watchFocus(aPanel);
    Name = aPanel->objectName();
}

void RadioPanelControlAdapterT::hookButton(QRadioButton *aButton)
{
    QObject::connect(aButton, &QRadioButton::clicked, this, [this] { controlChanged(); });
}

QList<QRadioButton *> RadioPanelControlAdapterT::Buttons() const { return directChildren<QRadioButton>(fPanel); }

int RadioPanelControlAdapterT::checkedPosition() const
{
    const auto buttons = Buttons();
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            return i;
    return -1;
}

int RadioPanelControlAdapterT::GetValue() const
{
    return fEnumeration ? ValueAtSetPosition(*fEnumeration, checkedPosition(), fAllowed) : 0;
}

void RadioPanelControlAdapterT::SetValue(int aValue)
{
    SuppressT suppress(*this);
    if (!fEnumeration || !fAllowed.contains(aValue)) {
        Clear();
        return;
    }
    const auto buttons = Buttons();
    const int position = SetPositionOfValue(*fEnumeration, aValue, fAllowed);
    if (position >= 0 && position < buttons.size())
        buttons.at(position)->setChecked(true);
}

void RadioPanelControlAdapterT::ApplyAllowedValues(const ValueSetT &aSet)
{
    SuppressT suppress(*this);
    applyAllowed(*this, fAllowed, aSet, [this] {
        auto buttons = Buttons();
        // Only buttons standing in one column are laid out anew.
        bool oneColumn = true;
        for (QRadioButton *button : buttons)
            oneColumn = oneColumn && button->x() == buttons.first()->x();
        const int c = CountSetMembers(fAllowed);
        while (buttons.size() < c) {
            auto *button = new QRadioButton(fPanel);
            button->setGeometry(10, button->y(), fPanel->width() - 20, button->sizeHint().height());
            hookButton(button);
            buttons.append(button);
        }
        const int height = fPanel->height();
        for (int i = 0; i < buttons.size(); ++i) {
            QRadioButton *button = buttons.at(i);
            if (i >= c || !fEnumeration) {
                button->setVisible(false);
                continue;
            }
            button->setVisible(true);
            button->setText(fEnumeration->displayNameForValue(ValueAtSetPosition(*fEnumeration, i, fAllowed)));
            if (oneColumn && c > 0) {
                const double s = std::nearbyint(double(height - 10) / c);
                const int top = s > 20 ? i * 20 + 5 : i * int(std::nearbyint(double(height) / c)) + 5;
                button->move(button->x(), top);
            }
        }
    });
}

bool RadioPanelControlAdapterT::IsEmpty() const { return checkedPosition() < 0; }

void RadioPanelControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    uncheckAll(Buttons());
}

void RadioPanelControlAdapterT::SetFocus()
{
    const auto buttons = Buttons();
    const int position = checkedPosition();
    if (position >= 0)
        buttons.at(position)->setFocus();
    else if (!buttons.isEmpty())
        buttons.first()->setFocus();
    else
        fPanel->setFocus();
}

void RadioPanelControlAdapterT::SetEnabled(bool aValue)
{
    EnumerationControlAdapterT::SetEnabled(aValue);
    fPanel->setEnabled(aValue);
    for (QRadioButton *button : Buttons())
        button->setEnabled(aValue);
}

void RadioPanelControlAdapterT::SetVisible(bool aValue)
{
    EnumerationControlAdapterT::SetVisible(aValue);
    fPanel->setVisible(aValue);
}

CheckPanelControlAdapterT::CheckPanelControlAdapterT(QFrame *aPanel, std::unique_ptr<CaptionControlAdapterT> aCaption)
    : EnumerationControlAdapterT(std::move(aCaption))
    , fPanel(aPanel)
{
    for (QCheckBox *box : Boxes())
        QObject::connect(box, &QCheckBox::clicked, this, [this] { controlChanged(); });
    watchFocus(aPanel);
    Name = aPanel->objectName();
}

QList<QCheckBox *> CheckPanelControlAdapterT::Boxes() const { return directChildren<QCheckBox>(fPanel); }

int CheckPanelControlAdapterT::GetValue() const
{
    const auto boxes = Boxes();
    int position = -1;
    for (int i = 0; i < boxes.size() && position < 0; ++i)
        if (boxes.at(i)->isChecked())
            position = i;
    return fEnumeration ? ValueAtSetPosition(*fEnumeration, position, fAllowed) : 0;
}

void CheckPanelControlAdapterT::SetValue(int aValue)
{
    SuppressT suppress(*this);
    if (!fEnumeration || !fAllowed.contains(aValue)) {
        Clear();
        return;
    }
    const auto boxes = Boxes();
    const int position = SetPositionOfValue(*fEnumeration, aValue, fAllowed);
    if (position >= 0 && position < boxes.size())
        boxes.at(position)->setChecked(true);
}

void CheckPanelControlAdapterT::ApplyAllowedValues(const ValueSetT &aSet)
{
    SuppressT suppress(*this);
    applyAllowed(*this, fAllowed, aSet, [this] {
        const auto boxes = Boxes();
        const int c = CountSetMembers(fAllowed);
        for (int i = 0; i < boxes.size(); ++i) {
            const bool shown = i < c && fEnumeration;
            boxes.at(i)->setVisible(shown);
            if (shown)
                boxes.at(i)->setText(
                    fEnumeration->displayNameForValue(ValueAtSetPosition(*fEnumeration, i, fAllowed)));
        }
    });
}

ValueSetT CheckPanelControlAdapterT::GetCheckedValues() const
{
    ValueSetT result;
    if (!fEnumeration)
        return result;
    const auto boxes = Boxes();
    for (int i = 0; i < boxes.size(); ++i) {
        const QCheckBox *box = boxes.at(i);
        if (!box->isHidden() && box->isEnabled() && box->isChecked())
            result.include(ValueAtSetPosition(*fEnumeration, i, fAllowed));
    }
    return result;
}

bool CheckPanelControlAdapterT::IsEmpty() const
{
    for (QCheckBox *box : Boxes())
        if (box->isChecked())
            return false;
    return true;
}

void CheckPanelControlAdapterT::Clear()
{
    SuppressT suppress(*this);
    for (QCheckBox *box : Boxes())
        box->setChecked(false);
}

void CheckPanelControlAdapterT::SetFocus()
{
    const auto boxes = Boxes();
    if (!boxes.isEmpty())
        boxes.first()->setFocus();
    else
        fPanel->setFocus();
}

void CheckPanelControlAdapterT::SetEnabled(bool aValue)
{
    EnumerationControlAdapterT::SetEnabled(aValue);
    fPanel->setEnabled(aValue);
    for (QCheckBox *box : Boxes())
        box->setEnabled(aValue);
}

void CheckPanelControlAdapterT::SetVisible(bool aValue)
{
    EnumerationControlAdapterT::SetVisible(aValue);
    fPanel->setVisible(aValue);
}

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

// ---------------------------------------------------------------------------
// Images

MaatschappijImageControlAdapterT::MaatschappijImageControlAdapterT(TImage *anImage,
                                                                   std::unique_ptr<CaptionControlAdapterT> aCaption)
    : ImageControlAdapterT(std::move(aCaption))
    , fImage(anImage)
{
    Name = anImage->objectName();
}

void MaatschappijImageControlAdapterT::SetFileName(const QString &aName)
{
    ImageControlAdapterT::SetFileName(aName);
    if (aName.isEmpty() || !QFileInfo::exists(aName))
        return;
    QPixmap picture;
    if (picture.load(aName))
        fImage->setPixmap(picture);
}

QPixmap MaatschappijImageControlAdapterT::GetPicture() const
{
    return fImage ? fImage->pixmap() : QPixmap();
}

void MaatschappijImageControlAdapterT::SetPicture(const QPixmap *aPicture)
{
    if (aPicture) {
        fImage->setPixmap(*aPicture);
        return;
    }
    fImage->clear();
    SetFileName(QString());
}

void MaatschappijImageControlAdapterT::Repaint()
{
    if (fImage)
        fImage->repaint();
}
