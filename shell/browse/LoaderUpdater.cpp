#include "shell/browse/LoaderUpdater.h"

#include "core/base/Exceptions.h"
#include "core/platform/AntwoordWacht.h"
#include "core/platform/EenmaligePost.h"
#include "core/platform/Log.h"
#include "core/platform/ProxyInstellingen.h"
#include "core/platform/SignedManifest.h"
#include "core/platform/SimpleThread.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

using namespace LoaderUpdateTeksten;

namespace {

// Checked once per program run, on the first browse window shown.
std::atomic<bool> sLoaderChecked{false};

// A manifest is a few lines; anything larger is not one.
constexpr qint64 kMaxManifestBytes = 64 * 1024;

struct LoaderHttpAnswerT
{
    int status = 0;
    QString reason;
    QByteArray body;
    // Transport failure (no connection, refused certificate, time-out).
    QString error;
    bool ok() const { return error.isEmpty() && status == 200; }
};

// A GET on the calling thread, which waits in a loop of its own; the body
// goes into aSink when given, else into the answer (at most aLimit bytes).
LoaderHttpAnswerT loaderHttpGet(const QString &anUrl, const LoaderUpdateSettingsT &aSettings, QIODevice *aSink,
                                qint64 aLimit)
{
    QNetworkAccessManager manager;
    ApplyProxySettings(manager);
    QNetworkRequest request{QUrl(anUrl)};
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    if (!aSettings.extraCaCertificates.isEmpty())
        ssl.addCaCertificates(aSettings.extraCaCertificates);
    request.setSslConfiguration(ssl);
    request.setTransferTimeout(aSettings.timeoutMs);
    // Never from https to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    LoaderHttpAnswerT answer;
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        const QByteArray block = reply->readAll();
        if (aSink) {
            aSink->write(block);
        } else if (answer.body.size() + block.size() > aLimit) {
            tooLarge = true;
            reply->abort();
        } else {
            answer.body += block;
        }
    });
    WachtOpAntwoord(*reply, {.lus = QEventLoop::AllEvents});
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    if (tooLarge)
        answer.error = QStringLiteral("Antwoord te groot");
    else if (reply->error() != QNetworkReply::NoError && answer.status == 0)
        answer.error = VerbindingsFoutTekst(*reply);
    return answer;
}

} // namespace

// ---- the wait window -------------------------------------------------------------------------

