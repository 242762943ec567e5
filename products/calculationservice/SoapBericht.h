#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <optional>
#include <vector>

// SOAP 1.1 messages of the insurers' services, in the two styles they use:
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
// A message is built as a tree of WaardeT and written in one go.
namespace soap {

inline constexpr const char *kEnvelopNs = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char *kCoderingNs = "http://schemas.xmlsoap.org/soap/encoding/";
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
    std::vector<WaardeT> kinderen;

    // A simple value of an XML schema type ("string", "double", "date",
    // "int", "boolean"), with the type written (RPC/encoded).
    static WaardeT xsd(const QString &aNaam, const QString &aTekst, const QString &anXsdType);
    // A simple value without a type (document/literal), in a namespace.
    static WaardeT letterlijk(const QString &aNaam, const QString &aTekst, const QString &aNs = QString());
    static WaardeT nilWaarde(const QString &aNaam, const QString &aNs = QString());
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
QByteArray rpcVerzoek(const QString &anOperatieNs, const QString &anOperatie, const std::vector<WaardeT> &aParameters);
// A document/literal request: the body holds the element as given.
QByteArray documentVerzoek(const WaardeT &aBodyElement);
// Any envelope around the body's elements (the stand-ins answer with it).
QByteArray envelop(const std::vector<WaardeT> &aBody, bool anEncoded);
// A SOAP fault with its text.
QByteArray foutEnvelop(const QString &aTekst, const QString &aCode = QStringLiteral("SOAP-ENV:Server"));

// What came back in an answer envelope.
struct EnvelopAntwoordT
{
    QDomDocument document;
    // The first element of the body (the operation's answer), when no fault.
    QDomElement resultaat;
    bool fout = false;
    QString foutTekst;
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

} // namespace soap
