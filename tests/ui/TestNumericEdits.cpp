#include "ui/controls/DravelinControls.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A window holding the edit under test and a second edit to leave to.
template <class EditT>
class EditWindowT
{
public:
    EditWindowT()
    {
        auto *layout = new QVBoxLayout(&fWindow);
        edit = new EditT(&fWindow);
        fOther = new QLineEdit(&fWindow);
        layout->addWidget(edit);
        layout->addWidget(fOther);
        fWindow.show();
        QApplication::setActiveWindow(&fWindow);
        (void)QTest::qWaitForWindowActive(&fWindow);
        edit->setFocus();
    }
    void type(const QString &aText)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, aText);
    }
    void leave() { fOther->setFocus(Qt::TabFocusReason); }

    EditT *edit = nullptr;

private:
    QWidget fWindow;
    QLineEdit *fOther = nullptr;
};

struct EntryRowT
{
    int decimals;
    const char *typed;
    double stored;
    const char *shown; // after leaving the edit
};

} // namespace

TEST(NumericEditsTest, TypedNumbersAreRoundedOnEntry)
{
    const EntryRowT table[] = {
        {2, "0,125", 0.12, "0,12"},    // 12.5 to the even 12
        {2, "0,375", 0.38, "0,38"},    // 37.5 to the even 38
        {2, "2,675", 2.68, "2,68"},    // the decimal tie, not its binary neighbour
        {2, "-0,125", -0.12, "-0,12"},
        {2, "1234,5", 1234.5, "1234,50"},
        {2, "1.5", 1.5, "1,50"},       // the keypad point is the decimal comma
        {1, "0,25", 0.2, "0,2"},
        {1, "0,35", 0.4, "0,4"},
        {0, "2,5", 2, "2"},            // no decimals: cut, not rounded
        {0, "-2,5", -2, "-2"},
        {7, "0,12345678", 0.12345678, "0,1234568"}, // many decimals: the value stays
    };
    for (const EntryRowT &row : table) {
        SCOPED_TRACE(row.typed);
        EditWindowT<TNumericEdit> window;
        window.edit->setDecimals(row.decimals);
        window.type(QString::fromUtf8(row.typed));
        EXPECT_DOUBLE_EQ(window.edit->Value(), row.stored);
        window.leave();
        EXPECT_EQ(window.edit->text(), QString::fromUtf8(row.shown));
        EXPECT_DOUBLE_EQ(window.edit->Value(), row.stored);
    }
}

TEST(NumericEditsTest, EuroEditCutsTheFraction)
{
    const EntryRowT table[] = {
        {0, "1234,56", 1234, "€ 1.234"},
        {0, "-7,9", -7, "€ -7"},
        {0, "1234567", 1234567, "€ 1.234.567"},
        {0, "0,99", 0, "€ 0"},
        {0, "-0,5", 0, "€ 0"},
    };
    for (const EntryRowT &row : table) {
        SCOPED_TRACE(row.typed);
        EditWindowT<EuroControlT> window;
        window.type(QString::fromUtf8(row.typed));
        EXPECT_DOUBLE_EQ(window.edit->Value(), row.stored);
        window.leave();
        EXPECT_EQ(window.edit->text(), QString::fromUtf8(row.shown));
        // Back in the edit the plain edit format shows.
        window.edit->setFocus();
        EXPECT_EQ(window.edit->text(), QString::number(row.stored, 'f', 0));
    }
}

