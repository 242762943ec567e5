#pragma once

#include <QString>
#include <span>

// The wire format of the mortgage association's SOAP service
// (Hypotheekbond_Soap_ServerPort, document/literal, one namespace), as data:
// every message type is a row with its fields in wire order, every
// enumeration a row with its wire texts, every operation a row with its
// action and message types. Messages are built and read through these rows
// (HypotheekbondBericht.h), so an element name, an order or an occurrence is
// written in one place only.
namespace hypotheekbond {

// The value form of a field.
enum class SoortT
{
    Tekst,      // text (also the named text types such as externID)
    Long,       // signed 64-bit, decimal
    Int,        // signed 32-bit
    Decimaal,   // text of a decimal: "." and three decimals
    Double,     // xs:double (answers only)
    Datum,      // "yyyy-mm-dd"
    Boolean,    // "true" / "false"
    Enumeratie, // one of the wire texts of the named enumeration
    Record,     // an element of the named type
};

// Where a field goes.
enum class VormT
{
    Element,   // one child element
    Attribuut, // an attribute of the enclosing element
    Inhoud,    // the text content of the enclosing element
    Lijst,     // a child element holding one item element per entry
    Reeks,     // the item elements directly in the enclosing element
};

struct VeldT
{
    const char *naam;     // the system's name
    const char *wireNaam; // the element or attribute on the wire
    SoortT soort;
    VormT vorm;
    bool optioneel;
    // The record type (Record) or the enumeration (Enumeratie), else null.
    const char *type = nullptr;
    // The item element of a list or sequence, else null.
    const char *itemNaam = nullptr;
};

struct TypeT
{
    const char *naam;         // the system's name (klant2, leningdeel2, ...)
    const char *schemaNaam;   // the type's name in the service description
    std::span<const VeldT> velden;

    // The field of that system name, or null.
    const VeldT *veld(const char *aNaam) const;
    int index(const VeldT &aVeld) const { return int(&aVeld - velden.data()); }
};

struct EnumeratieT
{
    const char *naam;
    std::span<const char *const> waarden;

    bool bevat(const QString &aWireTekst) const;
};

struct OperatieT
{
    const char *naam;
    const char *actie;          // appended to namespace + "/"
    const char *verzoekElement; // the body element of the request, or null
    const char *verzoekType;    // its type, or null (no parameter)
    const char *antwoordElement;
    const char *antwoordType;   // null: a text answer
};

// Every type, enumeration and operation, in declaration order.
std::span<const TypeT> typen();
std::span<const EnumeratieT> enumeraties();
std::span<const OperatieT> operaties();

// By system name; an unknown name is a fault of the program and raises
// std::logic_error.
const TypeT &type(const char *aNaam);
const EnumeratieT &enumeratie(const char *aNaam);
const OperatieT &operatie(const char *aNaam);

// The version the request's "klanten" carries.
inline constexpr double kBerichtVersie = 2.3;

// The service namespace, which is also the default endpoint: "https://" +
// the association's host + "/soapservices". The host is configuration
// (value "Host" under the product key's "NatHypBond" key); without it empty:
// the service is not configured and nothing may be sent. A value with a scheme ("http://127.0.0.1:port")
// is taken as it is (a stand-in on this machine).
QString serviceNamespace();
// The host part alone, as configured; empty when not configured.
QString geconfigureerdeHost();
// The SOAP action of an operation in a namespace.
QByteArray soapActie(const QString &aNamespace, const OperatieT &anOperatie);

} // namespace hypotheekbond
