#include "core/platform/PlatformPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

namespace {

struct OverridesT
{
    QMutex lock;
    QString programFile;
    QString configFolder;
    QString logFolder;
    QString dataFolder;
    QString machineFolder;
    QString ownMachineFolder; // not an override: resetOverrides() keeps it
};

OverridesT &overrides()
{
    static OverridesT theOverrides;
    return theOverrides;
}

QString overrideOf(QString OverridesT::*aField)
{
    QMutexLocker locker(&overrides().lock);
    return overrides().*aField;
}

void setOverride(QString OverridesT::*aField, const QString &aValue)
{
    QMutexLocker locker(&overrides().lock);
    overrides().*aField = aValue;
}

// XDG base folder from the environment variable, or the home-relative default.
QString xdgFolder(const char *aVariable, const QString &aHomeRelative)
{
    const QString fromEnv = qEnvironmentVariable(aVariable);
    if (!fromEnv.isEmpty() && QDir::isAbsolutePath(fromEnv))
        return PlatformPathsT::withDelimiter(fromEnv);
    return PlatformPathsT::withDelimiter(QDir::homePath() + QLatin1Char('/') + aHomeRelative);
}

} // namespace

QString PlatformPathsT::withDelimiter(const QString &aPath)
{
    if (aPath.isEmpty() || aPath.endsWith(QLatin1Char('/')))
        return aPath;
    return aPath + QLatin1Char('/');
}

QString PlatformPathsT::programFile()
{
    const QString overridden = overrideOf(&OverridesT::programFile);
    if (!overridden.isEmpty())
        return overridden;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

namespace {

// "<prefix>/" of an installed program file, empty for any other. Asked for
// every component the program looks up, so the answer is kept per program
// file.
QString installPrefixOf(const QString &aProgramFile)
{
    static QMutex lock;
    static QString knownFile;
    static QString knownPrefix;
    QMutexLocker locker(&lock);
    if (aProgramFile == knownFile)
        return knownPrefix;
    const QDir binFolder = QFileInfo(aProgramFile).absoluteDir();
    QString prefix;
    if (binFolder.dirName() == QLatin1String("bin")) {
        const QString candidate = QDir::cleanPath(binFolder.absolutePath() + QStringLiteral("/.."));
        if (QFileInfo(candidate + QStringLiteral("/libexec/tarvo")).isDir())
            prefix = PlatformPathsT::withDelimiter(candidate);
    }
    knownFile = aProgramFile;
    knownPrefix = prefix;
    return prefix;
}

} // namespace

QString PlatformPathsT::programFolder()
{
    const QString file = programFile();
    const QString prefix = installPrefixOf(file);
    if (!prefix.isEmpty())
        return prefix + QStringLiteral("libexec/tarvo/");
    return withDelimiter(QFileInfo(file).absolutePath());
}

bool PlatformPathsT::isInstalled() { return !installPrefixOf(programFile()).isEmpty(); }

QString PlatformPathsT::resourceFolder()
{
    const QString prefix = installPrefixOf(programFile());
    return prefix.isEmpty() ? programFolder() : prefix + QStringLiteral("share/tarvo/");
}

QString PlatformPathsT::machineSettingsFolder()
{
    const QString overridden = overrideOf(&OverridesT::machineFolder);
    if (!overridden.isEmpty())
        return withDelimiter(overridden);
    const QString own = overrideOf(&OverridesT::ownMachineFolder);
    if (!own.isEmpty() && overrideOf(&OverridesT::programFile).isEmpty())
        return withDelimiter(own);
    return isInstalled() ? userConfigFolder() : programFolder();
}

QString PlatformPathsT::userConfigFolder()
{
    const QString overridden = overrideOf(&OverridesT::configFolder);
    if (!overridden.isEmpty())
        return withDelimiter(overridden);
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("tarvo/");
}

QString PlatformPathsT::logFolder()
{
    const QString overridden = overrideOf(&OverridesT::logFolder);
    if (!overridden.isEmpty())
        return withDelimiter(overridden);
    return xdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state")) + QStringLiteral("tarvo/");
}

QString PlatformPathsT::userDataFolder()
{
    const QString overridden = overrideOf(&OverridesT::dataFolder);
    if (!overridden.isEmpty())
        return withDelimiter(overridden);
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("tarvo/");
}

void PlatformPathsT::setProgramFile(const QString &aFile) { setOverride(&OverridesT::programFile, aFile); }
void PlatformPathsT::setUserConfigFolder(const QString &aFolder) { setOverride(&OverridesT::configFolder, aFolder); }
void PlatformPathsT::setLogFolder(const QString &aFolder) { setOverride(&OverridesT::logFolder, aFolder); }
void PlatformPathsT::setUserDataFolder(const QString &aFolder) { setOverride(&OverridesT::dataFolder, aFolder); }
void PlatformPathsT::setMachineSettingsFolder(const QString &aFolder)
{
    setOverride(&OverridesT::machineFolder, aFolder);
}

void PlatformPathsT::setOwnMachineSettingsFolder(const QString &aFolder)
{
    setOverride(&OverridesT::ownMachineFolder, aFolder);
}

void PlatformPathsT::resetOverrides()
{
    QMutexLocker locker(&overrides().lock);
    overrides().programFile.clear();
    overrides().configFolder.clear();
    overrides().logFolder.clear();
    overrides().dataFolder.clear();
    overrides().machineFolder.clear();
}

bool PlatformPathsT::isPlainFileName(const QString &aName)
{
    const QString trimmed = aName.trimmed();
    if (trimmed.isEmpty() || trimmed.count(QLatin1Char('.')) == trimmed.size())
        return false;
    for (const QChar c : aName)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            return false;
    return !QDir::isAbsolutePath(aName);
}