TEST(NumericEditsTest, OtherKeysAreSwallowed)
{
    EditWindowT<TNumericEdit> window;
    window.type(QStringLiteral("1a2b,x5"));
    EXPECT_EQ(window.edit->text(), QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(window.edit->Value(), 12.5);
}

TEST(NumericEditsTest, EuroControlStartsEmpty)
{
    EuroControlT edit;
    EXPECT_FALSE(edit.EditValue().has_value());
    EXPECT_DOUBLE_EQ(edit.Value(), 0);
    EXPECT_TRUE(edit.IsEmpty());
    EXPECT_TRUE(edit.ShowCalculator());
    edit.SetFloatValue(12);
    EXPECT_FALSE(edit.IsEmpty());
    edit.Clear();
    EXPECT_TRUE(edit.IsEmpty());
    EXPECT_FALSE(edit.EditValue().has_value());
}

TEST(NumericEditsTest, FormatsOfBothEdits)
{
    EuroControlT euro;
    EXPECT_EQ(euro.displayFormat(), QStringLiteral("€ ,0;€ -,0"));
    EXPECT_EQ(euro.editFormat(), QStringLiteral("0"));
    EXPECT_EQ(euro.formatValue(1234.6, false), QStringLiteral("€ 1.235"));
    EXPECT_EQ(euro.formatValue(-1234.4, false), QStringLiteral("€ -1.234"));
    EXPECT_EQ(euro.formatValue(1234.6, true), QStringLiteral("1235"));

    TNumericEdit numeric;
    EXPECT_EQ(numeric.displayFormat(), QStringLiteral("0.00;-0.00"));
    EXPECT_EQ(numeric.editFormat(), QStringLiteral("0.00"));
    EXPECT_EQ(numeric.toolTip(), QStringLiteral("0.00"));
    EXPECT_TRUE(numeric.text().isEmpty());
    EXPECT_FALSE(numeric.ShowCalculator());
}

TEST(NumericEditsTest, FormatsAreReappliedOnlyOnAChange)
{
    TNumericEdit numeric;
    numeric.setToolTip(QStringLiteral("eigen"));
    numeric.setDecimals(2); // unchanged: nothing re-applied
    EXPECT_EQ(numeric.toolTip(), QStringLiteral("eigen"));
    numeric.setShowDecimals(false);
    EXPECT_EQ(numeric.displayFormat(), QStringLiteral("0;-0"));
    EXPECT_EQ(numeric.editFormat(), QStringLiteral("0"));
    EXPECT_EQ(numeric.toolTip(), QStringLiteral("0"));
    numeric.setShowCurrency(true);
    EXPECT_EQ(numeric.displayFormat(), QStringLiteral("€ 0;€ -0"));
}

TEST(NumericEditsTest, ValuesSetByTheProgramAreRoundedAlike)
{
    EuroControlT euro;
    euro.SetFloatValue(1234.6);
    EXPECT_DOUBLE_EQ(euro.Value(), 1234);
    EXPECT_EQ(euro.text(), QStringLiteral("€ 1.234"));
    TNumericEdit numeric;
    numeric.setValue(0.125);
    EXPECT_DOUBLE_EQ(numeric.Value(), 0.12);
    EXPECT_EQ(numeric.text(), QStringLiteral("0,12"));
}

TEST(NumericEditsTest, AnUndefinedAmountShowsEmptyNeverNan)
{
    const double undefined[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    for (const double value : undefined) {
        SCOPED_TRACE(value);
        EuroControlT euro;
        euro.SetFloatValue(1234);
        euro.SetFloatValue(value);
        EXPECT_EQ(euro.text(), QString());
        EXPECT_FALSE(euro.EditValue().has_value());
        EXPECT_DOUBLE_EQ(euro.Value(), 0);
        TNumericEdit numeric;
        numeric.setValue(value);
        EXPECT_EQ(numeric.text(), QString());
        EXPECT_FALSE(numeric.EditValue().has_value());
        EXPECT_EQ(numeric.formatValue(value, false), QString());
        EXPECT_EQ(euro.formatValue(value, true), QString());
    }
    // In the edit as well (focus shows the edit format).
    EditWindowT<EuroControlT> window;
    window.edit->SetFloatValue(std::nan(""));
    EXPECT_EQ(window.edit->text(), QString());
    window.leave();
    EXPECT_EQ(window.edit->text(), QString());
}

TEST(NumericEditsTest, ChangesAreSignalled)
{
    EditWindowT<EuroControlT> window;
    QSignalSpy changes(window.edit, &TQDWCustomNumEdit::OnChange);
    window.type(QStringLiteral("12"));
    EXPECT_EQ(changes.count(), 2);
}

TEST(NumericEditsTest, CalculatorEqualsClosesAndTakesTheResult)
{
    EditWindowT<EuroControlT> window;
    window.type(QStringLiteral("100"));
    window.edit->showCalculator();
    TCalculatorPopupT *calculator = window.edit->calculator();
    ASSERT_TRUE(calculator->isVisible());
    EXPECT_EQ(calculator->displayText(), QStringLiteral("100"));
    for (const char *key : {"+", "2", "5", ",", "7", "*", "2"})
        QTest::mouseClick(calculator->button(QString::fromLatin1(key)), Qt::LeftButton);
    EXPECT_EQ(calculator->displayText(), QStringLiteral("2"));
    QTest::mouseClick(calculator->button(QStringLiteral("=")), Qt::LeftButton);
    EXPECT_FALSE(calculator->isVisible());
    EXPECT_DOUBLE_EQ(window.edit->Value(), 251); // 251.4 cut to whole euros
}

TEST(NumericEditsTest, CalculatorFollowsShowCalculator)
{
    TNumericEdit numeric;
    EXPECT_FALSE(numeric.calculatorButton()->isVisible());
    numeric.setShowCalculator(true);
    EXPECT_TRUE(numeric.ShowCalculator());
    EXPECT_TRUE(numeric.calculatorButton()->isVisible());
}

TEST(NumericEditsTest, EuroEditReplacesKeys)
{
    EditWindowT<EuroEditT> window;
    window.type(QStringLiteral("1e2F.5"));
    EXPECT_EQ(window.edit->text(), QStringLiteral("12,5")); // E and F swallowed by default
    window.edit->setReplacementForE(u'3');
    window.edit->clear();
    window.type(QStringLiteral("1E,0"));
    EXPECT_EQ(window.edit->text(), QStringLiteral("13,0"));
    QSignalSpy bounds(window.edit, &EuroEditT::OnBoundsChanged);
    window.edit->setGeometry(5, 5, 120, 22);
    EXPECT_GE(bounds.count(), 1);
    EXPECT_TRUE(window.edit->alignment() & Qt::AlignRight);
}

TEST(QDWDateEditTest, EmptyUntilADateIsSetAndZeroEmptiesAgain)
{
    TQDWDateEdit edit;
    EXPECT_TRUE(edit.IsNull());
    EXPECT_EQ(edit.Datum(), 0);
    EXPECT_TRUE(edit.Tekst().isEmpty());
    EXPECT_EQ(edit.MinDatum(), DateFromQDate(QDate(1799, 1, 1)));
    EXPECT_EQ(edit.MaxDatum(), DateFromQDate(QDate(CurrentYear() + 100, 1, 1)));
    QSignalSpy changes(&edit, &TQDWCustomDateEdit::OnChange);
    edit.setDatum(DateFromQDate(QDate(1965, 5, 1)));
    EXPECT_FALSE(edit.IsNull());
    EXPECT_EQ(edit.Tekst(), QStringLiteral("01-05-1965"));
    EXPECT_EQ(edit.Datum(), DateFromQDate(QDate(1965, 5, 1)));
    edit.setIsNull(false); // does nothing
    EXPECT_FALSE(edit.IsNull());
    edit.setDatum(0);
    EXPECT_TRUE(edit.IsNull());
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(edit.ToonButton());
}

// A value with a meaning of its own shows as its text and stays the value;
// typed, it is the number again, and another value shows as a number.
TEST(NumericEdits, SpecialValueTextShowsTheMeaningAndKeepsTheValue)
{
    EditWindowT<TNumericEditEx> w;
    w.edit->setDecimals(0);
    w.edit->setSpecialValueText(999, QStringLiteral("onbepaald"));
    w.leave();
    struct GevalT
    {
        double waarde;
        const char *getoond;
    };
    for (const GevalT g : {GevalT{999, "onbepaald"}, GevalT{24, "24"}, GevalT{0, "0"}}) {
        w.edit->setEditValue(g.waarde);
        EXPECT_EQ(w.edit->text(), QString::fromLatin1(g.getoond)) << g.waarde;
        ASSERT_TRUE(w.edit->EditValue().has_value());
        EXPECT_EQ(*w.edit->EditValue(), g.waarde);
    }
    w.edit->setEditValue(999);
    EXPECT_EQ(w.edit->formatValue(999, true), QStringLiteral("999"));
    w.leave();
    EXPECT_EQ(w.edit->text(), QStringLiteral("onbepaald"));
    EXPECT_EQ(*w.edit->EditValue(), 999);
}
