#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>

// A demonstration calculation program that exchanges files, the pattern of
// the insurers' programs (request file in, answer file out, both 8-bit
// Windows-1252 text with CR LF): it prices a term-life cover by the stand-in
// core's method. It serves the tests of the program runner and of the file
// exchange, and is the model for the stand-ins of the insurers' programs.
//
// Request ("[Verzoek]" with Naam, Geboortedatum dd-mm-yyyy, Geslacht M or V,
// Roker J or N, Bedrag, Looptijd in months, Termijnen a year); numbers with
// "." or ",". Answer ("[Antwoord]" with Naam as received, Premie per term
// with a decimal comma and two decimals, Versie), or Fout with the reason.
namespace si::rekenprogramma {

constexpr const char *kComponent = "si-rekenprogramma";

QByteArray antwoord(const QByteArray &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::rekenprogramma
