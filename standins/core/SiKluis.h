#pragma once

// A demonstration password a stand-in shares with the program through the
// user's secret store: the one stored under the name, or a new random one
// stored there first. Header-only: only the stand-ins that keep a password
// link the platform library.

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/SecretStore.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace si {

// Empty when the store cannot be written.
inline QString zorgVoorDemonstratieGeheim(const QString &aNaam)
{
    SecretStoreT &kluis = SecretStoreT::instance();
    const QString bestaand = kluis.get(aNaam);
    if (!bestaand.isEmpty())
        return bestaand;
    static const char kTekens[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString geheim;
    for (int i = 0; i < 24; ++i)
        geheim += QLatin1Char(kTekens[QRandomGenerator::system()->bounded(int(sizeof(kTekens) - 1))]);
    return kluis.put(aNaam, geheim) ? geheim : QString();
}

// The demonstration office's exchange pass phrase, for the stand-ins that
// decrypt what the program sends: with --uitwissel-uit-kluis the program's
// own in the user's secret store (kUitwisselGeheim, made there when absent,
// so that the demonstration office has one from its first start) becomes
// SI_UITWISSEL_WACHTWOORD, unless that is set. False when the store cannot
// be written.
inline bool neemUitwisselWachtwoordUitKluis(const QStringList &someArgumenten)
{
    if (!someArgumenten.contains(QStringLiteral("--uitwissel-uit-kluis"))
        || qEnvironmentVariableIsSet("SI_UITWISSEL_WACHTWOORD"))
        return true;
    const QString geheim = zorgVoorDemonstratieGeheim(QString::fromLatin1(kUitwisselGeheim));
    if (geheim.isEmpty())
        return false;
    qputenv("SI_UITWISSEL_WACHTWOORD", geheim.toUtf8());
    return true;
}

} // namespace si
