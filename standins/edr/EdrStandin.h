#pragma once

#include <QByteArray>
#include <QString>

// The demonstration service of the consumer-credit firm EDR Works
// ("Demonstratie EDR Works"): the SOAP 1.2 service EdrWorksSoap at
// "/EdrWorksWS/EdrWorks.asmx" (namespace "http://edrworks.demonstratie/").
//
// The method, the same for every request:
//   - the credit K is the request's Factuur/TotaalBedrag;
//   - CreditCheck and DemoCreditCheck answer the terms 12, 24 and 36, each
//     possible when 0 < K <= kMaximum; the term amount is K times the term's
//     fixed factor (12: 1.06, 24: 1.10, 36: 1.15) over the number of terms,
//     rounded to cents; the maximum is kMaximum; the factor table of the
//     adviser's fee (Settings/Factorloon) is 2.5, 3.0 and 3.5 percent with a
//     minimum of 25 euros;
//   - PreCheck accepts a request whose client has a postcode;
//   - CreateInvoice and UpdateInvoice enter the request under a workflow id
//     (a new one per CreateInvoice, counting from 5001; UpdateInvoice keeps
//     its OrderNo) with a payment link; without a user name they refuse;
//   - GetCKContract answers a one-page PDF agreement naming the workflow;
//   - AddAttachment takes a non-empty Content of a known attachmentType;
//   - FirstTermPayed answers true.
// Every call is written whole into SI_CAPTURE_DIR as "edr-<operation>-<n>.txt"
// (an attachment arrives there with its attachmentType and Base64 content).
// SI_SCENARIO "soap-fout": every call answers a SOAP fault kFoutTekst.
// With SI_EDR_WACHTWOORD set, a call that names a user (Username) with
// another Password answers a SOAP fault kAanmeldingFout.
namespace si::edr {

inline constexpr const char *kPad = "/EdrWorksWS/EdrWorks.asmx";
inline constexpr const char *kNamespace = "http://edrworks.demonstratie/";
inline constexpr const char *kFoutTekst = "Demonstratie EDR Works: de dienst weigert dit verzoek.";
inline constexpr const char *kAanmeldingFout = "Demonstratie EDR Works: gebruikersnaam of wachtwoord onjuist.";
inline constexpr double kMaximum = 15000.0;
inline constexpr int kEersteWorkflow = 5001;

// The whole HTTP answer to one request.
QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody);

// The demonstration agreement of a workflow.
QByteArray contractPdf(int aWorkflowId);

} // namespace si::edr
