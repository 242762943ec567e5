#include "exchange/headoffice/HKTPHandlers.h"

QStringList SplitDocumentList(const QString &aList)
{
    // The names are quoted between the separators, so a comma inside a name
    // stays part of it.
    QStringList names;
    for (const QString &name : aList.split(QStringLiteral("####")))
        if (!name.isEmpty())
            names << name;
    return names;
}
