#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QString>

// The demonstration Allianz engine: the program "Allianz/AllianzWrapperQDW.exe"
// (berekenRisico) and the universal calculation service's "AANVRAAG_ALLIANZ"
// (berekenScenarios) and "VERSIE_ALLIANZ", all priced by the stand-in core.
//
// berekenRisico reads the rkAPI request (persoon, partner, risico_nieuw_leven
// with its betalingsfrequentie and dates, one risico_dekking_nieuw_leven per
// insured with verzekerdbedrag, schema 1 level / 3 linear to eindbedrag / 2
// annuity at annuiteitenpercentage) and answers
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <resultaat xmlns="rkAPI" commando="berekenRisico">
//   <rekenkern versienummer="Demonstratie allianz 1.0"/>
//   <risico_nieuw_leven id="1" betalingsfrequentie="M" premie="12.34"/>
//   <termijnpremie>12.34</termijnpremie>
//   <jaarpremies>148.08;148.08;...</jaarpremies>
//   </resultaat>
//
// with the premium per term (monthly "M", else yearly) of all covers, also as
// the element termijnpremie, and the yearly premium of each policy year, or
// <fout tekst="..."/> in place of risico_nieuw_leven when it refuses.
//
// berekenScenarios (and berekenSpaarHypotheek, whose loan rate "rente" is the
// return) reads verzekering (betalingsfrequentie M/K/H/J/E,
// doelkapitaal, ingangsdatum, einddatum), rendementscenario (rendement as a
// fraction) and extra_storting, and answers
//
//   <berekenScenariosResultaat><verzekering termijnpremie="85.5"
//       waardeverloop="v1;v2;..."/></berekenScenariosResultaat>
//
// the deposit per term that reaches the target at that return (payments less
// the core's costs) and the value at each year-end, the last the end value.
namespace si::allianz {

constexpr const char *kComponent = "allianz";

// The answer file of a berekenRisico request; empty for the leeg scenario.
QByteArray risicoAntwoord(const QByteArray &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

// The result documents of the service functions.
QString scenariosResultaat(const QString &aVerzoek, bool aOntbrekend);
QString versieResultaat();

} // namespace si::allianz
