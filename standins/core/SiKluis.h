#pragma once

// A demonstration password a stand-in shares with the program through the
// user's secret store: the one stored under the name, or a new random one
// stored there first. Header-only: only the stand-ins that keep a password
// link the platform library.

#include "core/platform/SecretStore.h"

#include <QRandomGenerator>
#include <QString>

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

} // namespace si
