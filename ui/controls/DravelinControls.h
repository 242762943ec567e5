#pragma once

#include "core/base/Types.h"

#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>

#include <optional>

class QAction;
class QPushButton;

// The drop-down calculator of the number edits: digits, the four operations
// and "C"; "=" takes the result into the edit and closes the calculator.
class TCalculatorPopupT : public QFrame
{
    Q_OBJECT
public:
    explicit TCalculatorPopupT(QWidget *aParent);

    // Starts with the value the edit holds.
    void start(double aValue, int aPrecision);
    QString displayText() const;
    // One button of the calculator by its caption ("7", ",", "+", "=", "C").
    void press(const QString &aKey);
    QPushButton *button(const QString &aKey) const;

signals:
    void resultTaken(double aValue);

protected:
    void keyPressEvent(QKeyEvent *anEvent) override;

private:
    double entry() const;
    void applyPending();
    void showNumber(double aValue);

    class QLineEdit *fDisplay;
    QList<QPushButton *> fButtons;
    QString fEntry;
    double fAccumulator = 0;
    QChar fPending;
    bool fNewEntry = true;
    int fPrecision = 8;
};

// Base of the number edits: number formats in Dutch notation (decimal comma,
// thousands point), the drop-down calculator, and the rounding of every new
// value: with Decimals 0 or less the fraction is cut off toward zero, with 1
// to 6 decimals it is rounded half to even, from 7 on it stays. No locale
// state of the process is used or changed.
class TQDWCustomNumEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TQDWCustomNumEdit(QWidget *aParent = nullptr);

    bool ShowCurrency() const { return fShowCurrency; }
    void setShowCurrency(bool aValue);
    bool ShowDecimals() const { return fShowDecimals; }
    void setShowDecimals(bool aValue);
    bool ShowCalculator() const { return fShowCalculator; }
    void setShowCalculator(bool aValue);
    int Decimals() const { return fDecimals; }
    void setDecimals(int aValue);
    int Digits() const { return fDigits; }
    void setDigits(int aValue);
    // Whether the display format shows thousands separators.
    bool thousandsSeparator() const { return fThousands; }
    void setThousandsSeparator(bool aValue);

    // A value that stands for a meaning rather than a number (999 months:
    // "onbepaald"): shown as that text while not being typed, and kept as
    // the value.
    void setSpecialValueText(double aValue, const QString &aText);

    // The value; nullopt while the edit is empty.
    std::optional<double> EditValue() const { return fValue; }
    void setEditValue(std::optional<double> aValue);

    // The formats in number-format notation ("€ ,0;€ -,0", "0.00").
    const QString &displayFormat() const { return fDisplayFormat; }
    const QString &editFormat() const { return fEditFormat; }
    // A value as the display or the edit format shows it.
    QString formatValue(double aValue, bool anEditing) const;

    // Reads the text being typed into the value.
    void postEditValue();
    TCalculatorPopupT *calculator() const { return fCalculator; }
    QAction *calculatorButton() const { return fCalculatorAction; }
    void showCalculator();

signals:
    void OnChange(QObject *aSender);

protected:
    void ApplyFormats();
    void RoundToDecimals();
    void focusInEvent(QFocusEvent *anEvent) override;
    void focusOutEvent(QFocusEvent *anEvent) override;
    void keyPressEvent(QKeyEvent *anEvent) override;

private:
    QString buildFormat(bool anEditing) const;
    void showValue();
    void textEdited(const QString &aText);

    bool fShowCurrency = false;
    bool fShowDecimals = true;
    bool fShowCalculator = false;
    int fDecimals = 0;
    int fDigits = 8;
    bool fThousands = false;
    std::optional<double> fValue;
    std::optional<double> fSpecialValue;
    QString fSpecialText;
    QString fDisplayFormat;
    QString fEditFormat;
    bool fShowingValue = false;
    QAction *fCalculatorAction = nullptr;
    TCalculatorPopupT *fCalculator = nullptr;
};

// Numbers with two decimals, no currency and no thousands separators.
class TNumericEditEx : public TQDWCustomNumEdit
{
    Q_OBJECT
public:
    explicit TNumericEditEx(QWidget *aParent = nullptr);
    // Reading first takes over the text being typed; 0 while empty.
    double Value();
    void setValue(double aValue);
};

class TNumericEdit : public TNumericEditEx
{
    Q_OBJECT
public:
    using TNumericEditEx::TNumericEditEx;
};

// Amounts in whole euros: "€ 1.235", with the calculator button; empty
// after creation.
class TEuroControlEx : public TQDWCustomNumEdit
{
    Q_OBJECT
public:
    explicit TEuroControlEx(QWidget *aParent = nullptr);
    double Value() const { return GetFloatValue(); }
    double GetFloatValue() const;
    void SetFloatValue(double aValue);
    bool IsEmpty() const { return text().isEmpty(); }
    void Clear();
};

class EuroControlT : public TEuroControlEx
{
    Q_OBJECT
public:
    using TEuroControlEx::TEuroControlEx;
};

// A plain right-aligned edit for amounts: E and F can stand for other
// characters (none by default: the keys are swallowed), and a typed "," or
// "." becomes the decimal comma.
class EuroEditT : public QLineEdit
{
    Q_OBJECT
public:
    explicit EuroEditT(QWidget *aParent = nullptr);
    void setReplacementForE(QChar aChar) { fReplacementE = aChar; }
    void setReplacementForF(QChar aChar) { fReplacementF = aChar; }

signals:
    void OnBoundsChanged(QObject *aSender);

protected:
    void keyPressEvent(QKeyEvent *anEvent) override;
    void resizeEvent(QResizeEvent *anEvent) override;
    void moveEvent(QMoveEvent *anEvent) override;

private:
    QChar fReplacementE;
    QChar fReplacementF;
};

// A date edit on Qt's date editor with its drop-down calendar (week numbers
// shown), with the property names of TDateEdit. It can be empty: the day
// before the lowest date stands for "no date" and shows as empty text.
class TQDWCustomDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit TQDWCustomDateEdit(QWidget *aParent = nullptr);

    TDateTime Datum() const;
    // 0 empties the edit.
    void setDatum(TDateTime aDate);
    bool IsNull() const;
    // True empties the edit; false does nothing.
    void setIsNull(bool aValue);
    QString Tekst() const;
    bool ToonButton() const { return calendarPopup(); }
    void setToonButton(bool aValue) { setCalendarPopup(aValue); }
    TDateTime MinDatum() const;
    void setMinDatum(TDateTime aDate);
    TDateTime MaxDatum() const;
    void setMaxDatum(TDateTime aDate);

signals:
    void OnChange(QObject *aSender);

private:
    QDate nullMarker() const { return minimumDate(); }
};

class TQDWDateEdit : public TQDWCustomDateEdit
{
    Q_OBJECT
public:
    using TQDWCustomDateEdit::TQDWCustomDateEdit;
};
