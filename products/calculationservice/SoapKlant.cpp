#include "products/calculationservice/SoapKlant.h"

#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "core/platform/AntwoordWacht.h"
#include "core/platform/ProxyInstellingen.h"
#include "core/platform/Log.h"
#include "core/platform/Omleiding.h"
#include "core/platform/EenmaligePost.h"
#include "core/platform/Wachttijd.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QThread>

namespace soap {

namespace {

HttpVervoerT &vervoer()
{
    static HttpVervoerT theVervoer;
    return theVervoer;
}

HttpAntwoordT netwerkPost(const HttpVerzoekT &aVerzoek)
{
    const QString geweigerd = adresGeweigerd(aVerzoek);
    if (!geweigerd.isEmpty())
        throw SoapFoutT(geweigerd);
    if (aVerzoek.adres.scheme().toLower() == QLatin1String("http") && !onversleuteldToegestaan(aVerzoek.adres))
        TDebug::Log(QStringLiteral("Waarschuwing: onversleuteld (http) naar %1, zoals ingesteld voor deze dienst.")
                        .arg(aVerzoek.adres.host()),
                    QStringLiteral("SOAP"));
    if (QThread::currentThread()->isInterruptionRequested())
        throw SoapFoutT(QStringLiteral("De aanroep van de webservice op %1 is afgebroken.").arg(aVerzoek.adres.host()));
    QNetworkAccessManager transport;
    if (aVerzoek.metProxy)
        ApplyProxySettings(transport);
    else
        transport.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkRequest verzoek(aVerzoek.adres);
    VolgGeenOmleiding(verzoek);
    QByteArray inhoud = aVerzoek.inhoud;
    QByteArray contentType = soapContentType(aVerzoek.versie, aVerzoek.soapActie, aVerzoek.utf8Kop);
    if (!aVerzoek.bijlagen.empty()) {
        MultipartT m = multipartBericht(aVerzoek.inhoud, aVerzoek.versie, aVerzoek.soapActie, aVerzoek.bijlagen);
        inhoud = std::move(m.inhoud);
        contentType = std::move(m.contentType);
    }
    verzoek.setRawHeader("Content-Type", contentType);
    if (aVerzoek.versie == SoapVersieT::V11)
        verzoek.setRawHeader("SOAPAction", '"' + aVerzoek.soapActie + '"');
    if (!aVerzoek.agent.isEmpty())
        verzoek.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(aVerzoek.agent));
    QNetworkReply *antwoord = PostEenmalig(transport, verzoek, inhoud);
    QStringList certificaatFouten;
    QObject::connect(antwoord, &QNetworkReply::sslErrors, antwoord, [&](const QList<QSslError> &aFouten) {
        for (const QSslError &f : aFouten)
            certificaatFouten << f.errorString();
    });
    // A background thread asked to end (the head office's poll thread when
    // the program closes) ends its call at once.
    const AntwoordWachtUitkomstT wacht =
        WachtOpAntwoord(*antwoord, {.tijdslimietMs = BegrensdeWachttijdMs(aVerzoek.tijdslimietMs)});
    const bool teLaat = wacht == AntwoordWachtUitkomstT::TeLaat;
    const bool afgebroken = wacht == AntwoordWachtUitkomstT::Afgebroken;
    HttpAntwoordT uit;
    uit.status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    uit.inhoud = antwoord->readAll();
    uit.contentType = antwoord->rawHeader("Content-Type");
    const QNetworkReply::NetworkError fout = antwoord->error();
    const QString foutTekst = VerbindingsFoutTekst(*antwoord);
    const QString omgeleid = OmleidingGeweigerd(*antwoord);
    antwoord->deleteLater();
    if (!certificaatFouten.isEmpty())
        throw SoapFoutT(QStringLiteral("Het certificaat van de server %1 is niet vertrouwd (%2). Er zijn geen gegevens "
                                       "verzonden.")
                            .arg(aVerzoek.adres.host(), certificaatFouten.join(QStringLiteral("; "))));
    if (afgebroken)
        throw SoapFoutT(QStringLiteral("De aanroep van de webservice op %1 is afgebroken.").arg(aVerzoek.adres.host()));
    if (teLaat)
        throw SoapFoutT(QStringLiteral("De webservice op %1 gaf geen antwoord binnen de tijd.").arg(aVerzoek.adres.host()));
    if (!omgeleid.isEmpty())
        throw SoapFoutT(omgeleid);
    if (uit.status == 0 && fout != QNetworkReply::NoError)
        throw SoapFoutT(QStringLiteral("De webservice op %1 kon niet worden bereikt: %2").arg(aVerzoek.adres.host(), foutTekst));
    return uit;
}

} // namespace

bool onversleuteldToegestaan(const QUrl &anAdres)
{
    const QString host = anAdres.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress adres(host);
    return !adres.isNull() && adres.isLoopback();
}

QString adresGeweigerd(const HttpVerzoekT &aVerzoek)
{
    const QString schema = aVerzoek.adres.scheme().toLower();
    if (schema == QLatin1String("https") || (schema == QLatin1String("http") && onversleuteldToegestaan(aVerzoek.adres)))
        return QString();
    if (schema == QLatin1String("http") && aVerzoek.onversleuteldToegestaan && !aVerzoek.bevatGeheim)
        return QString();
    if (schema == QLatin1String("http") && aVerzoek.onversleuteldToegestaan)
        return QStringLiteral("Het adres %1 wordt geweigerd: een verzoek met een wachtwoord of sleutel gaat nooit "
                              "onversleuteld (http) over het netwerk.")
            .arg(aVerzoek.adres.toString());
    return QStringLiteral("Het adres %1 wordt geweigerd: gegevens gaan alleen versleuteld (https) naar een andere "
                          "computer.")
        .arg(aVerzoek.adres.toString());
}

HttpAntwoordT post(const HttpVerzoekT &aVerzoek)
{
    if (vervoer())
        return vervoer()(aVerzoek);
    return netwerkPost(aVerzoek);
}

EnvelopAntwoordT roepAan(const HttpVerzoekT &aVerzoek)
{
    const HttpAntwoordT http = post(aVerzoek);
    std::optional<GelezenMultipartT> delen = leesMultipart(http.contentType, http.inhoud);
    std::optional<EnvelopAntwoordT> a = leesEnvelop(delen ? delen->envelop : http.inhoud);
    if (!a)
        throw SoapFoutT(QStringLiteral("Het antwoord van de webservice is geen SOAP-antwoord."));
    if (delen)
        for (MimeDeelT &d : delen->delen)
            a->bijlagen.emplace_back(d.contentId, std::move(d.inhoud));
    if (a->fout)
        throw SoapFoutT(a->foutTekst);
    return std::move(*a);
}

ScopedHttpVervoerT::ScopedHttpVervoerT(HttpVervoerT aVervoer) : fVorige(std::exchange(vervoer(), std::move(aVervoer))) {}

ScopedHttpVervoerT::~ScopedHttpVervoerT()
{
    vervoer() = std::move(fVorige);
}

} // namespace soap
