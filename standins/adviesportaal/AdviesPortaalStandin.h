#pragma once

// The demonstration advice portal: the answer to one form post at "/".
// A lead request (no "action") is answered with a demonstration lead
// document; an upload ("action=import" with "xml") with a reply whose
// "message" is "OK" when the xml value is not empty, else "Geen xml". A post
// without "username", "password", "afm" or "license" gets HTTP 400. With
// the environment's SI_SCENARIO "tekst" an upload is answered as plain text,
// as a portal does that has no XML reply.

#include <QByteArray>

namespace si::adviesportaal {

// The whole HTTP answer (status line, headers, body) to a request.
QByteArray httpAntwoord(const QByteArray &aMethode, const QByteArray &aPad, const QByteArray &aBody);

} // namespace si::adviesportaal
