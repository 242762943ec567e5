#pragma once

#include "core/base/Exceptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// How messages reach the user. The window layer installs the real message
// box; until then (and in tests) messages go to the log.
using TarvoMessageSinkT = std::function<void(const QString &aCaption, const QString &aText)>;
void SetTarvoMessageSink(TarvoMessageSinkT aSink);
// Shows the text under the caption "Tarvo".
void ShowTarvoMessage(const QString &aText);

// A file that stayed in use past the wait.
class EFileInUse : public ETarvoError
{
public:
    using ETarvoError::ETarvoError;
};

// True when another holder has the file locked (an exclusive lock cannot be
// taken); false when the file does not exist or is free.
bool IsFileInUse(const QString &aFileName);
// Waits (polling every 250 ms) until the file is free; raises EFileInUse
// "Bestand %s is nog in gebruik!" when it is still in use after the time-out.
void WaitForFileFree(const QString &aFileName, int aTimeoutMs);

// Updates and locks the fields of a finished document. The document layer
// installs the implementation; without one nothing is updated.
class WordFieldUpdaterT
{
public:
    virtual ~WordFieldUpdaterT() = default;
    virtual bool updateAndLockFields(const QString &aDocument) = 0;
};
void SetWordFieldUpdater(std::shared_ptr<WordFieldUpdaterT> anUpdater);
// Waits up to 8 s for the document to be free, then lets the installed
// updater work; false on any failure or when no updater is installed.
bool UpdateAndLockWordFields(const QString &aDocument);

// Starts a program (or opens a document) with its arguments, without a
// window of its own and without waiting.
bool ShellOpenHidden(const QString &aFile, const QStringList &anArguments);
// Starts the program and waits for its end while the event loop runs; false
// when it could not start.
bool ShellRunHiddenAndWait(const QString &aProgram, const QStringList &anArguments);

// Registering COM and .NET components has no meaning on this platform: the
// callers get false and the user a plain Dutch message instead of a failure
// that looks like a fault.
bool RegisterComServer(const QString &aDllPath);
void RegisterDbvSpaarInvest();
void RegisterMGMIPlan();
void RegisterGeneraliAPGEN01();
void RegisterDAT2XMLConverter();
void RegisterItpOleApi();
void RegisterChartCreator();
void RegisterOwc11();     // never reports
void RegisterDocGenLib(); // never reports
bool InstallDotNet4();

// One user of the office as far as the rights test needs it.
struct OfficeUserRightsT
{
    QString inlognaam;
    bool beheerderrechten = false;
};
// True when every other user of the office (login name differs, with
// regard to case) has administrator rights; an empty name means the user
// name of the settings.
bool OtherUsersAreAdministrators(const QString &aLoginName, const QList<OfficeUserRightsT> &aUsers);
