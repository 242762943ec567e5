#include "core/enum/Enumerations.h"

int TermijnEnumerationT::getTermijnenPerJaar(int aTermijn)
{
    switch (aTermijn) {
    case termijnMaand:
    case TermijnPremieVrij:
        return 12;
    case termijn4Week:
        return 13;
    case termijnKwartaal:
        return 4;
    case termijnHalfJaar:
        return 2;
    case termijnJaar:
        return 1;
    default:
        return 0;
    }
}

QString TermijnNaam(int aTermijn)
{
    switch (aTermijn) {
    case termijnEenmalig:
        return QStringLiteral("eenmalig");
    case termijnMaand:
        return QStringLiteral("maand");
    case termijn4Week:
        return QStringLiteral("4 weken");
    case termijnKwartaal:
        return QStringLiteral("kwartaal");
    case termijnHalfJaar:
        return QStringLiteral("halfjaar");
    case termijnJaar:
        return QStringLiteral("jaar");
    default:
        return QString();
    }
}

int ToetsRVPEnumerationT::getMaanden(int aValue)
{
    // 2 ("1 jaar") to 13 ("12 jaar") step by a year; the last four are longer.
    if (aValue >= 2 && aValue <= 13)
        return (aValue - 1) * 12;
    switch (aValue) {
    case 14:
        return 180;
    case 15:
        return 240;
    case 16:
        return 300;
    case 17:
        return 360;
    default:
        return 1;
    }
}
