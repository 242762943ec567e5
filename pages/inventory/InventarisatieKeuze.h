#pragma once

// The kind of advice chosen on the inventory start page, and the choice
// control that offers (some of) its values.

#include "core/enum/Enumeration.h"
#include "ui/adapters/EnumerationControlDecorators.h"

namespace inventarisatie_tables {

inline constexpr EnumerationTableItemT kInventarisatieKeuzeTable[] = {
    {"Orientatie", 0},
    {"Aankoop bestaande woning", 1},
    {"Aankoop nieuwbouw woning", 2},
    {"Oversluiten", 3},
    {"Tweede hypotheek", 4},
    {"Verhogen (onderhands)", 5},
    {"Uitponding eigen huurwoning", 6},
    {"Eerste hypotheek op eigen woning", 7},
    {"Omzetten (+evt. verhogen) bestaand leningdeel", 8},
    {"Analyse huidige situatie", 9},
    {"N.v.t", 10},
};

} // namespace inventarisatie_tables

class InventarisatieKeuzeEnumerationT final
    : public TableEnumerationOfT<InventarisatieKeuzeEnumerationT,
                                 inventarisatie_tables::kInventarisatieKeuzeTable>
{
};

// setAllowedValues limits the offered values to a set (values 0 to 15).
using InventarisatieKeuzeControlAdapterT =
    EnumerationControlAdapterOfT<InventarisatieKeuzeEnumerationT>;
