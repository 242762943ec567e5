#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>
#include <QList>

// The demonstration "WT_K_reken.dll" of Winterthur: it reads the input
// record the program writes (insurers/winterthur/
// WinterthurBibliotheek.h) and answers with the stand-in core's method.
//
// Validation: a term under 5 years (code 3) or over 50 (4), a guarantee
// with a term under 15 years (2), a first insured older than 60 at the
// start (9), funds whose shares do not add up to 100 % (84).
//
// Calculation, per term of the record's frequency: the risk premium of the
// first cover block's amount (level, linear or annuity-shaped at 5 %; none
// for the fund-value and premium-refund covers), and the savings part that
// builds the record's amount (calculation kinds 2 and 3: a capital at the
// chosen return) or the amount given as the premium (kind 0). The output
// holds the premium, the premium per year, the capital per year and at the
// end at the historical (6 %), standard (4 %), pessimistic (2 %) and chosen
// return, the product returns (each return less 0.5), and with a guarantee
// 80 % of the savings paid as the guaranteed capital.
//
// Scenarios: weigering answers status 3 (premium too low for the cover);
// ontbrekend refuses the record without codes; leeg cannot compute at all.
namespace si::winterthur {

constexpr const char *kComponent = "WT_K_reken";

// The validation codes of a record (empty: valid).
QList<int> valideer(const QByteArray &anInvoer, ScenarioT aScenario = ScenarioT::Normaal);
// The output record of a valid input record.
QByteArray reken(const QByteArray &anInvoer, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::winterthur
