#include "standins/centraal/CentraalStandin.h"

#include "standins/core/SiScenario.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace si::centraal {

namespace {

const QString kEnvelopNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
// The maker's counters: where each is served, its namespace, its operations
// and whether they answer true (the credit-check counter answers nothing).
struct TellerT
{
    const char *pad;
    const char *ns;
    std::initializer_list<const char *> operaties;
    bool antwoordtWaar;
};

const TellerT kTellers[] = {
    {kTellerPad,
     "urn:NTStellerIntf-INTSteller",
     {"NTStel", "Vijfpunt20tel", "TaxatieHDNVijfpunt20tel", "TaxatieHDNNTStel", "TaxatieHDNTaxatheektel",
      "TaxatieHDNHamertel", "TaxatieHDNMarmertel", "Fitrextel"},
     true},
    {kEDRTellerPad, "urn:EDRwebtellerIntf-IEDRwebteller", {"AddEDRprecheck", "AddEDRcreditcheck", "AddEDRinvoice"}, false},
};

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
QString operatie(const QByteArray &aBody, const QString &aNs)
{
    QXmlStreamReader r(aBody);
    bool inBody = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (inBody)
            return r.namespaceUri() == aNs ? r.name().toString() : QString();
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
    const TellerT *teller = nullptr;
    for (const TellerT &t : kTellers)
        if (eerste.value(1) == t.pad)
            teller = &t;
    const QString ns = teller ? QString::fromLatin1(teller->ns) : QString();
    const QString op = teller ? operatie(aBody, ns) : QString();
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
    if (eerste.value(0) != "POST" || !teller)
        return http(404, "Not Found", "text/plain; charset=utf-8",
                    "Demonstratie centraal: onbekend adres.");
    if (std::find_if(teller->operaties.begin(), teller->operaties.end(),
                     [&](const char *o) { return op == QLatin1String(o); }) == teller->operaties.end())
        return fout(QStringLiteral("Demonstratie: onbekende operatie '%1'.").arg(op));
    return http(200, "OK", "text/xml; charset=utf-8", envelop([&](QXmlStreamWriter &w) {
                    w.writeNamespace(ns, QStringLiteral("NS1"));
                    w.writeStartElement(ns, op + QStringLiteral("Response"));
                    if (!teller->antwoordtWaar) {
                        w.writeEndElement();
                        return;
                    }
                    w.writeStartElement(QStringLiteral("return"));
                    w.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"),
                                     QStringLiteral("type"), QStringLiteral("xsd:boolean"));
                    w.writeCharacters(QStringLiteral("true"));
                    w.writeEndElement();
                    w.writeEndElement();
                }));
}

} // namespace si::centraal
