#include "ui/adapters/AdapterWidgets.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include "AdapterTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

const EnumerationTableItemT kAbc[] = {{"A", 0}, {"B", 1}, {"C", 2}};
const EnumerationTableItemT kFive[] = {{"een", 0}, {"twee", 1}, {"drie", 2}, {"vier", 3}, {"vijf", 4}};

const TableEnumerationT &abc()
{
    static const TableEnumerationT instance{std::span<const EnumerationTableItemT>(kAbc)};
    return instance;
}

const TableEnumerationT &five()
{
    static const TableEnumerationT instance{std::span<const EnumerationTableItemT>(kFive)};
    return instance;
}

QStringList items(QComboBox *aBox)
{
    QStringList result;
    for (int i = 0; i < aBox->count(); ++i)
        result.append(aBox->itemText(i));
    return result;
}

TEST(ComboBoxControlAdapter, OffersOnlyTheAllowedValuesInMemberOrder)
{
    AdapterWindowT w;
    auto *box = w.add<QComboBox>("cb");
    auto a = EnumerationControlAdapterT::make(box, nullptr, nullptr);
    a->SetEnumeration(abc());
    a->SetAllowedValues({0, 2, 7});
    EXPECT_EQ(items(box), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(a->GetAllowedValues(), (ValueSetT{0, 2}));
    EXPECT_EQ(a->GetValue(), 0) << "nothing selected reads as the first member";
    a->SetValue(2);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(a->GetValue(), 2);
    EXPECT_EQ(a->GetValueName(), QStringLiteral("C"));
    a->SetValue(1);
    EXPECT_TRUE(a->IsEmpty());
    a->SetValue(300);
    EXPECT_TRUE(a->IsEmpty());
}

// A list's stored names ("Annuitair dalend") read as Dutch in the box; the
// choice still gives its value and its stored name.
TEST(ComboBoxControlAdapter, ShowsStoredNamesAsTheAdviserReadsThemAndKeepsTheirValues)
{
    static const EnumerationTableItemT kDekking[] = {
        {"Lineair dalend", 3}, {"Annuitair dalend", 5}, {"Overlijden client", 6}};
    static const TableEnumerationT dekking{std::span<const EnumerationTableItemT>(kDekking)};
    AdapterWindowT w;
    auto *box = w.add<QComboBox>("cb");
    auto a = EnumerationControlAdapterT::make(box, nullptr, nullptr);
    a->SetEnumeration(dekking);
    a->SetAllowedValues({3, 5, 6});
    EXPECT_EQ(items(box), (QStringList{QStringLiteral("Lineair dalend"), QStringLiteral("Annuïtair dalend"),
                                       QStringLiteral("Overlijden cliënt")}));
    box->setCurrentIndex(1);
    EXPECT_EQ(a->GetValue(), 5);
    EXPECT_EQ(a->GetValueName(), QStringLiteral("Annuitair dalend"));
    a->SetValue(6);
    EXPECT_EQ(box->currentText(), QStringLiteral("Overlijden cliënt"));
}

struct RestrictCaseT
{
    const char *what;
    ValueSetT allowed;
    int selectedBefore; // -1: none
    bool keptAfter;
};

TEST(EnumerationAdapters, RestrictingKeepsOrDropsTheSelectionWithoutChangeEvents)
{
    const RestrictCaseT cases[] = {
        {"value still offered", {1, 2}, 2, true},
        {"value no longer offered", {0, 1}, 2, false},
        {"nothing selected stays so", {0, 1, 2}, -1, false},
    };
    using Make = std::function<std::unique_ptr<EnumerationControlAdapterT>(AdapterWindowT &)>;
    const std::pair<const char *, Make> kinds[] = {
        {"combo", [](AdapterWindowT &w) { return EnumerationControlAdapterT::make(w.add<QComboBox>("c"), nullptr, nullptr); }},
        {"radio group",
         [](AdapterWindowT &w) {
             auto *group = w.add<TRadioGroup>("rg", 10, 10, 200, 150);
             group->setTitle(QStringLiteral("Keuze"));
             return EnumerationControlAdapterT::make(group, nullptr, nullptr);
         }},
        {"radio panel",
         [](AdapterWindowT &w) { return EnumerationControlAdapterT::make(w.add<TPanel>("p", 10, 10, 200, 100), nullptr, nullptr); }},
    };
    for (const auto &[kind, make] : kinds) {
        for (const RestrictCaseT &c : cases) {
            AdapterWindowT w;
            auto a = make(w);
            a->SetEnumeration(abc());
            if (c.selectedBefore >= 0)
                a->SetValue(c.selectedBefore);
            EventCountsT counts;
            counts.watch(*a);
            a->SetAllowedValues(c.allowed);
            EXPECT_EQ(!a->IsEmpty(), c.keptAfter) << kind << ": " << c.what;
            if (c.keptAfter) {
                EXPECT_EQ(a->GetValue(), c.selectedBefore) << kind << ": " << c.what;
            }
            EXPECT_EQ(counts.changes, 0) << kind << ": " << c.what;
        }
    }
}

TEST(RadioPanelControlAdapter, AddsButtonsAndLaysOutAColumn)
{
    AdapterWindowT w;
    auto *panel = w.add<TPanel>("pnl", 10, 10, 200, 100);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(panel);
        button->setGeometry(10, i * 20, 150, 18);
    }
    auto a = EnumerationControlAdapterT::make(panel, nullptr, nullptr);
    a->SetEnumeration(five());
    auto buttons = dynamic_cast<RadioPanelControlAdapterT &>(*a).Buttons();
    ASSERT_EQ(buttons.size(), 5);
    const int tops[] = {5, 25, 45, 65, 85};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(buttons.at(i)->y(), tops[i]) << i;
        EXPECT_EQ(buttons.at(i)->text(), five().displayNameForIndex(i));
    }
    a->SetAllowedValues({1, 3});
    EXPECT_TRUE(buttons.at(2)->isHidden());
    EXPECT_EQ(buttons.at(1)->text(), QStringLiteral("vier"));
    a->SetValue(3);
    EXPECT_TRUE(buttons.at(1)->isChecked());
    a->Clear();
    EXPECT_TRUE(a->IsEmpty());
}

