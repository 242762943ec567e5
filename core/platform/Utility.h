#pragma once

#include "core/base/Exceptions.h"
#include "core/base/Types.h"
#include "core/base/UtilityTexts.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QObject;

// Free routines of the utility unit.
// The system's shared temporary folder: only a place to look in (where an
// open dialog starts), never one to write client data to.
QString GetTempFolder();
// This run's private temporary folder (PrivateTempFiles.h) + a name of
// hexadecimal parts + ".tmp"; the file is not created. Empty when the folder
// cannot be made.
QString MakeTempFileName();
void ClearReadOnly(const QString &aFile);
bool MoveFileReplacing(const QString &aSource, const QString &aTarget);

// File, folder, process and version services. Outside programs are always
// started as a program plus a list of arguments, never through a shell, so no
// file name or value can change which command runs.
class TUtility : public TUtilityTexts
{
public:
    // Files and folders.
    static qint64 GetFileSize(const QString &aFile);
    static bool DeleteFileForce(const QString &aFile);
    static bool DeleteFileIfExists(const QString &aFile);
    static bool MoveToRecycleBin(const QString &aPath);
    static TDateTime GetFileDate(const QString &aFile);
    static bool SetFileDate(const QString &aFile, TDateTime aMoment);
    static QString CanonicalizePath(const QString &aPath);
    static QString GetApplicationFolder();
    static QString GetModuleFileName();
    static QString PreferPng(const QString &aFile);
    // A platform folder with trailing "/": the user's folders from the XDG
    // locations, the temporary folder (21) and the root (22); kinds without
    // meaning here give "/" alone.
    static QString GetSpecialFolder(int aKind);

    // Processes.
    static bool HasCommandLineSwitch(const QString &aName);
    static bool HasCommandLineSwitch(const QString &aName, const QStringList &anArguments);
    // Starts the program and waits up to the time-out; the exit code, 259
    // when the time-out passed (the process is then ended), -1 when it did
    // not start.
    static int RunAndWait(const QString &aProgram, const QStringList &anArguments, int aTimeoutMs);
    // Runs the program with its output and error output captured while the
    // event loop keeps running; the output lines joined with CR LF. When
    // aStop answers true (asked between reads) the program is ended and
    // nothing is given.
    static QString RunAndCapture(const QString &aProgram, const QStringList &anArguments, bool aCarriageReturnMode,
                                 const std::function<bool()> &aStop = {});
    // The line handling of RunAndCapture on one chunk of output (exposed for
    // the callers that feed their own output).
    class CaptureLinesT
    {
    public:
        explicit CaptureLinesT(bool aCarriageReturnMode);
        void feed(const QString &aText);
        QStringList finish();

    private:
        void endLine();
        bool fCarriageReturnMode;
        QStringList fLines{QString()};
        QString fCurrent;
        bool fPendingCr = false;
    };
    // Opens a file with the desktop's associated program (xdg-open).
    static bool ShellOpen(const QString &aFile);
    // Starts a program with arguments without waiting.
    static bool ShellOpenWithParams(const QString &aProgram, const QStringList &anArguments);
    static bool ShellOpenIfExists(const QString &aFile);
    // Starts the program in its own folder and waits while the event loop runs.
    static int ShellExecuteAndWait(const QString &aProgram, const QStringList &anArguments);
    // 0 below normal, 1 normal, 2 above normal, 3 idle, 4 high, 5 real-time.
    static int GetProcessPriority();
    static void SetProcessPriority(int aKind);

    // Logging wrappers.
    static void Log(const QString &aMessage);
    static void LogException(const std::exception &anError, const QString &aSource);

    // Objects to and from XML through their published properties.
    static QString ObjectToXML(QObject *anObject, bool aDeclaration);
    static void XMLToObject(QObject *anObject, const QString &aText);
};

// How outside programs are started on this machine, read from the system
// scope ("Software\Dravelin\Vista", value "ExecMethod").
class TVistaExec
{
public:
    static int GetExecMethod();
    // Opens the document or starts the program with its arguments. The verb
    // and method are logged; on this platform every method starts the program
    // (or opens the document) as an argument list.
    static bool Execute(const QString &aVerb, const QString &aFile, const QString &aFolder,
                        const QStringList &anArguments);
};

// The application title: "Tarvo", or the last line of "logo.txt" in the
// special layout folder, trimmed. Computed once per run.
class HYPApplicationT
{
public:
    static QString getTitle();
    static void resetTitle(); // for tests and after the layout folder moved
};

class EVersionInfoError : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// Version numbers of a program file. The running program answers the
// version it was built with; other files carry no version here.
class FileVersionInfoRetrieverT
{
public:
    explicit FileVersionInfoRetrieverT(const QString &aFile);
    int getFileVersion(int anIndex) const;
    QString getFileVersionText() const;

    // Parses "major.minor.release.build" (missing parts 0).
    static std::array<int, 4> parseVersion(const QString &aText);

private:
    std::array<int, 4> fNumbers{};
};
