#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "Bbmain32.dll" of De Goudse: it reads the command the
// program writes (insurers/tielutrecht/TielUtrechtBibliotheek.h)
// and answers with the stand-in core's method, in the module's groups.
//
//   QUOTUL01/QUOTUL03  unit-linked: the risk premium of a "KAPITAAL" cover
//                      (none for the fund-value covers) and the savings part
//                      at the funds' weighted return; "KAPITAAL CALCIT" the
//                      capital of the premium and purchase sum, "LPREMIE
//                      CALCIT" the premium and "KOOPSOM CALCIT" the purchase
//                      sum for the target capital (both: in the ratio
//                      "FACTHL"). Capitals at the chosen, pessimistic (2 %),
//                      average (6 %) and standard (4 %) return, per fund and
//                      per year.
//   QUOTTL01           term life: the risk premium per person and term.
//   DEPOTCAL           the deposit that pays the yearly premium for "DUUR"
//                      years at "INTEREST".
//   LIJFRIND           the yearly annuity of a purchase sum or the purchase
//                      sum of an annuity, at "INTEREST", with the core's
//                      mortality for the first annuitant.
//   BBOXINFO           the version, "Demonstratie Bbmain32 1.0".
//
// Scenarios: weigering sets the error indication with the refusal text;
// ontbrekend answers without any group the program reads.
namespace si::tielutrecht {

constexpr const char *kComponent = "Bbmain32";

struct AntwoordT
{
    QString antwoord;
    QString indicatie;
    QString melding;
};

AntwoordT reken(const QString &aCommando, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::tielutrecht
