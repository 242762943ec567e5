#pragma once

// Temporary files that may hold what must not lie about (an attachment, a
// file an outside component must be handed): never in the shared system
// folder, but in a folder of this run below the user's private runtime
// folder ($XDG_RUNTIME_DIR, else the user's data folder), the folder 0700
// and each file 0600 from its creation. Whoever makes one removes it; what a
// run that crashed or was killed left behind is removed at the next start
// (sweepLeftovers), so nothing outlives its run for long. Files handed to
// another program (a page for the browser) stay until the run's folder goes
// at the program's end (removeRunFolder).
//
// Client data is better kept out of files altogether: sealed or opened in
// memory (ExchangeCrypt.h). This is for the few that a file must carry.

#include <QString>

namespace PrivateTempFiles {

// The folder the runs' folders are made in: "tarvo/" below $XDG_RUNTIME_DIR
// when that is a folder, else "tijdelijk/" in the user's data folder.
QString rootFolder();

// This run's folder ("run-" and the process id), made 0700 when missing;
// empty when it cannot be made.
QString runFolder();

// A new, empty file of mode 0600 in this run's folder, made exclusively
// (no file or link can have been put under its name); the caller removes
// it. Empty when none could be made.
QString create(const QString &aSuffix = QStringLiteral(".tmp"));

// A new, empty folder of mode 0700 in this run's folder, made exclusively,
// for what must keep its own name (a page with its pictures, a file
// downloaded under the name the service gave it, a profile of an office
// program); the caller removes it, else it goes with the run's folder.
// Empty when none could be made.
QString createFolder(const QString &aPrefix = QStringLiteral("map"));

// Removes this run's folder with what it holds (the files a viewer was
// handed and may still have open among them): called when the program
// ends. False when something stayed.
bool removeRunFolder();

// Removes the folders of runs whose process is gone, with what they hold;
// the number removed. Called at start, before anything can make a file.
int sweepLeftovers();

} // namespace PrivateTempFiles

// A private temporary file removed when this goes, on every path.
class PrivateTempFileT
{
public:
    explicit PrivateTempFileT(const QString &aSuffix = QStringLiteral(".tmp"));
    ~PrivateTempFileT();
    PrivateTempFileT(const PrivateTempFileT &) = delete;
    PrivateTempFileT &operator=(const PrivateTempFileT &) = delete;

    // Empty when the file could not be made.
    const QString &path() const { return fPath; }

private:
    QString fPath;
};

// A private temporary folder removed with what it holds when this goes.
class PrivateTempFolderT
{
public:
    explicit PrivateTempFolderT(const QString &aPrefix = QStringLiteral("map"));
    ~PrivateTempFolderT();
    PrivateTempFolderT(const PrivateTempFolderT &) = delete;
    PrivateTempFolderT &operator=(const PrivateTempFolderT &) = delete;

    bool isValid() const { return !fPath.isEmpty(); }
    // Without a closing delimiter; empty when the folder could not be made.
    const QString &path() const { return fPath; }
    QString filePath(const QString &aName) const;

private:
    QString fPath;
};
