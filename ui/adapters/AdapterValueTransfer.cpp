#include "ui/adapters/AdapterValueTransfer.h"

#include "core/base/Numbers.h"
#include "core/model/ModelFields.h"
#include "ui/adapters/ControlAdapterFramework.h"

namespace {

template <class T>
T *as(auto *anObject)
{
    return dynamic_cast<T *>(anObject);
}

// The state byte, where the model's fields carry one.
template <class Field>
int stateOf(const Field &aField)
{
    if constexpr (requires { aField.getState(); })
        return int(aField.getState());
    else
        return 3;
}

bool sameEnumeration(const EnumerationControlAdapterT &anAdapter, const DataEnumerationFieldT &aField)
{
    return anAdapter.Enumeration() == &aField.getEnumeration();
}

void toField(SimpleDataControlAdapterT &anAdapter, DataSimpleFieldT &aField)
{
    if (anAdapter.IsEmpty()) {
        aField.setNull();
        return;
    }
    auto *adapter = &anAdapter;
    auto *field = &aField;
    if (auto *text = as<StringControlAdapterT>(adapter)) {
        if (auto *target = as<DataStringFieldT>(field))
            target->setValue(text->GetText());
        else if (auto *target = as<DataIntegerFieldT>(field))
            target->setValue(TextToInt(text->GetText()));
    } else if (auto *number = as<IntegerControlAdapterT>(adapter)) {
        if (auto *target = as<DataIntegerFieldT>(field))
            target->setValue(number->GetValue());
    } else if (auto *yesNo = as<BooleanControlAdapterT>(adapter)) {
        if (auto *target = as<DataBooleanFieldT>(field))
            target->setValue(yesNo->GetValue());
    } else if (auto *amount = as<FloatControlAdapterT>(adapter)) {
        if (auto *target = as<DataFloatFieldT>(field))
            target->setValue(amount->GetValue());
    } else if (auto *date = as<DateTimeControlAdapterT>(adapter)) {
        if (auto *target = as<DataDateFieldT>(field); target && date->WithDate)
            target->setValue(date->GetValue());
    } else if (auto *choice = as<EnumerationControlAdapterT>(adapter)) {
        if (auto *target = as<DataEnumerationFieldT>(field)) {
            if (sameEnumeration(*choice, *target))
                target->setValue(choice->GetValue());
        } else if (auto *target = as<DataIntegerFieldT>(field)) {
            target->setValue(choice->GetValue());
        } else if (auto *target = as<DataStringFieldT>(field)) {
            if (as<EnumerationControlAdapterDecoratorT>(adapter))
                target->setValue(choice->GetValueName());
        }
    }
}

void toControl(SimpleDataControlAdapterT &anAdapter, DataSimpleFieldT &aField)
{
    if (aField.isNull()) {
        anAdapter.Clear();
        return;
    }
    auto *adapter = &anAdapter;
    auto *field = &aField;
    if (auto *text = as<StringControlAdapterT>(adapter)) {
        if (auto *source = as<DataStringFieldT>(field))
            text->SetText(source->getValue());
        else if (auto *source = as<DataIntegerFieldT>(field))
            text->SetText(IntToText(source->getValue()));
    } else if (auto *number = as<IntegerControlAdapterT>(adapter)) {
        if (auto *source = as<DataIntegerFieldT>(field))
            number->SetValue(source->getValue());
    } else if (auto *yesNo = as<BooleanControlAdapterT>(adapter)) {
        if (auto *source = as<DataBooleanFieldT>(field))
            yesNo->SetValue(source->getValue());
    } else if (auto *amount = as<FloatControlAdapterT>(adapter)) {
        if (auto *source = as<DataFloatFieldT>(field))
            amount->SetValue(source->getValue());
    } else if (auto *date = as<DateTimeControlAdapterT>(adapter)) {
        if (auto *source = as<DataDateFieldT>(field); source && date->WithDate)
            date->SetValue(source->getValue());
    } else if (auto *choice = as<EnumerationControlAdapterT>(adapter)) {
        if (auto *source = as<DataEnumerationFieldT>(field)) {
            if (sameEnumeration(*choice, *source))
                choice->SetValue(source->getValue());
        } else if (auto *source = as<DataIntegerFieldT>(field)) {
            choice->SetValue(source->getValue());
        } else if (auto *source = as<DataStringFieldT>(field)) {
            if (auto *decorator = as<EnumerationControlAdapterDecoratorT>(adapter))
                decorator->SetValueByName(source->getValue());
        }
    }
}

} // namespace

int FieldStateOf(const DataSimpleFieldT &aField)
{
    return stateOf(aField);
}

void TransferAdapterValue(SimpleDataControlAdapterT &anAdapter, DataSimpleFieldT &aField, std::uint8_t aDirection)
{
    if (aDirection == 0) {
        toField(anAdapter, aField);
    } else if (aDirection == 1) {
        toControl(anAdapter, aField);
        anAdapter.SetRequired(FieldStateOf(aField) == 0);
    }
}
