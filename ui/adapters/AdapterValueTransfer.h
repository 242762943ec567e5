#pragma once

// Copies the value of one simple model field into the control of one
// adapter when a page is entered, and back when it is left, choosing the
// conversion from the classes at both ends. An empty control stores Null;
// a Null field empties the control. Pairs that do not go together transfer
// nothing and raise nothing.

#include <cstdint>

class DataSimpleFieldT;
class SimpleDataControlAdapterT;

enum class TransferDirectionT : std::uint8_t { ControlToField = 0, FieldToControl = 1 };

// aDirection 0: control to field, 1: field to control; any other value does
// nothing. Loading a field also marks the adapter required exactly when the
// field's state says it must be filled in.
void TransferAdapterValue(SimpleDataControlAdapterT &anAdapter, DataSimpleFieldT &aField,
                          std::uint8_t aDirection);
inline void TransferAdapterValue(SimpleDataControlAdapterT &anAdapter, DataSimpleFieldT &aField,
                                 TransferDirectionT aDirection)
{
    TransferAdapterValue(anAdapter, aField, static_cast<std::uint8_t>(aDirection));
}

// The field's state byte: 0 marks a field that must be filled in; fields
// start with 3. Fields of a model without such a state count as 3.
int FieldStateOf(const DataSimpleFieldT &aField);
