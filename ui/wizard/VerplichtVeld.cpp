#include "ui/wizard/VerplichtVeld.h"

namespace {

QString zonderDubbelepunt(const QString &aLabel)
{
    QString label = aLabel.trimmed();
    while (label.endsWith(QLatin1Char(':')))
        label = label.chopped(1).trimmed();
    return label;
}

// "[Beroep] van de partner", or "[Beroep]" alone.
QString veldAanduiding(const QString &aLabel, const QString &aVan)
{
    const QString van = aVan.trimmed();
    return QLatin1Char('[') + aLabel + QLatin1Char(']') + (van.isEmpty() ? QString() : QStringLiteral(" van ") + van);
}

} // namespace

QString VerplichtVeldMelding(const QString &aLabel, const QString &aVan)
{
    const QString label = zonderDubbelepunt(aLabel);
    if (label.isEmpty())
        return QStringLiteral("Het veld waar de cursor zich in bevindt, dient ingevuld te worden.");
    return QStringLiteral("Het veld ") + veldAanduiding(label, aVan) + QStringLiteral(" dient ingevuld te worden.");
}

QString VeldRegelMelding(const QString &aRule, const QString &aLabel, const QString &aVan)
{
    const QString label = zonderDubbelepunt(aLabel);
    QString text = aRule;
    return text.replace(QStringLiteral("[%s]"), label.isEmpty() ? QStringLiteral("waar de cursor zich in bevindt,")
                                                                 : veldAanduiding(label, aVan));
}
