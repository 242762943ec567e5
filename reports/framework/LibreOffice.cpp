#include "reports/framework/LibreOffice.h"

#include "core/base/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <mutex>

namespace {

std::mutex &libreOfficeConversionLock()
{
    static std::mutex lock;
    return lock;
}

// The private profile: a fresh folder for each run, removed afterwards.
QString libreOfficeProfileArgument(const QTemporaryDir &aProfile)
{
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(aProfile.path()).toString();
}

} // namespace

QString LibreOfficeT::FindProgram()
{
    for (const char *naam : {"soffice", "libreoffice"}) {
        const QString pad = QStandardPaths::findExecutable(QLatin1String(naam));
        if (!pad.isEmpty())
            return pad;
    }
    return {};
}

LibreOfficeT::LibreOfficeT(QString aProgram, int aTimeOutMs) : fProgram(std::move(aProgram)), fTimeOutMs(aTimeOutMs)
{
}

QString LibreOfficeT::ConvertToPdf(const QString &aDocument, const QString &anOutputFolder) const
{
    if (!Installed())
        throw ETarvoError(kNietGeinstalleerd);
    const QFileInfo document(aDocument);
    const QString naam = QDir::toNativeSeparators(aDocument);
    if (!document.isFile() || !QDir().mkpath(anOutputFolder))
        throw ETarvoError(kOmzettenMislukt.arg(naam));

    const std::lock_guard<std::mutex> eenTegelijk(libreOfficeConversionLock());
    QTemporaryDir profiel;
    if (!profiel.isValid())
        throw ETarvoError(kOmzettenMislukt.arg(naam));
    const QString pdf = QDir(anOutputFolder).filePath(document.completeBaseName() + QStringLiteral(".pdf"));
    QFile::remove(pdf);

    QProcess office;
    office.setProcessChannelMode(QProcess::MergedChannels);
    office.start(fProgram, {libreOfficeProfileArgument(profiel), QStringLiteral("--headless"),
                            QStringLiteral("--norestore"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                            QStringLiteral("--outdir"), QDir(anOutputFolder).absolutePath(),
                            document.absoluteFilePath()});
    if (!office.waitForStarted())
        throw ETarvoError(kNietGeinstalleerd);
    if (!office.waitForFinished(fTimeOutMs)) {
        office.kill();
        office.waitForFinished();
        throw ETarvoError(kReageertNiet);
    }
    if (office.exitStatus() != QProcess::NormalExit || office.exitCode() != 0 || !QFileInfo(pdf).isFile())
        throw ETarvoError(kOmzettenMislukt.arg(naam));
    return pdf;
}

bool LibreOfficeT::Print(const QString &aDocument) const
{
    if (!Installed())
        return false;
    return QProcess::startDetached(fProgram, {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                              QStringLiteral("-p"), aDocument});
}

bool LibreOfficeT::Open(const QString &aDocument) const
{
    if (!Installed())
        return false;
    // An absolute path can never be read as one of LibreOffice's options.
    return QProcess::startDetached(fProgram, {QStringLiteral("--norestore"), QFileInfo(aDocument).absoluteFilePath()});
}
