#pragma once

#include "standins/core/SiScenario.h"

#include <QByteArray>

// The demonstration Dazure program: Verne.ORVblackbox.exe -F:<name>.xml. It
// reads the input document (InputParams) and writes the output document
// (OutputParams) beside it as <name>_out.xml.
//
// The premium is the stand-in core's risk premium of each insured person
// (Verz1, and Verz2 when given) for the cover of "verzekeringsvorm" (level,
// linear to 0, or annuity-shaped at "AnnuiteitsPercentage" as a fraction)
// over "looptijd" years, per term of "Betaalvorm" (yearly without one); the
// premium is paid for the whole term, so DurationPremiumPayment is
// "looptijd". A request without a term gets an ErrorInfo text.
//
// Scenarios: weigering answers the refusal text in ErrorInfo; ontbrekend an
// OutputParams without InsurancePremium; leeg writes no output document.
namespace si::dazure {

constexpr const char *kComponent = "dazure";

QByteArray antwoord(const QByteArray &aVerzoek, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::dazure
