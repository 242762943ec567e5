#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "Argenta/ArgentaORV.DLL" (insurers/argenta/
// ArgentaORVAbi.h). It prices with the stand-in core: the loaded yearly risk
// premium of the insured and, with a second insured, of the partner, on the
// one amount decreasing annuity-shaped at the percentage from the start to
// the end date, paid over the whole term, divided over the terms of a year
// ('M' 12, 'K' 4, 'H' 2, 'J' 1). The premium-paying term is the term.
//
// Results: 1 for an unreadable date or a start that is no first of the
// month, 2 for an amount below 25,000. An insured amount of 99,900 + n
// (n = 1..99) answers n with the message "Demonstratie: weigering n". The
// scenario weigering answers 99 with the refusal text, te-lang a message
// longer than the buffer.
namespace si::argentaorv {

constexpr const char *kComponent = "ArgentaORV";

struct VraagT
{
    QString geboortedatum1;
    int rookt1 = 0;
    int tweedeVerzekerde = 0;
    QString geboortedatum2;
    bool geboortedatum2Leeg = true;  // no text (null) was sent
    int rookt2 = 0;
    QString ingangsdatum, einddatum;
    char termijn = 'M';
    double bedrag = 0;
    int vast = 1;
    double annuiteitPercentage = 0;
};

struct AntwoordT
{
    int resultaat = 0;
    double premie = 0;
    int premieduurMaanden = 0;
    QString melding;
};

AntwoordT bereken(const VraagT &aVraag, ScenarioT aScenario = ScenarioT::Normaal);

// The arguments as one line for the capture folder ("(null)" for no text).
QString tekst(const VraagT &aVraag);

} // namespace si::argentaorv
