#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration savings server "DbvSpaarInvest.dll" (insurers/
// europelife/DbvSpaarInvestAbi.h). It prices by the stand-in core's method
// over the term in whole years x 12 months at the savings rate sent:
//
//   without high-low: the monthly savings premium that, with the initial
//       deposit, grows (less the core's costs) to the capital; with a
//       deposit the answer has <Start> with it, and always <Vervolg> with
//       the monthly premium (savings plus the loaded risk premium of the
//       capital for each insured person);
//   with high-low: the first "months high" pay the ratio times the later
//       savings premium; <Start> holds the high and <Vervolg> the low
//       monthly premium.
//
// The overview is <overzicht> with a heading child and one <jaar> per
// policy year: the policy value (waardepolis) and that year's risk and
// savings premiums. An insured person under 18, a capital of 0 or less or a
// term of 0 is refused with <error><errormessage>.
namespace si::dbvspaar {

constexpr const char *kComponent = "dbvspaar";

struct VraagT
{
    double kapitaal = 0;
    double rente = 0;
    QString startdatum;
    int looptijdJaren = 0;
    int aantalVerzekerden = 1;
    double aanvangsstorting = 0;
    int geslacht1 = 0, leeftijd1 = 0, geslacht2 = 0, leeftijd2 = 0;
    bool metHoogLaag = false;
    int maandenHoog = 0;
    double verhouding = 1;
};

QString aanvraag(const VraagT &aVraag, ScenarioT aScenario = ScenarioT::Normaal);
QString overzicht(const VraagT &aVraag, ScenarioT aScenario = ScenarioT::Normaal);

// The request as one line for the capture folder.
QString tekst(const VraagT &aVraag);

} // namespace si::dbvspaar