TEST(RadioPanelControlAdapter, ButtonsSideBySideKeepTheirPlaces)
{
    AdapterWindowT w;
    auto *panel = w.add<TPanel>("pnl", 10, 10, 300, 100);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(panel);
        button->setGeometry(10 + i * 90, 7, 80, 18);
    }
    auto a = EnumerationControlAdapterT::make(panel, nullptr, nullptr);
    a->SetEnumeration(abc());
    const auto buttons = dynamic_cast<RadioPanelControlAdapterT &>(*a).Buttons();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons.at(i)->pos(), QPoint(10 + i * 90, 7));
    }
}

TEST(RadioPanelControlAdapter, AUsersClickIsAChange)
{
    AdapterWindowT w;
    auto *panel = w.add<TPanel>("pnl", 10, 10, 200, 100);
    ASSERT_TRUE(w.showActive());
    auto a = EnumerationControlAdapterT::make(panel, nullptr, nullptr);
    a->SetEnumeration(abc());
    EventCountsT counts;
    counts.watch(*a);
    a->SetValue(1);
    EXPECT_EQ(counts.changes, 0);
    auto buttons = dynamic_cast<RadioPanelControlAdapterT &>(*a).Buttons();
    QTest::mouseClick(buttons.at(2), Qt::LeftButton, {}, QPoint(6, buttons.at(2)->height() / 2));
    EXPECT_EQ(counts.changes, 1);
    EXPECT_EQ(a->GetValue(), 2);
}

TEST(CheckPanelControlAdapter, ReportsTheCheckedAllowedValuesUnlessDisabled)
{
    AdapterWindowT w;
    auto *panel = w.add<TPanel>("pnl", 10, 10, 200, 100);
    for (int i = 0; i < 4; ++i)
        new QCheckBox(panel);
    auto a = EnumerationControlAdapterT::make(panel, nullptr, nullptr);
    a->SetEnumeration(five());
    a->SetAllowedValues({1, 2, 4});
    const auto boxes = dynamic_cast<CheckPanelControlAdapterT &>(*a).Boxes();
    EXPECT_TRUE(boxes.at(3)->isHidden());
    EXPECT_EQ(boxes.at(2)->text(), QStringLiteral("vijf"));
    boxes.at(0)->setChecked(true);
    boxes.at(2)->setChecked(true);
    EXPECT_EQ(a->GetCheckedValues(), (ValueSetT{1, 4}));
    EXPECT_EQ(a->GetValue(), 1);
    a->SetEnabled(false);
    EXPECT_EQ(a->GetCheckedValues(), ValueSetT{});
}

