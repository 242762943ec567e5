#pragma once

// The reference dossier of the result pages: one household with an advice
// that the scenario tests, the result pages, the report tables, the advice
// report and the benchmarks share. Built once per program from the model's
// own classes; a test that changes it works on a copy.
//
//   client   born 1 June 1986, man, labour income 60,000 a year, 10 years'
//            work history, two children in the household count;
//   partner  born 1 March 1988, woman, labour income 30,000, 8 years' work
//            history;
//   children born 1 May 2018 and 1 March 2021;
//   housing  renting at 900 a month;
//   existing an insured build-up annuity on the client's life ("Lijfrente
//            Referentie", final capital 80,000 on 1 June 2053, premium 150 a
//            month since 1 January 2020) with death cover "Kapitaal";
//   advice   the purchase of an existing home of 350,000 from 1 January 2026:
//            an annuity part of 250,000 at 4 % and an interest-only part of
//            50,000 at 4.2 %, both 30 years with 10 years fixed; a level
//            term-life cover of 150,000 on the client (free input "VIRV",
//            30 years, 15 a month); a free-entry income-protection cover
//            (product 8) of 1,000 a month for disability and unemployment,
//            10 years; the follow-up's survivors' annuity duration 10 years;
//            the arrangement "KL" of the shipped product database (lender
//            86), which the maximum-mortgage tests of the result rows read;
//   settings death 2030, disability 2028 at 80 %, unemployment 2027,
//            stopping early (the partner) 2035 at 50 %, long life and no
//            scenario over 30 years; desired net income 3,000 a month.
//
// The tests run it with the clock on referentieVandaag().

#include "core/base/Types.h"

#include <memory>

class HypotheekBerekeningItemDataT;
class NewDossierDataT;

namespace referentie {

TDateTime referentieVandaag();

// The year of each scenario, its duration and the scenario person of
// stopping early.
inline constexpr int kOverlijdenJaar = 2030;
inline constexpr int kAOJaar = 2028;
inline constexpr int kAOPercentage = 80;
inline constexpr int kWWJaar = 2027;
inline constexpr int kEerderStoppenJaar = 2035;
inline constexpr int kEerderStoppenPersoon = 1;
inline constexpr int kMinderWerkenPercentage = 50;
inline constexpr int kScenarioDuur = 30;
inline constexpr double kGewenstNettoInkomen = 3000.0;
// The advice's arrangement and its lender in the shipped product database.
inline constexpr const char *kArrangement = "KL";
inline constexpr int kArrangementMaatschappij = 86;

// The dossier, read-only; the model's classes are registered on first use.
const NewDossierDataT &referentieDossier();
// A copy of it for a test that changes it.
std::unique_ptr<NewDossierDataT> kopieReferentieDossier();
// The advice of a dossier built as the reference: its first calculation.
HypotheekBerekeningItemDataT &referentieAdvies(NewDossierDataT &aDossier);
const HypotheekBerekeningItemDataT &referentieAdvies(const NewDossierDataT &aDossier);

} // namespace referentie
