#include "shell/login/ReloginToken.h"

#include "core/base/Clock.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <openssl/crypto.h>

namespace {

constexpr double kSecondenPerDag = 86400.0;
constexpr int kTokenBytes = 32;

void logRelogin(const QString &aText)
{
    TDebug::Log(aText, QStringLiteral("ReloginTokenT"));
}

QString nieuwToken()
{
    QByteArray bytes(kTokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(bytes.data()),
                                         reinterpret_cast<quint32 *>(bytes.data() + bytes.size()));
    return QString::fromLatin1(bytes.toHex());
}

bool gelijk(const QByteArray &aLeft, const QByteArray &aRight)
{
    return aLeft.size() == aRight.size() && CRYPTO_memcmp(aLeft.constData(), aRight.constData(), aLeft.size()) == 0;
}

} // namespace

QString ReloginTokenT::bestand()
{
    return QDir(PlatformPathsT::userConfigFolder()).filePath(kBestandsnaam);
}

QStringList ReloginTokenT::geefUit(const QString &aGebruikersnaam, const QString &aKantoor, const QString &aBestand)
{
    const QString token = nieuwToken();
    const double verloopt = Now() + kGeldigSeconden / kSecondenPerDag;
    QDir().mkpath(QFileInfo(aBestand).absolutePath());
    QSaveFile file(aBestand);
    // The permissions are set before anything is written, so the token is
    // never readable by others, not even for a moment.
    bool ok = file.open(QIODevice::WriteOnly)
              && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (ok) {
        const QStringList regels{token, QString::number(verloopt, 'f', 10), aGebruikersnaam, aKantoor};
        ok = file.write(regels.join(QLatin1Char('\n')).toUtf8()) >= 0 && file.commit();
    }
    if (!ok)
        throw ETarvoError(QStringLiteral("Het bestand voor opnieuw inloggen kan niet worden geschreven: ") + aBestand);
    return {QStringLiteral("/DELAYED"), kSwitch, token};
}

std::optional<QString> ReloginTokenT::tokenUitArgumenten(const QStringList &anArguments)
{
    for (int i = 0; i < anArguments.size(); ++i) {
        if (anArguments[i].trimmed().compare(kSwitch, Qt::CaseInsensitive) == 0)
            return i + 1 < anArguments.size() ? anArguments[i + 1].trimmed() : QString();
    }
    return std::nullopt;
}

std::optional<ReloginT> ReloginTokenT::neemIn(const QString &aToken, const QString &aBestand)
{
    QFile file(aBestand);
    if (!file.exists())
        return std::nullopt;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                            | QFileDevice::WriteOther;
    const bool prive = (file.permissions() & others) == 0;
    QByteArray inhoud;
    if (file.open(QIODevice::ReadOnly))
        inhoud = file.readAll();
    file.close();
    if (!QFile::remove(aBestand))
        logRelogin(QStringLiteral("Het bestand voor opnieuw inloggen kan niet worden verwijderd"));

    const QStringList regels = QString::fromUtf8(inhoud).split(QLatin1Char('\n'));
    if (!prive || regels.size() != 4 || aToken.isEmpty()) {
        logRelogin(QStringLiteral("Opnieuw inloggen geweigerd: ongeldig bestand"));
        return std::nullopt;
    }
    if (!gelijk(regels[0].toLatin1(), aToken.toLatin1())) {
        logRelogin(QStringLiteral("Opnieuw inloggen geweigerd: onbekend token"));
        return std::nullopt;
    }
    bool ok = false;
    const double verloopt = regels[1].toDouble(&ok);
    const double nu = Now();
    if (!ok || nu > verloopt || verloopt - nu > kGeldigSeconden / kSecondenPerDag * 2) {
        logRelogin(QStringLiteral("Opnieuw inloggen geweigerd: token verlopen"));
        return std::nullopt;
    }
    if (regels[2].isEmpty())
        return std::nullopt;
    return ReloginT{regels[2], regels[3]};
}
