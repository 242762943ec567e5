#include "products/productdb/BlackboxSettings.h"

#include "core/base/Clock.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <cmath>

namespace {

std::atomic<bool> gDebug{false};
std::atomic<bool> gLogging{false};
std::atomic<bool> gUitwisselingLog{false};

QMutex &logLock()
{
    static QMutex theLock;
    return theLock;
}

QString &testFolder()
{
    static QString theFolder;
    return theFolder;
}

} // namespace

void BlackboxSettingsT::load()
{
    const RegistryT key(ProductRegistryRoot(), QString::fromLatin1(kKeyPath), false);
    load(key);
}

void BlackboxSettingsT::load(const RegistryT &aKey)
{
    const bool debug = aKey.isOpen() && aKey.readBool(QStringLiteral("debug")).value_or(false);
    const bool logging = aKey.isOpen() && aKey.readBool(QStringLiteral("logging")).value_or(false);
    gDebug = debug;
    gLogging = logging;
    gUitwisselingLog = logging;
}

bool BlackboxSettingsT::debug() { return gDebug; }
bool BlackboxSettingsT::logging() { return gLogging; }
bool BlackboxSettingsT::uitwisselingLog() { return gUitwisselingLog; }
void BlackboxSettingsT::setDebug(bool aFlag) { gDebug = aFlag; }
void BlackboxSettingsT::setLogging(bool aFlag) { gLogging = aFlag; }
void BlackboxSettingsT::setUitwisselingLog(bool aFlag) { gUitwisselingLog = aFlag; }

bool BlackboxDebug() { return BlackboxSettingsT::debug(); }
bool BlackboxLogging() { return BlackboxSettingsT::logging(); }
bool BlackboxUitwisselingLog() { return BlackboxSettingsT::uitwisselingLog(); }

QString BlackboxLogT::fileName()
{
    QString folder;
    {
        QMutexLocker locker(&logLock());
        folder = testFolder();
    }
    if (folder.isEmpty())
        folder = PlatformPathsT::logFolder();
    return PlatformPathsT::withDelimiter(folder) + QString::fromLatin1(kFileName);
}

void BlackboxLogT::setFolderForTests(const QString &aFolder)
{
    QMutexLocker locker(&logLock());
    testFolder() = aFolder;
}

QString BlackboxLogT::line(double aMoment, const QString &aTekst)
{
    const double fraction = aMoment - std::floor(aMoment);
    const auto seconds = static_cast<long long>(std::floor(fraction * 86400.0 + 1e-6));
    return QString::number(seconds) + QLatin1Char(' ') + aTekst;
}

void BlackboxLog(const QString &aTekst)
{
    if (!BlackboxLogging())
        return;
    const QString name = BlackboxLogT::fileName();
    const QByteArray bytes = (BlackboxLogT::line(Now(), aTekst) + QStringLiteral("\r\n")).toUtf8();
    QMutexLocker locker(&logLock());
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size()) {
        // One failure is enough: logging on every module call would fail again.
        gLogging = false;
        gUitwisselingLog = false;
        locker.unlock();
        TDebug::Log(QStringLiteral("Schrijven naar %1 mislukt; blackbox-logging staat uit.").arg(name),
                    QStringLiteral("BlackboxLog"));
    }
}
