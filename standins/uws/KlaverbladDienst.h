#pragma once

#include "standins/uws/VerzekeraarDiensten.h"

// Klaverblad's demonstration premium services RisicoVerzekering2 and
// RisicoVerzekering3 (RPC/encoded) at "/goweb/services/RisicoVerzekering2"
// and "...3", with their twelve operations berekenPremie{2,3}{GB,LD,AD}[2].
//
// Priced by the stand-in core's method: the loaded yearly risk premium of
// each insured person (age "leeftijd"/"leeftijd2", "V" a woman, a smoker
// unless "nietRokers" is "J") for "kapitaal" over "looptijd" months, level
// (GB), linear to 0 (LD) or annuity-shaped at "annuiteitsPerc" (AD), paid
// "premietermijn" months at a time (1, 3, 6 or 12), rounded to cents;
// "pva" "J" adds 5 %. The answer is a BerekenPremieResponse with returnCode
// "0" and totalePremie in point notation. Interface 3 refuses a "cid" that is
// not ten digits with returnCode "1" and a message; so does an amount that is
// not a number.
namespace si::uws {

// Nothing (an empty envelope) when the path is not one of the two services.
DienstAntwoordT klaverbladDienst(const QString &aPad, const QString &aBody);

} // namespace si::uws
