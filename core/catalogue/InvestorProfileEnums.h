#pragma once

// The answers of the one insurer's fixed seven-question investor profile,
// stored per calculation (the answers in table order: 0, 2, 1, 3 ...). The
// insurers' own questionnaires come from the product database instead.

#include "core/enum/Enumeration.h"

namespace enumeration_tables {

// The answers of the fixed seven-question investor profile.
inline constexpr EnumerationTableItemT kTypeVraagSoortTable[] = {
    {"Ja, ik weet precies waar ik al mijn opbrengsten aan ga uitgeven.", 0},
    {"Nee, misschien wel weer beleggen.", 2},
    {"Voor een gedeelte wel, maar ik verwacht nog voldoende ruimte voor andere uitgave.", 1},
    {"Nauwlijks.", 3},
    {"Redelijk.", 4},
    {"Heel erg.", 5},
    {"U gaat uw portefeuille verkopen u overweegt uw geld weg te zetten in veiligere beleggingen.", 6},
    {"U overweegt te verkopen of niets te doen. Dit kan bijvoorbeeld afhangen van de resultaten in het verleden.", 7},
    {"U vraagt zich af in welk fonds u gaat beleggen nu dat de prijzen relatief laag staan.", 8},
    {"Onbekend.", 9},
    {"Gemiddeld.", 10},
    {"Bekend.", 11},
    {"Ik vind de markt interessant en wil door beleggingen ervaring op doen.", 12},
    {"Voor onverwacht hoge uitgave in de toekomstwil ik geld hebben opgebouwd.", 13},
    {"Ik vind het spannend om in het juiste fonds mijn geld weg te zetten en zodoende een zo hoog mogelijk rendement te behalen.", 14},
    {"Korter dan 5 jaar.", 15},
    {"Tussen de 5 en 10 jaar.", 16},
    {"Meer dan 10 jaar.", 17},
    {"Fonds A.", 18},
    {"Fonds B.", 19},
    {"Fonds C.", 20},
    {"AEGON Transactie- / Stallingsrekening", 21},
    {"AEGON Europees Obligatie Fonds", 22},
    {"AEGON Wereldwijd Mix Fonds", 23},
    {"AEGON Garantie Click 90 Fonds", 24},
    {"AEGON Europees Mix Fonds", 25},
    {"AEGON Wereldwijd aandelen Fonds", 26},
    {"AEGON Europees aandelen Fonds", 27},
    {"AEGON Duurzaam Aandelen Fonds", 28},
};

} // namespace enumeration_tables

// The enumerations of the tables above, each built once (getInstance).
class TypeVraagSoortEnumerationT final
    : public TableEnumerationOfT<TypeVraagSoortEnumerationT,
                                 enumeration_tables::kTypeVraagSoortTable>
{
};

