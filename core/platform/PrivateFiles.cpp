#include "core/platform/PrivateFiles.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace PrivateFiles {

namespace {

constexpr auto kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kFolderMode = kFileMode | QFileDevice::ExeOwner;

} // namespace

bool ensurePrivateFolder(const QString &aFolder)
{
    if (aFolder.isEmpty())
        return false;
    if (!QDir().mkpath(aFolder))
        return false;
    return QFile::setPermissions(aFolder, kFolderMode);
}

bool makePrivate(const QString &aPath)
{
    const QFileInfo info(aPath);
    if (info.isSymLink() || !info.exists())
        return false;
    if (info.isDir())
        return QFile::setPermissions(aPath, kFolderMode);
    // A file the user may run stays runnable, for the user only.
    return QFile::setPermissions(aPath, kFileMode | (info.permissions() & QFileDevice::ExeOwner));
}

bool createPrivateFile(const QString &aFile)
{
    if (QFileInfo::exists(aFile))
        return true;
    QFile file(aFile);
    // Created without rights for others from the start, not tightened after.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kFileMode))
        return QFileInfo::exists(aFile);
    file.close();
    return true;
}

void tightenTree(const QString &aFolder)
{
    if (!QFileInfo(aFolder).isDir())
        return;
    makePrivate(aFolder);
    QDirIterator it(aFolder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        makePrivate(it.filePath());
    }
}

QStringList userFolders()
{
    return {PlatformPathsT::userConfigFolder(), PlatformPathsT::userDataFolder(), PlatformPathsT::logFolder()};
}

void tightenUserFolders()
{
    for (const QString &folder : userFolders()) {
        ensurePrivateFolder(folder);
        tightenTree(folder);
    }
}

} // namespace PrivateFiles
