#include "core/catalogue/InsuranceEnums.h"

QString KoppelingBestaandEnumerationT::getOmschrijving(int aValue)
{
    return textForValue(enumeration_tables::kKoppelingBestaandOmschrijvingen, aValue);
}

double ZAO1e2ejaarsalarisEnumerationT::getPercentageEersteJaar(int aValue)
{
    switch (aValue) {
    case 0:
        return 100;
    case 1:
        return 95;
    case 2:
        return 90;
    case 3:
        return 85;
    case 4:
        return 70;
    default:
        return 0;
    }
}

double ZAO1e2ejaarsalarisEnumerationT::getPercentageTweedeJaar(int aValue)
{
    switch (aValue) {
    case 0:
    case 4:
        return 70;
    case 1:
        return 75;
    case 2:
        return 80;
    case 3:
        return 85;
    default:
        return 0;
    }
}

double getKortingsPercentage(int aValue)
{
    // 0..10 step by 2.5 %, 11..19 by 5 % (11 being "no discount" again).
    if (aValue >= 0 && aValue <= 10)
        return aValue * 2.5;
    if (aValue >= 11 && aValue <= 19)
        return (aValue - 11) * 5.0;
    return 0;
}
