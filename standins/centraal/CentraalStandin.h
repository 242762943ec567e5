#pragma once

#include <QByteArray>
#include <QString>

// The demonstration services of the maker ("Demonstratie centraal"), on one
// loopback port: the credit-check counter (below) and the valuation counter INTSteller at
// "/scripts/webtellers.exe/soap/INTSteller" (SOAP 1.1, RPC/encoded,
// namespace "urn:NTStellerIntf-INTSteller"). Every operation of both
// declarations answers true; an unknown operation gets a SOAP fault.
//
// Scenarios (SI_SCENARIO):
//   soap-fout   every call answers a SOAP fault
//                 "Demonstratie: de teller weigert deze telling."
//   verbroken   the connection is closed without an answer
//   onzin       an answer that is no SOAP ("Demonstratie: dit is geen SOAP.")
// SI_CAPTURE_DIR: every call is written there whole (request line, headers,
// body) as "centraal-<operation>-<n>.txt".
namespace si::centraal {

enum class CentraalScenarioT
{
    Normaal,
    SoapFout,
    Verbroken,
    Onzin
};
CentraalScenarioT scenario();

inline constexpr const char *kTellerPad = "/scripts/webtellers.exe/soap/INTSteller";
// The credit-check counter IEDRwebteller (SOAP 1.1, RPC/encoded, namespace
// "urn:EDRwebtellerIntf-IEDRwebteller"): AddEDRprecheck, AddEDRcreditcheck
// and AddEDRinvoice, each answered with an empty response.
inline constexpr const char *kEDRTellerPad = "/scripts/webtellers.exe/soap/IEDRwebteller";
inline constexpr const char *kFoutTekst = "Demonstratie: de teller weigert deze telling.";

// The whole HTTP answer to one request; empty: close without answering.
QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody,
                        CentraalScenarioT aScenario);

} // namespace si::centraal
