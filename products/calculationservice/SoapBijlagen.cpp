#include "products/calculationservice/SoapBijlagen.h"

#include <QRandomGenerator>

namespace soap {

namespace {

const QByteArray kSoapDeelId = "soap-deel";

QByteArray grens(const QByteArray &anEnvelop, const std::vector<MimeDeelT> &aDelen)
{
    for (;;) {
        const QByteArray g =
            "=_Tarvo_" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        bool vrij = !anEnvelop.contains(g);
        for (const MimeDeelT &d : aDelen)
            vrij = vrij && !d.inhoud.contains(g);
        if (vrij)
            return g;
    }
}

// A parameter of a header value (boundary="...", start=...).
QByteArray parameter(const QByteArray &aWaarde, const QByteArray &aNaam)
{
    for (QByteArray deel : aWaarde.split(';')) {
        deel = deel.trimmed();
        const qsizetype is = deel.indexOf('=');
        if (is > 0 && deel.left(is).trimmed().toLower() == aNaam) {
            QByteArray w = deel.mid(is + 1).trimmed();
            if (w.size() >= 2 && w.startsWith('"') && w.endsWith('"'))
                w = w.mid(1, w.size() - 2);
            return w;
        }
    }
    return {};
}

} // namespace

QByteArray soapContentType(SoapVersieT aVersie, const QByteArray &anActie, bool aUtf8)
{
    if (aVersie == SoapVersieT::V12)
        return "application/soap+xml; charset=utf-8; action=\"" + anActie + '"';
    return aUtf8 ? QByteArray("text/xml; charset=utf-8") : QByteArray("text/xml");
}

MultipartT multipartBericht(const QByteArray &anEnvelop, SoapVersieT aVersie,
                            const QByteArray &anActie, const std::vector<MimeDeelT> &aDelen)
{
    const QByteArray g = grens(anEnvelop, aDelen);
    const bool v12 = aVersie == SoapVersieT::V12;
    MultipartT uit;
    uit.contentType = "multipart/related; type=\"" +
                      QByteArray(v12 ? "application/soap+xml" : "text/xml") + "\"; start=\"<" +
                      kSoapDeelId + ">\"; boundary=\"" + g + '"';
    if (v12)
        uit.contentType += "; start-info=\"application/soap+xml\"; action=\"" + anActie + '"';
    const auto deel = [&](const QByteArray &aType, const QByteArray &anId,
                          const QByteArray &anInhoud) {
        uit.inhoud += "--" + g + "\r\nContent-Type: " + aType +
                      "\r\nContent-Transfer-Encoding: binary\r\nContent-ID: <" + anId +
                      ">\r\n\r\n" + anInhoud + "\r\n";
    };
    deel(soapContentType(aVersie, anActie), kSoapDeelId, anEnvelop);
    for (const MimeDeelT &d : aDelen)
        deel(d.type, d.contentId.toUtf8(), d.inhoud);
    uit.inhoud += "--" + g + "--\r\n";
    return uit;
}

std::optional<GelezenMultipartT> leesMultipart(const QByteArray &aContentType,
                                               const QByteArray &aBody)
{
    if (!aContentType.trimmed().toLower().startsWith("multipart/related"))
        return std::nullopt;
    const QByteArray g = "--" + parameter(aContentType, "boundary");
    if (g.size() <= 2)
        return std::nullopt;
    QByteArray start = parameter(aContentType, "start");
    if (start.startsWith('<') && start.endsWith('>'))
        start = start.mid(1, start.size() - 2);
    GelezenMultipartT uit;
    bool soapGevonden = false;
    qsizetype pos = aBody.indexOf(g);
    while (pos >= 0) {
        pos += g.size();
        if (aBody.mid(pos, 2) == "--")
            return soapGevonden ? std::optional(uit) : std::nullopt;
        // The part runs to the CR LF before the next boundary.
        const qsizetype volgende = aBody.indexOf("\r\n" + g, pos);
        if (volgende < 0)
            return std::nullopt;
        const QByteArray deel = aBody.mid(pos, volgende - pos);
        const qsizetype kopEinde = deel.indexOf("\r\n\r\n");
        if (kopEinde < 0)
            return std::nullopt;
        MimeDeelT d;
        for (const QByteArray &regel : deel.left(kopEinde).split('\n')) {
            const qsizetype dp = regel.indexOf(':');
            if (dp <= 0)
                continue;
            const QByteArray naam = regel.left(dp).trimmed().toLower();
            QByteArray waarde = regel.mid(dp + 1).trimmed();
            if (naam == "content-id") {
                if (waarde.startsWith('<') && waarde.endsWith('>'))
                    waarde = waarde.mid(1, waarde.size() - 2);
                d.contentId = QString::fromUtf8(waarde);
            } else if (naam == "content-type") {
                d.type = waarde;
            }
        }
        d.inhoud = deel.mid(kopEinde + 4);
        // The SOAP part: the one "start" names, else the first.
        if (!soapGevonden && (start.isEmpty() || d.contentId.toUtf8() == start)) {
            uit.envelop = d.inhoud;
            soapGevonden = true;
        } else {
            uit.delen.push_back(std::move(d));
        }
        pos = volgende + 2;
    }
    return std::nullopt;
}

} // namespace soap
