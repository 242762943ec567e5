#pragma once

// The user's own folders hold client data, password hashes, secrets and the
// log: only the user may read them. Folders are 0700 and files 0600; what an
// older version or another tool left readable is tightened on start.

#include <QString>
#include <QStringList>

namespace PrivateFiles {

// Creates the folder (with its parents) when missing and makes it 0700;
// false when it cannot be created or its mode cannot be set.
bool ensurePrivateFolder(const QString &aFolder);

// Makes one file 0600 (the owner's execute right kept) and a folder 0700;
// false when that failed.
bool makePrivate(const QString &aPath);

// Creates an empty file readable by its owner only, unless it exists;
// false when it could not be created.
bool createPrivateFile(const QString &aFile);

// Makes the folder and everything below it private. Symbolic links are not
// followed: what they point at is not ours to change.
void tightenTree(const QString &aFolder);

// The user's settings, data and log folders.
QStringList userFolders();

// Creates the user's folders privately and tightens what is in them.
void tightenUserFolders();

} // namespace PrivateFiles
