#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// An organisation's own images and texts from the maker's software server:
// "<server>/software/logo/<org>/<file>" with the maker's default set in
// "qdw", saved into the installation's "layout/special" folder. Only the
// sixteen fixed names are ever written, and the organisation's folder is
// the first three letters or digits of its code, so nothing the server or
// the code says can steer a file elsewhere.
//
// The server is configuration: "SoftwareServer" under the product key's
// "TarvoWebservice" key (a host name, "https://host" or, to this machine,
// "http://127.0.0.1:port"); HTTPS with the certificate checked, plain HTTP
// only to loopback. Without the setting the demonstration service on this
// machine; an empty setting: nothing is fetched (a log line).

inline constexpr std::array<const char *, 16> kKantoorLogoBestanden = {
    "logo.txt",          "logo.ico",          "logo.bmp",         "logo.png",
    "logo_uitvoer.bmp",  "logo_inloggen.bmp", "logo_large_files.bmp", "logo_small_files.bmp",
    "logo_small.bmp",    "hkname.txt",        "btnHelpdesk.bmp",  "btnMedia.bmp",
    "btnRelNotes.bmp",   "btnTraining.bmp",   "btnWebTools.bmp",  "btnAchtergrond.bmp"};

// The downloader the fetch uses (the program's: InternetDownloaderT with
// its progress window and the message of each failed file).
class LogoDownloaderT
{
public:
    virtual ~LogoDownloaderT() = default;
    virtual void setReadTimeout(int aMilliseconds) = 0;
    // HEAD request: true when the server answers it.
    virtual bool urlExists(const QString &anUrl) = 0;
    // Downloads each address to the target of the same index; a failure is
    // shown and the others go on.
    virtual void downloadFiles(const QStringList &anUrls, const QStringList &aTargets) = 0;
};

// The base address "<server>/software/logo/"; empty when not configured or
// when the address may not be used (plain HTTP off loopback).
QString KantoorLogoBasisAdres();

// The organisation's folder: the first three characters of the code in
// lower case; empty when one of them is no letter or digit.
QString KantoorLogoMap(const QString &aCode);

// Fetches the files; aBasisAdres and aDoelMap (ending in "/") as configured
// when empty. Missing files are logged with "Link niet gevonden: " + address.
// Nothing is raised.
void DownloadOfficeLogos(const QString &aCode, LogoDownloaderT &aDownloader,
                         const QString &aBasisAdres = QString(), const QString &aDoelMap = QString());
// The program's downloader: InternetDownloaderT, its messages in the
// program's message dialog.
std::unique_ptr<LogoDownloaderT> MaakProgrammaLogoDownloader();
// The same with the program's downloader.
void DownloadOfficeLogos(const QString &aCode);
