#include "core/platform/ProxyInstellingen.h"

#include "core/base/Scramble.h"
#include "core/platform/Log.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/SecretStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QUrl>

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

// A password of this run only: the one found in a file when the secret store
// could not take it. It never goes back into a file.
struct SessieWachtwoordT
{
    QMutex slot;
    QString wachtwoord;
};

SessieWachtwoordT &sessie()
{
    static SessieWachtwoordT theSessie;
    return theSessie;
}

// Said to the adviser when a window can show it, else only logged (the
// settings are read on worker threads too). Every outside call reads the
// settings: a text is said once per run, not at every call.
void meldEenmaal(const QString &aTekst)
{
    static QMutex theSlot;
    static QSet<QString> theGemeld;
    {
        QMutexLocker slot(&theSlot);
        if (theGemeld.contains(aTekst))
            return;
        theGemeld.insert(aTekst);
    }
    TDebug::Log(aTekst, QStringLiteral("Proxy"));
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        ShowTarvoMessage(aTekst);
}

// A password found in the file goes out of the file and into the secret
// store. A "Pass" is scrambled; one that is no scrambled text was written by
// hand and is taken as it stands. A file that cannot lose it (beside an
// installed program, say) keeps it, and it is never used from there: not
// from the file, nor from the store, which it never reaches. When the store
// cannot take it, it holds for this run only and the adviser is told to give
// it again.
void bergWachtwoordOp(ProxySectieT &aSectie, const char *aSleutel, bool aVersleuteld)
{
    if (!aSectie.heeft(aSleutel))
        return;
    QString wachtwoord = aSectie.tekst(aSleutel);
    if (aVersleuteld) {
        QString klaar;
        if (TryUnscrambleHexText(wachtwoord, klaar))
            wachtwoord = klaar;
    }
    if (!aSectie.verwijder(aSleutel)) {
        meldEenmaal(QStringLiteral("Het wachtwoord van de proxy staat in %1, maar dat bestand kan niet worden "
                                   "aangepast. Tarvo gebruikt het niet uit een bestand: verwijder de regel met het "
                                   "wachtwoord uit dat bestand (of laat dat de beheerder doen) en vul het wachtwoord "
                                   "in bij de kantoorinstellingen, tabblad \"Hoofdkantoren\", \"Wachtwoord "
                                   "proxy\".")
                        .arg(aSectie.bestand()));
        return;
    }
    if (wachtwoord.isEmpty() ||
        SecretStoreT::instance().put(QString::fromLatin1(kProxyWachtwoordSleutel), wachtwoord))
        return;
    {
        QMutexLocker slot(&sessie().slot);
        sessie().wachtwoord = wachtwoord;
    }
    meldEenmaal(QStringLiteral("Het wachtwoord van de proxy kan niet in de geheime opslag worden bewaard. Het is uit "
                               "%1 verwijderd en geldt alleen tot Tarvo wordt afgesloten; vul het daarna opnieuw in bij de "
                               "kantoorinstellingen, tabblad \"Hoofdkantoren\", \"Wachtwoord proxy\".")
                    .arg(aSectie.bestand()));
}

// The port the proxy's address carries itself ("host:3128" or
// "http://host:3128"), or -1.
int poortInAdres(const QString &aHost)
{
    const QUrl adres(aHost.contains(QLatin1String("://")) ? aHost : QStringLiteral("http://") + aHost);
    return adres.isValid() ? adres.port(-1) : -1;
}

QString hostInAdres(const QString &aHost)
{
    const QUrl adres(aHost.contains(QLatin1String("://")) ? aHost : QStringLiteral("http://") + aHost);
    return adres.isValid() && !adres.host().isEmpty() ? adres.host() : aHost;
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
        bergWachtwoordOp(sectie, "pass", true);
        bergWachtwoordOp(sectie, "wachtwoord", false);
        uit.actief = sectie.heeft("actief") ? sectie.janee("actief") : sectie.janee("aan");
        if (!uit.actief)
            return uit;
        uit.host = sectie.heeft("url") ? sectie.tekst("url") : sectie.tekst("host");
        uit.poort = sectie.heeft("port") ? sectie.geheel("port") : sectie.geheel("poort");
        uit.gebruiker = sectie.heeft("naam") ? sectie.tekst("naam") : sectie.tekst("gebruiker");
        uit.wachtwoord = SecretStoreT::instance().get(QString::fromLatin1(kProxyWachtwoordSleutel));
        if (uit.wachtwoord.isEmpty()) {
            QMutexLocker slot(&sessie().slot);
            uit.wachtwoord = sessie().wachtwoord;
        }
        return uit;
    }
    return uit;
}

void VergeetSessieProxyWachtwoord()
{
    QMutexLocker slot(&sessie().slot);
    sessie().wachtwoord.clear();
}

QNetworkProxy ProxyVan(const ProxyInstellingenT &anInstellingen)
{
    if (!anInstellingen.actief || anInstellingen.host.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    // The host alone is a proxy on HTTP's own port, unless its address
    // carries one.
    int poort = anInstellingen.poort;
    if (poort < 0)
        poort = poortInAdres(anInstellingen.host);
    if (poort < 0)
        poort = 80;
    return QNetworkProxy(QNetworkProxy::HttpProxy, hostInAdres(anInstellingen.host), quint16(poort),
                         anInstellingen.gebruiker, anInstellingen.wachtwoord);
}

void ApplyProxySettings(QNetworkAccessManager &aTransport)
{
    aTransport.setProxy(ProxyVan(ReadProxySettings()));
}
