#include "core/catalogue/LoanEnums.h"

QString AegonProvisieEnumerationT::getHDNCode(int aValue)
{
    return textForValue(enumeration_tables::kAegonProvisieHDNCodes, aValue);
}
