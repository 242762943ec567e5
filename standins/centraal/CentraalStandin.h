#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The demonstration services of the maker ("Demonstratie centraal"), on one
// loopback port:
//   - the valuation counter INTSteller at
//     "/scripts/webtellers.exe/soap/INTSteller" (SOAP 1.1, RPC/encoded,
//     namespace "urn:NTStellerIntf-INTSteller"): every operation of both
//     declarations answers true;
//   - the credit-check counter (below), whose operations answer empty;
//   - the central service ITarvoWebservice at
//     "/scripts/tarvows.exe/soap/ITarvoWebservice" (SOAP with attachments,
//     namespace "urn:TarvoWebserviceIntf-ITarvoWebservice"): FDWH,
//     SendExport and SendBankgarantieNaarNationaleWaarborg answer an empty
//     response; each attachment is kept beside the capture as
//     "centraal-<operation>-<n>-bijlage.bin", and an FDWH record is decrypted
//     with SI_UITWISSEL_WACHTWOORD (the test's pass phrase) into
//     "centraal-FDWH-<n>-record.xml" (a record that does not decrypt gets a
//     SOAP fault);
//   - the relay of ING's price tool IINGpricetoolProxy (INGRenteRelay.h);
//   - the software server's logos: GET and HEAD of "/software/logo/<org>/<file>"
//     from the folder SI_LOGO_MAP (one sub-folder per organisation), else a
//     demonstration set of the sixteen files in "qdw" only; anything else 404.
// An unknown operation gets a SOAP fault.
//
// Scenarios (SI_SCENARIO):
//   soap-fout   every call answers a SOAP fault
//                 "Demonstratie: de teller weigert deze telling."
//   verbroken   the connection is closed without an answer
//   onzin       an answer that is no SOAP ("Demonstratie: dit is geen SOAP.")
//   rente-fout  the rate-tool relay answers every question with its error
//                 text (kRenteFout); the other services answer as usual
// SI_CAPTURE_DIR: every call is written there whole (request line, headers,
// body) as "centraal-<operation>-<n>.txt".
namespace si::centraal {

enum class CentraalScenarioT
{
    Normaal,
    SoapFout,
    Verbroken,
    Onzin,
    RenteFout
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

inline constexpr const char *kTarvoWebservicePad = "/scripts/tarvows.exe/soap/ITarvoWebservice";

// An exchange file opened with the pass phrase ("TVX1", PBKDF2-HMAC-SHA256,
// AES-256-GCM with the header as associated data); empty when it does not open.
QByteArray ontsleutel(const QByteArray &aBestand, const QByteArray &aWachtwoord);

// The SOAP part and the attachments of a multipart/related body; the whole
// body as the SOAP part when it is no multipart.
struct DelenT
{
    QByteArray envelop;
    QList<QByteArray> bijlagen;
};
DelenT leesDelen(const QByteArray &aKop, const QByteArray &aBody);

} // namespace si::centraal
