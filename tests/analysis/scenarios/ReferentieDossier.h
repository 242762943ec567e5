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
//
// The reference advice dossier: the same builder's household and advice,
// extended so that every block of the advice report has something to say
// (the advice report's tests and bench/reports/BenchAdviesrapport.cpp):
//
//   income   the client's 60,000 become one employment ("loondienst
//            fulltime vast", in service since 1 September 2016) of 4,300 a
//            month with a 13th month and 8 % holiday pay: 60,028 a year;
//   credits  the client's revolving credit (limit 5,000, 1,500 drawn, 100
//            a month at 9 %) and a registered instalment loan (AK) of the
//            client at "Autokrediet Referentie" (contract "AK-REF-001",
//            limit 12,000, balance 8,000, 180 a month at 6.5 % until
//            1 April 2030), kept after the advice;
//   existing a capital policy of the client with the general mixed
//            insurance ("AMENG", policy "KAP-REF-2015" of 1 January 2015, 20
//            years, 75 a month, capital 30,000 and 30,000 on death, value
//            now 14,000) and a joint savings balance of 25,000 at 1.5 %;
//   advice   a third loan part, a life mortgage of 40,000 at 4.1 % for 30
//            years with 10 years fixed, with an "AMENG" capital policy on
//            the client (target capital 40,000, the module computes the
//            premium, 40,000 on death) and a "Kustlicht Beleggingsrekening"
//            ("KLBR", all in "Kustlicht Mixfonds", 2,000 at the start and 75
//            a month for 30 years); the purchase's financing: price
//            350,000 "K.K." with 7,000 transfer tax, 1,000 and 1,200 notary
//            costs, 750 valuation, NHG with its 0.4 % fee of 2026 (1,360),
//            the advice fees as arrangement fee and the household's own
//            money for the rest, so that the mortgage is the loan parts'
//            340,000; the advice fees "Hypotheekadvies" 2,500 fixed and
//            "Advies verzekeringen" 6 hours at 125, of which 2,500 spread
//            over 24 months of 110.50 through EDR.
//
// Products that compute in the program's own code: the general mixed
// insurance of the generic insurer and the lender's investment account of
// the shipped product database.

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
// The reference advice dossier, read-only, and a copy of it.
const NewDossierDataT &referentieAdviesDossier();
std::unique_ptr<NewDossierDataT> kopieReferentieAdviesDossier();
// The codes of its products in the shipped product database.
inline constexpr const char *kKapitaalPolisProduct = "AMENG";
inline constexpr const char *kBeleggingsrekeningProduct = "KLBR";
inline constexpr const char *kBeleggingsFonds = "KLF-MIX";
// The index of the advice's third loan part, with the policy and account.
inline constexpr int kDerdeLeningdeel = 2;

// The purchase household, read-only: a single client of 41 (born 1 February
// 1985, woman) with one salaried income of 4,500 a month and 8 % holiday
// pay (58,320 a year), living in an owned home of 350,000 with an annuity
// loan part of 200,000 at 3.5 % (240,000 from 1 May 2015, 30 years),
// buying an existing home of 400,000 from 1 June 2026
// (8,000 transfer tax, 1,000 and 1,200 notary costs, 750 valuation, no
// NHG) with an annuity part of 220,000 at 4 % and an interest-only part of
// 60,000 at 4.2 % of the arrangement "KL" (its loan products "KLANN" and
// "KLAF"), her own money for the rest; the
// reference scenario settings.
const NewDossierDataT &aankoopHuishouden();

// The advice of a dossier built as the reference: its first calculation.
HypotheekBerekeningItemDataT &referentieAdvies(NewDossierDataT &aDossier);
const HypotheekBerekeningItemDataT &referentieAdvies(const NewDossierDataT &aDossier);

} // namespace referentie
