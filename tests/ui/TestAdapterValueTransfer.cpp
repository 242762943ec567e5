#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/DravelinControls.h"

#include "core/catalogue/BasicFields.h"
#include "core/model/ModelFields.h"

#include "AdapterTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t kToField = 0;
constexpr std::uint8_t kToControl = 1;

TEST(TransferAdapterValue, TextEditAndTextField)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("e");
    auto a = StringControlAdapterT::make(edit, nullptr, nullptr);
    DataStringFieldT field(QStringLiteral("Naam"));
    field.setValue(QStringLiteral("Jansen"));
    TransferAdapterValue(*a, field, kToControl);
    EXPECT_EQ(edit->text(), QStringLiteral("Jansen"));
    edit->setText(QStringLiteral("de Vries"));
    TransferAdapterValue(*a, field, kToField);
    EXPECT_EQ(field.getValue(), QStringLiteral("de Vries"));
    edit->clear();
    TransferAdapterValue(*a, field, kToField);
    EXPECT_TRUE(field.isNull()) << "an empty edit stores Null, not an empty text";
    TransferAdapterValue(*a, field, kToControl);
    EXPECT_TRUE(edit->text().isEmpty());
    edit->setText(QStringLiteral("x"));
    TransferAdapterValue(*a, field, 7);
    EXPECT_TRUE(field.isNull()) << "other directions do nothing";
}

TEST(TransferAdapterValue, TextEditAndIntegerField)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("e");
    auto a = StringControlAdapterT::make(edit, nullptr, nullptr);
    DataIntegerFieldT field(QStringLiteral("Aantal"));
    TransferAdapterValue(*a, field, kToControl);
    EXPECT_EQ(edit->text(), QString()) << "Null shows empty, not 0";
    field.setValue(12);
    TransferAdapterValue(*a, field, kToControl);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    edit->setText(QStringLiteral("twaalf"));
    EXPECT_THROW(TransferAdapterValue(*a, field, kToField), EConvertError);
    EXPECT_EQ(field.getValue(), 12) << "the field keeps its value";
    edit->setText(QStringLiteral("13"));
    TransferAdapterValue(*a, field, kToField);
    EXPECT_EQ(field.getValue(), 13);
}

TEST(TransferAdapterValue, TypedAdaptersBothWays)
{
    AdapterWindowT w;
    auto integer = IntegerControlAdapterT::make(w.add<QLineEdit>("i"), nullptr, nullptr);
    DataIntegerFieldT count(QStringLiteral("Aantal"));
    count.setValue(5);
    TransferAdapterValue(*integer, count, kToControl);
    EXPECT_EQ(integer->GetValue(), 5);
    integer->SetValue(6);
    TransferAdapterValue(*integer, count, kToField);
    EXPECT_EQ(count.getValue(), 6);

    auto yesNo = BooleanControlAdapterT::make(w.add<QCheckBox>("b"), nullptr, nullptr);
    DataBooleanFieldT flag(QStringLiteral("Roker"));
    flag.setValue(true);
    TransferAdapterValue(*yesNo, flag, kToControl);
    EXPECT_TRUE(yesNo->GetValue());
    yesNo->SetValue(false);
    TransferAdapterValue(*yesNo, flag, kToField);
    EXPECT_FALSE(flag.getValue());
    EXPECT_FALSE(flag.isNull()) << "a check box is never empty";

    auto amount = FloatControlAdapterT::make(w.add<EuroControlT>("f"), nullptr, nullptr);
    DataFloatFieldT money(QStringLiteral("Bedrag"));
    money.setValue(1234.0);
    TransferAdapterValue(*amount, money, kToControl);
    EXPECT_DOUBLE_EQ(amount->GetValue(), 1234.0);
    amount->SetValue(999);
    TransferAdapterValue(*amount, money, kToField);
    EXPECT_DOUBLE_EQ(money.getValue(), 999.0);
    amount->Clear();
    TransferAdapterValue(*amount, money, kToField);
    EXPECT_TRUE(money.isNull());

    auto date = DateTimeControlAdapterT::make(w.add<TDateEdit>("d"), true, false, nullptr, nullptr);
    DataDateFieldT day(QStringLiteral("Datum"));
    day.setValue(45000.0);
    TransferAdapterValue(*date, day, kToControl);
    EXPECT_EQ(date->GetValue(), 45000.0);
    date->SetValue(45001.0);
    TransferAdapterValue(*date, day, kToField);
    EXPECT_EQ(day.getValue(), 45001.0);

    auto timeOnly = DateTimeControlAdapterT::make(w.add<QLineEdit>("t"), false, true, nullptr, nullptr);
    timeOnly->SetValue(0.5);
    TransferAdapterValue(*timeOnly, day, kToField);
    EXPECT_EQ(day.getValue(), 45001.0) << "a time-only adapter does not go with a date field";
}

