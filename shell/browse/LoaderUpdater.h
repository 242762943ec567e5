#pragma once

// Keeps the loader "Tarvo.exe" in the program folder current: the first
// time a browse window is shown in a program run, the loader is compared with
// the maker's copy on the update server and fetched when it differs or is
// missing. Only https is used, and a file is accepted only when its SHA-256
// is the one the maker's signed manifest ("<loader>.sha256" with its
// signature "<loader>.sha256.sig") lists; nothing downloaded is run. The
// download runs on a worker while a small wait window shows and the message
// loop keeps running.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <functional>

struct LoaderUpdateSettingsT
{
    // The update server ("https://host[:port]"), a setting of the
    // installation; empty: no check. The loader's address is the server
    // followed by "/software/loader/" and the file name.
    QString server;
    QString programFolder;
    QString fileName = QStringLiteral("Tarvo.exe");
    // The key the manifest must be signed with (the maker's when empty).
    QByteArray publicKeyPem;
    // Trust roots besides the system's (a test server's own certificate).
    QList<QSslCertificate> extraCaCertificates;
    int timeoutMs = 30000;
    // Where the log lines go (the program's log when empty).
    std::function<void(const QString &)> log;
};

// The outcome of one check: 0 not downloaded (also: failed or refused),
// 1 downloaded and saved, 2 the local copy is current.
struct downloadStatusT
{
    int value = 0;
    QString targetFile;
    QString url;
    // The hash the signed manifest gives; empty when none could be verified.
    QString expectedSha256;
};

namespace LoaderUpdateTeksten {
inline const QString kWachtCaption = QStringLiteral("Moment geduld a.u.b. ...");
inline const QString kWachtTekst =
    QStringLiteral("Een moment geduld a.u.b., er worden nieuwe applicatie onderdelen gedownload.");
inline const QString kBron = QStringLiteral("HypotheekBrowseControllerT.internDownloadUpdater(); Download van bestand is mislukt");
} // namespace LoaderUpdateTeksten

// The wait window of the download.
class TfrmDownloadUpdater : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDownloadUpdater(QWidget *aParent = nullptr);
};

class LoaderUpdaterT
{
public:
    explicit LoaderUpdaterT(LoaderUpdateSettingsT aSettings);

    // Once per program run (later calls return at once): the check and,
    // when needed, the download.
    static void downloadUpdater(const LoaderUpdateSettingsT &aSettings);
    static void resetRunFlagForTests();

    // The check and the download, every time it is called.
    downloadStatusT run();
    // Fetches and verifies the signed manifest, then compares the local
    // file's hash with it; false when it differs, is missing or the
    // manifest cannot be had.
    bool isUpdaterCurrent(const QString &aLocalFile, const QString &anUrl);
    // On the worker: the file into "<name>.tmp", checked against the
    // manifest, then the swap with "<target>.bak".
    void internDownloadUpdater(downloadStatusT &aStatus);

    // The loader's address; empty when the server is not an https address.
    QString url() const;
    QString targetFile() const;
    bool waitWindowShown() const { return fWaitWindowShown; }

private:
    void log(const QString &aText) const;

    LoaderUpdateSettingsT fSettings;
    QString fExpectedSha256;
    bool fWaitWindowShown = false;
};
