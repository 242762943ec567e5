#include "ui/controls/DravelinControls.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

const QString kEuroPrefix = QStringLiteral("€ ");

// A number in Dutch notation: decimal comma, thousands point when asked.
QString dutchNumber(double aValue, int aDecimals, bool aThousands)
{
    const QString plain = QString::number(std::fabs(aValue), 'f', aDecimals);
    QString whole = plain.section(u'.', 0, 0);
    const QString fraction = aDecimals > 0 ? plain.section(u'.', 1, 1) : QString();
    if (aThousands) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, u'.');
    }
    QString result = aDecimals > 0 ? whole + u',' + fraction : whole;
    const bool zero = std::all_of(plain.cbegin(), plain.cend(),
                                  [](QChar c) { return c == u'0' || c == u'.'; });
    return aValue < 0 && !zero ? u'-' + result : result;
}

// Typed text back to a value: the comma is the decimal separator, points
// group thousands; the euro sign and blanks are ignored.
std::optional<double> parseDutchNumber(QString aText)
{
    aText.remove(QStringLiteral("€"));
    aText.remove(u' ');
    aText.remove(QChar(0xA0));
    aText.remove(u'.');
    aText.replace(u',', u'.');
    if (aText.isEmpty() || aText == QLatin1String("-"))
        return std::nullopt;
    bool ok = false;
    const double value = aText.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isNumberKey(QChar aChar)
{
    return aChar.isDigit() || aChar == u',' || aChar == u'-';
}

const char *const kCalculatorKeys[] = {"7", "8", "9", "/", "4", "5", "6", "*",
                                       "1", "2", "3", "-", "0", ",", "=", "+"};

} // namespace

// ---------------------------------------------------------------------------

TCalculatorPopupT::TCalculatorPopupT(QWidget *aParent)
    : QFrame(aParent, Qt::Popup), fDisplay(new QLineEdit(this))
{
    setObjectName(QStringLiteral("calculator"));
    setFrameShape(QFrame::Box);
    fDisplay->setReadOnly(true);
    fDisplay->setAlignment(Qt::AlignRight);
    fDisplay->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(2);
    layout->addWidget(fDisplay, 0, 0, 1, 3);
    auto addButton = [this, layout](const QString &aKey, int aRow, int aColumn) {
        auto *button = new QPushButton(aKey, this);
        button->setFixedSize(30, 24);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, aKey] { press(aKey); });
        layout->addWidget(button, aRow, aColumn);
        fButtons.append(button);
    };
    addButton(QStringLiteral("C"), 0, 3);
    int index = 0;
    for (const char *key : kCalculatorKeys) {
        addButton(QString::fromLatin1(key), 1 + index / 4, index % 4);
        ++index;
    }
    adjustSize();
}

QPushButton *TCalculatorPopupT::button(const QString &aKey) const
{
    for (QPushButton *button : fButtons) {
        if (button->text() == aKey)
            return button;
    }
    return nullptr;
}

void TCalculatorPopupT::start(double aValue, int aPrecision)
{
    fPrecision = std::max(1, aPrecision);
    fPending = QChar();
    fNewEntry = true;
    showNumber(aValue);
}

QString TCalculatorPopupT::displayText() const
{
    return fDisplay->text();
}

double TCalculatorPopupT::entry() const
{
    return parseDutchNumber(fEntry).value_or(0.0);
}

void TCalculatorPopupT::showNumber(double aValue)
{
    // The calculator works to its precision in significant digits.
    aValue = QString::number(aValue, 'g', fPrecision).toDouble();
    fAccumulator = aValue;
    QString text = QString::number(aValue, 'g', fPrecision);
    text.replace(u'.', u',');
    fEntry = text;
    fDisplay->setText(text);
}

void TCalculatorPopupT::applyPending()
{
    if (fPending.isNull()) {
        showNumber(entry());
        return;
    }
    const double operand = entry();
    double result = fAccumulator;
    switch (fPending.unicode()) {
    case u'+': result += operand; break;
    case u'-': result -= operand; break;
    case u'*': result *= operand; break;
    case u'/': result = operand == 0 ? 0 : result / operand; break;
    default: break;
    }
    showNumber(result);
}

