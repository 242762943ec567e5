#include "standins/centraal/CentraalStandin.h"

#include "standins/core/SiScenario.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace si::centraal {

namespace {

const QString kEnvelopNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kTellerNs = QStringLiteral("urn:NTStellerIntf-INTSteller");

constexpr const char *kOperaties[] = {"NTStel",
                                      "Vijfpunt20tel",
                                      "TaxatieHDNVijfpunt20tel",
                                      "TaxatieHDNNTStel",
                                      "TaxatieHDNTaxatheektel",
                                      "TaxatieHDNHamertel",
                                      "TaxatieHDNMarmertel",
                                      "Fitrextel"};

QByteArray http(int aStatus, const char *aReden, const QByteArray &aType, const QByteArray &aBody)
{
    return "HTTP/1.1 " + QByteArray::number(aStatus) + ' ' + aReden + "\r\nContent-Type: " + aType +
           "\r\nContent-Length: " + QByteArray::number(aBody.size()) +
           "\r\nConnection: close\r\n\r\n" + aBody;
}

QByteArray envelop(const std::function<void(QXmlStreamWriter &)> &aBody)
{
    QByteArray uit;
    QXmlStreamWriter w(&uit);
    w.writeStartDocument();
    w.writeNamespace(kEnvelopNs, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                     QStringLiteral("xsi"));
    w.writeStartElement(kEnvelopNs, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopNs, QStringLiteral("Body"));
    aBody(w);
    w.writeEndDocument();
    return uit;
}

QByteArray fout(const QString &aTekst)
{
    return http(
        500, "Internal Server Error", "text/xml; charset=utf-8", envelop([&](QXmlStreamWriter &w) {
            w.writeStartElement(kEnvelopNs, QStringLiteral("Fault"));
            w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Server"));
            w.writeTextElement(QStringLiteral("faultstring"), aTekst);
            w.writeEndElement();
        }));
}

// The operation: the first element of the body, in the counter's namespace.
QString operatie(const QByteArray &aBody)
{
    QXmlStreamReader r(aBody);
    bool inBody = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (inBody)
            return r.namespaceUri() == kTellerNs ? r.name().toString() : QString();
        inBody = r.name() == QLatin1String("Body") && r.namespaceUri() == kEnvelopNs;
    }
    return QString();
}

} // namespace

CentraalScenarioT scenario()
{
    const QString naam = qEnvironmentVariable("SI_SCENARIO");
    if (naam == QLatin1String("soap-fout"))
        return CentraalScenarioT::SoapFout;
    if (naam == QLatin1String("verbroken"))
        return CentraalScenarioT::Verbroken;
    if (naam == QLatin1String("onzin"))
        return CentraalScenarioT::Onzin;
    return CentraalScenarioT::Normaal;
}

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody,
                        CentraalScenarioT aScenario)
{
    const QList<QByteArray> eerste = aKop.left(aKop.indexOf('\n')).trimmed().split(' ');
    const QString op = operatie(aBody);
    vang(QStringLiteral("centraal"), op.isEmpty() ? QStringLiteral("onbekend") : op,
         aKop + "\r\n\r\n" + aBody);
    switch (aScenario) {
    case CentraalScenarioT::Verbroken:
        return {};
    case CentraalScenarioT::Onzin:
        return http(200, "OK", "text/xml; charset=utf-8", "Demonstratie: dit is geen SOAP.");
    case CentraalScenarioT::SoapFout:
        return fout(QString::fromUtf8(kFoutTekst));
    case CentraalScenarioT::Normaal:
        break;
    }
    if (eerste.value(0) != "POST" || eerste.value(1) != kTellerPad)
        return http(404, "Not Found", "text/plain; charset=utf-8",
                    "Demonstratie centraal: onbekend adres.");
    if (std::find_if(std::begin(kOperaties), std::end(kOperaties),
                     [&](const char *o) { return op == QLatin1String(o); }) == std::end(kOperaties))
        return fout(QStringLiteral("Demonstratie: onbekende operatie '%1'.").arg(op));
    return http(200, "OK", "text/xml; charset=utf-8", envelop([&](QXmlStreamWriter &w) {
                    w.writeNamespace(kTellerNs, QStringLiteral("NS1"));
                    w.writeStartElement(kTellerNs, op + QStringLiteral("Response"));
                    w.writeStartElement(QStringLiteral("return"));
                    w.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                     QStringLiteral("type"), QStringLiteral("xsd:boolean"));
                    w.writeCharacters(QStringLiteral("true"));
                    w.writeEndElement();
                    w.writeEndElement();
                }));
}

} // namespace si::centraal
