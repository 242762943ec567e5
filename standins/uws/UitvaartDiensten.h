#pragma once

#include "standins/uws/VerzekeraarDiensten.h"

#include <QString>
#include <QStringList>

namespace si {
class XmlKnoopT;
}

// The funeral premiums of the demonstration service.
//
// Klaverblad's UitvaartKostenVerzekering3 at
// "/goweb/services/UitvaartKostenVerzekering3" (SOAP 1.2, document/literal),
// operation berekenPremie3 (kapitaal, premieduur in years, premietermijn in
// months, leeftijd, pva, cid). The Demonstratie method: the single premium
// per 1000 of capital is 250 + 9 x leeftijd (at most 950); a periodic
// premium spreads it over the premieduur years (at least 1) with 3 % per year
// on top, paid premietermijn months at a time; pva "J" adds 4 %. The answer
// is a BerekenPremieResponse with returnCode "0" and totalePremie in point
// notation. Scenario capitals: 1313 answers returnCode "00" with a message,
// 1414 a SOAP fault; a "cid" that is not ten digits answers "1".
//
// Dela's "AANVRAAG_DELA_DUP": PL69_IN in, PL69_OUT out with one DEKKINGBLOK
// per cover sent, its VERZEKERDEBLOK holding NAW_ID_VRZ ("DEMO" and the
// insured's number in two digits, counted in request order: a capital cover
// "400" or "210" closes an insured) and the five premiums. The Demonstratie
// method: the single premium per 1000 is 300 + 8 x the age at
// INGANGSDATUM_DEKKING (at most 950) of the capital ("400", "210") or, for
// the services in kind ("300", "110"), of 2500 euros; a child's cover costs a
// quarter. A periodic premium spreads it, with 25 % on top, over the years
// to the end age (EINDLEEFTIJD_BETALING "80" or "65"; empty 90; a child 18;
// at least 5). Scenarios: ontbrekend answers without POLISBLOK; a capital of
// 1313 gives the insurer's error.
namespace si::uws {

// Nothing (an empty envelope) when the path is not the funeral service.
DienstAntwoordT klaverbladUitvaartDienst(const QString &aPad, const QString &aBody);

struct UwsUitkomstT
{
    QString resultaat;
    QStringList fouten;
};
UwsUitkomstT delaUitvaart(const XmlKnoopT &aBericht, bool anOntbrekend);

} // namespace si::uws
