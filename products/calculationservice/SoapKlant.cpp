#include "products/calculationservice/SoapKlant.h"

#include "products/calculationservice/SoapBericht.h"
#include "products/calculationservice/UniversalWebservice.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>

namespace soap {

namespace {

HttpVervoerT &vervoer()
{
    static HttpVervoerT theVervoer;
    return theVervoer;
}

HttpAntwoordT netwerkPost(const HttpVerzoekT &aVerzoek)
{
    const QString schema = aVerzoek.adres.scheme().toLower();
    if (schema != QLatin1String("https") && !(schema == QLatin1String("http") && onversleuteldToegestaan(aVerzoek.adres)))
        throw SoapFoutT(QStringLiteral("Het adres %1 wordt geweigerd: gegevens gaan alleen versleuteld (https) naar een "
                                       "andere computer.")
                            .arg(aVerzoek.adres.toString()));
    QNetworkAccessManager transport;
    ApplyProxySettings(transport);
    QNetworkRequest verzoek(aVerzoek.adres);
    verzoek.setHeader(QNetworkRequest::ContentTypeHeader,
                      aVerzoek.utf8Kop ? QStringLiteral("text/xml; charset=utf-8") : QStringLiteral("text/xml"));
    verzoek.setRawHeader("SOAPAction", '"' + aVerzoek.soapActie + '"');
    if (!aVerzoek.agent.isEmpty())
        verzoek.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(aVerzoek.agent));
    QNetworkReply *antwoord = transport.post(verzoek, aVerzoek.inhoud);
    QStringList certificaatFouten;
    QObject::connect(antwoord, &QNetworkReply::sslErrors, antwoord, [&](const QList<QSslError> &aFouten) {
        for (const QSslError &f : aFouten)
            certificaatFouten << f.errorString();
    });
    QEventLoop wacht;
    QTimer limiet;
    limiet.setSingleShot(true);
    bool teLaat = false;
    QObject::connect(&limiet, &QTimer::timeout, antwoord, [&] {
        teLaat = true;
        antwoord->abort();
    });
    QObject::connect(antwoord, &QNetworkReply::finished, &wacht, &QEventLoop::quit);
    limiet.start(aVerzoek.tijdslimietMs);
    if (!antwoord->isFinished())
        wacht.exec(QEventLoop::ExcludeUserInputEvents);
    limiet.stop();
    HttpAntwoordT uit;
    uit.status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    uit.inhoud = antwoord->readAll();
    const QNetworkReply::NetworkError fout = antwoord->error();
    const QString foutTekst = antwoord->errorString();
    antwoord->deleteLater();
    if (!certificaatFouten.isEmpty())
        throw SoapFoutT(QStringLiteral("Het certificaat van de server %1 is niet vertrouwd (%2). Er zijn geen gegevens "
                                       "verzonden.")
                            .arg(aVerzoek.adres.host(), certificaatFouten.join(QStringLiteral("; "))));
    if (teLaat)
        throw SoapFoutT(QStringLiteral("De webservice op %1 gaf geen antwoord binnen de tijd.").arg(aVerzoek.adres.host()));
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

HttpAntwoordT post(const HttpVerzoekT &aVerzoek)
{
    if (vervoer())
        return vervoer()(aVerzoek);
    return netwerkPost(aVerzoek);
}

EnvelopAntwoordT roepAan(const HttpVerzoekT &aVerzoek)
{
    const HttpAntwoordT http = post(aVerzoek);
    std::optional<EnvelopAntwoordT> a = leesEnvelop(http.inhoud);
    if (!a)
        throw SoapFoutT(QStringLiteral("Het antwoord van de webservice is geen SOAP-antwoord."));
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
