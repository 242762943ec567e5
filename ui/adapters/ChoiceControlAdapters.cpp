#include "ui/adapters/ControlAdapters.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "core/platform/Log.h"
#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/WeergaveNamen.h"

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
        // The value goes by the position: the names may read as the adviser
        // reads them ("Annuïtair dalend").
        for (QString &naam : names)
            naam = WeergaveNaam(naam);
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