void TCalculatorPopupT::press(const QString &aKey)
{
    const QChar key = aKey.isEmpty() ? QChar() : aKey.at(0);
    if (key.isDigit() || key == u',') {
        if (fNewEntry) {
            fEntry = key == u',' ? QStringLiteral("0") : QString();
            fNewEntry = false;
        }
        if (key != u',' || !fEntry.contains(u','))
            fEntry.append(key);
        fDisplay->setText(fEntry);
    } else if (key == u'+' || key == u'-' || key == u'*' || key == u'/') {
        if (!fNewEntry || fPending.isNull())
            applyPending();
        fPending = key;
        fNewEntry = true;
    } else if (key == u'=') {
        if (!fNewEntry || fPending.isNull())
            applyPending();
        fPending = QChar();
        fNewEntry = true;
        hide();
        emit resultTaken(fAccumulator);
    } else if (key == u'C') {
        start(0, fPrecision);
    }
}

void TCalculatorPopupT::keyPressEvent(QKeyEvent *anEvent)
{
    switch (anEvent->key()) {
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: press(QStringLiteral("=")); return;
    case Qt::Key_Backspace:
        if (!fNewEntry && !fEntry.isEmpty()) {
            fEntry.chop(1);
            fDisplay->setText(fEntry);
        }
        return;
    default: break;
    }
    const QString text = anEvent->text() == QLatin1String(".") ? QStringLiteral(",") : anEvent->text();
    if (text.size() == 1 && (text.at(0).isDigit() || QStringLiteral(",+-*/=cC").contains(text.at(0)))) {
        press(text.toUpper());
        return;
    }
    QFrame::keyPressEvent(anEvent);
}

// ---------------------------------------------------------------------------

TQDWCustomNumEdit::TQDWCustomNumEdit(QWidget *aParent)
    : QLineEdit(aParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fCalculator = new TCalculatorPopupT(this);
    fCalculatorAction = addAction(GlyphIcon(QStringLiteral("calculator"), 16), QLineEdit::TrailingPosition);
    fCalculatorAction->setObjectName(QStringLiteral("calculatorButton"));
    connect(fCalculatorAction, &QAction::triggered, this, &TQDWCustomNumEdit::showCalculator);
    connect(fCalculator, &TCalculatorPopupT::resultTaken, this,
            [this](double aValue) { setEditValue(aValue); });
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
    connect(this, &QLineEdit::textEdited, this, &TQDWCustomNumEdit::textEdited);
    setShowCalculator(false);
    ApplyFormats();
}

void TQDWCustomNumEdit::setShowCurrency(bool aValue)
{
    if (aValue != fShowCurrency) {
        fShowCurrency = aValue;
        ApplyFormats();
    }
}

void TQDWCustomNumEdit::setShowDecimals(bool aValue)
{
    if (aValue != fShowDecimals) {
        fShowDecimals = aValue;
        ApplyFormats();
    }
}

void TQDWCustomNumEdit::setDecimals(int aValue)
{
    if (aValue != fDecimals) {
        fDecimals = aValue;
        ApplyFormats();
    }
}

void TQDWCustomNumEdit::setDigits(int aValue)
{
    if (aValue != fDigits) {
        fDigits = aValue;
        ApplyFormats();
    }
}

void TQDWCustomNumEdit::setShowCalculator(bool aValue)
{
    fShowCalculator = aValue;
    fCalculatorAction->setVisible(aValue);
}

void TQDWCustomNumEdit::setThousandsSeparator(bool aValue)
{
    fThousands = aValue;
}

QString TQDWCustomNumEdit::buildFormat(bool anEditing) const
{
    const QString prefix = fShowCurrency && !anEditing ? kEuroPrefix : QString();
    const QString marker = fThousands && !anEditing ? QStringLiteral(",") : QString();
    if (fDecimals > 0 && fShowDecimals) {
        const QString zeros(fDecimals, u'0');
        if (anEditing)
            return QStringLiteral("0.") + zeros;
        return prefix + marker + QStringLiteral("0.") + zeros + u';' + prefix + u'-' + marker
               + QStringLiteral("0.") + zeros;
    }
    if (anEditing)
        return QStringLiteral("0");
    return prefix + marker + QStringLiteral("0;") + prefix + u'-' + marker + u'0';
}

