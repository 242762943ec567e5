#pragma once

#include "standins/core/SiScenario.h"

#include <QString>
#include <optional>

// The demonstration "Raadll.dll" of Avero Achmea: it reads the request
// "AveroIn.xml" (the REKENSET the program writes) and answers the lines of
// "AveroUit.xml", priced by the stand-in core's method:
//
//   premium to be computed (STORTING PRM with CODE_BEREKENINGSWIJZE 5): the
//   premium per term that builds the capital cover's DOELVERMOGEN (or
//   VERZEKERDBEDRAG) at the chosen return, less the grown single deposit
//   (KPS), plus the risk premium of every RISICODEKKING with an amount;
//   premium given: the capital it builds.
//
// The chosen return is the funds' PERCENTAGE_USER weighted by their share
// (unit-linked), or the capital cover's HYPOTHEEKRENTE (traditional); the
// four scenarios are that return, 4 %, the historical 6 % and the
// pessimistic 2 %. Year lines "AFKOOP" for years 1 .. n-1 and 999 for the
// last. Scenarios: weigering answers FOUTCODE 45; leeg an empty file;
// ontbrekend no file at all.
namespace si::avero {

constexpr const char *kComponent = "Raadll";

// The answer file's text; nothing when no file is to be written.
std::optional<QString> bereken(const QString &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::avero
