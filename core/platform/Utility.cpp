#include "core/platform/Utility.h"

#include "core/base/Dates.h"
#include "core/base/Texts.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/PrivateTempFiles.h"
#include "core/platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextStream>
#include <QThread>
#include <cxxabi.h>
#include <sys/resource.h>
#include <typeinfo>

namespace {

QString hexPart(quint64 aValue, int aMinDigits)
{
    return QString::number(aValue, 16).toUpper().rightJustified(aMinDigits, QLatin1Char('0'));
}

QString exceptionClassName(const std::exception &anError)
{
    const char *mangled = typeid(anError).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

// Waits for a started process while the event loop keeps running.
void waitKeepingEventsAlive(QProcess &aProcess, int aPollMs)
{
    while (aProcess.state() != QProcess::NotRunning) {
        aProcess.waitForFinished(aPollMs);
        QCoreApplication::processEvents();
    }
}

} // namespace

QString GetTempFolder()
{
    return PlatformPathsT::withDelimiter(QDir::tempPath());
}

QString MakeTempFileName()
{
    const QDate today = QDate::currentDate();
    static QElapsedTimer theTicks = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    const auto threadId = reinterpret_cast<quintptr>(QThread::currentThreadId());
    const QString folder = PrivateTempFiles::runFolder();
    if (folder.isEmpty())
        return QString();
    return folder + hexPart(threadId & 0xFFFFFFFFu, 4) + hexPart(today.dayOfYear(), 3)
        + hexPart(quint64(theTicks.elapsed()) & 0xFFFFFFFFu, 6) + hexPart(today.year(), 2)
        + hexPart(QRandomGenerator::global()->bounded(255), 2) + QStringLiteral(".tmp");
}

void ClearReadOnly(const QString &aFile)
{
    QFileInfo info(aFile);
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        QFile::setPermissions(aFile, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

bool MoveFileReplacing(const QString &aSource, const QString &aTarget)
{
    if (QFileInfo::exists(aTarget))
        QFile::remove(aTarget);
    return QFile::rename(aSource, aTarget);
}

qint64 TUtility::GetFileSize(const QString &aFile)
{
    const QFileInfo info(QFileInfo(aFile).absoluteFilePath());
    return info.exists() ? info.size() : -1;
}

bool TUtility::DeleteFileForce(const QString &aFile)
{
    if (!QFileInfo::exists(aFile))
        return true;
    if (QFile::remove(aFile))
        return true;
    const auto normal = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    QFile::setPermissions(aFile, normal);
    if (QFile::remove(aFile))
        return true;
    // Still held: move it out of the way so the name is free again.
    const QString leftover = aFile + QLatin1Char('_');
    if (QFileInfo::exists(leftover)) {
        QFile::setPermissions(leftover, normal);
        QFile::remove(leftover);
    }
    QFile::rename(aFile, leftover);
    return !QFileInfo::exists(aFile);
}

bool TUtility::DeleteFileIfExists(const QString &aFile)
{
    return QFileInfo::exists(aFile) ? DeleteFileForce(aFile) : true;
}

bool TUtility::MoveToRecycleBin(const QString &aPath)
{
    return QFile::moveToTrash(aPath);
}

TDateTime TUtility::GetFileDate(const QString &aFile)
{
    const QFileInfo info(aFile);
    if (!info.exists() || !info.lastModified().isValid())
        return -1;
    return DateTimeFromQDateTime(info.lastModified().toLocalTime());
}

bool TUtility::SetFileDate(const QString &aFile, TDateTime aMoment)
{
    QFile file(aFile);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return false;
    return file.setFileTime(QDateTimeFromDate(aMoment), QFileDevice::FileModificationTime);
}

QString TUtility::CanonicalizePath(const QString &aPath)
{
    if (aPath.isEmpty())
        return aPath;
    QString clean = QDir::cleanPath(aPath);
    if (aPath.endsWith(QLatin1Char('/')) && !clean.endsWith(QLatin1Char('/')))
        clean += QLatin1Char('/');
    return clean;
}

QString TUtility::GetApplicationFolder() { return PlatformPathsT::programFolder(); }
QString TUtility::GetModuleFileName() { return PlatformPathsT::programFile(); }

QString TUtility::PreferPng(const QString &aFile)
{
    const QFileInfo info(aFile);
    const QString png = info.suffix().isEmpty() ? aFile + QStringLiteral(".png")
                                                : aFile.left(aFile.size() - info.suffix().size()) + QStringLiteral("png");
    return QFileInfo::exists(png) ? png : aFile;
}

QString TUtility::GetSpecialFolder(int aKind)
{
    auto standard = [](QStandardPaths::StandardLocation aLocation) {
        return PlatformPathsT::withDelimiter(QStandardPaths::writableLocation(aLocation));
    };
    switch (aKind) {
    case 0: return standard(QStandardPaths::DesktopLocation);
    case 4: return standard(QStandardPaths::ApplicationsLocation);
    case 5: return PlatformPathsT::withDelimiter(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + QStringLiteral("autostart/");
    case 6: return standard(QStandardPaths::DocumentsLocation);
    case 7: return standard(QStandardPaths::GenericConfigLocation);
    case 8: return standard(QStandardPaths::FontsLocation);
    case 12: return standard(QStandardPaths::GenericCacheLocation);
    case 18: return standard(QStandardPaths::GenericDataLocation);
    case 21: return GetTempFolder();
    case 22: return QStringLiteral("/");
    default: return QStringLiteral("/");
    }
}

bool TUtility::HasCommandLineSwitch(const QString &aName)
{
    return HasCommandLineSwitch(aName, QCoreApplication::arguments().mid(1));
}

bool TUtility::HasCommandLineSwitch(const QString &aName, const QStringList &anArguments)
{
    const QString all = UpperCaseAscii(anArguments.join(QLatin1Char(' ')).trimmed());
    return all.contains(QLatin1Char('/') + UpperCaseAscii(aName.trimmed()));
}

int TUtility::RunAndWait(const QString &aProgram, const QStringList &anArguments, int aTimeoutMs)
{
    QProcess process;
    process.setProgram(aProgram);
    process.setArguments(anArguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return -1;
    if (!process.waitForFinished(aTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return 259;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TUtility::CaptureLinesT::CaptureLinesT(bool aCarriageReturnMode) : fCarriageReturnMode(aCarriageReturnMode) {}

void TUtility::CaptureLinesT::endLine()
{
    fLines.last() = fCurrent;
    fLines.append(QString());
    fCurrent.clear();
}

void TUtility::CaptureLinesT::feed(const QString &aText)
{
    for (const QChar c : aText) {
        if (fCarriageReturnMode) {
            if (c == QLatin1Char('\r'))
                endLine();
            else if (c != QLatin1Char('\n'))
                fCurrent += c;
            continue;
        }
        if (fPendingCr) {
            fPendingCr = false;
            if (c == QLatin1Char('\n')) {
                endLine();
                continue;
            }
            // A carriage return alone: the text that follows replaces the line.
            fLines.last() = fCurrent;
            fCurrent.clear();
        }
        if (c == QLatin1Char('\r'))
            fPendingCr = true;
        else if (c == QLatin1Char('\n'))
            endLine();
        else
            fCurrent += c;
    }
}

QStringList TUtility::CaptureLinesT::finish()
{
    if (fPendingCr) {
        fPendingCr = false;
        fLines.last() = fCurrent;
        fCurrent.clear();
    }
    if (!fCurrent.isEmpty())
        fLines.last() = fCurrent;
    fCurrent.clear();
    return fLines;
}

QString TUtility::RunAndCapture(const QString &aProgram, const QStringList &anArguments, bool aCarriageReturnMode,
                                const std::function<bool()> &aStop)
{
    QProcess process;
    process.setProgram(aProgram);
    process.setArguments(anArguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    CaptureLinesT lines(aCarriageReturnMode);
    QStringDecoder decoder(QStringDecoder::System);
    process.start();
    if (process.waitForStarted()) {
        while (process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(100);
            lines.feed(decoder(process.read(40000)));
            QCoreApplication::processEvents();
            if (aStop && aStop()) {
                process.kill();
                process.waitForFinished(5000);
                return QString();
            }
        }
        lines.feed(decoder(process.readAll()));
    }
    return lines.finish().join(QStringLiteral("\r\n"));
}

bool TUtility::ShellOpen(const QString &aFile)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {aFile});
}

bool TUtility::ShellOpenWithParams(const QString &aProgram, const QStringList &anArguments)
{
    return QProcess::startDetached(aProgram, anArguments);
}

bool TUtility::ShellOpenIfExists(const QString &aFile)
{
    if (!QFileInfo::exists(aFile))
        return false;
    ShellOpen(aFile);
    return true;
}

int TUtility::ShellExecuteAndWait(const QString &aProgram, const QStringList &anArguments)
{
    QProcess process;
    process.setProgram(aProgram);
    process.setArguments(anArguments);
    process.setWorkingDirectory(QFileInfo(aProgram).absolutePath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (process.waitForStarted())
        waitKeepingEventsAlive(process, 50);
    return 0;
}

int TUtility::GetProcessPriority()
{
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    if (nice >= 19)
        return 3;
    if (nice <= -20)
        return 5;
    if (nice <= -10)
        return 4;
    return 1;
}

void TUtility::SetProcessPriority(int aKind)
{
    static constexpr int kNice[] = {5, 0, -5, 19, -10, -20};
    if (aKind < 0 || aKind > 5)
        return;
    // Raising the priority needs rights we usually lack; that is no error.
    setpriority(PRIO_PROCESS, 0, kNice[aKind]);
}

void TUtility::Log(const QString &aMessage) { TDebug::Log(aMessage, QString()); }

void TUtility::LogException(const std::exception &anError, const QString &aSource)
{
    const auto *tarvoError = dynamic_cast<const ETarvoError *>(&anError);
    const QString message = tarvoError ? tarvoError->message() : QString::fromUtf8(anError.what());
    TDebug::Log(QStringLiteral("[") + exceptionClassName(anError) + QStringLiteral("] ") + message, aSource);
}

// ---------------------------------------------------------------------------

int TVistaExec::GetExecMethod()
{
    const QString key = QStringLiteral("Software\\Dravelin\\Vista");
    const QString name = QStringLiteral("ExecMethod");
    RegistryT registry(GetSystemConfigRoot(), key, false);
    if (!registry.isOpen()) {
        TDebug::Log(QStringLiteral("Geen %1 key gevonden").arg(key));
        return 0;
    }
    if (!registry.valueExists(name)) {
        TDebug::Log(QStringLiteral("Geen %1 value gevonden").arg(name));
        return 0;
    }
    const int value = registry.readInteger(name).value_or(0) & 0xFF;
    TDebug::Log(QStringLiteral("Gelezen van %1.%2: %3").arg(key, name).arg(value));
    return value;
}

bool TVistaExec::Execute(const QString &aVerb, const QString &aFile, const QString &aFolder, const QStringList &anArguments)
{
    const int method = GetExecMethod();
    const QString folder = aFolder.isEmpty() ? QString() : PlatformPathsT::withDelimiter(aFolder);
    TDebug::Log(QStringLiteral("[%1] %2%3 (Params:%4) [Show:%5] ExecMethod: %6")
                    .arg(aVerb, folder, aFile, anArguments.join(QLatin1Char(' ')))
                    .arg(1)
                    .arg(method));
    const QString path = QFileInfo(aFile).isAbsolute() ? aFile : folder + aFile;
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable()) {
        if (method == 3) {
            return TUtility::ShellExecuteAndWait(path, anArguments) == 0;
        }
        return QProcess::startDetached(path, anArguments, folder.isEmpty() ? info.absolutePath() : folder);
    }
    // A document: open it with the desktop's program for its kind.
    return TUtility::ShellOpen(path);
}

// ---------------------------------------------------------------------------

namespace {

struct TitleT
{
    QMutex lock;
    QString title;
};

TitleT &title()
{
    static TitleT theTitle;
    return theTitle;
}

} // namespace

QString HYPApplicationT::getTitle()
{
    {
        QMutexLocker locker(&title().lock);
        if (!title().title.isEmpty())
            return title().title;
    }
    // Computed outside the lock: finding the layout folder may log, and the
    // log's header asks for the title.
    QString answer = QStringLiteral("Tarvo");
    QFile logo(EnvironmentInstellingenObjectT::getInstance().getLayoutSpecialFolder() + QStringLiteral("logo.txt"));
    if (logo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&logo);
        QString last;
        while (!stream.atEnd())
            last = stream.readLine();
        answer = last.trimmed();
    }
    QMutexLocker locker(&title().lock);
    if (title().title.isEmpty())
        title().title = answer;
    return title().title;
}

void HYPApplicationT::resetTitle()
{
    QMutexLocker locker(&title().lock);
    title().title.clear();
}

// ---------------------------------------------------------------------------

FileVersionInfoRetrieverT::FileVersionInfoRetrieverT(const QString &aFile)
{
    const QString own = PlatformPathsT::programFile();
    const bool isOwn = aFile.isEmpty() || QFileInfo(aFile).canonicalFilePath() == QFileInfo(own).canonicalFilePath();
    if (!isOwn || !QFileInfo::exists(own))
        throw EVersionInfoError(QStringLiteral("No version information available or file not found"));
    fNumbers = parseVersion(QCoreApplication::applicationVersion());
}

int FileVersionInfoRetrieverT::getFileVersion(int anIndex) const
{
    return anIndex >= 0 && anIndex < 4 ? fNumbers[anIndex] : 0;
}

QString FileVersionInfoRetrieverT::getFileVersionText() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(fNumbers[0]).arg(fNumbers[1]).arg(fNumbers[2]).arg(fNumbers[3]);
}

std::array<int, 4> FileVersionInfoRetrieverT::parseVersion(const QString &aText)
{
    std::array<int, 4> numbers{};
    const QStringList parts = aText.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        numbers[i] = parts.at(i).trimmed().toInt();
    return numbers;
}