TfrmDownloadUpdater::TfrmDownloadUpdater(QWidget *aParent)
    : QDialog(aParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDownloadUpdater"));
    setWindowTitle(kWachtCaption);
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(kWachtTekst, this);
    label->setObjectName(QStringLiteral("lblWacht"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    setFixedSize(360, 100);
}

// ---- the updater -----------------------------------------------------------------------------

LoaderUpdaterT::LoaderUpdaterT(LoaderUpdateSettingsT aSettings) : fSettings(std::move(aSettings))
{
    if (fSettings.publicKeyPem.isEmpty())
        fSettings.publicKeyPem = MakerPublicKeyPem();
}

void LoaderUpdaterT::downloadUpdater(const LoaderUpdateSettingsT &aSettings)
{
    if (sLoaderChecked.exchange(true))
        return;
    LoaderUpdaterT updater(aSettings);
    updater.run();
}

void LoaderUpdaterT::resetRunFlagForTests() { sLoaderChecked = false; }

void LoaderUpdaterT::log(const QString &aText) const
{
    if (fSettings.log)
        fSettings.log(aText);
    else
        TDebug::Log(aText, QStringLiteral("LoaderUpdaterT"));
}

QString LoaderUpdaterT::url() const
{
    QString server = fSettings.server.trimmed();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    // The loader comes only over https: a plain address is not used at all.
    const QUrl address(server);
    if (!address.isValid() || address.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 ||
        address.host().isEmpty())
        return QString();
    return server + QStringLiteral("/software/loader/") + fSettings.fileName;
}

QString LoaderUpdaterT::targetFile() const { return QDir(fSettings.programFolder).filePath(fSettings.fileName); }

bool LoaderUpdaterT::isUpdaterCurrent(const QString &aLocalFile, const QString &anUrl)
{
    fExpectedSha256.clear();
    const QString fileName = QFileInfo(aLocalFile).fileName();
    QByteArray parts[2];
    const QString addresses[2] = {anUrl + QStringLiteral(".sha256"), anUrl + QStringLiteral(".sha256.sig")};
    for (int i = 0; i < 2; ++i) {
        const LoaderHttpAnswerT answer = loaderHttpGet(addresses[i], fSettings, nullptr, kMaxManifestBytes);
        if (!answer.error.isEmpty()) {
            log(QStringLiteral("Exception [ENetworkError]: ") + answer.error + QStringLiteral("\r\n") +
                QStringLiteral("Errorcode ") + QString::number(answer.status) + QStringLiteral(", message: ") +
                answer.reason);
            return false;
        }
        if (answer.status != 200) {
            log(QStringLiteral("%1 could not be found @ %2").arg(fileName, addresses[i]));
            log(QStringLiteral("Response: \"") + QString::number(answer.status) + QStringLiteral(": ") + answer.reason +
                QStringLiteral("\""));
            return false;
        }
        parts[i] = answer.body;
    }
    QString reason;
    const std::optional<SignedManifestT> manifest =
        SignedManifestT::verify(parts[0], parts[1], fSettings.publicKeyPem, &reason);
    if (!manifest) {
        log(reason + QStringLiteral(" @ ") + addresses[0]);
        return false;
    }
    fExpectedSha256 = manifest->sha256Of(fSettings.fileName);
    if (fExpectedSha256.isEmpty()) {
        log(QStringLiteral("%1 staat niet in het manifest @ %2").arg(fSettings.fileName, addresses[0]));
        return false;
    }
    return QFileInfo::exists(aLocalFile) && FileSha256Hex(aLocalFile) == fExpectedSha256;
}

downloadStatusT LoaderUpdaterT::run()
{
    downloadStatusT status;
    status.targetFile = targetFile();
    status.url = url();
    if (status.url.isEmpty()) {
        if (!fSettings.server.trimmed().isEmpty())
            log(QStringLiteral("De loader wordt alleen via https opgehaald; niet gebruikt: ") + fSettings.server);
        return status;
    }
    if (isUpdaterCurrent(status.targetFile, status.url)) {
        status.value = 2;
        return status;
    }
    // Without a verified hash no file could be accepted: nothing is fetched.
    if (fExpectedSha256.isEmpty())
        return status;
    status.expectedSha256 = fExpectedSha256;

    auto window = std::make_unique<TfrmDownloadUpdater>();
    window->show();
    fWaitWindowShown = true;
    QCoreApplication::processEvents();
    TWaitThread worker(QVariant(), [this, &status](QObject *, const QVariant &) { internDownloadUpdater(status); });
    try {
        TWaitThread::RunAndWait(worker, true);
    } catch (...) {
        log(ExceptionText(std::current_exception()));
    }
    window.reset();
    return status;
}

void LoaderUpdaterT::internDownloadUpdater(downloadStatusT &aStatus)
{
    aStatus.value = 0;
    const QFileInfo target(aStatus.targetFile);
    const QString temporary = target.dir().filePath(target.completeBaseName() + QStringLiteral(".tmp"));
    try {
        QFile::remove(temporary);
        QFile stream(temporary);
        if (!stream.open(QIODevice::WriteOnly))
            throw ETarvoError(stream.errorString());
        log(QStringLiteral("Downloaden van %1").arg(aStatus.url));
        const LoaderHttpAnswerT answer = loaderHttpGet(aStatus.url, fSettings, &stream, 0);
        stream.close();
        if (!answer.error.isEmpty())
            throw ETarvoError(answer.error);
        if (answer.status != 200)
            throw ETarvoError(QStringLiteral("HTTP ") + QString::number(answer.status) + QStringLiteral(": ") +
                              answer.reason);
        // Accepted only as the maker signed it.
        if (aStatus.expectedSha256.isEmpty() || FileSha256Hex(temporary) != aStatus.expectedSha256)
            throw ETarvoError(QStringLiteral("Het bestand komt niet overeen met het ondertekende manifest"));
        log(QStringLiteral("Opgeslagen als %1 (%2)")
                .arg(aStatus.targetFile, QLocale::c().formattedDataSize(QFileInfo(temporary).size())));
        aStatus.value = 1;
    } catch (...) {
        log(QStringLiteral("[ETarvoError] ") + ExceptionText(std::current_exception()) + QStringLiteral(" ") + kBron);
    }
    if (aStatus.value == 1) {
        const QString backup = aStatus.targetFile + QStringLiteral(".bak");
        QFile::remove(backup);
        if (QFileInfo::exists(aStatus.targetFile))
            QFile::rename(aStatus.targetFile, backup);
        // A failing rename leaves the download as the ".tmp" file.
        QFile::rename(temporary, aStatus.targetFile);
    } else if (QFileInfo::exists(temporary)) {
        QFile::remove(temporary);
    }
}
