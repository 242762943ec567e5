#pragma once

#include <QByteArray>
#include <QString>
#include <span>

// The SOAP interfaces the program speaks, one row each: the XML namespace of
// its operations, the SOAP action pattern ("%operationName%" stands for the
// operation), the text encoding, the style and the SOAP version. Every client
// takes its namespace and actions from here, so a message is built the same
// way wherever it is made.
namespace soap {

enum class SoapVersieT
{
    V11,
    V12
};
enum class SoapStijlT
{
    RpcEncoded,
    DocumentLiteral
};

struct SoapInterfaceT
{
    const char *naam;
    const char *ns;
    const char *actiePatroon;
    // Empty: the runtime's default (none given).
    const char *codering;
    SoapStijlT stijl;
    SoapVersieT versie;

    QString namespaceUri() const { return QString::fromLatin1(ns); }
    // The SOAP action of one operation.
    QByteArray actie(const QString &anOperatie) const;
};

// Every registered interface, in the order of registration.
std::span<const SoapInterfaceT> soapInterfaces();

// The row of an interface; an unknown name is a fault of the program and
// raises std::logic_error.
const SoapInterfaceT &soapInterface(const char *aNaam);

} // namespace soap
