#pragma once

#include <QByteArray>

// The mortgage association's demonstration services ("Demonstratie
// Hypotheekbond"), on one loopback port: so far the product list at
// "/xml/productlijst" (GET, and HEAD for its headers), a small list of two
// labels as the association publishes it: label 4101 (the demonstration
// lender Kustlicht) with interest-only, annuity, linear and bank-savings
// products, label 4202 (Oranjebank) with interest-only and annuity products.
// Product numbers are this stand-in's own. Any other address answers 404.
//
// Scenarios (SI_SCENARIO):
//   onzin       the list's address answers an HTML page with status 200
//   verbroken   the connection is closed without an answer
// SI_CAPTURE_DIR: every request is written there whole as
// "hypotheekbond-<path>-<n>.txt".
namespace si::hypotheekbond {

inline constexpr const char *kProductlijstPad = "/xml/productlijst";

// The demonstration list document.
QByteArray productlijst();

// The whole HTTP answer to one request; empty: close without answering.
QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody);

} // namespace si::hypotheekbond
