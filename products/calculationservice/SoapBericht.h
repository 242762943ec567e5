#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include "products/calculationservice/SoapInterfaces.h"
#include <optional>
#include <span>
#include <utility>
#include <vector>

// SOAP 1.1 and 1.2 messages of the outside services, in the two styles they
// use:
//
//  - RPC/encoded: the operation is an element in the interface's namespace,
//    its parameters are unqualified elements that carry their type
//    (xsi:type); a record's type lives in the namespace its service
//    registers it under, arrays are SOAP-ENC arrays of "item" elements.
//  - document/literal: the body holds the operation's element with its
//    parameter elements, each in the namespace its contract gives; only
//    values that were set are written, an optional value may be absent and a
//    nillable one is written as xsi:nil.
//
// A message is built as a tree of WaardeT and written in one go. Besides
// texts and records a value may be bytes (base64), an enumeration by its
// name, an XML fragment that stands as element content (document/literal
// values that are XML themselves), or a reference to a MIME part of the
// message (SOAP with attachments, SoapBijlagen.h).
namespace soap {

inline constexpr const char *kEnvelopNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char *kCoderingNs = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr const char *kEnvelop12Ns = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr const char *kCodering12Ns = "http://www.w3.org/2003/05/soap-encoding";
inline constexpr const char *kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char *kXsdNs = "http://www.w3.org/2001/XMLSchema";

// One element of a message.
struct WaardeT
{
    QString naam;
    // The element's own namespace; empty: unqualified.
    QString ns;
    // xsi:type as namespace and local name; empty: no type written.
    QString typeNs;
    QString type;
    QString tekst;
    bool nil = false;
    // Written as SOAP-ENC:Array of items of this type (typeNs, itemType).
    QString itemType;
    // Markup written as the element's content (checked to be well-formed
    // element content; see fragment()).
    QString fragmentInhoud;
    // The content id of the MIME part this element refers to ("href").
    QString bijlageId;
    // Unqualified attributes, written in this order.
    std::vector<std::pair<QString, QString>> attributen;
    std::vector<WaardeT> kinderen;

    // A simple value of an XML schema type ("string", "double", "date",
    // "int", "boolean"), with the type written (RPC/encoded).
    static WaardeT xsd(const QString &aNaam, const QString &aTekst, const QString &anXsdType);
    // A simple value without a type (document/literal), in a namespace.
    static WaardeT letterlijk(const QString &aNaam, const QString &aTekst, const QString &aNs = QString());
    static WaardeT nilWaarde(const QString &aNaam, const QString &aNs = QString());
    // Bytes as xsd:base64Binary.
    static WaardeT bytes(const QString &aNaam, const QByteArray &aBytes);
    // An enumeration value by its name, typed as the registered type.
    static WaardeT enumeratie(const QString &aNaam, const QString &aTypeNs, const QString &aType,
                              const QString &aWaardeNaam);
    // An XML fragment as the element's content, not as escaped text. Raises
    // std::invalid_argument when the text is no well-formed element content.
    static WaardeT fragment(const QString &aNaam, const QString &aMarkup, const QString &aNs = QString());
    // A reference to the MIME part with this content id.
    static WaardeT bijlage(const QString &aNaam, const QString &aContentId);
    // A record of a registered type, or an element with children.
    static WaardeT record(const QString &aNaam, const QString &aTypeNs, const QString &aType,
                          std::vector<WaardeT> aKinderen);

    WaardeT &voegToe(WaardeT aKind)
    {
        kinderen.push_back(std::move(aKind));
        return kinderen.back();
    }
};

// An RPC/encoded request: <operation xmlns="aNs"> with the parameters.
QByteArray rpcVerzoek(const QString &anOperatieNs, const QString &anOperatie, const std::vector<WaardeT> &aParameters,
                      SoapVersieT aVersie = SoapVersieT::V11);
// A document/literal request: the body holds the element as given; header
// elements (a login header) go into SOAP-ENV:Header in the given order.
QByteArray documentVerzoek(const WaardeT &aBodyElement, SoapVersieT aVersie = SoapVersieT::V11);
QByteArray documentVerzoek(const WaardeT &aBodyElement, const std::vector<WaardeT> &aKoppen,
                           SoapVersieT aVersie = SoapVersieT::V11);
// Any envelope around the body's elements (the stand-ins answer with it).
QByteArray envelop(const std::vector<WaardeT> &aBody, bool anEncoded, SoapVersieT aVersie = SoapVersieT::V11);
// A SOAP fault with its text (1.1: faultcode and faultstring; 1.2: Code
// "Receiver" and Reason/Text).
QByteArray foutEnvelop(const QString &aTekst, const QString &aCode = QStringLiteral("SOAP-ENV:Server"),
                       SoapVersieT aVersie = SoapVersieT::V11);

// What came back in an answer envelope.
struct EnvelopAntwoordT
{
    QDomDocument document;
    // The first element of the body (the operation's answer), when no fault.
    QDomElement resultaat;
    bool fout = false;
    QString foutTekst;
    SoapVersieT versie = SoapVersieT::V11;
    // The MIME parts after the SOAP part, by content id (without "<>").
    std::vector<std::pair<QString, QByteArray>> bijlagen;

    // The bytes of the part an element refers to (href="cid:..."); nothing
    // when it refers to none or the part is missing.
    std::optional<QByteArray> bijlageVan(const QDomElement &anElement) const;
};
// Nothing when the text is no SOAP envelope.
std::optional<EnvelopAntwoordT> leesEnvelop(const QByteArray &aTekst);

// Reading an answer's values: children by local name, namespaces ignored.
QDomElement kindNaam(const QDomElement &anOuder, const QString &aLokaleNaam);
std::vector<QDomElement> kinderenNaam(const QDomElement &anOuder, const QString &aLokaleNaam);
// An element marked xsi:nil="true".
bool isNil(const QDomElement &anElement);
// A number in XML form ("." as the decimal point); 0 when absent or
// unreadable.
double getal(const QDomElement &anElement);
// "true" or "1".
bool janee(const QDomElement &anElement);
// The bytes of an xsd:base64Binary element.
QByteArray bytesVan(const QDomElement &anElement);
// The index of the element's text in a list of enumeration names; -1 when it
// is none of them.
int enumeratieVan(const QDomElement &anElement, std::span<const char *const> aNamen);
// An in/out parameter: takes the value the answer's element of that name
// carries; keeps the sent value when the answer has no such element.
void neemTerug(const EnvelopAntwoordT &anAntwoord, const QString &aNaam, QString &aWaarde);

} // namespace soap