void TQDWCustomNumEdit::ApplyFormats()
{
    fDisplayFormat = buildFormat(false);
    fEditFormat = buildFormat(true);
    setToolTip(fEditFormat);
    showValue();
}

void TQDWCustomNumEdit::setSpecialValueText(double aValue, const QString &aText)
{
    fSpecialValue = aValue;
    fSpecialText = aText;
    showValue();
}

QString TQDWCustomNumEdit::formatValue(double aValue, bool anEditing) const
{
    if (!std::isfinite(aValue))
        return QString();
    if (!anEditing && fSpecialValue && aValue == *fSpecialValue)
        return fSpecialText;
    const int decimals = fDecimals > 0 && fShowDecimals ? fDecimals : 0;
    const QString prefix = fShowCurrency && !anEditing ? kEuroPrefix : QString();
    return prefix + dutchNumber(aValue, decimals, fThousands && !anEditing);
}

void TQDWCustomNumEdit::showValue()
{
    fShowingValue = true;
    setText(fValue ? formatValue(*fValue, hasFocus()) : QString());
    fShowingValue = false;
}

void TQDWCustomNumEdit::setEditValue(std::optional<double> aValue)
{
    // An undefined amount (NaN, infinite) shows as an empty edit, as no
    // amount at all, never as "nan".
    if (aValue && !std::isfinite(*aValue))
        aValue.reset();
    fValue = aValue;
    RoundToDecimals();
    showValue();
}

void TQDWCustomNumEdit::RoundToDecimals()
{
    if (!fValue)
        return;
    double value = *fValue;
    if (fDecimals <= 0)
        value = std::trunc(value);
    else if (fDecimals <= 6)
        value = RoundHalfEven(value, fDecimals);
    fValue = value == 0.0 ? 0.0 : value;
}

void TQDWCustomNumEdit::textEdited(const QString &aText)
{
    Q_UNUSED(aText);
    postEditValue();
}

void TQDWCustomNumEdit::postEditValue()
{
    // Only text being typed is read back; the shown (display-format) text
    // may carry fewer decimals than the value.
    if (fShowingValue || !hasFocus())
        return;
    fValue = parseDutchNumber(text());
    RoundToDecimals();
}

void TQDWCustomNumEdit::showCalculator()
{
    postEditValue();
    fCalculator->start(fValue.value_or(0.0), fDigits + fDecimals);
    fCalculator->move(mapToGlobal(QPoint(width() - fCalculator->width(), height())));
    fCalculator->show();
}

