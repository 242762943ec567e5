#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>

// The demonstration AXA program: axacc.exe /VHP /p <productsVHF.xml> /i <in>
// /o <out>. It reads the request ("accparameters") and writes the answer
// ("offerteparameters").
//
// The method (the stand-in core): the unit-linked deposit grows at the
// "rekenrendement" of its first fund depot (4 % without one). The fixed
// premium (per "betalingstermijn", until "einddatumpremie") is the one that
// reaches "doelkapitaal" at the end date together with the extra deposit and
// the high premium ("premiehoog" until "einddatumpremiehoog"), both taken as
// given; with two insured it is split in halves. Each insured person's level
// death cover ("uitkovlvz1", "uitkovlvz2") adds the core's risk premium per
// term to that person's fixed premium. Capitals at the chosen, historical
// (6 %), gross (4 %) and pessimistic (2 %) return; one "waardeverloop" per
// policy year, "waardebeginjaar" being the value at the end of that year
// (the start of the next).
//
// The answer starts with a comment naming the version: "AXAcc.exe v" +
// "Demonstratie axacc 1.0" + " Copyright". Scenarios: weigering writes no
// answer and ends with code 1; ontbrekend leaves out "waardeverlopen"; leeg
// writes an empty file.
namespace si::axa {

constexpr const char *kComponent = "axa";

QByteArray antwoord(const QByteArray &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::axa
