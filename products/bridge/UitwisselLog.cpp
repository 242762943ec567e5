#include "products/bridge/UitwisselLog.h"

#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "products/productdb/BlackboxSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString UitwisselLogT::pad(const QString &aNaam)
{
    if (!PlatformPathsT::isPlainFileName(aNaam))
        return QString();
    return QFileInfo(BlackboxLogT::fileName()).absolutePath() + QLatin1Char('/') + aNaam;
}

bool UitwisselLogT::schrijf(const QString &aNaam, const QByteArray &anInhoud)
{
    if (!BlackboxUitwisselingLog())
        return false;
    const QString bestand = pad(aNaam);
    if (bestand.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(bestand).absolutePath());
    QSaveFile file(bestand);
    const bool gelukt = file.open(QIODevice::WriteOnly) && file.write(anInhoud) == anInhoud.size() && file.commit();
    if (!gelukt) {
        BlackboxSettingsT::setUitwisselingLog(false);
        TDebug::Log(QStringLiteral("Schrijven naar %1 mislukt; het uitwisselingslog staat uit.").arg(bestand),
                    QStringLiteral("UitwisselLog"));
    }
    return gelukt;
}

bool UitwisselLogT::schrijfTekst(const QString &aNaam, const QString &anInhoud)
{
    return schrijf(aNaam, anInhoud.toUtf8());
}
