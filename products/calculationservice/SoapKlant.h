#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "products/calculationservice/SoapBijlagen.h"
#include <functional>
#include <stdexcept>

// The transport of the insurers' SOAP services: one POST of an envelope,
// synchronous, over HTTPS or, only to this machine, plain HTTP.
//
// Safety rules: the server's certificate is always checked (the system's
// certificate store; a test adds its own CA to the default configuration);
// an address with plain "http" is refused unless its host is a loopback
// address, so personal data never cross a network in the clear. A service
// whose peer speaks only plain HTTP may be allowed it by an explicit setting
// of the office for that one service (onversleuteldToegestaan, off by
// default): every such call writes a warning to the log, and a request that
// carries a password or key (bevatGeheim) is refused all the same. A
// redirect is never followed: the envelope went to the checked address only,
// and the answer raises SoapFoutT with the refusal (core/platform/Omleiding.h).
// The office's proxy ("ProxySetting.ini") applies unless the client is made
// without it.
namespace soap {

// A failure of the transport or of the service (unreachable, refused,
// certificate, fault, no envelope): its Dutch text. Modules catch it and end
// the calculation with the text.
class SoapFoutT : public std::runtime_error
{
public:
    explicit SoapFoutT(const QString &aTekst) : std::runtime_error(aTekst.toStdString()), fTekst(aTekst) {}
    const QString &tekst() const { return fTekst; }

private:
    QString fTekst;
};

struct HttpVerzoekT
{
    QUrl adres;
    QByteArray soapActie;
    QByteArray inhoud;
    // 1.2: the action travels in the content type, not in SOAPAction.
    SoapVersieT versie = SoapVersieT::V11;
    // Sent as SOAP with attachments (multipart/related) when not empty.
    std::vector<MimeDeelT> bijlagen;
    bool metProxy = true;
    // The office's setting for this service; see the safety rules.
    bool onversleuteldToegestaan = false;
    bool bevatGeheim = false;
    // "text/xml; charset=utf-8"; without the marking "text/xml".
    bool utf8Kop = true;
    QByteArray agent;
    int tijdslimietMs = 60000;
};

struct HttpAntwoordT
{
    int status = 0;
    QByteArray inhoud;
    QByteArray contentType = {};
};

// The transport in use; a test installs a fake (ScopedHttpVervoerT).
using HttpVervoerT = std::function<HttpAntwoordT(const HttpVerzoekT &)>;

// Plain HTTP is allowed only to a loopback host ("127.0.0.1", "::1",
// "localhost").
bool onversleuteldToegestaan(const QUrl &anAdres);
// Whether the request may go to its address: https always; plain http to
// loopback, or elsewhere when the service allows it and the request carries
// no secret. The refusal's Dutch text, or empty when it may go.
QString adresGeweigerd(const HttpVerzoekT &aVerzoek);

// Sends the request; the answer of any HTTP status (a SOAP fault comes with
// 500). Raises SoapFoutT when the address is refused, the host cannot be
// reached, the certificate is not trusted or no answer came in time.
HttpAntwoordT post(const HttpVerzoekT &aVerzoek);

struct EnvelopAntwoordT;
// post, then the answer read as an envelope (a multipart/related answer: its
// SOAP part, with the other parts as attachments): a SOAP fault raises
// SoapFoutT with its text, an answer that is no envelope raises it with "Het
// antwoord van de webservice is geen SOAP-antwoord.".
EnvelopAntwoordT roepAan(const HttpVerzoekT &aVerzoek);

class ScopedHttpVervoerT
{
public:
    explicit ScopedHttpVervoerT(HttpVervoerT aVervoer);
    ~ScopedHttpVervoerT();
    ScopedHttpVervoerT(const ScopedHttpVervoerT &) = delete;
    ScopedHttpVervoerT &operator=(const ScopedHttpVervoerT &) = delete;

private:
    HttpVervoerT fVorige;
};

} // namespace soap
