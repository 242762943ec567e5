#include "products/calculationservice/UniversalWebservice.h"

#include "core/platform/AntwoordWacht.h"
#include "core/platform/Omleiding.h"
#include "core/platform/PlatformPaths.h"
#include "core/platform/Registry.h"
#include "core/platform/SecretStore.h"
#include "core/platform/EenmaligePost.h"
#include "core/platform/Wachttijd.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/SoapEnvelop.h"
#include "products/calculationservice/SoapInterfaces.h"
#include "products/calculationservice/SoapKlant.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

#include <exception>

namespace {

KPRUitvoerderT &uitvoerder()
{
    static KPRUitvoerderT theUitvoerder;
    return theUitvoerder;
}

bool nietBereikt(QNetworkReply::NetworkError aFout)
{
    switch (aFout) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    // A connection dropped before the answer, which is never sent again.
    case QNetworkReply::ContentReSendError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

} // namespace

QString UwsNietBereiktTekst()
{
    return QStringLiteral("De webservice voor de berekening kon niet worden bereikt. Controleer of u online bent.");
}

TQDWUniversalWebservice::TQDWUniversalWebservice(QString anAdres)
    : fAdres(anAdres.isEmpty() ? standaardAdres() : std::move(anAdres))
{
}

QString TQDWUniversalWebservice::standaardAdres()
{
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("UWS"), false);
    const std::optional<QString> adres = reg.readString(QStringLiteral("Adres"));
    if (adres && !adres->trimmed().isEmpty())
        return adres->trimmed();
    return QStringLiteral("http://127.0.0.1:48150") + QLatin1String(soap::kPad);
}

TKPRResultaat TQDWUniversalWebservice::Execute(const IKPRRequest &aRequest) const
{
    try {
        // Personal data: over https, or plain http to this machine only.
        soap::HttpVerzoekT controle;
        controle.adres = QUrl(fAdres);
        const QString geweigerd = soap::adresGeweigerd(controle);
        if (!geweigerd.isEmpty())
            return {false, geweigerd};
        // Never through the office's proxy (nor the system's): the service
        // is reached directly.
        QNetworkAccessManager transport;
        transport.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QNetworkRequest verzoek{QUrl(fAdres)};
        VolgGeenOmleiding(verzoek);
        verzoek.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
        verzoek.setRawHeader("SOAPAction",
                             '"' + soap::soapInterface("UWSInterface").actie(QStringLiteral("ExecuteReq")) + '"');
        QNetworkReply *antwoord = PostEenmalig(transport, verzoek, soap::verzoek(aRequest.ServiceFunctie(), aRequest.GetXML()));
        // A call that ran out of time reads as Qt's own time limit does.
        WachtOpAntwoord(*antwoord, {.tijdslimietMs = BegrensdeWachttijdMs(tijdslimietMs)});
        const QByteArray inhoud = antwoord->readAll();
        const QNetworkReply::NetworkError fout = antwoord->error();
        const QString foutTekst = VerbindingsFoutTekst(*antwoord);
        const QString omgeleid = OmleidingGeweigerd(*antwoord);
        antwoord->deleteLater();
        if (!omgeleid.isEmpty())
            return {false, omgeleid};
        const std::optional<soap::AntwoordT> gelezen = soap::leesAntwoord(inhoud);
        if (gelezen && gelezen->fout)
            return {false, gelezen->tekst};
        if (fout != QNetworkReply::NoError)
            return {false, nietBereikt(fout) ? UwsNietBereiktTekst() : foutTekst};
        if (!gelezen)
            return {false, QStringLiteral("Het antwoord van de webservice is geen SOAP-antwoord.")};
        return {true, QStringLiteral("Succes!"), gelezen->tekst};
    } catch (const std::exception &e) {
        return {false, QString::fromLocal8Bit(e.what())};
    }
}

TKPRResultaat ExecuteKPRRequest(const IKPRRequest &aRequest)
{
    try {
        if (uitvoerder())
            return uitvoerder()(aRequest);
        return TQDWUniversalWebservice().Execute(aRequest);
    } catch (const std::exception &e) {
        return {false, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {false, QStringLiteral("Onbekende fout bij het aanroepen van de webservice.")};
    }
}

ScopedKPRUitvoerderT::ScopedKPRUitvoerderT(KPRUitvoerderT anUitvoerder)
    : fVorige(std::exchange(uitvoerder(), std::move(anUitvoerder)))
{
}

ScopedKPRUitvoerderT::~ScopedKPRUitvoerderT()
{
    uitvoerder() = std::move(fVorige);
}
