#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration maximum-mortgage components of Westland Utrecht
// ("WU/WUCS.dll", entry BerekenCS) and Nationale-Nederlanden
// ("WU/nnmaxv.dll", entry BEREKENNNMV_XML). They read the request the program
// writes and answer a maximum by the shipped norms of 2026:
//
//   the test income  the incomes sent (Westland Utrecht: less the alimony
//                    paid);
//   the ratio        the housing-cost percentage of the 2026 table for people
//                    below the state-pension age (the table the product
//                    database is built from) at that income and the rate sent;
//   the maximum      (test income × ratio − the yearly charges sent) / 12 as
//                    the monthly payment of an annuity at the rate sent, over
//                    360 months (Westland Utrecht) or the term sent (NN);
//                    Westland Utrecht caps it at 125 % of the forced-sale
//                    value when one is sent. NN answers MaxHypotheekWL on the
//                    incomes and MaxHypotheek on the pension incomes.
//
// Result codes: Westland Utrecht 1 to 5 for a missing household, age or
// income; NN -1 (a warning, with the maxima) for a test income below 30,000.
// Scenarios: weigering answers Westland Utrecht's code 7 and NN's code 1;
// leeg an empty answer; ontbrekend an answer without RetCode; te-lang more
// than the program's buffer of 4096 bytes.
namespace si::maximaal {

constexpr const char *kWUHComponent = "WUCS";
constexpr const char *kNNComponent = "nnmaxv";

// The housing-cost percentage of the 2026 table (below the state-pension
// age) for a yearly income and a rate in percent.
double woonquote(double anInkomen, double aRente);
// The loan whose annuity over aMaanden months at aRente percent costs
// aMaandlast a month; 0 for a payment not above 0.
double annuiteitLening(double aMaandlast, double aRente, int aMaanden);

QString berekenWUH(const QString &anInvoer, ScenarioT aScenario = ScenarioT::Normaal);
QString berekenNN(const QString &anInvoer, ScenarioT aScenario = ScenarioT::Normaal);

} // namespace si::maximaal