void TQDWCustomNumEdit::focusInEvent(QFocusEvent *anEvent)
{
    QLineEdit::focusInEvent(anEvent);
    showValue();
    // After the click that brought the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void TQDWCustomNumEdit::focusOutEvent(QFocusEvent *anEvent)
{
    // Every edit was read into the value already (textEdited).
    QLineEdit::focusOutEvent(anEvent);
    if (anEvent->reason() != Qt::PopupFocusReason)
        showValue();
}

void TQDWCustomNumEdit::keyPressEvent(QKeyEvent *anEvent)
{
    if (anEvent->key() == Qt::Key_Return || anEvent->key() == Qt::Key_Enter) {
        postEditValue();
        showValue();
        selectAll();
        QLineEdit::keyPressEvent(anEvent);
        return;
    }
    const QString text = anEvent->text();
    if (text == QLatin1String(".")) {
        // The numeric keypad's point is the decimal comma in Dutch notation.
        QKeyEvent comma(anEvent->type(), Qt::Key_Comma, anEvent->modifiers(), QStringLiteral(","));
        QLineEdit::keyPressEvent(&comma);
        return;
    }
    if (!text.isEmpty() && text.at(0).unicode() >= u' ' && !isNumberKey(text.at(0)))
        return;
    QLineEdit::keyPressEvent(anEvent);
}

// ---------------------------------------------------------------------------

TNumericEditEx::TNumericEditEx(QWidget *aParent)
    : TQDWCustomNumEdit(aParent)
{
    setThousandsSeparator(false);
    setShowCalculator(false);
    setDecimals(2);
    setShowCurrency(false);
    clear();
}

double TNumericEditEx::Value()
{
    postEditValue();
    return EditValue().value_or(0.0);
}

void TNumericEditEx::setValue(double aValue)
{
    setEditValue(aValue);
}

TEuroControlEx::TEuroControlEx(QWidget *aParent)
    : TQDWCustomNumEdit(aParent)
{
    setThousandsSeparator(true);
    setShowCalculator(true);
    setDecimals(0);
    setShowCurrency(true);
    Clear();
}

double TEuroControlEx::GetFloatValue() const
{
    return EditValue().value_or(0.0);
}

void TEuroControlEx::SetFloatValue(double aValue)
{
    setEditValue(aValue);
}

void TEuroControlEx::Clear()
{
    setEditValue(std::nullopt);
    clear();
}

// ---------------------------------------------------------------------------

EuroEditT::EuroEditT(QWidget *aParent)
    : QLineEdit(aParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void EuroEditT::keyPressEvent(QKeyEvent *anEvent)
{
    QString text = anEvent->text();
    if (text.size() == 1) {
        const QChar typed = text.at(0).toUpper();
        if (typed == u'E' || typed == u'F') {
            const QChar replacement = typed == u'E' ? fReplacementE : fReplacementF;
            if (replacement.isNull())
                return;
            text = QString(replacement);
        }
        if (text == QLatin1String(",") || text == QLatin1String("."))
            text = QStringLiteral(",");
        if (text != anEvent->text()) {
            QKeyEvent replaced(anEvent->type(), 0, anEvent->modifiers(), text);
            QLineEdit::keyPressEvent(&replaced);
            return;
        }
    }
    QLineEdit::keyPressEvent(anEvent);
}

void EuroEditT::resizeEvent(QResizeEvent *anEvent)
{
    QLineEdit::resizeEvent(anEvent);
    emit OnBoundsChanged(this);
}

void EuroEditT::moveEvent(QMoveEvent *anEvent)
{
    QLineEdit::moveEvent(anEvent);
    emit OnBoundsChanged(this);
}

// ---------------------------------------------------------------------------

TQDWCustomDateEdit::TQDWCustomDateEdit(QWidget *aParent)
    : QDateEdit(aParent)
{
    setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    setCalendarPopup(true);
    calendarWidget()->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    setSpecialValueText(QStringLiteral(" "));
    setDateRange(QDate(1799, 1, 1).addDays(-1), QDate(CurrentYear() + 100, 1, 1));
    resize(81, height());
    connect(this, &QDateEdit::dateChanged, this, [this] { emit OnChange(this); });
    setIsNull(true);
}

TDateTime TQDWCustomDateEdit::Datum() const
{
    return IsNull() ? 0 : DateFromQDate(date());
}

void TQDWCustomDateEdit::setDatum(TDateTime aDate)
{
    if (aDate == 0)
        setIsNull(true);
    else
        setDate(QDateFromDate(aDate));
}

bool TQDWCustomDateEdit::IsNull() const
{
    return date() == nullMarker();
}

void TQDWCustomDateEdit::setIsNull(bool aValue)
{
    if (aValue)
        setDate(nullMarker());
}

QString TQDWCustomDateEdit::Tekst() const
{
    return IsNull() ? QString() : text();
}

TDateTime TQDWCustomDateEdit::MinDatum() const
{
    return DateFromQDate(minimumDate().addDays(1));
}

void TQDWCustomDateEdit::setMinDatum(TDateTime aDate)
{
    const bool wasNull = IsNull();
    setMinimumDate(QDateFromDate(aDate).addDays(-1));
    if (wasNull)
        setIsNull(true);
}

TDateTime TQDWCustomDateEdit::MaxDatum() const
{
    return DateFromQDate(maximumDate());
}

void TQDWCustomDateEdit::setMaxDatum(TDateTime aDate)
{
    setMaximumDate(QDateFromDate(aDate));
}
