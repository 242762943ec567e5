#include "products/bridge/Werkmap.h"

#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateTempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

WerkmapT::WerkmapT() : fMap(std::make_unique<PrivateTempFolderT>(QStringLiteral("berekening-"))) {}

WerkmapT::~WerkmapT() = default;

bool WerkmapT::geldig() const
{
    return fMap->isValid();
}

QString WerkmapT::map() const
{
    return geldig() ? PlatformPathsT::withDelimiter(fMap->path()) : QString();
}

QString WerkmapT::pad(const QString &aNaam) const
{
    if (!geldig() || !PlatformPathsT::isPlainFileName(aNaam))
        return QString();
    return map() + aNaam;
}

bool WerkmapT::schrijf(const QString &aNaam, const QByteArray &anInhoud)
{
    const QString bestand = pad(aNaam);
    if (bestand.isEmpty())
        return false;
    QSaveFile file(bestand);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(anInhoud) != anInhoud.size()) {
        file.cancelWriting();
        return false;
    }
    // The folder is the user's alone already; the file says so too.
    return file.commit() && QFile::setPermissions(bestand, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool WerkmapT::wis(const QString &aNaam)
{
    const QString bestand = pad(aNaam);
    if (bestand.isEmpty())
        return false;
    QFile::remove(bestand);
    return !QFileInfo::exists(bestand);
}

std::optional<QByteArray> WerkmapT::leesEnWis(const QString &aNaam)
{
    const QString bestand = pad(aNaam);
    if (bestand.isEmpty())
        return std::nullopt;
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray inhoud = file.readAll();
    file.close();
    QFile::remove(bestand);
    return inhoud;
}

bool WerkmapT::bestaat(const QString &aNaam) const
{
    const QString bestand = pad(aNaam);
    return !bestand.isEmpty() && QFileInfo::exists(bestand);
}
