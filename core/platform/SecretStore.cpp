#include "core/platform/SecretStore.h"

#include "core/platform/Crypto.h"
#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMap>

#include <cstdio>

namespace {

constexpr auto kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Writes the file readable by the owner only, from its very first byte; the
// new content replaces the old in one rename, so that a reader in another
// process sees the old file or the new one, never none.
bool writePrivateFile(const QString &aFile, const QByteArray &aBytes)
{
    const QString temporary = aFile + QStringLiteral(".new");
    QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return false;
    const bool written = file.write(aBytes) == aBytes.size() && file.flush();
    file.close();
    if (!written || !file.setPermissions(kOwnerOnly)) {
        QFile::remove(temporary);
        return false;
    }
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(aFile).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// The program and the demonstration services beside it write the store at
// the same first start: each change (the key made, an entry read, changed
// and written back) holds the store's lock file, or a writer would lose
// another's entry or seal with a key another replaced.
class StoreLockT
{
public:
    explicit StoreLockT(const QString &aFolder) : fFile(aFolder + QStringLiteral("secrets.lock"))
    {
        fFile.setStaleLockTime(30000);
        fHeld = fFile.tryLock(10000);
    }
    bool held() const { return fHeld; }

private:
    QLockFile fFile;
    bool fHeld = false;
};

void makePrivateFolder(const QString &aFolder)
{
    if (!QFileInfo::exists(aFolder)) {
        QDir().mkpath(aFolder);
        QFile::setPermissions(aFolder, kOwnerOnly | QFileDevice::ExeOwner);
    }
}

} // namespace

SecretStoreT &SecretStoreT::instance()
{
    // No folder: the user's configuration folder as it is at each call.
    static SecretStoreT theStore{QString()};
    return theStore;
}

SecretStoreT::SecretStoreT(const QString &aFolder) : fFolder(PlatformPathsT::withDelimiter(aFolder)) {}

QString SecretStoreT::folder() const
{
    return fFolder.isEmpty() ? PlatformPathsT::userConfigFolder() : fFolder;
}

QString SecretStoreT::keyFile() const { return folder() + QStringLiteral("secrets.key"); }
QString SecretStoreT::storeFile() const { return folder() + QStringLiteral("secrets.json"); }

QByteArray SecretStoreT::key(bool aCreate) const
{
    QFile file(keyFile());
    if (file.exists()) {
        // A key that others could read is tightened before use.
        if ((file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
            file.setPermissions(kOwnerOnly);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        const QByteArray key = file.readAll();
        // Never replace a damaged key: that would lose every stored secret.
        return key.size() == TarvoCrypto::kKeyBytes ? key : QByteArray();
    }
    if (!aCreate)
        return QByteArray();
    makePrivateFolder(folder());
    const QByteArray key = TarvoCrypto::randomBytes(TarvoCrypto::kKeyBytes);
    if (key.size() != TarvoCrypto::kKeyBytes || !writePrivateFile(keyFile(), key))
        return QByteArray();
    return key;
}

bool SecretStoreT::readEntries(QMap<QString, QByteArray> &anEntries) const
{
    anEntries.clear();
    QFile file(storeFile());
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return false;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        anEntries.insert(it.key(), QByteArray::fromBase64(it.value().toString().toLatin1()));
    return true;
}

bool SecretStoreT::writeEntries(const QMap<QString, QByteArray> &anEntries) const
{
    QJsonObject object;
    for (auto it = anEntries.begin(); it != anEntries.end(); ++it)
        object.insert(it.key(), QString::fromLatin1(it.value().toBase64()));
    makePrivateFolder(folder());
    return writePrivateFile(storeFile(), QJsonDocument(object).toJson(QJsonDocument::Indented));
}

bool SecretStoreT::put(const QString &aName, const QString &aSecret)
{
    QMutexLocker locker(&fLock);
    makePrivateFolder(folder());
    const StoreLockT lock(folder());
    if (!lock.held())
        return false;
    const QByteArray secretKey = key(true);
    if (secretKey.isEmpty())
        return false;
    QMap<QString, QByteArray> entries;
    if (!readEntries(entries))
        return false;
    const QByteArray sealed = TarvoCrypto::seal(secretKey, aSecret.toUtf8(), aName.toUtf8());
    if (sealed.isEmpty())
        return false;
    entries.insert(aName, sealed);
    return writeEntries(entries);
}

QString SecretStoreT::get(const QString &aName) const
{
    QMutexLocker locker(&fLock);
    QMap<QString, QByteArray> entries;
    if (!readEntries(entries) || !entries.contains(aName))
        return QString();
    const QByteArray secretKey = key(false);
    if (secretKey.isEmpty())
        return QString();
    const std::optional<QByteArray> plain = TarvoCrypto::open(secretKey, entries.value(aName), aName.toUtf8());
    return plain ? QString::fromUtf8(*plain) : QString();
}

bool SecretStoreT::contains(const QString &aName) const
{
    QMutexLocker locker(&fLock);
    QMap<QString, QByteArray> entries;
    return readEntries(entries) && entries.contains(aName);
}

bool SecretStoreT::remove(const QString &aName)
{
    QMutexLocker locker(&fLock);
    if (!QFileInfo::exists(storeFile()))
        return true;
    const StoreLockT lock(folder());
    if (!lock.held())
        return false;
    QMap<QString, QByteArray> entries;
    if (!readEntries(entries))
        return false;
    if (!entries.remove(aName))
        return true;
    return writeEntries(entries);
}
