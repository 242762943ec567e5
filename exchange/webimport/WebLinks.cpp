#include "exchange/webimport/WebLinks.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

struct WebLinkT
{
    const QString &sleutel;
    const char *pad;   // the service's path on its host
    bool demoDienst;   // without a setting: the demonstration service
};

const WebLinkT kWebLinks[] = {
    {weblinks::kWebToolsLogin, "/Login.aspx", false},
    {weblinks::kWebToolsInfoPage, "/InfoPage.aspx", false},
    {weblinks::kBeheersTool, "/Login.aspx", false},
    {weblinks::kKlantProfielService, "/KlantProfielDataService.asmx", true},
    {weblinks::kUitgavenFormulierService, "/UitgavenFormulierDataService.asmx", true},
};

const WebLinkT *rijVan(const QString &aKey)
{
    for (const WebLinkT &rij : kWebLinks)
        if (rij.sleutel.compare(aKey, Qt::CaseInsensitive) == 0)
            return &rij;
    return nullptr;
}

// A setting that names only a host gets the key's path.
QString metPad(const QString &anAdres, const char *aPad)
{
    QUrl url(anAdres.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return anAdres.trimmed();
    if (url.path().isEmpty() || url.path() == QLatin1String("/"))
        url.setPath(QString::fromLatin1(aPad));
    return url.toString();
}

std::function<void(const QString &)> &melder()
{
    static std::function<void(const QString &)> theMelder;
    return theMelder;
}

// The override file is read again when it changes; a broken one is
// reported once per version.
QString overrideVoor(const QString &aKey)
{
    const QString pad = QDir(PlatformPathsT::userConfigFolder()).filePath(weblinks::kBestand);
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    bool ongeldig = false;
    const QString adres = weblinks::OverrideUit(f.readAll(), aKey, &ongeldig);
    if (ongeldig) {
        static QDateTime gemeld;
        const QDateTime gewijzigd = QFileInfo(pad).lastModified();
        if (gemeld != gewijzigd) {
            gemeld = gewijzigd;
            TDebug::Log(QStringLiteral("Ongeldig bestand ") + pad, QStringLiteral("GetWebLink"));
            if (melder())
                melder()(QStringLiteral("Het bestand \"%1\" is geen geldig XML-bestand; de ingestelde webadressen "
                                         "blijven in gebruik.")
                             .arg(pad));
        }
        return {};
    }
    if (!adres.isEmpty() && !weblinks::IsToegestaanAdres(adres)) {
        TDebug::Log(QStringLiteral("Adres voor %1 in %2 genegeerd: geen https").arg(aKey, pad), QStringLiteral("GetWebLink"));
        return {};
    }
    return adres;
}

} // namespace

namespace weblinks {

const QStringList &Sleutels()
{
    static const QStringList theSleutels = [] {
        QStringList s;
        for (const WebLinkT &rij : kWebLinks)
            s << rij.sleutel;
        return s;
    }();
    return theSleutels;
}

QString OverrideUit(const QByteArray &aTekst, const QString &aKey, bool *anOngeldig)
{
    QXmlStreamReader lezer(aTekst);
    const QString gezocht = aKey.toUpper();
    QString gevonden;
    bool klaar = false;
    int diepte = 0;
    while (!lezer.atEnd()) {
        lezer.readNext();
        if (lezer.isStartElement()) {
            ++diepte;
            if (diepte == 2 && !klaar && lezer.name().toString().toUpper() == gezocht) {
                gevonden = lezer.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                klaar = true;
                --diepte;
            }
        } else if (lezer.isEndElement()) {
            --diepte;
        }
    }
    if (anOngeldig)
        *anOngeldig = lezer.hasError();
    return lezer.hasError() ? QString() : gevonden;
}

void ZetMelder(std::function<void(const QString &)> aMelder) { melder() = std::move(aMelder); }

bool IsToegestaanAdres(const QString &anAdres)
{
    const QUrl url(anAdres.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString host = url.host();
    return url.scheme() == QLatin1String("http")
        && (host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost"));
}

} // namespace weblinks

QString GetWebLink(const QString &aKey)
{
    const QString vervangen = overrideVoor(aKey);
    if (!vervangen.isEmpty())
        return vervangen;
    const WebLinkT *rij = rijVan(aKey);
    if (!rij)
        return {};
    QString adres = EnvironmentInstellingenObjectT::getInstance().readString(rij->sleutel, true).trimmed();
    if (adres.isEmpty() && rij->demoDienst)
        adres = weblinks::kDemoDienst;
    return adres.isEmpty() ? QString() : metPad(adres, rij->pad);
}
