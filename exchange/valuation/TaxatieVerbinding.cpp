#include "exchange/valuation/TaxatieVerbinding.h"

#include "core/platform/AntwoordWacht.h"
#include "core/platform/Log.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "core/platform/EenmaligePost.h"
#include "core/platform/Wachttijd.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {

RegistryT instellingen()
{
    return RegistryT(ProductRegistryRoot(),
                     QString::fromLatin1(TarvoProductKey) + QStringLiteral("Taxatie"), false);
}

QString lees(const char *aNaam)
{
    return instellingen().readString(QString::fromLatin1(aNaam)).value_or(QString()).trimmed();
}

bool isLoopback(const QString &aHost)
{
    if (aHost.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress adres(aHost);
    return !adres.isNull() && adres.isLoopback();
}

QUrl bruikbaar(const QString &aHost)
{
    const QUrl adres = TaxatieHostAdres(aHost);
    if (adres.isEmpty())
        return {};
    const QString weigering = TaxatieAdresGeweigerd(adres);
    if (!weigering.isEmpty()) {
        TDebug::Log(QStringLiteral("Taxatie: ") + weigering);
        return {};
    }
    return adres;
}

} // namespace

FtpServerT LeesNTSFtpServer(const SecretStoreT &aKluis)
{
    FtpServerT server;
    server.host = lees("NTSHost");
    if (const auto poort = instellingen().readInteger(QStringLiteral("NTSPoort")))
        server.poort = *poort;
    server.gebruiker = lees("NTSGebruiker");
    if (server.gebruiker.isEmpty())
        server.gebruiker = TaxatieVerbinding::kNTSGebruiker;
    server.caBestand = lees("NTSCABestand");
    const bool onversleuteld =
        instellingen().readBool(QStringLiteral("NTSOnversleuteld")).value_or(false);
    server.tls = !(onversleuteld && isLoopback(server.host));
    server.wachtwoord = aKluis.get(TaxatieVerbinding::kNTSGeheim);
    return server;
}

QUrl TaxatieHostAdres(const QString &aHost)
{
    QString host = aHost.trimmed();
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host = QStringLiteral("https://") + host;
    return QUrl(host);
}

QUrl Vijfpunt20Adres() { return bruikbaar(lees("Vijfpunt20Host")); }
QUrl FitrexAdres() { return bruikbaar(lees("FitrexHost")); }

QString TaxatieAdresGeweigerd(const QUrl &anAdres)
{
    const QString schema = anAdres.scheme().toLower();
    if (!anAdres.isValid() || anAdres.host().isEmpty())
        return QStringLiteral("Het adres van de taxatiedienst is ongeldig.");
    if (schema == QLatin1String("https"))
        return {};
    if (schema == QLatin1String("http") && isLoopback(anAdres.host()))
        return {};
    return QStringLiteral("De taxatiedienst is alleen versleuteld (https) bereikbaar.");
}

QString OrdernummerIn(const QString &aTekst)
{
    static const QRegularExpression patroon(QStringLiteral("ordernummer\\s*[=:]\\s*([A-Za-z0-9][A-Za-z0-9_-]*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = patroon.match(aTekst);
    return m.hasMatch() ? m.captured(1) : QString();
}

TaxatieAntwoordT PostTaxatie(const TaxatiePostT &aPost)
{
    TaxatieAntwoordT antwoord;
    antwoord.fout = TaxatieAdresGeweigerd(aPost.adres);
    if (!antwoord.fout.isEmpty())
        return antwoord;

    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest verzoek(aPost.adres);
    verzoek.setHeader(QNetworkRequest::ContentTypeHeader, aPost.contentType);
    verzoek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = PostEenmalig(manager, verzoek, aPost.inhoud);

    if (WachtOpAntwoord(*reply, {.tijdslimietMs = BegrensdeWachttijdMs(aPost.wachtMs),
                                 .lus = QEventLoop::AllEvents}) == AntwoordWachtUitkomstT::TeLaat) {
        antwoord.fout = QStringLiteral("De taxatiedienst antwoordde niet op tijd.");
    } else {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            antwoord.beantwoord = true;
            antwoord.status = status.toInt();
            antwoord.inhoud = reply->readAll();
            antwoord.locatie = reply->rawHeader("Location");
        } else {
            antwoord.fout = QStringLiteral("De taxatiedienst is niet bereikbaar: ") + VerbindingsFoutTekst(*reply);
        }
    }
    return antwoord;
}
