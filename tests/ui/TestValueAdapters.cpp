#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"

#include "AdapterTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(StringEditControlAdapter, OnlyTheUsersTypingIsAChangeAndFocusGivesEnterAndExit)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("edNaam");
    ASSERT_TRUE(w.showActive());
    auto a = StringControlAdapterT::make(edit, nullptr, nullptr);
    EventCountsT counts;
    counts.watch(*a);

    a->SetText(QStringLiteral("Jansen"));
    a->Clear();
    EXPECT_EQ(counts.changes, 0) << "values the program sets are no change";

    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(counts.enters, 1);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    EXPECT_EQ(counts.changes, 2);
    EXPECT_EQ(a->GetText(), QStringLiteral("ab"));
    w.leaveTo();
    EXPECT_EQ(counts.exits, 1);
}

TEST(StringEditControlAdapter, BlanksAreEmptyInAnEditButNotInAComboBox)
{
    AdapterWindowT w;
    auto edit = StringControlAdapterT::make(w.add<QLineEdit>("e"), nullptr, nullptr);
    edit->SetText(QStringLiteral("  "));
    EXPECT_TRUE(edit->IsEmpty());
    auto *box = w.add<QComboBox>("c");
    box->setEditable(true);
    auto combo = StringControlAdapterT::make(box, nullptr, nullptr);
    combo->SetText(QStringLiteral("  "));
    EXPECT_FALSE(combo->IsEmpty());
}

// A text the program puts in an edit too narrow for it is shown from its
// first letter, not scrolled to its end; while the adviser types in the
// edit, the cursor stays where her typing put it.
TEST(StringEditControlAdapter, AProgramTextWiderThanTheEditShowsItsStart)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("edOmschrijving");
    edit->setFixedWidth(80);
    auto *ander = w.add<QLineEdit>("edAnder");
    ASSERT_TRUE(w.showActive());
    auto a = StringControlAdapterT::make(edit, nullptr, nullptr);
    const QString lang = QStringLiteral("Spaarrekening Triodos gezamenlijk");
    ander->setFocus(Qt::TabFocusReason);
    a->SetText(lang);
    EXPECT_EQ(edit->cursorPosition(), 0) << "the start shows";

    edit->setFocus(Qt::TabFocusReason);
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral(" 2"));
    a->SetText(lang + QStringLiteral(" 2"));
    EXPECT_EQ(edit->cursorPosition(), int(lang.size()) + 2) << "the typist's cursor is hers";
}

TEST(StringEditControlAdapter, MemoTextLosesControlCharactersButKeepsTabs)
{
    AdapterWindowT w;
    auto *memo = w.add<QPlainTextEdit>("memo");
    auto a = StringControlAdapterT::make(memo, nullptr, nullptr);
    a->SetText(QStringLiteral("a\fb\tc"));
    EXPECT_EQ(a->GetText(), QStringLiteral("a b\tc"));
}

TEST(StringEditControlAdapter, MaskedPostalCodeIsEmptyUntilDigitsAreTyped)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("edPostcode");
    edit->setInputMask(QStringLiteral("9999 >LL"));
    ASSERT_TRUE(w.showActive());
    auto a = StringControlAdapterT::make(edit, nullptr, nullptr);
    a->Clear();
    EXPECT_TRUE(a->IsEmpty());
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("12"));
    EXPECT_FALSE(a->IsEmpty());
}

TEST(StringComboboxControlAdapter, ProgramSetsAreNoChangeButTypingIs)
{
    AdapterWindowT w;
    auto *box = w.add<QComboBox>("cb");
    box->setEditable(true);
    box->addItems({QStringLiteral("Nee"), QStringLiteral("Ja")});
    ASSERT_TRUE(w.showActive());
    auto a = StringControlAdapterT::make(box, nullptr, nullptr);
    EventCountsT counts;
    counts.watch(*a);
    a->SetText(QStringLiteral("Iets"));
    a->SetItemIndex(1);
    a->Clear();
    a->ClearItems();
    EXPECT_EQ(counts.changes, 0);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(counts.changes, 1);
}

