#pragma once

// The closed choices of a funeral policy beside its costs: premium term and
// duration (with their months as assigned values), the age to which premium
// is paid, the insured's sex, the insurer with its code, and the payment
// method. The value is the position in every table.

#include "core/enum/Enumeration.h"

namespace uitvaart_tabellen {

// Months per term; a single premium has none.
inline constexpr EnumerationAssignedValueTableItemT kPremieTermijn[] = {{"Koopsom", 0, 0.0},
                                                                        {"Maand", 1, 1.0},
                                                                        {"Kwartaal", 2, 3.0},
                                                                        {"Halfjaar", 3, 6.0},
                                                                        {"Jaar", 4, 12.0}};

inline constexpr EnumerationTableItemT kPremieTotLeeftijd[] = {{"", 0}, {"65", 1}, {"85", 2}};

inline constexpr EnumerationTableItemT kGeslacht[] = {{"", 0}, {"Man", 1}, {"Vrouw", 2}};

// The duration in months; 999 stands for lifelong.
inline constexpr EnumerationAssignedValueTableItemT kPremieduur[] = {
    {"Tot leeftijd 80", 0, 960.0},  {"5 jaar", 1, 60.0},
    {"10 jaar", 2, 120.0},          {"15 jaar", 3, 180.0},
    {"20 jaar", 4, 240.0},          {"25 jaar", 5, 300.0},
    {"30 jaar", 6, 360.0},          {"35 jaar", 7, 420.0},
    {"40 jaar", 8, 480.0},          {"45 jaar", 9, 540.0},
    {"Tot leeftijd 65", 10, 780.0}, {"Levenslang", 11, 999.0}};

// The display name and the insurer's code, which a policy keeps in Product.
inline constexpr EnumerationXtraTableItemT kVerzekeraar[] = {
    {"Yarden Uitvaartverzekeringen N.V. - Uitvaartverzekering", 0, "YUV"},
    {"NorthWest Verzekeringen N.V. - Uitvaart Compleet Verzekering", 1, "NWUV"},
    {"NorthWest Verzekeringen N.V. - Caelesta Uitvaartverzekering", 2, "CUV"},
    {"Klaverblad Verzekeringen N.V. - Uitvaartverzekering", 3, "KBUV"},
    {"Dela Verzekeringen N.V. - Uitvaartverzekering", 4, "DLUV"},
    {"Onderlinge 's Gravenhage U.A. - Begrafenisverzekering", 5, "OGUV"}};

inline constexpr EnumerationTableItemT kBetalingswijze[] = {
    {"automatische incasso", 0}, {"acceptgiro", 1}, {"periodieke overboeking", 2}};

} // namespace uitvaart_tabellen

class UitvaartPremieTermijnEnumerationT final
    : public TableEnumerationOfT<UitvaartPremieTermijnEnumerationT,
                                 uitvaart_tabellen::kPremieTermijn>
{
public:
    enum : int
    {
        Koopsom = 0,
        Maand = 1,
        Kwartaal = 2,
        Halfjaar = 3,
        Jaar = 4
    };
};
class UitvaartPremieTotLeeftijdEnumerationT final
    : public TableEnumerationOfT<UitvaartPremieTotLeeftijdEnumerationT,
                                 uitvaart_tabellen::kPremieTotLeeftijd>
{
};
class UitvaartPremieduurEnumerationT final
    : public TableEnumerationOfT<UitvaartPremieduurEnumerationT, uitvaart_tabellen::kPremieduur>
{
public:
    static constexpr double kLevenslang = 999;
};
class UitvaartVerzekeraarEnumerationT final
    : public TableEnumerationOfT<UitvaartVerzekeraarEnumerationT, uitvaart_tabellen::kVerzekeraar>
{
public:
    // The insurer's code ("YUV" ... "OGUV"); empty for a value not in the table.
    static QString codeVoor(int aValue);
};
class UitvaartBetalingswijzeEnumerationT final
    : public TableEnumerationOfT<UitvaartBetalingswijzeEnumerationT,
                                 uitvaart_tabellen::kBetalingswijze>
{
};

// The insured's sex on a funeral policy: unlike the person data's, the
// empty choice comes first, so an unanswered sex stays visible.
namespace uitvaart {
class GeslachtEnumerationT final
    : public TableEnumerationOfT<GeslachtEnumerationT, uitvaart_tabellen::kGeslacht>
{
public:
    enum : int
    {
        Onbekend = 0,
        Man = 1,
        Vrouw = 2
    };
};
} // namespace uitvaart
