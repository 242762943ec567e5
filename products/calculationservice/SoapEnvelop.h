#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The SOAP 1.1 messages of the service's one operation,
// UWSInterface.ExecuteReq(CommandStr, XmlInput) -> ExecuteReqResult.
namespace soap {

inline constexpr const char *kNamespace = "http://tempuri.org/";
inline constexpr const char *kActie = "http://tempuri.org/UWSInterface/ExecuteReq";
inline constexpr const char *kPad = "/UWS.svc";

// XML text content with every character kept.
QString tekstInhoud(const QString &aTekst);

QByteArray verzoek(const QString &aCommand, const QString &anXmlInput);

// What came back: the operation's result, or a SOAP fault's text.
struct AntwoordT
{
    bool fout = false;
    QString tekst;
};
// Nothing when the text is no SOAP answer of the operation.
std::optional<AntwoordT> leesAntwoord(const QByteArray &aTekst);

} // namespace soap