struct EnumComboCaseT
{
    const char *text;
    int expectedIndex;
};

TEST(StringEnumComboboxControlAdapter, SetTextSelectsTheItemIgnoringCaseAndBlanks)
{
    const EnumComboCaseT cases[] = {
        {"ja ", 1}, {"JA", 1}, {" nee", 0}, {"Nee", 0}, {"misschien", -1}, {"", -1},
    };
    for (const EnumComboCaseT &c : cases) {
        AdapterWindowT w;
        auto *box = w.add<QComboBox>("cb");
        box->addItems({QStringLiteral("Nee"), QStringLiteral("Ja")});
        auto a = StringControlAdapterT::make(box, nullptr, nullptr);
        EventCountsT counts;
        counts.watch(*a);
        a->SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(a->GetItemIndex(), c.expectedIndex) << c.text;
        EXPECT_EQ(counts.changes, 0) << c.text;
    }
}

TEST(StringComboboxControlAdapter, DropDownIsWidenedToItsLongestItemOnly)
{
    AdapterWindowT w;
    auto *narrow = w.add<QComboBox>("narrow", 10, 10, 80);
    auto *wide = w.add<QComboBox>("wide", 10, 40, 3000);
    const QString longItem(60, u'W');
    for (QComboBox *box : {narrow, wide}) {
        auto a = StringControlAdapterT::make(box, nullptr, nullptr);
        a->AddItem(QStringLiteral("kort"));
        a->AddItem(longItem);
    }
    const int wanted = int(QFontMetrics(narrow->font()).horizontalAdvance(longItem) * 1.1);
    EXPECT_EQ(narrow->view()->minimumWidth(), wanted);
    EXPECT_EQ(narrow->width(), 80);
    EXPECT_EQ(wide->view()->minimumWidth(), 0);
}

// ---- numbers -------------------------------------------------------------

