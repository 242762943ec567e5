#pragma once

#include <QByteArray>

// The mortgage association's demonstration services ("Demonstratie
// Hypotheekbond"), on one loopback port: so far the product list at
// "/xml/productlijst" (GET, and HEAD for its headers), a small list of three
// labels as the association publishes it: label 4101 (the demonstration
// lender Kustlicht), label 4202 (Oranjebank) and label 4303 (Noorderlicht),
// each with one product per repayment form.
// Product numbers are this stand-in's own.
//
// The client send at "/soapservices" (POST, SOAPAction ending in
// "insertUpdateClients"): the login header must carry an adviser with a
// password and partner "dravelin" with the partner key (the association's
// issued key, or SI_NHB_PARTNERSLEUTEL); with SI_NHB_WACHTWOORD set, only the
// adviser kDemoAdviseur with that password; a wrong login answers a SOAP
// fault.
// The body must be valid against the service's schema, else a fault naming
// the first error. Each client is kept by its externID (sending again
// updates it) and answered with a "klant" entry: status "OK", text
// "Demonstratie: klant opgeslagen" or "... bijgewerkt". Any other address
// answers 404.
//
// Scenarios (SI_SCENARIO):
//   onzin       the list's address answers an HTML page with status 200
//   verbroken   the connection is closed without an answer
//   weigeren    every client of a send is refused (status "Fout")
// SI_CAPTURE_DIR: every request is written there whole as
// "hypotheekbond-<path>-<n>.txt".
namespace si::hypotheekbond {

inline constexpr const char *kProductlijstPad = "/xml/productlijst";
inline constexpr const char *kSoapPad = "/soapservices";
// The demonstration office's adviser at the association.
inline constexpr const char *kDemoAdviseur = "demonstratie";

// The clients kept so far, by externID (this process's run).
int aantalKlanten();
// The last body kept for a client; empty when unknown.
QByteArray klant(const QByteArray &anExternId);
void vergeetKlanten();

// The demonstration list document (resources/hypotheekbond/NHB.xml).
QByteArray productlijst();

// The whole HTTP answer to one request; empty: close without answering.
QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody);

} // namespace si::hypotheekbond
