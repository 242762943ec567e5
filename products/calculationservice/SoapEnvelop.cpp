#include "products/calculationservice/SoapEnvelop.h"

#include <QXmlStreamReader>

namespace soap {

namespace {
const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
}

// Escaped so that the text arrives exactly, carriage returns included
// (a reader would turn a bare one into a line feed).
QString tekstInhoud(const QString &aTekst)
{
    return aTekst.toHtmlEscaped().replace(QLatin1Char('\r'), QStringLiteral("&#13;"));
}

QByteArray verzoek(const QString &aCommand, const QString &anXmlInput)
{
    const QString uit = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                       "<s:Envelope xmlns:s=\"") + kSoapNs
        + QStringLiteral("\"><s:Body><ExecuteReq xmlns=\"") + QLatin1String(kNamespace)
        + QStringLiteral("\"><CommandStr>") + tekstInhoud(aCommand) + QStringLiteral("</CommandStr><XmlInput>")
        + tekstInhoud(anXmlInput) + QStringLiteral("</XmlInput></ExecuteReq></s:Body></s:Envelope>");
    return uit.toUtf8();
}

std::optional<AntwoordT> leesAntwoord(const QByteArray &aTekst)
{
    QXmlStreamReader r(aTekst);
    bool inFault = false;
    std::optional<AntwoordT> gevonden;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const QStringView naam = r.name();
        if (naam == QLatin1String("Fault") && r.namespaceUri() == kSoapNs)
            inFault = true;
        else if (inFault && naam == QLatin1String("faultstring"))
            gevonden = AntwoordT{true, r.readElementText()};
        else if (!inFault && naam == QLatin1String("ExecuteReqResult"))
            gevonden = AntwoordT{false, r.readElementText()};
    }
    if (r.hasError())
        return std::nullopt;
    return gevonden;
}

} // namespace soap
