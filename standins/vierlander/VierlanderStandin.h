#pragma once

#include <QByteArray>

// The demonstration investment platform Vierlander ("Demonstratie
// Vierlander"): the account application posted as a "TGRequest" document to
// "/tg/tgwebservice/wsinsertegaanvraag.aspx". A well-formed request with a
// user name and an "UpdateRequestData" is answered with an information
// message and a demonstration account number; anything else with the
// platform's error marker <Messages severity="ERR" id="1001">.
//
// Scenarios (SI_SCENARIO):
//   weigering       every request is refused with the error marker
//   doorverwijzing  the answer is a redirect (302) to the platform's front page
//   verbroken       the connection is closed without an answer
// SI_CAPTURE_DIR: every request is written there whole as
// "vierlander-aanvraag-<n>.txt".
namespace si::vierlander {

enum class VierlanderScenarioT
{
    Normaal,
    Weigering,
    Doorverwijzing,
    Verbroken
};
VierlanderScenarioT scenario();

inline constexpr const char *kAanvraagPad = "/tg/tgwebservice/wsinsertegaanvraag.aspx";

QByteArray httpAntwoord(const QByteArray &aKop, const QByteArray &aBody, VierlanderScenarioT aScenario);

} // namespace si::vierlander
