#pragma once

#include <QByteArray>
#include <QString>

// The demonstration head office ("Demonstratie hoofdkantoor"): the service
// IHKWebservice (SOAP 1.1, RPC/encoded, namespace
// "urn:HKWebserviceIntf-IHKWebservice", THKStatus by its value names) at
// "/scripts/HKTP/hkwebservice.exe/soap/IHKWebservice", the non-life
// "/scripts/HKTP/hkwebserviceSchade.exe/soap/IHKWebservice" and the
// stand-alone "/soap/IHKWebservice".
//
// It keeps per HypotheekId, in the folder SI_HOOFDKANTOOR_MAP (else
// "si-hoofdkantoor" in the temporary folder), a folder with "status" (the
// THKStatus name), "behandelaar", "berichten" (one line per call: operation,
// aTpId, aPerson and the information text), "VOORHK" (what the intermediary
// sent, decrypted with SI_UITWISSEL_WACHTWOORD, the test's pass phrase:
// "<HypotheekId>.xml" for an application, the document's own name for a
// document, "AX-<n>.xml" for a forwarded HDN message) and "VOORTP" (files
// for the intermediary). An attachment that does not decrypt gets a SOAP
// fault and nothing is kept.
//
// aanvraag sets "hksInitieel", afmelden "hksVerwerkt"; status answers the
// kept status ("hksNone" for an unknown id); checkDocuments lists "VOORTP"
// with "####" between the names; initEx, init, checkCommunicatie(DIN),
// MyVersion, infourl(2) and getBehandelaar answer simply. An unknown
// operation gets a SOAP fault.
//
// Scenarios (SI_SCENARIO):
//   initex-eenmaal  the first initEx gets HTTP 503 without an envelope
//   initex-altijd   every initEx gets HTTP 503
//   soap-fout       every call answers a SOAP fault
//   verbroken       the connection is closed without an answer
//   onzin           an answer that is no SOAP
namespace si::hoofdkantoor {

enum class HoofdkantoorScenarioT
{
    Normaal,
    InitExEenmaal,
    InitExAltijd,
    SoapFout,
    Verbroken,
    Onzin
};
HoofdkantoorScenarioT scenario();

inline constexpr const char *kFoutTekst = "Demonstratie hoofdkantoor: de aanvraag wordt geweigerd.";

// The state folder in use.
QString map();

// The whole HTTP answer to one request; empty: close without answering.
QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody, HoofdkantoorScenarioT aScenario);

} // namespace si::hoofdkantoor
