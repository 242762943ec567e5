// The SOAP client of the local settings service (WebsiteInstellingen.h):
// SOAP 1.1, one request per call, rpc style with the operation's element in
// the service's namespace and the arguments as plain children.

#include "shell/office/WebsiteInstellingen.h"

#include "core/base/Exceptions.h"
#include "core/platform/AntwoordWacht.h"
#include "core/platform/Omleiding.h"
#include "core/platform/EenmaligePost.h"
#include "products/calculationservice/SoapKlant.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>
#include <vector>

namespace {

using ArgumentenT = std::vector<std::pair<QString, QString>>;

QString janee(bool aWaarde)
{
    return aWaarde ? QStringLiteral("true") : QStringLiteral("false");
}

class PorlaSoapClientT : public PorlaDienstT
{
public:
    PorlaSoapClientT(QUrl anAdres, int aTimeoutMs) : fAdres(std::move(anAdres)), fTimeoutMs(aTimeoutMs) {}

    bool isLocked() override { return roep(QStringLiteral("isLocked"), {}) == QLatin1String("true"); }
    bool isLockedBy(const QString &aCode) override
    {
        return roep(QStringLiteral("isLockedBy"), {{QStringLiteral("aLicentieCode"), aCode}}) == QLatin1String("true");
    }
    void lockInstellingen(const QString &aCode) override
    {
        roep(QStringLiteral("lockInstellingen"), {{QStringLiteral("aLicentieCode"), aCode}});
    }
    void unlockInstellingen(const QString &aCode) override
    {
        roep(QStringLiteral("unlockInstellingen"), {{QStringLiteral("aLicentieCode"), aCode}});
    }
    QString readInstellingenXML(const QString &aCode, bool aUseLocking) override
    {
        return roep(QStringLiteral("readInstellingenXML"),
                    {{QStringLiteral("aLicentieCode"), aCode}, {QStringLiteral("UseLocking"), janee(aUseLocking)}});
    }
    void writeInstellingenXML(const QString &aCode, const QString &aXml, bool aUseLocking) override
    {
        roep(QStringLiteral("writeInstellingenXML"), {{QStringLiteral("aLicentieCode"), aCode},
                                                      {QStringLiteral("aInstellingenXML"), aXml},
                                                      {QStringLiteral("UseLocking"), janee(aUseLocking)}});
    }

private:
    QByteArray verzoek(const QString &anOperatie, const ArgumentenT &someArgumenten) const
    {
        QByteArray tekst;
        QXmlStreamWriter w(&tekst);
        w.writeStartDocument();
        const QString soapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
        w.writeNamespace(soapNs, QStringLiteral("SOAP-ENV"));
        w.writeNamespace(PorlaWebservice::kNamespace, QStringLiteral("NS1"));
        w.writeStartElement(soapNs, QStringLiteral("Envelope"));
        w.writeStartElement(soapNs, QStringLiteral("Body"));
        w.writeStartElement(PorlaWebservice::kNamespace, anOperatie);
        for (const auto &[naam, waarde] : someArgumenten)
            w.writeTextElement(naam, waarde);
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndDocument();
        return tekst;
    }

    // The text of the answer's "return" element (empty when the operation
    // returns nothing); a fault or a failed transport raises.
    QString roep(const QString &anOperatie, const ArgumentenT &someArgumenten)
    {
        // Every call carries the licence code: never in the clear over a
        // network, whatever address the setting names.
        soap::HttpVerzoekT controle;
        controle.adres = fAdres;
        controle.bevatGeheim = true;
        const QString geweigerd = soap::adresGeweigerd(controle);
        if (!geweigerd.isEmpty())
            throw ETarvoError(geweigerd);
        QNetworkAccessManager netwerk;
        QNetworkRequest aanvraag(fAdres);
        aanvraag.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml; charset=utf-8"));
        aanvraag.setRawHeader("SOAPAction",
                              '"' + soap::soapInterface("IPorlaWebservice").actie(anOperatie) + '"');
        aanvraag.setTransferTimeout(fTimeoutMs);
        VolgGeenOmleiding(aanvraag);
        QNetworkReply *antwoord = PostEenmalig(netwerk, aanvraag, verzoek(anOperatie, someArgumenten));
        WachtOpAntwoord(*antwoord, {.lus = QEventLoop::AllEvents});
        const QByteArray tekst = antwoord->readAll();
        const QNetworkReply::NetworkError fout = antwoord->error();
        const QString foutTekst = VerbindingsFoutTekst(*antwoord);
        const QString omgeleid = OmleidingGeweigerd(*antwoord);
        antwoord->deleteLater();
        if (!omgeleid.isEmpty())
            throw ETarvoError(omgeleid);

        QXmlStreamReader lezer(tekst);
        QString resultaat;
        QString faultTekst;
        bool isFault = false;
        while (!lezer.atEnd()) {
            if (lezer.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView naam = lezer.name();
            if (naam == QLatin1String("Fault"))
                isFault = true;
            else if (naam == QLatin1String("faultstring"))
                faultTekst = lezer.readElementText();
            else if (naam == QLatin1String("return"))
                resultaat = lezer.readElementText();
        }
        if (isFault)
            throw ETarvoError(QStringLiteral("De instellingendienst meldt een fout bij %1: %2").arg(anOperatie, faultTekst));
        if (fout != QNetworkReply::NoError)
            throw ETarvoError(QStringLiteral("De instellingendienst is niet bereikbaar (%1): %2")
                                  .arg(fAdres.toString(QUrl::RemoveUserInfo), foutTekst));
        if (lezer.hasError())
            throw ETarvoError(QStringLiteral("Onleesbaar antwoord van de instellingendienst bij %1.").arg(anOperatie));
        return resultaat;
    }

    QUrl fAdres;
    int fTimeoutMs;
};

} // namespace

std::unique_ptr<PorlaDienstT> CreatePorlaClient(bool aBeschrijving, const QString &anAdres, int aTimeoutMs)
{
    QUrl adres(anAdres.trimmed().isEmpty() ? PorlaWebservice::kStandaardAdres : anAdres.trimmed());
    if (aBeschrijving)
        adres.setPath(PorlaWebservice::kBeschrijvingPad);
    return std::make_unique<PorlaSoapClientT>(adres, aTimeoutMs);
}