TEST(BooleanThruEnumerationControlAdapter, RadioGroupShowsJaAboveNee)
{
    AdapterWindowT w;
    auto *group = w.add<TRadioGroup>("rgJaNee", 10, 10, 200, 120);
    group->setTitle(QStringLiteral("Roker"));
    ASSERT_TRUE(w.showActive());
    auto a = BooleanControlAdapterT::make(group, nullptr, nullptr);
    EXPECT_EQ(group->items(), (QStringList{QStringLiteral("Ja"), QStringLiteral("Nee")}));
    EXPECT_TRUE(a->IsEmpty());
    EventCountsT counts;
    counts.watch(*a);
    QRadioButton *nee = group->button(1);
    QTest::mouseClick(nee, Qt::LeftButton, {}, QPoint(6, nee->height() / 2));
    EXPECT_FALSE(a->GetValue());
    EXPECT_EQ(counts.changes, 1);
    a->SetValue(true);
    EXPECT_EQ(group->itemIndex(), 0);
    EXPECT_EQ(counts.changes, 1);
}

// ---- the adapter classes of the enumerations -----------------------------

template <class D>
std::unique_ptr<D> makeOnCombo(AdapterWindowT &w, QComboBox *&aBox)
{
    aBox = w.add<QComboBox>("cb");
    return EnumerationControlAdapterDecoratorT::make<D>(aBox, nullptr, nullptr);
}

TEST(EnumerationDecorators, TermijnLeavesOutPremievrij)
{
    AdapterWindowT w;
    QComboBox *box = nullptr;
    auto a = makeOnCombo<TermijnControlAdapterT>(w, box);
    EXPECT_EQ(items(box), (QStringList{QStringLiteral("Eenmalig"), QStringLiteral("4 weken"), QStringLiteral("Maand"),
                                       QStringLiteral("Kwartaal"), QStringLiteral("Halfjaar"), QStringLiteral("Jaar")}));
    a->setValue(TermijnT(6));
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_EQ(int(a->getValue()), 0);
}

TEST(EnumerationDecorators, FutureMaritalStatusOffersOnveranderdLastAndNoAlleenstaand)
{
    AdapterWindowT w;
    QComboBox *box = nullptr;
    auto a = makeOnCombo<BurgerlijkeStaatToekomstControlAdapterT>(w, box);
    ASSERT_EQ(box->count(), 7);
    EXPECT_EQ(box->itemText(6), QStringLiteral("Onveranderd"));
    EXPECT_FALSE(items(box).contains(QStringLiteral("Alleenstaand")));
    EXPECT_FALSE(items(box).contains(QStringLiteral("Gescheiden"))) << "a divorce is no future status";
    QComboBox *plain = nullptr;
    auto b = makeOnCombo<BurgerlijkeStaatControlAdapterT>(w, plain);
    EXPECT_FALSE(items(plain).contains(QStringLiteral("Onveranderd")));
    // The current status offers the divorced one last, and keeps it.
    ASSERT_EQ(plain->count(), 8);
    EXPECT_EQ(plain->itemText(7), QStringLiteral("Gescheiden"));
    b->setValue(8);
    EXPECT_EQ(b->getValue(), 8);
    EXPECT_EQ(plain->currentText(), QStringLiteral("Gescheiden"));
}

TEST(EnumerationDecorators, RestrictingOverlijdensdekkingKeepsTheValueOnItsNewRow)
{
    AdapterWindowT w;
    QComboBox *box = nullptr;
    auto a = makeOnCombo<OverlijdensdekkingMethodeControlAdapterT>(w, box);
    a->setValue(4);
    a->setAllowedValues({1, 4, 6});
    EXPECT_EQ(a->getValue(), 4);
    EXPECT_EQ(box->currentIndex(), 1);
    a->setAllowedValues({1, 6});
    EXPECT_TRUE(a->IsEmpty());
}

TEST(EnumerationDecorators, NothingSelectedReadsAsTheFirstMember)
{
    AdapterWindowT w;
    QComboBox *box = nullptr;
    auto a = makeOnCombo<OpnameStortingControlAdapterT>(w, box);
    EXPECT_EQ(a->getValue(), OpnameStortingEnumerationT::getInstance().valueForIndex(0));
    QComboBox *yesNoBox = nullptr;
    auto yesNo = makeOnCombo<BooleanEnumerationControlAdapterDecoratorT>(w, yesNoBox);
    EXPECT_TRUE(yesNo->getValue());
    yesNo->setValue(false);
    EXPECT_EQ(yesNoBox->currentText(), QStringLiteral("Nee"));
}

TEST(EnumerationDecorators, SelectFirstAndReadOnlyGreysTheBox)
{
    AdapterWindowT w;
    QComboBox *box = nullptr;
    auto a = makeOnCombo<SexControlAdapterT>(w, box);
    a->SelectFirst();
    EXPECT_EQ(box->currentIndex(), 0);
    a->SetReadOnly(true);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(ControlBackground(box), AdapterColours::btnFace());
    a->SetReadOnly(false);
    EXPECT_TRUE(box->isEnabled());
}

} // namespace