TEST(TransferAdapterValue, EnumerationsByInstanceIntegerAndName)
{
    AdapterWindowT w;
    auto *box = w.add<QComboBox>("cb");
    auto termijn = EnumerationControlAdapterDecoratorT::make<TermijnControlAdapterT>(box, nullptr, nullptr);
    TermijnFieldT field(QStringLiteral("Termijn"));
    field.setValue(TermijnT(2));
    TransferAdapterValue(*termijn, field, kToControl);
    EXPECT_EQ(termijn->GetValue(), 2);
    termijn->SetValue(3);
    TransferAdapterValue(*termijn, field, kToField);
    EXPECT_EQ(int(field.getValue()), 3);

    GeslachtFieldT otherEnumeration(QStringLiteral("Geslacht"));
    otherEnumeration.setValue(1);
    TransferAdapterValue(*termijn, otherEnumeration, kToControl);
    EXPECT_EQ(termijn->GetValue(), 3) << "another enumeration transfers nothing";
    TransferAdapterValue(*termijn, otherEnumeration, kToField);
    EXPECT_EQ(int(otherEnumeration.getValue()), 1);

    DataIntegerFieldT asInteger(QStringLiteral("Code"));
    TransferAdapterValue(*termijn, asInteger, kToField);
    EXPECT_EQ(asInteger.getValue(), 3);
    asInteger.setValue(5);
    TransferAdapterValue(*termijn, asInteger, kToControl);
    EXPECT_EQ(termijn->GetValue(), 5);

    DataStringFieldT asName(QStringLiteral("TermijnTekst"));
    TransferAdapterValue(*termijn, asName, kToField);
    EXPECT_EQ(asName.getValue(), TermijnEnumerationT::getInstance().displayNameForValue(5));
    asName.setValue(TermijnEnumerationT::getInstance().displayNameForValue(1));
    TransferAdapterValue(*termijn, asName, kToControl);
    EXPECT_EQ(termijn->GetValue(), 1);
    asName.setValue(QStringLiteral("geen termijn"));
    TransferAdapterValue(*termijn, asName, kToControl);
    EXPECT_EQ(termijn->GetValue(), 1) << "an unknown name leaves the selection";

    termijn->Clear();
    TransferAdapterValue(*termijn, field, kToField);
    EXPECT_TRUE(field.isNull());
}

TEST(TransferAdapterValue, LoadingSetsRequiredFromTheFieldState)
{
    AdapterWindowT w;
    auto a = StringControlAdapterT::make(w.add<QLineEdit>("e"), nullptr, nullptr);
    a->SetRequired(true);
    DataStringFieldT field(QStringLiteral("Naam"));
    TransferAdapterValue(*a, field, kToControl);
    EXPECT_FALSE(a->IsRequired()) << "a new field (state 3) is not required";

    field.setState(0);
    TransferAdapterValue(*a, field, kToControl);
    EXPECT_TRUE(a->IsRequired()) << "state 0 marks a field that must be filled in";
}

} // namespace
