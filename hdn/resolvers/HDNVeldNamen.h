#pragma once

// A row of a resolver's table names its fields in one text, separated by
// blanks ("Aflosbedrag AflosBedrag").

#include <QString>
#include <QStringView>

inline bool HDNVeldNaamIn(const char *aVelden, const QString &aNaam)
{
    const QString velden = QString::fromLatin1(aVelden);
    for (const QStringView naam : QStringView(velden).split(QLatin1Char(' ')))
        if (naam == aNaam)
            return true;
    return false;
}
