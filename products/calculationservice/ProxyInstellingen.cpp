#include "products/calculationservice/ProxyInstellingen.h"

#include "core/base/Scramble.h"
#include "core/platform/Log.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/SecretStore.h"

#include <QFileInfo>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSettings>

namespace {

const QString kBestand = QStringLiteral("ProxySetting.ini");

// The proxy section of one file: its keys in lower case with their full
// names (section/key) as the file writes them.
class ProxySectieT
{
public:
    explicit ProxySectieT(const QString &aPad) : fIni(aPad, QSettings::IniFormat)
    {
        for (const QString &groep : fIni.childGroups()) {
            if (groep.compare(QLatin1String("proxy"), Qt::CaseInsensitive) != 0)
                continue;
            fIni.beginGroup(groep);
            for (const QString &sleutel : fIni.childKeys())
                fSleutels.insert(sleutel.toLower(), groep + QLatin1Char('/') + sleutel);
            fIni.endGroup();
        }
    }
    bool leeg() const { return fSleutels.isEmpty(); }
    bool heeft(const char *aSleutel) const { return fSleutels.contains(QLatin1String(aSleutel)); }
    QString tekst(const char *aSleutel) const
    {
        const QString pad = fSleutels.value(QLatin1String(aSleutel));
        return pad.isEmpty() ? QString() : fIni.value(pad).toString().trimmed();
    }
    // -1 when absent or no number.
    int geheel(const char *aSleutel) const
    {
        bool ok = false;
        const int n = tekst(aSleutel).toInt(&ok);
        return ok ? n : -1;
    }
    // True only for a number other than 0 (or "true").
    bool janee(const char *aSleutel) const
    {
        const QString t = tekst(aSleutel);
        bool ok = false;
        const int n = t.toInt(&ok);
        return ok ? n != 0 : t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    // Removes the key; false when the file cannot be written.
    bool verwijder(const char *aSleutel)
    {
        fIni.remove(fSleutels.take(QLatin1String(aSleutel)));
        fIni.sync();
        return fIni.status() == QSettings::NoError;
    }
    QString bestand() const { return fIni.fileName(); }

private:
    QSettings fIni;
    QMap<QString, QString> fSleutels;
};

// A password found in the file goes into the secret store and out of the
// file; answers it (empty when none). A "Pass" is scrambled; one that is no
// scrambled text was written by hand and is taken as it stands.
QString bergWachtwoordOp(ProxySectieT &aSectie, const char *aSleutel, bool aVersleuteld)
{
    if (!aSectie.heeft(aSleutel))
        return QString();
    QString wachtwoord = aSectie.tekst(aSleutel);
    if (aVersleuteld) {
        QString klaar;
        if (TryUnscrambleHexText(wachtwoord, klaar))
            wachtwoord = klaar;
    }
    if (!wachtwoord.isEmpty() &&
        !SecretStoreT::instance().put(QString::fromLatin1(kProxyWachtwoordSleutel), wachtwoord)) {
        TDebug::Log(
            QStringLiteral(
                "Het wachtwoord van de proxy kon niet in de geheime opslag worden bewaard; het "
                "blijft in %1 staan.")
                .arg(aSectie.bestand()),
            QStringLiteral("Proxy"));
        return wachtwoord;
    }
    if (!aSectie.verwijder(aSleutel))
        TDebug::Log(
            QStringLiteral(
                "Het wachtwoord van de proxy kon niet uit %1 worden verwijderd (alleen lezen?). "
                "Verwijder het met de hand.")
                .arg(aSectie.bestand()),
            QStringLiteral("Proxy"));
    return wachtwoord;
}

} // namespace

QString ProxyInstellingenT::proxyTekst() const
{
    return poort >= 0 ? host + QLatin1Char(':') + QString::number(poort) : host;
}

ProxyInstellingenT ReadProxySettings()
{
    ProxyInstellingenT uit;
    for (const QString &map :
         {PlatformPathsT::userConfigFolder(), PlatformPathsT::programFolder()}) {
        const QString pad = PlatformPathsT::withDelimiter(map) + kBestand;
        if (map.isEmpty() || !QFileInfo::exists(pad))
            continue;
        ProxySectieT sectie(pad);
        if (sectie.leeg())
            continue;
        QString gevonden = bergWachtwoordOp(sectie, "pass", true);
        const QString ouder = bergWachtwoordOp(sectie, "wachtwoord", false);
        if (gevonden.isEmpty())
            gevonden = ouder;
        uit.actief = sectie.heeft("actief") ? sectie.janee("actief") : sectie.janee("aan");
        if (!uit.actief)
            return uit;
        uit.host = sectie.heeft("url") ? sectie.tekst("url") : sectie.tekst("host");
        uit.poort = sectie.heeft("port") ? sectie.geheel("port") : sectie.geheel("poort");
        uit.gebruiker = sectie.heeft("naam") ? sectie.tekst("naam") : sectie.tekst("gebruiker");
        uit.wachtwoord = SecretStoreT::instance().get(QString::fromLatin1(kProxyWachtwoordSleutel));
        // A store that cannot be written: the file's password for this call.
        if (uit.wachtwoord.isEmpty())
            uit.wachtwoord = gevonden;
        return uit;
    }
    return uit;
}

QNetworkProxy ProxyVan(const ProxyInstellingenT &anInstellingen)
{
    if (!anInstellingen.actief || anInstellingen.host.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    return QNetworkProxy(QNetworkProxy::HttpProxy, anInstellingen.host,
                         quint16(anInstellingen.poort >= 0 ? anInstellingen.poort : 8080),
                         anInstellingen.gebruiker, anInstellingen.wachtwoord);
}

void ApplyProxySettings(QNetworkAccessManager &aTransport)
{
    aTransport.setProxy(ProxyVan(ReadProxySettings()));
}
