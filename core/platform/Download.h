#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// One HTTP download at a time, with speed and remaining-time figures and the
// Dutch result texts. A download must be prepared (HEAD) first and loses its
// preparation afterwards. The caller may give the SHA-256 the file must have;
// a file that does not match is never saved and the download is reported as
// failed.
class TDownloadHandler
{
public:
    enum ResultCode {
        Succesvol = 0,
        NietGeinitialiseerd = -1,
        AfgebrokenDoorGebruiker = -2,
        VerbindingVerbroken = -3,
        Systeemmelding = -4,
        NietOpgeslagen = -5,
    };

    using OnProgressT = std::function<void(TDownloadHandler &aSender)>;

    TDownloadHandler();
    ~TDownloadHandler();

    void Reset();
    // HEAD request: size and content length; false with the message stored.
    bool Prepare(const QString &anUrl);
    // Fetches the URL and saves it to the file. Events are processed during
    // the download; in the background user input is held back. An expected
    // SHA-256 (hexadecimal, any case) is checked before anything is saved.
    int Download(const QString &anUrl, const QString &aTargetFile, bool aBackground,
                 const QString &anExpectedSha256 = QString());
    QString ResultText(int aCode) const;
    void SetReadTimeout(int aMilliseconds) { fReadTimeoutMs = aMilliseconds; }

    // Asks a running download to stop; it then answers -2.
    void abort() { fAbort = true; }
    void setOnProgress(OnProgressT anEvent) { fOnProgress = std::move(anEvent); }

    bool initialised() const { return fInitialised; }
    double averageSpeed() const { return fAverageSpeed; }   // KB per second
    double speedSample(int anIndex) const { return fSamples.at(size_t(anIndex - 1)); } // 1..5
    int sampleIndex() const { return fSampleIndex; }
    qint64 received() const { return fReceived; }           // bytes
    double remainingTime() const { return fRemainingTime; } // seconds, -99 unknown
    qint64 size() const { return fSize; }                   // KB, at least 1
    qint64 contentLength() const { return fContentLength; } // bytes
    QString message() const { return fMessage; }
    bool disconnected() const { return fDisconnected; }

    // The figures after one received block (the download calls this).
    void blockReceived(qint64 aBytes, double aSecondsElapsed);

private:
    bool waitFor(QNetworkReply *aReply, bool aBackground);

    std::unique_ptr<QNetworkAccessManager> fManager;
    QElapsedTimer fStart;
    bool fInitialised = false;
    bool fAbort = false;
    std::array<double, 5> fSamples{};
    int fSampleIndex = 0;
    double fAverageSpeed = 0;
    qint64 fReceived = 0;
    double fRemainingTime = -99;
    qint64 fSize = 0;
    qint64 fContentLength = 0;
    QString fMessage;
    bool fDisconnected = false;
    int fReadTimeoutMs = 30000;
    OnProgressT fOnProgress;
};

// What the progress window of a list download shows.
struct DownloadVoortgangT
{
    QString bestandsnaam;
    QString bestandsgrootte;
    QString ontvangen;
    QString downloadsnelheid;
    QString totaleGrootte;
    QString totaalOntvangen;
    QString resterendeTijd;
    qint64 bestandBalkMax = 0;
    qint64 bestandBalk = 0;
    qint64 totaalBalkMax = 0;
    qint64 totaalBalk = 0;
};

// The progress window ("Download bezig...."), implemented by the window layer.
class IDownloadVoortgangViewT
{
public:
    virtual ~IDownloadVoortgangViewT() = default;
    virtual void showVoortgang(const DownloadVoortgangT &aVoortgang) = 0;
    virtual void closeVoortgang() = 0;
};

// Downloads a list of files with one progress view.
class InternetDownloaderT
{
public:
    explicit InternetDownloaderT(IDownloadVoortgangViewT *aView = nullptr) : fView(aView) {}

    void SetReadTimeout(int aMilliseconds) { fReadTimeoutMs = aMilliseconds; }
    bool UrlExists(const QString &anUrl);
    // Downloads each URL to the target of the same index; a failed file is
    // reported and counted, and the list goes on. True when every file was
    // prepared and saved. Expected hashes may be empty or shorter than the list.
    bool DownloadFiles(const QStringList &anUrls, const QStringList &aTargetFiles, int &aFailures,
                       const QStringList &anExpectedSha256 = QStringList());

private:
    IDownloadVoortgangViewT *fView;
    int fReadTimeoutMs = 30000;
};
