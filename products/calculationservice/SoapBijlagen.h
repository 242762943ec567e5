#pragma once

#include "products/calculationservice/SoapInterfaces.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// SOAP with attachments: a multipart/related message whose first part is the
// SOAP envelope and whose further parts are bytes that a parameter or result
// refers to by content id (WaardeT::bijlage, href="cid:<id>"). Parts travel
// binary, byte for byte; the boundary is chosen so that it occurs in no part.
namespace soap {

struct MimeDeelT
{
    QString contentId; // without "<>"
    QByteArray inhoud;
    QByteArray type = "application/octet-stream";
};

// The content type of a plain SOAP message: 1.1 "text/xml; charset=utf-8"
// (the action goes in the SOAPAction header), 1.2 "application/soap+xml;
// charset=utf-8; action=..." (the action in the content type).
QByteArray soapContentType(SoapVersieT aVersie, const QByteArray &anActie, bool aUtf8 = true);

struct MultipartT
{
    QByteArray contentType;
    QByteArray inhoud;
};
MultipartT multipartBericht(const QByteArray &anEnvelop, SoapVersieT aVersie,
                            const QByteArray &anActie, const std::vector<MimeDeelT> &aDelen);

struct GelezenMultipartT
{
    QByteArray envelop;
    std::vector<MimeDeelT> delen;
};
// Nothing when the content type is no multipart/related or the body is
// incomplete (no closing boundary).
std::optional<GelezenMultipartT> leesMultipart(const QByteArray &aContentType,
                                               const QByteArray &aBody);

} // namespace soap