TEST(FloatThruStringControlAdapter, TextThatIsNoNumberReadsAsEmptyAndZero)
{
    AdapterWindowT w;
    auto a = FloatControlAdapterT::make(w.add<QLineEdit>("e"), nullptr, nullptr);
    a->SetValue(12.5);
    EXPECT_EQ(dynamic_cast<FloatThruStringControlAdapterT &>(*a).Inner().GetText(), QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(a->GetValue(), 12.5);
    dynamic_cast<FloatThruStringControlAdapterT &>(*a).Inner().SetText(QStringLiteral("12,5x"));
    EXPECT_FALSE(a->IsWellFormed());
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_EQ(a->GetValue(), 0.0);
}

TEST(FloatThruEuroControlAdapter, DefaultValueFillsTheControlAndTheResetButtonPutsItBack)
{
    AdapterWindowT w;
    auto *euro = w.add<EuroControlT>("edBedrag");
    ASSERT_TRUE(w.showActive());
    auto a = FloatControlAdapterT::make(euro, nullptr, nullptr);
    EventCountsT counts;
    counts.watch(*a);

    a->SetDefaultValue(1500);
    EXPECT_DOUBLE_EQ(a->GetValue(), 1500);
    ASSERT_NE(a->ResetButton(), nullptr);
    EXPECT_TRUE(a->ResetButton()->isHidden());
    EXPECT_EQ(a->ResetButton()->x(), euro->x() + euro->width() + 25);
    const int exitsAfterDefault = counts.exits;

    euro->setFocus(Qt::TabFocusReason);
    euro->selectAll();
    QTest::keyClicks(euro, QStringLiteral("1600"));
    w.leaveTo();
    EXPECT_DOUBLE_EQ(a->GetValue(), 1600);
    EXPECT_FALSE(a->ResetButton()->isHidden());
    EXPECT_EQ(a->ResetButton()->toolTip(), QStringLiteral("Standaardwaarde herstellen (€ 1.500)"));
    EXPECT_GE(counts.changes, 1);

    const int exitsBefore = counts.exits;
    QTest::mouseClick(a->ResetButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(a->GetValue(), 1500);
    EXPECT_TRUE(a->ResetButton()->isHidden());
    EXPECT_EQ(counts.exits, exitsBefore + 1) << "a reset counts as leaving the field";
    EXPECT_GE(exitsAfterDefault, 1);
}

TEST(FloatControlAdapter, DifferenceIsInWholeUnitsForAmountsAndTwoDecimalsForNumbers)
{
    AdapterWindowT w;
    auto euro = FloatControlAdapterT::make(w.add<EuroControlT>("eu"), nullptr, nullptr);
    EXPECT_FALSE(euro->Differs(1500, 1500.4));
    EXPECT_TRUE(euro->Differs(1500, 1500.6));

    auto *num = w.add<TNumericEdit>("num", 10, 40);
    num->setDigits(5);
    auto numeric = FloatControlAdapterT::make(num, nullptr, nullptr);
    numeric->SetDefaultValue(2.5);
    EXPECT_TRUE(numeric->ResetButton()->isHidden());
    numeric->SetValue(2.504);
    EXPECT_TRUE(numeric->ResetButton()->isHidden());
    numeric->SetValue(2.51);
    EXPECT_FALSE(numeric->ResetButton()->isHidden());
    EXPECT_EQ(numeric->GetResetHint(), QStringLiteral("Standaardwaarde herstellen (2,5)"));
    numeric->SetVisible(false);
    EXPECT_TRUE(numeric->ResetButton()->isHidden());
    numeric->ResetToDefault();
    EXPECT_DOUBLE_EQ(numeric->GetValue(), 2.5);
}

TEST(FloatThruNumericControlAdapter, ProgramSetsAreNoChange)
{
    AdapterWindowT w;
    auto *num = w.add<TNumericEdit>("num");
    num->setDigits(5);
    ASSERT_TRUE(w.showActive());
    auto a = FloatControlAdapterT::make(num, nullptr, nullptr);
    EventCountsT counts;
    counts.watch(*a);
    a->SetValue(3.25);
    a->Clear();
    EXPECT_EQ(counts.changes, 0);
    num->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(num, QStringLiteral("7"));
    EXPECT_EQ(counts.changes, 1);
    w.leaveTo();
    EXPECT_EQ(counts.exits, 1);
    EXPECT_DOUBLE_EQ(a->GetValue(), 7);
}

TEST(IntegerControlAdapters, TextAndNumberEdits)
{
    AdapterWindowT w;
    auto text = IntegerControlAdapterT::make(w.add<QLineEdit>("e"), nullptr, nullptr);
    text->SetValue(42);
    EXPECT_EQ(text->GetValue(), 42);
    text->Clear();
    EXPECT_TRUE(text->IsEmpty());
    EXPECT_TRUE(text->IsWellFormed());
    auto *num = w.add<TNumericEdit>("n", 10, 40);
    auto numeric = IntegerControlAdapterT::make(num, nullptr, nullptr);
    numeric->SetValue(7);
    EXPECT_EQ(numeric->GetValue(), 7);
    numeric->Clear();
    EXPECT_TRUE(numeric->IsEmpty());
}

// ---- dates ---------------------------------------------------------------

TEST(DateEditControlAdapter, EmptyAndEarlyDates)
{
    AdapterWindowT w;
    auto *edit = w.add<TDateEdit>("edDatum");
    auto a = DateTimeControlAdapterT::make(edit, true, false, nullptr, nullptr);
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_EQ(a->GetValue(), 0.0);
    a->SetValue(1); // 31 December 1899
    EXPECT_FALSE(a->IsEmpty());
    EXPECT_EQ(a->GetValue(), 2.0);
    a->SetValue(45000);
    EXPECT_EQ(a->GetValue(), 45000.0);
    a->Clear();
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_EQ(a->GetValue(), 0.0);
}

TEST(DateEditControlAdapter, ReadOnlyDisablesTheEditAndProgramSetsAreNoChange)
{
    AdapterWindowT w;
    auto *edit = w.add<TDateEdit>("edDatum");
    ASSERT_TRUE(w.showActive());
    auto a = DateTimeControlAdapterT::make(edit, true, false, nullptr, nullptr);
    EventCountsT counts;
    counts.watch(*a);
    a->SetValue(45000);
    a->Clear();
    EXPECT_EQ(counts.changes, 0);
    edit->editBox()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(counts.enters, 1);
    QTest::keyClicks(edit->editBox(), QStringLiteral("01022020"));
    EXPECT_GE(counts.changes, 1);
    w.leaveTo();
    EXPECT_EQ(counts.exits, 1);
    a->SetReadOnly(true);
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_EQ(ControlBackground(edit), AdapterColours::btnFace());
    a->SetReadOnly(false);
    EXPECT_TRUE(edit->isEnabled());
}

TEST(DateTimeThruStringControlAdapter, TimeIsRewrittenInTheProgramsFormatOnLeaving)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("edTijd");
    ASSERT_TRUE(w.showActive());
    auto a = DateTimeControlAdapterT::make(edit, false, true, nullptr, nullptr);
    EventCountsT counts;
    counts.watch(*a);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("9:05"));
    w.leaveTo();
    EXPECT_EQ(edit->text(), QStringLiteral("09:05:00"));
    EXPECT_EQ(counts.exits, 1);
    EXPECT_EQ(counts.changes, 4) << "the rewrite is no change of the user";
}

