#include "core/platform/PrivateTempFiles.h"

#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace PrivateTempFiles {

namespace {

const QString kRunPrefix = QStringLiteral("run-");
constexpr int kAttempts = 100;

QString runName(qint64 aPid)
{
    return kRunPrefix + QString::number(aPid);
}

// A process of that id still runs (a process of another user counts too:
// its folder is not ours to judge).
bool alive(qint64 aPid)
{
    if (aPid <= 0)
        return false;
    return ::kill(pid_t(aPid), 0) == 0 || errno == EPERM;
}

} // namespace

QString rootFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return PlatformPathsT::withDelimiter(QDir(runtime).filePath(QStringLiteral("tarvo")));
    return PlatformPathsT::withDelimiter(PlatformPathsT::userDataFolder() + QStringLiteral("tijdelijk"));
}

QString runFolder()
{
    const QString root = rootFolder();
    const QString folder = root + runName(QCoreApplication::applicationPid()) + QLatin1Char('/');
    // The root too: a folder of runs that others could list tells them who
    // worked on what.
    if (!PrivateFiles::ensurePrivateFolder(root) || !PrivateFiles::ensurePrivateFolder(folder))
        return QString();
    return folder;
}

QString create(const QString &aSuffix)
{
    const QString folder = runFolder();
    if (folder.isEmpty())
        return QString();
    for (int i = 0; i < kAttempts; ++i) {
        const QString path = folder + QStringLiteral("tarvo") +
                             QString::number(QRandomGenerator::global()->generate64(), 36) + aSuffix;
        QFile file(path);
        // NewOnly: an existing name (or a link put there) is never opened.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return path;
        if (!QFileInfo::exists(path))
            return QString();
    }
    return QString();
}

QString createFolder(const QString &aPrefix)
{
    const QString folder = runFolder();
    if (folder.isEmpty())
        return QString();
    for (int i = 0; i < kAttempts; ++i) {
        const QString path = folder + aPrefix + QString::number(QRandomGenerator::global()->generate64(), 36);
        // mkdir fails on any name that exists, a link among them.
        if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0)
            return path;
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

bool removeRunFolder()
{
    const QDir folder(rootFolder() + runName(QCoreApplication::applicationPid()));
    return !folder.exists() || QDir(folder).removeRecursively();
}

int sweepLeftovers()
{
    const QDir root(rootFolder());
    int removed = 0;
    const QStringList runs = root.entryList({kRunPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &run : runs) {
        bool ok = false;
        const qint64 pid = run.mid(kRunPrefix.size()).toLongLong(&ok);
        if (!ok || pid == QCoreApplication::applicationPid() || alive(pid))
            continue;
        if (QDir(root.filePath(run)).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace PrivateTempFiles

PrivateTempFileT::PrivateTempFileT(const QString &aSuffix) : fPath(PrivateTempFiles::create(aSuffix)) {}

PrivateTempFileT::~PrivateTempFileT()
{
    if (!fPath.isEmpty())
        QFile::remove(fPath);
}

PrivateTempFolderT::PrivateTempFolderT(const QString &aPrefix) : fPath(PrivateTempFiles::createFolder(aPrefix)) {}

PrivateTempFolderT::~PrivateTempFolderT()
{
    if (!fPath.isEmpty())
        QDir(fPath).removeRecursively();
}

QString PrivateTempFolderT::filePath(const QString &aName) const
{
    return fPath.isEmpty() ? QString() : QDir(fPath).filePath(aName);
}
