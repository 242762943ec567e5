#include "core/platform/Download.h"

#include "core/platform/AntwoordWacht.h"
#include "core/platform/Crypto.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/ProxyInstellingen.h"
#include "core/platform/Utility.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

TDownloadHandler::TDownloadHandler()
    : fManager(std::make_unique<QNetworkAccessManager>())
{
    ApplyProxySettings(*fManager);
    Reset();
}

TDownloadHandler::~TDownloadHandler() = default;

void TDownloadHandler::Reset()
{
    fAbort = false;
    fAverageSpeed = 0;
    fReceived = 0;
    fSize = 0;
    fMessage.clear();
    fDisconnected = false;
    fSampleIndex = 0;
    fSamples.fill(0);
    fRemainingTime = -99;
}

bool TDownloadHandler::waitFor(QNetworkReply *aReply, bool aBackground)
{
    WachtOpAntwoord(*aReply, {.lus = aBackground ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents});
    return aReply->error() == QNetworkReply::NoError;
}

bool TDownloadHandler::Prepare(const QString &anUrl)
{
    Reset();
    fInitialised = false;
    QNetworkRequest request{QUrl(anUrl)};
    request.setTransferTimeout(fReadTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(fManager->head(request));
    if (!waitFor(reply.get(), false)) {
        fMessage = reply->errorString();
        return false;
    }
    fContentLength = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    fSize = std::max<qint64>(1, fContentLength / 1024);
    fInitialised = true;
    return true;
}

void TDownloadHandler::blockReceived(qint64 aBytes, double aSecondsElapsed)
{
    fSampleIndex = fSampleIndex % 5 + 1;
    fReceived += aBytes;
    fSamples[size_t(fSampleIndex - 1)] = aSecondsElapsed > 0 ? fReceived / 1024.0 / aSecondsElapsed : 0.0;
    double sum = 0;
    for (double sample : fSamples)
        sum += sample;
    fAverageSpeed = sum / 5;
    fRemainingTime = fAverageSpeed > 0 ? (fContentLength - fReceived) / (fAverageSpeed * 1024) : -99;
}

int TDownloadHandler::Download(const QString &anUrl, const QString &aTargetFile, bool aBackground,
                               const QString &anExpectedSha256)
{
    if (!fInitialised)
        return NietGeinitialiseerd;
    fInitialised = false;
    fStart.start();
    QNetworkRequest request{QUrl(anUrl)};
    request.setTransferTimeout(fReadTimeoutMs);
    std::unique_ptr<QNetworkReply> reply(fManager->get(request));
    QByteArray content;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        const QByteArray block = reply->readAll();
        content += block;
        blockReceived(block.size(), fStart.nsecsElapsed() / 1e9);
        // Abort in the progress handler: stop the transfer now.
        if (fOnProgress)
            fOnProgress(*this);
        if (fAbort)
            reply->abort();
    });
    const bool fetched = waitFor(reply.get(), aBackground);
    content += reply->readAll();

    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::TemporaryNetworkFailureError
        || error == QNetworkReply::ProxyConnectionClosedError)
        fDisconnected = true;
    // A body shorter than announced is a cut connection, never a success.
    if (fetched && announced > 0 && content.size() < announced)
        fDisconnected = true;

    if (fAbort)
        return AfgebrokenDoorGebruiker;
    if (fDisconnected)
        return VerbindingVerbroken;
    if (!fetched) {
        fMessage = reply->errorString();
        return Systeemmelding;
    }
    if (!anExpectedSha256.isEmpty()
        && TarvoCrypto::sha256Hex(content).compare(anExpectedSha256.trimmed(), Qt::CaseInsensitive) != 0) {
        fMessage = QStringLiteral("Het controlegetal van %1 klopt niet; het bestand is niet opgeslagen.").arg(anUrl);
        return Systeemmelding;
    }
    ClearReadOnly(aTargetFile);
    QSaveFile file(aTargetFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        fMessage = aTargetFile + QStringLiteral(" kan niet worden opgeslagen.\r") + file.errorString();
        return NietOpgeslagen;
    }
    return Succesvol;
}

