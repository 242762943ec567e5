#include "ui/wizard/VerplichtVeld.h"

QString VerplichtVeldMelding(const QString &aLabel, const QString &aVan)
{
    QString label = aLabel.trimmed();
    while (label.endsWith(QLatin1Char(':')))
        label = label.chopped(1).trimmed();
    if (label.isEmpty())
        return QStringLiteral("Het veld waar de cursor zich in bevindt, dient ingevuld te worden.");
    const QString van = aVan.trimmed();
    return QStringLiteral("Het veld [") + label + QLatin1Char(']')
        + (van.isEmpty() ? QString() : QStringLiteral(" van ") + van) + QStringLiteral(" dient ingevuld te worden.");
}
