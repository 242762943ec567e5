#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "DeltaLloyd/win32/ITM.dll" of Delta Lloyd
// (insurers/deltalloyd/ItmBibliotheek.h): it takes the itm-message's
// parameters and answers an itm-message priced by the stand-in core:
//
//   group ORV_S (term life): the risk premium of the cover of
//       "dkh.alg.verzekeringsvorm" (1 level "dkh.alg.kapitaal", 2 linear to 0
//       and 3 annuity-shaped at "dkh.alg.daling_pct" from
//       "dkh.alg.dalend_kapitaal") for each insured ("rol.vz1", "rol.vz2");
//   groups FVP_X and FVP_H (capital insurances): the savings premium that
//       builds "prd.ug.opbrengst" at the funds' "extra_pct" return (the
//       standard return without a fund) plus the risk premium of the level
//       covers "dkh.ris.ak" and "dkh.rix.ak";
//
// per term of "bet.alg.termijn" (12, 4, 2 or 1 a year), as
//
//   <head><status>0</status>...</head><body type="itm-c"><data>
//   <parameter name="res.alg.premie">85.50</parameter>
//   <parameter name="res.ovz.waarde_datum[1]" type="date">20270101</parameter>
//   <parameter name="res.ovz.waarde[1]" type="num">1020.00</parameter> ...
//   <parameter name="bet.rego.bedrag">85.50</parameter></data></body>
//
// with the value at each policy year's end for the capital insurances. A
// refusal is status 1 with <brp-errors><error number="..">text</error>. The
// documents run (action PRINTBOX) writes "Offerte Delta Lloyd.txt" into the
// folder of "itm.blackbox.printdir" and answers status 0.
namespace si::deltalloyd {

constexpr const char *kComponent = "itm";

QString voerUit(const QString &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::deltalloyd
