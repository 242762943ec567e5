#pragma once

#include <QMutex>
#include <QString>

// Passwords of services and database servers, kept encrypted (AES-256-GCM,
// the name bound to its value) under a random key of this installation. The
// key and the store are files only the user can read (0600) in the user's
// configuration folder. Secrets are never logged: callers must not either.
class SecretStoreT
{
public:
    // The store in the user's configuration folder.
    static SecretStoreT &instance();
    // A store in the given folder (tests, other profiles).
    explicit SecretStoreT(const QString &aFolder);

    // False when the key or the store cannot be read or written.
    bool put(const QString &aName, const QString &aSecret);
    // Empty when the name is unknown or its value cannot be opened.
    QString get(const QString &aName) const;
    bool contains(const QString &aName) const;
    bool remove(const QString &aName);

    QString keyFile() const;
    QString storeFile() const;

private:
    QString folder() const;
    QByteArray key(bool aCreate) const;
    bool readEntries(QMap<QString, QByteArray> &anEntries) const;
    bool writeEntries(const QMap<QString, QByteArray> &anEntries) const;

    QString fFolder;
    mutable QMutex fLock;
};