// ---- yes/no, actions -------------------------------------------------------

TEST(CheckboxControlAdapter, ClicksAreChangesButSettingIsNot)
{
    AdapterWindowT w;
    auto *box = w.add<QCheckBox>("cbRoker");
    ASSERT_TRUE(w.showActive());
    auto a = BooleanControlAdapterT::make(box, nullptr, nullptr);
    EventCountsT counts;
    counts.watch(*a);
    a->SetValue(true);
    a->Clear();
    EXPECT_FALSE(a->GetValue());
    EXPECT_FALSE(a->IsEmpty());
    EXPECT_EQ(counts.changes, 0);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_TRUE(a->GetValue());
    EXPECT_EQ(counts.changes, 1);
}

TEST(ButtonControlAdapter, ClickIsDroppedWhenTheFocusedEditKeepsTheFocus)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("edBedrag");
    auto *button = w.add<QPushButton>("btnOk", 10, 60);
    ASSERT_TRUE(w.showActive());
    auto editAdapter = StringControlAdapterT::make(edit, nullptr, nullptr);
    auto action = ActionControlAdapterT::make(button);
    int clicks = 0;
    action->OnClick = [&clicks](ControlAdapterT *) { ++clicks; };

    bool keepFocus = true;
    editAdapter->OnExit = [&](ControlAdapterT *) {
        if (keepFocus)
            edit->setFocus();
    };
    edit->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    keepFocus = false;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(WWWlinkControlAdapter, TurnsRedUnderTheMouseAndOpensItsAddress)
{
    AdapterWindowT w;
    auto *label = w.add<QLabel>("lblSite");
    label->setText(QStringLiteral("site"));
    QStringList opened;
    WWWlinkControlAdapterT link(label, nullptr, QStringLiteral("https://example.invalid/"),
                                [&opened](const QString &anAddress) {
                                    opened.append(anAddress);
                                    return true;
                                });
    EXPECT_EQ(label->palette().color(QPalette::WindowText), AdapterColours::activeCaption());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), AdapterColours::red());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), AdapterColours::activeCaption());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.invalid/")});
}

} // namespace
