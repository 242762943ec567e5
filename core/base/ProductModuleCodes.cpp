#include "core/base/ProductModuleCodes.h"

#include "core/base/Numbers.h"

QString SmallIntToText(quint8 aNumber)
{
    return QString::number(aNumber);
}

QString PremieTermijnName(int aTerm)
{
    static const char *const kNames[] = {"Eenmalig", "Maand", "4 weeks", "Kwartaal", "Halfjaar", "Jaar"};
    if (aTerm < 0 || aTerm > 5)
        return QString();
    return QLatin1String(kNames[aTerm]);
}

int TextToIntOrOne(const QString &aText)
{
    int value = 0;
    return TryTextToInt(aText, value) ? value : 1;
}

int VerzekeringsVormCode(const QString &aText)
{
    for (const int code : {1, 2, 4, 7})
        if (aText == QString::number(code))
            return code;
    return 0;
}
