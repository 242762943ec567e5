#include "exchange/central/KantoorLogos.h"

#include "core/platform/Download.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/Registry.h"
#include "exchange/central/TarvoWebservice.h"
#include "products/calculationservice/SoapKlant.h"

#include <QDir>
#include <QUrl>

namespace {

const QString kLogoBron = QStringLiteral("DownloadOfficeLogos");

class ProgrammaDownloaderT : public LogoDownloaderT
{
public:
    void setReadTimeout(int aMilliseconds) override { fDownloader.SetReadTimeout(aMilliseconds); }
    bool urlExists(const QString &anUrl) override { return fDownloader.UrlExists(anUrl); }
    void downloadFiles(const QStringList &anUrls, const QStringList &aTargets) override
    {
        int mislukt = 0;
        fDownloader.DownloadFiles(anUrls, aTargets, mislukt);
    }

private:
    InternetDownloaderT fDownloader;
};

QString standaardDoelMap()
{
    const QString data = EnvironmentInstellingenObjectT::getInstance().getDataMap();
    return QDir::cleanPath(QDir(data).filePath(QStringLiteral("../layout/special"))) + QLatin1Char('/');
}

} // namespace

QString KantoorLogoBasisAdres()
{
    const RegistryT r(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("TarvoWebservice"),
                      false);
    QString host =
        r.readString(QStringLiteral("SoftwareServer")).value_or(QString::fromLatin1(kTarvoWebserviceDemonstratie)).trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    QUrl adres(host);
    if (!adres.isValid() || adres.host().isEmpty())
        return {};
    // The logos come over HTTPS; plain HTTP only to this machine.
    if (adres.scheme() != QLatin1String("https") &&
        !(adres.scheme() == QLatin1String("http") && soap::onversleuteldToegestaan(adres)))
        return {};
    adres.setPath(QStringLiteral("/software/logo/"));
    adres.setQuery(QString());
    adres.setFragment(QString());
    return adres.toString();
}

QString KantoorLogoMap(const QString &aCode)
{
    const QString map = aCode.trimmed().left(3).toLower();
    if (map.size() != 3)
        return {};
    for (const QChar c : map)
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return {};
    return map;
}

void DownloadOfficeLogos(const QString &aCode, LogoDownloaderT &aDownloader, const QString &aBasisAdres,
                         const QString &aDoelMap)
{
    const QString basis = aBasisAdres.isEmpty() ? KantoorLogoBasisAdres() : aBasisAdres;
    const QString organisatie = KantoorLogoMap(aCode);
    if (basis.isEmpty() || organisatie.isEmpty()) {
        TDebug::Log(basis.isEmpty() ? QStringLiteral("De softwareserver voor kantoorlogo's is niet ingesteld.")
                                    : QStringLiteral("Geen geldige organisatiecode voor de kantoorlogo's: ") + aCode,
                    kLogoBron);
        return;
    }
    const QString doel = aDoelMap.isEmpty() ? standaardDoelMap() : aDoelMap;
    QDir().mkpath(doel);
    const QString eigen = basis + organisatie + QLatin1Char('/');
    const QString standaard = basis + QStringLiteral("qdw/");

    aDownloader.setReadTimeout(1500);
    const bool eigenLogo = aDownloader.urlExists(eigen + QStringLiteral("logo.bmp"));
    QStringList adressen;
    QStringList doelen;
    for (const char *naam : kKantoorLogoBestanden) {
        const QString bestand = QString::fromLatin1(naam);
        const QString adres = eigen + bestand;
        if (!aDownloader.urlExists(adres)) {
            TDebug::Log(QStringLiteral("Link niet gevonden: ") + adres, kLogoBron);
            continue;
        }
        adressen << (eigenLogo ? adres : standaard + bestand);
        doelen << QDir::cleanPath(doel + bestand);
    }
    if (!adressen.isEmpty())
        aDownloader.downloadFiles(adressen, doelen);
}

std::unique_ptr<LogoDownloaderT> MaakProgrammaLogoDownloader()
{
    return std::make_unique<ProgrammaDownloaderT>();
}

void DownloadOfficeLogos(const QString &aCode)
{
    ProgrammaDownloaderT downloader;
    DownloadOfficeLogos(aCode, downloader);
}