QString TDownloadHandler::ResultText(int aCode) const
{
    switch (aCode) {
    case Succesvol: return QStringLiteral("Actie succesvol");
    case NietGeinitialiseerd: return QStringLiteral("Initialisatie niet succesvol of afwezig.");
    case AfgebrokenDoorGebruiker: return QStringLiteral("Download is afgebroken door de gebruiker.");
    case VerbindingVerbroken: return QStringLiteral("Connectie is vroegtijdig afgebroken.");
    case Systeemmelding: return QStringLiteral("Systeemmelding: ") + fMessage;
    case NietOpgeslagen: return QStringLiteral("Bestand kon niet worden opgeslagen.");
    default: return QString();
    }
}

// ---------------------------------------------------------------------------

bool InternetDownloaderT::UrlExists(const QString &anUrl)
{
    TDownloadHandler handler;
    handler.SetReadTimeout(fReadTimeoutMs);
    return handler.Prepare(anUrl);
}

bool InternetDownloaderT::DownloadFiles(const QStringList &anUrls, const QStringList &aTargetFiles, int &aFailures,
                                        const QStringList &anExpectedSha256)
{
    TDownloadHandler handler;
    handler.SetReadTimeout(fReadTimeoutMs);
    aFailures = 0;
    qint64 totalKb = 0;
    for (const QString &url : anUrls) {
        if (handler.Prepare(url))
            totalKb += handler.size();
        else
            ++aFailures;
    }

    DownloadVoortgangT voortgang;
    voortgang.totaleGrootte = QString::number(totalKb) + QStringLiteral(" Kb");
    voortgang.ontvangen = QStringLiteral("0 Kb");
    voortgang.totaalOntvangen = QStringLiteral("0 Kb");
    voortgang.downloadsnelheid = QStringLiteral("0 Kb/sec");
    voortgang.resterendeTijd = QStringLiteral("onbekend");
    voortgang.totaalBalkMax = totalKb;
    if (fView)
        fView->showVoortgang(voortgang);

    qint64 doneKb = 0;
    handler.setOnProgress([&](TDownloadHandler &aHandler) {
        const qint64 receivedKb = aHandler.received() / 1024;
        voortgang.ontvangen = QString::number(receivedKb) + QStringLiteral(" Kb");
        voortgang.downloadsnelheid = QString::number(aHandler.averageSpeed(), 'f', 1) + QStringLiteral(" Kb/Sec");
        voortgang.bestandBalk = receivedKb;
        voortgang.totaalBalk = receivedKb + doneKb;
        voortgang.totaalOntvangen = QString::number(receivedKb + doneKb) + QStringLiteral(" Kb");
        const double remaining = aHandler.averageSpeed() > 0
            ? double(totalKb - receivedKb - doneKb) / aHandler.averageSpeed()
            : 0.0;
        voortgang.resterendeTijd = remaining > 0 ? QString::number(remaining, 'f', 1) + QStringLiteral(" sec")
                                                 : QStringLiteral("-");
        if (fView)
            fView->showVoortgang(voortgang);
    });

    for (int i = 0; i < anUrls.size(); ++i) {
        const QString &url = anUrls.at(i);
        const bool prepared = handler.Prepare(url);
        voortgang.downloadsnelheid = QStringLiteral("0 Kb/sec");
        voortgang.ontvangen = QStringLiteral("0 Kb");
        voortgang.bestandsgrootte = QString::number(handler.size()) + QStringLiteral(" Kb");
        voortgang.bestandBalkMax = handler.size();
        voortgang.bestandBalk = 0;
        voortgang.bestandsnaam = url.mid(std::max(url.lastIndexOf(QLatin1Char('/')), url.lastIndexOf(QLatin1Char('\\'))) + 1);
        if (fView)
            fView->showVoortgang(voortgang);
        if (!prepared)
            continue;
        const int code = handler.Download(url, aTargetFiles.value(i), false, anExpectedSha256.value(i));
        doneKb += handler.size();
        if (code < 0) {
            // A file that did not arrive counts as a failure of the list.
            ++aFailures;
            ShowTarvoMessage(handler.ResultText(code));
        }
    }
    if (fView)
        fView->closeVoortgang();
    return aFailures == 0;
}
