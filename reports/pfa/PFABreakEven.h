#pragma once

// The figures of a refinancing's break-even point for the chapter
// "Terugverdientijd van het oversluiten", in the terms of the results page's
// tab "Break Even Point": the advantage is the interest saved by the end of
// the shortest fixed-rate period less the costs of refinancing; a lower
// monthly cost from another repayment or term is no interest saved.
// Document variables written:
//   PFABEPMaanden      the shortest fixed-rate period in months ("120")
//   PFABEPBesparing    the interest saved by its end ("€ 9.340"; below zero
//                      when the new loan costs more interest)
//   PFABEPBesparingZin the sentence of that figure: what is saved, or what
//                      the new loan costs more ("... kost de nieuwe
//                      hypotheek u € 40.686 meer aan rente ...")
//   PFABEPGeenVoordeelZin  why there is no advantage: the saving falls
//                      short of the costs, or there is no saving at all
//   PFABEPKosten       the costs of refinancing ("€ 4.100")
//   PFABEPVoordeel     the advantage ("€ 5.240"; "€ 0" without one)
//   PFABEPPerMaand     the advantage per month of the period
//   PFABEPTerugverdientijd  the months until the saving passes the costs,
//                      or "Geen voordeel bij oversluiten"
//   PFABEPRenteHuidig  the rates the saving rests on for the loan refinanced:
//                      its rate now and the one assumed after its fixed-rate
//                      period, in sentences
//   PFAMetBEPVoordeel / PFAGeenBEPVoordeel  "True" with / without advantage
// A calculation without refinancing writes nothing: its chapter does not
// apply.

class ReportT;
struct ResultaatOversluitenT;

void ZetPFABreakEven(ReportT &aReport, const ResultaatOversluitenT &aBreakEven);
