#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>

// The demonstration ABN AMRO program "ABN AMRO/AOB23w32.exe abnamro.ini": it
// reads the request from its working folder and writes "abnamro.out" there.
//
// It prices the savings build-up with the stand-in core: the payments of
// [Premie1] (and [Premie2], a high premium or deposit taken as given) and
// every [StortingN], less the core's costs, grow at the return of
// [Rendement1]: Sparen on the savings share (Spaardeel of [Premie1]), Beleggen
// on the rest. With Rekenrichting "Premie" the premium of [Premie1] is the
// one that reaches [Doelkapitaal] Kapitaal at the end date; with "Kapitaal"
// the capital of the premium given. The death cover is not priced. The answer:
//
//   Versie_Nr: Demonstratie AOB23w32 1.0
//   Return_Code: 0
//   Foutboodschap:
//   Doelkapitaal: 100000.00
//   Premie Hoog: 0
//   Premie Laag: 250.12
//   01012027: 3012.34        (one line per policy year: its end date and
//   ...                        the value then)
//   AO Premie: 0
//
// A request without [Contract] gets Return_Code 2 with a Dutch text; the
// weigering scenario Return_Code 1 with the refusal text; ontbrekend an
// answer without "Premie Laag" and "AO Premie"; leeg no answer file.
namespace si::abnamro {

constexpr const char *kComponent = "abnamro";

// The answer to a request; empty for the leeg scenario.
QByteArray antwoord(const QByteArray &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::abnamro
