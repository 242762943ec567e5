#include "core/platform/Registry.h"

#include "core/base/Texts.h"
#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSettings>

namespace {

struct RootsT
{
    RegistryRootT user = HKEY_CURRENT_USER;
    RegistryRootT product = HKEY_LOCAL_MACHINE;
    RegistryRootT system = HKEY_LOCAL_MACHINE;
};

QMutex &rootsLock()
{
    static QMutex theLock;
    return theLock;
}

RootsT readRoots()
{
    RootsT roots;
    const QString iniFile = PlatformPathsT::programFolder() + QStringLiteral("registry.ini");
    if (!QFileInfo::exists(iniFile))
        return roots;
    QSettings ini(iniFile, QSettings::IniFormat);
    // QSettings groups are case-sensitive; find the section as it is written.
    QString section;
    for (const QString &group : ini.childGroups())
        if (SameTextI(group, QStringLiteral("Registry")))
            section = group;
    if (section.isEmpty())
        return roots;
    ini.beginGroup(section);
    auto rootOf = [&ini](const char *aKey, const char *aDefaultText, RegistryRootT aDefault) {
        QString text = QString::fromLatin1(aDefaultText);
        for (const QString &key : ini.childKeys())
            if (SameTextI(key, QString::fromLatin1(aKey))) {
                const QVariant value = ini.value(key);
                text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                               : value.toString();
            }
        return ParseRegistryRoot(text, aDefault);
    };
    roots.user = rootOf("UserConfig", "CURRENTUSER", HKEY_CURRENT_USER);
    roots.product = rootOf("TarvoConfig", "LOCALMACHINE", HKEY_LOCAL_MACHINE);
    roots.system = rootOf("SystemConfig", "LOCALMACHINE", HKEY_LOCAL_MACHINE);
    return roots;
}

RootsT &roots()
{
    static RootsT theRoots = readRoots();
    return theRoots;
}

RootsT currentRoots()
{
    QMutexLocker locker(&rootsLock());
    return roots();
}

QStringList keySegments(const QString &aKeyPath)
{
    QString path = aKeyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

RegistryRootT ParseRegistryRoot(const QString &aName, RegistryRootT aDefault)
{
    const QString name = UpperCaseAscii(aName.trimmed());
    static const char *const localMachine[] = {"HKLM", "LM", "LOCALMACHINE", "HKEYLOCALMACHINE", "LOCAL"};
    static const char *const currentUser[] = {"HKCU", "CU", "CURRENTUSER", "HKEYCURRENTUSER", "CURRENT", "USER"};
    for (const char *candidate : localMachine)
        if (name == QLatin1String(candidate))
            return HKEY_LOCAL_MACHINE;
    for (const char *candidate : currentUser)
        if (name == QLatin1String(candidate))
            return HKEY_CURRENT_USER;
    return aDefault;
}

void ReadRegistryConfig()
{
    const RootsT fresh = readRoots();
    QMutexLocker locker(&rootsLock());
    roots() = fresh;
}

RegistryRootT GetUserConfigRoot() { return currentRoots().user; }
RegistryRootT GetTarvoConfigRoot() { return currentRoots().product; }
RegistryRootT GetSystemConfigRoot() { return currentRoots().system; }

QString RegistryRootFile(RegistryRootT aRoot)
{
    if (aRoot == HKEY_CURRENT_USER)
        return PlatformPathsT::userConfigFolder() + QStringLiteral("registry-user.ini");
    return PlatformPathsT::machineSettingsFolder() + QStringLiteral("registry-machine.ini");
}

RegistryT::RegistryT(RegistryRootT aRoot, const QString &aKeyPath, bool aWritable)
    : fWritable(aWritable)
{
    const QString file = RegistryRootFile(aRoot);
    if (aWritable)
        QDir().mkpath(QFileInfo(file).absolutePath());
    fSettings = std::make_unique<QSettings>(file, QSettings::IniFormat);

    // Key names compare without regard to case: reuse a key as it is already
    // spelled, so that "software\dravelin" and "Software\Dravelin" are one.
    QStringList resolved;
    bool exists = true;
    for (const QString &segment : keySegments(aKeyPath)) {
        QString found;
        if (exists) {
            fSettings->beginGroup(resolved.join(QLatin1Char('/')));
            for (const QString &group : fSettings->childGroups())
                if (SameTextI(group, segment))
                    found = group;
            fSettings->endGroup();
        }
        if (found.isEmpty()) {
            exists = false;
            found = segment;
        }
        resolved.append(found);
    }
    fGroup = resolved.join(QLatin1Char('/'));
    if (aWritable)
        fOpen = fSettings->isWritable();
    else
        fOpen = QFileInfo::exists(file) && (exists || fGroup.isEmpty());
}

RegistryT::~RegistryT() = default;

QString RegistryT::fileName() const { return fSettings->fileName(); }

QString RegistryT::storedName(const QString &aName) const
{
    fSettings->beginGroup(fGroup);
    const QStringList keys = fSettings->childKeys();
    fSettings->endGroup();
    for (const QString &key : keys)
        if (SameTextI(key, aName))
            return key;
    return QString();
}

bool RegistryT::valueExists(const QString &aName) const
{
    return fOpen && !storedName(aName).isEmpty();
}

std::optional<QString> RegistryT::readString(const QString &aName) const
{
    if (!fOpen)
        return std::nullopt;
    const QString key = storedName(aName);
    if (key.isEmpty())
        return std::nullopt;
    const QVariant value = fSettings->value(fGroup + QLatin1Char('/') + key);
    // An unquoted text with commas comes back from an INI file as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

std::optional<int> RegistryT::readInteger(const QString &aName) const
{
    const std::optional<QString> text = readString(aName);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> RegistryT::readBool(const QString &aName) const
{
    const std::optional<int> value = readInteger(aName);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

bool RegistryT::write(const QString &aName, const QVariant &aValue)
{
    if (!fOpen || !fWritable)
        return false;
    QString key = storedName(aName);
    if (key.isEmpty())
        key = aName;
    fSettings->setValue(fGroup + QLatin1Char('/') + key, aValue);
    fSettings->sync();
    return fSettings->status() == QSettings::NoError;
}

bool RegistryT::writeInteger(const QString &aName, int aValue) { return write(aName, QString::number(aValue)); }
bool RegistryT::writeBool(const QString &aName, bool aValue) { return write(aName, aValue ? QStringLiteral("1") : QStringLiteral("0")); }
bool RegistryT::writeString(const QString &aName, const QString &aValue) { return write(aName, aValue); }

bool RegistryT::deleteValue(const QString &aName)
{
    if (!fOpen || !fWritable)
        return false;
    const QString key = storedName(aName);
    if (key.isEmpty())
        return true;
    fSettings->remove(fGroup + QLatin1Char('/') + key);
    fSettings->sync();
    return fSettings->status() == QSettings::NoError;
}

bool RegistryT::keyExists(RegistryRootT aRoot, const QString &aKeyPath)
{
    if (keySegments(aKeyPath).isEmpty())
        return false;
    const RegistryT key(aRoot, aKeyPath, false);
    if (!key.isOpen())
        return false;
    key.fSettings->beginGroup(key.fGroup);
    const bool filled = !key.fSettings->childKeys().isEmpty() || !key.fSettings->childGroups().isEmpty();
    key.fSettings->endGroup();
    return filled;
}

bool RegistryT::deleteKey(RegistryRootT aRoot, const QString &aKeyPath)
{
    if (keySegments(aKeyPath).isEmpty())
        return false; // never the whole root
    if (!keyExists(aRoot, aKeyPath))
        return true;
    RegistryT key(aRoot, aKeyPath, false);
    if (!QFileInfo(key.fileName()).isWritable())
        return false;
    key.fSettings->remove(key.fGroup);
    key.fSettings->sync();
    return key.fSettings->status() == QSettings::NoError && !keyExists(aRoot, aKeyPath);
}
