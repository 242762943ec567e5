#pragma once

// Enumerations shared by every module: yes/no shown as a choice.

#include "core/enum/Enumeration.h"

namespace enumeration_tables {

inline constexpr EnumerationTableItemT kBooleanTable[] = {
    {"Ja", 1},
    {"Nee", 0},
};

} // namespace enumeration_tables

// yes and no for boolean fields shown as a choice.
class BooleanEnumerationT final
    : public TableEnumerationOfT<BooleanEnumerationT, enumeration_tables::kBooleanTable>
{
};
