#pragma once

#include <QByteArray>
#include <QString>

// The demonstration HDN channel ("Demonstratie"): the lenders' side of the
// HDN exchange for the demonstration office. POST /hdn/bericht takes one
// HDN message as its body and answers with the lender's message:
//   - an application (root "OfferteAanvraag", kind AX): an offer "Offerte"
//     (kind "OX Offerte") for the application's number and version, sent by
//     the lender the application was addressed to (its OntvangerNrHDN and
//     OntvangerNaam), to the office that sent it (its VerzenderNrHDN), with
//     OfferteData: Financier (the lender's name), Kenmerk "DEMO-" and the
//     first eight characters of the application number, and
//     ResponsOpBerichtSoort the application's BerichtSoort;
//   - any other message with a header (life, valuation, cancellation):
//     202 with no body (accepted; no answer follows);
//   - no XML, or no Header/AanvraagVolgNr: 400 with the reason;
//   - any other method or path: 404.
// Scenarios (SI_SCENARIO): hdn-weigert (500 with a reason, the message is
// not taken), verbroken (closed unanswered). Every message is recorded
// (SI_CAPTURE_DIR) as "hdnkanaal-bericht-<n>.txt".
namespace si::hdnkanaal {

inline constexpr const char *kPad = "/hdn/bericht";
inline constexpr int kPoort = 48370;

// The answer message to one HDN message; empty when none follows. Raises
// nothing: aReden gets the Dutch reason when the message is refused.
QByteArray antwoordBericht(const QByteArray &aBericht, QString &aReden);

// The whole HTTP answer to one request; empty: close without answering.
QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody);

} // namespace si::hdnkanaal
