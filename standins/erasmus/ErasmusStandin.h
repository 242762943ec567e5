#pragma once

#include "standins/core/SiScenario.h"
#include "standins/core/SiTekst.h"

#include <QString>

// Erasmus Leven's demonstration engine: the library "Erasmus/EOL_3.DLL"
// (insurers/erasmus/EolAbi.h) and the service function
// "AANVRAAG_ERASMUS_BEREKEN_ORV" of the demonstration service answer with it.
//
// It reads risicoInvoer and prices with the stand-in core: each verzekerde's
// loaded yearly risk premium on its verzekerdKapitaal from ingangsdatum to
// einddatum (level, linear to 0, or annuity-shaped at annuiteitenperc),
// paid until premiebetaling/einddatum, divided over the terms of a year. The
// answer is <risicoUitvoer> with status "true", an empty statusmelding,
// einddatum (the end of premium payment) and premiebedrag.
//
// A verzekerdKapitaal of 99,900 + n (n = 1..99) is refused: status "false"
// with statusmelding "Demonstratie: weigering n". The scenario ontbrekend
// leaves out premiebedrag; weigering refuses with the refusal text.
namespace si::erasmus {

constexpr const char *kComponent = "EOL_3";

// The answer to a read risicoInvoer; aOntbrekend leaves out premiebedrag.
QString resultaat(const XmlKnoopT &anInvoer, bool anOntbrekend = false, bool aWeigering = false);

// The library's answer to the document's text, by scenario (leeg: empty).
QString antwoord(const QString &anInvoer, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::erasmus
